/*
 * Derives a character's levels, saving throws, attack values and hit points from class, race,
 * scores and experience, and supplies the choice lists for those fields. Loading copies the record
 * into the object and AfterLoad brings the derived state up to date; later changes go through
 * Recalculate. That method parses the class text, settles a changed Constitution, turns experience
 * into levels, sets the class flags from them and only then computes what depends on the flags.
 * Hit points are kept as one entry per slot and level, so gained levels add entries and lost ones
 * remove them. Storing writes the results back to the record.
 */
#include "charupdate/rules/advancement.h"

#include "charupdate/rules/new_abilities.h"
#include "charupdate/rules/saving_throws.h"

#include <algorithm>

using namespace chargen;

namespace charupdate {

namespace {

// Experience columns: Fighter, Paladin and Ranger, Thief and Bard, Cleric,
// Druid, wizard; levels 2 to 20.
enum Column {
    kFighterColumn,
    kPaladinColumn,
    kRogueColumn,
    kClericColumn,
    kDruidColumn,
    kWizardColumn
};
// The row is a Column value and the index is the level less 2: a Fighter's level 3 is
// kExperience[0][1], 4000. Rows must keep the order of the enum.
const long kExperience[6][19] = {
    {2000, 4000, 8000, 16000, 32000, 64000, 125000, 250000, 500000, 750000, 1000000, 1250000,
     1500000, 1750000, 2000000, 2250000, 2500000, 2750000, 3000000},
    {2250, 4500, 9000, 18000, 36000, 75000, 150000, 300000, 600000, 900000, 1200000, 1500000,
     1800000, 2100000, 2400000, 2700000, 3000000, 3300000, 3600000},
    {1250, 2500, 5000, 10000, 20000, 40000, 70000, 110000, 160000, 220000, 440000, 660000, 880000,
     1100000, 1320000, 1540000, 1760000, 1980000, 2200000},
    {1500, 3000, 6000, 13000, 27500, 55000, 110000, 225000, 450000, 675000, 900000, 1125000,
     1350000, 1575000, 1800000, 2025000, 2250000, 2475000, 2700000},
    {2000, 4000, 7500, 12500, 20000, 35000, 60000, 90000, 125000, 200000, 300000, 750000, 1500000,
     3000000, 3500000, 4000000, 4500000, 5000000, 5500000},
    {2500, 5000, 10000, 20000, 40000, 60000, 90000, 135000, 250000, 375000, 750000, 1125000,
     1500000, 1875000, 2250000, 2625000, 3000000, 3375000, 3750000}};

Column ColumnOf(int code) {
    switch (code) {
    case kFighter:
        return kFighterColumn;
    case kPaladin:
    case kRanger:
        return kPaladinColumn;
    case kCleric:
        return kClericColumn;
    case kDruid:
        return kDruidColumn;
    case kThief:
    case kBard:
        return kRogueColumn;
    // Any code not named above, including an invalid one, is treated as a wizard.
    default:
        return kWizardColumn;
    }
}

const char* const kAlignmentNames[9] = {"Lawful Good",  "Lawful Neutral",  "Lawful Evil",
                                        "Neutral Good", "True Neutral",    "Neutral Evil",
                                        "Chaotic Good", "Chaotic Neutral", "Chaotic Evil"};

} // namespace

// ParseClass splits these texts at the slashes and looks each part up by name, so every part has
// to be spelled exactly as ClassName gives it.
const char* const kMultiClassTexts[kMultiClassCount] = {
    "Fighter/Cleric",      "Fighter/Druid",      "Fighter/Illusionist", "Fighter/Mage",
    "Fighter/Thief",       "Cleric/Illusionist", "Cleric/Mage",         "Cleric/Ranger",
    "Cleric/Thief",        "Druid/Mage",         "Mage/Thief",          "Illusionist/Thief",
    "Fighter/Mage/Cleric", "Fighter/Mage/Druid", "Fighter/Mage/Thief"};

const char* RaceName(int race) {
    return RaceAt(race).name;
}

std::vector<CString> ClassListFor(const CString& race) {
    std::vector<CString> list;
    for (int code = 0; code < kClassCount; ++code)
        list.emplace_back(ClassName(code));
    // Humans combine classes one after another through TakeUpDualClass, so the combined texts are
    // offered to other races only.
    if (race != "Human") {
        for (const char* text : kMultiClassTexts)
            list.emplace_back(text);
    }
    return list;
}

std::vector<CString> RaceList() {
    std::vector<CString> list;
    for (int race = 0; race < kRaceCount; ++race)
        list.emplace_back(RaceName(race));
    return list;
}

std::vector<CString> AlignmentList() {
    return {std::begin(kAlignmentNames), std::end(kAlignmentNames)};
}

std::vector<CString> GenderList() {
    return {"Male", "Female"};
}

int ClassCodeOf(const CString& name) {
    for (int code = 0; code < kClassCount; ++code) {
        if (name == ClassName(code))
            return code;
    }
    return -1;
}

// Level 1 and below cost nothing, and levels above kTopLevel cost the same as the top one. A
// Cleric's level 5 reads index 3, which is 13000.
long ExperienceFor(int classCode, int level) {
    if (level <= 1)
        return 0;
    return kExperience[ColumnOf(classCode)][std::min(level, kTopLevel) - 2];
}

CAdvancement::CAdvancement() = default;

// Clamped so that the result can index the hit point tables even when the record holds a level
// outside them.
int CAdvancement::Level(int slot) const {
    return std::clamp(m_levels[static_cast<std::size_t>(slot)], 0, kLevelEntries - 1);
}

// Clamps the level but not the slot; the caller has to pass a valid slot.
int& CAdvancement::Entry(int slot, int level) {
    return m_levelHp[slot][std::clamp(level, 0, kLevelEntries - 1)];
}

int CAdvancement::Entry(int slot, int level) const {
    return m_levelHp[slot][std::clamp(level, 0, kLevelEntries - 1)];
}

// --- record ---

void CAdvancement::LoadFromRecord(const CCharRecord& r) {
    m_nBaseAC = 10;
    m_nAge = r.GetAge();
    m_nMeleeThac0 = r.GetMeleeThac0();
    m_nBaseMove = r.GetBaseMove();
    m_scores[kCharisma] = r.GetCharisma();
    m_scores[kConstitution] = r.GetConstitution();
    // Starts equal to the current score, so the first Recalculate does not take a loaded
    // Constitution for a change.
    m_nPrevConstitution = m_scores[kConstitution];
    m_scores[kDexterity] = r.GetDexterity();
    m_nAdjustedAC = r.GetDexterityModifiedAC();
    m_nExperience = r.GetExperience();
    m_money = {r.GetPlatinumPieces(), r.GetGoldPieces(), r.GetElectrumPieces(), r.GetSilverPieces(),
               r.GetCopperPieces()};
    m_nFundsLeftCopper = r.GetFundsLeftCopper();
    m_nHeight = r.GetHeight();
    m_nHitPoints = r.GetHitPoints();
    m_scores[kIntelligence] = r.GetIntelligence();
    m_levels = {r.GetLevel1(), r.GetLevel2(), r.GetLevel3(), r.GetLevel4()};
    // Both copies mark the loaded levels as already rolled. RollSlot adds entries only above them,
    // so loading a character does not change its hit points.
    m_rolledFrom = m_levels;
    m_previousLevel = m_levels;
    const int(*tables[kSlots])[kLevelEntries] = {&r.m_hitPointTableA, &r.m_hitPointTableB,
                                                 &r.m_hitPointTableC, &r.m_hitPointTableD};
    for (int s = 0; s < kSlots; ++s)
        std::copy(std::begin(*tables[s]), std::end(*tables[s]), m_levelHp[s]);
    // A character entered by hand has empty tables: its total stands at its level.
    if (Entry(0, Level(0)) == 0)
        Entry(0, Level(0)) = m_nHitPoints;
    m_nMissileThac0 = r.GetMissileThac0();
    m_strName = r.GetName();
    m_ranger = {r.GetRangerMoveSilently(), r.GetRangerHideInShadows()};
    m_nSaveAdjustment = r.GetUpdatePageValue();
    m_saves = {r.GetSaveParalyzation(), r.GetSaveRodStaffWand(), r.GetSavePetrification(),
               r.GetSaveBreathWeapon(), r.GetSaveSpell()};
    m_scores[kStrength] = r.GetStrength();
    m_nDamageBonus = r.GetStrengthDamageBonus();
    m_nBaseThac0 = r.GetBaseThac0();
    m_nWeight = r.GetWeight();
    m_scores[kWisdom] = r.GetWisdom();
    m_nExceptional = r.GetExceptionalStrength();
    m_strAlignment = r.GetAlignment();
    m_strGender = r.GetGender();
    m_strRace = r.GetRace();
    m_strClass = r.GetClassName();
    std::copy(std::begin(r.m_wornAdjustments), std::end(r.m_wornAdjustments),
              m_wornAdjustments.begin());
    // The two Druid marks are not stored in the record, so they are worked out again from level
    // and experience. ParseClass and SetClassFlags must run first, as they supply the class count
    // and the Druid level.
    if (m_strClass.Find("Druid") >= 0) {
        ParseClass();
        SetClassFlags();
        const long share = m_nExperience / std::max(m_nClassCount, 1);
        m_bDruidHeld15 = share >= kGrandDruidShare && m_nDruidLevel == 15;
        m_bDruidPast15 = share >= kGrandDruidShare && m_nDruidLevel > 15;
    }
}

void CAdvancement::StoreToRecord(CCharRecord& r) const {
    r.SetBaseArmorClass(m_nBaseAC);
    r.SetAge(m_nAge);
    r.SetMeleeThac0(m_nMeleeThac0);
    r.SetBaseMove(m_nBaseMove);
    r.SetCharisma(m_scores[kCharisma]);
    r.SetConstitution(m_scores[kConstitution]);
    r.SetDexterity(m_scores[kDexterity]);
    r.SetDexterityModifiedAC(m_nAdjustedAC);
    r.SetExperience(static_cast<int>(m_nExperience));
    r.SetFundsLeftCopper(m_nFundsLeftCopper);
    r.SetPlatinumPieces(m_money[kPlatinum]);
    r.SetGoldPieces(m_money[kGold]);
    r.SetElectrumPieces(m_money[kElectrum]);
    r.SetSilverPieces(m_money[kSilver]);
    r.SetCopperPieces(m_money[kCopper]);
    r.SetHeight(m_nHeight);
    r.SetHitPoints(m_nHitPoints);
    r.SetIntelligence(m_scores[kIntelligence]);
    r.SetLevel1(m_levels[0]);
    r.SetLevel2(m_levels[1]);
    r.SetLevel3(m_levels[2]);
    r.SetLevel4(m_levels[3]);
    // Current and maximum hit points are stored as the same number.
    r.SetMaxHitPoints(m_nHitPoints);
    r.SetMissileThac0(m_nMissileThac0);
    r.SetName(m_strName);
    r.SetRangerMoveSilently(m_ranger.moveSilently);
    r.SetRangerHideInShadows(m_ranger.hideInShadows);
    r.SetUpdatePageValue(m_nSaveAdjustment);
    r.SetSaveParalyzation(m_saves.paralyzation);
    r.SetSaveRodStaffWand(m_saves.rodStaffWand);
    r.SetSavePetrification(m_saves.petrification);
    r.SetSaveBreathWeapon(m_saves.breathWeapon);
    r.SetSaveSpell(m_saves.spell);
    r.SetStrength(m_scores[kStrength]);
    r.SetStrengthDamageBonus(m_nDamageBonus);
    r.SetBaseThac0(m_nBaseThac0);
    r.SetWeight(m_nWeight);
    r.SetWisdom(m_scores[kWisdom]);
    r.SetExceptionalStrength(m_nExceptional);
    r.SetAlignment(m_strAlignment);
    r.SetGender(m_strGender);
    r.SetRace(m_strRace);
    r.SetClassName(m_strClass);
    // Slots 0 to 2 are the ones RollHitPoints works on.
    for (int level = 0; level < kLevelEntries; ++level) {
        r.SetTableAEntry(m_levelHp[0][level], level);
        r.SetTableBEntry(m_levelHp[1][level], level);
        r.SetTableCEntry(m_levelHp[2][level], level);
    }
    std::copy(m_rollCounts.begin(), m_rollCounts.end(), r.m_classCounters);
}

CClassGroupFlags CAdvancement::GroupFlags() const {
    CClassGroupFlags flags;
    flags.m_nRogueGroup = m_bRogue;
    flags.m_nWizardGroup = m_bWizard;
    flags.m_nThief = m_bThief;
    flags.m_nBard = m_bBard;
    flags.m_nFighter = m_bFighter;
    flags.m_nRanger = m_bRanger;
    flags.m_nPriestGroup = m_bPriest;
    return flags;
}

// --- classes and race ---

void CAdvancement::ParseClass() {
    // Splits the class text at slashes into slots: Fighter/Mage/Thief has two separators and gives
    // three classes. An empty text still counts as one class, so the count is at least 1
    // afterwards.
    CString text = m_strClass;
    text.TrimRight();
    std::array<CString, kSlots> names;
    int separators = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '/') {
            ++separators;
            continue;
        }
        if (separators < kSlots)
            names[static_cast<std::size_t>(separators)] += text[i];
    }
    // A fifth name has no slot: the count stays within the slots and the
    // class is invalid.
    m_bClassOverrun = separators >= kSlots;
    m_nClassCount = std::min(separators + 1, kSlots);
    for (int s = 0; s < m_nClassCount; ++s) {
        const int code = ClassCodeOf(names[static_cast<std::size_t>(s)]);
        // A name that matches no class leaves the slot's earlier code in place.
        if (code >= 0)
            m_classCodes[static_cast<std::size_t>(s)] = code;
    }
}

void CAdvancement::SetRaceIndex() {
    // Without a match m_nRace stays as it was. Later steps test it for a negative value before
    // they look anything up by race.
    for (int race = 0; race < kRaceCount; ++race) {
        if (m_strRace == RaceName(race))
            m_nRace = race;
    }
}

// Clears the flags and group levels, then rebuilds them slot by slot from m_classCodes and
// m_levels, so it must run after both have changed. If two slots fall in the same group, the later
// one sets the group's level.
void CAdvancement::SetClassFlags() {
    m_bWarrior = m_bPriest = m_bRogue = m_bWizard = 0;
    m_bFighter = m_bPaladin = m_bRanger = m_bCleric = m_bDruid = m_bThief = m_bBard = 0;
    m_nWarriorLevel = m_nPriestLevel = m_nRogueLevel = m_nWizardLevel = 0;
    m_nPaladinLevel = m_nRangerLevel = m_nBardLevel = m_nClericLevel = m_nDruidLevel = 0;
    for (int s = 0; s < m_nClassCount; ++s) {
        const int code = m_classCodes[static_cast<std::size_t>(s)];
        const int level = m_levels[static_cast<std::size_t>(s)];
        switch (GroupOf(code)) {
        case kWarriorGroup:
            m_bWarrior = 1;
            m_nWarriorLevel = level;
            m_nPaladinLevel = code == kPaladin ? level : 0;
            m_nRangerLevel = code == kRanger ? level : 0;
            break;
        case kPriestGroup:
            m_bPriest = 1;
            m_nPriestLevel = level;
            if (code == kCleric)
                m_nClericLevel = level;
            else
                m_nDruidLevel = level;
            break;
        case kRogueGroup:
            m_bRogue = 1;
            m_nRogueLevel = level;
            m_nBardLevel = code == kBard ? level : 0;
            // Not among the fields cleared above: it keeps the first positive rogue level ever
            // met.
            if (m_nFirstRogueLevel == 0 && level > 0)
                m_nFirstRogueLevel = level;
            break;
        case kWizardGroup:
            m_bWizard = 1;
            m_nWizardLevel = level;
            break;
        }
        m_bFighter |= code == kFighter;
        m_bPaladin |= code == kPaladin;
        m_bRanger |= code == kRanger;
        m_bCleric |= code == kCleric;
        m_bDruid |= code == kDruid;
        m_bThief |= code == kThief;
        m_bBard |= code == kBard;
    }
    // Without a Druid class the marks must go, or DeriveLevels would go on adding the step-down
    // experience for another class.
    if (!m_bDruid)
        m_bDruidHeld15 = m_bDruidPast15 = m_nDruidLevel = 0;
}

void CAdvancement::AfterLoad() {
    ParseClass();
    SetRaceIndex();
    // The same slash notation serves both kinds: several classes mean dual class for a Human and
    // multi-class for other races.
    m_bDualClass = m_nRace == kHuman && m_nClassCount >= 2;
    SetClassFlags();
    // A level of 16 or more was reached with the stored experience lowered, so the mark has to be
    // set before Recalculate; otherwise the level would be looked up without the step-down amount.
    if (m_nDruidLevel >= 16)
        m_bDruidPast15 = 1;
    Recalculate();
}

// Lists the classes still open after those taken: one per group, less some barred pairs. A Thief
// is offered Fighter, Ranger, Cleric, Druid and the wizard classes, but not Paladin because of the
// Thief flag, nor Thief or Bard because the rogue group is used.
std::vector<CString> DualClassesAfter(const ClassFlags& taken) {
    std::vector<CString> list;
    if (!taken.warrior) {
        list.emplace_back("Fighter");
        if (!taken.druid) {
            if (!taken.thief)
                list.emplace_back("Paladin");
            list.emplace_back("Ranger");
        }
    }
    if (!taken.priest) {
        list.emplace_back("Cleric");
        if (!taken.paladin && !taken.ranger && !taken.bard)
            list.emplace_back("Druid");
    }
    if (!taken.rogue && !taken.paladin) {
        list.emplace_back("Thief");
        list.emplace_back("Bard");
    }
    if (!taken.wizard) {
        // Relies on the wizard codes running without a gap from kMage to kTransmuter.
        for (int code = kMage; code <= kTransmuter; ++code)
            list.emplace_back(ClassName(code));
    }
    return list;
}

std::vector<CString> CAdvancement::DualClassCandidates() const {
    std::vector<CString> list;
    const int newest = std::clamp(m_nClassCount, 1, kSlots) - 1;
    // A further class needs a Human, a free slot, hence at most three classes so far, and a newest
    // class of level 2 or more.
    const bool qualifies =
        m_nRace == kHuman && m_nClassCount <= 3 && m_levels[static_cast<std::size_t>(newest)] >= 2;
    if (qualifies) {
        ClassFlags taken;
        taken.warrior = m_bWarrior, taken.priest = m_bPriest, taken.rogue = m_bRogue;
        taken.wizard = m_bWizard, taken.fighter = m_bFighter, taken.paladin = m_bPaladin;
        taken.ranger = m_bRanger, taken.cleric = m_bCleric, taken.druid = m_bDruid;
        taken.thief = m_bThief, taken.bard = m_bBard;
        list = DualClassesAfter(taken);
    }
    // The list is never returned empty. The placeholder can be passed on like a class, since
    // TakeUpDualClass refuses text that is not a class name.
    if (list.empty())
        list.emplace_back(kNoAvailableClasses);
    return list;
}

bool CAdvancement::TakeUpDualClass(const CString& chosen) {
    CString name = chosen;
    name.TrimRight();
    const int code = ClassCodeOf(name);
    // Tested before anything changes, so a refusal leaves the character as it was.
    if (m_strRace != "Human" || code < 0 || m_nClassCount >= kSlots)
        return false;
    if (!m_strClass.IsEmpty())
        m_strClass += "/";
    // The text has to grow together with the slots because Recalculate parses it again: Fighter
    // plus Mage becomes Fighter/Mage, with Mage in slot 1.
    m_strClass += name;
    const std::size_t slot = static_cast<std::size_t>(m_nClassCount);
    ++m_nClassCount;
    m_classCodes[slot] = code;
    m_bDualClass = 1;
    // Experience starts over because in a dual-class character it counts for the newest class
    // alone; DeriveLevels keeps the earlier levels as they are. Flags and combat values still
    // describe the old classes until Recalculate runs.
    m_nExperience = 0;
    m_levels[slot] = 1;
    m_previousLevel[slot] = 1;
    return true;
}

void CAdvancement::RerollHeightWeight() {
    if (m_nRace < 0)
        return;
    const bool female = m_strGender == "Female";
    m_nHeight = RollHeight(m_nRace, female);
    m_nWeight = RollWeight(m_nRace, female);
}

// --- the recomputation ---

bool CAdvancement::ScoresInRange() const {
    for (int score : m_scores) {
        if (score < 1 || score > 25)
            return false;
    }
    // Exceptional strength matters only at a Strength of exactly 18, where it must lie from 0 to
    // 100; at other scores its value is ignored.
    return m_scores[kStrength] != 18 || (m_nExceptional >= 0 && m_nExceptional <= 100);
}

bool CAdvancement::Recalculate() {
    ParseClass();
    SetRaceIndex();
    m_bDualClass = m_nRace == kHuman && m_nClassCount >= 2;
    // The guard comes first: a Constitution outside its table never reaches
    // the hit points nor becomes the previous Constitution.
    const bool valid = ScoresInRange();
    // Done before the levels are derived: the existing entries are corrected at the old levels,
    // and levels gained afterwards are rolled with the new score.
    if (valid && m_scores[kConstitution] != m_nPrevConstitution)
        ApplyConstitutionChange();
    const std::array<int, kSlots> old = m_levels;
    DeriveLevels();
    SetClassFlags();
    // With a score out of range the levels and flags are still renewed, but combat values, hit
    // points and ranger skills keep their last valid state.
    if (!valid)
        return false;
    DeriveCombatValues();
    // Rolling happens only when a level in the first three slots has changed, so repeated calls
    // leave the hit points alone.
    if (m_levels[0] != old[0] || m_levels[1] != old[1] || m_levels[2] != old[2])
        RollHitPoints();
    ComputeRangerSkills();
    return true;
}

void CAdvancement::DeriveLevels() {
    const std::array<int, kSlots> old = m_levels;
    m_levels = {};
    // For a Druid past 15 the stored total was lowered, so the step-down amount is added back for
    // this lookup only; m_nExperience itself does not change.
    const long experience = m_nExperience + (m_bDruidPast15 ? kStepDownExperience : 0);
    if (!m_bDualClass) {
        // A multi-class character splits experience evenly: 12000 for a Fighter/Mage gives 6000
        // each, which is level 3 for the Fighter (4000 reached, 8000 not) and level 3 for the Mage
        // (5000 reached, 10000 not).
        const long share = experience / std::max(m_nClassCount, 1);
        for (int level = 1; level <= kTopLevel; ++level) {
            for (int s = 0; s < std::min(m_nClassCount, 3); ++s) {
                const int code = m_classCodes[static_cast<std::size_t>(s)];
                if (ExperienceFor(code, level) <= share)
                    m_levels[static_cast<std::size_t>(s)] =
                        code == kDruid && m_bDruidHeld15 ? 15 : level;
            }
        }
        return;
    }
    // In a dual-class character the earlier levels are frozen and the whole experience goes to the
    // last slot. The old levels come from the copy because m_levels was cleared above.
    const int newest = m_nClassCount - 1;
    for (int s = 0; s < newest; ++s)
        m_levels[static_cast<std::size_t>(s)] = old[static_cast<std::size_t>(s)];
    const int code = m_classCodes[static_cast<std::size_t>(newest)];
    int found = 0;
    for (int level = 1; level <= kTopLevel; ++level) {
        if (ExperienceFor(code, level) <= experience) {
            found = level;
            if (code == kDruid && m_bDruidHeld15)
                found = std::min(found, 15);
        }
    }
    m_levels[static_cast<std::size_t>(newest)] = found;
    // Equal is not enough: the newest class must exceed every earlier level. A Mage of level 3
    // after a Fighter of level 5 leaves this at 0, and DeriveCombatValues then bases the saving
    // throws on the newest class alone.
    m_bNewestAhead = 1;
    for (int s = 0; s < newest; ++s) {
        if (found <= m_levels[static_cast<std::size_t>(s)])
            m_bNewestAhead = 0;
    }
    m_nNewestClass = code;
}

// Takes the best adjustment among the classes, since warriors are looked up differently from the
// rest. The -10 is a starting point for the maximum and the answer when there is no class.
int CAdvancement::GetConstitutionHpBonus(int constitution) const {
    if (m_nClassCount < 1)
        return -10;
    int best = -10;
    for (int s = 0; s < m_nClassCount; ++s) {
        const bool warrior = GroupOf(m_classCodes[static_cast<std::size_t>(s)]) == kWarriorGroup;
        best = std::max(best, ConstitutionHitAdjustment(constitution, warrior));
    }
    return best;
}

// Tells whether a level still earns the Constitution bonus: up to 9 for codes from kFighter to
// kDruid, up to 10 for the others. It depends on the order of the class codes.
bool CAdvancement::IsHitDieLevel(int level, int classCode) {
    const int last = classCode >= kFighter && classCode <= kDruid ? 9 : 10;
    return level >= 1 && level <= last;
}

// Returns the part of the Constitution bonus lost when it is split between classes, once each
// class has rolled a level, and uses up one roll of each. A bonus of 3 over two classes gives 1
// apiece and leaves 1; 5 over three leaves 2. Division truncates toward zero, so -1 over two
// leaves -1. A single class has no remainder.
int CAdvancement::TakeConstitutionRemainder() {
    const int c = GetConstitutionHpBonus(m_scores[kConstitution]);
    const int n = m_nClassCount;
    if (n == 2 && m_rollCounts[0] > 0 && m_rollCounts[1] > 0) {
        --m_rollCounts[0];
        --m_rollCounts[1];
        return c - (c / 2) * 2;
    }
    if (n == 3 && m_rollCounts[0] > 0 && m_rollCounts[1] > 0 && m_rollCounts[2] > 0) {
        --m_rollCounts[0];
        --m_rollCounts[1];
        --m_rollCounts[2];
        return c - (c / 3) * 3;
    }
    return 0;
}

void CAdvancement::RollSlot(int slot, int constitutionBonus) {
    const std::size_t s = static_cast<std::size_t>(slot);
    const int n = std::max(m_nClassCount, 1);
    const int code = m_classCodes[s];
    if (slot > 0 && m_rolledFrom[s] == 0)
        m_rolledFrom[s] = 1; // level 1 of a later slot is never rolled
    const int level = Level(slot);
    // Rolls only when the slot has climbed above both its starting level and the level at the last
    // roll.
    if (level > m_rolledFrom[s] && level > m_previousLevel[s]) {
        for (int l = std::max(m_rolledFrom[s], 0) + 1; l <= level; ++l) {
            // A nonzero entry was rolled before and is kept, so a level is not rolled twice.
            if (Entry(slot, l) != 0)
                continue;
            // Counted before the remainder is asked for below, so that this very roll can complete
            // a set.
            if (slot < 3)
                ++m_rollCounts[s];
            // The die is shared between the classes and a share is at least 1: a 7 over two
            // classes gives 3, while a 1 gives 0 and is raised to 1.
            int roll = RollHitDie(GroupOf(code), l) / n;
            if (roll == 0)
                roll = 1;
            const int bonus = IsHitDieLevel(l, code) ? constitutionBonus / n : 0;
            int entry = roll + bonus;
            if (slot == 0)
                entry += TakeConstitutionRemainder();
            // An entry must not be below 1, also because 0 marks a level that has not been rolled.
            Entry(slot, l) = std::max(entry, 1);
        }
    }
    if (m_previousLevel[s] > level) {
        for (int l = level + 1; l < kLevelEntries; ++l)
            m_levelHp[slot][l] = 0; // rolled again when the slot climbs back
    }
}

void CAdvancement::RollHitPoints() {
    const int bonus = GetConstitutionHpBonus(m_scores[kConstitution]);
    // The later slots go first and slot 0 last, because slot 0 collects the Constitution remainder
    // and needs the rolls of the others to be counted already.
    if (m_nClassCount >= 2)
        RollSlot(1, bonus);
    if (m_nClassCount >= 3)
        RollSlot(2, bonus);
    RollSlot(0, bonus);
    m_nHitPoints = TotalHitPoints();
    // Recorded after the rolls, since RollSlot compares with these values to tell a climb from a
    // loss.
    for (int s = 0; s < 3; ++s)
        m_previousLevel[static_cast<std::size_t>(s)] = m_levels[static_cast<std::size_t>(s)];
}

int CAdvancement::TotalHitPoints() const {
    int total = 0;
    for (int s = 0; s < std::min(std::max(m_nClassCount, 1), 3); ++s) {
        // Counting starts at level 1, and entries above the current level are left out.
        for (int l = 1; l <= Level(s); ++l)
            total += m_levelHp[s][l];
    }
    return total;
}

// Puts the difference into slot 0's entry at its current level, so later sums keep the typed
// figure: with 30 computed and 35 typed that entry grows by 5.
void CAdvancement::SetTypedHitPoints(int total) {
    Entry(0, Level(0)) += total - TotalHitPoints();
    m_nHitPoints = total;
}

void CAdvancement::ApplyConstitutionChange() {
    const int n = std::max(m_nClassCount, 1);
    // The change in the bonus is shared out per level, and slot 0 takes what the division leaves.
    // A change of 3 over two classes gives p = 1, and slot 0 gets 1 + (3 - 2) = 2 where the
    // remainder applies.
    const int d = GetConstitutionHpBonus(m_scores[kConstitution]) -
                  GetConstitutionHpBonus(m_nPrevConstitution);
    const int p = d / n;
    auto adjust = [&](int slot, int first, int amount) {
        const int code = m_classCodes[static_cast<std::size_t>(slot)];
        for (int l = first; l <= Level(slot); ++l) {
            if (!IsHitDieLevel(l, code))
                continue;
            int extra = amount;
            // With two classes the remainder is added only if the second class is not ahead of the
            // first; with three, only at levels that all of them have reached.
            if (slot == 0 && n == 2 && m_levels[1] <= m_levels[0])
                extra += d - 2 * p;
            if (slot == 0 && n == 3 && m_levels[1] >= l && m_levels[2] >= l)
                extra += d - 3 * p;
            Entry(slot, l) = std::max(Entry(slot, l) + extra, 1);
        }
    };
    if (d != 0) {
        // Later slots start at level 2. Their level 1 is never rolled, and adjusting its empty
        // entry would raise it to 1.
        if (n >= 2 && p != 0)
            adjust(1, 2, p);
        if (n >= 3 && p != 0)
            adjust(2, 2, p);
        // Runs even when p is 0, because the remainder may not be: a change of 1 over two classes
        // still gives slot 0 its 1.
        adjust(0, 1, p);
    }
    RollHitPoints();
    // Updated last, as the difference above is measured from the old score.
    m_nPrevConstitution = m_scores[kConstitution];
}

void CAdvancement::DeriveCombatValues() {
    // Saving throws: every group counts, unless a dual-class character's
    // newest class is not yet ahead of the earlier ones.
    if (m_nClassCount == 1)
        m_bDualClass = 0;
    SaveBasis basis;
    // The values stand in the order warrior, priest, rogue, wizard and are indexed by ClassGroup
    // below, so the enum must keep that order.
    basis.groups = {m_bWarrior, m_bPriest, m_bRogue, m_bWizard};
    basis.levels = {m_nWarriorLevel, m_nPriestLevel, m_nRogueLevel, m_nWizardLevel};
    basis.paladin = m_bPaladin != 0;
    // The value -1 lets every group present count.
    basis.newestClassOnly = m_bDualClass && !m_bNewestAhead ? m_nNewestClass : -1;
    basis.race = m_nRace;
    basis.constitution = m_scores[kConstitution];
    SavingThrows saves = CharacterSavingThrows(basis);
    int* each[5] = {&saves.paralyzation, &saves.rodStaffWand, &saves.petrification,
                    &saves.breathWeapon, &saves.spell};
    for (int i = 0; i < 5; ++i)
        *each[i] = std::max(*each[i] - m_wornAdjustments[7 + i] - m_nSaveAdjustment, 0);
    m_saves = saves;

    // Base THAC0: the best of the groups present.
    m_nBaseThac0 = 20;
    for (ClassGroup g : {kWarriorGroup, kRogueGroup, kPriestGroup, kWizardGroup}) {
        if (basis.groups[g])
            m_nBaseThac0 = std::min(m_nBaseThac0, std::min(GroupThac0(g, basis.levels[g]), 20));
    }

    if (m_nRace >= 0)
        m_nBaseMove = BaseMovement(m_nRace);
    m_nAdjustedAC = m_nBaseAC + DexterityDefenseAdjustment(m_scores[kDexterity]);
    // A favourable adjustment is subtracted, because a lower THAC0 is better: 16 with an
    // adjustment of 2 becomes 14.
    m_nMissileThac0 = m_nBaseThac0 - DexterityMissileAdjustment(m_scores[kDexterity]);

    const bool wornStrength = m_scores[kStrength] == 18 && m_wornAdjustments[0] != 0;
    // Cleared before the grade is looked up, so that melee THAC0 and damage do not use an
    // exceptional value the character may not have. Warriors other than Halflings keep it, as does
    // a Strength of 18 with a worn strength adjustment.
    if ((!m_bWarrior || m_nRace == kHalfling) && !wornStrength)
        m_nExceptional = 0;
    m_nStrengthGrade = StrengthIndex(m_scores[kStrength], m_nExceptional);
    m_nMeleeThac0 = m_nBaseThac0 - StrengthHitAdjustment(m_nStrengthGrade);
    m_nDamageBonus = StrengthDamageAdjustment(m_nStrengthGrade);
}

void CAdvancement::ComputeRangerSkills() {
    if (m_bRanger && m_nRace >= 0)
        m_ranger = RangerSkillsAt(m_nRangerLevel, m_nRace, m_scores[kDexterity]);
    else
        m_ranger = {};
}

bool CAdvancement::UpdateExceptionalStrength() {
    // Tells whether exceptional strength applies and brings the value in line: 0 where it does
    // not, and at least 1 where it does. The Strength grade and the values based on it follow at
    // the next Recalculate.
    const bool applies = m_scores[kStrength] == 18 &&
                         ((m_bWarrior && m_nRace != kHalfling) || m_wornAdjustments[0] >= 1);
    if (!applies)
        m_nExceptional = 0;
    else if (m_nExceptional == 0)
        m_nExceptional = 1;
    return applies;
}

// --- adding experience ---

bool CAdvancement::AddExperience() {
    const long sum = m_nExperience + m_nAddExperience;
    // A negative amount is accepted as long as the total stays at 0 or more. On refusal both the
    // total and the entered amount are left as they were.
    if (sum > kMostExperience || sum < 0)
        return false;
    m_nExperience = sum;
    m_nAddExperience = 0;
    Recalculate();
    // True means that the sum was accepted; the result of Recalculate is not passed on.
    return true;
}

// The question arises in two cases: a level of 16 or more without the mark, or a level of 15 or
// more whose share of the experience has reached the threshold.
bool CAdvancement::AsksDruidStepDown() const {
    const long share = m_nExperience / std::max(m_nClassCount, 1);
    return (m_nDruidLevel >= 16 && !m_bDruidPast15) ||
           (m_nDruidLevel >= 15 && share >= kGrandDruidShare);
}

void CAdvancement::AnswerDruidStepDown(bool stepDown) {
    // The two marks exclude each other: one lets the Druid go on past 15, the other keeps the
    // level there.
    m_bDruidPast15 = stepDown ? 1 : 0;
    m_bDruidHeld15 = stepDown ? 0 : 1;
    for (int s = 0; s < m_nClassCount; ++s) {
        if (m_classCodes[static_cast<std::size_t>(s)] == kDruid)
            m_levels[static_cast<std::size_t>(s)] = stepDown ? 16 : 15;
    }
    if (stepDown)
        m_nExperience = m_nExperience - m_nExperience / std::max(m_nClassCount, 1) + 1;
    Recalculate();
}

void CAdvancement::SettleDruidPast15() {
    if (m_nDruidLevel > 15 || !m_bDruidPast15)
        return;
    // Moves the step-down amount into the stored total as the mark is cleared. DeriveLevels
    // therefore looks up the same sum as before and the levels do not jump.
    m_nExperience += kStepDownExperience;
    m_bDruidPast15 = 0;
    Recalculate();
}

// Compares the given levels with the current ones, so the caller must copy the old levels before
// the change is recalculated.
std::vector<int> CAdvancement::NewAbilityMessages(const std::array<int, kSlots>& oldLevels) const {
    return NewAbilities(m_nClassCount, m_classCodes, oldLevels, m_levels, m_scores[kIntelligence],
                        m_scores[kWisdom]);
}

} // namespace charupdate
