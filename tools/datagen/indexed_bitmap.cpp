#include "tools/datagen/indexed_bitmap.h"

#include "platform/core/paths.h"
#include "platform/ui/shared_palette.h"

#include <fstream>
#include <stdexcept>

namespace datagen {

void WriteIndexedBitmap(const CString& path, const IndexedCanvas& canvas) {
    const unsigned stride = (static_cast<unsigned>(canvas.width) + 3) & ~3u;
    const unsigned bitsSize = stride * static_cast<unsigned>(canvas.height);
    const unsigned bitsOffset = 14 + 40 + 256 * 4;
    std::vector<BYTE> file;
    file.reserve(bitsOffset + bitsSize);
    file.push_back('B');
    file.push_back('M');
    Append32(file, bitsOffset + bitsSize);
    Append32(file, 0);
    Append32(file, bitsOffset);
    Append32(file, 40);
    Append32(file, static_cast<unsigned>(canvas.width));
    Append32(file, static_cast<unsigned>(canvas.height));
    Append16(file, 1);
    Append16(file, 8);
    Append32(file, 0); // no compression
    Append32(file, bitsSize);
    Append32(file, 2835); // 72 dots per inch
    Append32(file, 2835);
    Append32(file, 256);
    Append32(file, 0);
    for (const vyx::PaletteColor& c : vyx::SharedPalette()) {
        file.push_back(c.b);
        file.push_back(c.g);
        file.push_back(c.r);
        file.push_back(0);
    }
    for (int y = canvas.height - 1; y >= 0; --y) {
        auto row = canvas.pixels.begin() + std::ptrdiff_t(y) * canvas.width;
        file.insert(file.end(), row, row + canvas.width);
        file.resize(file.size() + (stride - static_cast<unsigned>(canvas.width)), 0);
    }
    std::ofstream out(vyx::NativePath(path), std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()),
              static_cast<std::streamsize>(file.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path.str());
}

} // namespace datagen
