// The custom spell libraries of both kinds (689/688, 704/705), the spell
// books of the character (690/691) and the standard spell-name table.

#include "library/custom_spell_dlg.h"
#include "library/spell_books_dlg.h"
#include "library/spell_dialog_layout.h"
#include "library/standard_spell_names.h"

#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/control_cast.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "records/spell.h"
#include "tests/library/spell_dialogs_fixture.h"
#include "tests/records/store_entries.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::SetText;

// Runs the real list and editor dialogs of both spell kinds over stores in temporary folders.
// AddSpell fills a store directly, RunList opens the list and feeds the editors it leads to, and
// the tests then read the stores and files back. The kind passed in supplies the templates,
// control numbers and store, so one test body can serve wizard and priest spells alike.
class SpellDialogsTest : public ProgramFoldersTest {
protected:
    void SetUp() override {
        ProgramFoldersTest::SetUp();
        using namespace spelllayout;
        // The base SetUp has to run first, since the pictures go into the installed folder it
        // prepares. Their sizes come from the same constants as the dialog layouts.
        WritePicture("SpellBk1.bmp", kBooksWidth, kBooksHeight);
        WritePicture("SpellBk2.bmp", kNewBookWidth, kNewBookHeight);
        WritePicture("SpellBk3.bmp", kSpellListWidth, kSpellListHeight);
        WritePicture("SpellBk4.bmp", kSpellWidth, kSpellHeight);
    }

    // A custom spell saved into the store of `kind`, listed under its name
    // unless `listed` is given.
    CString AddSpell(int kind, const char* name, int level, const char* listed = nullptr) {
        CFileList store(kind);
        CSpell spell;
        spell.m_strName = name;
        spell.m_nLevel = level;
        // The index entry and the name inside the file are separate values. Passing `listed` makes
        // them differ, which lets two files hold the same spell name.
        const CString path = records::AddRecord(spell, listed ? listed : name, store);
        EXPECT_FALSE(path.IsEmpty());
        return path;
    }

    // Chooses a row as the user does, with a click.
    static void ClickRow(CListBox* list, int index) {
        CRect rect;
        list->GetItemRect(index, &rect);
        // A click in the middle of the row sends the notifications a user would cause; setting the
        // selection by code does not do that in a Windows list box.
        vyx::test::Click(list, rect.CenterPoint());
    }
    static CString Selected(CListBox* list) {
        CString row;
        // With no row selected the result is an empty string, so a test can compare it without a
        // check of its own.
        if (list->GetCurSel() != LB_ERR)
            list->GetText(list->GetCurSel(), row);
        return row;
    }

    // Runs the list of `kind` with `act`; `editors` are the editor runs the act leads to.
    void RunList(const CustomSpellKind& kind, const std::function<void(CCustomSpellListDlg&)>& act,
                 std::vector<ModalScript::Action> editors = {}) {
        CCustomSpellListDlg dialog(kind, nullptr);
        ModalScript script;
        // The list opens first, so its action is queued first. The editor actions follow in the
        // order in which `act` will open them.
        script.Expect(kind.listTemplate, [&](CDialog&) {
            act(dialog);
            // An `act` that leaves the list open gets it closed here. One that closes it must do
            // so with OK, because IDOK is expected below.
            if (!dialog.HasEnded())
                ClickButton(&dialog, IDOK);
        });
        for (auto& editor : editors)
            script.Expect(kind.editorTemplate, editor);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // There must be exactly as many editor actions as editors opened; one left over fails
        // here.
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_TRUE(script.Problems().empty());
    }
};

TEST_F(SpellDialogsTest, ANewWizardSpellIsTheFortyOneByteFileAndItsRowIsSelected) {
    RunList(kWizardSpellKind,
            [&](CCustomSpellListDlg& list) {
                EXPECT_EQ(list.GetWindowText(), "Custom Spells");
                ClickButton(&list, kWizardSpellKind.newCommand);
                EXPECT_EQ(Rows(list.GetList()), std::vector<CString>{"Ember Veil"});
                EXPECT_EQ(Selected(list.GetList()), "Ember Veil");
                EXPECT_TRUE(list.m_btnEdit.IsWindowEnabled());
            },
            {[](CDialog& d) {
                auto& editor = static_cast<CCustomSpellEditDlg&>(d);
                EXPECT_EQ(editor.GetWindowText(), "Custom Spell");
                EXPECT_EQ(Text(editor, 1353), "1") << "a new spell starts at level 1";
                // The new spell's description starts with this text. It is left as it stands, so
                // the file checked below holds it.
                EXPECT_EQ(Text(editor, 1814), "Description");
                SetText(&editor, 2011, "Ember Veil");
                SetText(&editor, 1353, "3");
                ClickButton(&editor, IDOK);
            }});
    CFileList store(CFileList::kWizardSpells);
    const CString path = store.FindByName("Ember Veil");
    ASSERT_FALSE(path.IsEmpty());
    // Each text is a length byte followed by its characters. The name takes 1 + 10 bytes, the "X"
    // 1 + 1 and the description 1 + 11, which makes 25; the 16 bytes after them bring the total to
    // 41.
    std::vector<BYTE> expected = {0x0A};
    for (char c : std::string("Ember Veil"))
        expected.push_back(static_cast<BYTE>(c));
    expected.insert(expected.end(), {0x01, 'X', 0x0B});
    for (char c : std::string("Description"))
        expected.push_back(static_cast<BYTE>(c));
    // Four little-endian ints of four bytes each: 3, 0, 1 and 0. The first is the level typed in
    // the editor.
    expected.insert(expected.end(), {3, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(expected.size(), 41u);
    EXPECT_EQ(ReadBytes(path), expected);
}

// Edit and Delete are lit while the list has a spell to act on: not on an
// empty list, nor once its last spell is deleted.
TEST_F(SpellDialogsTest, EditAndDeleteAreDarkOnAnEmptyList) {
    for (const CustomSpellKind* kind : {&kWizardSpellKind, &kPriestSpellKind}) {
        SCOPED_TRACE(kind->listCaption);
        // Checks that both buttons agree and then reports the state of one, so each use covers the
        // pair.
        const auto lit = [](CCustomSpellListDlg& list) {
            EXPECT_EQ(list.m_btnEdit.IsWindowEnabled(), list.m_btnDelete.IsWindowEnabled());
            return list.m_btnEdit.IsWindowEnabled() != FALSE;
        };
        // The first run sees the empty store, before any spell of this kind has been added.
        RunList(*kind, [&](CCustomSpellListDlg& list) { EXPECT_FALSE(lit(list)); });
        AddSpell(kind->storeKind, "Moss Ward", 1);
        RunList(*kind, [&](CCustomSpellListDlg& list) {
            // The buttons are lit as soon as the list opens, before the test clicks a row.
            EXPECT_TRUE(lit(list));
            ClickRow(list.GetList(), 0);
            ScriptedMessageBoxes boxes;
            boxes.Expect("Are you sure you want to delete the spell: Moss Ward?", IDYES);
            ClickButton(&list, kind->deleteCommand);
            EXPECT_EQ(list.GetList()->GetCount(), 0);
            EXPECT_FALSE(lit(list));
        });
    }
}

// What the editor of each kind says to a new spell's name and level.
struct NewSpellCase {
    // Goes into the trace, so that a failure names the case it came from.
    const char* what;
    const CustomSpellKind* kind;
    const char* name;
    const char* level;
    const char* refusal; // null: accepted
    const char* caption; // null: the framework's box
};

TEST_F(SpellDialogsTest, NewSpellNamesAndLevelsOfBothKinds) {
    // One stored spell of each kind for the cases to collide with. "Frost Lantern" is refused as a
    // wizard name and accepted as a priest name, because each kind is compared with its own store.
    AddSpell(CFileList::kWizardSpells, "Frost Lantern", 2);
    AddSpell(CFileList::kPriestSpells, "Hearth Blessing", 2);
    const char* duplicate =
        "The name you have selected is already a spell.  Please enter a different name.";
    const char* missing = "A name is required for this spell.  Please enter a name.";
    // Wizard names are compared without regard to case, with the standard names as well as the
    // store, but a blank at the end makes a different name. Priest names ignore outer blanks and
    // may repeat a standard name. Wizard levels run from 1 to 9, while a priest level can be any
    // integer, such as 12 or -2.
    const NewSpellCase cases[] = {
        {"a standard name in another case", &kWizardSpellKind, "magic missile", "1", duplicate,
         "Duplicate Name"},
        {"a starred table name without its star", &kWizardSpellKind, "Comprehend Languages", "1",
         nullptr, nullptr},
        {"a standard name with a blank after it", &kWizardSpellKind, "Magic Missile ", "1", nullptr,
         nullptr},
        {"a stored name in another case", &kWizardSpellKind, "FROST LANTERN", "4", duplicate,
         "Duplicate Name"},
        {"no name", &kWizardSpellKind, "", "1", missing, "Missing Required Field"},
        {"level 10", &kWizardSpellKind, "Ash Ward", "10",
         "Please enter an integer between 1 and 9.", nullptr},
        {"level 0", &kWizardSpellKind, "Ash Ward", "0", "Please enter an integer between 1 and 9.",
         nullptr},
        {"a level that is no number", &kWizardSpellKind, "Ash Ward", "three",
         "Please enter an integer.", nullptr},
        {"a priest spell of a standard name at level 12", &kPriestSpellKind, "Magic Missile", "12",
         nullptr, nullptr},
        {"a priest spell at a negative level", &kPriestSpellKind, "Bramble Hymn", "-2", nullptr,
         nullptr},
        {"a priest name of a wizard spell", &kPriestSpellKind, "Frost Lantern", "1", nullptr,
         nullptr},
        {"a stored priest name with blanks and another case", &kPriestSpellKind,
         "  hearth blessing ", "1", duplicate, "Duplicate Name"},
        {"no priest name", &kPriestSpellKind, "", "1", missing, "Missing Required Field"},
        {"a priest level that is no number", &kPriestSpellKind, "Bramble Hymn", "x",
         "Please enter an integer.", nullptr},
    };
    // The stores are not emptied between cases, so accepted spells stay. By the last case "Bramble
    // Hymn" is already stored, and the message is still the one about the integer: the level is
    // read before the name is compared.
    for (const NewSpellCase& c : cases) {
        SCOPED_TRACE(c.what);
        const CustomSpellKind& kind = *c.kind;
        // Counted anew for each case, since earlier accepted spells are still in the store.
        const int before = CFileList(kind.storeKind).GetNames().GetSize();
        ScriptedMessageBoxes boxes;
        // An accepted case scripts no box at all.
        if (c.refusal)
            boxes.Expect(c.refusal);
        bool focusOnLevel = false;
        RunList(kind, [&](CCustomSpellListDlg& list) { ClickButton(&list, kind.newCommand); },
                {[&](CDialog& editor) {
                    SetText(&editor, kind.nameControl, c.name);
                    SetText(&editor, kind.levelControl, c.level);
                    ClickButton(&editor, IDOK);
                    if (c.refusal) {
                        EXPECT_FALSE(editor.HasEnded()) << "the editor stays open";
                        const CWnd* focus = CWnd::GetFocus();
                        // The focus has to be noted while the editor is open; it is judged after
                        // the run, when the kind of refusal is looked at.
                        focusOnLevel = focus && focus == editor.GetDlgItem(kind.levelControl);
                        // A refused editor does not close by itself, and the list cannot go on
                        // until it has ended.
                        ClickButton(&editor, IDCANCEL);
                    }
                }});
        EXPECT_EQ(boxes.Pending(), 0u);
        if (c.refusal) {
            ASSERT_FALSE(boxes.History().empty());
            if (c.caption) {
                EXPECT_EQ(boxes.History().back().caption, c.caption);
            }
            // Both refusals of a level contain the word "integer" and neither refusal of a name
            // does, so the word picks out the cases where the focus must have moved to the level.
            if (CString(c.refusal).Find("integer") >= 0) {
                EXPECT_TRUE(focusOnLevel) << "the focus is on the level";
            }
        }
        CFileList store(kind.storeKind);
        // The second case, for example, raises the wizard store from 1 to 2 names, while the
        // refused first case leaves it at 1.
        EXPECT_EQ(store.GetNames().GetSize(), before + (c.refusal ? 0 : 1));
        if (!c.refusal) {
            CSpell saved;
            // The spell is looked up by the name exactly as typed, so "Magic Missile " has to keep
            // its final blank in the index and in the file.
            ASSERT_TRUE(saved.OnOpenDocument(store.FindByName(c.name)));
            EXPECT_EQ(saved.m_strName, c.name);
            EXPECT_EQ(saved.m_nLevel, std::atoi(c.level));
            EXPECT_EQ(saved.m_nSaved, 1);
        }
    }
}

TEST_F(SpellDialogsTest, EditKeepsTheNameAndTheDataFileOfBothKinds) {
    for (const CustomSpellKind* kind : {&kWizardSpellKind, &kPriestSpellKind}) {
        SCOPED_TRACE(kind->listCaption);
        const CString path = AddSpell(kind->storeKind, "Quiet Step", 2);
        RunList(*kind,
                [&](CCustomSpellListDlg& list) {
                    // Edit works on the current selection, so setting it by code is enough here.
                    list.GetList()->SetCurSel(0);
                    ClickButton(&list, kind->editCommand);
                    EXPECT_EQ(Selected(list.GetList()), "Quiet Step");
                },
                {[&](CDialog& editor) {
                    auto* name = vyx::ControlCast<CEdit>(editor.GetDlgItem(kind->nameControl));
                    // An existing spell's name is locked in the editor; only the level and the
                    // description are changed below.
                    EXPECT_TRUE(name->GetStyle() & ES_READONLY);
                    EXPECT_EQ(Text(editor, kind->levelControl), "2");
                    SetText(&editor, kind->levelControl, "5");
                    SetText(&editor, kind->descriptionControl, "Muffles the steps.");
                    ClickButton(&editor, IDOK);
                }});
        CFileList store(kind->storeKind);
        EXPECT_EQ(store.GetNames().GetSize(), 1);
        // The same path as before shows that the spell was written back into its own file and not
        // added as a second one.
        EXPECT_EQ(store.FindByName("Quiet Step"), path);
        CSpell saved;
        ASSERT_TRUE(saved.OnOpenDocument(path));
        EXPECT_EQ(saved.m_nLevel, 5);
        EXPECT_EQ(saved.m_strDescription, "Muffles the steps.");
    }
}

// Another program removed the spell being edited and made one of its name:
// the save is refused for the name, and the editor comes back with all that
// was typed and the name open to change, so the spell can be kept under
// another name.
TEST_F(SpellDialogsTest, ASpellRemadeElsewhereWhileEditedCanBeSavedUnderANewName) {
    const CustomSpellKind& kind = kWizardSpellKind;
    const CString opened = AddSpell(kind.storeKind, "Quiet Step", 2);
    CString remade;
    ScriptedMessageBoxes boxes;
    // The store's refusal and the editor's own check speak alike.
    for (int i = 0; i < 2; ++i)
        boxes.Expect(
            "The name you have selected is already a spell.  Please enter a different name.");
    RunList(
        kind,
        [&](CCustomSpellListDlg& list) {
            list.GetList()->SetCurSel(0);
            // One click leads to two editor runs: the first save is refused by the store, and the
            // editor then opens again with what was typed.
            ClickButton(&list, kind.editCommand);
            EXPECT_EQ(Rows(list.GetList()), (std::vector<CString>{"Quiet Step", "Quiet Step II"}));
            EXPECT_EQ(Selected(list.GetList()), "Quiet Step II");
        },
        {[&](CDialog& editor) {
             CFileList other(kind.storeKind);
             // Runs while the editor is open, in place of the other program. The row is described
             // by name, path and content, so the delete is aimed at the very spell that was
             // opened.
             ASSERT_TRUE(
                 records::DeleteRecord(other, {"Quiet Step", opened, vyx::ContentOf(opened)}, {}));
             // The remade spell has the same name but level 7, which tells it apart from the
             // edited one at level 2.
             remade = AddSpell(kind.storeKind, "Quiet Step", 7);
             SetText(&editor, kind.descriptionControl, "Muffles the steps.");
             // The editor closes on this OK, as the name was its own when it opened. The refusal
             // comes from the store during the save and uses the first of the two boxes.
             ClickButton(&editor, IDOK);
         },
         [&](CDialog& editor) {
             auto* name = vyx::ControlCast<CEdit>(editor.GetDlgItem(kind.nameControl));
             EXPECT_FALSE(name->GetStyle() & ES_READONLY) << "the name can be changed";
             EXPECT_EQ(Text(editor, kind.descriptionControl), "Muffles the steps.");
             ClickButton(&editor, IDOK); // the name still taken: said at once
             EXPECT_FALSE(editor.HasEnded());
             // A free name lets the second run save, and the spell joins the list as a new row
             // beside the remade one.
             SetText(&editor, kind.nameControl, "Quiet Step II");
             ClickButton(&editor, IDOK);
         }});
    EXPECT_EQ(boxes.Pending(), 0u);
    CFileList store(kind.storeKind);
    EXPECT_EQ(store.FindByName("Quiet Step"), remade) << "the other program's spell stays";
    CSpell saved;
    ASSERT_TRUE(saved.OnOpenDocument(store.FindByName("Quiet Step II")));
    // Level 2 comes from the spell first opened; a 7 here would mean that the remade spell had
    // been read in its place.
    EXPECT_EQ(saved.m_nLevel, 2);
    EXPECT_EQ(saved.m_strDescription, "Muffles the steps.");
}

// An index written before additions checked the name may list one spell
// name twice: each row edits and deletes its own spell.
TEST_F(SpellDialogsTest, AnIndexListingOneNameTwiceKeepsEachRowOnItsOwnSpell) {
    const CustomSpellKind& kind = kPriestSpellKind;
    // The two spells go in under different index names, E1 and E2, while both files hold "Ember
    // Psalm". Levels 1 and 4 tell them apart.
    const CString first = AddSpell(kind.storeKind, "Ember Psalm", 1, "E1");
    const CString second = AddSpell(kind.storeKind, "Ember Psalm", 4, "E2");
    // Rewrites the index so that both entries carry the same name, a state that two ordinary
    // additions would not reach.
    RelistUnder(kind.storeKind, {"Ember Psalm", "Ember Psalm"});
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the spell: Ember Psalm?", IDYES);
    RunList(kind,
            [&](CCustomSpellListDlg& list) {
                // The second row is edited first and the first row is deleted afterwards. A lookup
                // by name alone would go wrong in one of the two steps: the editor would show
                // level 1, or the wrong file would disappear.
                list.GetList()->SetCurSel(1);
                ClickButton(&list, kind.editCommand);
                list.GetList()->SetCurSel(0);
                ClickButton(&list, kind.deleteCommand);
            },
            {[&](CDialog& editor) {
                EXPECT_EQ(Text(editor, kind.levelControl), "4");
                SetText(&editor, kind.descriptionControl, "Second.");
                ClickButton(&editor, IDOK);
            }});
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_FALSE(vyx::FileExists(first)) << "row 1's spell went";
    CSpell saved;
    // The second file still exists, with its own level and the new description, so the delete did
    // not touch it.
    ASSERT_TRUE(saved.OnOpenDocument(second));
    EXPECT_EQ(saved.m_nLevel, 4);
    EXPECT_EQ(saved.m_strDescription, "Second.");
}

TEST_F(SpellDialogsTest, ASpellFileThatEndsEarlyIsNotEditedAndStaysAsItWas) {
    const CString path = AddSpell(CFileList::kWizardSpells, "Quiet Step", 2);
    std::vector<BYTE> bytes = ReadBytes(path);
    // A spell file ends with sixteen bytes of ints. Without the last six, both texts and the level
    // are still complete and the third int breaks off after two bytes, so this is a file that
    // could be half read.
    bytes.resize(bytes.size() - 6);
    WriteBytes(path, bytes);
    ScriptedMessageBoxes boxes;
    boxes.Expect("\"Quiet Step\" could not be opened from its file " + vyx::DisplayPath(path) +
                 ".\n\nUnexpected file format.");
    // No editor action is passed, because the refusal has to come before an editor opens.
    RunList(kWizardSpellKind, [&](CCustomSpellListDlg& list) {
        list.GetList()->SetCurSel(0);
        ClickButton(&list, kWizardSpellKind.editCommand);
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    // The damaged file must not be rewritten, so its bytes are compared with the shortened ones.
    EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(SpellDialogsTest, DeleteAsksThenRemovesFileEntryAndRow) {
    const CString path = AddSpell(CFileList::kPriestSpells, "Quiet Step", 2);
    AddSpell(CFileList::kPriestSpells, "Ember Psalm", 1);
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the spell: Quiet Step?", IDNO);
    boxes.Expect("Are you sure you want to delete the spell: Quiet Step?", IDYES);
    RunList(kPriestSpellKind, [&](CCustomSpellListDlg& list) {
        // "Ember Psalm" was added later but is listed first, so row 1 is "Quiet Step", as the
        // scripted question confirms.
        list.GetList()->SetCurSel(1);
        ClickButton(&list, kPriestSpellKind.deleteCommand);
        EXPECT_EQ(list.GetList()->GetCount(), 2);
        // After the answer No the row is still selected, so the same button asks about the same
        // spell again.
        ClickButton(&list, kPriestSpellKind.deleteCommand);
        EXPECT_EQ(Rows(list.GetList()), std::vector<CString>{"Ember Psalm"});
    });
    EXPECT_EQ(boxes.History()[0].caption, "Verify Delete");
    // With this flag the second button, No, is the default, so a hasty Enter does not delete the
    // spell.
    EXPECT_TRUE(boxes.History()[0].type & MB_DEFBUTTON2);
    // Both halves of the record must go: the data file here and the index entry in the next check.
    EXPECT_FALSE(vyx::FileExists(path));
    EXPECT_FALSE(CFileList(CFileList::kPriestSpells).NameExists("Quiet Step"));
}

TEST_F(SpellDialogsTest, NewIntoAStoreThatCannotTakeEntriesAddsNothing) {
    // A file where the store's folder should be: the store cannot be made.
    WriteBytes(Install() + "\\Spells", {1});
    ScriptedMessageBoxes boxes;
    // A single failed New brings this message twice, so two boxes are scripted.
    boxes.ExpectContaining("Unable to create or locate directory");
    boxes.ExpectContaining("Unable to create or locate directory");
    RunList(kWizardSpellKind,
            [&](CCustomSpellListDlg& list) {
                ClickButton(&list, kWizardSpellKind.newCommand);
                // The editor was closed with OK, yet no row may appear, because nothing was
                // stored.
                EXPECT_EQ(list.GetList()->GetCount(), 0);
            },
            {[](CDialog& editor) {
                SetText(&editor, 2011, "Ember Veil");
                ClickButton(&editor, IDOK);
            }});
}

TEST_F(SpellDialogsTest, WizardListEnablesOnSelectionAndTheEditorsLimitTheirTexts) {
    RunList(kWizardSpellKind, [&](CCustomSpellListDlg& list) {
        EXPECT_EQ(list.GetList()->GetStyle() & LBS_SORT, static_cast<DWORD>(LBS_SORT));
        CRect rect;
        list.GetList()->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates; the conversion makes the result independent
        // of where the dialog stands.
        list.ScreenToClient(&rect);
        // The numbers are left, top, right and bottom, so the list is 318 wide and 247 high.
        EXPECT_EQ(rect, CRect(11, 11, 329, 258));
    });
    RunList(kWizardSpellKind, [&](CCustomSpellListDlg& list) { ClickButton(&list, 3312); },
            {[](CDialog& editor) {
                EXPECT_EQ(vyx::ControlCast<CEdit>(editor.GetDlgItem(2011))->GetLimitText(), 20u);
                EXPECT_EQ(vyx::ControlCast<CEdit>(editor.GetDlgItem(1814))->GetLimitText(), 5000u);
                EXPECT_FALSE(editor.GetDlgItem(IDC_NARRATOR_BUTTON)->IsWindowVisible());
                ClickButton(&editor, IDCANCEL);
            }});
}

TEST_F(SpellDialogsTest, RightClicksShowEachDialogsTopic) {
    // Takes the place of the real help and keeps the requests, so the topics can be read without a
    // help window.
    auto help = std::make_shared<vyx::test::RecordedHelp>();
    // The replacement outlasts this scope unless it is undone, so the previous help is kept and
    // put back after the last dialog.
    auto previous = vyx::SetHelp(help);
    std::map<UINT, DWORD_PTR> topics;
    auto rightClick = [&](CDialog& d) {
        vyx::test::RightClick(&d, CPoint(300, 5));
        // Files the latest request under the dialog's template number. A dialog opened before any
        // request has been made gets 0, which matches no expected topic.
        topics[d.GetTemplateId()] = help->requests.empty() ? 0 : help->requests.back().data;
    };
    for (const CustomSpellKind* kind : {&kWizardSpellKind, &kPriestSpellKind})
        RunList(*kind,
                [&](CCustomSpellListDlg& list) {
                    rightClick(list);
                    ClickButton(&list, kind->newCommand);
                },
                {[&](CDialog& editor) {
                    rightClick(editor);
                    ClickButton(&editor, IDCANCEL);
                }});
    CVYXP1Doc document;
    CSpellBooksDlg books;
    books.SetMainDocument(&document);
    ModalScript script;
    // Both book dialogs are covered by one run: the New button opens the second while the first is
    // still on screen.
    script.Expect(IDD_SPELL_BOOKS, [&](CDialog& d) {
        rightClick(d);
        ClickButton(&d, IDC_SPELL_BOOK_NEW);
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_NEW_SPELL_BOOK, [&](CDialog& d) {
        rightClick(d);
        ClickButton(&d, IDCANCEL);
    });
    books.DoModal();
    vyx::SetHelp(previous);
    // Six dialogs, six topics. The topics do not follow the template numbers (704 has the higher
    // one of its pair, 688 the lower), so they cannot be worked out from them.
    EXPECT_EQ(topics, (std::map<UINT, DWORD_PTR>{{688, 999206},
                                                 {689, 999207},
                                                 {704, 999209},
                                                 {705, 999208},
                                                 {690, 999205},
                                                 {691, 999204}}));
    for (const vyx::HelpRequest& request : help->requests)
        EXPECT_EQ(request.command, static_cast<UINT>(HELP_CONTEXTPOPUP));
}

// --- the spell books ---

class SpellBooksTest : public SpellDialogsTest {
protected:
    void AddBook(const char* title) {
        // The kind is left as a new book has it; a test that needs another sets it afterwards. The
        // record's list keeps the pointer.
        auto* book = new CSpellBook;
        book->m_strTitle = title;
        m_document.GetCharRecord().GetSpellBooks()->Add(book);
    }
    std::vector<CString> Titles() {
        std::vector<CString> titles;
        // Walks the character's own list in stored order, so it shows what the dialogs did to the
        // document and not what they display.
        for (CObject* object : *m_document.GetCharRecord().GetSpellBooks())
            titles.push_back(static_cast<CSpellBook*>(object)->m_strTitle);
        return titles;
    }
    // The caller fills the script beforehand, as DoModal does not return until the dialogs have
    // ended. The document is set here because the dialog takes its books from it.
    int Run(CSpellBooksDlg& dialog, ModalScript& script) {
        dialog.SetMainDocument(&m_document);
        const int result = static_cast<int>(dialog.DoModal());
        EXPECT_EQ(script.Pending(), 0u);
        return result;
    }
    CVYXP1Doc m_document;
};

TEST_F(SpellBooksTest, ATravelingBookIsAppendedATakenTitleRefusedAndSelectReturnsIt) {
    AddBook("Aldric's Primer");
    ScriptedMessageBoxes boxes;
    boxes.Expect("The title you have selected is currently being used.");
    CSpellBooksDlg dialog;
    ModalScript script;
    script.Expect(IDD_SPELL_BOOKS, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Spell Books");
        // One book is listed but no row is selected on opening, so both buttons are dark. The
        // spell lists differ: their buttons are lit from the start.
        EXPECT_FALSE(dialog.m_btnSelect.IsWindowEnabled());
        EXPECT_FALSE(dialog.m_btnDelete.IsWindowEnabled());
        ClickButton(&d, IDC_SPELL_BOOK_NEW);
        // The new book's row becomes the selection, and that is what lights Select.
        EXPECT_EQ(Selected(dialog.GetList()), "Travel Book");
        EXPECT_TRUE(dialog.m_btnSelect.IsWindowEnabled());
        ClickButton(&d, IDC_SPELL_BOOK_NEW);
        // OK is the Select button. The second New was cancelled, so the selection is still "Travel
        // Book" and its title is returned.
        ClickButton(&d, IDOK);
    });
    // The two actions for this template are used in turn: the first creates the book, the second
    // tries the same title again.
    script.Expect(IDD_NEW_SPELL_BOOK, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "New Spell Book");
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_SPELL_BOOK_STANDARD), BST_CHECKED);
        EXPECT_EQ(vyx::ControlCast<CEdit>(d.GetDlgItem(IDC_SPELL_BOOK_TITLE))->GetLimitText(), 20u);
        SetText(&d, IDC_SPELL_BOOK_TITLE, "Travel Book");
        ClickButton(&d, IDC_SPELL_BOOK_TRAVELING);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_NEW_SPELL_BOOK, [&](CDialog& d) {
        SetText(&d, IDC_SPELL_BOOK_TITLE, "Travel Book");
        ClickButton(&d, IDOK);
        // A taken title keeps the dialog open, so it has to be cancelled before the list can
        // continue.
        EXPECT_FALSE(d.HasEnded());
        EXPECT_EQ(boxes.History().back().caption, "Please select a different title");
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(Run(dialog, script), IDOK);
    EXPECT_EQ(dialog.m_strSelectedTitle, "Travel Book");
    EXPECT_EQ(Titles(), (std::vector<CString>{"Aldric's Primer", "Travel Book"}));
    // Position 1 is after "Aldric's Primer", so the new book was appended. Its kind shows that the
    // choice replaced the checked Standard.
    const auto* book =
        static_cast<CSpellBook*>(m_document.GetCharRecord().GetSpellBooks()->GetAt(1));
    EXPECT_EQ(book->m_nKind, kSpellBookTraveling);
}

TEST_F(SpellBooksTest, NoBooksSelectsNothingAndCancelReturnsNoTitle) {
    CSpellBooksDlg dialog;
    ModalScript script;
    script.Expect(IDD_SPELL_BOOKS, [&](CDialog& d) {
        EXPECT_EQ(dialog.GetList()->GetCount(), 0);
        // With no row there is no title to return, so OK must leave the dialog open.
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded()) << "Select without a row does nothing";
        // The title typed in the cancelled dialog must reach neither the list nor the document.
        ClickButton(&d, IDC_SPELL_BOOK_NEW);
        EXPECT_EQ(dialog.GetList()->GetCount(), 0);
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_NEW_SPELL_BOOK, [&](CDialog& d) {
        SetText(&d, IDC_SPELL_BOOK_TITLE, "Unwanted");
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(Run(dialog, script), IDCANCEL);
    EXPECT_TRUE(dialog.m_strSelectedTitle.IsEmpty());
    EXPECT_TRUE(Titles().empty());
}

TEST_F(SpellBooksTest, DeleteRemovesTheFirstBookOfThatTitleOnYes) {
    AddBook("Twin");
    AddBook("Other");
    AddBook("Twin");
    // Marks the third book, so that the two Twins can be told apart once one of them is gone.
    static_cast<CSpellBook*>(m_document.GetCharRecord().GetSpellBooks()->GetAt(2))->m_nKind = 1;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the spell book: Twin?", IDNO);
    boxes.Expect("Are you sure you want to delete the spell book: Twin?", IDYES);
    CSpellBooksDlg dialog;
    ModalScript script;
    script.Expect(IDD_SPELL_BOOKS, [&](CDialog& d) {
        // The search finds the upper Twin, and the click makes it the selection that Delete needs.
        ClickRow(dialog.GetList(), dialog.GetList()->FindStringExact(-1, "Twin"));
        EXPECT_TRUE(dialog.m_btnDelete.IsWindowEnabled());
        ClickButton(&d, IDC_SPELL_BOOK_DELETE);
        // The first answer is No, so all three books remain and the selection is still there for
        // the second try.
        EXPECT_EQ(dialog.GetList()->GetCount(), 3);
        ClickButton(&d, IDC_SPELL_BOOK_DELETE);
        EXPECT_EQ(Rows(dialog.GetList()), (std::vector<CString>{"Other", "Twin"}));
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded()) << "no row is selected after a delete";
        ClickButton(&d, IDCANCEL);
    });
    Run(dialog, script);
    EXPECT_EQ(Titles(), (std::vector<CString>{"Other", "Twin"}));
    // The remaining Twin has kind 1, the mark given above, so the first Twin was the one removed.
    EXPECT_EQ(
        static_cast<CSpellBook*>(m_document.GetCharRecord().GetSpellBooks()->GetAt(1))->m_nKind, 1);
}

// --- the standard spell names ---

TEST(StandardSpellNames, HoldTheScrollListsInTheirOrder) {
    const auto& table = StandardSpellTable();
    // The counts below add up to this: 467 wizard rows and 350 priest rows make 817. The size is
    // asserted first because fixed positions are read further down.
    ASSERT_EQ(table.size(), 817u);
    // Keyed by the priest flag and the level, so level 1 of the wizards and level 1 of the priests
    // are counted apart. A new key starts at 0.
    std::map<std::pair<bool, int>, int> perLevel;
    for (const StandardSpellName& row : table)
        ++perLevel[{row.priest, row.level}];
    const int wizard[] = {70, 60, 60, 58, 53, 51, 46, 35, 34};
    const int priest[] = {46, 49, 59, 56, 55, 46, 39};
    for (int level = 1; level <= 9; ++level)
        EXPECT_EQ((perLevel[{false, level}]), wizard[level - 1]) << "wizard level " << level;
    for (int level = 1; level <= 7; ++level)
        EXPECT_EQ((perLevel[{true, level}]), priest[level - 1]) << "priest level " << level;
    EXPECT_EQ(table.front().name, "Affect Normal Fires");
    // With 467 wizard rows, 466 is the last wizard position and 467 the first priest one. Together
    // the two checks hold the wizard block ahead of the priests.
    EXPECT_FALSE(table[466].priest);
    EXPECT_TRUE(table[467].priest);
    EXPECT_EQ(table[467].name, "Bless");
    int wish = 0, stasis = 0;
    for (const StandardSpellName& row : table) {
        // A true condition adds 1, so each sum counts the rows that match name, kind and level.
        wish += row.name == "Wish" && !row.priest && row.level == 9;
        stasis += row.name == "Weather Stasis" && row.priest && row.level == 4;
    }
    EXPECT_EQ(wish, 1);
    // This name stands twice at the same level, and both rows count towards the 817. Removing
    // repeats would change the table.
    EXPECT_EQ(stasis, 2);
    // The list of names has one entry for each table row, repeated names included.
    EXPECT_EQ(StandardSpellNames().GetSize(), 817);
}

} // namespace
