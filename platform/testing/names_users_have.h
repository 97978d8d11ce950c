#pragma once
// File and folder names Linux users have, as the system's bytes: the tests
// of every door a path comes in by run through all of them.

#include <string>
#include <vector>

namespace vyx::testing {

struct NameUsersHave {
    const char* kind;  // what the name stands for, for failure messages
    std::string bytes; // the name on disk
};

inline const std::vector<NameUsersHave>& NamesUsersHave() {
    static const std::vector<NameUsersHave> names = {
        {"ASCII", "Drachen"},
        {"Latin-1", "Drachen-K\xC3\xB6nigin"},
        {"Cyrillic", "\xD0\x94\xD1\x80\xD0\xB0\xD0\xBA\xD0\xBE\xD0\xBD"},
        {"CJK", "\xE9\xBE\x8D\xE3\x81\xAE\xE7\x8E\x8B"},
        {"a space and an apostrophe", "Zo\xC3\xAB's den"},
        {"not UTF-8", "Kr\xF6te \xFF"},
        {"a backslash", "Molch\\Feuer"},
        {"two dots", "Wald..Nord"},
    };
    return names;
}

// `name` with each of its ASCII letters in the other letter case: another
// name to this system; empty when it has no such letter.
inline std::string InOtherLetterCase(std::string name) {
    bool turned = false;
    for (char& ch : name) {
        if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z')) {
            ch = static_cast<char>(ch ^ 0x20);
            turned = true;
        }
    }
    return turned ? name : std::string();
}

} // namespace vyx::testing
