// The encounter monster dialog (417) and the special monster dialog (415)
// driven as a user drives them: the catalogue's weapon lines, choosing a
// weapon, the duplicate weapon check, edit mode, the numbers shown only, the
// hit points rolled again; the special monster's monster, class, level and
// count, its lists and OK.

#include "encounters_fixture.h"
#include "platform/testing/test_folders.h"

#include "encounters/enc_item_dlg.h"
#include "encounters/enc_monster_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/encounter_dialog_rules.h"
#include "encounters/engine/encounter_services.h"
#include "encounters/special_monster_dlg.h"
#include "platform/core/random.h"
#include "tests/encounters_engine/largest_template.h"

#include <gtest/gtest.h>

#include <regex>
#include <tuple>

namespace {

using vyx::test::ClickButton;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

// Runs the real dialogs against the sample catalogue: SetUp puts the catalogue under the test's
// own root, a test queues a ModalScript step for a dialog's resource number, and the step runs
// while DoModal does. What OK stored is checked after DoModal returns, in the entry the dialog was
// given a pointer to.
class MonsterDlgsTest : public EncounterWindowsTest {
protected:
    // The base SetUp has to come first, because the copies below go into folders under `m_root`. A
    // picture that is already there is left as it is, and the catalogue folder is copied when it
    // is not there yet, so a base fixture that supplies either does not make the copy fail.
    void SetUp() override {
        EncounterWindowsTest::SetUp();
        const auto sample = std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD";
        const auto cd = m_root / "cd";
        for (const char* picture : {"Enc7.bmp", "Enc8.bmp"})
            std::filesystem::copy_file(sample / "Bitmaps" / picture, cd / "Bitmaps" / picture,
                                       std::filesystem::copy_options::skip_existing);
        if (!std::filesystem::exists(cd / "Cid"))
            std::filesystem::copy(sample / "Cid", cd / "Cid");
    }

    // Dialog 417 over `entry` of `encounter`, as the encounter dialog runs it.
    static INT_PTR RunMonsterDialog(CUsrEnc& encounter, CUsrMon& entry, int editing,
                                    const char* monster = "Ash Wolf") {
        // The dialog works on the caller's objects through plain pointers, so both must outlive
        // DoModal, and a test sees the stored values in `entry` itself. `entry` need not be in the
        // encounter's list: the tests of new entries pass one that was never added.
        CEncMonsterDlg dialog;
        dialog.m_pEncounter = &encounter;
        dialog.m_pEntry = &entry;
        dialog.m_strMainMonster = dialog.m_strEntryMonster = monster;
        dialog.m_bEditing = editing;
        return dialog.DoModal();
    }

    // An entry of `encounter` with `weapon`.
    static CUsrMon& AddEntry(CUsrEnc& encounter, const char* weapon) {
        // Allocated with new and handed to the encounter's list, with no delete in the tests. The
        // reference returned is for changing the entry further and is good as long as the
        // encounter holds it.
        auto* entry = new CUsrMon;
        entry->m_strName = "Ash Wolf";
        entry->m_strWeapons = weapon;
        encounter.m_monsters.Add(entry);
        return *entry;
    }
};

// Setting a list box's selection from code sends no LBN_SELCHANGE, so the message a user's click
// would cause is sent by hand. Without it the line would be selected but the dialog's handler
// would not run.
void ChooseLineAt(CDialog& d, CListBox& list, int line) {
    list.SetCurSel(line);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), LBN_SELCHANGE), 0);
}

// The line of `list` whose name column is `name`.
int LineNamed(CListBox& list, const char* name) {
    // The name column is compared whole, so "Battle axe" does not find "Battle axe +2", which
    // starts with the same letters.
    const auto lines = Lines(list);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (WeaponOfLine(lines[i]) == name)
            return static_cast<int>(i);
    // This failure does not stop the test, and the -1 goes back to the caller. A caller that uses
    // the result as an index therefore asserts first that it is at least 0.
    ADD_FAILURE() << name;
    return -1;
}

// Gives a record's number as the text a dialog field shows, so that the two can be compared as
// strings.
CString Number(int value) {
    CString text;
    text.Format("%d", value);
    return text;
}

// The number of creatures a hit points text counts (" 2x5hp, 1x7hp,").
int CreaturesIn(const CString& hitPoints) {
    // Each part is a space, a count, "x", the hit points and "hp,". Only the count is added up: "
    // 2x5hp, 1x7hp," gives 2 + 1 = 3. An empty text has no match and gives 0.
    static const std::regex part(R"( (\d+)x(\d+)hp,)");
    // The regex iterators point into this string, so it needs a name that lives as long as the
    // loop; a temporary in the call to begin() would be gone before the first match is read.
    const std::string text = hitPoints.str();
    int creatures = 0;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), part);
         it != std::sregex_iterator(); ++it)
        creatures += std::stoi((*it)[1].str());
    return creatures;
}

} // namespace

TEST_F(MonsterDlgsTest, ANewEntryShowsTheMonsterTheCatalogueWeaponsAndOneRolledTotal) {
    CUsrEnc encounter;
    CUsrMon entry;
    entry.m_strName = "Ash Wolf";
    ModalScript script;
    // The step is queued before the dialog is opened and runs inside DoModal. The cast to the
    // dialog's own class relies on RunMonsterDialog opening a CEncMonsterDlg for this number; it
    // is needed to reach members such as the weapon list.
    script.Expect(IDD_ENC_MONSTER, [](CDialog& dialog) {
        auto& d = static_cast<CEncMonsterDlg&>(dialog);
        EXPECT_EQ(d.GetWindowText(), "Monster");
        EXPECT_FALSE(d.m_narratorButton.IsWindowVisible());
        EXPECT_EQ(d.HelpRegions().GetCount(), 15);
        EXPECT_EQ(d.HelpRegions().HitTest(CPoint(20, 90)), 999119);
        EXPECT_EQ(Text(&d, IDC_ENCMON_NUMBER), "1");
        EXPECT_EQ(Text(&d, IDC_ENCMON_ARMOR_CLASS), "7");
        EXPECT_EQ(Text(&d, IDC_ENCMON_THAC0), "19");
        EXPECT_EQ(Text(&d, IDC_ENCMON_WEAPON), "No Weapon");
        EXPECT_EQ(Text(&d, IDC_ENCMON_HIT_DICE), "2");
        EXPECT_EQ(Text(&d, IDC_ENCMON_HIT_DICE_BONUS), "2");
        EXPECT_EQ(Text(&d, IDC_ENCMON_XP), "50");
        // The hit points are random, so the test counts the creatures in the text and leaves their
        // points alone.
        EXPECT_EQ(CreaturesIn(Text(&d, IDC_ENCMON_HIT_POINTS)), 1);

        // The weapons, then the magic weapons, in catalogue order: dice
        // only where the weapon has them, a bonus after the die.
        const auto lines = Lines(d.m_listWeapons);
        const int axe = LineNamed(d.m_listWeapons, "Battle axe");
        const int blowgun = LineNamed(d.m_listWeapons, "Blowgun");
        const int magicAxe = LineNamed(d.m_listWeapons, "Battle axe +2");
        // These three guard the indexing below: a name not found is -1, which turned into a size_t
        // would be far past the end of `lines`. An ASSERT that fails here leaves the lambda, not
        // the whole test.
        ASSERT_GE(axe, 0);
        ASSERT_GE(blowgun, 0);
        ASSERT_GE(magicAxe, 0);
        // Two plain weapons in order and then a magic one: with "Battle axe +2" after "Blowgun",
        // the list cannot be one alphabetical run of both kinds.
        EXPECT_LT(axe, blowgun);
        EXPECT_LT(blowgun, magicAxe);
        // Columns are separated by tabs and padded with blanks. A die without a bonus keeps the
        // room of one, "1d8   " against "1d8+2 " further down, so that the columns line up.
        EXPECT_EQ(
            lines[static_cast<std::size_t>(axe)],
            CString("Battle axe                              \tS     \t     1d8   \t 1d8   "));
        EXPECT_EQ(lines[static_cast<std::size_t>(blowgun)],
                  CString("Blowgun                                 \tP     "));
        // A heading without a type (the catalogue's "NONE") shows none.
        const int bow = LineNamed(d.m_listWeapons, "Bow");
        ASSERT_GE(bow, 0);
        EXPECT_EQ(lines[static_cast<std::size_t>(bow)],
                  CString("Bow                                     \t      "));
        EXPECT_EQ(
            lines[static_cast<std::size_t>(magicAxe)],
            CString("Battle axe +2                           \tS     \t     1d8+2 \t 1d8+2 "));

        // A weapon chosen is its name without the column's padding; a
        // number typed meanwhile stays.
        SetText(&d, IDC_ENCMON_ARMOR_CLASS, "3");
        // The armor class was typed before the weapon is chosen on purpose: a handler that
        // refilled the fields from the entry would put the old 7 back, and the check for "3" would
        // catch it.
        ChooseLineAt(d, d.m_listWeapons, axe);
        EXPECT_EQ(Text(&d, IDC_ENCMON_WEAPON), "Battle axe");
        EXPECT_EQ(Text(&d, IDC_ENCMON_ARMOR_CLASS), "3");

        // Every change of the number rolls all of them again.
        SetText(&d, IDC_ENCMON_NUMBER, "4");
        // The count has to be 4 and not 5: the creature rolled when the dialog opened is replaced,
        // not added to.
        EXPECT_EQ(CreaturesIn(Text(&d, IDC_ENCMON_HIT_POINTS)), 4);
        SavePicture(&d, "monster.png");
        ClickButton(&d, IDOK);
    });
    // DoModal runs the step above to its end, so the checks that follow see the entry as OK left
    // it. The last argument 0 means a new entry, for which the fields start from the monster's
    // record.
    EXPECT_EQ(RunMonsterDialog(encounter, entry, 0), IDOK);
    EXPECT_EQ(entry.m_nNumber, 4);
    EXPECT_EQ(entry.m_nArmorClass, 3);
    EXPECT_EQ(entry.m_nThac0, 19);
    EXPECT_EQ(entry.m_strWeapons, "Battle axe");
    EXPECT_EQ(CreaturesIn(entry.m_strHitPoints), 4);
    EXPECT_EQ(entry.m_strName, "Ash Wolf"); // the caller's
}

TEST_F(MonsterDlgsTest, AWeaponAnotherEntryUsesIsRefusedWhateverItsCaseOrPadding) {
    CUsrEnc encounter;
    // Differs from the catalogue's "Battle axe" both in case and in trailing blanks, so an exact
    // comparison of the two texts would let the duplicate through.
    AddEntry(encounter, "BATTLE AXE                              "); // kept padded
    AddEntry(encounter, "No Weapon");
    CUsrMon entry;
    ScriptedMessageBoxes boxes;
    // One box is expected although OK is clicked twice: the first click is refused, the second
    // goes through with another weapon.
    boxes.Expect(CEncMonsterDlg::kDuplicateWeapon);
    ModalScript script;
    script.Expect(IDD_ENC_MONSTER, [](CDialog& dialog) {
        auto& d = static_cast<CEncMonsterDlg&>(dialog);
        ChooseLineAt(d, d.m_listWeapons, LineNamed(d.m_listWeapons, "Battle axe"));
        ClickButton(&d, IDOK);
        // A refused OK must leave the dialog open with the focus on the weapon field, so that the
        // user can choose again at once.
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(vyx::test::HasFocus(&d, IDC_ENCMON_WEAPON));
        // "Battle axe +1" begins with the name that is in use, but it is another weapon: the check
        // compares whole names.
        ChooseLineAt(d, d.m_listWeapons, LineNamed(d.m_listWeapons, "Battle axe +1"));
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(RunMonsterDialog(encounter, entry, 0), IDOK);
    EXPECT_EQ(entry.m_strWeapons, "Battle axe +1");
    EXPECT_EQ(boxes.History().at(0).caption, "Duplicate Weapon Name");
}

TEST_F(MonsterDlgsTest, ASecondEntryKeepingNoWeaponIsAccepted) {
    CUsrEnc encounter;
    // "No Weapon" is exempt from the duplicate check; otherwise an encounter could hold only one
    // entry without a weapon. The new entry starts with that text, so clicking OK with nothing
    // changed is enough to test it.
    AddEntry(encounter, "No Weapon");
    CUsrMon entry;
    ModalScript script;
    script.Expect(IDD_ENC_MONSTER, [](CDialog& d) { ClickButton(&d, IDOK); });
    EXPECT_EQ(RunMonsterDialog(encounter, entry, 0), IDOK);
    EXPECT_EQ(entry.m_strWeapons, "No Weapon");
}

TEST_F(MonsterDlgsTest, EditModeShowsTheEntrySelectsItsWeaponAndKeepsItsHitPoints) {
    CUsrEnc encounter;
    // Both entries hold the same weapon once case and padding are set aside, a state the duplicate
    // check would refuse for a new entry. Editing must still accept it, because the entry keeps
    // the weapon it opened with.
    CUsrMon& other = AddEntry(encounter, "Battle axe +2");
    CUsrMon& entry = AddEntry(encounter, "battle axe +2                           ");
    entry.m_nNumber = 2;
    entry.m_nArmorClass = 5;
    entry.m_nThac0 = 17;
    // Two creatures, in step with the number 2 above. Opening in edit mode must show this text and
    // not a new roll, and the same text is expected after OK.
    entry.m_strHitPoints = " 1x9hp, 1x11hp,";
    ModalScript script;
    script.Expect(IDD_ENC_MONSTER, [](CDialog& dialog) {
        auto& d = static_cast<CEncMonsterDlg&>(dialog);
        EXPECT_EQ(Text(&d, IDC_ENCMON_NUMBER), "2");
        EXPECT_EQ(Text(&d, IDC_ENCMON_ARMOR_CLASS), "5");
        EXPECT_EQ(Text(&d, IDC_ENCMON_THAC0), "17");
        EXPECT_EQ(Text(&d, IDC_ENCMON_HIT_POINTS), " 1x9hp, 1x11hp,");
        // The entry's weapon is in lower case and padded, yet it selects the catalogue's line, so
        // the search for the line ignores both differences as well.
        EXPECT_EQ(d.m_listWeapons.GetCurSel(), LineNamed(d.m_listWeapons, "Battle axe +2"));
        // Output only: OK reads none of these.
        SetText(&d, IDC_ENCMON_XP, "20000000");
        // Text that is no number at all: if OK read this field, it could not accept the dialog.
        // The same goes for the experience field, set far above the other numbers here.
        SetText(&d, IDC_ENCMON_HIT_DICE, "x");
        ClickButton(&d, IDOK); // the weapon it opened with: no duplicate
    });
    EXPECT_EQ(RunMonsterDialog(encounter, entry, 1), IDOK);
    EXPECT_EQ(entry.m_strHitPoints, " 1x9hp, 1x11hp,");
    // The weapon goes back exactly as it was stored, with its own case and padding, and is not
    // replaced by the spelling of the selected catalogue line.
    EXPECT_EQ(entry.m_strWeapons, "battle axe +2                           ");
    EXPECT_EQ(other.m_strWeapons, "Battle axe +2");
}

TEST_F(MonsterDlgsTest, AnEntryWithoutWeaponTextIsStoredWithNoWeapon) {
    CUsrEnc encounter;
    // The entry has an empty weapon text, unlike a newly made CUsrMon, which starts with "No
    // Weapon". OK without any change must turn the one into the other.
    CUsrMon& entry = AddEntry(encounter, "");
    entry.m_nNumber = 1;
    entry.m_strHitPoints = " 1x3hp,";
    ModalScript script;
    script.Expect(IDD_ENC_MONSTER, [](CDialog& d) { ClickButton(&d, IDOK); });
    EXPECT_EQ(RunMonsterDialog(encounter, entry, 1), IDOK);
    EXPECT_EQ(entry.m_strWeapons, "No Weapon");
}

TEST_F(MonsterDlgsTest, AMonsterFoundNowhereGivesAnEmptyRecord) {
    CUsrEnc encounter;
    CUsrMon entry;
    ModalScript script;
    script.Expect(IDD_ENC_MONSTER, [](CDialog& d) {
        // The casts give the list a single element type, which the braces in a range-for need.
        for (int id : {int(IDC_ENCMON_ARMOR_CLASS), int(IDC_ENCMON_THAC0), int(IDC_ENCMON_HIT_DICE),
                       int(IDC_ENCMON_HIT_DICE_BONUS), int(IDC_ENCMON_XP)})
            EXPECT_EQ(Text(&d, id), "0") << id;
        // One creature is still rolled: no hit dice and no bonus make 0 points, so the text is one
        // creature of 0 and not empty.
        EXPECT_EQ(Text(&d, IDC_ENCMON_HIT_POINTS), " 1x0hp,");
        // A monster that is not found is shown like a default CMon, so the expected text is taken
        // from one and not written out here.
        EXPECT_EQ(Text(&d, IDC_ENCMON_SPECIAL_ATTACKS), CMon().GetSpecialAttacks());
        ClickButton(&d, IDCANCEL);
    });
    EXPECT_EQ(RunMonsterDialog(encounter, entry, 0, "Nobody At All"), IDCANCEL);
    // Cancel stores nothing, so the entry keeps the weapon text it was made with.
    EXPECT_EQ(entry.m_strWeapons, "No Weapon"); // untouched
}

TEST_F(MonsterDlgsTest, ANumberOutOfRangeIsReportedAndTheLastGoodOneShownAgain) {
    CUsrEnc encounter;
    CUsrMon entry;
    ScriptedMessageBoxes boxes;
    // The range in the text is the rule for the number: 0 and 10000000 are both accepted, and
    // 10000001 is the one value below that raises the box.
    boxes.Expect("Please enter an integer between 0 and 10000000.");
    ModalScript script;
    script.Expect(IDD_ENC_MONSTER, [](CDialog& d) {
        // Sets the last good value first. The refused 10000001 must bring back this 3, together
        // with hit points for three creatures.
        SetText(&d, IDC_ENCMON_NUMBER, "3");
        SetText(&d, IDC_ENCMON_NUMBER, "10000001");
        EXPECT_EQ(Text(&d, IDC_ENCMON_NUMBER), "3");
        EXPECT_EQ(CreaturesIn(Text(&d, IDC_ENCMON_HIT_POINTS)), 3);
        // The most a template may generate is taken.
        SetText(&d, IDC_ENCMON_NUMBER, "10000000");
        // The text counts equal totals together, as in "2x5hp", so ten million creatures still
        // make a text that can be shown and searched here.
        EXPECT_EQ(CreaturesIn(Text(&d, IDC_ENCMON_HIT_POINTS)), 10000000);
        // Zero is within the range: there is nothing to roll, the hit points are empty, and OK
        // stores the 0.
        SetText(&d, IDC_ENCMON_NUMBER, "0");
        EXPECT_EQ(Text(&d, IDC_ENCMON_HIT_POINTS), "");
        ClickButton(&d, IDOK);
    });
    EXPECT_EQ(RunMonsterDialog(encounter, entry, 0), IDOK);
    EXPECT_EQ(entry.m_nNumber, 0);
}

TEST_F(MonsterDlgsTest, ANewSpecialMonsterIsTheListsSecondMonsterWithItsRecordsNumbers) {
    CUsrEnc encounter;
    CUsrLeader leader;
    // A lookup of the test's own, so the expected numbers come from the record itself and need not
    // be repeated here for whichever monster is second in the sample.
    CEncounterServices services;
    ModalScript script;
    script.Expect(IDD_SPECIAL_MONSTER, [&](CDialog& dialog) {
        auto& d = static_cast<CSpecialMonsterDlg&>(dialog);
        EXPECT_EQ(d.GetWindowText(), "Special Monster");
        EXPECT_FALSE(d.m_narratorButton.IsWindowVisible());
        EXPECT_EQ(d.HelpRegions().GetCount(), 21);
        EXPECT_EQ(d.HelpRegions().HitTest(CPoint(600, 510)), 999153);
        EXPECT_EQ(d.m_listClasses.GetCount(), 32);
        EXPECT_EQ(Lines(d.m_listCategories).front(), "Wizard Spells");
        EXPECT_EQ(d.m_listCategories.GetCount(), 7);

        const auto monsters = Lines(d.m_listMonsters);
        ASSERT_GE(monsters.size(), 2u);
        // The order ignores case. The comparison is a strict "less than", so neighbours with equal
        // names also count as sorted.
        EXPECT_TRUE(std::is_sorted(
            monsters.begin(), monsters.end(),
            [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; }));
        const CString second = monsters[1];
        const CMon* record = services.FindMonster(second);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(d.m_listMonsters.GetCurSel(), 1);
        EXPECT_EQ(Text(&d, IDC_SPECIAL_NAME), second);
        EXPECT_EQ(Text(&d, IDC_SPECIAL_TYPE), second);
        // The type is in the leader while the dialog is still open, before OK; the other fields
        // are checked in the leader after the dialog has closed.
        EXPECT_EQ(leader.m_strMonsterType, second); // at once
        EXPECT_EQ(Text(&d, IDC_SPECIAL_ARMOR_CLASS), Number(record->m_nArmorClass));
        EXPECT_EQ(Text(&d, IDC_SPECIAL_THAC0), Number(record->m_nTHAC0));
        EXPECT_EQ(Text(&d, IDC_SPECIAL_HIT_DICE), Number(record->m_nHitDice));
        EXPECT_EQ(Text(&d, IDC_SPECIAL_XP), Number(record->m_nXP));
        EXPECT_EQ(Text(&d, IDC_SPECIAL_ATTACKS), record->GetSpecialAttacks());
        EXPECT_EQ(Text(&d, IDC_SPECIAL_COUNT), "1");
        EXPECT_EQ(CreaturesIn(Text(&d, IDC_SPECIAL_HIT_POINTS)), 1);

        // The level goes with a class; the empty line takes it back to 0.
        EXPECT_FALSE(vyx::test::IsEnabled(&d, IDC_SPECIAL_LEVEL));
        ChooseLineAt(d, d.m_listClasses, 8);
        EXPECT_EQ(Text(&d, IDC_SPECIAL_CLASS), "Mage");
        EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_SPECIAL_LEVEL));
        SetText(&d, IDC_SPECIAL_LEVEL, "7");
        ChooseLineAt(d, d.m_listClasses, 0);
        EXPECT_EQ(Text(&d, IDC_SPECIAL_LEVEL), "0");
        EXPECT_FALSE(vyx::test::IsEnabled(&d, IDC_SPECIAL_LEVEL));
        ChooseLineAt(d, d.m_listClasses, 17);
        SetText(&d, IDC_SPECIAL_LEVEL, "4");

        // A double click in a category's items adds to its list; one in
        // that list takes the line out.
        ChooseLineAt(d, d.m_listCategories, 1);
        // The search starts at -1, before the first line, so the whole list is covered. The
        // category chosen just above decides both what the catalogue list shows and which list a
        // double click adds to.
        const int axe = d.m_listCatalog.FindStringExact(-1, "Battle axe");
        ASSERT_GE(axe, 0);
        d.m_listCatalog.SetCurSel(axe);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SPECIAL_CATALOG, LBN_DBLCLK), 0);
        // The second double click adds the same weapon again: duplicates are allowed. One of the
        // two is taken out below, which is why the leader ends up with one battle axe.
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SPECIAL_CATALOG, LBN_DBLCLK), 0);
        EXPECT_EQ(Lines(d.m_listWeapons), (std::vector<CString>{"Battle axe", "Battle axe"}));
        d.m_listWeapons.SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SPECIAL_WEAPONS, LBN_DBLCLK), 0);
        ChooseLineAt(d, d.m_listCategories, 0);
        ASSERT_GT(d.m_listCatalog.GetCount(), 0);
        CString spell;
        d.m_listCatalog.GetText(0, spell);
        d.m_listCatalog.SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SPECIAL_CATALOG, LBN_DBLCLK), 0);
        EXPECT_EQ(Lines(d.m_listSpells), std::vector<CString>{spell});

        // Count 3, then 4: all four are rolled again.
        SetText(&d, IDC_SPECIAL_HIT_DICE, "3");
        // Dice and bonus are set before the random numbers are seeded, so the rolls caused by the
        // count use 3 dice and -2, the same arguments the test passes to RollHitPoints.
        SetText(&d, IDC_SPECIAL_HIT_DICE_BONUS, "-2");
        vyx::SeedRandom(77);
        SetText(&d, IDC_SPECIAL_COUNT, "3");
        SetText(&d, IDC_SPECIAL_COUNT, "4");
        CHitPointTally tally;
        // Replays the dialog's draws from the same seed: first the three creatures, whose text is
        // thrown away, then the four. Without the first call the second would start earlier in the
        // random sequence and give other totals.
        vyx::SeedRandom(77);
        RollHitPoints(tally, 3, 3, -2);
        EXPECT_EQ(Text(&d, IDC_SPECIAL_HIT_POINTS), RollHitPoints(tally, 4, 3, -2));
        EXPECT_EQ(CreaturesIn(Text(&d, IDC_SPECIAL_HIT_POINTS)), 4);

        // The blanks around the name are dropped when it is stored, while those inside it stay:
        // the leader is called "Grak the Tall".
        SetText(&d, IDC_SPECIAL_NAME, "  Grak the Tall  ");
        SetText(&d, IDC_SPECIAL_TREASURE_GOLD, "250");
        SavePicture(&d, "special-monster.png");
        ClickButton(&d, IDOK);
    });
    CSpecialMonsterDlg dialog;
    dialog.m_pEncounter = &encounter;
    dialog.m_pLeader = &leader;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(leader.m_strName, "Grak the Tall");
    EXPECT_EQ(leader.m_strClass, "Fighter/Cleric");
    EXPECT_EQ(leader.m_nLevel, 4);
    EXPECT_EQ(leader.m_nNumber, 4);
    EXPECT_EQ(leader.m_nHitDice, 3);
    EXPECT_EQ(leader.m_nHitDiceBonus, -2);
    EXPECT_EQ(leader.m_nTreasureGold, 250);
    EXPECT_EQ(CreaturesIn(leader.m_strHitPoints), 4);
    ASSERT_EQ(leader.m_weapons.GetSize(), 1);
    EXPECT_EQ(leader.m_weapons[0], "Battle axe");
    EXPECT_EQ(leader.m_spells.GetSize(), 1);
}

TEST_F(MonsterDlgsTest, AnEditedSpecialMonsterShowsItsEntryAndNeedsAName) {
    CUsrEnc encounter;
    CUsrLeader leader;
    leader.m_strName = "Old Grak";
    leader.m_strMonsterType = "Ash Wolf";
    leader.m_strClass = "Thief";
    leader.m_nNumber = 2;
    // No dice and a bonus of 5 give every creature exactly 5 points, so the rolled text is certain
    // to be " 2x5hp," for the two, without a seed.
    leader.m_nHitDice = 0;
    leader.m_nHitDiceBonus = 5;
    leader.m_nXp = 120;
    leader.m_armor.Add("Leather");
    ScriptedMessageBoxes boxes;
    // The boxes are listed in the order the step causes them: the blank name, the count of
    // 10000001, then the bonus of 1001.
    boxes.Expect(CSpecialMonsterDlg::kNameRequired);
    boxes.Expect("Please enter an integer between 0 and 10000000.");
    boxes.Expect("Please enter an integer between -1000 and 1000.");
    ModalScript script;
    script.Expect(IDD_SPECIAL_MONSTER, [](CDialog& dialog) {
        auto& d = static_cast<CSpecialMonsterDlg&>(dialog);
        // When an entry is edited, no line of the monster list is selected; the type comes from
        // the entry.
        EXPECT_EQ(d.m_listMonsters.GetCurSel(), -1);
        EXPECT_EQ(Text(&d, IDC_SPECIAL_NAME), "Old Grak");
        EXPECT_EQ(Text(&d, IDC_SPECIAL_TYPE), "Ash Wolf");
        EXPECT_EQ(Text(&d, IDC_SPECIAL_CLASS), "Thief");
        EXPECT_TRUE(vyx::test::IsEnabled(&d, IDC_SPECIAL_LEVEL)); // a class, level 0
        // No hit points kept: rolled from the entry's count and dice.
        EXPECT_EQ(Text(&d, IDC_SPECIAL_HIT_POINTS), " 2x5hp,");
        EXPECT_EQ(Lines(d.m_listArmor), std::vector<CString>{"Leather"});
        // A name of blanks only counts as no name.
        SetText(&d, IDC_SPECIAL_NAME, "   ");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_TRUE(vyx::test::HasFocus(&d, IDC_SPECIAL_NAME));
        SetText(&d, IDC_SPECIAL_NAME, "Grak");
        // A count out of range is never rolled: the last good one comes back.
        SetText(&d, IDC_SPECIAL_COUNT, "10000001");
        EXPECT_EQ(Text(&d, IDC_SPECIAL_COUNT), "2");
        EXPECT_EQ(Text(&d, IDC_SPECIAL_HIT_POINTS), " 2x5hp,");
        // One above the upper limit: OK reports it and the dialog stays open. The lower limit of
        // -1000, set next, is accepted.
        SetText(&d, IDC_SPECIAL_HIT_DICE_BONUS, "1001");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        SetText(&d, IDC_SPECIAL_HIT_DICE_BONUS, "-1000");
        ClickButton(&d, IDOK);
    });
    CSpecialMonsterDlg dialog;
    dialog.m_pEncounter = &encounter;
    dialog.m_pLeader = &leader;
    dialog.m_bEditing = 1;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(leader.m_strName, "Grak");
    EXPECT_EQ(leader.m_nHitDiceBonus, -1000);
    EXPECT_EQ(leader.m_strHitPoints, " 2x5hp,"); // the roll at open: no count change since
    EXPECT_EQ(leader.m_nXp, 120);
}

// A template whose file holds values beyond its dialogs' ranges is held to
// them as it is read: every entry generated from it opens in its own dialog
// and is confirmed unchanged.
TEST_F(MonsterDlgsTest, EntriesGeneratedFromAHeldTemplateAreConfirmedUnchanged) {
    // Far above the limits of the number fields, yet still within an int, so the file can hold it.
    // Reading has to bring it down to a value the dialogs accept.
    constexpr int kHuge = 2000000000;
    CopyPictures({"Enc9.bmp"});
    CEnc file;
    file.m_strName = "Wolf Lords";
    file.m_monsters.Add("Ash Wolf");
    file.m_nMinAppearing = file.m_nMaxAppearing = 20;
    auto* lord = new CLeader;
    lord->m_strName = CString('G', 150);
    lord->m_strMonsterType = "Ash Wolf";
    // The least and the greatest number are equal here and for the wolves, which leaves chance no
    // say in how many appear.
    lord->m_nMinAppearing = lord->m_nMaxAppearing = 1;
    lord->m_nArmorClass = lord->m_nThac0 = lord->m_nXp = lord->m_nTreasureGold = kHuge;
    lord->m_nLevelFrom1 = lord->m_nLevelTo1 = kHuge;
    file.m_leaders.Add(lord);
    auto* bones = new CItem;
    bones->m_strName = CString('B', 60);
    // One for each monster at 100 percent, so the item is certain to be generated; the test needs
    // exactly one entry to open.
    bones->m_nPerMonsters = 1;
    bones->m_nPercent = 100;
    bones->m_nNumber = bones->m_nMaxNumber = bones->m_nGoldValue = kHuge;
    file.m_items.Add(bones);
    CEnc read;
    // Writes the template and reads it into another object. The values are held to their ranges in
    // the reading, so generating from `file` directly would test nothing.
    ReadBack(file, read);
    vyx::SeedRandom(7);
    CUsrEnc encounter;
    encounter.Generate(read);
    ASSERT_EQ(encounter.m_leaders.GetSize(), 1);
    ASSERT_EQ(encounter.m_items.GetSize(), 1);

    ScriptedMessageBoxes boxes; // no value is refused
    ModalScript script;
    script.Expect(IDD_SPECIAL_MONSTER, [](CDialog& d) {
        ClickButton(&d, IDOK);
        EXPECT_TRUE(d.HasEnded());
    });
    script.Expect(IDD_ENC_ITEM, [](CDialog& d) {
        ClickButton(&d, IDOK);
        EXPECT_TRUE(d.HasEnded());
    });
    auto& leader = EntryAt<CUsrLeader>(encounter.m_leaders, 0);
    // make_tuple copies the values, so this is a snapshot. The dialog writes through `leader`, and
    // comparing that with references to itself would always succeed.
    const auto before = std::make_tuple(leader.m_strName, leader.m_nArmorClass, leader.m_nThac0,
                                        leader.m_nXp, leader.m_nTreasureGold, leader.m_nLevel,
                                        leader.m_nNumber, leader.m_nHitDice);
    CSpecialMonsterDlg special;
    special.m_pEncounter = &encounter;
    special.m_pLeader = &leader;
    special.m_bEditing = 1;
    EXPECT_EQ(special.DoModal(), IDOK);
    EXPECT_EQ(std::make_tuple(leader.m_strName, leader.m_nArmorClass, leader.m_nThac0, leader.m_nXp,
                              leader.m_nTreasureGold, leader.m_nLevel, leader.m_nNumber,
                              leader.m_nHitDice),
              before);
    auto& item = EntryAt<CItem>(encounter.m_items, 0);
    const auto itemBefore = std::make_tuple(item.m_strName, item.m_nNumber, item.m_nGoldValue);
    CEncItemDlg detail;
    detail.m_pItem = &item;
    EXPECT_EQ(detail.DoModal(), IDOK);
    EXPECT_EQ(std::make_tuple(item.m_strName, item.m_nNumber, item.m_nGoldValue), itemBefore);
    // No box may have appeared: a value outside a dialog's range would have been reported on OK.
    EXPECT_TRUE(boxes.History().empty());
}

// Each number field of the two dialogs shows the widest value it accepts whole.
TEST_F(MonsterDlgsTest, NumberFieldsShowTheWidestValueTheyAcceptWhole) {
    // The widest value is the one with the most characters, which may be the lower limit: "-99"
    // takes the room of its sign too.
    const std::pair<UINT, const char*> monsterFields[] = {{IDC_ENCMON_THAC0, "-99"},
                                                          {IDC_ENCMON_ARMOR_CLASS, "-99"},
                                                          {IDC_ENCMON_NUMBER, "10000000"}};
    const std::pair<UINT, const char*> specialFields[] = {
        {IDC_SPECIAL_COUNT, "10000000"},  {IDC_SPECIAL_LEVEL, "10000"},
        {IDC_SPECIAL_HIT_DICE, "1000"},   {IDC_SPECIAL_HIT_DICE_BONUS, "-1000"},
        {IDC_SPECIAL_ARMOR_CLASS, "-99"}, {IDC_SPECIAL_THAC0, "-99"},
        {IDC_SPECIAL_XP, "2147483647"},   {IDC_SPECIAL_TREASURE_GOLD, "1000000000"}};
    ModalScript script;
    // The steps capture the arrays by reference and run later, inside the two DoModal calls at the
    // end, so the arrays must live until then. Both steps end with Cancel, so nothing is stored.
    script.Expect(IDD_ENC_MONSTER, [&](CDialog& d) {
        for (const auto& [id, widest] : monsterFields)
            EXPECT_TRUE(ShowsWhole(d, id, widest)) << id << " " << widest;
        ClickButton(&d, IDCANCEL);
    });
    script.Expect(IDD_SPECIAL_MONSTER, [&](CDialog& d) {
        for (const auto& [id, widest] : specialFields)
            EXPECT_TRUE(ShowsWhole(d, id, widest)) << id << " " << widest;
        ClickButton(&d, IDCANCEL);
    });
    CUsrEnc encounter;
    CUsrMon entry;
    entry.m_strName = "Ash Wolf";
    RunMonsterDialog(encounter, entry, 0);
    CUsrLeader leader;
    CSpecialMonsterDlg special;
    special.m_pEncounter = &encounter;
    special.m_pLeader = &leader;
    special.DoModal();
}
