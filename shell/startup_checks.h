#pragma once
// The checks Runeval makes before it opens its first window: the display
// (at least 800 pixels wide with 256 colours, with an offer to switch for
// the run), and the installed and CD folders that every data path is built
// from. Both speak to the user through message boxes and need no window.

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

// The display check. `desktop` is the desktop rectangle, or null when it
// could not be read; `noModeList` is set on hosts that cannot list display
// modes. Returns FALSE when the user chose to exit. `displaySwitched` is set
// when the display was switched for this run and must be reset at exit.
BOOL CheckDisplay(const CRect* desktop, BOOL noModeList, BOOL& displaySwitched);

// A folder value from the profile without its one trailing backslash (or
// "/", the system's own).
CString DropTrailingBackslash(const CString& folder);

// TRUE when both folders are set and exist; otherwise the installation
// message that fits (stop icon) and FALSE.
BOOL CheckProgramFolders(const CString& installFolder, const CString& cdFolder);

// Doubles a rectangle given in half units, in place, and returns a copy.
CRect DoubleRect(CRect& rect);
