/*
 * Defines the two constant rule sets the inventory engine reads, one with three coins and one with
 * five. Each coin entry joins a tree label to a pointer to a CInventory counter, so a loop over a
 * table can reach the counters without naming them.
 */
#include "inventory/inventory_rules.h"

#include "inventory/inventory.h"

namespace {
const CInventoryRules::Coin kNewCharacterCoins[] = {
    {"Gold Piece(s)", &CInventory::m_gold},
    {"Silver Piece(s)", &CInventory::m_silver},
    {"Copper Piece(s)", &CInventory::m_copper},
};
// Each name holds "Piece(s)", the substring by which IsCoins tells coins from items.
const CInventoryRules::Coin kUpdateCoins[] = {
    {"Platinum Piece(s)", &CInventory::m_platinum}, {"Gold Piece(s)", &CInventory::m_gold},
    {"Electrum Piece(s)", &CInventory::m_electrum}, {"Silver Piece(s)", &CInventory::m_silver},
    {"Copper Piece(s)", &CInventory::m_copper},
};
} // namespace

// coinKinds has to equal the length of the table in coins, because the pointer carries no length.
const CInventoryRules kNewCharacterRules = {
    .coins = kNewCharacterCoins,
    .coinKinds = 3,
    .coinCategory = "Items Carried",
    .spellBookCategory = "Items Carried",
    .sortMovedNodes = true,
    .alwaysCountLooseLines = false,
    .placement = CInventoryRules::Placement::kByKind,
    .spellBookKind = 1,
    .baseMeleeThac0Limit = 20,
    .markEveryDrop = false,
    .ownHighStrengthRows = false,
    .valuesFromRecord = false,
    .readyRule = CInventoryRules::ReadyRule::kNewCharacter,
    .mendsCopies = false,
};

const CInventoryRules kUpdateRules = {
    .coins = kUpdateCoins,
    .coinKinds = 5,
    .coinCategory = "Items Stored",
    .spellBookCategory = "Items Stored",
    .sortMovedNodes = false,
    .alwaysCountLooseLines = true,
    .placement = CInventoryRules::Placement::kByPicture,
    .spellBookKind = 0,
    .baseMeleeThac0Limit = 25,
    .markEveryDrop = true,
    .ownHighStrengthRows = true,
    .valuesFromRecord = true,
    .readyRule = CInventoryRules::ReadyRule::kUpdate,
    .mendsCopies = true,
};
