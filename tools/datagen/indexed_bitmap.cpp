/*
 * Lays the canvas's palette indices out as a packed DIB, wraps that as BMP file bytes and writes
 * them.
 */
#include "tools/datagen/indexed_bitmap.h"

#include "platform/ui/dib.h"
#include "tools/datagen/generator.h"

namespace datagen {

void WriteIndexedBitmap(const CString& path, const IndexedCanvas& canvas) {
    WriteBytes(path, vyx::BmpFileFromPackedDib(
                         vyx::PackedDibFromIndices(canvas.width, canvas.height, canvas.pixels)));
}

} // namespace datagen
