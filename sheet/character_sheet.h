#pragma once
// CCharacterSheet: the printed character sheet of one character, without a
// window. A view delegates its five print overrides to it (the main view for
// the live character, CSheetPrintView for a file). Each job prints a copy of
// the character taken at its start, so printing never changes the record;
// the copy's spell books are split into books of 120 spells and its
// memorized spell lists are sorted, as the sheet shows them.
//
// Pages fill with sections in a fixed order (ids 1-78 and 80-99) until one
// no longer fits; every section is run twice per placement, once without
// output device to measure it and once to print it. An inventory list taller
// than an empty page goes on over further pages, its heading repeated on
// each, every column filled down to the page's footer. Any other section
// taller than an empty page is placed anyway, cut at the page's bottom, and
// the job goes on.
// In print preview each page shown again redraws exactly the sections it
// placed; new sections go only onto the furthest page, and the preview ends
// on the page that placed the last section.

#include "platform/core/collections.h"
#include "records/char_document.h"
#include "records/char_record.h"
#include "records/item_catalogue.h"
#include "sheet/sheet_layout.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class CID;

class CCharacterSheet : public CSheetLayout {
public:
    // The inventory categories, in the order of the print state.
    enum Category {
        kAnimals,
        kDailyFood,
        kItemsCarried,
        kItemsReadied,
        kItemsStored,
        kItemsWorn,
        kServices,
        kTransport,
        kCategoryCount
    };
    static const char* const kCategoryNames[kCategoryCount];
    // An inventory entry as it prints, and whether it names a container of
    // the record's lists (decided once, when the list is made).
    struct ListEntry {
        CString text;
        bool container = false;
    };
    using DisplayList = std::vector<ListEntry>;
    static constexpr int kThiefSkillCount = 8;
    static constexpr int kSections = 100;

    // The sheet of `record` with its class-group flags; both are read at the
    // start of every job.
    CCharacterSheet(const CCharRecord& record, const CClassGroupFlags& flags);
    ~CCharacterSheet() override;

    // The print overrides of a view.
    void OnBeginPrinting(CDC* dc, CPrintInfo* info);
    void OnPrepareDC(CDC* dc, CPrintInfo* info);
    void OnPrint(CDC* dc, CPrintInfo* info);
    void OnEndPrinting(CDC* dc, CPrintInfo* info);

    // The copy the running job prints.
    const CCharRecord& JobRecord() const { return m_record; }

    // Pagination.
    BOOL PlaceSection(int id, int order);
    void DrawSection(int id);

    // Sections (ids in the comments).
    void DrawPersonalInfo();          // 1
    void DrawAbilities();             // 2
    void DrawSavingThrows();          // 3
    void DrawCombat();                // 4
    void DrawProficiencies();         // 5
    void DrawRogueSkills();           // 6
    void DrawRacialAbilities();       // 7
    void DrawPaladinAbilities();      // 8
    void DrawRangerAbilities();       // 9
    void DrawThiefAbilities();        // 10
    void DrawBardAbilities();         // 11
    void DrawClericAbilities();       // 12
    void DrawDruidAbilities();        // 13
    void DrawMageAbilities();         // 14
    void DrawSpecialistAbilities();   // 15
    void DrawPriestSpells();          // 16
    void DrawPaladinRangerSpells();   // 17
    void DrawWizardSpells();          // 18
    void DrawSpellBookSection(int n); // 19-68
    void DrawMoney();                 // 69
    void DrawItemsStored();           // 70
    void DrawItemsCarried();          // 71
    void DrawItemsWorn();             // 72
    void DrawItemsReadied();          // 73
    void DrawDailyFood();             // 74
    void DrawServices();              // 75
    void DrawTransport();             // 76
    void DrawAnimals();               // 77
    void DrawPackAnimalEquipment();   // 78
    void DrawHistoryPage(int n);      // 80-99

    // Weapon rows.
    void DrawWeaponRow(CID* weapon);
    void DrawDamageRow(CID* weapon);
    CString AttacksPerRound(CID* weapon);
    BOOL IsProficient(CID* weapon);
    BOOL IsSpecialized(CID* weapon);
    static int NonproficiencyPenalty(const CString& className);

    // Spell lists.
    static void SortSpellsByLevel(CObArray& spells);
    void DrawSpellsMemorized(CObArray& spells, CString title);
    void DrawSpellBook(CObArray& spells, CString title);

    // Inventory lists. `display` holds the entries as they print (in container
    // mode the container display list); the entries from the list start on, in
    // three balanced columns, or, for a part of a list that goes on over
    // pages, three columns of the given rows each.
    void DrawItemList(const DisplayList& display, int x1, int x2, int x3, BOOL containerMode);
    // Whether a line names a container of the record's lists: its text, or
    // its text after a count, is a container's name (the names are gathered
    // once per job).
    BOOL IsContainerLine(const CString& line) const;
    // The entries of a list as they print outside container mode.
    DisplayList PlainDisplayList(const CStringArray& list) const;
    // The display order of a category in container mode: loose items
    // first, each container followed by what it holds, " (Empty)" lines
    // after empty containers.
    DisplayList ContainerDisplayList(const CStringArray& list) const;

    // History and portrait.
    void WrapHistory();
    void DrawPortrait(CString file, float top);

    // Skills.
    static BOOL NonweaponProficiencyInfo(CString name, CString& ability, CString& modifier);
    static void CollapseRepeats(CStringArray& list);
    void RemoveNoArmorBonus();
    void ApplyElvenChainPenalty();
    void ApplyLeatherPenalty();
    void ApplyMailPenalty();
    int m_thiefSkills[kThiefSkillCount] = {};

    // Print state.
    int m_nSectionsDone = 0;
    int m_aPageOfSection[kSections] = {};
    BOOL m_bPlacedOnPage = FALSE;
    BOOL m_bContinue = TRUE;
    BOOL m_bClassHeadingPrinted = FALSE;
    BOOL m_bWarrior = FALSE;
    int m_nClassCount = 0;
    int m_nLevels[4] = {};
    CString m_strClassText;
    CString m_strClassNames[4];
    CStringArray m_inventory[kCategoryCount];
    // The entries each category prints, made once per job.
    DisplayList m_display[kCategoryCount];
    // The part of an inventory list the next DrawItemList prints: its first
    // entry, and its rows per column (0: all that remain, balanced).
    int m_nListFirst = 0;
    int m_nListRows = 0;
    CStringArray m_historyLines;
    int m_nRowTop = 0;
    int m_nLowestLine = 0;

private:
    void LoadColors();
    void SortInventoryLines();
    void SplitSpellBooks();
    // The level of the class named `word` (the level of class 1 for a
    // single-class character or when no class name matches).
    int ClassLevel(const char* word) const;
    // The common opening of a class section; FALSE when it prints nothing.
    BOOL OpenClassSection(const char* word, const char* title, int& level);
    void DrawTurningTable(int column, bool legendInPrompt);
    // Lines of a class section at a column, and a heading in the prompt colour.
    void ClassLines(int column, std::initializer_list<const char*> texts);
    void ClassHeading(int column, const char* text);
    // The specialist's name among the classes (empty when there is none),
    // and its level.
    CString SpecialistName(int* level) const;
    // The three-line test of the sections that always start a page: FALSE
    // (and the line moved to the page's bottom) when the page holds more.
    BOOL StartsPage();
    void DrawCategory(const char* heading, Category category, BOOL containerMode);
    void GatherContainerNames();
    void MakeDisplayLists();
    // Lists that go on over pages: where a page cut one, the entry the next
    // page starts with, and how many rows of a list part fit on this page.
    struct ListBreak {
        int order = 0; // the section's order number, 0 for none
        int first = 0;
        int rows = 0;
    };
    static bool IsListSection(int id) { return id >= 70 && id <= 77; }
    static Category ListCategory(int id);
    int ListStart(int order, int page) const;
    int RowsThatFit(int id);
    bool FitsAnEmptyPage(int id);
    // Runs a section without output device; TRUE when it ends above the footer.
    bool MeasureFits(int id);
    // Below this line a section measured by MeasureFits no longer fits.
    long long FitLimit() const;
    bool m_bMeasuringFit = false;
    int ProficiencyCode(const CString& name);
    int CharacterNonproficiencyPenalty();
    int StrengthIndex() const;
    void DrawSpellList(CObArray& spells, CString title, bool book);

    const CCharRecord& m_source;
    const CClassGroupFlags& m_sourceFlags;
    CCharRecord m_record;
    CClassGroupFlags m_flags;
    std::unique_ptr<CIDRay> m_pWeaponCatalogue;
    std::unique_ptr<CIDRay> m_pMagicWeaponCatalogue;
    // Print preview: the furthest page drawn, and the page that placed the
    // last section (0 until then).
    UINT m_nFurthestPage = 0;
    UINT m_nEndPage = 0;
    int m_aFirstPageOfSection[kSections] = {}; // where a section's first part went
    std::map<int, ListBreak> m_listBreaks;     // by page
    int m_nPageTopLine = 0;                    // where the sections of a page begin
    std::unordered_set<std::string> m_containerNames;
};
