/*
 * Maps a cursor id to a picture-drawing function and a hot spot; each lookup runs that function
 * anew, and a second registration of an id replaces the first.
 */
#include "platform/ui/program_cursors.h"

#include <map>

namespace {
struct Entry {
    std::function<QImage()> picture;
    QPoint hotSpot;
};
std::map<UINT, Entry>& Cursors() {
    static std::map<UINT, Entry> cursors;
    return cursors;
}
} // namespace

void vyx::RegisterCursorResource(UINT id, std::function<QImage()> picture, QPoint hotSpot) {
    Cursors()[id] = Entry{std::move(picture), hotSpot};
}

bool vyx::ProgramCursor(UINT id, QImage& picture, QPoint& hotSpot) {
    auto it = Cursors().find(id);
    if (it == Cursors().end() || !it->second.picture)
        return false;
    picture = it->second.picture();
    hotSpot = it->second.hotSpot;
    // A null picture counts as no cursor.
    return !picture.isNull();
}
