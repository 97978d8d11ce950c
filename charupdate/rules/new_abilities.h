#pragma once
// What a character gains with new levels: for each class, pairs of a level
// and a message (the program's strings 130 to 197), walked from the old
// level (exclusive) to the new one (inclusive). A single class takes its
// group's proficiency lists, multi-class characters the row of their
// combination, a fourth class its group's lists; then each slot's class list.

#include "charupdate/rules/advancement.h"

#include <utility>
#include <vector>

namespace charupdate {

inline constexpr int kFirstNewAbilityText = 130;
inline constexpr int kLastNewAbilityText = 197;
// The text of message `id` (130 to 197), or nullptr for an id without one.
const char* NewAbilityText(int id);

using AbilityList = std::vector<std::pair<int, int>>; // (level, message id)

// The class list of a class code, with its Intelligence or Wisdom pairs.
AbilityList ClassAbilities(int classCode, int intelligence, int wisdom);

// The message ids, in order, for the classes of the slots in use.
std::vector<int> NewAbilities(int classCount, const std::array<int, kSlots>& codes,
                              const std::array<int, kSlots>& oldLevels,
                              const std::array<int, kSlots>& newLevels, int intelligence,
                              int wisdom);

} // namespace charupdate
