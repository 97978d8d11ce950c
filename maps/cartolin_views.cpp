/*
 * Gives a map window a plain white page whose scroll range is the document's map size, or 750 by
 * 1000 without a document, and has the active window announce its level after the first paint.
 */
#include "maps/cartolin_views.h"

#include "maps/cartolin_doc.h"
#include "platform/ui/mdi.h"

const CRuntimeClass CCartolinView::runtimeClass =
    CRuntimeClass::Dynamic<CCartolinView>("CCartolinView", &CScrollView::runtimeClass);

CCartolinDoc* CCartolinView::GetDocument() const {
    return dynamic_cast<CCartolinDoc*>(m_pDocument);
}

void CCartolinView::OnInitialUpdate() {
    CCartolinDoc* document = GetDocument();
    SetScrollSizes(MM_TEXT, document ? document->m_sizeMap : CSize(750, 1000));
    CScrollView::OnInitialUpdate();
}

void CCartolinView::OnDraw(CDC* dc) {
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, RGB(255, 255, 255));
    if (m_bBitmapReady)
        return;
    // Set before OnChildActivate is called, because CChildFrame's handler returns early while the
    // view's flag is clear.
    m_bBitmapReady = TRUE;
    // The window takes its map's level once the map has been painted.
    if (auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        if (frame->GetMDIFrame() && frame->GetMDIFrame()->MDIGetActive() == frame)
            frame->OnChildActivate();
}
