#pragma once
// The kinds of change the stress programs make, by the names their logs use.

#include <array>
#include <optional>
#include <string>

namespace stress {

// An addition; a save under the name it was opened with, or under another;
// a save as the update sheet makes it (over its entry while that stands);
// a delete.
enum class OpKind { add, save, rename, sheet, remove };

inline constexpr std::array<const char*, 5> kOpNames{"add", "save", "rename", "sheet", "delete"};

inline const char* OpName(OpKind kind) {
    return kOpNames[static_cast<std::size_t>(kind)];
}

inline std::optional<OpKind> OpFromName(const std::string& name) {
    for (std::size_t i = 0; i < kOpNames.size(); ++i)
        if (name == kOpNames[i])
            return static_cast<OpKind>(i);
    return std::nullopt;
}

} // namespace stress
