/*
 * Drives the new-character sheet through its own handlers and through simulated clicks and keys,
 * and checks painting, placement, buttons, help, page moves and what Finish writes to the
 * character library. Sheet tests hand a lambda to Run, which builds the sheet when none is held
 * and calls the lambda inside the modal loop; the lambda has to end the sheet by Cancel, Escape or
 * an accepted Finish. Dice are scripted before the move that rolls them, and expected message
 * boxes are queued before the loop starts. The fixture's document, pages and temporary folders are
 * shared by the steps of one test, while results are read back through a newly opened CFileList.
 */
#include "sheet_fixture.h"

#include "platform/testing/full_disk.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_random.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "records/data_store.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <map>

using namespace chargen;

namespace {

// 18, 12, 12, 10, 15, 18: every race allowed.
const std::vector<int> kStrongDice = Faces({6, 6, 6, 4, 4, 4, 4, 4, 4, 3, 3, 4, 5, 5, 5, 6, 6, 6});
// 12, 10, 14, 12, 16, 17: a Paladin among others.
const std::vector<int> kPaladinDice = Faces({4, 4, 4, 3, 3, 4, 4, 5, 5, 4, 4, 4, 5, 5, 6, 5, 6, 6});

// The clock is read at the call, so a library name compared with this text must have been saved
// within the same second.
CString Stamp() {
    return CTime::GetCurrentTime().Format("%m/%d/%Y, %I:%M:%S %p");
}

CString Saved(const CString& name) {
    return "Your character has been saved under the name of: " + name;
}

// The paints the toolkit delivers to a window and the windows within it.
class PaintCounter : public QObject {
public:
    // A filter on the application sees the events of every widget, so displays inside a page are
    // counted without hooking each one. Counting lasts as long as the object lives, and the window
    // passed in must outlive it.
    explicit PaintCounter(QWidget* top) : m_top(top) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(object);
        // isAncestorOf is false for the window itself, so the top window is compared separately.
        if (event->type() == QEvent::Paint && widget &&
            (widget == m_top || m_top->isAncestorOf(widget)))
            ++paints[widget];
        // Returning false passes the event on; returning true would swallow the paint that is
        // being counted.
        return false;
    }
    // The highest count of any one widget, or 0 when nothing was painted. A result of 1 therefore
    // means that no widget was painted twice.
    int Most() const {
        int most = 0;
        for (const auto& [widget, count] : paints)
            most = std::max(most, count);
        return most;
    }
    // Indexing with [] adds a zero entry for a widget not yet seen, so the tests check empty()
    // before they look up a page.
    std::map<QWidget*, int> paints;

private:
    QWidget* m_top;
};

} // namespace

// A move paints the page it shows once, when the event loop turns after it,
// not display by display while the page fills them; Back alike.
TEST_F(SheetTest, AMovePaintsThePageItShowsOnceAfterTheMove) {
    // Next is tested first and Back second, because Back can only return to the combination page
    // from the name page that Next has reached.
    Run([&](CPSheet& sheet) {
        vyx::ScriptRandom(kStrongDice);
        sheet.OnNext();
        vyx::test::Click(&m_combinations.CombinationButton(0));
        // Delivers the paints still owed from the first move and the click, so that the counter
        // made in the loop starts with none outstanding.
        vyx::PumpMessages();
        for (CMyPage* shown :
             {static_cast<CMyPage*>(&m_name), static_cast<CMyPage*>(&m_combinations)}) {
            SCOPED_TRACE(shown == &m_name ? "Next" : "Back");
            PaintCounter counter(sheet.GetSafeHwnd());
            if (shown == &m_name)
                sheet.OnNext();
            else
                sheet.OnBack();
            EXPECT_EQ(sheet.GetActivePage(), shown);
            // Paint requests may only be queued at this point; they are delivered by the
            // PumpMessages that follows.
            EXPECT_TRUE(counter.paints.empty()) << "nothing painted during the move";
            vyx::PumpMessages();
            EXPECT_EQ(counter.paints[shown->GetSafeHwnd()], 1);
            // The page's own count says nothing about its child displays. Most covers these too,
            // so a display painted twice fails here even when the page was painted once.
            EXPECT_EQ(counter.Most(), 1) << "each display once";
        }
        sheet.OnCancelButton();
    });
}

// Roll Dice fills the displays of every race: the page is painted once,
// after the roll, never race by race.
TEST_F(SheetTest, RollDicePaintsTheCombinationPageOnceAfterTheRoll) {
    Run([&](CPSheet& sheet) {
        vyx::ScriptRandom(kStrongDice);
        sheet.OnNext();
        ASSERT_EQ(sheet.GetActivePage(), &m_combinations);
        vyx::PumpMessages();
        // A different set of dice from the first roll, so that the scores show whether the button
        // really rolled again.
        vyx::ScriptRandom(kPaladinDice);
        PaintCounter counter(sheet.GetSafeHwnd());
        vyx::test::ClickButton(&m_combinations, static_cast<int>(IDC_CHAR1_ROLL_DICE));
        // The second script starts with 4, 4, 4, which makes 12; the first roll gave 6, 6, 6, or
        // 18.
        EXPECT_EQ(m_combinations.RaceScores(kHuman)[kStrength], 12);
        EXPECT_TRUE(counter.paints.empty()) << "nothing painted during the roll";
        vyx::PumpMessages();
        EXPECT_EQ(counter.paints[m_combinations.GetSafeHwnd()], 1);
        EXPECT_EQ(counter.Most(), 1) << "each display once";
        sheet.OnCancelButton();
    });
}

// The arguments are the screen area and the sheet's size. At 800 pixels wide the sheet goes to the
// origin, where centring an 806 wide sheet would give -3.
TEST(SheetPlacement, CentredAboveEightHundredPixelsElseAtTheOrigin) {
    EXPECT_EQ(CPSheet::Placement(CRect(0, 0, 800, 600), CSize(806, 585)), CPoint(0, 0));
    // One pixel over the limit is enough to centre: (801 - 601) / 2 = 100 and (600 - 400) / 2 =
    // 100.
    EXPECT_EQ(CPSheet::Placement(CRect(0, 0, 801, 600), CSize(601, 400)), CPoint(100, 100));
    // (1024 - 806) / 2 = 109, and (768 - 585) / 2 = 91.5 is cut down to 91.
    EXPECT_EQ(CPSheet::Placement(CRect(0, 0, 1024, 768), CSize(806, 585)), CPoint(109, 91));
}

TEST_F(SheetTest, FrameButtonsRegionsPaletteAndKeys) {
    ScriptedMessageBoxes boxes;
    const INT_PTR result = Run([&](CPSheet& sheet) {
        CRect client;
        sheet.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(800, 560));
        EXPECT_EQ(sheet.GetActivePage(), &m_methods);
        EXPECT_TRUE(sheet.IsNextEnabled());
        EXPECT_FALSE(sheet.IsBackEnabled());
        EXPECT_FALSE(sheet.IsFinishEnabled());
        EXPECT_FALSE(sheet.Button(IDC_SHEET_BACK).IsWindowEnabled());
        EXPECT_EQ(sheet.Button(IDC_SHEET_BACK).m_disabledLook, 1) << "greyed";
        EXPECT_EQ(sheet.Button(IDC_SHEET_NEXT).m_disabledLook, 0);
        EXPECT_FALSE(vyx::test::IsVisible(&sheet, IDOK)) << "the framework's buttons are hidden";
        // The page stands where the layer's sheet puts it.
        CRect page;
        m_methods.GetWindowRect(&page);
        sheet.ScreenToClient(&page);
        EXPECT_EQ(page.TopLeft(), CPoint(7, 31));
        // Only the methods whose pages exist are offered.
        EXPECT_TRUE(m_methods.m_buttons[0].IsWindowVisible());
        for (int m = 1; m < CPPOne::kMethods; ++m)
            EXPECT_FALSE(m_methods.m_buttons[m].IsWindowVisible()) << m;

        // Every region that holds the point opens, in the order registered.
        sheet.AddHotRegion(9001, 0, 500, 130, 550);
        // The point lies in the region just added and also in one the sheet registered itself, so
        // a single click gives two help requests, the sheet's own first.
        vyx::test::RightClick(&sheet, CPoint(60, 520));
        ASSERT_EQ(m_help->requests.size(), 2u);
        EXPECT_EQ(m_help->requests[0].data, 297u);
        EXPECT_EQ(m_help->requests[1].data, 9001u);
        EXPECT_EQ(m_help->requests[0].command, HELP_CONTEXTPOPUP);
        // Two palette notifications pass without a repaint, the third repaints.
        EXPECT_EQ(sheet.m_nPaletteSkip, 2);
        sheet.OnQueryNewPalette();
        sheet.OnQueryNewPalette();
        EXPECT_EQ(sheet.m_nPaletteSkip, 0);
        sheet.OnQueryNewPalette();
        EXPECT_EQ(sheet.m_nPaletteSkip, 0);

        vyx::test::PressKey(&sheet, VK_RETURN);
        EXPECT_FALSE(sheet.HasEnded()) << "Enter does nothing";
        // Escape ends the modal loop here, so the lambda needs no call to OnCancelButton.
        vyx::test::PressKey(&sheet, VK_ESCAPE);
    });
    EXPECT_EQ(result, 1) << "Escape acts as Cancel";
    EXPECT_TRUE(CFileList(CFileList::kCharacters).GetNames().IsEmpty()) << "Cancel writes nothing";
    EXPECT_EQ(m_document.saves, 0);
}

TEST_F(SheetTest, AMissingFramePictureIsNamedAndTheSheetKeepsItsSize) {
    // SetUp has written the picture, so it is removed before Run builds the sheet that would load
    // it.
    std::filesystem::remove(m_root / "cd" / "Bitmaps" / "PlayScrn.bmp");
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("Unable to load image file: ");
    Run([&](CPSheet& sheet) {
        CRect client;
        sheet.GetClientRect(&client);
        // The same size as with the picture present, so the layout does not depend on the file
        // being loaded.
        EXPECT_EQ(client.Size(), CSize(800, 560));
        EXPECT_TRUE(sheet.IsWindowVisible());
        vyx::test::ClickButton(&sheet, IDC_SHEET_CANCEL);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
}

// Run builds the sheet with pages 0, 1 and 8 only, which is why the name page offers Finish here.
TEST_F(SheetTest, MethodOneRollsPicksAndReachesTheNamePageAsTheLast) {
    Run([&](CPSheet& sheet) {
        vyx::ScriptRandom(kStrongDice);
        sheet.OnNext();
        EXPECT_EQ(sheet.GetActivePage(), &m_combinations);
        EXPECT_FALSE(sheet.IsNextEnabled()) << "Next waits for a pick";
        EXPECT_TRUE(sheet.IsBackEnabled());
        // Each score is the sum of three scripted faces in order: 6+6+6 = 18, 4+4+4 = 12 twice,
        // 3+3+4 = 10, 5+5+5 = 15 and 6+6+6 = 18.
        EXPECT_EQ(m_combinations.RolledScores(), (Scores{18, 12, 12, 10, 15, 18}));
        // The percentile is held per race: the half-elf row carries the rolled value while the
        // halfling row stays at 0.
        EXPECT_EQ(m_combinations.m_raceExceptional[kHalfElf], m_combinations.m_nPercentile);
        EXPECT_EQ(m_combinations.m_raceExceptional[kHalfling], 0);
        EXPECT_TRUE(m_combinations.CombinationButton(0).IsWindowVisible());

        vyx::test::Click(&m_combinations.CombinationButton(0));
        EXPECT_TRUE(sheet.IsNextEnabled()) << "a pick enables Next";
        EXPECT_EQ(m_combinations.m_nChosen, 0);

        sheet.OnNext();
        EXPECT_EQ(sheet.GetActivePage(), &m_name);
        EXPECT_FALSE(sheet.IsNextEnabled());
        EXPECT_TRUE(sheet.IsFinishEnabled()) << "no later page exists yet";
        EXPECT_FALSE(m_name.m_strName.IsEmpty());
        EXPECT_EQ(m_name.m_strRace, "Human");
        EXPECT_EQ(m_name.m_strClass, "Fighter");
        EXPECT_EQ(vyx::test::Text(&m_name, IDC_CHAR2_NAME), m_name.m_strName);

        sheet.OnBack();
        EXPECT_EQ(sheet.GetActivePage(), &m_combinations);
        EXPECT_FALSE(sheet.IsFinishEnabled());
        // The pick survives the way back, so Next is open without choosing again.
        EXPECT_TRUE(sheet.IsNextEnabled());
        sheet.OnBack();
        EXPECT_EQ(sheet.GetActivePage(), &m_methods);
        EXPECT_FALSE(sheet.IsBackEnabled());
        sheet.OnCancelButton();
    });
}

// Back to the picks and forward again with nothing changed keeps the typed
// name and what the shops sold (kept in the character's record); a new pick
// asks before the typed name is rolled again and the purchases are given
// up, naming them, and No keeps everything. A typed name alone is asked
// about too.
TEST_F(SheetTest, ForwardFromThePicksWithNothingChangedKeepsTheNameAndThePurchases) {
    // The expected questions are built by the navigator itself, so the test checks when each is
    // asked and which facts it names, not a second copy of the wording.
    NavFacts facts;
    facts.typedName = "Blue Wolf";
    const std::string nameOnly =
        CNewCharNavigator::Question(CNewCharNavigator::BasisChangedMessage(facts).c_str());
    facts.purchasesHeld = true;
    const std::string question =
        CNewCharNavigator::Question(CNewCharNavigator::BasisChangedMessage(facts).c_str());
    ScriptedMessageBoxes boxes;
    // The answers are used in this order: No for the typed name alone, No once purchases are held,
    // then Yes to the same question.
    boxes.Expect(nameOnly.c_str(), IDNO);
    boxes.Expect(question.c_str(), IDNO);
    boxes.Expect(question.c_str(), IDYES);
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kPaladinDice, 1);
        vyx::test::SetText(&m_name, IDC_CHAR2_NAME, "Blue Wolf");
        sheet.OnBack();
        m_combinations.PickCombination(0);
        sheet.OnNext();
        ASSERT_EQ(sheet.GetActivePage(), &m_combinations) << "No keeps the typed name";
        EXPECT_EQ(m_name.m_strName, "Blue Wolf");
        // Picking the first combination again restores the basis the name page was filled from, so
        // this Next asks nothing.
        m_combinations.PickCombination(1);
        sheet.OnNext();
        ASSERT_EQ(sheet.GetActivePage(), &m_name);
        // These values are kept to compare after the round trip; a page filled anew could draw
        // others.
        const CString looks = m_name.GetAlignment() + m_name.GetGender();
        const int height = m_name.GetHeight();
        // The reference stays in use across the moves, so the later size checks look at the
        // record's own array and not at a copy.
        CObArray& armor = *sheet.CharacterHost().GetCharRecord().GetArmor();
        auto* coat = new CID;
        coat->SetName("Mail Coat");
        armor.Add(coat);

        sheet.OnBack();
        ASSERT_EQ(sheet.GetActivePage(), &m_combinations);
        sheet.OnNext();
        ASSERT_EQ(sheet.GetActivePage(), &m_name);
        EXPECT_EQ(m_name.m_strName, "Blue Wolf");
        EXPECT_EQ(vyx::test::Text(&m_name, IDC_CHAR2_NAME), "Blue Wolf");
        EXPECT_EQ(m_name.GetAlignment() + m_name.GetGender(), looks);
        EXPECT_EQ(m_name.GetHeight(), height);
        EXPECT_EQ(armor.GetSize(), 1);

        sheet.OnBack();
        m_combinations.PickCombination(0);
        sheet.OnNext();
        EXPECT_EQ(sheet.GetActivePage(), &m_combinations) << "No keeps the picks";
        EXPECT_EQ(armor.GetSize(), 1);
        EXPECT_EQ(m_name.m_strName, "Blue Wolf");
        // The changed pick is still in place after No, so pressing Next again repeats the
        // question, and this time the answer is Yes.
        sheet.OnNext();
        EXPECT_EQ(sheet.GetActivePage(), &m_name);
        EXPECT_EQ(m_name.m_strClass, "Fighter");
        EXPECT_NE(m_name.m_strName, "Blue Wolf") << "a new basis draws a new name";
        EXPECT_EQ(armor.GetSize(), 0);
        sheet.OnCancelButton();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
}

// An accepted Finish closes the sheet by itself, so the lambda ends without a Cancel.
TEST_F(SheetTest, FinishSavesIntoTheLibraryAndTheFileReopens) {
    ScriptedMessageBoxes boxes;
    boxes.Expect(Saved("Blue Wolf"));
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kPaladinDice, 1); // Human Paladin
        vyx::test::SetText(&m_name, IDC_CHAR2_NAME, "Blue Wolf");
        sheet.OnFinish();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(boxes.History()[0].caption, "Character Saved");

    CFileList library(CFileList::kCharacters);
    ASSERT_EQ(library.GetNames().GetSize(), 1);
    EXPECT_EQ(library.GetNames()[0], "Blue Wolf");
    // A second document reads the file, so the checks below see what was written and not what
    // m_document still holds in memory.
    CVYXP1Doc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(library.FindByName("Blue Wolf")));
    const CCharRecord& record = reopened.GetCharRecord();
    EXPECT_EQ(record.GetName(), "Blue Wolf");
    EXPECT_EQ(record.GetClassName(), "Paladin");
    EXPECT_EQ(record.GetAlignment(), "Lawful Good");
    EXPECT_EQ(record.GetStrength(), 12);
    EXPECT_EQ(record.GetLevel1(), 1);
    EXPECT_EQ(record.GetLevel2(), 0);
    EXPECT_EQ(record.GetGoldPieces(), m_name.GetStartingGold());
    // The funds are kept in copper at 100 to the gold piece, so 50 gold would be stored as 5000.
    EXPECT_EQ(record.GetFundsLeftCopper(), m_name.GetStartingGold() * 100);
    EXPECT_EQ(record.GetArmorClass(), m_name.GetAdjustedArmorClass());
    EXPECT_EQ(record.GetReadiedTextA(), "None");
    EXPECT_EQ(record.GetReadiedWeaponMode(), -1);
    EXPECT_EQ(record.GetSecondMeleeThac0(), m_name.GetMeleeThac0());
    EXPECT_EQ(record.GetCarryValueB(), m_name.GetStrengthDamageBonus());
    EXPECT_EQ(record.GetPickPockets(), 0) << "no rogue, no thief skills";
    EXPECT_EQ(record.GetBaseClimbWalls(), 0);
    EXPECT_EQ(record.GetEncumberedMove(), "12");
    EXPECT_EQ(reopened.GetClassGroupFlags().m_nFighter, 0);
}

TEST_F(SheetTest, ANameTheFilesCannotHoldKeepsTheNamePageAndIsNeverSavedAltered) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Please enter only Western European letters and signs.");
    boxes.Expect(Saved("Jan \xD8rsted"));
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kPaladinDice, 1);
        // The text goes straight into the Qt edit as Unicode, since a narrow CString could not
        // carry the Cyrillic and Chinese letters to the control.
        auto* edit = qobject_cast<QLineEdit*>(m_name.GetDlgItem(IDC_CHAR2_NAME)->GetSafeHwnd());
        ASSERT_NE(edit, nullptr);
        // Only the Ø of this text fits the Western European character set. The whole name has to
        // be refused, not saved with the other letters dropped or replaced.
        edit->setText(QString::fromUtf8("Жан Ørsted 龍"));
        sheet.OnFinish();
        EXPECT_FALSE(sheet.HasEnded());
        EXPECT_TRUE(vyx::test::HasFocus(&m_name, IDC_CHAR2_NAME));
        edit->setText(QString::fromUtf8("Jan Ørsted"));
        sheet.OnFinish();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    CFileList library(CFileList::kCharacters);
    ASSERT_EQ(library.GetNames().GetSize(), 1);
    // The byte D8 is Ø in the Windows Western character set, which shows that an accented letter
    // the set does hold is kept unchanged.
    EXPECT_EQ(library.GetNames()[0], "Jan \xD8rsted");
}

TEST_F(SheetTest, FinishNamesUnnamedAndListedCharactersApart) {
    ScriptedMessageBoxes boxes;
    // The message shows the empty name as typed, although the library lists the character under a
    // made-up one.
    boxes.Expect(Saved(""));
    Run([&](CPSheet& sheet) {
        WalkToNamePage(sheet, kStrongDice, 62); // Elf Fighter/Mage/Thief
        vyx::test::SetText(&m_name, IDC_CHAR2_NAME, "");
        sheet.OnFinish();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(m_document.GetCharRecord().GetLevel3(), 1) << "three classes, three levels";
    // A thief's opening distribution: every base plus its share of the 60 points.
    const CCharRecord& rogue = m_document.GetCharRecord();
    // Climb Walls opens at 70 + 10 = 80, while Open Locks gets only 5 of the points, so the shares
    // are not equal.
    EXPECT_EQ(rogue.GetClimbWalls(), rogue.GetBaseClimbWalls() + 10);
    EXPECT_EQ(rogue.GetOpenLocks(), rogue.GetBaseOpenLocks() + 5);
    EXPECT_EQ(rogue.GetBaseClimbWalls(), 70);
    EXPECT_EQ(m_document.GetCharRecord().GetName(), "");
    // The same name three times within one second.
    for (int i = 0; i < 3; ++i) {
        m_sheet.reset();
        // New pages each round, so no typed name or pick is carried over. WalkToNamePage cannot be
        // used with them because it picks on the fixture's own combination page.
        CPPOne methods;
        CPPChar1 combinations;
        CPPChar2 name;
        m_sheet = std::make_unique<CPSheet>("", nullptr, 0, m_document);
        m_sheet->SetSlot(0, &methods);
        m_sheet->SetSlot(1, &combinations);
        m_sheet->SetSlot(8, &name);
        m_sheet->AddSlottedPages();
        boxes.Expect(Saved("Blue Wolf"));
        vyx::test::ModalScript script;
        script.Expect(0, [&](CDialog&) {
            vyx::ScriptRandom(kStrongDice);
            m_sheet->OnNext();
            combinations.PickCombination(0);
            m_sheet->OnNext();
            vyx::test::SetText(&name, IDC_CHAR2_NAME, "Blue Wolf");
            m_sheet->OnFinish();
        });
        m_sheet->DoModal();
    }
    EXPECT_EQ(boxes.Pending(), 0u);
    CFileList library(CFileList::kCharacters);
    // One entry for the unnamed character and three for the repeated name.
    ASSERT_EQ(library.GetNames().GetSize(), 4);
    EXPECT_EQ(library.GetNames()[0], "No Name Char on " + Stamp());
    // The first use keeps the plain name, the second adds the time, and the third, whose time is
    // the same, also needs a number to stay distinct.
    EXPECT_EQ(library.GetNames()[1], "Blue Wolf");
    EXPECT_EQ(library.GetNames()[2], "Blue Wolf on: " + Stamp());
    EXPECT_EQ(library.GetNames()[3], "Blue Wolf on: " + Stamp() + " (2)");
}

TEST_F(SheetTest, AFailedSaveLeavesNothingAndKeepsTheSheetOpen) {
    // The document counts the attempt and returns FALSE without writing, which stands for any save
    // that fails.
    m_document.failSaves = true;
    FinishRefused({"could not be saved"});
    CFileList library(CFileList::kCharacters);
    EXPECT_TRUE(library.GetNames().IsEmpty());
    for (const auto& entry :
         std::filesystem::directory_iterator(vyx::NativePath(library.GetFolderPath())))
        EXPECT_NE(entry.path().extension(), ".dat") << "the data file went with its entry";
}

TEST_F(SheetTest, ANoticeDuringAFailedSaveLeavesTheSaveItsOwnMessage) {
    // The library's first open lists its files anew and tells of one it
    // cannot read: a notice, not the save's failure.
    std::filesystem::create_directories(m_root / "install" / "Import" / "Char");
    // Three bytes are too few to be read as a character, which brings up the notice that must come
    // before the save's own message.
    WriteBytes(Install() + "\\Import\\Char\\11111111.dat", {0, 1, 2});
    m_document.failSaves = true;
    FinishRefused({"Unable to read data from file", "could not be saved"});
}

TEST_F(SheetTest, AnUnusableLibraryIsReportedNotSaved) {
    std::filesystem::create_directories(m_root / "install");
    // A plain file named Import takes the place of the folder, so the library's directory cannot
    // be created.
    WriteBytes(Install() + "\\Import", {1});
    // The store has said why: one box.
    FinishRefused({"Unable to create or locate directory"});
    // Finish stops at the library, before the document is asked to save.
    EXPECT_EQ(m_document.saves, 0);
}

TEST_F(SheetTest, AFullDiskGivesTheSaveItsOneMessageAndListsNothing) {
    {
        // The full disk lasts only for this block, so the library is read below under normal
        // conditions.
        FullDisk full;
        // Named as the character the sheet could not save, then why.
        FinishRefused({"\"Kellan Duskmantle\" could not be saved.\n\nThe disk is full."});
    }
    // The save was attempted once and not repeated, unlike with an unusable library, where it is
    // not reached at all.
    EXPECT_EQ(m_document.saves, 1);
    EXPECT_TRUE(CFileList(CFileList::kCharacters).GetNames().IsEmpty());
}

// After a refused name, Cancel (pressed with the mouse while the name holds
// the focus) and Escape close the sheet at once: the name is not checked
// again on the way out.
TEST_F(SheetTest, CancelAndEscapeCloseTheSheetWithoutCheckingTheName) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        // Run builds a sheet only when none is held, so without the reset the second round would
        // run the sheet that has already ended.
        m_sheet.reset(); // a new sheet over the same pages
        ScriptedMessageBoxes boxes;
        // Exactly one box is queued for each round, the one from the refused Next. Checking the
        // name again while closing would ask for a second.
        boxes.Expect("Please enter only Western European letters and signs.");
        const INT_PTR result = Run([&](CPSheet& sheet) {
            WalkToNamePage(sheet, kPaladinDice, 1);
            CWnd* name = m_name.GetDlgItem(IDC_CHAR2_NAME);
            name->SetFocus();
            qobject_cast<QLineEdit*>(name->GetSafeHwnd())->setText(QString::fromUtf8("Жан"));
            // OnNext is called directly and so runs the name check even though the button is
            // disabled on this last page.
            sheet.OnNext();
            EXPECT_EQ(QApplication::focusWidget(), name->GetSafeHwnd());
            // The key goes to the edit that holds the focus, while the mouse click presses a
            // button outside it. The two ways out differ in how the focus may leave the name, so
            // both are tried.
            if (escape)
                vyx::test::PressKey(name, VK_ESCAPE);
            else
                vyx::test::Click(&sheet.Button(IDC_SHEET_CANCEL));
            EXPECT_TRUE(sheet.HasEnded());
        });
        EXPECT_EQ(result, 1);
        EXPECT_EQ(boxes.Pending(), 0u);
    }
}
