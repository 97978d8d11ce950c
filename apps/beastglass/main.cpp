// Beastglass: the monster sheet viewer.

#include "viewer/beastglass_app.h"

int main(int argc, char** argv) {
    CBeastglassApp app;
    return app.RunProgram(argc, argv);
}
