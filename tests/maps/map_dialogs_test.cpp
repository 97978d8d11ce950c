// The map editor's dialogs, run by script.

#include "map_fixtures.h"

#include "maps/map_dialogs.h"
#include "platform/testing/scripted_font_dialogs.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"

#include <gtest/gtest.h>

#include <cstring>
namespace {

using vyx::test::ModalScript;

TEST(MapDialogs, TransparencyBoxesAreExclusive) {
    TestApp();
    ModalScript script;
    script.Expect(451, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Custom Graphic");
        EXPECT_TRUE(vyx::test::IsChecked(&d, 1045));
        vyx::test::ClickButton(&d, 1044);
        EXPECT_FALSE(vyx::test::IsChecked(&d, 1045));
        vyx::test::ClickButton(&d, IDOK);
    });
    CTransparencyDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_bYes, 1);
    EXPECT_EQ(dialog.m_bNo, 0);
}

TEST(MapDialogs, SectionButtonsGiveTheirNumbers) {
    TestApp();
    for (int section : {0, 4, 8}) {
        ModalScript script;
        script.Expect(379, [section](CDialog& d) { vyx::test::ClickButton(&d, 1034 + section); });
        CMapSectionDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nSection, section);
    }
}

TEST(MapDialogs, TextSettingsHotSpotAndFont) {
    TestApp();
    auto previous = vyx::SetFontDialogs(vyx::ScriptedFontDialogs(IDOK, [](FontChoice& c) {
        std::strcpy(c.font.lfFaceName, "Arial");
        c.font.lfWeight = 700;
        c.font.lfItalic = 1;
        c.pointSize = 120;
        c.color = RGB(128, 0, 0);
        c.style = "Bold Italic";
    }));
    ModalScript script;
    script.Expect(150, [](CDialog& d) {
        EXPECT_FALSE(vyx::test::IsVisible(&d, 1014));
        vyx::test::ClickButton(&d, 1015);
        EXPECT_TRUE(vyx::test::IsVisible(&d, 1016));
        vyx::test::SetText(&d, 1014, "C:\\maps\\other.map");
        vyx::test::ClickButton(&d, 1015);
        EXPECT_FALSE(vyx::test::IsVisible(&d, 1016));
        vyx::test::SetText(&d, 1010, "The Old Mill");
        vyx::test::ClickButton(&d, 3);
        vyx::test::ClickButton(&d, IDOK);
    });
    CMapTextDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    vyx::SetFontDialogs(previous);
    EXPECT_EQ(dialog.m_bHotSpot, 0);
    EXPECT_TRUE(dialog.m_strMapPath.IsEmpty());
    EXPECT_EQ(dialog.m_strText, "The Old Mill");
    EXPECT_EQ(dialog.m_strFace, "Arial");
    EXPECT_EQ(dialog.m_nHeight, 20);
    EXPECT_EQ(dialog.m_bBold, 1);
    EXPECT_EQ(dialog.m_bItalic, 1);
    EXPECT_EQ(dialog.m_crColor, RGB(128, 0, 0));
    EXPECT_EQ(dialog.m_strStyle, "Bold Italic");
}

TEST(MapDialogs, SavedEncountersWithoutIndexAreListedAndNothingIsWritten) {
    TestApp();
    maptest::MapFolders folders;
    const auto saved = folders.File("Install") / "Enc" / "Saved";
    maptest::Bytes record;
    record.str("Drowned Ferryman").u32(3);
    maptest::WriteAll(saved / "12345678.dat", record.data);
    ModalScript script;
    script.Expect(458, [](CDialog& d) {
        EXPECT_FALSE(vyx::test::IsEnabled(&d, IDOK));
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(3048));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 1);
        list->SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(3048, LBN_SELCHANGE), 0);
        EXPECT_TRUE(vyx::test::IsEnabled(&d, IDOK));
        vyx::test::ClickButton(&d, IDOK);
    });
    CSavedEncounterDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "Drowned Ferryman");
    EXPECT_FALSE(std::filesystem::exists(saved / "index.esv"));
}

TEST(MapDialogs, NotesGoToTheirOwnMap) {
    TestApp();
    CCartolinDoc mine;
    ASSERT_TRUE(mine.OnNewDocument());
    mine.m_strNotes = "old";
    auto* notes = new CMapInfoDlg(&mine);
    ASSERT_TRUE(notes->Create());
    ASSERT_NE(notes->GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(vyx::test::Text(notes, 1041), "old");
    vyx::test::SetText(notes, 1041, "Bridge out.");
    vyx::test::ClickButton(notes, IDOK);
    EXPECT_EQ(mine.m_strNotes, "Bridge out.");
    EXPECT_TRUE(mine.IsModified());

    // Unchanged notes leave the map unmarked; the window closes with its map.
    mine.SetModifiedFlag(FALSE);
    notes = new CMapInfoDlg(&mine);
    ASSERT_TRUE(notes->Create());
    vyx::test::ClickButton(notes, IDOK);
    EXPECT_FALSE(mine.IsModified());
    auto closing = std::make_unique<CCartolinDoc>();
    ASSERT_TRUE(closing->OnNewDocument());
    notes = new CMapInfoDlg(closing.get());
    ASSERT_TRUE(notes->Create());
    closing.reset();
}

} // namespace
