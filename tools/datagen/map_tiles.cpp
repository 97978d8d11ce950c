// The map editor's tile pictures: every picture the tile catalogue names,
// drawn by the editor's own tile painter, written into the CD folder's
// "Bitmaps\map\Icons\" as 50 x 50 pictures in the shared palette.

#include "maps/tile_art.h"
#include "maps/tile_catalogue.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

namespace {

void WriteMapTiles(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString icons = folders.cd + "/Bitmaps/map/Icons";
    datagen::MakeFolders(icons);
    for (const CString& name : AllTilePictures()) {
        const QImage picture =
            name == "palac1.BMP" ? maps::DrawPalettePicture() : maps::DrawTilePicture(name);
        datagen::picture::WritePicture(icons + "/" + name, picture);
    }
}

datagen::RegisterGenerator registerMapTiles("map tiles", WriteMapTiles);

} // namespace
