#pragma once
// CInventoryRules: what the inventory engine does differently for the items of
// a character being made and for those of a character being updated. Each
// wizard's carrying page runs the engine with its own set.

class CInventory;

struct CInventoryRules {
    // One kind of coin: its tree name and the engine's count of it.
    struct Coin {
        const char* name;
        int CInventory::*count;
    };
    // Where a filling puts a catalogue item the stored lines do not hold:
    // by its kind word (a magic item always shows the magic picture), or by
    // its picture, where the magic picture gives way to armour, weapons,
    // shields, helmets and books, and books are stored.
    enum class Placement { kByKind, kByPicture };
    // How a weapon is readied: the new character's rule (a to-hit bonus only
    // for a small blade of the first weapon's weight), or the update's (the
    // bonus by the weapon's use, staves, wands and rods readied, the Human
    // class penalty).
    enum class ReadyRule { kNewCharacter, kUpdate };

    const Coin* coins;
    int coinKinds;
    // Where the coins and the spell-book items land when the tree is filled.
    const char* coinCategory;
    const char* spellBookCategory;
    // Whether a moved node and the rest of a split stack are inserted sorted
    // (else as the last child).
    bool sortMovedNodes;
    // Whether a loose line placed from stored lines always shows its count
    // (else only above 1 or for a piece item).
    bool alwaysCountLooseLines;
    Placement placement;
    // The book kind (number 3) a placed spell-book item keeps.
    int spellBookKind;
    // The highest base melee THAC0 the write-back keeps (the lowest is 1).
    int baseMeleeThac0Limit;
    // Whether every accepted drop marks the moved item's place and readiness
    // (else only leaving "Items Readied" clears its readied mark).
    bool markEveryDrop;
    // Whether Strength 19 to 25 take their own movement rows (else the row
    // of 18/00).
    bool ownHighStrengthRows;
    // Whether a filling reads the abilities and coins from the record, and
    // worn items raise the record's abilities and saving throws.
    bool valuesFromRecord;
    ReadyRule readyRule;
    // Whether the item copies get the update pages' mends by name (weapon
    // damage, dwarven plate, the magic items' fields) and spell books start stored.
    bool mendsCopies;
};

// The rules of the new-character wizard: three coins and the spell books into
// "Items Carried", moved nodes sorted, loose lines counted above 1 or for
// piece items.
extern const CInventoryRules kNewCharacterRules;

// The rules of the update wizard: five coins and the spell books into "Items
// Stored", moved nodes last, loose lines always counted, items placed by
// their pictures, the worn items' abilities and saves kept in the record.
extern const CInventoryRules kUpdateRules;
