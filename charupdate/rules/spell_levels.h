#pragma once
// The spell levels both spell pages know: 1 to 9.

namespace charupdate {

inline constexpr int kSpellLevels = 9;

} // namespace charupdate
