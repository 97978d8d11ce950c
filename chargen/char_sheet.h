#pragma once
// CPSheet: the new-character property sheet, on the wizards' shared frame
// (its five picture buttons 27 by 27, every matching hot region opening).
// Next and Back carry out the navigator's steps; Finish gathers the pages into the character
// record, adds an entry to the character library and saves the record there.
//
// The sheet keeps seventeen slots by page index. Its creator puts into them
// the page classes that exist and adds them in index order, so a page is
// found by its index, not by its place among the pages added.

#include "chargen/rules/new_char_navigator.h"
#include "kit/play_screen_sheet.h"
#include "platform/core/failure_report.h"
#include "records/char_document.h"

#include <array>
#include <vector>

constexpr UINT IDC_SHEET_FINISH = 581;
constexpr UINT IDC_SHEET_NEXT = 1014;
constexpr UINT IDC_SHEET_BACK = 1015;
constexpr UINT IDC_SHEET_CANCEL = 720;

class CPPOne;
class CPPChar1;
class CPPChar2;
class CPPChar3;
class CPPComp;
class CPPArmor;
class CPPWeapon;
class CPPEquip1;
class CPPChar4;
class CPPChar5;
class CPPCarry;

class CPSheet : public CPlayScreenSheet {
public:
    static constexpr int kMaxHotRegions = 30;

    // `document` saves the character; its character host holds the record
    // the pages fill.
    CPSheet(LPCTSTR caption, CWnd* parent, UINT selectPage, CVYXP1Doc& document);
    ~CPSheet() override;

    // The creator's part: a page in its slot, then all of them added in index order.
    void SetSlot(int index, CMyPage* page);
    void AddSlottedPages();
    CMyPage* PageAt(int index) const;
    CPPOne* MethodPage() const;
    CPPChar1* CombinationPage() const;
    CPPChar2* NamePage() const;
    CPPChar3* ProficiencyPage() const;
    CPPComp* CompPage() const;
    CPPArmor* ArmorPage() const;
    CPPWeapon* WeaponPage() const;
    CPPEquip1* EquipmentPage() const;
    CPPChar4* SpellBookPage() const;
    CPPChar5* ThiefSkillsPage() const;
    CPPCarry* CarryPage() const;

    void SetAlignmentSelection(int index) { m_nAlignmentSel = index; }
    int GetAlignmentSelection() const { return m_nAlignmentSel; }
    void SetGenderSelection(int index) { m_nGenderSel = index; }
    int GetGenderSelection() const { return m_nGenderSel; }

    // The record and class-group flags the pages fill.
    ICharacterHost& CharacterHost() { return m_document.GetCharacterHost(); }
    const chargen::CNewCharNavigator& Navigator() const { return m_navigator; }

    void OnNext();
    void OnBack();
    void OnFinish();
    void OnCancelButton();
    // Writes the pages into the character record.
    void GatherCharacter();
    // The proficiency page's weapon proficiencies and specializations.
    void CollectWeaponProficiencies();
    // Hands the name page's Dexterity, race and thief and bard flags to the thief skills page.
    void CopyNameToThiefSkills();
    // Hands the proficiency page's Intelligence and school to the spell book page.
    void CopyProficienciesToSpellBook();

    // Enter does nothing; Escape and the close box act as Cancel.
    void OnOK() override {}
    void OnCancel() override { OnCancelButton(); }

    int m_nCurPage = 0;
    int m_nBackTarget = 0;
    // The weapons the character is proficient in, in the proficiency page's
    // order; the weapon shop buys its first weapons from them.
    std::vector<CString> m_proficientWeapons;
    std::vector<CString> m_weaponProficiencies, m_weaponSpecializations;
    // "Nonweapon" or "Secondary" once Finish has seen the proficiency page.
    CString m_strSkillSystem;

private:
    // The name and history pages' typed texts, read before the sheet moves
    // on; FALSE (the page stays) when one is refused.
    bool TypedTextsRead();
    chargen::NavFacts CollectFacts();
    // On page 1 or 7: the chosen combination and scores are those the name
    // page was last rolled for.
    bool BasisKept();
    // Carries out a move's steps; false when a question was answered No.
    bool RunSteps(const chargen::NavMove& move);
    void RunCopy(chargen::CopyOp op, int sourcePage);
    // The copies into and between the three shops.
    void RunShopCopy(chargen::CopyOp op);
    // The proficiency page's lists and skill system into the record.
    void GatherProficiencies(CCharRecord& record);
    // Hands the inventory page the character's values, whichever page Next leaves.
    void HandToCarry();
    // The inventory page's results at Finish (after it has stored itself).
    void GatherCarried(CCharRecord& record, const CPPCarry& carry);
    void RunCall(chargen::PageCall call, int page);
    void Activate(int page, int backLink);
    // Without the proficiency page the spell book takes the name page's
    // Intelligence and school.
    void CopyNameToSpellBook();
    // Saves the gathered record as a new library entry, and says whether it
    // was saved and, when not, whether the failure was reported.
    vyx::SaveOutcome SaveToLibrary(const CString& typedName);

    CVYXP1Doc& m_document;
    chargen::CNewCharNavigator m_navigator{{}};
    std::array<CMyPage*, chargen::kNewCharPageCount> m_slots{};
    int m_nAlignmentSel = 0;
    int m_nGenderSel = 0;
};

// The new-character sheet's own numbered pictures (the greyed gem, the
// method face, the race and class plaques), registered once.
void RegisterChargenPictures();
