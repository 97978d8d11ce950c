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
    HDIB Peek(const CString& path);
    // Frees every kept picture.
    void Clear();

    // While a render pass lasts (one render), a kept picture's file is looked at
    // once: a picture drawn in a hundred cells costs one look, and a file
    // changed during the pass is seen by the next one.
    class RenderPass {
    public:
        explicit RenderPass(CPictureFileCache& cache);
        ~RenderPass();
        RenderPass(const RenderPass&) = delete;
        RenderPass& operator=(const RenderPass&) = delete;

    private:
        CPictureFileCache& m_cache;
    };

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
        // The pass in which the file was last found unchanged (0: none).
        std::uint64_t pass = 0;
    };
    // False when the file cannot be looked at (it is then read, and reported).
    static bool StampOf(const CString& path, Stamp& stamp);
    // Whether `kept` is still its file's picture; looks at the file once a pass.
    bool Unchanged(const CString& path, Kept& kept);
    std::uint64_t CurrentPass() const { return m_passDepth ? m_pass : 0; }

    std::unordered_map<std::string, Kept> m_kept;
    std::uint64_t m_pass = 0;
    int m_passDepth = 0;
};
