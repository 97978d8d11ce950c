/*
 * Fills a treasure type's chances, quantities and magic settings from a built-in table with one
 * row per letter. The letter setters pass their position to SetType, which writes the chosen row
 * over all the fields, so nothing of an earlier fill remains. Indexes outside the table take an
 * empty row through the same path. No dice are thrown here; the fields merely describe what a
 * later roll may yield.
 */
#include "treasure/engine/treasure_type.h"

#include <array>

namespace {

// One preset as its table row reads: chance, minimum and maximum per kind.
struct Amount {
    // The order chance, minimum, maximum is what the table rows rely on, since they are filled by
    // position.
    int chance = 0;
    int min = 0;
    int max = 0;
};

// Powers of two, so that one row could combine several; the rows below set at most one each.
// SetType splits them into separate fields.
enum Flag {
    kNoFlag = 0,
    kArmorOrWeaponOnly = 1,
    kExtraPotion = 2,
    kExtraScroll = 4,
    kNoWeapons = 8
};

// The rows are written by position, so a field inserted or moved here shifts the numbers in the
// whole table. New fields are best placed at the end, where their default fills the existing rows.
struct Preset {
    Amount copper, silver, gold, platinum, gems, art;
    int magicChance = 0;
    int anyItems = 0;
    int flags = kNoFlag;
    // Fixed ranges apart from the magic chance: S gives 1 to 8 potions, X exactly 2, and T gives 1
    // to 4 scrolls.
    int potionsMin = 0, potionsMax = 0;
    int scrollsMin = 0, scrollsMax = 0;
};

// Marks a kind of treasure that the type does not hold.
constexpr Amount no{0, 0, 0};

// The presets A to Z: copper, silver, gold, platinum, gems, art objects,
// magic chance, any-kind items, flags, potions min-max, scrolls min-max.
// clang-format off
const std::array<Preset, 26> kPresets = {{
    /* A */ {{25, 1000, 3000}, {30, 200, 2000}, {40, 1000, 6000}, {35, 300, 1800}, {60, 10, 40}, {50, 2, 12}, 30, 3, kNoFlag, 0, 0, 0, 0},
    /* B */ {{50, 1000, 6000}, {25, 1000, 3000}, {25, 200, 2000}, {25, 100, 1000}, {30, 1, 8}, {20, 1, 4}, 10, 1, kArmorOrWeaponOnly, 0, 0, 0, 0},
    /* C */ {{20, 1000, 10000}, {30, 1000, 6000}, no, {10, 100, 600}, {25, 1, 6}, {20, 1, 3}, 10, 2, kNoFlag, 0, 0, 0, 0},
    /* D */ {{10, 1000, 6000}, {15, 1000, 10000}, {50, 1000, 3000}, {15, 100, 600}, {30, 1, 10}, {25, 1, 6}, 15, 2, kExtraPotion, 0, 0, 0, 0},
    /* E */ {{5, 1000, 6000}, {25, 1000, 10000}, {25, 1000, 4000}, {25, 300, 1800}, {15, 1, 12}, {10, 1, 6}, 25, 3, kExtraScroll, 0, 0, 0, 0},
    /* F */ {no, {10, 3000, 18000}, {40, 1000, 6000}, {15, 1000, 4000}, {20, 2, 20}, {10, 1, 8}, 30, 5, kNoWeapons, 0, 0, 0, 0},
    /* G */ {no, no, {50, 2000, 20000}, {50, 1000, 10000}, {30, 3, 18}, {25, 1, 6}, 35, 5, kNoFlag, 0, 0, 0, 0},
    /* H */ {{25, 3000, 18000}, {40, 2000, 20000}, {55, 2000, 20000}, {40, 1000, 8000}, {50, 3, 30}, {50, 2, 20}, 15, 6, kNoFlag, 0, 0, 0, 0},
    /* I */ {no, no, no, {30, 100, 600}, {55, 2, 12}, {50, 2, 8}, 15, 1, kNoFlag, 0, 0, 0, 0},
    /* J */ {{100, 3, 24}, no, no, no, no, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* K */ {no, {100, 3, 18}, no, no, no, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* L */ {no, no, no, {100, 2, 12}, no, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* M */ {no, no, {100, 2, 8}, no, no, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* N */ {no, no, no, {100, 1, 6}, no, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* O */ {{100, 10, 40}, {100, 10, 30}, no, no, no, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* P */ {no, {100, 10, 60}, no, {100, 1, 20}, no, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* Q */ {no, no, no, no, {100, 1, 4}, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* R */ {no, no, {100, 2, 20}, {100, 10, 60}, {100, 2, 8}, {100, 1, 3}, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* S */ {no, no, no, no, no, no, 0, 0, kNoFlag, 1, 8, 0, 0},
    /* T */ {no, no, no, no, no, no, 0, 0, kNoFlag, 0, 0, 1, 4},
    /* U */ {no, no, no, no, {90, 2, 16}, {80, 1, 6}, 70, 1, kNoFlag, 0, 0, 0, 0},
    /* V */ {no, no, no, no, no, no, 100, 2, kNoFlag, 0, 0, 0, 0},
    /* W */ {no, no, {100, 5, 30}, {100, 1, 8}, {60, 2, 16}, {50, 1, 8}, 60, 2, kNoFlag, 0, 0, 0, 0},
    /* X */ {no, no, no, no, no, no, 0, 0, kNoFlag, 2, 2, 0, 0},
    /* Y */ {no, no, {100, 200, 1200}, no, no, no, 0, 0, kNoFlag, 0, 0, 0, 0},
    /* Z */ {{100, 100, 300}, {100, 100, 400}, {100, 100, 600}, {100, 100, 400}, {55, 1, 6}, {50, 2, 12}, 50, 3, kNoFlag, 0, 0, 0, 0},
}};
// clang-format on

void Store(const Amount& amount, int& chance, int& max, int& min) {
    // The parameters run chance, maximum, minimum, like the fields of the class, while Amount and
    // the table put the minimum first. They are all plain ints, so a swapped pair would compile
    // unnoticed. For copper of type A this stores 25, 3000 and 1000.
    chance = amount.chance;
    max = amount.max;
    min = amount.min;
}

} // namespace

void CTreasureType::CopyFrom(const CTreasureType& other) {
    *this = other;
}

void CTreasureType::SetType(int index) {
    // The range is tested before the cast, because a negative index would become a huge position
    // as an unsigned number. The default Preset holds zeros throughout, so a bad index needs no
    // branch of its own.
    const Preset p =
        index >= 0 && index < 26 ? kPresets[static_cast<std::size_t>(index)] : Preset{};
    Store(p.copper, m_copperChance, m_copperMax, m_copperMin);
    Store(p.silver, m_silverChance, m_silverMax, m_silverMin);
    Store(p.gold, m_goldChance, m_goldMax, m_goldMin);
    Store(p.platinum, m_platinumChance, m_platinumMax, m_platinumMin);
    Store(p.gems, m_gemChance, m_gemMax, m_gemMin);
    Store(p.art, m_artChance, m_artMax, m_artMin);
    m_magicChance = p.magicChance;
    m_anyMagicCount = p.anyItems;
    // The masked value is the flag's own bit, not 1, so it is turned into 0 or 1 before it is
    // stored. For type E the mask with kExtraScroll gives 4 and the field gets 1.
    m_noWeapons = (p.flags & kNoWeapons) ? 1 : 0;
    m_extraPotion = (p.flags & kExtraPotion) ? 1 : 0;
    m_extraScroll = (p.flags & kExtraScroll) ? 1 : 0;
    m_armorOrWeaponOnly = (p.flags & kArmorOrWeaponOnly) ? 1 : 0;
    m_potionsMin = p.potionsMin;
    m_potionsMax = p.potionsMax;
    m_scrollsMin = p.scrollsMin;
    m_scrollsMax = p.scrollsMax;
}

// Indexes count from 0 here, while the treasure window numbers its types from 1: A is 0 here and 1
// there.
void CTreasureType::SetTypeA() {
    SetType(0);
}
void CTreasureType::SetTypeB() {
    SetType(1);
}
void CTreasureType::SetTypeC() {
    SetType(2);
}
void CTreasureType::SetTypeD() {
    SetType(3);
}
void CTreasureType::SetTypeE() {
    SetType(4);
}
void CTreasureType::SetTypeF() {
    SetType(5);
}
void CTreasureType::SetTypeG() {
    SetType(6);
}
void CTreasureType::SetTypeH() {
    SetType(7);
}
void CTreasureType::SetTypeI() {
    SetType(8);
}
void CTreasureType::SetTypeJ() {
    SetType(9);
}
void CTreasureType::SetTypeK() {
    SetType(10);
}
void CTreasureType::SetTypeL() {
    SetType(11);
}
void CTreasureType::SetTypeM() {
    SetType(12);
}
void CTreasureType::SetTypeN() {
    SetType(13);
}
void CTreasureType::SetTypeO() {
    SetType(14);
}
void CTreasureType::SetTypeP() {
    SetType(15);
}
void CTreasureType::SetTypeQ() {
    SetType(16);
}
void CTreasureType::SetTypeR() {
    SetType(17);
}
void CTreasureType::SetTypeS() {
    SetType(18);
}
void CTreasureType::SetTypeT() {
    SetType(19);
}
void CTreasureType::SetTypeU() {
    SetType(20);
}
void CTreasureType::SetTypeV() {
    SetType(21);
}
void CTreasureType::SetTypeW() {
    SetType(22);
}
void CTreasureType::SetTypeX() {
    SetType(23);
}
void CTreasureType::SetTypeY() {
    SetType(24);
}
// Z is the last row of the table; an index of 26 would clear the fields.
void CTreasureType::SetTypeZ() {
    SetType(25);
}
