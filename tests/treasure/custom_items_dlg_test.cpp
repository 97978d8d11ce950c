// The custom item windows over a custom store of the test's own: dialog 713
// and the treasure dialog's "Add Custom Item...", the custom item editor
// (272) with its item dialog (290) and the container capacity (295), and
// what reaches the store.

#include "treasure_fixture.h"

#include "list_lines.h"

#include "platform/core/file_lock.h"
#include "platform/core/lock_wait.h"
#include "platform/core/paths.h"
#include "platform/diagnostics/layout_check.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/told_program.h"
#include "platform/ui/control_cast.h"
#include "records/item_catalogue.h"
#include "records/object_list.h"
#include "tests/treasure_engine/custom_store.h"
#include "treasure/custom_item_editor_dlg.h"
#include "treasure/custom_items_dlg.h"
#include "treasure/custom_treasure_item_dlg.h"
#include "treasure/engine/bundle_item_lines.h"
#include "treasure/engine/item_categories.h"
#include "treasure/engine/magic_item_line.h"
#include "treasure/treasure_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScrollBar>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::SetText;

// Runs the custom item dialogs over records written to a store, then reads that store through a
// fresh catalogue, so the checks see what was saved and not what a dialog still held. Script steps
// are queued in the order the dialogs open; a click that opens a nested dialog returns after that
// dialog has closed, and the outer step then goes on. The records to start from come from one
// helper that fills in the fields these tests rely on, with the magical kind and the experience as
// parameters. Later tests also make the store refuse a save, by a full disk or a lock held in
// another process.
CID* Custom(const char* name, int magical, int xp = 0) {
    auto* item = new CID;
    item->SetName(name);
    CIDNumber(*item, 0) = -1;
    CIDNumber(*item, 20) = magical;
    CIDNumber(*item, 21) = xp;
    item->SetMoneyType("gp");
    return item;
}

// Needs a selected line: with none, GetCurSel gives -1 and there is no text to fetch.
CString ComboText(CDialog& d, int id) {
    auto* combo = vyx::ControlCast<CComboBox>(d.GetDlgItem(id));
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    return text;
}

// SetCurSel does not notify the parent, so the selection change is sent by hand. Without it the
// dialog would not learn of the new line, and the fields and buttons that follow the selection
// would stay as they were.
void SelectLine(CDialog& d, int id, int line) {
    vyx::ControlCast<CListBox>(d.GetDlgItem(id))->SetCurSel(line);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), 0);
}

class CustomItemsTest : public TreasureWindowsTest {
protected:
    // Loads the category anew on each call, so the names come in stored order and include records
    // that the editor does not show.
    static std::vector<CString> CustomNames(int code) {
        CIDRay catalogue;
        catalogue.LoadCustomItems(code);
        std::vector<CString> names;
        for (CObject* object : catalogue.m_items)
            names.push_back(static_cast<CID*>(object)->GetName());
        return names;
    }
    // The record is copied out because the catalogue is a local that ends with the call. A name
    // that is not found gives a default CID, never null, so a missing record shows up as wrong
    // values in the caller's checks.
    static std::unique_ptr<CID> CustomRecord(int code, const char* name) {
        CIDRay catalogue;
        catalogue.LoadCustomItems(code);
        auto copy = std::make_unique<CID>();
        if (CID* found = catalogue.FindByName(name))
            *copy = *found;
        return copy;
    }
};

} // namespace

TEST_F(CustomItemsTest, OnlyCustomMagicItemsAreOfferedAndTheLastEqualCopyWins) {
    WriteCustomItems(
        11, {Custom("Zz Ring", 1, 100), Custom("Zz Import", 2, 50), Custom("Zz Ring", 1, 700)});
    WriteCustomItems(5, {Custom("Zz Cloak", 1, 400), Custom("Zz Plain Cloak", 0)});
    ModalScript script;
    script.Expect(IDD_CUSTOM_ITEMS, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Custom Items");
        // Five records go in and three lines come out: Zz Import has 2 as its magical kind and Zz
        // Plain Cloak has 0, and just the kind 1 is offered. The cloak of category 5 stands before
        // the rings of category 11 although it was written after them.
        EXPECT_EQ(ListLines(d, IDC_CUSTOM_ITEMS_LIST),
                  (std::vector<CString>{"Zz Cloak", "Zz Ring", "Zz Ring"}));
        SelectLine(d, IDC_CUSTOM_ITEMS_LIST, 1);
        EXPECT_EQ(vyx::test::Text(&d, IDC_CUSTOM_ITEMS_TEXT), "Zz Ring");
        EXPECT_EQ(vyx::test::Text(&d, IDC_CUSTOM_ITEMS_XP), "700");
        SavePicture(&d, "custom-items.png");
        SetText(&d, IDC_CUSTOM_ITEMS_XP, "x");
        ScriptedMessageBoxes boxes;
        boxes.Expect("Please enter an integer.");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        // EndDialog leaves without the check that OK makes, which the "x" still in the field would
        // fail again.
        d.EndDialog(IDCANCEL);
    });
    CCustomItemsDlg dialog(nullptr);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(CustomItemsTest, TheTreasureGainsATypedItemAndItsExperience) {
    // Builds one step for the custom items dialog. The capture by value copies the pointers, and
    // the string literals behind them outlive the call, so the step can run later from the script.
    auto add = [](const char* text, const char* xp, int result) {
        return [=](CDialog& d) {
            SetText(&d, IDC_CUSTOM_ITEMS_TEXT, text);
            SetText(&d, IDC_CUSTOM_ITEMS_XP, xp);
            result == IDOK ? ClickButton(&d, IDOK) : ClickButton(&d, IDCANCEL);
        };
    };
    ModalScript script;
    script.Expect(IDD_TREASURE, [](CDialog& d) {
        auto& treasure = static_cast<CTreasureDlg&>(d);
        ClickButton(&d, IDC_ACCUMULATE_ROLLS);
        ClickButton(&d, IDC_TYPE_A + 16); // Q: one magic item or none
        // Read after the roll, since the roll may or may not have brought a magic item; the checks
        // below are relative to these two values and hold in both cases.
        const int xp = treasure.m_engine.m_magicXPTotal;
        const int lines = treasure.m_magicList.GetCount();
        ClickButton(&d, IDC_ADD_CUSTOM_ITEM);
        EXPECT_EQ(treasure.m_magicList.GetCount(), lines + 1);
        CString last;
        treasure.m_magicList.GetText(lines, last);
        // "ÿ" is kept as typed: a treasure's item is one line, printed as it stands.
        EXPECT_EQ(last, "Zz \xFF"
                        "dol");
        // The engine's running total, the treasure's own total and the field on screen have to
        // move together, here by 250. The item's entry in the values array shares the index of its
        // list line and holds "0".
        EXPECT_EQ(treasure.m_engine.m_magicXPTotal, xp + 250);
        EXPECT_EQ(treasure.m_engine.m_trea.m_magicXP, xp + 250);
        EXPECT_EQ(treasure.m_engine.m_trea.m_magicValues[lines], "0");
        EXPECT_EQ(vyx::test::Text(&d, 1353), IntToText(xp + 250));
        EXPECT_TRUE(vyx::test::IsChecked(&d, IDC_ACCUMULATE_ROLLS));
        // These two clicks meet the second and third queued steps, which both type 900 as
        // experience. A total that stays at xp + 250 shows that neither the empty text nor the
        // cancelled item was counted.
        ClickButton(&d, IDC_ADD_CUSTOM_ITEM); // empty text: nothing
        ClickButton(&d, IDC_ADD_CUSTOM_ITEM); // Cancel: nothing
        EXPECT_EQ(treasure.m_magicList.GetCount(), lines + 1);
        EXPECT_EQ(treasure.m_engine.m_magicXPTotal, xp + 250);
        ClickButton(&d, IDOK);
    });
    // The literal is split after \xFF because a hex escape takes all the hex digits that follow
    // it, and the "d" of "dol" is one.
    script.Expect(IDD_CUSTOM_ITEMS, add("Zz \xFF"
                                        "dol",
                                        "250", IDOK));
    script.Expect(IDD_CUSTOM_ITEMS, add("", "900", IDOK));
    script.Expect(IDD_CUSTOM_ITEMS, add("Zz Idol", "900", IDCANCEL));
    CTreasureDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_EQ(script.Pending(), 0u);
}

// A long custom item stays readable in the Magic Items list whatever lines
// come after it (a shorter item, a roll): its line is as wide as its text
// and the list scrolls sideways over the whole of it.
TEST_F(CustomItemsTest, ALongCustomItemStaysWholeInTheMagicItemsList) {
    // Wider than the list itself.
    const CString longName = "Zz Crown of the Seven Drowned Kings of the Northern Reed Marshes, "
                             "worn by each of them in turn and lost with the last of them "
                             "below the black waters of the fen";
    // The text is captured by value, so the step owns its copy when the script runs it after this
    // call has returned.
    auto add = [](CString text) {
        return [text](CDialog& d) {
            SetText(&d, IDC_CUSTOM_ITEMS_TEXT, text);
            SetText(&d, IDC_CUSTOM_ITEMS_XP, "0");
            ClickButton(&d, IDOK);
        };
    };
    ModalScript script;
    script.Expect(IDD_TREASURE, [&](CDialog& d) {
        auto& treasure = static_cast<CTreasureDlg&>(d);
        // With rolls accumulating, the roll inside the loop below leaves the custom items in the
        // list, so the long line can be looked up again on the second pass.
        ClickButton(&d, IDC_ACCUMULATE_ROLLS);
        ClickButton(&d, IDC_ADD_CUSTOM_ITEM);
        ClickButton(&d, IDC_ADD_CUSTOM_ITEM);
        auto* list = qobject_cast<QListWidget*>(treasure.m_magicList.GetSafeHwnd());
        ASSERT_NE(list, nullptr);
        // The first pass checks the list as the shorter item left it and ends with a roll; the
        // second pass checks it after that roll. The roll that ends the second pass is not
        // checked.
        for (const char* after : {"a shorter item", "a roll"}) {
            SCOPED_TRACE(after);
            // Qt may put off laying out the items and updating the scroll range until events are
            // processed; measured sooner, the widths could be those of the earlier contents.
            QApplication::processEvents();
            const int row = treasure.m_magicList.FindStringExact(-1, longName);
            ASSERT_GE(row, 0);
            const int textWidth = list->fontMetrics().horizontalAdvance(longName.c_str());
            // Keeps the test meaningful: were the text narrower than the visible area, the two
            // checks below would pass without any sideways scrolling.
            ASSERT_GT(textWidth, list->viewport()->width());
            EXPECT_GE(list->visualItemRect(list->item(row)).width(), textWidth);
            // The largest scroll position plus the visible width is the width that can be brought
            // into view. A text of 900 pixels in a view of 300 needs a maximum of at least 600.
            EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(),
                      textWidth);
            ClickButton(&d, IDC_TYPE_A + 16);
        }
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_CUSTOM_ITEMS, add(longName));
    script.Expect(IDD_CUSTOM_ITEMS, add("Zz Idol"));
    CTreasureDlg dialog;
    dialog.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(CustomItemsTest, TheEditorOpensOnItsCallersCategory) {
    struct Case {
        UINT code;
        bool magical;
        const char* label;
    };
    // Each label occurs once with a magical code and once with a nonmagical one, so the label
    // alone would not show that the editor chose the right side; the check box is compared as
    // well.
    const Case cases[] = {
        {881, false, "Weapons"}, {17, true, "Weapons"}, {18, true, "Armor"}, {884, false, "Armor"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ModalScript script;
        script.Expect(IDD_CUSTOM_ITEM_EDITOR, [&](CDialog& d) {
            EXPECT_EQ(vyx::test::IsChecked(&d, IDC_EDITOR_MAGICAL), c.magical);
            EXPECT_EQ(ComboText(d, IDC_EDITOR_TYPE), c.label);
            // Nothing is selected when the editor opens, so there is no line for Edit to act on.
            EXPECT_FALSE(vyx::test::IsEnabled(&d, IDC_EDITOR_EDIT));
            d.EndDialog(IDCANCEL);
        });
        CCustomItemEditorDlg editor(c.code, 0, nullptr);
        editor.DoModal();
        EXPECT_TRUE(script.Problems().empty());
    }
}

TEST_F(CustomItemsTest, ANewRingAndContainerReachTheStoreAndWhatIsNotShownSurvives) {
    WriteCustomItems(11, {Custom("Zz Imported Band", 2)});
    ModalScript script;
    script.Expect(IDD_CUSTOM_ITEM_EDITOR, [](CDialog& d) {
        ClickButton(&d, IDC_EDITOR_NEW); // Zz Ring
        ClickButton(&d, IDC_EDITOR_NEW); // a second "zz ring": refused, cancelled
        ClickButton(&d, IDC_EDITOR_NEW); // Zz Case, a container
        // Zz Imported Band, of magical kind 2, is in this category too but has no line here; the
        // two lines are the ring and the case.
        EXPECT_EQ(ListLines(d, IDC_EDITOR_ITEMS).size(), 2u);
        SavePicture(&d, "custom-item-editor.png");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_CUSTOM_TREASURE_ITEM, [](CDialog& d) {
        auto& item = static_cast<CCustomTreasureItemDlg&>(d);
        EXPECT_NE(item.m_pOwner, nullptr) << "the editor is the item dialog's parent";
        EXPECT_EQ(d.GetWindowText(), "Custom Treasure Item");
        EXPECT_FALSE(vyx::test::IsEnabled(&d, IDC_ITEM_COST)) << "a magic item has no cost";
        EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_ITEM_XP));
        // The blanks around the name are dropped: the record is found below as "Zz Ring". The next
        // step's "zz ring" then counts as the same name, so this dialog ignores letter case,
        // unlike the custom item name dialog.
        SetText(&d, IDC_CUSTOM_ITEM_NAME, " Zz Ring ");
        SetText(&d, IDC_ITEM_XP, "1500");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_CUSTOM_TREASURE_ITEM, [](CDialog& d) {
        SetText(&d, IDC_CUSTOM_ITEM_NAME, "zz ring");
        ScriptedMessageBoxes boxes;
        boxes.Expect("Please Enter a different Name.");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_CUSTOM_TREASURE_ITEM, [](CDialog& d) {
        SetText(&d, IDC_CUSTOM_ITEM_NAME, "Zz Case");
        SetText(&d, IDC_ITEM_WEIGHT, "2");
        SetText(&d, IDC_ITEM_DESCRIPTION, "A stiff leather case for arrows.");
        SavePicture(&d, "custom-treasure-item.png");
        ClickButton(&d, IDC_ITEM_CONTAINER_YES);
        EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_ITEM_CAPACITY));
        ClickButton(&d, IDOK);
    });
    // Queued after the item dialogs because it opens while the third of them, the one for Zz Case,
    // is still running.
    script.Expect(IDD_CONTAINER_CAPACITY, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Container Capacity");
        SetText(&d, IDC_CAPACITY_POUNDS, "30");
        ClickButton(&d, IDC_CAPACITY_ARROWS);
        SavePicture(&d, "container-capacity.png");
        ClickButton(&d, IDOK);
    });
    // A magic ring category, as the bundle editor opens it.
    CCustomItemEditorDlg editor(11, 0, nullptr);
    EXPECT_EQ(editor.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_EQ(script.Pending(), 0u);

    // The record that had no line keeps its place in front, and the new items follow in the order
    // they were entered. Saving just the lines on show would have lost the first.
    EXPECT_EQ(CustomNames(11), (std::vector<CString>{"Zz Imported Band", "Zz Ring", "Zz Case"}));
    const auto ring = CustomRecord(11, "Zz Ring");
    EXPECT_EQ(CIDNumber(*ring, 0), -1);
    // Field 19 comes back as the category code the editor was opened with. The 1 in field 20 is
    // the kind that the custom items dialog offers, so this ring would be listed there.
    EXPECT_EQ(CIDNumber(*ring, 19), 11);
    EXPECT_EQ(CIDNumber(*ring, 20), 1);
    EXPECT_EQ(CIDNumber(*ring, 21), 1500);
    // A container is stored as two records of one name: the item in its own category, 11 here, and
    // a capacity record in kContainCategory that holds the 30 typed in the capacity dialog.
    const auto record = CustomRecord(kContainCategory, "Zz Case");
    EXPECT_EQ(record->m_fCapacity, 30.0f);
    EXPECT_EQ(CIDNumber(*record, 41), 1);
    EXPECT_EQ(CIDNumber(*record, 37), 1);
}

// Edit and OK with nothing touched writes the item back byte for byte: a
// magic ring's strings "NONE" stay so, whatever its disabled boxes show, and
// so does the armour class its file holds, shown or not. An armour class the
// user typed is stored as ever, 10 as none.
TEST_F(CustomItemsTest, AnEditLeftAsItWasKeepsEveryByte) {
    // The value a record holds for no armour class; a 10 typed by the user is stored as this.
    constexpr int kNone = -99;
    // The rows to compare are those with 10. A 10 already in the file and left alone stays 10,
    // while a 10 typed over 0 is stored as -99. The editor therefore has to tell a changed field
    // from an untouched one; converting whatever the box shows would alter the fourth row.
    const struct {
        int armorClass;
        int worn;
        const char* typed; // into the armour class field; nullptr: nothing
        int stored;
    } cases[] = {
        {0, 0, nullptr, 0},   {kNone, 0, nullptr, kNone}, {7, 0, nullptr, 7},
        {10, 1, nullptr, 10}, {0, 1, "10", kNone},        {kNone, 1, "4", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "armour class " << c.armorClass << ", worn " << c.worn
                                        << ", typed " << (c.typed ? c.typed : "nothing"));
        CID* ring = Custom("Zz Ring", 1, 700);
        // Capital "NONE" differs from the "None" that the editor stores for a new item, so a save
        // that took these strings from the boxes would change the bytes of the file.
        for (auto set : {&CID::SetStringA, &CID::SetStringB, &CID::SetStringC})
            (ring->*set)("NONE");
        ring->SetDescription("NONE");
        CIDNumber(*ring, 51) = 11;
        CIDNumber(*ring, 2) = c.armorClass;
        CIDNumber(*ring, 5) = c.worn;
        WriteCustomItems(11, {ring});
        // Entry 0 can stand for the ring's file because the store holds a single file; the
        // assertion ends the test if that is no longer so.
        const CFileList custom(CFileList::kCustomItems);
        ASSERT_EQ(custom.GetFileNames().GetSize(), 1);
        const CString path = custom.GetFolderPath() + custom.GetFileNames()[0];
        const std::vector<BYTE> before = ReadBytes(path);
        ModalScript script;
        script.Expect(IDD_CUSTOM_ITEM_EDITOR, [](CDialog& d) {
            SelectLine(d, IDC_EDITOR_ITEMS, 0);
            ClickButton(&d, IDC_EDITOR_EDIT);
            ClickButton(&d, IDOK);
        });
        const char* typed = c.typed;
        script.Expect(IDD_CUSTOM_TREASURE_ITEM, [typed](CDialog& d) {
            EXPECT_FALSE(vyx::test::IsEnabled(&d, IDC_ITEM_WEAPON_GROUP));
            if (typed)
                SetText(&d, IDC_ITEM_ARMOR_CLASS, typed);
            ClickButton(&d, IDOK);
        });
        CCustomItemEditorDlg editor(11, 0, nullptr);
        EXPECT_EQ(editor.DoModal(), IDOK);
        EXPECT_TRUE(script.Problems().empty());
        EXPECT_EQ(script.Pending(), 0u);
        const auto stored = CustomRecord(11, "Zz Ring");
        EXPECT_EQ(stored->GetStringC(), "NONE");
        EXPECT_EQ(CIDNumber(*stored, 2), c.stored);
        // Typed rows are left out of the byte comparison, since their armour class is meant to
        // change.
        if (!c.typed) {
            EXPECT_TRUE(ReadBytes(path) == before) << "the unchanged save changed the file";
        }
    }
}

// Every label, check box and button of the item dialog shows its text whole.
TEST_F(CustomItemsTest, TheItemDialogsTextsFitTheirControls) {
    ModalScript script;
    script.Expect(IDD_CUSTOM_ITEM_EDITOR, [](CDialog& d) {
        ClickButton(&d, IDC_EDITOR_NEW);
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_CUSTOM_TREASURE_ITEM, [](CDialog& d) {
        d.ShowWindow(SW_SHOW);
        // The faults are joined into one text, so a failure prints them all and an empty text
        // means that none was found.
        EXPECT_EQ(vyx::LayoutFaults(d.GetSafeHwnd()).join('\n').toStdString(), "");
        ClickButton(&d, IDCANCEL);
    });
    CCustomItemEditorDlg editor(11, 0, nullptr);
    editor.DoModal();
    EXPECT_TRUE(script.Problems().empty());
}

TEST_F(CustomItemsTest, ASwitchOfTypeSavesThePreviousListAndCancelKeepsIt) {
    ModalScript script;
    script.Expect(IDD_CUSTOM_ITEM_EDITOR, [](CDialog& d) {
        ClickButton(&d, IDC_EDITOR_NEW);
        ClickButton(&d, IDC_EDITOR_MAGICAL); // saves the nonmagical armour
        // The type keeps its label across the switch, now naming the magical category of armour.
        EXPECT_EQ(ComboText(d, IDC_EDITOR_TYPE), "Armor");
        ClickButton(&d, IDC_EDITOR_NONMAGICAL);
        ASSERT_EQ(ListLines(d, IDC_EDITOR_ITEMS).size(), 1u);
        SelectLine(d, IDC_EDITOR_ITEMS, 0);
        EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_EDITOR_EDIT));
        ClickButton(&d, IDC_EDITOR_DELETE); // reaches the store only at OK
        // The selection goes with the deleted line, and the button follows it.
        EXPECT_FALSE(vyx::test::IsEnabled(&d, IDC_EDITOR_EDIT));
        d.EndDialog(IDCANCEL);
    });
    script.Expect(IDD_CUSTOM_TREASURE_ITEM, [](CDialog& d) {
        EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_ITEM_ARMOR_TYPE));
        EXPECT_EQ(ComboText(d, IDC_ITEM_ARMOR_TYPE), "None");
        SetText(&d, IDC_CUSTOM_ITEM_NAME, "Zz Hauberk");
        ClickButton(&d, IDOK);
    });
    CCustomItemEditorDlg editor(880, 0, nullptr);
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_TRUE(script.Problems().empty());
    // The first switch of type had already stored the item, so Cancel could not take it back. The
    // deletion came after that and was dropped with the editor, which is why the name is still
    // here.
    EXPECT_EQ(CustomNames(880), (std::vector<CString>{"Zz Hauberk"}));
    EXPECT_EQ(CustomRecord(880, "Zz Hauberk")->GetStringA(), "None");
}

TEST_F(CustomItemsTest, AnUnreadableFileIsReadAndReportedOnceAsTheEditorOpens) {
    WriteCustomItems(880, {Custom("Zz Old", 0)});
    // Both paths are looked up before the loop body damages anything; a lookup made after the
    // index was cut could not be relied on.
    const CFileList store(CFileList::kCustomItems);
    // The category's custom file, then the custom index.
    for (const CString& path : {store.FindByName("Armor"), store.GetIndexPath()}) {
        SCOPED_TRACE(path.str());
        const std::vector<BYTE> whole = ReadBytes(path);
        // Taking three bytes off the end leaves a file that begins correctly and stops short, so
        // the failure comes while reading and not from a file that is absent.
        const std::vector<BYTE> cut(whole.begin(), whole.end() - 3);
        WriteBytes(path, cut);
        ScriptedMessageBoxes boxes;
        // The index names itself; a category's file is the framework's.
        boxes.Expect(path == store.GetIndexPath()
                         ? "The index file " + vyx::DisplayPath(path) + " could not be read.\n\n" +
                               CDocument::kUnexpectedFormat
                         : CString(CDocument::kUnexpectedFormat));
        ModalScript script;
        script.Expect(IDD_CUSTOM_ITEM_EDITOR, [](CDialog& d) {
            EXPECT_EQ(ComboText(d, IDC_EDITOR_TYPE), "Armor");
            EXPECT_TRUE(ListLines(d, IDC_EDITOR_ITEMS).empty());
            ClickButton(&d, IDOK); // nothing changed: nothing written, nothing said
        });
        CCustomItemEditorDlg editor(880, 0, nullptr);
        editor.DoModal();
        EXPECT_TRUE(script.Problems().empty());
        EXPECT_EQ(boxes.Pending(), 0u);
        // The cut bytes are still in place, so OK did not write the empty list it showed over a
        // file that it could not read.
        EXPECT_EQ(ReadBytes(path), cut);
        // Made whole again before the next pass, so that the index is then the one damaged file
        // and its message the one to expect.
        WriteBytes(path, whole);
    }
}

// What keeps the custom store from taking a save while it lives.
class SaveRefusal {
public:
    // The test holds a refusal through a pointer to this base, and the refusal is lifted by the
    // derived destructor; that one would not be run properly if this were not virtual.
    virtual ~SaveRefusal() = default;
};

class FullDiskRefusal : public SaveRefusal {
    // The disk counts as full for as long as this member lives, so destroying the refusal lets
    // saves through again.
    FullDisk m_disk;
};

// Another program holds the custom store's folder, and the user stops the
// wait for it (Cancel in the wait window).
class HeldStoreRefusal : public SaveRefusal {
public:
    // The lock is taken in another process. The 'h' is sent after the lock is held, so waiting for
    // it here means that the store is already blocked when the constructor returns, and the test's
    // next save cannot get in first.
    HeldStoreRefusal()
        : m_previous(vyx::SetLockWaits(m_stops)), m_holder([](int tell, int hear) {
              const vyx::FolderLock lock(CFileList(CFileList::kCustomItems).GetFolderPath());
              char byte = 0;
              // The read keeps the child, and with it the local lock, in place until the parent
              // lets it go. The chain stops at the first failure: without the lock no 'h' is sent,
              // and the exit status is 1.
              return lock.IsHeld() && ::write(tell, "h", 1) == 1 && ::read(hear, &byte, 1) == 1 ? 0
                                                                                                : 1;
          }) {
        EXPECT_TRUE(m_holder.Go());
        EXPECT_EQ(m_holder.Told(), 'h');
    }
    ~HeldStoreRefusal() override {
        // Shows that a save really came to wait for the lock; a save that failed for some other
        // reason would leave the count at 0.
        EXPECT_GT(m_stops->waits, 0);
        // The holder is let go and its exit status taken before the earlier waits are put back.
        // The caller's next OK comes after this destructor, when the folder is to be free again.
        EXPECT_TRUE(m_holder.Go());
        EXPECT_EQ(m_holder.ExitStatus(), 0);
        vyx::SetLockWaits(m_previous);
    }

private:
    struct StopsWaiting : vyx::ILockWaits {
        int Wait(const vyx::LockWait&) override {
            ++waits;
            // Returned at once in place of a wait window, this plays the user's Cancel, so the
            // test does not block on the held lock.
            return ECANCELED;
        }
        int waits = 0;
    };
    // The order of these three members matters: they are initialised as declared, and the
    // initialiser of m_previous already passes m_stops on. Sharing ownership lets the destructor
    // read the count after the object was installed as the current waits.
    std::shared_ptr<StopsWaiting> m_stops = std::make_shared<StopsWaiting>();
    std::shared_ptr<vyx::ILockWaits> m_previous;
    vyx::testing::ToldProgram m_holder;
};

// A save that does not happen, refused (a full disk) or stopped (the wait
// for another program's lock), keeps the editor open on its items: OK and
// a change of type stay where they are, the refusal names the item, and an
// OK once the store takes it stores it. A new item's line is the chosen
// one, Edit and Delete at hand.
TEST_F(CustomItemsTest, AnEditorWhoseSaveDidNotHappenKeepsItsItemsToSaveAgain) {
    struct Case {
        const char* what;
        // A function and not a ready object, because a refusal acts from its construction on: it
        // must start once the item has been entered and end before the last OK.
        std::function<std::unique_ptr<SaveRefusal>()> refuse;
        const char* refusal; // nullptr: nothing is said of a wait the user stopped
    };
    const Case cases[] = {
        {"a full disk", [] { return std::make_unique<FullDiskRefusal>(); },
         "\"Zz Case\" could not be saved.\n\nThe disk is full."},
        {"a store held by another program", [] { return std::make_unique<HeldStoreRefusal>(); },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedMessageBoxes boxes;
        ModalScript script;
        script.Expect(IDD_CUSTOM_ITEM_EDITOR, [&](CDialog& d) {
            ClickButton(&d, IDC_EDITOR_NEW); // a container: its item and its capacity record
            auto* list = vyx::ControlCast<CListBox>(d.GetDlgItem(IDC_EDITOR_ITEMS));
            EXPECT_EQ(list->GetCurSel(), 0);
            EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_EDITOR_EDIT));
            EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_EDITOR_DELETE));
            {
                const auto refused = c.refuse();
                // Expected twice because two actions below try to save: OK, and the switch to
                // magical items.
                if (c.refusal)
                    boxes.Expect(c.refusal).Expect(c.refusal);
                ClickButton(&d, IDOK);
                EXPECT_FALSE(d.HasEnded());
                // The switch would leave this list, so it saves first. As that save does not
                // happen, the check boxes go back to nonmagical and the type and the line stay.
                ClickButton(&d, IDC_EDITOR_MAGICAL);
                EXPECT_FALSE(vyx::test::IsChecked(&d, IDC_EDITOR_MAGICAL));
                EXPECT_TRUE(vyx::test::IsChecked(&d, IDC_EDITOR_NONMAGICAL));
                EXPECT_EQ(ComboText(d, IDC_EDITOR_TYPE), "Equipment");
                EXPECT_EQ(ListLines(d, IDC_EDITOR_ITEMS).size(), 1u);
                // Checked while the refusal still lasts, so that both messages are known to come
                // from the two attempts above and not from the OK that follows.
                EXPECT_EQ(boxes.Pending(), 0u);
            }
            // The block has ended and the refusal with it. The same items are saved now with
            // nothing typed again, which shows that the failed attempts left them whole.
            ClickButton(&d, IDOK);
        });
        script.Expect(IDD_CUSTOM_TREASURE_ITEM, [](CDialog& d) {
            SetText(&d, IDC_CUSTOM_ITEM_NAME, "Zz Case");
            ClickButton(&d, IDC_ITEM_CONTAINER_YES);
            ClickButton(&d, IDOK);
        });
        script.Expect(IDD_CONTAINER_CAPACITY, [](CDialog& d) {
            SetText(&d, IDC_CAPACITY_POUNDS, "30");
            ClickButton(&d, IDOK);
        });
        CCustomItemEditorDlg editor(887, 0, nullptr);
        EXPECT_EQ(editor.DoModal(), IDOK);
        EXPECT_TRUE(script.Problems().empty());
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(CustomNames(887), (std::vector<CString>{"Zz Case"}));
        EXPECT_EQ(CustomRecord(kContainCategory, "Zz Case")->m_fCapacity, 30.0f);
        // The container left a record in both categories, so both are emptied; otherwise the next
        // case would open on a list that already has a Zz Case, and its line checks and the new
        // name would no longer fit.
        WriteCustomItems(887, {});
        WriteCustomItems(kContainCategory, {});
    }
}

TEST_F(CustomItemsTest, TheWeaponGroupsAndTheirIds) {
    const auto groups = WeaponGroups();
    EXPECT_EQ(groups.size(), 78u);
    const auto find = [&](const char* name) {
        return std::find_if(groups.begin(), groups.end(),
                            [&](const WeaponGroupEntry& e) { return CString(e.name) == name; });
    };
    EXPECT_EQ(find("Light crossbow")->id, 15);
    EXPECT_EQ(find("Heavy crossbow")->id, 16);
    // Compares positions in the list and not ids: the light crossbow has to come before the heavy
    // one.
    EXPECT_LT(find("Light crossbow"), find("Heavy crossbow"));
    // With 78 entries the last position is 77, yet its id is 89, so an id cannot be used as an
    // index into the list.
    EXPECT_EQ(groups.back().id, 89);
}
