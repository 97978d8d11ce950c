#pragma once
// Reading a device-dependent bitmap back as device-independent pixels
// (GetDIBits), and the clipboard with bitmaps on it.

#include "platform/ui/dc.h"
#include "platform/ui/dib.h"
#include "platform/ui/gdi.h"

class CWnd;

// Fills `info`'s header (biSizeImage, the colour table) and, when `bits` is
// not null, the pixel rows `start` .. `start + lines - 1` counted from the
// bottom row. 8-bit pictures take their colours from the palette selected
// into `dc` (the stock default palette when none is), each pixel the
// nearest entry; 24- and 32-bit pictures carry the colours themselves.
// Returns the rows written (with null `bits`: the bitmap's height), 0 on
// failure (no bitmap, another bit count, a header of the wrong size).
int GetDIBits(CDC* dc, const CBitmap* bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info,
              UINT usage);

// The clipboard, one owner at a time, as the system's.
inline constexpr UINT CF_BITMAP = 2;
BOOL OpenClipboard(CWnd* owner);
BOOL EmptyClipboard();
// Puts a copy of the bitmap on the clipboard (the clipboard owns the copy).
BOOL SetClipboardData(UINT format, const CBitmap* bitmap);
BOOL CloseClipboard();
namespace vyx {
// What the clipboard holds as a picture (null when none).
QImage ClipboardImage();
} // namespace vyx
