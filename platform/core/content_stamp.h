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
#include <memory>
#include <optional>
#include <span>
#include <utility>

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

// A stamp made when it is first asked for, from the bytes it stands for,
// which are kept until then: a document read or written and never judged
// against its file again costs no digest, and one judged while it keeps
// them is compared byte for byte (vyx::FileHolds), which costs less.
class LazyStamp {
public:
    // Nothing known.
    LazyStamp() = default;
    explicit LazyStamp(FileContent stamp) : m_stamp(std::move(stamp)) {}
    // The `size` bytes at `bytes`, which `owner` keeps alive.
    LazyStamp(std::shared_ptr<const void> owner, const std::uint8_t* bytes, std::size_t size)
        : m_owner(std::move(owner)), m_bytes(bytes), m_size(size) {}

    const FileContent& Get() const;
    // The bytes it stands for while they are kept (no stamp made yet).
    std::optional<std::span<const std::uint8_t>> KeptBytes() const {
        if (!m_owner)
            return std::nullopt;
        return std::span<const std::uint8_t>(m_bytes, m_size);
    }
    // How many bytes it stands for; 0 when nothing is known.
    std::uint64_t Size() const { return m_owner ? m_size : m_stamp ? m_stamp->size : 0; }

private:
    mutable FileContent m_stamp;
    mutable std::shared_ptr<const void> m_owner;
    const std::uint8_t* m_bytes = nullptr;
    std::size_t m_size = 0;
};

} // namespace vyx
