/*
 * Exercises the proficiency rules for a new character: slot counts, weapon templates, suggestions,
 * taking and giving back, secondary skills and help topics. Most cases go through Lists, which
 * feeds scripted draws to the random source, sets the character, runs Init and hands back the
 * filled lists. The cases then move entries between the choice lists and the chosen lists by
 * index, mostly found with FindPrefix, and watch the slots left. The random source is shared by
 * all of them, so a script has to be set just before the call that draws from it.
 */
#include "chargen/rules/combinations.h"
#include "chargen/rules/proficiency_lists.h"
#include "platform/testing/scripted_random.h"

#include <gtest/gtest.h>

using namespace chargen;

namespace {

// SetCharacter comes before Init, because the suggestion made by Init depends on race, classes and
// Intelligence. The script is set ahead of both and replaced by an empty one at the end, so that
// draws left over do not reach the next case.
ProficiencyLists Lists(int race, std::vector<int> codes, int intelligence,
                       std::vector<int> script = {}) {
    // Unused places stay 0 and the count passed on tells how many are real. The copy has no bound
    // of its own, so codes may hold at most three entries.
    std::array<int, 3> c{};
    std::copy(codes.begin(), codes.end(), c.begin());
    vyx::ScriptRandom(std::move(script));
    ProficiencyLists lists;
    lists.SetCharacter(race, static_cast<int>(codes.size()), c, intelligence);
    lists.Init();
    vyx::ScriptRandom({});
    return lists;
}

// Returns -1 when no entry starts with the text, which keeps a missing entry apart from one whose
// data is 0.
int DataOf(const SortedItemList& list, const char* text) {
    const int at = list.FindPrefix(text);
    return at < 0 ? -1 : list.At(at).data;
}

} // namespace

TEST(Proficiencies, SlotsByGroupAndIntelligence) {
    struct Case {
        std::vector<int> codes;
        int intelligence, weapon, nonweapon;
        const char* background;
    };
    // A second class does not add its slots on top: Fighter and Fighter/Mage both start with 4
    // weapon slots, while the nonweapon slots go from 6 to 7. The Cleric's 12 nonweapon slots
    // include the bonus of 8 for Intelligence 19.
    const Case cases[] = {{{kFighter}, 13, 4, 6, "Prof1a.BMP"},
                          {{kFighter, kMage}, 13, 4, 7, "Prof1.BMP"},
                          {{kMage}, 18, 1, 11, "Prof1.BMP"},
                          {{kThief}, 1, 2, 3, "Prof1.BMP"},
                          {{kCleric}, 19, 2, 12, "Prof1.BMP"}};
    for (const Case& c : cases) {
        const ProficiencyLists l = Lists(kHuman, c.codes, c.intelligence);
        EXPECT_EQ(l.WeaponStart(), c.weapon) << c.codes[0];
        EXPECT_EQ(l.NonweaponStart(), c.nonweapon) << c.codes[0];
        EXPECT_STREQ(l.Background(), c.background) << c.codes[0];
    }
    EXPECT_EQ(IntelligenceSlotBonus(19), 8);
    EXPECT_EQ(IntelligenceSlotBonus(40), 20);
}

TEST(Proficiencies, EveryOfferedCombinationHasATemplate) {
    // Walks the whole table, so a combination added later without a template from 1 to 16 fails
    // here.
    for (int k = 0; k < kCombinationCount; ++k) {
        const Combination& c = CombinationAt(k);
        const int t =
            WeaponTemplate(ClassFlags::From(c.classCount, c.classes), c.classCount > 1, c.race);
        EXPECT_GE(t, 1) << c.classText << " " << c.race;
        EXPECT_LE(t, 16) << c.classText << " " << c.race;
    }
    EXPECT_EQ(AllWeapons().size(), 61u);
    // The same weapon may fill two ranks of a template, so a rank does not identify a weapon
    // uniquely.
    EXPECT_EQ(TemplateRanks(8).melee[1], std::string("Dart"));
    EXPECT_EQ(TemplateRanks(8).melee[2], std::string("Dart"));
}

TEST(Proficiencies, SuggestionGivesFightersSpecializedWeapons) {
    // All draws 0: only rank 0 of each group is taken.
    const std::vector<int> zeros(15, 0);
    const ProficiencyLists human = Lists(kHuman, {kFighter}, 13, zeros);
    EXPECT_EQ(human.weapons.Texts(), (std::vector<CString>{"Light crossbow", "Long sword"}));
    // Both weapons are specialized at 1 + 1 slots each, which uses up the Fighter's 4 slots
    // exactly.
    EXPECT_EQ(human.specializations.Texts(), human.weapons.Texts());
    EXPECT_EQ(human.WeaponSlotsLeft(), 0);
    // A taken weapon leaves the choices, so it cannot be taken twice.
    EXPECT_FALSE(human.weaponChoices.Contains("Long sword"));

    const ProficiencyLists elf = Lists(kElf, {kFighter}, 13, std::vector<int>(8, 0));
    EXPECT_EQ(elf.weapons.Texts(), (std::vector<CString>{"Long bow", "Long sword"}));
    // The bow costs 1 + 2 slots and the sword 1, which makes 4, so nothing is left to specialize
    // in the sword.
    EXPECT_EQ(elf.specializations.Texts(), (std::vector<CString>{"Long bow"}));
    EXPECT_EQ(elf.WeaponSlotsLeft(), 0);
}

TEST(Proficiencies, ClassWeaponListsAndTheirTemplates) {
    const ProficiencyLists cleric = Lists(kHuman, {kCleric}, 10);
    // Taking only moves a weapon from one list to the other, so the sum is the size of the class
    // list whatever was suggested. The same holds for the sums below, and it is why Lasso is
    // looked for on both sides.
    EXPECT_EQ(cleric.weaponChoices.Count() + cleric.weapons.Count(), 9);
    const ProficiencyLists fighterCleric = Lists(kHalfElf, {kFighter, kCleric}, 10);
    EXPECT_EQ(fighterCleric.weaponChoices.Count() + fighterCleric.weapons.Count(), 9);
    EXPECT_FALSE(fighterCleric.weaponChoices.Contains("Long sword"));

    const ProficiencyLists mageThief = Lists(kHalfElf, {kMage, kThief}, 10);
    EXPECT_EQ(WeaponTemplate(mageThief.Classes(), true, kHalfElf), 15);
    EXPECT_EQ(mageThief.weaponChoices.Count() + mageThief.weapons.Count(), 12);
    EXPECT_TRUE(mageThief.weaponChoices.Contains("Lasso") || mageThief.weapons.Contains("Lasso"));
    EXPECT_FALSE(mageThief.Specialize());
}

TEST(Proficiencies, TakingAndGivingBackWeaponsAndSpecializations) {
    ProficiencyLists l = Lists(kHuman, {kFighter}, 13, std::vector<int>(15, 0));
    // Give back the crossbow (1 + 1 slots), then a bow: 1 to take, 2 to specialize, 3 back.
    l.ReturnWeapon(l.weapons.FindPrefix("Light crossbow"));
    EXPECT_EQ(l.WeaponSlotsLeft(), 2);
    l.TakeWeapon(l.weaponChoices.FindPrefix("Long bow"));
    EXPECT_EQ(l.WeaponSlotsLeft(), 1);
    l.TakeSpecialization(l.specializationChoices.FindPrefix("Long bow"));
    EXPECT_FALSE(l.specializations.Contains("Long bow")); // 2 needed, 1 left
    // Only the specialization goes back and the sword stays. That frees 1 slot, and 1 + 1 = 2 is
    // just what the bow needs.
    l.ReturnSpecialization(l.specializations.FindPrefix("Long sword"));
    EXPECT_EQ(l.WeaponSlotsLeft(), 2);
    l.TakeSpecialization(l.specializationChoices.FindPrefix("Long bow"));
    EXPECT_EQ(l.WeaponSlotsLeft(), 0);
    l.ReturnWeapon(l.weapons.FindPrefix("Long bow"));
    EXPECT_EQ(l.WeaponSlotsLeft(), 3);
    // Giving back a weapon also drops its specialization; otherwise one would remain for a weapon
    // no longer held.
    EXPECT_FALSE(l.specializations.Contains("Long bow"));
    // No selection changes nothing.
    l.TakeWeapon(-1);
    EXPECT_EQ(l.WeaponSlotsLeft(), 3);
}

TEST(Proficiencies, ALanceNeverReachesTheShopList) {
    ProficiencyLists l = Lists(kHuman, {kPaladin}, 10);
    // Clears the suggestion so that the picks below are the only ones. Index 0 works each time
    // because every return shortens the list.
    while (!l.weapons.IsEmpty())
        l.ReturnWeapon(0);
    l.TakeWeapon(l.weaponChoices.FindPrefix("Lance"));
    l.TakeWeapon(l.weaponChoices.FindPrefix("Long sword"));
    l.TakeSpecialization(l.specializationChoices.FindPrefix("Lance"));
    // The three vectors compared below are filled by this call from the current picks, so it has
    // to follow the last change.
    l.CollectWeaponLists();
    EXPECT_EQ(l.weaponProficiencies, (std::vector<CString>{"Lance", "Long sword"}));
    EXPECT_EQ(l.proficientWeapons, (std::vector<CString>{"Long sword"}));
    EXPECT_TRUE(l.weaponSpecializations.empty());
}

TEST(Proficiencies, NonweaponChoicesByGroupAndTheFreeEntries) {
    const ProficiencyLists ranger = Lists(kHuman, {kRanger}, 10);
    // The number in front of an entry is its cost in slots. A free entry costs 0 and is already
    // among the chosen ones.
    EXPECT_TRUE(ranger.nonweapons.Contains("0 Tracking"));
    EXPECT_FALSE(ranger.nonweaponChoices.Contains("0 Tracking"));
    const ProficiencyLists bard = Lists(kHalfElf, {kBard}, 10);
    EXPECT_TRUE(bard.nonweapons.Contains("0 Musical Instrument"));
    EXPECT_TRUE(bard.nonweapons.Contains("0 Local History"));
    // The free Local History does not use up the paid one, unlike the Ranger's Tracking, which is
    // no longer offered at 0.
    EXPECT_TRUE(bard.nonweaponChoices.Contains("1 Local History"));
    const ProficiencyLists fighter = Lists(kHuman, {kFighter}, 10);
    // The same skill differs by class in both price and data: Tracking is 2 slots with data 1 for
    // the Fighter, but 3 slots with data 0 for the Mage.
    EXPECT_EQ(DataOf(fighter.nonweaponChoices, "2 Tracking"), 1);
    const ProficiencyLists mage = Lists(kHuman, {kMage}, 10);
    EXPECT_EQ(DataOf(mage.nonweaponChoices, "3 Tracking"), 0);
    EXPECT_EQ(DataOf(mage.nonweaponChoices, "1 Spellcraft"), 1);
    EXPECT_EQ(DataOf(mage.nonweaponChoices, "2 Disguise"), 0);
    EXPECT_FALSE(mage.nonweapons.Contains("2 Disguise"));
    EXPECT_TRUE(mage.nonweapons.Contains("1 Reading/Writing"));
    const ProficiencyLists dwarf = Lists(kDwarf, {kFighter}, 10);
    EXPECT_TRUE(dwarf.nonweapons.Contains("0 Speak Dwarf"));
    EXPECT_TRUE(dwarf.nonweapons.Contains("1 Speak Common"));
    EXPECT_FALSE(dwarf.nonweaponChoices.Contains("1 Speak Common"));
    EXPECT_FALSE(dwarf.nonweaponChoices.Contains("0 Speak Dwarf"));
    // Every suggestion ends within its slots.
    for (const ProficiencyLists* l : {&ranger, &bard, &fighter, &mage, &dwarf})
        EXPECT_EQ(l->NonweaponSlotsLeft(), 0);
}

TEST(Proficiencies, RepeatableChoicesStayAndGivingBackRefunds) {
    ProficiencyLists l = Lists(kHuman, {kMage}, 10);
    while (!l.nonweapons.IsEmpty())
        l.ReturnNonweapon(0);
    EXPECT_EQ(l.NonweaponSlotsLeft(), l.NonweaponStart());
    l.TakeNonweapon(l.nonweaponChoices.FindPrefix("1 Agriculture"));
    // The entry stays among the choices after the first take, so the second look-up still finds it
    // and both copies are charged 1 slot.
    l.TakeNonweapon(l.nonweaponChoices.FindPrefix("1 Agriculture"));
    EXPECT_EQ(l.nonweapons.Count(), 2);
    EXPECT_EQ(l.NonweaponSlotsLeft(), l.NonweaponStart() - 2);
    // Gives back one copy of the two, so one slot returns and the other copy stays paid for.
    l.ReturnNonweapon(0);
    EXPECT_EQ(l.NonweaponSlotsLeft(), l.NonweaponStart() - 1);
    EXPECT_TRUE(l.nonweaponChoices.Contains("1 Agriculture"));
    // "Speak" choices are taken once.
    l.TakeNonweapon(l.nonweaponChoices.FindPrefix("1 Speak Orc"));
    EXPECT_FALSE(l.nonweaponChoices.Contains("1 Speak Orc"));
}

TEST(Proficiencies, SecondarySkillRolls) {
    struct Case {
        std::vector<int>
            script; // count roll (rand() % 100 + 1), then skill rolls (rand() % 85 + 1)
        std::vector<CString> skills;
    };
    // A count roll of 11 gives one skill and 86 gives two. Skill rolls above 71 give no skill: in
    // the third case 5 is Farmer and 81 adds nothing, while in the fourth 81 and 85 both miss and
    // leave a single kNoSkill entry.
    const Case cases[] = {{{10, 0}, {"Armorer"}},
                          {{85, 0, 70}, {"Armorer", "Woodworker/Carpenter"}},
                          {{85, 4, 80}, {"Farmer"}},
                          {{85, 80, 84}, {kNoSkill}},
                          {{10, 84}, {kNoSkill}}};
    for (const Case& c : cases) {
        ProficiencyLists l = Lists(kHuman, {kFighter}, 10);
        // Set after Lists, which draws for its own suggestion and ends with an empty script.
        vyx::ScriptRandom(c.script);
        l.RollSkills();
        EXPECT_EQ(l.nonweapons.Texts(), c.skills) << c.script[0] << " " << c.script[1];
        // Exactly one count draw and one draw per skill may be used, even when a skill roll
        // misses.
        EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
    }
    EXPECT_STREQ(SecondarySkillForRoll(72), kNoSkill);
    EXPECT_STREQ(SecondarySkillForRoll(71), "Woodworker/Carpenter");
}

TEST(Proficiencies, SecondaryModeSwapsSkillsAndSuggestsLanguages) {
    ProficiencyLists l = Lists(kDwarf, {kFighter}, 17);
    l.ToSecondaryMode();
    EXPECT_STREQ(l.Background(), "Prof2a.BMP");
    EXPECT_EQ(l.Languages(), 6);
    // Six languages are allowed but only five could be suggested before the choices ran out, so 6
    // - 5 = 1 stays open. It cannot be spent, and the check below wants SlotsLeft to ignore it
    // once the weapon slots are used up.
    EXPECT_EQ(l.languages.Count(), 5);
    EXPECT_EQ(l.LanguagesLeft(), 1);
    EXPECT_TRUE(l.languageChoices.IsEmpty());
    l.TakeLanguage(-1); // nothing left to take
    EXPECT_EQ(l.LanguagesLeft(), 1);
    // Giving a skill back owes one until another is taken.
    EXPECT_FALSE(l.SlotsLeft() && l.WeaponSlotsLeft() == 0);
    // In this mode a returned skill is counted as owed instead of refunding slots, and an owed
    // skill makes SlotsLeft true.
    l.ReturnNonweapon(0);
    EXPECT_EQ(l.SkillsOwed(), 1);
    EXPECT_TRUE(l.SlotsLeft());
    l.TakeNonweapon(l.nonweaponChoices.FindPrefix("Scribe"));
    EXPECT_EQ(l.SkillsOwed(), 0);
    EXPECT_TRUE(l.nonweapons.Contains("Scribe"));
    // Back to nonweapon mode: a new suggestion from the full start value.
    l.ToNonweaponMode();
    // Changing the mode throws away the picks of the other one, so the languages are gone and the
    // slots are spent afresh.
    EXPECT_TRUE(l.languages.IsEmpty());
    EXPECT_TRUE(l.nonweapons.Contains("0 Speak Dwarf"));
    EXPECT_EQ(l.NonweaponSlotsLeft(), 0);
}

TEST(Proficiencies, HelpTopicsFollowTheMode) {
    // The second argument swaps 1218 and 3276, and turns 1212 into 0 when it is 0 and 1209 into 0
    // when it is 1. Topic 1191 needs the third argument to be true, while 1346 passes through even
    // when it is false.
    EXPECT_EQ(ProficiencyHelpTopic(1218, 0, true), 3276);
    EXPECT_EQ(ProficiencyHelpTopic(3276, 1, true), 1218);
    EXPECT_EQ(ProficiencyHelpTopic(1212, 0, true), 0);
    EXPECT_EQ(ProficiencyHelpTopic(1209, 1, true), 0);
    EXPECT_EQ(ProficiencyHelpTopic(1191, 0, false), 0);
    EXPECT_EQ(ProficiencyHelpTopic(1191, 0, true), 1191);
    EXPECT_EQ(ProficiencyHelpTopic(1346, 1, false), 1346);
}
