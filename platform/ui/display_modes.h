#pragma once
// Display modes as a service. The programs list the modes of the display,
// test a switch, switch for the run and reset at the end. This system never
// changes the user's display: the default service lists the screen's own
// mode, refuses every test switch and treats a reset as done. Tests install
// a service of their own to reach every branch of a program's start-up.

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <memory>

inline constexpr DWORD DM_BITSPERPEL = 0x00040000;
inline constexpr DWORD DM_PELSWIDTH = 0x00080000;
inline constexpr DWORD DM_PELSHEIGHT = 0x00100000;
inline constexpr DWORD DM_DISPLAYFREQUENCY = 0x00400000;

// Flags of ChangeDisplaySettings.
inline constexpr DWORD CDS_UPDATEREGISTRY = 0x00000001;
inline constexpr DWORD CDS_TEST = 0x00000002;
inline constexpr DWORD CDS_FULLSCREEN = 0x00000004;

// Results of ChangeDisplaySettings.
inline constexpr LONG DISP_CHANGE_SUCCESSFUL = 0;
inline constexpr LONG DISP_CHANGE_RESTART = 1;
inline constexpr LONG DISP_CHANGE_FAILED = -1;
inline constexpr LONG DISP_CHANGE_BADMODE = -2;

// One display mode, with the fields the programs read.
struct DEVMODE {
    DWORD dmFields = 0;
    DWORD dmBitsPerPel = 0;
    DWORD dmPelsWidth = 0;
    DWORD dmPelsHeight = 0;
    DWORD dmDisplayFrequency = 0;
};
using LPDEVMODE = DEVMODE*;

namespace vyx {

class IDisplayModeService {
public:
    virtual ~IDisplayModeService() = default;
    // Mode number `index` (0, 1, 2, ...); false past the last one.
    virtual bool EnumMode(DWORD index, DEVMODE& mode) = 0;
    // `mode` null: back to the mode stored for the user. `flags` holds
    // CDS_TEST for a test switch.
    virtual LONG ChangeMode(const DEVMODE* mode, DWORD flags) = 0;
};

// The service in use; by default the screen's own, which never switches.
IDisplayModeService& DisplayModes();
// Installs a service (a test's); returns the old one. Null restores the default.
std::shared_ptr<IDisplayModeService> SetDisplayModes(std::shared_ptr<IDisplayModeService> service);

// Tells every top-level window that the screen changed size
// (WM_DISPLAYCHANGE: bits per pixel, then width and height in one LPARAM).
void BroadcastDisplayChange(int bitsPerPixel, int width, int height);

} // namespace vyx

// The system's calls. `deviceName` is ignored: there is one display.
BOOL EnumDisplaySettings(LPCTSTR deviceName, DWORD modeNumber, LPDEVMODE mode);
LONG ChangeDisplaySettings(LPDEVMODE mode, DWORD flags);
