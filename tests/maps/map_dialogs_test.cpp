// The map editor's dialogs, run by script.

#include "map_fixtures.h"

#include "maps/map_dialogs.h"
#include "platform/testing/scripted_file_dialogs.h"
#include "platform/testing/scripted_font_dialogs.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_print_dialogs.h"
#include "platform/testing/test_driver.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <cstring>
namespace {

using vyx::test::ModalScript;

TEST(MapDialogs, TransparencyBoxesAreExclusive) {
    TestApp();
    ModalScript script;
    // The step has to be queued before DoModal, which does not return until the dialog ends; the
    // click on IDOK that closes the step is what ends it.
    script.Expect(451, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Custom Graphic");
        EXPECT_TRUE(vyx::test::IsChecked(&d, 1045));
        // 1045 starts checked, so a click on 1044 has something to clear. The members read after
        // DoModal show the same state: m_bYes 1, m_bNo 0.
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
        // Button ids run from 1034, so sections 0, 4 and 8 are buttons 1034, 1038 and 1042. The
        // click also ends the dialog with IDOK; no separate OK is pressed.
        script.Expect(379, [section](CDialog& d) { vyx::test::ClickButton(&d, 1034 + section); });
        CMapSectionDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nSection, section);
    }
}

TEST(MapDialogs, TextSettingsHotSpotAndFont) {
    TestApp();
    // SetFontDialogs hands back the dialogs set before, and they are put back after DoModal. Only
    // EXPECT checks lie between, so a failed check does not return early and leave the scripted
    // answer in place for later tests.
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
        // The path is typed while the hot spot is on, then 1015 is clicked again to turn it off.
        // The empty m_strMapPath below shows that the typed path is dropped with the hot spot.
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
    // The font choice gave pointSize 120 and the dialog holds 20, so the height is converted, not
    // copied.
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
        // Setting the selection from code sends no LBN_SELCHANGE, as in Windows, so the test sends
        // it. MAKEWPARAM puts the control id in the low word and the notification in the high
        // word; the dialog enables OK on receiving it.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(3048, LBN_SELCHANGE), 0);
        EXPECT_TRUE(vyx::test::IsEnabled(&d, IDOK));
        vyx::test::ClickButton(&d, IDOK);
    });
    CSavedEncounterDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strName, "Drowned Ferryman");
    EXPECT_FALSE(std::filesystem::exists(saved / "index.esv"));
}

// A new map holding `notes`, with its notes window open.
CMapInfoDlg* OpenNotes(CCartolinDoc& map, const char* notes) {
    TestApp();
    EXPECT_TRUE(map.OnNewDocument());
    // Set after OnNewDocument, so that starting a new map cannot clear it, and before Create, so
    // that the window opens with it. The direct assignment leaves the map unmarked.
    map.m_strNotes = notes;
    // The tests do not delete this window. Once an OK has gone through or OnCancel has been
    // called, they do not use the pointer again.
    auto* window = new CMapInfoDlg(&map);
    EXPECT_TRUE(window->Create());
    return window;
}

TEST(MapDialogs, NotesGoToTheirOwnMap) {
    CCartolinDoc mine;
    auto* notes = OpenNotes(mine, "old");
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

constexpr const char* kSingleByteOnly = "Please enter only Western European letters and signs.";

// A label in letters the map cannot keep is refused; Browse, cancelled or
// not, leaves it and the typed map link as typed.
TEST(MapDialogs, BrowseAfterARefusedLabelKeepsWhatWasTyped) {
    TestApp();
    const QString label = QString::fromUtf8("Мельница 龍");
    ScriptedFileDialogs files;
    files.Cancel().Choose("/maps/Nord.map");
    ScriptedMessageBoxes boxes;
    // One refusal for each Browse click and one for the first OK. The second OK comes after the
    // label has become "Die Mühle", which fits the map's letters, so there is no fourth.
    boxes.Expect(kSingleByteOnly).Expect(kSingleByteOnly).Expect(kSingleByteOnly);
    ModalScript script;
    script.Expect(150, [&](CDialog& d) {
        vyx::test::ClickButton(&d, 1015);
        vyx::test::SetText(&d, 1014, "/maps/Wald.map");
        auto* text = qobject_cast<QLineEdit*>(d.GetDlgItem(1010)->GetSafeHwnd());
        ASSERT_NE(text, nullptr);
        text->setText(label);
        vyx::test::ClickButton(&d, 1016);
        EXPECT_EQ(text->text(), label);
        EXPECT_EQ(vyx::test::Text(&d, 1014), "/maps/Wald.map");
        vyx::test::ClickButton(&d, 1016);
        EXPECT_EQ(text->text(), label);
        // The second Browse gets a file, so the link changes from Wald.map to Nord.map even though
        // the label was refused in the same click.
        EXPECT_EQ(vyx::test::Text(&d, 1014), "/maps/Nord.map");
        vyx::test::ClickButton(&d, IDOK);
        EXPECT_EQ(text->text(), label) << "OK refuses it and the dialog stays";
        text->setText("Die Mühle");
        vyx::test::ClickButton(&d, IDOK);
    });
    CMapTextDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.Pending(), 0u);
    // The ü is the single byte 0xFC in Windows-1252. The hex escape ends there because h is not a
    // hex digit.
    EXPECT_EQ(dialog.m_strText, "Die M\xFChle");
    EXPECT_EQ(dialog.m_strMapPath, "/maps/Nord.map");
}

// Notes in letters the map cannot keep are refused by OK and by Print: the
// window stays with the notes as typed, the map keeps its own, and nothing
// is printed.
TEST(MapDialogs, RefusedNotesStayInTheirWindowAndAreNeitherSavedNorPrinted) {
    CCartolinDoc map;
    auto* notes = OpenNotes(map, "old");
    // A QPointer turns null when its widget is deleted, so the check below can tell a closed
    // window from an open one without reading a dangling pointer.
    const QPointer<QWidget> window = notes->GetSafeHwnd();
    auto* edit = qobject_cast<QPlainTextEdit*>(notes->GetDlgItem(1041)->GetSafeHwnd());
    ASSERT_NE(edit, nullptr);
    const QString typed = QString::fromUtf8("Мост разрушен.");
    edit->setPlainText(typed);
    ScriptedPrintDialogs printers;
    ScriptedMessageBoxes boxes;
    boxes.Expect(kSingleByteOnly).Expect(kSingleByteOnly);
    vyx::test::ClickButton(notes, 3);
    vyx::test::ClickButton(notes, IDOK);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_TRUE(printers.Requests().empty());
    ASSERT_TRUE(window && window->isVisible()) << "the window stays open";
    EXPECT_EQ(edit->toPlainText(), typed);
    EXPECT_EQ(map.m_strNotes, "old");
    EXPECT_FALSE(map.IsModified());
    notes->OnCancel();
}

} // namespace
