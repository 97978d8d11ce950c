#pragma once
// CMon: one monster, every number and text the programs know about it. One
// record is one monster file, in the catalogue store and the custom store
// alike, and Beastglass reads and writes the same file. The file is exactly
// the record's Serialize stream: no header, class name or schema.
//
// The record checks nothing: values outside the editor's ranges load, stay
// and save unchanged. Members the programs never read (the movement labels,
// m_nXPHigh, m_nReserved, the spare texts, unused special flags) are carried
// through files and copies all the same.

#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

#include <utility>

// One attack group: damage dice, attacks per round and what the attack is.
struct CMonAttackGroup {
    int nDice = 0;     // number of damage dice
    int nSides = 0;    // sides of each die
    int nBonus = 0;    // added to the damage roll
    int nFewest = 0;   // fewest attacks per round
    int nGreatest = 0; // greatest attacks per round
    CString strDescription = "Dam";

    void Serialize(CArchive& ar);
};

class CMon : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kSchema = 88;
    static constexpr int kTerrainCount = 150;
    static constexpr int kTreasureCount = 26;
    static constexpr int kSpecialFlagCount = 100;
    static constexpr int kAttackGroupCount = 10;
    static constexpr int kReservedCount = 18;
    // The first special-defense flag; flags 0 to 17 are special attacks.
    static constexpr int kFirstDefenseFlag = 20;
    static constexpr int kSpecialAttackCount = 18;
    static constexpr int kSpecialDefenseCount = 6;

    CMon();
    CMon(const CMon&) = delete;
    CMon& operator=(const CMon&) = delete;

    void Serialize(CArchive& ar) override;
    // Copies every member; the copy shares nothing with `src`.
    void CopyFrom(const CMon& src);

    CString GetName() const { return m_strName; }
    CString GetAppearance() const { return m_strAppearance; }
    CString GetOrganization() const { return m_strOrganization; }
    CString GetActivityCycle() const { return m_strActivityCycle; }
    CString GetDiet() const { return m_strDiet; }
    CString GetIntelligence() const { return m_strIntelligence; }
    CString GetManeuverClass() const { return m_strManeuverClass; }
    CString GetSpecialAttacks() const { return m_strSpecialAttacks; }
    CString GetSpecialDefenses() const { return m_strSpecialDefenses; }
    CString GetSize() const { return m_strSize; }
    CString GetAlignment() const { return m_strAlignment; }
    CString GetDamageText() const { return m_strDamageText; }
    CString GetHabitatText() const { return m_strHabitat; }
    CString GetEcologyText() const { return m_strEcology; }
    CString GetVariantsText() const { return m_strVariants; }
    CString GetBitmapName() const { return m_strBitmap; }
    CString GetSpecialDamage() const { return m_strSpecialDamage; }
    CString GetMagicResistanceText() const { return m_strMagicResistance; }
    // The description of attack group `group`, 0 to 9 (empty outside).
    CString GetAttackDescription(int group) const;

    void SetName(CString text) { m_strName = std::move(text); }
    void SetAppearance(CString text) { m_strAppearance = std::move(text); }
    void SetOrganization(CString text) { m_strOrganization = std::move(text); }
    void SetActivityCycle(CString text) { m_strActivityCycle = std::move(text); }
    void SetDiet(CString text) { m_strDiet = std::move(text); }
    void SetIntelligence(CString text) { m_strIntelligence = std::move(text); }
    void SetManeuverClass(CString text) { m_strManeuverClass = std::move(text); }
    void SetSpecialAttacks(CString text) { m_strSpecialAttacks = std::move(text); }
    void SetSpecialDefenses(CString text) { m_strSpecialDefenses = std::move(text); }
    void SetSize(CString text) { m_strSize = std::move(text); }
    void SetAlignment(CString text) { m_strAlignment = std::move(text); }
    void SetDamageText(CString text) { m_strDamageText = std::move(text); }
    void SetHabitatText(CString text) { m_strHabitat = std::move(text); }
    void SetEcologyText(CString text) { m_strEcology = std::move(text); }
    void SetVariantsText(CString text) { m_strVariants = std::move(text); }
    void SetBitmapName(CString text) { m_strBitmap = std::move(text); }

    // Climate and terrain flags (not 0 = lives there), treasure-letter
    // counts (0 = A) and special attack and defense flags.
    int m_nTerrain[kTerrainCount] = {};
    int m_nTreasure[kTreasureCount] = {};
    int m_nSpecialFlags[kSpecialFlagCount] = {};
    // Names of the encounter templates that list this monster.
    CStringArray m_arrEncounters;

    int m_nMonsterID = 0; // also the topic of the monster in the monster help file
    int m_nFrequency = 0; // percent: 4 very rare, 11 rare, 20 uncommon, 65 common
    int m_nAppearingMin = 0;
    int m_nAppearingMax = 0;
    int m_nArmorClass = 0;
    int m_nMoveLand = 0;
    int m_nMoveFly = 0;
    int m_nMoveSwim = 0;
    int m_nMoveBurrow = 0;
    int m_nMoveClimb = 0;
    int m_nMoveWeb = 0;
    int m_nHitDice = 0;
    int m_nHitDiceBonus = 0;
    int m_nMagicResistance = 0; // percent
    int m_nMoraleHigh = 0;
    int m_nXP = 0;
    int m_nXPHigh = 0; // carried only
    CMonAttackGroup m_attacks[kAttackGroupCount];
    int m_nTHAC0 = 0;
    int m_nMoraleLow = 0;
    int m_nReserved[kReservedCount] = {}; // carried only

private:
    CString m_strName = "Name";
    CString m_strAppearance = "Description";
    CString m_strOrganization = "Org";
    CString m_strActivityCycle = "Activity";
    CString m_strDiet = "Diet";
    CString m_strIntelligence = "Int";
    CString m_strManeuverClass = "X"; // "X" or empty: does not fly
    CString m_strSwimLabel = "Swimming";
    CString m_strBurrowLabel = "Burrowing";
    CString m_strClimbLabel = "Climbing";
    CString m_strWebLabel = "Web";
    CString m_strSpecialDamage = "Damage";
    CString m_strSpecialAttacks = "Attack";
    CString m_strSpecialDefenses = "Defense";
    CString m_strMagicResistance = "Magic";
    CString m_strSize = "S"; // size letters; the editor writes "X" and the letters
    CString m_strAlignment = "String";
    CString m_strDamageText = "String";
    CString m_strHabitat = "String";
    CString m_strEcology = "String";
    CString m_strVariants = "String";
    CString m_strBitmap = "String"; // a file name in the Bitmaps folders, or a full path
    CString m_strSpare1 = "String";
    CString m_strSpare2 = "String";

    // Calls `visit` with a pointer to each member in file order, so that
    // storing, loading and copying share one list.
    template <class Visitor> static void ForEachMember(Visitor&& visit);
};
