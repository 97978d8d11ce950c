// Tiles: the tile commands of the three tile bars and the compass, the
// placement of a tile with its history and the joining of wall pieces,
// the right button's turns and variants, and custom tiles.

#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/dib_support.h"
#include "maps/main_frame.h"
#include "maps/map_dialogs.h"
#include "maps/tile_catalogue.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/qt_services.h"

namespace {

// These cursors make PlaceTile ask PlaceOpening first, before the undo history or the cell list is
// touched.
bool IsOpeningCursor(UINT cursor) {
    switch (cursor) {
    case 153:
    case 155:
    case 156:
    case 163:
    case 172:
    case 173:
    case 330:
        return true;
    default:
        return false;
    }
}

// With one of these cursors the picture file is worked out from the neighbouring cells by
// JoinWallPieces, so the file that OnTileCommand stored is replaced at each placing.
bool IsWallPieceCursor(UINT cursor) {
    return cursor == 447 || cursor == 450 || cursor == 433;
}

constexpr UINT kCompassCursor = 454;

// Settlement pictures a right click swaps for their variant.
const char* const kVariantPictures[] = {
    "palac1a.BMP",  "fort.BMP",    "tower1.BMP",   "capitol.BMP",  "castle.BMP",   "camp.BMP",
    "town.BMP",     "village.BMP", "city.BMP",     "lthouse2.BMP", "ruins.BMP",    "palac2.BMP",
    "fort2.BMP",    "tower12.BMP", "capitol2.BMP", "castle2.BMP",  "camp2.BMP",    "town2.BMP",
    "village2.BMP", "city2.BMP",   "lthouse3.BMP", "ruins2.BMP",   "waterfal.BMP", "waterfl2.BMP"};

bool HasVariant(const CString& name) {
    for (const char* picture : kVariantPictures)
        if (name == picture)
            return true;
    return false;
}

} // namespace

// Sets up the state that PlaceTile reads later; nothing is drawn here. The pen leaves early, so
// the current file, code and preload index stay as the last tile command left them.
void CCartolinView::OnTileCommand(UINT id) {
    const TileButton* button = FindTileCommand(id);
    if (!button)
        return;
    const TileSelection s = SelectTile(*button, m_bNewShell != 0);
    m_nCheckedCmd = s.checkedCommand;
    m_nTool = s.tool;
    m_nCursor = s.cursor;
    if (s.tool == kPen) {
        // Older systems draw rivers and roads as pen strokes.
        m_bFilledPolygon = 0;
        return;
    }
    m_strCurFile = m_strFilePrefix + s.file;
    // A selection that brings no code or preload index of its own keeps the previous one.
    if (s.setsCode)
        m_cCurCode = s.code;
    if (s.setsPreload)
        m_nCurPreload = s.preload;
    m_bCurPreloaded = s.preloaded;
    if (s.tool == kTile)
        m_bCurCustom = 0;
    // A negative number means the selection has no work picture, and m_hWorkDIB stays as it is.
    if (s.workPicture >= 0)
        m_hWorkDIB = Preloaded(s.workPicture);
}

void CCartolinView::UndoStep() {
    if (CCartolinDoc* document = GetDocument())
        m_pHistoryList = document->m_pCurList;
    // The count stops at 3 because PlaceTile keeps three undo slots; a fourth step pushes out the
    // oldest slot instead.
    if (m_nUndoCount < 3) {
        ++m_nUndoCount;
        if (CMainFrame* frame = MainFrame())
            frame->m_bUndo = 1;
    }
}

// Replaces the cell object under the point by a new one with the current tile. Returns 0 only when
// an opening is refused; a point outside the cells or a repeated placing also gives 1.
BOOL CCartolinView::PlaceTile(int x, int y) {
    // JoinWallPieces only ever sets these flags, so leftovers from the last placing would rejoin
    // the wrong neighbours.
    m_bRejoinNorth = m_bRejoinEast = m_bRejoinSouth = m_bRejoinWest = 0;
    CCartolinDoc* document = GetDocument();
    CPic* c = CellAt(CPoint(x, y));
    if (!document || !c)
        return 1;
    m_ptLastTile = CPoint(x, y);
    // Placing the same file again on the cell placed last must not use up an undo slot.
    if (c->m_rect == m_rectLastTile && c->m_strFile == m_strCurFile)
        return 1;
    // Whatever code PlaceOpening leaves in m_cCurCode is for this tile only; the code kept here is
    // put back once the tile is stored.
    char s = m_cCurCode;
    // A refusal comes before UndoStep, so the history is untouched; only the tool, the cursor and
    // the two codes are put back.
    if (IsOpeningCursor(m_nCursor) && !PlaceOpening(c->m_nCell, m_cCurCode)) {
        AfxMessageBox("You cannot place this tile at that location.", MB_OK | MB_ICONEXCLAMATION);
        m_nTool = kTile;
        m_nCursor = m_nCursorBeforeFocus;
        if (c->m_nCell >= 0 && c->m_nCell < CCartolinDoc::kCells)
            document->m_acGrid[c->m_nCell] = m_cOldCellCode;
        m_cCurCode = m_cAskedCode;
        return 0;
    }
    UndoStep();
    m_rectLastTile = c->m_rect;
    // Shifted from the oldest end: slot 2 takes slot 1, then slot 1 takes slot 0. The other way
    // round, slot 0 would end up in all three.
    for (int i = 2; i > 0; --i) {
        m_strUndoFile[i] = m_strUndoFile[i - 1];
        m_bUndoPreloaded[i] = m_bUndoPreloaded[i - 1];
        m_cUndoCode[i] = m_cUndoCode[i - 1];
    }
    m_strUndoFile[0] = c->m_strFile;
    m_bUndoPreloaded[0] = c->m_bPreloaded;
    m_cUndoCode[0] = c->m_cCode;
    // This must run before the new cell is built, since it chooses m_strCurFile.
    if (IsWallPieceCursor(m_nCursor)) {
        JoinWallPieces(c->m_nCell, m_cCurCode);
        s = m_cCurCode;
    }
    const CString folder =
        m_bCurCustom ? CString(m_strInstallDir + "\\Map\\CusIcons\\") : m_strIconsDir;
    auto* n = new CPic(c->m_rect, c->m_nCell, c->m_nRow);
    n->m_strFile = m_strCurFile;
    n->m_hDIB = MapPicture(MapPicturePath(folder, m_strCurFile));
    n->m_cCode = m_cCurCode;
    m_nUndoPreload[2] = m_nUndoPreload[1];
    m_nUndoPreload[1] = m_nUndoPreload[0];
    m_nUndoPreload[0] = c->m_nPreloadIndex;
    // A tile that is not preloaded is drawn by DrawCell over the preloaded picture of this index,
    // so it inherits the old cell's. Indexes 21, 48 and 49 become 20 except under the compass: 48
    // gives 20, while 5 stays 5.
    if (!m_bCurPreloaded) {
        const int t = c->m_nPreloadIndex;
        n->m_nPreloadIndex =
            (t == 21 || t == 48 || t == 49) && m_nCursor != kCompassCursor ? 20 : t;
    } else {
        n->m_nPreloadIndex = m_nCurPreload;
    }
    if (m_bCurCustom) {
        n->m_nPreloadIndex = c->m_nPreloadIndex;
        n->m_bCustom = 1;
    }
    n->m_bPreloaded = m_bCurPreloaded;
    // DrawCell reads the file, the flags and the preload index, so all of them are set by now. It
    // also leaves the drawn area in m_rectWork for the invalidation.
    DrawCell(*n);
    InvalidateRect(ToWindow(m_rectWork), TRUE);
    CObList& list = *document->m_pCurList;
    // List order is the order of painting in RenderSection, so the new tile comes after all
    // objects already there.
    list.AddTail(n);
    if (n->m_nCell >= 0 && n->m_nCell < CCartolinDoc::kCells)
        document->m_acGrid[n->m_nCell] = m_cCurCode;
    m_cCurCode = s;
    // CObList does not delete its elements: the old cell is unlinked, then deleted. Nothing may
    // use c after that, which is why the neighbours are found by point.
    if (POSITION at = list.Find(c))
        list.RemoveAt(at);
    delete c;
    document->SetModifiedFlag();

    // Copied because joining a neighbour sets the same flags again: the northern neighbour finds
    // this cell to its south and would raise the south flag in the middle of the loop.
    const BOOL flags[4] = {m_bRejoinNorth, m_bRejoinEast, m_bRejoinSouth, m_bRejoinWest};
    const CPoint points[4] = {CPoint(x, y - 50), CPoint(x + 50, y), CPoint(x, y + 50),
                              CPoint(x - 50, y)};
    for (int i = 0; i < 4; ++i) {
        if (!flags[i])
            continue;
        CPic* d = CellAt(points[i]);
        if (!d)
            continue;
        // The new cell's code is already in the grid, so the neighbour counts it when its own
        // piece is chosen. Neighbours are changed in place and keep their cell object.
        if (IsWallPieceCursor(m_nCursor))
            JoinWallPieces(d->m_nCell, m_cCurCode);
        d->m_strFile = m_strCurFile;
        d->m_hDIB = MapPicture(MapPicturePath(folder, m_strCurFile));
        DrawCell(*d);
        InvalidateRect(ToWindow(m_rectWork), TRUE);
    }
    return 1;
}

// Builds a mask of the neighbours with the same code, north 1, east 2, south 4, west 8, and names
// the piece after it. Cell 16 with matches at 1 and 17 gets 1 + 2 = 3. Only the file name and the
// rejoin flags change; the caller draws.
void CCartolinView::JoinWallPieces(int cell, char code) {
    CCartolinDoc* document = GetDocument();
    if (!document || cell < 0 || cell >= CCartolinDoc::kCells)
        return;
    const char* base = code == 'b'   ? kWallPieceBases[0]
                       : code == 'f' ? kWallPieceBases[1]
                       : code == 'p' ? kWallPieceBases[2]
                                     : "";
    const char* grid = document->m_acGrid;
    int mask = 0;
    // Rows hold 15 cells. Without the remainder test cell 15 would take cell 14, the end of the
    // row above, as its western neighbour.
    if (cell % 15 != 0 && grid[cell - 1] == code) {
        m_bRejoinWest = 1;
        mask += 8;
    }
    if ((cell + 1) % 15 != 0 && grid[cell + 1] == code) {
        m_bRejoinEast = 1;
        mask += 2;
    }
    if (cell > 14 && grid[cell - 15] == code) {
        m_bRejoinNorth = 1;
        mask += 1;
    }
    // Cell 284 still has 299 below it; from 285 on there is no row below.
    if (cell < 285 && grid[cell + 15] == code) {
        m_bRejoinSouth = 1;
        mask += 4;
    }
    m_strCurFile = m_strFilePrefix + WallPiecePrefix(mask) + base;
}

void CCartolinView::OnRButtonDown(UINT, CPoint point) {
    CCartolinDoc* document = GetDocument();
    if (!document || !document->m_pCurList)
        return;
    // Set before any drawing, because DrawCell takes its folder from here for tiles that are not
    // custom.
    m_strIconsDir = m_strBitmapsDir + "\\map\\Icons\\";
    CPoint scaled = point;
    if (m_nZoom) {
        scaled.x = ZoomX(point.x);
        scaled.y = ZoomY(point.y);
    }
    m_rectRubber.right = scaled.x;
    m_rectRubber.bottom = scaled.y;
    // The scroll offset is added after the zoom is undone, giving a point in the picture's own
    // units.
    const CPoint m(scaled.x + m_nScrollX, scaled.y + m_nScrollY);
    CObList& list = *document->m_pCurList;
    for (POSITION p = list.GetHeadPosition(); p;) {
        auto* object = static_cast<CMapObject*>(list.GetNext(p));
        if (object->m_nType != kTypeTile)
            continue;
        auto* c = static_cast<CPic*>(object);
        const CRect cellRect = Widened(c->m_rect);
        if (!cellRect.PtInRect(m))
            continue;
        // The tower has no partner picture, and custom tiles are never turned.
        if (c->m_strFile == "tower1.BMP" || c->m_strFile == "tower12.BMP" || c->m_bCustom)
            return;
        int q = 0;
        if (HasVariant(c->m_strFile)) {
            c->m_strFile = NextVariant(c->m_strFile);
            c->m_nQuarterTurns = 0;
        } else {
            // Turns run 0, 1, 2, 3 and back to 0. A stored value out of range, such as 7, counts
            // as 0 and so becomes 1.
            q = c->m_nQuarterTurns >= 0 && c->m_nQuarterTurns <= 4 ? c->m_nQuarterTurns : 0;
            q = q < 3 ? q + 1 : 0;
            c->m_nQuarterTurns = q;
        }
        // Turns and variants are stored in the map file.
        document->SetModifiedFlag();
        // Loading here lets a missing picture be asked about before the redraw. After Cancel the
        // new name or turn stays in the cell, and the redraw is skipped.
        bool cancelled = false;
        c->m_hDIB = MapPicture(m_strIconsDir + c->m_strFile, &cancelled);
        if (cancelled)
            return;
        // The cell and what lies over it, drawn as a render draws them.
        RenderRect(Widened(cellRect));
    }
    // RenderRect points m_hWorkDIB at the pictures it draws, so the river and road tools get their
    // own picture back.
    if (m_nTool == kRiverPiece || m_nTool == kRoadPiece) {
        bool cancelled = false;
        m_hWorkDIB = MapPicture(m_strIconsDir + (m_nTool == kRiverPiece ? "river.BMP" : "road.BMP"),
                                &cancelled);
    }
    if (m_nGrid == 1)
        DrawHexGrid(nullptr);
}

void CCartolinView::OnCustomGraphic() {
    const CString folder = m_strInstallDir + "\\Map\\CusIcons\\";
    CFileDialog dialog(TRUE, "*.bmp", "*.bmp", OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       "Bitmaps (*.bmp) |*.bmp|", this);
    dialog.m_request.initialFolder = folder;
    if (dialog.DoModal() != IDOK)
        return;
    const CString name = vyx::BaseName(dialog.GetPathName());
    CTransparencyDlg transparency(this);
    // Yes clears the preloaded flag, which makes DrawCell lay the tile over the cell's background.
    // Closing the box otherwise keeps the earlier setting.
    if (transparency.DoModal() == IDOK)
        m_bCurPreloaded = transparency.m_bYes ? 0 : 1;
    CFile file;
    // Only the name of the chosen file is kept, so it is opened from the custom folder wherever
    // the user picked it.
    if (!file.Open(folder + name, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox("Custom tiles must be placed in the Runeval\\Map\\CusIcons folder.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    vyx::PictureFault fault = vyx::PictureFault::none;
    CDibPainter painter;
    HDIB picture = painter.ReadDIBFile(file, &fault);
    if (!picture) {
        AfxMessageBox(UnreadablePictureMessage(name, fault), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const auto* header = static_cast<const BYTE*>(GlobalLock(picture));
    // The first field of a DIB header is its size. 12 marks the old core header, where the bit
    // count lies at another offset. The pointer holds only while the handle is locked.
    const DWORD size = *reinterpret_cast<const DWORD*>(header);
    const int bits = size == 12 ? reinterpret_cast<const BITMAPCOREHEADER*>(header)->bcBitCount
                                : reinterpret_cast<const BITMAPINFOHEADER*>(header)->biBitCount;
    GlobalUnlock(picture);
    // This copy served only for the checks; PlaceTile loads the picture again by name.
    GlobalFree(picture);
    if (bits != 8 && !m_bCurPreloaded) {
        AfxMessageBox("Transparent custom bitmaps must be created using the Cartolin palette, "
                      "this can be accomplished by modifying one of the Cartolin tiles and "
                      "saving to another name.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    // Reached only when all checks pass, so a rejected picture leaves the current file, code and
    // tool alone. Cursor 161 is neither an opening nor a wall piece, so PlaceTile places it
    // without those steps.
    m_cCurCode = '.';
    m_strCurFile = name;
    m_bCurCustom = 1;
    m_nTool = kTile;
    m_nCursor = 161;
}
