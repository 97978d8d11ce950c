/*
 * Runs the list of stored bundles and keeps two names in step with it: m_name, the choice that OK
 * returns, and m_kept, what the caller holds when the list ends otherwise. New and Edit run the
 * editor on a document in memory and pass it to the store, and Delete asks first and then removes
 * the record. Edit, Delete and OK look the line up in the store again through ListedPath, which is
 * given FillList as a callback, so the list may be refilled in the middle of these methods. After
 * a refill or a deletion, a name that is no longer listed is dropped.
 */
#include "platform/core/message_box.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "treasure/bundle_dlgs.h"
#include "treasure/engine/bundle_doc.h"
#include "treasure/engine/bundle_store.h"

namespace {

// A second bundle of one name could never be opened, deleted or printed:
// the store refuses it under its lock, in this dialog's words.
const records::NameTaken kBundleNameTaken{CBundleListDlg::kDuplicateName,
                                          CBundleListDlg::kDuplicateCaption};

// The store's comparison of names: trimmed, without regard to case.
bool SameName(const CString& a, const CString& b) {
    // An empty b matches nothing, so a list opened without a bundle never has its empty m_kept
    // taken for the one renamed or deleted. " Hoard" and "hoard" do match.
    return !b.IsEmpty() && Trimmed(a).CompareNoCase(Trimmed(b)) == 0;
}

vyx::DialogTemplateRegistrar bundleListTemplate(
    {IDD_BUNDLE_LIST,
     "Treasure Bundles",
     0,
     0,
     277,
     151,
     WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {IDC_BUNDLE_LIST, "LISTBOX", "", 7, 36, 203, 110,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY |
              LBS_NOINTEGRALHEIGHT},
         {IDC_BUNDLE_CHOSEN, "EDIT", "", 7, 17, 203, 13,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_READONLY | ES_AUTOHSCROLL},
     }});

} // namespace

// m_kept is copied from m_name and not from bundleName, which has been moved from by then. This
// relies on m_name being declared before m_kept in the class.
CBundleListDlg::CBundleListDlg(CString bundleName, CWnd* pParent)
    : CBitmapDialog(IDD_BUNDLE_LIST, "BundlLst.bmp", pParent), m_name(std::move(bundleName)),
      m_pStore(std::make_unique<CFileList>(CFileList::kBundles)), m_kept(m_name) {
    OnCommandId(IDC_BUNDLE_NEW, [this] { OnNew(); });
    OnCommandId(IDC_BUNDLE_EDIT, [this] { OnEdit(); });
    OnCommandId(IDC_BUNDLE_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_BUNDLE_NONE, [this] { OnNoBundle(); });
    OnControlNotify(IDC_BUNDLE_LIST, LBN_SELCHANGE, [this] { OnSelchangeList(); });
}

CBundleListDlg::~CBundleListDlg() = default;

void CBundleListDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_BUNDLE_LIST, m_listBundles);
    // This ties the read-only field to m_name. Code that changes m_name while the dialog stays
    // open must set the field as well, or a later exchange would bring the old name back.
    DDX_Text(dx, IDC_BUNDLE_CHOSEN, m_name);
    DDV_MaxChars(dx, m_name, 40);
}

BOOL CBundleListDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    m_narratorButton.ShowWindow(SW_HIDE);
    const struct {
        CDibButton* button;
        UINT id;
        const char* caption;
        int x, y;
    } buttons[] = {
        {&m_btnNew, IDC_BUNDLE_NEW, "&N", 332, 11},
        {&m_btnEdit, IDC_BUNDLE_EDIT, "&E", 332, 41},
        {&m_btnDelete, IDC_BUNDLE_DELETE, "&D", 332, 72},
        {&m_btnNoBundle, IDC_BUNDLE_NONE, "", 332, 123},
        {&m_btnOK, IDOK, "", 332, 180},
        {&m_btnCancel, IDCANCEL, "", 332, 211},
    };
    for (const auto& b : buttons)
        CreateDibButton(*b.button, b.x, b.y, b.id, vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate,
                        b.caption);
    // These positions are in pixels and replace the template's, which are in dialog units.
    GetDlgItem(IDC_BUNDLE_CHOSEN)->MoveWindow(11, 28, 305, 20);
    m_listBundles.MoveWindow(11, 55, 305, 180);
    FillList();
    // FillList leaves nothing selected, so the selection is made after it. A name that is not
    // found gives -1, which SetCurSel takes as no selection.
    m_listBundles.SetCurSel(m_listBundles.FindStringExact(-1, m_name));
    return TRUE;
}

void CBundleListDlg::FillList() {
    m_lines.Fill(*m_pStore);
    LetGoOfAnUnlistedChoice();
}

void CBundleListDlg::LetGoOfAnUnlistedChoice() {
    if (m_name.IsEmpty() || m_listBundles.FindStringExact(-1, m_name) >= 0)
        return;
    m_name.Empty();
    SetDlgItemText(IDC_BUNDLE_CHOSEN, m_name);
}

void CBundleListDlg::OnSelchangeList() {
    const records::ListedEntry* line = m_lines.Selected();
    if (!line)
        return;
    m_name = line->name;
    SetDlgItemText(IDC_BUNDLE_CHOSEN, m_name);
}

// Makes one run of the editor. The caller owns the document, so what was entered is still there
// when EditUntilStored runs the editor again after a refused save.
BOOL CBundleListDlg::EditBundle(CBundleDoc& bundle) {
    CBundleDlg editor(0, nullptr);
    editor.m_pBundle = &bundle;
    return editor.DoModal() == IDOK ? TRUE : FALSE;
}

void CBundleListDlg::OnNew() {
    CBundleDoc bundle;
    // A failed save has said why and listed nothing; the editor comes back.
    if (!m_lines.EditUntilStored(
            *m_pStore, [&] { return EditBundle(bundle) == TRUE; },
            [&] { return !bundles::AddBundle(bundle, *m_pStore, kBundleNameTaken).IsEmpty(); }))
        return;
    // The new line, selected, is the chosen bundle (OnSelchangeList).
    m_lines.Show(*m_pStore, records::LineOf(bundle, bundle.m_name));
}

void CBundleListDlg::OnEdit() {
    const records::ListedEntry* line = m_lines.Selected();
    if (!line)
        return;
    // A copy is needed because FillList, which may run inside ListedPath, replaces the lines that
    // the pointer refers to.
    const records::ListedEntry listed = *line;
    const CString path = records::ListedPath(*m_pStore, listed, [this] { FillList(); });
    if (path.IsEmpty())
        return;
    // An unreadable file is left as it is: editing defaults would save them over it.
    CBundleDoc bundle;
    if (!records::OpenRecord(bundle, listed.name, path))
        return;
    if (!m_lines.EditUntilStored(
            *m_pStore, [&] { return EditBundle(bundle) == TRUE; },
            [&] {
                // The old name and path go with the document, so the save refers to the record
                // that was opened even when the editor has changed the name.
                return !bundles::SaveBundle(bundle, *m_pStore, listed.name, path, kBundleNameTaken)
                            .IsEmpty();
            }))
        return;
    m_lines.Show(*m_pStore, records::LineOf(bundle, bundle.m_name));
    // If the list was opened with "Orc Hoard" and it is now "Ogre Hoard", cancelling must leave
    // the caller with "Ogre Hoard". The comparison uses the name from before the edit.
    if (SameName(listed.name, m_kept))
        m_kept = bundle.m_name;
}

void CBundleListDlg::OnDelete() {
    const int selected = m_listBundles.GetCurSel();
    const records::ListedEntry* line = m_lines.At(selected);
    if (!line)
        return;
    const records::ListedEntry listed = *line;
    const CString path = records::ListedPath(*m_pStore, listed, [this] { FillList(); });
    if (path.IsEmpty())
        return;
    CString question;
    question.Format("Are you sure you want to delete the Bundle: %s?", listed.name);
    // No is the default button, so pressing Enter at once deletes nothing.
    if (VyxMessageBox(question, "Verify Delete", MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    if (!records::DeleteRecord(*m_pStore, listed, [this] { FillList(); }))
        return;
    m_lines.Remove(selected);
    LetGoOfAnUnlistedChoice();
    // The caller loses its bundle only when no other line still carries that name.
    if (SameName(listed.name, m_kept) && m_listBundles.FindStringExact(-1, m_kept) < 0)
        m_kept.Empty();
}

const records::ListedEntry* CBundleListDlg::ChosenLine() const {
    // Lines can share a name, so the selected one goes first: OK then checks the record the user
    // picked and not merely the first of that name.
    if (const records::ListedEntry* line = m_lines.Selected(); line && line->name == m_name)
        return line;
    return m_lines.At(m_listBundles.FindStringExact(-1, m_name));
}

void CBundleListDlg::OnOK() {
    const records::ListedEntry* chosen = ChosenLine();
    // An empty name skips the check, so OK without a choice returns no bundle.
    if (!m_name.IsEmpty() &&
        (!chosen || records::ListedPath(*m_pStore, *chosen, [this] { FillList(); }).IsEmpty())) {
        // The list shows what is stored now: the name stays chosen only
        // where a bundle of that name is still listed, to be taken again.
        LetGoOfAnUnlistedChoice();
        m_listBundles.SetCurSel(m_listBundles.FindStringExact(-1, m_name));
        return;
    }
    CBitmapDialog::OnOK();
}

void CBundleListDlg::OnNoBundle() {
    // The field still shows the old name here. EndDialog closes without an exchange that would
    // read it back into m_name.
    m_name.Empty();
    EndDialog(IDOK);
}
