#pragma once
// CMasterMonsterListDlg: dialog 419 "Master List of Monsters", one sorted
// list of what a new encounter can be made from: the template database's
// templates (less the 50 names kept out of it), the custom monsters and the
// installed templates, each name once. Random picks a line by chance (nothing on an empty
// list). The encounter dialog also builds one without showing it, for the
// template database it holds.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"

#include <array>
#include <memory>

class CFileList;

class CMasterMonsterListDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 25;
    // Template names of the database that the list leaves out (any case).
    static const std::array<const char*, 50> kExcludedNames;
    static bool IsExcluded(const CString& name);

    explicit CMasterMonsterListDlg(CWnd* parent = nullptr);
    ~CMasterMonsterListDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnSelChange();
    void OnRandom();
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);

    CFileList& TemplateDatabase() { return *m_pDatabase; }
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    CString m_strChosenName;
    CListBox m_list;

private:
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    std::unique_ptr<CFileList> m_pDatabase;
    CDibButton m_btnSelect;
    CDibButton m_btnRandom;
    CDibButton m_btnCancel;
};
