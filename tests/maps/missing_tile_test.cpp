// A map given on the command line whose custom tile is missing: the missing
// file is told of once, while the map is read; no message box runs inside a
// paint; the cells are drawn without their picture; a printout that would
// miss them fails aloud; and the map goes into the recent-file list by its
// whole path, whence an entry that cannot be opened leaves.

#include "cartolin_view_fixture.h"
#include "missing_tile_map.h"

#include "platform/core/paths.h"
#include "platform/core/same_file.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/test_driver.h"

#include "platform/ui/dib_bits.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

class MissingCustomTile : public maptest::CartolinView {
protected:
    std::filesystem::path Saved() const { return install / "Map" / "Saved"; }
    std::filesystem::path CustomTile(const std::string& name) const {
        return install / "Map" / "CusIcons" / name;
    }
    // A custom tile picture of that name: the sample steppe's.
    void AddCustomTile(const std::string& name) const {
        std::filesystem::copy_file(
            maptest::kSample / "CD" / "Bitmaps" / "map" / "Icons" / "steppe.BMP", CustomTile(name));
    }
    // The map open in a window, painted as a user first sees it: the
    // picture holds what the window shows.
    void OpenInWindow(const std::filesystem::path& path) {
        app.m_args = {path.string().c_str()};
        ASSERT_TRUE(app.InitInstance());
        frame = dynamic_cast<cartolin::CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        vyx::PumpMessages();
        view = ActiveView();
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->m_bBitmapReady);
    }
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
    boxes.Expect("The map could not be printed: 3 cells of the Center section have no picture: "
                 "lost.BMP was not found (row 1, columns 1, 2 and 3).");
    app.m_args = {"/p", map.string().c_str()};
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(app.PrintSwitchFailed());
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 0u);
    EXPECT_FALSE(printers.LastDevice()->IsInDoc());
}

// A picture found gone while the window paints asks nothing nobody could
// answer: the map is drawn without it, and a notice says so after the paint.
TEST_F(MissingCustomTile, APictureGoneWhenTheWindowPaintsIsANoticeAfterThePaint) {
    constexpr int kLastRow = CCartolinDoc::kCells - CCartolinDoc::kColumns;
    AddCustomTile("mine.BMP");
    OpenInWindow(
        maptest::WriteMapWithCustomTiles(Saved(), "Below.map", {{kLastRow, {"mine.BMP"}}}));
    ASSERT_LT(view->PictureMade().cy, CCartolinDoc::CellRect(kLastRow).top);
    std::filesystem::remove(CustomTile("mine.BMP"));
    ScriptedMessageBoxes boxes;
    view->ScrollToPosition(CPoint(0, -CCartolinDoc::CellRect(kLastRow).bottom));
    vyx::test::Grab(view); // paints what the window shows now
    ASSERT_GT(view->PictureMade().cy, CCartolinDoc::CellRect(kLastRow).top);
    EXPECT_TRUE(boxes.History().empty()) << "no box while the window painted";
    boxes.Expect(vyx::DisplayPath(vyx::ProgramPath(CustomTile("mine.BMP"))) +
                 " was not found; the map is drawn without it.");
    vyx::PumpMessages();
    EXPECT_EQ(boxes.History().size(), 1u);
}

// A printout that could not draw every cell fails aloud on every road: the
// first Cancel of a picture question ends the job, nothing is printed, and
// the message names the cells and their files.

// (a) A window's map whose custom tile lies below what the window shows,
// its picture moved away since the map was opened.
TEST_F(MissingCustomTile, APrintMeetingAGonePictureBelowTheWindowFailsAtTheFirstCancel) {
    constexpr int kLastCell = CCartolinDoc::kCells - 1;
    AddCustomTile("mine.BMP");
    const auto below =
        maptest::WriteMapWithCustomTiles(Saved(), "Below.map", {{kLastCell, {"mine.BMP"}}});
    OpenInWindow(below);
    ASSERT_LT(view->PictureMade().cy, CCartolinDoc::CellRect(kLastCell).top);
    std::filesystem::remove(CustomTile("mine.BMP"));
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    ScriptedMessageBoxes boxes;
    boxes.Expect("File Not Found error received trying to open file:" +
                     vyx::DisplayPath(vyx::ProgramPath(CustomTile("mine.BMP"))),
                 IDCANCEL);
    boxes.Expect("The map could not be printed: its drawing was cancelled at a cell without "
                 "its picture. 1 cell of the Center section has no picture: mine.BMP was not "
                 "found (row 20, column 15).");
    EXPECT_FALSE(view->OnFilePrint(FALSE));
    // The print dialog proposes the PDF beside the map.
    EXPECT_EQ(printers.Requests().at(0).documentPath, vyx::ProgramPath(below));
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 0u);
    EXPECT_FALSE(printers.LastDevice()->IsInDoc());
    // The drawing the Cancel stopped leaves no holes on the screen: the
    // window's next paint draws the rest, the gone picture's cell without it.
    const int lowerLeft = CCartolinDoc::kCells - CCartolinDoc::kColumns;
    EXPECT_EQ(Middle(lowerLeft), 0xFFFFFFu) << "undrawn after the Cancel";
    vyx::test::Grab(view);
    EXPECT_NE(Middle(lowerLeft), 0xFFFFFFu);
    EXPECT_EQ(Middle(kLastCell), 0xFFFFFFu);
    EXPECT_EQ(boxes.History().size(), 2u) << "nothing asked again";
}

// (b) The print switch meets a picture the map does not name, which only
// drawing needs: the tile folder's inn.BMP, from which a turned tile of a
// file of its own is turned.
TEST_F(MissingCustomTile, ThePrintSwitchMeetingAPictureOnlyDrawingNeedsFails) {
    const std::filesystem::path bitmaps = temp / "Bitmaps";
    std::filesystem::create_directories(bitmaps / "map");
    std::filesystem::copy(maptest::kSample / "CD" / "Bitmaps" / "map" / "Icons",
                          bitmaps / "map" / "Icons");
    std::filesystem::remove(bitmaps / "map" / "Icons" / "inn.BMP");
    CartolinProfile().WriteProfileString("Directories", "Bitmaps", bitmaps.string().c_str());
    const auto map = maptest::WriteMapWithCustomTiles(Saved(), "Turned.map",
                                                      {{299, {"hills.BMP", 1, false, false}}});
    ScriptedPrintDialogs printers;
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("File Not Found error received trying to open file:", IDCANCEL);
    boxes.Expect("The map could not be printed: its drawing was cancelled at a cell without "
                 "its picture. 1 cell of the Center section has no picture: Inn.BMP was not "
                 "found (row 20, column 15).");
    app.m_args = {"/p", map.string().c_str()};
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(app.PrintSwitchFailed());
    ASSERT_EQ(boxes.History().size(), 2u);
    EXPECT_TRUE(boxes.History()[0].text.Find("Inn.BMP") >= 0 ||
                boxes.History()[0].text.Find("inn.BMP") >= 0)
        << boxes.History()[0].text;
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 0u);
}

// (c) Print Entire Map over two gone pictures: the first Cancel ends it,
// and the second is never asked about.
TEST_F(MissingCustomTile, PrintEntireMapEndsAtTheFirstCancel) {
    AddCustomTile("first.BMP");
    AddCustomTile("second.BMP");
    OpenInWindow(maptest::WriteMapWithCustomTiles(Saved(), "Two.map",
                                                  {{285, {"first.BMP"}}, {299, {"second.BMP"}}}));
    std::filesystem::remove(CustomTile("first.BMP"));
    std::filesystem::remove(CustomTile("second.BMP"));
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("File Not Found error received trying to open file:", IDCANCEL);
    boxes.ExpectContaining("The map could not be printed: its drawing was cancelled");
    view->OnPrintEntireMap();
    EXPECT_EQ(boxes.History().size(), 2u);
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 0u);
}

// The clipboard gets the map whole or nothing: a copy that met a gone
// picture and was cancelled puts nothing there and says so; once the
// picture is back, the next copy reads it again and copies the map whole.
TEST_F(MissingCustomTile, ACancelledCopyPutsNothingOnTheClipboardAndTheNextReadsTheFileAgain) {
    constexpr int kLastCell = CCartolinDoc::kCells - 1;
    AddCustomTile("mine.BMP");
    OpenInWindow(
        maptest::WriteMapWithCustomTiles(Saved(), "Below.map", {{kLastCell, {"mine.BMP"}}}));
    ASSERT_LT(view->PictureMade().cy, CCartolinDoc::CellRect(kLastCell).top);
    const auto kept = temp / "mine.BMP";
    std::filesystem::rename(CustomTile("mine.BMP"), kept);
    QGuiApplication::clipboard()->clear();
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("File Not Found error received trying to open file:" +
                         vyx::DisplayPath(vyx::ProgramPath(CustomTile("mine.BMP"))),
                     IDCANCEL);
        boxes.Expect("The map was not copied to the clipboard: its drawing was cancelled at a "
                     "cell without its picture. 1 cell of the Center section has no picture: "
                     "mine.BMP was not found (row 20, column 15).");
        view->OnCopyMapToClipboard();
    }
    EXPECT_TRUE(vyx::ClipboardImage().isNull()) << "a partly drawn map was copied";

    std::filesystem::rename(kept, CustomTile("mine.BMP"));
    {
        ScriptedMessageBoxes boxes; // nothing to say
        view->OnCopyMapToClipboard();
    }
    const QImage copied = vyx::ClipboardImage();
    ASSERT_FALSE(copied.isNull());
    const CPoint last = CCartolinDoc::CellRect(kLastCell).CenterPoint();
    EXPECT_NE(copied.pixel(last.x, last.y) & 0xFFFFFF, 0xFFFFFFu) << "the cell drawn whole";
    QGuiApplication::clipboard()->clear();
}

// Retry opens the picture file again: put back while the message is up, it
// is drawn, and the printout is whole.
TEST_F(MissingCustomTile, RetryReadsThePictureThatCameBack) {
    constexpr int kLastCell = CCartolinDoc::kCells - 1;
    AddCustomTile("mine.BMP");
    OpenInWindow(
        maptest::WriteMapWithCustomTiles(Saved(), "Below.map", {{kLastCell, {"mine.BMP"}}}));
    const auto kept = temp / "mine.BMP";
    std::filesystem::rename(CustomTile("mine.BMP"), kept);
    // The user reads the message, puts the picture back, and chooses Retry;
    // asked again, the message would be answered Cancel.
    struct PutBackThenRetry : IMessageBoxService {
        std::function<void()> putBack;
        std::vector<CString> texts;
        int Show(const CString& text, const CString&, UINT) override {
            texts.push_back(text);
            if (!putBack)
                return IDCANCEL;
            std::exchange(putBack, nullptr)();
            return IDRETRY;
        }
    };
    auto boxes = std::make_shared<PutBackThenRetry>();
    boxes->putBack = [&] { std::filesystem::rename(kept, CustomTile("mine.BMP")); };
    const auto before = vyx::SetMessageBoxes(boxes);
    ScriptedPrintDialogs printers;
    printers.PrintAll();
    const BOOL printed = view->OnFilePrint(FALSE);
    vyx::SetMessageBoxes(before);
    ASSERT_EQ(boxes->texts.size(), 1u);
    EXPECT_EQ(boxes->texts[0], "File Not Found error received trying to open file:" +
                                   vyx::DisplayPath(vyx::ProgramPath(CustomTile("mine.BMP"))));
    EXPECT_TRUE(printed);
    ASSERT_EQ(printers.Devices().size(), 1u);
    EXPECT_EQ(printers.LastDevice()->GetPagesStarted(), 1u);
    EXPECT_NE(Middle(kLastCell), 0xFFFFFFu);
}

// A cancelled full drawing (a grid change) leaves the window drawn whole
// again at its next paint, not blank past the cell it stopped at.
TEST_F(MissingCustomTile, ACancelledRedrawIsDrawnWholeAtTheNextPaint) {
    AddCustomTile("mine.BMP");
    OpenInWindow(maptest::WriteMapWithCustomTiles(Saved(), "Early.map", {{16, {"mine.BMP"}}}));
    ASSERT_NE(Middle(40), 0xFFFFFFu);
    std::filesystem::remove(CustomTile("mine.BMP"));
    {
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("File Not Found error received trying to open file:", IDCANCEL);
        frame->m_wndComboBar.m_wndGridBox.SetCurSel(2);
        view->OnChangeGrid();
    }
    EXPECT_EQ(Middle(40), 0xFFFFFFu) << "the drawing stopped at the gone picture";
    ScriptedMessageBoxes boxes; // asked already: drawn without a word
    vyx::test::Grab(view);
    vyx::PumpMessages();
    EXPECT_NE(Middle(40), 0xFFFFFFu);
    EXPECT_EQ(Middle(16), 0xFFFFFFu);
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
