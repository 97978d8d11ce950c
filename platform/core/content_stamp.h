#pragma once
// What a file held, told by its bytes: their number and their SHA-256
// digest. Whether a file still holds what a program read is judged by
// these: a touch, a change of mode, a link made and removed or the same
// bytes copied back change the file's identity and not its record, and a
// new file may take a removed one's inode, size and times. A stamp keeps a
// record's bytes out of memory (a list of characters would otherwise hold
// every character file).

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace vyx {

struct ContentStamp {
    std::uint64_t size = 0;
    std::array<std::uint8_t, 32> digest{};
    bool operator==(const ContentStamp&) const = default;
};

// A file's stamp; nothing when no regular file was there or it could not
// be read.
using FileContent = std::optional<ContentStamp>;

// Makes a stamp of bytes given block by block.
class ContentDigest {
public:
    ContentDigest();
    void Add(const void* bytes, std::size_t size);
    // The stamp of everything added; the digest is spent then.
    ContentStamp Finish();

private:
    void Compress(const std::uint8_t* block);

    std::array<std::uint32_t, 8> m_state;
    std::array<std::uint8_t, 64> m_block{};
    std::size_t m_used = 0;
    std::uint64_t m_size = 0;
};

} // namespace vyx
