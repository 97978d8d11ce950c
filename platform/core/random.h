#pragma once
// The programs' pseudo-random numbers: the classic 15-bit linear
// congruential generator (state * 214013 + 2531011, result bits 16 to 30,
// 0 to 32767), one per process. The layer provides rand() and srand()
// themselves, so every call in the programs uses this generator.

#include <cstdlib>
#include <vector>

inline constexpr int VYX_RAND_MAX = 0x7FFF;

namespace vyx {

// Seeds the generator (the same as srand).
void SeedRandom(unsigned int seed);
// Makes the next calls of rand() return these values in turn (each taken
// modulo 32768), then go back to the generator. For tests that pin a rule's outcome.
void ScriptRandom(std::vector<int> values);
// Values of a script not yet used.
std::size_t ScriptedRandomLeft();

} // namespace vyx
