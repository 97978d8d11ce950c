/*
 * Turns a bitmap's image into device-independent pixel rows and keeps a small clipboard session on
 * top of Qt's clipboard. For 8-bit output the colours come from one palette snapshot, which fills
 * the colour table and also drives the nearest-colour search, so indices and table agree. The
 * clipboard functions share three globals: opening starts a clean session, emptying and setting
 * only change that pending state, and closing hands the result to Qt. Emptying, setting and
 * closing fail unless a session is open.
 */
#include "platform/ui/dib_bits.h"

#include <QApplication>
#include <QClipboard>

#include <cstring>
#include <unordered_map>

namespace {

// The result is never empty: without a device context, a palette or palette entries, the twenty
// default colours are returned.
std::vector<PALETTEENTRY> PaletteOf(CDC* dc) {
    const CPalette* palette = dc ? dc->GetCurrentPalette() : nullptr;
    if (palette && palette->GetEntryCount() > 0)
        return palette->Entries();
    // The stock default palette: the twenty system colours.
    static const BYTE kDefault[20][3] = {
        {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
        {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
        {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
        {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    std::vector<PALETTEENTRY> entries(20);
    for (int i = 0; i < 20; ++i)
        entries[i] = PALETTEENTRY{kDefault[i][0], kDefault[i][1], kDefault[i][2], 0};
    return entries;
}

// Compares squared RGB distances, so no square root is needed. The strict comparison keeps the
// lowest index on a tie, and the search stops at 256 entries because the index must fit a byte.
BYTE Nearest(const std::vector<PALETTEENTRY>& entries, QRgb rgb) {
    BYTE best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < entries.size() && i < 256; ++i) {
        const long dr = entries[i].peRed - qRed(rgb);
        const long dg = entries[i].peGreen - qGreen(rgb);
        const long db = entries[i].peBlue - qBlue(rgb);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = static_cast<BYTE>(i);
            bestDistance = d;
            if (d == 0)
                break;
        }
    }
    return best;
}

bool g_clipboardOpen = false;
QImage g_clipboardPending;
bool g_clipboardEmptied = false;

} // namespace

int GetDIBits(CDC* dc, const CBitmap* bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT) {
    // The colour table is written right after a 40-byte header, so another header size is refused
    // before anything is changed.
    if (!bitmap || bitmap->m_image.isNull() || !info || info->bmiHeader.biSize != 40)
        return 0;
    BITMAPINFOHEADER& h = info->bmiHeader;
    const QImage image = bitmap->m_image.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const int bitCount = h.biBitCount;
    if (bitCount != 8 && bitCount != 24 && bitCount != 32)
        return 0;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    // Rows are padded to whole 32-bit units. A 24-bit row 5 pixels wide has 120 bits: (120 + 31) /
    // 32 = 4 units, or 16 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bitCount + 31) / 32) * 4;
    h.biSizeImage = static_cast<DWORD>(stride * static_cast<std::size_t>(height));
    const std::vector<PALETTEENTRY> entries = PaletteOf(dc);
    if (bitCount == 8) {
        // The caller's buffer must have room for the table behind the header, even when only
        // asking for sizes: biClrUsed entries, or 256 when that is 0. Entries past the end of the
        // palette become black.
        auto* table = reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(info) + 40);
        const int colors = h.biClrUsed ? static_cast<int>(h.biClrUsed) : 256;
        for (int i = 0; i < colors; ++i) {
            const PALETTEENTRY e =
                i < static_cast<int>(entries.size()) ? entries[i] : PALETTEENTRY{};
            table[i] = RGBQUAD{e.peBlue, e.peGreen, e.peRed, 0};
        }
    }
    if (!bits)
        return height;
    const UINT first = std::min<UINT>(start, static_cast<UINT>(height));
    const UINT last = std::min<UINT>(first + lines, static_cast<UINT>(height));
    // Remembers each colour's index, so the palette is searched once per distinct colour rather
    // than once per pixel.
    std::unordered_map<QRgb, BYTE> nearest;
    auto* out = static_cast<BYTE*>(bits);
    for (UINT row = first; row < last; ++row) {
        // Row 0 of the picture is the bottom row of the bitmap.
        const auto* in = reinterpret_cast<const QRgb*>(image.constScanLine(height - 1 - int(row)));
        BYTE* to = out + (row - first) * stride;
        // Clears the padding at the row's end and the fourth byte of 32-bit pixels, which the loop
        // below leaves alone.
        std::memset(to, 0, stride);
        for (int x = 0; x < width; ++x) {
            const QRgb rgb = in[x] & 0xFFFFFF;
            if (bitCount == 8) {
                auto found = nearest.find(rgb);
                if (found == nearest.end())
                    found = nearest.emplace(rgb, Nearest(entries, rgb)).first;
                to[x] = found->second;
            } else {
                BYTE* px = to + std::size_t(x) * (bitCount / 8);
                px[0] = static_cast<BYTE>(qBlue(rgb));
                px[1] = static_cast<BYTE>(qGreen(rgb));
                px[2] = static_cast<BYTE>(qRed(rgb));
            }
        }
    }
    return static_cast<int>(last - first);
}

BOOL OpenClipboard(CWnd*) {
    if (g_clipboardOpen)
        return FALSE;
    g_clipboardOpen = true;
    g_clipboardEmptied = false;
    g_clipboardPending = QImage();
    return TRUE;
}

BOOL EmptyClipboard() {
    if (!g_clipboardOpen)
        return FALSE;
    g_clipboardEmptied = true;
    g_clipboardPending = QImage();
    return TRUE;
}

BOOL SetClipboardData(UINT format, const CBitmap* bitmap) {
    if (!g_clipboardOpen || format != CF_BITMAP || !bitmap || bitmap->m_image.isNull())
        return FALSE;
    // A deep copy, so later drawing into the bitmap cannot alter what is waiting for the close.
    g_clipboardPending = bitmap->m_image.copy();
    return TRUE;
}

BOOL CloseClipboard() {
    if (!g_clipboardOpen)
        return FALSE;
    g_clipboardOpen = false;
    // A pending image replaces the clipboard's content; without one, the clipboard is cleared only
    // if it was emptied in this session. Opening and closing alone leaves it as it was.
    if (QClipboard* clipboard = qApp ? QApplication::clipboard() : nullptr) {
        if (!g_clipboardPending.isNull())
            clipboard->setImage(g_clipboardPending);
        else if (g_clipboardEmptied)
            clipboard->clear();
    }
    g_clipboardPending = QImage();
    return TRUE;
}

// Reads Qt's clipboard, not the pending image, so a bitmap just set appears here only after the
// close.
QImage vyx::ClipboardImage() {
    QClipboard* clipboard = qApp ? QApplication::clipboard() : nullptr;
    return clipboard ? clipboard->image() : QImage();
}
