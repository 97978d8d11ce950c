#include "maps/cell_picture_cache.h"

#include "maps/tile_catalogue.h"
#include "platform/ui/dib_bits.h"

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

void LayOverBack(BYTE* work, std::size_t workSize, const BYTE* back, std::size_t backSize,
                 BYTE key) {
    vyx::DibLayout w, b;
    // Only two 8-bit pictures of one size: nothing outside either is touched.
    if (!vyx::ParseDib(work, workSize, w) || !vyx::ParseDib(back, backSize, b) || w.bitCount != 8 ||
        b.bitCount != 8 || w.width != b.width || w.height != b.height || w.bitsSize == 0)
        return;
    BYTE* p = work + w.bitsOffset;
    const BYTE* q = back + b.bitsOffset;
    const std::size_t size = std::min(w.stride, b.stride) * static_cast<std::size_t>(w.height);
    for (std::size_t i = 0; i < size; ++i)
        if (p[i] == key)
            p[i] = q[i];
}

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
    const bool same = size == kept.size() && std::memcmp(GlobalLock(dib), kept.data(), size) == 0;
    GlobalUnlock(dib);
    return same;
}

QImage CCellPictureCache::Made(std::vector<BYTE> work, const std::vector<BYTE>& back, BYTE key,
                               int width, int height) {
    if (!back.empty())
        LayOverBack(work.data(), work.size(), back.data(), back.size(), key);
    QImage source;
    if (!vyx::DibPartToImage(work.data(), work.size(), nullptr, QRect(0, 0, 32767, 32767), source,
                             true))
        return QImage();
    if (source.width() == width && source.height() == height)
        return source;
    // The same stretch the device makes (nearest pixels), once.
    QImage stretched(width, height, QImage::Format_RGB32);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRect(0, 0, width, height), source, source.rect());
    return stretched;
}

QImage CCellPictureCache::Picture(HDIB work, HDIB back, int width, int height) {
    if (!work || width <= 0 || height <= 0)
        return QImage();
    const auto key = std::make_tuple(work, back, width, height);
    auto found = m_entries.find(key);
    if (found != m_entries.end() && Same(found->second.work, work) &&
        Same(found->second.back, back))
        return found->second.picture;
    if (found == m_entries.end() && m_entries.size() >= kMostEntries)
        m_entries.clear();
    Entry entry{Bytes(work), Bytes(back), QImage()};
    entry.picture = Made(entry.work, entry.back, OverlayKey(entry.work.data(), entry.work.size()),
                         width, height);
    return m_entries.insert_or_assign(key, std::move(entry)).first->second.picture;
}

QImage CCellPictureCache::TurnedPicture(HDIB work, HDIB turn, HDIB again, HDIB back, int turns,
                                        int width, int height) {
    if (!work || !turn || !again || turns < 1 || width <= 0 || height <= 0)
        return QImage();
    const auto key = std::make_tuple(work, back, turns, width, height);
    auto found = m_turned.find(key);
    if (found != m_turned.end() && Same(found->second.work, work) &&
        Same(found->second.turn, turn) && Same(found->second.again, again) &&
        Same(found->second.back, back))
        return found->second.picture;
    if (found == m_turned.end() && m_turned.size() >= kMostEntries)
        m_turned.clear();
    TurnedEntry entry{Bytes(work), Bytes(turn), Bytes(again), Bytes(back), QImage()};
    std::vector<BYTE> turned = entry.turn;
    bool fits =
        TurnQuarterBytes(entry.work.data(), entry.work.size(), turned.data(), turned.size());
    for (int q = 1; q < turns && fits; ++q) {
        std::vector<BYTE> next = entry.again;
        fits = TurnQuarterBytes(turned.data(), turned.size(), next.data(), next.size());
        turned = std::move(next);
    }
    if (fits)
        entry.picture = Made(std::move(turned), entry.back,
                             OverlayKey(entry.work.data(), entry.work.size()), width, height);
    return m_turned.insert_or_assign(key, std::move(entry)).first->second.picture;
}
