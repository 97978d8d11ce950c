/*
 * Shows the stored encounter templates in a sorted list and lets the user add, edit, delete or
 * duplicate them. OnInitDialog fills the list, and m_lines then ties a selected line to its store
 * entry. Edit, Delete and Duplicate start from SelectedTemplate, which can refill the list when
 * the entry is gone; New and Duplicate end in StoreNewTemplate. The template dialog works on a
 * record in memory, which reaches the store only after that dialog answers IDOK.
 */
#include "encounters/enc_database_dlg.h"

#include "encounters/enc_template_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_template.h"
#include "encounters/engine/template_copy_name.h"
#include "monsters/dialogs/template_items.h"
#include "platform/core/datetime.h"
#include "platform/core/message_box.h"
#include "records/data_store.h"
#include "records/record_store.h"

using namespace monsters::layout;

namespace {

// A name the store lists is refused by the store, under its lock, in the
// template dialog's words.
const records::NameTaken kTemplateNameTaken{CEncTemplateDlg::kDuplicateName,
                                            CEncTemplateDlg::kDuplicateCaption};

// Positions are dialog units with a margin of 7: Close ends at 179 + 50 = 229 of 236 across and at
// 137 + 14 = 151 of 158 down, level with the list's bottom at 7 + 144.
DialogTemplate DatabaseTemplate() {
    DialogTemplate t = Dialog(IDD_ENC_DATABASE, "Encounter Database", 236, 158);
    t.items = {
        Button(IDOK, "&Close", 179, 137, 50, 14, true),
        List(IDC_DATABASE_LIST, 7, 7, 164, 144, LBS_SORT),
        Button(IDC_DATABASE_NEW, "&New...", 179, 7),
        Button(IDC_DATABASE_EDIT, "&Edit...", 179, 25),
        Button(IDC_DATABASE_DELETE, "&Delete", 179, 43),
        Button(IDC_DATABASE_DUPLICATE, "D&uplicate...", 179, 61),
    };
    return t;
}

const vyx::DialogTemplateRegistrar databaseTemplate(DatabaseTemplate());

// The commands that need a line: FillList greys them and a selection lights them. New and Close
// are left out because they also work on an empty list.
constexpr UINT kSelectionButtons[] = {IDC_DATABASE_EDIT, IDC_DATABASE_DELETE,
                                      IDC_DATABASE_DUPLICATE};

} // namespace

CEncDatabaseDlg::CEncDatabaseDlg(CWnd* parent)
    : CDialog(IDD_ENC_DATABASE, parent),
      m_pTemplateStore(std::make_unique<CFileList>(CFileList::kEncounterTemplates)) {
    OnControlNotify(IDC_DATABASE_LIST, LBN_SELCHANGE, [this] { OnSelchangeTemplateList(); });
    OnCommandId(IDC_DATABASE_NEW, [this] { OnNewTemplate(); });
    OnCommandId(IDC_DATABASE_EDIT, [this] { OnEditTemplate(); });
    OnCommandId(IDC_DATABASE_DELETE, [this] { OnDeleteTemplate(); });
    OnCommandId(IDC_DATABASE_DUPLICATE, [this] { OnDuplicateTemplate(); });
}

// Defined here because the header only declares CFileList, and unique_ptr needs the complete type
// to delete it.
CEncDatabaseDlg::~CEncDatabaseDlg() = default;

void CEncDatabaseDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DATABASE_LIST, m_listTemplates);
}

BOOL CEncDatabaseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The base call has to come first: it runs DoDataExchange, which attaches m_listTemplates to
    // its window before the list is filled.
    FillList();
    return TRUE;
}

void CEncDatabaseDlg::FillList() {
    m_lines.Fill(*m_pTemplateStore);
    for (UINT id : kSelectionButtons)
        GetDlgItem(static_cast<int>(id))->EnableWindow(FALSE);
}

// Lit by a selected line and greyed only by a refill: after a deletion the
// commands stay lit and, with no line, do nothing.
void CEncDatabaseDlg::OnSelchangeTemplateList() {
    if (!m_lines.Selected())
        return;
    for (UINT id : kSelectionButtons)
        GetDlgItem(static_cast<int>(id))->EnableWindow(TRUE);
}

BOOL CEncDatabaseDlg::SelectedTemplate(records::ListedEntry& entry, CString& path) {
    const records::ListedEntry* selected = m_lines.Selected();
    if (!selected)
        return FALSE;
    // A copy: filling the list again replaces the lines' entries.
    entry = *selected;
    // The callback can refill the list inside this call, so `selected` must not be used after it.
    // On an empty path the answer is FALSE although `entry` is already written.
    path = records::ListedPath(*m_pTemplateStore, entry, [this] { FillList(); });
    return path.IsEmpty() ? FALSE : TRUE;
}

INT_PTR CEncDatabaseDlg::EditTemplate(CEnc& record, BOOL nameIsNew) {
    CEncTemplateDlg dialog(this);
    // The dialog borrows the record and the store and edits the record in place, so a retry opens
    // a new dialog over what the user last entered.
    dialog.m_pTemplate = &record;
    dialog.m_pTemplateStore = m_pTemplateStore.get();
    dialog.m_bNameIsNew = nameIsNew;
    return dialog.DoModal();
}

void CEncDatabaseDlg::OnNewTemplate() {
    CEnc record;
    StoreNewTemplate(record);
}

void CEncDatabaseDlg::StoreNewTemplate(CEnc& record) {
    // A save that failed has said why and listed nothing; the editor comes back.
    if (!m_lines.EditUntilStored(
            *m_pTemplateStore, [&] { return EditTemplate(record, TRUE) == IDOK; },
            [&] {
                return !records::AddRecord(record, record.m_strName, *m_pTemplateStore,
                                           kTemplateNameTaken)
                            .IsEmpty();
            }))
        return;
    m_lines.Show(*m_pTemplateStore, records::LineOf(record, record.m_strName));
}

// The && keeps the order: OpenRecord takes the name and path that SelectedTemplate has just filled
// in, and is not reached without them.
BOOL CEncDatabaseDlg::OpenSelectedTemplate(CEnc& record, records::ListedEntry& entry,
                                           CString& path) {
    // A file that cannot be read stays as it is: the failure names it.
    return SelectedTemplate(entry, path) && records::OpenRecord(record, entry.name, path);
}

void CEncDatabaseDlg::OnEditTemplate() {
    CEnc record;
    records::ListedEntry listed;
    CString path;
    if (!OpenSelectedTemplate(record, listed, path))
        return;
    if (!m_lines.EditUntilStored(
            *m_pTemplateStore, [&] { return EditTemplate(record, FALSE) == IDOK; },
            [&] {
                // Two names make a rename visible: opened as "Wolves" and changed to "Dire
                // Wolves", the record is saved under the second while listed.name and path still
                // stand for the first.
                return !records::SaveRecord(record, record.m_strName, *m_pTemplateStore,
                                            listed.name, path, kTemplateNameTaken)
                            .IsEmpty();
            }))
        return;
    m_lines.Show(*m_pTemplateStore, records::LineOf(record, record.m_strName));
}

void CEncDatabaseDlg::OnDeleteTemplate() {
    records::ListedEntry listed;
    CString path;
    if (!SelectedTemplate(listed, path))
        return;
    CString question;
    question.Format("Are you sure you want to delete the encounter template: %s?",
                    listed.name.c_str());
    // No is the default button, so Enter alone deletes nothing.
    if (VyxMessageBox(question, "Verify Delete", MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    // An index that could not be saved keeps the entry, its file and its line.
    if (!records::DeleteRecord(*m_pTemplateStore, listed, [this] { FillList(); }))
        return;
    m_lines.Remove(m_listTemplates.GetCurSel());
}

void CEncDatabaseDlg::OnDuplicateTemplate() {
    CEnc source;
    records::ListedEntry listed;
    CString path;
    if (!OpenSelectedTemplate(source, listed, path))
        return;
    CEnc copy;
    // The copy is a record of its own and the source's file is not written. The proposed name can
    // still be changed or refused in StoreNewTemplate.
    copy.CopyFrom(source);
    copy.m_strName = encounters::TemplateCopyName(copy.m_strName, CTime::GetCurrentTime());
    StoreNewTemplate(copy);
}
