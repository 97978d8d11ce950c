/*
 * Prints one encounter as a sheet, followed by its treasure bundle's pages. One call of OnPrint
 * prints the whole job section by section; body text goes through PrintLabel and the helpers built
 * on it, which share the cursor m_nY. Positions are in twips and y falls as the page fills, so
 * lower on the page means a smaller number. BreakPageIfNeeded closes a full page but leaves the
 * next one pending until there is text for it. OnPrint sets m_pDC, m_pInfo and m_pRunServices for
 * the run and clears them at the end.
 */
#include "encounters/usr_enc_print_view.h"

#include "encounters/engine/encounter_dialog_rules.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/engine/sheet_text.h"
#include "encounters/engine/trap.h"
#include "encounters/engine/usr_enc.h"
#include "monsters/mon_sheet_texts.h"
#include "platform/ui/dc.h"
#include "platform/ui/print.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "treasure/bundle_print_view.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

// PrintNumber leaves out a field that holds this value, label included.
constexpr int kNotApplicable = -99;
// Lines a section wants left on the page before its heading and between
// its entries.
constexpr int kMonsterReserve = 30;
constexpr int kSpecialMonsterReserve = 25;
constexpr int kItemReserve = 4;
constexpr int kTrapReserve = 8;
constexpr int kLineReserve = 3;

} // namespace

const CRuntimeClass CUsrEncPrintView::runtimeClass =
    CRuntimeClass::Dynamic<CUsrEncPrintView>("CUsrEncPrintView", &CView::runtimeClass);

// Neither pointer is owned. A null encounter still prints the title and an empty name; without
// services OnPrint makes its own for the run.
CUsrEncPrintView::CUsrEncPrintView(CUsrEnc* encounter, CEncounterServices* services)
    : CEncounterPrintBase(kDocumentTitle), m_pEncounter(encounter), m_pServices(services) {}

CUsrEncPrintView::~CUsrEncPrintView() = default;

// --- line output ---

void CUsrEncPrintView::PrintLabel(int x, const CString& text) {
    // Empty text must not open a pending page, or a trailing blank would produce a page holding
    // nothing but the continued title.
    if (!text.IsEmpty())
        StartContinuedPageIfPending();
    PrintText(x, m_nY, text);
}

void CUsrEncPrintView::PrintLine(int x, const CString& text) {
    PrintLabel(x, text);
    NewLines(1);
}

// The value wraps up to the last column like every text of the sheet: a
// catalogue's damage text or a trap's effects are whole paragraphs.
void CUsrEncPrintView::PrintPair(int x1, const CString& text1, int x2, const CString& text2) {
    // The label leaves m_nY where it is, so the value's first line stands beside it and further
    // lines wrap under the value's own column.
    PrintLabel(x1, text1);
    PrintWrapped(text2, x2, m_nCol[7]);
}

void CUsrEncPrintView::PrintPairRight(int x1, const CString& text1, int x2, const CString& text2) {
    PrintLabel(x1, text1);
    // Right-aligned: x2 is where the text ends, so a text 600 wide with x2 = 6480 starts at 5880.
    PrintLine(x2 - TextWidth(text2), text2);
}

void CUsrEncPrintView::PrintNumber(int x1, const CString& label, int x2, int n) {
    if (n == kNotApplicable) {
        // No line is used, but the room for the next one is checked as NewLines would have done.
        BreakPageIfNeeded(kLineReserve);
        return;
    }
    m_strNumber = FormatInt(n);
    PrintPair(x1, label, x2, m_strNumber);
}

void CUsrEncPrintView::NewLines(int n) {
    m_nY -= n * m_nLineHeight;
    BreakPageIfNeeded(kLineReserve);
}

int CUsrEncPrintView::PrintWrapped(const CString& text, int left, int right) {
    const std::vector<CString> lines = LinesWithin(text, right - left);
    for (const CString& line : lines)
        PrintLine(left, line);
    return static_cast<int>(lines.size());
}

// reserve counts the lines that must still fit above the drawing area's bottom. With the bottom at
// -15000, a line height of 240 and a reserve of 3, the break comes once m_nY is below -14280. When
// no page is open, the next one is already pending and nothing happens. The frame is drawn before
// EndPage because it spans from m_nFrameTop to the final m_nY, and both are then reset for the
// next page.
void CUsrEncPrintView::BreakPageIfNeeded(int reserve) {
    if (!m_pDC || !m_pInfo || !m_pDC->IsInPage() ||
        m_pInfo->m_rectDraw.bottom + reserve * m_nLineHeight <= m_nY)
        return;
    DrawPageFrame();
    m_pDC->EndPage();
    m_nFrameTop = m_nY = 0;
    // Takes the room for the title now, while its text waits for StartContinuedPageIfPending, so
    // the lines printed next start below it.
    m_nContinuedTitleY = LayOutPageTitle();
    // The line that asked for the break goes on in the normal font.
    UseFont(m_fontNormal);
}

void CUsrEncPrintView::StartContinuedPageIfPending() {
    // A page that cannot be started ends the job when the sheet returns.
    if (!m_pDC || m_pDC->IsInPage() || m_pDC->StartPage() <= 0)
        return;
    // The mapping mode is set on the new page before anything is drawn, so that the twip positions
    // worked out while it was pending hold.
    m_pDC->SetMapMode(MM_TWIPS);
    // The caller may be about to print a bold heading, so its font is put back after the title.
    CFont* font = m_pFont;
    UseFont(m_fontTitle);
    PrintCentredAt(m_nContinuedTitleY, "Encounter Sheet - Continued");
    if (font)
        UseFont(*font);
}

void CUsrEncPrintView::DrawPageFrame() {
    DrawFrame(m_nFrameTop, m_nY);
}

// Moves the cursor past the title and sets the frame top there, without printing. From m_nY = 0
// with a line height of 240 the title's y is -240 and the frame starts at -720. The title font is
// selected first and stays selected, so callers choose their own afterwards.
int CUsrEncPrintView::LayOutPageTitle() {
    UseFont(m_fontTitle);
    m_nY -= m_nLineHeight;
    const int titleY = m_nY;
    m_nY -= 2 * m_nLineHeight;
    m_nFrameTop = m_nY;
    return titleY;
}

// --- the sheet ---

void CUsrEncPrintView::OnPrint(CDC* dc, CPrintInfo* info) {
    m_pDC = dc;
    m_pInfo = info;
    m_nLineHeight = m_nY = m_nFrameTop = 0;
    m_strNumber.Empty();
    // One printout reads each monster once.
    std::unique_ptr<CEncounterServices> ownServices;
    if (!m_pServices)
        ownServices = std::make_unique<CEncounterServices>();
    // This points either to the caller's object or to ownServices, which dies with this call;
    // hence the reset to null at the end.
    m_pRunServices = m_pServices ? m_pServices : ownServices.get();
    std::optional<CEncounterBundle> bundle;

    // The last three columns coincide at 7.0, so wrapped text that runs to m_nCol[7] ends at the
    // right edge of the columns.
    SetColumns({1.0, 2.3, 4.0, 4.5, 6.0, 7.0, 7.0, 7.0});
    PrintCentredAt(LayOutPageTitle(), "Encounter Sheet");
    UseFont(m_fontBold);
    PrintLabel(m_nCol[0], "Encounter Name:");
    PrintWrapped(m_pEncounter ? m_pEncounter->m_strTitle : CString(), m_nCol[1], m_nCol[7]);
    NewLines(1);
    UseFont(m_fontNormal);
    if (m_pEncounter) {
        PrintMonsters();
        PrintSpecialMonsters();
        PrintItems();
        PrintTraps();
        PrintTreasure();
        PrintNPCs();
        // The bundle is opened once and used twice: for a notice on the sheet if that failed, and
        // for its pages after the sheet's frame is closed.
        bundle.emplace(m_pEncounter->m_strBundleName);
        PrintMissingBundle(*bundle);
    }
    UseFont(m_fontNormal);
    // No page is open if the last lines ended one; BreakPageIfNeeded has then drawn its frame
    // already.
    if (dc->IsInPage())
        DrawPageFrame();
    // The bundle's pages follow only when its file opened.
    if (bundle)
        bundle->PrintPages(dc, info);
    // This one call has printed the whole job, page breaks included, so MFC's print loop must not
    // ask for another page.
    info->m_bContinuePrinting = FALSE;
    m_pRunServices = nullptr;
    m_pDC = nullptr;
    m_pInfo = nullptr;
}

const CMon* CUsrEncPrintView::FindMonster(const CString& name) {
    return m_pRunServices ? m_pRunServices->FindMonster(name) : nullptr;
}

// Does not advance the line: in a section, the first entry's label is printed in the next column
// of the same line.
void CUsrEncPrintView::PrintHeading(const CString& heading) {
    UseFont(m_fontBold);
    PrintLabel(m_nCol[0], heading);
    UseFont(m_fontNormal);
}

void CUsrEncPrintView::PrintLabelled(const CString& label, const CString& text,
                                     const char* whenEmpty) {
    PrintPair(m_nCol[1], label, m_nCol[2], text.IsEmpty() && whenEmpty ? CString(whenEmpty) : text);
}

void CUsrEncPrintView::PrintMovement(const CMon* record) {
    const CString movement = record ? MovementText(*record) : CString();
    if (!movement.IsEmpty())
        PrintLabelled("Movement:", movement);
}

void CUsrEncPrintView::PrintAttackCount(const CMon* record) {
    if (!record)
        return;
    // The range comes from the first attack entry; 0 and 0 together count as nothing to print.
    const int low = record->m_attacks[0].nFewest;
    const int high = record->m_attacks[0].nGreatest;
    const CString range = FormatRange(low, high);
    if ((low != 0 || high != 0) && !range.IsEmpty())
        PrintPair(m_nCol[1], "Number of Attacks:", m_nCol[2], range);
}

void CUsrEncPrintView::PrintExperience(long long value) {
    PrintLine(m_nCol[1], "Experience Points");
    m_strNumber = TotalText(value);
    PrintPair(m_nCol[1], "  (for all appearing):", m_nCol[2], m_strNumber);
}

// Lists a free text and then the names of the set flags from firstFlag up to firstFlag + flagCount
// - 1. The caller has printed the label without a new line, so the first item stands beside it.
// "None" appears when the text is empty and no flag is set.
void CUsrEncPrintView::PrintFlagList(const CString& text, const CMon& record, int firstFlag,
                                     int flagCount) {
    bool printed = false;
    if (!text.IsEmpty()) {
        PrintWrapped(text, m_nCol[2], m_nCol[7]);
        printed = true;
    }
    for (int flag = firstFlag; flag < firstFlag + flagCount; ++flag) {
        if (record.m_nSpecialFlags[flag] != 0) {
            PrintWrapped(SpecialAbilityName(flag), m_nCol[2], m_nCol[7]);
            printed = true;
        }
    }
    if (!printed)
        PrintLine(m_nCol[2], "None");
}

// A section with no entries prints nothing, not even its heading. The reserve is checked before
// the heading and between entries but not after the last: three entries mean three checks, so no
// page is ended to make room for an entry that does not come.
void CUsrEncPrintView::PrintSection(const CString& heading, int reserve, int count,
                                    const std::function<void(int)>& printEntry) {
    if (count == 0)
        return;
    BreakPageIfNeeded(reserve);
    PrintHeading(heading);
    for (int i = 0; i < count; ++i) {
        printEntry(i);
        NewLines(1);
        if (i + 1 < count)
            BreakPageIfNeeded(reserve);
    }
}

// --- monsters ---

void CUsrEncPrintView::PrintMonsters() {
    const CObArray& monsters = m_pEncounter->m_monsters;
    PrintSection("Monsters:", kMonsterReserve, static_cast<int>(monsters.GetSize()),
                 [&](int i) { PrintMonster(*static_cast<const CUsrMon*>(monsters[i])); });
}

void CUsrEncPrintView::PrintMonster(const CUsrMon& entry) {
    const int c2 = m_nCol[1];
    const int c3 = m_nCol[2];
    const CMon* record = FindMonster(entry.m_strName);
    PrintPair(c2, "Monster Type:", c3, entry.m_strName);
    PrintNumber(c2, "Number Appearing:", c3, entry.m_nNumber);
    // Without a record the entry ends here, with just its name and number.
    if (!record)
        return;
    PrintNumber(c2, "Armor Class:", c3, entry.m_nArmorClass);
    PrintPair(c2, "Hit Dice:", c3, HitDiceText(record->m_nHitDice, record->m_nHitDiceBonus));
    PrintLabelled("Hit Points:", WithoutTrailingCommas(entry.m_strHitPoints));
    PrintNumber(c2, "THACO:", c3, entry.m_nThac0);
    PrintMovement(record);
    PrintPair(c2, "Intelligence:", c3, record->GetIntelligence());
    PrintPair(c2, "Alignment:", c3, record->GetAlignment());
    PrintPair(c2, "Weapon:", c3, entry.m_strWeapons);
    PrintAttackCount(record);
    PrintLabelled("Damage/Attack:", ExpandLineBreaks(record->GetDamageText()));
    PrintNumber(c2, "Magic Resistance %:", c3, record->m_nMagicResistance);
    PrintLabel(c2, "Special Attacks:");
    PrintFlagList(ExpandLineBreaks(record->GetSpecialAttacks()), *record, 0,
                  CMon::kSpecialAttackCount);
    PrintLabel(c2, "Special Defenses:");
    PrintFlagList(ExpandLineBreaks(record->GetSpecialDefenses()), *record, CMon::kFirstDefenseFlag,
                  CMon::kSpecialDefenseCount);
    PrintPair(c2, "Size:", c3, SizeText(record->GetSize()));
    PrintNumber(c2, "Morale:", c3, record->m_nMoraleHigh);
    // Widened before multiplying, so that 500000 points times 5000 monsters gives 2500000000,
    // which a 32-bit int cannot hold.
    PrintExperience(static_cast<long long>(record->m_nXP) * entry.m_nNumber);
}

// --- special monsters (the leaders) ---

void CUsrEncPrintView::PrintSpecialMonsters() {
    const CObArray& leaders = m_pEncounter->m_leaders;
    PrintSection("Special Monsters:", kSpecialMonsterReserve, static_cast<int>(leaders.GetSize()),
                 [&](int i) { PrintSpecialMonster(*static_cast<const CUsrLeader*>(leaders[i])); });
}

// Unlike PrintMonster, this goes on without a record: the entry itself holds the hit dice, armor
// class and experience, and the record adds texts such as alignment and size.
void CUsrEncPrintView::PrintSpecialMonster(const CUsrLeader& entry) {
    const int c2 = m_nCol[1];
    const int c3 = m_nCol[2];
    // A missing record gives empty texts and zeros.
    const CMon* record = m_pRunServices ? LeaderMonster(*m_pRunServices, entry) : nullptr;
    // Calls a CMon getter through a member pointer and gives an empty text without a record, so
    // the text lines below need no test of their own.
    auto text = [record](CString (CMon::*getter)() const) {
        return record ? (record->*getter)() : CString();
    };
    PrintPair(c2, "Name:", c3, entry.m_strName);
    PrintPair(c2, "Monster Type:", c3, entry.m_strMonsterType);
    PrintPair(c2, "Class:", c3, entry.m_strClass.IsEmpty() ? CString("N/A") : entry.m_strClass);
    PrintNumber(c2, "Number Appearing:", c3, entry.m_nNumber);
    if (entry.m_nLevel != 0)
        PrintNumber(c2, "Level:", c3, entry.m_nLevel);
    PrintNumber(c2, "Armor Class:", c3, entry.m_nArmorClass);
    PrintPair(c2, "Hit Dice:", c3, HitDiceText(entry.m_nHitDice, entry.m_nHitDiceBonus));
    PrintLabelled("Hit Points:", WithoutTrailingCommas(entry.m_strHitPoints));
    PrintNumber(c2, "THACO:", c3, entry.m_nThac0);
    PrintMovement(record);
    PrintPair(c2, "Intelligence:", c3, text(&CMon::GetIntelligence));
    PrintPair(c2, "Alignment:", c3, text(&CMon::GetAlignment));
    PrintAttackCount(record);
    PrintPair(c2, "Damage/Attack:", c3, ExpandLineBreaks(text(&CMon::GetDamageText)));
    PrintNumber(c2, "Magic Resistance %:", c3, record ? record->m_nMagicResistance : 0);
    PrintLabelled("Special Attacks:", ExpandLineBreaks(entry.m_strDamage), "None");
    PrintLabelled("Special Defenses:", ExpandLineBreaks(text(&CMon::GetSpecialDefenses)), "None");
    PrintPair(c2, "Size:", c3, SizeText(text(&CMon::GetSize)));
    PrintNumber(c2, "Morale:", c3, record ? record->m_nMoraleHigh : 0);
    const std::pair<const char*, const CStringArray*> lists[] = {{"Armor:", &entry.m_armor},
                                                                 {"Weapon:", &entry.m_weapons},
                                                                 {"Equipment:", &entry.m_equipment},
                                                                 {"Spell:", &entry.m_spells}};
    for (const auto& [label, list] : lists)
        for (const CString& line : *list)
            PrintPair(c2, label, c3, line);
    PrintExperience(static_cast<long long>(entry.m_nXp) * entry.m_nNumber);
    PrintLabelled("Treasure Description:", ExpandLineBreaks(entry.m_strTreasureText), "Unknown");
    PrintNumber(c2, "Treasure Gold:", c3, entry.m_nTreasureGold);
}

// --- items, traps ---

void CUsrEncPrintView::PrintItems() {
    const CObArray& items = m_pEncounter->m_items;
    const int c2 = m_nCol[1];
    const int c3 = m_nCol[2];
    PrintSection("Items:", kItemReserve, static_cast<int>(items.GetSize()), [&](int i) {
        const auto& item = *static_cast<const CItem*>(items[i]);
        PrintPair(c2, "Item Name:", c3, item.m_strName);
        // FormatInt is used directly, so a count is printed whatever its value, while the gold
        // value below is skipped at -99.
        m_strNumber = FormatInt(item.m_nNumber);
        PrintPair(c2, "Num Appearing:", c3, m_strNumber);
        PrintNumber(c2, "Gold:", c3, item.m_nGoldValue);
    });
}

void CUsrEncPrintView::PrintTraps() {
    const CStringArray& names = m_pEncounter->m_traps;
    CFileList store(CFileList::kTraps);
    PrintSection("Traps:", kTrapReserve, static_cast<int>(names.GetSize()), [&](int i) {
        // A trap the store no longer lists, or whose file cannot be read,
        // prints its name and says so.
        CTrap trap;
        const CString path = store.FindByName(names[i]);
        // An empty path means the store has no such name, a path that will not open means an
        // unreadable file; the flag given to MissingRecordText tells the two apart. The return
        // leaves just this entry, and PrintSection goes on with the next.
        if (path.IsEmpty() || !records::OpenRecord(trap, names[i], path)) {
            PrintPair(m_nCol[1], "Name:", m_nCol[2], names[i]);
            PrintWrapped(MissingRecordText("trap", !path.IsEmpty()), m_nCol[2], m_nCol[7]);
            return;
        }
        const std::pair<const char*, CString> lines[] = {
            {"Name:", trap.GetName()},
            {"Location:", trap.GetLocation()},
            {"Damage:", trap.GetDamage()},
            {"Detection Modifier:", trap.GetDetectionModifier()},
            {"Num Chars Trapped:", trap.GetCharactersTrapped()},
            {"Savings Throws:", trap.GetSavingThrows()},
            {"Special Effects:", trap.GetSpecialEffects()}};
        for (const auto& [label, value] : lines)
            PrintPair(m_nCol[1], label, m_nCol[2], value);
    });
}

// --- treasure ---

void CUsrEncPrintView::PrintTreasure() {
    const CTrea& t = m_pEncounter->m_treasure;
    // The test includes the additional gold and text, so an encounter with just those still gets
    // the Treasure heading, with its additional part below.
    const bool nothing = t.m_copper == 0 && t.m_silver == 0 && t.m_gold == 0 && t.m_platinum == 0 &&
                         t.m_artValue == 0 && t.m_gemValue == 0 && t.m_magicXP == 0 &&
                         t.m_artObjects.IsEmpty() && t.m_gems.IsEmpty() &&
                         t.m_magicItems.IsEmpty() && m_pEncounter->m_nTreasureGold == 0 &&
                         m_pEncounter->m_strTreasureText.IsEmpty();
    if (nothing)
        return;
    const int c2 = m_nCol[1];
    const int c8 = m_nCol[7];
    PrintHeading("Treasure:");
    const std::pair<const char*, int> coins[] = {{"Platinum:", t.m_platinum},
                                                 {"Gold:", t.m_gold},
                                                 {"Silver:", t.m_silver},
                                                 {"Copper:", t.m_copper}};
    const std::pair<const char*, int> values[] = {
        {"Art (gp):", t.m_artValue}, {"Gems (gp):", t.m_gemValue}, {"Magic (XP):", t.m_magicXP}};
    // Zero amounts drop out. Aligning right at m_nCol[3] lines up the last digits of the coins and
    // of the values below them.
    for (const auto& [label, value] : coins)
        if (value != 0)
            PrintPairRight(c2, label, m_nCol[3], FormatThousands(value));
    NewLines(1);
    for (const auto& [label, value] : values)
        if (value != 0)
            PrintPairRight(c2, label, m_nCol[3], FormatThousands(value));
    NewLines(1);
    auto listHeading = [&](const char* heading) {
        UseFont(m_fontBold);
        PrintLine(c2, heading);
        UseFont(m_fontNormal);
    };
    if (!t.m_artObjects.IsEmpty()) {
        listHeading("Art Items (gold pieces):");
        // Art objects are joined into one wrapped run, such as "vase, ring", while each gem and
        // magic item below starts a line of its own.
        CString joined;
        for (const CString& art : t.m_artObjects)
            joined += (joined.IsEmpty() ? "" : ", ") + art;
        PrintWrapped(joined, c2, c8);
        NewLines(1);
    }
    if (!t.m_gems.IsEmpty()) {
        listHeading("Gems:");
        for (const CString& gem : t.m_gems)
            PrintWrapped(gem, c2, c8);
        NewLines(1);
    }
    if (!t.m_magicItems.IsEmpty()) {
        listHeading("Magic Items:");
        for (const CString& item : t.m_magicItems)
            PrintWrapped(item, c2, c8);
    }
    if (!m_pEncounter->m_strTreasureText.IsEmpty() || m_pEncounter->m_nTreasureGold != 0) {
        PrintHeading("Additional Treasure:");
        PrintNumber(c2, "Gold Pieces:", m_nCol[2], m_pEncounter->m_nTreasureGold);
        PrintLabelled("Description:", ExpandLineBreaks(m_pEncounter->m_strTreasureText));
    }
}

// --- NPCs ---

void CUsrEncPrintView::PrintNPCs() {
    if (m_pEncounter->m_npcs.IsEmpty())
        return;
    NewLines(1);
    PrintHeading("NPCs:");
    CFileList store(CFileList::kNPCs);
    for (const CString& name : m_pEncounter->m_npcs) {
        const CString path = store.FindByName(name);
        // A document of the printout's own: the main screen's character
        // stays as it is.
        CVYXP1Doc npc;
        if (path.IsEmpty() || !records::OpenRecord(npc, name, path)) {
            // The notice takes the place of the description, so an NPC that cannot be loaded keeps
            // its name on the sheet.
            PrintNpc(name, MissingRecordText("NPC", !path.IsEmpty()));
            continue;
        }
        const CCharRecord& record = npc.GetCharRecord();
        const CString levels = LevelsText(record.GetLevel1(), record.GetLevel2(),
                                          record.GetLevel3(), record.GetLevel4());
        PrintNpc(record.GetName(), NpcDescription(record.GetAlignment(), record.GetRace(), levels,
                                                  record.GetClassName()));
    }
}

void CUsrEncPrintView::PrintNpc(const CString& name, const CString& description) {
    // A name wider than its column takes lines of its own, and the
    // description starts below it.
    if (TextWidth(name) < m_nCol[2] - m_nCol[1])
        PrintLabel(m_nCol[1], name);
    else
        PrintWrapped(name, m_nCol[1], m_nCol[7]);
    PrintWrapped(description, m_nCol[2], m_nCol[7]);
    NewLines(1);
    BreakPageIfNeeded(kLineReserve);
}

// --- the bundle ---

void CUsrEncPrintView::PrintMissingBundle(const CEncounterBundle& bundle) {
    using State = CEncounterBundle::State;
    // Just the two failed states leave a notice; in any other state nothing is printed here. The
    // count of 1 below borrows PrintSection's heading and page reserve for a single entry.
    if (bundle.GetState() != State::missing && bundle.GetState() != State::unreadable)
        return;
    PrintSection("Treasure Bundle:", kTrapReserve, 1, [&](int) {
        PrintPair(m_nCol[1], "Name:", m_nCol[2], bundle.Name());
        PrintWrapped(MissingRecordText("treasure bundle", bundle.GetState() == State::unreadable),
                     m_nCol[2], m_nCol[7]);
    });
}
