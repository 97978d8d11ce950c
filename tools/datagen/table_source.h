#pragma once
// The rule tables' sources: one tab-separated file per table in data/tables
// (see the README there), compiled into the table files that the dice
// subsystem reads: per row three text lines and one line of six numbers.

#include "platform/core/cstring.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

struct TableSourceRow {
    int lower = 0;
    int upper = 0;
    std::array<std::string, 3> texts;
    std::array<int, 4> values{};
};

// Reads the text of one table source. `where` names the file in messages.
// Throws std::runtime_error ("where:line: what") on a wrong header, a row
// with other than nine cells, a number cell that is not a whole number, an
// empty text, or a character the table files cannot hold.
std::vector<TableSourceRow> ReadTableText(const std::string& text, const std::string& where);

// Reads one source file of data/tables.
std::vector<TableSourceRow> ReadTableSource(const std::filesystem::path& file);

// The bytes of the table file: for each row its three texts and the line
// "lower upper value1 value2 value3 value4", every line ending in CR LF.
std::vector<BYTE> TableFileBytes(const std::vector<TableSourceRow>& rows);

} // namespace datagen
