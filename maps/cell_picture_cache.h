#pragma once
// The cells' and pieces' pictures as the editing view draws them, kept
// between renders: a picture turned its quarter turns, laid over the
// terrain picture behind it when there is one, in 32-bit colours and
// stretched to the rectangle it is drawn in. A full render of a crowded
// section then copies each one instead of making it again. An entry
// serves only while the pictures it came from are byte for byte the same,
// so a changed tile, terrain or file is drawn afresh.

#include "platform/ui/dib.h"

#include <QImage>

#include <map>
#include <tuple>
#include <vector>

// The key colour of an overlay (a packed 8-bit picture): the value of its
// first stored pixel, the bottom-left one, before any turn. 0 for any
// other picture.
BYTE OverlayKey(const BYTE* overlay, std::size_t size);
// `overlay` (the colours of the packed 8-bit picture `work`) with the
// terrain `back` (a packed picture of the same size) showing through
// wherever `work` has the value `key`: the terrain's own colours, however
// long either colour table is. Anything else is left as it is.
void LayOverTerrain(QImage& overlay, const BYTE* work, std::size_t workSize, const BYTE* back,
                    std::size_t backSize, BYTE key);

class CCellPictureCache {
public:
    // `work` turned `turns` quarters as the view turns a cell (each turn
    // writes into a copy of `again`), laid over `back` when that is not
    // null, at `width` x `height` device pixels. A null image when `work`
    // cannot be drawn; a turn that does not fit leaves the picture unturned.
    QImage Picture(HDIB work, HDIB again, HDIB back, int turns, int width, int height);
    void Clear() { m_entries.clear(); }

private:
    struct Entry {
        std::vector<BYTE> work;
        std::vector<BYTE> again;
        std::vector<BYTE> back;
        QImage picture;
    };
    static bool Same(const std::vector<BYTE>& kept, HDIB dib);
    static std::vector<BYTE> Bytes(HDIB dib);
    static QImage Made(const Entry& entry, int turns, int width, int height);

    std::map<std::tuple<HDIB, HDIB, HDIB, int, int, int>, Entry> m_entries;
};
