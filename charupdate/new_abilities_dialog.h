#pragma once
// CNewAbilitiesDlg: "Character's New Abilities", the box the character data
// page shows after experience was added: one line for each thing a class
// gained with its new levels, in a read-only text that scrolls.

#include "platform/ui/dialog.h"

constexpr UINT IDD_NEW_ABILITIES = 692;
constexpr UINT IDC_NEW_ABILITIES_TEXT = 1353;

class CNewAbilitiesDlg : public CDialog {
public:
    CNewAbilitiesDlg(const CString& text, CWnd* parent);

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    CString m_strText;
};
