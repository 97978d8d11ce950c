// The catalogue maintenance dialogs (438, 439) on a small category of the
// test's own CD folder, and the old text conversion command.

#include "library/cid_files_dlg.h"
#include "platform/diagnostics/layout_check.h"

#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "records/data_store.h"
#include "tests/library/spell_dialogs_fixture.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::SetText;

// Each test saves a small category to disk, opens the maintenance dialogs on it with scripted
// actions, then compares the records in memory or the bytes of the file. WriteCategory and
// RunEditor are the two halves of that path, joined by the category name "Equip" that both use.
class CidFilesTest : public ProgramFoldersTest {
protected:
    // The category "Equip" with these records (name, weight, cost, ID).
    struct Row {
        const char* name;
        float weight;
        int cost;
        int id;
    };
    // The records are saved in the order given, and the path comes back from the catalogue's own
    // file list, so a category missing from that list shows up here too.
    CString WriteCategory(std::initializer_list<Row> rows) {
        CIDRay catalogue;
        for (const Row& row : rows) {
            auto* item = new CID;
            item->SetName(row.name);
            item->m_fWeight = row.weight;
            item->m_nCost = row.cost;
            item->m_nID = row.id;
            // All rows share this category and the text "gear"; the first test reads both back
            // through the editor's controls.
            item->m_nCategory = 887;
            item->SetStringA("gear");
            catalogue.m_items.Add(item);
        }
        EXPECT_TRUE(catalogue.SaveCategory("Equip"));
        return CFileList(CFileList::kCatalogue).FindByName("Equip");
    }
    static std::vector<CString> Names(const CObArray& items) {
        std::vector<CString> names;
        for (CObject* object : items)
            names.push_back(static_cast<CID*>(object)->GetName());
        return names;
    }
    static void ChooseRow(CListBox* list, const CString& text) {
        // The search starts at the top, so the first row of a repeated name is chosen. A text that
        // is not listed gives LB_ERR, which is -1 and clears the selection; the reordering test
        // relies on that.
        list->SetCurSel(list->FindStringExact(-1, text));
    }
    // Runs the editor over the loaded category with `act`; the editor's result.
    int RunEditor(CIDRay& catalogue, const std::function<void(CEditCidFileDlg&)>& act) {
        catalogue.LoadCategoryByName("Equip");
        // The editor works on the caller's own array, so its changes can be read from the
        // catalogue after the return. Nothing is saved here.
        CEditCidFileDlg editor(&catalogue.m_items);
        ModalScript script;
        // The action has to be queued before DoModal, which returns only when the editor has
        // ended. It follows that `act` must close the editor itself.
        script.Expect(IDD_EDIT_CID_FILE, [&](CDialog&) { act(editor); });
        const int result = static_cast<int>(editor.DoModal());
        // An action still pending would mean the editor did not open and the checks inside `act`
        // did not run.
        EXPECT_EQ(script.Pending(), 0u);
        return result;
    }
};

TEST_F(CidFilesTest, AChangedWeightIsSavedAndTheRestOfTheFileStaysByteForByte) {
    const CString path =
        WriteCategory({{"Lantern", 2.5f, 12, 701}, {"Rope", 8, 1, 702}, {"Torch", 1, 1, 703}});
    const std::vector<BYTE> before = ReadBytes(path);
    CCidFilesDlg files;
    ModalScript script;
    script.Expect(IDD_CID_FILES, [&](CDialog& d) {
        EXPECT_EQ(d.GetWindowText(), "CID Files");
        EXPECT_EQ(Rows(files.GetList()), std::vector<CString>{"Equip"});
        files.GetList()->SetCurSel(0);
        // The editor opens inside this click, so the second scripted action runs to its end before
        // Cancel is clicked on the next line.
        ClickButton(&d, IDC_CID_EDIT);
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_EDIT_CID_FILE, [&](CDialog& d) {
        auto& editor = static_cast<CEditCidFileDlg&>(d);
        EXPECT_EQ(Rows(editor.GetRecords()), (std::vector<CString>{"Lantern", "Rope", "Torch"}));
        ChooseRow(editor.GetRecords(), "Rope");
        ClickButton(&d, IDC_CID_EDIT);
        EXPECT_EQ(Text(d, IDC_CID_NAME), "Rope");
        EXPECT_EQ(Text(d, IDC_CID_ID), "702");
        EXPECT_EQ(Text(d, IDC_CID_STRING_A), "gear");
        EXPECT_EQ(Text(d, CidIntControl(50)), "887") << "Int 50 is number 52";
        // As floats, 8 is 0x41000000 and 9.5 is 0x41180000, so a single byte differs and the
        // spread measured below is 0, well under 4.
        SetText(&d, IDC_CID_WEIGHT, "9.5");
        ClickButton(&d, IDOK);
    });
    // The files dialog is cancelled and the new weight is on disk all the same: the editor's OK
    // leads to the save, not the closing of this dialog.
    EXPECT_EQ(files.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Pending(), 0u);
    const std::vector<BYTE> after = ReadBytes(path);
    // The sizes must agree before the loop, which uses positions of `after` to index `before`.
    ASSERT_EQ(after.size(), before.size());
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            changed.push_back(i);
    // front() and back() need at least one element, so an unchanged file has to stop the test
    // here.
    ASSERT_FALSE(changed.empty());
    EXPECT_LT(changed.back() - changed.front(), 4u) << "only the weight's four bytes change";
    CIDRay reloaded;
    reloaded.LoadCategoryByName("Equip");
    EXPECT_FLOAT_EQ(reloaded.FindByName("Rope")->m_fWeight, 9.5f);
}

// The record editor fits an 800 by 600 screen, frame and caption included,
// and reads well there.
TEST_F(CidFilesTest, TheRecordEditorFitsTheSmallestScreen) {
    WriteCategory({{"Lantern", 2.5f, 12, 701}});
    CIDRay catalogue;
    RunEditor(catalogue, [](CEditCidFileDlg& editor) {
        editor.ShowWindow(SW_SHOW);
        // Handles the messages that showing the window has queued, so the layout is measured as it
        // settles.
        vyx::PumpMessages();
        const QRect screen = editor.GetSafeHwnd()->screen()->availableGeometry();
        // Checks the premise of the test: on a wider screen a clean layout would say nothing about
        // 800 pixels.
        ASSERT_LE(screen.width(), 800);
        EXPECT_EQ(vyx::LayoutFaults(editor.GetSafeHwnd()).join('\n').toStdString(), "");
        // Ends the dialog directly, since the Cancel button can ask for confirmation and no answer
        // is scripted here.
        editor.EndDialog(IDCANCEL);
    });
}

TEST_F(CidFilesTest, ApplyFindsNamesExactlyAndAsksBeforeAdding) {
    WriteCategory({{"Lantern", 2.5f, 12, 701}, {"Twin", 1, 1, 801}, {"Twin", 2, 2, 802}});
    CIDRay catalogue;
    ScriptedMessageBoxes boxes;
    // Only the case differs from the stored "Lantern", yet it counts as a new name. The answer No
    // leaves the category as it was.
    boxes.Expect("Add item: lantern", IDNO);
    boxes.Expect("Add item: Candle", IDYES);
    RunEditor(catalogue, [&](CEditCidFileDlg& d) {
        ClickButton(&d, IDC_CID_NEW); // an empty name: nothing added, nothing asked
        // This selects the first Twin, ID 801, but Edit fills the fields from the last one, ID
        // 802.
        ChooseRow(d.GetRecords(), "Twin");
        ClickButton(&d, IDC_CID_EDIT);
        EXPECT_EQ(Text(d, IDC_CID_ID), "802") << "Edit shows the last record of the name";
        SetText(&d, IDC_CID_COST, "77");
        // The fields go into the first Twin as a whole: it takes cost 77 and also ID 802, while
        // the second keeps its cost of 2.
        ClickButton(&d, IDC_CID_NEW); // applies into the first Twin
        SetText(&d, IDC_CID_NAME, "lantern");
        ClickButton(&d, IDC_CID_NEW);
        SetText(&d, IDC_CID_NAME, "Candle");
        SetText(&d, IDC_CID_COST, "3");
        // OK applies the fields before it closes, which brings the question about Candle; Yes
        // appends it as the fourth record.
        ClickButton(&d, IDOK);
        EXPECT_EQ(Rows(d.GetRecords()).back(), "Candle");
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(boxes.History().back().caption, "Confirm Add");
    EXPECT_EQ(Names(catalogue.m_items),
              (std::vector<CString>{"Lantern", "Twin", "Twin", "Candle"}));
    const auto item = [&](int i) { return static_cast<CID*>(catalogue.m_items[i]); };
    EXPECT_EQ(item(1)->m_nCost, 77);
    EXPECT_EQ(item(1)->m_nID, 802) << "the first Twin took every edit value";
    EXPECT_EQ(item(2)->m_nCost, 2);
    EXPECT_EQ(item(3)->m_nCost, 3);
}

TEST_F(CidFilesTest, OnlyAnOrderHoldingEveryRecordOnceReordersTheCategory) {
    struct Case {
        const char* what;
        std::vector<CString> moved;
        std::vector<CString> result;
    };
    // The store holds four records, two of them named Rope. Two moves, or four with Rope named
    // twice, leave the order alone. The three different names are enough for all four records, and
    // the single Rope move places both Ropes together.
    const Case cases[] = {
        {"a partial order", {"Torch", "Rope"}, {"Lantern", "Rope", "Torch", "Rope"}},
        {"every row, one name twice",
         {"Rope", "Torch", "Rope", "Lantern"},
         {"Lantern", "Rope", "Torch", "Rope"}},
        {"every row once", {"Torch", "Rope", "Lantern"}, {"Torch", "Rope", "Rope", "Lantern"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteCategory({{"Lantern", 2.5f, 12, 701},
                       {"Rope", 8, 1, 702},
                       {"Torch", 1, 1, 703},
                       {"Rope", 4, 1, 704}});
        CIDRay catalogue;
        ScriptedMessageBoxes boxes;
        // Turning on the order mode shows this explanation, so it is scripted anew for each case.
        boxes.ExpectContaining("When this is checked");
        RunEditor(catalogue, [&](CEditCidFileDlg& d) {
            ClickButton(&d, IDC_CID_SET_ORDER);
            EXPECT_EQ(d.m_nSetOrder, 1);
            for (const CString& name : c.moved) {
                // A name moved already is chosen again from its second row.
                ChooseRow(d.GetRecords(), name);
                // No row of that name is left after its move, so one is put back to let the same
                // name be moved a second time.
                if (d.GetRecords()->GetCurSel() == LB_ERR) {
                    d.GetRecords()->AddString(name);
                    ChooseRow(d.GetRecords(), name);
                }
                // The handler is called directly and acts on the current selection, which
                // ChooseRow has just set.
                d.OnDoubleClickRecords();
            }
            ClickButton(&d, IDOK);
        });
        EXPECT_EQ(Names(catalogue.m_items), c.result);
    }
}

TEST_F(CidFilesTest, CustomRecordsAreNeitherListedNorSaved) {
    WriteCategory({{"Lantern", 2.5f, 12, 701}});
    CIDRay catalogue;
    catalogue.LoadCategoryByName("Equip");
    auto* custom = new CID;
    custom->SetName("My Lamp");
    // The ID of -1 is what makes this record a custom one.
    custom->m_nID = -1;
    catalogue.m_items.Add(custom);
    // RunEditor cannot be used here: it loads the category itself, and the custom record must be
    // added between the load and the opening.
    CEditCidFileDlg editor(&catalogue.m_items);
    ModalScript script;
    script.Expect(IDD_EDIT_CID_FILE, [&](CDialog& d) {
        EXPECT_EQ(Rows(editor.GetRecords()), std::vector<CString>{"Lantern"});
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(editor.DoModal(), IDOK);
    ASSERT_TRUE(catalogue.SaveCategory("Equip"));
    // A second catalogue reads the file again, so the check covers what was saved and not just
    // what was listed.
    CIDRay reloaded;
    reloaded.LoadCategoryByName("Equip");
    EXPECT_EQ(Names(reloaded.m_items), std::vector<CString>{"Lantern"});
}

TEST_F(CidFilesTest, DeleteAndCancelAsk) {
    WriteCategory({{"Lantern", 2.5f, 12, 701}, {"Rope", 8, 1, 702}});
    CIDRay catalogue;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Delete item: Rope", IDYES);
    boxes.Expect("Cancelling at this point will lose any changes you have made.\n\nDo you still "
                 "wish to Cancel?",
                 IDNO);
    boxes.Expect("Cancelling at this point will lose any changes you have made.\n\nDo you still "
                 "wish to Cancel?",
                 IDYES);
    const int result = RunEditor(catalogue, [&](CEditCidFileDlg& d) {
        ChooseRow(d.GetRecords(), "Rope");
        ClickButton(&d, IDC_CID_DELETE);
        EXPECT_EQ(Rows(d.GetRecords()), std::vector<CString>{"Lantern"});
        ClickButton(&d, IDCANCEL);
        // The first answer was No, so the editor is still open and the next click reaches the
        // second question.
        EXPECT_FALSE(d.HasEnded());
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.History()[0].caption, "Confirm Delete");
    EXPECT_EQ(boxes.History()[1].caption, "Confirm Cancel");
    // The deletion is made in the caller's array at once, and a confirmed Cancel does not bring
    // Rope back.
    EXPECT_EQ(Names(catalogue.m_items), std::vector<CString>{"Lantern"});
}

TEST_F(CidFilesTest, TheTextConversionOnlyAsksAndReports) {
    ScriptedMessageBoxes boxes;
    const char* question =
        "Ready to convert ascii CID files to binary CDocument CID files.\n\nContinue?";
    boxes.Expect(question, IDNO);
    boxes.Expect(question, IDYES);
    boxes.Expect("Conversion Done");
    CIDRay catalogue;
    // The first call is answered No and must end without a report; the second is answered Yes and
    // uses up both remaining boxes.
    catalogue.ConvertAsciiFiles();
    catalogue.ConvertAsciiFiles();
    EXPECT_EQ(boxes.Pending(), 0u);
}

} // namespace
