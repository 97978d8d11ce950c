/*
 * Makes cell pictures and keeps them for reuse. Picture looks an entry up by its handles, turns
 * and size, then compares the stored bytes with the current ones; on a mismatch it copies the
 * sources and has Made build the image anew. Made turns the picture first, lays it over the
 * terrain next and stretches it last. The copies belong to the cache, so an entry does not depend
 * on the handles staying alive.
 */
#include "maps/cell_picture_cache.h"

#include "maps/tile_catalogue.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace {

// Entries beyond this many (pictures and files come and go in a long
// session) are all dropped; a crowded section needs a few dozen.
constexpr std::size_t kMostEntries = 512;

} // namespace

BYTE OverlayKey(const BYTE* overlay, std::size_t size) {
    vyx::DibLayout l;
    if (!vyx::ParseDib(overlay, size, l) || l.bitCount != 8 || l.bitsSize == 0)
        return 0;
    return overlay[l.bitsOffset];
}

void LayOverTerrain(QImage& overlay, const BYTE* work, std::size_t workSize, const BYTE* back,
                    std::size_t backSize, BYTE key) {
    vyx::DibLayout w;
    QImage terrain;
    // Only an 8-bit overlay over a terrain of its size: nothing outside either is touched.
    if (!vyx::ParseDib(work, workSize, w) || w.bitCount != 8 ||
        !vyx::DibToImage(back, backSize, nullptr, terrain) || terrain.width() != w.width ||
        terrain.height() != w.height || overlay.size() != terrain.size())
        return;
    terrain = terrain.convertToFormat(QImage::Format_RGB32);
    overlay = overlay.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < w.height; ++y) {
        // Stored rows are bottom row first.
        const BYTE* values =
            work + w.bitsOffset + static_cast<std::size_t>(w.height - 1 - y) * w.stride;
        const auto* under = reinterpret_cast<const QRgb*>(terrain.constScanLine(y));
        auto* over = reinterpret_cast<QRgb*>(overlay.scanLine(y));
        for (int x = 0; x < w.width; ++x)
            if (values[x] == key)
                over[x] = under[x];
    }
}

// A null handle becomes an empty vector, which Same in turn accepts as a match for a null handle.
std::vector<BYTE> CCellPictureCache::Bytes(HDIB dib) {
    if (!dib)
        return {};
    const auto* data = static_cast<const BYTE*>(GlobalLock(dib));
    std::vector<BYTE> bytes(data, data + GlobalSize(dib));
    GlobalUnlock(dib);
    return bytes;
}

bool CCellPictureCache::Same(const std::vector<BYTE>& kept, HDIB dib) {
    if (!dib)
        return kept.empty();
    const std::size_t size = GlobalSize(dib);
    // Sizes are compared first, so memcmp does not read beyond the shorter block.
    const bool same = size == kept.size() && std::memcmp(GlobalLock(dib), kept.data(), size) == 0;
    GlobalUnlock(dib);
    return same;
}

QImage CCellPictureCache::Made(const Entry& entry, int turns, int width, int height) {
    std::vector<BYTE> turned = entry.work;
    for (int q = 0; q < turns; ++q) {
        // Each turn writes into a fresh copy of `again`, which supplies the buffer and its size,
        // and the result is the source of the next turn. Three turns thus need three copies.
        std::vector<BYTE> next = entry.again;
        if (!TurnQuarterBytes(turned.data(), turned.size(), next.data(), next.size()))
            break;
        turned = std::move(next);
    }
    QImage source;
    if (!vyx::DibPartToImage(turned.data(), turned.size(), nullptr, QRect(0, 0, 32767, 32767),
                             source, true))
        return QImage();
    // The key comes from the unturned picture: after a turn another corner is stored first. The
    // values compared with it come from the turned bytes, so they line up with the image.
    if (!entry.back.empty())
        LayOverTerrain(source, turned.data(), turned.size(), entry.back.data(), entry.back.size(),
                       OverlayKey(entry.work.data(), entry.work.size()));
    if (source.width() == width && source.height() == height)
        return source;
    // The same stretch the device makes (nearest pixels), once.
    QImage stretched(width, height, QImage::Format_RGB32);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, width, height), source, source.rect());
    return stretched;
}

QImage CCellPictureCache::Picture(HDIB work, HDIB again, HDIB back, int turns, int width,
                                  int height) {
    if (!work || width <= 0 || height <= 0)
        return QImage();
    if (!again)
        turns = 0;
    // Without turns `again` has no effect on the result, so it is left out of the key and such
    // calls share one entry.
    const auto key = std::make_tuple(work, turns ? again : nullptr, back, turns, width, height);
    auto found = m_entries.find(key);
    // A handle can be freed and its value given to another picture, so an equal key alone proves
    // nothing.
    if (found != m_entries.end() && Same(found->second.work, work) &&
        Same(found->second.again, std::get<1>(key)) && Same(found->second.back, back))
        return found->second.picture;
    // Only a new key can make the map grow; a stale entry is replaced in place and needs no
    // clearing.
    if (found == m_entries.end() && m_entries.size() >= kMostEntries)
        m_entries.clear();
    Entry entry{Bytes(work), Bytes(std::get<1>(key)), Bytes(back), QImage()};
    entry.picture = Made(entry, turns, width, height);
    return m_entries.insert_or_assign(key, std::move(entry)).first->second.picture;
}
