#pragma once
// Pieces of the result layouts. Results are columns of a fixed-pitch font,
// so every layout is built from blanks: a roll padded to a width, lines
// padded to a column, texts cut at a blank to fit.

#include "platform/core/collections.h"
#include "platform/core/cstring.h"

#include <vector>

namespace dice {

CString Blanks(int count);
// The roll as a decimal number followed by blanks up to `width` characters.
CString RollIn(int roll, int width);
CString Number(int value);
// Appends blanks until the line is `column` characters long.
void PadTo(CString& line, int column);
// Appends a blank and the text, unless the text is the placeholder that
// marks the column empty ("Item1" for text 2, "Item2" for text 3).
void AppendColumn(CString& line, const CString& text, const char* placeholder);
// The position of the first (or last) blank among positions from..to, or -1.
int FirstBlank(const CString& text, int from, int to);
int LastBlank(const CString& text, int from, int to);

// A die of the shared generator, 1 to sides; and the sum of `count` of them.
int RollDie(int sides);
int RollDiceSum(int count, int sides);

// Footnote marks: a run of exactly k asterisks in a shown line refers to
// note k. Each note marked is shown once, in the order of the notes.
class CNoteMarks {
public:
    void Add(const CString& text);
    bool Has(int note) const { return note >= 0 && note < 32 && (m_marks >> note) & 1U; }
    bool Any() const { return m_marks != 0; }

private:
    unsigned m_marks = 0;
};

// A sub-table chosen by a die at every roll: the highest roll of the choice,
// the table it selects and the label the title gets.
struct SubTableChoice {
    int upTo;
    int tableId;
    const char* label;
};
struct SubTableGroup {
    int sides;
    std::vector<SubTableChoice> choices;
};
// If `tableId` belongs to one of the groups, rolls the group's die, sets the
// id to the chosen sub-table and appends its label to the title.
bool ChooseSubTable(const std::vector<SubTableGroup>& groups, int& tableId, CString& title);

} // namespace dice
