/*
 * Settles which portrait bitmap to show and at what size, trying the stored path before the same
 * file name in the portrait folder.
 */
#include "chargen/rules/portrait.h"

#include "chargen/rules/page_layouts.h"
#include "platform/core/paths.h"

namespace chargen {

namespace {
CString Lower(CString text) {
    text.MakeLower();
    return text;
}
} // namespace

bool NamesBitmap(const CString& path) {
    // Matches in either letter case and anywhere in the path, not just at its end.
    return Lower(path).Find(".bmp") >= 0;
}

CString SingleBitmapExtension(const CString& path) {
    const int doubled = Lower(path).Find(".bmp.bmp");
    // Adding 4 keeps the first extension: "a.bmp.bmp" matches at 1 and is cut to 5 characters,
    // "a.bmp".
    return doubled < 0 ? path : path.Left(doubled + 4);
}

CString PortraitFileToShow(const CString& stored, const CString& portraitFolder) {
    if (!NamesBitmap(stored))
        return "";
    if (vyx::FileExists(stored))
        return stored;
    const CString inFolder = portraitFolder + "\\" + vyx::BaseName(stored);
    return vyx::FileExists(inFolder) ? inFolder : CString();
}

PortraitBox FitPortrait(int width, int height) {
    PortraitBox box{width, height, false};
    // Each side is capped alone, so proportions can change: 600 by 300 becomes 300 by 300.
    if (box.width > layout::kPortraitMaxWidth) {
        box.width = layout::kPortraitMaxWidth;
        box.stretched = true;
    }
    if (box.height > layout::kPortraitMaxHeight) {
        box.height = layout::kPortraitMaxHeight;
        box.stretched = true;
    }
    return box;
}

} // namespace chargen
