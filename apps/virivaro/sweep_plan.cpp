// The walk through Virivaro's window in its diagnostic build: the list of
// books, then the first book.

#include "apps/virivaro/reader_window.h"
#include "platform/diagnostics/sweep.h"

#include <QApplication>

namespace {

void ShowFirstBook(CWnd*) {
    const auto books = virivaro::InstalledBooks();
    if (books.empty())
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* reader = dynamic_cast<virivaro::ReaderWindow*>(window))
            reader->Show(books.front().path);
}

const vyx::SweepPlanRegistrar sweepPlan(vyx::SweepPlan{
    .menus = {},
    .commands = {},
    .systemCommands = {},
    .skipped = {},
    .overlaps = {},
    .presses = {},
    .openers = {{"the first book", ShowFirstBook, true}}});

} // namespace
