#pragma once
// Pictures read from files and kept for the next render: a render hands
// out a fresh copy of a kept picture (callers change and free their own),
// and a file whose size, modification time or identity changed, or that is
// gone, is read again through the caller's reader, which reports failures.

#include "platform/core/cstring.h"
#include "platform/ui/dib.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

class CPictureFileCache {
public:
    CPictureFileCache() = default;
    ~CPictureFileCache();
    CPictureFileCache(const CPictureFileCache&) = delete;
    CPictureFileCache& operator=(const CPictureFileCache&) = delete;

    // A picture of its own for the caller: a copy of the kept one while the
    // file is unchanged, else what `read` returns (kept when it is one).
    HDIB Read(const CString& path, const std::function<HDIB(const CString&)>& read);
    // The kept picture itself (not a copy: the caller neither changes nor
    // frees it) while the file is unchanged; else null, and nothing is read.
    HDIB Peek(const CString& path) const;
    // Frees every kept picture.
    void Clear();

private:
    struct Stamp {
        std::int64_t size = -1;
        std::int64_t modified = 0; // nanoseconds
        std::uint64_t device = 0;
        std::uint64_t node = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Kept {
        Stamp stamp;
        HDIB dib = nullptr;
    };
    // False when the file cannot be looked at (it is then read, and reported).
    static bool StampOf(const CString& path, Stamp& stamp);

    std::unordered_map<std::string, Kept> m_kept;
};
