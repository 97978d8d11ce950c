#pragma once
// The moments of a program's start a diagnostic build of it hooks into. The
// diagnostic build (build/diag: the same program with platform/diagnostics
// linked in) installs what it adds there: the walk through the windows, the
// start-up benchmark's mark, pictures of the windows. A shipped program
// installs nothing, and each moment passes without a call.

namespace vyx {

class IProgramDiagnostics {
public:
    virtual ~IProgramDiagnostics() = default;
    // The application object exists; no window does yet.
    virtual void ApplicationMade() = 0;
    // The layer's services are installed; the program makes its windows next.
    virtual void ServicesInstalled() = 0;
    // The program's first windows are made; its message loop runs next.
    virtual void MessageLoopStarting() = 0;
};

// Installs `diagnostics` for the rest of the run (nullptr: none). The
// object must outlive the program's start.
void SetProgramDiagnostics(IProgramDiagnostics* diagnostics);

// Each tells the installed diagnostics, if any, that the program reached
// that moment. CWinApp calls them; a program that runs its own loop on the
// toolkit calls them itself.
void NoteApplicationMade();
void NoteServicesInstalled();
void NoteMessageLoopStarting();

} // namespace vyx
