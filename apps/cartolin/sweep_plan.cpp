// The walk through Cartolin's windows in its diagnostic build: the commands
// of both document menus, and the dialogs only a click on the map or a
// picture's placing opens, which the walk opens itself.

#include "maps/cartolin_view.h"
#include "maps/main_frame.h"
#include "maps/map_dialogs.h"
#include "platform/diagnostics/sweep.h"
#include "platform/ui/mdi.h"

namespace {

// Printing the entire map would go to the printer unasked.
constexpr UINT kPrintEntireMap = 33130;
// The notes of a map: the walk sends the command while a 3-D window, which
// keeps no notes, is the active one; the opener sends it to a map window.
constexpr UINT kMapInfo = 33020;

void OpenMapNotes(CWnd* main) {
    auto* frame = dynamic_cast<CMDIFrameWnd*>(main);
    if (!frame)
        return;
    for (CMDIChildWnd* child : frame->MDIChildren())
        if (auto* view = dynamic_cast<CCartolinView*>(child->GetActiveView())) {
            child->MDIActivate();
            view->SendMessage(WM_COMMAND, kMapInfo, 0);
            return;
        }
}

template <class Dialog> vyx::SweepOpener Opens(const char* name) {
    return {name, [](CWnd* main) {
                Dialog dialog(main);
                dialog.DoModal();
            }};
}

const vyx::SweepPlanRegistrar sweepPlan(vyx::SweepPlan{
    .menus = {IDR_MAPTYPE, IDR_3DTYPE},
    .commands = {},
    .systemCommands = {},
    .skipped = {kPrintEntireMap},
    .overlaps = {},
    .presses = {},
    .openers = {Opens<CMapSectionDlg>("map section"),
                Opens<CEncounterLabelDlg>("encounter label"),
                Opens<CSavedEncounterDlg>("saved encounters"),
                Opens<CMapTextDlg>("map text"),
                Opens<CTransparencyDlg>("transparency"),
                {"map notes", OpenMapNotes}}});

} // namespace
