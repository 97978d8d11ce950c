#include "apps/virivaro/rtf_reader.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

namespace virivaro {

namespace {

// Windows-1252's characters 0x80 to 0x9F; the rest of the code page is Latin-1.
const char16_t kCp1252High[32] = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                  0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QChar FromCp1252(unsigned char c) {
    if (c >= 0x80 && c < 0xA0)
        return QChar(kCp1252High[c - 0x80]);
    return QChar(static_cast<char16_t>(c));
}

struct State {
    bool skip = false;  // inside a destination that is not shown
    bool title = false; // inside \info's \title
    bool fontTable = false;
    bool bold = false;
    bool italic = false;
    int font = 0;
    int halfPoints = 24;
};

struct Paragraph {
    Qt::Alignment align = Qt::AlignLeft;
    int before = 0; // twips
    int after = 0;
    int indent = 0;
    bool pageBreak = false;
};

bool SameLook(const State& a, const State& b) {
    return a.bold == b.bold && a.italic == b.italic && a.font == b.font &&
           a.halfPoints == b.halfPoints;
}

class Reader {
public:
    // Without a document only the title is read.
    Reader(const QByteArray& text, QTextDocument* document) : m_text(text), m_document(document) {}

    bool Read(RtfBook* book) {
        if (!m_text.startsWith("{\\rtf"))
            return false;
        if (m_document) {
            m_document->clear();
            m_cursor = QTextCursor(m_document);
        }
        m_states.push_back(State());
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '{') {
                ++m_at;
                m_states.push_back(m_states.back());
                m_groupStart = true;
            } else if (c == '}') {
                ++m_at;
                const bool titleEnds =
                    Now().title && m_states.size() > 1 && !m_states[m_states.size() - 2].title;
                if (m_states.size() > 1)
                    m_states.pop_back();
                m_groupStart = false;
                if (titleEnds && !m_document) {
                    m_titleEnded = true;
                    break; // the title is all that was asked for
                }
            } else if (c == '\\') {
                ControlWord();
                m_groupStart = false;
            } else if (c == '\r' || c == '\n') {
                ++m_at;
            } else {
                Text(QChar(FromCp1252(static_cast<unsigned char>(c))));
                ++m_at;
                m_groupStart = false;
            }
        }
        InsertRun();
        if (m_started)
            ++m_paragraphs;
        if (book) {
            book->title = m_title.trimmed();
            book->paragraphs = m_paragraphs;
        }
        return true;
    }

    QString Title() const { return m_title.trimmed(); }
    bool TitleEnded() const { return m_titleEnded; }

private:
    State& Now() { return m_states.back(); }

    void ControlWord() {
        ++m_at; // the backslash
        if (m_at >= m_text.size())
            return;
        const char c = m_text[m_at];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            ++m_at;
            switch (c) {
            case '\\':
            case '{':
            case '}':
                Text(QChar(c));
                break;
            case '~':
                Text(QChar(0x00A0));
                break;
            case '-':
                break;
            case '*':
                Now().skip = true;
                break;
            case '\'': {
                const QByteArray hex = m_text.mid(m_at, 2);
                m_at += 2;
                bool ok = false;
                const int value = hex.toInt(&ok, 16);
                if (ok)
                    Text(FromCp1252(static_cast<unsigned char>(value)));
                break;
            }
            case '\r':
            case '\n':
                EndParagraph();
                break;
            default:
                break;
            }
            return;
        }
        QByteArray word;
        while (m_at < m_text.size() && ((m_text[m_at] >= 'a' && m_text[m_at] <= 'z') ||
                                        (m_text[m_at] >= 'A' && m_text[m_at] <= 'Z')))
            word += m_text[m_at++];
        bool hasNumber = false;
        bool negative = false;
        if (m_at < m_text.size() && m_text[m_at] == '-') {
            negative = true;
            ++m_at;
        }
        // A parameter longer than an int holds saturates instead of wrapping.
        constexpr long long kLargest = std::numeric_limits<int>::max();
        long long magnitude = 0;
        while (m_at < m_text.size() && m_text[m_at] >= '0' && m_text[m_at] <= '9') {
            hasNumber = true;
            magnitude = std::min(kLargest, magnitude * 10 + (m_text[m_at++] - '0'));
        }
        const int number = static_cast<int>(negative ? -magnitude : magnitude);
        if (m_at < m_text.size() && m_text[m_at] == ' ')
            ++m_at;
        Apply(word, hasNumber, number);
    }

    void Apply(const QByteArray& word, bool hasNumber, int number) {
        State& state = Now();
        if (word == "fonttbl") {
            state.fontTable = true;
            state.skip = true;
        } else if (word == "colortbl" || word == "stylesheet" || word == "pict" ||
                   word == "header" || word == "footer" || word == "author" || word == "operator" ||
                   word == "comment") {
            state.skip = true;
        } else if (word == "info") {
            state.skip = true;
        } else if (word == "title") {
            state.title = true;
        } else if (word == "par") {
            EndParagraph();
        } else if (word == "pard") {
            m_paragraph = Paragraph();
        } else if (word == "page") {
            m_paragraph.pageBreak = true;
        } else if (word == "line") {
            Text(QChar(QChar::LineSeparator));
        } else if (word == "tab") {
            Text(QChar('\t'));
        } else if (word == "b") {
            state.bold = !hasNumber || number != 0;
        } else if (word == "i") {
            state.italic = !hasNumber || number != 0;
        } else if (word == "plain") {
            state.bold = state.italic = false;
            state.halfPoints = 24;
            state.font = 0;
        } else if (word == "fs" && hasNumber && number > 0) {
            state.halfPoints = number;
        } else if (word == "f" && hasNumber) {
            if (state.fontTable) {
                m_fontNumber = number;
                m_fonts[number].clear();
            } else {
                state.font = number;
            }
        } else if (word == "ql") {
            m_paragraph.align = Qt::AlignLeft;
        } else if (word == "qc") {
            m_paragraph.align = Qt::AlignHCenter;
        } else if (word == "qr") {
            m_paragraph.align = Qt::AlignRight;
        } else if (word == "qj") {
            m_paragraph.align = Qt::AlignJustify;
        } else if (word == "sb" && hasNumber) {
            m_paragraph.before = number;
        } else if (word == "sa" && hasNumber) {
            m_paragraph.after = number;
        } else if (word == "li" && hasNumber) {
            m_paragraph.indent = number;
        }
    }

    void Text(QChar c) {
        State& state = Now();
        if (state.title) {
            m_title += c;
            return;
        }
        if (state.fontTable) {
            if (c == ';')
                m_fonts[m_fontNumber] = m_fonts[m_fontNumber].trimmed();
            else
                m_fonts[m_fontNumber] += c;
            return;
        }
        if (state.skip || !m_document)
            return;
        if (!m_started)
            StartParagraph();
        // Characters gather into runs of one look, each inserted at once:
        // a book is hundreds of thousands of characters.
        if (!m_run.isEmpty() && !SameLook(m_runState, state))
            InsertRun();
        if (m_run.isEmpty())
            m_runState = state;
        m_run += c;
    }

    void InsertRun() {
        if (m_run.isEmpty())
            return;
        QTextCharFormat format;
        QFont font(m_fonts.count(m_runState.font) ? m_fonts[m_runState.font]
                                                  : QString("Times New Roman"));
        font.setPointSizeF(m_runState.halfPoints / 2.0);
        font.setBold(m_runState.bold);
        font.setItalic(m_runState.italic);
        format.setFont(font);
        m_cursor.insertText(m_run, format);
        m_run.clear();
    }

    void StartParagraph() {
        InsertRun();
        QTextBlockFormat block;
        block.setAlignment(m_paragraph.align);
        // Twips to points: the document measures in points.
        block.setTopMargin(m_paragraph.before / 20.0);
        block.setBottomMargin(m_paragraph.after / 20.0);
        block.setLeftMargin(m_paragraph.indent / 20.0);
        if (m_paragraph.pageBreak)
            block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (m_paragraphs == 0)
            m_cursor.setBlockFormat(block);
        else
            m_cursor.insertBlock(block);
        m_started = true;
        m_paragraph.pageBreak = false;
    }

    void EndParagraph() {
        if (Now().skip || !m_document)
            return;
        if (!m_started)
            StartParagraph(); // an empty paragraph still takes its line
        m_started = false;
        ++m_paragraphs;
    }

    const QByteArray& m_text;
    QTextDocument* m_document;
    QTextCursor m_cursor;
    QString m_run;
    State m_runState;
    qsizetype m_at = 0;
    std::vector<State> m_states;
    Paragraph m_paragraph;
    std::map<int, QString> m_fonts;
    int m_fontNumber = 0;
    QString m_title;
    bool m_titleEnded = false;
    bool m_started = false;
    bool m_groupStart = false;
    int m_paragraphs = 0;
};

} // namespace

bool ReadRtf(const QByteArray& text, QTextDocument& document, RtfBook* book) {
    Reader reader(text, &document);
    return reader.Read(book);
}

QString RtfTitle(const QByteArray& text, bool* whole) {
    Reader reader(text, nullptr);
    RtfBook book;
    const bool read = reader.Read(&book);
    if (whole)
        *whole = !read || reader.TitleEnded();
    return read ? book.title : QString();
}

} // namespace virivaro
