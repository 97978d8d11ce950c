#pragma once
// What the custom treasure item dialog edits, without its window: the
// values behind its fields, how they are loaded from and stored into a
// catalogue record, the checks OK makes first, and the container record a
// container item keeps in the Contain category. The dialog exchanges these
// members with its controls and reads the rest (check boxes without
// members, combo selections) into a CCustomItemChoices.

#include "platform/core/cstring.h"

#include <functional>

class CID;

// The category classes that decide which fields apply.
bool IsWeaponLikeCategory(int code); // magic staves, wands, magic and ordinary weapons
bool IsArmorTypeCategory(int code);  // magic armour, magic boots and bracers, armour
inline constexpr int kEquipmentCategory = 887;

struct CCustomItemValues {
    int m_nXpValue = 0;
    int m_nArmorClass = 0;
    int m_nAcAdjust = 0;
    int m_nHands = 0;
    int m_nDamageLSides = 0;
    int m_nDamageLCount = 0;
    int m_nDamageLBonus = 0;
    int m_nInPackage = 0;
    int m_nDamageSmSides = 0;
    int m_nDamageSmCount = 0;
    int m_nDamageSmBonus = 0;
    int m_nSpeed = 0;
    int m_nToDamage = 0;
    int m_nToHit = 0;
    int m_nCost = 0;
    float m_fWeight = 0;
    CString m_strDescription;
    int m_nSaveParalyze = 0;
    int m_nSaveRod = 0;
    int m_nSavePetrify = 0;
    int m_nSaveSpell = 0;
    int m_nSaveBreath = 0;
    CString m_strName;
    int m_nCon = 0;
    int m_nDex = 0;
    int m_nCha = 0;
    int m_nInt = 0;
    int m_nStr = 0;
    int m_nWis = 0;
    int m_nStrPercent = 0;
    int m_nHelpId = 0;
    int m_nContainer = -1;
    int m_nWorn = -1;
    int m_bFitsBoot = 0;
    int m_bFitsBoltCase = 0;
    int m_bFitsHat = 0;
    int m_bFitsQuiver = 0;
    int m_bFitsScabbard = 0;
    int m_bFitsKnifeSheath = 0;

    int m_nCategory = 0;
    int m_nMagical = 0;
    float m_fCapacity = 0;
    int m_bHoldsQuarrels = 0;
    int m_bHoldsBootItems = 0;
    int m_bHoldsKnives = 0;
    int m_bHoldsHatItems = 0;
    int m_bHoldsArrows = 0;
    int m_bHoldsSwords = 0;
    int m_nWeaponGroupId = 0;
};

// The states OK reads from controls that have no member. An empty text
// means the combo box has no selection.
struct CCustomItemChoices {
    bool missile = false;
    bool melee = false;
    bool wornAsRobe = false;
    bool wornAsGloves = false;
    bool wornAsShoes = false;
    bool wornAsHat = false;
    CString moneyType;
    CString armorType;
    CString equipmentGroup;
    CString weaponSize;
    CString weaponType;
    CString weaponGroup;
    int weaponGroupId = 0;
};

// The strings a loaded record selects in the combo boxes, and its check
// boxes without members.
struct CCustomItemLoaded {
    CCustomItemChoices choices;
    // Weapon-like categories show no armour class.
    bool armorClassDisabled = false;
    // The worn-as boxes apply only to an item that is worn.
    bool wornAsEnabled = false;
};

// Why OK refuses the item; kNone when it may be stored.
enum class CustomItemProblem { kNone, kNoName, kNameNotLetter, kDuplicateName, kNoWeaponUse };
struct CustomItemMessage {
    const char* text;
    const char* caption;
};
CustomItemMessage MessageFor(CustomItemProblem problem);

// Loads every field from the item (and the capacity from its container
// record, when it has one).
CCustomItemLoaded LoadCustomItem(CCustomItemValues& values, const CID& item,
                                 const CID* containerRecord);
// The values a new item starts with.
void StartNewCustomItem(CCustomItemValues& values);

// OK's checks in their order. Trims the name; `nameTaken` answers whether
// a new item's name is in use already (Edit checks no names: pass nothing).
CustomItemProblem CheckCustomItem(CCustomItemValues& values, const CCustomItemChoices& choices,
                                  const std::function<bool(const CString&)>& nameTaken);
// Stores the values into the item, as a new item (`editing` false) or an
// edited one. The choices decide the strings and the weapon use. An edit
// stores into the record it loaded and keeps its armour class when the
// field and the worn choice are as loaded.
void StoreCustomItem(CCustomItemValues& values, const CCustomItemChoices& choices, CID& item,
                     bool editing);
// The container record of the item: its name, weight and capacity, and
// what it holds.
void FillContainerRecord(const CCustomItemValues& values, CID& record);
