#pragma once
// What the walk through Runeval's windows in its diagnostic build does
// beyond the main screen's commands: the overlaps it accepts, the buttons it
// presses in the dialogs it opens, and the windows it opens itself because
// only a gesture or a choice leads to them.

#include "platform/diagnostics/sweep.h"

#include <vector>

// Controls Runeval's windows place over each other on purpose.
std::vector<vyx::AllowedOverlap> RunevalSweepOverlaps();
std::vector<vyx::SweepPress> RunevalSweepPresses();
std::vector<vyx::SweepOpener> RunevalSweepOpeners();
// The presses in the encounter generator's dialogs (their ids clash with
// the treasure dialogs' ids, so they live apart).
std::vector<vyx::SweepPress> EncounterSweepPresses();
