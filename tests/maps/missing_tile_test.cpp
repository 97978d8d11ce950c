// A map given on the command line whose custom tile is missing: the missing
// file is told of once, while the map is read; no message box runs inside a
// paint; the cells are drawn without their picture; a printout that would
// miss them fails aloud; and the map goes into the recent-file list by its
// whole path, whence an entry that cannot be opened leaves.

#include "cartolin_view_fixture.h"
#include "missing_tile_map.h"

#include "platform/core/same_file.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"

#include <gtest/gtest.h>

namespace {

class MissingCustomTile : public maptest::CartolinView {
protected:
    std::filesystem::path map = maptest::WriteMapMissingItsCustomTile(install / "Map" / "Saved");
    // What the map shows at the middle of cell n.
    QRgb Middle(int n) const {
        const CPoint at = CCartolinDoc::CellRect(n).CenterPoint();
        return view->m_bmpMem.m_image.pixel(at.x, at.y) & 0xFFFFFF;
    }
};

TEST_F(MissingCustomTile, IsToldOfOnceAndItsCellsAreDrawnWithoutIt) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("lost.BMP not found.");
    app.m_args = {map.string().c_str()};
    ASSERT_TRUE(app.InitInstance());
    frame = dynamic_cast<cartolin::CMainFrame*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    vyx::PumpMessages();
    view = ActiveView();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->m_bBitmapReady) << "the first paint drew the map";
    for (int n : {0, 1, 2})
        EXPECT_EQ(Middle(n), 0xFFFFFFu) << n;
    EXPECT_NE(Middle(3), 0xFFFFFFu);
    // Drawn again (a section change, a grid change), the cells ask nothing.
    view->RenderSection();
    EXPECT_EQ(boxes.History().size(), 1u);
}

// The print switch prints nothing of a map whose cells would be missing,
// says why, and fails.
TEST_F(MissingCustomTile, ThePrintSwitchSaysTheCellsAreMissingAndFails) {
    ScriptedPrintDialogs printers;
    ScriptedMessageBoxes boxes;
    boxes.Expect("lost.BMP not found.");
    boxes.Expect("The map could not be printed: 3 cells have no picture (lost.BMP).");
    app.m_args = {"/p", map.string().c_str()};
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(app.PrintSwitchFailed());
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 0u);
    EXPECT_FALSE(printers.LastDevice()->IsInDoc());
}

using RecentMaps = maptest::CartolinView;

TEST_F(RecentMaps, AMapNamedFromTheCommandLineIsRecentByItsWholePath) {
    const std::filesystem::path saved = install / "Map" / "Saved" / "Saltmere Keep.map";
    std::filesystem::copy_file(maptest::kSample / "Install" / "Map" / "Saved" / "Saltmere Keep.map",
                               saved);
    const std::filesystem::path relative =
        std::filesystem::relative(saved, std::filesystem::current_path());
    ASSERT_TRUE(relative.is_relative());
    app.m_args = {relative.string().c_str()};
    Start();
    ASSERT_GE(app.m_pRecentFileList->GetSize(), 1);
    const CString recent = (*app.m_pRecentFileList)[0];
    EXPECT_EQ(recent[0], '/') << recent;
    EXPECT_TRUE(vyx::SameFile(recent, saved.string().c_str())) << recent;

    // An entry whose file is gone is said to be missing once, and leaves.
    app.AddToRecentFileList((install / "Map" / "Saved" / "Gone.map").string().c_str());
    ASSERT_EQ(app.m_pRecentFileList->GetSize(), 2);
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("Gone.map");
        frame->SendMessage(WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    }
    ASSERT_EQ(app.m_pRecentFileList->GetSize(), 1);
    EXPECT_EQ((*app.m_pRecentFileList)[0], recent);
}

} // namespace
