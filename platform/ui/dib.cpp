/*
 * Keeps device-independent bitmaps as packed blocks (header, colour table, pixel rows) in emulated
 * global memory, and checks, converts and draws them. ParseHeader is the gate: it turns raw bytes
 * into a DibLayout, and the reading, measuring and painting code takes its offsets from that
 * layout. The blocks are listed in a shared registry by the address of their first byte, which is
 * how the measuring calls learn a block's size from a bare header pointer. Painting goes from
 * block to layout to QImage to device context, with DibRowsToImage doing the pixel conversion.
 * Numbered pictures come from a toolkit resource or a registered maker and stay cached in packed
 * form until their id is registered again.
 */
#include "platform/ui/dib.h"

#include "platform/ui/shared_palette.h"
#include "platform/ui/wnd.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

// ---------------------------------------------------------------------------
// Global memory

struct VyxGlobalBlock {
    // The registry is keyed by the address of this storage, so it must not be resized while the
    // block is listed: a reallocation would leave a stale key and break the pointers handed out by
    // GlobalLock.
    std::vector<BYTE> bytes;
};

namespace {
// Upper bound for one block in bytes; GlobalAlloc refuses a larger request instead of trying it.
constexpr std::size_t kMaxBlock = 256u * 1024u * 1024u;
// The largest picture file the programs read.
constexpr std::uint64_t kMaxPictureFile = 64u * 1024u * 1024u;

// Maps the first byte of each live block to the block. Being a function-local static, it is built
// on first use, so allocations made during static initialisation also find it ready.
std::unordered_map<const void*, VyxGlobalBlock*>& Blocks() {
    static std::unordered_map<const void*, VyxGlobalBlock*> blocks;
    return blocks;
}
} // namespace

// The flags are ignored: a block is zero-filled and fixed in place whatever they say. It is listed
// under its data address so that BlockSizeAt can find its size later. The caller owns the handle
// and gives it back through GlobalFree.
HGLOBAL GlobalAlloc(UINT, std::size_t bytes) {
    if (bytes == 0 || bytes > kMaxBlock)
        return nullptr;
    auto* block = new VyxGlobalBlock;
    block->bytes.assign(bytes, 0);
    Blocks()[block->bytes.data()] = block;
    return block;
}

// Takes no lock count. The pointer stays valid until GlobalFree, with or without a GlobalUnlock.
void* GlobalLock(HGLOBAL block) {
    return block ? block->bytes.data() : nullptr;
}
// Nothing is undone here, because GlobalLock keeps no count; FALSE is the answer for a block that
// is no longer locked.
BOOL GlobalUnlock(HGLOBAL) {
    return FALSE;
}
std::size_t GlobalSize(HGLOBAL block) {
    return block ? block->bytes.size() : 0;
}

// The registry entry goes first, since its key is read from the block about to be deleted. Null is
// accepted, and the null result lets a caller clear its handle in the same statement.
HGLOBAL GlobalFree(HGLOBAL block) {
    if (block) {
        Blocks().erase(block->bytes.data());
        delete block;
    }
    return nullptr;
}

// Only the exact start of a live block matches; a pointer into the middle of one, or to other
// memory, gives 0.
std::size_t vyx::BlockSizeAt(const void* pointer) {
    auto it = Blocks().find(pointer);
    return it == Blocks().end() ? 0 : it->second->bytes.size();
}

// Rises with each successful GlobalAlloc and falls when GlobalFree is given a block, so comparing
// two readings shows whether the code between them kept one.
std::size_t vyx::LiveGlobalBlocks() {
    return Blocks().size();
}

// ---------------------------------------------------------------------------
// Parsing

namespace {

// Assembled byte by byte, so it works at any alignment. The top byte is widened to DWORD before
// the shift, because a value of 128 or more shifted by 24 would not fit a signed int.
DWORD Read32(const BYTE* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<DWORD>(p[3]) << 24);
}
WORD Read16(const BYTE* p) {
    return static_cast<WORD>(p[0] | (p[1] << 8));
}
void Write32(BYTE* p, DWORD v) {
    p[0] = v & 0xFF, p[1] = (v >> 8) & 0xFF, p[2] = (v >> 16) & 0xFF, p[3] = (v >> 24) & 0xFF;
}

// The header and colour table; the pixel rows only when `withBits`.
bool ParseHeader(const BYTE* data, std::size_t size, vyx::DibLayout& l, bool withBits) {
    // 12 bytes is the shortest header form and covers the reads made for it; the longer forms are
    // checked against their own size before anything past that is read.
    if (!data || size < 12)
        return false;
    l = vyx::DibLayout{};
    const DWORD headerSize = Read32(data);
    int planes = 0;
    DWORD colorsUsed = 0;
    if (headerSize == 12) {
        l.core = true;
        l.width = Read16(data + 4);
        l.height = Read16(data + 6);
        planes = Read16(data + 8);
        l.bitCount = Read16(data + 10);
        l.entrySize = 3;
    } else if (headerSize >= 40 && headerSize <= 124) {
        if (size < headerSize)
            return false;
        // Read as signed, so a top-down picture shows up as a negative height and is refused
        // below. ParseDibHeader flips the sign before it calls this function.
        l.width = static_cast<LONG>(Read32(data + 4));
        l.height = static_cast<LONG>(Read32(data + 8));
        planes = Read16(data + 12);
        l.bitCount = Read16(data + 14);
        if (Read32(data + 16) != BI_RGB)
            return false;
        colorsUsed = Read32(data + 32);
        l.entrySize = 4;
    } else {
        return false;
    }
    l.headerSize = headerSize;
    // The limit also keeps the size arithmetic in range: at 32767 by 32767 with 32 bits the rows
    // take 131068 * 32767 = 4294705156 bytes, which still fits in 32 bits.
    if (planes != 1 || l.width <= 0 || l.height <= 0 || l.width > 32767 || l.height > 32767)
        return false;
    if (l.bitCount != 1 && l.bitCount != 4 && l.bitCount != 8 && l.bitCount != 16 &&
        l.bitCount != 24 && l.bitCount != 32)
        return false;
    // Code further on relies on at most 256 entries, for instance the 256-byte map in
    // RemapDIBToPalette.
    if (colorsUsed > 256)
        return false;
    // A count of 0 means the full table for the depth: 2, 16 or 256 entries, and none above 8
    // bits. A 24-bit picture may still state a count, and its table must then be stepped over to
    // reach the rows.
    if (colorsUsed)
        l.colors = static_cast<int>(colorsUsed);
    else
        l.colors = l.bitCount == 1 ? 2 : l.bitCount == 4 ? 16 : l.bitCount == 8 ? 256 : 0;
    if (l.core && l.bitCount > 8)
        l.colors = 0;
    l.bitsOffset = l.headerSize + static_cast<std::size_t>(l.colors) * l.entrySize;
    if (l.bitsOffset > size)
        return false;
    // Rows are padded to whole 32-bit units. A 24-bit row 5 pixels wide has 120 bits: (120 + 31) /
    // 32 = 4 units, so 16 bytes, of which 15 hold pixels.
    l.stride =
        ((static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.bitCount) + 31) / 32) * 4;
    l.bitsSize = l.stride * static_cast<std::size_t>(l.height);
    // The subtraction cannot wrap, because bitsOffset was already found to be within size.
    if (withBits && l.bitsSize > size - l.bitsOffset)
        return false;
    return true;
}

// Works only for a pointer to the start of a GlobalAlloc block, as the size comes from the
// registry. For other pointers it returns false, which the measuring methods turn into 0 or null.
bool HeaderAt(const void* header, vyx::DibLayout& layout) {
    const std::size_t size = vyx::BlockSizeAt(header);
    return size && ParseHeader(static_cast<const BYTE*>(header), size, layout, false);
}

} // namespace

bool vyx::ParseDib(const BYTE* data, std::size_t size, DibLayout& layout) {
    return ParseHeader(data, size, layout, true);
}

// The size of the caller's memory is unknown here, so only the header is copied out, by the length
// it states. The copy also allows the height to be made positive without touching the caller's
// header.
bool vyx::ParseDibHeader(const BYTE* header, DibLayout& layout, bool& topDown) {
    if (!header)
        return false;
    const DWORD headerSize = Read32(header);
    if (headerSize != 12 && (headerSize < 40 || headerSize > 124))
        return false;
    BYTE copy[124];
    std::memcpy(copy, header, headerSize);
    topDown = false;
    if (headerSize >= 40) {
        // Held in 64 bits because the lowest 32-bit value has no positive counterpart. Negated, it
        // becomes 2147483648, is cut to 0x7FFFFFFF, and then fails the size limit in ParseHeader.
        const std::int64_t height = static_cast<LONG>(Read32(copy + 8));
        if (height < 0) {
            topDown = true;
            Write32(copy + 8, static_cast<DWORD>(std::min<std::int64_t>(-height, 0x7FFFFFFF)));
        }
    }
    // Only the header itself is read; the table that follows it is the caller's.
    return ParseHeader(copy, headerSize + 256 * 4, layout, false);
}

// The result has 256 entries whatever the table's length, so an 8-bit pixel value can index it
// without a check. Table entries are stored blue, green, red.
QList<QRgb> vyx::DibColours(const DibLayout& l, const BYTE* table) {
    QList<QRgb> colours(256, qRgb(0, 0, 0));
    for (int i = 0; i < l.colors && i < 256; ++i) {
        const BYTE* e = table + static_cast<std::size_t>(i) * l.entrySize;
        colours[i] = qRgb(e[2], e[1], e[0]);
    }
    return colours;
}

bool vyx::DibRowsToImage(const DibLayout& l, const QList<QRgb>& givenColours, const BYTE* bits,
                         bool topDown, const QRect& wanted, bool trueColor, QImage& image) {
    if (!bits || l.width <= 0 || l.height <= 0 || l.stride == 0)
        return false;
    // Cutting the wanted part to the picture keeps the row and column offsets below inside the
    // stored rows.
    const QRect part = wanted.intersected(QRect(0, 0, l.width, l.height));
    // The stored row of the part's row `y`.
    auto rowOf = [&](int y) {
        const int row = part.top() + y;
        // Stored rows usually run from the bottom up: in a picture 100 high, row 10 from the top
        // is stored row 100 - 1 - 10 = 89.
        return bits + static_cast<std::size_t>(topDown ? row : l.height - 1 - row) * l.stride;
    };
    const int x0 = part.left();
    if (l.bitCount <= 8) {
        QList<QRgb> colours = givenColours;
        // A caller may pass a shorter list; filling it up with black keeps the unchecked look-ups
        // below within range.
        colours.resize(256, qRgb(0, 0, 0));
        // The leftmost pixel sits in the highest bits. At 4 bits, pixel 3 is the low half of byte
        // 1; at 1 bit, pixel 10 is in byte 1, shifted down by 7 - 2 = 5.
        auto value = [&](const BYTE* row, int x) -> BYTE {
            switch (l.bitCount) {
            case 8:
                return row[x];
            case 4:
                return (x & 1) ? (row[x / 2] & 0x0F) : (row[x / 2] >> 4);
            default:
                return (row[x / 8] >> (7 - (x % 8))) & 1;
            }
        };
        if (trueColor) {
            image = QImage(part.width(), part.height(), QImage::Format_RGB32);
            const QRgb* lookup = colours.constData();
            for (int y = 0; y < part.height(); ++y) {
                const BYTE* row = rowOf(y);
                auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
                if (l.bitCount == 8)
                    for (int i = 0; i < part.width(); ++i)
                        out[i] = lookup[row[x0 + i]];
                else
                    for (int i = 0; i < part.width(); ++i)
                        out[i] = lookup[value(row, x0 + i)];
            }
            return true;
        }
        // Indices are kept as stored and the colours travel in the image's table, which lets
        // ClearKeyColor handle such an image by changing table entries alone.
        image = QImage(part.width(), part.height(), QImage::Format_Indexed8);
        image.setColorTable(colours);
        for (int y = 0; y < part.height(); ++y) {
            const BYTE* row = rowOf(y);
            uchar* out = image.scanLine(y);
            if (l.bitCount == 8) {
                // Copied row by row, because the image pads its lines for its own width while the
                // source stride belongs to the whole picture.
                std::memcpy(out, row + x0, static_cast<std::size_t>(part.width()));
                continue;
            }
            for (int i = 0; i < part.width(); ++i)
                out[i] = value(row, x0 + i);
        }
        return true;
    }
    image = QImage(part.width(), part.height(), QImage::Format_RGB32);
    for (int y = 0; y < part.height(); ++y) {
        const BYTE* row = rowOf(y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < part.width(); ++i) {
            const int x = x0 + i;
            if (l.bitCount == 24) {
                const BYTE* p = row + x * 3;
                out[i] = qRgb(p[2], p[1], p[0]);
            } else if (l.bitCount == 32) {
                const BYTE* p = row + x * 4;
                out[i] = qRgb(p[2], p[1], p[0]);
            } else {
                // 16-bit pixels hold five bits each of red, green and blue from bit 14 down; the
                // top bit is ignored. ExpandChannel spreads 0-31 over 0-255.
                const WORD v = Read16(row + x * 2);
                out[i] = qRgb(ExpandChannel((v >> 10) & 31, 5), ExpandChannel((v >> 5) & 31, 5),
                              ExpandChannel(v & 31, 5));
            }
        }
    }
    return true;
}

bool vyx::DibToImage(const BYTE* data, std::size_t size, const CPalette* indexPalette,
                     QImage& image) {
    // 32767 is the largest side ParseHeader accepts, so this rectangle covers any picture that
    // passes and is cut down to its real size.
    return DibPartToImage(data, size, indexPalette, QRect(0, 0, 32767, 32767), image, false);
}

bool vyx::DibPartToImage(const BYTE* data, std::size_t size, const CPalette* indexPalette,
                         const QRect& wanted, QImage& image, bool trueColor) {
    DibLayout l;
    if (!ParseDib(data, size, l))
        return false;
    QList<QRgb> colours;
    // Above 8 bits the pixels carry their own colours, so a given palette has no effect. Values
    // beyond the palette's end come out black.
    if (indexPalette && l.bitCount <= 8) {
        colours.fill(qRgb(0, 0, 0), 256);
        const auto& entries = indexPalette->Entries();
        for (std::size_t i = 0; i < entries.size() && i < 256; ++i)
            colours[static_cast<qsizetype>(i)] =
                qRgb(entries[i].peRed, entries[i].peGreen, entries[i].peBlue);
    } else {
        colours = DibColours(l, data + l.headerSize);
    }
    return DibRowsToImage(l, colours, data + l.bitsOffset, false, wanted, trueColor, image);
}

// Builds a 40-byte header, 256 four-byte colours and the padded rows. Negative sides count as 0,
// which leaves a header and table without rows.
std::vector<BYTE> vyx::PackedDibFromIndices(int width, int height,
                                            const std::vector<BYTE>& indices) {
    const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
    const std::size_t h = static_cast<std::size_t>(std::max(height, 0));
    const std::size_t stride = (w + 3) & ~std::size_t(3);
    std::vector<BYTE> out(40 + 1024 + stride * h, 0);
    BYTE* p = out.data();
    Write32(p, 40);
    Write32(p + 4, static_cast<DWORD>(w));
    Write32(p + 8, static_cast<DWORD>(h));
    p[12] = 1;
    p[14] = 8;
    Write32(p + 20, static_cast<DWORD>(stride * h));
    Write32(p + 32, 256);
    const auto& palette = SharedPalette();
    for (int i = 0; i < 256; ++i) {
        p[40 + i * 4] = palette[i].b;
        p[40 + i * 4 + 1] = palette[i].g;
        p[40 + i * 4 + 2] = palette[i].r;
    }
    BYTE* bits = p + 40 + 1024;
    // Input rows run from the top down and are stored bottom first: at width 3 and height 2 the
    // stride is 4, and input row 0 lands at offset 4. Copying stops at the first row the indices
    // do not fill, so 5 indices give one row and the other keeps index 0.
    for (std::size_t y = 0; y < h && (y + 1) * w <= indices.size(); ++y)
        std::copy_n(indices.begin() + static_cast<std::ptrdiff_t>(y * w), w,
                    bits + (h - 1 - y) * stride);
    return out;
}

std::vector<BYTE> vyx::PackedDibFromImage(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    std::vector<BYTE> indices(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Remembers the palette entry of each distinct colour, so the nearest-colour search runs once
    // per colour instead of once per pixel.
    QHash<QRgb, int> cache;
    // Pictures are mostly runs of one colour: a pixel like the one before
    // it takes its entry without a look-up.
    QRgb previous = 0;
    // -1 marks that no pixel has been seen. Without it a black first pixel would equal the initial
    // value of `previous` and skip the search.
    int previousEntry = -1;
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        BYTE* row = indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int x = 0; x < w; ++x) {
            // The alpha byte is dropped so that it cannot split one colour into several cache
            // keys.
            const QRgb c = line[x] & 0xFFFFFF;
            if (previousEntry < 0 || c != previous) {
                auto it = cache.find(c);
                if (it == cache.end())
                    it = cache.insert(c, NearestSharedIndex(qRed(c), qGreen(c), qBlue(c)));
                previous = c;
                previousEntry = it.value();
            }
            row[x] = static_cast<BYTE>(previousEntry);
        }
    }
    return PackedDibFromIndices(w, h, indices);
}

// Puts a 14-byte file header in front of the packed picture. The input must have a 40-byte header
// and 256 colours, as PackedDibFromIndices makes it, since the offset of the rows is written as
// the fixed sum 14 + 40 + 1024 = 1078.
std::vector<BYTE> vyx::BmpFileFromPackedDib(const std::vector<BYTE>& packed) {
    std::vector<BYTE> file(14 + packed.size(), 0);
    file[0] = 'B', file[1] = 'M';
    Write32(file.data() + 2, static_cast<DWORD>(file.size()));
    Write32(file.data() + 10, 14 + 40 + 1024);
    std::copy(packed.begin(), packed.end(), file.begin() + 14);
    return file;
}

std::vector<BYTE> vyx::BmpFileFromImage(const QImage& image) {
    return BmpFileFromPackedDib(PackedDibFromImage(image));
}

namespace vyx::detail {
// Reached through EnsureBuiltInPictures, which runs it once, ahead of the first resource look-up.
void RegisterBuiltInPictures();
}

namespace {
std::map<UINT, vyx::BitmapMaker>& Makers() {
    static std::map<UINT, vyx::BitmapMaker> makers;
    return makers;
}
// Packed pictures by id, filled by BitmapResourceBytes. An entry stays until
// RegisterBitmapResource drops it.
std::map<UINT, std::vector<BYTE>>& ResourceCache() {
    static std::map<UINT, std::vector<BYTE>> cache;
    return cache;
}
} // namespace

// The cached picture is dropped along with the old maker; otherwise later requests would keep
// getting the previous picture.
void vyx::RegisterBitmapResource(UINT id, BitmapMaker maker) {
    Makers()[id] = std::move(maker);
    ResourceCache().erase(id);
}

namespace {
QString BitmapResourceFile(UINT id) {
    return QString(":/bitmaps/%1.bmp").arg(id);
}
void EnsureBuiltInPictures() {
    static bool builtIn = false;
    if (!builtIn) {
        // Set before the call, so a resource look-up made during the registration does not start
        // it again.
        builtIn = true;
        vyx::detail::RegisterBuiltInPictures();
    }
}
} // namespace

// Runs no maker and decodes no file. True therefore means that a source exists, not that
// BitmapResourceBytes will succeed: a file whose contents are refused still counts here.
bool vyx::HasBitmapResource(UINT id) {
    EnsureBuiltInPictures();
    return ResourceCache().count(id) || Makers().count(id) || QFile::exists(BitmapResourceFile(id));
}

// Looks in the cache, then the toolkit resource, then the registered maker. `packedDib` is left
// alone on failure, and failures are not cached, so the next request tries again.
bool vyx::BitmapResourceBytes(UINT id, std::vector<BYTE>& packedDib) {
    EnsureBuiltInPictures();
    auto cached = ResourceCache().find(id);
    if (cached != ResourceCache().end()) {
        packedDib = cached->second;
        return true;
    }
    std::vector<BYTE> bytes;
    QFile file(BitmapResourceFile(id));
    // A file that opens decides the outcome: if its contents are refused the request fails, and
    // the maker is not tried in its place.
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray data = file.readAll();
        bytes = PackedDibFromFile(std::vector<BYTE>(data.begin(), data.end()));
    } else if (auto maker = Makers().find(id); maker != Makers().end()) {
        bytes = PackedDibFromImage(maker->second());
    }
    if (bytes.empty())
        return false;
    ResourceCache()[id] = bytes;
    packedDib = std::move(bytes);
    return true;
}

// ---------------------------------------------------------------------------
// CDibPainter

CDibPainter::CDibPainter() : m_indexedHeader(new BYTE[40 + 512]()) {
    for (int i = 0; i < 256; ++i) {
        // Each index is a 16-bit value, low byte first, and entry i refers to palette entry i:
        // entry 5 is the bytes 5, 0.
        m_indexedHeader[40 + i * 2] = static_cast<BYTE>(i);
        m_indexedHeader[40 + i * 2 + 1] = 0;
    }
}

CDibPainter::~CDibPainter() {
    delete[] m_indexedHeader;
}

// 0 stands both for a refused header and for a picture without a colour table, such as a plain
// 24-bit one.
int CDibPainter::DIBNumColors(const void* header) {
    vyx::DibLayout l;
    return HeaderAt(header, l) ? l.colors : 0;
}

int CDibPainter::PaletteSize(const void* header) {
    vyx::DibLayout l;
    return HeaderAt(header, l) ? static_cast<int>(static_cast<std::size_t>(l.colors) * l.entrySize)
                               : 0;
}

// The pointer lies inside the caller's block and dies with it. Only the header and table are
// checked here, not whether the rows are complete.
BYTE* CDibPainter::FindDIBBits(void* header) {
    vyx::DibLayout l;
    return HeaderAt(header, l) ? static_cast<BYTE*>(header) + l.bitsOffset : nullptr;
}

int CDibPainter::DIBWidth(const void* header) {
    vyx::DibLayout l;
    return HeaderAt(header, l) ? l.width : 0;
}

int CDibPainter::DIBHeight(const void* header) {
    vyx::DibLayout l;
    return HeaderAt(header, l) ? l.height : 0;
}

// The table directly follows the header. With no colours in it, this is the same address as
// FindDIBBits returns.
BYTE* CDibPainter::DIBColorTable(void* header) {
    vyx::DibLayout l;
    return HeaderAt(header, l) ? static_cast<BYTE*>(header) + l.headerSize : nullptr;
}

// Counts one byte per pixel, so it gives the row length of 8-bit pictures: a width of 5 gives 8.
// The stride in DibLayout holds for every depth.
unsigned CDibPainter::DIBRowBytes(const void* header) {
    return (static_cast<unsigned>(DIBWidth(header)) + 3u) & ~3u;
}

HDIB CDibPainter::ReadDIBFile(CFile& file, vyx::PictureFault* fault) {
    vyx::PictureFault ignored;
    vyx::PictureFault& why = fault ? *fault : ignored;
    // Set ahead of the length check, so a file that is too short or too long is reported as
    // damaged.
    why = vyx::PictureFault::damaged;
    const std::uint64_t length = file.GetLength();
    if (length < 14 || length > kMaxPictureFile)
        return nullptr;
    std::vector<BYTE> bytes(static_cast<std::size_t>(length));
    // The picture is what was read, however long the file said it was.
    bytes.resize(file.Read(bytes.data(), static_cast<UINT>(length)));
    const std::vector<BYTE> packed = vyx::PackedDibFromFile(bytes, &why);
    if (packed.empty())
        return nullptr;
    // The new block belongs to the caller, who frees it with FreeDibHandle or hands it to a
    // CDibHolder.
    HGLOBAL block = GlobalAlloc(GHND, packed.size());
    if (!block)
        return nullptr;
    std::memcpy(GlobalLock(block), packed.data(), packed.size());
    return block;
}

HDIB CDibPainter::LoadDIBResource(UINT id) {
    if (id == 0)
        return nullptr;
    std::vector<BYTE> bytes;
    // Only the low 16 bits name the resource, so 0x10005 loads number 5.
    if (!vyx::BitmapResourceBytes(id & 0xFFFF, bytes))
        return nullptr;
    HGLOBAL block = GlobalAlloc(GHND, bytes.size());
    if (!block)
        return nullptr;
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    return block;
}

// Builds the palette from the picture's colour table. If the header is refused or there is no
// table, the palette's colours are not replaced and the result is 0, but the identity step still
// runs when asked for.
BOOL CDibPainter::CreateDIBPalette(HDIB dib, CPalette* palette, BOOL identity) {
    if (!dib || !palette)
        return 0;
    const BYTE* data = static_cast<const BYTE*>(GlobalLock(dib));
    vyx::DibLayout l;
    BOOL result = 0;
    if (ParseHeader(data, GlobalSize(dib), l, false) && l.colors > 0) {
        // The first 8 bytes hold the version, the count and one entry, so there is room for one
        // entry more than needed: 256 colours take 1032 bytes.
        std::vector<BYTE> block(8 + 4 * static_cast<std::size_t>(l.colors), 0);
        auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
        logical->palVersion = 0x300;
        logical->palNumEntries = static_cast<WORD>(l.colors);
        for (int i = 0; i < l.colors; ++i) {
            const BYTE* e = data + l.headerSize + static_cast<std::size_t>(i) * l.entrySize;
            logical->palPalEntry[i] = PALETTEENTRY{e[2], e[1], e[0], 0};
        }
        // The palette's former object is released before a new one is created in its place.
        palette->DeleteObject();
        result = palette->CreatePalette(logical);
    }
    if (identity)
        MakeIdentityPalette(palette);
    return result;
}

bool CDibPainter::MakeIdentityPalette(CPalette* palette) {
    if (!palette)
        return false;
    // Only a palette device has a system palette to match; the screens this
    // layer runs on are true-colour, where nothing is to be done.
    CClientDC dc(CWnd::GetActiveWindow());
    const int colors = dc.GetDeviceCaps(NUMCOLORS);
    if (!(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE) || colors > 256 || colors == -1)
        return false;
    const int size = std::min(dc.GetDeviceCaps(SIZEPALETTE), 256);
    std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(size));
    palette->GetPaletteEntries(0, static_cast<UINT>(size), entries.data());
    // Entries at both ends, half of the device's reserved colours each, get no flag; those between
    // are marked so that they are not merged with equal system colours. With size 256 and 20
    // colours, 0-9 and 246-255 stay plain and 10-245 are marked.
    for (int i = 0; i < size; ++i)
        entries[static_cast<std::size_t>(i)].peFlags =
            (i < colors / 2 || i >= size - colors / 2) ? 0 : PC_NOCOLLAPSE;
    palette->ResizePalette(static_cast<UINT>(size));
    palette->SetPaletteEntries(0, static_cast<UINT>(size), entries.data());
    return true;
}

// Rewrites the block in place: each pixel is changed to the palette entry nearest its old colour,
// then the palette's colours replace the table. The map has to be built first, because it reads
// the old table.
void CDibPainter::RemapDIBToPalette(HDIB dib, CPalette* palette) {
    if (!palette || !dib)
        return;
    BYTE* data = static_cast<BYTE*>(GlobalLock(dib));
    vyx::DibLayout l;
    // Only 8-bit pictures in the 40-byte form are remapped; the colour table
    // keeps its length, so the pixel rows stay where they are.
    if (!vyx::ParseDib(data, GlobalSize(dib), l) || l.core || l.bitCount != 8)
        return;
    BYTE map[256] = {};
    for (int i = 0; i < l.colors; ++i) {
        const BYTE* e = data + l.headerSize + static_cast<std::size_t>(i) * 4;
        map[i] = static_cast<BYTE>(palette->GetNearestPaletteIndex(RGB(e[2], e[1], e[0])));
    }
    BYTE* bits = data + l.bitsOffset;
    // Row padding is mapped along with the pixels, which does no harm as padding is never shown.
    for (std::size_t i = 0; i < l.bitsSize; ++i)
        bits[i] = map[bits[i]];
    const int k = PaletteEntryCount(palette);
    const auto& entries = palette->Entries();
    // Only entries present in both are replaced; when the palette is shorter, the rest of the
    // table keeps its old colours.
    for (int i = 0; i < std::min(k, l.colors); ++i) {
        BYTE* e = data + l.headerSize + static_cast<std::size_t>(i) * 4;
        e[0] = entries[static_cast<std::size_t>(i)].peBlue;
        e[1] = entries[static_cast<std::size_t>(i)].peGreen;
        e[2] = entries[static_cast<std::size_t>(i)].peRed;
    }
    // States the count outright where the header may have said 0 for a full table. The length is
    // the same, so the rows are still found at the same offset.
    Write32(data + 32, static_cast<DWORD>(l.colors));
}

int CDibPainter::PaletteEntryCount(CPalette* palette) {
    return palette ? static_cast<int>(palette->GetEntryCount()) : 0;
}

namespace {
// Draws the part of `image` at `source` (top-down rows) at `x, y` without scaling.
void DrawUnscaled(CDC* dc, int x, int y, const QImage& image, QRect source) {
    const QRect clipped = source.intersected(image.rect());
    if (clipped.isEmpty())
        return;
    // When the source is cut at its left or top, the target moves by the same amount, so the
    // remaining pixels land where they would have been.
    x += clipped.left() - source.left();
    y += clipped.top() - source.top();
    // QRect's right and bottom are the last pixel inside while CRect's lie one past it, hence the
    // added 1.
    dc->DrawImage(CRect(x, y, x + clipped.width(), y + clipped.height()), image,
                  CRect(clipped.left(), clipped.top(), clipped.right() + 1, clipped.bottom() + 1));
}
} // namespace

void vyx::ClearKeyColor(QImage& image) {
    const QRgb key = qRgb(GetRValue(CDibPainter::kKeyColor), GetGValue(CDibPainter::kKeyColor),
                          GetBValue(CDibPainter::kKeyColor));
    // For indexed images it is enough to make the matching table entries transparent; the pixels
    // stay as they are.
    if (image.format() == QImage::Format_Indexed8) {
        QList<QRgb> colors = image.colorTable();
        for (QRgb& color : colors)
            if (color == key)
                color = qRgba(0, 0, 0, 0);
        image.setColorTable(colors);
        return;
    }
    // The 32-bit format used for drawing has no alpha channel, so the image is converted before
    // single pixels can be made transparent.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = qRgba(0, 0, 0, 0);
    }
}

// Scales only when the sizes differ and m_noStretch is 0. Returns 0 when the picture is refused,
// otherwise the source height for a scaled draw and the picture's height for an unscaled one.
BOOL CDibPainter::PaintDIB(CDC* dc, LPRECT dest, HDIB dib, LPRECT source, CPalette* palette) {
    if (!dib || !dc || !dest || !source)
        return 0;
    const auto* data = static_cast<const BYTE*>(GlobalLock(dib));
    const std::size_t size = GlobalSize(dib);
    vyx::DibLayout layout;
    if (!vyx::ParseDib(data, size, layout))
        return 0;
    const int height = layout.height;
    const CRect src(*source);
    const bool sameSize =
        (dest->right - dest->left) == src.Width() && (dest->bottom - dest->top) == src.Height();
    const bool stretch = !sameSize && m_noStretch == 0;
    // The caller's rectangle is overwritten, position included, so the picture is drawn at the
    // source's coordinates. Setting m_keepDestination prevents this.
    if (!stretch && m_noStretch == 1 && m_keepDestination == 0)
        *dest = *source;
    // An unscaled copy converts only the pixels that reach the device: a
    // paint of a small control over a page converts the page's picture
    // under that control, not the whole picture.
    QRect part(0, 0, layout.width, layout.height);
    QPoint at;
    if (!stretch) {
        const CRect d(*dest);
        CRect box;
        dc->GetClipBox(&box);
        // What lies outside the clip box would not show, so only the overlap goes on to be
        // converted.
        const QRect visible = QRect(d.left, d.top, d.Width(), d.Height())
                                  .intersected(QRect(box.left, box.top, box.Width(), box.Height()));
        at = visible.topLeft();
        // The bottom edges of source and destination are lined up: with a source from 0 to 100 and
        // a destination 40 high, the part starts at row 100 - 40 = 60.
        part = QRect(src.left + visible.left() - d.left,
                     src.bottom - d.Height() + visible.top() - d.top, visible.width(),
                     visible.height());
    }
    // `part` may reach past the picture; `converted` is what really exists. If that is empty the
    // image stays null, nothing is drawn, and the call still counts as a success.
    const QRect converted = part.intersected(QRect(0, 0, layout.width, layout.height));
    QImage image;
    // In the device's own format, so that drawing it is a plain copy.
    if (!converted.isEmpty() && !vyx::DibPartToImage(data, size, nullptr, converted, image, true))
        return 0;
    if (m_keyColorClear && !image.isNull())
        vyx::ClearKeyColor(image);
    CPalette* old = nullptr;
    if (palette) {
        old = dc->SelectPalette(palette, TRUE);
        dc->RealizePalette();
    }
    dc->SetStretchBltMode(COLORONCOLOR);
    BOOL result;
    if (stretch) {
        // The source's y counts from the bottom row, as the system's stretch call takes it.
        const int top = height - src.top - src.Height();
        // Scaled drawing converts the whole picture, so picture coordinates apply directly. In a
        // picture 100 high, a source at 10 with height 30 starts at 100 - 10 - 30 = 60 from the
        // top.
        dc->DrawImage(CRect(*dest), image, CRect(src.left, top, src.right, top + src.Height()));
        result = src.Height();
    } else {
        // The image begins at the corner of `converted`, so `part` is shifted into its
        // coordinates. Anything of `part` outside the picture is cut off by DrawUnscaled, which
        // moves the target to match.
        if (!image.isNull())
            DrawUnscaled(dc, at.x(), at.y(), image, part.translated(-converted.topLeft()));
        result = height & 0xFFFF;
    }
    // Puts the previous palette back, so that the device does not go on holding the caller's.
    if (palette)
        dc->SelectPalette(old, TRUE);
    return result;
}

// Draws without scaling at the destination's top-left corner; of the source rectangle only the
// width and height matter.
BOOL CDibPainter::PaintDIBIndexed(CDC* dc, LPRECT dest, HDIB dib, LPRECT source) {
    if (!dib || !dc || !dest || !source)
        return 0;
    const BYTE* data = static_cast<const BYTE*>(GlobalLock(dib));
    vyx::DibLayout l;
    if (!vyx::ParseDib(data, GlobalSize(dib), l))
        return 0;
    std::memcpy(m_indexedHeader, data, 40);
    QImage image;
    // An 8-bit picture takes its colours from the palette selected into the device, not from its
    // own table. Other depths use their own colours.
    const CPalette* palette = l.bitCount == 8 ? dc->GetCurrentPalette() : nullptr;
    if (!vyx::DibToImage(data, GlobalSize(dib), palette, image))
        return 0;
    if (m_keyColorClear)
        vyx::ClearKeyColor(image);
    const CRect src(*source);
    // From the picture's origin, which is its bottom-left corner.
    DrawUnscaled(dc, dest->left, dest->top, image,
                 QRect(0, image.height() - src.Height(), src.Width(), src.Height()));
    return src.Height();
}

// The holder owns its picture: a handle stored in m_hDib must not be freed elsewhere without
// setting the member to null.
CDibHolder::~CDibHolder() {
    if (m_hDib)
        GlobalFree(m_hDib);
}

// Clearing the caller's variable makes a second call harmless; other copies of the handle are left
// dangling.
void FreeDibHandle(HDIB* dib) {
    if (dib && *dib)
        *dib = GlobalFree(*dib);
}
