#pragma once
// The programs' pseudo-random numbers: the classic 15-bit linear
// congruential generator (state * 214013 + 2531011, result bits 16 to 30,
// 0 to 32767), one per process. The layer provides rand() and srand()
// themselves, so every call in the programs uses this generator.

#include <cstdlib>

inline constexpr int VYX_RAND_MAX = 0x7FFF;

namespace vyx {

// Seeds the generator (the same as srand).
void SeedRandom(unsigned int seed);

// What rand() returns instead of the generator's next number while it has
// values (tests pin a rule's outcome with one, platform/testing/scripted_random.h);
// the generator is not moved on by the values it gives.
class IRandomScript {
public:
    virtual ~IRandomScript() = default;
    // False when it has no value left.
    virtual bool Next(int& value) = 0;
};
// Installs the script (nullptr: none) and returns the one before.
IRandomScript* SetRandomScript(IRandomScript* script);

} // namespace vyx
