/*
 * Cuts a text into words at the separator and at "\r\n", and fills lines with them for as long as
 * the caller's measure accepts the result. ForEachLine finds the words and feeds them to a
 * LineFiller, which holds the one open line and hands it on when it is finished; a word too wide
 * for a line goes through BreakWideWord first. BreakLines is the same walk with the lines
 * collected.
 */
#include "platform/core/line_breaker.h"

#include <algorithm>
#include <cstring>

namespace vyx {

std::vector<CString> BreakWideWord(const CString& word, const LineFits& fits) {
    std::vector<CString> pieces;
    CString rest = word;
    while (!rest.IsEmpty()) {
        if (fits(rest)) {
            pieces.push_back(rest);
            break;
        }
        // The longest beginning that fits, by halving: a word may be long.
        int low = 1, high = rest.GetLength() - 1;
        // Rounding the middle up makes the range shrink at each turn: with low 3 and high 4,
        // rounding down would try 3 for ever. One character is taken even if it does not fit, so
        // that rest gets shorter.
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (fits(rest.Left(middle)))
                low = middle;
            else
                high = middle - 1;
        }
        int length = low;
        if (length < rest.GetLength() && rest[length] == ' ') {
            // The beginning ends where a blank follows: the blank goes with it.
            ++length;
        } else {
            const CString fitting = rest.Left(length);
            const int breakAt = std::max(fitting.ReverseFind('-'), fitting.ReverseFind(' '));
            // With room for 6 characters, "Nord-Ost" gives "Nord-O", breakAt 4 and the piece
            // "Nord-". A hyphen at the very start is no place to break.
            if (breakAt > 0 && breakAt + 1 < length)
                length = breakAt + 1;
        }
        pieces.push_back(rest.Left(length));
        rest = rest.Mid(length);
    }
    return pieces;
}

namespace {

// Fills lines word by word.
class LineFiller {
public:
    LineFiller(const LineFits& fits, const std::function<void(const BrokenLine&)>& take)
        : m_fits(fits), m_take(take) {}

    void Place(const CString& word) {
        if (m_fits(m_line + word)) {
            m_line += word;
            return;
        }
        if (!m_line.IsEmpty())
            End(false);
        if (m_fits(word)) {
            m_line = word;
            return;
        }
        // Blanks at the end of a word are not seen: only the rest is cut.
        CString shown = word;
        shown.TrimRight(' ');
        const CString blanks = word.Mid(shown.GetLength());
        std::vector<CString> pieces = BreakWideWord(shown, m_fits);
        // A word of blanks alone leaves nothing to cut; the empty piece keeps pieces.back() valid,
        // and the line becomes the blanks.
        if (pieces.empty())
            pieces.emplace_back();
        for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
            m_line = pieces[i];
            End(false);
        }
        m_line = pieces.back() + blanks;
    }

    void End(bool lineBreak) {
        const BrokenLine line{m_line, lineBreak};
        m_line.Empty();
        m_take(line);
    }

private:
    const LineFits& m_fits;
    const std::function<void(const BrokenLine&)>& m_take;
    CString m_line;
};

} // namespace

void ForEachLine(const CString& text, const LineFits& fits,
                 const std::function<void(const BrokenLine&)>& take, const char* separator) {
    LineFiller filler(fits, take);
    const int separatorLength = static_cast<int>(std::strlen(separator));
    int at = 0;
    // Each looked for again only once passed: a long text may have none.
    int lineBreak = text.Find("\r\n");
    int end = separatorLength > 0 ? text.Find(separator) : -1;
    for (;;) {
        if (end >= 0 && end < at)
            end = text.Find(separator, at);
        // "a b\r\nc" is placed as "a ", then "b" with a line break, then "c".
        if (end >= 0 && (lineBreak < 0 || end < lineBreak)) {
            filler.Place(text.Mid(at, end + separatorLength - at));
            at = end + separatorLength;
        } else if (lineBreak >= 0) {
            filler.Place(text.Mid(at, lineBreak - at));
            filler.End(true);
            at = lineBreak + 2;
            lineBreak = text.Find("\r\n", at);
        } else {
            if (at < text.GetLength())
                filler.Place(text.Mid(at));
            // Runs even with nothing left: an empty text gives one empty line, and "a\r\n" gives
            // "a" and then an empty one.
            filler.End(false);
            return;
        }
    }
}

std::vector<BrokenLine> BreakLines(const CString& text, const LineFits& fits,
                                   const char* separator) {
    std::vector<BrokenLine> lines;
    ForEachLine(
        text, fits, [&](const BrokenLine& line) { lines.push_back(line); }, separator);
    return lines;
}

} // namespace vyx
