/*
 * Turns two embedded tab-separated texts into the wizard and priest spell tables the generator
 * chooses from. Each reader goes through its text row by row, drops the rows not marked for the
 * generator, converts the cells and then puts the rest in table order. The wizard rows are sorted
 * by group, level and favoured number, while the priest rows only have their favoured ones moved
 * to the front. The two public functions run their reader on the first call and hand out the same
 * table from then on.
 */
#include "npc/generator/npc_spell_tables.h"

#include "treasure/engine/built_in_texts.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace npc {

namespace {

bool InNPCTable(const std::string& tables) {
    return tables == "both" || tables == "npc";
}

// std::stoi throws both for text without a leading number and for a value too large for an int,
// and both are reported the same way. The report is made inside the handler, so an exception it
// throws leaves this function.
int Number(const std::string& cell, const TextRowFailure& fail) {
    try {
        return std::stoi(cell);
    } catch (const std::exception&) {
        fail("not a number: " + cell);
        return 0;
    }
}

// Cells: group, level, name, school, codes, npc_first, tables.
std::vector<WizardSpellRow> ReadWizardSpells() {
    struct Read {
        WizardSpellRow row;
        std::string group;
        int first = 0; // the favoured order, 0 for none
        std::size_t fileOrder = 0;
    };
    std::vector<Read> rows;
    std::vector<std::string> groupOrder;
    ForEachTextRow(kNPCWizardSpellsTsv, "wizard_spells.tsv", 7,
                   [&](const TextRow& cells, const TextRowFailure& fail) {
                       // Tested before any cell is converted, so the numbers of a row meant for
                       // another table are not checked here.
                       if (!InNPCTable(cells[6]))
                           return;
                       Read read;
                       read.group = cells[0];
                       read.row.name = CString(cells[2].c_str());
                       read.row.level = Number(cells[1], fail);
                       std::istringstream codes(cells[4]);
                       for (int& code : read.row.codes) {
                           if (!(codes >> code))
                               fail("nine learn codes expected");
                       }
                       read.first = cells[5].empty() ? 0 : Number(cells[5], fail);
                       read.fileOrder = rows.size();
                       // A group takes its rank from its first kept row.
                       if (std::find(groupOrder.begin(), groupOrder.end(), read.group) ==
                           groupOrder.end())
                           groupOrder.push_back(read.group);
                       rows.push_back(std::move(read));
                   });
    auto groupIndex = [&](const std::string& group) {
        return std::find(groupOrder.begin(), groupOrder.end(), group) - groupOrder.begin();
    };
    // Groups in file order, each by level (a row the generator adds to a
    // group joins it at its level); within a core level the favoured rows
    // lead in their order.
    std::stable_sort(rows.begin(), rows.end(), [&](const Read& a, const Read& b) {
        const auto ga = groupIndex(a.group), gb = groupIndex(b.group);
        if (ga != gb)
            return ga < gb;
        if (a.row.level != b.row.level)
            return a.row.level < b.row.level;
        // Rows of one group and level with the numbers 0, 2, 1 come out as 1, 2, 0. Rows without a
        // number compare equal, and the stable sort leaves them in file order.
        const bool fa = a.first != 0, fb = b.first != 0;
        if (fa != fb)
            return fa;
        return fa && a.first < b.first;
    });
    std::vector<WizardSpellRow> table;
    for (Read& read : rows) {
        // Searching back from position 0 can match only at the start, so this accepts any group
        // whose name begins with "Open".
        if (read.group != "Core" && read.group.rfind("Open", 0) != 0)
            read.row.codes[0] = 0; // a generalist NPC never learns the school groups' rows
        table.push_back(std::move(read.row));
    }
    return table;
}

// Cells: sphere, level, name, npc_first, tables.
std::vector<PriestSpellRow> ReadPriestSpells() {
    // The map runs through its keys in ascending order, so the favoured rows follow their numbers
    // and not the file. If two rows carry the same number, the later one replaces the earlier.
    std::map<int, PriestSpellRow> favoured;
    std::vector<PriestSpellRow> rest;
    ForEachTextRow(kNPCPriestSpellsTsv, "priest_spells.tsv", 5,
                   [&](const TextRow& cells, const TextRowFailure& fail) {
                       if (!InNPCTable(cells[4]))
                           return;
                       const PriestSpellRow row{CString(cells[2].c_str()), Number(cells[1], fail),
                                                Number(cells[0], fail)};
                       if (cells[3].empty())
                           rest.push_back(row);
                       else
                           favoured[Number(cells[3], fail)] = row;
                   });
    std::vector<PriestSpellRow> table;
    for (const auto& [order, row] : favoured)
        table.push_back(row);
    table.insert(table.end(), rest.begin(), rest.end());
    return table;
}

} // namespace

const std::vector<WizardSpellRow>& NPCWizardSpells() {
    // Built once, on first use. If the reader throws, the static stays unset and the next call
    // reads the text again.
    static const std::vector<WizardSpellRow> table = ReadWizardSpells();
    return table;
}

const std::vector<PriestSpellRow>& NPCPriestSpells() {
    static const std::vector<PriestSpellRow> table = ReadPriestSpells();
    return table;
}

} // namespace npc
