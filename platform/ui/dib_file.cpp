// Picture files as the programs read them: every form an image editor
// writes for an uncompressed bitmap, turned into the one packed form the
// drawing routines take (a header of 40 or 12 bytes, its colour table,
// then the rows bottom row first, no bit-field masks).

#include "platform/ui/dib.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

constexpr DWORD kBitFields = 3;

DWORD FileDword(const BYTE* p) {
    return qFromLittleEndian<quint32>(p);
}
WORD FileWord(const BYTE* p) {
    return qFromLittleEndian<quint16>(p);
}
void PutDword(BYTE* p, DWORD v) {
    qToLittleEndian<quint32>(v, p);
}

// One colour channel of a bit-field pixel: where its bits lie and how many.
struct Channel {
    int shift = 0;
    int width = 0;
    explicit Channel(DWORD mask) {
        if (mask) {
            shift = std::countr_zero(mask);
            width = std::min(std::popcount(mask), 32 - shift);
        }
    }
    BYTE Of(DWORD pixel) const {
        if (width == 0)
            return 0;
        const std::uint64_t top = (std::uint64_t{1} << width) - 1;
        return vyx::ExpandChannel(static_cast<unsigned>((pixel >> shift) & top), width);
    }
};

// What the header of a picture file says, before anything is made of it.
struct FileForm {
    std::size_t headerSize = 0;
    bool core = false;
    LONG width = 0;
    LONG height = 0; // negative: rows stored top row first
    int planes = 0;
    int bitCount = 0;
    DWORD compression = 0;
    DWORD colorsUsed = 0;
    DWORD masks[3] = {};
    std::size_t masksSize = 0; // bytes of masks after a 40-byte header
};

vyx::PictureFault ReadForm(const BYTE* data, std::size_t size, FileForm& f) {
    using vyx::PictureFault;
    if (size < 4)
        return PictureFault::damaged;
    f.headerSize = FileDword(data);
    if (f.headerSize != 12 && (f.headerSize < 40 || f.headerSize > 124))
        return PictureFault::unsupported;
    if (size < f.headerSize)
        return PictureFault::damaged;
    if (f.headerSize == 12) {
        f.core = true;
        f.width = FileWord(data + 4);
        f.height = FileWord(data + 6);
        f.planes = FileWord(data + 8);
        f.bitCount = FileWord(data + 10);
    } else {
        f.width = static_cast<LONG>(FileDword(data + 4));
        f.height = static_cast<LONG>(FileDword(data + 8));
        f.planes = FileWord(data + 12);
        f.bitCount = FileWord(data + 14);
        f.compression = FileDword(data + 16);
        f.colorsUsed = FileDword(data + 32);
    }
    switch (f.bitCount) {
    case 1:
    case 4:
    case 8:
    case 24:
        if (f.compression != BI_RGB)
            return PictureFault::unsupported;
        break;
    case 16:
    case 32:
        if (f.compression != BI_RGB && f.compression != kBitFields)
            return PictureFault::unsupported;
        break;
    default:
        return PictureFault::unsupported;
    }
    if (f.compression == kBitFields) {
        // The masks are the three values after the first 40 bytes: inside a
        // larger header, or following a 40-byte one.
        if (f.headerSize < 52)
            f.masksSize = 52 - f.headerSize;
        if (size < 52)
            return PictureFault::damaged;
        for (int i = 0; i < 3; ++i)
            f.masks[i] = FileDword(data + 40 + 4 * i);
    }
    if (f.planes != 1 || f.width <= 0 || f.width > 32767 || f.height == 0 || f.height < -32767 ||
        f.height > 32767)
        return PictureFault::damaged;
    if (f.bitCount <= 8 && f.colorsUsed > (1u << f.bitCount))
        return PictureFault::damaged;
    return PictureFault::none;
}

} // namespace

BYTE vyx::ExpandChannel(unsigned value, int bits) {
    if (bits >= 8)
        return static_cast<BYTE>(value >> (bits - 8));
    const unsigned top = (1u << bits) - 1;
    // The nearest of 256 levels: the top value is full brightness.
    return static_cast<BYTE>((value * 255 + top / 2) / top);
}

std::vector<BYTE> vyx::PackedDibFromFile(const std::vector<BYTE>& fileBytes, PictureFault* fault) {
    PictureFault ignored;
    PictureFault& why = fault ? *fault : ignored;
    why = PictureFault::damaged;
    if (fileBytes.size() < 14)
        return {};
    const BYTE* data = fileBytes.data() + 14;
    const std::size_t size = fileBytes.size() - 14;
    FileForm f;
    why = ReadForm(data, size, f);
    if (why != PictureFault::none)
        return {};
    why = PictureFault::damaged;

    const std::size_t entrySize = f.core ? 3 : 4;
    const std::size_t tableStart = f.headerSize + f.masksSize;
    std::size_t colors = f.bitCount > 8 ? 0 : f.colorsUsed ? f.colorsUsed : (1u << f.bitCount);
    // Where the rows start: the file header says, unless it names a place
    // inside the header (then they follow the colour table). A table that
    // ends before that place is short: its missing entries are black.
    std::size_t rowsAt = tableStart + colors * entrySize;
    const std::size_t offset = FileDword(fileBytes.data() + 10);
    if (offset >= 14 + tableStart) {
        rowsAt = offset - 14;
        colors = std::min(colors, (rowsAt - tableStart) / entrySize);
    }
    const std::size_t rows = static_cast<std::size_t>(f.height < 0 ? -f.height : f.height);
    const std::size_t stride = ((static_cast<std::size_t>(f.width) * f.bitCount + 31) / 32) * 4;
    if (rowsAt > size || stride * rows > size - rowsAt)
        return {};
    why = PictureFault::none;

    // The usual form is taken as it stands: the drawing routines find its
    // parts where the file has them.
    const std::size_t statedColors = f.bitCount > 8 ? 0
                                     : f.colorsUsed ? f.colorsUsed
                                                    : (1u << f.bitCount);
    const bool plain = f.height > 0 && f.compression == BI_RGB &&
                       (f.bitCount <= 8 || f.colorsUsed == 0) && colors == statedColors &&
                       rowsAt == tableStart + colors * entrySize;
    if (plain)
        return std::vector<BYTE>(data, data + size);

    // Anything else becomes a 40-byte header, its colours as four-byte
    // entries, bit-field pixels as 32-bit ones, rows bottom row first.
    const bool fields = f.compression == kBitFields;
    const int bitCount = fields ? 32 : f.bitCount;
    const std::size_t outStride = ((static_cast<std::size_t>(f.width) * bitCount + 31) / 32) * 4;
    // A picture of 8 bits or fewer keeps one entry at least (a count of
    // 0 would promise a whole table).
    const std::size_t entries = f.bitCount <= 8 ? std::max<std::size_t>(colors, 1) : 0;
    std::vector<BYTE> out(40 + entries * 4 + outStride * rows, 0);
    BYTE* p = out.data();
    PutDword(p, 40);
    PutDword(p + 4, static_cast<DWORD>(f.width));
    PutDword(p + 8, static_cast<DWORD>(rows));
    p[12] = 1;
    p[14] = static_cast<BYTE>(bitCount);
    PutDword(p + 20, static_cast<DWORD>(outStride * rows));
    PutDword(p + 32, static_cast<DWORD>(entries));
    for (std::size_t i = 0; i < colors; ++i) {
        const BYTE* e = data + tableStart + i * entrySize;
        std::memcpy(p + 40 + i * 4, e, 3);
    }
    const Channel red(f.masks[0]), green(f.masks[1]), blue(f.masks[2]);
    BYTE* outRows = p + 40 + entries * 4;
    for (std::size_t y = 0; y < rows; ++y) {
        // Stored row y of the file is the picture's row y from the top when top-down.
        const BYTE* in = data + rowsAt + y * stride;
        BYTE* to = outRows + (f.height < 0 ? rows - 1 - y : y) * outStride;
        if (!fields) {
            std::memcpy(to, in, stride);
            continue;
        }
        for (LONG x = 0; x < f.width; ++x) {
            const DWORD pixel = f.bitCount == 16 ? FileWord(in + 2 * x) : FileDword(in + 4 * x);
            BYTE* px = to + 4 * static_cast<std::size_t>(x);
            px[0] = blue.Of(pixel);
            px[1] = green.Of(pixel);
            px[2] = red.Of(pixel);
        }
    }
    return out;
}
