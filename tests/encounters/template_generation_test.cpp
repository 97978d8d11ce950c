// A template made from nothing in the encounter database, with a leader and
// an item that are always there, a weapon row and a trap from the trap
// store, and an encounter generated from the stored template: it holds
// them all.

#include "template_parts_fixture.h"

#include "encounters/enc_database_dlg.h"
#include "encounters/enc_template_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/template_lookup.h"
#include "encounters/engine/trap.h"
#include "encounters/engine/usr_enc.h"
#include "encounters/traps_list_dlg.h"
#include "platform/ui/control_cast.h"
#include "records/record_store.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::SetText;

// The fixture puts one trap into the trap store, and the test then builds a template through
// nested dialogs: the database dialog opens the template dialog, which opens the leader, item,
// weapons and traps dialogs in turn. Once they have closed, the stored template is looked up by
// name and an encounter is generated from it. Chances of 100 percent and equal minimum and maximum
// counts take the luck out of the parts that are checked.
class TemplateGenerationTest : public TemplatePartsTest {
protected:
    // The base SetUp runs first, and the trap is stored before any dialog opens, because the traps
    // dialog must offer "Rockfall". If storing it fails, the test body does not run.
    void SetUp() override {
        TemplatePartsTest::SetUp();
        CopyPictures({"Traps2.bmp"});
        CFileList traps(CFileList::kTraps);
        CTrap trap;
        trap.SetName("Rockfall");
        ASSERT_FALSE(records::AddRecord(trap, "Rockfall", traps).IsEmpty());
    }
};

} // namespace

TEST_F(TemplateGenerationTest, AnEncounterFromANewTemplateHoldsItsLeaderItemWeaponsAndTrap) {
    // Filled inside the weapons action and compared at the end, so it is declared ahead of the
    // script that captures it by reference.
    CString weapon;
    ModalScript script;
    script.Expect(IDD_ENC_DATABASE, [](CDialog& d) {
        ClickButton(&d, IDC_DATABASE_NEW);
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_ENC_TEMPLATE, [](CDialog& d) {
        auto& t = static_cast<CEncTemplateDlg&>(d);
        SetText(&d, IDC_TEMPLATE_NAME, "Bear Warband");
        SetText(&d, IDC_TEMPLATE_MIN_APPEARING, "2");
        SetText(&d, IDC_TEMPLATE_MAX_APPEARING, "3");
        ChooseLine(d, t.m_listMasterList, "Cave Bear", LBN_DBLCLK);
        SetText(&d, IDC_TEMPLATE_TREASURE_TEXT, "Bones of earlier visitors.");
        // The order of the ids matches the order of the expectations below: leader, item, weapons,
        // traps. Each click returns when its dialog has closed.
        for (UINT id : {IDC_TEMPLATE_NEW_LEADER, IDC_TEMPLATE_NEW_ITEM, IDC_TEMPLATE_NEW_WEAPON_ROW,
                        IDC_TEMPLATE_CHOOSE_TRAPS})
            ClickButton(&d, int(id));
        SavePicture(&d, "template.png");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_LEADER, [](CDialog& d) {
        SetText(&d, IDC_LEADER_NAME, "Old Grizzle");
        SetText(&d, IDC_LEADER_MONSTER_TYPE, "Cave Bear");
        // A chance of 100 with a minimum and maximum of 1 gives exactly one leader in the
        // encounter.
        SetText(&d, IDC_LEADER_PERCENT, "100");
        SetText(&d, IDC_LEADER_MIN, "1");
        SetText(&d, IDC_LEADER_MAX, "1");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TEMPLATE_ITEM, [](CDialog& d) {
        SetText(&d, IDC_ITEM_NAME, "Honey Jar");
        SetText(&d, IDC_ITEM_PERCENT, "100");
        // Fewest and most are both 2, so the generated item must carry the number 2.
        SetText(&d, IDC_ITEM_MIN_COUNT, "2");
        SetText(&d, IDC_ITEM_MAX_COUNT, "2");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_WEAPONS, [&](CDialog& d) {
        CListBox& list = *vyx::ControlCast<CListBox>(d.GetDlgItem(IDC_WEAPONS_LIST));
        // The weapon is read from the first line of the list, so the test does not depend on which
        // weapons the list holds.
        list.GetText(0, weapon);
        ChooseLine(d, list, weapon);
        ChooseLine(d, list, weapon, LBN_DBLCLK);
        SetText(&d, IDC_WEAPONS_PERCENT, "100");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TRAPS_LIST, [](CDialog& d) {
        auto& traps = static_cast<CTrapsListDlg&>(d);
        ChooseLine(d, traps.m_listAvailable, "Rockfall");
        ClickButton(&d, IDC_TRAPS_CHOOSE);
        ClickButton(&d, IDOK);
    });
    CEncDatabaseDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_TRUE(script.Problems().empty());

    CEnc stored;
    // The template is read back from the store, so the encounter is generated from what was saved
    // and not from the dialog's fields.
    ASSERT_TRUE(FindTemplate("Bear Warband", stored));
    CUsrEnc encounter;
    encounter.Generate(stored);
    ASSERT_EQ(encounter.m_leaders.GetSize(), 1);
    const auto& leader = EntryAt<CUsrLeader>(encounter.m_leaders, 0);
    EXPECT_EQ(leader.m_strName, "Old Grizzle");
    EXPECT_EQ(leader.m_strMonsterType, "Cave Bear");
    ASSERT_EQ(encounter.m_items.GetSize(), 1);
    EXPECT_EQ(EntryAt<CItem>(encounter.m_items, 0).m_strName, "Honey Jar");
    EXPECT_EQ(EntryAt<CItem>(encounter.m_items, 0).m_nNumber, 2);
    ASSERT_EQ(encounter.m_traps.GetSize(), 1);
    EXPECT_EQ(encounter.m_traps[0], "Rockfall");
    // The number of monster entries is left open, as 2 to 3 may appear; at least one must exist
    // before entry 0 is read.
    ASSERT_FALSE(encounter.m_monsters.IsEmpty());
    EXPECT_EQ(EntryAt<CUsrMon>(encounter.m_monsters, 0).m_strWeapons, weapon);
    EXPECT_EQ(encounter.m_strTreasureText, "Bones of earlier visitors.");
}
