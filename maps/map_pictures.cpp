#include "maps/picture_file_cache.h"

#include "maps/dib_support.h"
#include "platform/core/paths.h"

#include <sys/stat.h>

CPictureFileCache::~CPictureFileCache() {
    Clear();
}

void CPictureFileCache::Clear() {
    for (auto& [path, kept] : m_kept)
        GlobalFree(kept.dib);
    m_kept.clear();
}

bool CPictureFileCache::StampOf(const CString& path, Stamp& stamp) {
    struct stat info {};
    if (::stat(vyx::NativePath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    stamp.size = static_cast<std::int64_t>(info.st_size);
    stamp.modified = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    stamp.device = static_cast<std::uint64_t>(info.st_dev);
    stamp.node = static_cast<std::uint64_t>(info.st_ino);
    return true;
}

CPictureFileCache::RenderPass::RenderPass(CPictureFileCache& cache) : m_cache(cache) {
    if (m_cache.m_passDepth++ == 0)
        ++m_cache.m_pass;
}

CPictureFileCache::RenderPass::~RenderPass() {
    --m_cache.m_passDepth;
}

bool CPictureFileCache::Unchanged(const CString& path, Kept& kept) {
    if (kept.pass != 0 && kept.pass == CurrentPass())
        return true;
    Stamp stamp;
    if (!StampOf(path, stamp) || !(kept.stamp == stamp))
        return false;
    kept.pass = CurrentPass();
    return true;
}

HDIB CPictureFileCache::Peek(const CString& path) {
    const auto kept = m_kept.find(path.str());
    if (kept == m_kept.end() || !Unchanged(path, kept->second))
        return nullptr;
    return kept->second.dib;
}

HDIB CPictureFileCache::Read(const CString& path, const std::function<HDIB(const CString&)>& read) {
    const auto kept = m_kept.find(path.str());
    if (kept != m_kept.end()) {
        if (Unchanged(path, kept->second))
            return CopyDIB(kept->second.dib);
        GlobalFree(kept->second.dib);
        m_kept.erase(kept);
    }
    Stamp stamp;
    const bool known = StampOf(path, stamp);
    HDIB dib = read(path);
    if (dib && known)
        if (HDIB copy = CopyDIB(dib))
            m_kept.emplace(path.str(), Kept{stamp, copy, CurrentPass()});
    return dib;
}
