// The editing view's off-screen picture: the full render of a section, the
// partial render of a rectangle, the three grids, the white margins and
// the message of a picture that cannot be opened.

#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/dib_support.h"
#include "maps/map_objects.h"
#include "maps/map_tiles.h"
#include "maps/tile_catalogue.h"
#include "platform/core/file_errors.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/write_failure.h"
#include "platform/ui/boxes_after_paint.h"

#include <QPaintEngine>
#include <QPainter>

CCartolinView::OpenAnswer CCartolinView::ReportOpenError(int cause, const CString& path) {
    const auto why = static_cast<CFileException::Cause>(cause);
    if (vyx::WindowIsPainting()) {
        // Nobody can answer while the window paints: the drawing goes on
        // without the picture, and the user is told so afterwards.
        AfxMessageBox(vyx::DisplayPath(path) + " " + PictureFailure(why, vyx::PictureFault::none) +
                          "; the map is drawn without it.",
                      MB_OK | MB_ICONEXCLAMATION);
        return OpenAnswer::goOn;
    }
    // Only the user's Retry opens the file again: any other answer (a box
    // closed, one nobody was there to answer) ends the question as Cancel.
    const CString text = vyx::OpenErrorMessage(why, vyx::DisplayPath(path));
    return AfxMessageBox(text, MB_RETRYCANCEL | MB_ICONSTOP) == IDRETRY ? OpenAnswer::retry
                                                                        : OpenAnswer::cancel;
}

HDIB CCartolinView::ReadPictureOrAsk(const CString& path, bool* cancelled, vyx::PictureFault* fault,
                                     CMapPictures& pictures, CFileException::Cause* cause) {
    for (bool asked = false;; asked = true) {
        CFile file;
        CFileException error(CFileException::none, path);
        if (file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
            CDibPainter painter;
            return painter.ReadDIBFile(file, fault);
        }
        if (cause)
            *cause = error.m_cause;
        // One message per missing file: one the map's reading reported, or
        // an earlier render asked about, is drawn as missing. Retry opens
        // the file again, and asks again while it fails.
        if (!asked && !pictures.FirstReportOfMissing(path))
            return nullptr;
        switch (ReportOpenError(error.m_cause, path)) {
        case OpenAnswer::retry:
            continue;
        case OpenAnswer::cancel:
            if (cancelled)
                *cancelled = true;
            return nullptr;
        case OpenAnswer::goOn:
            return nullptr;
        }
    }
}

namespace {

void DrawObject(CDC* dc, CMapObject* object) {
    switch (object->m_nType) {
    case kTypeStroke:
        static_cast<CStroke*>(object)->Draw(dc, kDrawShapes);
        break;
    case kTypePolygon:
        static_cast<CPolyRgn*>(object)->Draw(dc, kDrawPolygons);
        break;
    case kTypeText:
        static_cast<CMapText*>(object)->Draw(dc, 0);
        break;
    case kTypeEncounter:
        static_cast<CMapEncounter*>(object)->Draw(dc, 0);
        break;
    case kTypeLine:
        static_cast<CMapLine*>(object)->Draw(dc, kDrawShapes);
        break;
    case kTypeEllipse:
        static_cast<CMapCircle*>(object)->Draw(dc, kDrawShapes);
        break;
    default:
        break;
    }
}

} // namespace

CRect CCartolinView::ObjectArea(CObject* object) {
    CRect area;
    // Pens are drawn about their points: half a wide pen lies outside them
    // (a pen of width 0 draws one pixel).
    int pen = -1;
    switch (static_cast<CMapObject*>(object)->m_nType) {
    case kTypeStroke:
    case kTypePolygon:
        area = static_cast<CStroke*>(object)->m_rectBounding;
        pen = static_cast<CStroke*>(object)->m_nPenWidth;
        break;
    case kTypeText:
        area = static_cast<CMapText*>(object)->m_rect;
        break;
    case kTypeEncounter:
        area = static_cast<CMapEncounter*>(object)->m_rect;
        break;
    case kTypeLine: {
        auto* line = static_cast<CMapLine*>(object);
        area = CRect(line->m_ptStart, line->m_ptEnd);
        pen = line->m_nPenWidth;
        break;
    }
    case kTypeEllipse: {
        auto* ellipse = static_cast<CMapCircle*>(object);
        area = CRect(ellipse->m_ptCorner1, ellipse->m_ptCorner2);
        pen = ellipse->m_nPenWidth;
        break;
    }
    case kTypeRiverPiece:
    case kTypeRoadPiece:
        area = static_cast<CRivRoad*>(object)->m_rect;
        break;
    case kTypeTile:
        area = static_cast<CPic*>(object)->m_rect;
        break;
    default:
        break;
    }
    area.NormalizeRect();
    if (pen >= 0)
        area.InflateRect(pen / 2 + 1, pen / 2 + 1);
    return area;
}

bool CCartolinView::DrawsInColours() {
    QPainter* painter = m_dcMem.Painter();
    return painter && painter->paintEngine() &&
           painter->paintEngine()->type() == QPaintEngine::Raster;
}

QImage CCartolinView::KeptPicture(HDIB work, const CRect& rect) {
    CRect device = rect;
    m_dcMem.LPtoDP(&device);
    return m_cellPictures.Picture(work, nullptr, nullptr, 0, device.Width(), device.Height());
}

bool CCartolinView::PaintKeptPiece(CRivRoad& piece, const CRect& rect) {
    const HDIB mask = Preloaded(piece.m_nKind);
    // A mask of another size is cut to the picture's: the ordinary way.
    if (!DrawsInColours() || DIBWidthOf(mask) != DIBWidthOf(piece.m_hDIB) ||
        DIBHeightOf(mask) != DIBHeightOf(piece.m_hDIB))
        return false;
    const QImage picture = KeptPicture(piece.m_hDIB, rect);
    const QImage shape = KeptPicture(mask, rect);
    if (picture.isNull() || shape.isNull())
        return false;
    const CRect whole(0, 0, picture.width(), picture.height());
    m_dcMem.SetStretchBltMode(COLORONCOLOR);
    // The masked painting's three steps, without converting or stretching.
    m_dcMem.DrawImageRop(rect, picture, whole, SRCINVERT);
    m_dcMem.DrawImageRop(rect, shape, whole, SRCAND);
    m_dcMem.DrawImageRop(rect, picture, whole, SRCINVERT);
    return true;
}

CString CCartolinView::CellFolder(const CPic& cell) const {
    return cell.m_bCustom ? CString(m_strInstallDir + "\\Map\\CusIcons\\") : m_strIconsDir;
}

BOOL CCartolinView::RenderCell(CCartolinDoc& document, CPic& cell) {
    if (cell.m_nCell >= 0 && cell.m_nCell < CCartolinDoc::kCells)
        document.m_acGrid[cell.m_nCell] = cell.m_cCode;
    return DrawCell(cell) ? TRUE : FALSE;
}

bool CCartolinView::DrawCell(const CPic& cell) {
    bool cancelled = false;
    CString failure;
    const CString folder = CellFolder(cell);
    const bool ownFile = !cell.m_bPreloaded || cell.m_bCustom;
    const HDIB work = ownFile ? MapPicture(folder + cell.m_strFile, &cancelled, &failure)
                              : Preloaded(cell.m_nPreloadIndex);
    // A cell is known to lack its picture even when the drawing stops at it.
    if (!work && ownFile && !cell.m_strFile.IsEmpty())
        m_cellsWithoutPicture[cell.m_nCell] = {cell.m_strFile, failure};
    else
        m_cellsWithoutPicture.erase(cell.m_nCell);
    if (cancelled)
        return false;
    const int turns =
        cell.m_nQuarterTurns >= 1 && cell.m_nQuarterTurns <= 3 ? cell.m_nQuarterTurns : 0;
    // Each turn turns the picture into a fresh copy of this one; without
    // it the cell lacks its picture as surely as without its own.
    HDIB again = nullptr;
    if (turns && work) {
        const CString againFile = cell.m_bPreloaded ? cell.m_strFile : CString("Inn.BMP");
        again = MapPicture((cell.m_bPreloaded ? folder : m_strIconsDir) + againFile, &cancelled,
                           &failure);
        if (!again)
            m_cellsWithoutPicture[cell.m_nCell] = {againFile, failure};
        if (cancelled)
            return false;
    }
    const HDIB back = cell.m_bPreloaded ? nullptr : Preloaded(cell.m_nPreloadIndex);
    m_hWorkDIB = work;
    if (back)
        m_hBackDIB = back;
    m_rectWork = Widened(cell.m_rect);
    CRect device = m_rectWork;
    m_dcMem.LPtoDP(&device);
    const QImage picture =
        m_cellPictures.Picture(work, again, back, turns, device.Width(), device.Height());
    if (!picture.isNull()) {
        m_dcMem.SetStretchBltMode(COLORONCOLOR);
        m_dcMem.DrawImageRop(m_rectWork, picture, CRect(0, 0, picture.width(), picture.height()),
                             SRCCOPY);
    }
    return true;
}

void CCartolinView::PaintWork(BOOL useMask, HDIB mask) {
    if (m_hWorkDIB)
        PaintDIB(&m_dcMem, useMask, m_rectWork, m_hWorkDIB, mask,
                 CRect(0, 0, DIBWidthOf(m_hWorkDIB), DIBHeightOf(m_hWorkDIB)), m_pPalette);
}

void CCartolinView::PaintPiece(CRivRoad& piece) {
    m_hWorkDIB = piece.m_hDIB;
    m_rectWork = piece.m_rect;
    if (m_rectWork.left < 20)
        m_rectWork.left = 20;
    if (!PaintKeptPiece(piece, m_rectWork))
        PaintWork(TRUE, Preloaded(piece.m_nKind));
}

void CCartolinView::RenderSection() {
    CCartolinDoc* document = GetDocument();
    if (!document || !document->m_pCurList || !m_bBitmapReady)
        return;
    // Each picture file is looked at once in a render, however many cells show it.
    const CMapPictures::Pass pass(*document);
    m_cellsWithoutPicture.clear();
    m_bRenderCancelled = false;
    m_rectUnfinished.SetRectEmpty();
    // The margins are painted white at the end; only the map is cleared first.
    m_dcMem.FillSolidRect(InsideMargins(), RGB(255, 255, 255));
    const CRect made(CPoint(0, 0), m_sizeMade);
    m_dcMem.SetBkMode(TRANSPARENT);
    CObList& list = *document->m_pCurList;
    for (POSITION p = list.GetHeadPosition(); p;) {
        auto* object = static_cast<CMapObject*>(list.GetNext(p));
        if (object->m_nType == kTypeTile) {
            auto* cell = static_cast<CPic*>(object);
            // A cell the picture does not hold yet only gives its grid code;
            // it is drawn when the picture grows over it.
            CRect meet;
            if (!meet.IntersectRect(Widened(cell->m_rect), made)) {
                if (cell->m_nCell >= 0 && cell->m_nCell < CCartolinDoc::kCells)
                    document->m_acGrid[cell->m_nCell] = cell->m_cCode;
                continue;
            }
            if (!RenderCell(*document, *cell)) {
                m_bRenderCancelled = true;
                // A cancelled render still leaves white margins, and the
                // window's next paint draws the map again whole (what it
                // asked about then drawn without a word).
                PaintMargins();
                LeaveUnfinished(made);
                return;
            }
            continue;
        }
        if (object->m_nType == kTypeRiverPiece || object->m_nType == kTypeRoadPiece) {
            PaintPiece(*static_cast<CRivRoad*>(object));
            continue;
        }
        // Objects in front of the first cell are drawn too (they used to be dropped).
        DrawObject(&m_dcMem, object);
    }
    DrawGrid();
    PaintMargins();
    Invalidate(TRUE);
}

bool CCartolinView::RenderRect(CRect rect) {
    CCartolinDoc* document = GetDocument();
    if (!document || !document->m_pCurList || !m_bBitmapReady)
        return true;
    CRect normal = rect;
    normal.NormalizeRect();
    // Only the rectangle changes: a neighbour cell that meets it is not
    // painted whole over the objects beside it, and everything drawn over
    // the rectangle is drawn again, in list order.
    const int saved = m_dcMem.SaveDC();
    m_dcMem.IntersectClipRect(normal);
    const CMapPictures::Pass pass(*document);
    bool finished = true;
    CObList& list = *document->m_pCurList;
    for (POSITION p = list.GetHeadPosition(); p;) {
        auto* object = static_cast<CMapObject*>(list.GetNext(p));
        CRect meet;
        if (object->m_nType == kTypeTile) {
            auto* cell = static_cast<CPic*>(object);
            if (!meet.IntersectRect(Widened(cell->m_rect), normal))
                continue;
            // A cell is drawn as the whole render draws it (turned, over
            // its terrain); a cancelled picture question ends the part,
            // which leaves the picture unfinished.
            if (!RenderCell(*document, *cell)) {
                m_bRenderCancelled = true;
                LeaveUnfinished(normal);
                finished = false;
                break;
            }
            continue;
        }
        if (!meet.IntersectRect(ObjectArea(object), normal))
            continue;
        if (object->m_nType == kTypeRiverPiece || object->m_nType == kTypeRoadPiece) {
            PaintPiece(*static_cast<CRivRoad*>(object));
            continue;
        }
        // Labels are painted again too, so a changed cell does not hide them.
        DrawObject(&m_dcMem, object);
    }
    DrawGrid();
    PaintMargins();
    m_dcMem.RestoreDC(saved);
    InvalidateRect(ToWindow(normal), TRUE);
    return finished;
}

void CCartolinView::LeaveUnfinished(const CRect& part) {
    if (m_rectUnfinished.IsRectEmpty())
        m_rectUnfinished = part;
    else
        m_rectUnfinished.UnionRect(m_rectUnfinished, part);
}

void CCartolinView::FinishPicture() {
    if (m_rectUnfinished.IsRectEmpty())
        return;
    const CRect part = m_rectUnfinished;
    m_rectUnfinished.SetRectEmpty();
    RenderRect(part);
}

void CCartolinView::DrawGrid() {
    switch (m_nGrid) {
    case 0:
        DrawSquareGrid();
        break;
    case 1:
        DrawHexGrid(nullptr);
        break;
    default:
        DrawBorder();
        break;
    }
}

CRect CCartolinView::InsideMargins() const {
    return CRect(20, 20, m_sizeMap.cx + 21, m_sizeMap.cy + 21);
}

void CCartolinView::PaintMargins() {
    const int cx = m_sizeMap.cx;
    const int cy = m_sizeMap.cy;
    const int w = m_sizeBitmap.cx;
    const int h = m_sizeBitmap.cy;
    m_bMarginsDirty = 0;
    for (const CRect& margin :
         {CRect(0, 0, w, 20), CRect(0, 0, 20, h), CRect(cx + 21, 0, w, h), CRect(0, cy + 21, w, h)})
        m_dcMem.FillSolidRect(margin, RGB(255, 255, 255));
}

void CCartolinView::DrawSquareGrid() {
    const int cx = m_sizeMap.cx;
    const int cy = m_sizeMap.cy;
    for (int x = 20; x <= cx + 20; x += 50) {
        m_dcMem.MoveTo(x, 20);
        m_dcMem.LineTo(x, cy + 20);
    }
    for (int y = 20; y <= cy + 20; y += 50) {
        m_dcMem.MoveTo(20, y);
        m_dcMem.LineTo(cx + 20, y);
    }
}

void CCartolinView::DrawBorder() {
    const int cx = m_sizeMap.cx;
    const int cy = m_sizeMap.cy;
    auto line = [this](int x1, int y1, int x2, int y2) {
        m_dcMem.MoveTo(x1, y1);
        m_dcMem.LineTo(x2, y2);
    };
    line(20, 20, 20, cy + 21);
    line(20, 20, cx + 21, 20);
    line(20, cy + 21, cx + 21, cy + 21);
    line(cx + 21, 20, cx + 21, cy + 21);
}

void CCartolinView::DrawHexGrid(CDC*) {
    DrawBorder();
    const int cx = m_sizeMap.cx;
    const int cy = m_sizeMap.cy;
    if (cy <= 20)
        return;
    auto line = [this](int x1, int y1, int x2, int y2) {
        m_dcMem.MoveTo(x1, y1);
        m_dcMem.LineTo(x2, y2);
    };
    bool even = true;
    for (int y = 20; y < cy; y += 30, even = !even)
        for (int x = 20; x < cx; x += 90) {
            if (even) {
                line(x, y, x + 15, y + 30);
                if (x < cx - 30) {
                    line(x + 60, y, x + 45, y + 30);
                    line(x + 15, y + 30, x + 45, y + 30);
                } else {
                    line(x + 15, y + 30, x + 30, y + 30);
                }
            } else {
                line(x + 15, y, x, y + 30);
                if (x < cx - 120) {
                    line(x + 45, y, x + 60, y + 30);
                    line(x + 60, y + 30, x + 90, y + 30);
                } else {
                    line(x, y + 30, x - 30, y + 30);
                    line(x - 30, y + 30, x - 45, y);
                }
            }
        }
}
