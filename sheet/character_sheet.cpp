/*
 * Runs a print or preview job for a character from start to end: prepares a private copy of the
 * record, fills page after page with numbered sections, and clears up. OnBeginPrinting must come
 * first, because the page loop reads the lists, split spell books and counters it sets. OnPrint
 * offers the sections in order to PlaceSection, which measures a section by drawing it without a
 * device, then draws it or ends the page. Heights are negative and shrink down the page, so a
 * lower position is a smaller number. The section counter, the page tables and the list breaks
 * carry the job from page to page.
 */
#include "sheet/character_sheet.h"

#include "platform/ui/print.h"
#include "records/catalogue_item.h"
#include "records/spell.h"
#include "sheet/sheet_colors.h"

#include <algorithm>

// The position of a name is its Category value, since SortInventoryLines uses it as the index into
// m_inventory. Keep both in the same order.
const char* const CCharacterSheet::kCategoryNames[kCategoryCount] = {
    "Animals",       "Daily Food and Lodging",
    "Items Carried", "Items Readied",
    "Items Stored",  "Items Worn",
    "Services",      "Transport"};

namespace {
constexpr int kSpellsPerBook = 120;
} // namespace

// Both arguments are kept as references and read again when a job begins, so they must outlive the
// sheet.
CCharacterSheet::CCharacterSheet(const CCharRecord& record, const CClassGroupFlags& flags)
    : m_source(record), m_sourceFlags(flags) {}

CCharacterSheet::~CCharacterSheet() = default;

// --- the job ---

void CCharacterSheet::OnBeginPrinting(CDC* dc, CPrintInfo* info) {
    m_nSectionsDone = 0;
    m_bContinue = TRUE;
    m_nClassCount = 0;
    m_pOutputDC = m_pAttributeDC = dc;
    m_pInfo = info;
    std::fill(std::begin(m_aPageOfSection), std::end(m_aPageOfSection), 0);
    std::fill(std::begin(m_aFirstPageOfSection), std::end(m_aFirstPageOfSection), 0);
    m_listBreaks.clear();
    m_nListFirst = m_nListRows = 0;
    m_nFurthestPage = m_nEndPage = 0;

    // The job prints a copy: what it sorts and splits stays out of the record.
    m_record.Clear();
    m_record.CopyFrom(m_source);
    m_flags = m_sourceFlags;

    LoadColors();
    m_pWeaponCatalogue = std::make_unique<CIDRay>();
    m_pWeaponCatalogue->LoadCategory(881, TRUE);
    m_pMagicWeaponCatalogue = std::make_unique<CIDRay>();
    m_pMagicWeaponCatalogue->LoadCategory(17, TRUE);

    m_strClassText = m_record.GetClassName();
    for (CString& name : m_strClassNames)
        name = "N/A";
    // A substring test, so a text that joins several classes counts as a warrior when one of these
    // three is among them.
    m_bWarrior = m_strClassText.Find("Fighter") >= 0 || m_strClassText.Find("Paladin") >= 0 ||
                 m_strClassText.Find("Ranger") >= 0;
    m_nLevels[0] = m_record.GetLevel1();
    m_nLevels[1] = m_record.GetLevel2();
    m_nLevels[2] = m_record.GetLevel3();
    m_nLevels[3] = m_record.GetLevel4();

    // The order matters: the display lists are made from the sorted lines and mark containers by
    // the gathered names, so both must be ready before MakeDisplayLists.
    SortInventoryLines();
    CollapseRepeats(m_inventory[kItemsCarried]);
    GatherContainerNames();
    MakeDisplayLists();
    SplitSpellBooks();
}

void CCharacterSheet::LoadColors() {
    const SheetColorIndexes indexes = ReadSheetColorIndexes();
    SetSheetColor(kTitle1, SheetColorFromIndex(indexes.title1));
    SetSheetColor(kTitle2, SheetColorFromIndex(indexes.title2));
    SetSheetColor(kPrompt, SheetColorFromIndex(indexes.prompt));
    SetSheetColor(kValue, SheetColorFromIndex(indexes.value));
    SetSheetColor(kBox, SheetColorFromIndex(indexes.box));
    SetSheetColor(kPlain, RGB(0, 0, 0));
}

// Deals the record's flat list of lines out to the categories. A line equal to a category name
// switches to that category, and the lines after it belong there until the next such name. Lines
// before the first name have no category and are dropped.
void CCharacterSheet::SortInventoryLines() {
    for (CStringArray& list : m_inventory)
        list.RemoveAll();
    int current = -1;
    for (CString line : *m_record.GetInventoryLines()) {
        line.TrimRight();
        const auto* name = std::find_if(std::begin(kCategoryNames), std::end(kCategoryNames),
                                        [&](const char* n) { return line == n; });
        if (name != std::end(kCategoryNames))
            current = static_cast<int>(name - std::begin(kCategoryNames));
        else if (current >= 0)
            m_inventory[current].Add(line);
    }
}

// Cuts books of more than 120 spells into several, inserted right after the original with its
// title and other fields. With 300 spells, the first round moves entries 120 to 239 into a new
// book and leaves 180; the second moves the remaining 60 into another and leaves 120. Books of 120
// or fewer keep their order unsorted here.
void CCharacterSheet::SplitSpellBooks() {
    CObArray& books = *m_record.GetSpellBooks();
    for (int i = 0; i < books.GetSize(); ++i) {
        auto* book = dynamic_cast<CSpellBook*>(books.GetAt(i));
        if (!book || book->m_spells.GetSize() <= kSpellsPerBook)
            continue;
        SortSpellsByLevel(book->m_spells);
        int at = i;
        while (book->m_spells.GetSize() > kSpellsPerBook) {
            // The last full or partial hundred and twenty of what remains
            // beyond the first book goes into the next piece, in order.
            auto piece = std::make_unique<CSpellBook>();
            piece->m_strTitle = book->m_strTitle;
            piece->m_strSpare = book->m_strSpare;
            piece->m_nKind = book->m_nKind;
            piece->m_nPagesUsed = book->m_nPagesUsed;
            piece->m_nSpare = book->m_nSpare;
            const int count = std::min(kSpellsPerBook, book->m_spells.GetSize() - kSpellsPerBook);
            for (int k = 0; k < count; ++k)
                piece->m_spells.Add(book->m_spells.GetAt(kSpellsPerBook + k));
            // The piece already holds these pointers, so removing them here moves the spells from
            // one book to the other without deleting them.
            book->m_spells.RemoveAt(kSpellsPerBook, count);
            books.InsertAt(++at, piece.release());
        }
        // Skips the pieces just inserted; the loop goes on with the next original book.
        i = at;
    }
}

void CCharacterSheet::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    if (dc)
        dc->SetMapMode(MM_TWIPS);
    if (!info)
        return;
    // An end page of 0 means the last section has not been placed yet, so the preview must be
    // allowed to go on.
    if (info->m_bPreview)
        // The preview ends on the page that placed the last section.
        info->m_bContinuePrinting = m_nEndPage == 0 || info->m_nCurPage <= m_nEndPage;
    else
        info->m_bContinuePrinting = m_bContinue;
}

void CCharacterSheet::OnPrint(CDC* dc, CPrintInfo* info) {
    m_pOutputDC = m_pAttributeDC = dc;
    m_pInfo = info;
    m_nCurrentLine = 0;
    m_bCutAtPageBottom = false;
    // Nothing is placed yet, so this is the start of the job: the history is wrapped once the
    // device is known, and the line is set back to the top afterwards.
    if (m_nSectionsDone == 0) {
        info->m_nCurPage = 1;
        WrapHistory();
        m_nCurrentLine = 0;
    }
    if (info->m_bPreview)
        m_nFurthestPage = std::max(m_nFurthestPage, info->m_nCurPage);
    m_bClassHeadingPrinted = FALSE;
    SelectSheetFont(&m_fonts.heading);
    LinesDown(2);
    m_nPageTopLine = m_nCurrentLine;
    m_bPlacedOnPage = FALSE;

    bool stoppedEarly = false;
    int order = 1;
    // The order number runs without a gap although id 79 is skipped: id 78 has order 78 and id 80
    // has order 79. The page tables and list breaks are indexed by order, not by id.
    for (int id = 1; id <= 99 && !stoppedEarly; ++id) {
        if (id == 79) // the special animal is never asked for
            continue;
        stoppedEarly = !PlaceSection(id, order++);
    }
    if (!m_bPlacedOnPage && !info->m_bPreview) {
        m_bContinue = FALSE;
        return;
    }
    if (info->m_bPreview) {
        // Getting through the whole loop means no section is left for a later page, so this page
        // is the last.
        if (!stoppedEarly)
            m_nEndPage = info->m_nCurPage;
    } else {
        m_bContinue = stoppedEarly ? TRUE : FALSE;
    }
    SelectSheetFont(&m_fonts.pageNumber);
    DrawPageNumber(static_cast<int>(info->m_nCurPage));
}

// Returns TRUE when the caller may go on to the next section, also when this one was finished on
// an earlier page, and FALSE when the page ends here.
BOOL CCharacterSheet::PlaceSection(int id, int order) {
    const bool preview = m_pInfo->m_bPreview != FALSE;
    const int page = static_cast<int>(m_pInfo->m_nCurPage);
    const int firstOn = m_aFirstPageOfSection[order];
    if (preview) {
        // A page shown again draws exactly what it placed; only the
        // furthest page takes sections not yet placed.
        const int placedOn = m_aPageOfSection[order];
        if (placedOn != 0 && placedOn < page)
            return TRUE;
        if (firstOn > page || (firstOn == 0 && page < static_cast<int>(m_nFurthestPage)))
            return FALSE;
    } else if (m_nSectionsDone >= order) {
        // Sections are finished strictly in order, so the count alone tells which are done.
        return TRUE;
    }
    // A section shown again is redrawn as it was placed, measuring pass
    // included, whether it fits or not; a list as the part it was.
    const auto cutHere = m_listBreaks.find(page);
    const bool cutOnPage = cutHere != m_listBreaks.end() && cutHere->second.order == order;
    const bool again = preview && (m_aPageOfSection[order] == page || cutOnPage);
    // Both list fields must be set before measuring, as they choose the part of the list that is
    // drawn.
    m_nListFirst = ListStart(order, page);
    m_nListRows = again && cutOnPage ? cutHere->second.rows : 0;
    const bool fits = MeasureFits(id);

    bool cut = false;
    if (!fits && !again) {
        // A list too tall for an empty page goes on over pages, starting
        // on this one when a row of it fits here.
        const int rows =
            IsListSection(id) && (!m_bPlacedOnPage || !FitsAnEmptyPage(id)) ? RowsThatFit(id) : 0;
        if (rows > 0) {
            m_nListRows = rows;
            m_listBreaks[page] = ListBreak{order, m_nListFirst, rows};
        } else if (!m_bPlacedOnPage) {
            // Taller than an empty page: placed anyway, cut at the bottom.
            cut = true;
        } else {
            return FALSE;
        }
    }

    // The printing pass.
    CDC* const output = m_pOutputDC;
    m_bPlacedOnPage = TRUE;
    int savedDC = 0;
    if (cut && m_pOutputDC) {
        savedDC = m_pOutputDC->SaveDC();
        m_pOutputDC->IntersectClipRect(&m_pInfo->m_rectDraw);
    }
    m_bCutAtPageBottom = cut;
    DrawSection(id);
    m_bCutAtPageBottom = false;
    if (savedDC)
        m_pOutputDC->RestoreDC(savedDC);
    m_pOutputDC = output;
    // Keeps the line at or below the page's bottom, where the next section cannot fit, so the page
    // ends.
    if (cut)
        m_nCurrentLine = std::min(m_nCurrentLine, PageBottom());
    if (firstOn == 0)
        m_aFirstPageOfSection[order] = page;

    // A list part does not count as a finished section, so the next page asks for the same order
    // number again and ListStart finds where to go on.
    if (m_nListRows > 0) {
        // The list goes on at the top of the next page.
        m_nListRows = 0;
        return FALSE;
    }
    if (!preview) {
        // Printing never comes back to a page, but a preview does, so there the section is counted
        // only when its page is first recorded.
        ++m_nSectionsDone;
    } else if (m_aPageOfSection[order] != page) {
        ++m_nSectionsDone;
        m_aPageOfSection[order] = page;
    }
    return TRUE;
}

// Drawing moves the line and may set the class heading flag; both are put back with the device, so
// a measurement leaves no trace for the printing pass.
bool CCharacterSheet::MeasureFits(int id) {
    const int savedLine = m_nCurrentLine;
    CDC* const output = m_pOutputDC;
    const BOOL savedHeading = m_bClassHeadingPrinted;
    m_pOutputDC = nullptr;
    m_bMeasuringFit = true;
    DrawSection(id);
    m_bMeasuringFit = false;
    const bool fits = FitLimit() < static_cast<long long>(m_nCurrentLine);
    m_nCurrentLine = savedLine;
    m_pOutputDC = output;
    m_bClassHeadingPrinted = savedHeading;
    return fits;
}

// With the page bottom at -15000 and a line height of 240 the limit is -14280: a section ending at
// -14279 fits, one ending at -14280 does not. The sum is made in 64 bits so that it cannot
// overflow an int.
long long CCharacterSheet::FitLimit() const {
    return static_cast<long long>(PageBottom()) + 3LL * m_nLineHeight;
}

// Measures from the line where this page's sections began, using the list part currently set.
bool CCharacterSheet::FitsAnEmptyPage(int id) {
    const int savedLine = m_nCurrentLine;
    m_nCurrentLine = m_nPageTopLine;
    const bool fits = MeasureFits(id);
    m_nCurrentLine = savedLine;
    return fits;
}

int CCharacterSheet::RowsThatFit(int id) {
    // The most rows per column that end above the footer and still leave
    // entries for the next page (a part never holds the whole rest).
    const Category category = ListCategory(id);
    const int remaining = static_cast<int>(m_display[category].size()) - m_nListFirst;
    const int savedRows = m_nListRows;
    int low = 0;
    // With 10 entries remaining this allows 3 rows, 9 entries, and leaves one; with 9 it allows 2
    // rows and leaves three.
    int high = std::max(0, (remaining - 1) / 3);
    // A page holds the same few rows however long the list: the rows
    // double from one until they no longer fit, and the search narrows
    // between the last that fitted and that, instead of over the rest of
    // the list (a measure of the whole page for each halving of it).
    for (int step = 1; low < high;) {
        const int rows = std::min(high, low + step);
        m_nListRows = rows;
        if (!MeasureFits(id)) {
            high = rows - 1;
            break;
        }
        low = rows;
        step *= 2;
    }
    while (low < high) {
        // Rounded up, because with low and high one apart the middle would otherwise equal low and
        // the loop would never end.
        const int rows = (low + high + 1) / 2;
        m_nListRows = rows;
        if (MeasureFits(id))
            low = rows;
        else
            high = rows - 1;
    }
    m_nListRows = savedRows;
    return low;
}

CCharacterSheet::Category CCharacterSheet::ListCategory(int id) {
    static constexpr Category kBySection[] = {kItemsStored,  kItemsCarried, kItemsWorn,
                                              kItemsReadied, kDailyFood,    kServices,
                                              kTransport,    kAnimals};
    return kBySection[std::clamp(id, 70, 77) - 70];
}

// A part begun at entry 0 with 40 rows in three columns took 120 entries, so the next page starts
// at entry 120.
int CCharacterSheet::ListStart(int order, int page) const {
    const auto cut = m_listBreaks.find(page - 1);
    if (cut == m_listBreaks.end() || cut->second.order != order)
        return 0;
    return cut->second.first + 3 * cut->second.rows;
}

void CCharacterSheet::DrawSection(int id) {
    switch (id) {
    case 1:
        return DrawPersonalInfo();
    case 2:
        return DrawAbilities();
    case 3:
        return DrawSavingThrows();
    case 4:
        return DrawCombat();
    case 5:
        return DrawProficiencies();
    case 6:
        return DrawRogueSkills();
    case 7:
        return DrawRacialAbilities();
    case 8:
        return DrawPaladinAbilities();
    case 9:
        return DrawRangerAbilities();
    case 10:
        return DrawThiefAbilities();
    case 11:
        return DrawBardAbilities();
    case 12:
        return DrawClericAbilities();
    case 13:
        return DrawDruidAbilities();
    case 14:
        return DrawMageAbilities();
    case 15:
        return DrawSpecialistAbilities();
    case 16:
        return DrawPriestSpells();
    case 17:
        return DrawPaladinRangerSpells();
    case 18:
        return DrawWizardSpells();
    case 69:
        return DrawMoney();
    case 70:
        return DrawItemsStored();
    case 71:
        return DrawItemsCarried();
    case 72:
        return DrawItemsWorn();
    case 73:
        return DrawItemsReadied();
    case 74:
        return DrawDailyFood();
    case 75:
        return DrawServices();
    case 76:
        return DrawTransport();
    case 77:
        return DrawAnimals();
    case 78:
        return DrawPackAnimalEquipment();
    default:
        // Ids 19 to 68 become spell books 1 to 50, and ids 80 to 99 history pages 1 to 20.
        if (id >= 19 && id <= 68)
            DrawSpellBookSection(id - 18);
        else if (id >= 80 && id <= 99)
            DrawHistoryPage(id - 79);
    }
}

void CCharacterSheet::OnEndPrinting(CDC*, CPrintInfo*) {
    for (CStringArray& list : m_inventory)
        list.RemoveAll();
    for (DisplayList& list : m_display)
        list.clear();
    // The device and print info belong to the caller and must not be used after the job.
    m_pOutputDC = m_pAttributeDC = nullptr;
    m_pInfo = nullptr;
}

BOOL CCharacterSheet::StartsPage() {
    if (m_nCurrentLine > -3 * m_nLineHeight)
        return TRUE;
    // From the bottom the section measures as not fitting, so PlaceSection leaves it for the next
    // page.
    m_nCurrentLine = PageBottom();
    return FALSE;
}
