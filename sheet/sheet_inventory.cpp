// Sections 69 to 78: the money carried and the inventory lists by category,
// in three columns; carried and worn items show what each container holds.

#include "platform/core/line_breaker.h"
#include "records/catalogue_item.h"
#include "sheet/character_sheet.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <list>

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
            if (!name.IsEmpty())
                m_containerNames.insert(name.c_str());
        }
}

BOOL CCharacterSheet::IsContainerLine(const CString& line) const {
    if (m_containerNames.empty())
        return FALSE;
    CString text = line;
    text.Trim();
    if (m_containerNames.count(text.c_str()) != 0)
        return TRUE;
    // A line of repeated items carries their count before the name.
    int digits = 0;
    while (digits < text.GetLength() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0 || digits >= text.GetLength() || text[digits] != ' ')
        return FALSE;
    CString name = text.Mid(digits);
    name.Trim();
    return m_containerNames.count(name.c_str()) != 0;
}

void CCharacterSheet::MakeDisplayLists() {
    for (int c = 0; c < kCategoryCount; ++c) {
        const bool containers = c == kItemsCarried || c == kItemsWorn;
        m_display[c] =
            containers ? ContainerDisplayList(m_inventory[c]) : PlainDisplayList(m_inventory[c]);
    }
}

CCharacterSheet::DisplayList CCharacterSheet::PlainDisplayList(const CStringArray& list) const {
    DisplayList display;
    display.reserve(static_cast<std::size_t>(list.GetSize()));
    for (const CString& entry : list)
        display.push_back({entry, IsContainerLine(entry) != FALSE});
    return display;
}

CCharacterSheet::DisplayList CCharacterSheet::ContainerDisplayList(const CStringArray& list) const {
    // Each depth has an insertion point: a position in the list, kept as a
    // number for the arithmetic of the order and as an iterator to the
    // entry there, so that an insertion costs the same however long the
    // list has grown. After an insertion at `at` every point is moved by
    // the difference between its new number and where its entry went.
    std::list<ListEntry> ordered;
    std::array<int, kDepths> insertion{};
    std::array<std::list<ListEntry>::iterator, kDepths> place;
    place.fill(ordered.end());
    int size = 0;
    DisplayList unplaced; // entries without an enclosing level go last
    for (const CString& entry : list) {
        const int depth = LeadingBlanks(entry);
        if (IsContainerLine(entry)) {
            // A point at the end now stands before the new entry.
            const auto added = ordered.insert(ordered.end(), {entry, true});
            for (std::size_t d = 0; d < kDepths; ++d)
                if (insertion[d] == size)
                    place[d] = added;
            ++size;
            if (depth < kDepths) {
                insertion[static_cast<std::size_t>(depth)] = size;
                place[static_cast<std::size_t>(depth)] = ordered.end();
            }
            continue;
        }
        if (depth < 1 || depth > kDepths) {
            unplaced.push_back({entry, false});
            continue;
        }
        const auto level = static_cast<std::size_t>(depth - 1);
        const int at = insertion[level];
        ordered.insert(place[level], {entry, false});
        ++size;
        for (std::size_t d = 0; d < kDepths; ++d) {
            const int moved = insertion[d] >= at ? insertion[d] + 1 : insertion[d];
            const int now = d >= level ? insertion[d] + 1 : insertion[d];
            if (now < moved)
                --place[d];
            else if (now > moved)
                ++place[d];
            insertion[d] = now;
        }
    }
    DisplayList sorted(std::make_move_iterator(ordered.begin()),
                       std::make_move_iterator(ordered.end()));
    sorted.insert(sorted.end(), std::make_move_iterator(unplaced.begin()),
                  std::make_move_iterator(unplaced.end()));

    // Between two entries: " (Empty)" after a container that holds nothing,
    // a separator where the list comes back out of a container.
    DisplayList display;
    display.reserve(sorted.size() + sorted.size() / 2 + 1);
    for (std::size_t p = 0; p < sorted.size(); ++p) {
        if (p > 0) {
            const ListEntry& previous = sorted[p - 1];
            const int before = LeadingBlanks(previous.text);
            const int now = LeadingBlanks(sorted[p].text);
            if (previous.container && (before == now || sorted[p].container))
                display.push_back({Blanks(before) + " (Empty)", false});
            else if (before != now && now < before)
                display.push_back({Blanks(14), false});
        }
        display.push_back(sorted[p]);
    }
    if (!display.empty() && display.back().container)
        display.push_back({Blanks(LeadingBlanks(display.back().text)) + " (Empty)", false});
    return display;
}

void CCharacterSheet::DrawItemList(const DisplayList& display, int x1, int x2, int x3,
                                   BOOL containerMode) {
    const int size = static_cast<int>(display.size());
    const int first = std::clamp(m_nListFirst, 0, size);
    const int remaining = size - first;
    // A part of a list that goes on fills each column down to its rows; a
    // whole list keeps its balanced columns, the third taking all that remain.
    const bool part = m_nListRows > 0;
    const int count = part ? std::min(remaining, 3 * m_nListRows) : remaining;
    const int perColumn = part ? m_nListRows - 1 : remaining / 3 + 1;
    int column = 1;
    int inColumn = 0;
    m_nRowTop = m_nLowestLine = m_nCurrentLine;
    for (int i = first; i < first + count; ++i) {
        CString entry = display[static_cast<std::size_t>(i)].text;
        const int left = column == 1 ? x1 : column == 2 ? x2 : x3;
        const int right = column == 1 ? x2 : x3;
        if (m_pOutputDC && left != right)
            while (!entry.IsEmpty() && !FitsWidth(entry, right - left))
                entry = entry.Left(entry.GetLength() - 1);
        const int indent = containerMode ? LeadingBlanks(entry) : 0;
        entry.TrimLeft(' ');
        if (display[static_cast<std::size_t>(i)].container) {
            SelectSheetFont(&m_fonts.arial10Underlined);
            entry += ":";
        } else {
            SelectSheetFont(&m_fonts.pageNumber);
        }
        SetSheetTextColor(SheetColor(kValue));
        const int x = left + 150 * indent;
        if (left == right && (m_pOutputDC || m_pAttributeDC)) {
            // The third column is not cut: a long entry goes on over further
            // lines, up to the sheet's right edge.
            const int width = FrameRight() - x;
            for (const vyx::BrokenLine& line : vyx::BreakLines(
                     entry, [&](const CString& text) { return FitsWidth(text, width); }))
                TextLine(x, line.text);
        } else {
            TextLine(x, entry);
        }
        m_nLowestLine = std::min(m_nLowestLine, m_nCurrentLine);
        // A list measured past the page's end no longer fits, however long
        // its rest: measuring it whole on every page would cost its square.
        if (m_bMeasuringFit && m_nLowestLine <= FitLimit())
            break;
        if (++inColumn > perColumn && column < 3) {
            inColumn = 0;
            ++column;
            m_nCurrentLine = m_nRowTop;
        }
    }
    m_nCurrentLine = m_nLowestLine;
}
