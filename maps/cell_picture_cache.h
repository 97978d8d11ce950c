#pragma once
// The cells' and pieces' pictures as the editing view draws them, kept
// between renders: a picture (for a cell, its key-coloured pixels taken
// from the terrain picture behind it, when there is one) turned into
// 32-bit colours and stretched to the rectangle it is drawn in. A full
// render of a crowded section then copies each one instead of converting
// and stretching it again. An
// entry serves only while both pictures it came from are byte for byte the
// same, so a changed tile, terrain or file is drawn afresh.

#include "platform/ui/dib.h"

#include <QImage>

#include <map>
#include <tuple>
#include <vector>

// The key colour of an overlay (a packed 8-bit picture): the value of its
// first stored pixel, the bottom-left one. It is the overlay's own only
// while the picture is as read: a turned picture takes its key from the
// picture before the turns. 0 for any other picture.
BYTE OverlayKey(const BYTE* overlay, std::size_t size);
// Lays the terrain `back` under the overlay `work` (both packed 8-bit
// pictures of one size): the overlay's pixels of the colour `key` take the
// terrain's. Anything else is left as it is.
void LayOverBack(BYTE* work, std::size_t workSize, const BYTE* back, std::size_t backSize,
                 BYTE key);

class CCellPictureCache {
public:
    // `work` (laid over `back` when that is not null) at `width` x `height`
    // device pixels; a null image when it is not a picture that can be read,
    // which the caller then draws the ordinary way.
    QImage Picture(HDIB work, HDIB back, int width, int height);
    // The same for a cell turned `turns` quarters as the view turns one:
    // each turn writes the picture turned into a turn picture, the first
    // into `turn`, the others into fresh copies of `again`. A null image
    // when a turn does not fit.
    QImage TurnedPicture(HDIB work, HDIB turn, HDIB again, HDIB back, int turns, int width,
                         int height);
    void Clear() {
        m_entries.clear();
        m_turned.clear();
    }

private:
    struct Entry {
        std::vector<BYTE> work;
        std::vector<BYTE> back;
        QImage picture;
    };
    static bool Same(const std::vector<BYTE>& kept, HDIB dib);
    static std::vector<BYTE> Bytes(HDIB dib);
    static QImage Made(std::vector<BYTE> work, const std::vector<BYTE>& back, BYTE key, int width,
                       int height);

    struct TurnedEntry {
        std::vector<BYTE> work;
        std::vector<BYTE> turn;
        std::vector<BYTE> again;
        std::vector<BYTE> back;
        QImage picture;
    };

    std::map<std::tuple<HDIB, HDIB, int, int>, Entry> m_entries;
    std::map<std::tuple<HDIB, HDIB, int, int, int>, TurnedEntry> m_turned;
};
