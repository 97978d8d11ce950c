/*
 * Shows and edits what the character carries, with the inventory engine holding the data and the
 * pane showing it. The character record is the source and the target: each time the page is shown
 * the engine is filled from it, and each time the page is hidden the engine is stored back. Mouse
 * moves and button releases go to the pane first, for its drags, and then to the base page. The
 * pane's displays are made with the window and destroyed before it.
 */
#include "chargen/carry_page.h"

#include "chargen/char_history_dialog.h"
#include "chargen/char_sheet.h"
#include "chargen/page_support.h"
#include "chargen/rules/carry_layout.h"
#include "platform/ui/app.h"
#include "platform/ui/picture_resources.h"

using namespace chargen;

namespace {

// The history button sits at twice this place.
constexpr int kHistoryX = 308, kHistoryY = 0;

// All items get the same 10 by 10 placeholder box at the corner; they are placed when the page is
// shown.
DialogTemplate CarryTemplate() {
    DialogTemplate t = PageTemplate(IDD_PPCARRY);
    auto add = [&t](UINT id, const char* type, const char* text, DWORD style) {
        t.items.push_back({static_cast<int>(id), type, text, 0, 0, 10, 10, WS_CHILD | style});
    };
    add(IDC_CARRY_TREE, "SysTreeView32", "",
        WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
            TVS_SHOWSELALWAYS);
    add(IDC_CARRY_HISTORY, "BUTTON", "Character &History...", WS_VISIBLE | BS_OWNERDRAW);
    add(IDC_CARRY_PRIMARY, "EDIT", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY);
    // The statics that follow are added with style 0, so without WS_VISIBLE they stay hidden.
    add(IDC_CARRY_OFFHAND, "EDIT", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY);
    // The numbers of these statics are shown by digit displays.
    for (UINT id : {1603u, 1605u, 1606u, 1607u, 1608u})
        add(id, "STATIC", "000", 0);
    return t;
}
vyx::DialogTemplateRegistrar registrar(CarryTemplate());

} // namespace

const CRuntimeClass CPPCarry::runtimeClass =
    CRuntimeClass::Dynamic<CPPCarry>("CPPCarry", &CMyPage::runtimeClass);

CPPCarry::CPPCarry() : CMyPage(IDD_PPCARRY), m_inventory(kNewCharacterRules) {
    m_strScriptPath += "PPCarry.spt";
    m_saSounds.Add(m_strWizardFolder + "Final30.WAV");
    m_saSounds.Add(m_strWizardFolder + "Final31.WAV");
    m_strBackgroundName = "Inventry.BMP";
    for (const layout::HelpRegion& r : carry::kRegions)
        m_helpRegions.Add(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);

    OnCommandId(IDC_CARRY_HISTORY, [this] { OnCharacterHistory(); });
}

CPPCarry::~CPPCarry() = default;

// Null when the page's parent is not the new-character sheet; each caller tests for this and then
// does nothing.
CCharRecord* CPPCarry::Record() const {
    auto* sheet = dynamic_cast<CPSheet*>(GetParent());
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

void CPPCarry::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    DDX_Control(dx, IDC_CARRY_HISTORY, m_historyButton);
    m_pane.Exchange(dx);
    DDX_Text(dx, 1606, m_strBlank1606);
    DDX_Text(dx, 1605, m_strBlank1605);
    DDX_Text(dx, 1608, m_strBlank1608);
}

BOOL CPPCarry::OnInitDialog() {
    CMyPage::OnInitDialog();
    m_pane.AttachImages();
    return TRUE;
}

int CPPCarry::OnCreate(LPCREATESTRUCT cs) {
    // A result of -1 means the window could not be made, so it is passed on before the displays
    // are created.
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    m_pane.CreateDisplays();
    return 0;
}

void CPPCarry::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    // Hiding is the moment of saving: whatever was rearranged reaches the record here, before
    // another page can read it.
    if (!show) {
        m_pane.Hide();
        StoreToRecord();
        return;
    }
    if (m_historyButton.GetSafeHwnd()) {
        m_historyButton.SetUpFace(vyx::kGemUp);
        m_historyButton.SetDownFace(vyx::kGemDown);
        m_historyButton.SetAltFace(vyx::kGemGlow);
        m_historyButton.LoadBitmaps(vyx::kGemUp, vyx::kGemDown, 0, vyx::kGemGlow);
        m_historyButton.SizeToContent();
        // The place is doubled, so 308, 0 puts the button at pixel 616, 0.
        MoveDoubled(&m_historyButton, kHistoryX, kHistoryY);
    }
    SetBackground(m_strBackgroundName);
    m_pane.PlaceControls();
    // The engine must be filled before ShowFilled, which would otherwise show the state of the
    // last visit. Reading the record on each show also picks up what other pages changed in it.
    if (CCharRecord* record = Record())
        m_inventory.Fill(*record);
    m_pane.ShowFilled();
}

void CPPCarry::StoreToRecord() {
    if (CCharRecord* record = Record())
        m_inventory.StoreToRecord(*record);
}

void CPPCarry::OnMouseMove(UINT flags, CPoint point) {
    m_pane.MouseMove(point);
    CMyPage::OnMouseMove(flags, point);
}

void CPPCarry::OnLButtonUp(UINT flags, CPoint point) {
    m_pane.ButtonUp();
    CMyPage::OnLButtonUp(flags, point);
}

// --- the other handlers ---

void CPPCarry::OnRButtonDown(UINT flags, CPoint point) {
    // The help topic comes from the region under the click, as added in the constructor.
    OpenPageHelp(*this, m_helpRegions.HitTest(point));
    CMyPage::OnRButtonDown(flags, point);
}

void CPPCarry::OnCharacterHistory() {
    if (CCharRecord* record = Record()) {
        // The dialog works on the record itself, so its OK writes there without passing through
        // this page.
        CCharHistoryDlg dialog(*record);
        dialog.DoModal();
    }
}

void CPPCarry::OnDestroy() {
    // The pane goes first, while the page's window still exists.
    m_pane.Destroy();
    CMyPage::OnDestroy();
}
