// The book reader: each shipped book read from its rich text and laid out
// at a reading width, and the largest book chosen in the reader's list of
// a shown window (read, laid out, the window's events handled). Goal: at
// most 0.5 s for the largest book, either way. A book of one paragraph of
// 1 MB whose look changes at every letter, read and laid out, shown in a
// window, and its first page shown. Goal: at most 1 s.

#include "apps/virivaro/reader_window.h"
#include "apps/virivaro/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

const QString kBooks = QFile::decodeName(VYX_BUILD_DIR) + "/sample/CD/Books";
constexpr qreal kReadingWidth = 700;

QByteArray ReadBook(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void BookReadAndLaidOut(benchmark::State& state, const QString& path) {
    const QByteArray text = ReadBook(path);
    int paragraphs = 0;
    for (auto _ : state) {
        QTextDocument document;
        virivaro::RtfBook book;
        if (!virivaro::ReadRtf(text, document, &book)) {
            state.SkipWithError("the book cannot be read");
            break;
        }
        document.setTextWidth(kReadingWidth);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
        paragraphs = book.paragraphs;
    }
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["paragraphs"] = paragraphs;
}

// The window reads a book on another thread; it is shown once the window
// has taken it and handled its events.
void WaitUntilShown(virivaro::ReaderWindow& window) {
    while (window.Loading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.Text()->document()->documentLayout()->documentSize());
}

// One paragraph of 1 MB, bold and plain in turn at every letter.
QByteArray OneParagraphBook() {
    QByteArray text = "{\\rtf1\\ansi{\\pard ";
    while (text.size() < 1'000'000)
        text += "\\b a\\b0 b";
    return text + "\\par}}";
}

void BM_OneParagraphBookReadAndLaidOut(benchmark::State& state) {
    const QByteArray text = OneParagraphBook();
    for (auto _ : state) {
        QTextDocument document;
        virivaro::ReadRtf(text, document);
        document.setTextWidth(kReadingWidth);
        benchmark::DoNotOptimize(document.documentLayout()->documentSize());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_OneParagraphBookReadAndLaidOut)->UseRealTime()->Unit(benchmark::kMillisecond);

// The one-paragraph book and a short one in files of their own, and a
// shown window.
struct OneParagraphBookWindow {
    QTemporaryDir folder;
    CString book;
    CString other;
    virivaro::ReaderWindow window;

    bool Ready() {
        QFile longBook(folder.filePath("Long.rtf"));
        QFile shortBook(folder.filePath("Short.rtf"));
        if (!longBook.open(QIODevice::WriteOnly) || !shortBook.open(QIODevice::WriteOnly))
            return false;
        longBook.write(OneParagraphBook());
        shortBook.write("{\\rtf1{\\pard Short\\par}}");
        book = CString(longBook.fileName().toStdString());
        other = CString(shortBook.fileName().toStdString());
        window.resize(900, 640);
        window.show();
        QCoreApplication::processEvents();
        return true;
    }
};

// From asking a shown window for the book to the book shown and laid out
// whole.
void BM_OneParagraphBookShown(benchmark::State& state) {
    OneParagraphBookWindow shown;
    if (!shown.Ready()) {
        state.SkipWithError("the books cannot be written");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        shown.window.Show(shown.other);
        WaitUntilShown(shown.window);
        state.ResumeTiming();
        shown.window.Show(shown.book);
        WaitUntilShown(shown.window);
    }
}
BENCHMARK(BM_OneParagraphBookShown)->UseRealTime()->Unit(benchmark::kMillisecond);

// From asking a shown window for the book to its first page painted, what
// the user waits for. The rest is laid out afterwards while the window
// answers (not timed): rest_ms until the book's last block is laid out,
// longest_turn_ms the longest turn of the event loop meanwhile, which is
// the longest the window does not answer.
void BM_OneParagraphBookFirstPageShown(benchmark::State& state) {
    OneParagraphBookWindow shown;
    if (!shown.Ready()) {
        state.SkipWithError("the books cannot be written");
        return;
    }
    using Clock = std::chrono::steady_clock;
    const auto msSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };
    double rest = 0;
    double longestTurn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shown.window.Show(shown.other);
        WaitUntilShown(shown.window);
        state.ResumeTiming();
        shown.window.Show(shown.book);
        while (shown.window.Loading())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents(); // the first page's paint
        state.PauseTiming();
        const QTextDocument* document = shown.window.Text()->document();
        const auto restStart = Clock::now();
        while (document->lastBlock().layout()->lineCount() == 0 && msSince(restStart) < 60000) {
            const auto turn = Clock::now();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            longestTurn = std::max(longestTurn, msSince(turn));
        }
        rest += msSince(restStart);
        state.ResumeTiming();
    }
    state.counters["rest_ms"] = rest / static_cast<double>(state.iterations());
    state.counters["longest_turn_ms"] = longestTurn;
}
BENCHMARK(BM_OneParagraphBookFirstPageShown)->UseRealTime()->Unit(benchmark::kMillisecond);

// The largest book and another, chosen in turn in the list of a shown
// window; each choice is timed until the window has handled its events.
void BM_LargestBookChosenInTheList(benchmark::State& state) {
    std::vector<virivaro::ListedBook> books;
    QString largest;
    qint64 largestSize = -1;
    for (const QFileInfo& file : QDir(kBooks).entryInfoList({"*.rtf"}, QDir::Files)) {
        books.push_back({file.fileName(), CString(file.filePath().toStdString())});
        if (file.size() > largestSize) {
            largestSize = file.size();
            largest = file.fileName();
        }
    }
    if (books.size() < 2) {
        state.SkipWithError("the sample books are missing: build the sample data first");
        return;
    }
    virivaro::ReaderWindow window;
    window.resize(900, 640);
    window.List(books);
    window.show();
    QCoreApplication::processEvents();
    const int largestRow = static_cast<int>(
        std::find_if(books.begin(), books.end(),
                     [&](const virivaro::ListedBook& b) { return b.title == largest; }) -
        books.begin());
    const int otherRow = largestRow == 0 ? 1 : 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.BookList()->setCurrentRow(otherRow);
        WaitUntilShown(window);
        state.ResumeTiming();
        window.BookList()->setCurrentRow(largestRow);
        WaitUntilShown(window);
    }
}
BENCHMARK(BM_LargestBookChosenInTheList)->UseRealTime()->Unit(benchmark::kMillisecond);

// One benchmark a shipped book, by its file name.
const bool kBooksRegistered = [] {
    for (const QFileInfo& file : QDir(kBooks).entryInfoList({"*.rtf"}, QDir::Files, QDir::Name))
        benchmark::RegisterBenchmark(
            ("BM_BookReadAndLaidOut/" + file.fileName().toStdString()).c_str(),
            [path = file.filePath()](benchmark::State& state) { BookReadAndLaidOut(state, path); })
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
