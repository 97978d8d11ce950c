/*
 * Moves a custom item between its catalogue record and the values behind the edit dialog. Plain
 * numbers go through tables that pair a field with a catalogue number, so loading and storing use
 * the same pairs; armour class, worn state, weapon use, speed and strings follow rules of their
 * own. LoadCustomItem fills the values and returns the choices, CheckCustomItem tests them, and
 * StoreCustomItem writes them back. The category must be set in the values before a load, because
 * it decides how the record is read.
 */
#include "treasure/engine/custom_item_fields.h"

#include "records/catalogue_item.h"
#include "treasure/engine/bundle_item_lines.h"

namespace {

// The fields that hold one catalogue number as it stands (numbers from 0).
struct FieldNumber {
    // Points to int members only, which is why the float weight and capacity are copied
    // separately.
    int CCustomItemValues::*field;
    int number;
};
// An entry here is both loaded and stored unchanged. Numbers that need a rule, such as 2 (armour
// class) and 10 (weapon use), are left out and handled in the functions below.
constexpr FieldNumber kFieldNumbers[] = {
    {&CCustomItemValues::m_nCost, 1},
    {&CCustomItemValues::m_nHands, 4},
    {&CCustomItemValues::m_nInPackage, 17},
    {&CCustomItemValues::m_nXpValue, 21},
    {&CCustomItemValues::m_nStr, 22},
    {&CCustomItemValues::m_nDex, 23},
    {&CCustomItemValues::m_nCon, 24},
    {&CCustomItemValues::m_nInt, 25},
    {&CCustomItemValues::m_nWis, 26},
    {&CCustomItemValues::m_nCha, 27},
    {&CCustomItemValues::m_nStrPercent, 28},
    {&CCustomItemValues::m_nSaveParalyze, 29},
    {&CCustomItemValues::m_nSaveRod, 30},
    {&CCustomItemValues::m_nSavePetrify, 31},
    {&CCustomItemValues::m_nSaveSpell, 32},
    {&CCustomItemValues::m_nSaveBreath, 33},
    {&CCustomItemValues::m_nAcAdjust, 34},
    {&CCustomItemValues::m_nToHit, 35},
    {&CCustomItemValues::m_nToDamage, 36},
    {&CCustomItemValues::m_nContainer, 37},
    {&CCustomItemValues::m_bFitsKnifeSheath, 38},
    {&CCustomItemValues::m_bFitsScabbard, 39},
    {&CCustomItemValues::m_bFitsBoltCase, 40},
    {&CCustomItemValues::m_bFitsQuiver, 41},
    {&CCustomItemValues::m_bFitsBoot, 42},
    {&CCustomItemValues::m_bFitsHat, 43},
    {&CCustomItemValues::m_nDamageSmBonus, 44},
    {&CCustomItemValues::m_nDamageSmCount, 45},
    {&CCustomItemValues::m_nDamageSmSides, 46},
    {&CCustomItemValues::m_nDamageLBonus, 47},
    {&CCustomItemValues::m_nDamageLCount, 48},
    {&CCustomItemValues::m_nDamageLSides, 49},
    {&CCustomItemValues::m_nWeaponGroupId, 50},
};

// A container record keeps what it holds where an item keeps what it fits in.
constexpr FieldNumber kHoldsNumbers[] = {
    {&CCustomItemValues::m_bHoldsKnives, 38},    {&CCustomItemValues::m_bHoldsSwords, 39},
    {&CCustomItemValues::m_bHoldsQuarrels, 40},  {&CCustomItemValues::m_bHoldsArrows, 41},
    {&CCustomItemValues::m_bHoldsBootItems, 42}, {&CCustomItemValues::m_bHoldsHatItems, 43},
};

// The dialog shows 10 for no armour class where the record holds kNotGiven; loading and storing
// translate between the two.
constexpr int kNoArmorClassField = 10;
constexpr int kNotGiven = -99;

bool BeginsWithLetterAtoZ(const CString& text) {
    if (text.IsEmpty())
        return false;
    // Plain ASCII ranges do not depend on the locale, so an accented first letter is refused.
    const char first = text[0];
    return (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
}

// What the armour class field shows for the item: 10 for none, for a
// weapon-like category and for an item that is not worn.
int ArmorClassField(const CID& item, int category) {
    // Number 5 is 1 for a worn item. Worn armour with armour class 3 shows 3; with number 5 at 0
    // the same record shows 10.
    const int armorClass = CIDNumber(item, 2);
    if (armorClass == kNotGiven || IsWeaponLikeCategory(category) || CIDNumber(item, 5) != 1)
        return kNoArmorClassField;
    return armorClass;
}

// Whether an edit leaves the armour class as loaded: the field shows what
// it showed then, and the item is worn or not as it was. The file's own
// value then stays, whatever the field shows for it.
bool ArmorClassLeftAsLoaded(const CCustomItemValues& values, const CID& item) {
    // Take an unworn item whose record holds 3: the field shows 10, and if both are left alone
    // this is true and the 3 survives. Without this check, storing would turn it into -99.
    return values.m_nArmorClass == ArmorClassField(item, values.m_nCategory) &&
           (values.m_nWorn == 1) == (CIDNumber(item, 5) == 1);
}

} // namespace

bool IsWeaponLikeCategory(int code) {
    return code == 14 || code == 16 || code == 17 || code == 881;
}

bool IsArmorTypeCategory(int code) {
    return code == 0 || code == 3 || code == 880;
}

CustomItemMessage MessageFor(CustomItemProblem problem) {
    switch (problem) {
    case CustomItemProblem::kNoName:
        return {"Please enter an item name.", "Item Name Required"};
    case CustomItemProblem::kNameNotLetter:
        return {"Please start your item name with a letter from A - Z.",
                "Item Name Must Start With Letter"};
    case CustomItemProblem::kDuplicateName:
        return {"Please Enter a different Name.", "Duplicate Item Name"};
    case CustomItemProblem::kNoWeaponUse:
        return {"One or both of the Missile/Melee checkboxes must be checked.",
                "Weapon Type Error"};
    case CustomItemProblem::kNone:
        // Leads to empty strings, so a caller never gets a null text.
        break;
    }
    return {"", ""};
}

// Uses values.m_nCategory as the caller set it and does not read it from the item.
CCustomItemLoaded LoadCustomItem(CCustomItemValues& values, const CID& item,
                                 const CID* containerRecord) {
    CCustomItemLoaded loaded;
    for (const FieldNumber& entry : kFieldNumbers)
        values.*entry.field = CIDNumber(item, entry.number);
    values.m_strName = item.GetName();
    values.m_fWeight = item.m_fWeight;
    values.m_nHelpId = CIDNumber(item, 0);
    values.m_nWorn = CIDNumber(item, 5);

    values.m_nArmorClass = ArmorClassField(item, values.m_nCategory);
    loaded.armorClassDisabled = IsWeaponLikeCategory(values.m_nCategory);
    loaded.wornAsEnabled = values.m_nWorn == 1;

    CCustomItemChoices& choices = loaded.choices;
    choices.wornAsRobe = CIDNumber(item, 6) != 0;
    choices.wornAsGloves = CIDNumber(item, 7) != 0;
    choices.wornAsShoes = CIDNumber(item, 8) != 0;
    choices.wornAsHat = CIDNumber(item, 9) != 0;
    const int use = CIDNumber(item, 10);
    // Weapon use is 0 for missile, 1 for melee and 2 for both; another value, such as -1, leaves
    // both boxes clear.
    choices.missile = use == 0 || use == 2;
    choices.melee = use == 1 || use == 2;
    values.m_nSpeed = values.m_nCategory == kEquipmentCategory ? 0 : CIDNumber(item, 14);

    choices.moneyType = item.GetMoneyType();
    // String A means armour type, equipment group or weapon size depending on the category.
    // StoreCustomItem must branch the same way, or a string would come back in the wrong combo
    // box.
    if (IsArmorTypeCategory(values.m_nCategory)) {
        choices.armorType = item.GetStringA();
    } else if (values.m_nCategory == kEquipmentCategory) {
        choices.equipmentGroup = item.GetStringA();
    } else {
        choices.weaponSize = item.GetStringA();
        choices.weaponType = item.GetStringB();
        choices.weaponGroup = item.GetStringC();
        choices.weaponGroupId = values.m_nWeaponGroupId;
    }

    // Without a container record the capacity and the holds flags are set to 0, so nothing remains
    // from an item loaded into these values earlier.
    values.m_fCapacity = containerRecord ? containerRecord->m_fCapacity : 0.0f;
    for (const FieldNumber& entry : kHoldsNumbers)
        values.*entry.field = containerRecord ? CIDNumber(*containerRecord, entry.number) : 0;
    values.m_strDescription = item.GetDescription();
    return loaded;
}

// Sets just these five values; the others keep what they hold, so a blank item needs a fresh
// CCustomItemValues.
void StartNewCustomItem(CCustomItemValues& values) {
    values.m_nWorn = 0;
    values.m_nContainer = 0;
    values.m_nArmorClass = kNoArmorClassField;
    values.m_nInPackage = 1;
    values.m_strDescription = "NONE";
}

CustomItemProblem CheckCustomItem(CCustomItemValues& values, const CCustomItemChoices& choices,
                                  const std::function<bool(const CString&)>& nameTaken) {
    // Trims the caller's own value, so the name that is checked is also the one stored later. A
    // name of blanks only becomes empty and is refused next.
    values.m_strName.Trim();
    if (values.m_strName.IsEmpty())
        return CustomItemProblem::kNoName;
    if (!BeginsWithLetterAtoZ(values.m_strName))
        return CustomItemProblem::kNameNotLetter;
    if (nameTaken && nameTaken(values.m_strName))
        return CustomItemProblem::kDuplicateName;
    // Narrower than IsWeaponLikeCategory: categories 14 and 16 may have neither box checked.
    const bool mustBeWeapon = values.m_nCategory == 881 || values.m_nCategory == 17;
    if (mustBeWeapon && !choices.missile && !choices.melee)
        return CustomItemProblem::kNoWeaponUse;
    return CustomItemProblem::kNone;
}

void StoreCustomItem(CCustomItemValues& values, const CCustomItemChoices& choices, CID& item,
                     bool editing) {
    CString description = values.m_strDescription;
    // Keeps the description on one line; "\r\n" becomes two blanks. The result goes back into the
    // values, so they match the record.
    description.Replace('\r', ' ');
    description.Replace('\n', ' ');
    values.m_strDescription = description;

    // "NONE" stays in a string that the category does not use or whose combo box has no selection.
    CString stringA = "NONE";
    CString stringB = "NONE";
    CString stringC = "NONE";
    const int category = values.m_nCategory;
    if (IsArmorTypeCategory(category)) {
        if (!choices.armorType.IsEmpty())
            stringA = choices.armorType;
    } else if (category == kEquipmentCategory) {
        if (!choices.equipmentGroup.IsEmpty())
            stringA = choices.equipmentGroup;
    } else {
        if (!choices.weaponSize.IsEmpty())
            stringA = choices.weaponSize;
        if (!choices.weaponType.IsEmpty())
            stringB = choices.weaponType;
        // Without a chosen group the id must be 0, not the one loaded before. This has to happen
        // before the table loop below, which copies m_nWeaponGroupId into number 50.
        values.m_nWeaponGroupId = 0;
        if (!choices.weaponGroup.IsEmpty()) {
            stringC = choices.weaponGroup;
            values.m_nWeaponGroupId = choices.weaponGroupId;
        }
    }

    for (const FieldNumber& entry : kFieldNumbers)
        CIDNumber(item, entry.number) = values.*entry.field;
    item.SetName(values.m_strName);
    item.m_fWeight = values.m_fWeight;
    item.m_fCapacity = values.m_fCapacity;
    item.SetMoneyType(choices.moneyType.IsEmpty() ? CString("gp") : choices.moneyType);

    int armorClass = values.m_nArmorClass == kNoArmorClassField ? kNotGiven : values.m_nArmorClass;
    const bool anyWornAs =
        choices.wornAsRobe || choices.wornAsGloves || choices.wornAsShoes || choices.wornAsHat;
    int worn = values.m_nWorn;
    if (editing) {
        // On an edit, one checked worn-as box is enough to make the item worn; a new item stores
        // m_nWorn as it is.
        worn = (values.m_nWorn == 1 || anyWornAs) ? 1 : 0;
        // An edit stores into the record it loaded, which still holds what was read.
        if (ArmorClassLeftAsLoaded(values, item))
            armorClass = CIDNumber(item, 2);
    } else if (IsWeaponLikeCategory(category)) {
        armorClass = kNotGiven;
    }
    // Numbers 2 and 5 are written only now because ArmorClassLeftAsLoaded compares the edit with
    // their loaded values.
    CIDNumber(item, 2) = armorClass;
    CIDNumber(item, 5) = worn;
    CIDNumber(item, 6) = choices.wornAsRobe ? 1 : 0;
    CIDNumber(item, 7) = choices.wornAsGloves ? 1 : 0;
    CIDNumber(item, 8) = choices.wornAsShoes ? 1 : 0;
    CIDNumber(item, 9) = choices.wornAsHat ? 1 : 0;
    // Stays -1 when neither box is checked, which LoadCustomItem reads back as two clear boxes.
    int use = -1;
    if (choices.missile && choices.melee)
        use = 2;
    else if (choices.missile)
        use = 0;
    else if (choices.melee)
        use = 1;
    CIDNumber(item, 10) = use;
    CIDNumber(item, 11) = 0;
    // Equipment has a fixed 1 here, while LoadCustomItem shows 0 for it, so the field's speed is
    // not used for this category.
    CIDNumber(item, 14) = category == kEquipmentCategory ? 1 : values.m_nSpeed;
    // LoadCustomItem does not fill m_nMagical, so the caller has to set it.
    CIDNumber(item, 20) = values.m_nMagical;
    CIDNumber(item, 51) = category;
    // New and edited items alike get -1, whatever m_nHelpId was loaded.
    CIDNumber(item, 0) = -1;
    item.SetStringA(stringA);
    item.SetStringB(stringB);
    item.SetStringC(stringC);
    item.SetDescription(values.m_strDescription);
}

// Numbers not set here keep what the record held before.
void FillContainerRecord(const CCustomItemValues& values, CID& record) {
    record.SetStringA("NONE");
    record.SetStringB("NONE");
    record.SetStringC("NONE");
    record.SetDescription("NONE");
    record.SetName(values.m_strName);
    CIDNumber(record, 0) = -1;
    record.m_fWeight = values.m_fWeight;
    record.m_fCapacity = values.m_fCapacity;
    // The number that kFieldNumbers ties to m_nContainer; a container record gets 1 whatever the
    // values hold.
    CIDNumber(record, 37) = 1;
    for (const FieldNumber& entry : kHoldsNumbers)
        CIDNumber(record, entry.number) = values.*entry.field;
}
