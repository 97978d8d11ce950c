/*
 * Parses the built-in spell text into rows on first use and gives every caller a reference to the
 * same constant vector.
 */
#include "charupdate/rules/wizard_spell_table.h"

#include "treasure/engine/built_in_texts.h"

#include <sstream>

namespace charupdate {

namespace {

// Cells: group, level, name, school, codes, npc_first, tables.
std::vector<WizardSpellRow> ReadTable() {
    std::vector<WizardSpellRow> rows;
    ForEachTextRow(kUpdateWizardSpellsTsv, "wizard_spells.tsv", 7,
                   [&](const TextRow& cells, const TextRowFailure& fail) {
                       if (cells[6] == "npc")
                           return;
                       WizardSpellRow row;
                       row.name = CString(cells[2].c_str());
                       // The level and the codes cell are joined by a space so that one stream
                       // reads all ten integers; with fewer than nine codes the stream fails and
                       // the row is refused.
                       std::istringstream numbers(cells[1] + " " + cells[4]);
                       numbers >> row.level;
                       for (int& code : row.codes)
                           numbers >> code;
                       if (!numbers)
                           fail("a level and nine learn codes expected");
                       rows.push_back(std::move(row));
                   });
    return rows;
}

} // namespace

const std::vector<WizardSpellRow>& WizardSpellTable() {
    // If parsing throws, the static stays uninitialised and the next call parses again.
    static const std::vector<WizardSpellRow> table = ReadTable();
    return table;
}

} // namespace charupdate
