/*
 * Sorts message boxes by their buttons, and judges a failure report by the wording of its last
 * paragraph alone: set openings and phrases mark a bare statement, and whatever matches none of
 * them counts as a cause.
 */
#include "tools/store_stress/failure_text.h"

#include "platform/core/message_box.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace stress {

bool IsFailureBox(unsigned type) {
    // The mask drops the icon and default-button bits, so an OK box with an error icon still
    // matches.
    return (type & MB_TYPEMASK) == MB_OK;
}

bool SaysWhy(const std::string& flatText) {
    std::string text = flatText;
    while (!text.empty() && (text.back() == '|' || text.back() == ' '))
        text.pop_back();
    const std::size_t split = text.rfind("||");
    const std::string last = split == std::string::npos ? text : text.substr(split + 2);
    if (last.empty())
        return false;
    constexpr std::array<std::string_view, 2> kOpenings{"Failed to ", "Unable to "};
    constexpr std::array<std::string_view, 3> kStatements{" could not ", " cannot ", " failed"};
    const bool opensAsStatement = std::any_of(kOpenings.begin(), kOpenings.end(), [&](auto o) {
        return std::string_view(last).substr(0, o.size()) == o;
    });
    // A statement of what failed may give its reason after a colon ("...
    // could not be opened: access was denied.").
    const bool bareStatement = std::any_of(kStatements.begin(), kStatements.end(), [&](auto s) {
        const std::size_t at = last.find(s);
        if (at == std::string::npos)
            return false;
        // The search starts after the phrase, so an earlier colon gives no reason. "Saving failed:
        // ." is still bare, as only a dot follows.
        const std::size_t colon = last.find(": ", at + s.size());
        return colon == std::string::npos ||
               last.find_first_not_of(" .", colon + 2) == std::string::npos;
    });
    return !opensAsStatement && !bareStatement;
}

} // namespace stress
