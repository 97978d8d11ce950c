#pragma once
// CMap3DView: the view of a 3D window on a map. It owns a ray-casting
// engine, takes the grid codes of the map's current section once, at its
// first update, and walks through them with the arrow keys or by mouse
// look (a left click turns it on and off). Every move draws a frame at
// once; painting and printing draw the current view.

#include "maps/ray_caster.h"
#include "platform/ui/frame.h"

class CCartolinDoc;

class CMap3DView : public CView {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Loads the textures from the Bitmaps folder's "\map\3DObject"; throws
    // the file exception of one that cannot be opened.
    CMap3DView();

    CCartolinDoc* GetDocument() const;
    CRayCaster& Engine() { return m_engine; }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* dc) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnKeyDown(UINT key, UINT repeat, UINT flags) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWindow) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

    CRayCaster m_engine;
    BOOL m_bMouseLook = FALSE;
    CPoint m_ptLast;

private:
    // Takes the position and angle and draws the new view on the window.
    void MoveAndPaint(int x, int y, int angle);
};
