#pragma once
// The priest spell page without its windows. A character with a Cleric or
// Druid class memorises on the priest side; a paladin of level 9 or more or
// a ranger of level 8 or more on the warrior side. Each side has its spell
// levels and slots (by class level, and on the priest side by Wisdom too),
// one list of lines per spell level filled from the built-in spell table
// (by the spheres the class may use) and from the user's custom priest
// spells, and memorised totals that the slots limit. A line reads "%2d %s":
// how often the spell is memorised, and its name.
//
// The character record keeps the memorised spells as catalogue records
// (number 3 the count, number 4 the level; a custom spell also number 12
// and its description as String A); a side puts them on its lines when
// the page is shown and collects them from its lines when it is hidden.

#include "charupdate/rules/spell_levels.h"
#include "charupdate/rules/spell_progressions.h"
#include "platform/core/collections.h"
#include "platform/core/cstring.h"

#include <array>
#include <memory>
#include <vector>

class CID;

// data/names/priest_spells.tsv as it stands, embedded at build time.
extern const char* const kPriestSpellsTsv;

namespace charupdate {

// What the sheet hands the page from the character data page.
struct PriestCaster {
    int priestLevel = 0; // the Cleric's or Druid's level, 0 without either
    int clericLevel = 0;
    int druidLevel = 0;
    int paladinLevel = 0;
    int rangerLevel = 0;
    int wisdom = 0;

    bool HasPriestSide() const { return clericLevel != 0 || druidLevel != 0; }
    bool HasWarriorSide() const { return paladinLevel > 8 || rangerLevel > 7; }
};

// "First-Level Spells" ... "Ninth-Level Spells" (index 0 to 8).
const char* SpellLevelName(int index);

struct SpellSlots {
    int levelCount = 0; // spell levels the side has (its chooser's entries)
    std::array<int, kSpellLevels> perLevel{};
};
SpellSlots PriestSideSlots(const PriestCaster& caster);
SpellSlots WarriorSideSlots(const PriestCaster& caster);

// Whose spheres a side lists.
enum class SphereRule { kNone, kCleric, kDruid, kPaladin, kRanger };
SphereRule PriestSideRule(const PriestCaster& caster);
SphereRule WarriorSideRule(const PriestCaster& caster);
bool SphereAdmits(SphereRule rule, int sphere, int spellLevel);

struct BuiltinPriestSpell {
    CString name;
    int level = 0;
    int sphere = 0;
};
// The spell page's rows of data/names/priest_spells.tsv, in file order.
const std::vector<BuiltinPriestSpell>& BuiltinPriestSpellTable();

// A custom priest spell of the user's store.
struct CustomPriestSpell {
    CString name;
    int level = 0;
    CString description;
};
// The store's spells in the index's order; a spell whose file cannot be
// read is left out (its level is unknown).
std::vector<CustomPriestSpell> ReadCustomPriestSpells();

struct PriestSpellLine {
    int count = 0;
    CString name;
    int level = 0;
    bool custom = false; // filled from the custom store
    CString description; // a custom spell's
    // "%2d %s".
    CString Text() const;
};

class CPriestSpellSide {
public:
    // Slots and spell levels anew; the memorised totals stay.
    void SetSlots(const SpellSlots& levels) { m_slots = levels; }
    // Every list emptied and filled with count 0: the built-in spells the
    // rule admits, then the custom spells, each spell level the side has.
    void Fill(SphereRule rule, const std::vector<CustomPriestSpell>& custom);
    // The chosen level (its chooser's index): its slots become the limit.
    void ChooseLevel(int index);
    // One more memorisation of line `line` at level index `index`; false
    // when the level's slots are full.
    bool Memorize(int index, int line);
    // One less; false (nothing changed) at count 0.
    bool Cast(int index, int line);
    // The record's memorised spells onto the lines (count above 0, level 1
    // to 9, a line of that name not yet memorised); the totals follow the lines.
    void Apply(const CObArray& memorized);
    // The lines memorised at least once, level by level, as new records.
    std::vector<std::unique_ptr<CID>> Collect() const;

    const SpellSlots& Slots() const { return m_slots; }
    int CurrentSlots() const { return m_nCurrentSlots; }
    int Total(int index) const;
    const std::vector<PriestSpellLine>& Lines(int index) const;

private:
    bool ValidLine(int index, int line) const;

    SpellSlots m_slots;
    std::array<int, kSpellLevels> m_totals{};
    int m_nCurrentSlots = 0;
    std::array<std::vector<PriestSpellLine>, kSpellLevels> m_lists;
};

} // namespace charupdate
