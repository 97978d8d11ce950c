#pragma once
// Texts compared as the generator compares names: ASCII letters without
// regard to case, every other byte as it stands. The hash and the equality
// work on the text itself, so a look-up makes no lower-cased copy.

#include <cstddef>
#include <string_view>

namespace npc {

std::size_t FoldedHash(std::string_view text);
bool SameFolded(std::string_view a, std::string_view b);

// For unordered containers keyed by such texts, found by any string view.
struct FoldedTextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return FoldedHash(text); }
};
struct FoldedTextEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return SameFolded(a, b); }
};

} // namespace npc
