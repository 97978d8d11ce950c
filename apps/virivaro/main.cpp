// Virivaro: the reader of the books on-line in rich text.
//
//   virivaro /1 FILE    shows the book FILE (a path as the programs write
//                       it; backslashes and any letter case are understood)
//   virivaro            lists the books of the installation
//
// The list shows the books in the "Books" folders of the installed folder
// and the CD folder that Runeval's profile names (Directories/Install and
// Directories/CDROM), by their titles; the installed folder's copy of a
// book comes first. Choosing one shows it beside the list. The window opens
// maximised, as Runeval asks.

#include "apps/virivaro/reader_window.h"
#include "platform/core/paths.h"
#include "platform/ui/program_diagnostics.h"
#include "platform/ui/whole_pixel_text.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vyx::PlaceApplicationTextOnWholePixels();
    vyx::NoteApplicationMade();
    vyx::NoteServicesInstalled();
    CString file;
    const std::vector<CString> arguments = vyx::ProgramArguments(argc, argv);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "/1" && i + 1 < arguments.size())
            file = arguments[++i];
    }
    virivaro::ReaderWindow window;
    window.resize(900, 640);
    window.List(virivaro::InstalledBooks());
    if (!file.IsEmpty())
        window.Show(file);
    window.showMaximized();
    vyx::NoteMessageLoopStarting();
    return app.exec();
}
