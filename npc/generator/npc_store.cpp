// The generator's name and alignment, the rolls of age, height and weight,
// and the storing of the NPC into a character record.
#include "npc/generator/npc_gear_tables.h"
#include "npc/generator/npc_generator.h"

#include "chargen/rules/first_level_rules.h"
#include "inventory/worn_armor_class.h"

using namespace chargen;

namespace npc {

namespace {

// The list only borrows the records. They still belong to the generator's vectors, so its pointers
// are good only as long as those vectors keep them.
CObArray ItemsOf(const std::vector<std::unique_ptr<CID>>& items) {
    CObArray list;
    for (const auto& item : items)
        list.Add(item.get());
    return list;
}

} // namespace

// --- name and alignment ---

CString CNPCGenerator::ChooseName() {
    const std::vector<CString>& names = m_bFemale ? NPCFemaleNames() : NPCMaleNames();
    // The die gives 1 to the number of names, and taking 1 off makes it an index. The list must
    // not be empty.
    return names[static_cast<std::size_t>(RollDie(static_cast<int>(names.size())) - 1)];
}

CString CNPCGenerator::ChooseAlignment() {
    // The numbers in the rules below are positions in this array, so its order must not change
    // without them.
    static constexpr const char* kAlignments[9] = {
        "Lawful Good",  "Lawful Neutral", "Lawful Evil",     "Neutral Good", "True Neutral",
        "Neutral Evil", "Chaotic Good",   "Chaotic Neutral", "Chaotic Evil"};
    auto pick = [](std::initializer_list<int> choices) {
        // Each choice is equally likely: for {1, 4, 7} a roll of 2 takes position 4, "True
        // Neutral".
        const int d = RollDie(static_cast<int>(choices.size()));
        return CString(kAlignments[choices.begin()[d - 1]]);
    };
    const bool thief = m_bHasClass[kThief], bard = m_bHasClass[kBard],
               ranger = m_bHasClass[kRanger], paladin = m_bHasClass[kPaladin],
               druid = m_bHasClass[kDruid];
    // Each rule that applies draws and replaces what the rules before it gave.
    CString alignment;
    if (!thief && !bard && !ranger && !paladin && !druid)
        alignment = pick({0, 1, 2, 3, 4, 5, 6, 7, 8});
    // Any alignment but Lawful Good.
    if (thief && !druid && !paladin && !ranger)
        alignment = pick({1, 2, 3, 4, 5, 6, 7, 8});
    // For a thief who is also a bard both this rule and the one above draw, and this one's result
    // stands.
    if (bard && !druid && !paladin && !ranger)
        alignment = pick({1, 3, 4, 5, 7});
    if (druid && !paladin && !ranger)
        alignment = pick({1, 4, 7});
    // The three good alignments, for a ranger with none of the other classes tested here.
    if (ranger && !bard && !druid && !paladin && !thief)
        alignment = pick({0, 3, 6});
    // The thief's own rule steps aside for a ranger, so this pair draws here, without Lawful Good.
    if (thief && ranger)
        alignment = pick({3, 6});
    // Also overrides the draw above when the NPC is thief, bard and ranger at once.
    if (bard && ranger)
        alignment = kAlignments[3];
    if (paladin)
        alignment = kAlignments[0];
    // These pairs end with no alignment at all, and the empty text is what gets stored. It has to
    // come last, as the paladin rule has just set one.
    if ((bard && paladin) || (ranger && druid) || (paladin && thief) || (paladin && druid))
        alignment.Empty();
    return alignment;
}

// --- age, height and weight ---

int CNPCGenerator::RollAge() {
    const int category = AgeCategory(RollDie(100));
    // The race name decides for a Half-Elf, whatever code m_nRace holds. Height and weight go by
    // m_nRace alone.
    const int race = m_strRace == "Half-Elf" ? kHalfElf : m_nRace;
    // The qualifier is needed: a plain RollAge would find this member, which takes no race.
    int age = chargen::RollAge(race) + AgeAboveYoungAdult(category, race);
    // Only young adults above level 1 gain years for experience, by the first class alone: level 5
    // adds 10 years. The older categories already have their added age.
    if (category == 0 && m_nLevel1 > 1)
        age += 2 * m_nLevel1;
    return age;
}

int CNPCGenerator::RollHeight() {
    return chargen::RollHeight(m_nRace, m_bFemale != 0);
}

int CNPCGenerator::RollWeight() {
    return chargen::RollWeight(m_nRace, m_bFemale != 0);
}

// --- storing ---

void CNPCGenerator::StoreToRecord(CCharRecord& r, CClassGroupFlags& flags) {
    // A record that held another character keeps nothing of it.
    r.Clear();
    r.SetStrength(m_nStr);
    r.SetDexterity(m_nDex);
    r.SetConstitution(m_nCon);
    r.SetIntelligence(m_nInt);
    r.SetWisdom(m_nWis);
    r.SetCharisma(m_nCha);
    r.SetExceptionalStrength(m_nExceptionalStr);
    r.SetRace(m_strRace);
    r.SetClassName(m_strClass);
    // Alignment, age, height, weight and name are drawn while storing, so storing the same NPC
    // twice can give two different people.
    r.SetAlignment(ChooseAlignment());
    r.SetGender(m_strGender);
    // Levels beyond the class count are stored as 0, whatever the members hold.
    r.SetLevel1(m_nClassCount >= 1 ? m_nLevel1 : 0);
    r.SetLevel2(m_nClassCount >= 2 ? m_nLevel2 : 0);
    r.SetLevel3(m_nClassCount >= 3 ? m_nLevel3 : 0);
    r.SetLevel4(m_nClassCount >= 4 ? m_nLevel4 : 0);
    r.SetExperience(m_nExperience);
    // Rolled in separate statements to keep the order of the draws fixed, so that a given random
    // sequence yields the same NPC.
    const int age = RollAge();
    const int height = RollHeight();
    const int weight = RollWeight();
    r.SetAge(age);
    r.SetHeight(height);
    r.SetWeight(weight);
    r.SetRangerMoveSilently(m_nRangerMoveSilently);
    r.SetRangerHideInShadows(m_nRangerHideInShadows);
    r.SetSaveParalyzation(m_nSaveParalyzation);
    r.SetSaveRodStaffWand(m_nSaveRodStaffWand);
    r.SetSavePetrification(m_nSavePetrification);
    r.SetSaveBreathWeapon(m_nSaveBreathWeapon);
    r.SetSaveSpell(m_nSaveSpell);
    r.SetBaseArmorClass(10);
    r.SetBaseThac0(m_nThac0);
    r.SetFundsLeftCopper(m_nFundsInCopper);
    r.SetCopperPieces(m_nCopper);
    r.SetSilverPieces(m_nSilver);
    r.SetGoldPieces(m_nGold);
    r.SetElectrumPieces(m_nElectrum);
    r.SetPlatinumPieces(m_nPlatinum);
    r.SetStrengthDamageBonus(GetStrengthDamageBonus());
    r.SetBaseMove(GetBaseMove());
    // The generator weighs no load: the race's rate until the inventory
    // page works out what the NPC carries.
    r.SetEncumberedMove(CString(std::to_string(GetBaseMove()).c_str()));
    r.SetDexterityModifiedAC(GetDexterityArmorClass());
    r.SetMeleeThac0(GetMeleeThac0());
    r.SetMissileThac0(GetMissileThac0());
    r.SetPickPockets(m_nThiefSkill[0]);
    r.SetOpenLocks(m_nThiefSkill[1]);
    r.SetFindRemoveTraps(m_nThiefSkill[2]);
    r.SetMoveSilently(m_nThiefSkill[3]);
    r.SetHideInShadows(m_nThiefSkill[4]);
    r.SetDetectNoise(m_nThiefSkill[5]);
    r.SetClimbWalls(m_nThiefSkill[6]);
    r.SetReadLanguages(m_nThiefSkill[7]);
    // Must come before StoreSpellBooks, which inserts the books' lines below "Items Carried" in
    // the record's own list.
    r.SetInventoryLines(m_saInventoryLines);
    r.SetArmor(ItemsOf(m_aArmorItems));
    r.SetEquipment(ItemsOf(m_aEquipmentItems));
    r.SetMagicItems(ItemsOf(m_aMagicItems));
    r.SetNonweaponProficiencies(m_saNonweaponProfs);
    r.SetWeaponProficiencies(m_saWeaponProfs);
    r.SetWeaponSpecializations(m_saWeaponSpecs);
    r.SetReadiedItemNames(m_saReadiedWeapon);
    r.SetWeapons(ItemsOf(m_aWeaponItems));
    for (int i = 0; i < kWeaponKinds; ++i) {
        // The value comes first and the position second, as in the hit point tables below.
        r.SetWeaponProfId(m_nWeaponProfKinds[static_cast<std::size_t>(i)], i);
        r.SetWeaponSpecId(m_nWeaponSpecKinds[static_cast<std::size_t>(i)], i);
    }
    // Emptied once stored, so another store without generating anew would write empty proficiency
    // lists.
    m_saNonweaponProfs.RemoveAll();
    m_saWeaponProfs.RemoveAll();
    m_saWeaponSpecs.RemoveAll();
    r.SetSkillSystem("Nonweapon");
    r.SetHitPoints(m_nHitPoints);
    // One table per class position, A to D, each with one entry per level. The counters below are
    // stored by the same position.
    for (int level = 0; level < kLevelEntries; ++level) {
        r.SetTableAEntry(m_nLevelHitPoints[0][level], level);
        r.SetTableBEntry(m_nLevelHitPoints[1][level], level);
        r.SetTableCEntry(m_nLevelHitPoints[2][level], level);
        r.SetTableDEntry(m_nLevelHitPoints[3][level], level);
    }
    for (int s = 0; s < kMaxClasses; ++s)
        r.m_classCounters[s] = m_nLevelHitPointsCount[static_cast<std::size_t>(s)];
    r.SetName(ChooseName());
    r.SetMemorizedWizardSpells(ItemsOf(m_memorizedWizard));
    // Adds to the record directly and needs the spells kept by MemorizeWizardSpells. The armour
    // class is worked out from the record further down, so it has to follow everything stored
    // here.
    StoreSpellBooks(r);
    r.SetWizardSpellPageList(m_saWizardPageList);
    r.SetMemorizedPriestSpells(ItemsOf(m_memorizedPriest));
    r.SetMemorizedPaladinRangerSpells(ItemsOf(m_memorizedPaladinRanger));
    // What the printout shows before the update sheet has seen the NPC.
    r.SetArmorClass(WornArmorClass(r));

    // The flags are rebuilt from the class codes alone, so nothing from an earlier NPC remains.
    flags.Clear();
    for (int p = 0; p < m_nClassCount; ++p) {
        const int code = m_nClassCode[static_cast<std::size_t>(p)];
        switch (GroupOf(code)) {
        case kPriestGroup:
            flags.m_nPriestGroup = 1;
            break;
        case kRogueGroup:
            flags.m_nRogueGroup = 1;
            break;
        case kWizardGroup:
            flags.m_nWizardGroup = 1;
            break;
        // There is no flag for the warrior group. Fighter and ranger are marked one by one below.
        case kWarriorGroup:
            break;
        }
        // Combined with "or" because the loop visits every class: for a Fighter/Thief the thief's
        // turn must not wipe the fighter's flag.
        flags.m_nThief |= code == kThief;
        flags.m_nBard |= code == kBard;
        flags.m_nFighter |= code == kFighter;
        flags.m_nRanger |= code == kRanger;
    }
}

} // namespace npc
