/*
 * Lays out result lines for a fixed-pitch font, rolls the dice and gathers footnote marks. PadTo
 * measures the whole line so far, so columns have to be added from left to right. The dice share
 * std::rand, so their sequence depends on the seed set beforehand.
 */
#include "dice/result_text.h"

#include <algorithm>
#include <cstdlib>

namespace dice {

CString Blanks(int count) {
    return CString(' ', count);
}

CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

CString RollIn(int roll, int width) {
    CString text = Number(roll);
    PadTo(text, width);
    return text;
}

void PadTo(CString& line, int column) {
    if (line.GetLength() < column)
        line += Blanks(column - line.GetLength());
}

void AppendColumn(CString& line, const CString& text, const char* placeholder) {
    if (text != placeholder)
        line += " " + text;
}

int FirstBlank(const CString& text, int from, int to) {
    for (int i = std::max(from, 0); i <= to && i < text.GetLength(); ++i)
        if (text[i] == ' ')
            return i;
    return -1;
}

int LastBlank(const CString& text, int from, int to) {
    for (int i = std::min(to, text.GetLength() - 1); i >= from && i >= 0; --i)
        if (text[i] == ' ')
            return i;
    return -1;
}

int RollDie(int sides) {
    // Fewer than one side gives 0 without drawing from the generator, which also avoids a division
    // by zero.
    return sides >= 1 ? std::rand() % sides + 1 : 0;
}

int RollDiceSum(int count, int sides) {
    int sum = 0;
    for (int i = 0; i < count; ++i)
        sum += RollDie(sides);
    return sum;
}

void CNoteMarks::Add(const CString& text) {
    int run = 0;
    // The extra step past the last character closes a run that ends the text: "Owl**" sets bit 2.
    for (int i = 0; i <= text.GetLength(); ++i) {
        if (i < text.GetLength() && text[i] == '*') {
            ++run;
            continue;
        }
        if (run > 0 && run < 32)
            m_marks |= 1U << run;
        run = 0;
    }
}

// Membership is tested against each choice of a group, so an id replaced by an earlier roll still
// finds its group. With limits 2 and 6, a roll of 4 passes 21108 and selects 22108.
bool ChooseSubTable(const std::vector<SubTableGroup>& groups, int& tableId, CString& title) {
    for (const SubTableGroup& group : groups) {
        bool member = false;
        for (const SubTableChoice& choice : group.choices)
            member = member || choice.tableId == tableId;
        if (!member)
            continue;
        const int roll = RollDie(group.sides);
        for (const SubTableChoice& choice : group.choices) {
            if (roll <= choice.upTo) {
                tableId = choice.tableId;
                title += choice.label;
                return true;
            }
        }
        return false;
    }
    return false;
}

} // namespace dice
