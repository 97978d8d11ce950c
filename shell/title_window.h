#pragma once
// The title window: "Title.bmp" stretched over the whole desktop while the
// main frame and the main screen are built behind it. It goes after ten
// seconds, or at once on the first key or mouse press anywhere in the
// program, and that press is swallowed. At most one exists at a time.

#include "platform/ui/dib.h"
#include "platform/ui/wnd.h"

#include <functional>

class CTitleWnd : public CWnd {
public:
    static constexpr UINT_PTR kTimerId = 22222;
    static constexpr UINT kTimerPeriod = 10000;

    // Whether a title window may be shown in this run (from the command line).
    static void EnableTitle(BOOL show);
    // Shows the title window over the desktop, owned by `parent`, unless it
    // is disabled or one exists already.
    static void ShowTitle(CWnd* parent);
    // Every message of the program passes here first: while the title
    // shows, a key or button press hides it and is consumed (TRUE).
    static BOOL PreTranslateAppMessage(MSG* msg);
    // The title window showing, or null.
    static CWnd* Current();
    // Runs `work` once the title window is on the screen, so that the
    // program's first window does not wait for what is built behind it:
    // posted after the title's first painting (or after it went unpainted),
    // in the order given; at once when no title window waits to be painted.
    static void WhenOnScreen(std::function<void()> work);

    void HideTitle();

    BOOL DestroyWindow() override;
    void PostNcDestroy() override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnTimer(UINT_PTR id) override;
    void OnPaint() override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWindow) override;

    HDIB GetPicture() const { return m_hDib; }
    CPalette* GetPalette() const { return m_pPalette; }

private:
    CTitleWnd();
    ~CTitleWnd() override;
    void RealizeOwnPalette();

    // Hands the work waiting for the title to the event loop.
    void PostWaitingWork();

    HDIB m_hDib = nullptr;
    bool m_painted = false;
    CPalette* m_pPalette = nullptr;
    CDibPainter m_painter;
};
