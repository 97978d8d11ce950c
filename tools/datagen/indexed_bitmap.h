#pragma once
// Writing the project's pictures: 8-bit BMP files in the one shared palette.

#include "platform/core/cstring.h"
#include "platform/core/types.h"

#include <vector>

namespace datagen {

// An 8-bit picture being drawn, top row first, one palette index a pixel.
struct IndexedCanvas {
    IndexedCanvas(int w, int h, BYTE fill)
        : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    BYTE& at(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    void set(int x, int y, BYTE index) {
        if (contains(x, y))
            at(x, y) = index;
    }

    int width;
    int height;
    std::vector<BYTE> pixels;
};

// Writes the canvas as a BMP file (40-byte header, the shared palette's 256
// colours, rows bottom first padded to 4 bytes); throws on failure.
void WriteIndexedBitmap(const CString& path, const IndexedCanvas& canvas);

} // namespace datagen
