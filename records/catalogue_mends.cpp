/*
 * Corrects fields of a catalogue record when its name contains, or equals, known words, and
 * chooses an armour sale line's picture key in the same way. The weapon mend walks a list of full
 * names joined from two small tables on first use; the armour mends test fixed names, and the
 * shop's mend runs the armour class mend first. A record whose name matches nothing keeps its
 * values.
 */
#include "records/catalogue_mends.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

// A magic weapon's name is "<before><bonus><after>"; each bonus gives the
// damage bonus of its index in kBonuses.
struct WeaponMend {
    // Joined with no separator, so the space before the bonus and the comma after it belong to
    // these texts.
    const char* before;
    const char* after;
    bool small;
    bool large;
    bool kind;
};

// Each value is the signed number plus one: "+3" gives 3 + 1 = 4 and "-1" gives 0.
constexpr std::array<std::pair<const char*, int>, 4> kBonuses = {{
    {"+1", 2},
    {"+2", 3},
    {"+3", 4},
    {"-1", 0},
}};

constexpr WeaponMend kWeaponMends[] = {
    {"Bullet ", ", Sling", true, true, false},
    {"Mace ", ", Footman's", true, false, false},
    {"Flail ", ", Footman's", true, false, false},
    {"Flail ", ", Horseman's", true, true, true},
    {"Military pick ", ", Footman's", true, false, false},
    {"Military pick ", ", Horseman's", true, false, false},
    {"Lance ", ", Heavy horse", true, false, false},
    {"Morning Star ", "", false, true, false},
    {"Polearm, Partisan ", "", false, true, false},
    {"Polearm, Spetum ", "", true, false, false},
};

constexpr int kHorsemansFlailKind = 28;

BOOL Contains(const CString& text, const char* part) {
    return text.Find(part) >= 0;
}

// Each mend with each bonus, in the order they are tried: the names are
// joined once, not for every weapon mended.
struct WeaponMendName {
    std::string name;
    const WeaponMend* mend;
    int value;
};

// Built on the first call and kept: 10 mends with 4 bonuses make 40 names. The pointers into
// kWeaponMends stay good because that table lives as long as the program.
const std::vector<WeaponMendName>& WeaponMendNames() {
    static const std::vector<WeaponMendName> names = [] {
        std::vector<WeaponMendName> list;
        for (const WeaponMend& mend : kWeaponMends)
            for (const auto& [bonus, value] : kBonuses)
                list.push_back({std::string(mend.before) + bonus + mend.after, &mend, value});
        return list;
    }();
    return names;
}

} // namespace

void MendWeaponDamage(CID& weapon, BOOL withKind) {
    const CString name = weapon.GetName();
    // "Flail +2, Horseman's" sets both bonuses to 3, and the kind to 28 if withKind is set. The
    // walk doesn't stop at a match, so a later matching name would overwrite an earlier one.
    for (const auto& [text, mend, value] : WeaponMendNames()) {
        if (!Contains(name, text.c_str()))
            continue;
        if (mend->small)
            weapon.m_nSmallDamageBonus = value;
        if (mend->large)
            weapon.m_nLargeDamageBonus = value;
        if (mend->kind && withKind)
            weapon.m_nWeaponProfCode = kHorsemansFlailKind;
    }
}

void MendArmorClass(CID& armour) {
    if (Contains(armour.GetName(), "Dwarven Plate Mail"))
        armour.m_nArmorClass = 2;
}

void MendArmorForSale(CID& armour) {
    MendArmorClass(armour);
    const CString name = armour.GetName();
    // These names must match whole, unlike the test in MendArmorClass: "Dwarven Plate Mail +1"
    // gets armour class 2 there but keeps its m_nMagical here.
    for (const char* plain :
         {"Sea Elf Scale Mail", "Dwarven Plate Mail", "Gnomish Workman's Leather", "Coin Armor"})
        if (name == plain)
            armour.m_nMagical = 0;
}

int ArmorSaleLineKey(const CString& line, int id) {
    const BOOL blending = Contains(line, "Blending");
    if (Contains(line, "Spiked") && !blending)
        return 604;
    if (Contains(line, "Dwarven Plate Mail") && !blending)
        return 605;
    return id;
}
