/*
 * Collects race, class and levels into the generator m_gen and turns them into a stored NPC.
 * OnInitDialog binds the controls and fills the combos; OnShowWindow sets the first choice, places
 * the controls and only then raises m_bShown. The change handlers copy a control into m_gen, let
 * the generator work out what follows, and use WriteControls to put the members back on screen.
 * While m_bShown is 0 those handlers do nothing, so the dialog's own writes cannot set them off.
 * OnOK settles class and race before the levels, then generates, stores, saves and reloads.
 */
#include "npc/npc_dlg.h"

#include "chargen/rules/combinations.h"
#include "kit/program_services.h"
#include "npc/dual_class_dlg.h"
#include "platform/core/message_box.h"
#include "platform/core/random.h"
#include "platform/core/time_of_day.h"
#include "platform/ui/help_engine.h"

namespace {

// CBS_DROPDOWN lets the user type any text, which is why OnOK compares it with the items. Without
// CBS_SORT the items stay in the order added, and OnSelchangeClass counts on that when it takes
// the item after "Dual Class" for an earlier dual choice.
constexpr DWORD kCombo = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN;
constexpr DWORD kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// UDS_AUTOBUDDY pairs a spin with the control just before it, so in the template each Spin must
// directly follow its own Edit. UDS_SETBUDDYINT writes the spin's position into that edit, and the
// change then reaches OnUpdateLevel.
constexpr DWORD kSpin =
    WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS;

// The x is in dialog units and holds only until OnShowWindow moves the edits and spins to pixel
// positions.
DialogItem Edit(UINT id, int x) {
    return {static_cast<int>(id), "EDIT", "", x, 208, 17, 13, kEdit};
}

DialogItem Spin(UINT id, int x) {
    return {static_cast<int>(id), "msctls_updown32", "", x, 208, 11, 13, kSpin};
}

DialogItem Slash(UINT id, int x) {
    return {static_cast<int>(id), "STATIC", "/", x, 210, 4, 9, WS_CHILD | WS_VISIBLE};
}

// Items with WS_CHILD but no WS_VISIBLE start hidden. For OK and Cancel the user gets the picture
// buttons that OnShowWindow creates under the same ids.
vyx::DialogTemplateRegistrar npcTemplate(
    {IDD_NPC,
     "Thalondar Non-Player Character",
     0,
     0,
     527,
     367,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {IDC_STATIC, "STATIC", "Race", 100, 92, 60, 9, WS_CHILD},
         {static_cast<int>(IDC_NPC_RACE), "COMBOBOX", "", 155, 101, 160, 130, kCombo},
         {IDC_STATIC, "STATIC", "Class", 100, 150, 60, 9, WS_CHILD},
         {static_cast<int>(IDC_NPC_CLASS), "COMBOBOX", "", 155, 158, 160, 160, kCombo},
         {IDC_STATIC, "STATIC", "Levels", 100, 200, 60, 9, WS_CHILD},
         Edit(IDC_NPC_LEVEL1, 155),
         Spin(IDC_NPC_SPIN1, 171),
         Slash(IDC_NPC_SLASH1, 186),
         Edit(IDC_NPC_LEVEL2, 192),
         Spin(IDC_NPC_SPIN2, 208),
         Slash(IDC_NPC_SLASH2, 222),
         Edit(IDC_NPC_LEVEL3, 229),
         Spin(IDC_NPC_SPIN3, 245),
         Slash(IDC_NPC_SLASH3, 259),
         Edit(IDC_NPC_LEVEL4, 265),
         Spin(IDC_NPC_SPIN4, 281),
         {IDOK, "BUTTON", "OK", 480, 340, 30, 14, WS_CHILD | BS_DEFPUSHBUTTON},
         {IDCANCEL, "BUTTON", "Cancel", 300, 340, 30, 14, WS_CHILD},
         {static_cast<int>(IDC_NPC_WIZARD), "BUTTON", "Wizard", 10, 340, 30, 14, WS_CHILD},
     }});

// The two choice errors keep the dialog open with everything chosen.
void ShowChoiceError(const char* text, const char* caption) {
    vyx::MessageBoxes().Show(text, caption, MB_OK | MB_ICONSTOP);
}

} // namespace

CNPCDlg::CNPCDlg(CVYXP1Doc& document, CWnd* pParent)
    : CBitmapDialog(IDD_NPC, "NPC.BMP", pParent), m_document(document) {
    m_strScriptPath += "NPCNCL.spt";
    m_saSounds.Add(m_strWizardFolder + "Final55.WAV");
    SetNarratorRowOffset(2);
    AddHelpRegion(999009, 123, 132, 471, 188);
    AddHelpRegion(999010, 123, 226, 471, 277);
    AddHelpRegion(999008, 119, 306, 471, 356);
    AddHelpRegion(297, 18, 520, 118, 540);
    AddHelpRegion(1, 404, 520, 491, 540);
    AddHelpRegion(1014, 486, 520, 789, 540);
    AddHelpRegion(581, 268, 520, 352, 540);
    AddHelpRegion(1015, 598, 520, 666, 540);

    OnControlNotify(IDC_NPC_CLASS, CBN_SELCHANGE, [this] { OnSelchangeClass(); });
    OnControlNotify(IDC_NPC_RACE, CBN_SELCHANGE, [this] { OnRaceChange(); });
    // The layer's edits report every change of their text as EN_CHANGE.
    for (int k = 1; k <= npc::kMaxClasses; ++k)
        OnControlNotify(kLevelEdits[k - 1], EN_CHANGE, [this, k] { OnUpdateLevel(k); });
}

void CNPCDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    // Until OnShowWindow has made its first choice, an exchange leaves the controls and m_gen
    // alone.
    if (!m_bShown)
        return;
    DDX_Control(dx, IDC_NPC_RACE, m_cbRace);
    DDX_Control(dx, IDC_NPC_CLASS, m_cbClass);
    for (int k = 0; k < npc::kMaxClasses; ++k)
        DDX_Control(dx, static_cast<int>(kLevelSpins[k]), m_spinLevel[k]);
    DDX_CBString(dx, IDC_NPC_CLASS, m_gen.m_strClass);
    DDX_CBString(dx, IDC_NPC_RACE, m_gen.m_strRace);
    // Only OK validates: each level of the chosen classes within its spin's range.
    for (int k = 1; k <= npc::kMaxClasses; ++k) {
        // The level is stored before it is checked, so a refused number is already in Level(k)
        // when the check fails. Edits beyond m_nClassCount are exchanged but not checked, since
        // their range means nothing for the chosen classes.
        DDX_Text(dx, static_cast<int>(kLevelEdits[k - 1]), m_gen.Level(k));
        if (dx->m_bSaveAndValidate && k <= m_gen.m_nClassCount) {
            const npc::LevelRange range = m_gen.LevelRangeOf(k);
            DDV_MinMaxInt(dx, m_gen.Level(k), range.low, range.high);
        }
    }
}

BOOL CNPCDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    // Bound here by hand, because DoDataExchange stays idle until m_bShown is set and the combos
    // must be filled now.
    m_cbRace.SubclassDlgItem(IDC_NPC_RACE, this);
    m_cbClass.SubclassDlgItem(IDC_NPC_CLASS, this);
    for (int k = 0; k < npc::kMaxClasses; ++k)
        m_spinLevel[k].SubclassDlgItem(kLevelSpins[k], this);
    for (const CString& race : npc::NPCRaceTexts())
        m_cbRace.AddString(race);
    FillClassCombo();
    return TRUE;
}

void CNPCDlg::OnShowWindow(BOOL bShow, UINT nStatus) {
    CBitmapDialog::OnShowWindow(bShow, nStatus);
    if (!bShow) {
        m_bShown = 0;
        return;
    }
    // The whole clock, so that two NPCs a second apart differ.
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // The sum fits 32 unsigned bits: the last millisecond of day 31 gives ((31 * 24 + 23) * 60 +
    // 59) * 60000 + 59999 = 2764799999.
    vyx::SeedRandom(((now.wDay * 24u + now.wHour) * 60u + now.wMinute) * 60000u +
                    now.wSecond * 1000u + now.wMilliseconds);
    m_narratorButton.MoveWindow(20, 519, 24, 24);
    for (UINT id : {IDC_NPC_SLASH1, IDC_NPC_SLASH2, IDC_NPC_SLASH3, IDC_NPC_LEVEL2, IDC_NPC_LEVEL3,
                    IDC_NPC_LEVEL4, IDC_NPC_SPIN2, IDC_NPC_SPIN3, IDC_NPC_SPIN4})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(SW_HIDE);
    // A race left from an earlier showing is kept; the default serves only an empty one.
    if (m_gen.m_strRace.IsEmpty())
        m_gen.m_strRace = "Dwarf";
    // The order matters: ReadRace reads the combo's selection, and FillClassCombo lists the
    // classes of the race that is then in m_gen.
    m_cbRace.SelectString(-1, m_gen.m_strRace);
    ReadRace();
    FillClassCombo();
    ParseClass(-1);
    m_cbClass.SelectString(-1, m_gen.m_strClass);
    m_gen.m_nLevel1 = 1;
    // The dialog can be shown more than once, so each button is created only while it has no
    // window.
    if (!m_btnCancel.GetSafeHwnd())
        CreateDibButton(m_btnCancel, 462, 519, IDCANCEL, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate, "CancelBtn");
    if (!m_btnOk.GetSafeHwnd())
        CreateDibButton(m_btnOk, 762, 519, IDOK, vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate,
                        "OkBtn");
    m_cbRace.MoveWindow(233, 155, 240, 200);
    m_cbClass.MoveWindow(233, 242, 240, 250);
    // Each level takes 55 pixels: the edits start at 233, 288, 343 and 398, and each spin 24
    // further right.
    for (int k = 0; k < npc::kMaxClasses; ++k) {
        if (CWnd* edit = GetDlgItem(static_cast<int>(kLevelEdits[k])))
            edit->MoveWindow(233 + 55 * k, 320, 25, 20);
        m_spinLevel[k].MoveWindow(257 + 55 * k, 320, 17, 20);
    }
    // Raised before WriteControls, which returns at once while it is 0.
    m_bShown = 1;
    SetSpinRange(1);
    WriteControls();
}

void CNPCDlg::WriteControls() {
    if (!m_bShown)
        return;
    // Writing the edits raises their update notices: the handlers wait.
    m_bShown = 0;
    m_cbRace.SelectString(-1, m_gen.m_strRace);
    // An exact match, since a prefix search could stop at a longer item that merely begins with
    // the class text. If there is no such item, the selection stays as it is.
    const int index = m_cbClass.FindStringExact(-1, m_gen.m_strClass);
    if (index >= 0)
        m_cbClass.SetCurSel(index);
    for (int k = 1; k <= npc::kMaxClasses; ++k) {
        CString text;
        text.Format("%d", m_gen.Level(k));
        if (CWnd* edit = GetDlgItem(static_cast<int>(kLevelEdits[k - 1])))
            edit->SetWindowText(text);
    }
    m_bShown = 1;
}

void CNPCDlg::SetSpinRange(int k) {
    // k counts from 1, as in the generator's Level and LevelRangeOf; the control arrays count from
    // 0.
    const npc::LevelRange range = m_gen.LevelRangeOf(k);
    m_spinLevel[k - 1].SetRange(range.low, range.high);
}

void CNPCDlg::ShowLevelControls() {
    for (int k = 1; k <= npc::kMaxClasses; ++k) {
        // With two classes, edits and spins 1 and 2 show and 3 and 4 hide. Ranges are set for all
        // four, so a spin shown later does not carry an old one.
        const int show = k <= m_gen.m_nClassCount ? SW_SHOW : SW_HIDE;
        if (CWnd* edit = GetDlgItem(static_cast<int>(kLevelEdits[k - 1])))
            edit->ShowWindow(show);
        m_spinLevel[k - 1].ShowWindow(show);
        SetSpinRange(k);
    }
}

// --- the class and the race ---

void CNPCDlg::FillClassCombo() {
    m_cbClass.ResetContent();
    for (const CString& text : npc::NPCClassTexts(m_gen.m_strRace))
        m_cbClass.AddString(text);
    // FindString matches by prefix. A class that the race's list still offers stays chosen, any
    // other gives way to item 0, and m_strClass then takes the full text of the item selected. The
    // list must hold at least one item.
    int index = m_gen.m_strClass.IsEmpty() ? -1 : m_cbClass.FindString(-1, m_gen.m_strClass);
    if (index < 0)
        index = 0;
    m_cbClass.SetCurSel(index);
    m_cbClass.GetLBText(index, m_gen.m_strClass);
}

void CNPCDlg::ParseClass(int nIndex) {
    CString text = "Paladin";
    if (nIndex >= 0)
        m_cbClass.GetLBText(nIndex, text);
    m_gen.ParseClass(text);
}

void CNPCDlg::ReadRace() {
    // Text typed into the combo gives no selection, and the generator then keeps the race it had.
    const int index = m_cbRace.GetCurSel();
    if (index >= 0) {
        CString race;
        m_cbRace.GetLBText(index, race);
        m_gen.ReadRace(race);
    }
}

void CNPCDlg::OnSelchangeClass() {
    if (!m_bShown)
        return;
    ReadRace();
    int index = m_cbClass.GetCurSel();
    if (index < 0) {
        m_cbClass.SetCurSel(0);
        return;
    }
    // Cleared before the choice is looked at, so that picking any other class ends an earlier dual
    // class; only OK in the dual-class dialog sets it again.
    m_gen.m_bDualClass = 0;
    m_cbClass.GetLBText(index, m_gen.m_strClass);
    if (m_gen.m_strClass == npc::kDualClassText) {
        CDualClassDlg dual;
        if (dual.DoModal() != IDOK) {
            m_cbClass.SetCurSel(0);
            m_cbClass.GetLBText(0, m_gen.m_strClass);
            return;
        }
        m_gen.m_bDualClass = 1;
        // An earlier dual choice, the item after "Dual Class", gives way to the new one.
        if (m_cbClass.GetCount() > index + 1)
            m_cbClass.DeleteString(static_cast<UINT>(index + 1));
        index = m_cbClass.AddString(dual.m_strClasses);
        m_cbClass.SetCurSel(index);
        // The picks go into the generator as codes, with their count, and the race becomes Human
        // because OnRaceChange allows a dual class to no other.
        m_gen.m_nRace = chargen::kHuman;
        m_gen.m_nClassCount = dual.m_nChosen;
        for (int p = 0; p < npc::kMaxClasses; ++p)
            m_gen.m_nClassCode[static_cast<std::size_t>(p)] =
                dual.m_nPickCode[static_cast<std::size_t>(p)];
    }
    // The generator must know the classes first: ShowLevelControls shows as many levels as
    // m_nClassCount, and the lows below come from the ranges of those classes.
    ParseClass(index);
    ShowLevelControls();
    // Every level to 1, or to 2 where the range starts there.
    for (int k = 1; k <= npc::kMaxClasses; ++k)
        m_gen.Level(k) = m_gen.LevelRangeOf(k).low;
    if (!m_gen.m_bDualClass)
        m_gen.ComputeExperience(1);
    WriteControls();
}

void CNPCDlg::OnRaceChange() {
    if (!m_bShown)
        return;
    ReadRace();
    // The text taken here is item 0 of the old race's list; FillClassCombo then looks for it in
    // the new race's list and falls back to that list's first item.
    if (m_gen.m_strRace != "Human" && m_gen.m_bDualClass) {
        m_gen.m_bDualClass = 0;
        m_cbClass.SetCurSel(0);
        m_cbClass.GetLBText(0, m_gen.m_strClass);
    }
    FillClassCombo();
    ParseClass(m_cbClass.GetCurSel());
    ShowLevelControls();
    WriteControls();
}

void CNPCDlg::OnUpdateLevel(int k) {
    if (!m_bShown || k > m_gen.m_nClassCount)
        return;
    SetSpinRange(k);
    // Read quietly on every keystroke: a level that is not a whole number in
    // the spin's range leaves the level as it was; OK reports it.
    CWnd* edit = GetDlgItem(static_cast<int>(kLevelEdits[k - 1]));
    if (!edit)
        return;
    CString text = edit->GetWindowText();
    text.Trim();
    char* end = nullptr;
    // strtol stops at the first character that is no digit, so "12x" leaves end at the x and is
    // refused. A number too long for a long comes back as its largest or smallest value and fails
    // the range test, so the cast to int below cannot lose anything.
    const long value = std::strtol(text.c_str(), &end, 10);
    const npc::LevelRange range = m_gen.LevelRangeOf(k);
    if (text.IsEmpty() || *end != '\0' || value < range.low || value > range.high)
        return;
    m_gen.Level(k) = static_cast<int>(value);
    // Experience is recomputed only for levels 1 to 3 of a class that is not dual; otherwise the
    // level is just stored and the controls are left alone.
    if (k <= 3 && !m_gen.m_bDualClass) {
        m_gen.ComputeExperience(k);
        WriteControls();
    }
}

// --- OK, Cancel and help ---

void CNPCDlg::OnOK() {
    // The class text and the race first: the levels' ranges depend on them.
    CString classText;
    if (CWnd* combo = GetDlgItem(static_cast<int>(IDC_NPC_CLASS)))
        classText = combo->GetWindowText();
    if (classText == npc::kDualClassText) {
        ShowChoiceError("You must select a valid class.", "Class Error");
        return;
    }
    // A typed text that is no item leaves the combo without a selection.
    if (m_cbClass.GetCurSel() < 0 || m_cbClass.FindStringExact(-1, classText) < 0) {
        m_cbClass.SetCurSel(0);
        ShowChoiceError("You must select a valid class.", "Class Error");
        return;
    }
    // Parsed before UpdateData, whose checks use m_nClassCount and the ranges of these classes.
    ParseClass(m_cbClass.GetCurSel());
    if (m_cbRace.GetCurSel() < 0) {
        m_cbRace.SetCurSel(0);
        ShowChoiceError("You must select a valid race.", "Race Error");
        return;
    }
    ReadRace();
    // FALSE means that a level was refused, and the dialog stays open with nothing generated.
    if (!UpdateData(TRUE))
        return;
    // UpdateData has written the combo's text straight into m_strRace, so the race passes through
    // the generator's ReadRace again before Generate.
    ReadRace();
    m_gen.Generate();
    StoreToRecord();
    // A scratch file that cannot be written has said so; the dialog stays,
    // rather than read back an older NPC or none.
    if (!SaveSample() || !LoadSample())
        return;
    CDialog::OnOK();
}

void CNPCDlg::OnCancel() {
    CDialog::OnCancel();
}

void CNPCDlg::OnRButtonDown(UINT flags, CPoint point) {
    // Topic 0 stands for a click outside the regions; the base class gets the click in either
    // case.
    if (const int topic = m_helpRegions.HitTest(point))
        WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP, static_cast<DWORD_PTR>(topic));
    CBitmapDialog::OnRButtonDown(flags, point);
}

void CNPCDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

// --- storing ---

void CNPCDlg::StoreToRecord() {
    m_gen.StoreToRecord(m_document.GetCharRecord(), m_document.GetClassGroupFlags());
}

CString CNPCDlg::SamplePath() {
    const CProgramServices* program = GetProgramServices();
    // Without program services the folder part is empty and the path is kSampleFileName alone.
    return (program ? program->InstallFolder() : CString()) + npc::kSampleFileName;
}

BOOL CNPCDlg::SaveSample() {
    return m_document.OnSaveDocument(SamplePath().c_str());
}

BOOL CNPCDlg::LoadSample() {
    return m_document.OnOpenDocument(SamplePath().c_str());
}
