#pragma once
// An edit field that tells its dialog when it gains or loses the keyboard
// focus (EN_SETFOCUS, EN_KILLFOCUS), as the editor's THAC0, experience and
// other-percentage fields need.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/controls.h"

class CFocusNotifyEdit : public CEdit {
public:
    void OnSetFocus(CWnd* oldWnd) override {
        CEdit::OnSetFocus(oldWnd);
        Notify(EN_SETFOCUS);
    }
    void OnKillFocus(CWnd* newWnd) override {
        CEdit::OnKillFocus(newWnd);
        Notify(EN_KILLFOCUS);
    }

private:
    void Notify(WORD code) {
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), code), 0);
    }
};
