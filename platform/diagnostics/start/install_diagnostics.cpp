// Linked into each diagnostic program: before main runs, the program's start
// gets the diagnostics, each of which waits for its environment variable.

#include "platform/diagnostics/first_window_stamp.h"
#include "platform/diagnostics/snapshot.h"
#include "platform/diagnostics/sweep.h"
#include "platform/ui/program_diagnostics.h"

namespace {

class EnvironmentDiagnostics : public vyx::IProgramDiagnostics {
public:
    void ApplicationMade() override { vyx::StampFirstWindowFromEnvironment(); }
    void ServicesInstalled() override { vyx::StartSweepFromEnvironment(); }
    void MessageLoopStarting() override { vyx::ScheduleSnapshotFromEnvironment(); }
};

struct Installer {
    Installer() { vyx::SetProgramDiagnostics(&diagnostics); }
    EnvironmentDiagnostics diagnostics;
} installer;

} // namespace
