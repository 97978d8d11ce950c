/*
 * Checks the proficiency rules as plain functions, without a model or a page. Class codes and race
 * are first turned into a ProficiencyClasses value, from which slots, weapon lists and nonweapon
 * entries are derived. Costs travel inside the entry text as a leading digit, so many checks look
 * for a whole line such as "2 Healing". Most tests are tables of cases, with one row for each
 * combination of classes.
 */
#include "charupdate/rules/proficiency_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace charupdate;
using namespace chargen;

namespace {

// The array is zero-filled and has room for four codes; a longer list would write past its end.
// The number of codes goes along separately, so an empty list means a character without classes.
ProficiencyClasses Classes(std::initializer_list<int> codes, int race = kHuman) {
    std::array<int, 4> all{};
    std::copy(codes.begin(), codes.end(), all.begin());
    return ProficiencyClasses::From(static_cast<int>(codes.size()), all, race);
}

// Returns the number of exact matches, so a test can tell a missing entry (0) from one listed
// twice (2).
int Count(const std::vector<CString>& list, const char* text) {
    return static_cast<int>(std::count(list.begin(), list.end(), CString(text)));
}

} // namespace

// Several classes don't add their slots together: one group decides each kind. The
// fighter/mage/thief has 5 weapon slots from warrior level 5 and 6 nonweapon slots from wizard
// level 7. Without classes both counts are 0, whatever the levels.
TEST(UpdateProficiencyRules, SlotsFollowTheLastGroupOfEachOrder) {
    struct Case {
        std::initializer_list<int> codes;
        int race;
        GroupLevels levels;
        int weapon, nonweapon;
    } cases[] = {
        {{kFighter}, kHuman, {1, 0, 0, 0}, 4, 3},
        {{kCleric}, kHuman, {0, 8, 0, 0}, 4, 6},
        {{kMage}, kElf, {0, 0, 0, 12}, 3, 8},
        {{kThief}, kHalfling, {0, 0, 9, 0}, 4, 5},
        // Warrior weapon slots, wizard nonweapon slots: those groups come last.
        {{kFighter, kMage, kThief}, kElf, {5, 0, 9, 7}, 5, 6},
        // Priest beats wizard for nonweapon slots, warrior every other group for weapons.
        {{kFighter, kCleric}, kHalfElf, {6, 2, 0, 0}, 6, 4},
        {{}, kHuman, {3, 3, 3, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        const ProficiencyClasses classes = Classes(c.codes, c.race);
        EXPECT_EQ(WeaponSlots(classes, c.levels), c.weapon) << c.weapon << "/" << c.nonweapon;
        EXPECT_EQ(NonweaponSlots(classes, c.levels), c.nonweapon) << c.weapon << "/" << c.nonweapon;
    }
    // A fighter 1 of Intelligence 13 has 3 + 3 nonweapon slots.
    EXPECT_EQ(NonweaponSlots(Classes({kFighter}), {1, 0, 0, 0}) + IntelligenceCount(13), 6);
}

TEST(UpdateProficiencyRules, IntelligenceCountIsOneTableToTwentyFive) {
    // The index is the score. Scores 2 to 8 give 1, 9 to 11 give 2, 12 and 13 give 3, and the
    // steps grow larger at the top: 12, 15 and 20 for 23 to 25.
    const int expected[26] = {0, 0, 1, 1, 1, 1, 1, 1, 1,  2,  2,  2,  3,
                              3, 4, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 20};
    for (int i = 0; i <= 25; ++i)
        EXPECT_EQ(IntelligenceCount(i), expected[i]) << i;
    // Scores outside the table read its nearest end: -3 counts as 0 and 40 as 25.
    EXPECT_EQ(IntelligenceCount(-3), 0);
    EXPECT_EQ(IntelligenceCount(40), 20);
    EXPECT_EQ(IntelligenceSlotBonus(24), 15); // the new-character wizard reads the same table
}

TEST(UpdateProficiencyRules, WeaponChoicesJoinTheListsTheClassesTake) {
    const auto all = WeaponChoices(Classes({kFighter}));
    EXPECT_EQ(all.size(), 79u);
    // The raw list has 82 entries and the choices offered have 79; "Spear, long" is one of those
    // left out.
    EXPECT_EQ(WeaponListEntries(WeaponList::kAllWeapons).size(), 82u);
    EXPECT_EQ(Count(all, "Spear, long"), 0);

    struct Case {
        std::initializer_list<int> codes;
        int race;
        std::vector<WeaponList> lists;
        std::size_t size;
    } cases[] = {
        {{kMage}, kHuman, {WeaponList::kWizard}, 8},
        {{kBard}, kHuman, {WeaponList::kAllWeapons}, 79},
        {{kDruid}, kHuman, {WeaponList::kDruid}, 14},
        // A human fighter-then-mage: the all-weapons list and the wizard list.
        {{kFighter, kMage}, kHuman, {WeaponList::kAllWeapons, WeaponList::kWizard}, 79},
        {{kFighter, kThief}, kElf, {WeaponList::kAllWeapons}, 79},
        {{kMage, kThief}, kElf, {WeaponList::kThief}, 16},
        {{kCleric, kMage}, kHalfElf, {WeaponList::kWizardCleric}, 11},
        {{kDruid, kMage}, kHalfElf, {WeaponList::kWizardDruid}, 9},
        {{kCleric, kThief}, kHalfling, {WeaponList::kClericThief}, 17},
        {{kCleric, kMage, kThief},
         kHalfElf,
         {WeaponList::kThief, WeaponList::kWizardCleric, WeaponList::kClericThief},
         21},
    };
    // The lists are compared in order, so a change in their sequence fails too. Sizes show the
    // merging: the last case joins lists of 16, 11 and 17 names, and 21 remain because a shared
    // name is kept once.
    for (const Case& c : cases) {
        const ProficiencyClasses classes = Classes(c.codes, c.race);
        EXPECT_EQ(WeaponListsFor(classes), c.lists) << c.size;
        EXPECT_EQ(WeaponChoices(classes).size(), c.size) << c.size;
    }
    // "Main-gauche" of the catalogue and "Main-Gauche" of the lists are one name.
    EXPECT_EQ(Count(WeaponChoices(Classes({kFighter, kMage})), "Main-Gauche"), 1);
    EXPECT_EQ(WeaponSpecializationCost(" Long bow "), 2);
    // Blanks around the name don't matter but case does: "long bow" is not recognised as a bow and
    // costs the usual 1.
    EXPECT_EQ(WeaponSpecializationCost("long bow"), 1);
}

TEST(UpdateProficiencyRules, NonweaponChoicesCostByGroupWithFreeEntriesTwice) {
    struct Case {
        std::initializer_list<int> codes;
        std::vector<const char*> present, absent;
    } cases[] = {
        {{kCleric}, {"2 Healing", "3 Tracking", "1 Religion"}, {"0 Tracking"}},
        {{kFighter}, {"3 Healing", "2 Tracking"}, {"1 Tracking"}},
        {{kRanger}, {"0 Tracking", "1 Tracking"}, {"2 Tracking"}},
        {{kBard},
         {"1 Ancient History", "0 Local History", "1 Local History", "1 Musical Instrument"},
         {"0 Musical Instrument"}},
        // Outside every group of its own the cost is one more.
        {{kThief}, {"4 Weaponsmithing", "3 Astrology"}, {}},
    };
    // Each present entry must occur exactly once. The cost is part of the text, so a wrong cost
    // fails as a missing line: Tracking is "3" for a cleric, "2" for a fighter, and both "0" and
    // "1" for a ranger.
    for (const Case& c : cases) {
        const auto choices = NonweaponChoices(Classes(c.codes), kHuman);
        for (const char* entry : c.present)
            EXPECT_EQ(Count(choices, entry), 1) << entry;
        for (const char* entry : c.absent)
            EXPECT_EQ(Count(choices, entry), 0) << entry;
    }
    const auto fighter = NonweaponChoices(Classes({kFighter}), kDwarf);
    // The parts add up to 70 lines, and 36 is the size of the group table checked below. The first
    // and last lines pin the order, with Agriculture at the start and the languages at the end.
    EXPECT_EQ(fighter.size(), 28u + 36u + 6u);
    EXPECT_EQ(fighter.front(), CString("1 Agriculture"));
    EXPECT_EQ(Count(fighter, "1 Languages, Modern"), 0);
    EXPECT_EQ(fighter.back(), CString("1 Speak Orc"));
    EXPECT_EQ(Count(fighter, "0 Speak Dwarf"), 1);

    EXPECT_EQ(GroupMask(GroupProficiencies()[0]), CString("1101"));
    EXPECT_EQ(GroupMask(GroupProficiencies()[1]), CString("0010"));
    EXPECT_EQ(GroupProficiencies().size(), 36u);
    // An entry that doesn't start with a cost, or is empty, counts as free.
    for (auto [entry, cost] : {std::pair{"3 Weaponsmithing", 3},
                               {"0 Speak Elf", 0},
                               {"Agriculture", 0},
                               {"4 Odd", 0},
                               {"", 0}})
        EXPECT_EQ(EntryCost(entry), cost) << entry;
}

TEST(UpdateProficiencyRules, LanguagesAndSecondarySkills) {
    EXPECT_EQ(UpdateSecondaryLanguages(kElf).size(), 8u);
    EXPECT_EQ(CString(UpdateSecondaryLanguages(kGnome).back()), CString("Burrowing Mammals"));
    // Languages for nonweapon mode carry a cost digit, as the other entries there do; those for
    // secondary mode are bare names.
    EXPECT_EQ(CString(UpdateNonweaponLanguages(kHalfElf).back()), CString("0 Speak Regional"));
    // A race outside the table reads Human.
    EXPECT_EQ(UpdateSecondaryLanguages(9).size(), 11u);
    const auto skills = UpdateSecondarySkills();
    EXPECT_EQ(skills.size(), 24u);
    EXPECT_EQ(skills.back(), CString("No usefull skill"));
}
