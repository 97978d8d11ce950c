// The encounter dialog's rules: lines, totals, a leader's base monster, the
// weapon list, the duplicate checks, hit points and the letters of a new
// treasure roll, with monsters and templates of the test's own.

#include "encounters/engine/encounter_dialog_rules.h"
#include "platform/testing/scripted_random.h"
#include "services_double.h"

#include <gtest/gtest.h>

namespace {

// Ten pixels per character.
int TenPerCharacter(const CString& text) {
    // A fixed width makes each cut predictable: 165 pixels hold sixteen characters, since a
    // seventeenth would reach 170.
    return text.GetLength() * 10;
}

// Nothing here deletes the entry: the encounter's list keeps the pointer, and the reference
// returned is to that same object, so a test can go on changing it after it is listed.
CUsrMon& AddEntry(CUsrEnc& encounter, const char* name, int number, const char* weapon) {
    auto* entry = new CUsrMon;
    entry->m_strName = name;
    entry->m_nNumber = number;
    entry->m_strWeapons = weapon;
    encounter.m_monsters.Add(entry);
    return *entry;
}

// The name starts as "Chief" and no weapons or hit points are set; a test that needs another name
// overwrites it through the returned reference, which is the object already in the list.
CUsrLeader& AddLeader(CUsrEnc& encounter, const char* type, int number, int xp, int gold) {
    auto* leader = new CUsrLeader;
    leader->m_strName = "Chief";
    leader->m_strMonsterType = type;
    leader->m_nNumber = number;
    leader->m_nXp = xp;
    leader->m_nTreasureGold = gold;
    encounter.m_leaders.Add(leader);
    return *leader;
}

// The attack count and damage text come from the Marsh Troll, while the XP is the Bog Imp's 35
// times the entry's 4, so 140. The two records hold different values so that a mix-up of the two
// shows in the line.
TEST(EncounterDialogRules, MonsterLineTakesAttacksFromTheMainMonsterAndXpFromItsOwn) {
    FakeEncounterServices services;
    CMon& main = services.Add("Marsh Troll", 6);
    main.m_attacks[0].nFewest = 3;
    main.SetDamageText("1d4/1d4/2d6 claws and a bite that keeps biting");
    services.Add("Bog Imp", 1).m_nXP = 35;
    CUsrEnc encounter;
    const CUsrMon& entry = AddEntry(encounter, "Bog Imp", 4, "Short Spear");

    // The entry's own record goes before the main monster's. Swapped, the line would show the Bog
    // Imp's attacks and the Marsh Troll's XP.
    const CString line =
        FormatMonsterLine(entry, MonsterOrEmpty(services, "Bog Imp"),
                          MonsterOrEmpty(services, "Marsh Troll"), TenPerCharacter);
    // The damage text is cut to 180 pixels, the names to 165.
    EXPECT_EQ(line, CString("   4\tBog Imp\tShort Spear\t   3\t1d4/1d4/2d6 claws \t 140"));
}

// A text is shortened until it fits and gets no ellipsis. When not even one character fits, as
// with "abc" in 5 pixels, the result is empty rather than one character too wide.
TEST(EncounterDialogRules, TextsAreCutAtTheirWidthOneCharacterAtATime) {
    struct Case {
        const char* text;
        int maxWidth;
        const char* shown;
    };
    const Case cases[] = {
        {"Sixteen letters!!", 165, "Sixteen letters!"}, // 170 px: one character off
        {"Sixteen letters!", 165, "Sixteen letters!"},  // 160 px fits
        {"abc", 5, ""},
        {"", 165, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenToWidth(c.text, c.maxWidth, TenPerCharacter), CString(c.shown)) << c.text;
}

// An unknown name must give the values of a newly made record, both on screen and in the totals,
// where such a monster adds nothing.
TEST(EncounterDialogRules, AMonsterFoundNowhereShowsAnEmptyRecord) {
    FakeEncounterServices services;
    CMon& main = services.Add("Marsh Troll", 6);
    main.m_attacks[0].nFewest = 3;
    main.m_nXP = 420;
    // A known monster first, then an unknown one: nothing of the first stays.
    EXPECT_EQ(MonsterOrEmpty(services, "Marsh Troll").m_nXP, 420);
    const CMon& unknown = MonsterOrEmpty(services, "Nobody Known");
    // Comparing with a new record keeps the test right if the defaults of CMon change.
    const CMon fresh;
    EXPECT_EQ(unknown.m_nXP, 0);
    EXPECT_EQ(unknown.m_attacks[0].nFewest, fresh.m_attacks[0].nFewest);
    EXPECT_EQ(unknown.GetDamageText(), fresh.GetDamageText());

    CUsrEnc encounter;
    AddEntry(encounter, "Marsh Troll", 2, "No Weapon");
    AddEntry(encounter, "Nobody Known", 5, "No Weapon");
    // Two trolls at 420 give 840, and the five unknown creatures add 5 x 0.
    EXPECT_EQ(ComputeTotalXP(encounter, services), 840);
}

// The monster's record supplies only the attacks and the damage text. The XP is the leader's own
// 1400 times 2, so it stays 2800 when there is no record.
TEST(EncounterDialogRules, LeaderLineUsesItsMonsterAndItsOwnXp) {
    CMon giant;
    giant.m_attacks[0].nFewest = 2;
    giant.SetDamageText("2d4 fists");
    CUsrEnc encounter;
    CUsrLeader& leader = AddLeader(encounter, "Hill Giant", 2, 1400, 0);
    // The leader's name column is wider than the monster list's 165 pixels: seventeen characters,
    // 170 pixels, are kept here, and the space after them would make 180.
    leader.m_strName = "A chieftain whose name runs on";
    EXPECT_EQ(FormatLeaderLine(leader, &giant, TenPerCharacter),
              CString("   2\tA chieftain whose\t   2\t2d4 fists\t2800"));
    // A null record is accepted and shows 0 attacks and an empty damage column; the tabs stay, so
    // the XP keeps its place.
    EXPECT_EQ(FormatLeaderLine(leader, nullptr, TenPerCharacter),
              CString("   2\tA chieftain whose\t   0\t\t2800"));
}

// Copper counts 1 per 500, silver 1 per 10 and platinum 5 each. The remainders are dropped coin by
// coin: 999 copper and 19 silver give 1 + 1 = 2, where adding the fractions first would give 3.
TEST(EncounterDialogRules, TotalGoldCutsEachCoinOnItsOwn) {
    struct Case {
        int copper, silver, gold, platinum, art, gems;
        std::int64_t total;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0},     {499, 0, 0, 0, 0, 0, 0},    {500, 0, 0, 0, 0, 0, 1},
        {999, 19, 0, 0, 0, 0, 2},  {0, 0, 7, 3, 100, 50, 172}, {0, 9, 0, 0, 0, 0, 0},
        {1000, 10, 1, 1, 0, 0, 9},
    };
    for (const Case& c : cases) {
        CUsrEnc encounter;
        CTrea& t = encounter.m_treasure;
        t.m_copper = c.copper;
        t.m_silver = c.silver;
        t.m_gold = c.gold;
        t.m_platinum = c.platinum;
        t.m_artValue = c.art;
        t.m_gemValue = c.gems;
        EXPECT_EQ(ComputeTotalGold(encounter), c.total) << c.copper << " cp " << c.silver << " sp";
    }
}

// Leaders count by their number in both totals. The XP is 3 x 200 from the leader's own value, 4 x
// 120 from the wolves' record and 500 for magic, so 1580.
TEST(EncounterDialogRules, TotalsCountLeadersByNumberInSixtyFourBits) {
    FakeEncounterServices services;
    services.Add("Ash Wolf", 3).m_nXP = 120;
    CUsrEnc encounter;
    encounter.m_treasure.m_gold = 10;
    encounter.m_treasure.m_magicXP = 500;
    AddLeader(encounter, "Ash Wolf", 3, 200, 25);
    AddEntry(encounter, "Ash Wolf", 4, "No Weapon");
    EXPECT_EQ(ComputeTotalGold(encounter), 10 + 75);
    EXPECT_EQ(ComputeTotalXP(encounter, services), 600 + 480 + 500);

    // This leader takes the gold far past 32 bits, to 10,000,000,000,000,085, so a sum kept in an
    // int anywhere on the way would show.
    AddLeader(encounter, "Ash Wolf", 10000000, 2147483647, 1000000000);
    const std::int64_t gold = ComputeTotalGold(encounter);
    // One factor must be 64-bit before the multiplication; as two ints the product would overflow.
    EXPECT_EQ(gold, 85 + std::int64_t{10000000} * 1000000000);
    // ShownNumber holds a total at the largest int and leaves a smaller one alone, whereas
    // TotalText below prints the whole value.
    EXPECT_EQ(ShownNumber(gold), 2147483647);
    EXPECT_EQ(ShownNumber(1580), 1580);
    // The fields and the sheet show a total whole.
    EXPECT_EQ(TotalText(gold), "10000000000000085");
}

TEST(EncounterDialogRules, TabStopsFollowTheBaseUnit) {
    EXPECT_EQ(MonsterListTabStops(8), (std::array<int, 5>{35, 135, 235, 260, 380}));
    // The first four stops scale by 8 / 10, as 35 becomes 28 and 260 becomes 208. The last does
    // not: scaling 380 would give 304, not 289.
    EXPECT_EQ(MonsterListTabStops(10), (std::array<int, 5>{28, 108, 188, 208, 289}));
    EXPECT_EQ(LeaderListTabStops(8), (std::array<int, 4>{35, 140, 175, 290}));
    EXPECT_EQ(NameListTabStop(8), 90);
    EXPECT_EQ(WeaponListTabStops(8), (std::array<int, 3>{162, 181, 225}));
    // A smaller unit moves the weapon stops outward, but by less than the proportion: 162 x 8 / 7
    // would be 185, not 171.
    EXPECT_EQ(WeaponListTabStops(7), (std::array<int, 3>{171, 192, 242}));
}

// The name is padded or cut to 40 characters before the first tab, and WeaponOfLine takes that
// padding off again. A die of count 0 leaves its column out altogether, as for the net. A bonus of
// 0 is not printed, and a negative one brings its own minus sign.
TEST(EncounterDialogRules, WeaponLinesShowDiceOnlyWhenTheWeaponHasThem) {
    EXPECT_EQ(FormatDieText(8, 0), CString("8"));
    EXPECT_EQ(FormatDieText(10, 1), CString("10+1"));
    EXPECT_EQ(FormatDieText(6, -2), CString("6-2"));
    EXPECT_EQ(FormatWeaponLine("Long Sword", " S ", {1, 8, 0}, {1, 12, 0}),
              CString("Long Sword                              \t S    \t     1d8   \t 1d12  "));
    EXPECT_EQ(FormatWeaponLine("Net", "", {0, 0, 0}, {0, 0, 0}),
              CString("Net                                     \t      "));
    const CString line = FormatWeaponLine("A Very Long Weapon Name That Will Not Fit At All", "P",
                                          {2, 4, 1}, {3, 6, 0});
    // Forty characters of the name and the tab make 41. What was cut is lost, so WeaponOfLine can
    // return only the shortened name.
    EXPECT_EQ(line.Left(41), CString("A Very Long Weapon Name That Will Not Fi\t"));
    EXPECT_EQ(WeaponOfLine(line), CString("A Very Long Weapon Name That Will Not Fi"));
    EXPECT_EQ(WeaponOfLine(FormatWeaponLine("Long Sword", "S", {1, 8, 0}, {1, 12, 0})),
              CString("Long Sword"));
}

// The check depends on the weapon held when the dialog opened: keeping it is accepted even if
// another entry has it, while changing to a held one is refused. "No Weapon" gets no exemption
// when it is newly chosen, as the last case shows.
TEST(EncounterDialogRules, AWeaponIsADuplicateOnlyWhenNewlyChosenAndHeldElsewhere) {
    CUsrEnc encounter;
    // The held name carries list padding, so the comparison must trim both sides.
    AddEntry(encounter, "Ash Wolf", 2, "Long Sword                              ");
    AddEntry(encounter, "Ash Wolf", 2, "No Weapon");
    struct Case {
        const char* weapon;
        const char* atOpen;
        bool duplicate;
    };
    const Case cases[] = {
        {"long sword", "No Weapon", true},   // padding and case do not hide it
        {"Long Sword", "Long Sword", false}, // kept as it opened
        {"No Weapon", "No Weapon", false},   // a second new entry keeps the default
        {"Club", "No Weapon", false},        {"NO WEAPON ", "Club", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsDuplicateWeapon(encounter, c.weapon, c.atOpen), c.duplicate) << c.weapon;
}

TEST(EncounterDialogRules, HitPointsAreRolledPerCreatureFromAClearedTally) {
    CHitPointTally tally;
    // A count left over from earlier use; the text below must not contain a creature with 50
    // points.
    tally.Count(50);
    // 1 hit die, bonus -3: rolls of 1 and 3 give 0, a roll of 8 gives 5.
    vyx::ScriptRandom({0, 2, 7});
    EXPECT_EQ(RollHitPoints(tally, 3, 1, -3), CString(" 2x0hp, 1x5hp,"));
    // No creatures means no rolls and an empty text, without the counts of the call before.
    EXPECT_EQ(RollHitPoints(tally, 0, 1, 0), CString(""));
}

// Only case is ignored here. Spaces count, so a trailing one makes a different line, unlike in the
// weapon and name checks.
TEST(EncounterDialogRules, AChosenLineIsFoundInAnyCase) {
    CStringArray chosen;
    chosen.Add("Pit Trap");
    EXPECT_TRUE(HoldsLine(chosen, "PIT TRAP"));
    EXPECT_FALSE(HoldsLine(chosen, "Pit Trap "));
    EXPECT_FALSE(HoldsLine(CStringArray(), "Pit Trap"));
}

TEST(EncounterDialogRules, OkNamesTheEncounterUnlessEmptyOrAnothersName) {
    // The list also holds the encounter's own name, so the check has to recognise that name itself
    // before it treats a listed one as a duplicate.
    const auto listed = [](const CString& name) {
        return name.CompareNoCase("Hill Clan Toll") == 0 ||
               name.CompareNoCase("Drowned Ferryman") == 0;
    };
    struct Case {
        const char* typed;
        EncounterNameCheck check;
    };
    const Case cases[] = {
        {"   ", EncounterNameCheck::missing},
        {"hill clan TOLL", EncounterNameCheck::duplicate},    // another's, other case
        {" Drowned Ferryman ", EncounterNameCheck::accepted}, // unchanged
        {"DROWNED FERRYMAN", EncounterNameCheck::accepted},   // case only
        {"Ferry at Dusk", EncounterNameCheck::accepted},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckEncounterName(c.typed, "Drowned Ferryman", listed), c.check) << c.typed;
}

// Names are trimmed before they are compared and stored, so the padded first name is kept as "Mira
// Vell". Adding or removing returns whether the list changed.
TEST(EncounterDialogRules, AnNpcIsAttachedOnceWhateverItsCase) {
    CUsrEnc encounter;
    EXPECT_TRUE(AttachNpcName(encounter, " Mira Vell "));
    EXPECT_FALSE(AttachNpcName(encounter, "MIRA VELL"));
    EXPECT_TRUE(AttachNpcName(encounter, "Oskar"));
    ASSERT_EQ(encounter.m_npcs.GetSize(), 2);
    EXPECT_EQ(encounter.m_npcs[0], CString("Mira Vell"));
    EXPECT_FALSE(RemoveNpcName(encounter, "Nobody"));
    EXPECT_TRUE(RemoveNpcName(encounter, "mira vell "));
    ASSERT_EQ(encounter.m_npcs.GetSize(), 1);
    EXPECT_EQ(encounter.m_npcs[0], CString("Oskar"));
}

// The expected counts follow from this setup: four wolves with 2 of A give 8, two Wolf Lord
// leaders with 1 of C give 2, and the template "Wolf Pack" adds 3 of B.
class NewTreasureLetters : public ::testing::Test {
protected:
    void SetUp() override {
        services.Add("Ash Wolf", 3).m_nTreasure[0] = 2;  // A
        services.Add("Wolf Lord", 5).m_nTreasure[2] = 1; // C
        AddEntry(encounter, "Ash Wolf", 4, "No Weapon");
        AddLeader(encounter, "Wolf Lord", 2, 0, 0);
        // A successful roll must clear this count, and a refused one must leave it as it is.
        encounter.m_letterCounts[25] = 9; // what generation gathered
    }
    bool Gather() { return GatherNewTreasureLetters(encounter, services, database); }

    FakeEncounterServices services;
    CUsrEnc encounter;
    CString asked;
    // The lookup compares exactly and records what it was asked, so a template name passed on with
    // its spaces would not be found.
    TemplateLookup database = [this](const CString& name, CEnc& found) -> BOOL {
        asked = name;
        if (name != "Wolf Pack")
            return FALSE;
        found.m_letterCounts[1] = 3; // B
        return TRUE;
    };
};

// The second roll must give the first one's counts. Adding onto them would make A 16, B 6 and C 4.
TEST_F(NewTreasureLetters, StartFromTheTemplatesLettersEachRoll) {
    encounter.m_strTemplateName = " Wolf Pack ";
    ASSERT_TRUE(Gather());
    ASSERT_TRUE(Gather());
    EXPECT_EQ(asked, CString("Wolf Pack"));
    EXPECT_EQ(encounter.m_letterCounts[0], 8);
    EXPECT_EQ(encounter.m_letterCounts[1], 3);
    EXPECT_EQ(encounter.m_letterCounts[2], 2);
    EXPECT_EQ(encounter.m_letterCounts[25], 0);
}

// A template that cannot be looked up does not stop the roll: it succeeds with the letters of the
// monsters and leaders alone.
TEST_F(NewTreasureLetters, CustomOrUnknownTemplatesStartFromZero) {
    for (const char* name : {"custom", "Installed Only"}) {
        encounter.m_strTemplateName = name;
        ASSERT_TRUE(Gather());
        ASSERT_TRUE(Gather()); // a second roll does not add again
        EXPECT_EQ(encounter.m_letterCounts[0], 8) << name;
        EXPECT_EQ(encounter.m_letterCounts[1], 0) << name;
        EXPECT_EQ(encounter.m_letterCounts[2], 2) << name;
    }
}

// A name of spaces counts as empty. The roll is refused before the counts are touched, so the 9
// stays and the wolves' A is not added.
TEST_F(NewTreasureLetters, AnEmptyTemplateNameWithMonstersChangesNothing) {
    encounter.m_strTemplateName = "  ";
    EXPECT_FALSE(Gather());
    EXPECT_EQ(encounter.m_letterCounts[25], 9);
    EXPECT_EQ(encounter.m_letterCounts[0], 0);
}

// Two billion leaders with 1 of C still fit an int. Two billion wolves with 2 of A make
// 4,000,000,000, which is held at 2147483647 instead of wrapping to a negative count.
TEST_F(NewTreasureLetters, AreHeldWithinThirtyTwoBits) {
    encounter.m_strTemplateName = "CUSTOM";
    EntryAt<CUsrLeader>(encounter.m_leaders, 0).m_nNumber = 2000000000;
    ASSERT_TRUE(Gather());
    EXPECT_EQ(encounter.m_letterCounts[2], 2000000000);
    EntryAt<CUsrMon>(encounter.m_monsters, 0).m_nNumber = 2000000000;
    ASSERT_TRUE(Gather());
    EXPECT_EQ(encounter.m_letterCounts[0], 2147483647);
}

} // namespace
