#include "tools/store_stress/failure_text.h"

#include "platform/core/message_box.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace stress {

bool IsFailureBox(unsigned type) {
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
    const bool statesFailure = std::any_of(kStatements.begin(), kStatements.end(), [&](auto s) {
        return last.find(s) != std::string::npos;
    });
    return !opensAsStatement && !statesFailure;
}

} // namespace stress
