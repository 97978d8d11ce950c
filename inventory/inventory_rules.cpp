#include "inventory/inventory_rules.h"

#include "inventory/inventory.h"

namespace {
const CInventoryRules::Coin kNewCharacterCoins[] = {
    {"Gold Piece(s)", &CInventory::m_gold},
    {"Silver Piece(s)", &CInventory::m_silver},
    {"Copper Piece(s)", &CInventory::m_copper},
};
} // namespace

const CInventoryRules kNewCharacterRules = {
    kNewCharacterCoins, 3, "Items Carried", "Items Carried", true, false,
};
