// Cartolin: the map editor.

#include "maps/bar_art/bar_pictures.h"
#include "maps/cartolin_app.h"

int main(int argc, char** argv) {
    // This comes first, so the pictures are handed over before any application code runs.
    UsePrebuiltBarPictures(kCartolinBarPictures, kCartolinBarPictureCount);
    CCartolinApp app;
    return app.RunProgram(argc, argv);
}
