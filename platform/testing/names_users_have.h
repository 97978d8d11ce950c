#pragma once
// File and folder names Linux users have, as the system's bytes: the tests
// of every door a path comes in by run through all of them.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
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
        {"a colon", "Turm: Nord"},
    };
    return names;
}

// A name of `bytes` bytes ending in `extension`, as long as a name can be
// on the usual file systems (255 bytes), or one byte longer.
inline std::string NameOfBytes(std::size_t bytes, const std::string& extension) {
    return std::string(bytes - extension.size(), 'K') + extension;
}
// A long name in letters of three bytes each: 81 times "龍", 243 bytes.
inline std::string DragonsName() {
    std::string name;
    for (int i = 0; i < 81; ++i)
        name += "\xE9\xBE\x8D";
    return name;
}

// Names users give their own files that look like the temporaries of a
// save: no save may take them for its own.
inline const std::vector<std::string>& NamesLikeTemporaries() {
    static const std::vector<std::string> names = {"Notiz.tmp7", "Burg.map.tmp2024",
                                                   "Bericht.tmp2025", "urlaub.jpg.tmp1"};
    return names;
}

// Puts a user's file of each of those names into `folder`, last written two
// minutes ago: older than a save's temporary has to be to count as left by
// a killed save.
inline void PutFilesLikeTemporaries(const std::filesystem::path& folder) {
    for (const std::string& name : NamesLikeTemporaries()) {
        std::ofstream(folder / name) << "mine: " << name;
        std::filesystem::last_write_time(
            folder / name, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2));
    }
}
// The names of those files that `folder` no longer holds as they were put.
inline std::vector<std::string> FilesLikeTemporariesLost(const std::filesystem::path& folder) {
    std::vector<std::string> lost;
    for (const std::string& name : NamesLikeTemporaries()) {
        std::ifstream file(folder / name);
        const std::string held((std::istreambuf_iterator<char>(file)),
                               std::istreambuf_iterator<char>());
        if (held != "mine: " + name)
            lost.push_back(name);
    }
    return lost;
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
