/*
 * Keeps the one registered picker in a function-local static, built on first use, so it can be
 * registered during static initialisation.
 */
#include "treasure/monster_pick.h"

namespace {
MonsterTreasurePicker& Picker() {
    static MonsterTreasurePicker picker;
    return picker;
}
} // namespace

void RegisterMonsterTreasurePicker(MonsterTreasurePicker picker) {
    Picker() = std::move(picker);
}

bool HasMonsterTreasurePicker() {
    return static_cast<bool>(Picker());
}

std::array<int, 26> PickMonsterTreasure() {
    return Picker() ? Picker()() : std::array<int, 26>{};
}
