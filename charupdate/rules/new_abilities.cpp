/*
 * Works out which messages a character earns by rising from old levels to new ones. Abilities are
 * kept as lists of level and message id pairs; NewAbilities selects the proficiency lists for the
 * class combination, then takes ClassAbilities for each slot, and Walk collects the ids whose
 * level was newly reached. NewAbilityText turns an id into its sentence. The lists are rebuilt on
 * each call and no state is kept between calls, so the ids used by the list builders must match
 * those in kTexts. Results come in list order, not sorted by level.
 */
#include "charupdate/rules/new_abilities.h"

#include <algorithm>

using namespace chargen;

namespace charupdate {

namespace {

struct Text {
    int id;
    const char* text;
};
// Found by id, so neither the row order nor the gap at 157 and 158 matters to the lookup. The ids
// 177 to 181 must stay consecutive, as the Druid's list computes them from the level.
const Text kTexts[] = {
    {130, "Fighter: Your character now gains an additional weapon proficiency."},
    {131, "Fighter: Your character now gains an additional nonweapon proficiency."},
    {132, "Fighter: Your character now has 3 attacks every 2 rounds."},
    {133, "Fighter: Your character now may build a stronghold and roll to attract followers."},
    {134, "Fighter: Your character now has 2 attacks per round."},
    {135, "Paladin: Your character may now heal an additional 2 hit points of damage."},
    {136, "Paladin: Your character now gains an additional weapon proficiency."},
    {137, "Paladin: Your character now gains an additional nonweapon proficiency."},
    {138, "Paladin: Your character may now call for his warhorse."},
    {139, "Paladin: Your character may now cure an additional disease."},
    {140, "Paladin: Your character now has 3 attacks every 2 rounds."},
    {141, "Paladin: Your character may now cast clerical spells."},
    {142, "Paladin: Your character now has 2 attacks per round."},
    {143, "Ranger: Your character must now choose a species enemy."},
    {144, "Ranger: Your character's tracking proficiency improves by 1."},
    {145, "Ranger: Your character now gains an additional -1 penalty for animals to resist "
          "ranger's overtures (save vs. rods or shift reaction on category as character chooses)."},
    {146, "Ranger: Your character now gains an additional weapon proficiency."},
    {147, "Ranger: Your character now gains an additional nonweapon proficiency."},
    {148, "Ranger: Your character now has 3 attacks every 2 rounds."},
    {149, "Ranger: Your character may now cast priest spells."},
    {150, "Ranger: Your character may now roll for your 2d6 followers."},
    {151, "Ranger: Your character now has 2 attacks per round."},
    {152, "Mage: Your character has gained an additional spell to memorize."},
    {153, "Mage: Your character now gains an additional nonweapon proficiency."},
    {154, "Mage: Your character now gains an additional weapon proficiency."},
    {155, "Specialist: Your character now gains an additional spell to memorize."},
    {156, "Specialist: Your character now gains an additional spell to memorize from your school."},
    {159, "Cleric/Druid: Your character now gains an additional spell to memorize."},
    {160, "Cleric/Druid: Your character gains bonus spells."},
    {161, "Cleric: Your character now gains an additional nonweapon proficiency."},
    {162, "Cleric: Your character now gains an additional weapon proficiency."},
    {163, "Cleric: You now attract 20-200 0-level followers."},
    {164, "Cleric: You now may build a stronghold at half cost."},
    {165, "Druid: You may now identify plants, animals, and pure water without fail."},
    {166, "Druid: You may now pass without trace through thick undergrowth at normal movement."},
    {167, "Druid: You may now learn one additional woodland creature's language."},
    {168, "Druid: Your character now gains an additional nonweapon proficiency."},
    {169, "Druid: Your character now gains an additional weapon proficiency."},
    {170, "Druid: You are now immune to charm spells cast by woodland creatures."},
    {171, "Druid: You may now shape change into any kind of bird, animal, or reptile three times a "
          "day."},
    {172, "Druid: You now gain 3 druid servants of 1st - 9th level (DM's discretion)."},
    {173, "Druid: You now gain 3 10th level druid servants."},
    {174, "Druid: You now gain 3 11th level druid servants."},
    {175, "Druid: Grand Druid knows six spells of each level and may cast up to six additional "
          "spell levels."},
    {176, "Druid: You now gain 3 13th level druids and 6 7th - 11th level druid servants."},
    {177, "Druid: Your character is now immune to all poisons, suffers no ability score "
          "adjustments due to aging, and has the ability to alter  appearance."},
    {178, "Druid: Your character may now hibernate, and may also enter the Elemental Plane of "
          "Earth at will."},
    {179, "Druid: Your character may now enter the Elemental Plane of Fire."},
    {180, "Druid: Your character may now enter the Elemental Plane of Water."},
    {181, "Druid: Your character may now enter the Elemental Plane of Air."},
    {182, "Thief: Your character now gains 30 points to assign to thieving skills."},
    {183, "Thief: Your character now gains an additional nonweapon proficiency."},
    {184, "Thief: Your character now gains an additional weapon proficiency."},
    {185, "Thief: Your character now does triple damage when backstabbing."},
    {186, "Thief: Your character now does quadruple damage when backstabbing."},
    {187, "Thief: Your character may now read priest and wizard scrolls with a 25% chance of "
          "correct function."},
    {188, "Thief: Your character now attracts 4d6 followers."},
    {189, "Thief: Your character now does quintuple damage when backstabbing."},
    {190, "Bard: Your character may now cast Wizard Spells."},
    {191, "Bard: Your character now gains 15 points to assign to thieving skills."},
    {192, "Bard: Your character may now memorize an additional spell."},
    {193, "Bard: Your character now gains an additional nonweapon proficiency."},
    {194, "Bard: Your character now gains an additional weapon proficiency."},
    {195, "Bard: Your character now attracts 10d6 0-level soldiers into service, and you may build "
          "a stronghold."},
    {196,
     "Bard: Your character may now read wizard and priest scrolls with a 15% chance of success."},
    {197, "Paladin: Your character may now turn undead."},
};

// Pairs for the levels first, first + step, ... up to last.
void AddEvery(AbilityList& list, int first, int last, int step, int message) {
    // The step must be positive or the loop would not end. When last is not on a step the run
    // stops short of it; 4 to 25 by 3 gives 4, 7, 10, 13, 16, 19, 22, 25.
    for (int level = first; level <= last; level += step)
        list.emplace_back(level, message);
}

// For abilities gained at single levels rather than at regular intervals.
void AddLevels(AbilityList& list, std::initializer_list<int> levels, int message) {
    for (int level : levels)
        list.emplace_back(level, message);
}

// Names for the proficiency lists, so that a table row or GroupLists can choose one without
// building it; Proficiencies makes the pairs when they are needed.
enum ProficiencyList {
    kWarriorWeapon,
    kWarriorNonweapon,
    kPriestWeapon,
    kPriestNonweapon,
    kRogueWeapon,
    kRogueNonweapon,
    kWizardWeapon,
    kWizardNonweapon,
    kNoList
};

// Each list repeats a single message at its interval: kPriestWeapon yields message 162 at levels
// 4, 8, 12, 16, 20 and 24.
AbilityList Proficiencies(ProficiencyList which) {
    AbilityList list;
    switch (which) {
    case kWarriorWeapon:
        AddEvery(list, 3, 24, 3, 130);
        break;
    case kWarriorNonweapon:
        AddEvery(list, 3, 24, 3, 131);
        break;
    case kPriestWeapon:
        AddEvery(list, 4, 24, 4, 162);
        break;
    case kPriestNonweapon:
        AddEvery(list, 3, 24, 3, 161);
        break;
    case kRogueWeapon:
        AddEvery(list, 4, 24, 4, 184);
        break;
    case kRogueNonweapon:
        AddEvery(list, 4, 24, 4, 183);
        break;
    case kWizardWeapon:
        AddEvery(list, 6, 24, 6, 154);
        break;
    case kWizardNonweapon:
        AddEvery(list, 3, 24, 3, 153);
        break;
    // Stays empty, so walking it adds nothing and callers need no special case.
    case kNoList:
        break;
    }
    return list;
}

// A class's own group lists (weapon first); Paladin, Ranger, Druid and Bard
// carry theirs in their class lists.
std::pair<ProficiencyList, ProficiencyList> GroupLists(int code) {
    switch (code) {
    case kFighter:
        return {kWarriorWeapon, kWarriorNonweapon};
    case kCleric:
        return {kPriestWeapon, kPriestNonweapon};
    case kThief:
        return {kRogueWeapon, kRogueNonweapon};
    default:
        // Relies on the mage and the specialist codes forming one unbroken range from kMage to
        // kTransmuter; a class code inserted between them would be given the wizard lists.
        if (code >= kMage && code <= kTransmuter)
            return {kWizardWeapon, kWizardNonweapon};
        return {kNoList, kNoList};
    }
}

// A multi-class row: the class codes by slot (-1: Cleric or Druid), and the
// weapon and nonweapon lists with the slot (0-based) whose levels walk them.
struct MultiClassRow {
    // Only the first count entries are compared; the closing 0 in rows of two is filler.
    std::array<int, 3> codes;
    int count;
    ProficiencyList weapon;
    // The chosen slot matters because each class has its own level: the same list can yield a
    // message for one slot and none for another.
    int weaponSlot;
    ProficiencyList nonweapon;
    int nonweaponSlot;
};
// Must stay outside the real class codes, or Matches could not tell it from a class.
constexpr int kClericOrDruid = -1;
// Codes are compared slot by slot, so Fighter/Thief matches and Thief/Fighter does not. In the
// Fighter/Cleric row the warrior weapon list follows the Fighter's levels and the priest nonweapon
// list the Cleric's: a rise of the Fighter from 2 to 3 with the Cleric unchanged gives only
// message 130.
const MultiClassRow kMultiClassRows[] = {
    {{kFighter, kThief, 0}, 2, kWarriorWeapon, 0, kWarriorNonweapon, 0},
    {{kFighter, kCleric, 0}, 2, kWarriorWeapon, 0, kPriestNonweapon, 1},
    {{kFighter, kMage, 0}, 2, kWarriorWeapon, 0, kWizardNonweapon, 1},
    {{kMage, kThief, 0}, 2, kRogueWeapon, 1, kWizardNonweapon, 0},
    {{kFighter, kIllusionist, 0}, 2, kWarriorWeapon, 0, kWizardNonweapon, 1},
    {{kCleric, kIllusionist, 0}, 2, kPriestWeapon, 0, kPriestNonweapon, 0},
    {{kCleric, kThief, 0}, 2, kRogueWeapon, 1, kPriestNonweapon, 0},
    {{kClericOrDruid, kRanger, 0}, 2, kWarriorWeapon, 1, kPriestNonweapon, 0},
    {{kClericOrDruid, kMage, 0}, 2, kPriestWeapon, 0, kPriestNonweapon, 0},
    {{kFighter, kMage, kClericOrDruid}, 3, kWarriorWeapon, 0, kPriestNonweapon, 2},
    {{kFighter, kMage, kThief}, 3, kWarriorWeapon, 0, kWizardNonweapon, 2},
};

// The count must agree first, so a row of two cannot match the first two classes of a three-class
// character.
bool Matches(const MultiClassRow& row, int count, const std::array<int, kSlots>& codes) {
    if (row.count != count)
        return false;
    for (int s = 0; s < count; ++s) {
        const int want = row.codes[static_cast<std::size_t>(s)];
        const int code = codes[static_cast<std::size_t>(s)];
        // The placeholder accepts either of its two classes; any other entry must equal the slot's
        // code.
        if (want == kClericOrDruid ? (code != kCleric && code != kDruid) : code != want)
            return false;
    }
    return true;
}

// The thresholds add up: each one reached contributes its level. Wisdom 17 gives message 160 at
// levels 2, 3 and 5, and below 14 there is none. Wisdom 25 passes all six and gets level 14 as
// well.
void AddWisdomPairs(AbilityList& list, int wisdom) {
    const std::pair<int, int> pairs[] = {{14, 2}, {15, 3}, {17, 5}, {18, 7}, {21, 9}, {23, 11}};
    for (const auto& [least, level] : pairs) {
        if (wisdom >= least)
            list.emplace_back(level, 160);
    }
    if (wisdom == 25)
        list.emplace_back(14, 160);
}

// Covers just the levels that AddSpellLevels leaves out, so the two together never list a level
// twice for the same message.
void AddIntelligencePairs(AbilityList& list, int intelligence, int message) {
    // Levels 9, 14, 16, 17, 18, 19 by Intelligence 9 or less, 10-11, 12-13,
    // 14-15, 16-17, 18 or more.
    const bool present[6][6] = {
        {false, false, false, true, true, true},  {true, false, false, true, true, true},
        {true, false, true, false, false, false}, {true, true, true, true, false, false},
        {true, true, true, true, false, true},    {true, true, true, true, true, true}};
    // Picks the row of present. Rows do not build on each other, so each is read alone:
    // Intelligence 13 gives row 2, whose true entries are the first and third, so levels 9 and 16.
    const int row = intelligence <= 9    ? 0
                    : intelligence <= 11 ? 1
                    : intelligence <= 13 ? 2
                    : intelligence <= 15 ? 3
                    : intelligence <= 17 ? 4
                                         : 5;
    // Matches the columns of present by position; reordering one means reordering the other.
    const int levels[6] = {9, 14, 16, 17, 18, 19};
    for (int i = 0; i < 6; ++i) {
        if (present[row][i])
            list.emplace_back(levels[i], message);
    }
}

// The spell levels that do not depend on Intelligence: 1 to 8, 10 to 13, 15 and 20 to 25. The gaps
// at 9, 14 and 16 to 19 are decided by AddIntelligencePairs.
void AddSpellLevels(AbilityList& list, int message) {
    AddEvery(list, 1, 8, 1, message);
    AddEvery(list, 10, 13, 1, message);
    list.emplace_back(15, message);
    AddEvery(list, 20, 25, 1, message);
}

// Takes the levels above the old one up to and including the new one, so rising from 5 to 7 covers
// 6 and 7. An unchanged or lowered level gives nothing. A message is repeated for each level
// passed: a Mage going from 1 to 3 gets 152 twice.
void Walk(const AbilityList& list, int oldLevel, int newLevel, std::vector<int>& out) {
    for (const auto& [level, message] : list) {
        if (oldLevel < level && level <= newLevel)
            out.push_back(message);
    }
}

} // namespace

// Returns a string literal, which the caller must not free, or nullptr for an id without a row,
// such as 157.
const char* NewAbilityText(int id) {
    for (const Text& t : kTexts) {
        if (t.id == id)
            return t.text;
    }
    return nullptr;
}

// Intelligence matters only to the wizard codes and Wisdom only to Cleric and Druid. The order of
// the calls in a case is the order of the messages, whatever their levels. A code outside the
// known classes gives an empty list.
AbilityList ClassAbilities(int code, int intelligence, int wisdom) {
    AbilityList list;
    switch (code) {
    case kFighter:
        AddLevels(list, {7}, 132);
        AddLevels(list, {9}, 133);
        AddLevels(list, {13}, 134);
        break;
    case kPaladin:
        AddEvery(list, 2, 25, 1, 135);
        // Weapon and nonweapon proficiencies stand here because GroupLists returns kNoList for
        // this class; listing them in both places would report them twice for a single-class
        // character.
        AddEvery(list, 3, 24, 3, 136);
        AddEvery(list, 3, 24, 3, 137);
        AddLevels(list, {4}, 138);
        AddEvery(list, 5, 25, 5, 139);
        AddLevels(list, {7}, 140);
        AddLevels(list, {9}, 141);
        AddLevels(list, {13}, 142);
        AddLevels(list, {3}, 197);
        break;
    case kRanger:
        AddLevels(list, {2}, 143);
        AddEvery(list, 3, 24, 3, 144);
        AddEvery(list, 4, 25, 3, 145);
        AddEvery(list, 3, 24, 3, 146);
        AddEvery(list, 3, 24, 3, 147);
        AddLevels(list, {7}, 148);
        AddLevels(list, {8}, 149);
        AddLevels(list, {9}, 150);
        AddLevels(list, {13}, 151);
        break;
    case kCleric:
        // The message for each level is separate from the Wisdom bonus, so both can come from one
        // level: a Cleric of Wisdom 15 rising from 2 to 3 gets 159 and 160.
        AddEvery(list, 1, 25, 1, 159);
        AddLevels(list, {8}, 163);
        AddLevels(list, {9}, 164);
        AddWisdomPairs(list, wisdom);
        break;
    case kDruid:
        AddEvery(list, 1, 25, 1, 159);
        AddLevels(list, {3}, 165);
        AddLevels(list, {3}, 166);
        AddEvery(list, 3, 25, 1, 167);
        AddEvery(list, 3, 24, 3, 168);
        AddEvery(list, 4, 24, 4, 169);
        AddLevels(list, {7}, 170);
        AddLevels(list, {7}, 171);
        AddLevels(list, {12}, 172);
        AddLevels(list, {13}, 173);
        AddLevels(list, {14}, 174);
        AddLevels(list, {15}, 175);
        AddLevels(list, {15}, 176);
        // One message for each level: 16 gives 177, 18 gives 179 and 20 gives 181.
        for (int level = 16; level <= 20; ++level)
            AddLevels(list, {level}, 177 + level - 16);
        AddWisdomPairs(list, wisdom);
        break;
    case kThief:
        AddEvery(list, 2, 25, 1, 182);
        AddLevels(list, {5}, 185);
        AddLevels(list, {9}, 186);
        AddLevels(list, {10}, 187);
        AddLevels(list, {10}, 188);
        AddLevels(list, {13}, 189);
        break;
    case kBard:
        AddEvery(list, 2, 25, 1, 190);
        AddLevels(list, {2}, 191);
        AddEvery(list, 2, 25, 1, 192);
        AddEvery(list, 4, 24, 4, 193);
        AddEvery(list, 4, 24, 4, 194);
        AddLevels(list, {9}, 195);
        AddLevels(list, {10}, 196);
        break;
    case kMage:
        AddSpellLevels(list, 152);
        AddIntelligencePairs(list, intelligence, 152);
        break;
    default:
        // Every specialist school shares these lists. Message 156 comes at each level, 155 only
        // where the spell levels or Intelligence allow it: with Intelligence 9, reaching level 9
        // gives 156 alone.
        if (code > kMage && code <= kTransmuter) {
            AddSpellLevels(list, 155);
            AddEvery(list, 1, 25, 1, 156);
            AddIntelligencePairs(list, intelligence, 155);
        }
        break;
    }
    return list;
}

// A single-class Fighter rising from 6 to 9 shows the order: 130 and 131 from the proficiency
// lists at level 9, then 132 for level 7 and 133 for level 9 from the class list. Repeated ids are
// kept.
std::vector<int> NewAbilities(int classCount, const std::array<int, kSlots>& codes,
                              const std::array<int, kSlots>& oldLevels,
                              const std::array<int, kSlots>& newLevels, int intelligence,
                              int wisdom) {
    std::vector<int> out;
    // A count of zero or less is handled as one class and a count above kSlots as kSlots, which
    // keeps the slot indexes below within the arrays.
    const int count = std::clamp(classCount, 1, kSlots);
    // Walks a proficiency list against the old and new level of the given slot, which need not be
    // the slot of the class the list is named after.
    auto walkList = [&](ProficiencyList which, int slot) {
        Walk(Proficiencies(which), oldLevels[static_cast<std::size_t>(slot)],
             newLevels[static_cast<std::size_t>(slot)], out);
    };
    for (int k = 0; k < count; ++k) {
        // Proficiencies are settled once, on the first pass, so their messages come before those
        // of any class.
        if (k == 0) {
            if (count == 1 || count == 4) {
                // With one class the first slot decides the proficiency lists, with four classes
                // only the last one does; two or three classes go through the table instead.
                const int slot = count == 1 ? 0 : 3;
                const auto [weapon, nonweapon] = GroupLists(codes[static_cast<std::size_t>(slot)]);
                walkList(weapon, slot);
                walkList(nonweapon, slot);
            } else {
                // The first matching row is used and the search ends. A combination without a row
                // adds no messages here and goes straight on to its class lists.
                for (const MultiClassRow& row : kMultiClassRows) {
                    if (Matches(row, count, codes)) {
                        walkList(row.weapon, row.weaponSlot);
                        walkList(row.nonweapon, row.nonweaponSlot);
                        break;
                    }
                }
            }
        }
        const std::size_t s = static_cast<std::size_t>(k);
        // Each class is measured by its own slot's levels, so a class that did not advance adds
        // nothing.
        Walk(ClassAbilities(codes[s], intelligence, wisdom), oldLevels[s], newLevels[s], out);
    }
    return out;
}

} // namespace charupdate
