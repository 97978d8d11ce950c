#pragma once
// A walk through a program's windows on a real screen: with VYX_SWEEP_DIR
// set, the program, once its main window shows, sends each command of its
// sweep plan to the main window; every window, dialog, property-sheet page
// and message box that opens is checked (vyx::LayoutFaults), pictured into
// the folder and closed again (Cancel, Escape or its close box), and a
// dialog's buttons that open further dialogs ("...") are pressed once. It
// prints a line per picture and per fault and ends the program, with exit
// status 1 when it found a fault. tools/snap/sweep runs it under a window
// manager at the screen sizes the programs support. With
// VYX_SWEEP_REFUSALS set (all, or template ids) the walk drives each dialog
// with a text field as a user does instead of picturing it
// (refusal_probe.h).

#include "platform/core/types.h"
#include "platform/diagnostics/layout_check.h"

#include <functional>
#include <vector>

class CWnd;

namespace vyx {

// A control of a dialog (by template) the walk presses once it has pictured
// the dialog and opened its "..." buttons: a button whose window the walk
// cannot tell from its text (a gem, "New", "Edit"), or a list, whose first
// line is chosen and double-clicked. A control missing, hidden or disabled
// waits for another showing of its dialog.
struct SweepPress {
    UINT dialog;
    int control;
};

// A window the program opens only after a gesture the walk does not make (a
// drag) or a choice it does not take (a file): the plan opens it itself, as
// the program would, given the main window.
struct SweepOpener {
    const char* name;
    // `main` is null in a program whose main window is the toolkit's own.
    std::function<void(CWnd* main)> open;
    // It changes what the main window shows: the walk pictures that window again.
    bool showsInMainWindow = false;
};

struct SweepPlan {
    // Menu resources whose items are sent as commands, in their order.
    std::vector<UINT> menus;
    // More commands, after the menus' (the main screen's own buttons, say).
    std::vector<UINT> commands;
    // System-menu commands, sent to the main window last.
    std::vector<UINT> systemCommands;
    // Commands never sent: those that end the program or leave it.
    std::vector<UINT> skipped;
    // Controls the program lays over each other on purpose.
    std::vector<AllowedOverlap> overlaps;
    // Buttons pressed in the dialogs the walk opens.
    std::vector<SweepPress> presses;
    // Windows opened after the commands.
    std::vector<SweepOpener> openers;
};

// The program's plan; registered once, usually beside its main window.
void SetSweepPlan(SweepPlan plan);
struct SweepPlanRegistrar {
    explicit SweepPlanRegistrar(SweepPlan plan) { SetSweepPlan(std::move(plan)); }
};

// Starts the sweep when VYX_SWEEP_DIR names a folder; the program's run goes
// on until the sweep ends it. A program without a frame of the layer's is
// walked from the one window it shows.
void StartSweepFromEnvironment();

} // namespace vyx
