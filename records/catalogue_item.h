#pragma once
// CID: one item of the item catalogue. Every piece of armour, weapon, item of
// equipment, magic item and catalogue spell is one CID; characters, spell
// books, bundles and encounters keep their own copies, always made with
// CID::operator=, which also mends a few known slips of the catalogue data.
//
// The record leads with 52 integers. They are counted from 1 ("number 1" is
// the ID, "number 52" the category code); some callers count the same
// integers from 0, and the maintenance editor labels numbers 3 to 52 "Int 1"
// to "Int 50". kCIDNumbers below is the one table that maps these countings
// to the named members; CID::Number(k) reaches number k by its count from 1.

#include "platform/core/archive.h"
#include "platform/core/cstring.h"
#include "platform/core/object.h"

#include <utility>

class CID : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kSchema = 88;
    static constexpr int kNumberCount = 52;

    CID() = default;
    CID(const CID&) = delete;

    // Copies every field of `other`, then mends the copy by its name.
    void operator=(const CID& other);
    // Copies every field of `other` exactly as it stands (the maintenance
    // editor writes what was typed).
    void CopyFieldsFrom(const CID& other);
    // Equality over the fields that tell two catalogue entries apart (not the
    // name, string A, numbers 4, 13, 14, 17, 21 or the weight).
    BOOL operator==(const CID& other) const;
    BOOL operator!=(const CID& other) const { return !(*this == other); }

    void Serialize(CArchive& ar) override;

    // Number k, 1 to 52 (see kCIDNumbers). Out of range: a scratch value.
    int& Number(int k);
    int Number(int k) const;

    CString GetName() const { return m_strName; }
    void SetName(CString name) { m_strName = std::move(name); }
    CString GetMoneyType() const { return m_strMoneyType; }
    void SetMoneyType(CString moneyType) { m_strMoneyType = std::move(moneyType); }
    CString GetStringA() const { return m_strA; }
    void SetStringA(CString text) { m_strA = std::move(text); }
    CString GetStringB() const { return m_strB; }
    void SetStringB(CString text) { m_strB = std::move(text); }
    CString GetStringC() const { return m_strC; }
    void SetStringC(CString text) { m_strC = std::move(text); }
    CString GetDescription() const { return m_strDescription; }
    void SetDescription(CString text) { m_strDescription = std::move(text); }

    int IsContainer() const { return m_nContainer; }

    // The 52 numbers in file order (number k is the k-th member).
    int m_nID = 0;   // 1: catalogue identifier; -1 marks a user's custom item
    int m_nCost = 0; // 2: price, counted in the coin of the money type
    int m_nArmorClass =
        0;            // 3: armour class of armour (-99 none); times memorized for a memorized spell
    int m_nLevel = 0; // 4: level of a spell; carried mark of a bought item (1, 0, -1)
    int m_nHands = 0; // 5: hands needed; the 0 or 1 mark of a spell in a book
    int m_nWearable = 0;            // 6: can be worn
    int m_nWornAsRobe = 0;          // 7: worn as a robe
    int m_nWornAsGloves = 0;        // 8: worn as gloves
    int m_nWornAsShoes = 0;         // 9: worn as shoes or boots
    int m_nWornAsHat = 0;           // 10: worn as a hat or helmet
    int m_nWeaponUse = 0;           // 11: 0 missile, 1 melee, 2 both, -1 not a weapon
    int m_nCustomSpell = 0;         // 12: 1 for a custom spell
    int m_nNumber13 = 0;            // 13: catalogue data without a meaning of its own
    int m_nPlaced = 0;              // 14: 1 for items placed by the carry pages
    int m_nSpeedFactor = 0;         // 15: weapon speed factor
    int m_nNoWeight = 0;            // 16: above 0: buying it adds no weight
    int m_nQuantity = 0;            // 17: units the entry stands for
    int m_nPackage = 0;             // 18: pieces in one package
    int m_nNumber19 = 0;            // 19: catalogue data without a meaning of its own
    int m_nCatalogueCategory = 0;   // 20: category of the catalogue the item belongs to
    int m_nMagical = 0;             // 21: magical item
    int m_nXPValue = 0;             // 22: experience-point value
    int m_nStrength = 0;            // 23: Strength rating or adjustment
    int m_nDexterity = 0;           // 24: Dexterity
    int m_nConstitution = 0;        // 25: Constitution
    int m_nIntelligence = 0;        // 26: Intelligence
    int m_nWisdom = 0;              // 27: Wisdom
    int m_nCharisma = 0;            // 28: Charisma
    int m_nExceptionalStrength = 0; // 29: exceptional-Strength part of the Strength
    int m_nSaveParalyzation = 0;    // 30: save: paralyzation, poison or death magic
    int m_nSaveRodStaffWand = 0;    // 31: save: rod, staff or wand
    int m_nSavePetrification = 0;   // 32: save: petrification or polymorph
    int m_nSaveSpell = 0;           // 33: save: spell
    int m_nSaveBreathWeapon = 0;    // 34: save: breath weapon
    int m_nACAdjustment = 0;        // 35: armour-class adjustment
    int m_nToHitAdjustment = 0;     // 36: to-hit adjustment
    int m_nDamageAdjustment = 0;    // 37: damage adjustment
    int m_nContainer = 0;           // 38: usable as a container
    int m_nFitsKnifeSheath = 0;     // 39: container kind: knife sheath
    int m_nFitsScabbard = 0;        // 40: container kind: scabbard
    int m_nFitsBoltCase = 0;        // 41: container kind: bolt case
    int m_nFitsQuiver = 0;          // 42: container kind: quiver
    int m_nFitsBoot = 0;            // 43: container kind: boot or shoe
    int m_nFitsHat = 0;             // 44: container kind: hat or helmet
    int m_nSmallDamageBonus = 0;    // 45: damage against small and medium: bonus
    int m_nSmallDamageDice = 0;     // 46: damage against small and medium: dice
    int m_nSmallDamageSides = 0;    // 47: damage against small and medium: sides per die
    int m_nLargeDamageBonus = 0;    // 48: damage against large: bonus
    int m_nLargeDamageDice = 0;     // 49: damage against large: dice
    int m_nLargeDamageSides = 0;    // 50: damage against large: sides per die
    int m_nWeaponProfCode = 0;      // 51: weapon proficiency code of the weapon's kind
    int m_nCategory = 0;            // 52: category code of the item (880 armour, 881 weapons, ...)

    float m_fWeight = 0;   // pounds
    float m_fCapacity = 0; // float 1: what a container holds, in pounds
    float m_fFloat2 = 0;   // catalogue data without a meaning of its own
    float m_fFloat3 = 0;   // catalogue data without a meaning of its own

private:
    CString m_strName;        // the catalogue key
    CString m_strMoneyType;   // "gp", "sp"; anything else counts copper
    CString m_strA;           // armour type, equipment group, weapon size; custom spell text
    CString m_strB;           // weapon type
    CString m_strC;           // weapon group
    CString m_strDescription; // help text ("String D" in the editor)
};

// One of the 52 numbers of CID under each of its countings.
struct CIDNumberInfo {
    int number;         // counted from 1
    int fromZero;       // the same number counted from 0
    const char* label;  // the maintenance editor's label
    const char* member; // the member's name
    int CID::*field;
};

// A catalogue string as it is shown: the text "NONE" marks a string without
// a value and shows as nothing.
inline CString CatalogueText(const CString& text) {
    return text == "NONE" ? CString() : text;
}

inline constexpr CIDNumberInfo kCIDNumbers[CID::kNumberCount] = {
    {1, 0, "ID", "m_nID", &CID::m_nID},
    {2, 1, "Cost", "m_nCost", &CID::m_nCost},
    {3, 2, "Int 1", "m_nArmorClass", &CID::m_nArmorClass},
    {4, 3, "Int 2", "m_nLevel", &CID::m_nLevel},
    {5, 4, "Int 3", "m_nHands", &CID::m_nHands},
    {6, 5, "Int 4", "m_nWearable", &CID::m_nWearable},
    {7, 6, "Int 5", "m_nWornAsRobe", &CID::m_nWornAsRobe},
    {8, 7, "Int 6", "m_nWornAsGloves", &CID::m_nWornAsGloves},
    {9, 8, "Int 7", "m_nWornAsShoes", &CID::m_nWornAsShoes},
    {10, 9, "Int 8", "m_nWornAsHat", &CID::m_nWornAsHat},
    {11, 10, "Int 9", "m_nWeaponUse", &CID::m_nWeaponUse},
    {12, 11, "Int 10", "m_nCustomSpell", &CID::m_nCustomSpell},
    {13, 12, "Int 11", "m_nNumber13", &CID::m_nNumber13},
    {14, 13, "Int 12", "m_nPlaced", &CID::m_nPlaced},
    {15, 14, "Int 13", "m_nSpeedFactor", &CID::m_nSpeedFactor},
    {16, 15, "Int 14", "m_nNoWeight", &CID::m_nNoWeight},
    {17, 16, "Int 15", "m_nQuantity", &CID::m_nQuantity},
    {18, 17, "Int 16", "m_nPackage", &CID::m_nPackage},
    {19, 18, "Int 17", "m_nNumber19", &CID::m_nNumber19},
    {20, 19, "Int 18", "m_nCatalogueCategory", &CID::m_nCatalogueCategory},
    {21, 20, "Int 19", "m_nMagical", &CID::m_nMagical},
    {22, 21, "Int 20", "m_nXPValue", &CID::m_nXPValue},
    {23, 22, "Int 21", "m_nStrength", &CID::m_nStrength},
    {24, 23, "Int 22", "m_nDexterity", &CID::m_nDexterity},
    {25, 24, "Int 23", "m_nConstitution", &CID::m_nConstitution},
    {26, 25, "Int 24", "m_nIntelligence", &CID::m_nIntelligence},
    {27, 26, "Int 25", "m_nWisdom", &CID::m_nWisdom},
    {28, 27, "Int 26", "m_nCharisma", &CID::m_nCharisma},
    {29, 28, "Int 27", "m_nExceptionalStrength", &CID::m_nExceptionalStrength},
    {30, 29, "Int 28", "m_nSaveParalyzation", &CID::m_nSaveParalyzation},
    {31, 30, "Int 29", "m_nSaveRodStaffWand", &CID::m_nSaveRodStaffWand},
    {32, 31, "Int 30", "m_nSavePetrification", &CID::m_nSavePetrification},
    {33, 32, "Int 31", "m_nSaveSpell", &CID::m_nSaveSpell},
    {34, 33, "Int 32", "m_nSaveBreathWeapon", &CID::m_nSaveBreathWeapon},
    {35, 34, "Int 33", "m_nACAdjustment", &CID::m_nACAdjustment},
    {36, 35, "Int 34", "m_nToHitAdjustment", &CID::m_nToHitAdjustment},
    {37, 36, "Int 35", "m_nDamageAdjustment", &CID::m_nDamageAdjustment},
    {38, 37, "Int 36", "m_nContainer", &CID::m_nContainer},
    {39, 38, "Int 37", "m_nFitsKnifeSheath", &CID::m_nFitsKnifeSheath},
    {40, 39, "Int 38", "m_nFitsScabbard", &CID::m_nFitsScabbard},
    {41, 40, "Int 39", "m_nFitsBoltCase", &CID::m_nFitsBoltCase},
    {42, 41, "Int 40", "m_nFitsQuiver", &CID::m_nFitsQuiver},
    {43, 42, "Int 41", "m_nFitsBoot", &CID::m_nFitsBoot},
    {44, 43, "Int 42", "m_nFitsHat", &CID::m_nFitsHat},
    {45, 44, "Int 43", "m_nSmallDamageBonus", &CID::m_nSmallDamageBonus},
    {46, 45, "Int 44", "m_nSmallDamageDice", &CID::m_nSmallDamageDice},
    {47, 46, "Int 45", "m_nSmallDamageSides", &CID::m_nSmallDamageSides},
    {48, 47, "Int 46", "m_nLargeDamageBonus", &CID::m_nLargeDamageBonus},
    {49, 48, "Int 47", "m_nLargeDamageDice", &CID::m_nLargeDamageDice},
    {50, 49, "Int 48", "m_nLargeDamageSides", &CID::m_nLargeDamageSides},
    {51, 50, "Int 49", "m_nWeaponProfCode", &CID::m_nWeaponProfCode},
    {52, 51, "Int 50", "m_nCategory", &CID::m_nCategory},
};
