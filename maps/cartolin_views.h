#pragma once
// The map window's view as it stands before the editing view is built: it
// paints its page white.

#include "platform/ui/frame.h"

class CCartolinDoc;

class CCartolinView : public CScrollView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CCartolinDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    // TRUE once the view has painted its section picture.
    BOOL HasPaintedSection() const { return m_bBitmapReady; }

protected:
    BOOL m_bBitmapReady = FALSE;
};
