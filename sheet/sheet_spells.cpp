// Sections 16 to 68: the memorized spells and the spell books the character
// has with them, each list in a framed box of three columns by spell level.

#include "records/catalogue_item.h"
#include "records/spell.h"
#include "sheet/character_sheet.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace {

// 1st, 2nd, 3rd, 21st, 22nd and 23rd; "th" for every other level.
CString LevelHeading(int level, bool continued) {
    const char* suffix = "th";
    if (level == 1 || level == 21)
        suffix = "st";
    else if (level == 2 || level == 22)
        suffix = "nd";
    else if (level == 3 || level == 23)
        suffix = "rd";
    CString text;
    text.Format(continued ? "%d%s Level Cont." : "%d%s Level", level, suffix);
    return text;
}

// An entry that is not a CID comes back as null. DrawSpellList gives such an entry no rows, so its
// drawing loop never dereferences it.
CID* SpellAt(const CObArray& spells, int i) {
    return dynamic_cast<CID*>(spells.GetAt(i));
}

} // namespace

// Reorders the caller's own array; only the pointers move, the spells themselves stay where they
// are. DrawSpellList starts a new heading whenever the level differs from the row before, so a
// list drawn unsorted would show the same level heading several times.
void CCharacterSheet::SortSpellsByLevel(CObArray& spells) {
    // Ascending by level, then by name (byte-wise); equal spells keep their order.
    std::vector<CObject*> items(spells.begin(), spells.end());
    std::stable_sort(items.begin(), items.end(), [](CObject* a, CObject* b) {
        auto* x = dynamic_cast<CID*>(a);
        auto* y = dynamic_cast<CID*>(b);
        if (!x || !y)
            return false;
        // The name decides only within one level: a level 1 "Sleep" stands before a level 2
        // "Blur".
        if (x->m_nLevel != y->m_nLevel)
            return x->m_nLevel < y->m_nLevel;
        return x->GetName().Compare(y->GetName().c_str()) < 0;
    });
    for (int i = 0; i < spells.GetSize(); ++i)
        spells.SetAt(i, items[static_cast<std::size_t>(i)]);
}

// A spell memorized three times takes three numbered rows, each with its own "O" under "Cast".
void CCharacterSheet::DrawSpellsMemorized(CObArray& spells, CString title) {
    DrawSpellList(spells, std::move(title), false);
}

void CCharacterSheet::DrawSpellBook(CObArray& spells, CString title) {
    DrawSpellList(spells, std::move(title), true);
}

// Draws headings, numbered rows and frame in one pass, and also runs without an output DC to find
// out how much room the list takes. Positions get smaller down the page, so the lowest line is a
// minimum and a full page is a "less than" test. An empty list draws nothing and leaves the
// position alone.
void CCharacterSheet::DrawSpellList(CObArray& spells, CString title, bool book) {
    if (spells.GetSize() == 0)
        return;
    // Rows of each spell: its times memorized, or one in a book.
    const auto rowsOf = [&](int i) -> long long {
        CID* spell = SpellAt(spells, i);
        if (!spell)
            return 0;
        // For a memorized list m_nArmorClass carries the count: 3 gives three rows, and zero or a
        // negative number gives none.
        return book ? 1 : std::max(0, spell->m_nArmorClass);
    };
    long long total = 0;
    for (int i = 0; i < spells.GetSize(); ++i)
        total += rowsOf(i);
    // About a third of the rows plus an allowance for the level headings, which count as lines
    // too. With 30 rows a memorized list gets 30 / 3 + 5 = 15 and a book of 30 spells gets 16; a
    // column is left once its lines exceed this.
    const long long limit = book ? spells.GetSize() / 3 + 6 : total / 3 + 5;

    m_nLowestLine = book ? 0 : m_nCurrentLine;
    SelectSheetFont(&m_fonts.columnHeading);
    SetSheetTextColor(SheetColor(kPrompt));
    if (!book)
        LinesDown(3);
    // The top is noted before the headings are drawn, because the rules between a book's columns
    // are measured from it at the end.
    m_nSectionTop = m_nCurrentLine;
    LinesDown(0.5);
    if (book) {
        SetColumns(1.25, 3.5, 5.75, 7.0, 7.0, 7.0, 7.0, 7.0);
        for (int k = 0; k < 3; ++k)
            TextHere(m_nColumns[k], "Spell Name/Level");
    } else {
        // Here the headings go in pairs, even columns for the name and odd ones for "Cast". These
        // columns serve the headings only; setRowColumns replaces them before the first row.
        SetColumns(1.0, 2.65, 3.25, 4.9, 5.5, 7.15, 7.0, 7.0);
        for (int k = 0; k < 3; ++k) {
            TextHere(m_nColumns[2 * k], "Spells Memorized");
            TextHere(m_nColumns[2 * k + 1], "Cast");
        }
    }
    LinesDown(1);
    m_nLowestLine = std::min(m_nLowestLine, m_nCurrentLine);
    SelectSheetFont(&m_fonts.body);

    // The second and third columns start again from this line, level with the first.
    const int columnTop = m_nCurrentLine;
    int column = 1;
    long long linesInColumn = 0;
    // No real level is expected to equal this, so the first row drawn gets its heading.
    int lastLevel = INT_MIN;
    int rowNumber = 0;
    bool firstHeading = true;
    // Number, name and cast circle of one column: the second has them at 3.25, 3.5 and 5.0, and
    // the name wraps between the last two.
    const auto setRowColumns = [this](int c) {
        const double left = c == 1 ? 1.0 : c == 2 ? 3.25 : 5.5;
        SetColumns(left, left + 0.25, left + 1.75, 7.0, 7.0, 7.0, 7.0, 7.0);
    };
    // Places its text by m_nColumns, so setRowColumns must have run for the current column first.
    // The body font is put back for the rows that follow.
    const auto levelHeading = [&](int level, bool continued) {
        SelectSheetFont(&m_fonts.underlined);
        TextLine(m_nColumns[1] + 144, LevelHeading(level, continued));
        SelectSheetFont(&m_fonts.body);
        ++linesInColumn;
    };
    setRowColumns(column);
    const int count = spells.GetSize();
    for (int i = 0; i < count; ++i) {
        CID* spell = SpellAt(spells, i);
        const long long rows = rowsOf(i);
        for (long long row = 0; row < rows; ++row) {
            if (spell->m_nLevel != lastLevel) {
                lastLevel = spell->m_nLevel;
                // A book leaves a blank line between levels, but not above its first heading.
                if (book && !firstHeading) {
                    LinesDown(1);
                    ++linesInColumn;
                }
                firstHeading = false;
                levelHeading(lastLevel, false);
                rowNumber = 0;
            }
            CString number;
            // Numbers restart at 1 under a new level but run on across a column break, since the
            // "Cont." heading does not reset them.
            number.Format("%d)", ++rowNumber);
            TextHere(m_nColumns[0], number);
            // A long name may wrap over several lines, and the column's count grows by as many.
            linesInColumn += WrapText(spell->GetName(), m_nColumns[1], m_nColumns[2]);
            LinesDown(-1); // back to the name's last line
            if (!book)
                TextHere(m_nColumns[2], "O"); // the cast circle
            m_nLowestLine = std::min(m_nLowestLine, m_nCurrentLine);
            LinesDown(1);
            // Keeps three lines free above the page's bottom; the sum is made in long long so that
            // it cannot overflow an int.
            const bool pageFull = static_cast<long long>(m_nCurrentLine) <
                                  static_cast<long long>(PageBottom()) + 3LL * m_nLineHeight;
            if (!pageFull && linesInColumn <= limit)
                continue;
            if (column == 3) {
                if (!m_pOutputDC) {
                    // The list does not fit on this page.
                    m_nCurrentLine = PageBottom() - 1;
                    return;
                }
                // The printing pass goes on in the third column, but never
                // below the page's bottom.
                if (pageFull) {
                    // The break leaves only the loop over this spell's rows; setting i to count
                    // ends the outer loop as well.
                    i = count;
                    break;
                }
                continue;
            }
            ++column;
            m_nCurrentLine = columnTop;
            linesInColumn = 0;
            setRowColumns(column);
            // The next row: this spell again, or the next one with rows.
            int next = row + 1 < rows ? i : i + 1;
            // Spells without rows are passed over, so that the heading is judged by the row that
            // will really be drawn next.
            while (next < count && rowsOf(next) == 0)
                ++next;
            // A next row of another level gets its plain heading from the loop itself, so "Cont."
            // is written only when the level goes on.
            if (next < count && SpellAt(spells, next)->m_nLevel == lastLevel)
                levelHeading(lastLevel, true);
        }
    }
    // The frame closes under the longest column, which need not be the last one drawn.
    m_nCurrentLine = m_nLowestLine;
    m_nSectionBottom = m_nLowestLine;
    SetColumns(1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 7.0);
    DrawSectionBox(title, &m_fonts.boxTitle);
    if (!book) {
        LinesDown(1);
        return;
    }
    if (m_pOutputDC) {
        // Two upright rules part a book's three columns. The old pen is selected back before this
        // one goes out of scope, as a GDI pen must not be deleted while a DC still holds it.
        CPen pen(PS_SOLID, 15, RGB(0, 0, 0));
        CPen* old = m_pOutputDC->SelectObject(&pen);
        for (int x : {4104, 7343}) {
            m_pOutputDC->MoveTo(x, m_nSectionTop - m_nLineHeight);
            m_pOutputDC->LineTo(x, m_nSectionBottom - m_nLineHeight);
        }
        m_pOutputDC->SelectObject(old);
    }
    LinesDown(3);
}

// The record's own list is sorted in place, so its new order outlasts the drawing.
void CCharacterSheet::DrawPriestSpells() {
    SortSpellsByLevel(*m_record.GetMemorizedPriestSpells());
    DrawSpellsMemorized(*m_record.GetMemorizedPriestSpells(), "Cleric/Druid Spells ");
}

void CCharacterSheet::DrawPaladinRangerSpells() {
    SortSpellsByLevel(*m_record.GetMemorizedPaladinRangerSpells());
    DrawSpellsMemorized(*m_record.GetMemorizedPaladinRangerSpells(), "Paladin/Ranger Spells ");
}

void CCharacterSheet::DrawWizardSpells() {
    const CObArray& memorized = *m_record.GetMemorizedWizardSpells();
    if (memorized.GetSize() == 0)
        return;
    // Copies, each memorized once and of level 1 at least; the record's
    // list stays as it is.
    std::vector<std::unique_ptr<CID>> copies;
    CObArray list;
    for (CObject* object : memorized)
        if (auto* spell = dynamic_cast<CID*>(object)) {
            auto copy = std::make_unique<CID>();
            *copy = *spell;
            // One row per entry, whatever count the record holds.
            copy->m_nArmorClass = 1;
            if (copy->m_nLevel == 0)
                copy->m_nLevel = 1;
            list.Add(copy.get());
            copies.push_back(std::move(copy));
        }
    SortSpellsByLevel(list);
    DrawSpellsMemorized(list, "Wizard Spells Memorized ");
}

// Draws the book of the nth match between a spell book's title and an item's name, counted from 1
// and ignoring case and outer spaces. A book whose name stands twice among the items makes two
// matches: if the first book is both worn and carried, sections 1 and 2 draw it and section 3 goes
// to the next matching book. With fewer than n matches nothing is drawn.
void CCharacterSheet::DrawSpellBookSection(int n) {
    // The worn items' names, then the carried items', read where they are:
    // every section asks, and a long list copied for each would cost more
    // than all the books.
    const CStringArray* const lists[] = {&m_inventory[kItemsWorn], &m_inventory[kItemsCarried]};
    CSpellBook* found = nullptr;
    int pairs = 0;
    for (CObject* object : *m_record.GetSpellBooks()) {
        auto* book = dynamic_cast<CSpellBook*>(object);
        if (!book)
            continue;
        CString title = book->m_strTitle;
        title.Trim();
        title.MakeLower();
        for (const CStringArray* list : lists)
            for (CString name : *list) {
                // The loop variable is a copy, so trimming and lowering leave the inventory's
                // names as they are.
                name.Trim();
                name.MakeLower();
                if (name == title && ++pairs == n)
                    found = book;
            }
        if (found)
            break;
    }
    if (!found || found->m_spells.GetSize() == 0)
        return;
    SetColumns(1.0, 1.5, 2.0, 3.5, 4.0, 5.5, 6.0, 8.0);
    SelectSheetFont(&m_fonts.heading);
    if (n == 1) {
        SetSheetTextColor(SheetColor(kTitle1));
        LinesDown(1);
        TextLine(m_nColumns[0], "Spell Books:");
        LinesDown(1.5);
    }
    SortSpellsByLevel(found->m_spells);
    DrawSpellBook(found->m_spells, found->m_strTitle);
}
