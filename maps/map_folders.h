#pragma once
// The two folders every map picture path is built from, as the map
// editor's profile names them, and the profile itself. The application
// sets them at start-up; tests set their own.

#include "platform/core/cstring.h"
#include "platform/core/profile.h"

class CMapFolders {
public:
    // The Bitmaps folder (profile Directories/Bitmaps), without trailing backslash.
    static const CString& Bitmaps();
    static void SetBitmaps(const CString& folder);
    // The installed folder (profile Directories/Install), without trailing backslash.
    static const CString& Install();
    static void SetInstall(const CString& folder);

    // Bitmaps + "\map\Icons\": the tile pictures, river and road strips.
    static const CString& IconsFolder();
    // Install + "\Map\CusIcons\": the user's custom tiles.
    static const CString& CustomIconsFolder();
    // Install + "\Map\Saved\": the saved maps.
    static CString SavedMapsFolder();
};

// The map editor's profile ("Cartolin.ini"), read afresh: another
// running program may have changed it.
CProfile CartolinProfile();
// The program's title, which names its profile.
inline constexpr const char* kCartolinTitle = "Cartolin";
