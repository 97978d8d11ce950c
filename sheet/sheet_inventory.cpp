// Sections 69 to 78: the money carried and the inventory lists by category,
// in three columns; carried and worn items show what each container holds.

#include "records/catalogue_item.h"
#include "sheet/character_sheet.h"

#include <algorithm>
#include <array>

namespace {

int LeadingBlanks(const CString& line) {
    int n = 0;
    while (n < line.GetLength() && line[n] == ' ')
        ++n;
    return n;
}

CString Blanks(int n) {
    return CString(std::string(static_cast<std::size_t>(std::max(n, 0)), ' ').c_str());
}

constexpr int kDepths = 20;

} // namespace

void CCharacterSheet::DrawMoney() {
    if (!StartsPage())
        return;
    SetColumns(1.0, 2.25, 3.5, 4.75, 6.0, 7.0, 7.0, 7.0);
    SelectSheetFont(&m_fonts.arial12Bold);
    SetSheetTextColor(SheetColor(kTitle1));
    TextHere(m_nColumns[0], "Inventory Management:");
    LinesDown(2);
    SelectSheetFont(&m_fonts.pageNumber);
    SetSheetTextColor(SheetColor(kPrompt));
    m_nSectionTop = m_nCurrentLine;
    LinesDown(0.5);
    LabelInt(m_nColumns[0], "Platinum: ", m_record.GetPlatinumPieces());
    LabelInt(m_nColumns[1], "Gold: ", m_record.GetGoldPieces());
    LabelInt(m_nColumns[2], "Electrum: ", m_record.GetElectrumPieces());
    LabelInt(m_nColumns[3], "Silver: ", m_record.GetSilverPieces());
    LabelInt(m_nColumns[4], "Copper: ", m_record.GetCopperPieces());
    m_nSectionBottom = m_nCurrentLine;
    DrawSectionBox("Money Carried ", &m_fonts.arial11Bold);
    LinesDown(2);
}

void CCharacterSheet::DrawCategory(const char* heading, Category category, BOOL containerMode) {
    SetColumns(1.0, 1.5, 3.5, 5.5, 7.0, 7.0, 7.0, 7.0);
    SelectSheetFont(&m_fonts.arial11Bold);
    SetSheetTextColor(SheetColor(kPrompt));
    TextLine(m_nColumns[0], heading);
    SelectSheetFont(&m_fonts.pageNumber);
    DrawItemList(m_display[category], m_nColumns[1], m_nColumns[2], m_nColumns[3], containerMode);
    LinesDown(1);
}

void CCharacterSheet::DrawItemsStored() {
    DrawCategory("Items Stored:", kItemsStored, FALSE);
}
void CCharacterSheet::DrawItemsCarried() {
    DrawCategory("Items Carried by Character:", kItemsCarried, TRUE);
}
void CCharacterSheet::DrawItemsWorn() {
    DrawCategory("Items Worn by Character:", kItemsWorn, TRUE);
}
void CCharacterSheet::DrawItemsReadied() {
    DrawCategory("Items Readied:", kItemsReadied, FALSE);
}
void CCharacterSheet::DrawDailyFood() {
    DrawCategory("Daily Food and Lodging:", kDailyFood, FALSE);
}
void CCharacterSheet::DrawServices() {
    DrawCategory("Services:", kServices, FALSE);
}
void CCharacterSheet::DrawTransport() {
    DrawCategory("Transport:", kTransport, FALSE);
}
void CCharacterSheet::DrawAnimals() {
    DrawCategory("Animals:", kAnimals, FALSE);
}
void CCharacterSheet::DrawPackAnimalEquipment() {
    SetColumns(1.0, 1.5, 3.5, 5.5, 7.0, 7.0, 7.0, 7.0);
    SelectSheetFont(&m_fonts.arial11Bold);
    SetSheetTextColor(SheetColor(kPrompt));
    TextLine(m_nColumns[0], "Equipment carried by pack animals:");
    LinesDown(1);
}

void CCharacterSheet::GatherContainerNames() {
    m_containerNames.clear();
    const CObArray* lists[] = {m_record.GetArmor(), m_record.GetWeapons(), m_record.GetEquipment(),
                               m_record.GetMagicItems()};
    for (const CObArray* list : lists)
        for (CObject* object : *list) {
            auto* item = dynamic_cast<CID*>(object);
            if (!item || item->m_nContainer == 0)
                continue;
            CString name = item->GetName();
            name.Trim();
            if (!name.IsEmpty() && std::find(m_containerNames.begin(), m_containerNames.end(),
                                             name) == m_containerNames.end())
                m_containerNames.push_back(name);
        }
}

BOOL CCharacterSheet::IsContainerLine(const CString& line) const {
    for (const CString& name : m_containerNames)
        if (line.Find(name.c_str()) >= 0)
            return TRUE;
    return FALSE;
}

void CCharacterSheet::MakeDisplayLists() {
    for (int c = 0; c < kCategoryCount; ++c) {
        const bool containers = c == kItemsCarried || c == kItemsWorn;
        m_display[c].RemoveAll();
        m_display[c].Append(containers ? ContainerDisplayList(m_inventory[c]) : m_inventory[c]);
    }
}

CStringArray CCharacterSheet::ContainerDisplayList(const CStringArray& list) const {
    CStringArray display;
    CStringArray unplaced; // entries without an enclosing level go last
    std::array<int, kDepths> insertion{};
    for (const CString& entry : list) {
        const int depth = LeadingBlanks(entry);
        if (IsContainerLine(entry)) {
            display.Add(entry);
            if (depth < kDepths)
                insertion[static_cast<std::size_t>(depth)] = display.GetSize();
            continue;
        }
        if (depth < 1 || depth > kDepths) {
            unplaced.Add(entry);
            continue;
        }
        const auto level = static_cast<std::size_t>(depth - 1);
        const int at = std::min(insertion[level], display.GetSize());
        display.InsertAt(at, entry);
        for (std::size_t d = level; d < kDepths; ++d)
            ++insertion[d];
    }
    display.Append(unplaced);
    for (int p = 1; p < display.GetSize(); ++p) {
        const CString previous = display[p - 1];
        const CString current = display[p];
        const int before = LeadingBlanks(previous), now = LeadingBlanks(current);
        const bool previousContainer = IsContainerLine(previous) != FALSE;
        if (before == now) {
            if (previousContainer)
                display.InsertAt(p++, Blanks(before) + " (Empty)");
        } else if (previousContainer && IsContainerLine(current)) {
            display.InsertAt(p++, Blanks(before) + " (Empty)");
        } else if (now < before) {
            display.InsertAt(p++, Blanks(14));
        }
    }
    if (display.GetSize() > 0 && IsContainerLine(display[display.GetUpperBound()]))
        display.Add(Blanks(LeadingBlanks(display[display.GetUpperBound()])) + " (Empty)");
    return display;
}

void CCharacterSheet::DrawItemList(const CStringArray& display, int x1, int x2, int x3,
                                   BOOL containerMode) {
    const int first = std::clamp(m_nListFirst, 0, display.GetSize());
    const int remaining = display.GetSize() - first;
    // A part of a list that goes on fills each column down to its rows; a
    // whole list keeps its balanced columns, the third taking all that remain.
    const bool part = m_nListRows > 0;
    const int count = part ? std::min(remaining, 3 * m_nListRows) : remaining;
    const int perColumn = part ? m_nListRows - 1 : remaining / 3 + 1;
    int column = 1;
    int inColumn = 0;
    m_nRowTop = m_nLowestLine = m_nCurrentLine;
    for (int i = first; i < first + count; ++i) {
        CString entry = display[i];
        const int left = column == 1 ? x1 : column == 2 ? x2 : x3;
        const int right = column == 1 ? x2 : x3;
        if (m_pOutputDC && left != right)
            while (!entry.IsEmpty() && TextWidth(entry) > right - left)
                entry = entry.Left(entry.GetLength() - 1);
        const int indent = containerMode ? LeadingBlanks(entry) : 0;
        entry.TrimLeft(' ');
        if (IsContainerLine(entry)) {
            SelectSheetFont(&m_fonts.arial10Underlined);
            entry += ":";
        } else {
            SelectSheetFont(&m_fonts.pageNumber);
        }
        SetSheetTextColor(SheetColor(kValue));
        TextLine(left + 150 * indent, entry);
        m_nLowestLine = std::min(m_nLowestLine, m_nCurrentLine);
        if (++inColumn > perColumn && column < 3) {
            inColumn = 0;
            ++column;
            m_nCurrentLine = m_nRowTop;
        }
    }
    m_nCurrentLine = m_nLowestLine;
}
