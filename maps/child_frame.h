#pragma once
// CChildFrame: a map window. It keeps the level of its map and, when it is
// activated, shows that level in the main frame's level box and tile bars
// and remembers it in the profile.

#include "platform/ui/mdi.h"

class CChildFrame : public CMDIChildWnd {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kLevelUnknown = 88;

    void OnChildActivate() override;
    void OnShowWindow(BOOL show, UINT status) override;

    int m_nLevel = kLevelUnknown;
};
