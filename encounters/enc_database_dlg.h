#pragma once
// CEncDatabaseDlg: dialog 405 "Encounter Database", the user's encounter
// templates (store kind 1) with New, Edit, Delete and Duplicate. The
// templates are edited in the template dialog (404); every change is
// written to the store at once, so Close has nothing left to do.
//
// Records are stored so that a failure loses nothing (records/record_store.h):
// a renamed template goes to its new entry and file before the old ones are
// removed, a save that failed keeps the old, a file that cannot be opened
// stops Edit and Duplicate after the framework's message, and a file that
// cannot be deleted keeps its entry and line. New and Duplicate have their
// name tested against the store even when the user left it as offered.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"
// (the controls before the lines over them)
#include "kit/store_lines.h"
#include "platform/ui/dialog.h"

#include <memory>

class CEnc;
class CFileList;

class CEncDatabaseDlg : public CDialog {
public:
    explicit CEncDatabaseDlg(CWnd* parent = nullptr);
    ~CEncDatabaseDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    void OnSelchangeTemplateList();
    void OnNewTemplate();
    void OnEditTemplate();
    void OnDeleteTemplate();
    void OnDuplicateTemplate();

    CFileList& TemplateStore() { return *m_pTemplateStore; }

    CListBox m_listTemplates;

private:
    // Runs the template dialog on `record`; `nameIsNew` has the name tested
    // against the store even when it is left as it opened.
    INT_PTR EditTemplate(CEnc& record, BOOL nameIsNew);
    // The selection's entry and its data file; FALSE when no line is
    // selected, or when that entry is not listed any more (the box said so,
    // the list is filled again).
    BOOL SelectedTemplate(records::ListedEntry& entry, CString& path);
    // Opens the selection's file into `record`; FALSE when no line is
    // selected, its entry is gone, or the file cannot be read.
    BOOL OpenSelectedTemplate(CEnc& record, records::ListedEntry& entry, CString& path);
    // Runs the template dialog over a new template (or a copy); on OK
    // stores it, lists it and selects its line.
    void StoreNewTemplate(CEnc& record);
    // Fills the list again; nothing is selected then, and the buttons that
    // act on a line wait.
    void FillList();

    std::unique_ptr<CFileList> m_pTemplateStore;
    CStoreLines m_lines{m_listTemplates};
};
