#include "tools/store_stress/reader_verdict.h"

#include <string_view>

namespace stress {

bool TellsOfAnotherProgramsChange(const std::string& flatText) {
    const std::string_view text(flatText);
    const auto says = [text](std::string_view part) {
        return text.find(part) != std::string_view::npos;
    };
    // The line's check, in the store's words; the open's report of a file
    // that is gone names the file in its last paragraph.
    return says(" is no longer listed: another program may have removed it.||") ||
           says(" was changed by another program since the list showed it.||") ||
           text.ends_with(" was not found.");
}

} // namespace stress
