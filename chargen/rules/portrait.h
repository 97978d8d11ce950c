#pragma once
// A character's portrait as the history dialog shows it: which file to
// load for the path the record holds, the path a chosen file is kept
// under, and the box the picture is drawn in. The path keeps the case the
// user gave it; the ".bmp" tests ignore case.

#include "platform/core/cstring.h"

namespace chargen {

// Whether the path names a picture file: it holds ".bmp" in any case.
bool NamesBitmap(const CString& path);
// A chosen file whose name holds ".bmp.bmp" (any case) is kept with one
// ".bmp": the path cut after the first ".bmp" of the doubled ending.
CString SingleBitmapExtension(const CString& path);
// The file to load for a stored path, or "" for the default picture: the
// path itself when it names a file; else its base name in `portraitFolder`
// (a character made on another machine); else nothing.
CString PortraitFileToShow(const CString& stored, const CString& portraitFolder);

// A picture of w x h fits 300 x 360: its own size when it fits, else each
// direction too large is cut to the box and the picture is stretched.
struct PortraitBox {
    int width = 0, height = 0;
    bool stretched = false;
    bool operator==(const PortraitBox&) const = default;
};
PortraitBox FitPortrait(int width, int height);

} // namespace chargen
