/*
 * Loads, holds and draws bitmaps in two forms. CDIB owns a header block with its colour table and
 * a separate pixel block, and replaces both together; its optional index header makes drawing go
 * through the selected palette instead of the picture's own colours. CMapPalette builds a palette
 * from such a picture's colour table. The free functions work on packed pictures in global memory,
 * mostly by handing the work to CDibPainter.
 */
#include "maps/dib_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

const CRuntimeClass CDIB::runtimeClass =
    CRuntimeClass::Serial<CDIB>("CDIB", 0, &CObject::runtimeClass);

namespace {

constexpr WORD kBitmapFileType = 0x4D42; // "BM"

#pragma pack(push, 1)
// Read straight from the file, so the fields must be packed: with normal alignment bfSize would
// move from offset 2 to 4.
struct FileHeader {
    WORD bfType;
    DWORD bfSize;
    WORD bfReserved1;
    WORD bfReserved2;
    DWORD bfOffBits;
};
#pragma pack(pop)
static_assert(sizeof(FileHeader) == 14);

int ColoursByBitCount(int bitCount) {
    switch (bitCount) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        // Deeper pictures hold their colours in the pixels and need no table.
        return 0;
    }
}

std::size_t RowBytes(int width, int bitCount) {
    // Rows are padded to whole 32-bit words: 10 pixels of 8 bits are 80 bits, which round up to 3
    // words or 12 bytes.
    return ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4;
}

} // namespace

CDIB::CDIB() {
    Create(16, 16);
}

CDIB::~CDIB() {
    FreePicture();
    std::free(m_pbmiIndex);
}

// Frees the pixels only when this object owns them. The index header is left alone and goes in the
// destructor.
void CDIB::FreePicture() {
    std::free(m_pbmi);
    m_pbmi = nullptr;
    if (m_bOwnBits)
        std::free(m_pBits);
    m_pBits = nullptr;
}

// Makes a black 8-bit picture with a grey colour table. The old picture is freed first, so a
// failed allocation leaves the object empty.
BOOL CDIB::Create(unsigned width, unsigned height) {
    FreePicture();
    auto* header = static_cast<BYTE*>(std::calloc(1, kHeaderBlockSize));
    if (!header)
        return FALSE;
    const std::size_t size = ((static_cast<std::size_t>(width) + 3) & ~std::size_t(3)) * height;
    // At least one byte is asked for, because calloc may return null for a size of zero and that
    // would look like a failure.
    auto* bits = static_cast<BYTE*>(std::calloc(std::max<std::size_t>(size, 1), 1));
    if (!bits) {
        std::free(header);
        return FALSE;
    }
    BITMAPINFOHEADER h;
    h.biSize = 40;
    h.biWidth = static_cast<LONG>(width);
    h.biHeight = static_cast<LONG>(height);
    h.biPlanes = 1;
    h.biBitCount = 8;
    std::memcpy(header, &h, 40);
    auto* table = reinterpret_cast<RGBQUAD*>(header + 40);
    for (int i = 0; i < 256; ++i)
        table[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    m_pbmi = header;
    m_pBits = bits;
    m_bOwnBits = TRUE;
    return TRUE;
}

// Offsets count from the file's current position, so a bitmap may lie inside a longer file. The
// new picture is built in local blocks, and the old one stays intact on failure.
BOOL CDIB::Load(CFile& file) {
    const auto start = file.GetPosition();
    const auto fileLength = file.GetLength();
    FileHeader fh{};
    if (file.Read(&fh, 14) != 14 || fh.bfType != kBitmapFileType)
        return FALSE;
    BITMAPINFOHEADER h;
    if (file.Read(&h, 40) != 40)
        return FALSE;
    bool core = false;
    if (h.biSize == 12) {
        BITMAPCOREHEADER c;
        // The 40 bytes just read run past a 12-byte header, so reading starts over right behind
        // the file header. The fields are then widened to the 40-byte form that the rest of the
        // class expects.
        file.Seek(static_cast<std::int64_t>(start + 14), CFile::begin);
        if (file.Read(&c, 12) != 12)
            return FALSE;
        h = BITMAPINFOHEADER{};
        h.biSize = 40;
        h.biWidth = c.bcWidth;
        h.biHeight = c.bcHeight;
        h.biPlanes = c.bcPlanes;
        h.biBitCount = c.bcBitCount;
        core = true;
    } else if (h.biSize != 40) {
        return FALSE;
    }
    // A picture larger than its colour table, or pixel rows the file does
    // not hold, is refused rather than read past.
    const int colours =
        h.biClrUsed ? static_cast<int>(h.biClrUsed) : ColoursByBitCount(h.biBitCount);
    if (h.biClrUsed > 256 || h.biWidth <= 0 || h.biHeight == 0)
        return FALSE;
    auto* header = static_cast<BYTE*>(std::calloc(1, kHeaderBlockSize));
    if (!header)
        return FALSE;
    std::memcpy(header, &h, 40);
    auto fail = [&]() {
        std::free(header);
        return FALSE;
    };
    if (core) {
        // The table after the short header has three bytes a colour; each is widened to the
        // four-byte entry used everywhere else.
        for (int i = 0; i < colours; ++i) {
            RGBTRIPLE t;
            if (file.Read(&t, 3) != 3)
                return fail();
            reinterpret_cast<RGBQUAD*>(header + 40)[i] =
                RGBQUAD{t.rgbtBlue, t.rgbtGreen, t.rgbtRed, 0};
        }
    } else if (colours > 0) {
        const UINT tableBytes = static_cast<UINT>(colours) * 4;
        if (file.Read(header + 40, tableBytes) != tableBytes)
            return fail();
    }
    if (fh.bfSize <= fh.bfOffBits || fh.bfOffBits < 14 || start + fh.bfOffBits > fileLength)
        return fail();
    const std::size_t pixelSize = fh.bfSize - fh.bfOffBits;
    // A negative height marks a picture stored top row first; only its size counts here.
    const std::size_t rows = static_cast<std::size_t>(h.biHeight < 0 ? -h.biHeight : h.biHeight);
    if (pixelSize < RowBytes(h.biWidth, h.biBitCount) * rows)
        return fail();
    auto* bits = static_cast<BYTE*>(std::malloc(pixelSize));
    if (!bits)
        return fail();
    file.Seek(static_cast<std::int64_t>(start + fh.bfOffBits), CFile::begin);
    if (file.Read(bits, static_cast<UINT>(pixelSize)) != pixelSize) {
        std::free(bits);
        return fail();
    }
    // Nothing can fail from here on, so the old picture may go.
    FreePicture();
    m_pbmi = header;
    m_pBits = bits;
    m_bOwnBits = TRUE;
    return TRUE;
}

// Builds a second header whose table holds palette indices instead of colours, with entry i naming
// palette entry i. Pixel values then select colours directly from the palette in the device
// context.
BOOL CDIB::MakePaletteIndexHeader() {
    if (!m_pbmiIndex) {
        m_pbmiIndex = static_cast<BYTE*>(std::calloc(1, kIndexHeaderSize));
        if (!m_pbmiIndex)
            return FALSE;
    }
    std::memcpy(m_pbmiIndex, m_pbmi, 40);
    reinterpret_cast<BITMAPINFOHEADER*>(m_pbmiIndex)->biClrUsed = 0;
    auto* indices = reinterpret_cast<WORD*>(m_pbmiIndex + 40);
    for (int i = 0; i < 256; ++i)
        indices[i] = static_cast<WORD>(i);
    return TRUE;
}

void CDIB::Draw(CDC* dc, int x, int y) {
    if (!m_pbmi)
        return;
    const int w = GetWidth(), h = GetHeight();
    if (m_pbmiIndex)
        StretchDIBits(dc, x, y, w, h, 0, 0, w, h, m_pBits,
                      reinterpret_cast<const BITMAPINFO*>(m_pbmiIndex), DIB_PAL_COLORS, SRCCOPY);
    else
        StretchDIBits(dc, x, y, w, h, 0, 0, w, h, m_pBits,
                      reinterpret_cast<const BITMAPINFO*>(m_pbmi), DIB_RGB_COLORS, SRCCOPY);
}

void CDIB::DrawForPrint(CDC* dc, int x, int y) {
    if (!m_pbmi)
        return;
    const int oldMode = dc->SetMapMode(MM_LOENGLISH);
    const int w = GetWidth(), h = GetHeight();
    // In this mode y runs upwards: a negative height draws the picture downwards.
    StretchDIBits(dc, x, y, w, -h, 0, 0, w, h, m_pBits,
                  reinterpret_cast<const BITMAPINFO*>(m_pbmiIndex ? m_pbmiIndex : m_pbmi),
                  m_pbmiIndex ? DIB_PAL_COLORS : DIB_RGB_COLORS, SRCCOPY);
    dc->SetMapMode(oldMode);
}

int CDIB::GetWidth() const {
    return m_pbmi ? Header()->biWidth : 0;
}
int CDIB::GetHeight() const {
    return m_pbmi ? Header()->biHeight : 0;
}
int CDIB::GetRowBytes() const {
    // Counts one byte a pixel, so it holds for 8-bit pictures only: a width of 10 gives 12.
    return (GetWidth() + 3) & ~3;
}

// The picture's own header is always the 40-byte form.
int CDIB::NumColors() const {
    if (!m_pbmi)
        return 0;
    return Header()->biClrUsed ? static_cast<int>(Header()->biClrUsed)
                               : ColoursByBitCount(Header()->biBitCount);
}

// Rewrites each pixel to the nearest entry of the palette. If colour 3 is closest to palette entry
// 17, every pixel of value 3 becomes 17. The look-ups need the old colour table, so it is
// overwritten only afterwards.
BOOL CDIB::MapToPalette(CPalette* palette) {
    if (!palette || !m_pbmi)
        return FALSE;
    BYTE map[256] = {};
    const int colours = std::min(NumColors(), 256);
    const RGBQUAD* table = ColorTable();
    for (int i = 0; i < colours; ++i)
        map[i] = static_cast<BYTE>(palette->GetNearestPaletteIndex(
            RGB(table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue)));
    const std::size_t size = static_cast<std::size_t>(GetRowBytes()) * std::abs(GetHeight());
    for (std::size_t i = 0; i < size; ++i)
        m_pBits[i] = map[m_pBits[i]];
    const int count = std::min<int>(static_cast<int>(palette->GetEntryCount()), colours);
    for (int i = 0; i < count; ++i) {
        const PALETTEENTRY& e = palette->Entries()[i];
        ColorTable()[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
    }
    Header()->biClrUsed = 256;
    return TRUE;
}

BOOL CMapPalette::CreateFromDIB(CDIB* dib) {
    const int n = dib ? dib->NumColors() : 0;
    if (n == 0)
        return FALSE;
    // LOGPALETTE already contains one entry, so the block has room for one more than needed.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * n);
    auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
    lp->palVersion = 0x300;
    lp->palNumEntries = static_cast<WORD>(n);
    for (int i = 0; i < n; ++i) {
        const RGBQUAD& q = dib->ColorTable()[i];
        // The colour table stores blue first and the palette red first, so the fields are copied
        // by name.
        lp->palPalEntry[i] = PALETTEENTRY{q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
    }
    return CreatePalette(lp);
}

int CMapPalette::GetEntryCount() {
    return m_valid ? static_cast<int>(CPalette::GetEntryCount()) : 0;
}

BOOL CMapPalette::MakeIdentity() {
    CDibPainter painter;
    return painter.MakeIdentityPalette(this) ? TRUE : FALSE;
}

int DIBNumColors(const void* header) {
    return CDibPainter::DIBNumColors(header);
}
int PaletteSize(const void* header) {
    return CDibPainter::PaletteSize(header);
}
BYTE* FindDIBBits(void* header) {
    return CDibPainter::FindDIBBits(header);
}
int DIBWidth(const void* header) {
    return CDibPainter::DIBWidth(header);
}
int DIBHeight(const void* header) {
    return CDibPainter::DIBHeight(header);
}

HDIB ReadDIBFile(CFile& file) {
    CDibPainter painter;
    return painter.ReadDIBFile(file);
}

// Copies the whole global block, header, table and pixels alike. The caller owns the new handle.
HDIB CopyDIB(HDIB dib) {
    if (!dib)
        return nullptr;
    const std::size_t size = GlobalSize(dib);
    HDIB copy = GlobalAlloc(GHND, size);
    if (!copy)
        return nullptr;
    std::memcpy(GlobalLock(copy), GlobalLock(dib), size);
    GlobalUnlock(dib);
    GlobalUnlock(copy);
    return copy;
}

BOOL CreateDIBPalette(HDIB dib, CPalette* palette) {
    CDibPainter painter;
    return painter.CreateDIBPalette(dib, palette, FALSE);
}

int PaintDIB(CDC* dc, BOOL useMask, const CRect& dest, HDIB dib, HDIB mask, const CRect& source,
             CPalette* palette) {
    CDibPainter painter;
    // A null mask is passed on unless useMask is set, even if the caller supplied one.
    return painter.PaintDIBMasked(dc, dest, dib, useMask ? mask : nullptr, source, palette);
}

// Locks the block only while the header is read; a null handle counts as a width of 0.
int DIBWidthOf(HDIB dib) {
    if (!dib)
        return 0;
    const int width = DIBWidth(GlobalLock(dib));
    GlobalUnlock(dib);
    return width;
}

int DIBHeightOf(HDIB dib) {
    if (!dib)
        return 0;
    const int height = DIBHeight(GlobalLock(dib));
    GlobalUnlock(dib);
    return height;
}
