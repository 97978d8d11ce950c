#pragma once
// The tile pictures, drawn by code in the shared palette: the sample data
// writes them as the tile folder's files, and the tile bars show them as
// their button images, so every tile is drawn in one place.
//
// Terrain tiles fill their cell. Overlays are drawn on the key colour
// wherever the terrain shows through (their bottom-left pixel always has
// it). Masks are black where their river or road piece shows, else white.
// Wall pieces reach out to the sides their name's prefix names; openings
// carry stubs of the wall they sit in.

#include "platform/core/cstring.h"

#include <QColor>
#include <QImage>

namespace maps {

inline constexpr int kTileSize = 50;
// The colour overlays leave for the terrain under them.
QColor TileKeyColour();
// The 50 x 50 picture of a tile file name (letter case does not matter);
// a name the catalogue does not know gets a plain lettered tile.
QImage DrawTilePicture(const CString& name);
// The palette picture: every entry of the shared palette once.
QImage DrawPalettePicture();

} // namespace maps
