/*
 * Finds a text by list name and number, giving an empty string when either is unknown.
 */
#include "treasure/engine/treasure_texts.h"

CString CTreasureTexts::Kind(const std::string& list, int number) const {
    auto found = kinds.find(list);
    if (found == kinds.end() || number < 1 || number > static_cast<int>(found->second.size()))
        return CString();
    return found->second[static_cast<std::size_t>(number - 1)];
}
