#pragma once
// The money, purchases, carried weight and list lines shared by the three
// shops of the new-character wizard (armour, weapons, equipment) and the
// update wizard's shops. No windows: the pages show what this model holds.
//
// Purchases are kept as owned copies of catalogue records, one per item and
// shop list, found by their catalogue ID (never by a line's text, which
// may cut a long name). The carried weight is always counted from the
// purchases themselves, so buying, selling and switching cannot drift.

#include "platform/core/cstring.h"
#include "records/catalogue_item.h"

#include <array>
#include <memory>
#include <vector>

class CCharRecord;

namespace chargen {

inline constexpr float kClothingWeight = 5.0f;
inline constexpr float kCoinWeight = 0.02f; // 50 coins to the pound

// Price of one unit in copper pieces: gold x 100, silver x 10, else copper.
int PriceInCopper(const CID& item);

// Money split into the fewest coins, and what those coins weigh.
struct CoinSplit {
    int gold = 0;
    int silver = 0;
    int copper = 0;
    float weight = 0;
};
CoinSplit SplitCoins(int copperPieces);

// The count a purchase line shows: number 17, times number 18 when above 1.
int ShownCount(const CID& item);
// Weight a purchase puts on the character: count x weight while it is
// carried (number 4 is 1) and not marked weightless (number 16 is 0).
float CarriedWeightOf(const CID& item);

// "Yes" carried, "*  " no encumbrance information, "No " otherwise.
CString CarriedMark(const CID& item);

// Lines of the purchase lists, shared by every shop.
CString FormatPurchasedLine(const CID& item);
CString FormatAllPurchasesLine(const CID& item);

// Lines of the sale lists.
CString FormatArmorSaleLine(const CID& item);
// The weapon list's headings ("Bow", "Sword", ...) read as the bare name.
BOOL IsWeaponHeading(const CID& item);
CString FormatWeaponSaleLine(const CID& item);
// `starWeight`: the category or item has no encumbrance figure ("*").
CString FormatEquipmentSaleLine(const CID& item, BOOL starWeight);

// The equipment shop's categories, in the combo box's order.
struct EquipmentCategory {
    const char* text;    // the combo box's entry
    const char* code;    // a record's string A
    BOOL starWeight;     // weights shown as "*"
    const char* picture; // the category's picture file
};
inline constexpr int kEquipmentCategoryCount = 8;
const EquipmentCategory& EquipmentCategoryAt(int index);
// Whether an equipment record's line shows "*" in place of its weight.
BOOL ShowsStarWeight(const EquipmentCategory& category, const CID& item);

// Armour-shop class warnings.
struct ArmorClassFlags {
    BOOL wizard = FALSE; // any class of the wizard group
    BOOL thief = FALSE;
    BOOL bard = FALSE;
    BOOL druid = FALSE;
};
// The warning sentences, in the order they are asked, for buying `name`.
std::vector<CString> ArmorWarnings(const CString& name, const ArmorClassFlags& flags);
inline constexpr const char* kArmorWarningTail = "Do you still wish to buy this item?";
inline constexpr const char* kArmorWarningCaption = "Warning!";
// The armour a new character is given on its first visit, in buying order.
std::vector<CString> StartingArmorNames(const ArmorClassFlags& flags);

// Ammunition bought with a proficient missile weapon.
struct Ammunition {
    const char* line = nullptr; // start of the ammunition's sale line
    int quantity = 0;           // 0: none
};
Ammunition AmmunitionFor(const CString& weapon);

inline constexpr const char* kCarriedErrorCaption = "Error: Carried Item Status";
inline constexpr const char* kCarriedErrorText = "Please indicate if this item is carried or not "
                                                 "carried on the original page it was selected "
                                                 "from.";

class ShopModel {
public:
    // The three copy lists; the search order of a carried switch is
    // equipment, armour, weapons.
    enum List { kArmor, kWeapons, kEquipment };
    using Items = std::vector<std::unique_ptr<CID>>;

    enum class Toggle { kSwitched, kUnchanged, kNotFound };

    int Money() const { return m_money; }
    void SetMoney(int copperPieces) { m_money = copperPieces; }
    CoinSplit Coins() const { return SplitCoins(m_money); }

    // 5 lb of clothing plus every carried purchase.
    float ItemsWeight() const;
    // The items' weight plus the coins'.
    float WeightCarried() const { return ItemsWeight() + Coins().weight; }
    int MovementRate(int strength, int exceptional, int baseMove) const;

    // Copies of the record's armour, weapons and equipment (on showing), and
    // back (on hiding). Store leaves the model's lists as they are.
    void Load(const CCharRecord& record);
    void Store(CCharRecord& record) const;
    void Clear();

    const Items& Purchases(List list) const { return m_lists[list]; }
    CID* Find(List list, int id) const;

    // Buys `count` units of a catalogue record into `list`: FALSE, with
    // nothing changed, when the money does not reach.
    BOOL Buy(List list, const CID& catalogueItem, int count = 1);
    // Sells the whole stack of item `id` back at its price: FALSE when the
    // list holds no such item.
    BOOL Sell(List list, int id);
    // Switches the carried mark of item `id`, searched in equipment, armour
    // and weapons. An item without encumbrance information ("*  ") is
    // switched on only when `switchUnknown` (the weapon shop leaves it).
    Toggle ToggleCarried(int id, BOOL switchUnknown);
    // The list and item a carried switch would reach, or nullptr.
    CID* FindForToggle(int id) const;

    // Puts a list in the order of its items' trimmed names.
    void SortByName(List list);

private:
    int m_money = 0;
    std::array<Items, 3> m_lists;
};

// The weapon shop's first purchase: one unit of each proficient weapon
// found in the sale list (up to two bought), with its ammunition.
// Headings are never bought. Returns the weapons bought.
int BuyProficientWeapons(ShopModel& shop, const std::vector<const CID*>& forSale,
                         const std::vector<CString>& proficiencies);

} // namespace chargen
