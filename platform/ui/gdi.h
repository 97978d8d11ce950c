/*
 * Offers the Windows GDI names, structures and constants over objects that keep their data in
 * ordinary members. The classes share CGdiObject, whose m_valid flag takes the place of a system
 * handle: creation calls set it and DeleteObject clears it. Pens, brushes and fonts store a
 * description, while palettes and bitmaps own storage that Reset releases. Stock objects and
 * system colours are looked up by the indexes defined towards the end.
 */
#pragma once
// The drawing objects of the framework: pens, brushes, fonts, palettes and
// device-dependent bitmaps, as plain values that a CDC applies when it draws.

#include "platform/core/cstring.h"
#include "platform/core/object.h"
#include "platform/ui/wintypes.h"

#include <QImage>

#include <vector>

// Pen styles.
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_DASHDOT = 3;
inline constexpr int PS_DASHDOTDOT = 4;
inline constexpr int PS_NULL = 5;
inline constexpr int PS_INSIDEFRAME = 6;

// Brush styles and hatches.
inline constexpr int BS_SOLID = 0;
inline constexpr int BS_NULL = 1;
// Two names for one value, so a switch can list just one of them.
inline constexpr int BS_HOLLOW = BS_NULL;
inline constexpr int BS_HATCHED = 2;
inline constexpr int HS_HORIZONTAL = 0;
inline constexpr int HS_VERTICAL = 1;
inline constexpr int HS_FDIAGONAL = 2;
inline constexpr int HS_BDIAGONAL = 3;
inline constexpr int HS_CROSS = 4;
inline constexpr int HS_DIAGCROSS = 5;

// Font values.
inline constexpr int FW_DONTCARE = 0;
inline constexpr int FW_THIN = 100;
inline constexpr int FW_LIGHT = 300;
inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_MEDIUM = 500;
inline constexpr int FW_SEMIBOLD = 600;
inline constexpr int FW_BOLD = 700;
inline constexpr int FW_HEAVY = 900;
inline constexpr BYTE ANSI_CHARSET = 0;
inline constexpr BYTE DEFAULT_CHARSET = 1;
inline constexpr BYTE OUT_DEFAULT_PRECIS = 0;
inline constexpr BYTE OUT_TT_PRECIS = 4;
inline constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
inline constexpr BYTE DEFAULT_QUALITY = 0;
inline constexpr BYTE PROOF_QUALITY = 2;
inline constexpr BYTE DEFAULT_PITCH = 0;
// Pitch takes the low bits and family the high four, so the two are joined with a bitwise or:
// FIXED_PITCH | FF_MODERN is 0x31.
inline constexpr BYTE FIXED_PITCH = 1;
inline constexpr BYTE VARIABLE_PITCH = 2;
inline constexpr BYTE FF_DONTCARE = 0x00;
inline constexpr BYTE FF_ROMAN = 0x10;
inline constexpr BYTE FF_SWISS = 0x20;
inline constexpr BYTE FF_MODERN = 0x30;
inline constexpr BYTE FF_SCRIPT = 0x40;
inline constexpr BYTE FF_DECORATIVE = 0x50;
// Counts the terminating zero, which leaves 31 characters for a name.
inline constexpr int LF_FACESIZE = 32;

// The zero defaults matter: CreatePointFont sets just height, weight and face and relies on them
// for the rest. By GDI convention a negative height is that of the characters, a positive one that
// of the cell.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};
using LPLOGFONT = LOGFONT*;

// Blue comes first here and red first in PALETTEENTRY, so convert between them field by field, not
// by copying memory.
struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};
struct RGBTRIPLE {
    BYTE rgbtBlue = 0;
    BYTE rgbtGreen = 0;
    BYTE rgbtRed = 0;
};
// Bits for peFlags.
inline constexpr BYTE PC_RESERVED = 0x01;
inline constexpr BYTE PC_EXPLICIT = 0x02;
inline constexpr BYTE PC_NOCOLLAPSE = 0x04;
struct PALETTEENTRY {
    BYTE peRed = 0;
    BYTE peGreen = 0;
    BYTE peBlue = 0;
    BYTE peFlags = 0;
};
// A header with a variable tail. A block for three entries needs room for two beyond the declared
// one: 8 + 2 * 4 = 16 bytes.
struct LOGPALETTE {
    WORD palVersion = 0x300;
    WORD palNumEntries = 0;
    // Declared with one entry; the others follow it directly in memory, and CreatePalette reads on
    // through them.
    PALETTEENTRY palPalEntry[1];
};
using LPLOGPALETTE = LOGPALETTE*;

struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 1;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// Common base that tells a created object from an empty one. Its virtual destructor lets an object
// be destroyed through an HGDIOBJ.
class CGdiObject : public CObject {
public:
    ~CGdiObject() override = default;
    // True once the object holds something (the framework's handle test).
    bool m_valid = false;
    // Clears the flag first and then lets the derived class release its storage. Pens, brushes and
    // fonts keep their old values, so check validity before reading them. Calling it on an empty
    // object does no harm and also returns TRUE.
    BOOL DeleteObject() {
        m_valid = false;
        Reset();
        return TRUE;
    }
    operator bool() const { return m_valid; }
    // The object's own address serves as the handle, so it is good just as long as the object
    // lives and stays in place.
    void* GetSafeHandle() const { return m_valid ? const_cast<CGdiObject*>(this) : nullptr; }

protected:
    // Overridden by classes that own storage; the others have nothing to release.
    virtual void Reset() {}
};
using HGDIOBJ = CGdiObject*;

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    // Stores the values unchecked; a second call simply replaces the first.
    BOOL CreatePen(int style, int width, COLORREF color) {
        m_style = style, m_width = width, m_color = color, m_valid = true;
        return TRUE;
    }
    int m_style = PS_SOLID;
    int m_width = 1;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    // Explicit, so that a plain colour number does not silently turn into a brush.
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
    BOOL CreateSolidBrush(COLORREF color) {
        m_style = BS_SOLID, m_color = color, m_valid = true;
        return TRUE;
    }
    // m_hatch counts for this style alone; a later CreateSolidBrush leaves the old hatch value
    // behind.
    BOOL CreateHatchBrush(int hatch, COLORREF color) {
        m_style = BS_HATCHED, m_hatch = hatch, m_color = color, m_valid = true;
        return TRUE;
    }
    // A hollow brush is a valid object with a handle, unlike an empty CBrush; m_color keeps
    // whatever it held.
    BOOL CreateStockHollow() {
        m_style = BS_NULL, m_valid = true;
        return TRUE;
    }
    // Lets a brush be passed where a pointer is expected, without taking its address. The pointer
    // must not outlive the brush.
    operator CBrush*() { return this; }
    int m_style = BS_SOLID;
    int m_hatch = 0;
    COLORREF m_color = 0;
};

class CFont : public CGdiObject {
public:
    // Copies the whole description, so the caller's LOGFONT may be a local. The pointer must not
    // be null.
    BOOL CreateFontIndirect(const LOGFONT* font) {
        m_font = *font, m_valid = true;
        return TRUE;
    }
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                    BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCTSTR face);
    // Height in tenths of a point, as the framework's point-font call.
    BOOL CreatePointFont(int pointSize, LPCTSTR face, CDC* dc = nullptr);
    // Gives back the stored description, whether or not the font has been created; before that it
    // holds the defaults.
    int GetLogFont(LOGFONT* font) const {
        *font = m_font;
        return sizeof(LOGFONT);
    }
    LOGFONT m_font;
};

class CPalette : public CGdiObject {
public:
    BOOL CreatePalette(const LOGPALETTE* palette);
    // A palette of the standard system colours (the halftone palette).
    BOOL CreateHalftonePalette(CDC* dc);
    UINT GetEntryCount() const { return static_cast<UINT>(m_entries.size()); }
    UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* out) const;
    UINT SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* in);
    BOOL ResizePalette(UINT count);
    UINT GetNearestPaletteIndex(COLORREF color) const;
    // Changes the stored entries under the same limits as SetPaletteEntries and drops the count;
    // it redraws nothing itself.
    void AnimatePalette(UINT start, UINT count, const PALETTEENTRY* in) {
        SetPaletteEntries(start, count, in);
    }
    // Refers to the live entries: later changes show through it, and resizing may invalidate
    // iterators taken from it.
    const std::vector<PALETTEENTRY>& Entries() const { return m_entries; }
    // How often this palette was realised (tests see it; nothing changes on a true-colour screen).
    int m_realizeCount = 0;

protected:
    void Reset() override { m_entries.clear(); }

private:
    std::vector<PALETTEENTRY> m_entries;
};

// A device-dependent bitmap; on this system a true-colour image.
class CBitmap : public CGdiObject {
public:
    // Loads a numbered bitmap resource of the program.
    BOOL LoadBitmap(UINT resourceId);
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    BOOL CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
    int GetBitmap(BITMAP* out) const;
    // Size in pixels, read from the image; 0 by 0 when there is none.
    CSize GetBitmapDimension() const { return CSize(m_image.width(), m_image.height()); }
    // Open to direct use. Storing an image here does not set m_valid, so whoever does so must set
    // the flag too.
    QImage m_image;

protected:
    void Reset() override { m_image = QImage(); }
};

// Stock objects.
inline constexpr int WHITE_BRUSH = 0;
inline constexpr int LTGRAY_BRUSH = 1;
inline constexpr int GRAY_BRUSH = 2;
inline constexpr int DKGRAY_BRUSH = 3;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;
inline constexpr int WHITE_PEN = 6;
inline constexpr int BLACK_PEN = 7;
inline constexpr int NULL_PEN = 8;
inline constexpr int ANSI_FIXED_FONT = 11;
inline constexpr int ANSI_VAR_FONT = 12;
inline constexpr int SYSTEM_FONT = 13;
inline constexpr int DEFAULT_GUI_FONT = 17;
inline constexpr int DEFAULT_PALETTE = 15;
// Returns the base type; the caller casts to the class that fits the index and must not delete the
// result.
HGDIOBJ GetStockObject(int index);

// System colours.
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_GRAYTEXT = 17;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
COLORREF GetSysColor(int index);
namespace vyx {
// A system colour as the toolkit's colour.
QColor SystemColour(int index);
} // namespace vyx
