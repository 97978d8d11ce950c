/*
 * Runs the list and the editor of user-made spells, both driven by a CustomSpellKind, so that
 * wizard and priest dialogs share all their code. Data flows from the list to a local CSpell,
 * through the modal editor, and back to the store. The editor only checks the input and writes it
 * into the caller's spell; saving is left to the list, which then updates its row. Each dialog
 * opens a CFileList of its own on the same kind of store.
 */
#include "library/custom_spell_dlg.h"

#include "library/spell_dialog_layout.h"
#include "library/standard_spell_names.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/control_cast.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "records/spell.h"

namespace {

constexpr DWORD kPictureDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr const char* kListPicture = "SpellBk3.bmp";
constexpr const char* kEditorPicture = "SpellBk4.bmp";

DialogTemplate ListTemplate(const CustomSpellKind& kind) {
    DialogTemplate t;
    t.id = kind.listTemplate;
    t.caption = kind.listCaption;
    t.cx = 293;
    t.cy = 166;
    t.style = kPictureDialogStyle;
    // The box sorts its rows, so a row number says nothing about the order in the store; rows are
    // turned into entries through CStoreLines. LBS_NOTIFY is what makes the box send the
    // LBN_SELCHANGE that the constructor binds.
    t.items.push_back(
        {kind.listControl, "LISTBOX", "", 7, 7, 212, 152,
         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY});
    return t;
}

DialogTemplate EditorTemplate(const CustomSpellKind& kind) {
    DialogTemplate t;
    t.id = kind.editorTemplate;
    t.caption = kind.editorCaption;
    t.cx = 347;
    t.cy = 146;
    t.style = kPictureDialogStyle;
    const DWORD edit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
    t.items.push_back({kind.levelControl, "EDIT", "", 45, 18, 27, 14, edit});
    t.items.push_back({kind.nameControl, "EDIT", "", 156, 18, 112, 14, edit});
    // ES_WANTRETURN lets Enter start a new line in the description instead of pressing the default
    // button.
    t.items.push_back({kind.descriptionControl, "EDIT", "", 7, 54, 261, 84,
                       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE |
                           ES_AUTOVSCROLL | ES_WANTRETURN});
    return t;
}

// The kinds are constexpr and so exist before any run-time initialiser; these registrars can read
// them at start-up whatever the order of the source files.
const vyx::DialogTemplateRegistrar wizardListTemplate(ListTemplate(kWizardSpellKind));
const vyx::DialogTemplateRegistrar priestListTemplate(ListTemplate(kPriestSpellKind));
const vyx::DialogTemplateRegistrar wizardEditorTemplate(EditorTemplate(kWizardSpellKind));
const vyx::DialogTemplateRegistrar priestEditorTemplate(EditorTemplate(kPriestSpellKind));

// Shared by the editor's own check and the store's refusal, so the user reads the same words
// whichever of them finds the clash.
constexpr const char* kDuplicateName =
    "The name you have selected is already a spell.  Please enter a different name.";
// The store refuses a name it lists, under its lock, in the editor's words.
const records::NameTaken kSpellNameTaken{kDuplicateName, "Duplicate Name"};

} // namespace

// --- one spell's editor ---

CCustomSpellEditDlg::CCustomSpellEditDlg(const CustomSpellKind& kind, CWnd* parent)
    : CSpellPictureDialog(kind.editorTemplate, kEditorPicture, kind.editorHelp, parent),
      m_kind(kind), m_pStore(std::make_unique<CFileList>(kind.storeKind)) {
    // For a kind without this check the array stays empty, and the loop in NameRefusal has nothing
    // to compare.
    if (kind.standardNameCheck)
        m_saStandardNames = StandardSpellNames();
}

// Defined here because the header only declares CFileList, and unique_ptr needs the full type to
// destroy it.
CCustomSpellEditDlg::~CCustomSpellEditDlg() = default;

// Serves both directions: members to controls in SetUp, controls to members in OnOK. Each check
// directly follows the transfer of its own field, so a refusal concerns the control just read. The
// ids must come from m_kind: 1353 is the wizard's level box but the priest's name box.
void CCustomSpellEditDlg::DoDataExchange(CDataExchange* dx) {
    CSpellPictureDialog::DoDataExchange(dx);
    DDX_Text(dx, m_kind.levelControl, m_nLevel);
    // Wizard levels run from 1 to 9, so 0 or 10 is refused; a priest spell takes whatever number
    // was typed.
    if (m_kind.levelLimited)
        DDV_MinMaxInt(dx, m_nLevel, m_kind.minLevel, m_kind.maxLevel);
    DDX_Text(dx, m_kind.nameControl, m_strName);
    // A limit of 0 means no limit, not a length of zero, so the check has to be skipped.
    if (m_kind.nameLimit)
        DDV_MaxChars(dx, m_strName, m_kind.nameLimit);
    DDX_Text(dx, m_kind.descriptionControl, m_strDescription);
    if (m_kind.descriptionLimit)
        DDV_MaxChars(dx, m_strDescription, m_kind.descriptionLimit);
}

BOOL CCustomSpellEditDlg::OnInitDialog() {
    CSpellPictureDialog::OnInitDialog();
    if (m_kind.setupAtInit)
        SetUp();
    return TRUE;
}

void CCustomSpellEditDlg::OnShowWindow(BOOL show, UINT status) {
    CSpellPictureDialog::OnShowWindow(show, status);
    if (!show)
        return;
    // The flag keeps a later show from creating the gems again and from writing the spell's old
    // values over what the user has typed.
    if (!m_bSetUp)
        SetUp();
    // An existing spell keeps its name: it is its entry's name in the store.
    if (m_nEditMode)
        if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(m_kind.nameControl)))
            name->SetReadOnly(TRUE);
}

void CCustomSpellEditDlg::SetUp() {
    m_bSetUp = true;
    HideNarratorButton();
    using namespace spelllayout;
    CreateGem(m_btnOK, kSpellOK.x, kSpellOK.y, IDOK, "");
    CreateGem(m_btnCancel, kSpellCancel.x, kSpellCancel.y, IDCANCEL, "");
    PlaceControl(m_kind.levelControl, kSpellLevel.x, kSpellLevel.y, kSpellLevel.width,
                 kSpellLevel.height);
    PlaceControl(m_kind.nameControl, kSpellName.x, kSpellName.y, kSpellName.width,
                 kSpellName.height);
    PlaceControl(m_kind.descriptionControl, kSpellDescription.x, kSpellDescription.y,
                 kSpellDescription.width, kSpellDescription.height);
    // The members must be loaded before UpdateData(FALSE) copies them into the controls. Without a
    // spell they keep their initial empty texts and level 0.
    if (m_pSpell) {
        m_strName = m_pSpell->m_strName;
        m_nLevel = m_pSpell->m_nLevel;
        m_strDescription = m_pSpell->m_strDescription;
    }
    UpdateData(FALSE);
}

// Returns null when the name may be taken. The tests run from the cheapest up, and OnOK picks its
// message title by testing for the empty name again.
const char* CCustomSpellEditDlg::NameRefusal() const {
    if (m_strName.IsEmpty())
        return "A name is required for this spell.  Please enter a name.";
    // This only gives an early answer. Another program may add the name before the spell is
    // stored, so the store checks once more when the record is added.
    if (m_pStore->NameExists(m_strName))
        return kDuplicateName;
    // Both sides are compared in lower case, so typing "LIGHT" would clash with a standard
    // "Light". The work is done on copies; the spell keeps the case the user typed.
    CString typed = m_strName;
    typed.MakeLower();
    for (const CString& standard : m_saStandardNames) {
        CString lower = standard;
        lower.MakeLower();
        if (lower == typed)
            return kDuplicateName;
    }
    return nullptr;
}

void CCustomSpellEditDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // Only a new spell has its name checked. In edit mode 1 the spell's own entry is in the store,
    // so NameExists would refuse every save.
    if (m_nEditMode == 0) {
        if (const char* refusal = NameRefusal()) {
            VyxMessageBox(refusal,
                          m_strName.IsEmpty() ? "Missing Required Field" : "Duplicate Name", MB_OK);
            return;
        }
    }
    // The caller's spell is first touched here, after every check has passed; a cancelled or
    // refused dialog leaves it as it was.
    if (m_pSpell) {
        m_pSpell->m_strName = m_strName;
        m_pSpell->m_nSaved = 1;
        m_pSpell->m_nLevel = m_nLevel;
        m_pSpell->m_strDescription = m_strDescription;
    }
    EndDialog(IDOK);
}

// --- the list of custom spells ---

CCustomSpellListDlg::CCustomSpellListDlg(const CustomSpellKind& kind, CWnd* parent)
    : CSpellPictureDialog(kind.listTemplate, kListPicture, kind.listHelp, parent), m_kind(kind),
      m_pStore(std::make_unique<CFileList>(kind.storeKind)) {
    // The command ids differ between the kinds, so the handlers are bound at run time from the
    // kind. Close uses IDOK and needs no binding.
    OnCommandId(kind.newCommand, [this] { OnNew(); });
    OnCommandId(kind.editCommand, [this] { OnEdit(); });
    OnCommandId(kind.deleteCommand, [this] { OnDelete(); });
    OnControlNotify(kind.listControl, LBN_SELCHANGE, [this] { OnSelChangeList(); });
}

CCustomSpellListDlg::~CCustomSpellListDlg() = default;

CListBox* CCustomSpellListDlg::GetList() const {
    return vyx::ControlCast<CListBox>(GetDlgItem(m_kind.listControl));
}

// The order matters: the gems must exist before EnableRowButtons reaches them, and the list must
// be filled before its rows are counted.
BOOL CCustomSpellListDlg::OnInitDialog() {
    CSpellPictureDialog::OnInitDialog();
    HideNarratorButton();
    using namespace spelllayout;
    CreateGem(m_btnNew, kSpellNew.x, kSpellNew.y, m_kind.newCommand, "&N");
    CreateGem(m_btnEdit, kSpellEdit.x, kSpellEdit.y, m_kind.editCommand, "&E");
    CreateGem(m_btnDelete, kSpellDelete.x, kSpellDelete.y, m_kind.deleteCommand, "&D");
    CreateGem(m_btnClose, kSpellClose.x, kSpellClose.y, IDOK, "&C");
    PlaceControl(m_kind.listControl, kSpellList.x, kSpellList.y, kSpellList.width,
                 kSpellList.height);
    FillList();
    // Edit and Delete start enabled, unless there is no spell to act on.
    EnableRowButtons(GetList()->GetCount() > 0);
    return TRUE;
}

void CCustomSpellListDlg::EnableRowButtons(bool enable) {
    m_btnEdit.EnableWindow(enable);
    m_btnDelete.EnableWindow(enable);
}

// Created on first use because it needs the list box, which does not exist while the constructor
// runs. The first call must therefore come after the dialog's window is created.
CStoreLines& CCustomSpellListDlg::Lines() {
    if (!m_lines)
        m_lines.emplace(*GetList());
    return *m_lines;
}

void CCustomSpellListDlg::FillList() {
    Lines().Fill(*m_pStore);
}

void CCustomSpellListDlg::OnSelChangeList() {
    // Where a row need not be chosen, Edit and Delete wait only for a spell.
    EnableRowButtons(m_kind.selectionEnables ? Lines().Selected() != nullptr
                                             : GetList()->GetCount() > 0);
}

// Each run builds a fresh dialog over the same spell. What the user entered is kept in the spell,
// so a repeated run after a failed save shows it again.
BOOL CCustomSpellListDlg::RunEditor(CSpell& spell, int editMode) {
    CCustomSpellEditDlg editor(m_kind, this);
    editor.m_pSpell = &spell;
    editor.m_nEditMode = editMode;
    return editor.DoModal() == IDOK;
}

void CCustomSpellListDlg::OnNew() {
    CSpell spell;
    // A store that cannot take the entry gets neither a file nor a row; the
    // editor comes back over the spell.
    if (!Lines().EditUntilStored(
            *m_pStore, [&] { return RunEditor(spell, 0) == TRUE; },
            [&] {
                // AddRecord answers with an empty string on failure; the negation turns that into
                // the success flag EditUntilStored expects.
                return !records::AddRecord(spell, spell.m_strName, *m_pStore, kSpellNameTaken)
                            .IsEmpty();
            }))
        return;
    m_bChanged = TRUE;
    Lines().Show(*m_pStore, records::LineOf(spell, spell.m_strName));
}

void CCustomSpellListDlg::OnEdit() {
    // There may be no selected line even though Edit is enabled, since the gem starts enabled as
    // soon as the list holds a spell.
    const records::ListedEntry* line = Lines().Selected();
    if (!line)
        return;
    // A copy, because ListedPath is handed a callback that refills the lines, after which the
    // pointer could no longer be relied on.
    const records::ListedEntry listed = *line;
    const CString path = records::ListedPath(*m_pStore, listed, [this] { FillList(); });
    if (path.IsEmpty())
        return;
    CSpell spell;
    // A file that cannot be read whole is not edited: saving the values read
    // so far would write a damaged spell over it.
    if (!records::OpenRecord(spell, listed.name, path))
        return;
    // A spell keeps its name while its entry stands. Once another program
    // removed the entry (and perhaps made a spell of that name), the save is
    // a new spell's: its name may be refused, so the editor comes back with
    // the name open to change and the checks of a new name.
    int editMode = 1;
    // Both lambdas capture editMode by reference, so a change made after a failed save decides how
    // the next run of the editor opens.
    if (!Lines().EditUntilStored(
            *m_pStore, [&] { return RunEditor(spell, editMode) == TRUE; },
            [&] {
                // Two names are passed: the one the entry was listed under and the spell's present
                // one. They are equal in edit mode 1 and can differ once the mode has dropped to
                // 0.
                const CString saved = records::SaveRecord(spell, spell.m_strName, *m_pStore,
                                                          listed.name, path, kSpellNameTaken);
                // A save can fail while the entry still stands; then the mode stays 1 and the name
                // stays locked. Only a vanished entry turns the spell into a new one.
                if (saved.IsEmpty() &&
                    !records::OpenedEntryStands(spell, *m_pStore, listed.name, path))
                    editMode = 0;
                return !saved.IsEmpty();
            }))
        return;
    m_bChanged = TRUE;
    Lines().Show(*m_pStore, records::LineOf(spell, spell.m_strName));
}

void CCustomSpellListDlg::OnDelete() {
    // The row is kept because the list line is removed by number once the store has given up the
    // entry.
    const int row = GetList()->GetCurSel();
    const records::ListedEntry* line = Lines().At(row);
    if (!line)
        return;
    // Copied for the same reason as in OnEdit: the callbacks below may refill the list.
    const records::ListedEntry listed = *line;
    const CString path = records::ListedPath(*m_pStore, listed, [this] { FillList(); });
    if (path.IsEmpty())
        return;
    CString question;
    question.Format("Are you sure you want to delete the spell: %s?", listed.name.c_str());
    // No is the default button, so a stray Enter deletes nothing.
    if (VyxMessageBox(question, "Verify Delete", MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    // An index that could not be saved keeps the entry, its file and its row.
    if (!records::DeleteRecord(*m_pStore, listed, [this] { FillList(); }))
        return;
    m_bChanged = TRUE;
    Lines().Remove(row);
}
