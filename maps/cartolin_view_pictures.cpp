// The editing view's picture routines: the palette of the tiles, the update hints, the rubber bands
// of the line and ellipse tools, the pen-width picture and the off-screen picture as a
// device-independent bitmap.

#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/dib_support.h"
#include "maps/main_frame.h"
#include "maps/map_objects.h"
#include "platform/ui/dib_bits.h"

#include <cstring>

// Builds the palette the view paints with, turns update hints into invalidated areas, draws the
// line and ellipse tools into the off-screen picture m_dcMem, and copies a bitmap into a packed
// DIB. The two tools share m_ptAnchor and m_ptRubber: a rubber call erases the old shape by
// drawing it again in exclusive-or and draws the new one. The matching finish call erases the last
// shape, draws with the document's pen and adds an object to its current list. The window is then
// invalidated to show the result.
void CCartolinView::OnShowWindow(BOOL show, UINT status) {
    CScrollView::OnShowWindow(show, status);
    BuildViewPalette();
    if (m_pPalette) {
        CClientDC dc(this);
        dc.SelectPalette(m_pPalette, TRUE);
        dc.RealizePalette();
    }
}

// Drops the old palette before loading the tile, so m_pPalette ends either filled or null. Once
// the tile loads, m_sizeWorkDIB is left at its size as well.
void CCartolinView::BuildViewPalette() {
    // The palette is always the tiles' own, "palac1.BMP"'s; the last painted
    // picture may be a custom tile with a table of its own.
    delete m_pPalette;
    m_pPalette = nullptr;
    const HDIB source = MapPicture(m_strIconsDir + "palac1.BMP");
    if (!source)
        return;
    m_sizeWorkDIB = CSize(DIBWidthOf(source), DIBHeightOf(source));
    m_pPalette = new CPalette;
    if (!CreateDIBPalette(source, m_pPalette)) {
        delete m_pPalette;
        m_pPalette = nullptr;
    }
    RealizeViewPalette(this, 0);
}

LRESULT CCartolinView::RealizeViewPalette(CWnd* window, LPARAM) {
    if (!m_pPalette)
        return 0;
    CFrameWnd* frame = GetParentFrame();
    CClientDC dc(frame ? static_cast<CWnd*>(frame) : this);
    // The second argument asks for a background palette: BuildViewPalette names the view itself
    // and passes FALSE here, a call naming another window passes TRUE.
    CPalette* old = dc.SelectPalette(m_pPalette, window != this);
    dc.RealizePalette();
    if (old) {
        dc.RealizePalette();
        dc.SelectPalette(old, TRUE);
    }
    return 0;
}

// Hint 88 repaints a small square and leaves the palette alone; any other value, such as
// FinishLine's 0, rebuilds the palette and repaints the whole view.
void CCartolinView::OnUpdate(CView*, LPARAM hint, CObject*) {
    if (hint == 88) {
        // The square around the last mouse point, in window coordinates.
        const CRect square(m_ptLastMouse.x - 20, m_ptLastMouse.y - 20, m_ptLastMouse.x + 20,
                           m_ptLastMouse.y + 20);
        InvalidateRect(ToWindow(square), TRUE);
        return;
    }
    BuildViewPalette();
    Invalidate(TRUE);
}

void CCartolinView::RubberLine(int x, int y) {
    const int oldMode = m_dcMem.SetROP2(R2_XORPEN);
    CGdiObject* oldPen = m_dcMem.SelectStockObject(WHITE_PEN);
    // White in exclusive-or inverts the pixels, so drawing the same line a second time restores
    // what lay under it. This needs the old m_ptRubber, before the new point replaces it.
    m_dcMem.MoveTo(m_ptAnchor);
    m_dcMem.LineTo(m_ptRubber);
    CPoint point(x, y);
    m_dcMem.DPtoLP(&point);
    m_ptRubber = point;
    m_dcMem.MoveTo(m_ptAnchor);
    m_dcMem.LineTo(m_ptRubber);
    m_dcMem.SetROP2(oldMode);
    if (auto* pen = dynamic_cast<CPen*>(oldPen))
        m_dcMem.SelectObject(pen);
    m_rectWork = m_rectRubber;
    m_rectWork.NormalizeRect();
    m_rectWork.InflateRect(1, 1);
    // The band runs from the anchor to the mouse: the whole band is shown again.
    CRect band(m_ptAnchor, m_ptRubber);
    band.NormalizeRect();
    band.InflateRect(2, 2);
    InvalidateRect(ToWindow(band), TRUE);
}

// Erases and redraws as RubberLine does, but takes x and y into m_ptRubber unconverted. The
// exclusive-or mode stays set in m_dcMem on return; FinishEllipse sets R2_COPYPEN again.
void CCartolinView::RubberEllipse(int x, int y) {
    m_dcMem.SetROP2(R2_XORPEN);
    CGdiObject* oldPen = m_dcMem.SelectStockObject(WHITE_PEN);
    // The empty brush limits the exclusive-or to the outline; a filled one would act on the
    // interior too.
    CGdiObject* oldBrush = m_dcMem.SelectStockObject(NULL_BRUSH);
    m_dcMem.Ellipse(CRect(m_ptAnchor, m_ptRubber));
    CRect before(m_ptAnchor, m_ptRubber);
    m_ptRubber = m_ptLastMouse = CPoint(x, y);
    m_dcMem.Ellipse(CRect(m_ptAnchor, m_ptRubber));
    if (auto* pen = dynamic_cast<CPen*>(oldPen))
        m_dcMem.SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(oldBrush))
        m_dcMem.SelectObject(brush);
    m_rectWork = m_rectRubber;
    m_rectWork.NormalizeRect();
    m_rectWork.InflateRect(1, 1);
    CRect band;
    before.NormalizeRect();
    band.UnionRect(before, CRect(m_ptAnchor, m_ptRubber));
    band.NormalizeRect();
    band.InflateRect(2, 2);
    InvalidateRect(ToWindow(band), TRUE);
}

// The arguments are unused: the line ends at m_ptRubber, as the drag last set it.
void CCartolinView::FinishLine(int, int) {
    CCartolinDoc* document = GetDocument();
    const int oldMode = m_dcMem.SetROP2(R2_COPYPEN);
    m_dcMem.SelectStockObject(BLACK_PEN);
    m_dcMem.SelectStockObject(BLACK_BRUSH);
    // The last rubber band goes first (exclusive or again), then the line itself.
    m_dcMem.SetROP2(R2_XORPEN);
    m_dcMem.SelectStockObject(WHITE_PEN);
    m_dcMem.MoveTo(m_ptAnchor);
    m_dcMem.LineTo(m_ptRubber);
    m_dcMem.SetROP2(R2_COPYPEN);
    m_dcMem.SelectStockObject(BLACK_PEN);
    CPen pen(document->m_nPenStyle, document->m_nPenWidth, document->m_crPenColor);
    CPen* old = m_dcMem.SelectObject(&pen);
    m_dcMem.MoveTo(m_ptAnchor);
    m_dcMem.LineTo(m_ptRubber);
    // The pen is a local, so it must leave m_dcMem before the function ends and destroys it.
    m_dcMem.SelectObject(old);
    document->m_pCurList->AddTail(new CMapLine(m_ptAnchor.x, m_ptAnchor.y, m_ptRubber.x,
                                               m_ptRubber.y, document->m_nPenWidth,
                                               document->m_crPenColor, document->m_nPenStyle));
    // An exclusive-or mode found on entry is not carried on; any other earlier mode is restored.
    m_dcMem.SetROP2(oldMode == R2_XORPEN ? R2_COPYPEN : oldMode);
    OnUpdate(nullptr, 0, nullptr);
}

// Erases with the old m_ptRubber and only then stores x, y as the final corner; in the other order
// the last band would stay in the picture.
void CCartolinView::FinishEllipse(int x, int y) {
    CCartolinDoc* document = GetDocument();
    // The last rubber band goes first (exclusive or again).
    m_dcMem.SetROP2(R2_XORPEN);
    m_dcMem.SelectStockObject(WHITE_PEN);
    m_dcMem.SelectStockObject(NULL_BRUSH);
    m_dcMem.Ellipse(CRect(m_ptAnchor, m_ptRubber));
    m_dcMem.SetROP2(R2_COPYPEN);
    m_dcMem.SelectStockObject(BLACK_PEN);
    m_dcMem.SelectStockObject(BLACK_BRUSH);
    CPen pen(document->m_nPenStyle, document->m_nPenWidth, document->m_crPenColor);
    CPen* oldPen = m_dcMem.SelectObject(&pen);
    CGdiObject* oldBrush = m_dcMem.SelectStockObject(NULL_BRUSH);
    m_ptRubber = CPoint(x, y);
    m_dcMem.Ellipse(CRect(m_ptAnchor, m_ptRubber));
    if (auto* brush = dynamic_cast<CBrush*>(oldBrush))
        m_dcMem.SelectObject(brush);
    m_dcMem.SelectObject(oldPen);
    document->m_pCurList->AddTail(new CMapCircle(m_ptAnchor.x, m_ptAnchor.y, m_ptRubber.x,
                                                 m_ptRubber.y, document->m_nPenWidth,
                                                 document->m_crPenColor, document->m_nPenStyle));
    CRect area(m_ptAnchor, m_ptRubber);
    area.NormalizeRect();
    // The outline's thickness spills outside its rectangle, so the area grows with the pen: width
    // 3 adds 5 units on each side.
    area.InflateRect(document->m_nPenWidth + 2, document->m_nPenWidth + 2);
    InvalidateRect(ToWindow(area), TRUE);
    OnUpdate(nullptr, 88, nullptr);
}

void CCartolinView::ShowPenWidthPicture() {
    CCartolinDoc* document = GetDocument();
    CMainFrame* frame = MainFrame();
    if (!document || !frame)
        return;
    // Widths outside 1 to 5 take the nearest end: 0 gives picture 409, 3 gives 411, 9 gives 413.
    const int width = std::clamp(document->m_nPenWidth, 1, 5);
    frame->SetPicture(static_cast<UINT>(408 + width));
}

// Returns a new unlocked block with header, colour table and pixels in one run, which the caller
// frees with GlobalFree. The result is null for a missing bitmap, a failed allocation or a failed
// pixel copy. A bitsPerPixel of 0 means the bitmap's own depth.
HDIB CCartolinView::BitmapToDIB(CBitmap* bitmap, DWORD compression, WORD bitsPerPixel,
                                CPalette* palette) {
    if (!bitmap || !*bitmap)
        return nullptr;
    BITMAP bm;
    bitmap->GetBitmap(&bm);
    if (bitsPerPixel == 0)
        bitsPerPixel = static_cast<WORD>(bm.bmPlanes * bm.bmBitsPixel);
    BITMAPINFOHEADER header;
    header.biSize = 40;
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = 1;
    header.biBitCount = bitsPerPixel;
    header.biCompression = compression;
    const int colors = bitsPerPixel == 1 ? 2 : bitsPerPixel == 4 ? 16 : bitsPerPixel == 8 ? 256 : 0;
    const std::size_t tableSize = static_cast<std::size_t>(colors) * 4;
    CDC dc;
    CPalette* selected = palette;
    CPalette defaultPalette;
    if (!selected) {
        defaultPalette.CreateHalftonePalette(nullptr);
        selected = &defaultPalette;
    }
    dc.SelectPalette(selected, FALSE);
    dc.RealizePalette();
    HDIB dib = GlobalAlloc(GHND, 40 + tableSize);
    if (!dib)
        return nullptr;
    auto* info = static_cast<BITMAPINFO*>(GlobalLock(dib));
    std::memcpy(static_cast<void*>(info), &header, 40);
    GetDIBits(&dc, bitmap, 0, static_cast<UINT>(bm.bmHeight), nullptr, info, DIB_RGB_COLORS);
    header = info->bmiHeader;
    // A size still at 0 is worked out with rows padded to four bytes: 10 pixels at 24 bits are 240
    // bits, so 271 / 32 * 4 = 32 bytes a row, and 5 rows take 160. A compressed format gets half
    // as much again, 240.
    if (header.biSizeImage == 0) {
        header.biSizeImage = static_cast<DWORD>(
            ((static_cast<DWORD>(bm.bmWidth) * bitsPerPixel + 31) / 32 * 4) * bm.bmHeight);
        if (compression != BI_RGB)
            header.biSizeImage = header.biSizeImage * 3 / 2;
    }
    GlobalUnlock(dib);
    const std::size_t total = 40 + tableSize + header.biSizeImage;
    HDIB grown = GlobalAlloc(GHND, total);
    if (!grown) {
        GlobalFree(dib);
        return nullptr;
    }
    auto* target = static_cast<BYTE*>(GlobalLock(grown));
    std::memcpy(target, GlobalLock(dib), 40 + tableSize);
    GlobalUnlock(dib);
    GlobalFree(dib);
    auto* targetInfo = reinterpret_cast<BITMAPINFO*>(target);
    // The block copied from the first allocation lacks the size worked out above; this header
    // carries it.
    std::memcpy(static_cast<void*>(targetInfo), &header, 40);
    if (!GetDIBits(&dc, bitmap, 0, static_cast<UINT>(bm.bmHeight), target + 40 + tableSize,
                   targetInfo, DIB_RGB_COLORS)) {
        GlobalUnlock(grown);
        GlobalFree(grown);
        return nullptr;
    }
    GlobalUnlock(grown);
    return grown;
}
