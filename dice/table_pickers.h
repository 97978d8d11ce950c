#pragma once
// The questions some tables ask before they roll: which race, gender,
// season, class group, punching or wrestling, caster level or turning
// level. All ten are one design, a group of radio buttons under a prompt
// with OK and Cancel; OK hands the chosen option's index (from 0, in the
// order of the buttons) to the Roll Tables window. The first option starts
// selected every time.

#include "platform/ui/wnd.h"
// (the window header first: the dialog header builds on its types)
#include "platform/ui/dialog.h"

#include <vector>

class CRollTablesDlg;

// One radio group: its prompt and its buttons (id and text) in order.
struct PickerGroup {
    const char* prompt;
    std::vector<std::pair<int, const char*>> options;
};

// A picker's template and where its answers go in the Roll Tables window.
struct PickerLayout {
    UINT templateId;
    const char* caption;
    int width; // dialog units
    int height;
    std::vector<PickerGroup> groups;
    // The Roll Tables members the answers are written to, one per group.
    std::vector<int CRollTablesDlg::*> targets;
};

class CTablePickDlg : public CDialog {
public:
    CTablePickDlg(const PickerLayout& layout, CWnd* parent);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnOK() override;

    // The window whose answer members OK writes (the procedure that asks sets it).
    CRollTablesDlg* m_pTables = nullptr;

protected:
    // The answer members of the subclass, one per group.
    std::vector<int*> m_answers;

private:
    const PickerLayout& m_layout;
};

// Registers the ten picker templates (once).
void RegisterPickerTemplates();

class CHeightWeightPickDlg : public CTablePickDlg {
public:
    explicit CHeightWeightPickDlg(CWnd* parent = nullptr);
    int m_nRace = -1;
    int m_nGender = -1;
};

// The nine pickers of one question each.
class CSingleChoicePickDlg : public CTablePickDlg {
public:
    CSingleChoicePickDlg(const PickerLayout& layout, CWnd* parent);
    int m_nChoice = -1;
};

class CAgePickDlg : public CSingleChoicePickDlg {
public:
    explicit CAgePickDlg(CWnd* parent = nullptr);
};
class CFundsPickDlg : public CSingleChoicePickDlg {
public:
    explicit CFundsPickDlg(CWnd* parent = nullptr);
};
class CHorseTraitsPickDlg : public CSingleChoicePickDlg {
public:
    explicit CHorseTraitsPickDlg(CWnd* parent = nullptr);
};
class CTraitsPickDlg : public CSingleChoicePickDlg {
public:
    explicit CTraitsPickDlg(CWnd* parent = nullptr);
};
class CWeatherPickDlg : public CSingleChoicePickDlg {
public:
    explicit CWeatherPickDlg(CWnd* parent = nullptr);
};
class CPunchWrestlePickDlg : public CSingleChoicePickDlg {
public:
    explicit CPunchWrestlePickDlg(CWnd* parent = nullptr);
};
class CAttackAdjustPickDlg : public CSingleChoicePickDlg {
public:
    explicit CAttackAdjustPickDlg(CWnd* parent = nullptr);
};
class CCasterLevelPickDlg : public CSingleChoicePickDlg {
public:
    explicit CCasterLevelPickDlg(CWnd* parent = nullptr);
};
class CTurnLevelPickDlg : public CSingleChoicePickDlg {
public:
    explicit CTurnLevelPickDlg(CWnd* parent = nullptr);
};
