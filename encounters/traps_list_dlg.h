#pragma once
// CTrapsListDlg: dialog 402 "Traps List", the traps chosen for a template or
// an encounter beside every trap of the trap store. The caller fills
// m_arrChosen, runs the dialog and takes m_arrChosen back whatever the
// result: OK writes the chosen list into it, so Escape or the close box hand
// back the names given. New, Edit and Delete change the store at once, and
// a trap deleted or renamed here leaves or follows the names given too: a
// change of the store cannot be cancelled.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "kit/store_lines.h"
#include "platform/ui/controls.h"

#include <memory>

class CFileList;

class CTrapsListDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 10;

    explicit CTrapsListDlg(CWnd* parent = nullptr);
    ~CTrapsListDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnSelchangeAvailable();
    void OnSelchangeChosen();
    void OnChooseTrap();
    void OnUnchooseTrap();
    void OnNewTrap();
    void OnEditTrap();
    void OnDeleteTrap();
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    CStringArray m_arrChosen;
    CListBox m_listChosen;
    CListBox m_listAvailable;

private:
    // Fills the store's list again; nothing is selected then.
    void RefillAvailable();
    // Deletes the chosen line of that name (case ignored); FALSE when none.
    BOOL UnchooseLine(const CString& name);
    // The names given in m_arrChosen follow a trap renamed here (a new
    // name) or deleted here (none).
    void ReplaceGiven(const CString& name, const CString& newName);

    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    std::unique_ptr<CFileList> m_pTrapStore;
    CStoreLines m_availableLines{m_listAvailable};
    CDibButton m_btnUnchoose;
    CDibButton m_btnNew;
    CDibButton m_btnEdit;
    CDibButton m_btnDelete;
    CDibButton m_btnChoose;
    CDibButton m_btnOK;
};
