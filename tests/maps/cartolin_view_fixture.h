/*
 * Gives each test its own install folder and profile, then starts the application in-process so
 * the test can call the view directly. SetUp writes the profile and folders, but nothing runs
 * until the test calls Start, which fills frame, view and doc; the helpers below dereference those
 * pointers, so they work only after it. A test may put files in the install folder before Start.
 */
#pragma once
// A running Cartolin over the sample tiles, for the tests of its editing
// view: the application started on a level, its frame, the active view and
// its document.

#include "map_fixtures.h"

#include "maps/cartolin_app.h"
#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/main_frame.h"
#include "maps/map_tiles.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"

#include <gtest/gtest.h>

namespace maptest {

inline const std::filesystem::path kSample =
    std::filesystem::path(vyx::testing::BuildFolder()) / "sample";

class CartolinView : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        CProfile profile = CartolinProfile();
        profile.WriteProfileString("Directories", "Bitmaps",
                                   vyx::ProgramPath(kSample / "CD" / "Bitmaps"));
        profile.WriteProfileString("Directories", "Install", install.string().c_str());
        profile.WriteProfileString("Level", "Level", "0");
        std::filesystem::create_directories(install / "Map" / "Saved");
        std::filesystem::create_directories(install / "Map" / "CusIcons");
    }
    // frame is null when Start never ran, or when a test destroyed the window itself and cleared
    // the pointer to prevent a second destroy here.
    void TearDown() override {
        if (frame)
            frame->DestroyWindow();
    }
    // The level goes into the profile before InitInstance, replacing the "0" from SetUp. A failed
    // ASSERT leaves only this function, not the calling test.
    void Start(int level = 0) {
        CartolinProfile().WriteProfileString("Level", "Level", std::to_string(level).c_str());
        ASSERT_TRUE(app.InitInstance());
        frame = dynamic_cast<cartolin::CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        view = ActiveView();
        ASSERT_NE(view, nullptr);
        doc = view->GetDocument();
        if (!view->m_bBitmapReady)
            view->PaintMap();
        // The tests look at the whole section, not only the part a paint showed.
        view->WholePicture();
    }
    // Looked up afresh on each call, since view keeps pointing at the first window after a test
    // opens another; null when no map window is open.
    CCartolinView* ActiveView() const {
        CMDIChildWnd* child = frame->MDIGetActive();
        return child ? dynamic_cast<CCartolinView*>(child->GetActiveView()) : nullptr;
    }
    // Searches the current section's list only, from its head, and returns null if no tile there
    // has cell n.
    CPic* Cell(int n) const {
        for (POSITION p = doc->m_pCurList->GetHeadPosition(); p;)
            if (auto* pic = dynamic_cast<CPic*>(doc->m_pCurList->GetNext(p));
                pic && pic->m_nCell == n)
                return pic;
        return nullptr;
    }
    // Places the current tile at the centre of cell n.
    BOOL Place(int n) {
        const CRect r = CCartolinDoc::CellRect(n);
        return view->PlaceTile(r.CenterPoint().x, r.CenterPoint().y);
    }
    QImage Picture() const { return view->m_bmpMem.m_image.convertToFormat(QImage::Format_RGB32); }
    // Points past the right or bottom edge count as not black, so a scan may overrun the picture;
    // the mask drops alpha.
    bool Black(int x, int y) const {
        const QImage& image = view->m_bmpMem.m_image;
        return x < image.width() && y < image.height() && (image.pixel(x, y) & 0xFFFFFF) == 0;
    }

    // Declaration order matters: the profile and install paths are built from temp, and app,
    // declared later, is destroyed before the folder.
    TempFolder temp{"view"};
    maptest::OwnProfile ownProfile{temp / "profile"};
    std::filesystem::path install = temp / "Install";
    CCartolinApp app;
    cartolin::CMainFrame* frame = nullptr;
    CCartolinView* view = nullptr;
    CCartolinDoc* doc = nullptr;
};

} // namespace maptest
