#pragma once
// Pinned random numbers for tests: the next calls of rand() return the
// scripted values in turn (each taken modulo 32768), then the generator's
// again (through vyx::SetRandomScript).

#include "platform/core/random.h"

#include <cstddef>
#include <vector>

namespace vyx {
// Replaces what is left of the script with these values.
void ScriptRandom(std::vector<int> values);
// Values of the script not yet used.
std::size_t ScriptedRandomLeft();
} // namespace vyx
