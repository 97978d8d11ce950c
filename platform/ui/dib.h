#pragma once
// Device-independent bitmaps kept whole in a block of global memory (the
// header, the colour table, then the pixel rows, bottom row first), and the
// routines every picture window uses on them: CDibPainter measures, reads,
// draws, builds palettes and remaps; CDibHolder keeps one picture (or two
// numbers) in an object array.
//
// Every block that comes from a file or a resource is checked before it is
// used: the header form, the colour count (at most 256) and the length of
// the pixel rows against the block. A block that fails is refused (0), and
// the drawing and measuring routines never read outside a block.

#include "platform/core/file.h"
#include "platform/core/object.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi.h"

#include <QImage>

#include <cstddef>
#include <functional>
#include <vector>

// --- global memory ---
struct VyxGlobalBlock;
using HGLOBAL = VyxGlobalBlock*;
using HDIB = HGLOBAL;
inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
// Blocks are always zero-filled. 0 when the size is 0 or too large.
HGLOBAL GlobalAlloc(UINT flags, std::size_t bytes);
void* GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
std::size_t GlobalSize(HGLOBAL block);
HGLOBAL GlobalFree(HGLOBAL block); // returns 0
namespace vyx {
// The size of the block that starts at `pointer` (0 when it is not a block's start).
std::size_t BlockSizeAt(const void* pointer);
std::size_t LiveGlobalBlocks();
} // namespace vyx

// --- picture headers ---
inline constexpr DWORD BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr UINT DIB_PAL_COLORS = 1;
struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0;
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = BI_RGB;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);
struct BITMAPCOREHEADER {
    DWORD bcSize = 12;
    WORD bcWidth = 0;
    WORD bcHeight = 0;
    WORD bcPlanes = 1;
    WORD bcBitCount = 0;
};
static_assert(sizeof(BITMAPCOREHEADER) == 12);
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

// Copies the pixel rows `bits` described by `info` (a header of any form
// and its colour table) from the source rectangle onto the destination
// rectangle of the device. The source's y counts from the picture's bottom
// row. With DIB_RGB_COLORS the table holds RGBQUAD colours; with
// DIB_PAL_COLORS 16-bit indices into the palette selected into the device.
// `rop` is SRCCOPY, SRCINVERT (exclusive or) or SRCAND. Returns the number
// of rows copied, 0 when the picture cannot be drawn.
int StretchDIBits(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop);

namespace vyx {

// Where the parts of a packed picture lie, once it passed the checks.
struct DibLayout {
    bool core = false; // the 12-byte header form
    std::size_t headerSize = 0;
    int width = 0;
    int height = 0;
    int bitCount = 0;
    int colors = 0;            // entries of the colour table
    std::size_t entrySize = 4; // bytes per colour-table entry
    std::size_t bitsOffset = 0;
    std::size_t stride = 0;
    std::size_t bitsSize = 0;
};
// Checks a packed picture of `size` bytes; false for anything malformed.
bool ParseDib(const BYTE* data, std::size_t size, DibLayout& layout);
// Checks the header of pixel rows kept apart from it (the system's drawing
// calls take the header, its colour table and the rows as the caller holds
// them): any of the header forms, a negative height meaning rows stored top
// row first. The colour table and the rows are the caller's to provide.
bool ParseDibHeader(const BYTE* header, DibLayout& layout, bool& topDown);

// The colours of a picture's pixel values: its colour table, which starts
// at `table` (entries as `layout` gives them), black for values beyond it.
QList<QRgb> DibColours(const DibLayout& layout, const BYTE* table);
// The one way stored pixel rows become an image, whatever path draws them:
// the rows at `bits` as `layout` gives them (bottom row first unless
// `topDown`), pixels of 8 bits or fewer taking `colours` (256 entries). The
// part `part` of the picture (top row first, cut to the picture) comes as an
// image of that part's size: 32-bit colours, or for 8 bits or fewer indices
// with a colour table unless `trueColor`.
bool DibRowsToImage(const DibLayout& layout, const QList<QRgb>& colours, const BYTE* bits,
                    bool topDown, const QRect& part, bool trueColor, QImage& image);

// The picture as a toolkit image. With `indexPalette`, pixel values of an
// 8-bit picture are indices into that palette (drawing by palette index).
bool DibToImage(const BYTE* data, std::size_t size, const CPalette* indexPalette, QImage& image);
// The same for the part `part` of the picture alone (top row first, cut to
// the picture): an image of that part's size; with `trueColor` a picture
// of 8 bits or fewer comes as 32-bit colours rather than indices and a
// colour table.
bool DibPartToImage(const BYTE* data, std::size_t size, const CPalette* indexPalette,
                    const QRect& part, QImage& image, bool trueColor);

// A packed 8-bit picture in the shared palette (header, 256 colours, rows):
// from palette indices given top row first, or from `image` mapped to the
// nearest colours; and a packed picture as the bytes of a picture file.
std::vector<BYTE> PackedDibFromIndices(int width, int height, const std::vector<BYTE>& indices);
std::vector<BYTE> PackedDibFromImage(const QImage& image);
std::vector<BYTE> BmpFileFromPackedDib(const std::vector<BYTE>& packed);
std::vector<BYTE> BmpFileFromImage(const QImage& image);
// Why a picture file was refused: a form the programs do not read
// (compressed rows, an unknown header), or a file damaged (cut short,
// sizes no picture has).
enum class PictureFault { none, unsupported, damaged };
// The packed picture of a picture file's bytes, the file header dropped;
// empty when refused, and `fault` says why. Rows stored top row first, a
// colour table shorter than the header promises (the file header says
// where the rows start), an OS/2 header and 16- or 32-bit pixels with
// bit-field masks are all read into the plain form the drawing routines
// take; the usual form is kept as it is.
std::vector<BYTE> PackedDibFromFile(const std::vector<BYTE>& fileBytes,
                                    PictureFault* fault = nullptr);
// A colour channel of `bits` bits on the scale of 0-255, to the nearest level.
BYTE ExpandChannel(unsigned value, int bits);

// The program's numbered bitmap resources: a toolkit resource
// ":/bitmaps/<id>.bmp" when the program has one, else a picture registered
// by code (the layer's own pictures are registered this way).
bool BitmapResourceBytes(UINT id, std::vector<BYTE>& packedDib);
// Whether bitmap resource `id` exists, without making its picture.
bool HasBitmapResource(UINT id);
using BitmapMaker = std::function<QImage()>;
void RegisterBitmapResource(UINT id, BitmapMaker maker);

// Makes the pixels of the key colour (CDibPainter::kKeyColor) transparent.
void ClearKeyColor(QImage& image);

} // namespace vyx

class CDibPainter {
public:
    CDibPainter();
    ~CDibPainter();
    CDibPainter(const CDibPainter&) = delete;
    CDibPainter& operator=(const CDibPainter&) = delete;

    int m_noStretch = 1;
    int m_keepDestination = 0;
    // Picture-button faces: pixels of the key colour (pure magenta, which
    // no picture uses for itself) are left undrawn, so that a round face
    // shows the window behind its corners.
    bool m_keyColorClear = false;
    static constexpr COLORREF kKeyColor = RGB(255, 0, 255);

    static int DIBNumColors(const void* header);
    static int PaletteSize(const void* header);
    static BYTE* FindDIBBits(void* header);
    static int DIBWidth(const void* header);
    static int DIBHeight(const void* header);
    static BYTE* DIBColorTable(void* header);
    static unsigned DIBRowBytes(const void* header);

    // Reads a whole picture file from the open file (vyx::PackedDibFromFile);
    // 0 when it is refused, and `fault`, when given, says why.
    HDIB ReadDIBFile(CFile& file, vyx::PictureFault* fault = nullptr);
    // Copies a numbered bitmap resource; 0 for id 0 or a missing resource.
    HDIB LoadDIBResource(UINT id);
    BOOL CreateDIBPalette(HDIB dib, CPalette* palette, BOOL identity);
    bool MakeIdentityPalette(CPalette* palette);
    void RemapDIBToPalette(HDIB dib, CPalette* palette);
    int PaletteEntryCount(CPalette* palette);
    BOOL PaintDIB(CDC* dc, LPRECT dest, HDIB dib, LPRECT source, CPalette* palette);
    BOOL PaintDIBIndexed(CDC* dc, LPRECT dest, HDIB dib, LPRECT source);
    // Draws `dib` through `mask` (same size): where the mask is black the
    // picture replaces the background, where it is white the background
    // stays. Three stretches: the picture exclusive-or, the mask and-ed, the
    // picture exclusive-or again; without a mask one plain copy. Returns the
    // last stretch's result.
    int PaintDIBMasked(CDC* dc, const CRect& dest, HDIB dib, HDIB mask, const CRect& source,
                       CPalette* palette);

private:
    // The header copy used for drawing by index: 40 bytes, then 256 indices.
    BYTE* m_indexedHeader;
};

class CDibHolder : public CObject {
public:
    CDibHolder() = default;
    ~CDibHolder() override;
    CDibHolder(const CDibHolder&) = delete;
    CDibHolder& operator=(const CDibHolder&) = delete;
    int m_first = 0;
    int m_second = 0;
    HDIB m_hDib = nullptr;
};

// Frees a picture handle when it is not 0 and sets it to 0.
void FreeDibHandle(HDIB* dib);
