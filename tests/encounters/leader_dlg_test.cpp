// The leader of a template (400) with its weapon rows.

#include "template_parts_fixture.h"

#include "encounters/encounter_ids.h"
#include "encounters/engine/entry_ranges.h"
#include "encounters/engine/weapon_rows.h"
#include "encounters/leader_dlg.h"
#include "encounters/weapons_dlg.h"

#include <gtest/gtest.h>

namespace {

using vyx::test::ClickButton;
using vyx::test::HasFocus;
using vyx::test::IsChecked;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Positions in kLeaderCategories and also in the dialog's category combo, so the two must keep the
// same order. The first test pins the combo's side of it: index 4, for instance, reads "Armor,
// Magic".
constexpr int kWeaponsNonMagic = 1;
constexpr int kArmorMagic = 4;
constexpr int kEquipment = 5;
constexpr int kSpellsPriest = 6;

class LeaderDlgTest : public TemplatePartsTest {
protected:
    // Runs the dialog on `m_leader`; `more` adds the dialogs it leads to.
    INT_PTR Run(int editing, std::function<void(CLeaderDlg&)> action,
                std::function<void(ModalScript&)> more = {}) {
        ModalScript script;
        script.Expect(IDD_LEADER, [&](CDialog& d) { action(static_cast<CLeaderDlg&>(d)); });
        // Queued after the leader's own action because these dialogs open from inside it, once it
        // is already running.
        if (more)
            more(script);
        CLeaderDlg dialog;
        // The dialog works on m_leader through this pointer, which must be set before DoModal.
        // Some changes reach the leader at once and not only on OK, so tests look at m_leader
        // after Cancel as well.
        dialog.m_pLeader = &m_leader;
        dialog.m_bEditing = editing;
        const INT_PTR result = dialog.DoModal();
        // The two checks complement each other: the first catches trouble the script noted while
        // running, the second a dialog that was expected and did not open.
        EXPECT_TRUE(script.Problems().empty());
        EXPECT_EQ(script.Pending(), 0u);
        return result;
    }
    // SetCurSel on a combo sends no change notification, so the handler is called directly;
    // otherwise the catalogue would go on showing the previous category.
    static void ChooseCategory(CLeaderDlg& d, int index) {
        d.m_comboCategory.SetCurSel(index);
        d.OnSelchangeCategory();
    }
    // googletest builds a new fixture object for each test, so every test starts with an untouched
    // leader.
    CLeader m_leader;
};

// An entry as an older file leaves it: two rows with one percent and no
// further weapons, and some of everything else.
void FillOlderEntry(CLeader& leader) {
    leader.m_strName = "Old Grimtusk";
    leader.m_strMonsterType = "Hill Giant";
    leader.m_strClass = "Fighter/Thief";
    leader.m_nPercent = 35;
    leader.m_nMinAppearing = 1;
    leader.m_nMaxAppearing = 2;
    leader.m_nPerMonsters = 20;
    leader.m_bMayBeReplaced = 1;
    leader.m_nArmorClass = -3;
    leader.m_nThac0 = 9;
    leader.m_nHitDice = 8;
    leader.m_nHitDiceBonus = 2;
    leader.m_nXp = 1400;
    // Slots 1 and 3 get different values and slot 2 is left alone, so a field tied to the wrong
    // slot shows up: the third "from" field has to read 7, not 4.
    leader.m_nLevelFrom1 = 4;
    leader.m_nLevelTo1 = 6;
    leader.m_nLevelFrom3 = 7;
    leader.m_nLevelTo3 = 9;
    leader.m_strDamage = "2d8 club";
    leader.m_strTreasureText = "A sack of teeth";
    leader.m_nTreasureGold = 90;
    leader.m_armor.Add("Hide Cloak");
    leader.m_equipment.Add("Rope");
    leader.m_spells.Add("Bless");
    leader.m_weapon1.Add("Club");
    leader.m_weapon1.Add("Sling");
    // The weapon arrays belong together by index. Row 0 is "Club" with 60, while row 1, "Sling",
    // has no percent and relies on the value the dialog assumes.
    leader.m_weaponPercents.Add(60);
}

} // namespace

TEST_F(LeaderDlgTest, ANewLeaderWithANameAloneHasNothingElse) {
    const std::vector<CString> monsters = StoreNames(CFileList::kCatalogueMonsters);
    const INT_PTR result = Run(0, [&](CLeaderDlg& d) {
        EXPECT_EQ(d.GetWindowText(), "Leader (Any \"Special\" Monster)");
        EXPECT_EQ(d.m_comboClass.GetCount(), 31);
        EXPECT_EQ(d.m_comboClass.FindStringExact(-1, "Illusionist/Thief") >= 0, true);
        // The order matters as much as the names, because the other tests choose a category by its
        // index.
        const char* const categories[] = {
            "Spells, Wizard", "Weapons, Non-Magic",   "Weapons, Magic", "Armor, Non-Magic",
            "Armor, Magic",   "Equipment, Non-Magic", "Spells, Priest"};
        ASSERT_EQ(d.m_comboCategory.GetCount(), 7);
        for (int i = 0; i < 7; ++i) {
            CString entry;
            d.m_comboCategory.GetLBText(i, entry);
            EXPECT_EQ(entry, categories[i]);
        }
        EXPECT_EQ(d.m_listMonsters.GetCount(), static_cast<int>(monsters.size()));
        EXPECT_TRUE(Text(&d, IDC_LEADER_MONSTER_TYPE).IsEmpty());
        // The blanks around the name are typed on purpose: the leader has to end up with "Grukk",
        // trimmed at both ends.
        SetText(&d, IDC_LEADER_NAME, " Grukk ");
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(m_leader.m_strName, "Grukk");
    EXPECT_TRUE(m_leader.m_strMonsterType.IsEmpty());
    EXPECT_TRUE(m_leader.m_strClass.IsEmpty());
    // Number fields left untouched do not hold up OK; they leave 0 in the leader.
    EXPECT_EQ(m_leader.m_nPercent, 0);
    EXPECT_EQ(m_leader.m_nMaxAppearing, 0);
    EXPECT_EQ(m_leader.m_nArmorClass, 0);
    EXPECT_EQ(m_leader.m_nLevelTo3, 0);
    EXPECT_EQ(m_leader.m_bMayBeReplaced, 0);
    EXPECT_TRUE(m_leader.m_armor.IsEmpty());
    EXPECT_TRUE(m_leader.m_spells.IsEmpty());
    EXPECT_TRUE(m_leader.m_weapon1.IsEmpty());
}

TEST_F(LeaderDlgTest, ANameIsRequiredAndNumbersAreChecked) {
    ScriptedMessageBoxes boxes;
    // The boxes are queued in the order of the two OK clicks: the first fails on the missing name,
    // the second has a name and fails on the armor class.
    boxes.Expect("A Leader name is required.  Please enter a leader name.");
    boxes.Expect("Please enter an integer between -99 and 10.");
    const INT_PTR result = Run(0, [](CLeaderDlg& d) {
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(HasFocus(&d, IDC_LEADER_NAME));
        SetText(&d, IDC_LEADER_NAME, "Grukk");
        // 11 is just above the upper limit of 10, the nearest value that has to be refused.
        SetText(&d, IDC_LEADER_AC, "11");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.History().front().caption, "Missing Required Field");
    // "Grukk" was in the field when the second OK failed, yet the leader has no name: a refused OK
    // must not leave a partly written entry behind.
    EXPECT_TRUE(m_leader.m_strName.IsEmpty());
}

TEST_F(LeaderDlgTest, CatalogueItemsGoToTheirCategorysListAndWeaponItemsNowhere) {
    const std::vector<CString> magicArmor =
        CategoryNames(encounters::kLeaderCategories[kArmorMagic]);
    // The double clicks below need at least a first line in the catalogue; an empty category would
    // make the rest of the test meaningless.
    ASSERT_FALSE(magicArmor.empty());
    CString twice;
    const INT_PTR result = Run(0, [&](CLeaderDlg& d) {
        SetText(&d, IDC_LEADER_NAME, "Grukk");
        ChooseCategory(d, kArmorMagic);
        EXPECT_EQ(d.m_listCatalog.GetCount(), static_cast<int>(magicArmor.size()));
        DoubleClickLine(d.m_listCatalog, 0);
        // The same line again: duplicates are kept, so one catalogue item can stand twice in the
        // leader's armor.
        DoubleClickLine(d.m_listCatalog, 0);
        d.m_listCatalog.GetText(0, twice);
        ChooseCategory(d, kEquipment);
        DoubleClickLine(d.m_listCatalog, 0);
        ChooseCategory(d, kSpellsPriest);
        DoubleClickLine(d.m_listCatalog, 0);
        // Two spells go in and the next step takes the first line out, which leaves the one spell
        // counted below.
        DoubleClickLine(d.m_listCatalog, 1);
        DoubleClickLine(d.m_listSpells, 0); // a double click takes a line out
        // Weapons need a percent and may share a row with others, so they come in through the
        // weapons dialog; a double click here must leave the weapon list empty.
        ChooseCategory(d, kWeaponsNonMagic);
        DoubleClickLine(d.m_listCatalog, 0);
        EXPECT_EQ(d.m_listWeapons.GetCount(), 0);
        EXPECT_EQ(d.m_listArmor.GetCount(), 2);
        EXPECT_EQ(d.m_listEquipment.GetCount(), 1);
        EXPECT_EQ(d.m_listSpells.GetCount(), 1);
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(m_leader.m_armor.GetSize(), 2);
    EXPECT_EQ(m_leader.m_armor[0], twice);
    EXPECT_EQ(m_leader.m_armor[1], twice);
    EXPECT_EQ(m_leader.m_equipment.GetSize(), 1);
    EXPECT_EQ(m_leader.m_spells.GetSize(), 1);
    EXPECT_TRUE(m_leader.m_weapon1.IsEmpty());
}

TEST_F(LeaderDlgTest, EditingShowsTheEntryAndCancelKeepsAChosenMonsterType) {
    FillOlderEntry(m_leader);
    CString chosen;
    const INT_PTR result = Run(1, [&](CLeaderDlg& d) {
        EXPECT_EQ(Text(&d, IDC_LEADER_NAME), "Old Grimtusk");
        EXPECT_EQ(Text(&d, IDC_LEADER_MONSTER_TYPE), "Hill Giant");
        EXPECT_EQ(d.m_comboClass.GetWindowText(), "Fighter/Thief");
        EXPECT_EQ(Text(&d, IDC_LEADER_AC), "-3");
        EXPECT_EQ(Text(&d, IDC_LEADER_LEVEL_FROM3), "7");
        EXPECT_EQ(Text(&d, IDC_LEADER_TREASURE_TEXT), "A sack of teeth");
        // The box mirrors m_bMayBeReplaced, which FillOlderEntry sets to 1.
        EXPECT_TRUE(IsChecked(&d, IDC_LEADER_OTHER_LEADER));
        // Short rows: a missing percent is 100, missing weapons empty.
        EXPECT_EQ(Lines(d.m_listWeapons), (std::vector<CString>{"Club\t60%", "Sling\t100%"}));
        EXPECT_EQ(Lines(d.m_listSpells), std::vector<CString>{"Bless"});
        SavePicture(&d, "leader.png");
        // Double-clicking a monster writes its name to the field and to the leader at once, while
        // the name typed below waits for OK. After Cancel the new monster type therefore stays and
        // "Renamed" is lost.
        DoubleClickLine(d.m_listMonsters, 2);
        d.m_listMonsters.GetText(2, chosen);
        EXPECT_EQ(Text(&d, IDC_LEADER_MONSTER_TYPE), chosen);
        SetText(&d, IDC_LEADER_NAME, "Renamed");
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Guards the next check: if the third monster happened to be "Hill Giant", an unchanged type
    // would pass as a chosen one.
    EXPECT_NE(chosen, "Hill Giant");
    EXPECT_EQ(m_leader.m_strMonsterType, chosen);
    EXPECT_EQ(m_leader.m_strName, "Old Grimtusk");
}

TEST_F(LeaderDlgTest, WeaponRowsAreAddedThroughTheWeaponsDialogAndRemovedByTheirOwnLine) {
    m_leader.m_strName = "Grukk";
    encounters::AppendWeaponRow(m_leader.WeaponRows(), "Spear", "", "", 60);
    // Both rows begin with "Spear", so only the row's index tells them apart when one is removed.
    encounters::AppendWeaponRow(m_leader.WeaponRows(), "Spear", "Net", "", 40);
    CString picked;
    ScriptedMessageBoxes boxes;
    // The question joins the weapons of a row with "and" and leaves out empty ones: the first row
    // is just "Spear".
    boxes.Expect("Are you sure you want to delete weapon: Spear and Net", IDYES);
    boxes.Expect("Are you sure you want to delete weapon: Spear", IDNO);
    const INT_PTR result = Run(
        1,
        [&](CLeaderDlg& d) {
            ClickButton(&d, IDC_LEADER_ADD_WEAPON); // cancelled: no row
            // The second weapons dialog ends with OK and adds a row, so the count goes from 2 to
            // 3.
            ClickButton(&d, IDC_LEADER_ADD_WEAPON);
            ASSERT_EQ(d.m_listWeapons.GetCount(), 3);
            DoubleClickLine(d.m_listWeapons, 2); // nothing: a row changes only by the buttons
            ASSERT_EQ(d.m_listWeapons.GetCount(), 3);
            // Reaching the first row only through its first weapon would
            // take "Spear 60%" here.
            d.m_listWeapons.SetCurSel(1);
            ClickButton(&d, IDC_LEADER_REMOVE_WEAPON);
            // Row 0 is answered with No and stays, so only the "Spear and Net" row is lost.
            d.m_listWeapons.SetCurSel(0);
            ClickButton(&d, IDC_LEADER_REMOVE_WEAPON);
            ClickButton(&d, IDCANCEL);
        },
        [&](ModalScript& script) {
            script.Expect(IDD_WEAPONS, [](CDialog& d) {
                auto& weapons = static_cast<CWeaponsDlg&>(d);
                // A weapon is chosen before Cancel, so the test shows that a picked weapon is
                // dropped and not merely that an empty dialog adds nothing.
                DoubleClickLine(weapons.m_listWeapons, 0);
                ClickButton(&d, IDCANCEL);
            });
            script.Expect(IDD_WEAPONS, [&](CDialog& d) {
                auto& weapons = static_cast<CWeaponsDlg&>(d);
                DoubleClickLine(weapons.m_listWeapons, 0);
                // Read while the dialog is still open, since its list box is gone after OK; the
                // name is needed to check the stored row.
                weapons.m_listWeapons.GetText(0, picked);
                SetText(&d, IDC_WEAPONS_PERCENT, "15");
                ClickButton(&d, IDOK);
            });
        });
    // Rows change at once and stay after Cancel.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_EQ(m_leader.WeaponRows().Count(), 2);
    EXPECT_EQ(encounters::WeaponRowLine(m_leader.WeaponRows(), 0), CString("Spear\t60%"));
    // The new row was at index 2 and moved down to 1 when the middle row went. Weapon and percent
    // have to move together, or "15%" would stand beside the wrong name.
    EXPECT_EQ(encounters::WeaponRowLine(m_leader.WeaponRows(), 1), picked + "\t15%");
}

TEST_F(LeaderDlgTest, TabWalksTheControlsInTheirListedOrder) {
    const std::vector<int> expected = {IDC_LEADER_NAME,
                                       IDC_LEADER_MONSTER_TYPE,
                                       IDC_LEADER_MONSTERS,
                                       IDC_LEADER_CLASS,
                                       IDC_LEADER_PERCENT,
                                       IDC_LEADER_MIN,
                                       IDC_LEADER_MAX,
                                       IDC_LEADER_PER_MONSTERS,
                                       IDC_LEADER_OTHER_LEADER,
                                       IDC_LEADER_HIT_DICE,
                                       IDC_LEADER_HIT_DICE_BONUS,
                                       IDC_LEADER_LEVEL_FROM1,
                                       IDC_LEADER_LEVEL_FROM2,
                                       IDC_LEADER_LEVEL_FROM3,
                                       IDC_LEADER_LEVEL_TO1,
                                       IDC_LEADER_LEVEL_TO2,
                                       IDC_LEADER_LEVEL_TO3,
                                       IDC_LEADER_AC,
                                       IDC_LEADER_THAC0,
                                       IDC_LEADER_XP,
                                       IDC_LEADER_DAMAGE,
                                       IDC_LEADER_TREASURE_TEXT,
                                       IDC_LEADER_TREASURE_GOLD,
                                       IDC_LEADER_CATEGORY,
                                       IDC_LEADER_CATALOG,
                                       IDC_LEADER_WEAPONS,
                                       IDC_LEADER_ADD_WEAPON,
                                       IDC_LEADER_REMOVE_WEAPON,
                                       IDC_LEADER_ARMOR,
                                       IDC_LEADER_EQUIPMENT,
                                       IDC_LEADER_SPELLS,
                                       IDOK,
                                       IDCANCEL};
    std::vector<int> walked;
    Run(0, [&](CLeaderDlg& d) {
        // Fixes the starting point, so the walk does not depend on where the dialog puts the focus
        // when it opens.
        d.GotoDlgCtrl(d.GetDlgItem(IDC_LEADER_NAME));
        // Takes as many steps as there are expected controls, noting the focus before moving on. A
        // control missing from the order, or an extra one, shifts those after it and the
        // comparison fails.
        for (std::size_t step = 0; step < expected.size(); ++step) {
            CWnd* focus = CWnd::GetFocus();
            // A combo's focus is its edit field, a child of the combo.
            while (focus && focus->GetParent() != &d)
                focus = focus->GetParent();
            // With no focus inside the dialog 0 is noted, which matches no expected control, so
            // the walk fails in the comparison and not on a null pointer.
            walked.push_back(focus ? focus->GetDlgCtrlID() : 0);
            d.NextDlgCtrl();
        }
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(walked, expected);
}
