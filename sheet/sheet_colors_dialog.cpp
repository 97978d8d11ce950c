/*
 * Lets the user pick the five sheet colours and stores the choice in the profile.
 * RunSheetColorsDialog loads the stored indexes into the dialog's members, the boxes are filled
 * and set from them when the window opens, and OK copies the boxes back for saving. The two colour
 * buttons change the boxes alone, so Cancel still discards everything.
 */
#include "sheet/sheet_colors_dialog.h"

#include "platform/core/message_box.h"

namespace {

// The order title1, title2, prompt, value, box is shared by the labels, Select and OnOK. Changing
// it in one place would assign colours to the wrong part of the sheet.
constexpr int kCombos[5] = {CSheetColorsDlg::IDC_TITLE1, CSheetColorsDlg::IDC_TITLE2,
                            CSheetColorsDlg::IDC_PROMPT, CSheetColorsDlg::IDC_VALUE,
                            CSheetColorsDlg::IDC_BOX};

DialogTemplate ColorsTemplate() {
    DialogTemplate t;
    t.id = CSheetColorsDlg::IDD;
    t.caption = "Character Sheet Color Selection";
    t.cx = 163;
    t.cy = 188;
    const auto add = [&t](int id, const char* cls, const char* text, int x, int y, int cx, int cy,
                          DWORD style) {
        DialogItem item;
        item.id = id;
        item.className = cls;
        item.text = text;
        item.x = x, item.y = y, item.cx = cx, item.cy = cy;
        item.style = WS_CHILD | WS_VISIBLE | style;
        t.items.push_back(item);
    };
    add(IDC_STATIC, "STATIC",
        "Select a color for each of the character sheet components listed below.  You must have "
        "your color printer driver selected as the Default Printer in order to see the colors in "
        "the character sheet Print Preview window.",
        7, 7, 149, 48, SS_LEFT);
    const char* labels[5] = {"Main Titles:", "Sub Titles:", "Description Labels:",
                             "Character Values:", "Section Boxes:"};
    // Rows are 18 units apart: the last label is at 62 + 72 = 134, just above the buttons at 148.
    // A box's height of 100 includes its dropped-down list.
    for (int i = 0; i < 5; ++i) {
        add(IDC_STATIC, "STATIC", labels[i], 7, 62 + 18 * i, 70, 10, SS_LEFT);
        add(kCombos[i], "COMBOBOX", "", 80, 60 + 18 * i, 76, 100,
            CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);
    }
    add(CSheetColorsDlg::IDC_DEFAULT_COLORS, "BUTTON", "&Default Colors", 7, 148, 72, 14,
        BS_PUSHBUTTON | WS_TABSTOP);
    add(CSheetColorsDlg::IDC_NO_COLORS, "BUTTON", "&No Colors", 84, 148, 72, 14,
        BS_PUSHBUTTON | WS_TABSTOP);
    add(IDOK, "BUTTON", "OK", 27, 168, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP);
    add(IDCANCEL, "BUTTON", "Cancel", 86, 168, 50, 14, BS_PUSHBUTTON | WS_TABSTOP);
    return t;
}

// Registers the template during static initialisation, before the dialog can be opened by its IDD.
const vyx::DialogTemplateRegistrar registerColors(ColorsTemplate());

} // namespace

CSheetColorsDlg::CSheetColorsDlg(CWnd* parent) : CDialog(IDD, parent) {
    OnCommandId(IDC_DEFAULT_COLORS, [this] { OnDefaultColors(); });
    OnCommandId(IDC_NO_COLORS, [this] { OnNoColors(); });
}

void CSheetColorsDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kCombos[i], m_combos[i]);
}

SheetColorIndexes CSheetColorsDlg::GetIndexes() const {
    return {m_nTitle1, m_nTitle2, m_nPrompt, m_nValue, m_nBox};
}

void CSheetColorsDlg::SetIndexes(const SheetColorIndexes& indexes) {
    m_nTitle1 = indexes.title1;
    m_nTitle2 = indexes.title2;
    m_nPrompt = indexes.prompt;
    m_nValue = indexes.value;
    m_nBox = indexes.box;
}

void CSheetColorsDlg::Select(const SheetColorIndexes& indexes) {
    const int values[5] = {indexes.title1, indexes.title2, indexes.prompt, indexes.value,
                           indexes.box};
    for (int i = 0; i < 5; ++i)
        // An index outside the list leaves the box without a selection.
        m_combos[i].SetCurSel(values[i] >= 0 && values[i] < kSheetColorCount ? values[i] : -1);
}

BOOL CSheetColorsDlg::OnInitDialog() {
    // The base call comes first because it runs DoDataExchange, which attaches m_combos to the
    // controls used below.
    CDialog::OnInitDialog();
    // The template carries no list data: every box gets the fifteen names here.
    for (CComboBox& combo : m_combos) {
        combo.ResetContent();
        for (const SheetColorChoice& choice : kSheetColors)
            combo.AddString(choice.name);
    }
    Select(GetIndexes());
    return TRUE;
}

void CSheetColorsDlg::OnOK() {
    int values[5];
    // GetCurSel gives -1 for a box without a selection; that is stored as 0, black.
    for (int i = 0; i < 5; ++i)
        values[i] = std::max(m_combos[i].GetCurSel(), 0);
    SetIndexes({values[0], values[1], values[2], values[3], values[4]});
    EndDialog(IDOK);
}

void CSheetColorsDlg::OnDefaultColors() {
    Select(kDefaultSheetColors);
}

void CSheetColorsDlg::OnNoColors() {
    // A default-built set is all zeros, so every box shows Black.
    Select(SheetColorIndexes{});
}

void RunSheetColorsDialog() {
    CSheetColorsDlg dialog(nullptr);
    // Must come before DoModal, since OnInitDialog selects from these members.
    dialog.SetIndexes(ReadSheetColorIndexes());
    if (dialog.DoModal() == IDOK)
        WriteSheetColorIndexes(dialog.GetIndexes());
}
