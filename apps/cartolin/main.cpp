// Cartolin: the map editor.

#include "maps/cartolin_app.h"
#include "tools/bar_art/bar_pictures.h"

int main(int argc, char** argv) {
    UsePrebuiltBarPictures(kCartolinBarPictures, kCartolinBarPictureCount);
    CCartolinApp app;
    return app.RunProgram(argc, argv);
}
