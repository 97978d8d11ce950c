// The 3D window on a map: opened from the main frame at the building level,
// walked with keys and mouse look, resized, printed, and refused with one
// message when a texture cannot be opened.

#include "map_fixtures.h"
#include "ray_caster_fixtures.h"

#include "maps/cartolin_app.h"
#include "maps/cartolin_doc.h"
#include "maps/main_frame.h"
#include "maps/map3d_view.h"
#include "platform/testing/pdf_pages.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dc.h"
#include "platform/ui/mdi.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

class Map3DWindow : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        // Level 0: the profile is shared with map tests running at the same time.
        folders.WriteProfile("0");
        raytest::WriteTextures(Textures());
        ASSERT_TRUE(app.InitInstance());
        frame = dynamic_cast<cartolin::CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        document = GetActiveMapDoc();
        ASSERT_NE(document, nullptr);
        std::fill(std::begin(document->m_acGrid), std::end(document->m_acGrid), '.');
    }
    void TearDown() override {
        if (frame)
            frame->DestroyWindow();
    }
    std::filesystem::path Textures() const { return folders.File("Bitmaps") / "map" / "3DObject"; }
    CMap3DView* Open3D() {
        frame->On3DMap();
        return ActiveView();
    }
    CMap3DView* ActiveView() const {
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? dynamic_cast<CMap3DView*>(child->GetActiveView()) : nullptr;
    }
    static void Key(CMap3DView* view, UINT key, int times = 1) {
        for (int i = 0; i < times; ++i)
            view->SendMessage(WM_KEYDOWN, key, 1);
    }
    static void Size(CMap3DView* view, int cx, int cy) {
        view->MoveWindow(CRect(0, 0, cx, cy));
        ASSERT_EQ(view->Engine().FrameSize(), CSize(cx, cy));
    }
    static std::vector<BYTE> Frame(CMap3DView* view) {
        CRayCaster& engine = view->Engine();
        engine.RenderFrame();
        const BYTE* bits = engine.FrameBits();
        return std::vector<BYTE>(bits,
                                 bits + std::size_t(engine.FramePitch()) * engine.FrameSize().cy);
    }
    struct Place {
        int x, y, angle;
        bool operator==(const Place&) const = default;
    };
    static Place Where(CMap3DView* view) {
        Place p{};
        view->Engine().GetPosition(p.x, p.y, p.angle);
        return p;
    }

    maptest::MapFolders folders;
    CCartolinApp app;
    cartolin::CMainFrame* frame = nullptr;
    CCartolinDoc* document = nullptr;
};

TEST_F(Map3DWindow, OpensOnTheSectionWithTheMenuOfTheThreeDWindow) {
    document->m_acGrid[0] = '0';
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(frame->MDIChildren().size(), 2u);
    EXPECT_EQ(frame->GetMenuResource(), IDR_3DTYPE);
    // The first open cell in row order: the section's second cell.
    EXPECT_EQ(Where(view), (Place{160, 96, 0}));
    EXPECT_TRUE(view->GetSafeHwnd()->hasMouseTracking());
    EXPECT_FALSE(view->m_bMouseLook);
}

TEST_F(Map3DWindow, ArrowKeysTurnAndStep) {
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(Where(view), (Place{96, 96, 0}));
    Key(view, VK_LEFT);
    EXPECT_EQ(Where(view).angle, 1392);
    Key(view, VK_RIGHT, 2);
    ASSERT_EQ(Where(view).angle, 48);
    Key(view, VK_UP);
    EXPECT_EQ(Where(view), (Place{94, 105, 48}));
    Key(view, VK_DOWN);
    EXPECT_EQ(Where(view), (Place{96, 96, 48}));
    Key(view, 'A'); // other keys do nothing
    EXPECT_EQ(Where(view), (Place{96, 96, 48}));
}

TEST_F(Map3DWindow, AFullTurnOfRightKeysShowsTheSamePicture) {
    document->m_acGrid[2] = 'A';
    document->m_acGrid[20] = '3';
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    Size(view, 320, 200);
    const auto before = Frame(view);
    Key(view, VK_RIGHT, 30);
    EXPECT_EQ(Where(view).angle, 0);
    EXPECT_EQ(Frame(view), before);
}

TEST_F(Map3DWindow, AStepIntoTheBorderIsRefusedAndTheViewRedrawn) {
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    Size(view, 64, 40);
    Key(view, VK_RIGHT, 15);
    Key(view, VK_UP, 3);
    EXPECT_EQ(Where(view), (Place{96, 66, 720}));
    CRayCaster& engine = view->Engine();
    std::memset(engine.FrameBits(), 0, std::size_t(engine.FramePitch()) * 40);
    Key(view, VK_UP);
    EXPECT_EQ(Where(view), (Place{96, 66, 720}));
    const BYTE* bits = engine.FrameBits();
    EXPECT_TRUE(std::any_of(bits, bits + engine.FramePitch() * 40, [](BYTE b) { return b; }));
}

TEST_F(Map3DWindow, MouseLookWalksAndTurnsWhileOn) {
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    auto move = [&](int x, int y) { view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); };
    move(150, 100); // off: nothing
    EXPECT_EQ(Where(view), (Place{96, 96, 0}));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    ASSERT_TRUE(view->m_bMouseLook);
    move(150, 100); // a 50-pixel jump turns 100, not 400
    EXPECT_EQ(Where(view), (Place{96, 96, 100}));
    move(150, 100); // no change: nothing
    EXPECT_EQ(view->m_ptLast, CPoint(150, 100));
    // One pixel up walks 8 forwards with the angle before the turn; left turns left.
    move(149, 99);
    EXPECT_EQ(Where(view), (Place{93, 103, 92}));
    move(149, 102); // down walks backwards
    EXPECT_EQ(Where(view), (Place{102, 81, 92}));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_FALSE(view->m_bMouseLook);
    move(200, 200);
    EXPECT_EQ(Where(view), (Place{102, 81, 92}));
    view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    EXPECT_EQ(view->m_ptLast, CPoint(40, 40));
}

TEST_F(Map3DWindow, ResizingKeepsTheViewer) {
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    Key(view, VK_RIGHT, 3);
    Key(view, VK_UP);
    const Place before = Where(view);
    Size(view, 300, 170);
    EXPECT_EQ(Where(view), before);
    EXPECT_EQ(view->Engine().RayAngles().size(), 150u);
    EXPECT_NE(view->Engine().Palette(), nullptr);
}

TEST_F(Map3DWindow, PrintsOnePageWithThePictureAtTheTopLeft) {
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    Size(view, 640, 400);
    ScriptedPrintDialogs dialogs;
    dialogs.PrintAll();
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    ASSERT_EQ(dialogs.Requests().size(), 1u);
    EXPECT_EQ(dialogs.Requests()[0].maxPage, 1u) << "no range beyond the one page";
    CRecordingDC* device = dialogs.LastDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetPagesStarted(), 1u);
    std::vector<DCRecord> pictures;
    for (const DCRecord& r : device->Records())
        if (r.kind == DCRecord::Picture)
            pictures.push_back(r);
    ASSERT_EQ(pictures.size(), 1u);
    // 0.01 inch a pixel: 6.40 x 4.00 inches at 300 dpi.
    EXPECT_EQ(pictures[0].logical, CRect(0, 0, 640, -400));
    EXPECT_EQ(pictures[0].device, CRect(0, 0, 1920, 1200));
}

// The map window and the 3D window print on the paper and orientation
// chosen: every page of their PDFs is A5 across.
TEST_F(Map3DWindow, BothWindowsPrintOnThePaperAndOrientationChosen) {
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    Size(view, 640, 400);
    TempFolder folder("map-print");
    ScriptedPrintDialogs dialogs;
    const std::filesystem::path walk = folder / "walk.pdf", map = folder / "map.pdf";
    dialogs.PrintToPdf(walk.string().c_str(), "A5", true);
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    CMDIChildWnd* mapWindow = nullptr;
    for (CMDIChildWnd* child : frame->MDIChildren())
        if (child != frame->MDIGetActive())
            mapWindow = child;
    ASSERT_NE(mapWindow, nullptr);
    frame->MDIActivate(mapWindow);
    dialogs.PrintToPdf(map.string().c_str(), "A5", true);
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    for (const auto& pdf : {walk, map}) {
        const std::vector<QSize> pages = PdfPageSizes(pdf);
        ASSERT_EQ(pages.size(), 1u) << pdf;
        EXPECT_EQ(pages[0], QSize(595, 420)) << pdf; // in points
    }
}

TEST_F(Map3DWindow, AFrameWiderThanThePageIsScaledDownToFit) {
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    Size(view, 1600, 400);
    ScriptedPrintDialogs dialogs; // a printable area of 8 x 10.5 inches
    dialogs.PrintAll();
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
    ASSERT_NE(dialogs.LastDevice(), nullptr);
    for (const DCRecord& r : dialogs.LastDevice()->Records()) {
        if (r.kind == DCRecord::Picture) {
            EXPECT_EQ(r.logical, CRect(0, 0, 800, -200));
        }
    }
}

TEST_F(Map3DWindow, ANewWindowTakesTheGridAnewAndRendersApart) {
    CMap3DView* first = Open3D();
    ASSERT_NE(first, nullptr);
    Size(first, 320, 200);
    const auto firstPicture = Frame(first);
    // An edit reaches a new window, not the open one.
    document->m_acGrid[CCartolinDoc::kColumns + 1] = '0';
    frame->SendMessage(WM_COMMAND, ID_WINDOW_NEW, 0);
    CMap3DView* second = ActiveView();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    EXPECT_EQ(frame->MDIChildren().size(), 3u);
    EXPECT_EQ(first->Engine().Grid()[2 * 17 + 2], '.');
    EXPECT_EQ(second->Engine().Grid()[2 * 17 + 2], '0');
    Size(first, 320, 200);
    Size(second, 200, 120);
    Frame(second);
    EXPECT_EQ(Frame(first), firstPicture);
    EXPECT_TRUE(first->Engine().FrameGuardsIntact());
    EXPECT_TRUE(second->Engine().FrameGuardsIntact());
}

// A child closed by its close box leaves the other windows as they were and
// gives the keys back to the window active before it: the 3D window to the
// map it came from, whose caption loses its window number.
TEST_F(Map3DWindow, ClosingAChildReturnsToTheWindowBeforeIt) {
    CMDIChildWnd* first = frame->MDIGetActive();
    frame->SendMessage(WM_COMMAND, ID_FILE_NEW, 0);
    CMDIChildWnd* second = frame->MDIGetActive();
    ASSERT_NE(second, first);
    first->MDIActivate();
    ASSERT_NE(Open3D(), nullptr);
    CMDIChildWnd* threeD = frame->MDIGetActive();
    const CString title = first->GetWindowText();
    ASSERT_EQ(title.Right(2), ":1");
    struct Step {
        const char* closed;
        CMDIChildWnd* closing;
        CMDIChildWnd* back;
    };
    for (const Step& step : {Step{"3D window", threeD, first}, Step{"map window", first, second}}) {
        SCOPED_TRACE(step.closed);
        step.closing->SubWindow()->close();
        QCoreApplication::processEvents();
        ASSERT_EQ(frame->MDIGetActive(), step.back);
        EXPECT_TRUE(step.back->SubWindow()->isMaximized());
        for (CMDIChildWnd* child : frame->MDIChildren())
            EXPECT_FALSE(child->SubWindow()->isMinimized());
        EXPECT_EQ(QApplication::focusWidget(), step.back->GetActiveView()->GetSafeHwnd());
        if (step.closing == threeD) {
            EXPECT_EQ(first->GetWindowText(), title.Left(title.GetLength() - 2));
        }
    }
}

TEST_F(Map3DWindow, ATextureThatCannotBeOpenedLeavesNoWindow) {
    for (const char* file : {"obj5.bmp", "pal.bmp"}) {
        std::filesystem::remove(Textures() / file);
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining(file);
        frame->On3DMap();
        EXPECT_EQ(boxes.History().size(), 1u) << file;
        EXPECT_EQ(frame->MDIChildren().size(), 1u) << file;
        EXPECT_EQ(GetActiveMapDoc(), document) << file;
        EXPECT_EQ(frame->GetMenuResource(), IDR_MAPTYPE) << file;
        raytest::WriteTextures(Textures());
    }
}

TEST_F(Map3DWindow, ATruncatedTextureOpensWithAStandIn) {
    std::filesystem::resize_file(Textures() / "ceiling.bmp", 100);
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("ceiling.bmp");
    CMap3DView* view = Open3D();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Engine().StandIns().size(), 1u);
}

} // namespace
