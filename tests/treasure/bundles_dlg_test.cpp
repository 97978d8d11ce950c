// The bundle list (697) and the bundle editor (288) driven as a user drives
// them over the sample catalogue: a new bundle picked item by item and the
// bytes of its file, renames (also of letter case alone), a second bundle of
// one name refused, Delete, No bundle, and an unreadable bundle file.

#include "treasure_fixture.h"

#include "list_lines.h"

#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/ui/control_cast.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "tests/records/store_entries.h"
#include "treasure/bundle_dlgs.h"
#include "treasure/engine/bundle_doc.h"
#include "treasure/engine/bundle_item_lines.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::SetText;

void Notify(CDialog& d, int id, WORD code) {
    d.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), 0);
}

// Selects the line that begins with `text` (after the bonus column for
// item lines) and sends the list's notification.
void Pick(CDialog& d, int listId, const CString& text, WORD code) {
    auto* list = vyx::ControlCast<CListBox>(d.GetDlgItem(listId));
    for (int i = 0; i < list->GetCount(); ++i) {
        CString line;
        list->GetText(i, line);
        if (line == text || BundleItemKey(line) == text) {
            list->SetCurSel(i);
            Notify(d, listId, code);
            return;
        }
    }
    ADD_FAILURE() << "no line " << text.str();
}

// The editor's part of a script: name it, then OK.
ModalScript::Action Rename(const char* name) {
    return [name](CDialog& d) {
        SetText(&d, IDC_BUNDLE_NAME, name);
        ClickButton(&d, IDOK);
    };
}

class BundleDlgTest : public TreasureWindowsTest {
protected:
    CString BundleFolder() const { return Install() + "\\Bundles\\"; }
    // A bundle listed in the store.
    void AddBundle(const char* name, int gold = 0) {
        CFileList store(CFileList::kBundles);
        CBundleDoc bundle;
        bundle.m_name = name;
        bundle.m_gold = gold;
        ASSERT_FALSE(records::AddRecord(bundle, name, store).IsEmpty());
        m_now += 1;
    }
    static std::vector<CString> StoreNames() {
        CFileList store(CFileList::kBundles);
        std::vector<CString> names;
        for (const CString& name : store.GetNames())
            names.push_back(name);
        return names;
    }
    // The list's part of a script: `act` acts on it and may end it. The
    // dialogs it opens are expected after it.
    static void ExpectList(ModalScript& script, const ModalScript::Action& act) {
        script.Expect(IDD_BUNDLE_LIST, [act](CDialog& d) {
            act(d);
            if (!d.HasEnded())
                ClickButton(&d, IDOK);
        });
    }
    // Runs the list opened with `name`.
    static INT_PTR RunList(const CString& name, CString* chosen = nullptr) {
        CBundleListDlg list(name, nullptr);
        const INT_PTR result = list.DoModal();
        if (chosen)
            *chosen = list.m_name;
        return result;
    }
};

} // namespace

TEST_F(BundleDlgTest, ANewBundleIsPickedItemByItemAndSavedWithItsCoins) {
    ModalScript script;
    ExpectList(script, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Treasure Bundles");
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST).size(), 0u);
        ClickButton(&d, IDC_BUNDLE_EDIT);   // nothing selected: nothing
        ClickButton(&d, IDC_BUNDLE_DELETE); // likewise
        ClickButton(&d, IDC_BUNDLE_NEW);
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST), (std::vector<CString>{"Zz Hoard"}));
        EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_CHOSEN), "Zz Hoard");
        SavePicture(&d, "bundle-list.png");
    });
    script.Expect(IDD_BUNDLE, [](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "Treasure Bundles");
        EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_NAME), "Bundle");
        EXPECT_TRUE(vyx::test::IsChecked(&d, IDC_BUNDLE_NONMAGICAL));
        EXPECT_EQ(
            ListLines(d, IDC_BUNDLE_CATEGORIES),
            (std::vector<CString>{"Armor", "Equipment", "Gems", "Objects of Art", "Weapons"}));
        SetText(&d, IDC_BUNDLE_NAME, "Zz Hoard");
        SetText(&d, IDC_BUNDLE_COPPER, "10");
        SetText(&d, IDC_BUNDLE_GOLD, "5");
        Pick(d, IDC_BUNDLE_CATEGORIES, "Armor", LBN_SELCHANGE);
        for (int i = 0; i < 3; ++i)
            Pick(d, IDC_BUNDLE_CATALOGUE, "Chain mail", LBN_DBLCLK);
        Pick(d, IDC_BUNDLE_CATALOGUE, "Hide", LBN_DBLCLK);
        SavePicture(&d, "bundle.png");
        // Each list shows at least six lines.
        for (int id : {IDC_BUNDLE_ITEMS, IDC_BUNDLE_CATEGORIES, IDC_BUNDLE_CATALOGUE}) {
            auto* list = vyx::ControlCast<CListBox>(d.GetDlgItem(id));
            CRect client;
            list->GetClientRect(&client);
            EXPECT_GE(client.Height(), 6 * list->GetItemHeight(0)) << id;
        }
        auto lines = ListLines(d, IDC_BUNDLE_ITEMS);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(BundleItemKey(lines[0]), "Chain mail");
        EXPECT_EQ(lines[0].Mid(44, 4), "3   ");
        // Remove takes the whole item, whatever its quantity.
        Pick(d, IDC_BUNDLE_ITEMS, "Hide", LBN_SELCHANGE);
        ClickButton(&d, IDC_BUNDLE_REMOVE_ITEM);
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_ITEMS).size(), 1u);
        EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_NAME), "Zz Hoard") << "the typed name survives";
        ClickButton(&d, IDC_BUNDLE_MAGICAL);
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_CATEGORIES).size(), 18u);
        EXPECT_FALSE(ListLines(d, IDC_BUNDLE_CATALOGUE).empty()) << "the catalogue list stays";
        ClickButton(&d, IDOK);
    });
    CString chosen;
    RunList("", &chosen);
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_EQ(chosen, "Zz Hoard");

    CFileList store(CFileList::kBundles);
    const auto bytes = ReadBytes(store.FindByName("Zz Hoard"));
    const std::vector<BYTE> head = {0x0A, 0,    0,    0,    0,   0,   0,   0,   5,   0,
                                    0,    0,    0,    0,    0,   0,   0,   0,   0,   0,
                                    8,    'Z',  'z',  ' ',  'H', 'o', 'a', 'r', 'd', 1,
                                    0,    0xFF, 0xFF, 0x58, 0,   3,   0,   'C', 'I', 'D'};
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));
    CBundleDoc saved;
    ASSERT_TRUE(saved.OnOpenDocument(store.FindByName("Zz Hoard")));
    ASSERT_EQ(saved.m_items.GetSize(), 1);
    const CID& mail = *static_cast<CID*>(saved.m_items[0]);
    EXPECT_EQ(CIDNumber(mail, 16), 3);
    EXPECT_EQ(CIDNumber(mail, 51), 880);
}

TEST_F(BundleDlgTest, RenamesKeepOneEntryAndADuplicateNameIsRefused) {
    AddBundle("Alpha", 1);
    AddBundle("Beta", 2);
    const CString alphaFile = CFileList(CFileList::kBundles).FindByName("Alpha");
    ModalScript script;
    ScriptedMessageBoxes boxes;
    CString duplicate;
    duplicate.Format(CBundleListDlg::kDuplicateName, "beta");
    // Alpha renamed to "beta " is refused, the name quoted without its
    // blank, and the editor reopens on what was typed; then a change of
    // case alone, which is a rename of its own.
    boxes.Expect(duplicate);
    ExpectList(script, [](CDialog& d) {
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST), (std::vector<CString>{"Alpha", "Beta"}));
        EXPECT_EQ(vyx::ControlCast<CListBox>(d.GetDlgItem(IDC_BUNDLE_LIST))->GetCurSel(), 1);
        Pick(d, IDC_BUNDLE_LIST, "Alpha", LBN_SELCHANGE);
        ClickButton(&d, IDC_BUNDLE_EDIT);
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST), (std::vector<CString>{"ALPHA", "Beta"}));
        ClickButton(&d, IDC_BUNDLE_NEW);
    });
    script.Expect(IDD_BUNDLE, Rename("beta "));
    script.Expect(IDD_BUNDLE, [](CDialog& d) {
        EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_NAME), "beta ");
        Rename("ALPHA")(d);
    });
    // New "ALPHA" is refused too, then cancelled.
    CString duplicateNew;
    duplicateNew.Format(CBundleListDlg::kDuplicateName, "alpha");
    boxes.Expect(duplicateNew);
    script.Expect(IDD_BUNDLE, Rename("alpha"));
    script.Expect(IDD_BUNDLE, [](CDialog& d) { d.EndDialog(IDCANCEL); });
    CString chosen;
    RunList("Beta", &chosen);
    EXPECT_EQ(boxes.History().front().text,
              "A treasure bundle named \"beta\" already exists. Please enter a different name.");
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(chosen, "ALPHA");
    EXPECT_EQ(StoreNames(), (std::vector<CString>{"Beta", "ALPHA"}));
    EXPECT_FALSE(vyx::FileExists(alphaFile)) << "the old file went with its entry";
    CBundleDoc renamed;
    ASSERT_TRUE(renamed.OnOpenDocument(CFileList(CFileList::kBundles).FindByName("alpha")));
    EXPECT_EQ(renamed.m_name, "ALPHA");
    EXPECT_EQ(renamed.m_gold, 1);
}

TEST_F(BundleDlgTest, DeleteAsksAndNoBundleReturnsAnEmptyName) {
    AddBundle("Alpha");
    AddBundle("Beta");
    const CString betaFile = CFileList(CFileList::kBundles).FindByName("Beta");
    ModalScript script;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the Bundle: Alpha?", IDNO);
    boxes.Expect("Are you sure you want to delete the Bundle: Beta?", IDYES);
    CString chosen = "unset";
    ExpectList(script, [](CDialog& d) {
        Pick(d, IDC_BUNDLE_LIST, "Alpha", LBN_SELCHANGE);
        ClickButton(&d, IDC_BUNDLE_DELETE);
        Pick(d, IDC_BUNDLE_LIST, "Beta", LBN_SELCHANGE);
        ClickButton(&d, IDC_BUNDLE_DELETE);
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST), (std::vector<CString>{"Alpha"}));
        ClickButton(&d, IDC_BUNDLE_NONE);
    });
    const INT_PTR result = RunList("Beta", &chosen);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(StoreNames(), (std::vector<CString>{"Alpha"}));
    EXPECT_FALSE(vyx::FileExists(betaFile));
    EXPECT_EQ(boxes.Pending(), 0u);
}

// A bundle deleted here is no longer chosen, nor is one the store no
// longer lists when the list opens: OK then takes no bundle.
TEST_F(BundleDlgTest, ADeletedBundleIsNoLongerChosen) {
    AddBundle("Alpha");
    AddBundle("Beta");
    ModalScript script;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete the Bundle: Beta?", IDYES);
    ExpectList(script, [](CDialog& d) {
        EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_CHOSEN), "Beta");
        ClickButton(&d, IDC_BUNDLE_DELETE); // the chosen line is the selected one
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST), (std::vector<CString>{"Alpha"}));
        EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_CHOSEN), "");
    });
    ExpectList(script, [](CDialog& d) { EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_CHOSEN), ""); });
    CString chosen = "unset";
    EXPECT_EQ(RunList("Beta", &chosen), IDOK);
    EXPECT_EQ(chosen, "");
    chosen = "unset";
    EXPECT_EQ(RunList("Beta", &chosen), IDOK);
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
}

// A deletion or rename cannot be cancelled: however the list is left, the
// caller keeps no bundle deleted here and a renamed one under its new name.
TEST_F(BundleDlgTest, LeavingTheListAnyWayLetsGoOfTheBundleDeletedAndFollowsOneRenamed) {
    AddBundle("Alpha");
    AddBundle("Beta");
    const std::function<void(CDialog&)> leaves[] = {
        [](CDialog& d) { ClickButton(&d, IDCANCEL); },
        [](CDialog& d) { vyx::test::PressKey(&d, VK_ESCAPE); },
    };
    for (const auto& leave : leaves) {
        ModalScript script;
        ScriptedMessageBoxes boxes;
        boxes.Expect("Are you sure you want to delete the Bundle: Beta?", IDYES);
        ExpectList(script, [&](CDialog& d) {
            Pick(d, IDC_BUNDLE_LIST, "Alpha", LBN_SELCHANGE); // another line chosen, not taken
            Pick(d, IDC_BUNDLE_LIST, "Beta", LBN_SELCHANGE);
            ClickButton(&d, IDC_BUNDLE_DELETE);
            leave(d);
        });
        CBundleListDlg deleting("beta", nullptr);
        EXPECT_EQ(deleting.DoModal(), IDCANCEL);
        EXPECT_EQ(deleting.KeptChoice(), "");
        ExpectList(script, [&](CDialog& d) {
            ClickButton(&d, IDC_BUNDLE_EDIT); // the given bundle's line is selected
            leave(d);
        });
        script.Expect(IDD_BUNDLE, Rename("Gamma"));
        CBundleListDlg renaming("Alpha", nullptr);
        EXPECT_EQ(renaming.DoModal(), IDCANCEL);
        EXPECT_EQ(renaming.KeptChoice(), "Gamma");
        EXPECT_EQ(script.Pending(), 0u);
        EXPECT_EQ(boxes.Pending(), 0u);
        // Left as it was for the next way of leaving.
        AddBundle("Alpha");
        AddBundle("Beta");
        CFileList store(CFileList::kBundles);
        for (const records::ListedEntry& line : records::ListedEntries(store)) {
            if (line.name == "Gamma") {
                ASSERT_TRUE(records::DeleteRecord(store, line, {}));
            }
        }
    }
    CBundleListDlg untouched("Alpha", nullptr);
    ModalScript script;
    ExpectList(script, [](CDialog& d) { ClickButton(&d, IDCANCEL); });
    untouched.DoModal();
    EXPECT_EQ(untouched.KeptChoice(), "Alpha");
}

// A full disk refuses New, Edit and Delete in words that name the bundle
// and say why, never the framework's words for a document the user did not
// save; the editor comes back over what was typed each time.
TEST_F(BundleDlgTest, EveryRefusalOfAFullDiskNamesTheBundle) {
    AddBundle("Alpha");
    ModalScript script;
    ScriptedMessageBoxes boxes;
    std::optional<FullDisk> full;
    boxes.Expect("\"Beta\" could not be saved.\n\nThe disk is full.");
    boxes.Expect("\"Alpha\" could not be saved.\n\nThe disk is full.");
    boxes.Expect("Are you sure you want to delete the Bundle: Alpha?", IDYES);
    boxes.Expect("\"Alpha\" could not be deleted.\n\nThe disk is full.");
    ExpectList(script, [&](CDialog& d) {
        full.emplace();
        ClickButton(&d, IDC_BUNDLE_NEW);
        Pick(d, IDC_BUNDLE_LIST, "Alpha", LBN_SELCHANGE);
        ClickButton(&d, IDC_BUNDLE_EDIT);
        ClickButton(&d, IDC_BUNDLE_DELETE);
        full.reset();
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST), (std::vector<CString>{"Alpha"}));
    });
    script.Expect(IDD_BUNDLE, Rename("Beta"));
    script.Expect(IDD_BUNDLE, [](CDialog& d) {
        EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_NAME), "Beta");
        d.EndDialog(IDCANCEL);
    });
    script.Expect(IDD_BUNDLE, Rename("Alpha"));
    script.Expect(IDD_BUNDLE, [](CDialog& d) { d.EndDialog(IDCANCEL); });
    RunList("");
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(StoreNames(), (std::vector<CString>{"Alpha"}));
}

// OK on a line whose bundle another program deleted names no bundle with
// no record: it says so, the list is filled again and nothing is chosen;
// a bundle chosen from what is stored then is taken.
TEST_F(BundleDlgTest, OkOnALineAnotherProgramDeletedSaysSoAndTakesNothing) {
    AddBundle("Alpha");
    AddBundle("Beta");
    ModalScript script;
    ScriptedMessageBoxes boxes;
    boxes.Expect("\"Beta\" is no longer listed: another program may have removed it.\n\n"
                 "The list now shows what is stored.");
    CString chosen = "unset";
    ExpectList(script, [](CDialog& d) {
        Pick(d, IDC_BUNDLE_LIST, "Beta", LBN_SELCHANGE);
        {
            CFileList other(CFileList::kBundles);
            for (const records::ListedEntry& line : records::ListedEntries(other)) {
                if (line.name == "Beta") {
                    ASSERT_TRUE(records::DeleteRecord(other, line, {}));
                }
            }
        }
        ClickButton(&d, IDOK);
        ASSERT_FALSE(d.HasEnded());
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST), (std::vector<CString>{"Alpha"}));
        EXPECT_EQ(vyx::test::Text(&d, IDC_BUNDLE_CHOSEN), "");
        Pick(d, IDC_BUNDLE_LIST, "Alpha", LBN_SELCHANGE);
    });
    EXPECT_EQ(RunList("", &chosen), IDOK);
    EXPECT_EQ(chosen, "Alpha");
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(BundleDlgTest, AnUnreadableBundleIsNeitherEditedNorOverwritten) {
    AddBundle("Broken");
    const CString path = CFileList(CFileList::kBundles).FindByName("Broken");
    WriteBytes(path, {1, 2, 3});
    ModalScript script; // the editor never opens
    InstalledRecordedBoxes boxes;
    ExpectList(script, [](CDialog& d) {
        Pick(d, IDC_BUNDLE_LIST, "Broken", LBN_SELCHANGE);
        ClickButton(&d, IDC_BUNDLE_EDIT);
    });
    RunList("");
    EXPECT_TRUE(script.Problems().empty());
    EXPECT_EQ(boxes.boxes->texts.size(), 1u);
    EXPECT_EQ(ReadBytes(path), (std::vector<BYTE>{1, 2, 3}));
}

// An index written before additions checked the name may list one bundle
// name twice: each line keeps its name on an edit and deletes its own bundle.
TEST_F(BundleDlgTest, AnIndexListingOneNameTwiceKeepsEachLineOnItsOwnBundle) {
    std::vector<CString> files;
    for (const auto& [listed, gold] : {std::pair{"G1", 1}, std::pair{"G2", 2}}) {
        CFileList store(CFileList::kBundles);
        CBundleDoc bundle;
        bundle.m_name = "Gold";
        bundle.m_gold = gold;
        files.push_back(records::AddRecord(bundle, listed, store));
        m_now += 1;
    }
    RelistUnder(CFileList::kBundles, {"Gold", "Gold"});
    ModalScript script;
    ScriptedMessageBoxes boxes; // no name is refused: each line's own name stays its own
    boxes.Expect("Are you sure you want to delete the Bundle: Gold?", IDYES);
    ExpectList(script, [&](CDialog& d) {
        auto* list = vyx::ControlCast<CListBox>(d.GetDlgItem(IDC_BUNDLE_LIST));
        const auto selectLine = [&](int line) {
            list->SetCurSel(line);
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BUNDLE_LIST, LBN_SELCHANGE), 0);
        };
        selectLine(1);
        ClickButton(&d, IDC_BUNDLE_EDIT);
        CBundleDoc edited;
        ASSERT_TRUE(edited.OnOpenDocument(files[1]));
        EXPECT_EQ(edited.m_gold, 7) << "saved over line 2's own file";
        selectLine(1);
        ClickButton(&d, IDC_BUNDLE_DELETE);
        EXPECT_EQ(ListLines(d, IDC_BUNDLE_LIST), (std::vector<CString>{"Gold"}));
    });
    script.Expect(IDD_BUNDLE, [](CDialog& d) {
        SetText(&d, IDC_BUNDLE_GOLD, "7");
        ClickButton(&d, IDOK);
    });
    RunList("Gold");
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_FALSE(vyx::FileExists(files[1])) << "line 2's bundle went";
    CBundleDoc first;
    ASSERT_TRUE(first.OnOpenDocument(files[0]));
    EXPECT_EQ(first.m_gold, 1);
}
