/*
 * Checks the rules for priest spells apart from their page. A caster's levels feed two separate
 * sides, one for clerics and druids and one for paladins and rangers. A side is given its slots,
 * then filled with lines from the built-in table and the player's custom spells; Memorize and Cast
 * then change the counts on those lines, while Apply and Collect carry them from and to the
 * record's items. Spells number their levels from 1, but Lines, Memorize, Cast and Total take an
 * index from 0.
 */
#include "charupdate/rules/priest_spells.h"
#include "records/catalogue_item.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace charupdate;

namespace {

// The priest level is the higher of the two, which here simply picks the one that is not zero.
PriestCaster Caster(int cleric, int druid, int paladin, int ranger, int wisdom) {
    PriestCaster c;
    c.clericLevel = cleric;
    c.druidLevel = druid;
    c.priestLevel = std::max(cleric, druid);
    c.paladinLevel = paladin;
    c.rangerLevel = ranger;
    c.wisdom = wisdom;
    return c;
}

// Cuts the fixed storage down to the levels the caster has, so an expected list also checks how
// many there are.
std::vector<int> Slots(const SpellSlots& side) {
    return std::vector<int>(side.perLevel.begin(), side.perLevel.begin() + side.levelCount);
}

std::vector<int> ListSizes(const CPriestSpellSide& side) {
    std::vector<int> sizes;
    for (int i = 0; i < side.Slots().levelCount; ++i)
        sizes.push_back(static_cast<int>(side.Lines(i).size()));
    return sizes;
}

// Takes the spell level counted from 1. The name must match exactly, capitals included, which the
// Commune checks rely on.
bool Lists(const CPriestSpellSide& side, int level, const char* name) {
    const auto& lines = side.Lines(level - 1);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const PriestSpellLine& line) { return line.name == name; });
}

// The result is the line index that Memorize and Cast expect, or -1 when the level does not list
// the name.
int LineOf(const CPriestSpellSide& side, int level, const char* name) {
    const auto& lines = side.Lines(level - 1);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Builds a side in the order it needs: the slots fix which spell levels exist, and the lists are
// then filled for those. The custom spells may be a temporary, so the side has to keep its own
// copy of what it later collects.
CPriestSpellSide Side(const PriestCaster& caster, bool warrior = false,
                      const std::vector<CustomPriestSpell>& custom = {}) {
    CPriestSpellSide side;
    side.SetSlots(warrior ? WarriorSideSlots(caster) : PriestSideSlots(caster));
    side.Fill(warrior ? WarriorSideRule(caster) : PriestSideRule(caster), custom);
    side.ChooseLevel(0);
    return side;
}

} // namespace

// Wisdom adds slots on the priest side only: a first-level cleric has 1 at Wisdom 12 and 3 at 18,
// while a ninth-level paladin with 18 still has 1. High Wisdom opens no new spell level, as the
// single entry of {3} shows. Paladins start at level 9 and rangers at 8, and a Cleric 5/Ranger 8
// fills both sides independently.
TEST(PriestSpells, SlotsFollowClassLevelAndThePriestsWisdom) {
    struct Case {
        PriestCaster caster;
        std::vector<int> priest, warrior;
    } cases[] = {
        {Caster(1, 0, 0, 0, 18), {3}, {}},
        {Caster(1, 0, 0, 0, 12), {1}, {}},
        {Caster(0, 9, 0, 0, 13), {5, 4, 3, 2, 1}, {}},
        {Caster(1, 0, 0, 0, 25), {5}, {}},
        {Caster(0, 0, 9, 0, 18), {}, {1}},
        {Caster(0, 0, 8, 0, 18), {}, {}},
        {Caster(0, 0, 0, 8, 10), {}, {1}},
        {Caster(0, 0, 0, 7, 10), {}, {}},
        {Caster(5, 0, 0, 8, 10), {3, 3, 1}, {1}},
        {Caster(0, 0, 10, 0, 10), {}, {2}},
        // Beyond the tables: the last rows.
        {Caster(25, 0, 0, 0, 30), {13, 12, 12, 11, 10, 8, 3}, {}},
        {Caster(0, 0, 30, 0, 10), {}, {3, 3, 3, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Slots(PriestSideSlots(c.caster)), c.priest) << c.caster.priestLevel;
        EXPECT_EQ(Slots(WarriorSideSlots(c.caster)), c.warrior) << c.caster.paladinLevel;
    }
    EXPECT_STREQ(SpellLevelName(0), "First-Level Spells");
}

TEST(PriestSpells, TheTableHoldsThePagesRowsInFileOrder) {
    const auto& table = BuiltinPriestSpellTable();
    ASSERT_EQ(table.size(), 355u);
    EXPECT_EQ(table.front().name, "Bless");
    // Eight counters let the spell level serve as the index. Entry 0 must stay 0, and the other
    // seven add up to the 355 rows.
    std::vector<int> perLevel(8);
    for (const auto& spell : table)
        ++perLevel[static_cast<std::size_t>(spell.level)];
    EXPECT_EQ(perLevel, (std::vector<int>{0, 45, 50, 60, 58, 56, 45, 41}));
}

TEST(PriestSpells, ListsShowWhatTheSpheresAllowOnceAName) {
    const CPriestSpellSide cleric = Side(Caster(20, 0, 0, 0, 10));
    const CPriestSpellSide druid = Side(Caster(0, 20, 0, 0, 10));
    const CPriestSpellSide paladin = Side(Caster(0, 0, 20, 0, 10), true);
    const CPriestSpellSide ranger = Side(Caster(0, 0, 0, 20, 10), true);
    // Every class and spell level: the shipped table's names once each.
    EXPECT_EQ(ListSizes(cleric), (std::vector<int>{35, 39, 49, 43, 41, 30, 29}));
    EXPECT_EQ(ListSizes(druid), (std::vector<int>{18, 20, 18, 19, 15, 13, 10}));
    // At level 20 a paladin has four spell levels and a ranger three, so the lengths of these
    // lists are checked along with the counts.
    EXPECT_EQ(ListSizes(paladin), (std::vector<int>{12, 11, 12, 11}));
    EXPECT_EQ(ListSizes(ranger), (std::vector<int>{7, 9, 7}));

    // A name is listed once within a level, but it may stand in two different levels.
    EXPECT_TRUE(Lists(druid, 2, "Hold Animals") && Lists(druid, 3, "Hold Animals"));
    // The two spellings differ only in the capital W and belong to different spells lists: the
    // cleric gets one and the druid the other.
    EXPECT_TRUE(Lists(cleric, 5, "Commune") && Lists(cleric, 5, "Commune With Nature"));
    EXPECT_FALSE(Lists(cleric, 5, "Commune with Nature"));
    EXPECT_TRUE(Lists(druid, 5, "Commune with Nature"));
    EXPECT_FALSE(Lists(druid, 5, "Commune With Nature") || Lists(druid, 5, "Commune"));
    EXPECT_TRUE(Lists(cleric, 1, "Create Water") && Lists(cleric, 2, "Flame Blade"));
    EXPECT_FALSE(Lists(cleric, 7, "Earthquake"));
    EXPECT_TRUE(Lists(druid, 1, "Detect Magic") && Lists(druid, 2, "Augury"));
    EXPECT_FALSE(Lists(druid, 5, "True Seeing"));
    const auto& sixth = cleric.Lines(5);
    EXPECT_EQ(std::count_if(sixth.begin(), sixth.end(),
                            [](const PriestSpellLine& l) { return l.name == "Blade Barrier"; }),
              1);
}

TEST(PriestSpells, CustomSpellsFollowTheBuiltInOnesOfTheLevelsTheSideHas) {
    const std::vector<CustomPriestSpell> custom = {{"Candle of Vigil", 1, "A small light."},
                                                   {"Bless", 1, "Mine."},
                                                   {"Deep Chant", 3, "Too high."},
                                                   {"Thornfall", 2, "Thorns."},
                                                   {"Nowhere", 0, ""}};
    // A third-level cleric has two spell levels, so the custom spell of level 3 is left out, and
    // the one of level 0 fits no list.
    const CPriestSpellSide cleric = Side(Caster(3, 0, 0, 0, 10), false, custom);
    ASSERT_EQ(cleric.Slots().levelCount, 2);
    EXPECT_EQ(cleric.Lines(0).back().name, "Candle of Vigil");
    EXPECT_TRUE(cleric.Lines(0).back().custom);
    EXPECT_EQ(cleric.Lines(1).back().name, "Thornfall");
    EXPECT_FALSE(Lists(cleric, 3, "Deep Chant"));
    const int bless = LineOf(cleric, 1, "Bless");
    // The built-in spell takes precedence over a custom one of the same name, so the line is not
    // marked custom.
    EXPECT_FALSE(cleric.Lines(0)[static_cast<std::size_t>(bless)].custom);
    EXPECT_EQ(std::count_if(cleric.Lines(0).begin(), cleric.Lines(0).end(),
                            [](const PriestSpellLine& l) { return l.name == "Bless"; }),
              1);
    // A ranger's spheres hold no Bless: the custom one is listed.
    const CPriestSpellSide ranger = Side(Caster(0, 0, 0, 8, 10), true, custom);
    const auto& first = ranger.Lines(0);
    // Guards the index size() - 2 below. The custom spells keep the order in which they were
    // given, after the built-in ones.
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[first.size() - 2].name, "Candle of Vigil");
    EXPECT_EQ(first.back().name, "Bless");
    EXPECT_TRUE(first.back().custom);
}

TEST(PriestSpells, MemorisingStopsAtTheLevelsSlotsAndCastingFreesThem) {
    // Wisdom 18 gives this cleric three first-level slots, the number the loop below uses up.
    CPriestSpellSide cleric = Side(Caster(1, 0, 0, 0, 18));
    const int bless = LineOf(cleric, 1, "Bless");
    const int command = LineOf(cleric, 1, "Command");
    ASSERT_GE(bless, 0);
    ASSERT_GE(command, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(cleric.Memorize(0, bless));
    // The limit covers the whole level and not one spell: three times Bless leaves no slot for
    // Command.
    EXPECT_FALSE(cleric.Memorize(0, command));
    EXPECT_EQ(cleric.Lines(0)[static_cast<std::size_t>(bless)].Text(), " 3 Bless");
    EXPECT_EQ(cleric.Total(0), 3);
    // Casting takes one off the line, 3 to 2, and the freed slot then goes to Command, so the
    // total is 3 again.
    EXPECT_TRUE(cleric.Cast(0, bless));
    EXPECT_EQ(cleric.Lines(0)[static_cast<std::size_t>(bless)].Text(), " 2 Bless");
    EXPECT_TRUE(cleric.Memorize(0, command));
    // A spell that was not memorised cannot be cast, and the refusal leaves the total alone.
    EXPECT_FALSE(cleric.Cast(0, LineOf(cleric, 1, "Combine")));
    EXPECT_EQ(cleric.Total(0), 3);
    PriestSpellLine line;
    // The count fills two columns, so 10 has no leading space where 3 had one.
    line.count = 10;
    line.name = "Bless";
    EXPECT_EQ(line.Text(), "10 Bless");
}

TEST(PriestSpells, TheRecordsSpellsGoOntoTheLinesAndBackAgain) {
    // In these items Number(3) is the count and Number(4) the spell level. Each one tries a
    // different case: a name with leading spaces, a count of 0, a level the side does not have,
    // and a custom name in other capitals.
    CID bless, dropped, tooHigh, custom, again;
    bless.SetName("  Bless");
    bless.Number(3) = 2;
    bless.Number(4) = 1;
    dropped.SetName("Command");
    dropped.Number(3) = 0;
    dropped.Number(4) = 1;
    tooHigh.SetName("Combine");
    tooHigh.Number(3) = 1;
    tooHigh.Number(4) = 10;
    custom.SetName("candle of vigil");
    custom.Number(3) = 4;
    custom.Number(4) = 1;
    CObArray record;
    for (CID* spell : {&bless, &dropped, &tooHigh, &custom})
        record.Add(spell);

    CPriestSpellSide cleric =
        Side(Caster(1, 0, 0, 0, 18), false, {{"Candle of Vigil", 1, "A small light."}});
    // Names are matched without regard to outer spaces or capitals, so "  Bless" and "candle of
    // vigil" both find their lines.
    cleric.Apply(record);
    EXPECT_EQ(cleric.Lines(0)[static_cast<std::size_t>(LineOf(cleric, 1, "Bless"))].count, 2);
    // Totals may stand above the slots: memorising waits for casting.
    EXPECT_EQ(cleric.Total(0), 6);
    EXPECT_FALSE(cleric.Memorize(0, LineOf(cleric, 1, "Bless")));

    const auto collected = cleric.Collect();
    // Only lines with a count above 0 are collected, so Command is absent.
    ASSERT_EQ(collected.size(), 2u);
    EXPECT_EQ(collected[0]->GetName(), "Bless");
    EXPECT_EQ(collected[0]->Number(3), 2);
    EXPECT_EQ(collected[0]->Number(4), 1);
    EXPECT_EQ(collected[0]->Number(12), 0);
    // The name is taken from the line, not from the record's own spelling. Number(12) is 1 for a
    // custom spell, which also brings its description along.
    EXPECT_EQ(collected[1]->GetName(), "Candle of Vigil");
    EXPECT_EQ(collected[1]->Number(12), 1);
    EXPECT_EQ(collected[1]->GetStringA(), "A small light.");

    // A custom spell named like a built-in one leaves the built-in line unmarked.
    CPriestSpellSide shadowed =
        Side(Caster(1, 0, 0, 0, 18), false, {{"Bless", 1, "A custom blessing."}});
    shadowed.Memorize(0, LineOf(shadowed, 1, "Bless"));
    EXPECT_EQ(shadowed.Collect().front()->Number(12), 0);
    // The text must equal that of a fresh item, so the custom description does not slip onto the
    // built-in spell.
    EXPECT_EQ(shadowed.Collect().front()->GetStringA(), CID().GetStringA());
}
