/*
 * Carries the framework's window, paint and print calls over to one CMonsterSheet, which does the
 * layout and drawing. On the first update the sheet gets the document's record, is measured for
 * the screen, and its size sets the scroll range. A print job brackets its OnPrint calls with
 * OnBeginPrinting and OnEndPrinting, and between them the sheet paginates. The sheet keeps only a
 * pointer to the record, so the document must outlive that use.
 */
#include "viewer/beastglass_view.h"

#include "platform/ui/print.h"
#include "platform/ui/window_background.h"

const CRuntimeClass CBeastglassView::runtimeClass =
    CRuntimeClass::Dynamic<CBeastglassView>("CBeastglassView", &CScrollView::runtimeClass);

CBeastglassView::CBeastglassView(CBeastglassDoc& document) {
    m_pDocument = &document;
    m_sheet.SetMonster(&document.m_mon);
}

int CBeastglassView::OnCreate(LPCREATESTRUCT cs) {
    if (CScrollView::OnCreate(cs) == -1)
        return -1;
    vyx::SetWindowBackground(*this, GetSysColor(COLOR_WINDOW));
    return 0;
}

void CBeastglassView::OnInitialUpdate() {
    if (CFrameWnd* frame = GetParentFrame(); frame && frame->GetSafeHwnd()) {
        const CRect desktop = GetDesktopRect();
        frame->SetWindowPos(&wndTop, desktop.left, desktop.top, desktop.right, desktop.bottom - 40,
                            SWP_SHOWWINDOW);
        frame->CenterWindow();
    }
    CScrollView::OnInitialUpdate();
    CBeastglassDoc* document = GetDocument();
    m_sheet.SetMonster(document ? &document->m_mon : nullptr);
    // The screen page is as tall as the sheet, so every section shows.
    CClientDC dc(this);
    // Twips must be set before the sheet is measured, since text extents and line heights come
    // back in the device's logical units.
    dc.SetMapMode(MM_TWIPS);
    const int width = CMonsterSheet::kScreenWidth;
    const int height = m_sheet.LayOutScreen(&dc);
    SetScrollSizes(MM_TWIPS, CSize(width, height), CSize(width / 4, height / 4),
                   CSize(width / 100, height / 100));
}

void CBeastglassView::OnDraw(CDC* dc) {
    m_sheet.OnDraw(dc);
}

void CBeastglassView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
    dc->SetMapMode(MM_TWIPS);
    CScrollView::OnPrepareDC(dc, info);
    m_sheet.OnPrepareDC(info);
}

BOOL CBeastglassView::OnPreparePrinting(CPrintInfo* info) {
    return DoPreparePrinting(info);
}

CString CBeastglassView::PrintJobName() const {
    if (const CBeastglassDoc* document = GetDocument()) {
        CString name = document->m_mon.GetName();
        name.Trim();
        // A name made only of blanks counts as none and falls to the base class's job name.
        if (!name.IsEmpty())
            return name;
    }
    return CScrollView::PrintJobName();
}

void CBeastglassView::OnBeginPrinting(CDC*, CPrintInfo*) {
    m_sheet.OnBeginPrinting();
}

void CBeastglassView::OnPrint(CDC* dc, CPrintInfo* info) {
    m_sheet.OnPrint(dc, info);
}

void CBeastglassView::OnEndPrinting(CDC*, CPrintInfo*) {
    m_sheet.OnEndPrinting();
    // A view made only for printing has no window to repaint.
    if (GetSafeHwnd())
        Invalidate(TRUE);
}
