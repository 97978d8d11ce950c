#pragma once
// Helpers of the map tests: byte streams built by hand, files in a test's
// own folders, and small pictures.

#include "maps/cartolin_doc.h"
#include "maps/map_folders.h"
#include "platform/core/cstring.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dib.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace maptest {

// Little-endian bytes, written the way the archive writes them.
class Bytes {
public:
    Bytes& u8(int v) {
        data.push_back(static_cast<BYTE>(v));
        return *this;
    }
    Bytes& u16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    Bytes& u32(long long v) {
        return u16(static_cast<int>(v & 0xFFFF)).u16(static_cast<int>((v >> 16) & 0xFFFF));
    }
    Bytes& str(const std::string& s) {
        u8(static_cast<int>(s.size()));
        return raw(s);
    }
    Bytes& raw(const std::string& s) {
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& rect(int l, int t, int r, int b) { return u32(l).u32(t).u32(r).u32(b); }
    Bytes& append(const Bytes& other) {
        data.insert(data.end(), other.data.begin(), other.data.end());
        return *this;
    }
    // A new class record: FF FF, schema, name length, name.
    Bytes& newClass(int schema, const std::string& name) {
        return u16(0xFFFF).u16(schema).u16(static_cast<int>(name.size())).raw(name);
    }
    std::vector<BYTE> data;
};

inline std::vector<BYTE> ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::filesystem::path& path, const std::vector<BYTE>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// A packed picture of `bits` per pixel (1, 4, 8, 16, 24 or 32) under a
// header of `headerSize` bytes (12, 40, 108 or 124), whose neighbouring
// pixels differ and whose colour table holds colours of its own, so a
// decoder that reads a row, a table entry or a pixel from the wrong place
// shows it.
inline std::vector<BYTE> PatternedPicture(int width, int height, int bits, int headerSize) {
    const bool core = headerSize == 12;
    const int entries = bits <= 8 ? 1 << bits : 0;
    const std::size_t entrySize = core ? 3 : 4;
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const std::size_t bitsOffset = headerSize + entries * entrySize;
    std::vector<BYTE> b(bitsOffset + stride * static_cast<std::size_t>(height), 0);
    auto put = [&b](std::size_t at, DWORD v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b[at + i] = static_cast<BYTE>(v >> (8 * i));
    };
    put(0, static_cast<DWORD>(headerSize), 4);
    if (core) {
        put(4, width, 2), put(6, height, 2), put(8, 1, 2), put(10, bits, 2);
    } else {
        put(4, width, 4), put(8, height, 4), put(12, 1, 2), put(14, bits, 2);
        if (headerSize > 40)
            for (std::size_t i = 40; i < static_cast<std::size_t>(headerSize); ++i)
                b[i] = static_cast<BYTE>(0xA0 + i); // masks and colour space: not colours
    }
    for (int i = 0; i < entries; ++i) {
        BYTE* e = b.data() + headerSize + i * entrySize;
        e[0] = static_cast<BYTE>(i * 37 + 11), e[1] = static_cast<BYTE>(i * 91 + 5),
        e[2] = static_cast<BYTE>(255 - i * 53);
    }
    for (int y = 0; y < height; ++y) {
        BYTE* row = b.data() + bitsOffset + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const unsigned v = static_cast<unsigned>(x * 7 + y * 13 + 1);
            switch (bits) {
            case 1:
                row[x / 8] |= static_cast<BYTE>(((x + y) & 1) << (7 - x % 8));
                break;
            case 4:
                row[x / 2] |= static_cast<BYTE>((x & 1) ? (v & 15) : (v & 15) << 4);
                break;
            case 8:
                row[x] = static_cast<BYTE>(v);
                break;
            default:
                for (int i = 0; i < bits / 8; ++i)
                    row[x * (bits / 8) + i] = static_cast<BYTE>(v * (i + 3) + 40 * i);
            }
        }
    }
    return b;
}

// A picture file of a packed picture with any header form.
inline std::vector<BYTE> BmpFileOf(const std::vector<BYTE>& packed) {
    vyx::DibLayout layout;
    if (!vyx::ParseDib(packed.data(), packed.size(), layout))
        return {};
    Bytes file;
    file.u16(0x4D42).u32(14 + packed.size()).u16(0).u16(0).u32(14 + layout.bitsOffset);
    file.data.insert(file.data.end(), packed.begin(), packed.end());
    return file.data;
}

// An 8-bit picture file whose rows are said to be run-length encoded,
// which the picture reader does not read.
inline std::vector<BYTE> RunLengthBmpFile() {
    std::vector<BYTE> file = BmpFileOf(PatternedPicture(8, 8, 8, 40));
    file[14 + 16] = 1; // compression: run lengths of 8-bit pixels
    return file;
}

// The head of a map file: size, notes, eight section flags, level.
inline Bytes MapHead(const std::string& notes = "", int level = 0, int northFlag = 0) {
    Bytes b;
    b.u32(750).u32(1000).str(notes);
    for (int i = 0; i < 8; ++i)
        b.u32(i == 1 ? northFlag : 0);
    return b.u32(level);
}

// The stream of one tile after its class tag.
inline Bytes TileStream(int cell, const std::string& file, int code, int schema = 2, int custom = 0,
                        int turns = 0, int preloaded = 1) {
    Bytes b;
    const CRect r = CCartolinDoc::CellRect(cell);
    b.rect(r.left, r.top, r.right, r.bottom).u32(custom).str(file).u32(preloaded).u32(14).u8(code);
    b.u32(cell).u32(cell / 15);
    if (schema >= 2)
        b.u32(turns);
    return b.u32(890);
}

// A profile of the test's own while it lives: the map tests run in several
// processes at once, and a shared profile would hand one test the folders
// and level of another.
class OwnProfile {
public:
    explicit OwnProfile(const std::filesystem::path& folder) {
        if (const char* dir = std::getenv("VYX_PROFILE_DIR"))
            m_previousProfileDir = dir;
        std::filesystem::create_directories(folder);
        setenv("VYX_PROFILE_DIR", folder.string().c_str(), 1);
    }
    ~OwnProfile() {
        if (m_previousProfileDir.empty())
            unsetenv("VYX_PROFILE_DIR");
        else
            setenv("VYX_PROFILE_DIR", m_previousProfileDir.c_str(), 1);
    }
    OwnProfile(const OwnProfile&) = delete;
    OwnProfile& operator=(const OwnProfile&) = delete;

private:
    std::string m_previousProfileDir;
};

// Folders of a test's own for the map pictures, set as the editor's folders,
// and a profile of its own.
class MapFolders {
public:
    MapFolders() {
        CMapFolders::SetBitmaps((m_temp / "Bitmaps").string().c_str());
        CMapFolders::SetInstall((m_temp / "Install").string().c_str());
        std::filesystem::create_directories(m_temp / "Bitmaps" / "map" / "Icons");
        std::filesystem::create_directories(m_temp / "Install" / "Map" / "CusIcons");
    }
    MapFolders(const MapFolders&) = delete;
    MapFolders& operator=(const MapFolders&) = delete;
    std::filesystem::path Icons() const { return m_temp / "Bitmaps" / "map" / "Icons"; }
    std::filesystem::path CustomIcons() const { return m_temp / "Install" / "Map" / "CusIcons"; }
    std::filesystem::path File(const std::string& name) const { return m_temp / name; }
    // A 50 x 50 picture of one palette index in the tile folder.
    void AddTile(const std::string& name, BYTE index = 3) const {
        WriteAll(Icons() / name, vyx::BmpFileFromPackedDib(vyx::PackedDibFromIndices(
                                     50, 50, std::vector<BYTE>(2500, index))));
    }

    // Points the map editor's profile at these folders, starting at `level`.
    void WriteProfile(const char* level) const {
        CProfile profile = CartolinProfile();
        profile.WriteProfileString("Directories", "Bitmaps",
                                   ((m_temp / "Bitmaps").string() + "\\").c_str());
        profile.WriteProfileString("Directories", "Install", (m_temp / "Install").string().c_str());
        profile.WriteProfileString("Level", "Level", level);
    }

private:
    TempFolder m_temp{"maps"};
    OwnProfile m_profile{m_temp / "profile"};
};

} // namespace maptest
