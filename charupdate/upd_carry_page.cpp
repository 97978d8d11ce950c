/*
 * Joins the inventory engine, its pane and the sheet's character record to the page's window
 * events. A showing fills the engine from the record before the pane shows it; mouse moves and
 * releases go to the pane; hiding puts the pane away and then stores the engine's state, unless
 * the sheet is ending. The pane's displays are made with the window and go with it.
 */
#include "charupdate/upd_carry_page.h"

#include "chargen/page_support.h"
#include "chargen/rules/carry_layout.h"
#include "charupdate/upd_sheet.h"
#include "kit/dialog_placement.h"
#include "kit/program_services.h"

#include <span>

using namespace chargen;

namespace {

DialogTemplate UpdCarryTemplate() {
    DialogTemplate t = PageTemplate(IDD_PPUCARRY);
    auto add = [&t](UINT id, const char* type, const char* text, DWORD style) {
        // Items start at a nominal 10 by 10; OnInitDialog moves the tree, and the pane's
        // PlaceControls runs at each showing.
        t.items.push_back({static_cast<int>(id), type, text, 0, 0, 10, 10, WS_CHILD | style});
    };
    add(IDC_CARRY_TREE, "SysTreeView32", "",
        WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
            TVS_SHOWSELALWAYS);
    add(IDC_CARRY_PRIMARY, "EDIT", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY);
    add(IDC_CARRY_OFFHAND, "EDIT", "", WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY);
    // Hidden: the armour class and the movement rate as text, shown by digit displays.
    for (UINT id : {IDC_CARRY_ARMOR_CLASS, IDC_CARRY_MOVE})
        add(id, "STATIC", "000", 0);
    return t;
}
vyx::DialogTemplateRegistrar registrar(UpdCarryTemplate());

DWORD BaseUnits() {
    const CProgramServices* program = GetProgramServices();
    return program ? program->DialogBaseUnits() : static_cast<DWORD>(vyx::GetDialogBaseUnits());
}

} // namespace

const CRuntimeClass CPPUCarry::runtimeClass =
    CRuntimeClass::Dynamic<CPPUCarry>("CPPUCarry", &CMyPage::runtimeClass);

// The class builds m_pane from *this and m_inventory in its member initialiser, so m_inventory
// must stay declared before it.
CPPUCarry::CPPUCarry()
    : CMyPage(IDD_PPUCARRY), m_inventory(kUpdateRules),
      m_helpRegions(BaseUnits(), kMaxHelpRegions) {
    m_strScriptPath += "PPUCarry.spt";
    m_saSounds.Add(m_strWizardFolder + "Final30.WAV");
    m_saSounds.Add(m_strWizardFolder + "Final31.WAV");
    m_strBackgroundName = "Invntry2.bmp";
    for (const layout::HelpRegion& r : std::span(carry::kRegions).first(carry::kUpdateRegionCount))
        m_helpRegions.Add(r.topic, r.box.left, r.box.top, r.box.right, r.box.bottom);
}

CPPUCarry::~CPPUCarry() = default;

// Null when the parent is not a CUpdSheet; filling and storing are then skipped.
CCharRecord* CPPUCarry::Record() const {
    auto* sheet = dynamic_cast<CUpdSheet*>(GetParent());
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

void CPPUCarry::DoDataExchange(CDataExchange* dx) {
    CMyPage::DoDataExchange(dx);
    m_pane.Exchange(dx);
}

BOOL CPPUCarry::OnInitDialog() {
    CMyPage::OnInitDialog();
    MoveWindowDoubled(&m_pane.Tree(), 74, 39);
    m_pane.AttachImages();
    return TRUE;
}

int CPPUCarry::OnCreate(LPCREATESTRUCT cs) {
    // A result of -1 stops the window's creation, so the displays are made after the base has
    // succeeded.
    if (CMyPage::OnCreate(cs) == -1)
        return -1;
    m_pane.CreateDisplays();
    return 0;
}

void CPPUCarry::OnShowWindow(BOOL show, UINT status) {
    CMyPage::OnShowWindow(show, status);
    if (!show) {
        m_pane.Hide();
        // A sheet that is ending (saved or cancelled) takes nothing more.
        auto* sheet = dynamic_cast<CUpdSheet*>(GetParent());
        // The sheet sets its ending flag before it closes, so a cancel stores nothing here. With
        // no sheet the test passes, but StoreToRecord then finds no record and does nothing.
        if (!sheet || !sheet->IsEnding())
            StoreToRecord();
        return;
    }
    SetBackground(m_strBackgroundName);
    m_pane.PlaceControls();
    if (CCharRecord* record = Record())
        m_inventory.Fill(*record);
    m_pane.ShowFilled();
}

void CPPUCarry::StoreToRecord() {
    if (CCharRecord* record = Record())
        m_inventory.StoreToRecord(*record);
}

void CPPUCarry::OnMouseMove(UINT flags, CPoint point) {
    m_pane.MouseMove(point);
    CMyPage::OnMouseMove(flags, point);
}

void CPPUCarry::OnLButtonUp(UINT flags, CPoint point) {
    m_pane.ButtonUp();
    CMyPage::OnLButtonUp(flags, point);
}

void CPPUCarry::OnRButtonDown(UINT flags, CPoint point) {
    OpenPageHelp(*this, m_helpRegions.HitTest(point));
    CMyPage::OnRButtonDown(flags, point);
}

void CPPUCarry::OnDestroy() {
    // Reverses OnCreate: there the base goes first and the displays follow, here the pane goes
    // before the base.
    m_pane.Destroy();
    CMyPage::OnDestroy();
}
