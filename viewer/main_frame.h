#pragma once
// Beastglass's main frame: a plain frame with the menu and accelerators of
// resource 128; no tool bar, no status bar.

#include "platform/ui/frame.h"

class CMainFrame : public CFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMainFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
};
