// The monster browser: its list and pictures, its help topics, treasure
// picking and the catalogue edit of database mode.

#include "dialogs_fixture.h"

#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monsters_dlg.h"

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Runs the monster browser against small stores filled by each test, acting through its controls
// inside a queued script. Flags set on the dialog before DoModal turn on treasure picking or
// database editing; without them those buttons stay hidden. Dialogs opened from the browser have
// their scripts queued after the browser's own. Results are read from the controls during the run,
// and from the dialog's fields, the recorded help requests or the store afterwards.
class MonstersBrowserTest : public MonsterDialogsTest {
protected:
    static CMonstersDlg& Browser(CDialog& d) { return static_cast<CMonstersDlg&>(d); }
    static void Select(CDialog& d, const char* name) {
        // Setting the selection from code sends no selection-change notice, so the handler is
        // called by hand; otherwise the picture would not follow the new line.
        auto& list = Browser(d).m_listMonsters;
        list.SetCurSel(list.FindStringExact(-1, name));
        Browser(d).OnSelchangeList();
    }
    static CString Line(CDialog& d, int index) {
        CString line;
        Browser(d).m_listMonsters.GetText(index, line);
        return line;
    }
};

TEST_F(MonstersBrowserTest, TheListIsSortedAndEachMonsterShowsItsPicture) {
    AddMonster(CFileList::kCatalogueMonsters, "Wyvern",
               [](CMon& mon) { mon.SetBitmapName("Wyvern.BMP"); });
    // No file of this name is written, so selecting this monster has to bring back the default
    // picture, Head.bmp.
    AddMonster(CFileList::kCatalogueMonsters, "Ash Hound",
               [](CMon& mon) { mon.SetBitmapName("nowhere.bmp"); });
    AddMonster(CFileList::kCatalogueMonsters, "Marsh Eel",
               [](CMon& mon) { mon.SetBitmapName("MarshEel.bmp"); });
    // The file name differs in case from the record's "Wyvern.BMP", and the picture must be found
    // all the same.
    WritePicture(Cd() + "\\Bitmaps\\wyvern.bmp", 240, 300, QColor(200, 0, 0));
    WritePicture(Cd() + "\\Bitmaps\\MarshEel.bmp", 120, 150, QColor(0, 0, 200));
    ModalScript script;
    script.Expect(IDD_MONSTERS, [](CDialog& d) {
        auto& browser = Browser(d);
        ASSERT_EQ(browser.m_listMonsters.GetCount(), 3);
        EXPECT_EQ(Line(d, 0), "Ash Hound");
        EXPECT_EQ(Line(d, 2), "Wyvern");
        EXPECT_EQ(browser.m_listMonsters.GetCurSel(), -1);
        EXPECT_EQ(browser.m_btnPicture.m_faceFileName, "Head.bmp");
        EXPECT_FALSE(vyx::test::IsVisible(&d, IDC_MONSTERS_EDIT_DATABASE));
        EXPECT_FALSE(vyx::test::IsVisible(&d, IDC_MONSTERS_ADD_TREASURE));
        Select(d, "Wyvern");
        EXPECT_EQ(browser.m_btnPicture.m_faceFileName, "wyvern.bmp");
        CRect picture;
        browser.m_btnPicture.GetWindowRect(&picture);
        // The picture button takes on the width of the bitmap, here the 240 it was written with.
        EXPECT_EQ(picture.Width(), 240);
        Select(d, "Ash Hound");
        EXPECT_EQ(browser.m_btnPicture.m_faceFileName, "Head.bmp");
        Select(d, "Marsh Eel");
        EXPECT_EQ(browser.m_btnPicture.m_faceFileName, "marsheel.bmp");
        ClickButton(&d, IDCANCEL);
    });
    CMonstersDlg browser;
    browser.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(MonstersBrowserTest, HelpTopicsOpenByTheMonstersNumber) {
    AddMonster(CFileList::kCatalogueMonsters, "Wyvern", [](CMon& mon) { mon.m_nMonsterID = 17; });
    ScriptedMessageBoxes boxes;
    // One box for the whole run: only the first request comes before the help file exists.
    boxes.Expect("Unable to locate the Books On-Line.\n\nPlace the Runeval CD-ROM in your CD-ROM "
                 "Drive and try again.");
    ModalScript script;
    script.Expect(IDD_MONSTERS, [this](CDialog& d) {
        auto& list = Browser(d).m_listMonsters;
        Select(d, "Wyvern");
        vyx::test::PressKey(&d, VK_RETURN); // View Info, the default: no help file yet
        // One byte will do, since the requests are recorded and only the file's presence matters
        // here.
        WriteBytes(Cd() + "\\MONSTERS.HLP", {'x'});
        vyx::test::PressKey(&list, VK_F1);
        CRect first;
        list.GetItemRect(0, &first);
        // The top edge of a line does not count as part of it; three pixels further down does.
        vyx::test::RightClick(&list, CPoint(5, first.top)); // on the edge: nothing
        vyx::test::RightClick(&list, CPoint(5, first.top + 3));
        vyx::test::RightClick(&list, CPoint(5, first.bottom + 40)); // below the last line
        ClickButton(&d, IDCANCEL);
    });
    CMonstersDlg browser;
    browser.DoModal();
    EXPECT_EQ(boxes.History()[0].caption, "Missing Books On-Line");
    // F1 and the right click inside the line make the two requests. The Return pressed before the
    // file existed, the click on the edge and the one below the list add none.
    ASSERT_EQ(m_help->requests.size(), 2u);
    for (const vyx::HelpRequest& request : m_help->requests) {
        EXPECT_EQ(request.data, 17u);
        EXPECT_EQ(request.command, HELP_CONTEXT);
        EXPECT_EQ(vyx::NativePath(request.file), vyx::NativePath(Cd() + "\\MONSTERS.HLP"));
    }
}

TEST_F(MonstersBrowserTest, TreasurePickGathersTheBrowsersAndTheCustomListsLetters) {
    // Index 0 is letter A and index 2 is letter C, as the text in the field shows.
    AddMonster(CFileList::kCatalogueMonsters, "Wyvern", [](CMon& mon) {
        mon.m_nTreasure[0] = 1;
        mon.m_nTreasure[2] = 2;
    });
    AddMonster(CFileList::kCustomMonsters, "Ash Hound", [](CMon& mon) { mon.m_nTreasure[0] = 5; });
    ModalScript script;
    script.Expect(IDD_MONSTERS, [](CDialog& d) {
        EXPECT_FALSE(vyx::test::IsVisible(&d, IDC_MONSTERS_CONVERT));
        ClickButton(&d, IDC_MONSTERS_ADD_TREASURE); // nothing selected: nothing
        EXPECT_EQ(Text(&d, IDC_MONSTER_FIELD), "");
        Select(d, "Wyvern");
        ClickButton(&d, IDC_MONSTERS_ADD_TREASURE);
        ClickButton(&d, IDC_MONSTERS_ADD_TREASURE);
        // Each click adds the monster's counts again: twice 1 gives A 2, twice 2 gives C 4.
        EXPECT_EQ(Text(&d, IDC_MONSTER_FIELD), "Ax2 Cx4 ");
        ClickButton(&d, IDC_MONSTERS_CUSTOM);
        // The custom list hands its letters back as it closes: Ash Hound's 5 joins the 2 already
        // picked, making A 7, while C stays at 4.
        EXPECT_EQ(Text(&d, IDC_MONSTER_FIELD), "Ax7 Cx4 ");
        vyx::test::PressKey(&d, VK_ESCAPE);
    });
    script.Expect(IDD_CUSTOM_MONSTERS, [](CDialog& d) {
        ClickButton(&d, IDC_CUSTOM_ADD_TREASURE);
        ClickButton(&d, IDOK);
    });
    CMonstersDlg browser;
    // The mode has to be set before DoModal, as the script finds the treasure button ready to use.
    browser.m_bPickTreasure = 1;
    browser.DoModal();
    // The counts outlive the window, even though the browser was left with Escape.
    EXPECT_EQ(browser.m_nTreasure[0], 7);
    EXPECT_EQ(browser.m_nTreasure[2], 4);
}

TEST_F(MonstersBrowserTest, EditDatabaseRenamesTheCatalogueMonsterInPlaceOfTheOld) {
    const CString oldPath = AddMonster(CFileList::kCatalogueMonsters, "Wyvern",
                                       [](CMon& mon) { mon.m_nMonsterID = 17; });
    AddMonster(CFileList::kCatalogueMonsters, "Ash Hound");
    ModalScript script;
    script.Expect(IDD_MONSTERS, [](CDialog& d) {
        EXPECT_TRUE(vyx::test::IsVisible(&d, IDC_MONSTERS_EDIT_DATABASE));
        Select(d, "Wyvern");
        ClickButton(&d, IDC_MONSTERS_EDIT_DATABASE);
        // The list is up to date as soon as the editor closes: the new name sorts after "Ash
        // Hound" and is the selected line.
        EXPECT_EQ(Line(d, 1), "Sky Wyvern");
        EXPECT_EQ(Browser(d).m_listMonsters.GetCurSel(), 1);
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_ED_MONSTER_ID), "17");
        SetText(&d, IDC_ED_NAME, "Sky Wyvern");
        ClickButton(&d, IDOK);
    });
    CMonstersDlg browser;
    browser.m_bDatabase = 1;
    browser.DoModal();
    EXPECT_TRUE(script.Problems().empty());
    // The store is opened afresh, so the checks see what was saved and not what the dialog
    // remembers. The old name and its file must both be gone.
    CFileList store(CFileList::kCatalogueMonsters);
    EXPECT_FALSE(store.NameExists("Wyvern"));
    EXPECT_FALSE(vyx::FileExists(oldPath));
    CMonFullRay doc(FALSE);
    ASSERT_TRUE(doc.LoadByName("Sky Wyvern"));
    // The rename keeps the monster's number, which its help topic is opened by.
    EXPECT_EQ(doc.m_mon.m_nMonsterID, 17);
}

} // namespace
