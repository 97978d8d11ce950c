/*
 * Turns the embedded tab-separated text into rows of class, level and name. The first request
 * parses it; later ones share that table.
 */
#include "library/standard_spell_names.h"

#include <sstream>
#include <string>

namespace {

std::vector<StandardSpellName> ParseTable(const char* text) {
    std::vector<StandardSpellName> rows;
    std::istringstream lines(text);
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Skipped before the header test, so remarks above the header are not taken for it.
        if (line.empty() || line[0] == '#')
            continue;
        if (header) {
            header = false;
            continue;
        }
        const auto first = line.find('\t');
        // Without a first tab, second becomes npos too, so one test covers both.
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        if (second == std::string::npos)
            continue;
        // For "wizard", tab, "3", tab, name: first is 6 and second 8, so the level is one
        // character at 7 and the name starts at 9.
        StandardSpellName row;
        const std::string kind = line.substr(0, first);
        row.priest = kind == "priest";
        if (!row.priest && kind != "wizard")
            continue;
        row.level = std::atoi(line.substr(first + 1, second - first - 1).c_str());
        row.name = CString(line.substr(second + 1).c_str());
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

const std::vector<StandardSpellName>& StandardSpellTable() {
    static const std::vector<StandardSpellName> table = ParseTable(kScrollSpellsText);
    return table;
}

CStringArray StandardSpellNames() {
    CStringArray names;
    for (const StandardSpellName& row : StandardSpellTable())
        names.Add(row.name);
    return names;
}
