#pragma once
// CSheetColorsDlg (template 714): the five colours of the printed character
// sheet, each chosen from the fifteen colours in its drop-down list. The
// caller sets the five indexes before the dialog runs and reads them after
// OK; the buttons only change the selections.

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "sheet/sheet_colors.h"

class CSheetColorsDlg : public CDialog {
public:
    static constexpr UINT IDD = 714;
    static constexpr int IDC_TITLE1 = 1005;
    static constexpr int IDC_TITLE2 = 1006;
    static constexpr int IDC_PROMPT = 1007;
    static constexpr int IDC_VALUE = 1008;
    static constexpr int IDC_BOX = 1009;
    static constexpr int IDC_DEFAULT_COLORS = 3350;
    static constexpr int IDC_NO_COLORS = 3351;

    explicit CSheetColorsDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDefaultColors();
    void OnNoColors();

    int m_nTitle1 = 0;
    int m_nTitle2 = 0;
    int m_nPrompt = 0;
    int m_nValue = 0;
    int m_nBox = 0;

    SheetColorIndexes GetIndexes() const;
    void SetIndexes(const SheetColorIndexes& indexes);

private:
    void Select(const SheetColorIndexes& indexes);
    CComboBox m_combos[5];
};

// The system menu's "Character Sheet Color Selection": the dialog over the
// profile's five colour indexes; OK writes them back, Cancel writes nothing.
void RunSheetColorsDialog();
