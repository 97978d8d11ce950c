/*
 * Cuts pieces off the front of a word until the remainder fits whole; an empty word gives no
 * pieces.
 */
#include "encounters/wide_word.h"

std::vector<CString> BreakWideWord(const CString& word,
                                   const std::function<bool(const CString&)>& fits) {
    std::vector<CString> pieces;
    CString rest = word;
    while (!rest.IsEmpty()) {
        if (fits(rest)) {
            pieces.push_back(rest);
            break;
        }
        // The longest beginning that fits, by halving: a word may be long.
        int low = 1, high = rest.GetLength() - 1;
        while (low < high) {
            // Rounded up so the search ends: with low 1 and high 2, rounding down would try 1
            // forever.
            const int middle = (low + high + 1) / 2;
            if (fits(rest.Left(middle)))
                low = middle;
            else
                high = middle - 1;
        }
        int length = low;
        const int hyphen = rest.Left(length).ReverseFind('-');
        // If "long-sw" fits, its hyphen at 4 shortens the piece to "long-"; a leading hyphen is no
        // place to cut.
        if (hyphen > 0 && hyphen + 1 < length)
            length = hyphen + 1;
        pieces.push_back(rest.Left(length));
        rest = rest.Mid(length);
    }
    return pieces;
}
