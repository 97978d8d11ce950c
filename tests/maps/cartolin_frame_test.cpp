// Cartolin's start-up, main frame, bars and menus, on the offscreen platform.

#include "map_fixtures.h"
#include "ray_caster_fixtures.h"

#include "maps/cartolin_app.h"
#include "maps/cartolin_doc.h"
#include "maps/main_frame.h"
#include "maps/tile_art.h"
#include "maps/tile_catalogue.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/ui/string_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// Launches the real application against a temporary folder tree and profile, then drives its main
// frame by calling handlers directly and reading back bars, menus and windows. SetUp writes the
// folders and profile but does not launch. Each test calls Start() itself, so it can first change
// the profile, add textures or script message boxes that InitInstance will meet. TearDown destroys
// the frame if Start() got as far as finding one.
class CartolinFrame : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        folders.WriteProfile("0");
    }
    // Runs before the fixture's members are destroyed, so the window closes while the application
    // and its folders still exist.
    void TearDown() override {
        if (frame)
            frame->DestroyWindow();
    }
    // Returns void because gtest's fatal assertions require it. A failed assertion leaves Start()
    // only; the calling test goes on to its next line.
    void Start() {
        ASSERT_TRUE(app.InitInstance());
        frame = dynamic_cast<cartolin::CMainFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
    }
    // Whether the item `id` of pop-up `index` is grayed.
    bool Grayed(int index, UINT id) {
        // The pop-up is prepared again on every call, so the answer reflects the frame's state at
        // that moment. A test can change the level or the undo flag and simply ask again.
        auto popup = frame->PreparePopup(index);
        return (popup->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    // Declared before the application so that it is destroyed after it, members being destroyed in
    // reverse order.
    maptest::MapFolders folders;
    CCartolinApp app;
    cartolin::CMainFrame* frame = nullptr;
};

TEST_F(CartolinFrame, StartsWithItsBarsAndANewMap) {
    Start();
    EXPECT_EQ(CMapFolders::Bitmaps(), CString(folders.File("Bitmaps").string().c_str()));
    ASSERT_NE(frame->MDIGetActive(), nullptr);
    EXPECT_NE(GetActiveMapDoc(), nullptr);
    // Of the three tile bars only the state bar shows at start; the city and building bars exist
    // but stay hidden.
    EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndStateBar.IsWindowVisible());
    EXPECT_FALSE(frame->m_wndCityBar.IsWindowVisible());
    EXPECT_FALSE(frame->m_wndBuildingBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndComboBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndColorBar.IsWindowVisible());
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "Ready");
    EXPECT_EQ(frame->m_wndStateBar.GetCount(), 51);
    EXPECT_EQ(frame->m_wndCityBar.GetCount(), 27);
    EXPECT_EQ(frame->m_wndBuildingBar.GetCount(), 31);
    // Rows of five buttons.
    CRect first, fifth, sixth;
    // Buttons 0 and 4 share a top edge, so they are in one row. Button 5 starts at button 0's left
    // edge and directly under it, so the row breaks after exactly five.
    frame->m_wndStateBar.GetItemRect(0, &first);
    frame->m_wndStateBar.GetItemRect(4, &fifth);
    frame->m_wndStateBar.GetItemRect(5, &sixth);
    EXPECT_EQ(fifth.top, first.top);
    EXPECT_EQ(sixth.left, first.left);
    EXPECT_EQ(sixth.top, first.bottom);
    EXPECT_EQ(vyx::CommandTooltip(32941), "Hills");
    EXPECT_EQ(frame->m_wndComboBar.m_wndSectionBox.GetCurSel(), 4);
    EXPECT_EQ(frame->GetWindowText(), CString("Cartolin - ") + GetActiveMapDoc()->GetTitle());
    // The map's window is maximised and titled with its map's name.
    QMdiSubWindow* map = frame->MDIGetActive()->SubWindow();
    EXPECT_TRUE(map->isMaximized());
    EXPECT_EQ(map->windowTitle(), QString(static_cast<const char*>(GetActiveMapDoc()->GetTitle())));
    EXPECT_EQ(frame->MDIGetActive()->GetWindowText(), GetActiveMapDoc()->GetTitle());
}

// Restored from maximised, the map window takes the size it was made at,
// not a bare title bar.
TEST_F(CartolinFrame, AMapWindowRestoredShowsItsMap) {
    Start();
    QMdiSubWindow* map = frame->MDIGetActive()->SubWindow();
    ASSERT_TRUE(map->isMaximized());
    map->showNormal();
    // The inner widget is measured, not the subwindow, so the title bar and borders do not count
    // towards the 400 by 300.
    EXPECT_EQ(map->widget()->size(), QSize(400, 300));
}

TEST_F(CartolinFrame, TheWindowIconIsTheCompassWithoutItsKeyColour) {
    Start();
    const QImage icon = QApplication::windowIcon().pixmap(maps::kTileSize).toImage();
    ASSERT_FALSE(icon.isNull());
    // The compass is an overlay: its bottom-left pixel is always the key colour.
    const QRgb corner = icon.pixel(0, icon.height() - 1);
    EXPECT_EQ(qAlpha(corner), 0) << std::hex << corner;
    // A picture that was wholly transparent would pass the corner check, so the centre must be
    // opaque. The mask drops the alpha byte and compares colour alone.
    const QRgb middle = icon.pixel(icon.width() / 2, icon.height() / 2);
    EXPECT_EQ(qAlpha(middle), 255);
    EXPECT_NE(middle & 0xFFFFFF, maps::TileKeyColour().rgb() & 0xFFFFFF);
    // Nor is any of its own drawing blended with the key colour.
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            // A visible pixel counts as blended when red and blue both exceed green by more than
            // 48: (200, 100, 200) fails, while (200, 160, 200), only 40 above, passes. Fully
            // transparent pixels are skipped because their colour never shows.
            const QColor c = icon.pixelColor(x, y);
            if (c.alpha() > 0) {
                EXPECT_FALSE(c.red() > c.green() + 48 && c.blue() > c.green() + 48)
                    << x << "," << y << " " << c.name().toStdString();
            }
        }
}

TEST_F(CartolinFrame, EmptyFoldersAreReportedAndTheFrameStillOpens) {
    // Both entries must be changed before Start(), which runs the start-up that reports them. One
    // folder is left empty and the other names a directory this test never creates.
    CProfile profile = CartolinProfile();
    profile.WriteProfileString("Directories", "Bitmaps", "");
    profile.WriteProfileString("Directories", "Install", (folders.File("gone").string()).c_str());
    ScriptedMessageBoxes boxes;
    boxes.Expect(kNotInstalledMessage).Expect(kMovedMessage);
    Start();
    EXPECT_NE(frame->MDIGetActive(), nullptr);
}

TEST_F(CartolinFrame, MenusFollowTheLevel) {
    Start();
    // Pins the positions used below. If a menu were inserted, Grayed() would be asking the wrong
    // pop-up, so the test stops here instead.
    ASSERT_EQ(frame->PopupTitle(2), "&View");
    ASSERT_EQ(frame->PopupTitle(3), "&Map Tools");
    struct Case {
        int level;
        bool map3dGrayed;
        bool autoFillGrayed;
    };
    // The two commands are never enabled together: level 0 allows only Auto Fill, level 2 only the
    // 3D map, and level 1 neither.
    for (const Case& c : {Case{0, true, false}, Case{1, true, true}, Case{2, false, true}}) {
        frame->SetLevel(c.level);
        EXPECT_EQ(Grayed(2, ID_3D_MAP), c.map3dGrayed) << c.level;
        EXPECT_EQ(Grayed(3, ID_AUTO_FILL), c.autoFillGrayed) << c.level;
    }
    EXPECT_TRUE(Grayed(1, ID_EDIT_UNDO));
    // Setting the flag is enough to enable Undo when the menu is next prepared; no edit has to be
    // made.
    frame->m_bUndo = 1;
    EXPECT_FALSE(Grayed(1, ID_EDIT_UNDO));
}

TEST_F(CartolinFrame, MenuTextsAndKeysOfTheMapWindow) {
    Start();
    struct Item {
        int popup;
        UINT id;
        const char* text;
    };
    for (const Item& item :
         {Item{1, ID_EDIT_COPY, "&Copy Map To Clipboard\tCtrl+C"},
          Item{3, ID_AUTO_FILL, "&Auto Fill..."}, Item{4, 33007, "&Add Encounter..."}}) {
        CString text;
        frame->PreparePopup(item.popup)->GetMenuString(item.id, text, MF_BYCOMMAND);
        EXPECT_EQ(text, item.text);
    }
    struct Key {
        BYTE flags;
        UINT key;
        UINT id;
    };
    const std::vector<vyx::AccelDef>* keys = vyx::FindAcceleratorResource(128);
    ASSERT_NE(keys, nullptr);
    // Copy and Undo each have two keys. Flags are tested with a mask, so an entry carrying further
    // flags besides Ctrl or Alt still matches.
    for (const Key& wanted :
         {Key{FCONTROL, 'C', ID_EDIT_COPY}, Key{FCONTROL, VK_INSERT, ID_EDIT_COPY},
          Key{FCONTROL, 'Z', ID_EDIT_UNDO}, Key{FALT, VK_BACK, ID_EDIT_UNDO}})
        EXPECT_TRUE(std::any_of(keys->begin(), keys->end(), [&](const vyx::AccelDef& k) {
            return k.key == wanted.key && k.id == wanted.id && (k.flags & wanted.flags);
        })) << wanted.key;
}

TEST_F(CartolinFrame, ARecentFileNamedWithAnAmpersandShowsIt) {
    Start();
    // A single ampersand in menu text marks the shortcut letter, so the one in the file name has
    // to be doubled to be displayed, while the one before the 1 stays single. The folder is left
    // out of the text.
    AfxGetApp()->AddToRecentFileList("/tmp/Hills & Dales.map");
    CString text;
    frame->PreparePopup(0)->GetMenuString(ID_FILE_MRU_FILE1, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&1 Hills && Dales.map");
}

TEST_F(CartolinFrame, TileBarsPageAndFollowTheLevel) {
    Start();
    frame->SetLevel(1);
    EXPECT_TRUE(frame->m_wndCityBar.IsWindowVisible());
    // The last of the city bar's 27 buttons, counting from 0.
    EXPECT_EQ(frame->m_nAnchorButton, 26);
    // Three steps through three tile bars come back to the city bar. Paging changes which bar is
    // shown but not the level, as the checks after PrevTileBar() confirm.
    for (int i = 0; i < 3; ++i)
        frame->NextTileBar();
    EXPECT_TRUE(frame->m_wndCityBar.IsWindowVisible());
    EXPECT_EQ(frame->m_wndComboBar.m_wndLevelBox.GetCurSel(), 1);
    frame->PrevTileBar();
    EXPECT_TRUE(frame->m_wndStateBar.IsWindowVisible());
    EXPECT_EQ(frame->m_nLevel, 1);

    frame->OnSetPreviewMode(TRUE);
    for (CControlBar* bar : std::initializer_list<CControlBar*>{
             &frame->m_wndStateBar, &frame->m_wndCityBar, &frame->m_wndBuildingBar,
             &frame->m_wndToolBar, &frame->m_wndStatusBar, &frame->m_wndComboBar,
             &frame->m_wndColorBar})
        EXPECT_FALSE(bar->IsWindowVisible());
    // The state bar was showing when the preview began, but the city bar returns: the tile bar
    // shown afterwards is the one matching level 1, not the one last paged to.
    frame->OnSetPreviewMode(FALSE);
    EXPECT_TRUE(frame->m_wndCityBar.IsWindowVisible());
    EXPECT_FALSE(frame->m_wndStateBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndStatusBar.IsWindowVisible());
    // Every bar shown before the preview is back, the pen colours too.
    EXPECT_TRUE(frame->m_wndColorBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndToolBar.IsWindowVisible());
    EXPECT_TRUE(frame->m_wndComboBar.IsWindowVisible());
}

TEST_F(CartolinFrame, PenWidthBands) {
    Start();
    CCartolinDoc* document = GetActiveMapDoc();
    ASSERT_NE(document, nullptr);
    // Starts from a picture none of the cases expects, so the first click has to change it.
    frame->SetPicture(IDB_PEN_WIDTH1 + 2);
    CRect r;
    frame->m_wndStateBar.GetItemRect(frame->m_nAnchorButton, &r);
    // Clicks land 50 pixels right of the anchor button's left edge. Each case's y is measured down
    // from that button's top, and the height alone picks the pen.
    const int x = r.left + 40 + 10;
    struct Case {
        int y;
        int width;
        int style;
        UINT picture;
    };
    // Offsets 60 and 50 both give width 1 and differ only in style, solid against dotted. Offset
    // 100 gives width 5 and the fifth width picture, hence the + 4.
    for (const Case& c :
         {Case{60, 1, PS_SOLID, IDB_PEN_WIDTH1}, Case{50, 1, PS_DOT, IDB_PEN_DOTTED},
          Case{100, 5, PS_SOLID, IDB_PEN_WIDTH1 + 4}}) {
        frame->m_wndStateBar.OnLButtonDown(0, CPoint(x, r.top + c.y));
        frame->m_wndStateBar.OnLButtonUp(0, CPoint(x, r.top + c.y));
        EXPECT_EQ(document->m_nPenWidth, c.width) << c.y;
        EXPECT_EQ(document->m_nPenStyle, c.style) << c.y;
        EXPECT_EQ(frame->m_nPicture, c.picture) << c.y;
    }
}

TEST_F(CartolinFrame, UnreadableMapsLeaveNoWindow) {
    Start();
    const auto path = folders.File("short.map");
    maptest::WriteAll(path, {0xEE, 0x02, 0x00});
    // Start() has already opened a map, so a failed open is judged by the count staying the same,
    // not by its being zero.
    const auto before = frame->MDIChildren().size();
    ScriptedMessageBoxes boxes;
    // The message says which file it is about.
    boxes.ExpectContaining("short.map: Unexpected file format.");
    EXPECT_EQ(app.OpenDocumentFile(path.string().c_str()), nullptr);
    EXPECT_EQ(frame->MDIChildren().size(), before);
    boxes.ExpectContaining("gone.map was not found.");
    EXPECT_EQ(app.OpenDocumentFile(folders.File("gone.map").string().c_str()), nullptr);
    EXPECT_EQ(frame->MDIChildren().size(), before);
}

TEST_F(CartolinFrame, ASecondWindowOnTheMapShowsTheOtherView) {
    // Written before Start() so the textures are in place when the 3D window opens.
    raytest::WriteTextures(folders.File("Bitmaps") / "map" / "3DObject");
    Start();
    CCartolinDoc* document = GetActiveMapDoc();
    // Level 2 is the one at which the 3D map command is enabled.
    frame->SetLevel(2);
    frame->On3DMap();
    EXPECT_EQ(frame->MDIChildren().size(), 2u);
    // Both windows share one document, so the active map is unchanged although the frame's menu
    // becomes the 3D one.
    EXPECT_EQ(GetActiveMapDoc(), document);
    EXPECT_EQ(frame->GetMenuResource(), IDR_3DTYPE);
    frame->On3DMap(); // the 3D window exists: it is only activated
    EXPECT_EQ(frame->MDIChildren().size(), 2u);
    // Its File menu's Print Setup chooses the printer of later jobs.
    EXPECT_FALSE(Grayed(0, ID_FILE_PRINT_SETUP));
    ScriptedPrintDialogs printers;
    // Queues the answer the print dialog will give. The command is then sent as a message, as a
    // menu choice would be, and the choice must remain as the current printer.
    printers.SetUp("Office", "A4");
    frame->SendMessage(WM_COMMAND, ID_FILE_PRINT_SETUP, 0);
    EXPECT_EQ(vyx::CurrentPrinter().printerName, "Office");
}

} // namespace
