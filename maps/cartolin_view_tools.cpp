// The mouse tools: the view's first update, the cursor, the three left
// button handlers for every tool, texts and the small tool commands.

#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/main_frame.h"
#include "maps/map_dialogs.h"
#include "maps/map_tiles.h"
#include "maps/tile_catalogue.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"

namespace {

// The pen tool keeps its variants apart by cursor alone: OnLButtonDown picks the kind of stroke
// and MakeStrokePen its pen by comparing m_nCursor with these three values. Setting another cursor
// while the pen tool is active therefore changes what is drawn.
constexpr UINT kEraserCursor = 375;
constexpr UINT kRiverCursor = 254;
constexpr UINT kRoadCursor = 252;

} // namespace

// A document with a path name takes its saved level and goes through OnChangeSection; one without
// a path starts from the fill picture of its level instead. With no document at all, both branches
// are skipped and only the general setup runs.
void CCartolinView::OnInitialUpdate() {
    CCartolinDoc* document = GetDocument();
    CMainFrame* frame = MainFrame();
    m_bTileBarShown = 1;
    {
        CClientDC dc(this);
        m_nBitsPerPixel = dc.GetDeviceCaps(BITSPIXEL);
    }
    if (frame)
        frame->m_wndComboBar.m_wndGridBox.SetCurSel(0);
    m_hTurnDIB = MapPicture(m_strIconsDir + "tavern.bmp");
    GetClientRect(&m_rectClient);
    if (document)
        m_sizeMap = document->m_sizeMap;
    if (frame)
        frame->m_wndComboBar.m_wndSectionBox.SetCurSel(4);
    m_nSection = 4;
    // For a map of 750 by 1000 this gives 811 by 1050 when m_bNewShell is set and 990 by 1280
    // otherwise.
    const CSize total =
        m_bNewShell ? CSize(811, m_sizeMap.cy + 50) : CSize(m_sizeMap.cx + 240, m_sizeMap.cy + 280);
    SetScrollSizes(MM_LOENGLISH, total, CSize(200, 200), CSize(20, 20));
    if (document && !document->GetPathName().IsEmpty()) {
        m_nLevel = document->m_nLevel;
        if (frame) {
            frame->m_wndComboBar.m_wndLevelBox.SetCurSel(m_nLevel);
            frame->SetLevel(m_nLevel);
        }
        m_nSection = 4;
        OnChangeSection();
        // Label codes go on after the highest code in the map.
        int highest = 0;
        for (int section = 0; section < kSectionCount; ++section) {
            CObList* list = document->SectionList(section);
            for (POSITION p = list->GetHeadPosition(); p;) {
                auto* object = static_cast<CMapObject*>(list->GetNext(p));
                if (object->m_nType != kTypeEncounter)
                    continue;
                // The search runs from number to code, trying each number until the text matches.
                // An encounter whose text is none of these codes leaves the highest number as it
                // was.
                for (int n = 1; n <= 676; ++n)
                    if (LabelCode(n) == static_cast<CMapEncounter*>(object)->m_strText &&
                        n > highest)
                        highest = n;
            }
        }
        // With codes number 3 and number 12 in the map the next label is number 13: gaps are not
        // filled. A map without coded labels starts at 1.
        m_nNextLabel = highest + 1;
    } else if (document) {
        m_nNextLabel = 1;
        m_nZoom = 0;
        m_nLevel = document->m_nLevel;
        const int fill = FillIndexOfLevel(m_nLevel);
        if (frame)
            frame->SetLevel(m_nLevel);
        document->SelectSection(4);
        m_sizeBitmap =
            BitmapSize(CSize(GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)),
                       document->m_sizeMap);
        // Both members hold the same handle here, so freeing the picture through one would leave
        // the other dangling.
        m_hFillDIB = m_hBackDIB = Preloaded(fill);
        FillCells(m_nLevel, false);
    }
    if (frame)
        frame->m_bUndo = 0;
    // Cleared after the setup above, so a step counted while the map was being prepared does not
    // remain.
    m_nUndoCount = 0;
    BuildViewPalette();
}

// Returning TRUE ends the message here; the default handling would put the window class's cursor
// back over the tool's.
BOOL CCartolinView::OnSetCursor(CWnd*, UINT, UINT) {
    if (CWinApp* app = AfxGetApp())
        SetCursor(app->LoadCursor(m_nCursor));
    return TRUE;
}

// Turns the click into a map point and starts the active tool. Tools that can be dragged leave
// m_bButtonUp at 0 or, for the pen, m_bStrokeDone at 0, and OnMouseMove and OnLButtonUp carry on
// from those flags.
void CCartolinView::OnLButtonDown(UINT, CPoint point) {
    CCartolinDoc* document = GetDocument();
    if (!document || !document->m_pCurList)
        return;
    m_ptPenLastLogical = point;
    CPoint p = point;
    if (m_nZoom) {
        p.x = ZoomX(point.x);
        p.y = ZoomY(point.y);
    }
    // The rubber rectangle stays in unzoomed window coordinates, while the anchor points below
    // include the scroll offset. Mixing the two shifts a shape by the scroll position.
    m_rectRubber = CRect(p, p);
    // Zoom is undone first and the scroll offset added after. Unzoomed, a click at (100, 50) with
    // the view scrolled by (300, 200) is the map point (400, 250).
    const CPoint m(p.x + m_nScrollX, p.y + m_nScrollY);
    m_ptAnchor = m_ptRubber = m_ptLastMouse = m;
    const int width = m_sizeMap.cx;
    const int height = m_sizeMap.cy;
    switch (m_nTool) {
    case kTile:
        // A drag starts only when the first tile was placed: OnMouseMove asks for both the cleared
        // flag and the capture before it places more.
        if (PlaceTile(m.x, m.y)) {
            m_bButtonUp = 0;
            SetCapture();
        }
        break;
    case kText:
        if (m.x <= width && m.y <= height) {
            PlaceText(m.x, m.y);
            UndoStep();
        }
        break;
    case kPen:
        // The page lies 20 units in from the picture's edge, so for a map 750 wide a stroke may
        // start at x from 20 to 770. A press outside starts nothing.
        if (m.x >= 20 && m.x <= width + 20 && m.y >= 20 && m.y <= height + 20) {
            m_bStrokeDone = 0;
            // One of the two pointers is set and the other nulled on each press. The move and
            // release handlers take m_pPolygon when it is not null, so a polygon left from an
            // earlier drag would otherwise receive the new points.
            if (!m_bFilledPolygon) {
                m_pPolygon = nullptr;
                m_pStroke = m_nCursor == kEraserCursor  ? document->AddEraserStroke()
                            : m_nCursor == kRiverCursor ? document->AddRiverStroke()
                            : m_nCursor == kRoadCursor  ? document->AddRoadStroke()
                                                        : document->AddStroke();
                m_pStroke->m_pointArray.push_back(m);
            } else {
                m_pStroke = nullptr;
                m_pPolygon = document->AddPolygon();
                m_pPolygon->m_pointArray.push_back(m);
            }
            SetCapture();
            m_ptPenLast = m;
            // This device context lives for the whole drag and is prepared with the view's
            // mapping, so that DPtoLP gives positions that match the scrolled window. OnLButtonUp
            // releases it.
            m_penWindowDC = std::make_unique<CClientDC>(this);
            OnPrepareDC(m_penWindowDC.get());
            CPoint logical = point;
            m_penWindowDC->DPtoLP(&logical);
            m_ptPenLastLogical = logical;
        }
        break;
    case kZoom:
        ZoomAt(m.x, m.y);
        return; // zooming leaves the modified flag alone
    case kEncounter:
        if (m.x <= width && m.y <= height) {
            PlaceEncounter(m.x, m.y);
            UndoStep();
        }
        break;
    case kArrow:
        FollowMapLink(m.x, m.y);
        EditEncounterLabel(m.x, m.y);
        break;
    case kEllipse:
    case kLine:
        // Nothing is drawn yet: the anchor stored above is enough for the moves to stretch the
        // shape and for the release to finish it.
        m_bButtonUp = 0;
        break;
    case kRiverPiece:
        m_bButtonUp = 0;
        PlaceRiverPiece(m.x, m.y);
        // The undo step is taken at the press. Neither the moves nor the release call UndoStep for
        // the pieces, so a drag asks for it once.
        UndoStep();
        break;
    case kRoadPiece:
        m_bButtonUp = 0;
        PlaceRoadPiece(m.x, m.y);
        UndoStep();
        break;
    default:
        break;
    }
    // The document is fetched again instead of reusing the pointer from the top, so the flag goes
    // to whatever the view holds after the tool has run.
    if (CCartolinDoc* still = GetDocument())
        still->SetModifiedFlag();
}

namespace {

// The pen of a drag and of its last segment, by the cursor.
void MakeStrokePen(CPen& pen, UINT cursor, const CCartolinDoc& document) {
    // Erasing is a stroke like the others, drawn in white 9 wide. A road is white as well, but
    // only 5 wide.
    if (cursor == kEraserCursor)
        pen.CreatePen(document.m_nPenStyle, 9, RGB(255, 255, 255));
    else if (cursor == kRiverCursor)
        pen.CreatePen(document.m_nPenStyle, 7, RGB(0, 0, 255));
    else if (cursor == kRoadCursor)
        pen.CreatePen(document.m_nPenStyle, 5, RGB(255, 255, 255));
    else
        pen.CreatePen(document.m_nPenStyle, document.m_nPenWidth, document.m_crPenColor);
}

} // namespace

// Draws one piece of the drag twice: into the memory picture in map coordinates and, when there is
// a window device context, straight onto the window in logical ones. Each side has its own last
// point, and both move on together at the end.
void CCartolinView::DrawPenSegment(const CCartolinDoc& document, CPoint m, CPoint client) {
    CPen pen;
    MakeStrokePen(pen, m_nCursor, document);
    CPen* old = m_dcMem.SelectObject(&pen);
    m_dcMem.MoveTo(m_ptPenLast);
    m_dcMem.LineTo(m);
    // The old pen goes back before the local one is destroyed, since GDI does not delete a pen
    // that is still selected.
    m_dcMem.SelectObject(old);
    CPoint logical = client;
    if (m_penWindowDC) {
        m_penWindowDC->DPtoLP(&logical);
        CPen* oldWindow = m_penWindowDC->SelectObject(&pen);
        m_penWindowDC->MoveTo(m_ptPenLastLogical);
        m_penWindowDC->LineTo(logical);
        m_penWindowDC->SelectObject(oldWindow);
    }
    // The next paint shows the segment from the picture.
    CRect changed(m_ptPenLast, m);
    // A drag up or to the left gives a reversed rectangle, and a level segment has no height. From
    // (100, 80) to (140, 80) the inflated area is 88 to 152 by 68 to 92, which leaves room for the
    // pen's thickness.
    changed.NormalizeRect();
    changed.InflateRect(12, 12);
    InvalidateRect(ToWindow(changed), FALSE);
    m_ptPenLast = m;
    m_ptPenLastLogical = logical;
}

void CCartolinView::OnMouseMove(UINT, CPoint point) {
    CCartolinDoc* document = GetDocument();
    if (!document)
        return;
    CPoint p = point;
    if (m_nZoom) {
        p.x = ZoomX(point.x);
        p.y = ZoomY(point.y);
    }
    // Only the far corner follows the mouse; the near one stays where OnLButtonDown put it.
    m_rectRubber.right = p.x;
    m_rectRubber.bottom = p.y;
    const CPoint m(p.x + m_nScrollX, p.y + m_nScrollY);
    const bool captured = GetCapture() == this;
    switch (m_nTool) {
    case kTile:
        if (!m_bButtonUp && captured) {
            m_ptLastMouse = m;
            PlaceTile(m.x, m.y);
        }
        break;
    case kPen: {
        // Remembers that the pointer touched or crossed the page edge, so that OnLButtonUp paints
        // the margins over whatever the stroke left there.
        if (!(m.x > 20 && m.x < m_sizeMap.cx + 20 && m.y > 20 && m.y < m_sizeMap.cy + 20))
            m_bMarginsDirty = 1;
        if (!captured || m_bStrokeDone)
            break;
        CStroke* stroke = m_pPolygon ? m_pPolygon : m_pStroke;
        if (!stroke)
            break;
        stroke->m_pointArray.push_back(m);
        DrawPenSegment(*document, m, point);
        break;
    }
    case kEllipse:
        if (!m_bButtonUp)
            RubberEllipse(m.x, m.y);
        break;
    case kLine:
        if (!m_bButtonUp)
            RubberLine(m.x, m.y);
        break;
    case kRiverPiece:
        if (!m_bButtonUp)
            PlaceRiverPiece(m.x, m.y);
        break;
    case kRoadPiece:
        if (!m_bButtonUp)
            PlaceRoadPiece(m.x, m.y);
        break;
    default:
        break;
    }
}

void CCartolinView::OnLButtonUp(UINT, CPoint point) {
    CCartolinDoc* document = GetDocument();
    if (!document)
        return;
    const CPoint m = MapPoint(point);
    const bool inside = m.x > 20 && m.x < m_sizeMap.cx + 20 && m.y > 20 && m.y < m_sizeMap.cy + 20;
    switch (m_nTool) {
    case kTile:
        ReleaseCapture();
        m_bButtonUp = 1;
        DrawGrid();
        Invalidate(TRUE);
        break;
    case kPen: {
        if (m_bStrokeDone)
            break;
        // Set before the rest, so that a second release without a new press in between does not
        // finish the same stroke twice.
        m_bStrokeDone = 1;
        if (GetCapture() != this)
            break;
        CStroke* stroke = m_pPolygon ? m_pPolygon : m_pStroke;
        // The last segment with the pen of the drag (the eraser's too).
        DrawPenSegment(*document, m, point);
        m_penWindowDC.reset();
        if (stroke) {
            // The end point goes in before FinishStroke, so the finished stroke, and the polygon's
            // point count below, include it.
            stroke->m_pointArray.push_back(m);
            stroke->FinishStroke();
        }
        if (m_pPolygon) {
            m_pPolygon->m_nPoints = static_cast<int>(m_pPolygon->m_pointArray.size());
            m_rectWork = m_pPolygon->m_rectBounding;
            // Until now the drag has shown only the outline; the polygon itself is drawn once its
            // points are complete. Grid and margins follow, so they end up on top.
            m_pPolygon->Draw(&m_dcMem, kDrawPolygons);
        }
        DrawGrid();
        if (m_bMarginsDirty)
            PaintMargins();
        OnUpdate(nullptr, 0, nullptr);
        ReleaseCapture();
        UndoStep();
        break;
    }
    case kEllipse:
    case kLine:
        m_bButtonUp = 1;
        if (m_nTool == kEllipse)
            FinishEllipse(m.x, m.y);
        else
            FinishLine(m.x, m.y);
        UndoStep();
        if (!inside) {
            m_bMarginsDirty = 0;
            PaintMargins();
        }
        break;
    case kRiverPiece:
    case kRoadPiece:
        m_bButtonUp = 1;
        DrawGrid();
        m_bMarginsDirty = 0;
        PaintMargins();
        OnUpdate(nullptr, 0, nullptr);
        break;
    default:
        break;
    }
}

// Adds a text object to the current section's list, then measures it. Its rectangle is known only
// once its own font is selected into the memory picture, so that has to happen before the object
// is drawn and its area invalidated.
void CCartolinView::PlaceText(int x, int y) {
    CCartolinDoc* document = GetDocument();
    auto* text = new CMapText(x, y, m_strText, m_crText, m_strTextLink, 0, 0, 0, 0, m_strFaceName,
                              m_nFontSize, m_nFontWeight, m_bItalic, m_bUnderline, m_bStrikeOut);
    document->m_pCurList->AddTail(text);
    CFont font;
    font.CreateFontIndirect(&text->m_logFont);
    CFont* old = m_dcMem.SelectObject(&font);
    m_dcMem.SetBkMode(TRANSPARENT);
    m_dcMem.SetTextColor(m_crText);
    const CSize extent = m_dcMem.GetTextExtent(m_strText);
    text->m_rect = CRect(x, y, x + extent.cx, y + extent.cy);
    // The local font must not stay selected when it goes out of scope, hence the stock font if
    // there was no earlier one.
    m_dcMem.SelectObject(old ? old : static_cast<CFont*>(GetStockObject(SYSTEM_FONT)));
    text->Draw(&m_dcMem, 0);
    m_rectWork = text->m_rect;
    InvalidateRect(ToWindow(m_rectWork), TRUE);
}

void CCartolinView::OnText() {
    m_nCheckedCmd = 32788;
    if (CMainFrame* frame = MainFrame())
        frame->SetPicture(IDB_PEN_NONE);
    CMapTextDlg dialog(this);
    dialog.m_bItalic = m_bItalic;
    dialog.m_bUnderline = m_bUnderline;
    dialog.m_bStrikeOut = m_bStrikeOut;
    dialog.m_bBold = m_bBold;
    dialog.m_crColor = m_crText;
    dialog.m_nWeight = m_nFontWeight;
    dialog.m_nHeight = m_nFontSize;
    dialog.m_strFace = m_strFaceName;
    dialog.m_strStyle = m_strFontStyle;
    // Cancelling keeps the former tool, cursor and text settings; the choices are copied back only
    // on OK.
    if (dialog.DoModal() != IDOK)
        return;
    m_nTool = kText;
    m_nCursor = 160;
    m_strText = dialog.m_strText;
    m_bItalic = dialog.m_bItalic;
    m_bUnderline = dialog.m_bUnderline;
    m_bStrikeOut = dialog.m_bStrikeOut;
    m_bBold = dialog.m_bBold;
    m_crText = dialog.m_crColor;
    m_nFontWeight = dialog.m_nWeight;
    m_nFontSize = dialog.m_nHeight;
    m_strFaceName = dialog.m_strFace;
    m_strFontStyle = dialog.m_strStyle;
    if (dialog.m_bHotSpot && !dialog.m_strMapPath.IsEmpty())
        m_strTextLink = dialog.m_strMapPath;
}

void CCartolinView::OnPen() {
    m_nCheckedCmd = 32831;
    m_nTool = kPen;
    m_bFilledPolygon = 0;
    // This is none of the three special cursors, so presses make plain strokes with the document's
    // own pen width and colour.
    m_nCursor = 159;
    ShowPenWidthPicture();
}

void CCartolinView::OnLine() {
    m_nCheckedCmd = 33018;
    m_nTool = kLine;
    m_nCursor = 395;
    ShowPenWidthPicture();
}

void CCartolinView::OnEllipse() {
    m_nCheckedCmd = 33019;
    m_nTool = kEllipse;
    // The line tool uses the same cursor, so only m_nTool tells the two apart.
    m_nCursor = 395;
    ShowPenWidthPicture();
}

void CCartolinView::OnToggleTileBar() {
    // The flag mirrors the frame's bar and starts at 1 in OnInitialUpdate; the two stay in step
    // only while both are toggled together.
    m_bTileBarShown = m_bTileBarShown ? 0 : 1;
    if (CMainFrame* frame = MainFrame()) {
        frame->ToggleTileBar();
        frame->RecalcLayout();
    }
}
