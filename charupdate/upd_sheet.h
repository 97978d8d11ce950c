#pragma once
// CUpdSheet: the update sheet of ten pages over the main view's character
// record, on the wizards' shared frame (Back and Finish 24 by 24, the other
// buttons 27 by 27, the first matching hot region opening). Next and Back
// carry out the navigator's steps; each page stores itself into the record
// when hidden. Finish saves the record into the character library, or the
// NPC library for a non-player character, and keeps the file's path.
//
// The sheet keeps ten slots by page index. Its creator puts into them the
// page classes that exist and adds them in index order.

#include "charupdate/rules/upd_navigator.h"
#include "kit/play_screen_sheet.h"
#include "platform/core/failure_report.h"
#include "records/char_document.h"

#include <array>

constexpr UINT IDC_UPD_SHEET_NEXT = 1014;
constexpr UINT IDC_UPD_SHEET_BACK = 1015;
constexpr UINT IDC_UPD_SHEET_FINISH = 581;
constexpr UINT IDC_UPD_SHEET_CANCEL = 2;

class CPPUChar2;
class CPPUCarry;
class CPPUChar3;

class CUpdSheet : public CPlayScreenSheet {
public:
    static constexpr int kMaxHotRegions = 10;

    // `document` saves the character; its character host holds the record the
    // pages edit. `openedPath` and `openedEntry`: the library file the record
    // was read from, if any, and the entry (display name) that listed it.
    CUpdSheet(LPCTSTR caption, CWnd* parent, UINT selectPage, CVYXP1Doc& document,
              const CString& openedPath = CString(), const CString& openedEntry = CString());
    ~CUpdSheet() override;

    void SetSlot(int index, CMyPage* page);
    void AddSlottedPages();
    CMyPage* PageAt(int index) const;
    CPPUChar2* CharDataPage() const;
    CPPUCarry* CarryPage() const;
    CPPUChar3* ProficiencyPage() const;

    ICharacterHost& CharacterHost() { return m_document.GetCharacterHost(); }
    // The document of the character (the spell books dialog works on its record).
    CVYXP1Doc& Document() { return m_document; }
    const charupdate::CUpdNavigator& Navigator() const { return m_navigator; }

    void OnNext();
    void OnBack();
    void OnFinish();
    void OnCancelButton();
    // The OK command (Enter): nothing.
    virtual void OnDefaultCommand() {}
    // Brings the inventory page's state and page 0's values into the record.
    void GatherCharacter();
    // Next reaching the inventory page: the values of pages 0 and 1, the
    // setters in their order; Back from it to the other magic page: the
    // carried weight.
    void HandOverCarry(const charupdate::UpdStep& step);
    // Finish on the inventory page: the page stores itself, then the sheet
    // takes its coins, values, lists and Strength into the record.
    void GatherCarryPage(CCharRecord& record);
    // Next reaching the proficiency page: page 0's Intelligence, race,
    // classes and group levels.
    void HandOverToProficiencyPage();
    // Next reaching the wizard spell page: the proficiency page's (else page
    // 0's) Intelligence and wizard and Bard flags, page 0's wizard and bard levels.
    void HandOverToSpellPage();
    void OnOK() override { OnDefaultCommand(); }
    // Escape and the close box act as Cancel.
    void OnCancel() override { OnCancelButton(); }

    // Page 0 chose a race or class: Next off until its values are computed
    // again, Finish off unless page 0 is the last page.
    void CharDataChoiceMade();
    // Page 0 computed its values: Next again while a page follows it.
    void CharDataRecalculated();
    // The run is ending: pages hidden now store nothing.
    bool IsEnding() const { return m_bEnding; }

    int m_bNpc = 0;
    CString m_strSavedPath;
    int m_nCurPage = 0;
    int m_nBackTarget = 0;

private:
    charupdate::UpdFacts CollectFacts() const;
    // Carries out a move's steps; false when page 0's validation refused it.
    bool RunSteps(const charupdate::UpdMove& move);
    // The hand-overs to and between the shop pages (4 to 6).
    void CopyShopValues(const charupdate::UpdStep& step);
    // What a copy step hands from page to page.
    void HandOver(const charupdate::UpdStep& step);
    void Finish(int result);
    // Saves the record under the name the page holds, and says whether it was
    // saved and, when not, whether the failure was reported. `declined`: the
    // user chose not to replace a namesake (nothing saved, nothing failed).
    vyx::SaveOutcome SaveToLibrary(const CString& typedName, bool& declined);

    CVYXP1Doc& m_document;
    CString m_strOpenedPath;
    CString m_strOpenedEntry;
    CString m_strOpenedName;
    charupdate::CUpdNavigator m_navigator{{}};
    std::array<CMyPage*, charupdate::kUpdPageCount> m_slots{};
    bool m_bEnding = false;
};
