#pragma once
// The seven roll result windows. Each is the shared result frame over the
// window-free layout of its kind: the caller sets the layout's request
// members (title, headings, dice, table, notes) and runs the window.

#include "dice/result_frame.h"
#include "dice/roll_body_text.h"
#include "dice/roll_comment_text.h"
#include "dice/roll_funds_text.h"
#include "dice/roll_result_text.h"
#include "dice/roll_triple_text.h"
#include "dice/roll_weapon_text.h"
#include "dice/turn_undead_text.h"

constexpr UINT IDD_ROLL_RESULT = 270;
constexpr UINT IDD_ROLL_COMMENT = 259;
constexpr UINT IDD_ROLL_TRIPLE = 258;
constexpr UINT IDD_ROLL_BODY = 262;
constexpr UINT IDD_ROLL_FUNDS = 261;
constexpr UINT IDD_ROLL_WEAPON = 268;
constexpr UINT IDD_TURN_UNDEAD = 283;

// A result frame over one layout: Roll Again rolls the layout and shows its lines.
template <class Text> class CRollResultWindow : public CRollResultFrame, public Text {
public:
    CRollResultWindow(UINT templateId, CWnd* parent, const CRect& titleRect, const CRect& listRect)
        : CRollResultFrame(templateId, parent, titleRect, listRect) {}
    void OnRollAgain() override {
        Text::RollAgain();
        ShowLines(this->m_aList);
    }

protected:
    CString& FrameTitle() override { return this->m_strTitle; }
    void KeepCallerTitle() override {
        if constexpr (requires(Text & text) { text.SaveTitle(); })
            Text::SaveTitle();
    }
};

class CRollResultDlg : public CRollResultWindow<CRollResultText> {
public:
    explicit CRollResultDlg(CWnd* pParent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
};

class CRollCommentDlg : public CRollResultWindow<CRollCommentText> {
public:
    explicit CRollCommentDlg(CWnd* pParent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
};

class CRollTripleDlg : public CRollResultWindow<CRollTripleText> {
public:
    explicit CRollTripleDlg(CWnd* pParent = nullptr);
};

class CRollBodyDlg : public CRollResultWindow<CRollBodyText> {
public:
    explicit CRollBodyDlg(CWnd* pParent = nullptr);
};

class CRollFundsDlg : public CRollResultWindow<CRollFundsText> {
public:
    explicit CRollFundsDlg(CWnd* pParent = nullptr);
};

class CRollWeaponDlg : public CRollResultWindow<CRollWeaponText> {
public:
    explicit CRollWeaponDlg(CWnd* pParent = nullptr);
};

// Hiding the window empties its list.
class CTurnUndeadDlg : public CRollResultWindow<CTurnUndeadText> {
public:
    explicit CTurnUndeadDlg(CWnd* pParent = nullptr);

protected:
    void OnHidden() override { m_list.ResetContent(); }
};
