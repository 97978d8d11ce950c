// Labels, weights, containers, animals and holders.

#include "inventory/animal_limits.h"
#include "inventory/inventory.h"
#include "inventory/inventory_text.h"
#include "inventory/magic_containers.h"
#include "records/catalogue_item.h"

#include <algorithm>

using namespace inventory_text;

namespace {

// Answers questions about the text of an inventory tree node: how many pieces it stands for, which
// item it names, what it weighs and what it can hold. A label is split into a count and a name,
// and the name leads through FindItem to the item's fields; word lists and fixed tables add to
// those fields or override them for containers, animals and holders. IsTack and the namesake
// lookups at the end also read m_hDropTarget, so a drop must set it first. SetHolderCapacity
// stores slot numbers in the tree, and HolderHasRoom reads them back.
const CAnimalLimit* FindAnimal(const CString& name) {
    for (const CAnimalLimit& animal : kAnimalLimits)
        if (name == animal.name)
            return &animal;
    return nullptr;
}

// The holder words and the fit flag (Int 37 to 42) each one takes.
struct HolderWord {
    const char* word;
    int CID::*fits;
};
// Several words may share one flag, as scabbard, hanger and baldric do. The words are in lower
// case because HolderFits looks for them in the lowered holder name.
constexpr HolderWord kHolderWords[] = {
    {"knife sheath", &CID::m_nFitsKnifeSheath},
    {"scabbard", &CID::m_nFitsScabbard},
    {"hanger", &CID::m_nFitsScabbard},
    {"baldric", &CID::m_nFitsScabbard},
    {"bolt case", &CID::m_nFitsBoltCase},
    {"quiver", &CID::m_nFitsQuiver},
    {"boots", &CID::m_nFitsBoot},
    {"helmet", &CID::m_nFitsHat},
    {"cap", &CID::m_nFitsHat},
    {"hat", &CID::m_nFitsHat},
};
// Lists the flags HolderFits tries, one entry per flag however many words map to it. A flag added
// to the word table has no effect until it is listed here as well.
constexpr int CID::*kFitFlags[] = {&CID::m_nFitsKnifeSheath, &CID::m_nFitsScabbard,
                                   &CID::m_nFitsBoltCase,    &CID::m_nFitsQuiver,
                                   &CID::m_nFitsBoot,        &CID::m_nFitsHat};

} // namespace

// --- Labels --------------------------------------------------------------------

CID* CInventory::FindItem(const CString& name) const {
    // Every rule finds items by name, many times a fill: an index keyed by
    // the trimmed names, made again whenever the copies are others.
    const bool stale = m_indexedItems.size() != m_allItems.size() ||
                       !std::equal(m_indexedItems.begin(), m_indexedItems.end(), m_allItems.begin(),
                                   [](const CID* a, const auto& b) { return a == b.get(); });
    // The sizes are compared first so that std::equal cannot run past the end of m_allItems. The
    // test looks at pointers and their order, not at names, so an item's name must stay as it is
    // while the index is in use.
    if (stale) {
        m_itemIndex.clear();
        m_indexedItems.clear();
        for (const auto& item : m_allItems) {
            // A key already present is not overwritten, so of two items with the same trimmed name
            // the earlier one in m_allItems is found.
            m_itemIndex.emplace(TrimmedView(item->GetName()), item.get());
            m_indexedItems.push_back(item.get());
        }
    }
    const auto found = m_itemIndex.find(TrimmedView(name));
    return found == m_itemIndex.end() ? nullptr : found->second;
}

// Tells a count from a number that belongs to the name: a label that starts with a number but is
// itself the full name of a known item has no count.
BOOL CInventory::IsNumericItemName(const CString& label) const {
    return LeadingNumber(label) != 0 && FindItem(label) != nullptr;
}

// Returns 0 for a label without a count, so callers that need pieces take at least 1. Drop relies
// on the difference: a target with a count of 1 or more is a stack and takes nothing.
int CInventory::LabelCount(const CString& label) const {
    if (IsNumericItemName(label))
        return 0;
    return std::max(0, LeadingNumber(label));
}

CString CInventory::StripCount(const CString& label) const {
    if (LeadingNumber(label) == 0 || IsNumericItemName(label))
        return label;
    // Cuts after the first space, so "12 Torch" gives "Torch". Without a space Find returns -1,
    // and Mid(0) hands back the whole label.
    return label.Mid(label.Find(' ') + 1);
}

// Piece items are the ones Drop merges into a single counted stack. The parent matters for food
// and services, where whatever is bought counts by the piece; passing kNone asks about the name
// alone.
BOOL CInventory::IsPieceItem(const CString& name, NodeId parent) const {
    if (IsCoins(name))
        return TRUE;
    const CString lower = Lower(name);
    if (ContainsAny(lower,
                    {"arrow",     "bullet",        "sling stone", "needle",        "barbed dart",
                     "quarrel",   "fishhook",      "bell",        "candle",        "chalk",
                     "crampons",  "torch",         "piton",       "sewing needle", "soap",
                     "spy glass", "rations ",      "oil,",        "per sheet",     "per flask",
                     "whetstone", "winter blanket"}))
        return TRUE;
    // These two must match the whole name, since a mere substring test would also take in longer
    // names that contain them.
    if (lower == "dart" || lower == "block and tackle")
        return TRUE;
    // The kNone test keeps a missing parent from matching a category handle that is itself kNone.
    return parent != kNone && (parent == m_hFood || parent == m_hServices);
}

int CInventory::CountInSavedLines(const CString& name) const {
    int total = 0;
    for (int i = 0; i < m_savedLines.GetSize(); ++i) {
        const CString line = Trimmed(m_savedLines[i]);
        // A line without a count stands for one piece: "3 Torch" and "Torch" add up to 4.
        if (StripCount(line) == name)
            total += std::max(1, LabelCount(line));
    }
    return total;
}

// Gathers in one pass the totals that CountInSavedLines finds for a single name, so both must
// trim, strip and count lines in the same way.
std::unordered_map<std::string, int> CInventory::CountSavedLines() const {
    std::unordered_map<std::string, int> counts;
    for (int i = 0; i < m_savedLines.GetSize(); ++i) {
        const CString line = Trimmed(m_savedLines[i]);
        counts[StripCount(line).str()] += std::max(1, LabelCount(line));
    }
    return counts;
}

// --- Weights -------------------------------------------------------------------

float CInventory::GetLabelWeight(const CString& label) const {
    const int count = std::max(1, LabelCount(label));
    const CString name = StripCount(label);
    if (IsCoins(name))
        return count * 0.02f;
    const CID* item = FindItem(name);
    if (!item)
        return 0;
    // The item's weight is that of a whole package. With 20 to a package weighing 3, a label for
    // 10 pieces weighs 10 / 20 * 3 = 1.5. A package size of 0 is taken as 1, which avoids a
    // division by zero.
    const int pieces = std::max(1, item->m_nPackage);
    return static_cast<float>(count) / static_cast<float>(pieces) * item->m_fWeight;
}

float CInventory::GetNodeWeight(const CString& label) const {
    return CInventoryTree::IsHeaderText(label) ? 0.0f : GetLabelWeight(label);
}

// The sum is built in m_contentsWeight, which is reset first and still holds the result after the
// call.
float CInventory::SumContents(NodeId node) {
    m_contentsWeight = 0;
    m_tree.WalkBelow(node,
                     [&](NodeId each) { m_contentsWeight += GetNodeWeight(m_tree.GetText(each)); });
    return m_contentsWeight;
}

// Gives the part of an item's weight that is not charged while it is worn. CheckDrop subtracts it
// when the item is put on and adds it back when it comes off.
float CInventory::GetClothingWeight(const CString& label) const {
    if (IsCoins(label))
        return 0;
    const CID* item = FindLabelItem(label);
    if (!item)
        return 0;
    const CString kind = TrimmedLower(item->GetStringA());
    if (kind == "clothing")
        return item->m_fWeight;
    // Magic armour, shields and helmets weigh nothing while worn.
    if (IsOneOf(kind, {"armor", "shield", "helmet"}) && item->m_nMagical != 0)
        return item->m_fWeight;
    return 0;
}

// --- Containers and animals ----------------------------------------------------

BOOL CInventory::IsContainer(const CString& label) const {
    if (IsCoins(label) || CInventoryTree::IsHeaderText(label))
        return FALSE;
    // These names count as containers whatever their item says, even when no item is found; other
    // labels depend on the item's m_nContainer.
    if (IsOneOf(label, {"Girdle of Many Pouches", "Backpack", "Basket, large", "Basket, small",
                        "Belt pouch, large", "Belt pouch, small", "Chest, large", "Chest, small",
                        "Sack, large", "Sack, small", "Saddle bags, Large", "Saddle bags, Small",
                        "Knife sheath", "Bolt case", "Scabbard, hanger, baldric", "Quiver",
                        "Healer's bag"}))
        return TRUE;
    const CID* item = FindLabelItem(label);
    return item && item->m_nContainer == 1;
}

BOOL CInventory::IsTack(const CString& label) const {
    if (IsCoins(label) || CInventoryTree::IsHeaderText(label))
        return FALSE;
    if (label == "Saddle bags, Large" || label == "Saddle bags, Small")
        return TRUE;
    const int count = std::max(1, LabelCount(label));
    const CID* item = FindLabelItem(label);
    const bool tack = item && TrimmedLower(item->GetStringA()) == "tack";
    // Barding has limits beyond its kind: one piece at a time, and not onto a target that already
    // has more than one other barding. Drop sets m_hDropTarget and m_hPlaced before CheckDrop
    // asks.
    if (Contains(StripCount(label), "Barding")) {
        if (count > 1)
            return FALSE;
        // Bardings the animal already wears; the node being placed is not one.
        if (m_hDropTarget != kNone && m_tree.Exists(m_hDropTarget)) {
            int worn = 0;
            for (NodeId child : m_tree.GetChildren(m_hDropTarget))
                if (child != m_hPlaced && Contains(m_tree.GetText(child), "Barding"))
                    ++worn;
            if (worn > 1)
                return FALSE;
        }
    }
    return tack;
}

// A table entry marked carriesAlways settles the answer; otherwise the item must be of the animal
// kind and have a capacity above 0.
BOOL CInventory::AnimalCanCarry(const CString& name) const {
    if (const CAnimalLimit* animal = FindAnimal(name); animal && animal->carriesAlways)
        return TRUE;
    const CID* item = FindItem(name);
    return item && item->m_fCapacity > 0 && TrimmedLower(item->GetStringA()) == "animal";
}

float CInventory::GetAnimalCapacity(const CString& name) const {
    const CAnimalLimit* animal = FindAnimal(name);
    if (animal && !animal->catalogueOverrides)
        return animal->limit;
    float limit = animal ? animal->limit : 0.0f;
    // Reached when the table has no entry or lets the catalogue override it. The item's capacity
    // then wins, the table's limit stands if no item is found, and with neither the result is 0.
    if (const CID* item = FindItem(name))
        limit = item->m_fCapacity;
    return limit;
}

float CInventory::GetItemCapacity(const CString& label) const {
    CString text = label;
    text.TrimRight();
    const CID* item = FindLabelItem(text);
    // The lookup comes before the fixed capacities, so even the specially named containers get 0
    // when they have no item.
    if (!item)
        return 0.0f;
    using namespace inventory_names;
    const CString name = StripCount(text);
    if (name == kHealersBag)
        return kHealersBagCapacity;
    if (name == kMagicQuiver)
        return kMagicQuiverCapacity;
    if (name == kGirdle)
        return kGirdleCapacity;
    return item->m_fCapacity;
}

// --- Holders -------------------------------------------------------------------

void CInventory::SetHolderCapacity(NodeId node) {
    const CString lower = Lower(m_tree.GetText(node));
    int slots = 0;
    // The first match decides, so a name with both "sheath" and a later word gets 1 slot.
    if (Contains(lower, "sheath"))
        slots = 1;
    else if (Contains(lower, "bolt case"))
        slots = 20;
    else if (Contains(lower, "quiver"))
        slots = 24;
    else if (Contains(lower, "boots"))
        slots = 2;
    else if (ContainsAny(lower, {"helmet", "hat", "shoes", "scabbard", "hanger", "baldric", "cap"}))
        slots = 1;
    // Comes after the word tests so that the magic quiver's own number replaces whatever they
    // gave.
    if (lower == Lower(inventory_names::kMagicQuiver))
        slots = inventory_names::kMagicQuiverSlots;
    // Stored even when 0. Nodes inserted during a move need this call, or HolderHasRoom has no
    // slot number to compare with.
    m_tree.SetHolderSlots(node, slots);
}

BOOL CInventory::HolderFits(const CString& holder, const CString& moved, NodeId dragged) const {
    // Something that has contents of its own cannot go into a fitted holder.
    if (IsCoins(holder) || IsCoins(moved) || m_tree.HasChildren(dragged))
        return FALSE;
    const CString name = StripCount(moved);
    if (name == holder)
        return FALSE;
    const CID* item = FindItem(name);
    const CID* holderItem = FindItem(Lower(holder));
    const CString lower = Lower(holder);
    for (int CID::*flag : kFitFlags) {
        // A holder accepts a kind through its own item's flag or through a word in its name; the
        // moved item must carry the same flag.
        bool holds = holderItem && holderItem->*flag != 0;
        for (const HolderWord& word : kHolderWords)
            if (word.fits == flag && Contains(lower, word.word))
                holds = true;
        if (holds && item && item->*flag != 0)
            return TRUE;
    }
    return FALSE;
}

BOOL CInventory::HolderHasRoom(NodeId holder, const CString& moved, NodeId dragged,
                               NodeId placed) const {
    const CString& holderText = m_tree.GetText(holder);
    if (IsCoins(holderText) || m_tree.HasChildren(dragged) || StripCount(moved) == holderText)
        return FALSE;
    // Every piece counts once: the node being placed stands for the moved
    // pieces and a stack it merges with, which is still among the children.
    int used = std::max(1, LabelCount(moved));
    for (NodeId child : m_tree.GetChildren(holder))
        if (child != dragged && child != placed)
            used += std::max(1, LabelCount(m_tree.GetText(child)));
    // A quiver with 24 slots holding 20 pieces takes 4 more, as 4 + 20 = 24, but refuses 5.
    return m_tree.GetHolderSlots(holder) >= used;
}

BOOL CInventory::InMagicContainer(NodeId node) const {
    // Starts at the parent, so a magic container standing by itself does not count as lying in
    // one.
    for (NodeId up = m_tree.GetParent(node); up != kNone; up = m_tree.GetParent(up))
        if (inventory_names::NamesMagicContainer(m_tree.GetText(up)))
            return TRUE;
    return FALSE;
}

int CInventory::GetHandsNeeded(const CString& label) const {
    if (IsCoins(label))
        return 0;
    const CID* item = FindLabelItem(label);
    return item ? item->m_nHands : 0;
}

// --- Namesakes under the drop target ---------------------------------------------

CInventory::NodeId CInventory::FindChild(const CString& name) const {
    // The target handle is kept after a drop, so its node may since have been deleted.
    if (m_hDropTarget == kNone || !m_tree.Exists(m_hDropTarget))
        return kNone;
    return m_tree.FindChild(m_hDropTarget,
                            [&](const CString& label) { return StripCount(label) == name; });
}

// Returns 0 when there is no namesake and at least 1 when there is, even if its label has no
// count.
int CInventory::GetChildCount(const CString& name) const {
    const NodeId child = FindChild(name);
    return child == kNone ? 0 : std::max(1, LabelCount(m_tree.GetText(child)));
}
