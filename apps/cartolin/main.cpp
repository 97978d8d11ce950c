// Cartolin: the map editor.

#include "maps/cartolin_app.h"

int main(int argc, char** argv) {
    CCartolinApp app;
    return app.RunProgram(argc, argv);
}
