#pragma once
// Cartolin's resources as tables and pictures in code: menus 128 and 148
// with their accelerators, the tools, colour, combo and tile bars, the
// status prompts and tooltips, the pen-width pictures and the cursors.

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <QImage>

#include <vector>

// Registers every resource once.
void RegisterCartolinResources();
// The cursor ids the program draws (one per tile and tool).
std::vector<UINT> CartolinCursorIds();
// The compass of the program's window icon: the installed compass tile
// (CMapFolders::IconsFolder), read as the map reads its tiles
// (LoadMapPicture), so that drawing its letter does not start the
// font system at start-up; the tile painter's compass when the file is
// missing or unreadable. Both are the same picture.
QImage CompassIconPicture();
