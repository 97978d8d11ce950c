#include "platform/core/same_file.h"

#include "platform/core/paths.h"

#include <sys/stat.h>

#include <filesystem>

namespace vyx {

bool SameFile(const CString& a, const CString& b) {
    if (a.IsEmpty() || b.IsEmpty())
        return false;
    const std::filesystem::path first = NativePath(a), second = NativePath(b);
    struct stat one {
    }, other{};
    if (::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0)
        return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
    // A file that is gone (a document whose file was deleted) is told by its path.
    if (a.CompareNoCase(b) == 0)
        return true;
    std::error_code error;
    const auto plainFirst =
        std::filesystem::weakly_canonical(std::filesystem::absolute(first), error);
    if (error)
        return false;
    const auto plainSecond =
        std::filesystem::weakly_canonical(std::filesystem::absolute(second), error);
    return !error && plainFirst == plainSecond;
}

} // namespace vyx
