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
};

// The rules of the new-character wizard: three coins and the spell books into
// "Items Carried", moved nodes sorted, loose lines counted above 1 or for
// piece items.
extern const CInventoryRules kNewCharacterRules;
