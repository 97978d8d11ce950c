#include "platform/ui/display_modes.h"

#include "platform/ui/wnd.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <set>

namespace vyx {
namespace {

// The screen's own mode, and no other. Switching is refused: the programs
// run on the display the user chose.
class ScreenDisplayModes : public IDisplayModeService {
public:
    bool EnumMode(DWORD index, DEVMODE& mode) override {
        if (index != 0 || !QGuiApplication::instance())
            return false;
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return false;
        WatchScreen(screen);
        mode = DEVMODE();
        mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
        mode.dmBitsPerPel = static_cast<DWORD>(screen->depth());
        mode.dmPelsWidth = static_cast<DWORD>(screen->geometry().width());
        mode.dmPelsHeight = static_cast<DWORD>(screen->geometry().height());
        mode.dmDisplayFrequency = static_cast<DWORD>(screen->refreshRate());
        return true;
    }
    LONG ChangeMode(const DEVMODE* mode, DWORD) override {
        return mode ? DISP_CHANGE_FAILED : DISP_CHANGE_SUCCESSFUL;
    }

private:
    // A change of the screen's size reaches the windows as it would when the
    // user changes the display while a program runs.
    void WatchScreen(QScreen* screen) {
        if (m_watched == screen)
            return;
        m_watched = screen;
        QObject::connect(screen, &QScreen::geometryChanged, screen, [screen](const QRect& rect) {
            BroadcastDisplayChange(screen->depth(), rect.width(), rect.height());
        });
    }
    QScreen* m_watched = nullptr;
};

std::shared_ptr<IDisplayModeService>& Current() {
    static std::shared_ptr<IDisplayModeService> service = std::make_shared<ScreenDisplayModes>();
    return service;
}

// Sends the message to the window and every window inside it, once each (a
// window's toolkit parts, such as a view's scroll bars, are that window); a
// window that a handler closes on the way is skipped.
void SendToTree(QWidget* top, UINT message, WPARAM wParam, LPARAM lParam) {
    QList<QPointer<QWidget>> widgets{top};
    for (QWidget* child : top->findChildren<QWidget*>())
        widgets.append(child);
    std::set<const QWidget*> sent;
    for (const QPointer<QWidget>& widget : widgets) {
        CWnd* wnd = widget ? CWnd::FromWidget(widget) : nullptr;
        if (!wnd || !wnd->GetSafeHwnd() || !sent.insert(wnd->GetSafeHwnd()).second)
            continue;
        wnd->SendMessage(message, wParam, lParam);
    }
}

} // namespace

IDisplayModeService& DisplayModes() {
    return *Current();
}

std::shared_ptr<IDisplayModeService> SetDisplayModes(std::shared_ptr<IDisplayModeService> service) {
    auto old = Current();
    Current() = service ? std::move(service) : std::make_shared<ScreenDisplayModes>();
    return old;
}

void BroadcastDisplayChange(int bitsPerPixel, int width, int height) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const LPARAM size = MAKELPARAM(width, height);
    for (QWidget* top : QApplication::topLevelWidgets())
        SendToTree(top, WM_DISPLAYCHANGE, static_cast<WPARAM>(bitsPerPixel), size);
}

} // namespace vyx

BOOL EnumDisplaySettings(LPCTSTR, DWORD modeNumber, LPDEVMODE mode) {
    if (!mode)
        return FALSE;
    return vyx::DisplayModes().EnumMode(modeNumber, *mode) ? TRUE : FALSE;
}

LONG ChangeDisplaySettings(LPDEVMODE mode, DWORD flags) {
    return vyx::DisplayModes().ChangeMode(mode, flags);
}
