// The editing view: construction, destruction, the painting path and the
// small helpers every part of the view shares.

#include "maps/cartolin_view.h"

#include "maps/cartolin_app.h"
#include "maps/cartolin_doc.h"
#include "maps/main_frame.h"
#include "maps/map_dialogs.h"
#include "maps/map_folders.h"
#include "maps/tile_catalogue.h"
#include "platform/core/file_dialog.h"
#include "platform/ui/app.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

const CRuntimeClass CCartolinView::runtimeClass =
    CRuntimeClass::Dynamic<CCartolinView>("CCartolinView", &CScrollView::runtimeClass);

namespace {

constexpr float kZoomFactorX = 0.39722863f; // 0x3ECB618D
constexpr float kZoomFactorY = 0.37795275f; // 0x3EC18306

// Gives only the part within the current second, 0 to 999, so the random numbers seeded from it
// have at most 1000 different starts.
int MillisecondsNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                            1000);
}

} // namespace

// The cast cuts off the fraction rather than rounding: 100 window pixels are 39.7 map pixels
// across and count as 39.
int CCartolinView::Scale(int value, float factor) {
    return static_cast<int>(static_cast<double>(value) * static_cast<double>(factor));
}

int CCartolinView::ZoomX(int x) {
    return Scale(x, kZoomFactorX);
}

int CCartolinView::ZoomY(int y) {
    return Scale(y, kZoomFactorY);
}

// Each side is taken by itself. For a map of 750 x 1000, a 1024 x 768 screen gives 1024 x 1080:
// the width comes from the screen, the height from the map and its 80 spare pixels.
CSize CCartolinView::BitmapSize(CSize fullScreen, CSize map) {
    return CSize(std::max<LONG>(fullScreen.cx, map.cx + 80),
                 std::max<LONG>(fullScreen.cy, map.cy + 80));
}

CCartolinView::CCartolinView() {
    // Z comes first, so A to Z have the indexes 1 to 26 and index 0 is Z as well.
    m_astrLetters.Add("Z");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        m_astrLetters.Add(CString(letter, 1));
    std::srand(static_cast<unsigned>(MillisecondsNow()));
    m_strBitmapsDir = CMapFolders::Bitmaps();
    m_strIconsDir = CMapFolders::IconsFolder();
    m_strInstallDir = CMapFolders::Install();
    if (auto* app = dynamic_cast<CCartolinApp*>(AfxGetApp()))
        m_bNewShell = app->m_bWin4;
    // The index of a path is the number of its tile, and the pictures made below keep it.
    // FillCells depends on this when it uses one number for both the name and the picture.
    for (int i = 0; i < kPreloadCount; ++i)
        m_astrTilePaths.Add(m_strIconsDir + PreloadedTile(i));
    // File dialogs that name no folder start among the saved maps.
    vyx::SetFileDialogFolder(m_strInstallDir + "\\Map\\Saved");
    for (int i = 0; i < m_astrTilePaths.GetSize(); ++i) {
        // Only the type and the path are set here; Preloaded fetches the picture itself when it is
        // asked for. The view owns these objects and deletes them in its destructor.
        auto* tile = new CPic;
        tile->m_nType = kTypeTile;
        tile->m_strFile = m_astrTilePaths[i];
        m_apPreloaded.Add(tile);
    }
    RegisterCommands();
}

void CCartolinView::RegisterCommands() {
    // Tools.
    OnCommandId(32788, [this] { OnText(); });
    OnCommandId(32831, [this] { OnPen(); });
    OnCommandId(33018, [this] { OnLine(); });
    OnCommandId(33019, [this] { OnEllipse(); });
    OnCommandId(32877, [this] { OnToggleTileBar(); });
    OnCommandId(32827, [this] { OnCustomGraphic(); });
    OnCommandId(33016, [this] { OnArrow(); });
    OnCommandId(33017, [this] { OnEraser(); });
    OnCommandId(33006, [this] { OnFilledPolygon(); });
    OnCommandId(33003, [this] { OnZoom(); });
    // One handler takes the whole range and learns the colour from the id passed to it.
    OnCommandRange(33025, 33038, [this](UINT id) { OnPenColor(id); });
    // Tiles: every button of the three tile bars and the compass.
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        for (const TileButton& button : TileBarButtons(bar))
            OnCommandId(button.command, [this, id = button.command] { OnTileCommand(id); });
    OnCommandId(CompassButton().command, [this] { OnTileCommand(CompassButton().command); });
    // Commands.
    OnCommandId(57643, [this] { OnUndo(); });
    OnCommandId(32987, [this] { OnAutoFill(); });
    OnCommandId(33007, [this] { OnAddEncounter(); });
    OnCommandId(33020, [this] { OnMapInfo(); });
    OnCommandId(33093, [this] { OnChooseMapSection(); });
    OnCommandId(59392, [this] { OnViewMapTools(); });
    OnCommandId(57670, [this] { OnHelp(); });
    OnCommandId(57634, [this] { OnCopyMapToClipboard(); });
    OnCommandId(33130, [this] { OnPrintEntireMap(); });
    // Does nothing while the tile bar is hidden, or when the main window is not a CMainFrame.
    OnCommandId(32980, [this] {
        if (m_bTileBarShown)
            if (CMainFrame* frame = MainFrame())
                frame->NextTileBar();
    });
    OnCommandId(32981, [this] {
        if (m_bTileBarShown)
            if (CMainFrame* frame = MainFrame())
                frame->PrevTileBar();
    });
    OnCommandId(33008, [this] {
        CEncounterLabelDlg dialog(this);
        dialog.m_strEncounter = "Ash";
        dialog.DoModal();
    });
    OnControlNotify(IDC_LEVEL_BOX, CBN_SELCHANGE, [this] { OnChangeLevel(); });
    OnControlNotify(IDC_GRID_BOX, CBN_SELCHANGE, [this] { OnChangeGrid(); });
    OnControlNotify(IDC_SECTION_BOX, CBN_SELCHANGE, [this] { OnChangeSection(); });
    // Check marks: the tool, tile and colour buttons and their menu items.
    m_updates.Add(32877, [this](CCmdUI* ui) {
        ui->SetCheck(m_bTileBarShown ? 1 : 0);
        // Updating this one check mark also runs OnUpdate, so that happens whenever the command's
        // state is asked for.
        OnUpdate(nullptr, 0, nullptr);
    });
    m_updates.Add(59392, [this](CCmdUI* ui) { ui->SetCheck(m_bMapToolsShown ? 1 : 0); });
    // Colours are checked against a member of their own, so a colour and a tool can be marked at
    // the same time.
    m_updates.AddRange(33025, 33038,
                       [this](CCmdUI* ui) { ui->SetCheck(ui->m_nID == m_nCheckedPenColor); });
    // This wide range also takes in 32877 and the colour ids, which have entries of their own
    // above.
    m_updates.AddRange(32780, 33162,
                       [this](CCmdUI* ui) { ui->SetCheck(ui->m_nID == m_nCheckedCmd ? 1 : 0); });
}

CCartolinView::~CCartolinView() {
    delete m_pPalette;
    // The table's pictures are the map's.
    for (int i = 0; i < m_apPreloaded.GetSize(); ++i)
        delete static_cast<CPic*>(m_apPreloaded[i]);
}

HDIB CCartolinView::Preloaded(int index) const {
    // An index outside the table gives null, the same answer as a picture the document does not
    // have.
    if (index < 0 || index >= m_apPreloaded.GetSize())
        return nullptr;
    auto* tile = static_cast<CPic*>(m_apPreloaded.GetAt(index));
    // The handle is fetched afresh at every call, because the document owns the pictures and an
    // older handle may no longer be the current one.
    tile->m_hDIB = MapPicture(tile->m_strFile);
    return tile->m_hDIB;
}

HDIB CCartolinView::MapPicture(const CString& path) const {
    CCartolinDoc* document = GetDocument();
    return document ? document->Picture(path) : nullptr;
}

HDIB CCartolinView::MapPicture(const CString& path, bool* cancelled, CString* why) {
    CCartolinDoc* document = GetDocument();
    if (!document)
        return nullptr;
    // The reader below fills this in by reference while Picture runs, so the cause is known only
    // when the reader was called.
    CFileException::Cause cause = CFileException::none;
    vyx::PictureFault fault = vyx::PictureFault::none;
    const HDIB dib = document->Picture(
        path,
        [cancelled, document, &cause](const CString& file, vyx::PictureFault* refused) {
            return ReadPictureOrAsk(file, cancelled, refused, *document, &cause);
        },
        &fault);
    // The reason is written only on failure. After a success, or with no document, the caller's
    // string is as it was.
    if (!dib && why)
        *why = PictureFailure(cause, fault);
    return dib;
}

CCartolinDoc* CCartolinView::GetDocument() const {
    return dynamic_cast<CCartolinDoc*>(m_pDocument);
}

cartolin::CMainFrame* CCartolinView::MainFrame() const {
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

int CCartolinView::FillIndexOfLevel(int level) {
    return FillTileOfLevel(level);
}

// Turns map coordinates into window coordinates, using the scroll position of the last paint.
// Zoomed and unscrolled, the cell (20, 20, 70, 70) becomes (49, 51, 178, 187): the edges are
// divided by the factors, cut to whole pixels and then moved outwards.
CRect CCartolinView::ToWindow(CRect rect) const {
    rect.OffsetRect(-m_nScrollX, -m_nScrollY);
    if (m_nZoom) {
        // The zoomed copy enlarges by the inverse factors; a pixel to spare.
        rect.left = static_cast<int>(rect.left / static_cast<double>(kZoomFactorX)) - 1;
        rect.right = static_cast<int>(rect.right / static_cast<double>(kZoomFactorX)) + 2;
        rect.top = static_cast<int>(rect.top / static_cast<double>(kZoomFactorY)) - 1;
        rect.bottom = static_cast<int>(rect.bottom / static_cast<double>(kZoomFactorY)) + 2;
    }
    return rect;
}

// Right and bottom edges lie outside a rectangle, so a cell of 20 to 70 ends at pixel 69; with
// grid 1 or 2 it takes in pixel 70 too.
CRect CCartolinView::Widened(CRect rect) const {
    if (m_nGrid == 1 || m_nGrid == 2) {
        rect.right += 1;
        rect.bottom += 1;
    }
    return rect;
}

CPic* CCartolinView::CellAt(CPoint point, bool widened) const {
    CCartolinDoc* document = GetDocument();
    if (!document || !document->m_pCurList)
        return nullptr;
    for (POSITION p = document->m_pCurList->GetHeadPosition(); p;) {
        auto* object = static_cast<CMapObject*>(document->m_pCurList->GetNext(p));
        if (object->m_nType != kTypeTile)
            continue;
        auto* cell = static_cast<CPic*>(object);
        // Widened cells overlap by a pixel: with the grid on, x = 70 lies in the cell from 20 and
        // in the one from 70. The one earlier in the list is returned.
        const CRect r = widened ? Widened(cell->m_rect) : cell->m_rect;
        if (r.PtInRect(point))
            return cell;
    }
    return nullptr;
}

void CCartolinView::FillCells(int level, bool removeOthers) {
    CCartolinDoc* document = GetDocument();
    if (!document || !document->m_pCurList)
        return;
    const int fill = FillIndexOfLevel(level);
    CObList& list = *document->m_pCurList;
    int number = 0;
    for (POSITION p = list.GetHeadPosition(); p;) {
        // GetNext moves p on to the following object, so the place of this one is kept for
        // RemoveAt. Removing it then leaves p good for the next round.
        const POSITION at = p;
        auto* object = static_cast<CMapObject*>(list.GetNext(p));
        if (object->m_nType != kTypeTile) {
            if (removeOthers) {
                list.RemoveAt(at);
                // The list owned the object, so taking it out obliges this code to delete it.
                delete object;
            }
            continue;
        }
        auto* cell = static_cast<CPic*>(object);
        cell->m_strFile = m_strFilePrefix + PreloadedTile(fill);
        // May be null when the picture cannot be had; the cell still takes the new name.
        cell->m_hDIB = Preloaded(fill);
        cell->m_bPreloaded = 1;
        cell->m_nPreloadIndex = fill;
        // A turn left over from the old tile would otherwise be applied to the new one.
        cell->m_nQuarterTurns = 0;
        (void)number;
        ++number;
    }
}

BOOL CCartolinView::PreCreateWindow(CREATESTRUCT& cs) {
    return CScrollView::PreCreateWindow(cs);
}

int CCartolinView::OnCreate(LPCREATESTRUCT cs) {
    if (CScrollView::OnCreate(cs) == -1)
        return -1;
    // Moves without a button reach the view too (the cursor, rubber bands).
    if (m_hWnd)
        m_hWnd->setMouseTracking(true);
    return 0;
}

// Stays empty because WM_PAINT is handled in WindowProc, which copies the finished picture through
// PaintMap.
void CCartolinView::OnDraw(CDC*) {}

LRESULT CCartolinView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // The copy covers the whole client area.
        return 1;
    case WM_PAINT: {
        CPaintDC dc(this);
        if (m_pPalette) {
            dc.SelectPalette(m_pPalette, TRUE);
            dc.RealizePalette();
        }
        PaintMap();
        return 0;
    }
    case WM_QUERYNEWPALETTE: {
        RealizeViewPalette(nullptr, 0);
        if (!m_pPalette)
            return 0;
        CClientDC dc(this);
        CPalette* old = dc.SelectPalette(m_pPalette, FALSE);
        const UINT changed = dc.RealizePalette();
        // The old palette goes back before the context ends, so that m_pPalette is no longer
        // selected in it.
        dc.SelectPalette(old, TRUE);
        // A repaint is needed only when realizing changed some colours; the result 1 reports that
        // to the sender.
        if (changed) {
            Invalidate(TRUE);
            return 1;
        }
        return 0;
    }
    case WM_PALETTECHANGED:
        // Realizing a palette sends this message to the window that caused it too. Answering its
        // own change would make the view realize again and again.
        if (reinterpret_cast<CWnd*>(wParam) != this)
            PostMessage(WM_QUERYNEWPALETTE, 0, 0);
        return 0;
    default:
        return CScrollView::WindowProc(message, wParam, lParam);
    }
}

void CCartolinView::CreatePicture(CSize fullScreen) {
    CreatePicture(fullScreen, fullScreen);
}

// m_sizeBitmap is the size the picture may reach, m_sizeMade the part that exists so far. The
// clamp keeps the made part at least 1 x 1, even for an empty window.
void CCartolinView::CreatePicture(CSize fullScreen, CSize shown) {
    CCartolinDoc* document = GetDocument();
    m_bBitmapReady = 1;
    m_sizeBitmap = BitmapSize(fullScreen, document ? document->m_sizeMap : m_sizeMap);
    m_sizeMade = CSize(std::clamp<LONG>(shown.cx, 1, m_sizeBitmap.cx),
                       std::clamp<LONG>(shown.cy, 1, m_sizeBitmap.cy));
    m_bmpMem.CreateCompatibleBitmap(nullptr, m_sizeMade.cx, m_sizeMade.cy);
    m_dcMem.CreateCompatibleDC(nullptr);
    m_dcMem.SelectObject(&m_bmpMem);
}

CSize CCartolinView::ShownExtent() {
    CRect client;
    GetClientRect(&client);
    const CPoint scroll = GetScrollPosition();
    const int w = m_nZoom ? ZoomX(client.Width()) : client.Width();
    const int h = m_nZoom ? ZoomY(client.Height()) : client.Height();
    // The vertical scroll position is negative going down, hence the sign. A window of 800 x 600
    // scrolled down by 200 needs 800 x 800 of the picture, or 317 x 426 when zoomed.
    return CSize(scroll.x + w, -scroll.y + h);
}

void CCartolinView::GrowPicture(CSize needed) {
    if (!m_bBitmapReady)
        return;
    const CSize old = m_sizeMade;
    // A step more than is needed, so that scrolling a little at a time does
    // not make a new picture at every step; never more than the whole.
    auto grown = [](LONG made, LONG wanted, LONG whole) {
        // Each side is judged alone: one that already suffices keeps its size, so a side never
        // shrinks.
        return wanted <= made ? made : std::min(whole, std::max(wanted, made + kPictureGrowStep));
    };
    const CSize size(grown(old.cx, needed.cx, m_sizeBitmap.cx),
                     grown(old.cy, needed.cy, m_sizeBitmap.cy));
    if (size == old)
        return;
    QImage picture(size.cx, size.cy, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The memory context lets go of the picture while it is replaced.
    CBitmap standIn;
    standIn.CreateCompatibleBitmap(nullptr, 1, 1);
    m_dcMem.SelectObject(&standIn);
    // Old and new rows differ in length, so they are copied one by one, at four bytes a pixel.
    for (int y = 0; y < old.cy; ++y)
        std::memcpy(picture.scanLine(y), m_bmpMem.m_image.constScanLine(y),
                    static_cast<std::size_t>(old.cx) * 4);
    m_bmpMem.m_image = std::move(picture);
    m_sizeMade = size;
    m_dcMem.SelectObject(&m_bmpMem);
    // What the picture did not hold before is drawn as the map has it; a
    // cancelled part ends the drawing.
    const bool wider = size.cx <= old.cx || RenderRect(CRect(old.cx, 0, size.cx, size.cy));
    // The new area is drawn as two parts that do not overlap. Growing from 800 x 600 to 1000 x 900
    // draws (800, 0, 1000, 900) first and then (0, 600, 800, 900). If the first is cancelled, the
    // second is only noted as unfinished.
    if (size.cy > old.cy) {
        const CRect lower(0, old.cy, old.cx, size.cy);
        if (wider)
            RenderRect(lower);
        else
            LeaveUnfinished(lower);
    }
}

void CCartolinView::WholePicture() {
    GrowPicture(m_sizeBitmap);
}

void CCartolinView::WholePictureReadAgain() {
    // Asked before MakeFirstPicture, which draws the section itself: a picture made only now is
    // not drawn a second time.
    const bool lacking = m_bBitmapReady && (m_bRenderCancelled || !m_cellsWithoutPicture.empty());
    MakeFirstPicture();
    if (lacking)
        RenderSection();
    WholePicture();
}

void CCartolinView::CopyPicture(CDC* dc, int w, int h) {
    // Zoomed, a smaller piece is read and stretched over the window: 317 x 226 map pixels fill 800
    // x 600. The scroll members must be up to date, as PaintMap sees to before it calls this.
    m_sizeBlitSource = m_nZoom ? CSize(ZoomX(w), ZoomY(h)) : CSize(w, h);
    dc->SetStretchBltMode(COLORONCOLOR);
    dc->StretchBlt(0, 0, w, h, &m_dcMem, m_nScrollX, m_nScrollY, m_sizeBlitSource.cx,
                   m_sizeBlitSource.cy, SRCCOPY);
}

bool CCartolinView::MakeFirstPicture() {
    // The result tells the caller whether the picture was made by this very call; CreatePicture
    // sets the flag that ends later calls here.
    if (m_bBitmapReady)
        return false;
    GetClientRect(&m_rectClient);
    // Only what the window shows is made; the picture grows as it shows more.
    CreatePicture(CSize(GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN)),
                  ShownExtent());
    m_sizeBlitSource = CSize(m_rectClient.Width(), m_rectClient.Height());
    OnSize(0, 0, 1);
    RenderSection();
    return true;
}

void CCartolinView::PaintMap() {
    if (MakeFirstPicture()) {
        // The window takes its map's level once the map has been painted.
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
            if (frame->GetMDIFrame() && frame->GetMDIFrame()->MDIGetActive() == frame)
                frame->OnChildActivate();
        // The section just drawn is shown in this same paint, not an empty
        // window until the next.
    }
    GetClientRect(&m_rectClient);
    const CPoint scroll = GetScrollPosition();
    m_nScrollX = scroll.x;
    m_nScrollY = -scroll.y;
    // Growing comes after the scroll position is read and before the copy, which would otherwise
    // reach beyond the part of the picture that exists.
    GrowPicture(ShownExtent());
    // What a cancelled drawing left undrawn is drawn now: during a paint a
    // picture that cannot be opened asks nothing, and the cell goes without.
    FinishPicture();
    CClientDC dc(this);
    CopyPicture(&dc, m_rectClient.Width(), m_rectClient.Height());
}

// The way back from ToWindow. Zoom is applied before the scroll offset, because the offset is in
// map pixels already: zoomed and scrolled down by 200, the window point (100, 100) is (39, 237) on
// the map.
CPoint CCartolinView::MapPoint(CPoint client) const {
    CPoint p = client;
    if (m_nZoom) {
        p.x = ZoomX(p.x);
        p.y = ZoomY(p.y);
    }
    return CPoint(p.x + m_nScrollX, p.y + m_nScrollY);
}
