// The monster editor: what it checks on OK, what it writes into the record,
// its advice on the experience value, and its picture from a folder of any
// name.

#include "dialogs_fixture.h"

#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monster_editor_dlg.h"
#include "monsters/dialogs/picture_popup_dlg.h"
#include "monsters/dialogs/record_text_check.h"
#include "monsters/mon_rules.h"
#include "platform/core/paths.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/scripted_file_dialogs.h"
#include "tests/records/bytes.h"
#include "tests/records/store_entries.h"

namespace {

using vyx::test::ClickButton;
using vyx::test::IsChecked;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Drives the monster editor through scripted modal runs: a script is queued for a dialog id,
// DoModal plays it, and the test then looks at the record the editor was given. The boxes a run
// should raise are queued beforehand, in the order they should appear. A refusal shows in the
// dialog staying open and in the record keeping its old values after Cancel. Tests that open a
// second dialog from the editor, or read the editor object, queue their own scripts instead of
// using the Edit helper.
class MonsterEditorTest : public MonsterDialogsTest {
protected:
    // Runs the editor on `mon` in custom mode with `act`; the modal result.
    static INT_PTR Edit(CMon& mon, const std::function<void(CDialog&)>& act, int mode = 0) {
        // DoModal does not return until the dialog has ended, so the script must be queued first
        // and `act` has to click OK or Cancel itself.
        ModalScript script;
        script.Expect(IDD_MONSTER_EDITOR, act);
        CMonsterEditorDlg editor(&mon, mode, nullptr);
        return editor.DoModal();
    }
};

// The edited record is called "Ash Hound", and an entry of that name also sits in the custom
// store. That makes it possible to tell an unchanged name, which passes, from one that merely
// collides with the store.
TEST_F(MonsterEditorTest, OkChecksTheNameAgainstTheThreeStores) {
    AddMonster(CFileList::kCatalogueMonsters, "Stone Troll");
    AddMonster(CFileList::kCustomMonsters, "Ash Hound");
    AddMonster(CFileList::kCustomMonsters, "Bog Wisp");
    CFileList templates(CFileList::kEncounterTemplates);
    AddNamedEntry(templates, "Bandit Camp");
    // A case with a message is a refusal: it queues a box, leaves by Cancel and must keep the old
    // name. A null message means OK ends the dialog and the typed name is stored.
    struct Case {
        const char* typed;
        const char* message; // null: accepted
    };
    // The compare ignores outer spaces and case: " stone TROLL " is caught by the stored "Stone
    // Troll". The record's own name is exempt only when typed exactly, so "ash hound" runs into
    // its own store entry while "Ash Hound" passes.
    const Case cases[] = {
        {"   ", "A Monster name is required."},
        {" stone TROLL ", "This name has already been used in the Ferathis"},
        {"bog wisp", "This name has already been used for a Custom Monster"},
        {"ash hound", "This name has already been used for a Custom Monster"}, // case alone
        {"BANDIT CAMP", "This name has already been used for an Encounter"},
        {"Ash Hound", nullptr}, // unchanged: never looked up
        {"  Cinder Hound  ", nullptr},
    };
    for (const Case& c : cases) {
        CMon mon;
        mon.SetName("Ash Hound");
        ScriptedMessageBoxes boxes;
        if (c.message)
            boxes.Expect(c.message);
        const INT_PTR result = Edit(mon, [&](CDialog& d) {
            SetText(&d, IDC_ED_NAME, c.typed);
            ClickButton(&d, IDOK);
            // After a refusal the dialog is still open with the focus in the name field, so the
            // script must cancel it or DoModal would never return.
            if (c.message) {
                EXPECT_FALSE(d.HasEnded()) << c.typed;
                EXPECT_TRUE(vyx::test::HasFocus(&d, IDC_ED_NAME)) << c.typed;
                ClickButton(&d, IDCANCEL);
            }
        });
        EXPECT_EQ(result, c.message ? IDCANCEL : IDOK) << c.typed;
        // The stored name is the typed one without its outer spaces: "  Cinder Hound  " must come
        // back as "Cinder Hound". A refused case must still hold "Ash Hound".
        CString expected = c.message ? "Ash Hound" : c.typed;
        expected.TrimLeft();
        expected.TrimRight();
        EXPECT_EQ(mon.GetName(), expected) << c.typed;
    }
}

// A stored 0xFF starts a line break, so a typed "ÿ" is refused while the
// text is typed in, whole; every other letter is saved, read back and
// shown as typed.
TEST_F(MonsterEditorTest, ATextKeepsWhatIsTypedAndRefusesTheLetterThatMarksABreak) {
    // The letter 0xFF stands once inside the text and once at its end, yet one box is queued: the
    // text is refused as a whole, not letter by letter.
    const CString refused = "Ha\xFFk Ol\xFF";
    // The literal is split before the last "a" because a hex escape takes in every hex digit that
    // follows; joined, it would be read as the single escape \xE7a.
    const CString typed = "Haak \xC5sa,\r\n\x9F and \xE7"
                          "a";
    CMon mon;
    mon.SetName("Ash Hound");
    ScriptedMessageBoxes boxes;
    boxes.Expect(kLineBreakLetterRefusal);
    ModalScript script;
    // The click on the appearance button opens the text dialog and returns only when that has
    // ended, so OK is clicked here with the new text already taken over.
    script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
        ClickButton(&d, IDC_ED_APPEARANCE);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_MONSTER_TEXT, [&](CDialog& d) {
        SetText(&d, IDC_MONSTER_FIELD, refused);
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // The refused text stays in the field unaltered, so the user can correct it rather than
        // type it again.
        EXPECT_EQ(Text(&d, IDC_MONSTER_FIELD), refused);
        EXPECT_TRUE(vyx::test::HasFocus(&d, IDC_MONSTER_FIELD));
        SetText(&d, IDC_MONSTER_FIELD, typed);
        ClickButton(&d, IDOK);
    });
    CMonsterEditorDlg editor(&mon, 0, nullptr);
    ASSERT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(mon.GetAppearance(), typed);

    CMon reloaded;
    // The record goes through its own Serialize both ways. What is read back is compared after
    // TextForDisplay, the form in which a stored text is shown, while the check before saving
    // compares the record's text directly.
    LoadBytes(StoreBytes([&](CArchive& ar) { mon.Serialize(ar); }),
              [&](CArchive& ar) { reloaded.Serialize(ar); });
    EXPECT_EQ(monsters::TextForDisplay(reloaded.GetAppearance()), typed);
}

TEST_F(MonsterEditorTest, FrequencySizeAndAttackCountsComeBackAsTheRulesSay) {
    // Each case gives a starting frequency and size, the clicks made in the dialog, and what OK
    // must have stored.
    struct Case {
        int frequency;
        const char* size;
        int choice;          // radio to click, 0: none
        const char* percent; // typed into the other field, null: nothing
        int sizeBox;         // box to check, 0: none
        int storedFrequency;
        const char* storedSize;
    };
    // OK puts an X in front of the size: "L" becomes "XL" and an empty size "X", but "XSM" gets no
    // second one. Checking one more box adds its letter, so "L" turns into "XSL". Clicking Rare
    // replaces the 30 by 11.
    const Case cases[] = {
        {30, "L", 0, nullptr, 0, 30, "XL"},
        {30, "L", IDC_ED_RARE, nullptr, IDC_ED_SIZE_TINY + 1, 11, "XSL"},
        {4, "XSM", IDC_ED_OTHER, "30", 0, 30, "XSM"},
        {65, "", 0, nullptr, 0, 65, "X"},
    };
    for (const Case& c : cases) {
        CMon mon;
        mon.SetName("Ash Hound");
        mon.m_nFrequency = c.frequency;
        mon.SetSize(c.size);
        mon.m_attacks[0].nGreatest = 1;
        ASSERT_EQ(Edit(mon,
                       [&](CDialog& d) {
                           // Of the starting values only 30 matches none of the fixed choices, so
                           // it alone opens with Other checked. The percent field shows the number
                           // in every case, also for 4 and 65.
                           EXPECT_EQ(IsChecked(&d, IDC_ED_OTHER), c.frequency == 30);
                           CString percent;
                           percent.Format("%d", c.frequency);
                           EXPECT_EQ(Text(&d, IDC_ED_OTHER_PERCENT), percent);
                           // The radio is clicked before the percentage is typed, so in the third
                           // case the 30 goes in with Other already chosen and replaces the 4.
                           if (c.choice)
                               ClickButton(&d, c.choice);
                           if (c.percent)
                               SetText(&d, IDC_ED_OTHER_PERCENT, c.percent);
                           if (c.sizeBox)
                               ClickButton(&d, c.sizeBox);
                           SetText(&d, IDC_ED_ATTACKS, "3");
                           ClickButton(&d, IDOK);
                       }),
                  IDOK)
            << c.frequency << c.size;
        EXPECT_EQ(mon.m_nFrequency, c.storedFrequency) << c.frequency << c.size;
        EXPECT_EQ(mon.GetSize(), c.storedSize) << c.frequency << c.size;
        // The greatest attacks never end below the fewest typed.
        EXPECT_EQ(mon.m_attacks[0].nFewest, 3);
        EXPECT_EQ(mon.m_attacks[0].nGreatest, 3);
    }
}

TEST_F(MonsterEditorTest, ValuesOutsideTheRangesKeepTheDialogOpenAndTheRecordUntouched) {
    CMon mon;
    mon.SetName("Ash Hound");
    // The stored value is already out of range. The editor shows it as it is and objects only when
    // OK is clicked.
    mon.m_nArmorClass = -99;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Please enter an integer between -25 and 10.");
    boxes.Expect("Please enter an integer between 0 and 99.");
    Edit(mon, [](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_ED_ARMOR_CLASS), "-99");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // The armor class has to be put right first, so that the second OK gets as far as the
        // percentage, where 100 is one above the limit.
        SetText(&d, IDC_ED_ARMOR_CLASS, "4");
        ClickButton(&d, IDC_ED_OTHER);
        SetText(&d, IDC_ED_OTHER_PERCENT, "100");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        ClickButton(&d, IDCANCEL);
    });
    // The 4 typed for the armor class was in range, but it never reached the record because no OK
    // went through.
    EXPECT_EQ(mon.m_nArmorClass, -99);
}

TEST_F(MonsterEditorTest, TheExperienceAdviceComesOnceWithTheFocusBack) {
    ScriptedMessageBoxes boxes;
    const char* advice = "Based on a Modified Hit Dice value of: 3, the Experience Points for "
                         "your monster should be: 65.\n\nPlease verify that the Experience "
                         "Points value you entered (100) is correct.\n\nSee Table 31 in XWV.";
    // The same text is queued twice: leaving the field with 100 in it advises both times, and only
    // what happens to the focus differs.
    boxes.Expect(advice);
    boxes.Expect(advice);
    ModalScript script;
    script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
        auto& editor = static_cast<CMonsterEditorDlg&>(d);
        SetText(&d, IDC_ED_HIT_DICE, "3");
        SetText(&d, IDC_ED_ARMOR_CLASS, "5");
        SetText(&d, IDC_ED_XP, "100");
        // The advice comes when the experience field loses the focus, so the field must have it
        // before the focus is moved on.
        d.GetDlgItem(IDC_ED_XP)->SetFocus();
        d.GetDlgItem(IDC_ED_MORALE_HIGH)->SetFocus(); // focus out: the first advice
        EXPECT_TRUE(vyx::test::HasFocus(&d, IDC_ED_XP));
        d.GetDlgItem(IDC_ED_MORALE_HIGH)->SetFocus(); // the second leaves the focus
        EXPECT_TRUE(vyx::test::HasFocus(&d, IDC_ED_MORALE_HIGH));
        SetText(&d, IDC_ED_XP, "65");
        // 65 is the very value the advice named, so leaving the field now raises no third box.
        d.GetDlgItem(IDC_ED_XP)->SetFocus();
        d.GetDlgItem(IDC_ED_THAC0)->SetFocus(); // within the range: nothing
        EXPECT_EQ(Text(&d, IDC_ED_THAC0), "17") << "THAC0 follows the Hit Dice";
        EXPECT_EQ(editor.m_bFirstXPWarning, 0);
        ClickButton(&d, IDCANCEL);
    });
    CMonsterEditorDlg editor(nullptr);
    editor.DoModal();
    EXPECT_EQ(boxes.History()[0].caption, "Runeval");
}

TEST_F(MonsterEditorTest, DatabaseModeShowsTheNumberAndTheSortedEncounters) {
    CMon mon;
    mon.SetName("Stone Troll");
    mon.m_nMonsterID = 44;
    mon.m_arrEncounters.Add("Road");
    mon.m_arrEncounters.Add("Cave");
    // Both runs use one record, so database mode opens on what custom mode has stored. The number
    // is filled in either way and merely hidden in mode 0.
    for (int mode : {0, 1}) {
        Edit(
            mon,
            [mode](CDialog& d) {
                EXPECT_EQ(vyx::test::IsVisible(&d, IDC_ED_MONSTER_ID), mode == 1);
                EXPECT_EQ(vyx::test::IsVisible(&d, IDC_ED_ENCOUNTERS), mode == 1);
                EXPECT_EQ(Text(&d, IDC_ED_MONSTER_ID), "44");
                ClickButton(&d, IDOK);
            },
            mode);
    }
    // Two rounds of OK must neither lose nor double an encounter. The size is asserted because the
    // next lines index the array.
    ASSERT_EQ(mon.m_arrEncounters.GetSize(), 2);
    EXPECT_EQ(mon.m_arrEncounters[0], "Cave");
    EXPECT_EQ(mon.m_arrEncounters[1], "Road");
}

TEST_F(MonsterEditorTest, ThePictureChooserStartsInTheCdPicturesAndMendsADoubledExtension) {
    ScriptedFileDialogs files;
    // The answers are used up in order: database mode takes the Cancel and the first choice,
    // custom mode the second choice. This is why the loop runs mode 1 first.
    files.Cancel();
    files.Choose("C:\\Art\\Grey Wolf.BMP.bmp");
    files.Choose("C:\\Art\\Grey Wolf.BMP.bmp");
    for (int mode : {1, 0}) {
        CMon mon;
        mon.SetName("Grey Wolf");
        mon.SetBitmapName("old.bmp");
        Edit(
            mon,
            [mode](CDialog& d) {
                if (mode == 1) {
                    ClickButton(&d, IDC_ED_CHOOSE_BITMAP);
                    EXPECT_EQ(Text(&d, IDC_ED_BITMAP), "old.bmp");
                }
                ClickButton(&d, IDC_ED_CHOOSE_BITMAP);
                ClickButton(&d, IDOK);
            },
            mode);
        // Database mode keeps the bare file name, custom mode the full path. Both are in lower
        // case, and ".BMP.bmp" has shrunk to one ".bmp".
        EXPECT_EQ(mon.GetBitmapName(), mode ? "grey wolf.bmp" : "c:\\art\\grey wolf.bmp");
    }
    EXPECT_EQ(files.Requests()[0].initialFolder, Cd() + "\\bitmaps");
    EXPECT_EQ(files.Requests()[0].filter,
              "Bitmap Files (*.bmp) | *.bmp | All Files (*.*) | *.* ||");
}

TEST_F(MonsterEditorTest, DisplayShowsThePictureTheFieldNames) {
    WritePicture(Cd() + "\\Bitmaps\\GlassBeetle.bmp", 40, 50, QColor(0, 90, 0));
    // A converted catalogue monster keeps its bare picture name: it is found
    // in the Bitmaps folders. A full path is taken as it stands.
    struct Case {
        CString typed;
        bool found;
    };
    const Case cases[] = {
        {"GlassBeetle.bmp", true},
        {Cd() + "\\Bitmaps\\GlassBeetle.bmp", true},
        {Install() + "\\GlassBeetle.bmp", false},
        // An empty field names no file, not the Bitmaps folder.
        {"", false},
    };
    for (const Case& c : cases) {
        ScriptedMessageBoxes boxes;
        // A picture that can't be shown raises one box, worded differently for an empty field than
        // for a name that leads to no file.
        if (!c.found)
            boxes.Expect(c.typed.IsEmpty() ? CString("No bitmap file is named.")
                                           : "Unable to load bitmap file: " + c.typed);
        ModalScript script;
        script.Expect(IDD_MONSTER_EDITOR, [&c](CDialog& d) {
            SetText(&d, IDC_ED_BITMAP, c.typed); // read from the field as typed
            ClickButton(&d, IDC_ED_DISPLAY);
            ClickButton(&d, IDCANCEL);
        });
        script.Expect(IDD_PICTURE_POPUP, [&c](CDialog& d) {
            EXPECT_EQ(static_cast<CPicturePopupDlg&>(d).HasPicture(), c.found) << c.typed;
            d.EndDialog(IDOK);
        });
        CMon mon;
        CMonsterEditorDlg editor(&mon, 0, nullptr);
        editor.DoModal();
        // Nothing pending means the popup opened in each case, also where no picture was found.
        // Without this check a popup that never came up would go unnoticed.
        EXPECT_EQ(script.Pending(), 0u);
    }
}

// A picture chosen in a folder of any name shows through Display... and is
// what OK stores in the record.
TEST_F(MonsterEditorTest, APictureFromAFolderOfAnyNameIsDisplayedAndKept) {
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        // Each name serves both as the folder and as the file name, so it has to survive in both
        // places of the path.
        std::filesystem::create_directories(m_root / "cd" / name);
        const CString path = vyx::ProgramPath(m_root / "cd" / name / (name + ".bmp"));
        WritePicture(path, 60, 70, QColor(0, 0, 120));
        ScriptedFileDialogs files;
        files.Choose(path);
        ScriptedMessageBoxes boxes;
        ModalScript script;
        script.Expect(IDD_MONSTER_EDITOR, [](CDialog& d) {
            // The record is new, and OK refuses an empty name, so one is typed before the picture
            // is chosen.
            SetText(&d, IDC_ED_NAME, "Lantern Moth");
            ClickButton(&d, IDC_ED_CHOOSE_BITMAP);
            ClickButton(&d, IDC_ED_DISPLAY);
            ClickButton(&d, IDOK);
        });
        script.Expect(IDD_PICTURE_POPUP, [](CDialog& d) {
            EXPECT_TRUE(static_cast<CPicturePopupDlg&>(d).HasPicture());
            d.EndDialog(IDOK);
        });
        CMon mon;
        CMonsterEditorDlg editor(&mon, 0, nullptr);
        EXPECT_EQ(editor.DoModal(), IDOK);
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(mon.GetBitmapName(), path);
    }
}

} // namespace
