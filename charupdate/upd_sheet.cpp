#include "charupdate/upd_sheet.h"

#include "charupdate/char_data_page.h"
#include "charupdate/thief_skills_page.h"
#include "platform/core/datetime.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/frozen_picture.h"
#include "records/data_store.h"
#include "records/record_store.h"

#include <optional>

using namespace charupdate;

namespace {

const char* const kTimeFormat = "%m/%d/%Y, %I:%M:%S %p";

std::array<CPlayScreenSheet::ButtonSpec, CPlayScreenSheet::kButtonCount> Buttons() {
    return {{{"&Next >>", IDC_UPD_SHEET_NEXT, CRect(762, 522, 789, 549), vyx::kSizingBitmap},
             {"&Back >>", IDC_UPD_SHEET_BACK, CRect(594, 522, 621, 549), vyx::kGemUp},
             {" &Help ", IDC_SHEET_HELP, CRect(14, 522, 41, 549), vyx::kSizingBitmap},
             {" &Cancel ", IDC_UPD_SHEET_CANCEL, CRect(470, 522, 497, 549), vyx::kSizingBitmap},
             {" &Finish ", IDC_UPD_SHEET_FINISH, CRect(262, 522, 289, 549), vyx::kGemUp}}};
}

enum class SaveResult { kSaved, kDeclined, kFailed };

} // namespace

CUpdSheet::CUpdSheet(LPCTSTR caption, CWnd* parent, UINT selectPage, CVYXP1Doc& document,
                     const CString& openedPath, const CString& openedEntry)
    : CPlayScreenSheet(caption, parent, selectPage, Buttons(), kMaxHotRegions, false),
      m_document(document), m_strOpenedPath(openedPath), m_strOpenedEntry(openedEntry) {
    // The name the character had when it was opened: kept, it writes its own file again.
    m_strOpenedName = CharacterHost().GetCharRecord().GetName();
    m_strOpenedName.Trim();
    SetStartingButtons(true, false, true);
    OnCommandId(IDC_UPD_SHEET_NEXT, [this] { OnNext(); });
    OnCommandId(IDC_UPD_SHEET_BACK, [this] { OnBack(); });
    OnCommandId(IDC_UPD_SHEET_FINISH, [this] { OnFinish(); });
}

CUpdSheet::~CUpdSheet() = default;

void CUpdSheet::SetSlot(int index, CMyPage* page) {
    if (index >= 0 && index < kUpdPageCount)
        m_slots[static_cast<std::size_t>(index)] = page;
}

void CUpdSheet::AddSlottedPages() {
    std::bitset<kUpdPageCount> present;
    for (int i = 0; i < kUpdPageCount; ++i) {
        if (CMyPage* page = m_slots[static_cast<std::size_t>(i)]) {
            AddPage(page);
            present.set(static_cast<std::size_t>(i));
        }
    }
    m_navigator = CUpdNavigator(present);
    // Page 0 tells the sheet again once it has read the record.
    SetStartingButtons(present.count() > 1, false, true);
}

CMyPage* CUpdSheet::PageAt(int index) const {
    if (index < 0 || index >= kUpdPageCount)
        return nullptr;
    return m_slots[static_cast<std::size_t>(index)];
}

CPPUChar2* CUpdSheet::CharDataPage() const {
    return dynamic_cast<CPPUChar2*>(PageAt(kPageCharData));
}

UpdFacts CUpdSheet::CollectFacts() const {
    UpdFacts facts;
    if (const CPPUChar2* page = CharDataPage()) {
        const CAdvancement& r = page->m_rules;
        facts.wizard = r.m_bWizard;
        facts.priest = r.m_bPriest;
        facts.rogue = r.m_bRogue;
        facts.bardLevel = r.m_nBardLevel;
        facts.paladinLevel = r.m_nPaladinLevel;
        facts.rangerLevel = r.m_nRangerLevel;
        facts.reassign = r.m_nRogueLevel < r.m_nShownRogueLevel ||
                         r.m_scores[chargen::kDexterity] < r.m_nShownDexterity;
    }
    return facts;
}

void CUpdSheet::CharDataChoiceMade() {
    EnableNext(FALSE);
    if (m_nCurPage == kPageCharData && !m_navigator.IsLast(kPageCharData, CollectFacts()))
        EnableFinish(false);
}

void CUpdSheet::CharDataRecalculated() {
    if (m_nCurPage == kPageCharData)
        EnableNext(m_navigator.IsLast(kPageCharData, CollectFacts()) ? FALSE : TRUE);
}

bool CUpdSheet::RunSteps(const UpdMove& move) {
    // The pages hidden and shown ask for many paints at once (each display,
    // each picture): the sheet is painted once, after the move.
    const vyx::DeferredPainting painting(*this);
    for (const UpdStep& step : move.steps) {
        switch (step.kind) {
        case UpdStep::kValidate:
            if (CPPUChar2* page = CharDataPage(); page && !page->Validate())
                return false;
            break;
        case UpdStep::kHide:
            if (CMyPage* page = PageAt(step.page); page && page->GetSafeHwnd())
                page->ShowWindow(SW_HIDE);
            break;
        case UpdStep::kCopy:
            CopyShopValues(step);
            HandOver(step);
            HandOverCarry(step);
            if (step.copy == UpdCopy::kToProficiencies)
                HandOverToProficiencyPage();
            if (step.copy == UpdCopy::kToSpells)
                HandOverToSpellPage();
            break;
        case UpdStep::kReassign:
            if (auto* thief = dynamic_cast<CPPUChar5*>(PageAt(kPageThief)))
                thief->m_training.m_bReassign = 1;
            break;
        case UpdStep::kActivate:
            if (CMyPage* page = PageAt(step.page))
                SetActivePage(page);
            break;
        case UpdStep::kEnableNext:
            EnableNext(step.on ? TRUE : FALSE);
            break;
        case UpdStep::kEnableBack:
            EnableBack(step.on);
            break;
        case UpdStep::kEnableFinish:
            EnableFinish(step.on);
            break;
        }
    }
    return true;
}

void CUpdSheet::OnNext() {
    CWaitCursor wait;
    if (Button(IDC_UPD_SHEET_NEXT).GetSafeHwnd())
        Button(IDC_UPD_SHEET_NEXT).SetFocus();
    const UpdMove move = m_navigator.Next(CollectFacts());
    if (move.target >= 0 && RunSteps(move))
        m_navigator.Complete(move, true);
    m_nCurPage = m_navigator.CurrentPage();
    m_nBackTarget = m_navigator.BackTarget();
}

void CUpdSheet::OnBack() {
    CWaitCursor wait;
    if (Button(IDC_UPD_SHEET_BACK).GetSafeHwnd())
        Button(IDC_UPD_SHEET_BACK).SetFocus();
    const UpdMove move = m_navigator.Back();
    if (move.target >= 0 && RunSteps(move))
        m_navigator.Complete(move, false);
    m_nCurPage = m_navigator.CurrentPage();
    m_nBackTarget = m_navigator.BackTarget();
}

void CUpdSheet::Finish(int result) {
    m_bEnding = true;
    EndDialog(result);
}

void CUpdSheet::OnCancelButton() {
    Finish(1);
}

// --- finishing ---

void CUpdSheet::GatherCharacter() {
    // What the inventory page writes comes first; then page 0 reads the
    // record again and stores its values computed from it.
    if (CPPUCarry* carry = CarryPage(); carry && m_nCurPage == kPageCarry)
        GatherCarryPage(CharacterHost().GetCharRecord());
    if (CPPUChar2* page = CharDataPage()) {
        page->LoadFromRecord();
        page->RecalculateAndStore();
    }
}

vyx::SaveOutcome CUpdSheet::SaveToLibrary(const CString& typedName, bool& declined) {
    declined = false;
    return vyx::OutcomeOf([&] {
        CFileList library(m_bNpc ? CFileList::kNPCs : CFileList::kCharacters);
        const CString stamp = CTime::GetCurrentTime().Format(kTimeFormat);
        CString entry = typedName;
        if (entry.IsEmpty())
            entry = "No Name Char on " + stamp;
        CString trimmed = entry;
        trimmed.Trim();
        // Written over the file of the entry `listed` while it stands: true
        // or false end the save; nothing when the entry is gone. An entry
        // whose file another program replaced since the sheet read it is
        // not written over, and no question is asked about it: the sheet
        // says so and stays with everything kept.
        auto overEntry = [&](const CString& listed, const CString& path) -> std::optional<bool> {
            switch (records::SaveOverEntry(m_document, library, listed, path)) {
            case records::OverEntry::saved:
                m_strSavedPath = path;
                return true;
            case records::OverEntry::failed:
                return false;
            case records::OverEntry::replaced:
                records::ReportRecordReplaced(listed);
                return false;
            case records::OverEntry::gone:
                break;
            }
            return std::nullopt;
        };
        // Opened from an entry and not renamed: its own file, while that
        // entry stands (another program may have removed it since).
        if (!m_strOpenedPath.IsEmpty() && trimmed.CompareNoCase(m_strOpenedName) == 0) {
            if (const std::optional<bool> done = overEntry(m_strOpenedEntry, m_strOpenedPath))
                return *done;
        }
        if (library.NameExists(entry)) {
            // A namesake is another character: replaced only when the user says so.
            CString question;
            question.Format("A character named \"%s\" is already in the library.\n\nReplace it?",
                            trimmed.c_str());
            if (VyxMessageBox(question, "Warning!", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) !=
                IDYES) {
                declined = true;
                return false;
            }
            if (const std::optional<bool> done = overEntry(entry, library.FindByName(entry)))
                return *done;
        }
        const CString path = records::AddRecord(m_document, entry, library);
        if (path.IsEmpty())
            return false;
        m_strSavedPath = path;
        return true;
    });
}

void CUpdSheet::OnFinish() {
    // Finish hides the page to gather it: behind the questions and reports
    // that follow, the page is seen as it was until the sheet closes or stays,
    // its field with the focus as the user left it (the focus moves to Finish
    // next, so that the field is checked as when Finish is clicked).
    const vyx::FrozenPicture frozen(PageAt(m_nCurPage));
    if (Button(IDC_UPD_SHEET_FINISH).GetSafeHwnd())
        Button(IDC_UPD_SHEET_FINISH).SetFocus();
    const UpdMove move = m_navigator.Finish();
    CPPUChar2* page = CharDataPage();
    vyx::SaveOutcome outcome = vyx::SaveOutcome::failedSilently;
    bool declined = false;
    CString typed;
    {
        CWaitCursor wait;
        if (!RunSteps(move))
            return;
        if (m_nCurPage == kPageCarry)
            GatherCharacter();
        typed = page ? page->GetName() : CharacterHost().GetCharRecord().GetName();
        outcome = SaveToLibrary(typed, declined);
    }
    if (outcome != vyx::SaveOutcome::saved) {
        // A failure the store or the document's save reported, or a
        // replacement the user declined, needs no second box.
        if (!declined && outcome == vyx::SaveOutcome::failedSilently)
            vyx::ReportFailure("Your character could not be saved.", "Character Not Saved");
        // The sheet stays: the page Finish hid comes back.
        if (CMyPage* shown = PageAt(m_nCurPage); shown && shown->GetSafeHwnd())
            shown->ShowWindow(SW_SHOW);
        return;
    }
    VyxMessageBox("Your character has been saved under the name of: " + typed, "Character Saved",
                  MB_OK);
    Finish(1);
}
