#pragma once
// CPPChar4: page 10 of the new-character sheet, a new wizard's first spell
// book. The page shows SpellBookRules: the school's own spells (specialists
// only), the other spells it may learn, and the book; the chances to learn,
// the maximum, the school's banner and the last outcome. The book fills at
// random at once; Clear lists every spell for learning by double click and
// Reset Spells rolls a new book. Hiding the page writes the book into the
// character record.

#include "chargen/rules/spell_book_rules.h"
#include "kit/help_list_box.h"
#include "kit/help_regions.h"
#include "kit/my_page.h"
#include "records/item_catalogue.h"

#include <array>
#include <memory>

constexpr UINT IDD_PPCHAR4 = 197;
constexpr UINT IDC_SPELLS_RESET = 1221;
constexpr UINT IDC_SPELLS_CLEAR = 1222;
constexpr UINT IDC_SPELLS_BOOK_NAME = 2011;
constexpr UINT IDC_SPELLS_MAX = 1223;
constexpr UINT IDC_SPELLS_CHANCE_OTHER = 1224;
constexpr UINT IDC_SPELLS_CHANCE_SCHOOL = 1226;
constexpr UINT IDC_SPELLS_OTHER_TITLE = 1631;
constexpr UINT IDC_SPELLS_SCHOOL_TITLE = 1227;
constexpr UINT IDC_SPELLS_OUTCOME = 1228;

// The school banners (597 and 599 to 606) and the outcome pictures (607 to
// 610), drawn by code and registered once.
void RegisterSpellBookPictures();

class CPSheet;
class CCharRecord;

class CPPChar4 : public CMyPage {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kMaxHelpRegions = 85;

    CPPChar4();
    ~CPPChar4() override;

    BOOL OnInitDialog() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnDestroy() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void DoDataExchange(CDataExchange* dx) override;

    // Intelligence and the school flags from the character's class codes (7 to 15).
    void SetCharacter(int intelligence, int classCount, const std::array<int, 3>& classCodes);
    // A new random book for `m_nIntelligence` and the school flags.
    void InitSpellBook();
    void OnResetSpells();
    void OnClearSpells();
    void OnDblclkSecondaryList();
    void OnDblclkSchoolList();
    // Writes the book into the record (what hiding stores).
    void StoreSpellBook();

    const chargen::SpellBookRules& Rules() const { return m_rules; }

    // Set by the sheet before InitSpellBook.
    int m_nIntelligence = 0;
    // Mage (generalist) and the eight specialist schools, in the wizard classes' order.
    std::array<int, chargen::kSchoolCount> m_bSchool{};
    // Read by the sheet's Next.
    int m_nMaxSpells = 0;
    int m_nSpellsLearned = 0;
    int m_nChanceOther = 0;
    int m_nChanceSchool = 0;
    CString m_strOtherTitle, m_strSchoolTitle, m_strOutcome;
    CString m_strBookName = "Spell Book";

    CHelpListBox m_schoolList;
    CHelpListBox m_otherList;
    CHelpListBox m_bookList;

private:
    CPSheet* Sheet() const;
    CCharRecord* Record() const;
    int School() const;
    void LoadCatalogue();
    // Lists, figures, pictures and the form from the rules.
    void ShowRules();
    void ShowPicture(CDibButton& button, int resource);
    void PlaceControls();
    // What differs between the generalist's and the specialist's page.
    void ShowMode();
    void RebuildHelpRegions();
    void BuildNarration();

    chargen::SpellBookRules m_rules;
    std::unique_ptr<CIDRay> m_catalogue;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kMaxHelpRegions);
    // The banners and outcome pictures by resource number - 597 (the page owns them).
    std::array<HDIB, 14> m_pictures{};
    CDibButton m_emblem;
    CDibButton m_outcome;
    CDibButton m_resetButton;
    CDibButton m_clearButton;
    CDigitButton m_chanceOther, m_otherMarker, m_chanceSchool, m_schoolMarker, m_maxSpells;
    bool m_bDisplaysMade = false;
    bool m_bShown = false;
};
