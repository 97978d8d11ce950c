#pragma once
// The money, purchases, carried weight and list lines shared by the three
// shops of the new-character wizard (armour, weapons, equipment) and the
// update wizard's shops. No windows: the pages show what this model holds.
//
// Purchases are kept as owned copies of catalogue records, one per item and
// shop list, never found by a line's text (which may cut a long name). The
// new-character shops find them by catalogue ID; the update shops, whose
// custom items all share one ID, by the trimmed name when buying and by the
// owned copy itself otherwise. The carried weight is always counted from
// the purchases themselves, so buying, selling and switching cannot drift.
//
// The update mode records what the character owns: prices are shown but no
// money is taken or given back (and no coins weigh), and the magic items
// are a fourth list.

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
// The update shops' rule: count x weight while carried, whatever number 16
// holds (magic armour and weapons keep their bonus there).
float UpdateCarriedWeightOf(const CID& item);

// "Yes" carried, "*  " no encumbrance information, "No " otherwise.
CString CarriedMark(const CID& item);

// Lines of the purchase lists, shared by every shop.
CString FormatPurchasedLine(const CID& item);
CString FormatAllPurchasesLine(const CID& item);
// The update shops' all-purchases line: the count is max(count, 1) x
// max(pieces, 1).
CString FormatCarriedLine(const CID& item);

// Lines of the sale lists.
CString FormatArmorSaleLine(const CID& item);
// The update shop's armour line: the armour class column shows number 3
// less the item's bonus (number 35; -99 is no bonus).
CString FormatUpdateArmorSaleLine(const CID& item);
// The weapon list's headings ("Bow", "Sword", ...) read as the bare name.
BOOL IsWeaponHeading(const CID& item);
// How a damage die with a bonus reads: "6+2" in the new-character shop,
// "6 +2" (the sides padded to two) in the update shop.
enum class DieText { kJoined, kPadded };
CString FormatWeaponSaleLine(const CID& item, DieText die = DieText::kJoined);
// Where a weapon line's damage against small and medium foes and against
// large ones stand (a die count of one digit, as most are, and its die), in
// characters from the line's start; the shops' pictures head them there.
struct TextColumn {
    int first;
    int width;
};
inline constexpr TextColumn kSmallDamageColumn{103, 6};
inline constexpr TextColumn kLargeDamageColumn{111, 6};
// The help topic of the heading over the two damage columns.
inline constexpr int kDamageHeadingTopic = 1876;
// `starWeight`: the category or item has no encumbrance figure ("*").
CString FormatEquipmentSaleLine(const CID& item, BOOL starWeight);
CString FormatUpdateEquipmentSaleLine(const CID& item, BOOL starWeight);

// The equipment shop's categories, in the combo box's order.
struct EquipmentCategory {
    const char* text;    // the combo box's entry
    const char* code;    // a record's string A
    BOOL starWeight;     // weights shown as "*"
    const char* picture; // the category's picture file
    // The update shop's picture (its own for the animals and the tack).
    const char* updatePicture;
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
// The update shop's warnings: words within the name spare a class (an elf's
// elven chain spares a wizard); `race` is the race index (4 an elf).
std::vector<CString> UpdateArmorWarnings(const CString& name, const ArmorClassFlags& flags,
                                         int race);
inline constexpr int kElfRace = 4;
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
    // The copy lists (magic items in the update mode only); the search order
    // of a carried switch is equipment, armour, weapons, magic items.
    enum List { kArmor, kWeapons, kEquipment, kMagic };
    static constexpr int kListCount = 4;
    using Items = std::vector<std::unique_ptr<CID>>;

    enum class Mode { kNewCharacter, kUpdate };
    enum class Toggle { kSwitched, kUnchanged, kNotFound };

    explicit ShopModel(Mode mode = Mode::kNewCharacter) : m_mode(mode) {}
    Mode GetMode() const { return m_mode; }

    int Money() const { return m_money; }
    void SetMoney(int copperPieces) { m_money = copperPieces; }
    CoinSplit Coins() const { return SplitCoins(m_money); }

    // 5 lb of clothing plus every carried purchase.
    float ItemsWeight() const;
    // The items' weight plus the coins'.
    float WeightCarried() const { return ItemsWeight() + Coins().weight; }
    int MovementRate(int strength, int exceptional, int baseMove) const;

    // Copies of the record's armour, weapons and equipment (and magic items in
    // the update mode) on showing, and back on hiding. Store leaves the
    // model's lists as they are.
    void Load(const CCharRecord& record);
    void Store(CCharRecord& record) const;
    void Clear();

    const Items& Purchases(List list) const { return m_lists[list]; }
    CID* Find(List list, int id) const;

    // The owned item a purchase of `catalogueItem` adds to: the same ID in
    // the new-character mode, the same trimmed name (exact) in the update
    // mode; nullptr when there is none yet.
    CID* FindSame(List list, const CID& catalogueItem) const;

    // Buys `count` units of a catalogue record into `list`: FALSE, with
    // nothing changed, when the money does not reach (never in the update
    // mode). A new item starts carried unless the catalogue marks it "*  ".
    BOOL Buy(List list, const CID& catalogueItem, int count = 1);
    // Sells the whole stack of item `id` back at its price: FALSE when the
    // list holds no such item.
    BOOL Sell(List list, int id);
    // Takes the whole stack of an owned item out of `list` (refunded in the
    // new-character mode): FALSE when the list does not hold it.
    BOOL Remove(List list, const CID* item);
    // Switches the carried mark of item `id`, searched in equipment, armour,
    // weapons and magic items.
    Toggle ToggleCarried(int id);
    // Switches an owned item: carried (1, or 3 in a magic container) becomes
    // not carried, anything else carried; an item without encumbrance
    // information ("*  ") is never switched. nullptr: kNotFound.
    static Toggle ToggleItem(CID* item);
    // The list and item a carried switch would reach, or nullptr.
    CID* FindForToggle(int id) const;
    // Whether the model holds this very item.
    BOOL Owns(const CID* item) const;

    // Puts a list in the order of its items' trimmed names.
    void SortByName(List list);

private:
    int ListCount() const { return m_mode == Mode::kUpdate ? kListCount : 3; }

    Mode m_mode;
    int m_money = 0;
    std::array<Items, kListCount> m_lists;
};

// The weapon shop's first purchase: one unit of each proficient weapon
// found in the sale list (up to two bought), with its ammunition.
// Headings are never bought. Returns the weapons bought.
int BuyProficientWeapons(ShopModel& shop, const std::vector<const CID*>& forSale,
                         const std::vector<CString>& proficiencies);

} // namespace chargen
