// The template dialog (404) on a record of its own: what it shows, the
// changes that reach the record at once (a leader or item edited or
// deleted, a weapon row deleted: the row of the selected line even when
// another row shares its first weapon, the treasure letters) and those that
// wait for OK (a trap line, a monster), so Cancel keeps the record's
// monsters and traps.

#include "template_parts_fixture.h"

#include "encounters/enc_template_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_template.h"
#include "monsters/dialogs/monster_dialog_ids.h"
#include "monsters/dialogs/monster_treasure_dlg.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::Text;

// A template with two weapon rows of one first weapon, two leaders, an
// item and two traps.
void FillRecord(CEnc& record) {
    record.m_strName = "Goblin Ambush";
    record.m_nMinAppearing = 3;
    record.m_nMaxAppearing = 9;
    record.m_nTreasureGold = 40;
    record.m_strTreasureText = "A sack of stolen coins.";
    record.m_monsters.Add("Goblin");
    for (const auto& [w1, w2, percent] :
         {std::tuple{"Club", "Sling", 60}, std::tuple{"Club", "", 40}}) {
        record.m_weapon1.Add(w1);
        record.m_weapon2.Add(w2);
        record.m_weapon3.Add("");
        record.m_weaponPercents.Add(static_cast<DWORD>(percent));
    }
    for (const char* name : {"Goblin Boss", "Shaman"}) {
        auto* leader = new CLeader;
        leader->m_strName = name;
        record.m_leaders.Add(leader);
    }
    auto* item = new CItem;
    item->m_strName = "Rope";
    record.m_items.Add(item);
    record.m_traps.Add("Pit Trap");
    record.m_traps.Add("Falling Net");
}

INT_PTR RunTemplateDialog(CEnc& record) {
    CFileList store(CFileList::kEncounterTemplates);
    CEncTemplateDlg dialog;
    dialog.m_pTemplate = &record;
    dialog.m_pTemplateStore = &store;
    return dialog.DoModal();
}

} // namespace

using TemplateDlgTest = TemplatePartsTest;

TEST_F(TemplateDlgTest, DeletesOfEntriesAndRowsAreAtOnceTrapsAndMonstersWaitForOk) {
    CEnc record;
    FillRecord(record);
    ModalScript script;
    ScriptedMessageBoxes boxes;
    boxes.Expect("Are you sure you want to delete weapon: Club", IDYES);
    boxes.Expect("Are you sure you want to delete Leader: Shaman", IDNO);
    boxes.Expect("Are you sure you want to delete Leader: Shaman", IDYES);
    boxes.Expect("Are you sure you want to delete item: Rope", IDYES);
    boxes.Expect("Are you sure you want to delete trap: Pit Trap", IDYES);
    script.Expect(IDD_ENC_TEMPLATE, [&](CDialog& d) {
        auto& t = static_cast<CEncTemplateDlg&>(d);
        EXPECT_EQ(Text(&d, IDC_TEMPLATE_NAME), "Goblin Ambush");
        EXPECT_EQ(Text(&d, IDC_TEMPLATE_MIN_APPEARING), "3");
        EXPECT_EQ(Text(&d, IDC_TEMPLATE_GOLD), "40");
        EXPECT_EQ(Lines(t.m_listWeapons),
                  (std::vector<CString>{"Club\t40%", "Club and Sling\t60%"}));
        EXPECT_EQ(Lines(t.m_listLeaders), (std::vector<CString>{"Goblin Boss", "Shaman"}));
        EXPECT_EQ(Lines(t.m_listTraps), (std::vector<CString>{"Falling Net", "Pit Trap"}));
        ChooseLine(d, t.m_listWeapons, "Club\t40%");
        ClickButton(&d, IDC_TEMPLATE_DELETE_WEAPON_ROW);
        EXPECT_EQ(Lines(t.m_listWeapons), std::vector<CString>{"Club and Sling\t60%"});
        ChooseLine(d, t.m_listLeaders, "Shaman");
        ClickButton(&d, IDC_TEMPLATE_DELETE_LEADER); // No
        ClickButton(&d, IDC_TEMPLATE_DELETE_LEADER);
        ChooseLine(d, t.m_listLeaders, "Goblin Boss");
        ClickButton(&d, IDC_TEMPLATE_EDIT_LEADER);
        EXPECT_EQ(Lines(t.m_listLeaders), std::vector<CString>{"Goblin Chief"});
        ChooseLine(d, t.m_listItems, "Rope");
        ClickButton(&d, IDC_TEMPLATE_EDIT_ITEM); // cancelled: nothing
        ClickButton(&d, IDC_TEMPLATE_DELETE_ITEM);
        ChooseLine(d, t.m_listTraps, "Pit Trap");
        ClickButton(&d, IDC_TEMPLATE_DELETE_TRAP);
        ChooseLine(d, t.m_listMonsters, "Goblin", LBN_DBLCLK);
        ClickButton(&d, IDC_TEMPLATE_TREASURE);
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_LEADER, [](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_LEADER_NAME), "Goblin Boss");
        vyx::test::SetText(&d, IDC_LEADER_NAME, "Goblin Chief");
        ClickButton(&d, IDOK);
    });
    script.Expect(IDD_TEMPLATE_ITEM, [](CDialog& d) { ClickButton(&d, IDCANCEL); });
    script.Expect(IDD_MONSTER_TREASURE, [](CDialog& d) {
        ClickButton(&d, IDC_TREASURE_LETTER_A + 2); // C
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(RunTemplateDialog(record), IDCANCEL);
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(boxes.Pending(), 0u);
    // At once: the row of the selected line, the leader, the item, the letters.
    ASSERT_EQ(record.m_weapon1.GetSize(), 1);
    EXPECT_EQ(record.m_weapon2[0], "Sling");
    EXPECT_EQ(record.m_weaponPercents[0], 60u);
    ASSERT_EQ(record.m_leaders.GetSize(), 1);
    EXPECT_EQ(EntryAt<CLeader>(record.m_leaders, 0).m_strName, "Goblin Chief");
    EXPECT_TRUE(record.m_items.IsEmpty());
    EXPECT_EQ(record.m_letterCounts[2], 1);
    // At OK only, so not after Cancel.
    EXPECT_EQ(record.m_traps.GetSize(), 2);
    EXPECT_EQ(record.m_monsters.GetSize(), 1);
}

TEST_F(TemplateDlgTest, OkWritesTheListsInListOrderAndALetterCaseRenameIsNotTested) {
    CEnc record;
    FillRecord(record);
    record.m_strName = "Bear Den"; // a name the sample's database holds
    ModalScript script;
    script.Expect(IDD_ENC_TEMPLATE, [](CDialog& d) {
        auto& t = static_cast<CEncTemplateDlg&>(d);
        vyx::test::SetText(&d, IDC_TEMPLATE_NAME, "BEAR DEN");
        ChooseLine(d, t.m_listMasterList, "Cave Bear", LBN_DBLCLK);
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(RunTemplateDialog(record), IDOK);
    EXPECT_EQ(record.m_strName, "BEAR DEN");
    ASSERT_EQ(record.m_monsters.GetSize(), 2);
    EXPECT_EQ(record.m_monsters[0], "Cave Bear");
    EXPECT_EQ(record.m_monsters[1], "Goblin");
    EXPECT_EQ(record.m_traps[0], "Falling Net");
}
