/*
 * Drives a pair of arrow buttons that step a number, often shown in a neighbouring buddy window.
 * The range, position and buddy live in the SpinWidget, so most methods do nothing or return 0 or
 * null without it. A click goes through Step, which reads the current value with GetPos, lets the
 * parent refuse the change, stores it with SetPos and then tells the parent by scroll messages.
 */
#include "platform/ui/controls.h"

#include "platform/core/typed_number.h"
#include "platform/ui/control_cast.h"
#include "platform/ui/spin_widget.h"
#include "platform/ui/wnd_host.h"

#include <climits>

using vyx::detail::NotifyParent;
using vyx::detail::SpinOf;
using vyx::detail::SpinWidget;
using vyx::detail::WndHost;

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CWnd::Create("msctls_updown32", nullptr, style, rect, parent, id);
}

void CSpinButtonCtrl::OnWidgetAttached() {
    SpinWidget* spin = SpinOf(this);
    // A second attachment to the same widget must not connect the arrows again, or one click would
    // step twice.
    if (!spin || spin->wired)
        return;
    spin->wired = true;
    // The window object is looked up at each click instead of captured, so a click finds the one
    // attached at that time, or none.
    QObject::connect(spin->up, &QToolButton::clicked, [spin] {
        if (CWnd* owner = CWnd::FromWidget(spin))
            vyx::ControlCast<CSpinButtonCtrl>(owner)->Step(1);
    });
    QObject::connect(spin->down, &QToolButton::clicked, [spin] {
        if (CWnd* owner = CWnd::FromWidget(spin))
            vyx::ControlCast<CSpinButtonCtrl>(owner)->Step(-1);
    });
    if ((m_style & UDS_AUTOBUDDY) && spin->parentWidget()) {
        QWidget* previous = nullptr;
        for (QObject* child : spin->parentWidget()->children()) {
            // Children are listed in the order they were added, so stopping at the spin button
            // leaves the nearest earlier sibling that hosts a window.
            if (child == spin)
                break;
            if (auto* w = qobject_cast<QWidget*>(child); w && WndHost::Of(w))
                previous = w;
        }
        if (previous)
            SetBuddy(CWnd::FromWidget(previous));
    }
}

void CSpinButtonCtrl::SetRange(int lower, int upper) {
    if (SpinWidget* spin = SpinOf(this))
        spin->lower = lower, spin->upper = upper;
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
    SpinWidget* spin = SpinOf(this);
    lower = spin ? spin->lower : 0;
    upper = spin ? spin->upper : 0;
}

int CSpinButtonCtrl::SetPos(int pos) {
    SpinWidget* spin = SpinOf(this);
    if (!spin)
        return 0;
    const int old = spin->pos;
    // The range may run backwards, such as 100 to 0, while std::clamp needs its lower bound first.
    spin->pos =
        std::clamp(pos, std::min(spin->lower, spin->upper), std::max(spin->lower, spin->upper));
    if ((m_style & UDS_SETBUDDYINT) && spin->buddy)
        if (CWnd* buddy = CWnd::FromWidget(spin->buddy)) {
            CString text;
            text.Format("%d", spin->pos);
            buddy->SetWindowText(text);
        }
    return old;
}

int CSpinButtonCtrl::GetPos() const {
    SpinWidget* spin = SpinOf(this);
    if (!spin)
        return 0;
    // The buddy's text wins over the stored position, since the user may have typed in it: "1,234"
    // reads as 1234. The value is not clamped here; text that is no whole number falls back to the
    // stored position.
    if ((m_style & UDS_SETBUDDYINT) && spin->buddy)
        if (CWnd* buddy = CWnd::FromWidget(spin->buddy)) {
            CString text = buddy->GetWindowText();
            text.Remove(',');
            // A typed value beyond an int leaves the last position.
            if (const auto value = vyx::ParseWholeNumber(text, INT_MIN, INT_MAX))
                return static_cast<int>(*value);
        }
    return spin->pos;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    SpinWidget* spin = SpinOf(this);
    if (!spin)
        return nullptr;
    CWnd* old = CWnd::FromWidget(spin->buddy);
    spin->buddy = buddy ? buddy->GetSafeHwnd() : nullptr;
    if (buddy && buddy->GetSafeHwnd() && (m_style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) {
        QWidget* b = buddy->GetSafeHwnd();
        const int w = std::max(12, spin->width());
        // The buddy gives up the room the arrows take. With a buddy at x 10, 100 wide, and arrows
        // 20 wide, right alignment leaves the buddy 80 wide and puts the arrows at 90. Left
        // alignment places the arrows at 10 before the buddy moves to 30, because both read the
        // buddy's old x.
        if (m_style & UDS_ALIGNRIGHT) {
            b->setGeometry(b->x(), b->y(), std::max(1, b->width() - w), b->height());
            spin->setGeometry(b->x() + b->width(), b->y(), w, b->height());
        } else {
            spin->setGeometry(b->x(), b->y(), w, b->height());
            b->setGeometry(b->x() + w, b->y(), std::max(1, b->width() - w), b->height());
        }
    }
    return old;
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
    SpinWidget* spin = SpinOf(this);
    return spin ? CWnd::FromWidget(spin->buddy) : nullptr;
}

void CSpinButtonCtrl::Step(int delta) {
    SpinWidget* spin = SpinOf(this);
    if (!spin)
        return;
    const int current = GetPos();
    const int lo = std::min(spin->lower, spin->upper), hi = std::max(spin->lower, spin->upper);
    // With a range of 100 to 0 the up arrow lowers the value, moving toward `upper`.
    int next = current + (spin->upper >= spin->lower ? delta : -delta);
    // At 10 in a range of 0 to 10, up gives 11: with UDS_WRAP it becomes 0 and the parent is told
    // a delta of -10, otherwise it stays at 10 and nothing is sent.
    if (next > hi)
        next = (m_style & UDS_WRAP) ? lo : hi;
    if (next < lo)
        next = (m_style & UDS_WRAP) ? hi : lo;
    if (next == current)
        return;
    NMUPDOWN nm;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = current;
    nm.iDelta = next - current;
    // The parent's handler may destroy this control, so the token is checked before members are
    // touched again. A non-zero answer refuses the step.
    auto alive = AliveToken();
    if (NotifyParent(spin, nm.hdr) != 0 || alive.expired())
        return;
    SetPos(next);
    if (CWnd* parent = GetParent()) {
        // Sent after SetPos, so a handler that calls GetPos sees the new value. The message has
        // only 16 bits for the position: -1 arrives as 65535.
        parent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(spin->pos)),
                            reinterpret_cast<LPARAM>(this));
        if (!alive.expired())
            parent->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(spin->pos)),
                                reinterpret_cast<LPARAM>(this));
    }
}
