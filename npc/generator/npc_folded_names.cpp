/*
 * Hashes and compares texts with ASCII capitals taken as small letters. Both sides must fold the
 * same bytes, or equal names could land under different hashes and not be found.
 */
#include "npc/generator/npc_folded_names.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace npc {

namespace {

constexpr unsigned char Folded(char ch) {
    // Made unsigned first, so bytes from 0x80 up compare as large values and pass unchanged.
    const auto c = static_cast<unsigned char>(ch);
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + ('a' - 'A')) : c;
}

} // namespace

namespace {

// Eight bytes at once with their ASCII capitals made small letters: a byte
// below 0x80 whose low seven bits lie from 'A' to 'Z' gains 0x20.
std::uint64_t FoldedWord(std::uint64_t bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    const std::uint64_t low = bytes & (0x7F * kOnes);
    // The sums set a byte's top bit from 'A' on and past 'Z', and never carry into the next byte.
    // 'K' (0x4B) gives 0x8A and 0x70, so it is a capital; 0x80 >> 2 adds 0x20, making 'k'.
    const std::uint64_t fromA = low + (0x80 - 'A') * kOnes;
    const std::uint64_t pastZ = low + (0x80 - 'Z' - 1) * kOnes;
    const std::uint64_t capitals = fromA & ~pastZ & ~bytes & (0x80 * kOnes);
    return bytes | (capitals >> 2);
}

} // namespace

std::size_t FoldedHash(std::string_view text) {
    constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    // Starting from the length tells a short text from one with zero bytes at its end, since the
    // last word is filled up with zeros.
    std::uint64_t hash = text.size() * kMultiplier;
    auto mix = [&hash](std::uint64_t bytes) {
        hash = (std::rotl(hash, 5) ^ FoldedWord(bytes)) * kMultiplier;
    };
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + at, 8);
        mix(bytes);
    }
    if (at < text.size()) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, text.data() + at, text.size() - at);
        mix(bytes);
    }
    hash ^= hash >> 33;
    hash *= 0xFF51AFD7ED558CCDull;
    hash ^= hash >> 33;
    return static_cast<std::size_t>(hash);
}

bool SameFolded(std::string_view a, std::string_view b) {
    // The sizes are compared first, as std::equal reads as many bytes of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return Folded(x) == Folded(y);
           });
}

} // namespace npc
