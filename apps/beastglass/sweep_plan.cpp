// The walk through Beastglass's windows in its diagnostic build: the
// commands of its menu.

#include "platform/diagnostics/sweep.h"
#include "viewer/beastglass_app.h"

namespace {

const vyx::SweepPlanRegistrar sweepPlan(vyx::SweepPlan{.menus = {CBeastglassApp::kResourceId},
                                                       .commands = {},
                                                       .systemCommands = {},
                                                       .skipped = {},
                                                       .overlaps = {},
                                                       .presses = {},
                                                       .openers = {}});

} // namespace
