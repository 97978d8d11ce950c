// Openings fitted to their walls, river and road pieces, the scroll sizes
// of the view, and the map picture on the clipboard.

#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/dib_support.h"
#include "maps/tile_catalogue.h"
#include "platform/core/failure_report.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dib_bits.h"

#include <cstdlib>
#include <cstring>

namespace {

// Fits openings to the walls beside them, drops river and road pieces, sets the scroll range and
// puts the map on the clipboard. PlaceOpening reads the document's grid, 15 cells to a row, and
// IsWallLike decides which neighbours count; it rejects a zero code separately because strchr
// would match the string's terminator. The piece routines set m_rectWork and m_hWorkDIB, call
// PaintWork, then add the piece to the document's list. OnSize hands the client size to
// ScrollTotal and applies its answer.
bool IsWallLike(char code) {
    return std::strchr("0123RSTUWX", code) != nullptr && code != '\0';
}

// inWall gives the code to store beside a wall '0', '1' or '2': 'R' beside '1' becomes 'W'.
struct Opening {
    char asked;
    const char* picture;
    char inWall[3];
};
constexpr Opening kOpenings[] = {
    {'R', "door.bmp", {'R', 'W', 'X'}},    {'S', "dbldoor.bmp", {'S', 'Y', 'Z'}},
    {'T', "scrtdor.bmp", {'T', 'U', '_'}}, {'U', "cnceldr.bmp", {'T', 'U', '_'}},
    {'3', "window.bmp", {'3', '4', '5'}},  {'J', "archway.bmp", {'J', 'Q', 'V'}},
    {'6', "aroslit.bmp", {'6', '7', '8'}}};

} // namespace

// Returns 1 with m_strCurFile set, or 0 for a bad cell or unsuitable walls. Neighbours add up as
// left 8, right 2, above 1, below 4: walls left and right make 10 and take the plain picture,
// above and below make 5 and take the "V" one.
BOOL CCartolinView::PlaceOpening(int n, char c) {
    CCartolinDoc* document = GetDocument();
    if (!document || n < 0 || n >= CCartolinDoc::kCells)
        return 0;
    char* grid = document->m_acGrid;
    m_cOldCellCode = grid[n];
    m_cAskedCode = m_cCurCode;
    const Opening* opening = nullptr;
    for (const Opening& o : kOpenings)
        if (o.asked == c)
            opening = &o;
    const CString horizontal = opening ? opening->picture : "";
    int pattern = 0;
    char deciding = '\0';
    auto look = [&](bool exists, int neighbour, int bit) {
        if (exists && IsWallLike(grid[neighbour])) {
            pattern += bit;
            deciding = grid[neighbour];
        }
    };
    // The edge tests stop a look from wrapping between rows: cell 30 starts a row, so cell 29 is
    // not its neighbour. The last wall found, in the order left, right, above, below, decides the
    // code.
    look(n % 15 != 0, n - 1, 8);
    look((n + 1) % 15 != 0, n + 1, 2);
    look(n > 14, n - 15, 1);
    look(n < 285, n + 15, 4);
    // The range test keeps the index within inWall; a deciding neighbour such as 'R' leaves the
    // cell and m_cCurCode as they were.
    if (opening && deciding >= '0' && deciding <= '2') {
        const char code = opening->inWall[deciding - '0'];
        grid[n] = code;
        m_cCurCode = code;
    }
    switch (pattern) {
    case 0:
    case 2:
    case 8:
    case 10:
        m_strCurFile = m_strFilePrefix + horizontal;
        return 1;
    case 1:
    case 4:
    case 5:
        m_strCurFile = m_strFilePrefix + "V" + horizontal;
        return 1;
    // Walls meeting at a corner or junction, such as left and above (9), suit neither picture.
    default:
        return 0;
    }
}

void CCartolinView::PlaceRiverPiece(int x, int y) {
    CCartolinDoc* document = GetDocument();
    const int k = kRiverPieceMasks[std::rand() % 5];
    const int size = kRiverPieceSizes[std::rand() % 5];
    const CRect r(x, y, x + size, y + size);
    m_rectWork = r;
    // Only the work area is held at 20; the piece keeps r, so x 5 with a size of 40 works on 20 to
    // 45 but records 5 to 45.
    if (m_rectWork.left < 20)
        m_rectWork.left = 20;
    HDIB river = Preloaded(11);
    auto* piece =
        new CRivRoad(m_strCurFile, k, r.left, r.top, r.right, r.bottom, river, kTypeRiverPiece);
    m_hWorkDIB = river;
    PaintWork(TRUE, Preloaded(k));
    document->m_pCurList->AddTail(piece);
    InvalidateRect(ToWindow(m_rectWork), TRUE);
}

void CCartolinView::PlaceRoadPiece(int x, int y) {
    CCartolinDoc* document = GetDocument();
    const int k = kRoadPieceMasks[std::rand() % 5];
    const CRect r(x, y, x + kRoadPieceSize, y + kRoadPieceSize);
    m_rectWork = r;
    HDIB road = Preloaded(12);
    auto* piece =
        new CRivRoad(m_strCurFile, k, r.left, r.top, r.right, r.bottom, road, kTypeRoadPiece);
    m_hWorkDIB = road;
    PaintWork(TRUE, Preloaded(k));
    document->m_pCurList->AddTail(piece);
    InvalidateRect(ToWindow(m_rectWork), TRUE);
}

// Chooses by shell, zoom and a base unit of 10 or 8. Other combinations, a zoomed old shell among
// them, set *change to false, and the returned size is then not to be used.
CSize CCartolinView::ScrollTotal(int w, int h, int zoom, int baseUnit, BOOL newShell, CSize bitmap,
                                 bool* change) {
    *change = true;
    if (newShell) {
        if (zoom == 0 && baseUnit == 10)
            return CSize(790 - Scale(w, 0.15212981f), 1040 - Scale(h, 0.14830509f));
        if (zoom == 0 && baseUnit == 8) {
            // With a scaled width of 30 the limit is 820: a picture 900 wide yields the fixed 800,
            // one 700 wide yields 820.
            const int cx =
                bitmap.cx > Scale(w, 0.042596348f) + 790 ? 800 : Scale(w, 0.042596348f) + 790;
            const int cy =
                bitmap.cy > Scale(h, 0.042372882f) + 1040 ? 1050 : Scale(h, 0.042372882f) + 1040;
            return CSize(cx, cy);
        }
        if (zoom != 0 && baseUnit == 10)
            return CSize(Scale(w, 0.48681542f) + 790, Scale(h, 0.42372882f) + 1040);
        if (zoom != 0 && baseUnit == 8)
            return CSize(Scale(w, 0.67342800f) + 790, Scale(h, 0.67372882f) + 1040);
    } else if (zoom == 0) {
        if (baseUnit == 10) {
            const int cx =
                bitmap.cx > Scale(w, 0.12170386f) + 790 ? 770 : Scale(w, 0.12170386f) + 750;
            const int cy =
                Scale(h, 0.31779662f) + 1040 < bitmap.cy ? 1000 : Scale(h, 0.31779662f) + 1000;
            return CSize(cx, cy);
        }
        if (baseUnit == 8) {
            const int cx =
                bitmap.cx > Scale(w, 0.43610549f) + 790 ? 800 : Scale(w, 0.43610549f) + 790;
            const int cy =
                bitmap.cy > Scale(h, 0.72033900f) + 1040 ? 1050 : Scale(h, 0.72033900f) + 1040;
            return CSize(cx, cy);
        }
    }
    *change = false;
    return CSize();
}

void CCartolinView::OnSize(UINT type, int cx, int cy) {
    CScrollView::OnSize(type, cx, cy);
    const int baseUnit = LOWORD(static_cast<DWORD>(vyx::GetDialogBaseUnits()));
    if (!m_bBitmapReady)
        return;
    GetClientRect(&m_rectClient);
    bool change = false;
    const CSize total = ScrollTotal(m_rectClient.Width(), m_rectClient.Height(), m_nZoom, baseUnit,
                                    m_bNewShell, m_sizeBitmap, &change);
    if (change)
        SetScrollSizes(MM_LOENGLISH, total, CSize(200, 200), CSize(20, 20));
}

void CCartolinView::OnCopyMapToClipboard() {
    // The picture is made whole before the clipboard is opened: drawing it
    // may ask about a picture file.
    WholePictureReadAgain();
    if (!m_bBitmapReady)
        return;
    // The clipboard gets the map whole or nothing, as paper does.
    if (const CString lacking = LackingCellsText(); !lacking.IsEmpty()) {
        vyx::ReportFailure("The map was not copied to the clipboard:" + lacking);
        return;
    }
    if (!OpenClipboard(AfxGetMainWnd()))
        return;
    // Emptying comes after a successful open and before the new data, since it clears the old
    // formats and makes the opener the clipboard's owner.
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, &m_bmpMem);
    CloseClipboard();
}
