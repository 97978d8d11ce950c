#pragma once
// CNPCGenerator: the working store of the NPC generator and every step that
// builds a non-player character in it, without windows. The NPC dialog
// holds one, writes the race, class text and levels the user chose into it,
// and on OK calls Generate and StoreToRecord; tools/npcgen does the same.
//
// Dice: a dN is rand() % N + 1, one draw of the program's rand() per die (a
// fixed hit die draws one too), in this order: experience of a dual class,
// d100 experience when none was earned, d10 gender, Strength 3d6, d100
// exceptional Strength, Dexterity, Constitution, Intelligence, Wisdom and
// Charisma 3d6; hit points slot 1 to N, each slot's levels upward; the
// gear steps in the driver's order (nonweapon proficiencies: the stride;
// armour: the magic chance, a wizard's three protections each with its
// pick, the bonus, then the armour kind d12 and, in a level band, its draw
// again, the shield d100 and a special armour's d8; weapon proficiencies:
// per step the melee d100, then the missile d100, even at 100%; equipment
// as listed; coins, gems (count, chance, class), then per category the
// chance and, on a success whose list may still take one, the number;
// weapons: the magic chance, then each ammunition count); the wizard spell
// steps and the priest spell steps as they walk their tables;
// StoreToRecord then draws the alignment (each rule that applies), age
// (d100 and the race's dice), height and weight, and the name.
// The generator never seeds, so a seeded run repeats itself exactly.
//
// Levels are 1 to 20 (LevelRange tells a level's allowed range); the
// experience, THAC0 and spell tables are indexed by them.

#include "chargen/rules/combinations.h"
#include "npc/generator/npc_catalogue.h"
#include "npc/generator/npc_rules.h"
#include "npc/generator/npc_spell_tables.h"
#include "npc/generator/npc_work_list.h"
#include "platform/core/collections.h"
#include "platform/core/cstring.h"
#include "records/char_document.h"

#include <array>
#include <memory>
#include <vector>

namespace npc {

inline constexpr int kLevelEntries = 100;
inline constexpr int kSpellLevels = 9;
inline constexpr int kWeaponKinds = 20;
inline constexpr int kWizardSpellCategory = 882;
inline constexpr int kPriestSpellCategory = 885;
// The file every generated NPC is saved to and read back from, in the installed folder.
inline constexpr const char* kSampleFileName = "\\Sample.NPC";
inline constexpr const char* kDualClassText = "Dual Class";

// The class texts of the class combo for a race: the sixteen classes, then
// "Dual Class" for a Human, the fifteen multi-class texts for any other race.
std::vector<CString> NPCClassTexts(const CString& race);
// The races in the race combo's order.
std::vector<CString> NPCRaceTexts();

struct LevelRange {
    int low = 1, high = 20;
};

class CNPCGenerator {
public:
    CNPCGenerator();
    ~CNPCGenerator();
    CNPCGenerator(const CNPCGenerator&) = delete;
    CNPCGenerator& operator=(const CNPCGenerator&) = delete;

    // The catalogue the items and memorised spells are copied from: a
    // snapshot of the item catalogue, made on first use unless one is set
    // (one may serve many generators).
    void SetCatalogue(std::shared_ptr<const INPCCatalogue> catalogue);

    // --- the choice ---
    // Splits a class text at "/" into up to four classes: count, codes (a
    // name that matches no class leaves its code), flags and experience columns.
    void ParseClass(const CString& text);
    // Race code by exact comparison; no match leaves the code.
    void ReadRace(const CString& race);
    CString m_strClass, m_strRace;
    int m_nRace = 0;
    int m_nClassCount = 1;
    std::array<int, kMaxClasses> m_nClassCode{};
    int m_nLevel1 = 0, m_nLevel2 = 0, m_nLevel3 = 0, m_nLevel4 = 0;
    // The level of class k, 1 to 4.
    int& Level(int k);
    int Level(int k) const;
    int m_bDualClass = 0;
    int m_nXpGroupCount = 0;
    std::array<int, kMaxClasses> m_nXpGroup{};
    ClassFlags16 m_bHasClass{};
    int m_bWizardGroup = 0, m_bWarriorGroup = 0, m_bRogueGroup = 0, m_bPriestGroup = 0;
    // The range the level of class `k` (1 to 4) may take: 2-20 for a class a
    // Human has a later class after, 1-20 otherwise.
    LevelRange LevelRangeOf(int k) const;
    // Whether every level of the chosen classes lies in its range.
    bool LevelsInRange() const;

    // --- the whole run ---
    void Generate();

    // --- identity and abilities ---
    int RollGender();
    int Roll3d6Clamped(int nMin, int nMax);
    int RollAbility(chargen::Ability ability);
    int RollStrength() { return RollAbility(chargen::kStrength); }
    int RollDexterity() { return RollAbility(chargen::kDexterity); }
    int RollConstitution() { return RollAbility(chargen::kConstitution); }
    int RollIntelligence() { return RollAbility(chargen::kIntelligence); }
    int RollWisdom() { return RollAbility(chargen::kWisdom); }
    int RollCharisma() { return RollAbility(chargen::kCharisma); }
    void ApplyDualClassMinimums();
    void ComputeGroupLevels();
    int m_bFemale = 0;
    CString m_strGender;
    int m_nStr = 0, m_nDex = 0, m_nCon = 0, m_nInt = 0, m_nWis = 0, m_nCha = 0;
    int m_nExceptionalStr = 0;
    int m_nWarriorLevel = 0, m_nPriestLevel = 0, m_nRogueLevel = 0, m_nWizardLevel = 0;
    int m_nPaladinLevel = 0, m_nRangerLevel = 0, m_nClericLevel = 0, m_nBardLevel = 0;
    int m_nThiefLevel = 0;

    // --- experience: k is the class whose level changed (1-3), 4 the dual-class call ---
    void ComputeExperience(int k);
    int m_nExperience = 0;

    // --- combat values ---
    void ComputeStrengthGrade();
    void ComputeThac0();
    int GetStrengthDamageBonus() const;
    int GetMeleeThac0() const;
    int GetMissileThac0() const;
    int GetDexterityArmorClass() const;
    int GetBaseMove() const;
    int m_nStrengthGrade = 0;
    int m_nThac0 = 0;

    // --- hit points ---
    void RollHitPoints();
    int GetConstitutionHpBonus(int con) const;
    static int IsHitDieLevel(int level, int classCode);
    int m_nLevelHitPoints[kMaxClasses][kLevelEntries] = {};
    std::array<int, kMaxClasses> m_nLevelHitPointsCount{};
    int m_nHitPoints = 0;

    // --- saves, ranger and thief skills ---
    void RollRangerStealth();
    void ComputeSavingThrows();
    void RollThiefSkills();
    int m_nRangerMoveSilently = 0, m_nRangerHideInShadows = 0;
    int m_nSaveParalyzation = 0, m_nSaveRodStaffWand = 0, m_nSavePetrification = 0;
    int m_nSaveBreathWeapon = 0, m_nSaveSpell = 0;
    std::array<int, 8> m_nThiefSkill{};

    // --- gear ---
    // Languages and nonweapon proficiencies ("1 Speak Common", ...).
    void ChooseNonweaponProficiencies();
    // Body armour and shield names by class, last-class level and a magic
    // chance; a single-class wizard's protective items.
    void ChooseArmor();
    // Weapon proficiencies and a specialising Fighter's specialisations.
    void ChooseWeaponProficiencies();
    // Appends one column's (1 to 19) weapons to the work lists, missile
    // weapons to B and melee weapons to A, best rank first, none twice.
    void FillWeaponLists(int column);
    void ChooseEquipment();
    // Coins, gems and the magic item names by category.
    void RollTreasure();
    // The chosen names as catalogue records.
    void BuildArmorItems();
    void BuildWeaponItems();
    // The magic weapon of a kind at the level of the last class; empty when
    // the kind has none.
    CString GetMagicWeaponName(int kind) const;
    void BuildEquipmentItems();
    void BuildMagicItems();
    // The inventory page's section headers with their items.
    void BuildInventoryLines();
    // Drawn afresh on every call.
    CString ChooseName();
    CString ChooseAlignment();
    // The level of the last class.
    int LastClassLevel() const { return Level(m_nClassCount); }
    // Magic-item name lists by catalogue category 1 to 16 (0 unused).
    static constexpr int kMagicCategories = 17;
    CStringArray m_saNonweaponProfs, m_saWeaponProfs, m_saWeaponSpecs, m_saReadiedWeapon;
    CStringArray m_saArmorNames, m_saEquipmentNames, m_saGemClasses;
    CStringArray m_saMagicWeaponSpecs, m_saMagicWeaponProfs;
    std::array<CStringArray, kMagicCategories> m_saMagicByCategory;
    CStringArray m_saInventoryLines;
    static constexpr int kRankSlots = 70;
    std::array<CString, kRankSlots> m_strMeleeByRank, m_strMissileByRank;
    std::vector<std::unique_ptr<CID>> m_aArmorItems, m_aWeaponItems, m_aEquipmentItems,
        m_aMagicItems;
    // The catalogue weapon kinds of the proficiencies and specialisations.
    std::array<int, kWeaponKinds> m_nWeaponProfKinds{}, m_nWeaponSpecKinds{};
    int m_bNeedsAmmunition = 0;
    int m_nFundsInCopper = 0;
    int m_nCopper = 0, m_nSilver = 0, m_nGold = 0, m_nElectrum = 0, m_nPlatinum = 0;
    // Stones by gem class: Ornamental, Semi-precious, Fancy, Precious, Gems, Jewels.
    std::array<int, 6> m_nGemCount{};

    // --- wizard spells ---
    void ComputeWizardSlots();
    void LearnOwnSchoolSpells();
    void LearnOtherSpells();
    void MemorizeWizardSpells();
    void AddMemorizedWizardSpell(const CString& name, int memorize, int level, int schoolMark);
    // The spells learned, written into the record's spell books.
    void StoreSpellBooks(CCharRecord& r) const;
    const std::vector<WizardSpellRow>& m_WizardSpells;
    int m_nWizardSpellCount = 0;
    std::array<int, kSpellLevels> m_nWizardSlots{};
    int m_nSpellLevelCount = 0;
    int m_nMaxWizardSpellLevel = 0;
    int m_nMaxSpellsPerLevel = 0;
    std::array<int, kSpellLevels> m_nSchoolSpellsGranted{}, m_nSpellsLearned{}, m_nSlotsUsed{};
    std::array<int, kSpellLevels> m_bSchoolBonusUsed{};
    CStringArray m_saOwnSchoolSpells;
    CStringArray m_saWizardPageList;
    // The spell-book list as the wizard steps left it (name, level), kept
    // for the spell book the record gets.
    std::vector<CNPCWorkList::Entry> m_wizardBook;
    std::vector<std::unique_ptr<CID>> m_memorizedWizard;

    // --- priest spells ---
    void ComputePriestSlots();
    void ChoosePriestSpells();
    void MemorizePriestSpells();
    void ChoosePaladinRangerSpells();
    void MemorizePaladinRangerSpells();
    void AddMemorizedPriestSpell(const CString& name, int count, int level);
    void AddMemorizedPaladinRangerSpell(const CString& name, int count, int level);
    const std::vector<PriestSpellRow>& m_PriestSpells;
    int m_nPriestSpellCount = 0;
    std::array<int, kSpellLevels> m_nPriestSlots{}, m_nPaladinRangerSlots{};
    int m_nPriestSpellLevelCount = 0, m_nPaladinRangerSpellLevelCount = 0;
    std::vector<std::unique_ptr<CID>> m_memorizedPriest, m_memorizedPaladinRanger;

    // The two scratch lists of the item and spell steps.
    CNPCWorkList m_lstWorkA, m_lstWorkB;

    // --- storing ---
    int RollAge();
    int RollHeight();
    int RollWeight();
    // Clears the record, then writes the NPC into it; `flags` become the
    // seven class-group flags of the NPC's classes.
    void StoreToRecord(CCharRecord& record, CClassGroupFlags& flags);

private:
    const INPCCatalogue& Catalogue();
    const CID* Find(int category, const CString& name) { return Catalogue().Find(category, name); }
    // A catalogue copy of a priest spell memorised `count` times, appended to `items`.
    void AddMemorizedPriestItem(std::vector<std::unique_ptr<CID>>& items, const CString& name,
                                int count, int level);
    void SpreadSkillPoints(std::initializer_list<int> skills, int points);
    // A catalogue copy of `item` counted once and carried, appended to `items`.
    CID& AddItem(std::vector<std::unique_ptr<CID>>& items, const CID& item);
    std::shared_ptr<const INPCCatalogue> m_catalogue;
};

} // namespace npc
