#pragma once
// CMainFrame: Runeval's one top-level window. It has no menu bar and cannot
// be resized; the main screen sizes and places it on its background
// picture. Its system menu carries the program's own items, and it shows
// the title window when it is created.

#include "platform/ui/frame.h"

// System-menu commands of the frame (system-command values, multiples of 16).
constexpr UINT IDM_ABOUTBOX = 16;
constexpr UINT IDM_CREDITS = 32;
constexpr UINT IDM_PLAY_INTRO_WIZARD = 48;
constexpr UINT IDM_PRINT_PREVIEW = 64;
constexpr UINT IDM_SHEET_COLORS = 80;

class CMainFrame : public CFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMainFrame();

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    // The frame is activated once its main screen is built, behind the title window.
    void ActivateFrame(int cmdShow = -1) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWindow) override;
    void OnSetFocus(CWnd* oldWnd) override;
};
