#pragma once
// CCartolinView: the editing view of a map window. It shows the document's
// current section from an off-screen picture of the whole section: every
// change is drawn into that picture (RenderSection, RenderRect, the tools)
// and WM_PAINT only copies the visible part, enlarged when zoomed. The view
// owns the tool state, the current tile, the last three tile placements
// that Undo takes back, the printing state and the table of the 61
// preloaded tiles. Every picture a map object or the view shows belongs to
// the document (CMapPictures); the view keeps only pictures of its own
// making (the cells as drawn, the print picture).
//
// The view's work is split by subject over several files:
//   cartolin_view.cpp          construction, painting (WindowProc, PaintMap)
//   cartolin_view_render.cpp   RenderSection, RenderRect, grids, picture-open message
//   cartolin_view_tiles.cpp    tile commands, PlaceTile, wall pieces, right button
//   cartolin_view_tools.cpp    initial update, cursor, mouse tools, text, tool commands
//   cartolin_view_commands.cpp Undo, Auto Fill, labels, links, boxes, zoom, colours
//   cartolin_view_pieces.cpp   openings, river and road pieces, sizing, clipboard
//   cartolin_view_pictures.cpp compositing, palette, hints, rubber bands, BitmapToDIB
//   cartolin_view_print.cpp    printing a section and the entire map

#include "maps/cell_picture_cache.h"
#include "maps/map_tiles.h"
#include "platform/core/collections.h"
#include "platform/ui/command_ui.h"
#include "platform/ui/dib.h"
#include "platform/ui/frame.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CCartolinDoc;
class CMapPictures;
namespace cartolin {
class CMainFrame;
}
class CPrintInfo;
class CPolyRgn;
class CStroke;

class CCartolinView : public CScrollView {
public:
    using CMainFrame = cartolin::CMainFrame;
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Tool modes.
    enum Tool {
        kTile = 1,
        kText = 2,
        kPen = 4,
        kZoom = 6,
        kEncounter = 9,
        kArrow = 11,
        kEllipse = 12,
        kLine = 13,
        kRiverPiece = 14,
        kRoadPiece = 15
    };
    // The two zoom factors: single-precision constants, products in double.
    static int ZoomX(int x);
    static int ZoomY(int y);
    // The product of an integer and a single-precision factor, truncated.
    static int Scale(int value, float factor);
    // The size of the off-screen picture for a full-screen client area and a map size.
    static CSize BitmapSize(CSize fullScreen, CSize map);
    // Label codes: "A" for 1 ... "Z" for 26, "AA" for 27 ... "YZ" for 676; "" past that.
    static CString LabelCode(int number);

    CCartolinView();
    ~CCartolinView() override;

    CCartolinDoc* GetDocument() const;
    CMainFrame* MainFrame() const;

    // Framework overrides.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDraw(CDC* dc) override;
    BOOL OnPreparePrinting(CPrintInfo* info) override;
    void OnBeginPrinting(CDC* dc, CPrintInfo* info) override;
    void OnPrint(CDC* dc, CPrintInfo* info) override;
    void OnEndPrinting(CDC* dc, CPrintInfo* info) override;

    // Painting.
    void PaintMap();
    // Makes the off-screen picture for a full-screen client size: the
    // whole of it, or no more than `shown` (from its top-left corner) yet.
    void CreatePicture(CSize fullScreen);
    void CreatePicture(CSize fullScreen, CSize shown);
    // How far into the picture the window shows, at its scroll position and zoom.
    CSize ShownExtent();
    // Makes the picture cover `needed` (never more than the whole of it),
    // drawing what it did not hold before as the map has it.
    void GrowPicture(CSize needed);
    // The whole picture, for those that take it all (printing, the clipboard).
    void WholePicture();
    // The whole picture for a printout or the clipboard: the first picture
    // made if need be, and one drawn without some cells' pictures or left
    // unfinished by a cancelled drawing drawn again first, its files read
    // again (the user may have put them back).
    void WholePictureReadAgain();
    // How much of the picture is made so far, from its top-left corner.
    CSize PictureMade() const { return m_sizeMade; }
    static constexpr LONG kPictureGrowStep = 256;
    // The first paint's work, done by a print before any paint too: the
    // off-screen picture made for this screen and the section drawn into it.
    // False when the picture was there already.
    bool MakeFirstPicture();
    // Copies the visible part of the picture onto a client area of w x h.
    void CopyPicture(CDC* dc, int w, int h);
    // For views without a window (benchmarks): the document shown.
    void AttachDocument(CDocument* document) { m_pDocument = document; }
    // Rendering.
    void RenderSection();
    // False when a picture question was cancelled, leaving the part unfinished.
    bool RenderRect(CRect rect);
    // Notes a part of the picture left undrawn; FinishPicture draws what was noted.
    void LeaveUnfinished(const CRect& part);
    void FinishPicture();
    void DrawSquareGrid();
    void DrawBorder();
    void DrawHexGrid(CDC* windowDC);
    void DrawGrid();
    // One cell of a full render: its grid code, then DrawCell. FALSE when
    // the user cancelled the render.
    BOOL RenderCell(CCartolinDoc& document, CPic& cell);
    // Draws a cell as every path draws one: its picture (the preloaded one,
    // or its own file's), turned its quarter turns, laid over its terrain
    // when it is an overlay. False when the user cancelled a picture question.
    bool DrawCell(const CPic& cell);
    // A river or road piece drawn through its mask at `rect`, from kept
    // pictures; false when it is drawn the ordinary way.
    bool PaintKeptPiece(CRivRoad& piece, const CRect& rect);
    // Whether the off-screen picture takes 32-bit colours (a raster picture).
    bool DrawsInColours();
    // `work` as kept for `rect`.
    QImage KeptPicture(HDIB work, const CRect& rect);
    // The folder a cell's own picture file is in.
    CString CellFolder(const CPic& cell) const;
    // Paints m_hWorkDIB at m_rectWork (through `mask` when `useMask`).
    void PaintWork(BOOL useMask, HDIB mask);
    void PaintPiece(CRivRoad& piece);
    void PaintMargins();
    // The map's part of the picture: all of it but the margins.
    CRect InsideMargins() const;
    // What the user answers the picture-open message: open the file again,
    // go on without it (a notice during a paint, which nobody can answer),
    // or end the drawing.
    enum class OpenAnswer { retry, goOn, cancel };
    static OpenAnswer ReportOpenError(int cause, const CString& path);
    // Reads a picture file; on an open failure the message asks Retry
    // (the file is opened again, and asked about again while it fails) or
    // Cancel (*cancelled set), unless `pictures` has told of that file
    // already: it is then drawn as missing. `cause` says why it did not open.
    static HDIB ReadPictureOrAsk(const CString& path, bool* cancelled, vyx::PictureFault* fault,
                                 CMapPictures& pictures, CFileException::Cause* cause);
    // The map's picture of a file (the map owns it; the view neither
    // changes nor frees it), read by ReadPictureOrAsk when the map does not
    // keep it yet; null without a map, and `why` says what befell the file.
    HDIB MapPicture(const CString& path, bool* cancelled, CString* why = nullptr);
    // The same read without a word.
    HDIB MapPicture(const CString& path) const;

    // Mouse and cursor.
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnSize(UINT type, int cx, int cy) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    // The map point of a client point.
    CPoint MapPoint(CPoint client) const;
    void PlaceText(int x, int y);
    // A segment of the pen from m_ptPenLast to map point m, in the picture and the window.
    void DrawPenSegment(const CCartolinDoc& document, CPoint m, CPoint client);
    void UndoStep();

    // Tool commands.
    void OnText();
    void OnPen();
    void OnLine();
    void OnEllipse();
    void OnToggleTileBar();
    void OnTileCommand(UINT id);
    void OnCustomGraphic();
    void OnArrow();
    void OnEraser();
    void OnFilledPolygon();
    void OnZoom();
    void OnPenColor(UINT id);

    // Tiles.
    BOOL PlaceTile(int x, int y);
    void JoinWallPieces(int cell, char code);
    BOOL PlaceOpening(int cell, char code);
    void PlaceRiverPiece(int x, int y);
    void PlaceRoadPiece(int x, int y);

    // Commands.
    void OnUndo();
    // Clears the undo count and the tile history (another section, level or fill).
    void ForgetHistory();
    void OnAutoFill();
    void OnAddEncounter();
    void PlaceEncounter(int x, int y);
    BOOL NextLabelCode();
    void EditEncounterLabel(int x, int y);
    void FollowMapLink(int x, int y);
    void OnChangeLevel();
    void OnChangeGrid();
    void OnChangeSection();
    void SwitchSection(int section);
    void OnChooseMapSection();
    void ZoomAt(int x, int y);
    void OnMapInfo();
    void OnViewMapTools();
    void OnHelp();
    void OnCopyMapToClipboard();
    // The scroll total of the size handler for a client size, zoom state,
    // dialog base unit and system; *change false when the sizes stay.
    static CSize ScrollTotal(int w, int h, int zoom, int baseUnit, BOOL newShell, CSize bitmap,
                             bool* change);
    void OnPrintEntireMap();

    // Pictures.
    void BuildViewPalette();
    LRESULT RealizeViewPalette(CWnd* window, LPARAM unused);
    void RubberLine(int x, int y);
    void RubberEllipse(int x, int y);
    void FinishLine(int x, int y);
    void FinishEllipse(int x, int y);
    void ShowPenWidthPicture();
    HDIB BitmapToDIB(CBitmap* bitmap, DWORD compression, WORD bitsPerPixel, CPalette* palette);

    // Printing.
    void PrintSectionPage(CDC* dc, CPrintInfo* info);
    void PrintAllSections(CDC* dc, CPrintInfo* info);
    void WriteSectionName(int section);
    // m_hPrintDIB from the off-screen picture (the old one freed). When it
    // cannot be made the user is told and the job on `dc` ended.
    bool MakePrintPicture(CDC* dc);
    // Whether the picture lacks cells (a cancelled render, or cells drawn
    // without their pictures); if so the user is told, naming the files, and
    // the job on `dc` ended: a printout is whole or it fails.
    bool PictureLacksCells(CDC* dc);
    // A cell drawn without its picture: the file, and what befell it.
    struct MissingPicture {
        CString file;
        CString failure;
    };
    // "3 cells of the North section have no picture: lost.BMP was not found
    // (row 1, columns 1, 2 and 3)"
    static CString CellsWithoutPictureText(const std::map<int, MissingPicture>& cells, int section);
    // Why the picture lacks cells, after "The map could not be ...:"; empty
    // when it lacks none.
    CString LackingCellsText();

    // The preloaded picture of an index (null outside 0-60 or when missing):
    // the map's picture of that tile's file, read when first asked for.
    HDIB Preloaded(int index) const;
    // The cell of the current list under a map point (null when none).
    CPic* CellAt(CPoint point, bool widened = false) const;
    // The fill tile of a level and its picture name.
    static int FillIndexOfLevel(int level);
    // Gives every cell of the current list the fill tile of the level.
    void FillCells(int level, bool removeOthers);
    // The window rectangle of a map rectangle: scroll offsets taken off and,
    // when zoomed, enlarged as the copy shows it.
    CRect ToWindow(CRect rect) const;
    // What a rectangle widens to with the hex grid or no grid.
    CRect Widened(CRect rect) const;
    // The bounds of an object of a list, normalised; empty for cells.
    static CRect ObjectArea(CObject* object);

    // --- fields, in the order the view declares them ---
    BOOL m_bPrintAll = 0;
    BOOL m_bMarginsDirty = 0;
    CRect m_rectLastTile{0, 0, 0, 0};
    char m_cCurCode = '.';
    char m_cOldCellCode = '.';
    char m_cAskedCode = '.';
    UINT m_nCheckedCmd = 99;
    CSize m_sizeBlitSource;
    BOOL m_bPrintPrepared = 0;
    int m_nUndoCount = 0;
    HDIB m_hPrintDIB = nullptr;
    BOOL m_bRejoinNorth = 0;
    BOOL m_bRejoinEast = 0;
    BOOL m_bRejoinSouth = 0;
    BOOL m_bRejoinWest = 0;
    BOOL m_bCurCustom = 0;
    CString m_strUndoFile[3];
    int m_nUndoPreload[3] = {0, 0, 0};
    BOOL m_bUndoPreloaded[3] = {0, 0, 0};
    char m_cUndoCode[3] = {'.', '.', '.'};
    CString m_strInstallDir;
    int m_nBitsPerPixel = 0;
    UINT m_nCheckedPenColor = 33025;
    int m_nLevel = 0;
    CSize m_sizeBitmap;
    BOOL m_bButtonUp = 1;
    int m_nScrollY = 0;
    int m_nScrollX = 0;
    BOOL m_bBitmapReady = 0;
    CRect m_rectClient;
    CBitmap m_bmpMem;
    BOOL m_bMapToolsShown = 1;
    CPoint m_ptLastTile;
    CString m_strEncounter;
    BOOL m_bFilledPolygon = 0;
    int m_nSection = 4;
    CDC m_dcMem;
    BOOL m_bBold = 0;
    BOOL m_bStrokeDone = 1;
    BOOL m_bItalic = 0;
    BOOL m_bTileBarShown = 1;
    BOOL m_bShowGrid = 1;
    BOOL m_bStrikeOut = 0;
    BOOL m_bCurPreloaded = 1;
    BOOL m_bUnderline = 0;
    BOOL m_bNewShell = 1;
    CObArray m_apPreloaded;
    COLORREF m_crText = 0;
    CStringArray m_astrLetters;
    CPalette* m_pPalette = nullptr;
    HDIB m_hWorkDIB = nullptr;
    HDIB m_hBackDIB = nullptr;
    HDIB m_hFillDIB = nullptr;
    HDIB m_hTurnDIB = nullptr;
    CSize m_sizeMap{750, 1000};
    int m_nZoom = 0;
    int m_nGrid = 0;
    int m_nCurPreload = 0;
    int m_nFontWeight = 400;
    int m_nFontSize = 30;
    int m_nNextLabel = 1;
    UINT m_nCursor = 160;
    UINT m_nCursorBeforeFocus = 160;
    int m_nTool = kText;
    CPoint m_ptLastMouse;
    CPoint m_ptPenLast;
    CPoint m_ptPenLastLogical;
    CPoint m_ptAnchor;
    CPoint m_ptRubber;
    CRect m_rectRubber;
    CPolyRgn* m_pPolygon = nullptr;
    CRect m_rectWork;
    CSize m_sizeWorkDIB;
    CString m_strBitmapsDir;
    CString m_strTextLink;
    CString m_strCurFile;
    CString m_strText;
    CString m_strIconsDir;
    CString m_strFilePrefix;
    CStringArray m_astrTilePaths;
    CStroke* m_pStroke = nullptr;
    CString m_strFaceName = "Times New Roman";
    CString m_strFontStyle;
    CString m_strLabel;

    CCmdUITable m_updates{this};
    // The draws of Auto Fill; empty: the standard generator (tests script it).
    std::function<int()> m_autoFillDraw;

private:
    void RegisterCommands();
    // The part of the picture made so far (m_sizeBitmap is the whole).
    CSize m_sizeMade;
    // The section list the undo history belongs to.
    CObList* m_pHistoryList = nullptr;
    // The window DC the pen tool draws its live segments on.
    std::unique_ptr<CDC> m_penWindowDC;
    // The cells' pictures as drawn, kept for the next full render: the
    // view's only pictures besides the print picture (the map owns the rest).
    CCellPictureCache m_cellPictures;
    // The cells of the current section the picture shows without their
    // picture (cell number: file), and whether a render since its last
    // whole one was cancelled, leaving it unfinished: what a printout of it
    // would lack.
    std::map<int, MissingPicture> m_cellsWithoutPicture;
    bool m_bRenderCancelled = false;
    // The part of the picture a cancelled part render (the picture growing,
    // an edit) left undrawn: drawn at the next paint, so the window shows no
    // holes where the map has cells.
    CRect m_rectUnfinished;
};
