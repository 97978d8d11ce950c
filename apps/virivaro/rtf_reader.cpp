#include "apps/virivaro/rtf_reader.h"

#include <QFont>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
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

constexpr int kWindowsLatin = 1252;

// Longer words get a zero-width space, where a line may break, after this
// many characters: far beyond a word of any language, and short enough that
// laying out a line never looks far ahead.
constexpr int kLongestUnbrokenWord = 200;
constexpr char16_t kZeroWidthSpace = 0x200B;

// A paragraph longer than this many characters (about ten pages) goes on in
// a new block at its next break: the window lays out a block whole before
// it shows any of it, and lays out the blocks after the page shown later.
constexpr int kLongestBlock = 32768;

// The code page of a font's character set (\fcharsetN); 0 for the document's
// own (\ansicpgN), which the default and symbol sets use. The ANSI set is
// Windows-1252 whatever the document's code page.
int CodePageOfCharset(int charset) {
    static const std::map<int, int> kPages = {
        {0, kWindowsLatin}, {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008}, {81, 10002},
        {83, 10005},        {84, 10004}, {85, 10006}, {86, 10081}, {87, 10021}, {88, 10029},
        {89, 10007},        {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
        {161, 1253},        {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251},        {222, 874},  {238, 1250}, {255, 437}};
    const auto found = kPages.find(charset);
    return found == kPages.end() ? 0 : found->second;
}

// The toolkit's names of the code pages it knows by another name than
// their number: UTF-8, and the Macintosh ones (those of East Asia by the
// encodings they extend).
const std::map<int, std::vector<std::string>>& NamedCodePages() {
    static const std::map<int, std::vector<std::string>> kNames = {
        {65001, {"UTF-8"}},
        {10000, {"macintosh"}},
        {10001, {"x-mac-japanese", "Shift_JIS"}},
        {10002, {"x-mac-trad-chinese", "Big5"}},
        {10003, {"x-mac-korean", "EUC-KR"}},
        {10006, {"x-mac-greek"}},
        {10007, {"x-mac-cyrillic"}},
        {10008, {"x-mac-simp-chinese", "GB2312"}},
        {10029, {"x-mac-centraleurroman"}},
        {10081, {"x-mac-turkish"}}};
    return kNames;
}

// A decoder of a code page, or null when the toolkit cannot decode it.
std::unique_ptr<QStringDecoder> DecoderOf(int codePage) {
    const std::string number = std::to_string(codePage);
    const auto named = NamedCodePages().find(codePage);
    const std::vector<std::string> names =
        named != NamedCodePages().end()
            ? named->second
            : std::vector<std::string>{"windows-" + number, "cp" + number, "ibm-" + number};
    for (const std::string& name : names) {
        auto decoder = std::make_unique<QStringDecoder>(name.c_str());
        if (decoder->isValid())
            return decoder;
    }
    return nullptr;
}

// The characters the symbol words stand for.
const std::map<std::string_view, char16_t>& SymbolWords() {
    static const std::map<std::string_view, char16_t> kSymbols = {
        {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
        {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005}};
    return kSymbols;
}

struct State {
    bool skip = false;   // inside a destination that is not shown
    bool hidden = false; // hidden text (\v)
    bool title = false;  // inside \info's \title
    bool fontTable = false;
    bool bold = false;
    bool italic = false;
    int font = 0;
    int halfPoints = 24;
    int fallbackLength = 1; // \ucN: the characters that stand in for a \uN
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
            m_document->setUndoRedoEnabled(false);
            m_cursor = QTextCursor(m_document);
            // One edit for the whole book: the document is laid out once,
            // not at every run inserted into the growing paragraph.
            m_cursor.beginEditBlock();
        }
        m_states.push_back(State());
        ReadUntil(m_text.size());
        DecodeBytes();
        if (m_started) {
            m_started = false;
            ++m_paragraphs;
        }
        ShowFootnotes(); // of a last paragraph without its mark
        InsertRun();
        if (m_document)
            m_cursor.endEditBlock();
        if (book) {
            book->title = m_title.trimmed();
            book->paragraphs = m_paragraphs;
        }
        return true;
    }

    QString Title() const { return m_title.trimmed(); }
    // Whether the title read stands whatever follows: its group has ended,
    // or the book's text has begun without one.
    bool TitleKnown() const { return m_titleKnown; }

private:
    State& Now() { return m_states.back(); }

    // Reads the text up to `end`, where a group ends or the text does.
    void ReadUntil(qsizetype end) {
        while (m_at < end && !m_titleKnown) {
            const char c = m_text[m_at];
            if (c == '{' || c == '}') {
                DecodeBytes();      // in the look of the group they were written in
                m_fallbackLeft = 0; // a fallback never reaches past its group
            }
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
                if (titleEnds && !m_document)
                    m_titleKnown = true; // the title is all that was asked for
                // The document's own group has ended: whatever follows (a
                // writer's padding, a NUL) is none of its text.
                if (m_states.size() == 1)
                    return;
            } else if (c == '\\') {
                ControlWord();
                m_groupStart = false;
            } else if (c == '\r' || c == '\n') {
                ++m_at;
            } else {
                ++m_at;
                if (m_fallbackLeft > 0)
                    --m_fallbackLeft;
                else
                    Byte(static_cast<unsigned char>(c));
                m_groupStart = false;
            }
        }
    }

    void ControlWord() {
        ++m_at; // the backslash
        if (m_at >= m_text.size())
            return;
        const char c = m_text[m_at];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) {
            ++m_at;
            int value = -1;
            if (c == '\'') {
                const QByteArray hex = m_text.mid(m_at, 2);
                m_at += 2;
                bool ok = false;
                value = hex.toInt(&ok, 16);
                if (!ok)
                    return;
            }
            // Each control symbol is one character of a \uN's fallback.
            if (m_fallbackLeft > 0) {
                --m_fallbackLeft;
                return;
            }
            switch (c) {
            case '\\':
            case '{':
            case '}':
                Byte(static_cast<unsigned char>(c));
                return;
            case '\'':
                Byte(static_cast<unsigned char>(value));
                return;
            default:
                break;
            }
            DecodeBytes();
            switch (c) {
            case '~':
                Text(QChar(0x00A0)); // no-break space
                break;
            case '-':
                Text(QChar(0x00AD)); // optional hyphen
                break;
            case '_':
                Text(QChar(0x2011)); // non-breaking hyphen
                break;
            case '*':
                Now().skip = true;
                break;
            case '\r':
            case '\n':
                EndParagraph();
                break;
            default:
                break;
            }
            return;
        }
        // The word is read in place: a book has hundreds of thousands of them.
        const qsizetype wordStart = m_at;
        while (m_at < m_text.size() && ((m_text[m_at] >= 'a' && m_text[m_at] <= 'z') ||
                                        (m_text[m_at] >= 'A' && m_text[m_at] <= 'Z')))
            ++m_at;
        const std::string_view word(m_text.constData() + wordStart,
                                    static_cast<std::size_t>(m_at - wordStart));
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
        // Each control word is one character of a \uN's fallback.
        if (m_fallbackLeft > 0) {
            --m_fallbackLeft;
            return;
        }
        DecodeBytes();
        Apply(word, hasNumber, number);
    }

    void Apply(std::string_view word, bool hasNumber, int number) {
        State& state = Now();
        if (word == "fonttbl") {
            state.fontTable = true;
            state.skip = true;
        } else if (word == "colortbl" || word == "stylesheet" || word == "pict" ||
                   word == "header" || word == "footer" || word == "author" || word == "operator" ||
                   word == "comment" || word == "fldinst" || word == "nonesttables") {
            // A field's instruction is no text: its result (\fldrslt) is. A
            // nested table's text for readers without nested tables stands
            // for the cells read already.
            state.skip = true;
        } else if (word == "footnote") {
            PassFootnote();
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
        } else if (word == "cell" || word == "nestcell") {
            if (!state.skip)
                m_separators += QChar('\t');
        } else if (word == "row" || (word == "nestrow" && m_states.size() > 1)) {
            // A nested row ends in the nested table's properties, a group
            // not shown: it counts where that group stands.
            const State& where = word == "row" ? state : m_states[m_states.size() - 2];
            if (!where.skip)
                EndRow();
        } else if (word == "chftn") {
            // A footnote's own number, in brackets since it is not raised.
            Text(QString("[%1]").arg(m_noteNumber > 0 ? m_noteNumber
                                                      : static_cast<int>(m_notesMarked) + 1));
        } else if (word == "u" && hasNumber) {
            // A 16-bit number, negative above 32767; its fallback follows.
            const int unit = number < 0 ? number + 0x10000 : number;
            Text(unit >= 0 && unit <= 0xFFFF ? QChar(static_cast<char16_t>(unit))
                                             : QChar(QChar::ReplacementCharacter));
            m_fallbackLeft = state.fallbackLength;
        } else if (word == "uc" && hasNumber && number >= 0) {
            state.fallbackLength = number;
        } else if (word == "ansicpg" && hasNumber) {
            m_codePage = number;
        } else if (word == "fcharset" && hasNumber) {
            if (state.fontTable)
                m_fontCodePages[m_fontNumber] = CodePageOfCharset(number);
        } else if (word == "cpg" && hasNumber && number > 0) {
            // A font's own code page, over that of its character set.
            if (state.fontTable)
                m_fontOwnCodePages[m_fontNumber] = number;
        } else if (word == "deff" && hasNumber) {
            m_defaultFont = number;
            state.font = number;
        } else if (const auto symbol = SymbolWords().find(word); symbol != SymbolWords().end()) {
            Text(QChar(symbol->second));
        } else if (word == "b") {
            state.bold = !hasNumber || number != 0;
        } else if (word == "i") {
            state.italic = !hasNumber || number != 0;
        } else if (word == "v") {
            state.hidden = !hasNumber || number != 0;
        } else if (word == "plain") {
            state.bold = state.italic = state.hidden = false;
            state.halfPoints = 24;
            state.font = m_defaultFont;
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

    void Text(const QString& text) {
        for (const QChar c : text)
            Text(c);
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
        if (state.skip || state.hidden)
            return;
        if (!m_document) {
            // The \info group comes before the book's text: a book whose text
            // begins without one has no title, and the rest need not be read.
            if (!c.isSpace())
                m_titleKnown = true;
            return;
        }
        if (!m_started)
            StartParagraph();
        if (!m_separators.isEmpty()) {
            // Table cells stand apart by a tab, rows by a line break.
            const QString separators = m_separators;
            m_separators.clear();
            for (const QChar separator : separators)
                Text(separator);
        }
        if (m_continueDue)
            ContinueParagraph();
        // Characters gather into runs of one look, each inserted at once:
        // a book is hundreds of thousands of characters.
        if (!m_run.isEmpty() && !SameLook(m_runState, state))
            InsertRun();
        if (m_run.isEmpty())
            m_runState = state;
        m_run += c;
        // A word longer than any line gets a chance to break now and then:
        // the layout of each line looks ahead to the end of the word.
        m_wordLength = c.isSpace() ? 0 : m_wordLength + 1;
        ++m_blockLength;
        if (m_wordLength >= kLongestUnbrokenWord) {
            m_run += QChar(kZeroWidthSpace);
            m_wordLength = 0;
        }
        // The next character, if the paragraph has one, begins the next
        // block: a paragraph never ends in an empty one.
        m_continueDue = m_wordLength == 0 && m_blockLength >= kLongestBlock;
    }

    // Ends the block at a break and goes on with the paragraph in the next:
    // no spacing between the two, the paragraph's own after the last.
    void ContinueParagraph() {
        InsertRun();
        QTextBlockFormat ending = m_cursor.blockFormat();
        QTextBlockFormat going = ending;
        ending.setBottomMargin(0);
        m_cursor.setBlockFormat(ending);
        going.setTopMargin(0);
        going.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        m_cursor.insertBlock(going);
        m_blockLength = 0;
        m_continueDue = false;
    }

    void InsertRun() {
        if (m_run.isEmpty())
            return;
        const auto key = std::make_tuple(m_runState.font, m_runState.halfPoints, m_runState.bold,
                                         m_runState.italic);
        auto known = m_formats.find(key);
        if (known != m_formats.end()) {
            m_cursor.insertText(m_run, known->second);
        } else {
            m_cursor.insertText(m_run, FormatOf(m_runState));
            m_formats.emplace(key, StoredFormat());
        }
        m_run.resize(0); // keeps its room for the next run
    }

    // The look of a run, made anew.
    QTextCharFormat FormatOf(const State& look) {
        QTextCharFormat format;
        QFont font(m_fonts.count(look.font) ? m_fonts[look.font] : QString("Times New Roman"));
        font.setPointSizeF(look.halfPoints / 2.0);
        font.setBold(look.bold);
        font.setItalic(look.italic);
        format.setFont(font);
        return format;
    }

    // The document's own copy of the format of the run just inserted. A
    // book has few looks and hundreds of thousands of runs: the document
    // finds its own copy of a format at once, where it compares any other
    // with each of its formats property by property.
    QTextCharFormat StoredFormat() const {
        const QTextBlock block = m_cursor.block();
        QTextCharFormat stored;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            stored = fragment.fragment().charFormat();
        return stored;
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
        m_wordLength = 0;
        m_blockLength = 0;
        m_continueDue = false;
        m_paragraph.pageBreak = false;
    }

    void EndParagraph() {
        if (Now().skip || Now().hidden || !m_document)
            return;
        if (!m_started)
            StartParagraph(); // an empty paragraph still takes its line
        m_started = false;
        m_separators.clear();
        ++m_paragraphs;
        ShowFootnotes();
    }

    void EndRow() {
        // The row's last cell mark ends that cell; nothing follows it.
        if (m_separators.endsWith(QChar('\t')))
            m_separators.chop(1);
        m_separators += QChar(QChar::LineSeparator);
    }

    // A footnote (the rest of its group) is shown after the paragraph that
    // refers to it, in paragraphs of its own, rather than run into the
    // words before it: its text is passed over now and read then.
    void PassFootnote() {
        State& state = Now();
        if (state.skip || state.hidden || !m_document) {
            state.skip = true;
            return;
        }
        const qsizetype end = GroupEnd(m_at);
        m_notes.push_back({m_at, end, state, static_cast<int>(++m_notesMarked)});
        m_at = end;
    }

    // Where the group that `from` lies in ends (its closing brace, or the
    // end of the text), the text read as the reader reads it.
    qsizetype GroupEnd(qsizetype from) const {
        int depth = 0;
        for (qsizetype at = from; at < m_text.size(); ++at) {
            const char c = m_text[at];
            if (c == '\\') {
                // A control symbol's character, and a byte's two digits.
                if (at + 1 < m_text.size() && m_text[at + 1] == '\'')
                    at += 2;
                ++at;
            } else if (c == '{') {
                ++depth;
            } else if (c == '}' && depth-- == 0) {
                return at;
            }
        }
        return m_text.size();
    }

    // The footnotes of the paragraph just ended, each read where it was
    // passed over, in the look its group had there. Footnotes within them
    // follow in turn.
    void ShowFootnotes() {
        if (m_showingNotes || m_notes.empty())
            return;
        m_showingNotes = true;
        const qsizetype resume = m_at;
        const Paragraph paragraph = m_paragraph;
        const std::size_t depth = m_states.size();
        for (std::size_t i = 0; i < m_notes.size(); ++i) {
            const PassedFootnote note = m_notes[i];
            m_states.push_back(note.look);
            m_at = note.begin;
            m_noteNumber = note.number;
            m_paragraph = Paragraph();
            ReadUntil(note.end);
            DecodeBytes();
            m_fallbackLeft = 0;
            // Its last paragraph ends as the group does, in the group's look.
            m_states.resize(depth);
            m_states.push_back(note.look);
            if (m_started)
                EndParagraph();
            m_states.resize(depth);
        }
        m_notes.clear();
        m_noteNumber = 0;
        m_paragraph = paragraph;
        m_at = resume;
        m_showingNotes = false;
    }

    // The code page that a byte of text is written in: that of its font's
    // character set, else the document's.
    int CodePage() {
        const int font = Now().fontTable ? m_fontNumber : Now().font;
        if (const auto own = m_fontOwnCodePages.find(font); own != m_fontOwnCodePages.end())
            return own->second;
        const auto found = m_fontCodePages.find(font);
        return found != m_fontCodePages.end() && found->second != 0 ? found->second : m_codePage;
    }

    QStringDecoder* Decoder(int codePage) {
        auto known = m_decoders.find(codePage);
        if (known == m_decoders.end())
            known = m_decoders.emplace(codePage, DecoderOf(codePage)).first;
        return known->second.get();
    }

    // A byte of text (written as it is or as \'hh). Bytes of a code page
    // other than Windows-1252 gather until something else comes, since one
    // character may take two of them.
    void Byte(unsigned char byte) {
        if (byte < 0x80 && m_bytes.isEmpty()) {
            Text(QChar(static_cast<char16_t>(byte)));
            return;
        }
        const int codePage = CodePage();
        if (!m_bytes.isEmpty() && codePage != m_bytesCodePage)
            DecodeBytes();
        if (codePage == kWindowsLatin || !Decoder(codePage)) {
            Text(FromCp1252(byte));
            return;
        }
        m_bytes += static_cast<char>(byte);
        m_bytesCodePage = codePage;
    }

    void DecodeBytes() {
        if (m_bytes.isEmpty())
            return;
        QStringDecoder* decoder = Decoder(m_bytesCodePage);
        const QString text = decoder->decode(m_bytes);
        decoder->resetState();
        m_bytes.clear();
        for (const QChar c : text)
            Text(c);
    }

    const QByteArray& m_text;
    QTextDocument* m_document;
    QTextCursor m_cursor;
    QString m_run;
    State m_runState;
    int m_wordLength = 0;  // characters since the last space of the paragraph
    int m_blockLength = 0; // characters of the paragraph's present block
    bool m_continueDue = false;
    std::map<std::tuple<int, int, bool, bool>, QTextCharFormat> m_formats;
    qsizetype m_at = 0;
    std::vector<State> m_states;
    Paragraph m_paragraph;
    std::map<int, QString> m_fonts;
    int m_fontNumber = 0;
    int m_defaultFont = 0;
    int m_codePage = kWindowsLatin;        // \ansicpgN
    std::map<int, int> m_fontCodePages;    // by font number; 0 for the document's
    std::map<int, int> m_fontOwnCodePages; // \cpgN, by font number
    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
    QByteArray m_bytes; // text bytes not yet decoded
    int m_bytesCodePage = kWindowsLatin;
    int m_fallbackLeft = 0; // characters of a \uN's fallback still to skip
    QString m_separators;   // of table cells and rows, shown before the next text
    // A footnote passed over: its text, and the look of its group there.
    struct PassedFootnote {
        qsizetype begin;
        qsizetype end;
        State look;
        int number;
    };
    std::vector<PassedFootnote> m_notes; // of the paragraph being read
    std::size_t m_notesMarked = 0;       // footnotes passed over so far
    int m_noteNumber = 0;                // of the footnote being shown
    bool m_showingNotes = false;
    QString m_title;
    bool m_titleKnown = false;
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
        *whole = !read || reader.TitleKnown();
    return read ? book.title : QString();
}

} // namespace virivaro
