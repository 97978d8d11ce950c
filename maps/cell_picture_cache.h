#pragma once
// The cells' pictures as the editing view draws them, kept between renders:
// an 8-bit cell picture (its key-coloured pixels taken from the terrain
// picture behind it, when there is one) turned into 32-bit colours and
// stretched to the cell's rectangle. A full render of a crowded section
// then copies each cell instead of converting and stretching it again. An
// entry serves only while both pictures it came from are byte for byte the
// same, so a changed tile, terrain or file is drawn afresh.

#include "platform/ui/dib.h"

#include <QImage>

#include <map>
#include <tuple>
#include <vector>

// Lays the terrain `back` under the overlay `work` (both packed 8-bit
// pictures of one size): the overlay's pixels of its first pixel's colour
// take the terrain's. Anything else is left as it is.
void LayOverBack(BYTE* work, std::size_t workSize, const BYTE* back, std::size_t backSize);

class CCellPictureCache {
public:
    // `work` (laid over `back` when that is not null) at `width` x `height`
    // device pixels; null when it is not a picture of 8-bit rows, in which
    // case the caller draws it the ordinary way.
    const QImage* Picture(HDIB work, HDIB back, int width, int height);
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        std::vector<BYTE> work;
        std::vector<BYTE> back;
        QImage picture;
    };
    static bool Same(const std::vector<BYTE>& kept, HDIB dib);
    static std::vector<BYTE> Bytes(HDIB dib);
    static QImage Made(std::vector<BYTE> work, const std::vector<BYTE>& back, int width,
                       int height);

    std::map<std::tuple<HDIB, HDIB, int, int>, Entry> m_entries;
};
