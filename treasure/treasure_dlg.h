#pragma once
// "Treasure": the treasure generator's picture dialog. A letter button rolls
// that treasure type once, replacing the result or, with "Accumulate Rolls"
// ticked, adding to it; picture buttons close, print, roll the letters of
// monsters picked in the monster browser, and clear. The rolls and the
// result belong to the window-free engine the dialog owns; the dialog reads
// its controls, calls the engine and shows what it rolled.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"
#include "treasure/engine/treasure_engine.h"

constexpr UINT IDD_TREASURE = 130;
constexpr UINT IDC_TYPE_A = 1734;
constexpr UINT IDC_ACCUMULATE_ROLLS = 2109;
constexpr UINT IDC_LETTER_SUMMARY = 2072;
constexpr UINT IDC_ART_LIST = 3191;
constexpr UINT IDC_GEM_LIST = 3190;
constexpr UINT IDC_MAGIC_LIST = 3189;
constexpr UINT IDC_TABLE_LIST = 1009;
constexpr UINT IDC_ADD_CUSTOM_ITEM = 3347;
constexpr UINT IDC_HOARD_PRINT = 1017;
constexpr UINT IDC_HOARD_BY_MONSTER = 1016;
constexpr UINT IDC_HOARD_CLEAR = 2073;

class CTreasureDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 25;
    // The commands of the row buttons "1" to "20".
    static UINT RowButtonId(int row) { return row <= 6 ? 1009 + row : 1011 + row; }

    explicit CTreasureDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    // Letter `typeNumber` (1 = A to 26 = Z) pressed.
    void OnType(int typeNumber);
    // One roll of m_engine.m_typeNumber.
    void GenerateOne();
    // TRUE when the roll may go ahead; otherwise shows the limits box.
    BOOL CheckLimits();
    void RefreshResult();
    void OnClear();
    void RollByMonster();
    // The encounter generator's entry: rolls m_engine.m_runCounts, no window touched.
    void RollLetterCounts();
    void OnPrint();
    void OnAddCustomItem();
    void AddHelpRegion(int helpId, int left, int top, int right, int bottom);

    CTreasureEngine m_engine;
    int m_accumulate = 0;
    int m_rollingByMonster = 0;

    CListBox m_tableList;
    CListBox m_artList;
    CListBox m_magicList;
    CListBox m_gemList;
    CDibButton m_btnOK;
    CDibButton m_btnPrint;
    CDibButton m_btnByMonster;
    CDibButton m_btnClear;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
};
