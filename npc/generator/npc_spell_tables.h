#pragma once
// The NPC generator's spell tables, made once from the embedded
// data/names/wizard_spells.tsv and priest_spells.tsv: the rows both tables
// hold and the generator's own. Wizard rows: each level's core rows with the
// favoured ones first, then the school and open groups, each by level, the
// Mage's code 0 in the eight school groups. Priest rows: the six favoured
// healing rows first, then the rest in file order.

#include "platform/core/cstring.h"

#include <array>
#include <vector>

extern const char* const kNPCWizardSpellsTsv;
extern const char* const kNPCPriestSpellsTsv;

namespace npc {

inline constexpr int kWizardClassCount = 9; // Mage, then the eight specialists

struct WizardSpellRow {
    CString name;
    int level = 0;
    // 0 may not learn, 1 own school, 2 may learn; Mage, Abjurer, ... Transmuter.
    std::array<int, kWizardClassCount> codes{};
};

struct PriestSpellRow {
    CString name;
    int level = 0;
    int sphere = 0; // 1 to 26
};

// Throw std::runtime_error ("<file>:<line>: what") on a malformed row.
const std::vector<WizardSpellRow>& NPCWizardSpells();
const std::vector<PriestSpellRow>& NPCPriestSpells();

} // namespace npc
