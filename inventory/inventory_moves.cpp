// Moving nodes: the drag, the drop, split and merged stacks, contents that
// travel with their container, and the rules of each kind of target.

#include "inventory/inventory.h"
#include "inventory/inventory_text.h"
#include "inventory/magic_containers.h"

#include <algorithm>

using namespace inventory_text;

// Carries out a move in the inventory tree by trying it first and judging it afterwards. Drop
// inserts a copy of the dragged node under the target, CopySubtree adds its contents and their
// weight, and CheckDrop applies the rules of the target. A refusal deletes the copy; an accepted
// move updates flags and carried weight, leaves unmoved pieces at the source and deletes the
// dragged node. The steps share m_hDropTarget, m_hPlaced and the moved weights, so CheckDrop
// depends on Drop having filled them in. The new load stays in m_newCarriedWeight until the move
// is accepted.
BOOL CInventory::IsFixedNode(NodeId node) const {
    // Food, lodging, services, animals and vehicles stay where they are
    // bought; what lies on an animal or a vehicle moves freely.
    const NodeId parent = m_tree.GetParent(node);
    return parent == m_hFood || parent == m_hServices || parent == m_hAnimals ||
           parent == m_hTransport;
}

// Nodes without a parent are the headings and cannot be dragged. Drop repeats these tests without
// a message, since a drag refused here should not reach it.
BOOL CInventory::CanBeginDrag(NodeId node) {
    if (!m_tree.Exists(node) || m_tree.GetParent(node) == kNone)
        return FALSE;
    if (IsFixedNode(node)) {
        Refuse("This item cannot be moved.", "Error!");
        return FALSE;
    }
    return TRUE;
}

CString CInventory::HowManyPrompt(int count, const CString& name) const {
    const CString trimmed = Trimmed(name);
    CString prompt;
    // Coins and names ending in "s" are left as they are; others get "(s)", as in "You have 12
    // Torch(s)".
    if (IsCoins(trimmed) || trimmed.Right(1) == "s")
        prompt.Format("You have %d %s", count, trimmed);
    else
        prompt.Format("You have %d %s(s)", count, trimmed);
    return prompt;
}

int CInventory::AskHowMany(int count, const CString& name) {
    // With no callback set the whole stack moves. Otherwise the answer is held between 0 and
    // count, and Drop takes 0 as a cancel.
    if (!m_askHowMany)
        return count;
    return std::clamp(m_askHowMany(HowManyPrompt(count, name), count), 0, count);
}

void CInventory::CopySubtree(NodeId from, NodeId to) {
    // Loops over a copy of the child list because Insert changes the tree during the recursion.
    // The weight of the top node is not added here; Drop does that itself.
    for (NodeId child : std::vector<NodeId>(m_tree.GetChildren(from))) {
        const CString text = m_tree.GetText(child);
        const NodeId copy = m_tree.Insert(to, text, m_tree.GetImage(child), true);
        SetHolderCapacity(copy);
        m_movedWeight += GetNodeWeight(text);
        CopySubtree(child, copy);
    }
}

BOOL CInventory::Drop(NodeId dragged, NodeId target) {
    m_bQuiet = 0;
    m_hLastMoved = kNone;
    if (!m_tree.Exists(dragged) || !m_tree.Exists(target) || m_tree.GetParent(dragged) == kNone)
        return FALSE;
    if (IsFixedNode(dragged))
        return FALSE; // never starts a drag
    const NodeId source = m_tree.GetParent(dragged);
    const CString& targetText = m_tree.GetText(target);
    // A stack takes nothing; nor does the node itself, its contents or its parent.
    if (LabelCount(targetText) >= 1 || m_tree.IsSelfOrAncestor(dragged, target) || target == source)
        return FALSE;
    const NodeId targetCategory = m_tree.GetCategory(target);
    // The Animals and Transport headings refuse, while a single animal or vehicle below them
    // passes on to CheckDrop. Food and services refuse throughout their category.
    if (target == m_hTransport || target == m_hAnimals || targetCategory == m_hServices ||
        targetCategory == m_hFood) {
        Refuse("Items cannot be added here.", "Error!");
        return FALSE;
    }

    const CString draggedText = m_tree.GetText(dragged);
    const CString sourceCategory = m_tree.GetCategoryText(dragged);
    const int draggedCount = std::max(1, LabelCount(draggedText));
    const CString baseName = StripCount(draggedText);
    // Measured before the copy is inserted; afterwards the moved weight would be counted twice in
    // m_movedLoad.
    m_targetContents = IsContainer(targetText) ? SumContents(target) : 0.0f;

    CString moved = draggedText;
    int movedCount = 1;
    if (draggedCount > 1) {
        movedCount = AskHowMany(draggedCount, baseName);
        if (movedCount <= 0)
            return FALSE;
        moved = Counted(movedCount, baseName);
    }
    m_labelWeight = GetLabelWeight(moved);

    // Must be set before the namesake search, which looks under this node.
    m_hDropTarget = target;
    NodeId namesake = kNone;
    int namesakeCount = 0;
    if (IsPieceItem(baseName, target)) {
        // Searched before the insertion, or the new node could be found as its own namesake.
        namesake = FindChild(baseName);
        namesakeCount = GetChildCount(baseName);
    }
    CString placedLabel = moved;
    if (namesakeCount > 1 || IsPieceItem(baseName, kNone))
        placedLabel = Counted(namesakeCount + movedCount, baseName);

    const int image = m_tree.GetImage(dragged);
    m_hPlaced = m_tree.Insert(target, placedLabel, image, m_rules.sortMovedNodes);
    SetHolderCapacity(m_hPlaced);
    // CopySubtree adds to this sum, so it starts from 0 for each drop.
    m_movedWeight = 0;
    CopySubtree(dragged, m_hPlaced);
    // The contents of a magic container weigh nothing.
    if (inventory_names::NamesMagicContainer(moved))
        m_movedWeight = 0;
    // Added after the reset for magic containers: a bag weighing 2 with 30 inside moves as 2, not
    // as 0 or 32.
    m_movedWeight += m_labelWeight;
    m_movedLoad = m_movedWeight + m_targetContents;

    const NodeId placed = m_hPlaced;
    const BOOL allowed = CheckDrop(moved, dragged, placed);
    m_hPlaced = kNone;
    // m_carriedWeight needs no repair here, because CheckDrop worked on m_newCarriedWeight.
    if (!allowed) {
        m_tree.Delete(placed);
        UpdateWeaponDisplays();
        return FALSE;
    }

    if (m_rules.markEveryDrop)
        MarkDrop(moved, sourceCategory, m_tree.GetCategoryText(target));
    else if (sourceCategory == "Items Readied")
        SetReadiedFlag(moved, 0);
    if (target == m_hWorn)
        PutOn(draggedText);
    else if (source == m_hWorn)
        TakeOff(draggedText);
    m_carriedWeight = m_newCarriedWeight;

    // The pieces left behind become a new node, 15 in the case of 5 out of 20, because the dragged
    // node is deleted next.
    if (draggedCount > movedCount) {
        const NodeId rest = m_tree.Insert(source, Counted(draggedCount - movedCount, baseName),
                                          image, m_rules.sortMovedNodes);
        SetHolderCapacity(rest);
    }
    m_tree.Delete(dragged);
    if (namesake != kNone)
        m_tree.Delete(namesake);
    if (m_rules.valuesFromRecord)
        ApplyAbilityItems();
    UpdateArmorClass();
    UpdateWeaponDisplays();
    m_hLastMoved = placed;
    return TRUE;
}

void CInventory::MarkDrop(const CString& moved, const CString& sourceCategory,
                          const CString& targetCategory) {
    // The category of the target decides, so a drop into a container below a heading is marked
    // like one onto the heading itself.
    if (IsCarriedCategory(targetCategory))
        SetCarriedFlag(moved, 1);
    if (targetCategory == "Items Readied")
        SetReadiedFlag(moved, 1);
    if (IsOneOf(targetCategory, {"Items Stored", "Animals", "Transport"}))
        SetCarriedFlag(moved, 0);
    if (sourceCategory == "Items Readied" && targetCategory != "Items Readied")
        SetReadiedFlag(moved, 0);
}

// Works out the load in m_newCarriedWeight while testing the rules. Both the dragged node and its
// copy are in the tree during the call.
BOOL CInventory::CheckDrop(const CString& moved, NodeId dragged, NodeId placed) {
    const NodeId target = m_hDropTarget;
    const CString targetText = m_tree.GetText(target);
    const CString sourceCategory = m_tree.GetCategoryText(dragged);
    const CString targetCategory = m_tree.GetCategoryText(target);
    // What lies in a magic container weighs nothing where it is.
    const bool fromPerson = IsCarriedCategory(sourceCategory) && !InMagicContainer(dragged);
    const bool fromWorn = sourceCategory == "Items Worn";
    const float movedWeight = m_movedWeight;
    const float allowance = GetClothingWeight(moved);
    m_newCarriedWeight = m_carriedWeight;

    // Off the person: the moved weight leaves the load, except a worn
    // item's allowance, which it never counted.
    auto leavePerson = [&] {
        if (fromPerson) {
            m_newCarriedWeight -= movedWeight;
            // Worn clothing of weight 3 counted as 0, so leaving gives -3 + 3 = 0.
            if (fromWorn)
                m_newCarriedWeight += allowance;
        }
    };
    // Onto the person, other than worn.
    auto joinPerson = [&] {
        // Weight already on the person stays in the load; a worn item just gets its allowance
        // charged again.
        if (fromPerson) {
            if (fromWorn)
                m_newCarriedWeight += allowance;
        } else
            m_newCarriedWeight += movedWeight;
    };

    BOOL allowed = TRUE;
    const bool header = m_tree.GetParent(target) == kNone;
    bool animalTakes = false;
    if (target == m_hWorn) {
        if (!CanWear(moved))
            return FALSE;
        // Clothing of weight 3 that was carried takes 3 off the load when put on. Coming from the
        // store it adds 3 - 3 = 0.
        if (fromPerson)
            m_newCarriedWeight -= allowance;
        else
            m_newCarriedWeight += movedWeight - allowance;
    } else if (target == m_hReadied) {
        m_bQuiet = 0;
        if (!ReadyWeapon(moved))
            allowed = FALSE;
        joinPerson();
    } else if (target == m_hCarried) {
        joinPerson();
    } else if (target == m_hStored) {
        leavePerson();
    } else if (targetCategory == "Animals" && m_tree.GetParent(target) == m_hAnimals) {
        if (!AnimalCanCarry(targetText)) {
            Refuse("This animal cannot carry items.", "Error!");
            return FALSE;
        }
        if (!IsContainer(moved) && !IsTack(moved)) {
            Refuse("This item cannot be put here.", "Error!");
            return FALSE;
        }
        if (GetAnimalCapacity(targetText) < m_movedLoad) {
            Refuse("This item is too heavy for this animal.", "Error!");
            return FALSE;
        }
        leavePerson();
        // Lets the drop pass the last test below, which refuses targets that are not containers.
        animalTakes = true;
    } else if (targetCategory == "Transport" && !IsContainer(targetText)) {
        leavePerson();
    }

    if (!header && IsContainer(targetText)) {
        const float capacity = GetItemCapacity(targetText);
        const BOOL fits = HolderFits(targetText, moved, dragged);
        // There are two ways in: by weight within the capacity, or by slots when the item fits the
        // holder. A quiver of capacity 0 still takes arrows that fit and have room.
        if (m_movedLoad > capacity && !(HolderHasRoom(target, moved, dragged, placed) && fits)) {
            if (!fits && capacity <= 0)
                Refuse("This item cannot be placed here.", "Error!");
            else
                Refuse("This item exceeds container capacity.", "Error!");
            return FALSE;
        }
        // The load counts the moved weight where it counted before and after.
        const bool toPerson = IsCarriedCategory(targetCategory) &&
                              !inventory_names::NamesMagicContainer(targetText) &&
                              !InMagicContainer(target);
        // The load changes only when the weight crosses between counted and uncounted places;
        // moving between two carried containers leaves it alone.
        if (!fromPerson && toPerson)
            m_newCarriedWeight += movedWeight;
        else if (fromPerson && !toPerson)
            m_newCarriedWeight -= movedWeight;
    } else if (!header && !animalTakes && targetCategory != "Transport") {
        return FALSE; // a plain item holds nothing
    }

    // Done last, so a refused move keeps its slot, and before Drop deletes the dragged node, which
    // FreeReadiedSlot needs.
    if (allowed && sourceCategory == "Items Readied")
        FreeReadiedSlot(moved, dragged);
    return allowed;
}
