// The gear steps: nonweapon and weapon proficiencies, armour, weapons,
// equipment, money, gems and magic items, name, alignment and the
// inventory lines, with pinned dice on a small catalogue.
#include "gear_fixture.h"

#include "npc/generator/npc_gear_tables.h"
#include "platform/testing/scripted_random.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

using namespace chargen;

namespace {

// Each line starts with its cost, and atoi stops at the first character that is no digit: "1 Speak
// Common" adds 1 and "0 Speak Regional" adds 0.
int CostOf(const std::vector<CString>& lines) {
    return std::accumulate(lines.begin(), lines.end(), 0,
                           [](int sum, const CString& line) { return sum + std::atoi(line); });
}

// A scripted 0 is what d(N, 1) gives for any N, so each die comes up 1 and passes its percentage
// chance. The script may be longer than the draws made, so tests using it do not check what is
// left.
std::vector<int> AllSucceed(int draws) {
    return std::vector<int>(static_cast<std::size_t>(draws), 0);
}

} // namespace

TEST_F(GearTest, NonweaponProficienciesTakeTheFirstAffordableRowsOfTheirGroups) {
    // A Human Fighter 1 of Intelligence 10 has 2 + 3 slots; either stride
    // reaches the same four rows.
    for (int stride : {1, 2}) {
        Gear("Human", "Fighter", {1});
        gen().m_nInt = 10;
        // The one die drawn picks the stride. The expected lines cost 1 + 0 + 1 + 1 + 1 + 1 = 5,
        // which spends the 2 + 3 slots exactly.
        vyx::ScriptRandom({d(2, stride)});
        gen().ChooseNonweaponProficiencies();
        EXPECT_EQ(Strings(gen().m_saNonweaponProfs),
                  (std::vector<CString>{"1 Speak Common", "0 Speak Regional", "1 Mountaineering",
                                        "1 Navigation", "1 Rope Use", "1 Hunting"}))
            << "stride " << stride;
    }
    // A Mage 1 of Intelligence 9: 2 + 4 slots, Reading/Writing first.
    Gear("Human", "Mage", {1});
    gen().m_nInt = 9;
    vyx::ScriptRandom({d(2, 1)});
    gen().ChooseNonweaponProficiencies();
    // The costs are 1 for Speak Common, 0 for Speak Regional and 1 for each of the five others, 6
    // in all for the 2 + 4 slots.
    EXPECT_EQ(
        Strings(gen().m_saNonweaponProfs),
        (std::vector<CString>{"1 Speak Common", "0 Speak Regional", "1 Reading/Writing",
                              "1 Religion", "1 Navigation", "1 Rope Use", "1 Languages, Ancient"}));
    // A dual class sums its groups: 2 + (3 + 0) + (4 + 0).
    Gear("Human", "Fighter/Mage", {2, 1}, true);
    gen().m_nInt = 9;
    vyx::ScriptRandom({d(2, 1)});
    gen().ChooseNonweaponProficiencies();
    EXPECT_EQ(CostOf(Strings(gen().m_saNonweaponProfs)), 9);
}

TEST_F(GearTest, NonweaponProficienciesGiveTheFreeEntriesOnceAndSkipTheirRows) {
    // A line in present must occur exactly once and a line in absent not at all. The Ranger has
    // Tracking free as "0 Tracking", so the paid row "2 Tracking" must be skipped.
    struct Case {
        const char* race;
        const char* classText;
        std::vector<CString> present, absent;
    } cases[] = {
        {"Human", "Ranger", {"0 Tracking"}, {"2 Tracking"}},
        {"Human", "Bard", {}, {"1 Musical Instrument"}},
        {"Dwarf", "Druid", {"0 Speak Dwarf", "0 Speak Secret Druid", "1 Religion"}, {}},
        {"Elf", "Cleric/Mage", {"0 Speak Elf", "1 Reading/Writing", "1 Religion"}, {}},
    };
    for (const Case& c : cases) {
        Gear(c.race, c.classText, {1, 1});
        gen().m_nInt = 25; // 18 slots or more: stride 1, no die
        gen().ChooseNonweaponProficiencies();
        const std::vector<CString> lines = Strings(gen().m_saNonweaponProfs);
        for (const CString& line : c.present)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << c.classText << line;
        for (const CString& line : c.absent)
            EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 0) << c.classText << line;
        // This looks for the bare name whatever its cost, so a free and a paid line for the same
        // proficiency would count as two and fail.
        for (const char* once : {"Reading/Writing", "Religion", "Tracking"}) {
            EXPECT_LE(std::count_if(lines.begin(), lines.end(),
                                    [&](const CString& l) { return l.Find(once) >= 0; }),
                      1)
                << c.classText << " " << once;
        }
    }
}

TEST_F(GearTest, WeaponListsHoldAColumnBestRankFirstEachNameOnce) {
    Gear("Human", "Fighter", {1});
    // The call fills two work lists from one column: m_lstWorkA with the melee weapons and
    // m_lstWorkB with the missile weapons, both with rank 0 at index 0.
    gen().FillWeaponLists(1);
    const auto& missile = gen().m_lstWorkB;
    const auto& melee = gen().m_lstWorkA;
    const char* firstMissiles[] = {"Light crossbow",
                                   "Heavy crossbow",
                                   "Composite long bow",
                                   "Long bow",
                                   "Composite short bow",
                                   "Short bow",
                                   "Javelin",
                                   "Sling  "};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(missile.At(i).text, firstMissiles[i]);
    EXPECT_EQ(melee.At(0).text, "Long sword");
    EXPECT_EQ(melee.At(2).text, "Halberd");
    EXPECT_EQ(missile.Count(), 18);
    for (const auto& entry : melee.Entries())
        EXPECT_FALSE(missile.Contains(entry.text)) << entry.text.c_str();
    // The missile list keeps all 18 of its names, so the three shared ones are dropped from the
    // melee list, which holds 61 - 3 = 58. The total is 76.
    EXPECT_EQ(melee.Count() + missile.Count(), 61 + 18 - 3) << "Club, Dart and Knife once";

    // A dual-class Fighter/Cleric: the Cleric's column, then the Fighter's.
    Gear("Human", "Fighter/Cleric", {2, 1}, true);
    vyx::ScriptRandom(AllSucceed(40));
    gen().ChooseWeaponProficiencies();
    // The Cleric's column ranks four missile weapons, which take indices 0 to 3. Index 4 is
    // therefore the first of the Fighter's column, the Light crossbow.
    EXPECT_EQ(gen().m_lstWorkB.At(0).text, "Sling  ");
    EXPECT_EQ(gen().m_lstWorkB.At(4).text, "Light crossbow");
    EXPECT_EQ(gen().m_lstWorkA.At(0).text, "Footman's mace");
}

TEST_F(GearTest, WeaponProficienciesSpendTheirSlots) {
    // Gives the slots spent on specialisations alone. The blank in " bow" matters: "Long bow"
    // contains it and costs 2, while "Light crossbow" does not and costs 1.
    auto specCost = [](const CStringArray& specs) {
        int cost = 0;
        for (int i = 0; i < specs.GetSize(); ++i)
            cost += specs[i].Find(" bow") >= 0 ? 2 : 1;
        return cost;
    };
    // A Human Fighter 1 (4 slots, column 1): the worst melee weapon taken at
    // 15% costs two slots with its specialisation; a single missile weapon
    // is all a Fighter below 7 takes.
    Gear("Human", "Fighter", {1});
    // The first die takes the worst melee weapon at the limit of its 15% chance, the second takes
    // the first missile weapon. Each costs one slot plus one for its specialisation, 2 + 2 = 4, so
    // the slots are spent.
    vyx::ScriptRandom({d(100, 15), d(100, 80)});
    gen().ChooseWeaponProficiencies();
    // The worst weapon is read from the end of the work list, which the choice leaves filled.
    const CString worst = gen().m_lstWorkA.At(gen().m_lstWorkA.Count() - 1).text;
    EXPECT_EQ(Strings(gen().m_saWeaponProfs), (std::vector<CString>{worst, "Light crossbow"}));
    EXPECT_EQ(Strings(gen().m_saWeaponSpecs), (std::vector<CString>{worst, "Light crossbow"}));

    // A Fighter 9 (7 slots) whose melee chances fail: a crossbow costs one
    // slot as a specialisation, a bow two.
    Gear("Human", "Fighter", {9});
    // The dice alternate: 16 just misses the melee chance of 15%, then 1 takes a missile weapon.
    // The two crossbows cost 1 + 1 each and the bow 1 + 2, so 2 + 2 + 3 = 7 slots.
    vyx::ScriptRandom({d(100, 16), d(100, 1), d(100, 16), d(100, 1), d(100, 16), d(100, 1)});
    gen().ChooseWeaponProficiencies();
    EXPECT_EQ(Strings(gen().m_saWeaponSpecs),
              (std::vector<CString>{"Light crossbow", "Heavy crossbow", "Composite long bow"}));
    // With the slots at 0 after the third missile weapon, the choice stops without a further draw,
    // so all six dice are used.
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);

    // A Mage 1 has one slot: the first success ends the choice.
    Gear("Human", "Mage", {1});
    vyx::ScriptRandom({d(100, 16), d(100, 80)});
    gen().ChooseWeaponProficiencies();
    EXPECT_EQ(Strings(gen().m_saWeaponProfs), (std::vector<CString>{"Dart"}));
    EXPECT_EQ(gen().m_saWeaponSpecs.GetSize(), 0);

    // An Elf Thief (column 12: two melee weapons, one missile weapon, two
    // slots): what is still to come fits, so both melee weapons are taken;
    // the only missile weapon never is.
    Gear("Elf", "Thief", {1});
    vyx::ScriptRandom(AllSucceed(10));
    gen().ChooseWeaponProficiencies();
    // In column 12 the Long sword has rank 0, so finding the Short sword first shows that melee
    // weapons are taken from the worst rank upwards.
    EXPECT_EQ(Strings(gen().m_saWeaponProfs), (std::vector<CString>{"Short sword", "Long sword"}));

    // An Elf Fighter/Mage draws from column 3 and never specialises.
    Gear("Elf", "Fighter/Mage", {1, 1});
    vyx::ScriptRandom(AllSucceed(40));
    gen().ChooseWeaponProficiencies();
    EXPECT_EQ(gen().m_lstWorkB.At(0).text, "Long bow");
    EXPECT_EQ(gen().m_saWeaponProfs.GetSize(), 4);
    EXPECT_EQ(gen().m_saWeaponSpecs.GetSize(), 0);

    // A dual-class Fighter/Cleric 2/1 has 4 + 2 slots.
    Gear("Human", "Fighter/Cleric", {2, 1}, true);
    vyx::ScriptRandom(AllSucceed(40));
    gen().ChooseWeaponProficiencies();
    // Each proficiency costs one slot and its specialisation comes on top, so the two sums
    // together must reach 4 + 2 = 6.
    EXPECT_EQ(gen().m_saWeaponProfs.GetSize() + specCost(gen().m_saWeaponSpecs), 6);
}

TEST_F(GearTest, ArmourByClassLevelAndChance) {
    // The first die is the chance of magic, five per level. Rolls of 6, 51, 61 and 76 are one
    // above the limit at levels 1, 10, 12 and 15 and give ordinary armour or none, while 100 still
    // passes at level 20. The dice stand in the order in which they are drawn, so a case breaks if
    // a draw is added or moved.
    struct Case {
        const char* classText;
        int level;
        std::vector<int> dice;
        std::vector<CString> names;
    } cases[] = {
        // Level 20: magic for sure, bonus 2-5, kind 11-13.
        {"Fighter",
         20,
         {d(100, 100), d(4, 3), d(12, 1), d(3, 2), d(100, 50)},
         {"Plate mail +4", "Shield, Medium"}},
        {"Fighter",
         20,
         {d(100, 100), d(4, 3), d(12, 1), d(3, 1), d(100, 15)},
         {"Bronze plate mail", "Shield, Buckler"}},
        {"Fighter",
         20,
         {d(100, 100), d(4, 3), d(12, 1), d(3, 3), d(100, 5), d(8, 5)},
         {"Plate mail +5", "Shield, Large, +1, +4 vs. Missiles"}},
        // Level 1: any of the twelve, no band.
        {"Fighter", 1, {d(100, 6), d(12, 2), d(100, 95)}, {"Padded", "Shield, Medium"}},
        {"Fighter", 1, {d(100, 6), d(12, 12), d(100, 10)}, {"Plate mail"}},
        // Level 15 draws as 6 to 14 do.
        {"Fighter",
         15,
         {d(100, 76), d(12, 1), d(10, 10), d(100, 100)},
         {"Plate mail", "Shield, Small"}},
        {"Thief", 12, {d(100, 1), d(4, 2)}, {"Elven Chain Mail"}},
        {"Thief", 12, {d(100, 61)}, {"Leather"}},
        {"Thief", 5, {d(100, 1), d(2, 2)}, {"Leather +2"}},
        {"Druid", 5, {d(100, 1), d(2, 2)}, {"Leather +2"}},
        {"Mage", 10, {d(100, 51)}, {}},
    };
    for (const Case& c : cases) {
        Gear("Human", c.classText, {c.level});
        vyx::ScriptRandom(c.dice);
        gen().ChooseArmor();
        EXPECT_EQ(Strings(gen().m_saArmorNames), c.names) << c.classText << " " << c.level;
        // Nothing may be left over: a case that scripts more dice than the step draws fails here,
        // even when the names agree.
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u) << c.classText << " " << c.level;
    }

    // A Mage 10 with magic: bracers (AC 5-7), a cloak +3 and a ring, each at 50%.
    Gear("Human", "Mage", {10});
    // The 1 passes the chance of magic. Then 50 gives the bracers, whose d3 of 1 means AC 5, and
    // 50 gives the cloak, but 51 misses the ring, so category 11 stays empty.
    vyx::ScriptRandom({d(100, 1), d(100, 50), d(3, 1), d(100, 50), d(100, 51), d(4, 1)});
    gen().ChooseArmor();
    EXPECT_EQ(gen().m_saArmorNames.GetSize(), 0);
    EXPECT_EQ(Strings(gen().m_saMagicByCategory[3]),
              (std::vector<CString>{"Bracers of Defense AC 5"}));
    EXPECT_EQ(Strings(gen().m_saMagicByCategory[5]),
              (std::vector<CString>{"Cloak of Protection +3"}));
    EXPECT_EQ(gen().m_saMagicByCategory[11].GetSize(), 0);

    // The records: ordinary armour, else magic armour; counted once and worn.
    gen().m_saArmorNames.Add("Plate mail +4");
    gen().m_saArmorNames.Add("Shield, Medium");
    gen().m_saArmorNames.Add("Mithral Kilt");
    // Mithral Kilt gets no record and is dropped without an error. The step also empties the list
    // of names once the records are built.
    gen().BuildArmorItems();
    EXPECT_EQ(Names(gen().m_aArmorItems),
              (std::vector<CString>{"Plate mail +4", "Shield, Medium"}));
    for (const auto& item : gen().m_aArmorItems) {
        EXPECT_EQ(item->Number(npc::kCountField), 1);
        EXPECT_EQ(item->Number(npc::kCarriedField), 1);
    }
    EXPECT_EQ(gen().m_saArmorNames.GetSize(), 0);
}

TEST_F(GearTest, MagicWeaponNamesByKindAndLevel) {
    // The bonus of swords, maces and axes rises with level: kind 81 is +1 at level 4, +3 at 12 and
    // +5 at 20. The bows are +1 at level 1 and at level 20 alike. An empty name says that there is
    // no magic weapon of that kind.
    struct Case {
        int level, kind;
        const char* name;
    } cases[] = {
        {4, 81, "Sword, Long +1"},       {12, 81, "Sword, Long +3"},
        {20, 81, "Sword, Long +5"},      {20, 23, "Mace +3, Footman's"},
        {8, 23, "Mace +1, Footman's"},   {9, 26, "Axe +2"},
        {17, 26, "Axe of Hurling (+4)"}, {1, 7, "Bow +1, Long"},
        {20, 6, "Bow +1, Short"},        {20, 63, ""},
    };
    for (const Case& c : cases) {
        Gear("Human", "Fighter", {c.level});
        EXPECT_EQ(gen().GetMagicWeaponName(c.kind), c.name) << c.level << " " << c.kind;
    }
}

TEST_F(GearTest, WeaponRecordsMagicAndAmmunition) {
    // One percentile die serves the whole set of weapons, with a chance of five per level: at
    // level 12 a 60 gives magic and a 61 does not, and at level 9 a 45 still does. An ordinary
    // weapon after the first, and the arrows, have a leading blank in their names.
    struct Case {
        const char* classText;
        int level;
        std::vector<CString> profs, specs;
        std::vector<int> dice;
        std::vector<CString> weapons;
        // The count of the last record built. For the arrows it is the d5 roll, so d(5, 4) gives
        // 4; for a weapon it is 1.
        int lastCount;
    } cases[] = {
        // A single-class Fighter arms itself from its specialisations.
        {"Fighter",
         12,
         {"Long sword", "Short sword"},
         {"Long sword"},
         {d(100, 60)},
         {"Sword, Long +3"},
         1},
        {"Fighter", 12, {"Long sword"}, {"Long sword"}, {d(100, 61)}, {"Long sword"}, 1},
        {"Mage", 12, {"Quarterstaff"}, {}, {d(100, 1)}, {"Quarterstaff"}, 1},
        // A long bow second brings 1-5 flight arrows.
        {"Ranger",
         5,
         {"Short sword", "Long bow"},
         {},
         {d(100, 100), d(5, 4)},
         {"Short sword", " Long bow", " Flight arrows"},
         4},
        // A kind without a magic version keeps the chance for the next weapon.
        {"Ranger",
         9,
         {"Quarterstaff", "Long sword"},
         {},
         {d(100, 45)},
         {"Quarterstaff", "Sword, Long +3"},
         1},
        // A magic bow names no ammunition: none is added.
        {"Ranger", 5, {"Long bow"}, {}, {d(100, 1)}, {"Bow +1, Long"}, 1},
        {"Fighter",
         5,
         {"Long bow", "Long sword"},
         {"Long sword"},
         {d(100, 100)},
         {"Long sword"},
         1},
        {"Thief", 1, {"Trident"}, {}, {d(100, 100)}, {}, 0},
    };
    for (const Case& c : cases) {
        Gear("Human", c.classText, {c.level});
        for (const CString& name : c.profs)
            gen().m_saWeaponProfs.Add(name);
        for (const CString& name : c.specs)
            gen().m_saWeaponSpecs.Add(name);
        vyx::ScriptRandom(c.dice);
        gen().BuildWeaponItems();
        EXPECT_EQ(Names(gen().m_aWeaponItems), c.weapons) << c.classText << " " << c.level;
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u) << c.classText << " " << c.level;
        // This case must end here, because back() and weapons[0] below need at least one weapon.
        if (c.weapons.empty()) {
            EXPECT_EQ(gen().m_saReadiedWeapon.GetSize(), 0);
            continue;
        }
        // The first weapon is the one readied, and it is the single entry in the list.
        EXPECT_EQ(Strings(gen().m_saReadiedWeapon), std::vector<CString>{c.weapons[0]});
        EXPECT_EQ(gen().m_aWeaponItems.back()->Number(npc::kCountField), c.lastCount);
        // The kinds follow the proficiencies, not the weapons carried: the Fighter 5 holds a Long
        // sword, yet entry 0 is the kind of the Long bow, its first proficiency. A new case that
        // expects weapons needs a first proficiency the catalogue holds under 881, since the
        // result of Find is dereferenced.
        EXPECT_EQ(gen().m_nWeaponProfKinds[0],
                  GearCatalogue()->Find(881, c.profs[0])->Number(npc::kWeaponKindField));
    }
}

TEST_F(GearTest, EquipmentAndAtMostOneAnimalByLevel) {
    // The pairs sit on the edges between levels: 75 gives nothing at level 4 but a pigeon at 5,
    // and 74 nothing at 8 but a falcon at 9. The class counts as well, as a roll of 1 gives a
    // Cleric 7 a war horse and a Fighter 12 nothing.
    struct Case {
        const char* classText;
        int level, animal;
        const char* expected; // nullptr: no animal
    } cases[] = {
        {"Fighter", 4, 73, "Horse, Riding"},      {"Fighter", 4, 75, nullptr},
        {"Fighter", 5, 75, "Pigeon, homing"},     {"Fighter", 5, 95, "Dog, Guard"},
        {"Fighter", 5, 76, "Dog, War"},           {"Fighter", 8, 74, nullptr},
        {"Fighter", 9, 74, "Falcon, trained"},    {"Fighter", 12, 1, nullptr},
        {"Fighter", 13, 60, "Horse, Medium war"}, {"Fighter", 13, 61, nullptr},
        {"Fighter", 13, 71, "Horse, Heavy war"},  {"Fighter", 13, 72, "Horse, Light war"},
        {"Cleric", 7, 1, "Horse, Medium war"},    {"Thief", 20, 90, nullptr},
    };
    const std::vector<CString> animals = {
        "Horse, Medium war", "Horse, Heavy war", "Horse, Light war", "Horse, Riding",
        "Falcon, trained",   "Pigeon, homing",   "Dog, Guard",       "Dog, War"};
    for (const Case& c : cases) {
        Gear("Human", c.classText, {c.level});
        std::vector<int> dice = {d(10, 1), d(10, 7)};
        // A Cleric draws one more die, and draws it before the animal. Without it the animal's
        // value would be used up too early.
        if (CString(c.classText) == "Cleric")
            dice.push_back(d(10, 6));
        dice.push_back(d(100, c.animal));
        vyx::ScriptRandom(dice);
        gen().ChooseEquipment();
        const std::vector<CString> names = Strings(gen().m_saEquipmentNames);
        EXPECT_EQ(std::vector<CString>(names.begin(), names.begin() + 4),
                  (std::vector<CString>{"Backpack", "Wineskin", "Belt pouch, large",
                                        "Rope, Hemp (50 ft)"}));
        // Collects each animal among the names, so a second one would make the list longer than
        // expected and fail.
        std::vector<CString> found;
        for (const CString& name : names) {
            if (std::find(animals.begin(), animals.end(), name) != animals.end())
                found.push_back(name);
        }
        EXPECT_EQ(found, c.expected ? std::vector<CString>{c.expected} : std::vector<CString>{})
            << c.classText << " " << c.level << " " << c.animal;
    }
}

TEST_F(GearTest, CoinsByGroup) {
    // The dice are offsets: d(11, 11) gives 11 + 1 = 12 platinum and d(7, 7) gives 7 + 1 = 8 gold,
    // worth 6,000 + 800 copper. For the Cleric, d(22, 22) gives 24 copper and d(16, 1) gives 3
    // silver. The Mage draws twice into platinum, 5 + 6 = 11.
    struct Case {
        const char* classText;
        std::vector<int> dice;
        int platinum, electrum, gold, silver, copper;
    } cases[] = {
        // A Fighter 1: 2-12 platinum or electrum and 2-8 gold: 300 to 6,800 copper.
        {"Fighter", {d(2, 1), d(11, 11), d(7, 7)}, 12, 0, 8, 0, 0},
        {"Fighter", {d(2, 2), d(11, 1), d(7, 1)}, 0, 2, 2, 0, 0},
        {"Cleric", {d(22, 22), d(16, 1), d(7, 3)}, 0, 0, 4, 3, 24},
        {"Mage", {d(2, 1), d(11, 4), d(2, 1), d(6, 6)}, 11, 0, 0, 0, 0},
        {"Thief", {d(22, 1), d(2, 2), d(6, 2)}, 0, 2, 0, 0, 3},
    };
    for (const Case& c : cases) {
        Gear("Human", c.classText, {1});
        vyx::ScriptRandom(c.dice);
        gen().RollTreasure();
        EXPECT_EQ(gen().m_nPlatinum, c.platinum) << c.classText;
        EXPECT_EQ(gen().m_nElectrum, c.electrum) << c.classText;
        EXPECT_EQ(gen().m_nGold, c.gold) << c.classText;
        EXPECT_EQ(gen().m_nSilver, c.silver) << c.classText;
        EXPECT_EQ(gen().m_nCopper, c.copper) << c.classText;
        // The total must agree with the coins. In copper a silver is worth 10, an electrum 50, a
        // gold 100 and a platinum 500, so the Thief's 2 electrum and 3 copper make 103.
        EXPECT_EQ(gen().m_nFundsInCopper,
                  c.copper + 10 * c.silver + 100 * c.gold + 500 * c.platinum + 50 * c.electrum)
            << c.classText;
    }
}

TEST_F(GearTest, MagicItemChancesByCategory) {
    // Lists the categories that hold an item, in ascending order, and checks on the way that none
    // holds more than one. It starts at 1, so slot 0 is not looked at.
    auto filled = [&] {
        std::vector<int> categories;
        for (int k = 1; k < npc::CNPCGenerator::kMagicCategories; ++k) {
            EXPECT_LE(gen().m_saMagicByCategory[static_cast<std::size_t>(k)].GetSize(), 1) << k;
            if (!gen().m_saMagicByCategory[static_cast<std::size_t>(k)].IsEmpty())
                categories.push_back(k);
        }
        return categories;
    };
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // A Cleric 20 rolls for sure for potions, scrolls, books, girdles and
        // weird stuff (a girdle of the dwarves gives a Human nothing), never rings.
        Gear("Human", "Cleric", {20});
        vyx::SeedRandom(seed);
        gen().RollTreasure();
        std::vector<int> cleric = filled();
        // Whether a girdle turns up depends on the seed, so category 6 is taken out before the
        // exact comparison.
        std::erase(cleric, 6);
        EXPECT_EQ(cleric, (std::vector<int>{2, 10, 13, 15})) << seed;

        // A Bard only ever rolls for an instrument.
        Gear("Human", "Bard", {10});
        vyx::SeedRandom(seed);
        gen().RollTreasure();
        const std::vector<int> bard = filled();
        EXPECT_TRUE(bard.empty() || bard == std::vector<int>{9}) << seed;

        // A Mage whose armour gave it a ring draws no second ring.
        Gear("Human", "Mage", {20});
        // The ring is put in before the roll, as ChooseArmor would leave it. The roll must neither
        // add to the category nor clear it.
        gen().m_saMagicByCategory[11].Add("Ring of Protection +2");
        vyx::SeedRandom(seed);
        gen().RollTreasure();
        EXPECT_EQ(Strings(gen().m_saMagicByCategory[11]),
                  std::vector<CString>{"Ring of Protection +2"});
    }

    // Girdle number 87 is a Dwarf's alone.
    for (const char* race : {"Human", "Dwarf"}) {
        Gear(race, "Fighter", {20});
        // The three zeros are the coin dice. Then each chance passes and the next die picks the
        // item: d(15, 1) is the first of numbers 39 to 53, Boots of Dancing, and d(17, 1) the
        // first of 87 to 103, the Girdle of Dwarvenkind.
        vyx::ScriptRandom({0, 0, 0, d(100, 1), d(15, 1), d(100, 1), d(17, 1)});
        gen().RollTreasure();
        EXPECT_EQ(Strings(gen().m_saMagicByCategory[3]), std::vector<CString>{"Boots of Dancing"});
        EXPECT_EQ(gen().m_saMagicByCategory[6].GetSize(), CString(race) == "Dwarf" ? 1 : 0) << race;
    }
}

TEST_F(GearTest, GemsAndMagicItemRecords) {
    // A Thief 5: coins, then three Fancy stones at 25%.
    Gear("Human", "Thief", {5});
    vyx::ScriptRandom({0, 0, 0, d(4, 3), d(100, 25), d(6, 3)});
    gen().RollTreasure();
    EXPECT_EQ(Strings(gen().m_saGemClasses), std::vector<CString>{"Fancy"});
    // Category 3 is emptied and refilled by hand so that the boots are known whatever the roll
    // gave.
    gen().m_saMagicByCategory[3].RemoveAll();
    gen().m_saMagicByCategory[3].Add("Boots of Striding and Springing");
    gen().BuildMagicItems();
    // The checks below take the front and the back as two different records, magic items first and
    // gems last, so the test stops if there are fewer than two.
    ASSERT_GE(gen().m_aMagicItems.size(), 2u);
    const CID& boots = *gen().m_aMagicItems.front();
    EXPECT_EQ(boots.GetName(), "Boots of Striding and Springing");
    EXPECT_EQ(boots.Number(npc::kArmorClassTakenField), 1);
    EXPECT_EQ(boots.Number(npc::kCountField), 1);
    const CID& gems = *gen().m_aMagicItems.back();
    EXPECT_EQ(gems.GetName(), "Fancy");
    EXPECT_EQ(gems.Number(npc::kCountField), 3);
    EXPECT_EQ(gems.Number(npc::kCarriedField), 1);
    // The step uses up its input: afterwards each category list is empty, not just the one filled
    // here.
    for (const auto& list : gen().m_saMagicByCategory)
        EXPECT_TRUE(list.IsEmpty());
}

TEST_F(GearTest, AlignmentsByClass) {
    const std::vector<CString> all = {"Lawful Good",  "Lawful Neutral",  "Lawful Evil",
                                      "Neutral Good", "True Neutral",    "Neutral Evil",
                                      "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"};
    // With two classes the allowed sets intersect. A Thief may be anything but Lawful Good and a
    // Ranger must be good, which leaves Neutral Good and Chaotic Good. Where nothing is left, as
    // for Paladin/Thief, the result is an empty string.
    struct Case {
        const char* classText;
        std::vector<CString> allowed;
    } cases[] = {
        {"Fighter", all},
        {"Paladin", {"Lawful Good"}},
        {"Ranger", {"Lawful Good", "Neutral Good", "Chaotic Good"}},
        {"Cleric/Ranger", {"Lawful Good", "Neutral Good", "Chaotic Good"}},
        {"Druid", {"Lawful Neutral", "True Neutral", "Chaotic Neutral"}},
        {"Fighter/Druid", {"Lawful Neutral", "True Neutral", "Chaotic Neutral"}},
        {"Thief", std::vector<CString>(all.begin() + 1, all.end())},
        {"Bard",
         {"Lawful Neutral", "Neutral Good", "True Neutral", "Neutral Evil", "Chaotic Neutral"}},
        {"Thief/Ranger", {"Neutral Good", "Chaotic Good"}},
        {"Bard/Ranger", {"Neutral Good"}},
        {"Paladin/Thief", {""}},
        {"Ranger/Druid", {""}},
    };
    for (const Case& c : cases) {
        Gear("Human", c.classText, {1, 1});
        std::set<CString> seen;
        vyx::SeedRandom(7);
        // The sets are compared as a whole, so a forbidden alignment fails and so does an allowed
        // one that never turns up. Hence the many draws, and the fixed seed to make them
        // repeatable.
        for (int n = 0; n < 300; ++n)
            seen.insert(gen().ChooseAlignment());
        EXPECT_EQ(seen, std::set<CString>(c.allowed.begin(), c.allowed.end())) << c.classText;
    }
}

TEST_F(GearTest, NamesByGender) {
    const auto& male = npc::NPCMaleNames();
    const auto& female = npc::NPCFemaleNames();
    ASSERT_EQ(male.size(), 35u);
    ASSERT_EQ(female.size(), 17u);
    for (int isFemale : {0, 1}) {
        const auto& names = isFemale ? female : male;
        std::set<CString> seen;
        Gear("Human", "Fighter", {1});
        gen().m_bFemale = isFemale;
        vyx::SeedRandom(3);
        // With up to 35 names, 1,000 draws leave ample room for each to come up. The set is new
        // for each gender, so a name from the other list would show.
        for (int n = 0; n < 1000; ++n)
            seen.insert(gen().ChooseName());
        EXPECT_EQ(seen, std::set<CString>(names.begin(), names.end()));
    }
}

TEST_F(GearTest, InventoryLinesSortTheRecordsUnderTheirHeaders) {
    Gear("Human", "Fighter", {5});
    for (const char* name : {"Backpack", "Horse, Riding", "Wagon", "Wineskin"})
        gen().m_saEquipmentNames.Add(name);
    gen().BuildEquipmentItems();
    // A single-class Fighter is armed from its specialisations, so the bow is entered in both
    // lists. The 100 misses the chance of magic and the d5 gives two arrows.
    gen().m_saWeaponProfs.Add("Long bow");
    gen().m_saWeaponSpecs.Add("Long bow");
    vyx::ScriptRandom({d(100, 100), d(5, 2)});
    gen().BuildWeaponItems();
    // This record is pushed in after BuildWeaponItems, behind the bow and the arrows, so it has
    // index 2. It sets just a name and a bonus against large, so the carried mark and the small
    // bonus checked at the end come from later steps.
    auto mace = std::make_unique<CID>();
    mace->SetName("Mace +1, Footman's");
    mace->m_nLargeDamageBonus = 1;
    gen().m_aWeaponItems.push_back(std::move(mace));
    gen().m_saMagicByCategory[11].Add("Ring of Protection +2");
    gen().BuildMagicItems();
    gen().m_saArmorNames.Add("Dwarven Plate Mail");
    gen().BuildArmorItems();

    // The lines are made from the records, so the four Build steps for equipment, weapons, magic
    // and armour have to come first.
    gen().BuildInventoryLines();
    // The headers are in alphabetical order and appear even with nothing under them, as Items
    // Readied and Services do. Each item has one leading blank, including the arrows, whose record
    // name already starts with one.
    EXPECT_EQ(Strings(gen().m_saInventoryLines),
              (std::vector<CString>{"Animals", " Horse, Riding", "Daily Food and Lodging",
                                    "Items Carried", " Backpack", " Wineskin", " Long bow",
                                    " Flight arrows", " Mace +1, Footman's", "Items Readied",
                                    "Items Stored", " Ring of Protection +2", "Items Worn",
                                    " Dwarven Plate Mail", "Services", "Transport", " Wagon"}));
    // The ring is stored and not carried, so its mark is 0, in line with its place under Items
    // Stored.
    EXPECT_EQ(gen().m_aMagicItems[0]->Number(npc::kCarriedField), 0);
    for (const auto& weapon : gen().m_aWeaponItems)
        EXPECT_EQ(weapon->Number(npc::kCarriedField), 1);
    // The weapons page's damage mends: the modifier against small and medium only.
    EXPECT_EQ(gen().m_aWeaponItems[2]->m_nSmallDamageBonus, 2);
    EXPECT_EQ(gen().m_aWeaponItems[2]->m_nLargeDamageBonus, 1);
    EXPECT_EQ(gen().m_aArmorItems[0]->Number(npc::kArmorClassField), 2);
}
