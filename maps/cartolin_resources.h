#pragma once
// Cartolin's resources as tables and pictures in code: menus 128 and 148
// with their accelerators, the tools, colour, combo and tile bars, the
// status prompts and tooltips, the pen-width pictures and the cursors.

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// A bar's picture that never changes: a tool bar's image strip or a
// numbered bitmap, drawn by code.
struct BarPicture {
    enum class Kind { ToolBar, Bitmap };
    Kind kind;
    UINT id;
    std::function<QImage()> draw;
};
// The pictures of the tools, colour, tile and combo bars, in a fixed order.
std::vector<BarPicture> CartolinBarPictures();
// A bar picture drawn as the program shows it, 32-bit RGB: a numbered
// bitmap in the colours of the shared palette it is kept in.
QImage ShownBarPicture(const BarPicture& picture);

// A bar picture made when the program was built (maps/bar_art draws
// CartolinBarPictures() into a table of pixels as ShownBarPicture makes
// them): 32-bit RGB, row by row.
struct PrebuiltBarPicture {
    BarPicture::Kind kind;
    UINT id;
    int width;
    int height;
    const std::uint32_t* pixels;
};
// Hands over the prebuilt pictures; call before RegisterCartolinResources.
// A bar then shows its prebuilt picture as it is first painted instead of
// drawing it, which is most of what the tool bars cost at start-up.
void UsePrebuiltBarPictures(const PrebuiltBarPicture* pictures, std::size_t count);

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
