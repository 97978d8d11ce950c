#pragma once
// A folder of 3D textures for the engine's tests: 64 x 64 8-bit pictures in
// a grey palette whose 256 colours all differ, so mapping to "pal.bmp" keeps
// every index. Wall k is filled with 10 + k, floor 30, ceiling 31, object i
// with 40 + i (sprites keep key colour 1 at their bottom-left texel).

#include "platform/testing/temp_folder.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace raytest {

inline void Put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// An 8-bit picture file, rows bottom first, grey colour table.
inline std::vector<std::uint8_t> GreyBmp(int width, int height,
                                         const std::vector<std::uint8_t>& bits) {
    const int stride = (width + 3) & ~3;
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    Put32(b, 14 + 40 + 1024 + stride * height);
    Put32(b, 0);
    Put32(b, 14 + 40 + 1024);
    Put32(b, 40);
    Put32(b, width);
    Put32(b, height);
    Put16(b, 1);
    Put16(b, 8);
    Put32(b, 0);
    Put32(b, stride * height);
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, 256);
    Put32(b, 0);
    for (int i = 0; i < 256; ++i) {
        b.push_back(static_cast<std::uint8_t>(i));
        b.push_back(static_cast<std::uint8_t>(i));
        b.push_back(static_cast<std::uint8_t>(i));
        b.push_back(0);
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            b.push_back(bits[static_cast<std::size_t>(y) * width + x]);
        for (int x = width; x < stride; ++x)
            b.push_back(0);
    }
    return b;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

inline std::vector<std::uint8_t> Filled(std::uint8_t value, std::uint8_t keyAtFirst = 0) {
    std::vector<std::uint8_t> bits(4096, value);
    if (keyAtFirst)
        bits[0] = keyAtFirst;
    return bits;
}

// The whole set of test textures in `folder`.
inline void WriteTextures(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bits) {
        WriteFile(folder / name, GreyBmp(64, 64, bits));
    };
    for (int k = 0; k < 9; ++k)
        write("wall" + std::to_string(k) + ".bmp", Filled(static_cast<std::uint8_t>(10 + k)));
    write("floor.bmp", Filled(30));
    write("ceiling.bmp", Filled(31));
    for (int i = 0; i < 31; ++i)
        write("obj" + std::to_string(i) + ".bmp", Filled(static_cast<std::uint8_t>(40 + i), 1));
    write("pal.bmp", Filled(0));
}

class TextureFolder {
public:
    TextureFolder() { WriteTextures(m_folder.Path()); }
    void Write(const std::string& name, const std::vector<std::uint8_t>& bits, int side = 64) {
        WriteFile(m_folder / name, GreyBmp(side, side, bits));
    }
    void WriteRaw(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        WriteFile(m_folder / name, bytes);
    }
    std::string Path() const { return m_folder.Path().string(); }
    std::filesystem::path operator/(const std::string& name) const { return m_folder / name; }

private:
    TempFolder m_folder{"raycast"};
};

} // namespace raytest
