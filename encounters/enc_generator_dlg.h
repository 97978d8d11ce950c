#pragma once
// CEncGeneratorDlg: dialog 418 "Encounter Generator", the entry of the
// encounter generator. Two sorted lists side by side, the saved encounters
// (store kind 3) and the 2-20 tables (store kind 2), each with its commands
// to create, open, delete, copy and print.
//
// Records are stored so that a failure loses nothing (records/record_store.h):
// a renamed record goes to its new entry and file before the old ones are
// removed, a save that failed takes its new entry out again, and a file
// that cannot be opened stops the command after the framework's message.
// Titles are made unique with a dated suffix while the store lists them; a
// table name the store lists is refused.
//
// The encounter dialog (414) and the two printouts are seams: the generator
// stores an encounter only after RunEncounterDialog answered IDOK; until the
// printouts exist they show the pending box. Tests derive and put doubles
// there.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "kit/store_lines.h"
#include "platform/ui/controls.h"

#include <memory>

class CEnc;
class CEncTbl;
class CFileList;
class CUsrEnc;
class CEncTableDlg;

class CEncGeneratorDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 25;
    static constexpr const char* kDuplicateTable =
        "This name has already been used for another 2-20 table.  Please choose a new name.";
    static constexpr const char* kDuplicateTableCaption = "Duplicate Table Name";
    static constexpr const char* kNoTemplates =
        "The monster you have selected has no encounters in the database";

    explicit CEncGeneratorDlg(CWnd* parent = nullptr);
    ~CEncGeneratorDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);

    // Opens the file that `store` lists under `name` into `encounter`.
    static BOOL LoadTemplate(const CString& name, CEnc& encounter, CFileList& store);
    // " Created on:" and the local time, "%m/%d/%Y at %I:%M:%S %p".
    static CString DatedSuffix();

    // The saved encounters' commands.
    void OnNewEncounter();
    void OnEditEncounter();
    void OnSelchangeEncounters();
    void OnDeleteEncounter();
    void OnCopyEncounter();
    void OnPrintEncounter();
    // The 2-20 tables' commands.
    void OnNewTable();
    void OnOpenTable();
    void OnSelchangeTables();
    void OnDeleteTable();
    void OnPrintTable();

    // Seams for the encounter dialog and the printouts.
    virtual INT_PTR RunEncounterDialog(CUsrEnc& encounter, CFileList& savedStore);
    virtual void PrintEncounter(CUsrEnc& encounter);
    virtual void PrintTable(CEncTbl& table);

    CFileList& SavedStore() { return *m_pSavedStore; }
    CFileList& TableStore() { return *m_pTableStore; }
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    CListBox m_listTables;
    CListBox m_listSaved;

private:
    // The entry of the list's selection and its data file; FALSE when
    // nothing is selected, or when that entry is not listed any more (the
    // box said so, the list is filled again by `refill`).
    BOOL SelectedRecord(const CStoreLines& lines, CFileList& store,
                        void (CEncGeneratorDlg::*refill)(), records::ListedEntry& entry,
                        CString& path);
    // Appends the dated suffix while the saved store lists the title.
    void MakeTitleUnique(CUsrEnc& encounter);
    // Shows the encounter dialog over a new encounter (or a copy); on OK
    // stores it, lists it and selects its line.
    void StoreNewEncounter(CUsrEnc& encounter);
    // Fill a list again from its store; nothing is selected then, and the
    // buttons that act on a line wait.
    void RefillSaved();
    void RefillTables();
    // Runs the table dialog; FALSE when cancelled. A name another table
    // holds is refused by the store as the table is saved.
    BOOL RunTableDialog(CEncTableDlg& dialog);
    // The encounter for the monster a table roll chose.
    void TableEncounter(const CString& monster);
    void DeleteSelected(CStoreLines& lines, CFileList& store, void (CEncGeneratorDlg::*refill)(),
                        const char* question);

    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnClose;
    CDibButton m_btnNewEncounter;
    CDibButton m_btnOpenEncounter;
    CDibButton m_btnDeleteEncounter;
    CDibButton m_btnCopyEncounter;
    CDibButton m_btnPrintEncounter;
    CDibButton m_btnNewTable;
    CDibButton m_btnOpenTable;
    CDibButton m_btnDeleteTable;
    CDibButton m_btnPrintTable;
    std::unique_ptr<CFileList> m_pSavedStore;
    CStoreLines m_savedLines{m_listSaved};
    CStoreLines m_tableLines{m_listTables};
    std::unique_ptr<CFileList> m_pTableStore;
};
