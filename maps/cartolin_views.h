#pragma once
// The views of the map windows as they stand before the editing and the
// three-dimensional views are built: the map window's view paints its
// page white and the 3D window's view black.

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

class CMap3DView : public CView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CCartolinDoc* GetDocument() const;
    void OnDraw(CDC* dc) override;
};
