#pragma once
// The monster editor's small dialogs: special attacks (336), special
// defenses (337), movement (316), damage (315) and one text (314). None
// touches a record: the editor copies values into the members before a run
// and takes them back after OK; the members change only on OK.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "monsters/mon_record.h"
#include "platform/ui/dialog.h"

// One check box of the special attacks or defenses: its control, its label
// and the index in CMon::m_nSpecialFlags where the editor keeps it.
struct SpecialFlagBox {
    int control;
    const char* label;
    int flag;
    int weight; // in the experience estimate
};

class CSpecialAttacksDlg : public CDialog {
public:
    static constexpr int kCount = CMon::kSpecialAttackCount;
    explicit CSpecialAttacksDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    // The boxes in record flag order (flag = index).
    static const SpecialFlagBox* Boxes();

    int m_nFlags[kCount] = {};
    CString m_strDescription;
};

class CSpecialDefensesDlg : public CDialog {
public:
    static constexpr int kCount = CMon::kSpecialDefenseCount;
    explicit CSpecialDefensesDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    // The boxes in record flag order (flag = 20 + index).
    static const SpecialFlagBox* Boxes();

    int m_nFlags[kCount] = {};
    CString m_strDescription;
};

class CMonsterMovementDlg : public CDialog {
public:
    explicit CMonsterMovementDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    int m_nLand = 0;
    int m_nFly = 0;
    int m_nSwim = 0;
    int m_nBurrow = 0;
    int m_nClimb = 0;
    int m_nWeb = 0;
    CString m_strClass;
};

class CMonsterDamageDlg : public CDialog {
public:
    explicit CMonsterDamageDlg(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;

    // Attack types 1 to 10 at index 0 to 9.
    int m_nDice[10] = {};
    int m_nSides[10] = {};
    int m_nBonus[10] = {};
    int m_nFewest[10] = {};
    int m_nGreatest[10] = {};
};

class CMonsterTextDlg : public CDialog {
public:
    CMonsterTextDlg(CString text, CString caption, CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    CString GetText() const { return m_strText; }

    CString m_strText;
    CString m_strCaption;
};
