/*
 * Holds one unowned pointer in a function-local static, null until set; each note function tests
 * it before forwarding, so with none installed the call simply returns.
 */
#include "platform/ui/program_diagnostics.h"

namespace {

vyx::IProgramDiagnostics*& Installed() {
    static vyx::IProgramDiagnostics* diagnostics = nullptr;
    return diagnostics;
}

} // namespace

void vyx::SetProgramDiagnostics(IProgramDiagnostics* diagnostics) {
    Installed() = diagnostics;
}

void vyx::NoteApplicationMade() {
    if (Installed())
        Installed()->ApplicationMade();
}

void vyx::NoteServicesInstalled() {
    if (Installed())
        Installed()->ServicesInstalled();
}

void vyx::NoteMessageLoopStarting() {
    if (Installed())
        Installed()->MessageLoopStarting();
}
