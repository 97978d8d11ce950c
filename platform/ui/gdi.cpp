/*
 * Turns descriptions, resources and raw bits into fonts, palettes and bitmaps held in memory, and
 * hands out shared stock objects and fixed system colours. The font calls fill a LOGFONT and end
 * in CreateFontIndirect, which keeps a copy. Palette calls work on one vector of entries, and
 * bitmap calls end in a 32-bit QImage, so readers need handle one pixel format. The stock set is
 * built at its first request and stays shared from then on.
 */
#include "platform/ui/gdi.h"

#include "platform/ui/dc.h"
#include "platform/ui/dib.h"

#include <cstring>

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                       BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCTSTR face) {
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    // The copy stops at 31 characters, and the zeroed array of a fresh LOGFONT supplies the
    // terminator. Longer names are cut; a null face leaves the name empty.
    if (face)
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int pointSize, LPCTSTR face, CDC* dc) {
    LOGFONT lf;
    // Without a device 96 dots per inch are assumed. The divisor below is 72 points to the inch
    // times ten, and 360 is half of it, for rounding: a pointSize of 80 gives (7680 + 360) / 720 =
    // 11, stored as -11. The minus sign asks for character height rather than cell height.
    const int dpi = dc ? dc->GetDeviceCaps(LOGPIXELSY) : 96;
    // Tenths of a point at the device's resolution, as a character height.
    lf.lfHeight = -((pointSize * dpi + 360) / 720);
    lf.lfWeight = FW_NORMAL;
    if (face)
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

// Copies as many entries as palNumEntries says, so the caller's block must really hold that many
// after the header. A null pointer leaves the present palette untouched.
BOOL CPalette::CreatePalette(const LOGPALETTE* palette) {
    if (!palette)
        return FALSE;
    m_entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    m_valid = true;
    return TRUE;
}

// Builds a 6 x 6 x 6 colour cube, 216 entries, with channel steps of 51 from 0 to 255. Blue runs
// fastest, so a colour sits at r * 36 + g * 6 + b: red 255, green 0, blue 51 is entry 5 * 36 + 0 +
// 1 = 181.
BOOL CPalette::CreateHalftonePalette(CDC*) {
    m_entries.clear();
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                m_entries.push_back(PALETTEENTRY{static_cast<BYTE>(r * 51),
                                                 static_cast<BYTE>(g * 51),
                                                 static_cast<BYTE>(b * 51), 0});
    m_valid = true;
    return TRUE;
}

// Copies what lies between start and the end of the palette and returns that number, which may be
// less than count; a start at or past the end gives 0.
UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* out) const {
    UINT n = 0;
    for (; n < count && start + n < m_entries.size(); ++n)
        out[n] = m_entries[start + n];
    return n;
}

// Overwrites existing entries and never adds any: with 216 entries, start 210 and count 10 change
// 6. Call ResizePalette first to make room.
UINT CPalette::SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* in) {
    UINT n = 0;
    for (; n < count && start + n < m_entries.size(); ++n)
        m_entries[start + n] = in[n];
    return n;
}

// A refused size leaves the entries as they were. Growing keeps the old entries and adds black
// ones with no flags; shrinking drops the tail.
BOOL CPalette::ResizePalette(UINT count) {
    if (count == 0 || count > 1024)
        return FALSE;
    m_entries.resize(count);
    return TRUE;
}

// Compares squared distances over red, green and blue; flags play no part. Between black and
// white, the grey 128 goes to white, as 3 * 127 * 127 = 48387 is less than 3 * 128 * 128 = 49152.
// The first of equal matches wins, and an empty palette gives 0, so the result alone does not
// prove an entry exists.
UINT CPalette::GetNearestPaletteIndex(COLORREF color) const {
    UINT best = 0;
    long bestDistance = -1;
    for (UINT i = 0; i < m_entries.size(); ++i) {
        const long dr = m_entries[i].peRed - GetRValue(color);
        const long dg = m_entries[i].peGreen - GetGValue(color);
        const long db = m_entries[i].peBlue - GetBValue(color);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
            if (d == 0)
                break;
        }
    }
    return best;
}

// The old image is dropped before loading, so a failure leaves the bitmap empty and invalid, not
// showing its former picture.
BOOL CBitmap::LoadBitmap(UINT resourceId) {
    DeleteObject();
    std::vector<BYTE> packed;
    if (!vyx::BitmapResourceBytes(resourceId, packed))
        return FALSE;
    QImage image;
    if (!vyx::DibToImage(packed.data(), packed.size(), nullptr, image))
        return FALSE;
    // Brings the decoded image to the format the other creators use, which GetBitmap's fixed 32
    // bits per pixel depends on.
    m_image = image.convertToFormat(QImage::Format_RGB32);
    m_valid = true;
    return TRUE;
}

// A refused size keeps the former image. The fill is needed because a new QImage starts with
// undefined pixels.
BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
    if (width <= 0 || height <= 0)
        return FALSE;
    m_image = QImage(width, height, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    m_valid = true;
    return TRUE;
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
    if (!CreateCompatibleBitmap(nullptr, width, height))
        return FALSE;
    if (bits && bitsPerPixel == 1) {
        // Monochrome rows, each padded to 16 bits, as the system takes them.
        const auto* bytes = static_cast<const BYTE*>(bits);
        // Bytes in a row, rounded up to whole 16-bit words: width 10 gives 2 bytes, width 17 gives
        // 4.
        const int stride = ((width + 15) / 16) * 2;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The highest bit of a byte is its leftmost pixel: x = 10 reads byte 1 with mask
                // 0x20. Set bits become white, clear ones black.
                const bool set = bytes[y * stride + x / 8] & (0x80 >> (x % 8));
                m_image.setPixel(x, y, set ? 0xFFFFFFFF : 0xFF000000);
            }
    }
    return TRUE;
}

// Describes the image without giving access to its pixels: bmBits stays null. Returns 0 when there
// is no image.
int CBitmap::GetBitmap(BITMAP* out) const {
    if (!out || m_image.isNull())
        return 0;
    out->bmType = 0;
    out->bmWidth = m_image.width();
    out->bmHeight = m_image.height();
    out->bmWidthBytes = static_cast<LONG>(m_image.bytesPerLine());
    out->bmPlanes = 1;
    out->bmBitsPixel = 32;
    out->bmBits = nullptr;
    return sizeof(BITMAP);
}

namespace {
struct StockObjects {
    CBrush white{RGB(255, 255, 255)};
    CBrush ltgray{RGB(192, 192, 192)};
    CBrush gray{RGB(128, 128, 128)};
    CBrush dkgray{RGB(64, 64, 64)};
    CBrush black{RGB(0, 0, 0)};
    CBrush hollow;
    CPen whitePen{PS_SOLID, 0, RGB(255, 255, 255)};
    CPen blackPen{PS_SOLID, 0, RGB(0, 0, 0)};
    CPen nullPen{PS_NULL, 0, 0};
    CFont fixedFont;
    CFont varFont;
    CFont systemFont;
    CFont guiFont;
    CPalette defaultPalette;
    // The hollow brush and the fonts have no constructor that creates them, so they are made here.
    // Until then they are invalid.
    StockObjects() {
        hollow.CreateStockHollow();
        fixedFont.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                             FIXED_PITCH | FF_MODERN, "Courier New");
        varFont.CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                           VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
        systemFont.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                              VARIABLE_PITCH | FF_SWISS, "System");
        guiFont.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0,
                           VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
        LOGPALETTE lp;
        lp.palNumEntries = 1;
        lp.palPalEntry[0] = PALETTEENTRY{0, 0, 0, 0};
        defaultPalette.CreatePalette(&lp);
    }
};
// A local static is built at the first call, so the set is ready even for code that runs during
// static initialisation.
StockObjects& Stock() {
    static StockObjects objects;
    return objects;
}
} // namespace

// The pointers lead to shared objects that the caller does not own: deleting or altering one
// changes it for all its users. Unknown indexes give null.
HGDIOBJ GetStockObject(int index) {
    StockObjects& s = Stock();
    switch (index) {
    case WHITE_BRUSH:
        return &s.white;
    case LTGRAY_BRUSH:
        return &s.ltgray;
    case GRAY_BRUSH:
        return &s.gray;
    case DKGRAY_BRUSH:
        return &s.dkgray;
    case BLACK_BRUSH:
        return &s.black;
    case NULL_BRUSH:
        return &s.hollow;
    case WHITE_PEN:
        return &s.whitePen;
    case BLACK_PEN:
        return &s.blackPen;
    case NULL_PEN:
        return &s.nullPen;
    case ANSI_FIXED_FONT:
        return &s.fixedFont;
    case ANSI_VAR_FONT:
        return &s.varFont;
    case SYSTEM_FONT:
        return &s.systemFont;
    case DEFAULT_GUI_FONT:
        return &s.guiFont;
    case DEFAULT_PALETTE:
        return &s.defaultPalette;
    default:
        return nullptr;
    }
}

// The colours are fixed here and do not follow the desktop's theme; an unlisted index gets the
// same grey as a button face.
COLORREF GetSysColor(int index) {
    switch (index) {
    case COLOR_WINDOW:
        return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
        return RGB(0, 0, 0);
    case COLOR_BTNFACE:
        return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
        return RGB(128, 128, 128);
    case COLOR_GRAYTEXT:
        return RGB(128, 128, 128);
    case COLOR_BTNTEXT:
        return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT:
        return RGB(255, 255, 255);
    default:
        return RGB(192, 192, 192);
    }
}

QColor vyx::SystemColour(int index) {
    const COLORREF colour = GetSysColor(index);
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}
