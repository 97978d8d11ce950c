#include "apps/virivaro/reader_window.h"

#include "apps/virivaro/rtf_reader.h"
#include "apps/virivaro/title_size_delegate.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/ui/qt_text.h"

#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPromise>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QThreadPool>
#include <QVBoxLayout>

#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

namespace virivaro {
namespace {

// The whole file, or its first `most` bytes.
QByteArray ReadFile(const CString& path, qint64 most = -1) {
    std::ifstream in(vyx::NativePath(path), std::ios::binary);
    if (!in)
        return QByteArray();
    std::string bytes;
    if (most < 0) {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        bytes.resize(static_cast<std::size_t>(most));
        in.read(bytes.data(), most);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    }
    return QByteArray::fromStdString(bytes);
}

// A book's title: its \info group comes first in the file, so the list of
// books reads only the files' beginnings, and a whole file only when the
// title goes on past its beginning (a file shorter than that is read whole).
QString BookTitle(const CString& path) {
    constexpr qint64 kBeginning = 4096;
    const QByteArray beginning = ReadFile(path, kBeginning);
    bool whole = false;
    const QString title = RtfTitle(beginning, &whole);
    return whole || beginning.size() < kBeginning ? title : RtfTitle(ReadFile(path));
}

// A book read on a worker thread, on its way to the window. The document
// already belongs to the window's thread; one that the window does not take
// (it was closed, or asked for another book) is deleted there.
struct ReadBook {
    QTextDocument* document = nullptr; // null when the book cannot be read
    RtfBook book;

    ReadBook() = default;
    ReadBook(const ReadBook&) = delete;
    ReadBook& operator=(const ReadBook&) = delete;
    ~ReadBook() {
        if (document)
            document->deleteLater();
    }
};
using ReadBookPointer = std::shared_ptr<ReadBook>;

QFuture<ReadBookPointer> ReadBookElsewhere(const CString& path) {
    auto promise = std::make_shared<QPromise<ReadBookPointer>>();
    QFuture<ReadBookPointer> future = promise->future();
    promise->start();
    QThread* const windowThread = QThread::currentThread();
    QThreadPool::globalInstance()->start([promise, path, windowThread] {
        auto read = std::make_shared<ReadBook>();
        const QByteArray text = ReadFile(path);
        auto document = std::make_unique<QTextDocument>();
        if (!text.isEmpty() && ReadRtf(text, *document, &read->book)) {
            document->moveToThread(windowThread);
            read->document = document.release();
        }
        promise->addResult(read);
        promise->finish();
    });
    return future;
}

// A book's line in the list: its title, else its file's name.
QString BookLine(const QString& title, const CString& path) {
    if (!title.isEmpty())
        return title;
    return QStringFromCp1252(vyx::BaseName(path));
}

// One spelling of a path, whatever its separators and letter case.
std::filesystem::path Canonical(const CString& path) {
    return vyx::NativePath(path).lexically_normal();
}

} // namespace

std::vector<ListedBook> InstalledBooks() {
    CProfile profile("Runeval");
    std::vector<ListedBook> books;
    // The books of the folders listed before, in lower case: a CD's copy of
    // an installed book is the same book, whatever its letter case. Two books
    // of one folder are two books, however alike their names.
    std::set<CString> listedBefore;
    for (const char* entry : {"Install", "CDROM"}) {
        const CString folder =
            vyx::WithoutTrailingSeparator(profile.GetProfileString("Directories", entry, "")) +
            "\\Books";
        if (folder == "\\Books" || !vyx::FolderExists(folder))
            continue;
        std::set<CString> listedHere;
        for (const CString& name : vyx::ListFiles(folder, "*.rtf")) {
            CString key = name;
            key.MakeLower();
            listedHere.insert(key);
            if (listedBefore.count(key))
                continue; // the installed folder's copy is listed already
            const CString path = folder + "/" + name; // the listing's own name
            books.push_back({BookLine(BookTitle(path), path), path});
        }
        listedBefore.merge(listedHere);
    }
    return books;
}

ReaderWindow::ReaderWindow() {
    setWindowTitle("Virivaro");
    auto* layout = new QHBoxLayout(this);
    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter);
    auto* side = new QWidget(splitter);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel("Books On-Line", side);
    heading->setTextFormat(Qt::PlainText);
    sideLayout->addWidget(heading);
    m_list = new QListWidget(side);
    m_list->setItemDelegate(new TitleSizeDelegate(m_list));
    sideLayout->addWidget(m_list);
    m_text = new QTextBrowser(splitter);
    m_text->setOpenExternalLinks(false);
    splitter->addWidget(side);
    splitter->addWidget(m_text);
    splitter->setStretchFactor(1, 4);
    QObject::connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_books.size()))
            Show(m_books[static_cast<std::size_t>(row)].path);
    });
}

void ReaderWindow::List(std::vector<ListedBook> books) {
    m_books = std::move(books);
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const ListedBook& book : m_books)
        m_list->addItem(book.title);
    if (m_books.empty())
        PresentMessage("No books on-line were found. Runeval's installed folder and CD "
                       "folder keep them in their Books folders.");
}

int ReaderWindow::RowOf(const CString& path) const {
    const std::filesystem::path wanted = Canonical(path);
    for (std::size_t i = 0; i < m_books.size(); ++i)
        if (Canonical(m_books[i].path) == wanted)
            return static_cast<int>(i);
    return -1;
}

void ReaderWindow::Show(const CString& path) {
    const std::uint64_t asked = ++m_asked;
    // A list without a current row takes its first row when it gains the
    // focus, which would replace the book asked for by another.
    int row = RowOf(path);
    {
        const QSignalBlocker block(m_list);
        if (row < 0) {
            m_books.push_back({BookLine(BookTitle(path), path), path});
            m_list->addItem(m_books.back().title);
            row = static_cast<int>(m_books.size()) - 1;
        }
        m_list->setCurrentRow(row);
    }
    m_loading = true;
    const QString line = m_books[static_cast<std::size_t>(row)].title;
    PresentMessage(QString("Opening %1 ...").arg(line));
    auto* watcher = new QFutureWatcher<ReadBookPointer>(this);
    QObject::connect(watcher, &QFutureWatcher<ReadBookPointer>::finished, this,
                     [this, watcher, asked, path, line] {
                         const ReadBookPointer read = watcher->result();
                         watcher->deleteLater();
                         if (asked != m_asked)
                             return; // another book was asked for since
                         m_loading = false;
                         if (!read->document) {
                             setWindowTitle("Virivaro");
                             PresentMessage(QString("The book %1 cannot be read.")
                                                .arg(QStringFromCp1252(vyx::DisplayPath(path))));
                             return;
                         }
                         Present(std::exchange(read->document, nullptr));
                         // A book's title is the file's text, shown as it stands; a book
                         // without one is named as the list names it.
                         const QString name = read->book.title.isEmpty() ? line : read->book.title;
                         setWindowTitle(
                             vyx::ToolkitWindowTitle(QString("Virivaro - %1").arg(name)));
                     });
    watcher->setFuture(ReadBookElsewhere(path));
}

void ReaderWindow::Present(QTextDocument* document) {
    // The browser deletes a document of its own when it is replaced.
    const QPointer<QTextDocument> shown = m_text->document();
    // A page of no size is not laid out: the document is laid out once, when
    // the browser gives it its page, not also when the browser takes it.
    document->setPageSize(QSizeF(0, 0));
    // A scroll bar that comes when a long book has been laid out narrows the
    // page and has the whole book laid out again, so the bar stays from the
    // first page shown on; the empty page before it has nothing to scroll.
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    document->setParent(m_text);
    m_text->setDocument(document);
    if (shown && shown->parent() == m_text && shown != document)
        delete shown; // the book shown before
    m_text->moveCursor(QTextCursor::Start);
}

void ReaderWindow::PresentMessage(const QString& text) {
    auto* document = new QTextDocument();
    document->setPlainText(text);
    Present(document);
}

} // namespace virivaro
