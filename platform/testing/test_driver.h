#pragma once
// Driving windows from tests: a fake clock for window timers, scripted modal
// dialogs, and clicks, key presses, typing and drags delivered to real
// windows as the toolkit would deliver them. Tests run with the offscreen
// platform (QT_QPA_PLATFORM=offscreen).

#include "platform/ui/dialog.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/wnd.h"

#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace vyx::test {

// Window timers on a clock that moves only when told. Installs itself for
// its lifetime.
class FakeTimers : public ITimerService {
public:
    FakeTimers();
    ~FakeTimers() override;
    FakeTimers(const FakeTimers&) = delete;
    FakeTimers& operator=(const FakeTimers&) = delete;

    void Start(CWnd* wnd, UINT_PTR id, UINT elapse) override;
    bool Stop(CWnd* wnd, UINT_PTR id) override;
    void StopAll(CWnd* wnd) override;

    // Moves the clock on, firing every timer that falls due, in time order.
    void Advance(DWORD milliseconds);
    DWORD Now() const { return m_now; }
    bool IsRunning(CWnd* wnd, UINT_PTR id) const;
    std::size_t Count() const { return m_timers.size(); }

private:
    struct Timer {
        CWnd* wnd;
        UINT_PTR id;
        DWORD period;
        DWORD due;
        std::weak_ptr<bool> alive;
    };
    std::vector<Timer> m_timers;
    DWORD m_now = 0;
    std::shared_ptr<ITimerService> m_previous;
};

// Modal dialogs in tests: each expected dialog (by template id) is handed to
// a callback that acts on its controls and ends it. A dialog nobody expected,
// or one a callback left open, is ended with IDCANCEL and recorded.
class ModalScript : public IModalRunner {
public:
    using Action = std::function<void(CDialog&)>;
    ModalScript();
    ~ModalScript() override;
    ModalScript& Expect(UINT templateId, Action action);
    void RunModal(CDialog& dialog) override;
    std::size_t Pending() const { return m_expected.size(); }
    const std::vector<CString>& Problems() const { return m_problems; }

private:
    std::vector<std::pair<UINT, Action>> m_expected;
    std::vector<CString> m_problems;
    std::shared_ptr<IModalRunner> m_previous;
    std::shared_ptr<ModalScript*> m_self;
};

// Help calls, recorded instead of shown (install with vyx::SetHelp).
class RecordedHelp : public IHelpService {
public:
    BOOL Show(CWnd*, const HelpRequest& request) override {
        requests.push_back(request);
        return TRUE;
    }
    std::vector<HelpRequest> requests;
};

// Input. Points are in the window's client coordinates; the default is its centre.
void Click(CWnd* wnd, CPoint point = CPoint(-1, -1));
void RightClick(CWnd* wnd, CPoint point = CPoint(-1, -1));
void DoubleClick(CWnd* wnd, CPoint point = CPoint(-1, -1));
void Press(CWnd* wnd, CPoint point, bool right = false);
void Release(CWnd* wnd, CPoint point, bool right = false);
void Drag(CWnd* wnd, CPoint from, CPoint to);
// The mouse moved to the point, with the left button held down or not.
void Move(CWnd* wnd, CPoint point, bool leftDown = true);
// A key to the window (or, for a top-level window, its focus).
void PressKey(CWnd* wnd, UINT virtualKey, bool alt = false, bool shift = false, bool ctrl = false);
void Type(CWnd* wnd, const CString& text);

// Controls of a dialog by id.
void ClickButton(CWnd* dialog, int id);
void SetText(CWnd* dialog, int id, const CString& text);
CString Text(CWnd* dialog, int id);
bool IsChecked(CWnd* dialog, int id);
bool IsEnabled(CWnd* dialog, int id);
bool IsVisible(CWnd* dialog, int id);
bool HasFocus(CWnd* dialog, int id);

// What a window shows now.
QImage Grab(CWnd* wnd);

} // namespace vyx::test
