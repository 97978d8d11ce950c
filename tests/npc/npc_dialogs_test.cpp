// The NPC dialog and the dual-class dialog offscreen: the opening state,
// the class list by race, the level spins, the dual-class picks, the choice
// errors and level refusals, and OK storing the NPC and its scratch file.

#include "npc/dual_class_dlg.h"
#include "npc/npc_dlg.h"

#include "kit/program_services.h"
#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib.h"
#include "records/char_record.h"

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using vyx::test::ClickButton;
using vyx::test::IsVisible;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Runs the NPC dialog and the dual-class dialog it opens, with program folders and background
// pictures made for each test in a temporary folder. A test queues a script for the NPC dialog,
// then one for each dual-class dialog in the order they will open, and calls Run. Picking "Dual
// Class" in the class list starts the next dual-class script, and its result is back in the NPC
// dialog when the pick returns. OK writes into the document and the file Sample.NPC, so both are
// checked to tell an accepted run from a refused one.
void WritePicture(const fs::path& path, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 180, 140));
    const std::vector<BYTE> bytes = vyx::BmpFileFromImage(image);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a dialog tries to read it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Copies the lines out, so that a test can compare the whole list, order included, in one go. The
// overload below does the same for a list box.
std::vector<CString> Items(CComboBox& combo) {
    std::vector<CString> items;
    for (int i = 0; i < combo.GetCount(); ++i) {
        CString text;
        combo.GetLBText(i, text);
        items.push_back(text);
    }
    return items;
}

std::vector<CString> Items(CListBox& list) {
    std::vector<CString> items;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        items.push_back(text);
    }
    return items;
}

void Choose(CNPCDlg& dialog, CComboBox& combo, UINT id, const char* text) {
    combo.SetCurSel(combo.FindStringExact(-1, text));
    // SetCurSel sends no notice to the parent, so the message a user's pick would cause is sent by
    // hand. It is sent, not posted: a dialog opened by the pick has ended when this returns.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
}

// Double-clicks each class in turn.
void Pick(CDualClassDlg& dual, std::initializer_list<const char*> classes) {
    for (const char* name : classes) {
        // The line is looked up anew for each name, because a pick changes the list and with it
        // the positions.
        dual.m_lstClasses.SetCurSel(dual.m_lstClasses.FindStringExact(-1, name));
        dual.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DUAL_CLASS_LIST, LBN_DBLCLK), 0);
    }
}

// An empty catalogue: the generator memorises no spell and carries no item.
class CNoSpells : public npc::INPCCatalogue {
public:
    const CID* Find(int, const CString&) const override { return nullptr; }
};

class NPCDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        for (const char* folder : {"install/Bitmaps", "cd/Bitmaps"})
            fs::create_directories(m_folder / folder);
        WritePicture(m_folder / "cd" / "Bitmaps" / "NPC.BMP", 790, 550);
        WritePicture(m_folder / "cd" / "Bitmaps" / "Dual.BMP", 780, 540);
        m_program = std::make_unique<CFixedFolderServices>(vyx::ProgramPath(m_folder / "install"),
                                                           vyx::ProgramPath(m_folder / "cd"));
        // Only a bare pointer is registered, while the fixture keeps the ownership.
        RegisterProgramServices(m_program.get());
    }
    // Takes the pointer back before m_program is destroyed with the fixture, so that nobody is
    // left with a dangling one.
    void TearDown() override { RegisterProgramServices(nullptr); }

    // The NPC dialog is expected first, the dual-class dialogs it opens after it.
    void ExpectNPC(const std::function<void(CNPCDlg&)>& act) {
        // The cast is to a reference, so a dialog of another type would throw instead of being
        // used as the wrong class.
        m_script.Expect(IDD_NPC, [act](CDialog& dialog) { act(dynamic_cast<CNPCDlg&>(dialog)); });
    }
    INT_PTR Run() {
        // Each run gets a new dialog on the fixture's document, so what OK stores can be read from
        // m_document after the dialog is gone.
        CNPCDlg dialog(m_document);
        return dialog.DoModal();
    }
    INT_PTR RunNPC(const std::function<void(CNPCDlg&)>& act) {
        ExpectNPC(act);
        return Run();
    }
    void ExpectDual(const std::function<void(CDualClassDlg&)>& act) {
        m_script.Expect(IDD_DUAL_CLASS,
                        [act](CDialog& dialog) { act(dynamic_cast<CDualClassDlg&>(dialog)); });
    }
    fs::path Sample() const { return m_folder / "install" / "Sample.NPC"; }

    // Declared first and therefore destroyed last, after the services, the document and the
    // scripts that may use the folder.
    TempFolder m_folder{"npc-dialogs"};
    std::unique_ptr<CFixedFolderServices> m_program;
    CVYXP1Doc m_document;
    ModalScript m_script;
    ScriptedMessageBoxes m_boxes;
};

TEST_F(NPCDialogsTest, OpensOnADwarfPaladinAtLevelOneAndCancelTouchesNothing) {
    // Marks the record, so that the check after Cancel can tell an untouched one from one the
    // dialog has written to.
    m_document.GetCharRecord().SetName("Kept");
    const INT_PTR result = RunNPC([](CNPCDlg& d) {
        EXPECT_EQ(d.m_cbRace.GetWindowText(), "Dwarf");
        EXPECT_EQ(d.m_cbClass.GetWindowText(), "Paladin");
        EXPECT_EQ(Text(&d, IDC_NPC_LEVEL1), "1");
        EXPECT_TRUE(IsVisible(&d, IDC_NPC_LEVEL1));
        for (UINT hidden : {IDC_NPC_LEVEL2, IDC_NPC_LEVEL3, IDC_NPC_LEVEL4, IDC_NPC_SLASH1})
            EXPECT_FALSE(IsVisible(&d, static_cast<int>(hidden))) << hidden;
        EXPECT_EQ(Items(d.m_cbRace),
                  (std::vector<CString>{"Human", "Half-Elf", "Gnome", "Dwarf", "Halfling", "Elf"}));
        EXPECT_EQ(d.m_cbClass.GetCount(), 31);
        EXPECT_EQ(d.m_helpRegions.GetCount(), 8);
        // A point inside a help region gives that region's number; a point outside them all gives
        // 0.
        EXPECT_EQ(d.m_helpRegions.HitTest(CPoint(700, 530)), 1014);
        EXPECT_EQ(d.m_helpRegions.HitTest(CPoint(5, 5)), 0);
        EXPECT_EQ(d.Narration().Player().m_nRowOffset, 2);
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_document.GetCharRecord().GetName(), "Kept");
    EXPECT_FALSE(fs::exists(Sample()));
    EXPECT_TRUE(m_script.Problems().empty());
}

TEST_F(NPCDialogsTest, ClassListsFollowTheRaceAndLevelsFollowTheClasses) {
    RunNPC([](CNPCDlg& d) {
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Fighter/Mage/Thief");
        for (UINT edit : {IDC_NPC_LEVEL1, IDC_NPC_LEVEL2, IDC_NPC_LEVEL3})
            EXPECT_TRUE(IsVisible(&d, static_cast<int>(edit)));
        EXPECT_FALSE(IsVisible(&d, IDC_NPC_LEVEL4));
        // A level of one class brings the others into line.
        SetText(&d, IDC_NPC_LEVEL1, "9");
        // Only the first level was typed: the 10 and the 11 are worked out from the 9.
        EXPECT_EQ(Text(&d, IDC_NPC_LEVEL2), "10");
        EXPECT_EQ(Text(&d, IDC_NPC_LEVEL3), "11");
        // An emptied edit is read quietly: the level stays.
        SetText(&d, IDC_NPC_LEVEL1, "");
        // The empty text is not taken for a zero, so the generator keeps the 9 read before.
        EXPECT_EQ(d.m_gen.m_nLevel1, 9);

        Choose(d, d.m_cbRace, IDC_NPC_RACE, "Human");
        // "Fighter/Mage/Thief" is not open to a Human, so the choice falls back to "Fighter" and
        // the list shrinks from 31 entries to 17.
        EXPECT_EQ(d.m_cbClass.GetWindowText(), "Fighter");
        EXPECT_EQ(d.m_cbClass.GetCount(), 17);
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Mage");
        Choose(d, d.m_cbRace, IDC_NPC_RACE, "Elf");
        // A class that both races may have survives the change of race, although the list is
        // filled again.
        EXPECT_EQ(d.m_cbClass.GetWindowText(), "Mage");
        EXPECT_EQ(d.m_cbClass.GetCount(), 31);
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_TRUE(m_script.Problems().empty());
}

TEST_F(NPCDialogsTest, DualClassTwiceReplacesTheEarlierChoiceAndCancelFallsBack) {
    ExpectNPC([](CNPCDlg& d) {
        Choose(d, d.m_cbRace, IDC_NPC_RACE, "Human");
        // Each pick of "Dual Class" uses up one of the three dual-class scripts queued below:
        // Fighter/Mage, then Cleric/Thief/Mage, then a Cancel.
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Dual Class");
        EXPECT_EQ(d.m_cbClass.GetWindowText(), "Fighter/Mage");
        EXPECT_EQ(d.m_gen.m_bDualClass, 1);
        // A new dual class opens with level 2 for the first class and 1 for the second.
        EXPECT_EQ(Text(&d, IDC_NPC_LEVEL1), "2");
        EXPECT_EQ(Text(&d, IDC_NPC_LEVEL2), "1");
        // A dual class's level changes nothing else.
        SetText(&d, IDC_NPC_LEVEL1, "7");
        EXPECT_EQ(Text(&d, IDC_NPC_LEVEL2), "1");
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Dual Class");
        EXPECT_EQ(Items(d.m_cbClass).back(), "Cleric/Thief/Mage");
        // The Human list has 17 entries and the combination is added at its end. A count of 18
        // shows that the second choice replaced the first; keeping both would give 19.
        EXPECT_EQ(d.m_cbClass.GetCount(), 18);
        EXPECT_EQ(d.m_gen.m_nClassCount, 3);
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Dual Class");
        // Cancel does not bring back the earlier combination but goes to "Fighter".
        EXPECT_EQ(d.m_cbClass.GetWindowText(), "Fighter");
        // The race away from Human drops the dual class.
        Choose(d, d.m_cbRace, IDC_NPC_RACE, "Gnome");
        EXPECT_EQ(d.m_gen.m_bDualClass, 0);
        EXPECT_EQ(d.m_cbClass.GetCount(), 31);
        ClickButton(&d, IDCANCEL);
    });
    ExpectDual([](CDualClassDlg& dual) {
        Pick(dual, {"Fighter", "Mage"});
        EXPECT_EQ(Text(&dual, IDC_DUAL_CLASSES), "Fighter/Mage");
        ClickButton(&dual, IDOK);
    });
    ExpectDual([](CDualClassDlg& dual) {
        Pick(dual, {"Cleric", "Thief", "Mage"});
        ClickButton(&dual, IDOK);
    });
    ExpectDual([](CDualClassDlg& dual) { ClickButton(&dual, IDCANCEL); });
    Run();
    EXPECT_TRUE(m_script.Problems().empty());
}

TEST_F(NPCDialogsTest, ChoiceErrorsAndLevelRefusalsKeepTheDialogOpen) {
    // The boxes in order: OK on the bare "Dual Class" entry, OK on a class not in the list, level
    // 25 for a Thief, and level 1 for the first class of a dual class.
    m_boxes.Expect("You must select a valid class.");
    m_boxes.Expect("You must select a valid class.");
    m_boxes.Expect("Please enter an integer between 1 and 20.");
    m_boxes.Expect("Please enter an integer between 2 and 20.");
    ExpectNPC([](CNPCDlg& d) {
        Choose(d, d.m_cbRace, IDC_NPC_RACE, "Human");
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Dual Class"); // cancelled: back to "Fighter"
        EXPECT_EQ(d.m_cbClass.GetWindowText(), "Fighter");
        // The entry is selected without the notice that Choose sends, so no dual-class dialog
        // opens and OK meets the entry itself, which is no class.
        d.m_cbClass.SetCurSel(d.m_cbClass.FindStringExact(-1, "Dual Class"));
        ClickButton(&d, IDOK);
        // The selection is cleared first, so that OK has only the typed text to go by.
        d.m_cbClass.SetCurSel(-1);
        d.m_cbClass.SetWindowText("Archmage");
        ClickButton(&d, IDOK);
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Thief");
        SetText(&d, IDC_NPC_LEVEL1, "25");
        ClickButton(&d, IDOK);
        // The first class of a dual class starts at level 2.
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Dual Class");
        SetText(&d, IDC_NPC_LEVEL1, "1");
        // The 1 is below the minimum of 2 and is not taken over while typing; the box comes only
        // with OK.
        EXPECT_EQ(d.m_gen.m_nLevel1, 2);
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        d.EndDialog(IDCANCEL);
    });
    // Two dual-class dialogs open in this run: the first is cancelled, the second supplies the
    // Fighter/Mage whose level is then refused.
    ExpectDual([](CDualClassDlg& dual) { ClickButton(&dual, IDCANCEL); });
    ExpectDual([](CDualClassDlg& dual) {
        Pick(dual, {"Fighter", "Mage"});
        ClickButton(&dual, IDOK);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_FALSE(fs::exists(Sample()));
    EXPECT_TRUE(m_script.Problems().empty());
}

TEST_F(NPCDialogsTest, OKStoresTheNPCAndItsScratchFile) {
    ExpectNPC([](CNPCDlg& d) {
        // The empty catalogue has to be in place before OK, which generates the NPC; the test then
        // needs no spell or item data.
        d.m_gen.SetCatalogue(std::make_shared<CNoSpells>());
        Choose(d, d.m_cbRace, IDC_NPC_RACE, "Human");
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Dual Class");
        ClickButton(&d, IDOK);
    });
    ExpectDual([](CDualClassDlg& dual) {
        Pick(dual, {"Fighter", "Mage"});
        ClickButton(&dual, IDOK);
    });
    const INT_PTR result = Run();
    EXPECT_EQ(result, IDOK);
    const CCharRecord& record = m_document.GetCharRecord();
    EXPECT_EQ(record.GetClassName(), "Fighter/Mage");
    EXPECT_EQ(record.GetRace(), "Human");
    // The levels were not touched, so the record holds the opening pair of 2 and 1.
    EXPECT_EQ(record.GetLevel1(), 2);
    EXPECT_EQ(record.GetLevel2(), 1);
    // The scores are checked against lower bounds, not exact values: 15 for the first class's
    // Strength, 17 for the second class's Intelligence.
    EXPECT_GE(record.GetStrength(), 15);
    EXPECT_GE(record.GetIntelligence(), 17);
    EXPECT_EQ(m_document.GetClassGroupFlags().m_nFighter, 1);
    EXPECT_TRUE(fs::exists(Sample()));
    EXPECT_TRUE(m_script.Problems().empty());
}

TEST_F(NPCDialogsTest, AScratchFileThatCannotBeWrittenSaysSoOnceAndKeepsTheDialog) {
    ScriptedMessageBoxes boxes;
    ExpectNPC([&](CNPCDlg& d) {
        d.m_gen.SetCatalogue(std::make_shared<CNoSpells>());
        // Lives until the end of the script, so the disk counts as full when OK tries to write the
        // file.
        FullDisk full;
        boxes.Expect(CString(CDocument::kFailedToSave) + "\n\nThe disk is full.");
        ClickButton(&d, IDOK);
        // A failed write must not end the dialog: the user can try again or, as here, cancel.
        EXPECT_FALSE(d.HasEnded());
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(boxes.Pending(), 0u);
    // The failed attempt must not leave a part of the file behind either.
    EXPECT_FALSE(fs::exists(Sample()));
    EXPECT_TRUE(m_script.Problems().empty());
}

TEST_F(NPCDialogsTest, DualClassPicksNarrowTheList) {
    m_boxes.Expect("You must select at least 2 classes.");
    ExpectNPC([](CNPCDlg& d) {
        Choose(d, d.m_cbRace, IDC_NPC_RACE, "Human");
        Choose(d, d.m_cbClass, IDC_NPC_CLASS, "Dual Class");
        ClickButton(&d, IDCANCEL);
    });
    ExpectDual([](CDualClassDlg& dual) {
        // One fewer than the 17 entries of the Human class list, which also holds "Dual Class"
        // itself.
        EXPECT_EQ(dual.m_lstClasses.GetCount(), 16);
        // After Paladin only Cleric, Mage and the mage specialists remain; Fighter and Thief are
        // gone from the list.
        Pick(dual, {"Paladin"});
        EXPECT_EQ(
            Items(dual.m_lstClasses),
            (std::vector<CString>{"Cleric", "Mage", "Abjurer", "Conjurer", "Diviner", "Enchanter",
                                  "Illusionist", "Invoker", "Necromancer", "Transmuter"}));
        ClickButton(&dual, IDOK); // one class is not enough
        EXPECT_FALSE(dual.HasEnded());
        // Reset drops the Paladin, so the next picks start from the full list again. Druid, for
        // one, was not among the ten classes left.
        ClickButton(&dual, IDC_DUAL_RESET);
        Pick(dual, {"Druid"});
        EXPECT_EQ(Items(dual.m_lstClasses).front(), "Fighter");
        EXPECT_EQ(Items(dual.m_lstClasses)[1], "Thief");
        Pick(dual, {"Fighter", "Thief", "Mage"});
        // With four classes chosen the list holds a single line that is no class. Double-clicking
        // it below must add nothing, so the count stays at 4.
        EXPECT_EQ(Items(dual.m_lstClasses), std::vector<CString>{"No Available Classes"});
        Pick(dual, {"No Available Classes"});
        EXPECT_EQ(dual.m_nChosen, 4);
        // The codes stand in the order of the picks: Druid 4, Fighter 0, Thief 5, Mage 7.
        EXPECT_EQ(dual.m_nPickCode, (std::array<int, 4>{4, 0, 5, 7}));
        // Any right click opens the dual-class topic.
        auto help = std::make_shared<vyx::test::RecordedHelp>();
        auto previous = vyx::SetHelp(help);
        vyx::test::RightClick(&dual, CPoint(700, 20));
        // The former help is put back before the assertion, which leaves the script at once when
        // it fails and would otherwise leave the recorder in place for later tests.
        vyx::SetHelp(previous);
        ASSERT_EQ(help->requests.size(), 1u);
        EXPECT_EQ(help->requests[0].data, 5005u);
        ClickButton(&dual, IDCANCEL);
    });
    Run();
    EXPECT_TRUE(m_script.Problems().empty());
}

} // namespace
