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
    // The selection's display name and the file the store lists under it;
    // FALSE when no line is selected, or when no entry of that name is
    // listed any more (the box said so, the list is filled again).
    BOOL SelectedTemplate(CString& name, CString& path);
    // Opens the selection's file into `record`; FALSE when no line is
    // selected, the store lists no file, or the file cannot be read.
    BOOL OpenSelectedTemplate(CEnc& record, CString& name, CString& path);
    void SelectTemplate(const CString& name);
    void FillList();

    std::unique_ptr<CFileList> m_pTemplateStore;
};
