#pragma once
// "Roll by monster" asks the monster browser, in its treasure-pick mode, for
// the treasure-letter counts of the monsters the user picks. The browser is
// registered here by the program at start-up; tests register a script.

#include <array>
#include <functional>

// The summed treasure-letter counts (0 = A) of the monsters picked; all 0
// when none was picked. Runs the browser modally, without a parent.
using MonsterTreasurePicker = std::function<std::array<int, 26>()>;

// Replaces the registered picker; an empty one removes it.
void RegisterMonsterTreasurePicker(MonsterTreasurePicker picker);
// True when a picker is registered.
bool HasMonsterTreasurePicker();
// The registered picker's counts (all 0 without one).
std::array<int, 26> PickMonsterTreasure();
