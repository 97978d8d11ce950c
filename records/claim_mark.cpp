#include "records/claim_mark.h"

#include <charconv>
#include <cstdio>

namespace records {

namespace {

// The mark's digits, always this many: a mark written over a longer one
// leaves nothing of it behind, and the file never grows past one write.
constexpr int kMarkDigits = 20;

} // namespace

long long ReadClaimMark(const vyx::FileLock& lock, long long now) {
    char text[kMarkDigits] = {};
    const long read = lock.ReadStart(text, kMarkDigits);
    if (read != kMarkDigits)
        return 0;
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text, text + read, seconds);
    if (error != std::errc() || end != text + kMarkDigits || seconds < 0)
        return 0;
    // Checked before any sum is made of it: a mark near the largest number
    // would overflow the names counted on from it.
    if (seconds > now + kDistinctNames)
        return 0;
    return seconds;
}

std::optional<int> WriteClaimMark(const vyx::FileLock& lock, long long seconds) {
    if (!lock.IsWritable())
        return std::nullopt;
    char text[kMarkDigits + 1];
    std::snprintf(text, sizeof text, "%0*lld", kMarkDigits, seconds);
    if (const int error = lock.WriteStart(text, kMarkDigits))
        return error;
    return std::nullopt;
}

} // namespace records
