// The editing view in a running Cartolin over the sample tiles: geometry,
// painting, tile placement and wall joining, openings, Undo, grids, Auto
// Fill, labels, printing, the clipboard, the picture-open message, level
// changes and the pictures the view owns.

#include "cartolin_view_fixture.h"

#include "maps/cartolin_app.h"
#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/main_frame.h"
#include "maps/map_dialogs.h"
#include "maps/map_tiles.h"
#include "maps/tile_catalogue.h"
#include "platform/core/paths.h"
#include "platform/core/same_file.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_file_dialogs.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib_bits.h"

#include "platform/ui/shared_palette.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <chrono>
#include <cstring>
#include <random>

namespace {

using maptest::CartolinView;

// The sample map with turned cells, and its custom icons, in `install`.
std::filesystem::path CopySampleMap(const std::filesystem::path& install) {
    const std::filesystem::path saved = install / "Map" / "Saved" / "Greywater Vale.map";
    std::filesystem::copy_file(
        maptest::kSample / "Install" / "Map" / "Saved" / "Greywater Vale.map", saved);
    std::filesystem::copy(maptest::kSample / "Install" / "Map" / "CusIcons",
                          install / "Map" / "CusIcons");
    return saved;
}

TEST(CartolinViewGeometry, ZoomFactorsPictureSizeAndScrollTotals) {
    // Zoomed, a 400 x 300 client copies 158 x 113 of the picture; (100, 100) is (39, 37).
    EXPECT_EQ(CCartolinView::ZoomX(400), 158);
    EXPECT_EQ(CCartolinView::ZoomY(300), 113);
    EXPECT_EQ(CCartolinView::ZoomX(100), 39);
    EXPECT_EQ(CCartolinView::ZoomY(100), 37);
    EXPECT_EQ(CCartolinView::BitmapSize(CSize(1024, 740), CSize(750, 1000)), CSize(1024, 1080));
    EXPECT_EQ(CCartolinView::BitmapSize(CSize(640, 460), CSize(750, 1000)), CSize(830, 1080));
    struct Row {
        BOOL newShell;
        int zoom;
        int unit;
        CSize bitmap;
        bool change;
        CSize total;
    };
    const CSize big(2000, 2000), small(800, 900);
    // Client 493 x 472: the factors are n/493 and m/472 in single precision,
    // so a product may fall just short of n (74.99... is 74).
    for (const Row& r :
         {Row{1, 0, 10, small, true, CSize(790 - 74, 1040 - 70)},
          Row{1, 0, 8, small, true, CSize(810, 1060)}, Row{1, 0, 8, big, true, CSize(800, 1050)},
          Row{1, 15, 10, small, true, CSize(790 + 240, 1040 + 200)},
          Row{1, 15, 8, small, true, CSize(790 + 332, 1040 + 318)},
          Row{0, 0, 10, small, true, CSize(750 + 60, 1000 + 150)},
          Row{0, 0, 10, big, true, CSize(770, 1000)},
          Row{0, 0, 8, small, true, CSize(790 + 215, 1040 + 340)},
          Row{0, 15, 8, small, false, CSize()}, Row{1, 0, 9, small, false, CSize()}}) {
        bool change = false;
        const CSize total =
            CCartolinView::ScrollTotal(493, 472, r.zoom, r.unit, r.newShell, r.bitmap, &change);
        EXPECT_EQ(change, r.change) << r.newShell << r.zoom << r.unit;
        if (r.change) {
            EXPECT_EQ(total, r.total) << r.newShell << r.zoom << r.unit;
        }
    }
}

TEST(CartolinViewGeometry, LabelCodes) {
    struct Case {
        int n;
        const char* code;
    };
    for (const Case& c : {Case{1, "A"}, Case{26, "Z"}, Case{27, "AA"}, Case{52, "AZ"},
                          Case{53, "BA"}, Case{676, "YZ"}, Case{677, ""}, Case{0, ""}})
        EXPECT_EQ(CCartolinView::LabelCode(c.n), c.code) << c.n;
}

TEST_F(CartolinView, ANewMapIsPaintedWithItsFillTile) {
    Start();
    EXPECT_EQ(view->m_nTool, CCartolinView::kText);
    EXPECT_EQ(view->m_apPreloaded.GetSize(), 61);
    // Read when first asked for, each is its file's picture, the same block
    // every time.
    for (int i = 0; i < 61; ++i) {
        const HDIB tile = view->Preloaded(i);
        ASSERT_NE(tile, nullptr) << i;
        EXPECT_EQ(view->Preloaded(i), tile) << i;
        const HDIB file = LoadMapPicture(CMapFolders::IconsFolder() + PreloadedTile(i));
        ASSERT_EQ(GlobalSize(file), GlobalSize(tile)) << i;
        EXPECT_EQ(std::memcmp(GlobalLock(file), GlobalLock(tile), GlobalSize(tile)), 0) << i;
        GlobalUnlock(file);
        GlobalUnlock(tile);
        GlobalFree(file);
    }
    EXPECT_EQ(Cell(0)->m_strFile, "steppe.BMP");
    EXPECT_EQ(Cell(0)->m_nPreloadIndex, 14);
    // Copy Map To Clipboard with No Grid: the top-left cell is the steppe picture.
    frame->m_wndComboBar.m_wndGridBox.SetCurSel(2);
    view->OnChangeGrid();
    view->OnCopyMapToClipboard();
    const QImage copied = vyx::ClipboardImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.size(), view->m_bmpMem.m_image.size());
    HDIB steppe = LoadMapPicture(CMapFolders::IconsFolder() + "steppe.BMP");
    QImage tile;
    BYTE* block = static_cast<BYTE*>(GlobalLock(steppe));
    ASSERT_TRUE(vyx::DibToImage(block, GlobalSize(steppe), nullptr, tile));
    GlobalUnlock(steppe);
    GlobalFree(steppe);
    tile = tile.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(copied.copy(21, 21, 50, 50), tile);
}

TEST_F(CartolinView, BarsAndBoxesReachTheView) {
    Start();
    frame->SendMessage(WM_COMMAND, 32941, 0); // the hills button
    EXPECT_EQ(view->m_nTool, CCartolinView::kTile);
    EXPECT_EQ(view->m_nCheckedCmd, 32941u);
    frame->m_wndComboBar.m_wndGridBox.SetCurSel(1);
    frame->m_wndComboBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_GRID_BOX, CBN_SELCHANGE), 0);
    EXPECT_EQ(view->m_nGrid, 1);
    // Only the checked tool's item is checked.
    auto tools = frame->PreparePopup(3);
    EXPECT_EQ(tools->GetMenuState(33019, MF_BYCOMMAND) & MF_CHECKED, 0u);
    view->OnEllipse();
    tools = frame->PreparePopup(3);
    EXPECT_NE(tools->GetMenuState(33019, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(CartolinView, FencesJoinTheirNeighbours) {
    Start(1);
    view->OnTileCommand(33054); // fence
    ASSERT_EQ(view->m_nCursor, 433u);
    for (int n : {16, 17, 1})
        EXPECT_TRUE(Place(n));
    EXPECT_EQ(Cell(16)->m_strFile, "LLfence.bmp");
    EXPECT_EQ(Cell(17)->m_strFile, "fence.bmp");
    EXPECT_EQ(Cell(1)->m_strFile, "Vfence.bmp");
    for (int n : {16, 17, 1})
        EXPECT_EQ(Cell(n)->m_cCode, 'f');
    // The last three objects of the list are cells 16, 17 and 1.
    POSITION p = doc->m_pCurList->GetTailPosition();
    std::vector<int> last;
    for (int i = 0; i < 3; ++i)
        last.insert(last.begin(), static_cast<CPic*>(doc->m_pCurList->GetPrev(p))->m_nCell);
    EXPECT_EQ(last, (std::vector<int>{16, 17, 1}));
    // A wall in column 0 never looks west, one in row 19 never looks south.
    std::memset(doc->m_acGrid, '.', sizeof doc->m_acGrid);
    view->m_bRejoinWest = view->m_bRejoinSouth = 0;
    doc->m_acGrid[14] = 'b'; // the cell before 15, on the row above's end
    view->JoinWallPieces(15, 'b');
    EXPECT_EQ(view->m_strCurFile, "wall.bmp");
    EXPECT_FALSE(view->m_bRejoinWest);
    view->JoinWallPieces(290, 'b');
    EXPECT_FALSE(view->m_bRejoinSouth);
}

TEST_F(CartolinView, OpeningsTakeTheirWallsKind) {
    Start(2);
    view->OnTileCommand(32881); // wall kind 0
    Place(20);
    Place(22);
    view->OnTileCommand(33132); // wall kind 1
    Place(50);
    Place(52);
    view->OnTileCommand(33133); // wall kind 2
    Place(80);
    Place(82);
    view->OnTileCommand(32780); // door
    view->m_nCursorBeforeFocus = 153;
    for (int n : {21, 51, 81})
        EXPECT_TRUE(Place(n));
    EXPECT_EQ(Cell(21)->m_strFile, "door.bmp");
    EXPECT_EQ(Cell(51)->m_cCode, 'W');
    EXPECT_EQ(Cell(81)->m_cCode, 'X');
    // The 3D view reads the codes a full render leaves.
    view->RenderSection();
    EXPECT_EQ(doc->m_acGrid[21], 'R');
    EXPECT_EQ(doc->m_acGrid[51], 'W');
    EXPECT_EQ(doc->m_acGrid[81], 'X');
    // Between walls above and below: the upright picture.
    view->OnTileCommand(33132);
    Place(110);
    Place(140);
    view->OnTileCommand(32780);
    EXPECT_TRUE(Place(125));
    EXPECT_EQ(Cell(125)->m_strFile, "Vdoor.bmp");
    // A wall on the left and one below (a corner) is refused, codes restored.
    view->OnTileCommand(33132);
    Place(200);
    Place(216);
    view->OnTileCommand(32780);
    const CString before = Cell(201)->m_strFile;
    ScriptedMessageBoxes boxes;
    boxes.Expect("You cannot place this tile at that location.");
    EXPECT_FALSE(Place(201));
    EXPECT_EQ(doc->m_acGrid[201], '.');
    EXPECT_EQ(view->m_cCurCode, 'R');
    EXPECT_EQ(Cell(201)->m_strFile, before);
    EXPECT_EQ(view->m_nTool, CCartolinView::kTile);
}

TEST_F(CartolinView, FourPlacementsFourUndos) {
    Start();
    view->OnTileCommand(32941); // hills
    for (int n : {0, 1, 2, 3})
        Place(n);
    EXPECT_EQ(view->m_nUndoCount, 3);
    EXPECT_EQ(frame->m_bUndo, 1);
    for (int i = 0; i < 4; ++i)
        view->OnUndo();
    EXPECT_EQ(Cell(0)->m_strFile, "hills.BMP"); // beyond the three that are kept
    for (int n : {1, 2, 3}) {
        EXPECT_EQ(Cell(n)->m_strFile, "steppe.BMP") << n;
        EXPECT_EQ(Cell(n)->m_nPreloadIndex, 14) << n;
    }
    EXPECT_EQ(view->m_nUndoCount, 0);
    EXPECT_EQ(frame->m_bUndo, 0);
    // A section switch forgets the history of the section left behind.
    Place(5);
    frame->m_wndComboBar.m_wndSectionBox.SetCurSel(1);
    view->OnChangeSection();
    EXPECT_EQ(doc->m_pCurList, &doc->m_listN);
    EXPECT_EQ(view->m_nUndoCount, 0);
    EXPECT_EQ(doc->m_listN.GetCount(), 300);
}

TEST_F(CartolinView, GridsDrawTheirLines) {
    Start();
    // Cells without pictures show the white ground, so only the grid is black.
    for (POSITION p = doc->m_pCurList->GetHeadPosition(); p;) {
        auto* cell = static_cast<CPic*>(doc->m_pCurList->GetNext(p));
        cell->m_nPreloadIndex = 99;
    }
    view->RenderSection();
    for (int k = 0; k < 16; ++k)
        EXPECT_TRUE(Black(20 + 50 * k, 500)) << k;
    for (int k = 0; k < 21; ++k)
        EXPECT_TRUE(Black(500, 20 + 50 * k)) << k;
    EXPECT_FALSE(Black(21, 500));
    EXPECT_FALSE(Black(820, 500));
    view->m_nGrid = 1;
    view->RenderSection();
    int rows = 0;
    for (int y = 20; y < 1100; y += 30) {
        int columns = 0;
        for (int x = 20; x < 1000; x += 90)
            columns += Black(x + 7, y + 15) || Black(x + 8, y + 15);
        if (columns) {
            EXPECT_EQ(columns, 9) << y;
        }
        rows += columns ? 1 : 0;
    }
    EXPECT_EQ(rows, 33);
}

TEST_F(CartolinView, ALineDragLeavesOnlyTheFinalLine) {
    Start();
    view->OnLine();
    const QImage before = Picture();
    view->OnLButtonDown(0, CPoint(200, 200));
    for (CPoint p : {CPoint(400, 260), CPoint(250, 500), CPoint(600, 600), CPoint(300, 300)})
        view->OnMouseMove(MK_LBUTTON, p);
    view->OnLButtonUp(0, CPoint(300, 300));
    const QImage after = Picture();
    const CRect line(198, 198, 303, 303);
    int changedOutside = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!line.PtInRect(CPoint(x, y)) && after.pixel(x, y) != before.pixel(x, y))
                ++changedOutside;
    EXPECT_EQ(changedOutside, 0);
    EXPECT_TRUE(Black(250, 250));
    ASSERT_EQ(static_cast<CMapObject*>(doc->m_pCurList->GetTail())->m_nType, kTypeLine);
}

// The print picture carries the colours the screen shows, not the nearest
// of the 256 in the map's palette (a custom tile of 24 bits prints whole).
TEST_F(CartolinView, ThePrintPictureKeepsTheColoursShown) {
    Start();
    const CRect cell = CCartolinDoc::CellRect(0);
    const COLORREF unusual = RGB(13, 171, 97);
    view->m_dcMem.FillSolidRect(cell, unusual);
    CRecordingDC printer(ScriptedPrintDialogs::Sheet300Dpi());
    ASSERT_TRUE(view->MakePrintPicture(&printer));
    QImage printed;
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(view->m_hPrintDIB));
    ASSERT_TRUE(vyx::DibToImage(bytes, GlobalSize(view->m_hPrintDIB), nullptr, printed));
    GlobalUnlock(view->m_hPrintDIB);
    const CPoint middle = cell.CenterPoint();
    EXPECT_EQ(printed.pixel(middle.x, middle.y) & 0xFFFFFF, qRgb(13, 171, 97) & 0xFFFFFFu);
}

// The picture-open message of a picture file that is not there, naming it.
CString NotThereMessage(const CString& path) {
    return "File Not Found error received trying to open file:" + vyx::DisplayPath(path);
}

// Retry opens a missing overlay again, and asks again while it is gone;
// Cancel stops the render there. Asked about once, the next render draws
// it as missing without a word, and the rest.
TEST_F(CartolinView, AMissingOverlayAsksAgainOnRetryWhileItIsGone) {
    Start();
    Cell(0)->m_bPreloaded = 0;
    Cell(0)->m_strFile = "gone.BMP";
    Cell(1)->m_nPreloadIndex = 5; // hills
    Cell(1)->m_bPreloaded = 1;
    view->m_nGrid = 2;
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect(NotThereMessage(view->m_strIconsDir + "gone.BMP"), IDRETRY);
        boxes.Expect(NotThereMessage(view->m_strIconsDir + "gone.BMP"), IDCANCEL);
        view->RenderSection();
    }
    EXPECT_EQ(Picture().pixel(90, 40) & 0xFFFFFF, 0xFFFFFFu) << "stopped at the Cancel";
    {
        ScriptedMessageBoxes boxes;
        view->RenderSection();
    }
    const QImage picture = Picture();
    EXPECT_EQ(picture.pixel(40, 40) & 0xFFFFFF, 0xFFFFFFu); // nothing for the missing one
    EXPECT_NE(picture.pixel(90, 40), picture.pixel(40, 40));
    // Cancel stops the render where it is: the next cell is not drawn.
    Cell(0)->m_strFile = "lost.BMP";
    ScriptedMessageBoxes boxes;
    boxes.Expect(NotThereMessage(view->m_strIconsDir + "lost.BMP"), IDCANCEL);
    view->RenderSection();
    EXPECT_EQ(Picture().pixel(90, 40) & 0xFFFFFF, 0xFFFFFFu);
}

// Only Retry asks again: a box that gives another answer (closed, or
// answered by nobody) stops the render as Cancel does.
TEST_F(CartolinView, AMissingOverlayIsAskedAboutAgainOnlyOnRetry) {
    Start();
    Cell(0)->m_bPreloaded = 0;
    struct Answering : IMessageBoxService {
        int answer = IDOK;
        int asked = 0;
        int Show(const CString&, const CString&, UINT) override {
            // Past a few asks the question loops: end it, for the test to say so.
            return ++asked < 5 ? answer : IDCANCEL;
        }
    };
    const std::pair<int, const char*> cases[] = {{IDOK, "gone.BMP"}, {0, "lost.BMP"}};
    for (const auto& [answer, file] : cases) {
        SCOPED_TRACE(answer);
        Cell(0)->m_strFile = file; // each missing file is asked about once
        auto boxes = std::make_shared<Answering>();
        boxes->answer = answer;
        const auto before = vyx::SetMessageBoxes(boxes);
        view->RenderSection();
        vyx::SetMessageBoxes(before);
        EXPECT_EQ(boxes->asked, 1);
    }
}

// A full render leaves nothing of the picture it draws over, and nothing
// drawn into the margins, whether it ends or the user cancels it.
TEST_F(CartolinView, ARenderLeavesOnlyTheMapAndWhiteMargins) {
    Start();
    for (POSITION p = doc->m_pCurList->GetHeadPosition(); p;)
        static_cast<CPic*>(doc->m_pCurList->GetNext(p))->m_nPreloadIndex = 99;
    doc->m_pCurList->AddTail(new CMapLine(5, 10, 900, 10, 3, RGB(0, 0, 0), PS_SOLID));
    view->m_nGrid = 2;
    const CSize map = doc->m_sizeMap;
    // Black only on the map's border and its line; white everywhere else.
    auto strays = [&](bool bordered) {
        const QImage picture = Picture();
        int stray = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const bool border = bordered && ((x == 20 && y >= 20 && y <= map.cy + 20) ||
                                                 (y == 20 && x >= 20 && x <= map.cx + 20));
                stray += !border && (picture.pixel(x, y) & 0xFFFFFF) != 0xFFFFFFu;
            }
        return stray;
    };
    view->m_dcMem.FillSolidRect(CRect(0, 0, 4000, 4000), RGB(0, 0, 0));
    view->RenderSection();
    EXPECT_EQ(strays(true), 0);
    EXPECT_TRUE(Black(21, 20));
    // Cancelled at its first cell: the map is cleared, the margins white.
    Cell(0)->m_bPreloaded = 0;
    Cell(0)->m_strFile = "gone.BMP";
    view->m_dcMem.FillSolidRect(CRect(0, 0, 4000, 4000), RGB(0, 0, 0));
    ScriptedMessageBoxes boxes;
    boxes.Expect(NotThereMessage(view->m_strIconsDir + "gone.BMP"), IDCANCEL);
    view->RenderSection();
    EXPECT_EQ(strays(false), 0);
}

// A render reads an overlay again when its file changed, and asks when it is gone.
TEST_F(CartolinView, AChangedOverlayFileIsReadAgain) {
    Start();
    const std::filesystem::path mine = install / "Map" / "CusIcons" / "mine.BMP";
    auto use = [&](const char* tile, int secondsLater) {
        std::filesystem::copy_file(vyx::NativePath(view->m_strIconsDir + tile), mine,
                                   std::filesystem::copy_options::overwrite_existing);
        // As an edit made later, whatever the file system's clock granularity.
        std::filesystem::last_write_time(mine, std::filesystem::file_time_type::clock::now() +
                                                   std::chrono::seconds(secondsLater));
        view->RenderSection();
        return Picture().copy(20, 20, 50, 50);
    };
    Cell(0)->m_bPreloaded = 0;
    Cell(0)->m_bCustom = 1;
    Cell(0)->m_strFile = "mine.BMP";
    view->m_nGrid = 2;
    const QImage castle = use("castle.BMP", 1);
    const QImage town = use("town.BMP", 2);
    EXPECT_NE(castle, town);
    EXPECT_EQ(use("castle.BMP", 3), castle);
    std::filesystem::remove(mine);
    ScriptedMessageBoxes boxes;
    boxes.Expect(NotThereMessage(view->m_strInstallDir + "\\Map\\CusIcons\\mine.BMP"), IDCANCEL);
    view->RenderSection();
}

// A cell whose tile, terrain or overlay changed is drawn as a view that
// never drew it before draws it; so is one changed back.
TEST_F(CartolinView, ACellIsDrawnAfreshWhenItsTileChanges) {
    Start();
    view->m_nGrid = 1;
    struct State {
        bool preloaded;
        int index;
        const char* overlay;
    };
    const State states[] = {{true, 14, ""},           {true, 5, ""},
                            {false, 5, "castle.BMP"}, {false, 14, "castle.BMP"},
                            {false, 14, "town.BMP"},  {true, 14, ""}};
    const QRect map(20, 20, 752, 1002);
    QImage last;
    for (const State& s : states) {
        for (int n : {0, 7, 31}) {
            CPic* cell = Cell(n);
            cell->m_bPreloaded = s.preloaded;
            cell->m_nPreloadIndex = s.index;
            cell->m_strFile = s.preloaded ? CString(PreloadedTile(s.index)) : CString(s.overlay);
        }
        Cell(7)->m_nQuarterTurns = 1;
        view->RenderSection();
        const QImage drawn = Picture().copy(map);
        CCartolinView fresh;
        fresh.AttachDocument(doc);
        fresh.CreatePicture(CSize(view->m_sizeBitmap.cx, view->m_sizeBitmap.cy));
        fresh.m_nGrid = 1;
        fresh.BuildViewPalette();
        fresh.RenderSection();
        const QImage first = fresh.m_bmpMem.m_image.convertToFormat(QImage::Format_RGB32).copy(map);
        fresh.AttachDocument(nullptr);
        EXPECT_EQ(drawn, first) << s.index << s.overlay;
        EXPECT_NE(drawn, last) << s.index << s.overlay;
        last = drawn;
    }
}

TEST_F(CartolinView, AutoFillNoKeepsTheMapYesFillsTheSection) {
    Start();
    view->OnTileCommand(32941);
    Place(0);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("Any changes you have made will be lost", IDNO);
        view->OnAutoFill();
    }
    EXPECT_EQ(Cell(0)->m_strFile, "hills.BMP");
    std::mt19937 engine(7);
    view->m_autoFillDraw = [&engine] { return static_cast<int>(engine() % 32768); };
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("Any changes you have made will be lost", IDYES);
    view->OnAutoFill();
    EXPECT_EQ(doc->m_pCurList->GetCount(), 300);
    EXPECT_EQ(view->m_nTool, CCartolinView::kArrow);
    EXPECT_EQ(view->m_nUndoCount, 0);
    EXPECT_EQ(view->m_nNextLabel, 1);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(CartolinView, PrintEntireMapPrintsEachMadeSectionOnItsPage) {
    Start();
    frame->m_wndComboBar.m_wndSectionBox.SetCurSel(1);
    view->OnChangeSection(); // the north section is made
    frame->m_wndComboBar.m_wndSectionBox.SetCurSel(4);
    view->OnChangeSection();
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    view->OnPrintEntireMap();
    ASSERT_NE(printers.LastDevice(), nullptr);
    CRecordingDC& dc = *printers.LastDevice();
    EXPECT_EQ(dc.GetPagesStarted(), 2u);
    for (UINT page : {1u, 2u}) {
        int pictures = 0;
        for (const DCRecord& r : dc.PageRecords(page))
            pictures += r.kind == DCRecord::Picture;
        EXPECT_EQ(pictures, 1) << page;
    }
    EXPECT_EQ(view->m_bPrintAll, 0);
    EXPECT_EQ(doc->m_pCurList, &doc->m_listC); // the box's section again
    // A range prints its sections' pages only; a section alone is one page.
    printers.PrintPages(2, 2);
    view->OnPrintEntireMap();
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 1u);
    ASSERT_EQ(printers.LastDevice()->PageRecords(1).size(), dc.PageRecords(2).size());
    EXPECT_EQ(printers.LastDevice()->PageRecords(1).at(0).kind, DCRecord::Picture);
    printers.PrintAll();
    view->OnFilePrint();
    EXPECT_EQ(printers.Requests().back().maxPage, 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 1u);
    // A cancelled Print Entire Map does not carry over.
    printers.Cancel();
    view->OnPrintEntireMap();
    EXPECT_EQ(view->m_bPrintAll, 0);
}

TEST_F(CartolinView, LevelChangeOfASavedMapOpensANewWindow) {
    Start();
    const auto path = install / "Map" / "Saved" / "kept.map";
    view->OnTileCommand(32941);
    Place(3);
    ASSERT_TRUE(doc->OnSaveDocument(path.string().c_str()));
    doc->SetPathName(path.string().c_str(), FALSE);
    frame->m_wndComboBar.m_wndLevelBox.SetCurSel(2);
    view->OnChangeLevel();
    EXPECT_EQ(frame->MDIChildren().size(), 2u);
    EXPECT_EQ(doc->m_nLevel, 0);
    EXPECT_EQ(Cell(3)->m_strFile, "hills.BMP");
    CCartolinView* second = ActiveView();
    ASSERT_NE(second, view);
    EXPECT_EQ(second->GetDocument()->m_nLevel, 2);
}

TEST_F(CartolinView, ALevelChangeWhoseSaveFailsKeepsTheMapOnItsLevel) {
    Start();
    view->OnTileCommand(32941);
    Place(3);
    ASSERT_TRUE(doc->IsModified());
    ScriptedFileDialogs files;
    files.Choose(vyx::ProgramPath(install / "Map" / "Saved" / "lost.map"));
    ScriptedMessageBoxes boxes;
    boxes.Expect("Would you like to save your changes?", IDYES);
    boxes.Expect(CString(CDocument::kFailedToSave) + "\n\nThe disk is full.");
    frame->m_wndComboBar.m_wndLevelBox.SetCurSel(2);
    {
        FullDisk full;
        view->OnChangeLevel();
    }
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(doc->m_nLevel, 0);
    EXPECT_EQ(frame->m_wndComboBar.m_wndLevelBox.GetCurSel(), 0);
    EXPECT_EQ(Cell(3)->m_strFile, "hills.BMP") << "the unsaved map is still there";
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(CartolinView, ClosingTheViewGivesBackItsPictures) {
    const std::size_t before = vyx::LiveGlobalBlocks();
    Start(2);
    view->OnTileCommand(32881);
    for (int n : {0, 1, 2, 15})
        Place(n);
    view->OnTileCommand(32813); // trap, an overlay
    Place(40);
    view->RenderSection();
    doc->SetModifiedFlag(FALSE);
    frame->DestroyWindow();
    frame = nullptr;
    EXPECT_EQ(vyx::LiveGlobalBlocks(), before);
}

// Two windows of one map show the same objects: a river and a road piece
// placed in one are still drawn in the other once the first closes, and
// a tile placed there keeps its picture. The pictures go with the map.
TEST_F(CartolinView, PiecesPlacedInOneWindowStayInAnotherWhenTheFirstCloses) {
    const std::size_t before = vyx::LiveGlobalBlocks();
    Start();
    CFrameWnd* second = app.m_pMapTemplate->CreateNewFrame(doc, nullptr);
    ASSERT_NE(second, nullptr);
    app.m_pMapTemplate->InitialUpdateFrame(second, doc);
    auto* other = dynamic_cast<CCartolinView*>(second->GetActiveView());
    ASSERT_TRUE(other && other != view);
    if (!other->m_bBitmapReady)
        other->PaintMap();
    other->WholePicture();
    CCartolinView* first = view;
    first->m_nGrid = other->m_nGrid = 2;
    const QImage bare = other->m_bmpMem.m_image.convertToFormat(QImage::Format_RGB32);
    first->PlaceRiverPiece(100, 100);
    first->PlaceRoadPiece(300, 300);
    first->OnTileCommand(32813); // trap, an overlay
    Place(200);
    auto* river = dynamic_cast<CRivRoad*>(doc->m_pCurList->GetAt(doc->m_pCurList->FindIndex(300)));
    ASSERT_NE(river, nullptr);
    first->GetParentFrame()->DestroyWindow();
    POSITION left = doc->GetFirstViewPosition();
    ASSERT_EQ(doc->GetNextView(left), other);
    ASSERT_EQ(left, nullptr);
    EXPECT_NE(river->m_hDIB, nullptr);
    EXPECT_NE(Cell(200)->m_hDIB, nullptr);
    other->RenderSection();
    const QImage drawn = other->m_bmpMem.m_image.convertToFormat(QImage::Format_RGB32);
    for (const CPoint at :
         {CPoint(110, 110), CPoint(310, 310), CCartolinDoc::CellRect(200).CenterPoint()})
        EXPECT_NE(drawn.copy(at.x - 10, at.y - 10, 20, 20), bare.copy(at.x - 10, at.y - 10, 20, 20))
            << at.x << ", " << at.y;
    doc->SetModifiedFlag(FALSE);
    frame->DestroyWindow();
    frame = nullptr;
    EXPECT_EQ(vyx::LiveGlobalBlocks(), before);
}

// A transparent custom tile saved with a colour table of the first 16
// colours only shows its terrain wherever it has its key colour: the
// terrain's own colours, not entries the tile's table does not have.
TEST_F(CartolinView, ATransparentTileWithAShortColourTableShowsItsTerrain) {
    Start();
    view->m_nGrid = 2;
    std::vector<BYTE> file(14 + 40 + 16 * 4 + 52 * 50, 0);
    auto put32 = [&](std::size_t at, DWORD v) {
        for (int i = 0; i < 4; ++i)
            file[at + i] = static_cast<BYTE>(v >> (8 * i));
    };
    file[0] = 'B', file[1] = 'M';
    put32(2, static_cast<DWORD>(file.size()));
    put32(10, 14 + 40 + 16 * 4);
    put32(14, 40), put32(18, 50), put32(22, 50);
    file[26] = 1, file[28] = 8;
    put32(46, 16);
    for (int i = 0; i < 16; ++i) {
        const auto& colour = vyx::SharedPalette()[static_cast<std::size_t>(i)];
        file[54 + i * 4] = colour.b, file[54 + i * 4 + 1] = colour.g,
                      file[54 + i * 4 + 2] = colour.r;
    }
    // Key colour 0 all round a square of colour 9 in the middle.
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 30; ++x)
            file[14 + 40 + 64 + static_cast<std::size_t>(y) * 52 + x] = 9;
    maptest::WriteAll(install / "Map" / "CusIcons" / "short.bmp", file);
    view->RenderSection();
    const QImage terrain = Picture();
    view->m_strCurFile = "short.bmp";
    view->m_bCurCustom = 1;
    view->m_bCurPreloaded = 0;
    view->m_nTool = CCartolinView::kTile;
    const int n = 47;
    const CRect cell = CCartolinDoc::CellRect(n);
    for (const char* when : {"placed", "rendered"}) {
        if (std::string(when) == "placed")
            ASSERT_TRUE(Place(n));
        else
            view->RenderSection();
        const QImage drawn = Picture();
        int apart = 0;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x) {
                const bool square = x >= cell.left + 20 && x < cell.left + 30 &&
                                    y >= cell.top + 20 && y < cell.top + 30;
                if (!square)
                    apart += drawn.pixel(x, y) != terrain.pixel(x, y);
            }
        EXPECT_EQ(apart, 0) << when;
        const CPoint middle = cell.CenterPoint();
        EXPECT_NE(drawn.pixel(middle.x, middle.y), terrain.pixel(middle.x, middle.y)) << when;
    }
}

TEST(MapNotesPrintout, LinesAndPages) {
    TestApp();
    const std::vector<CString> three = NotesPrintLines(CString('x', 200));
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[0].GetLength(), 85);
    EXPECT_EQ(three[1].GetLength(), 85);
    EXPECT_EQ(three[2].GetLength(), 30);
    const std::vector<CString> spaced = NotesPrintLines(CString('a', 80) + " " + CString('b', 10));
    ASSERT_EQ(spaced.size(), 2u);
    EXPECT_EQ(spaced[1], CString('b', 10));
    CString notes;
    for (int i = 1; i <= 61; ++i)
        notes += (i == 30 ? CString() : CString("line ") + std::to_string(i).c_str()) + "\n";
    notes += "\fafter";
    CRecordingDC dc;
    PrintMapNotes(&dc, notes);
    EXPECT_EQ(dc.GetPagesStarted(), 3u);
    std::vector<DCRecord> first = dc.PageRecords(1);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back().text, "line 60");
    EXPECT_EQ(first.back().logical.top, -1004);
    std::vector<DCRecord> second = dc.PageRecords(2);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].text, "line 61");
    EXPECT_EQ(second[0].logical.top, -1);
    EXPECT_EQ(dc.PageRecords(3).at(0).text, "after");

    // The print dialog's range: the device prints those pages of the notes.
    ScriptedPrintDialogs printers;
    printers.PrintPages(2, 3);
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_NOSELECTION | PD_RETURNDC);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(PrintMapNotes(dialog.GetPrinterDC().get(), notes));
    const CRecordingDC& part = *printers.LastDevice();
    EXPECT_EQ(part.GetPagesStarted(), 2u);
    EXPECT_EQ(part.PageRecords(1).at(0).text, "line 61");
    EXPECT_EQ(part.PageRecords(2).at(0).text, "after");
}

// The colour of an overlay picture's key: its first stored pixel's colour.
QRgb KeyColourOf(const std::filesystem::path& file) {
    const std::vector<BYTE> packed = vyx::PackedDibFromFile(maptest::ReadAll(file));
    vyx::DibLayout l;
    if (!vyx::ParseDib(packed.data(), packed.size(), l) || l.bitCount != 8)
        return 0;
    const BYTE* entry = packed.data() + l.headerSize + packed[l.bitsOffset] * l.entrySize;
    return qRgb(entry[2], entry[1], entry[0]);
}

// Every overlay a right click turns is transparent exactly where its own key
// colour is, in each of its four turns: as the click paints it and as a
// render draws it (afresh, then from the kept picture).
TEST_F(CartolinView, TurnedOverlaysShowNoKeyColour) {
    Start(0);
    const std::filesystem::path icons = maptest::kSample / "CD" / "Bitmaps" / "map" / "Icons";
    struct Placed {
        int cell;
        QRgb key;
        std::string what;
    };
    std::vector<Placed> placed;
    int cell = 0;
    for (const UINT bar : {kStateBar, kCityBar, kBuildingBar})
        for (const TileButton& button : TileBarButtons(bar)) {
            if (button.tile != kOverlay || cell + 4 > CCartolinDoc::kCells)
                continue;
            view->OnTileCommand(button.command);
            const CString file = view->m_strCurFile;
            if (view->m_nTool != CCartolinView::kTile || view->m_bCurPreloaded ||
                !std::filesystem::exists(icons / file.c_str()))
                continue;
            const QRgb key = KeyColourOf(icons / file.c_str());
            for (int turns = 0; turns < 4; ++turns, ++cell) {
                ASSERT_TRUE(Place(cell));
                CPic* pic = Cell(cell);
                ASSERT_NE(pic, nullptr);
                // Towers and pictures with a variant do not turn.
                if (pic->m_strFile != file)
                    break;
                const CPoint centre = CCartolinDoc::CellRect(cell).CenterPoint();
                for (int q = 0; q < turns; ++q)
                    view->OnRButtonDown(0, centre);
                if (pic->m_nQuarterTurns != turns)
                    break;
                placed.push_back(
                    {cell, key, std::string(file.c_str()) + " turned " + std::to_string(turns)});
            }
        }
    ASSERT_GT(placed.size(), 8u);
    auto keyPixels = [&](const Placed& p) {
        const QImage picture = Picture();
        const CRect r = CCartolinDoc::CellRect(p.cell);
        int found = 0;
        for (int y = r.top + 1; y < r.bottom - 1; ++y)
            for (int x = r.left + 1; x < r.right - 1; ++x)
                found += (picture.pixel(x, y) & 0xFFFFFF) == (p.key & 0xFFFFFF);
        return found;
    };
    for (const char* when : {"as clicked", "rendered", "rendered again"}) {
        if (std::string(when) != "as clicked")
            view->RenderSection();
        for (const Placed& p : placed)
            EXPECT_EQ(keyPixels(p), 0) << p.what << ", " << when;
    }
}

// A map window's first paint shows its map: the section is drawn and put on
// the window in that paint, with no empty window shown before it.
TEST_F(CartolinView, TheFirstPaintOfAMapWindowShowsItsMap) {
    const std::filesystem::path saved = CopySampleMap(install);
    Start();
    ASSERT_NE(app.OpenDocumentFile(saved.string().c_str()), nullptr);
    view = ActiveView();
    ASSERT_FALSE(view->m_bBitmapReady);
    const QImage shown = vyx::test::Grab(view).convertToFormat(QImage::Format_RGB32);
    ASSERT_TRUE(view->m_bBitmapReady);
    // Left of and above the scroll bars.
    const QRect map(0, 0, shown.width() - 20, shown.height() - 20);
    EXPECT_EQ(shown.copy(map), Picture().copy(map));
}

// A map window's first paint makes no more of its picture than the window
// shows. Scrolled, or made larger, the window shows more and the picture
// grows to it; the window then shows what a whole picture shows there.
TEST_F(CartolinView, ThePictureGrowsAsTheWindowShowsMore) {
    const std::filesystem::path saved = CopySampleMap(install);
    Start();
    ASSERT_NE(app.OpenDocumentFile(saved.string().c_str()), nullptr);
    view = ActiveView();
    doc = view->GetDocument();
    ASSERT_FALSE(view->m_bBitmapReady);
    view->MoveWindow(CRect(0, 0, 300, 250));
    CCartolinView whole;
    whole.AttachDocument(doc);
    auto showsTheWholePicture = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage shown = vyx::test::Grab(view).convertToFormat(QImage::Format_RGB32);
        if (!whole.m_bBitmapReady) {
            whole.CreatePicture(view->m_sizeBitmap);
            whole.m_nGrid = view->m_nGrid;
            whole.RenderSection();
        }
        CRect client;
        view->GetClientRect(&client);
        const CSize made = view->PictureMade();
        EXPECT_GE(made.cx, std::min(view->m_nScrollX + client.Width(), view->m_sizeBitmap.cx));
        EXPECT_GE(made.cy, std::min(view->m_nScrollY + client.Height(), view->m_sizeBitmap.cy));
        // Left of and above the scroll bars.
        const QRect area(0, 0, client.Width() - 20, client.Height() - 20);
        const QImage expected = whole.m_bmpMem.m_image.convertToFormat(QImage::Format_RGB32)
                                    .copy(area.translated(view->m_nScrollX, view->m_nScrollY));
        EXPECT_EQ(shown.copy(area), expected);
    };
    showsTheWholePicture("first paint");
    CRect client;
    view->GetClientRect(&client);
    EXPECT_LE(view->PictureMade().cx, client.Width());
    EXPECT_LE(view->PictureMade().cy, client.Height());
    view->ScrollToPosition(CPoint(0, -500));
    showsTheWholePicture("scrolled down");
    view->ScrollToPosition(CPoint(300, -100));
    showsTheWholePicture("scrolled across and back up");
    view->MoveWindow(CRect(0, 0, 700, 900));
    showsTheWholePicture("made larger");
    EXPECT_LT(view->PictureMade().cx * view->PictureMade().cy,
              view->m_sizeBitmap.cx * view->m_sizeBitmap.cy);
    whole.AttachDocument(nullptr);
}

// A section drawn again in parts, cell by cell, looks as it does drawn
// whole: a turned cell of a map read from its file is drawn turned either way.
TEST_F(CartolinView, APartDrawnAgainLooksAsTheWholeSection) {
    const std::filesystem::path saved = CopySampleMap(install);
    Start();
    ASSERT_NE(app.OpenDocumentFile(saved.string().c_str()), nullptr);
    view = ActiveView();
    doc = view->GetDocument();
    if (!view->m_bBitmapReady)
        view->PaintMap();
    view->WholePicture();
    // The cells alone: a line redrawn under a clip may step a pixel apart.
    for (POSITION p = doc->m_pCurList->GetHeadPosition(); p;) {
        const POSITION at = p;
        CObject* object = doc->m_pCurList->GetNext(p);
        if (!dynamic_cast<CPic*>(object)) {
            doc->m_pCurList->RemoveAt(at);
            delete object;
        }
    }
    view->RenderSection();
    const QImage whole = Picture();
    int turned = 0;
    for (POSITION p = doc->m_pCurList->GetHeadPosition(); p;) {
        auto* cell = dynamic_cast<CPic*>(doc->m_pCurList->GetNext(p));
        if (!cell)
            continue;
        turned += cell->m_nQuarterTurns > 0;
        const CRect area = view->Widened(cell->m_rect);
        view->m_dcMem.FillSolidRect(area, RGB(0, 0, 255));
        view->RenderRect(area);
    }
    ASSERT_GT(turned, 0);
    const QImage parts = Picture();
    ASSERT_EQ(parts.size(), whole.size());
    int apart = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            apart += parts.pixel(x, y) != whole.pixel(x, y);
    EXPECT_EQ(apart, 0);
}

// "/p FILE" opens the map without showing it, prints its section on the
// default printer without a dialog, and ends.
TEST_F(CartolinView, ThePrintSwitchPrintsTheMapWithoutTheDialogAndEnds) {
    const std::filesystem::path saved = install / "Map" / "Saved" / "Saltmere Keep.map";
    std::filesystem::copy_file(maptest::kSample / "Install" / "Map" / "Saved" / "Saltmere Keep.map",
                               saved);
    ScriptedPrintDialogs printers; // no dialog is expected
    ScriptedMessageBoxes boxes;    // nor any message
    app.m_args = {"/p", saved.string().c_str()};
    EXPECT_FALSE(app.InitInstance());
    EXPECT_FALSE(app.PrintSwitchFailed());
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 1u);
    int pictures = 0;
    for (const DCRecord& r : printers.LastDevice()->PageRecords(1))
        pictures += r.kind == DCRecord::Picture;
    EXPECT_EQ(pictures, 1);
}

// A picture that cannot be made (here the off-screen picture is gone, as
// when there was no memory for it) stops the job with one message, and the
// job fails: no empty page is printed as if all went well.
TEST_F(CartolinView, AMapPictureThatCannotBeMadeFailsThePrintJobAndSaysWhy) {
    Start();
    frame->m_wndComboBar.m_wndSectionBox.SetCurSel(1);
    view->OnChangeSection(); // a second section, for Print Entire Map
    BITMAP size;
    view->m_bmpMem.GetBitmap(&size);
    // The view draws on a stand-in while its own picture is gone.
    CBitmap standIn;
    standIn.CreateCompatibleBitmap(nullptr, size.bmWidth, size.bmHeight);
    view->m_dcMem.SelectObject(&standIn);
    view->m_bmpMem.DeleteObject();
    const CString message =
        "The map could not be printed: there was not enough memory to make its picture.";
    ScriptedPrintDialogs printers;
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect(message);
        printers.PrintAll();
        EXPECT_FALSE(view->OnFilePrint());
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect(message);
        EXPECT_FALSE(view->OnFilePrint(TRUE));
    }
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect(message);
        printers.PrintAll();
        view->m_bPrintAll = 1;
        EXPECT_FALSE(view->OnFilePrint());
        view->m_bPrintAll = 0;
    }
    ASSERT_EQ(printers.Devices().size(), 3u);
    for (const auto& device : printers.Devices()) {
        EXPECT_FALSE(device->IsInDoc());
        for (UINT page = 1; page <= device->GetPagesStarted(); ++page)
            for (const DCRecord& r : device->PageRecords(page))
                EXPECT_NE(r.kind, DCRecord::Picture);
    }
    view->m_bmpMem.CreateCompatibleBitmap(nullptr, size.bmWidth, size.bmHeight);
    view->m_dcMem.SelectObject(&view->m_bmpMem);
}

// A map opened twice, by a link whose path is written another way or by
// File Open, is one document in one window.
TEST_F(CartolinView, AMapLinkToAnOpenMapActivatesItsWindow) {
    const std::filesystem::path saved = install / "Map" / "Saved";
    for (const char* name : {"Saltmere Keep.map", "Greywater Vale.map"})
        std::filesystem::copy_file(maptest::kSample / "Install" / "Map" / "Saved" / name,
                                   saved / name);
    Start();
    auto* keep = app.OpenDocumentFile((saved / "Saltmere Keep.map").string().c_str());
    ASSERT_NE(keep, nullptr);
    auto* vale = dynamic_cast<CCartolinDoc*>(
        app.OpenDocumentFile((saved / "Greywater Vale.map").string().c_str()));
    ASSERT_NE(vale, nullptr);
    const std::size_t windows = frame->MDIChildren().size();
    view = ActiveView();
    ASSERT_EQ(view->GetDocument(), vale);
    CMapText* link = nullptr;
    for (int s = 0; s < 9 && !link; ++s)
        for (POSITION p = vale->SectionList(s)->GetHeadPosition(); p && !link;)
            if (auto* text = dynamic_cast<CMapText*>(vale->SectionList(s)->GetNext(p));
                text && text->m_strLink.Find("Saltmere") >= 0) {
                link = text;
                vale->m_pCurList = vale->SectionList(s);
            }
    ASSERT_NE(link, nullptr);
    view->FollowMapLink(link->m_rect.CenterPoint().x, link->m_rect.CenterPoint().y);
    EXPECT_EQ(frame->MDIChildren().size(), windows);
    EXPECT_EQ(ActiveView()->GetDocument(), keep);
    // File Open of the same file through other spellings of its path.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(saved);
    CObject* relative = app.OpenDocumentFile("Greywater Vale.map");
    std::filesystem::current_path(before);
    EXPECT_EQ(relative, vale);
    EXPECT_EQ(app.OpenDocumentFile(
                  (install.string() + "\\Map\\..\\Map\\Saved\\greywater vale.map").c_str()),
              vale);
    EXPECT_EQ(frame->MDIChildren().size(), windows);
}

// A link lies in the saved maps' folder: a ".." of its own is taken as
// written and followed where it stays in that folder, an absolute link's
// too; one that leads out is not followed, and the question says so. Two
// dots inside a name are only a name.
TEST_F(CartolinView, AMapLinkIsFollowedUnlessItClimbsOutOfTheSavedMaps) {
    const std::filesystem::path saved = install / "Map" / "Saved";
    const std::filesystem::path samples = maptest::kSample / "Install" / "Map" / "Saved";
    std::filesystem::copy_file(samples / "Greywater Vale.map", saved / "Greywater Vale.map");
    std::filesystem::copy_file(samples / "Saltmere Keep.map", saved / "Wald..Nord.map");
    Start();
    auto* vale = dynamic_cast<CCartolinDoc*>(
        app.OpenDocumentFile((saved / "Greywater Vale.map").string().c_str()));
    ASSERT_NE(vale, nullptr);
    view = ActiveView();
    CMapText* link = nullptr;
    for (int s = 0; s < 9 && !link; ++s)
        for (POSITION p = vale->SectionList(s)->GetHeadPosition(); p && !link;)
            if (auto* text = dynamic_cast<CMapText*>(vale->SectionList(s)->GetNext(p));
                text && !text->m_strLink.IsEmpty()) {
                link = text;
                vale->m_pCurList = vale->SectionList(s);
            }
    ASSERT_NE(link, nullptr);
    const CString absolute = vyx::ProgramPath(saved);
    const struct {
        CString link;
        bool followed;
    } cases[] = {{"Wald..Nord.map", true},
                 {"Deep/../Wald..Nord.map", true},
                 {"Deep/../../Saved/Wald..Nord.map", true},
                 {absolute + "/../Saved/Wald..Nord.map", true},
                 {"..\\Saved\\Wald..Nord.map", true},
                 {"..\\..\\Map\\Other\\Wald..Nord.map", false},
                 {absolute + "/../Other/Wald..Nord.map", false}};
    std::filesystem::create_directories(install / "Map" / "Other");
    std::filesystem::copy_file(saved / "Wald..Nord.map",
                               install / "Map" / "Other" / "Wald..Nord.map");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link.c_str());
        link->m_strLink = c.link;
        ScriptedMessageBoxes boxes;
        if (!c.followed)
            boxes.Expect("The link leads out of the Runeval\\Map\\Saved folder, which Cartolin "
                         "does not follow. Would you like to search for the destination map?",
                         IDNO);
        view->FollowMapLink(link->m_rect.CenterPoint().x, link->m_rect.CenterPoint().y);
        EXPECT_EQ(boxes.Pending(), 0u);
        CCartolinView* active = ActiveView();
        EXPECT_EQ(active != view, c.followed);
        if (active != view) {
            EXPECT_TRUE(vyx::SameFile(active->GetDocument()->GetPathName(),
                                      vyx::ProgramPath(saved / "Wald..Nord.map")));
            active->GetParentFrame()->SendMessage(WM_CLOSE, 0, 0);
            QCoreApplication::processEvents();
        }
    }
}

// A custom picture the reader cannot read is refused when it is chosen, by
// a message that names it; the current tile stays what it was.
TEST_F(CartolinView, AnUnreadableCustomPictureIsRefusedWhenChosen) {
    Start();
    view->OnTileCommand(32941); // hills
    const std::filesystem::path picture = install / "Map" / "CusIcons" / "Rle8.bmp";
    maptest::WriteAll(picture, maptest::RunLengthBmpFile());
    ScriptedFileDialogs files;
    files.Choose(vyx::ProgramPath(picture));
    vyx::test::ModalScript script;
    script.Expect(451, [](CDialog& d) { vyx::test::ClickButton(&d, IDOK); });
    ScriptedMessageBoxes boxes;
    boxes.Expect(UnreadablePictureMessage("Rle8.bmp", vyx::PictureFault::unsupported));
    view->OnCustomGraphic();
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(view->m_bCurCustom, 0);
    EXPECT_EQ(view->m_strCurFile, "hills.BMP");
}

// A custom tile of any name in the custom tiles' folder is taken, a colon
// in its name too.
TEST_F(CartolinView, ACustomTileOfAnyNameInItsFolderIsTaken) {
    Start();
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        view->OnTileCommand(32941); // hills
        const std::filesystem::path picture = install / "Map" / "CusIcons" / (name + ".bmp");
        std::filesystem::copy_file(vyx::NativePath(view->m_strIconsDir + "castle.BMP"), picture);
        ScriptedFileDialogs files;
        files.Choose(vyx::ProgramPath(picture));
        vyx::test::ModalScript script;
        script.Expect(451, [](CDialog& d) { vyx::test::ClickButton(&d, IDOK); });
        ScriptedMessageBoxes boxes;
        view->OnCustomGraphic();
        EXPECT_EQ(view->m_bCurCustom, 1);
        EXPECT_EQ(view->m_strCurFile, vyx::ProgramPath(name + ".bmp"));
    }
}

// The cells of a map read from a file share one picture of each file;
// drawing a cell again over its terrain changes no shared picture, so the
// other cells that show that picture keep theirs.
TEST_F(CartolinView, DrawingIntoACellLeavesTheCellsSharingItsPictureAlone) {
    Start();
    view->OnTileCommand(32813); // trap, an overlay
    ASSERT_FALSE(view->m_bCurPreloaded);
    Place(0);
    Place(20);
    const CString path = vyx::ProgramPath(install / "Map" / "Saved" / "shared.map");
    ASSERT_TRUE(doc->OnSaveDocument(path));
    ASSERT_TRUE(doc->OnOpenDocument(path));
    CPic* first = Cell(0);
    CPic* second = Cell(20);
    ASSERT_TRUE(first && second);
    ASSERT_EQ(first->m_hDIB, second->m_hDIB);
    ASSERT_TRUE(doc->OwnsPicture(first->m_hDIB));
    const HDIB shared = first->m_hDIB;
    const auto* bytes = static_cast<const BYTE*>(GlobalLock(shared));
    const std::vector<BYTE> before(bytes, bytes + GlobalSize(shared));
    view->RenderRect(CCartolinDoc::CellRect(0));
    EXPECT_EQ(second->m_hDIB, shared);
    EXPECT_EQ(std::memcmp(GlobalLock(shared), before.data(), before.size()), 0);
}

} // namespace
