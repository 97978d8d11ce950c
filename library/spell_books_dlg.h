#pragma once
// The spell books of the character being edited. CSpellBooksDlg (690
// "Spell Books") lists the titles of the character's books, adds a book
// through CNewSpellBookDlg (691 "New Spell Book"), deletes one after a
// question and hands back the title the user selects. Both work on the
// character record's own spell-book list: what they add or remove stays so,
// whichever way the dialog is closed.

#include "library/spell_picture_dialog.h"

class CSpellBook;

constexpr UINT IDD_SPELL_BOOKS = 690;
constexpr UINT IDD_NEW_SPELL_BOOK = 691;
constexpr int IDC_SPELL_BOOK_LIST = 3321;
constexpr int IDC_SPELL_BOOK_NEW = 3317;
constexpr int IDC_SPELL_BOOK_DELETE = 3319;
constexpr int IDC_SPELL_BOOK_TITLE = 1353;
constexpr int IDC_SPELL_BOOK_STANDARD = 3322;
constexpr int IDC_SPELL_BOOK_SCROLL = 3323;
constexpr int IDC_SPELL_BOOK_TRAVELING = 3324;

inline constexpr UINT kHelpNewSpellBook = 999204;
inline constexpr UINT kHelpSpellBooks = 999205;

class CSpellBooksDlg : public CSpellPictureDialog {
public:
    explicit CSpellBooksDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override; // Select
    void OnNew();
    void OnDelete();
    void OnSelChangeList();

    CListBox* GetList() const;

    // The title chosen with Select; empty after Cancel.
    CString m_strSelectedTitle;

    CDibButton m_btnNew, m_btnDelete, m_btnSelect, m_btnCancel;

private:
    void EnableSelectAndDelete(BOOL enable);
};

class CNewSpellBookDlg : public CSpellPictureDialog {
public:
    explicit CNewSpellBookDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Filled on OK; left alone on Cancel.
    CSpellBook* m_pBook = nullptr;
    CString m_strTitle;
    int m_nKind = -1;

    CDibButton m_btnOK, m_btnCancel;
};
