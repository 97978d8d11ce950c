// mviaware: the installation's player of the highest-quality introduction
// movie. Runeval starts it as "mviaware -F7 -R2 -PFX <movie>": the switches
// (a frame rate, a repeat count and a full-screen mode of the player it
// stands in for) are taken as given, the last argument that is no switch is
// the movie. It plays the movie on the whole screen until its end, Esc or a
// click, then ends; 1 when there was nothing it could play, after a box
// that says why.

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/media_control.h"
#include "platform/ui/program_diagnostics.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    vyx::SelectMediaBackend();
    QApplication app(argc, argv);
    CString movie;
    for (const CString& argument : vyx::ProgramArguments(argc, argv)) {
        if (argument.IsEmpty() || argument[0] == '-' || argument[0] == '/') {
            // A switch; a path that begins with '/' is taken when it names a file.
            if (!(argument.GetLength() > 3 && argument[0] == '/' && argument.Find('/', 1) > 0))
                continue;
        }
        movie = argument;
    }
    if (movie.IsEmpty()) {
        std::fprintf(stderr, "usage: mviaware [switches] MOVIE\n");
        return 1;
    }
    vyx::InstallWindowServices();
    vyx::SetProgramTitle("Movie Player");
    // A diagnostic build's walk looks at the player's window and ends it.
    vyx::NoteServicesInstalled();
    CString whyNot;
    if (vyx::PlayVideoFullScreen(movie, &whyNot))
        return 0;
    AfxMessageBox("The movie " + vyx::DisplayPath(movie) + " cannot be played: " + whyNot + ".",
                  MB_OK | MB_ICONEXCLAMATION);
    return 1;
}
