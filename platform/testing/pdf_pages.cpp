/*
 * Reads PDF files back for tests in two separate ways: page sizes by a pattern search over the raw
 * bytes, and words with their boxes by running pdftotext and parsing what it prints. Both begin
 * with the same whole-file read and give an empty result on failure, so a caller must check for
 * emptiness. The comparison of two printouts builds on the word reading: it gathers the words the
 * second one lacks and those too near its edges, and names them together in one failure message.
 */
#include "platform/testing/pdf_pages.h"

#include "platform/core/paths.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace {

// The file's bytes, opened by the system's name: a PDF beside a file of any
// name is read, where the toolkit's strings cannot hold every name.
QByteArray PdfBytes(const std::filesystem::path& pdf) {
    std::vector<BYTE> bytes;
    // A failed read and an empty file look the same to the callers: no bytes.
    if (!vyx::ReadWholeFile(vyx::ProgramPath(pdf), bytes))
        return {};
    // This constructor copies the bytes, so the result outlives the local vector.
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

} // namespace

std::vector<QSize> PdfPageSizes(const std::filesystem::path& pdf) {
    const QByteArray bytes = PdfBytes(pdf);
    if (bytes.isEmpty())
        return {};
    // Latin-1 turns each byte into one character, so binary parts of the file cannot make the
    // conversion fail.
    const QString text = QString::fromLatin1(bytes);
    // The toolkit writes each page's sheet as its media box, uncompressed.
    static const QRegularExpression mediaBox(
        R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    // Only boxes that start at 0 0 match the pattern; sizes come in the order the boxes stand in
    // the file.
    std::vector<QSize> sizes;
    for (auto match = mediaBox.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch box = match.next();
        // Rounded to whole points: a box of 595.28 by 841.89 becomes 595 x 842.
        sizes.emplace_back(static_cast<int>(std::lround(box.captured(1).toDouble())),
                           static_cast<int>(std::lround(box.captured(2).toDouble())));
    }
    return sizes;
}

void PrintTo(const QSize& size, std::ostream* out) {
    *out << size.width() << " x " << size.height();
}

std::vector<PdfWord> PdfText::WordsOffPage(double margin) const {
    std::vector<PdfWord> off;
    for (const PdfWord& word : words) {
        // Pages count from 1, the vector from 0.
        const QSizeF page = word.page >= 1 && word.page <= static_cast<int>(pages.size())
                                ? pages[word.page - 1]
                                : QSizeF();
        // With a margin of 16, a page of 612 x 792 leaves (16, 16) to (596, 776). A box that just
        // touches this edge still counts as inside.
        const QRectF inside =
            QRectF(QPointF(0, 0), page).adjusted(margin, margin, -margin, -margin);
        if (!inside.contains(word.box))
            off.push_back(word);
    }
    return off;
}

// The match is on the whole word and its case. The pointer leads into `words`, so it is good only
// while this object lives and the vector is not changed.
const PdfWord* PdfText::Find(const QString& text) const {
    for (const PdfWord& word : words)
        if (word.text == text)
            return &word;
    return nullptr;
}

PdfText PdfWords(const std::filesystem::path& pdf) {
    PdfText text;
    const QByteArray bytes = PdfBytes(pdf);
    if (bytes.isEmpty())
        return text;
    // The file goes to pdftotext on its input, so no name is handed on.
    QProcess reader;
    // The first dash makes pdftotext read its standard input, the second makes it write to
    // standard output.
    reader.start("pdftotext", {"-bbox", "-enc", "UTF-8", "-", "-"});
    reader.write(bytes);
    // Tells pdftotext that its input has ended; without this it would go on waiting for more and
    // the wait below would run out.
    reader.closeWriteChannel();
    // A program that cannot start, a crash, an error exit code and a run of over a minute all end
    // here, with no pages and no words.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0)
        return text;
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    // Both alternatives share one numbering of groups: 1 and 2 are the page's size, 3 to 6 the
    // word's box and 7 its text. A filled group 1 therefore tells a page from a word.
    static const QRegularExpression item(
        R"re(<page width="([0-9.]+)" height="([0-9.]+)">|<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re");
    for (auto match = item.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (!m.captured(1).isEmpty()) {
            text.pages.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
            continue;
        }
        // The ampersand must come last: "&amp;lt;" stands for the text "&lt;", and replacing
        // "&amp;" first would turn it into "<".
        QString word = m.captured(7);
        word.replace("&lt;", "<")
            .replace("&gt;", ">")
            .replace("&quot;", "\"")
            .replace("&amp;", "&");
        // A page's tag comes before its words, so the number of pages read so far is this word's
        // page, counted from 1.
        text.words.push_back({static_cast<int>(text.pages.size()), word,
                              QRectF(QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()),
                                     QPointF(m.captured(5).toDouble(), m.captured(6).toDouble()))});
    }
    return text;
}

// googletest finds this overload through the namespace of PdfWord, so the two must stay in the
// same one.
void PrintTo(const PdfWord& word, std::ostream* out) {
    *out << "\"" << word.text.toStdString() << "\" on page " << word.page << " at ("
         << word.box.left() << ", " << word.box.top() << ")-(" << word.box.right() << ", "
         << word.box.bottom() << ")";
}

::testing::AssertionResult HoldsTheWordsInsideThePage(const std::filesystem::path& letter,
                                                      const std::filesystem::path& smaller) {
    const PdfText onLetter = PdfWords(letter), onSmaller = PdfWords(smaller);
    // A second printout with pages but no words passes this check, and its words are then reported
    // as missing.
    if (onLetter.words.empty() || onSmaller.pages.empty())
        return ::testing::AssertionFailure()
               << "pdftotext could not read " << letter << " or " << smaller;
    // Sets drop page and count: a word printed twice in the first file and once in the second is
    // not missing.
    std::set<QString> found;
    for (const PdfWord& word : onSmaller.words)
        found.insert(word.text);
    std::set<QString> missing;
    for (const PdfWord& word : onLetter.words)
        if (!found.count(word.text))
            missing.insert(word.text);
    // A word's box may reach a little past its letters.
    const std::vector<PdfWord> off = onSmaller.WordsOffPage(16);
    // The margin of 16 points is 2 less than the quarter inch (18 points), which is the allowance
    // for such boxes.
    if (missing.empty() && off.empty())
        return ::testing::AssertionSuccess();
    std::ostringstream why;
    for (const QString& word : missing)
        why << "\n  missing: " << word.toStdString();
    for (const PdfWord& word : off) {
        why << "\n  off the printable area: ";
        PrintTo(word, &why);
    }
    return ::testing::AssertionFailure() << smaller << why.str();
}
