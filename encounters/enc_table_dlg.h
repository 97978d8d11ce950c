#pragma once
// CEncTableDlg: dialog 407 "2-20 Monster Encounter Table". Nineteen rows,
// one for each result 2 to 20 of a d8 + d12, each naming a monster from the
// four frequency lists through the filters (hit dice, activity, climate and
// terrain). Rows are filled from the visible list or all at random; a roll
// checks its row and blinks it on timer 1234 (rolls wait while it blinks);
// "&G" ends the dialog with the checked row's monster. The rules are the
// engine's (encounters/engine/table_rules.h); the dialog reads its controls,
// calls them and shows the result.
//
// The dialog seeds the random generator once from the whole clock when it
// opens.

#include "encounters/engine/mon_freq.h"
#include "encounters/engine/table_rules.h"
#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"

#include <array>

class CEncTbl;

class CEncTableDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 25;
    static constexpr const char* kEmptyLists =
        "Some of your lists are empty. Please adjust filters to allow more monsters.";
    static constexpr const char* kNoMonster = "No monster was selected.  Please re-roll.";
    static constexpr const char* kNoName = "You must name this encounter table.";

    explicit CEncTableDlg(CWnd* parent = nullptr);
    ~CEncTableDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnTimer(UINT_PTR id) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHotRegion(int topic, int left, int top, int right, int bottom);

    // The table record and the dialog's inputs and outputs, one to one.
    void CopyFromTable(const CEncTbl& table);
    void CopyToTable(CEncTbl& table) const;

    void SelectRow(int row);
    void OnPickFromList(int list);
    void OnFillTable();
    void OnRoll();
    void Roll();
    void OnUseMonster();
    void OnHitDice();
    void OnTerrain();
    void OnActivity();
    // Empties and fills the five lists from the four frequency lists.
    void RefillLists();

    CString& Row(int row) { return m_strRow[static_cast<std::size_t>(row - 2)]; }
    int& RowCheck(int row) { return m_bRow[static_cast<std::size_t>(row - 2)]; }
    const encounters::CRowBlink& Blink() const { return m_blink; }
    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    CString m_strTableName;
    std::array<CString, encounters::kRowCount> m_strRow;
    std::array<int, encounters::kRowCount> m_bRow{};
    CString m_strChosenMonster;
    int m_nActivity = 0;
    int m_nHitDiceMax = 100;
    int m_nHitDiceMin = 0;
    std::array<int, 150> m_nTerrain;
    CMonFreq m_freq;
    int m_nCurrentRow = 0;
    int m_nRolledRow = 0;
    std::array<CListBox, encounters::kTableListCount> m_lists;

private:
    encounters::CTableFilter Filter() const;
    void ShowOnlyList(int list);
    void CheckOnly(int row);

    encounters::CTableLists m_model;
    encounters::CRowBlink m_blink;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_btnOK, m_btnCancel, m_btnHitDice, m_btnTerrain, m_btnActivity, m_btnFill,
        m_btnRoll, m_btnUse;
};
