#include "platform/core/random.h"

#include <cstdint>
#include <utility>

namespace {
struct Generator {
    std::uint32_t state = 1;
    vyx::IRandomScript* script = nullptr;
};
Generator& TheGenerator() {
    static Generator generator;
    return generator;
}
} // namespace

// These definitions take the place of the C library's generator for the
// whole program, so every rand() call anywhere uses the 15-bit sequence.
extern "C" int rand() noexcept {
    Generator& g = TheGenerator();
    if (int value = 0; g.script && g.script->Next(value))
        return value & 0x7FFF;
    g.state = g.state * 214013u + 2531011u;
    return static_cast<int>((g.state >> 16) & 0x7FFF);
}

extern "C" void srand(unsigned int seed) noexcept {
    TheGenerator().state = seed;
}

namespace vyx {

void SeedRandom(unsigned int seed) {
    srand(seed);
}

IRandomScript* SetRandomScript(IRandomScript* script) {
    return std::exchange(TheGenerator().script, script);
}

} // namespace vyx
