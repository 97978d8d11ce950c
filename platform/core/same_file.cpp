#include "platform/core/same_file.h"

#include "platform/core/paths.h"

#include <filesystem>

namespace vyx {

bool SameFile(const CString& a, const CString& b) {
    if (a.IsEmpty() || b.IsEmpty())
        return false;
    const std::filesystem::path first = NativePath(a), second = NativePath(b);
    std::error_code error;
    const bool same = std::filesystem::equivalent(first, second, error);
    if (!error)
        return same;
    // A file that is gone (a document whose file was deleted) is told by its
    // path; a name of the system in another letter case is another file.
    if (a == b)
        return true;
    const auto plainFirst =
        std::filesystem::weakly_canonical(std::filesystem::absolute(first), error);
    if (error)
        return false;
    const auto plainSecond =
        std::filesystem::weakly_canonical(std::filesystem::absolute(second), error);
    return !error && plainFirst == plainSecond;
}

} // namespace vyx
