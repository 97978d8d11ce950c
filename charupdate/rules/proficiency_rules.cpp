/*
 * Works out what a character's classes, levels, race and Intelligence allow: the number of slots,
 * the weapons, nonweapon entries and languages to choose from, and their costs.
 * ProficiencyClasses::From turns class codes into class and group flags, and the slot, weapon and
 * cost rules work from those. A nonweapon cost travels inside the text as its leading digit:
 * NonweaponChoices writes it and EntryCost reads it back. The weapon lists are parsed from the
 * embedded table on first use and shared from then on.
 */
#include "charupdate/rules/proficiency_rules.h"

#include "treasure/engine/built_in_texts.h"

#include <algorithm>
#include <stdexcept>

namespace charupdate {

namespace {

using chargen::kBard;
using chargen::kClassCount;
using chargen::kRanger;

// Indexed by the WeaponList value, so the order must match that enum. The same names are matched
// against the table's first column.
constexpr const char* kListNames[kWeaponListCount] = {
    "wizard",           "cleric",           "druid", "thief", "wizard and cleric",
    "wizard and druid", "cleric and thief", "all"};

// Each row names a list and one weapon, and weapons keep the table's order within their list. The
// list name must match exactly, case included; any other name is reported through fail.
std::array<std::vector<CString>, kWeaponListCount> ReadWeaponLists() {
    std::array<std::vector<CString>, kWeaponListCount> lists;
    ForEachTextRow(kUpdateWeaponListsTsv, "update_weapon_lists.tsv", 2,
                   [&](const TextRow& cells, const TextRowFailure& fail) {
                       const auto* it =
                           std::find_if(std::begin(kListNames), std::end(kListNames),
                                        [&](const char* name) { return cells[0] == name; });
                       if (it == std::end(kListNames))
                           fail("no weapon list " + cells[0]);
                       lists[static_cast<std::size_t>(it - std::begin(kListNames))].push_back(
                           CString(cells[1].c_str()));
                   });
    return lists;
}

// The new-character wizard's language entries, but an Elf may learn Gnoll here too.
constexpr const char* kSpeakElf[] = {"1 Speak Common",    "0 Speak Elf",    "1 Speak Gnoll",
                                     "1 Speak Gnome",     "1 Speak Goblin", "1 Speak Halfling",
                                     "1 Speak Hobgoblin", "1 Speak Orc"};

// These names carry no cost digit, because secondary mode counts languages instead of charging
// slots. Half-Elves share this list through kTongues.
constexpr const char* kTongueHuman[] = {"Common", "Dwarf",  "Elf",      "Gnome",
                                        "Gnoll",  "Goblin", "Halfling", "Hobgoblin",
                                        "Kobold", "Orc",    "Regional"};
constexpr const char* kTongueGnome[] = {
    "Common", "Dwarf", "Gnome", "Goblin", "Halfling", "Kobold", "Burrowing Mammals"};
constexpr const char* kTongueHalfling[] = {"Common", "Dwarf",    "Elf", "Goblin",
                                           "Gnome",  "Halfling", "Orc"};
constexpr const char* kTongueElf[] = {"Common", "Elf",      "Gnoll",     "Gnome",
                                      "Goblin", "Halfling", "Hobgoblin", "Orc"};
constexpr const char* kTongueDwarf[] = {"Common", "Dwarf", "Gnome", "Goblin", "Kobold", "Orc"};

// By race index: Human, Half-Elf, Gnome, Halfling, Elf, Dwarf.
const std::span<const char* const> kTongues[6] = {kTongueHuman,    kTongueHuman, kTongueGnome,
                                                  kTongueHalfling, kTongueElf,   kTongueDwarf};

// Keeps the index into kTongues within bounds; a race code outside the known range gets the Human
// entries.
int RaceOrHuman(int race) {
    return race >= 0 && race <= chargen::kDwarf ? race : chargen::kHuman;
}

bool ContainsNoCase(const std::vector<CString>& list, const CString& name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const CString& entry) { return entry.CompareNoCase(name) == 0; });
}

} // namespace

ProficiencyClasses ProficiencyClasses::From(int classCount, const std::array<int, 4>& codes,
                                            int race) {
    ProficiencyClasses c;
    // The codes array has four places, so a larger count must not run past it.
    const int count = std::clamp(classCount, 0, 4);
    for (int i = 0; i < count; ++i) {
        const int code = codes[static_cast<std::size_t>(i)];
        // A code outside the class table sets no flag, but its place still counts towards
        // multiClass below.
        if (code < 0 || code >= kClassCount)
            continue;
        c.has[static_cast<std::size_t>(code)] = 1;
        switch (chargen::GroupOf(code)) {
        case chargen::kWarriorGroup:
            c.warrior = 1;
            break;
        case chargen::kPriestGroup:
            c.priest = 1;
            break;
        case chargen::kRogueGroup:
            c.rogue = 1;
            break;
        case chargen::kWizardGroup:
            c.wizard = 1;
            break;
        }
    }
    // Humans with several classes do not count as multi-class, so WeaponListsFor gives them the
    // lists of each class separately.
    c.multiClass = count > 1 && race != chargen::kHuman ? 1 : 0;
    return c;
}

bool ProficiencyClasses::Has(int classCode) const {
    return classCode >= 0 && classCode < kClassCount && has[static_cast<std::size_t>(classCode)];
}

// Translates the flags into the form the chargen rules take, such as ProficiencyGroupsOf in
// GroupProficiencyCost.
chargen::ClassFlags ProficiencyClasses::Flags() const {
    chargen::ClassFlags f;
    f.warrior = warrior;
    f.priest = priest;
    f.rogue = rogue;
    f.wizard = wizard;
    f.fighter = Has(chargen::kFighter);
    f.paladin = Has(chargen::kPaladin);
    f.ranger = Has(kRanger);
    f.cleric = Has(chargen::kCleric);
    f.druid = Has(chargen::kDruid);
    f.thief = Has(chargen::kThief);
    f.bard = Has(kBard);
    return f;
}

// Integer division gives a new slot only at full steps: a wizard of level 11 has 11/6+1 = 2, of
// level 12 has 3; a warrior of level 9 has 9/3+4 = 7. Levels below 0 count as 0.
int GroupWeaponSlots(chargen::ClassGroup group, int level) {
    const int l = std::max(level, 0);
    switch (group) {
    case chargen::kWizardGroup:
        return l / 6 + 1;
    case chargen::kPriestGroup:
    case chargen::kRogueGroup:
        return l / 4 + 2;
    case chargen::kWarriorGroup:
        break;
    }
    return l / 3 + 4;
}

// The steps differ from the weapon ones: a rogue of level 8 has 8/4+3 = 5, a warrior of level 8
// has 8/3+3 = 5, a wizard or priest of level 8 has 8/3+4 = 6.
int GroupNonweaponSlots(chargen::ClassGroup group, int level) {
    const int l = std::max(level, 0);
    switch (group) {
    case chargen::kRogueGroup:
        return l / 4 + 3;
    case chargen::kWarriorGroup:
        return l / 3 + 3;
    case chargen::kWizardGroup:
    case chargen::kPriestGroup:
        break;
    }
    return l / 3 + 4;
}

namespace {

// Ties a group to its flag and its level by member pointers, so one loop serves both slot tables.
struct GroupStep {
    chargen::ClassGroup group;
    int ProficiencyClasses::*member;
    int GroupLevels::*level;
};

// Each group the character has overwrites the result, so the order of the table decides and not
// the larger number. Without any group the result is 0.
template <std::size_t N>
int LastGroupWins(const GroupStep (&order)[N], const ProficiencyClasses& classes,
                  const GroupLevels& levels, int (*slots)(chargen::ClassGroup, int)) {
    int result = 0;
    for (const GroupStep& step : order) {
        if (classes.*step.member)
            result = slots(step.group, levels.*step.level);
    }
    return result;
}

} // namespace

int WeaponSlots(const ProficiencyClasses& classes, const GroupLevels& levels) {
    // Warrior stands last and wins: wizard 6 with warrior 5 gives first 6/6+1 = 2, then 5/3+4 = 5.
    static const GroupStep order[] = {
        {chargen::kWizardGroup, &ProficiencyClasses::wizard, &GroupLevels::wizard},
        {chargen::kPriestGroup, &ProficiencyClasses::priest, &GroupLevels::priest},
        {chargen::kRogueGroup, &ProficiencyClasses::rogue, &GroupLevels::rogue},
        {chargen::kWarriorGroup, &ProficiencyClasses::warrior, &GroupLevels::warrior}};
    return LastGroupWins(order, classes, levels, GroupWeaponSlots);
}

int NonweaponSlots(const ProficiencyClasses& classes, const GroupLevels& levels) {
    // Here wizard and priest come after warrior: warrior 9 gives 6, then wizard 1 replaces it with
    // 1/3+4 = 4. Reordering the rows changes the slots of characters with several groups.
    static const GroupStep order[] = {
        {chargen::kRogueGroup, &ProficiencyClasses::rogue, &GroupLevels::rogue},
        {chargen::kWarriorGroup, &ProficiencyClasses::warrior, &GroupLevels::warrior},
        {chargen::kWizardGroup, &ProficiencyClasses::wizard, &GroupLevels::wizard},
        {chargen::kPriestGroup, &ProficiencyClasses::priest, &GroupLevels::priest}};
    return LastGroupWins(order, classes, levels, GroupNonweaponSlots);
}

// Serves two counts in the page model: the extra nonweapon slots and the languages of secondary
// mode. The cap holds both at 20.
int IntelligenceCount(int intelligence) {
    return std::min(chargen::IntelligenceSlotBonus(intelligence), 20);
}

const char* WeaponListName(WeaponList list) {
    return kListNames[static_cast<std::size_t>(list)];
}

const std::vector<CString>& WeaponListEntries(WeaponList list) {
    // Built on the first call only; the references handed out stay valid for the rest of the run.
    static const auto lists = ReadWeaponLists();
    return lists[static_cast<std::size_t>(list)];
}

std::vector<WeaponList> WeaponListsFor(const ProficiencyClasses& c) {
    using enum WeaponList;
    std::vector<WeaponList> lists;
    // Without multi-class every class adds its own list. A human Fighter and Wizard gets "all" and
    // "wizard", and WeaponChoices merges them.
    if (!c.multiClass) {
        if (c.warrior || c.Has(kBard))
            lists.push_back(kAllWeapons);
        if (c.wizard)
            lists.push_back(kWizard);
        if (c.Has(chargen::kCleric))
            lists.push_back(kCleric);
        if (c.Has(chargen::kDruid))
            lists.push_back(kDruid);
        if (c.Has(chargen::kThief))
            lists.push_back(kThief);
        return lists;
    }
    // Any warrior class opens all weapons, so the combined lists below concern only the other
    // groups.
    if (c.warrior) {
        lists.push_back(kAllWeapons);
        return lists;
    }
    // These tests are independent, so three classes can collect several lists: wizard, cleric and
    // thief get "thief", "wizard and cleric" and "cleric and thief".
    if (c.wizard && c.Has(chargen::kThief))
        lists.push_back(kThief);
    if (c.wizard && c.Has(chargen::kCleric))
        lists.push_back(kWizardCleric);
    if (c.wizard && c.Has(chargen::kDruid))
        lists.push_back(kWizardDruid);
    if (c.Has(chargen::kCleric) && c.Has(chargen::kThief))
        lists.push_back(kClericThief);
    return lists;
}

std::vector<CString> WeaponChoices(const ProficiencyClasses& classes) {
    std::vector<CString> choices;
    for (WeaponList list : WeaponListsFor(classes)) {
        for (const CString& name : WeaponListEntries(list)) {
            // Lists overlap, so a weapon is taken from the first list naming it, in that spelling,
            // and skipped afterwards, case ignored.
            if (!ContainsNoCase(choices, name))
                choices.push_back(name);
        }
    }
    return choices;
}

int WeaponSpecializationCost(const CString& weapon) {
    return chargen::SpecializationCost(weapon);
}

std::vector<CString> UpdateGeneralProficiencies() {
    std::vector<CString> general;
    for (const char* entry : chargen::GeneralProficiencies()) {
        // Compared with its cost digit included. NonweaponChoices offers the single languages in
        // its place.
        if (CString(entry) != CString("1 Languages, Modern"))
            general.emplace_back(entry);
    }
    return general;
}

// The digits stand for priest, rogue, warrior and wizard in that order: a proficiency of priests
// and wizards gives "1001".
CString GroupMask(const chargen::GroupProficiency& p) {
    CString mask;
    for (bool in : {p.priest, p.rogue, p.warrior, p.wizard})
        mask += in ? "1" : "0";
    return mask;
}

int GroupProficiencyCost(const chargen::GroupProficiency& p, const ProficiencyClasses& classes) {
    const chargen::ProficiencyGroups g = chargen::ProficiencyGroupsOf(classes.Flags());
    const CString name = p.name;
    int cost = p.cost;
    // The cost drops to 0 before the group test, so the surcharge below would still apply to a
    // class outside the proficiency's groups.
    if ((name == CString("Tracking") && classes.Has(kRanger)) ||
        (name == CString("Local History") && classes.Has(kBard)))
        cost = 0;
    const bool inGroup = (p.priest && g.priest) || (p.rogue && g.rogue) ||
                         (p.warrior && g.warrior) || (p.wizard && g.wizard);
    // One shared group is enough for the plain cost; otherwise it is one slot more, so a cost of 2
    // becomes 3.
    return inGroup ? cost : cost + 1;
}

std::vector<CString> NonweaponChoices(const ProficiencyClasses& classes, int race) {
    std::vector<CString> choices = UpdateGeneralProficiencies();
    for (const chargen::GroupProficiency& p : chargen::GroupProficiencies()) {
        const int cost = GroupProficiencyCost(p, classes);
        CString entry;
        entry.Format("%d %s", cost, p.name);
        choices.push_back(entry);
        // The page model removes a free entry once it is taken. The second entry with cost 1
        // remains, so the same proficiency can be taken again for slots.
        if (cost == 0)
            choices.push_back(CString("1 ") + p.name);
    }
    for (const char* language : UpdateNonweaponLanguages(race))
        choices.emplace_back(language);
    return choices;
}

// Only a first digit of 0 to 3 counts: "2 Name" costs 2, while an empty text or one starting with
// a letter or a higher digit costs 0.
int EntryCost(const CString& entry) {
    if (entry.IsEmpty())
        return 0;
    const char first = entry[0];
    return first >= '0' && first <= '3' ? first - '0' : 0;
}

std::span<const char* const> UpdateNonweaponLanguages(int race) {
    const int r = RaceOrHuman(race);
    // Elves get the local list; the other races use the one of the new-character wizard.
    return r == chargen::kElf ? kSpeakElf : chargen::RaceLanguageChoices(r);
}

std::span<const char* const> UpdateSecondaryLanguages(int race) {
    return kTongues[RaceOrHuman(race)];
}

std::vector<CString> UpdateSecondarySkills() {
    std::vector<CString> skills;
    for (const char* skill : chargen::SecondarySkills())
        skills.emplace_back(skill);
    // Adds the entry for having no skill as an ordinary choice, so picking it uses up the single
    // secondary choice like any other.
    skills.emplace_back(chargen::kNoSkill);
    return skills;
}

} // namespace charupdate
