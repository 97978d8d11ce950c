/*
 * Lets the user add, delete and select the spell books of a character record. The list box shows
 * only titles, while the record's array holds the books themselves, so the title links the two and
 * must be unique; the new-book dialog sees to that by refusing a title already in the array. A new
 * book is created by CSpellBooksDlg, filled by CNewSpellBookDlg on OK, and then handed to the
 * record.
 */
#include "library/spell_books_dlg.h"

#include "library/spell_dialog_layout.h"
#include "platform/core/message_box.h"
#include "platform/ui/control_cast.h"
#include "records/char_record.h"
#include "records/spell.h"

#include <memory>

namespace {

using spelllayout::Box;

constexpr DWORD kPictureDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

// LBS_SORT orders the rows by title, so a row number is not an index into the record's array.
const vyx::DialogTemplateRegistrar spellBooksTemplate(
    {IDD_SPELL_BOOKS,
     "Spell Books",
     0,
     0,
     321,
     161,
     kPictureDialogStyle,
     "MS Sans Serif",
     8,
     {
         {IDC_SPELL_BOOK_LIST, "LISTBOX", "", 7, 7, 239, 145,
          WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_SORT | LBS_NOTIFY},
     }});

// Only the first radio button carries WS_GROUP, which joins the three into one group. DDX_Radio
// numbers them in this order: standard 0, scroll 1, traveling 2.
const vyx::DialogTemplateRegistrar
    newSpellBookTemplate({IDD_NEW_SPELL_BOOK,
                          "New Spell Book",
                          0,
                          0,
                          200,
                          102,
                          kPictureDialogStyle,
                          "MS Sans Serif",
                          8,
                          {
                              {IDC_SPELL_BOOK_TITLE, "EDIT", "", 7, 18, 97, 14,
                               WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
                              {IDC_SPELL_BOOK_STANDARD, "BUTTON", "", 21, 51, 11, 10,
                               WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON},
                              {IDC_SPELL_BOOK_SCROLL, "BUTTON", "", 21, 65, 11, 10,
                               WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
                              {IDC_SPELL_BOOK_TRAVELING, "BUTTON", "", 21, 79, 11, 10,
                               WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON},
                          }});

// The cast is unchecked, so the record's array must hold nothing but CSpellBook objects.
CSpellBook* Book(CObject* object) {
    return static_cast<CSpellBook*>(object);
}

} // namespace

// --- 690: the character's spell books ---

CSpellBooksDlg::CSpellBooksDlg(CWnd* parent)
    : CSpellPictureDialog(IDD_SPELL_BOOKS, "SpellBk1.bmp", kHelpSpellBooks, parent) {
    // Select and Cancel use IDOK and IDCANCEL, so only New and Delete need handlers of their own.
    OnCommandId(IDC_SPELL_BOOK_NEW, [this] { OnNew(); });
    OnCommandId(IDC_SPELL_BOOK_DELETE, [this] { OnDelete(); });
    OnControlNotify(IDC_SPELL_BOOK_LIST, LBN_SELCHANGE, [this] { OnSelChangeList(); });
}

CListBox* CSpellBooksDlg::GetList() const {
    return vyx::ControlCast<CListBox>(GetDlgItem(IDC_SPELL_BOOK_LIST));
}

BOOL CSpellBooksDlg::OnInitDialog() {
    CSpellPictureDialog::OnInitDialog();
    HideNarratorButton();
    using namespace spelllayout;
    CreateGem(m_btnNew, kBookNew.x, kBookNew.y, IDC_SPELL_BOOK_NEW, "&N");
    CreateGem(m_btnDelete, kBookDelete.x, kBookDelete.y, IDC_SPELL_BOOK_DELETE, "&D");
    CreateGem(m_btnSelect, kBookSelect.x, kBookSelect.y, IDOK, "&S");
    CreateGem(m_btnCancel, kBookCancel.x, kBookCancel.y, IDCANCEL, "&C");
    PlaceControl(IDC_SPELL_BOOK_LIST, kBookList.x, kBookList.y, kBookList.width, kBookList.height);
    // Without a character record the list simply stays empty.
    if (CCharRecord* record = GetCharRecord())
        for (CObject* object : *record->GetSpellBooks())
            GetList()->AddString(Book(object)->m_strTitle);
    // No row is selected yet, so there is nothing for Select or Delete to act on.
    EnableSelectAndDelete(FALSE);
    return TRUE;
}

void CSpellBooksDlg::EnableSelectAndDelete(BOOL enable) {
    EnableGem(m_btnSelect, enable);
    EnableGem(m_btnDelete, enable);
}

void CSpellBooksDlg::OnSelChangeList() {
    EnableSelectAndDelete(TRUE);
}

void CSpellBooksDlg::OnNew() {
    CCharRecord* record = GetCharRecord();
    if (!record)
        return;
    // The unique_ptr owns the book while the dialog runs, so every early return frees it.
    auto book = std::make_unique<CSpellBook>();
    CNewSpellBookDlg dialog(this);
    dialog.SetMainDocument(GetMainDocument());
    dialog.m_pBook = book.get();
    if (dialog.DoModal() != IDOK)
        return;
    // Copied now because the pointer is given up below, and the title is still needed to find the
    // new row.
    const CString title = book->m_strTitle;
    GetList()->AddString(title);
    // From here the record's array owns the book; OnDelete is where this dialog frees it again.
    record->GetSpellBooks()->Add(book.release());
    // The sorted box decides where the row lands, so it is looked up by its title.
    const int row = GetList()->FindStringExact(-1, title);
    if (row != LB_ERR) {
        GetList()->SetCurSel(row);
        // SetCurSel sends no LBN_SELCHANGE, so OnSelChangeList does not run and the gems must be
        // enabled by hand.
        EnableSelectAndDelete(TRUE);
    }
}

void CSpellBooksDlg::OnDelete() {
    CString title;
    const int row = SelectedListText(GetList(), title);
    // Deleting a row leaves none selected while the gems stay enabled; this test makes a second
    // click do nothing.
    if (row == LB_ERR)
        return;
    CString question;
    question.Format("Are you sure you want to delete the spell book: %s?", title.c_str());
    if (VyxMessageBox(question, "Verify Delete", MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    GetList()->DeleteString(static_cast<UINT>(row));
    CCharRecord* record = GetCharRecord();
    if (!record)
        return;
    CObArray& books = *record->GetSpellBooks();
    // Searches by title, since row and index differ. The loop stops at the first match: RemoveAt
    // moves the later books down, so after removing index 1 the old index 2 would be skipped.
    for (int i = 0; i < books.GetSize(); ++i) {
        if (Book(books[i])->m_strTitle == title) {
            // The array holds plain pointers, so the book is freed while its slot still gives
            // access to it, and the slot is removed next.
            delete Book(books[i]);
            books.RemoveAt(i);
            break;
        }
    }
}

void CSpellBooksDlg::OnOK() {
    // With no row selected the dialog stays open, so IDOK is returned only together with a chosen
    // title.
    if (SelectedListText(GetList(), m_strSelectedTitle) == LB_ERR)
        return;
    EndDialog(IDOK);
}

// --- 691: a new spell book ---

CNewSpellBookDlg::CNewSpellBookDlg(CWnd* parent)
    : CSpellPictureDialog(IDD_NEW_SPELL_BOOK, "SpellBk2.bmp", kHelpNewSpellBook, parent) {}

void CNewSpellBookDlg::DoDataExchange(CDataExchange* dx) {
    CSpellPictureDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_SPELL_BOOK_TITLE, m_strTitle);
    // Titles are limited to 20 characters; a longer one makes UpdateData fail, and OnOK then keeps
    // the dialog open.
    DDV_MaxChars(dx, m_strTitle, 20);
    DDX_Radio(dx, IDC_SPELL_BOOK_STANDARD, m_nKind);
}

BOOL CNewSpellBookDlg::OnInitDialog() {
    CSpellPictureDialog::OnInitDialog();
    HideNarratorButton();
    using namespace spelllayout;
    CreateGem(m_btnOK, kNewBookOK.x, kNewBookOK.y, IDOK, "");
    CreateGem(m_btnCancel, kNewBookCancel.x, kNewBookCancel.y, IDCANCEL, "");
    PlaceControl(IDC_SPELL_BOOK_TITLE, kNewBookTitle.x, kNewBookTitle.y, kNewBookTitle.width,
                 kNewBookTitle.height);
    // The order must match kNewBookKinds, which is read with the same index.
    const int kinds[] = {IDC_SPELL_BOOK_STANDARD, IDC_SPELL_BOOK_SCROLL, IDC_SPELL_BOOK_TRAVELING};
    for (int i = 0; i < 3; ++i)
        PlaceControl(kinds[i], kNewBookKinds[i].x, kNewBookKinds[i].y, kNewBookKinds[i].width,
                     kNewBookKinds[i].height);
    // This checks the button only; m_nKind keeps its initial -1 until OnOK reads the controls,
    // when an untouched choice gives 0.
    CheckRadioButton(IDC_SPELL_BOOK_STANDARD, IDC_SPELL_BOOK_TRAVELING, IDC_SPELL_BOOK_STANDARD);
    return TRUE;
}

void CNewSpellBookDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (CCharRecord* record = GetCharRecord()) {
        for (CObject* object : *record->GetSpellBooks()) {
            if (Book(object)->m_strTitle == m_strTitle) {
                VyxMessageBox("The title you have selected is currently being used.",
                              "Please select a different title", MB_OK);
                return;
            }
        }
    }
    // Written only once the title has passed, so a refused or cancelled dialog leaves the caller's
    // book unchanged.
    if (m_pBook) {
        m_pBook->m_strTitle = m_strTitle;
        m_pBook->m_nKind = m_nKind;
    }
    EndDialog(IDOK);
}
