#pragma once
// Beastglass's main frame: a plain frame with the menu and accelerators of
// resource 128; no tool bar, no status bar.

#include "platform/ui/frame.h"

// Each program has a main frame of this name: Beastglass's lives in its own
// namespace so that the three stay three classes.
namespace beastglass {

class CMainFrame : public CFrameWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMainFrame() = default;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
};

} // namespace beastglass
