/*
 * Keeps a roll count for each of the 26 treasure letters and shows the counts as text. A letter
 * button goes through OnCommandRange to AddLetter, which raises the count, has BuildText make the
 * text anew and sends it to the read-only box with UpdateData(FALSE). m_nCounts is the data and
 * m_strText is derived from it, so code that changes a count must also renew the text and the box.
 */
#include "monsters/dialogs/monster_treasure_dlg.h"

#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/template_items.h"
#include "monsters/mon_rules.h"
#include "platform/ui/help_engine.h"

using namespace monsters::layout;

namespace {

DialogTemplate TreasureTemplate() {
    DialogTemplate t = Dialog(IDD_MONSTER_TREASURE, "Monster Treasure", 469, 165);
    static const char* const kCaptions[26] = {"&A", "&B", "&C", "&D", "&E", "&F", "&G", "&H", "&I",
                                              "&J", "&K", "&L", "&M", "&N", "&O", "&P", "&Q", "&R",
                                              "&S", "&T", "&U", "&V", "&W", "&X", "&Y", "&Z"};
    t.items.push_back(Group("Treasure Types...", 7, 7, 455, 34));
    // Letter i gets the id IDC_TREASURE_LETTER_A + i, so the 26 ids must be consecutive. Z starts
    // at 14 + 25 * 17 = 439 and ends at 454, inside the group's right edge at 462.
    for (int i = 0; i < 26; ++i)
        t.items.push_back(Button(IDC_TREASURE_LETTER_A + i, kCaptions[i], 14 + i * 17, 20, 15, 14));
    t.items.push_back(TextBox(IDC_TREASURE_TEXT, 7, 50, 455, 84, ES_READONLY));
    t.items.push_back(Button(IDC_TREASURE_CLEAR, "Clear", 7, 144, 50, 14));
    t.items.push_back(Button(IDOK, "OK", 356, 144, 50, 14, true));
    t.items.push_back(Button(IDCANCEL, "Cancel", 412, 144, 50, 14));
    return t;
}

const vyx::DialogTemplateRegistrar kTemplate(TreasureTemplate());

} // namespace

CMonsterTreasureDlg::CMonsterTreasureDlg(CWnd* parent) : CDialog(IDD_MONSTER_TREASURE, parent) {
    for (int i = 0; i < 26; ++i)
        m_chLetter[i] = static_cast<char>('A' + i);
    OnCommandRange(IDC_TREASURE_LETTER_A, IDC_TREASURE_LETTER_A + 25,
                   [this](UINT id) { AddLetter(static_cast<int>(id) - IDC_TREASURE_LETTER_A); });
    OnCommandId(IDC_TREASURE_CLEAR, [this] { OnClear(); });
}

void CMonsterTreasureDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_TREASURE_TEXT, m_strText);
    DDV_MaxChars(dx, m_strText, 250);
}

void CMonsterTreasureDlg::BuildText() {
    m_strText = monsters::TreasureLettersText(m_nCounts);
}

void CMonsterTreasureDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    if (!show)
        return;
    // The caller fills m_nCounts after construction, so the constructor would be too early to
    // build the text.
    BuildText();
    UpdateData(FALSE);
}

void CMonsterTreasureDlg::AddLetter(int index) {
    if (index < 0 || index >= 26)
        return;
    ++m_nCounts[index];
    BuildText();
    UpdateData(FALSE);
}

void CMonsterTreasureDlg::OnClear() {
    for (int& count : m_nCounts)
        count = 0;
    m_strText.Empty();
    UpdateData(FALSE);
}

void CMonsterTreasureDlg::OnOK() {
    // The counts are what the caller takes; a text too long to check
    // (very large counts) is reported but keeps nothing from ending.
    UpdateData(TRUE);
    EndDialog(IDOK);
}

void CMonsterTreasureDlg::OnRButtonDown(UINT flags, CPoint point) {
    WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
            static_cast<DWORD_PTR>(kHelpMonsterTreasure));
    CDialog::OnRButtonDown(flags, point);
}
