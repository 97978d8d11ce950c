/*
 * Decides whether start-up may go on, by looking at the display and at the two program folders.
 * CheckDisplay collects the usable modes, compares the desktop's width with the minimum and may
 * offer a temporary switch; a small display alone does not stop the program, only the user's
 * choice to exit does. CheckProgramFolders is stricter and fails on a folder that is unset or
 * absent. Folder values should pass through DropTrailingBackslash first, as
 * CRunevalApp::InitInstance does.
 */
#include "shell/startup_checks.h"

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/display_modes.h"

#include <vector>

namespace {

constexpr DWORD kMinimumWidth = 800;
// 8 bits per pixel give the 256 colours the messages speak of.
constexpr DWORD kMinimumBitsPerPixel = 8;

constexpr const char* kNoUsableMode =
    "This program requires a resolution of at least 800x600 with 256 colors.\n\n"
    "We were unable to detect any resolutions that meet that minimum requirement.\n\n"
    "If you continue then the program's windows will probably not appear correct.\n\n"
    "Do you wish to exit?";
constexpr const char* kAdjustResolution =
    "The current display resolution is %dx%d.\n\n"
    "This program requires a resolution of at least 800x600 with 256 colors.\n\n"
    "Please adjust your resolution to at least 800x600 with 256 colors or more and restart "
    "this program.\n\n"
    "If you continue with this resolution then the program's windows will not appear "
    "correct.\n\n"
    "Do you wish to exit?";
constexpr const char* kOfferSwitch =
    "The current display resolution is %dx%d.\n\n"
    "This program requires a resolution of at least 800x600 with 256 colors or more.\n\n"
    "We can temporarily set your display to this resolution just for the time this program "
    "is running.\n\n"
    "Is it OK to switch to this resolution?";
constexpr const char* kUnsupported =
    "The current display resolution is %dx%d.\n\n"
    "This program is running under an unsupported display resolution.\n\n"
    "A supported resolution is 800x600 or higher with 256 colors or more.\n\n"
    "This program's windows will probably not appear correct under the current "
    "resolution.\n\n"
    "Press Alt+F4 if you wish to exit from the main menu.";
constexpr const char* kNotInstalled =
    "The Runeval has not been properly installed on this computer.\n\n"
    "Please run the Runeval installation program again.";
constexpr const char* kMoved =
    "The Runeval program has not been properly installed or has been moved from its "
    "original location.\n\n"
    "Please run the Runeval installation program again.";

// For the texts with two %d places, width first. kNoUsableMode has none and is shown as it stands.
CString WithSize(const char* format, int width, int height) {
    CString text;
    text.Format(format, width, height);
    return text;
}

// The modes of the display that are wide and deep enough, in the system's order.
std::vector<DEVMODE> UsableModes() {
    std::vector<DEVMODE> usable;
    DEVMODE mode;
    // The index counts up from 0 until the system reports that there is no further mode.
    for (DWORD index = 0; EnumDisplaySettings(nullptr, index, &mode); ++index) {
        if (mode.dmPelsWidth >= kMinimumWidth && mode.dmBitsPerPel >= kMinimumBitsPerPixel)
            usable.push_back(mode);
        // Start the next query from a blank structure, so no field of the previous mode is carried
        // over.
        mode = DEVMODE();
    }
    return usable;
}

} // namespace

BOOL CheckDisplay(const CRect* desktop, BOOL noModeList, BOOL& displaySwitched) {
    std::vector<DEVMODE> usable;
    // Without a mode list, an empty `usable` says nothing about the display, so the warning about
    // missing modes is skipped too.
    if (!noModeList) {
        usable = UsableModes();
        if (usable.empty() && AfxMessageBox(kNoUsableMode, MB_YESNO) == IDYES)
            return FALSE;
    }

    // An unreadable desktop counts as width 0, which the test below takes as unknown and lets
    // pass.
    const int width = desktop ? desktop->right - desktop->left : 0;
    const int height = desktop ? desktop->bottom - desktop->top : 0;
    bool accepted = true;
    // A desktop 640 wide enters here; one exactly 800 wide does not.
    if (desktop && width > 0 && width < static_cast<int>(kMinimumWidth)) {
        accepted = false;
        if (noModeList) {
            if (AfxMessageBox(WithSize(kAdjustResolution, width, height), MB_YESNO) == IDYES)
                return FALSE;
        } else {
            for (DEVMODE& mode : usable) {
                // CDS_TEST only asks whether the mode would work and leaves the display alone.
                // Modes that fail are passed over without bothering the user.
                if (ChangeDisplaySettings(&mode, CDS_TEST) != DISP_CHANGE_SUCCESSFUL)
                    continue;
                if (AfxMessageBox(WithSize(kOfferSwitch, width, height), MB_YESNO) == IDYES) {
                    ChangeDisplaySettings(&mode, 0);
                    // CRunevalApp keeps this flag and restores the user's own display mode in
                    // ExitInstance.
                    displaySwitched = TRUE;
                    accepted = true;
                }
                // Only the first mode that passes the test is offered; after a "No" the user is
                // not asked about the others.
                break;
            }
        }
    }
    // Reached when the user declined the switch, when no mode passed the test, or when the user
    // chose to continue without a mode list.
    if (!accepted)
        AfxMessageBox(WithSize(kUnsupported, width, height), MB_OK);
    return TRUE;
}

// Takes off one separator at most. The empty test comes first because an empty folder has no last
// character to look at.
CString DropTrailingBackslash(const CString& folder) {
    // A profile this version wrote holds the separator as the system's "/".
    if (!folder.IsEmpty() &&
        (folder[folder.GetLength() - 1] == '\\' || folder[folder.GetLength() - 1] == '/'))
        return folder.Left(folder.GetLength() - 1);
    return folder;
}

BOOL CheckProgramFolders(const CString& installFolder, const CString& cdFolder) {
    // Unset folders are told apart from missing ones: a profile without values means no
    // installation, while a set folder that does not exist suggests a move.
    if (installFolder.IsEmpty() || cdFolder.IsEmpty()) {
        AfxMessageBox(kNotInstalled, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    if (!vyx::PathExists(installFolder) || !vyx::PathExists(cdFolder)) {
        AfxMessageBox(kMoved, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    return TRUE;
}

// Origin and size both double: (10, 20, 110, 70) becomes (20, 40, 220, 140), so a width of 100
// becomes 200.
CRect DoubleRect(CRect& rect) {
    rect.left *= 2;
    rect.top *= 2;
    rect.right *= 2;
    rect.bottom *= 2;
    return rect;
}
