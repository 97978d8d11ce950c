#pragma once
// The wizard spell page's built-in spell table: the rows of
// data/names/wizard_spells.tsv that the page holds (every row not kept for
// the NPC generator alone), in file order, built in. The page scans it from
// first row to last, so where a list refuses repeats the first row of a name wins.

#include "platform/core/cstring.h"

#include <array>
#include <vector>

extern const char* const kUpdateWizardSpellsTsv;

namespace charupdate {

inline constexpr int kWizardClasses = 9; // Mage, then the eight specialists

// Learn codes: 0 may not learn, 1 the class's own school, 2 may learn.
enum LearnCode { kMayNotLearn = 0, kOwnSchool = 1, kMayLearn = 2 };

struct WizardSpellRow {
    CString name;
    int level = 0;
    std::array<int, kWizardClasses> codes{};
};

// Throws std::runtime_error ("wizard_spells.tsv:<line>: what") on a malformed row.
const std::vector<WizardSpellRow>& WizardSpellTable();

} // namespace charupdate
