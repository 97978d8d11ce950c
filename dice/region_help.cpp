/*
 * Turns a clicked point into a help topic; zero means no region was hit and opens nothing.
 */
#include "dice/region_help.h"

#include "platform/ui/help_engine.h"
#include "platform/ui/wnd.h"

void OpenRegionHelp(CWnd* window, const CHelpRegions& regions, CPoint point) {
    if (const int topic = regions.HitTest(point))
        WinHelp(window, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
                static_cast<DWORD_PTR>(topic));
}
