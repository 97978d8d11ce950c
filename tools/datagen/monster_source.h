#pragma once
// Reads the sample monsters of data/monsters: one file per family, each
// monster a block of "field: value" lines that starts at its "name:" line.
// See data/monsters/README.md for the fields.

#include "monsters/mon_record.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace datagen {

// One monster and where its picture comes from.
struct MonsterSource {
    std::unique_ptr<CMon> record;
    std::string shape;        // the body shape its picture is drawn in
    std::string where;        // file and line, for messages
    bool breakWithFF = false; // texts break their lines as 0xFF 0x0A, not CR LF
};

// Reads one family file; throws std::runtime_error naming the file and line
// of the first fault.
std::vector<MonsterSource> ReadMonsterFile(const std::filesystem::path& path);
// Every "*.txt" family file of `folder`, in name order, the monsters sorted
// by their identification number; throws on a fault or a repeated id or name.
std::vector<MonsterSource> ReadMonsterFolder(const std::filesystem::path& folder);

} // namespace datagen
