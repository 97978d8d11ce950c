// Filling the tree from the purchases and the stored arrangement, and
// storing the arrangement back into the character record.

#include "inventory/inventory.h"
#include "inventory/inventory_text.h"
#include "inventory/magic_containers.h"
#include "records/catalogue_item.h"
#include "records/catalogue_mends.h"
#include "records/char_record.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace inventory_text;

CInventory::CInventory(const CInventoryRules& rules) : m_rules(rules) {}

CInventory::~CInventory() = default;

// Drops the message while m_bQuiet is set, which it is during a fill, or when there is no sink. It
// only reports; stopping the action is left to the caller.
void CInventory::Refuse(const char* text, const char* caption) const {
    if (!m_bQuiet && m_refusalSink)
        m_refusalSink(text, caption);
}

// The three categories whose contents count towards the carried weight.
BOOL CInventory::IsCarriedCategory(const CString& category) const {
    return IsOneOf(category, {"Items Carried", "Items Readied", "Items Worn"});
}

// The words in the table are lower case and matched whole, so callers pass the word as KindOf
// gives it. An unknown word gets the misc picture.
int CInventory::ImageForKind(const CString& kind) {
    static const struct {
        const char* kind;
        int image;
    } kImages[] = {
        {"animal", kImageAnimal},
        {"clothing", kImageClothing},
        {"food", kImageFood},
        {"household", kImageHousehold},
        {"misc", kImageMisc},
        {"services", kImageServices},
        {"tack", kImageTack},
        {"transport", kImageTransport},
        {"gem", kImageGem},
        {"object", kImageArt},
        {"art", kImageArt},
        {"armor", kImageArmor},
        {"weapon", kImageWeapon},
        {"shield", kImageShield},
        {"helmet", kImageHelmet},
        {"book", kImageSpellBook},
        {"spellbook", kImageSpellBook},
        {"money", kImageMoney},
    };
    for (const auto& entry : kImages)
        if (kind == entry.kind)
            return entry.image;
    return kImageMisc;
}

int CInventory::ImageFor(const CString& kind, int magical) {
    const int image = ImageForKind(kind);
    if (magical != 1)
        return image;
    // These pictures are kept even for a magical item, so a magical weapon still shows as a
    // weapon, while magical clothing gets the magic picture.
    switch (image) {
    case kImageArmor:
    case kImageWeapon:
    case kImageShield:
    case kImageHelmet:
    case kImageSpellBook:
    case kImageMoney:
        return image;
    default:
        return kImageMagic;
    }
}

namespace {

// A weapon's kind word holds its size letter.
CString KindOf(const CID& item) {
    const CString kind = Trimmed(item.GetStringA());
    // Tested before lowering, since the size letters are matched in upper case.
    if (IsOneOf(kind, {"S", "M", "L"}))
        return "weapon";
    return Lower(kind);
}

} // namespace

// --- Showing -------------------------------------------------------------------

void CInventory::Fill(CCharRecord& record) {
    // BuildTree works from the record values, the saved lines and the item copies, so the three
    // steps before it must be done first.
    ReadRecordValues(record);
    SetSavedLines(*record.GetInventoryLines());
    CopyItems(record);
    BuildTree();
}

// Lines and items come from record, while abilities and coins come from values. m_record points at
// values, so ApplyAbilityItems writes there and leaves record alone.
void CInventory::FillWorn(const CCharRecord& record, CCharRecord& values) {
    ReadRecordValues(values);
    // The worn and readied sections, and the items they name: the rest of
    // the lines and the purchases place nothing there.
    m_savedLines.RemoveAll();
    // Views of the record's lines, which outlive the fill.
    std::vector<std::string_view> names;
    const CStringArray& lines = *record.GetInventoryLines();
    bool kept = false;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const CString& line = lines.ElementAt(i); // the record's own, not a copy
        // A blank line ends a section too: its text matches neither title, and the empty test
        // comes first, so line[0] isn't read for it.
        const std::string_view text = TrimmedView(line);
        // An unindented line starts a section, as Indentation counts.
        if (text.empty() || line[0] != ' ')
            kept = text == "Items Worn" || text == "Items Readied";
        if (!kept)
            continue;
        m_savedLines.Add(line);
        // A count is not told from a name before the items are known: both
        // readings are kept.
        names.push_back(text);
        // "2 Dagger" gives both "2 Dagger" and "Dagger". "Long Sword" also gives "Sword", which
        // may copy an item too many; that places nothing, as the tree here comes from the lines
        // alone.
        if (const std::size_t blank = text.find(' '); blank != std::string_view::npos)
            names.push_back(text.substr(blank + 1));
    }
    CopyItems(record, [&names](const CID& item) {
        return std::find(names.begin(), names.end(), TrimmedView(item.GetName())) != names.end();
    });
    // The steps of BuildTree without placing money and purchases. With no surplus entries,
    // RemoveSurplusFromLines is left with moving the contents of containers that are not owned.
    ResetTree();
    MarkUnownedLines();
    RemoveSurplusFromLines();
    RebuildFromLines();
    PutOnWornItems();
}

void CInventory::ReadRecordValues(CCharRecord& record) {
    // The pointer is kept and used later by ApplyAbilityItems, so the record must live as long as
    // the tree is being built from it.
    m_record = &record;
    m_ringsWorn = 0;
    m_bQuiet = 1;
    // Without this rule the abilities and coins keep the values the object already has.
    if (m_rules.valuesFromRecord) {
        m_strength = record.GetStrength();
        m_exceptionalStrength = record.GetExceptionalStrength();
        m_dexterity = record.GetDexterity();
        m_constitution = record.GetConstitution();
        m_intelligence = record.GetIntelligence();
        m_wisdom = record.GetWisdom();
        m_charisma = record.GetCharisma();
        m_platinum = record.GetPlatinumPieces();
        m_gold = record.GetGoldPieces();
        m_electrum = record.GetElectrumPieces();
        m_silver = record.GetSilverPieces();
        m_copper = record.GetCopperPieces();
    }
    std::copy(std::begin(record.m_weaponProfIds), std::end(record.m_weaponProfIds),
              m_weaponProfIds);
    std::copy(std::begin(record.m_weaponSpecIds), std::end(record.m_weaponSpecIds),
              m_weaponSpecIds);
}

// The lines are edited in place during a fill, so they are worked on as a copy and the record's
// own stay as they were.
void CInventory::SetSavedLines(const CStringArray& lines) {
    m_savedLines.Copy(lines);
}

void CInventory::CopyItems(const CCharRecord& record) {
    CopyItems(record, [](const CID&) { return true; });
}

// Remakes the private copies the page works on, so the mends below don't touch the record.
// m_allItems owns the copies and the four lists only point into it, which is why they are all
// emptied together. The order of the calls below is the order in which PlacePurchases shares out
// stored lines.
void CInventory::CopyItems(const CCharRecord& record,
                           const std::function<bool(const CID&)>& wanted) {
    m_allItems.clear();
    m_indexedItems.clear(); // new copies may come at the addresses of the old
    m_armor.clear();
    m_weapons.clear();
    m_equipment.clear();
    m_magicItems.clear();
    auto copy = [&](const CObArray& list, std::vector<CID*>* into, auto&& mend) {
        for (int i = 0; i < list.GetSize(); ++i) {
            if (!wanted(*static_cast<const CID*>(list[i])))
                continue;
            // Each copy has its own allocation, so the pointers in the lists hold when m_allItems
            // grows.
            auto item = std::make_unique<CID>();
            *item = *static_cast<const CID*>(list[i]);
            mend(*item);
            if (into)
                into->push_back(item.get());
            m_allItems.push_back(std::move(item));
        }
    };
    const bool mends = m_rules.mendsCopies;
    copy(*record.GetArmor(), &m_armor, [mends](CID& item) {
        if (mends)
            MendArmorClass(item);
        item.SetStringA(TrimmedLower(item.GetStringA()));
        const CString name = item.GetName();
        // Set whether or not the rules ask for mends: a buckler leaves both hands free, the other
        // three shields take one.
        if (Contains(name, "Shield, Buckler"))
            item.m_nHands = 0;
        else if (ContainsAny(name, {"Shield, Medium", "Shield, Small", "Shield, Body"}))
            item.m_nHands = 1;
    });
    // The kind word isn't lowered here as it is for armor and equipment: KindOf knows a weapon by
    // an upper case S, M or L, and lowering it would lose that.
    copy(*record.GetWeapons(), &m_weapons, [mends](CID& item) {
        if (mends)
            MendWeaponDamage(item, TRUE);
    });
    copy(*record.GetEquipment(), &m_equipment,
         [](CID& item) { item.SetStringA(TrimmedLower(item.GetStringA())); });
    copy(*record.GetMagicItems(), &m_magicItems, [mends](CID& item) {
        using namespace inventory_names;
        if (!mends)
            return;
        const CString name = item.GetName();
        if (name == kGirdle)
            item.m_fCapacity = kGirdleCapacity;
        if (name == "Boots of Striding and Springing")
            item.m_nACAdjustment = 1;
        if (name == kMagicHaversack)
            item.m_nWearable = 1;
        if (ContainsAny(name, {"Cloak of ", "Fur of Warmth"}))
            item.m_nWornAsRobe = 0;
        // Comes after the cloak test, so a name that holds both phrases ends up worn as a robe.
        if (Contains(name, "Robe of "))
            item.m_nWornAsRobe = 1;
    });
    // Spell books go into m_allItems but into none of the four lists, so they are placed in the
    // tree but StoreToRecord doesn't write them back with the lists.
    copy(*record.GetSpellBookItems(), nullptr, [mends](CID& item) {
        item.SetStringA("spellbook");
        // Read here because placing a book later overwrites m_nArmorClass with the rules'
        // spellBookKind.
        const int type = item.m_nArmorClass; // a book's type: 0 standard, 1 scroll, 2 traveling
        item.SetStringB(type == 1 ? "scroll" : type == 2 ? "traveling" : "standard");
        item.m_nQuantity = 1;
        // m_nLevel serves as the carried flag that PlacePurchases reads; 1 there means carried.
        if (mends)
            item.m_nLevel = 0; // stored
    });
}

// Starts both hands from the base figures, which must be known by now. Melee damage starts at the
// Strength bonus, missile damage at 0.
void CInventory::ResetReadiedSlots() {
    m_readiedCount = 0;
    m_readiedHands = 0;
    // Only the hands' figures are limited; the base keeps its own value. A base of 21 gives the
    // hands 20 and stays 21.
    m_primaryMeleeThac0 = m_offhandMeleeThac0 = std::clamp(m_baseMeleeThac0, 1, 20);
    m_primaryMissileThac0 = m_offhandMissileThac0 = std::clamp(m_baseMissileThac0, 1, 20);
    m_primaryMissileDamage = m_offhandMissileDamage = 0;
    m_primaryMeleeDamage = m_offhandMeleeDamage = m_strengthDamageBonus;
    m_strPrimaryWeapon = m_strOffhandWeapon = "None";
    // No weapon is readied until the stored ones are readied again.
    m_primaryUse = m_offhandUse = -1;
    m_primaryWeaponWeight = m_offhandWeaponWeight = 0;
    m_primarySpeed = m_offhandSpeed = 0;
}

// Clears just the tallies of worn pieces. The armor flags, weight and name are cleared in
// ResetTree, so PutOnWornItems can call this without touching them.
void CInventory::ResetWornState() {
    m_shoesWorn = m_glovesWorn = m_robesWorn = m_armorWorn = 0;
    m_helmetsWorn = m_shieldsWorn = m_cloaksWorn = m_bracersWorn = 0;
    m_ringsWorn = 0;
    m_shieldHands = 0;
}

void CInventory::BuildTree() {
    ResetTree();
    // Must come before the count, so that lines of things no longer owned are not counted as
    // stored.
    MarkUnownedLines();
    // Placing adds no stored line, so one count serves both.
    auto saved = CountSavedLines();
    // Placing compares what is owned with what is stored: anything extra is put in the tree now,
    // anything missing becomes surplus. The surplus must be off the lines before they are rebuilt,
    // or spent goods would come back.
    PlaceMoney(saved);
    PlacePurchases(saved);
    RemoveSurplusFromLines();
    RebuildFromLines();
    PutOnWornItems();
}

void CInventory::ResetTree() {
    // Resetting the tree makes the old node handles worthless, so the headers are fetched again
    // and the drop target and last moved node are cleared.
    m_tree.Reset();
    m_hAnimals = Header("Animals");
    m_hFood = Header("Daily Food and Lodging");
    m_hCarried = Header("Items Carried");
    m_hReadied = Header("Items Readied");
    m_hStored = Header("Items Stored");
    m_hWorn = Header("Items Worn");
    m_hServices = Header("Services");
    m_hTransport = Header("Transport");
    m_hDropTarget = kNone;
    m_hLastMoved = kNone;

    ResetReadiedSlots();
    // Placing and rebuilding add to this figure, so it must be set before either of them.
    m_carriedWeight = 5.0f;
    ResetWornState();
    m_bHeavyArmor = m_bMagicArmor = m_bBuckler = 0;
    m_armorClass = 10;
    m_wornArmorWeight = 0;
    m_strWornArmor.Empty();
    m_surplusLines.RemoveAll();
}

void CInventory::PutOnWornItems() {
    // Worn items are put on once, after the weapons are readied, so that
    // the armour's consequences for two weapons stand once.
    ResetWornState();
    // Walks a copy of the list, so the loop holds even if putting an item on changes the tree.
    for (NodeId worn : std::vector<NodeId>(m_tree.GetChildren(m_hWorn)))
        PutOn(m_tree.GetText(worn));
    if (m_rules.valuesFromRecord)
        ApplyAbilityItems();
    UpdateWeaponDisplays();
}

void CInventory::PlaceMoney(std::unordered_map<std::string, int>& saved) {
    const NodeId category = Header(m_rules.coinCategory);
    for (int i = 0; i < m_rules.coinKinds; ++i) {
        const CInventoryRules::Coin& coin = m_rules.coins[i];
        // Every kind is settled, also one the character has none of any more:
        // a stored line of coins spent since must shrink.
        const int count = std::max(0, this->*coin.count);
        // A name without stored lines gets 0 here.
        const int already = saved[coin.name];
        // With 30 coins stored and 12 owned, 18 become surplus; with 12 stored and 30 owned, a
        // node of 18 is added.
        if (already > count)
            m_surplusLines.Add(Counted(already - count, coin.name));
        if (count > already) {
            const NodeId node =
                m_tree.Insert(category, Counted(count - already, coin.name), kImageMoney, true);
            SetHolderCapacity(node);
            // 18 new coins weigh 0.36. Coins on stored lines are weighed in RebuildFromLines, so
            // none is counted twice.
            if (IsCarriedCategory(m_rules.coinCategory))
                m_carriedWeight += (count - already) * 0.02f;
        }
    }
}

void CInventory::PlacePurchases(std::unordered_map<std::string, int>& saved) {
    // The stored lines of a name are shared out among the records of that
    // name in order (two bought apart, or one found later, are each a
    // record): each takes up to what it holds and places the rest as bought.
    for (const auto& owned : m_allItems) {
        CID& item = *owned;
        const CString name = Trimmed(item.GetName());
        const int carried = item.m_nLevel;
        const int units = item.m_nQuantity;
        // At least 1, since the weights below divide by it.
        const int pieces = std::max(1, item.m_nPackage);
        const CString kind = KindOf(item);

        const int total = units * pieces;
        // A reference into the map, so what this record claims is gone for the next one of the
        // same name. With 30 stored and records of 24 and 12 pieces, the first claims 24 and adds
        // nothing; the second claims the other 6 and adds 6.
        int& unclaimed = saved[name.str()];
        const int already = std::min(unclaimed, std::max(0, total));
        unclaimed -= already;
        // Also passes over records whose total is zero or negative.
        if (total <= already)
            continue;
        const int added = total - already;

        CString category;
        bool onPerson = carried == 1;
        // Here a magical item gets the magic picture whatever its kind; PlaceByPicture goes by
        // ImageFor instead.
        int image = item.m_nMagical == 1 ? kImageMagic : ImageForKind(kind);
        if (m_rules.placement == CInventoryRules::Placement::kByPicture)
            PlaceByPicture(item, kind, category, image, onPerson);
        else if (kind == "animal")
            category = "Animals";
        else if (kind == "food")
            category = "Daily Food and Lodging";
        else if (kind == "services")
            category = "Services";
        else if (kind == "transport")
            category = "Transport";
        else if (kind == "spellbook") {
            // A book's place comes from the rules and not from its record, so its carried flag is
            // set to match.
            category = m_rules.spellBookCategory;
            onPerson = IsCarriedCategory(category);
            item.m_nLevel = onPerson ? 1 : 0;
            item.m_nArmorClass = m_rules.spellBookKind;
        } else
            category = carried == 1 ? "Items Carried" : "Items Stored";

        const NodeId parent = Header(category);
        if (IsPieceItem(name, parent)) {
            // A single service or food entry is shown by name alone, without a "1" in front.
            const bool bare = added == 1 && (parent == m_hServices || parent == m_hFood);
            SetHolderCapacity(
                m_tree.Insert(parent, bare ? name : Counted(added, name), image, true));
            // The weight is that of a whole package: 6 pieces from packages of 12 that weigh 3 add
            // 1.5. The cast keeps the division from dropping the fraction.
            if (onPerson)
                m_carriedWeight += static_cast<float>(added) / pieces * item.m_fWeight;
        } else {
            // A node a piece, as many as can be shown.
            const int shown = std::min(added, std::max(0, kMaxPiecesShown - already));
            for (int i = 0; i < shown; ++i)
                SetHolderCapacity(m_tree.Insert(parent, name, image, true));
            if (onPerson)
                m_carriedWeight += static_cast<float>(shown) / pieces * item.m_fWeight;
        }
    }
    // What the records of a name together leave of its lines is surplus.
    for (const auto& owned : m_allItems) {
        const CString name = Trimmed(owned->GetName());
        int& unclaimed = saved[name.str()];
        if (unclaimed > 0)
            m_surplusLines.Add(Counted(unclaimed, name));
        // Zeroed so that a second record of the same name doesn't report the same surplus again.
        unclaimed = 0;
    }
}

void CInventory::PlaceByPicture(CID& item, const CString& kind, CString& category, int& image,
                                bool& onPerson) const {
    // The category follows the picture, so magical food, whose picture is the magic one, isn't
    // filed under food but falls to the default case.
    image = ImageFor(kind, item.m_nMagical);
    switch (image) {
    case kImageFood:
        category = "Daily Food and Lodging";
        break;
    case kImageAnimal:
        category = "Animals";
        break;
    case kImageServices:
        category = "Services";
        break;
    case kImageTransport:
        category = "Transport";
        break;
    case kImageSpellBook:
        category = m_rules.spellBookCategory;
        item.m_nArmorClass = m_rules.spellBookKind;
        onPerson = IsCarriedCategory(category);
        return;
    default:
        // Goes by the carried flag, which for kinds other than spell books is left as it was
        // passed in.
        category = onPerson ? "Items Carried" : "Items Stored";
        break;
    }
}

// --- Bringing the stored lines into line with what is owned ------------------------

void CInventory::MarkUnownedLines() {
    // Lines the rebuild would drop for want of a header are marked too, so
    // that they count for nothing.
    bool underHeader = false;
    for (int i = 0; i < m_savedLines.GetSize(); ++i) {
        const CString& line = m_savedLines[i];
        const int indent = Indentation(line);
        if (indent == 0) {
            underHeader = CInventoryTree::IsHeaderText(Trimmed(line));
            continue;
        }
        // Coins are never marked, even when none are left: PlaceMoney settles them by number.
        if (underHeader && IsCoins(line))
            continue;
        // The mark keeps the indentation, since RemoveSurplusFromLines tells a container's
        // contents by how much deeper they lie than the removed line. The count comes off first,
        // as items are looked up by bare name.
        if (!underHeader || !FindItem(StripCount(Trimmed(line))))
            m_savedLines[i] = CString(' ', indent) + "-";
    }
}

namespace {
// A surplus entry: "%d %s".
struct Surplus {
    int count;
    CString name;
};
// "6 Iron Spikes" gives 6 and "Iron Spikes": the name is everything after the first blank. Without
// a blank the whole entry is the name.
Surplus ParseSurplus(const CString& entry) {
    return {LeadingNumber(entry), entry.Mid(entry.Find(' ') + 1)};
}
} // namespace

void CInventory::RemoveSurplusFromLines() {
    // Surplus comes off the lines stored last first.
    for (int i = m_savedLines.GetSize() - 1; i >= 0; --i) {
        const int indent = Indentation(m_savedLines[i]);
        if (indent == 0)
            continue;
        for (int j = 0; j < m_surplusLines.GetSize(); ++j) {
            // Read again for each entry, since an earlier one may have changed the line.
            const CString text = Trimmed(m_savedLines[i]);
            // A line without a count stands for one piece.
            int count = std::max(1, LabelCount(text));
            const CString name = StripCount(text);
            Surplus surplus = ParseSurplus(m_surplusLines[j]);
            if (text == "-" || surplus.name != name || surplus.count <= 0)
                continue;
            const int taken = std::min(count, std::max(0, surplus.count));
            count -= taken;
            surplus.count -= taken;
            const CString blanks(' ', indent);
            // An emptied line becomes a mark rather than being deleted, so the lines after it keep
            // their places and depths. A single piece left loses its count.
            m_savedLines[i] = count == 0   ? blanks + "-"
                              : count == 1 ? blanks + name
                                           : blanks + Counted(count, name);
            // What is still to be taken goes back into the list for the lines above; an entry at 0
            // is skipped from then on.
            m_surplusLines[j] = Counted(surplus.count, name);
        }
    }

    // The contents of a container no longer owned go loose into the
    // category's own header.
    CString header;
    bool removing = false;
    int removedIndent = 0;
    CString removedLine;
    for (int i = 0; i < m_savedLines.GetSize(); ++i) {
        // A copy, because the stored line may be replaced below while this text is still needed.
        const CString line = m_savedLines[i];
        const int indent = Indentation(line);
        const bool removed = Trimmed(line) == "-";
        if (indent == 0) {
            header = Trimmed(line);
            removing = false;
        } else if (removing && indent > removedIndent) {
            // Inside a removed container: lines removed themselves stay as they are.
            if (!removed) {
                // Contents from the carried, readied and worn sections go to "Items Carried",
                // those from any other section to "Items Stored".
                InsertLineUnder(line, IsCarriedCategory(header) ? m_hCarried : m_hStored);
                // Replaced by the container's mark, so that RebuildFromLines skips the line and
                // the piece isn't placed twice.
                m_savedLines[i] = removedLine;
            }
        } else if (removed) {
            removing = true;
            removedIndent = indent;
            removedLine = line;
        } else
            removing = false;
    }
}

// Returns kNone and adds nothing for a name that is neither coins nor an item found. Otherwise the
// line becomes a loose node directly under parent, and its weight is added only under "Items
// Carried".
CInventory::NodeId CInventory::InsertLineUnder(const CString& line, NodeId parent) {
    const CString text = Trimmed(line);
    const int count = std::max(1, LabelCount(text));
    const CString name = StripCount(text);
    CString kind;
    int magical = 0;
    if (IsCoins(name))
        kind = "money";
    else if (const CID* item = FindItem(name)) {
        kind = KindOf(*item);
        magical = item->m_nMagical;
    } else
        return kNone;
    const bool counted = m_rules.alwaysCountLooseLines || count > 1 || IsPieceItem(name, kNone);
    const CString label = counted ? Counted(count, name) : name;
    const NodeId node = m_tree.Insert(parent, label, ImageFor(kind, magical), true);
    SetHolderCapacity(node);
    if (parent == m_hCarried)
        m_carriedWeight += GetLabelWeight(label);
    return node;
}

// Turns indentation back into nesting. parent is the node the current line goes under, last is the
// node inserted latest, and previousIndent is the depth of that node's line. Skipped lines change
// none of the three.
void CInventory::RebuildFromLines() {
    m_bQuiet = 1;
    CString category;
    NodeId parent = kNone;
    NodeId last = kNone;
    int previousIndent = 0;
    for (int i = 0; i < m_savedLines.GetSize(); ++i) {
        const CString text = Trimmed(m_savedLines[i]);
        if (text == "-")
            continue;
        const int indent = Indentation(m_savedLines[i]);
        if (indent == 0) {
            // An unknown header takes no items: the lines under it are dropped.
            category = text;
            parent = last = Header(text);
            previousIndent = 0;
            continue;
        }
        if (parent == kNone)
            continue; // a line before any header

        const int count = std::max(1, LabelCount(text));
        const CString name = StripCount(text);
        // These are the values for coins; any other line takes them from its item.
        float unitWeight = 0.02f;
        int pieces = 1;
        int image = kImageMoney;
        if (!IsCoins(name)) {
            const CID* item = FindItem(name);
            if (!item)
                continue;
            unitWeight = item->m_fWeight;
            pieces = std::max(1, item->m_nPackage);
            image = ImageFor(KindOf(*item), item->m_nMagical);
        }

        // A deeper line goes into the node just inserted. After a container at depth 1 and its
        // contents at depth 2, a line at depth 1 climbs one step, back to the header.
        if (indent > previousIndent)
            parent = last;
        else
            // Climbing stops at the header: a line never leaves its category.
            for (int up = previousIndent - indent; up > 0 && m_tree.GetParent(parent) != kNone;
                 --up)
                parent = m_tree.GetParent(parent);

        CString label = name;
        if (IsPieceItem(name, kNone)) {
            label = Counted(count, name);
            // The lookup by name below is given no parent, so the drop target is set to the right
            // one first.
            m_hDropTarget = parent;
            if (const NodeId namesake = FindChild(name); namesake != kNone) {
                // Joins the stored pieces with those PlacePurchases put there: 24 stored and 6
                // placed make one node of 30. The number must be read before the old node is
                // deleted.
                label = Counted(count + GetChildCount(name), name);
                m_tree.Delete(namesake);
            }
        }
        last = m_tree.Insert(parent, label, image, true);
        SetHolderCapacity(last);

        if (category == "Items Readied")
            ReadyWeapon(name);
        // What lies in a magic container weighs nothing.
        if (IsCarriedCategory(category) && !InMagicContainer(last)) {
            // Covers this line's count alone, even when the node was joined with a placed one,
            // whose pieces were weighed when placed.
            float weight = static_cast<float>(count) / pieces * unitWeight;
            // Worn clothing weighs nothing, as when it is dropped on "Items Worn".
            if (category == "Items Worn")
                weight -= GetClothingWeight(name);
            m_carriedWeight += weight;
        }
        previousIndent = indent;
    }
}

// --- Storing -------------------------------------------------------------------------

void CInventory::StoreToRecord(CCharRecord& record) {
    m_savedLines.RemoveAll();
    CString category;
    // Depth becomes the number of leading blanks, the form RebuildFromLines reads back. A header
    // sets the category for the nodes that follow it.
    m_tree.Walk([&](NodeId node, int depth) {
        const CString& text = m_tree.GetText(node);
        m_savedLines.Add(CString(' ', depth) + text);
        if (depth == 0) {
            category = text;
            return;
        }
        if (IsCarriedCategory(category))
            SetCarriedFlag(text, InMagicContainer(node) ? 3 : 1);
        else if (IsOneOf(category, {"Items Stored", "Animals", "Transport"}))
            SetCarriedFlag(text, 0);
        SetReadiedFlag(text, category == "Items Readied" ? 1 : 0);
    });

    m_armorClass = RecordArmorClass();
    record.SetArmorClass(m_armorClass);
    record.SetBaseArmorClass(10);
    m_dexArmorClass = std::min(m_dexArmorClass, 10);
    record.SetDexterityModifiedAC(m_dexArmorClass);

    // Limited only now, as the ability adjustments shift these figures without regard to the
    // range.
    for (int* thac0 : {&m_offhandMissileThac0, &m_offhandMeleeThac0, &m_primaryMissileThac0,
                       &m_primaryMeleeThac0})
        *thac0 = std::clamp(*thac0, 1, 20);
    m_baseMeleeThac0 = std::clamp(m_baseMeleeThac0, 1, m_rules.baseMeleeThac0Limit);
    record.SetReadiedMeleeThac0(m_primaryMeleeThac0);
    record.SetReadiedMissileThac0(m_primaryMissileThac0);

    record.SetInventoryLines(m_savedLines);
    // Hands the record pointers to the page's copies, which m_allItems still owns.
    auto store = [&](void (CCharRecord::*set)(const CObArray&), const std::vector<CID*>& items) {
        CObArray list;
        for (CID* item : items)
            list.Add(item);
        (record.*set)(list);
    };
    store(&CCharRecord::SetArmor, m_armor);
    store(&CCharRecord::SetWeapons, m_weapons);
    store(&CCharRecord::SetEquipment, m_equipment);
    store(&CCharRecord::SetMagicItems, m_magicItems);
    if (m_rules.valuesFromRecord)
        StoreSaves(record);

    CollectReadiedLines();
    m_surplusLines.RemoveAll();
    // The saved lines are empty from here on. Before another BuildTree they must be set again, or
    // everything owned would be placed as newly bought.
    m_savedLines.RemoveAll();
    m_bQuiet = 1;
}

void CInventory::StoreSaves(CCharRecord& record) {
    // Entries 8 to 12 of the worn adjustments hold the bonuses the saves
    // carry now: they come off before the page's bonuses go on, so a second
    // write-back changes nothing.
    struct Save {
        int (CCharRecord::*get)() const;
        void (CCharRecord::*set)(int);
    };
    // Same order as the saves in ApplyAbilityItems, since the bonuses are matched by position.
    static constexpr Save kSaves[5] = {
        {&CCharRecord::GetSaveParalyzation, &CCharRecord::SetSaveParalyzation},
        {&CCharRecord::GetSaveRodStaffWand, &CCharRecord::SetSaveRodStaffWand},
        {&CCharRecord::GetSavePetrification, &CCharRecord::SetSavePetrification},
        {&CCharRecord::GetSaveBreathWeapon, &CCharRecord::SetSaveBreathWeapon},
        {&CCharRecord::GetSaveSpell, &CCharRecord::SetSaveSpell},
    };
    // Follows the seven ability entries, 0 to 6, that ApplyAbilityItems clears.
    constexpr int kFirstSaveEntry = 7;
    for (int i = 0; i < 5; ++i) {
        int& applied = record.m_wornAdjustments[kFirstSaveEntry + i];
        // Taken from the table first, as g++ 12's -fsanitize=undefined
        // miscompiles a call through an indexed member-function pointer.
        const Save& entry = kSaves[i];
        // A bonus lowers the save. With 12 recorded, 2 applied and 3 now, the result is 12 + 2 - 3
        // = 11; a second call gives 11 + 3 - 3 = 11.
        const int save = (record.*entry.get)() + applied - m_saveBonuses[i];
        (record.*entry.set)(std::clamp(save, 0, 99));
        applied = m_saveBonuses[i];
    }
}

// Writes the lists as they stand and gathers nothing itself, so they must have been collected
// before. The weapon mode is -1 when ResetReadiedSlots was the last to set it.
void CInventory::StoreCarriedLists(CCharRecord& record) const {
    record.SetWornItemNames(m_wornItemNames);
    record.SetCarryListA(m_carryListA);
    record.SetWornItemLines(m_wornItemLines);
    record.SetReadiedItemLines(m_readiedItemLines);
    record.SetReadiedItemNames(m_readiedItemNames);
    record.SetReadiedWeaponMode(m_primaryUse);
}

// The names come from the caller and the figures from the page. They are written without limits
// here; StoreToRecord limits the four THAC0 values in place, so calling it first gives limited
// ones.
void CInventory::StoreReadiedWeapons(CCharRecord& record, const CString& firstName,
                                     const CString& secondName) const {
    record.SetReadiedTextA(firstName);
    record.SetReadiedMeleeThac0(m_primaryMeleeThac0);
    record.SetReadiedMissileThac0(m_primaryMissileThac0);
    // B takes the melee damage, A the missile damage and C the speed; the off-hand values below
    // follow the same letters.
    record.SetCarryValueB(m_primaryMeleeDamage);
    record.SetCarryValueA(m_primaryMissileDamage);
    record.SetCarryValueC(m_primarySpeed);
    record.SetReadiedTextB(secondName);
    record.SetSecondMeleeThac0(m_offhandMeleeThac0);
    record.SetOffhandValueB(m_offhandMeleeDamage);
    record.SetSecondMissileThac0(m_offhandMissileThac0);
    record.SetOffhandValueA(m_offhandMissileDamage);
    record.SetOffhandValueC(m_offhandSpeed);
}
