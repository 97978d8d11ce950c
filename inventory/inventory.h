#pragma once
// CInventory: the state and the rules of a wizard's carrying page, without
// the page. It owns copies of the character's items, builds the inventory
// tree from them and from the arrangement stored in the character record,
// moves nodes by the drop rules (weights, containers, animals, wearing and
// readying), keeps the armour class and the two readied-weapon slots, and
// writes the arrangement back into the record. The page shows the tree and
// the values, turns mouse drags into Drop calls and shows the refusals.
//
// Labels are node texts: an item name, or a count, a blank and the name
// ("12 Flight arrows"). Every rule finds a node's item by its name.

#include "inventory/inventory_rules.h"
#include "inventory/inventory_tree.h"
#include "platform/core/collections.h"
#include "platform/core/cstring.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CCharRecord;
class CID;

// The values of the page's number displays; 9999 leaves a display empty.
struct CInventoryDisplay {
    static constexpr int kEmpty = 9999;
    int armorClass = kEmpty;
    int primaryMeleeThac0 = kEmpty;
    int primaryMissileThac0 = kEmpty;
    int primaryMeleeDamage = kEmpty;
    int primaryMissileDamage = kEmpty;
    int offhandMeleeThac0 = kEmpty;
    int offhandMissileThac0 = kEmpty;
    int offhandMeleeDamage = kEmpty;
    int offhandMissileDamage = kEmpty;
};

class CInventory {
public:
    using NodeId = CInventoryTree::NodeId;
    static constexpr NodeId kNone = CInventoryTree::kNone;
    // The most nodes one item record shows, one a piece: a record's quantity
    // comes from a file.
    static constexpr int kMaxPiecesShown = 1000;

    // Tree images (index into the page's image list).
    enum Image {
        kImageHeader = 0,
        kImageShield = 1,
        kImageWeapon = 2,
        kImageClothing = 3,
        kImageFood = 5,
        kImageMoney = 6,
        kImageAnimal = 7,
        kImageServices = 8,
        kImageTransport = 9,
        kImageMisc = 10,
        kImageTack = 11,
        kImageHousehold = 12,
        kImageArmor = 13,
        kImageHelmet = 14,
        kImageSpellBook = 15,
        kImageMagic = 16,
        kImageGem = 17,
        kImageArt = 18,
    };

    explicit CInventory(const CInventoryRules& rules = kNewCharacterRules);
    ~CInventory();
    CInventory(const CInventory&) = delete;
    CInventory& operator=(const CInventory&) = delete;

    const CInventoryRules& Rules() const { return m_rules; }
    const CInventoryTree& Tree() const { return m_tree; }

    // Where refusals go while not quiet: (text, caption).
    std::function<void(const CString& text, const CString& caption)> m_refusalSink;
    // Asks how many of a stack to move: (prompt, count) -> 0 to count. Unset:
    // the whole stack moves.
    std::function<int(const CString& prompt, int count)> m_askHowMany;

    // --- Showing and storing -------------------------------------------------

    // Everything the page does when it is shown, after the sheet has set the
    // character values: copies the record's lines and items and builds the
    // tree. The engine keeps the record: under rules that take the values
    // from the record, worn items write the abilities they raise into it.
    void Fill(CCharRecord& record);
    // What Fill puts on and readies, and the armour class it gives, without
    // the rest of the page: the worn and readied sections of `record`'s
    // stored lines rebuilt with the items they name. The values are read
    // from `values`, and worn items write the abilities they raise into it,
    // as Fill does in its record. Lines that name more of an item than the
    // record holds are not evened out against the purchases as Fill does.
    void FillWorn(const CCharRecord& record, CCharRecord& values);
    void SetSavedLines(const CStringArray& lines);
    void CopyItems(const CCharRecord& record);
    // Copies only the items `wanted` accepts, in the same order.
    void CopyItems(const CCharRecord& record, const std::function<bool(const CID&)>& wanted);
    void BuildTree();
    // Each takes the counts of the stored lines by name (CountSavedLines).
    void PlaceMoney(std::unordered_map<std::string, int>& saved);
    void PlacePurchases(std::unordered_map<std::string, int>& saved);
    void MarkUnownedLines();
    void RemoveSurplusFromLines();
    NodeId InsertLineUnder(const CString& line, NodeId parent);
    void RebuildFromLines();
    // Writes the arrangement, the item marks and lists, the armour class and
    // the readied THAC0 values into the record. The engine keeps its item
    // copies, so a second call writes the same record.
    void StoreToRecord(CCharRecord& record);
    // What a sheet takes into the record when it gathers the character: the
    // worn and readied lists with the first weapon's use, and the two readied
    // weapons with the names the page shows.
    void StoreCarriedLists(CCharRecord& record) const;
    void StoreReadiedWeapons(CCharRecord& record, const CString& firstName,
                             const CString& secondName) const;

    // --- Labels ---------------------------------------------------------------

    BOOL IsNumericItemName(const CString& label) const;
    // The count of a label, 0 when it shows none (callers read 0 as 1).
    int LabelCount(const CString& label) const;
    CString StripCount(const CString& label) const;
    BOOL IsPieceItem(const CString& name, NodeId parent) const;
    int CountInSavedLines(const CString& name) const;
    // The first item copy whose trimmed name equals the trimmed name; null when none.
    CID* FindItem(const CString& name) const;
    // The item of a label: its count stripped.
    CID* FindLabelItem(const CString& label) const { return FindItem(StripCount(label)); }
    // The picture of an item's kind word (lower case) and magic flag: the
    // magic picture gives way to armour, weapons, shields, helmets, books and money.
    static int ImageFor(const CString& kind, int magical);

    // --- Weights, containers, animals and holders ----------------------------

    float GetLabelWeight(const CString& label) const;
    float GetNodeWeight(const CString& label) const;
    // Weight of everything below the node, left in m_contentsWeight too.
    float SumContents(NodeId node);
    // The weight a worn item does not add to the load (one unit's).
    float GetClothingWeight(const CString& label) const;
    BOOL IsContainer(const CString& label) const;
    BOOL IsTack(const CString& label) const;
    BOOL AnimalCanCarry(const CString& name) const;
    float GetAnimalCapacity(const CString& name) const;
    float GetItemCapacity(const CString& label) const;
    void SetHolderCapacity(NodeId node);
    BOOL HolderFits(const CString& holder, const CString& moved, NodeId dragged) const;
    BOOL HolderHasRoom(NodeId holder, const CString& moved, NodeId dragged, NodeId placed) const;
    int GetHandsNeeded(const CString& label) const;
    // Whether a node lies inside a magic container (the node's own text not tested).
    BOOL InMagicContainer(NodeId node) const;
    // The first child of m_hDropTarget whose label without its count is the
    // name, and its count (0 when none).
    NodeId FindChild(const CString& name) const;
    int GetChildCount(const CString& name) const;

    // --- Moves ----------------------------------------------------------------

    // Whether a node may be dragged at all; refuses a child of the fixed
    // categories with a message.
    BOOL CanBeginDrag(NodeId node);
    // Drops `dragged` on `target` (kNone: empty space). True when the tree changed.
    BOOL Drop(NodeId dragged, NodeId target);
    CString HowManyPrompt(int count, const CString& name) const;
    int AskHowMany(int count, const CString& name);
    void CopySubtree(NodeId from, NodeId to);
    BOOL CheckDrop(const CString& moved, NodeId dragged, NodeId placed);
    // The node the last allowed drop made; kNone after a refusal.
    NodeId m_hLastMoved = kNone;

    // --- Readying -------------------------------------------------------------

    BOOL ReadyWeapon(const CString& label);
    BOOL SetCarriedFlag(const CString& label, int flag);
    BOOL SetReadiedFlag(const CString& label, int flag);
    void CollectReadiedLines();
    BOOL IsWeaponLabel(const CString& label) const;
    void SetWeaponProficiencies(const CStringArray& list);
    void SetWeaponSpecializations(const CStringArray& list);
    void SetBaseMissileThac0(int value) { m_baseMissileThac0 = value; }
    void SetBaseMeleeThac0(int value) { m_baseMeleeThac0 = value; }
    void SetRace(const CString& race) { m_strRace = race; }
    void SetStrengthDamageBonus(int value) { m_strengthDamageBonus = value; }
    // Refreshes m_display: the eight weapon values and the armour class.
    void UpdateWeaponDisplays();

    // --- Wearing and armour class ---------------------------------------------

    BOOL CanWear(const CString& label);
    void PutOn(const CString& label);
    void TakeOff(const CString& label);
    void UpdateArmorClass();
    // The armour class the record keeps: the worked-out class within -10 to 10.
    int RecordArmorClass() const { return std::clamp(m_armorClass, -10, 10); }
    void ApplyWornItemAC(const CString& label);
    BOOL IsArmorPiece(const CString& label);
    // Takes back the armour class (and a cloak's saving-throw bonuses) of the
    // first worn item whose label contains the name.
    void CancelProtectionItem(const char* name);
    void ApplyDexterityToAC();

    // --- Worn abilities (rules that take the values from the record) ----------

    // Brings the record's abilities back to what the character has without
    // worn items, then raises them by the worn items, keeping what each adds
    // in the record's worn adjustments; the attack values follow.
    void ApplyAbilityItems();
    void AdjustForStrength(int oldStrength, int oldExceptional, int newStrength,
                           int newExceptional);
    void AdjustForDexterity(int oldDexterity, int newDexterity);

    // --- Page state -----------------------------------------------------------

    // While set, refusals are not shown (they still happen).
    int m_bQuiet = 1;

    // Character values set by the sheet before the page is shown.
    int m_strength = 0;
    int m_exceptionalStrength = 0;
    int m_baseMove = 12;
    int m_dexterity = 0;
    int m_dexArmorClass = 10;
    int m_armorClass = 10;
    int m_platinum = 0;
    int m_gold = 0;
    int m_electrum = 0;
    int m_silver = 0;
    int m_copper = 0;
    // Read from the record at a fill when the rules say so.
    int m_constitution = 0;
    int m_intelligence = 0;
    int m_wisdom = 0;
    int m_charisma = 0;
    // Page 0's dual-class marker and class code (-1: not given).
    int m_bDualClassPending = 0;
    int m_classCode = -1;
    int m_bWizardGroup = 0;
    int m_bWarriorGroup = 0;
    int m_bPriestGroup = 0;
    int m_bRogueGroup = 0;
    int m_bRanger = 0;
    CString m_strRace;
    int m_strengthDamageBonus = 0;
    int m_baseMissileThac0 = 20;
    int m_baseMeleeThac0 = 20;
    CStringArray m_weaponProficiencies;
    CStringArray m_weaponSpecializations;
    // The record's weapon proficiency and specialization item ids.
    int m_weaponProfIds[20] = {};
    int m_weaponSpecIds[20] = {};

    // The two readied-weapon slots. Use: -1 none, 0 missile, 1 melee, 2 both.
    CString m_strPrimaryWeapon = "None";
    CString m_strOffhandWeapon = "None";
    float m_primaryWeaponWeight = 0;
    float m_offhandWeaponWeight = 0;
    int m_primaryMeleeThac0 = 0;
    int m_primaryMissileThac0 = 0;
    int m_offhandMeleeThac0 = 0;
    int m_offhandMissileThac0 = 0;
    int m_primaryMissileDamage = 0;
    int m_primaryMeleeDamage = 0;
    int m_primarySpeed = 0;
    int m_primaryUse = -1;
    int m_offhandMissileDamage = 0;
    int m_offhandMeleeDamage = 0;
    int m_offhandSpeed = 0;
    int m_offhandUse = -1;
    int m_readiedCount = 0;
    int m_readiedHands = 0;

    // What is worn.
    int m_ringsWorn = 0;
    int m_bHeavyArmor = 0;
    int m_bMagicArmor = 0;
    int m_bBuckler = 0;
    int m_shieldHands = 0;
    int m_shoesWorn = 0;
    int m_glovesWorn = 0;
    int m_robesWorn = 0;
    int m_armorWorn = 0;
    int m_helmetsWorn = 0;
    int m_shieldsWorn = 0;
    int m_cloaksWorn = 0;
    int m_bracersWorn = 0;
    float m_wornArmorWeight = 0;
    CString m_strWornArmor;
    // Protection items among the worn ones, found by the armour class.
    int m_bBracersOfDefense = 0;
    int m_bCloakOfProtection = 0;
    std::vector<int> m_ringBonuses;
    // Saving-throw bonuses of the worn items, in the record's order
    // (paralyzation, rod, petrification, breath weapon, spell): what the
    // items give, and what counts once a cancelled cloak is taken off.
    int m_itemSaveBonuses[5] = {};
    int m_saveBonuses[5] = {};

    // Lists the sheet hands to the record.
    CStringArray m_carryListA;
    CStringArray m_wornItemNames;
    CStringArray m_wornItemLines;
    CStringArray m_readiedItemLines;
    CStringArray m_readiedItemNames;

    // The stored arrangement, and counts it holds beyond what is owned.
    CStringArray m_savedLines;
    CStringArray m_surplusLines;

    // Weights in pounds.
    float m_carriedWeight = 0;
    float m_newCarriedWeight = 0;
    float m_movedWeight = 0;
    float m_movedLoad = 0;
    float m_targetContents = 0;
    float m_labelWeight = 0;
    float m_contentsWeight = 0;

    // The node a drop goes to; the namesake lookups search its children.
    NodeId m_hDropTarget = kNone;
    // The headers.
    NodeId m_hAnimals = kNone;
    NodeId m_hFood = kNone;
    NodeId m_hCarried = kNone;
    NodeId m_hReadied = kNone;
    NodeId m_hStored = kNone;
    NodeId m_hWorn = kNone;
    NodeId m_hServices = kNone;
    NodeId m_hTransport = kNone;

    // The item copies the engine owns: armour, weapons, equipment, magic
    // items, then the spell books; the four lists point into it.
    std::vector<std::unique_ptr<CID>> m_allItems;
    std::vector<CID*> m_armor;
    std::vector<CID*> m_weapons;
    std::vector<CID*> m_equipment;
    std::vector<CID*> m_magicItems;

    CInventoryDisplay m_display;

private:
    void Refuse(const char* text, const char* caption) const;
    // The character values of the record the page is filled from.
    void ReadRecordValues(CCharRecord& record);
    // The headers alone, nothing readied, worn or carried.
    void ResetTree();
    // Puts on what the worn section holds, raises the abilities by it and
    // works out the armour class and the weapon values.
    void PutOnWornItems();
    NodeId Header(const char* text) const { return m_tree.FindHeader(text); }
    // Every name of the stored lines with its count, as CountInSavedLines adds them.
    std::unordered_map<std::string, int> CountSavedLines() const;
    BOOL IsCarriedCategory(const CString& category) const;
    // A node bought into a category where it stays.
    BOOL IsFixedNode(NodeId node) const;
    // The image of a kind word (lower case); the callers decide about magic.
    static int ImageForKind(const CString& kind);
    // Frees the readied slot of a weapon leaving "Items Readied".
    void FreeReadiedSlot(const CString& moved, NodeId dragged);
    void ClearOffhandSlot();
    // Puts on (step 1) or takes off (step -1) what a label names.
    void CountWorn(const CString& label, int step);
    struct Slot;
    Slot Primary();
    Slot Offhand();
    void ApplyTwoWeaponPenalties(int sign);
    BOOL RangerExempt() const;
    void ResetReadiedSlots();
    void ResetWornState();

    // Under the inventory's rules, a catalogue item's category and picture.
    void PlaceByPicture(CID& item, const CString& kind, CString& category, int& image,
                        bool& onPerson) const;
    // The marks an accepted drop sets under rules that mark every drop.
    void MarkDrop(const CString& moved, const CString& sourceCategory,
                  const CString& targetCategory);
    // Writes the worn items' saving-throw bonuses into the record's saves.
    void StoreSaves(CCharRecord& record);

    const CInventoryRules& m_rules;
    CCharRecord* m_record = nullptr;
    CInventoryTree m_tree;
    // The first item copy of each trimmed name, rebuilt when the copies change.
    // Looked up by views of names, so that a look-up copies nothing.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>()(name);
        }
    };
    mutable std::unordered_map<std::string, CID*, NameHash, std::equal_to<>> m_itemIndex;
    mutable std::vector<const CID*> m_indexedItems;
    // The node a drop has just inserted while its rules run.
    NodeId m_hPlaced = kNone;
};
