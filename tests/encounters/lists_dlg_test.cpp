// The master list of monsters (419) and the encounter selection (428).

#include "encounters_fixture.h"

#include "encounters/enc_selection_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/master_monster_list_dlg.h"
#include "monsters/mon_record.h"
#include "records/data_store.h"
#include "tests/records/store_entries.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;
using vyx::test::IsEnabled;
using vyx::test::ModalScript;

// Adds nothing to the fixture; the name of its own puts these tests in a separate suite.
class ListsDlgTest : public EncounterWindowsTest {};

// Compares with ==, where letter case counts, unlike FindStringExact. The master list test relies
// on this to tell "Road Bandits" from "ROAD BANDITS".
int CountOf(CListBox& list, const CString& text) {
    int count = 0;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        count += line == text;
    }
    return count;
}

} // namespace

// Each name once: one in both template stores, or a custom monster's of a
// template's name in any letter case, reaches one record whichever line is
// chosen (the installed template, else the database's).
TEST_F(ListsDlgTest, TheMasterListJoinsTheThreeStoresLessTheExcludedNamesEachNameOnce) {
    {
        // The inner block ends the CFileList before the dialog opens and reads the stores. The
        // first entry differs from a template only in letter case; the second matches no template.
        CFileList custom(CFileList::kCustomMonsters);
        AddNamedEntry(custom, "ROAD BANDITS");
        AddNamedEntry(custom, "Zz Lone Wyrm");
    }
    ModalScript script;
    script.Expect(IDD_MASTER_MONSTER_LIST, [](CDialog& dialog) {
        auto& d = static_cast<CMasterMonsterListDlg&>(dialog);
        EXPECT_EQ(d.GetWindowText(), "Master List of Monsters");
        // An excluded name only from the installed templates.
        for (const char* name : {"Ash Wolf Pack", "Vampire", "Road Bandits", "Zz Lone Wyrm"})
            EXPECT_EQ(CountOf(d.m_list, name), 1) << name;
        // Of the two spellings the template's is the one kept.
        EXPECT_EQ(CountOf(d.m_list, "ROAD BANDITS"), 0);
        EXPECT_FALSE(IsEnabled(&d, IDOK));
        EXPECT_EQ(d.HelpRegions().GetCount(), 3);
        SavePicture(&d, "master-list.png");
        ClickButton(&d, IDOK); // greyed: nothing
        EXPECT_FALSE(d.HasEnded());
        // A click on the greyed button does not get here, so the handler is called directly. Its
        // result is IDOK with an empty name, which means that a caller must check the name as well
        // as the answer.
        d.OnOK(); // reached with no line: IDOK and no name
    });
    CMasterMonsterListDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_strChosenName.IsEmpty());
    EXPECT_EQ(CMasterMonsterListDlg::kExcludedNames.size(), 50u);
    // Written in lower case to show that the exclusion ignores letter case.
    EXPECT_TRUE(CMasterMonsterListDlg::IsExcluded("vampire"));
}

TEST_F(ListsDlgTest, RandomOnAnEmptyListDoesNothing) {
    // Empties both template folders, so the list has no line for Random to choose from.
    std::filesystem::remove_all(m_root / "cd" / "Enc");
    for (const auto& entry : std::filesystem::directory_iterator(m_root / "install"))
        if (entry.is_regular_file())
            std::filesystem::remove(entry.path());
    ModalScript script;
    script.Expect(IDD_MASTER_MONSTER_LIST, [](CDialog& d) {
        ClickButton(&d, IDC_MASTER_RANDOM);
        EXPECT_FALSE(d.HasEnded());
        ClickButton(&d, IDCANCEL);
    });
    CMasterMonsterListDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(ListsDlgTest, TheSelectionListsTheMonstersTemplatesAndNeedsALineForOK) {
    CMon monster;
    monster.m_arrEncounters.Add("Hill Clan");
    monster.m_arrEncounters.Add("Bear Den");
    // A repeated name is kept: three entries give three lines.
    monster.m_arrEncounters.Add("Hill Clan");
    ModalScript script;
    script.Expect(IDD_ENC_SELECTION, [](CDialog& dialog) {
        auto& d = static_cast<CEncSelectionDlg&>(dialog);
        EXPECT_EQ(d.m_list.GetCount(), 3);
        EXPECT_EQ(d.HelpRegions().GetCount(), 4);
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        SavePicture(&d, "selection.png");
        d.m_list.SetCurSel(0);
        ClickButton(&d, IDOK);
    });
    CEncSelectionDlg dialog;
    dialog.m_pMonster = &monster;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_strChosenTemplate, "Bear Den");
}
