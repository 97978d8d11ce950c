// Runeval: the main program.

#include "shell/runeval_app.h"

int main(int argc, char** argv) {
    CRunevalApp app;
    return app.RunProgram(argc, argv);
}
