/*
 * Keeps the goods a character owns as copies of catalogue items in one list per kind, and prices
 * them, weighs them and lays them out as fixed-width text. Load fills the lists from a character
 * record, Buy, Remove and ToggleItem change them, and Store hands them back. Weight and movement
 * are worked out from the lists and the money on request, so there is no running total to keep in
 * step. The mode given at construction decides whether money moves, how a matching item is found,
 * which weight rule holds and whether magic items are loaded and stored. BuyProficientWeapons
 * drives the same Buy from a sale list.
 */
#include "chargen/rules/shop_model.h"

#include "chargen/rules/movement_table.h"
#include "records/char_record.h"

#include <algorithm>

namespace chargen {

namespace {

// The whole name must match, with letter case and spaces counted, so "Leather +1" is not
// "Leather". ContainsAny is the looser test.
BOOL IsOneOf(const CString& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(), [&](const char* each) { return name == each; });
}

// A die size with its bonus: 8, 8+1, 8-1 (joined) or 8 +1 (padded).
CString FormatDie(int sides, int bonus, DieText style) {
    CString text;
    // Sides are padded to two places, so 8 becomes "8 " and 10 stays "10"; the joined style trims
    // the blank before the bonus is added. The plus flag below writes the sign of a positive
    // bonus.
    text.Format("%-2d", sides);
    if (style == DieText::kJoined)
        text.TrimRight();
    if (bonus != 0) {
        CString withBonus;
        withBonus.Format("%s%+2d", text, bonus);
        text = withBonus;
    }
    return text;
}

// Load relies on getting an array for each list it walks, so a new list needs its own case here as
// well as in Store.
const CObArray* RecordList(const CCharRecord& record, ShopModel::List list) {
    switch (list) {
    case ShopModel::kArmor:
        return record.GetArmor();
    case ShopModel::kWeapons:
        return record.GetWeapons();
    case ShopModel::kEquipment:
        return record.GetEquipment();
    case ShopModel::kMagic:
        return record.GetMagicItems();
    }
    return nullptr;
}

// One word anywhere in the name is enough, but letter case counts: "Leather" is not found in
// "Studded leather".
BOOL ContainsAny(const CString& name, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&](const char* word) { return name.Find(word) >= 0; });
}

constexpr const char* kWizardWarning = "Wizards cannot cast spells if they wear armor.\n\n";
constexpr const char* kThiefWarning =
    "Thieves cannot use most rogue skills when wearing this armor.\n\n";
constexpr const char* kBardWarning =
    "Bards cannot use most rogue skills when wearing this armor.\n\n";
constexpr const char* kDruidWarning = "Druid's are prohibited from wearing this armor.\n\n";

// The row order is the index EquipmentCategoryAt takes, so moving a row changes which category a
// combo box position means.
constexpr EquipmentCategory kEquipmentCategories[kEquipmentCategoryCount] = {
    {"Clothing", "Clothing", FALSE, "396.BMP", "396.BMP"},
    {"Daily Food and Lodging", "Food", TRUE, "73.BMP", "73.BMP"},
    {"Household Provisioning", "Household", FALSE, "32.BMP", "32.BMP"},
    {"Transport", "Transport", TRUE, "30.BMP", "30.BMP"},
    {"Animals", "Animal", TRUE, "253.BMP", "254.BMP"},
    {"Services", "Services", TRUE, "35.BMP", "35.BMP"},
    {"Tack and Harness", "Tack", FALSE, "76.BMP", "44.BMP"},
    {"Miscellaneous Equipment", "Misc", FALSE, "10.BMP", "10.BMP"},
};

struct AmmunitionRow {
    const char* weapon;
    Ammunition ammunition;
};

// Weapon names are compared exactly. The ammunition texts keep their leading blank because
// FindSaleLine matches from the first character of the sale line, blanks included.
constexpr AmmunitionRow kAmmunition[] = {
    {"Staff sling", {" Sling bullets", 1}},     {"Sling", {" Sling bullets", 1}},
    {"Hand crossbow", {" Hand quarrel", 10}},   {"Light crossbow", {" Light quarrel", 20}},
    {"Heavy crossbow", {" Heavy quarrel", 20}}, {"Short bow", {" Flight arrows", 20}},
    {"Long bow", {" Flight arrows", 20}},       {"Composite short bow", {" Flight arrows", 20}},
    {"Blowgun", {" Barbed Dart", 10}},
};

// The first sale item whose line begins with `start`, letter case ignored;
// headings are passed over.
const CID* FindSaleLine(const std::vector<const CID*>& forSale, const CString& start) {
    for (const CID* item : forSale) {
        if (IsWeaponHeading(*item))
            continue;
        // The comparison uses the formatted line, in which the name is cut or padded to 40
        // characters. It is a prefix test, so a short start also matches a longer name, and the
        // order of the sale list decides between them.
        const CString line = FormatWeaponSaleLine(*item);
        if (line.Left(start.GetLength()).CompareNoCase(start) == 0)
            return item;
    }
    return nullptr;
}

} // namespace

// Only the exact texts "gp" and "sp" are scaled; any other money type counts as copper. A cost of
// 3 is 300 in gp, 30 in sp and 3 otherwise.
int PriceInCopper(const CID& item) {
    const CString type = item.GetMoneyType();
    if (type == "gp")
        return item.m_nCost * 100;
    if (type == "sp")
        return item.m_nCost * 10;
    return item.m_nCost;
}

// Takes out the largest coins first. 1234 copper gives 12 gold, 3 silver and 4 copper, which is 19
// coins weighing 0.38 lb.
CoinSplit SplitCoins(int copperPieces) {
    CoinSplit coins;
    coins.gold = copperPieces / 100;
    coins.silver = (copperPieces - coins.gold * 100) / 10;
    coins.copper = copperPieces - coins.gold * 100 - coins.silver * 10;
    coins.weight = static_cast<float>(coins.gold + coins.silver + coins.copper) * kCoinWeight;
    return coins;
}

// Two packages of 12 show as 24, while a package size of 0 or 1 leaves the quantity as it is.
int ShownCount(const CID& item) {
    return item.m_nPackage > 1 ? item.m_nQuantity * item.m_nPackage : item.m_nQuantity;
}

// Puts the weightless test in front of the update rule, which then checks the carried mark and
// multiplies. Change the shared part there so that both modes follow.
float CarriedWeightOf(const CID& item) {
    if (item.m_nNoWeight != 0)
        return 0;
    return UpdateCarriedWeightOf(item);
}

float UpdateCarriedWeightOf(const CID& item) {
    // Only mark 1 adds weight; 0, -1 and 3 all weigh nothing here.
    if (item.m_nLevel != 1)
        return 0;
    return static_cast<float>(item.m_nQuantity) * item.m_fWeight;
}

// Mark 3 falls into the last case and reads "No ", although ToggleItem treats it as carried.
CString CarriedMark(const CID& item) {
    if (item.m_nLevel == 1)
        return "Yes";
    return item.m_nLevel == -1 ? "*  " : "No ";
}

CString FormatPurchasedLine(const CID& item) {
    CString line;
    line.Format("%-40.40s%3d", Trimmed(item.GetName()), ShownCount(item));
    return line;
}

CString FormatAllPurchasesLine(const CID& item) {
    CString line;
    line.Format("%-44.40s%3d          %3.3s", Trimmed(item.GetName()), ShownCount(item),
                CarriedMark(item));
    return line;
}

CString FormatCarriedLine(const CID& item) {
    CString line;
    // The lower limit of 1 on both factors keeps a zero quantity or package size from showing 0:
    // quantity 0 with a package of 12 shows 12, where ShownCount would give 0.
    line.Format("%-40.40s%2.2s      %3d        %3.3s", Trimmed(item.GetName()), "  ",
                std::max(item.m_nQuantity, 1) * std::max(item.m_nPackage, 1), CarriedMark(item));
    return line;
}

CString FormatUpdateArmorSaleLine(const CID& item) {
    // -99 means that no bonus is recorded and must not enter the subtraction. Armour class 5 with
    // a bonus of 1 shows 4; with -99 it stays 5.
    const int bonus = item.m_nACAdjustment == -99 ? 0 : item.m_nACAdjustment;
    CString line;
    line.Format("%-43.43s%8d %-8.2s%6.0f lbs%17d", item.GetName(), item.m_nCost,
                item.GetMoneyType(), item.m_fWeight, item.m_nArmorClass - bonus);
    return line;
}

CString FormatArmorSaleLine(const CID& item) {
    CString line;
    // The name is cut at 40 characters but padded to 43, so at least three blanks stand before the
    // cost column.
    line.Format("%-43.40s%8d %-8.2s%6.0f lbs%17d", item.GetName(), item.m_nCost,
                item.GetMoneyType().Left(2), item.m_fWeight, item.m_nArmorClass);
    return line;
}

BOOL IsWeaponHeading(const CID& item) {
    // The match is exact, so a real weapon such as "Short bow" is not taken for the heading "Bow".
    return IsOneOf(item.GetName(), {"Lance", "Bow", "Bow Arrows", "Crossbow", "Polearm", "Sword"});
}

CString FormatWeaponSaleLine(const CID& item, DieText die) {
    if (IsWeaponHeading(item))
        return item.GetName();
    CString type = item.GetStringB();
    type.TrimRight();
    CString line;
    // These fields fill 97 characters, and the damage text below puts one-digit die counts at
    // offsets 103 and 111. kSmallDamageColumn and kLargeDamageColumn hold those offsets, so a
    // change of width here must be carried over to them.
    line.Format("%-40.40s%3d%7d %-3.3s%12.1f%13.13s      %-4.4s%8d", item.GetName(),
                item.m_nPackage, item.m_nCost, item.GetMoneyType(), item.m_fWeight,
                item.GetStringA(), type, item.m_nSpeedFactor);
    // These two show a plain 1 in both damage columns instead of dice. The blank before "Needle"
    // is part of the name being compared.
    if (IsOneOf(item.GetName(), {" Needle", "Whip"}))
        line += "       1       1";
    else if (item.m_nSmallDamageDice == 0)
        line += "       -       -";
    else
        line.AppendFormat(" %6dd%-5s%2dd%-5s", item.m_nSmallDamageDice,
                          FormatDie(item.m_nSmallDamageSides, item.m_nSmallDamageBonus, die),
                          item.m_nLargeDamageDice,
                          FormatDie(item.m_nLargeDamageSides, item.m_nLargeDamageBonus, die));
    return line;
}

CString FormatEquipmentSaleLine(const CID& item, BOOL starWeight) {
    CString name = item.GetName();
    // The leading blanks go first so that they neither indent the line nor use up the characters
    // the name is allowed.
    name.TrimLeft();
    CString line;
    // The star takes the place of the number in a field of the same width, so both kinds of line
    // end at the same column.
    if (starWeight)
        line.Format("%-52.52s%6d %2.2s          %4.4s", name, item.m_nCost, item.GetMoneyType(),
                    "*");
    else
        line.Format("%-52.52s%6d %2.2s          %4.1f", name, item.m_nCost, item.GetMoneyType(),
                    item.m_fWeight);
    return line;
}

CString FormatUpdateEquipmentSaleLine(const CID& item, BOOL starWeight) {
    CString name = item.GetName();
    name.TrimLeft();
    CString line;
    if (starWeight)
        line.Format("%-55.40s%8d %-8.2s%-6.6s", name, item.m_nCost, item.GetMoneyType(), "   *");
    else
        line.Format("%-55.40s%8d %-8.2s%6.0f lbs", name, item.m_nCost, item.GetMoneyType(),
                    item.m_fWeight);
    return line;
}

const EquipmentCategory& EquipmentCategoryAt(int index) {
    // An index outside the table is pulled to the nearest end: -1, as a combo box reports for no
    // selection, gives the first category and 8 gives the last.
    return kEquipmentCategories[std::clamp(index, 0, kEquipmentCategoryCount - 1)];
}

BOOL ShowsStarWeight(const EquipmentCategory& category, const CID& item) {
    return category.starWeight || item.m_nLevel == -1;
}

// Each flag is tested on its own, so a character with several classes can get several sentences.
// Wizards have no exempt armour here, while the other classes are spared only by an exact name.
std::vector<CString> ArmorWarnings(const CString& name, const ArmorClassFlags& flags) {
    std::vector<CString> sentences;
    if (flags.wizard)
        sentences.emplace_back(kWizardWarning);
    if (flags.thief && !IsOneOf(name, {"Leather", "Padded", "Studded leather", "Hide"}))
        sentences.emplace_back(kThiefWarning);
    if (flags.bard && !IsOneOf(name, {"Leather", "Padded", "Studded leather", "Chain mail",
                                      "Ring mail", "Scale mail", "Brigandine", "Hide"}))
        sentences.emplace_back(kBardWarning);
    if (flags.druid &&
        !IsOneOf(name, {"Leather", "Padded", "Hide", "Shield, Small", "Shield, Buckler"}))
        sentences.emplace_back(kDruidWarning);
    return sentences;
}

std::vector<CString> UpdateArmorWarnings(const CString& name, const ArmorClassFlags& flags,
                                         int race) {
    std::vector<CString> sentences;
    // Both conditions are needed: an elf is still warned about other armour, and another race is
    // still warned about elven chain.
    if (flags.wizard && !(race == kElfRace && name.Find("Elven Chain") >= 0))
        sentences.emplace_back(kWizardWarning);
    if (flags.thief &&
        !ContainsAny(name, {"Leather", "Padded", "Studded leather", "Hide", "Elven Chain"}))
        sentences.emplace_back(kThiefWarning);
    if (flags.bard && !ContainsAny(name, {"Leather", "Padded", "Studded leather", "Chain mail",
                                          "Ring mail", "Scale mail", "Brigandine", "Hide"}))
        sentences.emplace_back(kBardWarning);
    if (flags.druid &&
        !ContainsAny(name, {"Leather", "Padded", "Hide", "Shield, Small", "Buckler"}))
        sentences.emplace_back(kDruidWarning);
    return sentences;
}

std::vector<CString> StartingArmorNames(const ArmorClassFlags& flags) {
    // The first flag that applies decides, so a wizard who is also a thief gets nothing. A
    // character with neither flag gets both pieces of the last case.
    if (flags.wizard)
        return {};
    if (flags.thief)
        return {"Leather"};
    return {"Hide", "Shield, Buckler"};
}

Ammunition AmmunitionFor(const CString& weapon) {
    for (const AmmunitionRow& row : kAmmunition)
        if (weapon == row.weapon)
            return row.ammunition;
    // With no matching row the line stays nullptr and the quantity 0, so callers must test the
    // quantity before they use the line.
    return {};
}

// Starts from the clothing, so the result is 5 lb even with empty lists. The mode matters for an
// item whose m_nNoWeight is not 0: it weighs nothing for a new character but counts in the update
// mode.
float ShopModel::ItemsWeight() const {
    float weight = kClothingWeight;
    for (const Items& items : m_lists)
        for (const auto& item : items)
            weight +=
                m_mode == Mode::kUpdate ? UpdateCarriedWeightOf(*item) : CarriedWeightOf(*item);
    return weight;
}

// The weight, coins included, is counted afresh in this call, so the rate follows a purchase, a
// sale, a switch or a change of money without any refresh step.
int ShopModel::MovementRate(int strength, int exceptional, int baseMove) const {
    const auto high = m_mode == Mode::kUpdate ? MovementTable::HighStrength::kOwnRows
                                              : MovementTable::HighStrength::kExceptionalRow;
    return MovementTable::Lookup(WeightCarried(), strength, exceptional, baseMove, high).rate;
}

void ShopModel::Load(const CCharRecord& record) {
    // Emptying the lists first keeps a second Load from doubling the purchases. Money is not
    // touched.
    Clear();
    for (int index = 0; index < ListCount(); ++index) {
        const auto list = static_cast<List>(index);
        const CObArray* from = RecordList(record, list);
        for (int i = 0; i < from->GetSize(); ++i) {
            // The record's array holds generic objects, so entries that are not CID, or are null,
            // are passed over.
            const auto* item = dynamic_cast<const CID*>(from->GetAt(i));
            if (!item)
                continue;
            // Each entry is copied into an object the model owns, so later changes to quantity or
            // carried mark do not reach the record until Store.
            auto copy = std::make_unique<CID>();
            *copy = *item;
            m_lists[list].push_back(std::move(copy));
        }
    }
}

void ShopModel::Store(CCharRecord& record) const {
    // Outside the update mode the loop stops before kMagic, so the record's magic items are left
    // as they were.
    for (int index = 0; index < ListCount(); ++index) {
        const auto list = static_cast<List>(index);
        CObArray items;
        // The array only borrows these pointers; ownership stays with the unique_ptrs in m_lists.
        for (const auto& item : m_lists[list])
            items.Add(item.get());
        switch (list) {
        case kArmor:
            record.SetArmor(items);
            break;
        case kWeapons:
            record.SetWeapons(items);
            break;
        case kEquipment:
            record.SetEquipment(items);
            break;
        case kMagic:
            record.SetMagicItems(items);
            break;
        }
        items.RemoveAll(); // the model keeps its own copies
    }
}

// Destroys the owned items, so pointers obtained earlier from Find, FindSame or Purchases must not
// be used afterwards. Load does this too.
void ShopModel::Clear() {
    for (Items& items : m_lists)
        items.clear();
}

// Returns the first item with this ID. The pointer is borrowed and lasts until that item is
// removed or the lists are cleared.
CID* ShopModel::Find(List list, int id) const {
    for (const auto& item : m_lists[list])
        if (item->m_nID == id)
            return item.get();
    return nullptr;
}

CID* ShopModel::FindSame(List list, const CID& catalogueItem) const {
    if (m_mode == Mode::kNewCharacter)
        return Find(list, catalogueItem.m_nID);
    // Trimming both sides lets names that differ only in outer blanks share one stack; letter case
    // still keeps them apart.
    const CString name = Trimmed(catalogueItem.GetName());
    for (const auto& item : m_lists[list])
        if (Trimmed(item->GetName()) == name)
            return item.get();
    return nullptr;
}

BOOL ShopModel::Buy(List list, const CID& catalogueItem, int count) {
    // A price of 0 lets an update purchase pass the money test below without any funds. For a new
    // character, 3 units at 5 sp cost 150 copper.
    const int price = m_mode == Mode::kUpdate ? 0 : PriceInCopper(catalogueItem) * count;
    // Both refusals come before the first change, so a failed purchase leaves money and lists as
    // they were.
    if (count < 1 || price > m_money)
        return FALSE;
    m_money -= price;
    CID* entry = FindSame(list, catalogueItem);
    if (!entry) {
        auto copy = std::make_unique<CID>();
        *copy = catalogueItem;
        // The catalogue's own quantity must not count as bought: with it cleared, buying 2 gives
        // exactly 2 whatever the record held.
        copy->m_nQuantity = 0;
        // -1 marks an item without encumbrance information and has to survive the copy, because
        // ToggleItem and ShowsStarWeight test for it. Adding to an existing stack skips this step
        // and keeps its mark.
        if (copy->m_nLevel != -1)
            copy->m_nLevel = 1;
        // The pointer is taken before the move empties the unique_ptr. The item itself stays where
        // it is on the heap, so the pointer is still good for the quantity below.
        entry = copy.get();
        m_lists[list].push_back(std::move(copy));
    }
    entry->m_nQuantity += count;
    return TRUE;
}

BOOL ShopModel::Sell(List list, int id) {
    // An unknown ID makes Find return nullptr, which Remove turns into FALSE.
    return Remove(list, Find(list, id));
}

BOOL ShopModel::Remove(List list, const CID* item) {
    Items& items = m_lists[list];
    // Looks for the very same object by address, so two items with equal IDs or names cannot be
    // confused.
    const auto found = std::find_if(items.begin(), items.end(),
                                    [item](const auto& owned) { return owned.get() == item; });
    if (!item || found == items.end())
        return FALSE;
    // The refund is read before erase destroys the item. It covers the whole stack at the copied
    // price: 2 units at 5 gp give back 1000 copper.
    if (m_mode == Mode::kNewCharacter)
        m_money += PriceInCopper(**found) * (*found)->m_nQuantity;
    items.erase(found);
    return TRUE;
}

CID* ShopModel::FindForToggle(int id) const {
    // When an ID occurs in more than one list, the first list in this order wins.
    for (List list : {kEquipment, kArmor, kWeapons, kMagic})
        if (CID* item = Find(list, id))
            return item;
    return nullptr;
}

// Compares addresses without reading the item. nullptr gives FALSE because the lists hold no empty
// entries.
BOOL ShopModel::Owns(const CID* item) const {
    for (const Items& items : m_lists)
        for (const auto& owned : items)
            if (owned.get() == item)
                return TRUE;
    return FALSE;
}

ShopModel::Toggle ShopModel::ToggleCarried(int id) {
    return ToggleItem(FindForToggle(id));
}

ShopModel::Toggle ShopModel::ToggleItem(CID* item) {
    if (!item)
        return Toggle::kNotFound;
    if (item->m_nLevel == -1)
        return Toggle::kUnchanged;
    // Both 1 and 3 go to 0 and any other mark goes to 1, so a 3 that is switched twice ends as 1
    // and then adds weight.
    item->m_nLevel = item->m_nLevel == 1 || item->m_nLevel == 3 ? 0 : 1;
    return Toggle::kSwitched;
}

void ShopModel::SortByName(List list) {
    // Letter case is ignored and equal names keep their present order. Only the owning pointers
    // move, so CID pointers held elsewhere remain valid.
    std::stable_sort(m_lists[list].begin(), m_lists[list].end(), [](const auto& a, const auto& b) {
        return Trimmed(a->GetName()).CompareNoCase(Trimmed(b->GetName())) < 0;
    });
}

int BuyProficientWeapons(ShopModel& shop, const std::vector<const CID*>& forSale,
                         const std::vector<CString>& proficiencies) {
    int bought = 0;
    for (const CString& proficiency : proficiencies) {
        // The limit counts successful purchases, not proficiencies looked at, so one that is not
        // for sale or costs too much leaves room for the next.
        if (bought == 2)
            break;
        const CString name = Trimmed(proficiency);
        const CID* weapon = FindSaleLine(forSale, name);
        // Second try for sale names that begin with a blank: "Needle" does not match the start of
        // the line " Needle", but it equals the trimmed name. Unlike the first search, this one
        // counts letter case.
        if (!weapon)
            for (const CID* item : forSale)
                if (!IsWeaponHeading(*item) && Trimmed(item->GetName().Left(40)) == name) {
                    weapon = item;
                    break;
                }
        if (!weapon || !shop.Buy(ShopModel::kWeapons, *weapon))
            continue;
        ++bought;
        // Ammunition is extra: if it is not on sale or the money left is too little, the weapon
        // stays bought and counted. The whole quantity is bought or none of it.
        const Ammunition ammunition = AmmunitionFor(name);
        if (ammunition.quantity > 0)
            if (const CID* ammo = FindSaleLine(forSale, ammunition.line))
                shop.Buy(ShopModel::kWeapons, *ammo, ammunition.quantity);
    }
    return bought;
}

} // namespace chargen
