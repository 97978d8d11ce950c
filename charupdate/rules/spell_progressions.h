#pragma once
// The spell progressions both wizards and the NPC generator read: wizard and
// bard spells per day, the two Intelligence limits of a wizard's book, and
// the priest, paladin and ranger slots with the Wisdom bonus spells. Spell
// levels count from 1; every look-up clamps its class level and score, and a
// spell level outside a table gives 0.

namespace charupdate {

inline constexpr int kWizardSpellLevels = 9;
inline constexpr int kPriestSpellLevels = 7;
// Intelligence 19 and above: no limit in practice.
inline constexpr int kNoSpellLimit = 9999;

// By wizard level 1 to 20.
int WizardSpellsPerDay(int wizardLevel, int spellLevel);
// By bard level 2 to 20; a bard below level 2 has none.
int BardSpellsPerDay(int bardLevel, int spellLevel);
// The highest spell level and the most spells known per level, by Intelligence 1 to 25.
int HighestWizardSpellLevel(int intelligence);
int MostSpellsPerLevel(int intelligence);

// Cleric or druid slots by priest level 1 to 20.
int PriestSpellSlots(int priestLevel, int spellLevel);
// A paladin's from level 9 and a ranger's from level 8, else none.
int PaladinSpellSlots(int paladinLevel, int spellLevel);
int RangerSpellSlots(int rangerLevel, int spellLevel);
// The bonus spells of Wisdom 13 to 25 (below 13: none).
int WisdomBonusSpells(int wisdom, int spellLevel);

} // namespace charupdate
