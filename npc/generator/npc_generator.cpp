/*
 * Builds a whole character from a class text, a race and the class levels. ParseClass turns the
 * text into class codes and experience columns, and ComputeExperience uses those to find points
 * that suit the levels. Generate then runs the steps in a fixed order, each one reading members
 * that earlier ones filled: abilities first, then group levels and combat values, then gear,
 * treasure and spells. The class flags and levels are shared by almost all of this, so the class
 * has to be parsed before a run starts.
 */
#include "npc/generator/npc_generator.h"

#include "chargen/rules/first_level_rules.h"
#include "charupdate/rules/advancement.h"

#include "platform/core/random.h"
#include <algorithm>

using namespace chargen;

namespace npc {

namespace {

// ReadRace finds the race number by comparing names through RaceAt, so it does not depend on the
// order here.
const char* const kRaceTexts[kRaceCount] = {"Human", "Half-Elf", "Gnome",
                                            "Dwarf", "Halfling", "Elf"};

} // namespace

std::vector<CString> NPCClassTexts(const CString& race) {
    std::vector<CString> texts = charupdate::ClassListFor(race);
    if (race == "Human")
        texts.emplace_back(kDualClassText);
    return texts;
}

std::vector<CString> NPCRaceTexts() {
    return {std::begin(kRaceTexts), std::end(kRaceTexts)};
}

// Each count reads the size of the list before it. Members are initialised in the order of their
// declaration, so the class has to declare each list ahead of its count.
CNPCGenerator::CNPCGenerator()
    : m_WizardSpells(NPCWizardSpells()),
      m_nWizardSpellCount(static_cast<int>(m_WizardSpells.size())),
      m_PriestSpells(NPCPriestSpells()),
      m_nPriestSpellCount(static_cast<int>(m_PriestSpells.size())) {}

CNPCGenerator::~CNPCGenerator() = default;

void CNPCGenerator::SetCatalogue(std::shared_ptr<const INPCCatalogue> catalogue) {
    m_catalogue = std::move(catalogue);
}

// The default catalogue is made only when none was set by the first use. The reference points into
// the held catalogue, so it should not be kept across a call of SetCatalogue.
const INPCCatalogue& CNPCGenerator::Catalogue() {
    if (!m_catalogue)
        m_catalogue = MakeItemCatalogue();
    return *m_catalogue;
}

// Classes count from 1 here, while the class code arrays count from 0. An index out of range is
// clamped: 0 gives the first level and 9 the last.
int& CNPCGenerator::Level(int k) {
    int* const levels[kMaxClasses] = {&m_nLevel1, &m_nLevel2, &m_nLevel3, &m_nLevel4};
    return *levels[std::clamp(k, 1, kMaxClasses) - 1];
}

// The other overload only picks a member and writes nothing, so casting away const changes no
// state.
int CNPCGenerator::Level(int k) const {
    return const_cast<CNPCGenerator*>(this)->Level(k);
}

// --- the choice ---

void CNPCGenerator::ParseClass(const CString& text) {
    m_strClass = text;
    std::array<CString, kMaxClasses> parts;
    int separators = 0;
    // "Fighter/Mage" gives two parts and one separator, hence a count of 2. Characters after the
    // last allowed part are dropped, and an empty text still counts as one class.
    for (int i = 0; i < text.GetLength(); ++i) {
        if (text[i] == '/')
            ++separators;
        else if (separators < kMaxClasses)
            parts[static_cast<std::size_t>(separators)] += text[i];
    }
    m_nClassCount = std::min(separators + 1, kMaxClasses);
    for (int p = 0; p < m_nClassCount; ++p) {
        const int code = charupdate::ClassCodeOf(parts[static_cast<std::size_t>(p)]);
        if (code >= 0)
            m_nClassCode[static_cast<std::size_t>(p)] = code;
    }
    m_bHasClass = {};
    m_bWizardGroup = m_bWarriorGroup = m_bPriestGroup = m_bRogueGroup = 0;
    m_nXpGroupCount = m_nClassCount;
    m_nXpGroup = {};
    for (int p = 0; p < m_nClassCount; ++p) {
        const int code = m_nClassCode[static_cast<std::size_t>(p)];
        m_bHasClass[static_cast<std::size_t>(code)] = 1;
        // These comparisons lean on the numbering of the class codes: warriors up to kRanger,
        // wizards from kMage on. A new code has to keep to that order.
        if (code >= kMage)
            m_bWizardGroup = 1;
        else if (code <= kRanger)
            m_bWarriorGroup = 1;
        else if (code == kCleric)
            m_bPriestGroup = 1;
        else if (code == kThief || code == kBard)
            m_bRogueGroup = 1;
        m_nXpGroup[static_cast<std::size_t>(p)] = ExperienceColumn(code);
    }
}

void CNPCGenerator::ReadRace(const CString& race) {
    m_strRace = race;
    for (int r = 0; r < kRaceCount; ++r) {
        if (race == RaceAt(r).name)
            m_nRace = r;
    }
}

// A human with several classes needs at least level 2 in each class that another one follows; the
// last may start at 1. With two classes the ranges begin at 2 and 1, and for other races both
// begin at 1.
LevelRange CNPCGenerator::LevelRangeOf(int k) const {
    const bool laterClass = k < std::min(m_nClassCount, kMaxClasses);
    return {laterClass && m_nRace == kHuman ? 2 : 1, charupdate::kTopLevel};
}

bool CNPCGenerator::LevelsInRange() const {
    for (int k = 1; k <= m_nClassCount; ++k) {
        const LevelRange range = LevelRangeOf(k);
        if (Level(k) < range.low || Level(k) > range.high)
            return false;
    }
    return true;
}

// --- the whole run ---

void CNPCGenerator::Generate() {
    if (m_bDualClass)
        ComputeExperience(4);
    ReadRace(m_strRace);
    // Points of 0 mean that none were worked out beforehand, so a d100 supplies a small starting
    // amount.
    if (m_nExperience == 0)
        m_nExperience = RollDie(100);
    m_bFemale = RollGender();
    m_nStr = RollStrength();
    m_nExceptionalStr = 0;
    // Exceptional strength belongs to warriors with exactly 18. The two tests after it take it
    // away again from halflings and from dual-class characters whose first class code lies above
    // kCleric.
    if (m_nStr == 18 && m_bWarriorGroup)
        m_nExceptionalStr = RollDie(100);
    if (m_bDualClass && m_nClassCode[0] > kCleric)
        m_nExceptionalStr = 0;
    if (m_nRace == kHalfling)
        m_nExceptionalStr = 0;
    m_nDex = RollDexterity();
    m_nCon = RollConstitution();
    m_nInt = RollIntelligence();
    m_nWis = RollWisdom();
    m_nCha = RollCharisma();
    if (m_bDualClass)
        ApplyDualClassMinimums();
    // The grade has to wait until the dual-class minimums have raised the scores, and ComputeThac0
    // until ComputeGroupLevels has set the flags and levels it compares.
    ComputeStrengthGrade();
    ComputeGroupLevels();
    RollHitPoints();
    ComputeThac0();
    if (m_bHasClass[kRanger])
        RollRangerStealth();
    if (m_bRogueGroup)
        RollThiefSkills();
    ComputeSavingThrows();
    ChooseNonweaponProficiencies();
    // The Choose methods only collect names, and the Build methods further down turn them into
    // records and empty the armour and equipment lists, so each pair has to stay in this order.
    ChooseArmor();
    ChooseWeaponProficiencies();
    ChooseEquipment();
    RollTreasure();
    BuildArmorItems();
    BuildWeaponItems();
    BuildEquipmentItems();
    BuildMagicItems();
    m_lstWorkA.Clear();
    m_lstWorkB.Clear();
    // Cleared even for characters without spells, so that a book from an earlier run does not
    // remain.
    m_wizardBook.clear();
    // Bards join the wizards' spells from level 2. In the next test paladins join the priests'
    // from level 9 and rangers from 8; those levels are 0 for characters without the class.
    if (m_bWizardGroup || m_nBardLevel >= 2) {
        ComputeWizardSlots();
        LearnOwnSchoolSpells();
        LearnOtherSpells();
        MemorizeWizardSpells();
    }
    if (m_bHasClass[kCleric] || m_bHasClass[kDruid] || m_nPaladinLevel >= 9 ||
        m_nRangerLevel >= 8) {
        ComputePriestSlots();
        ChoosePriestSpells();
        MemorizePriestSpells();
        ChoosePaladinRangerSpells();
        MemorizePaladinRangerSpells();
    }
    BuildInventoryLines();
}

// --- identity and abilities ---

int CNPCGenerator::RollGender() {
    const bool female = RollDie(10) == 1;
    m_strGender = female ? "Female" : "Male";
    return female ? 1 : 0;
}

// The maximum is applied first, so the minimum wins if the two ever cross. A roll of 4 with a
// minimum of 8 gives 8.
int CNPCGenerator::Roll3d6Clamped(int nMin, int nMax) {
    const int roll = RollDice(3, 6);
    return std::max(std::min(roll, nMax), nMin);
}

int CNPCGenerator::RollAbility(Ability ability) {
    const AbilityRoll bounds = AbilityRollFor(ability, m_nRace);
    const int score = Roll3d6Clamped(bounds.rollMin, bounds.rollMax) - bounds.subtract;
    // The floor comes after the racial subtraction, so that the subtraction cannot push a score
    // below what race and class require.
    return std::max(score, AbilityFloor(ability, m_nRace, m_bHasClass, m_bWizardGroup != 0));
}

void CNPCGenerator::ApplyDualClassMinimums() {
    const Scores minimum = DualClassMinimums(m_nClassCount, m_nClassCode);
    // The pointers have to follow the ability order of the minimums, since both are read with the
    // same index. Scores are only ever raised here.
    int* const scores[kAbilityCount] = {&m_nStr, &m_nDex, &m_nCon, &m_nInt, &m_nWis, &m_nCha};
    for (int a = 0; a < kAbilityCount; ++a)
        *scores[a] = std::max(*scores[a], minimum[static_cast<std::size_t>(a)]);
}

// Derives the group flags again from the class codes through GroupOf, together with the level of
// each group. If two classes share a group, the later one sets its level.
void CNPCGenerator::ComputeGroupLevels() {
    m_bWarriorGroup = m_bPriestGroup = m_bRogueGroup = m_bWizardGroup = 0;
    m_nPaladinLevel = m_nRangerLevel = m_nClericLevel = m_nPriestLevel = m_nBardLevel = 0;
    for (int p = 1; p <= m_nClassCount; ++p) {
        const int code = m_nClassCode[static_cast<std::size_t>(p - 1)];
        const int level = Level(p);
        switch (GroupOf(code)) {
        case kWarriorGroup:
            m_bWarriorGroup = 1;
            m_nWarriorLevel = level;
            if (code == kPaladin)
                m_nPaladinLevel = level;
            if (code == kRanger)
                m_nRangerLevel = level;
            break;
        case kPriestGroup:
            m_bPriestGroup = 1;
            m_nPriestLevel = level;
            if (code == kCleric)
                m_nClericLevel = level;
            break;
        case kRogueGroup:
            m_bRogueGroup = 1;
            m_nRogueLevel = level;
            if (code == kBard)
                m_nBardLevel = level;
            if (code == kThief)
                m_nThiefLevel = level;
            break;
        case kWizardGroup:
            m_bWizardGroup = 1;
            m_nWizardLevel = level;
            break;
        }
    }
}

// --- experience ---

void CNPCGenerator::ComputeExperience(int k) {
    // For k from 1 to 3, class k keeps its level and the others are fitted to it; 4 is the
    // dual-class case, where the last class alone decides.
    auto column = [&](int c) { return m_nXpGroup[static_cast<std::size_t>(c - 1)]; };
    if (k == 4) {
        const int last = std::clamp(m_nClassCount, 1, kMaxClasses);
        const long lo = BandStart(column(last), Level(last));
        const long hi = BandEnd(column(last), Level(last));
        // The points fall strictly inside the band: from 2000 to 4000 there are 1999 values, 2001
        // to 3999. The lower limit of 1 keeps the remainder from dividing by zero when the band is
        // very narrow.
        const long inside = std::max(hi - lo - 1, 1L);
        m_nExperience = static_cast<int>(lo + 1 + rand() % inside);
        return;
    }
    long lo = BandStart(column(k), Level(k));
    long hi = BandEnd(column(k), Level(k));
    m_nExperience = 0;
    for (int j = 1; j <= std::min(m_nClassCount, 3); ++j) {
        if (j == k)
            continue;
        // Each class is aligned against what the classes before it left of
        // the band, so every class's band holds the points given.
        bool found = false;
        for (int level = 1; level <= charupdate::kTopLevel && !found; ++level) {
            const long start = BandStart(column(j), level);
            const long end = BandEnd(column(j), level);
            // A band that starts inside the window narrows it: 2000 to 4000 against 2500 to 5000
            // leaves 2500 to 4000. A band that covers the whole window matches too but leaves it
            // unchanged.
            if (start >= lo && start < hi) {
                lo = std::max(lo, start);
                hi = std::min(hi, end);
                found = true;
            } else if (start < lo && end >= hi) {
                found = true;
            }
            if (found)
                Level(j) = level;
        }
        // Without a matching band a level already set is kept, and only an unset one becomes 1.
        if (!found && Level(j) == 0)
            Level(j) = 1;
    }
    // The points are a total over all classes. Two classes and a window starting at 2500 give 5001
    // to 5025.
    m_nExperience = static_cast<int>(m_nClassCount * lo + RollDie(25));
}

// --- combat values ---

void CNPCGenerator::ComputeStrengthGrade() {
    m_nStrengthGrade = StrengthIndex(m_nStr, m_nExceptionalStr);
}

void CNPCGenerator::ComputeThac0() {
    // Both arrays follow the order of ClassGroup, because g is cast to it. The lowest value among
    // the character's groups wins, so 15 as a warrior and 19 as a wizard give 15.
    const int flags[kGroupCount] = {m_bWarriorGroup, m_bPriestGroup, m_bRogueGroup, m_bWizardGroup};
    const int levels[kGroupCount] = {m_nWarriorLevel, m_nPriestLevel, m_nRogueLevel,
                                     m_nWizardLevel};
    m_nThac0 = 20;
    for (int g = 0; g < kGroupCount; ++g) {
        if (flags[g])
            m_nThac0 = std::min(m_nThac0, GroupThac0(static_cast<ClassGroup>(g), levels[g]));
    }
}

int CNPCGenerator::GetStrengthDamageBonus() const {
    return StrengthDamageAdjustment(m_nStrengthGrade);
}

// A lower value is better, so a hit bonus is subtracted: 15 with a +1 adjustment becomes 14. The
// missile value works the same way with dexterity in place of strength.
int CNPCGenerator::GetMeleeThac0() const {
    return m_nThac0 - StrengthHitAdjustment(m_nStrengthGrade);
}

int CNPCGenerator::GetMissileThac0() const {
    return m_nThac0 - DexterityMissileAdjustment(m_nDex);
}

// Starts from 10 and adds the dexterity adjustment as it stands; worn armour and shield are not
// counted.
int CNPCGenerator::GetDexterityArmorClass() const {
    return 10 + DexterityDefenseAdjustment(m_nDex);
}

int CNPCGenerator::GetBaseMove() const {
    return BaseMovement(m_nRace);
}

} // namespace npc
