#pragma once
// The values the entry dialogs of the encounter generator accept, and the
// class texts a leader's class list offers: one table that the dialogs, the
// sample data and its checks read.

#include <array>

namespace encounters {

// Number appearing of a template, fewest and most. No encounter holds more
// monsters of one kind, nor more of one leader.
inline constexpr int kMinAppearingLow = 0;
inline constexpr int kMaxAppearingHigh = 10000000;
// A leader's number appearing, fewest and most.
inline constexpr int kLeaderAppearingHigh = kMaxAppearingHigh;
// A leader's hit dice; also the most dice one creature's hit points are
// rolled with, whatever its monster record says.
inline constexpr int kHitDiceHigh = 1000;
// A leader's hit-dice bonus, either way.
inline constexpr int kHitDiceBonusHigh = 1000;
// A leader's level, each bound of its level ranges.
inline constexpr int kLevelHigh = 10000;
// A leader's experience value.
inline constexpr int kLeaderXpHigh = 10000000;
// A leader's treasure gold pieces.
inline constexpr int kLeaderGoldHigh = 1000000000;
// A template item's numbers: fewest, most and per how many monsters.
inline constexpr int kItemNumberHigh = 1000000;
// Gold pieces of a template's treasure.
inline constexpr int kTemplateGoldHigh = 1000000;
// Odds of a template item and of a weapon row, in percent.
inline constexpr int kPercentLow = 0;
inline constexpr int kPercentHigh = 100;
// A leader's adjusted armour class.
inline constexpr int kLeaderArmorClassLow = -99;
inline constexpr int kLeaderArmorClassHigh = 10;
// A THAC0: a special monster's, -99 to 20; a leader's, 0 (its monster's) to 20.
inline constexpr int kThac0Low = -99;
inline constexpr int kThac0High = 20;
// The longest name of a special monster (and so of a template's leader).
inline constexpr int kLeaderNameLength = 100;
// An encounter item's name, count and gold value (the Item Detail dialog);
// a template's item names and generated counts are held to them.
inline constexpr int kItemNameLength = 40;
inline constexpr int kEncounterItemHigh = 9999999;

// The classes and multi-classes of a leader's class list.
inline constexpr std::array<const char*, 31> kLeaderClasses = {"Fighter",
                                                               "Paladin",
                                                               "Ranger",
                                                               "Cleric",
                                                               "Druid",
                                                               "Thief",
                                                               "Bard",
                                                               "Mage",
                                                               "Abjurer",
                                                               "Conjurer",
                                                               "Diviner",
                                                               "Enchanter",
                                                               "Illusionist",
                                                               "Invoker",
                                                               "Necromancer",
                                                               "Transmuter",
                                                               "Fighter/Cleric",
                                                               "Fighter/Druid",
                                                               "Fighter/Thief",
                                                               "Fighter/Mage",
                                                               "Cleric/Ranger",
                                                               "Cleric/Mage",
                                                               "Druid/Mage",
                                                               "Mage/Thief",
                                                               "Fighter/Mage/Cleric",
                                                               "Fighter/Mage/Druid",
                                                               "Fighter/Mage/Thief",
                                                               "Fighter/Illusionist",
                                                               "Cleric/Thief",
                                                               "Cleric/Illusionist",
                                                               "Illusionist/Thief"};

// The catalogue categories of a leader's lists, in the order of the
// dialog's category box: wizard spells, weapons, magic weapons (treasure
// table 17), armour, magic armour (treasure table 0), equipment, priest
// spells.
inline constexpr std::array<int, 7> kLeaderCategories = {882, 881, 17, 880, 0, 887, 885};

} // namespace encounters
