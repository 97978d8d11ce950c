/*
 * Puts a file failure into words, either by examining the path on disk or by translating an
 * exception's cause. The disk checks run in a fixed order and the first match is the answer. An
 * empty string means no reason was found.
 */
#include "platform/core/write_failure.h"

#include "platform/core/paths.h"

#include <filesystem>
#include <sys/statvfs.h>
#include <unistd.h>

namespace fs = std::filesystem;

CString vyx::WhyNotWritable(const CString& path) {
    const fs::path file = NativePath(path);
    // A bare file name has no parent path, so the current folder is checked.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    if (!fs::is_directory(folder, error))
        return "its folder does not exist";
    if (fs::is_directory(file, error))
        return "a folder has that name";
    struct statvfs disk {};
    // When statvfs fails, both disk tests below are skipped. Free inodes count only if f_files is
    // above 0, as some file systems report no inode total.
    const bool diskKnown = ::statvfs(folder.c_str(), &disk) == 0;
    // Tested before the access calls, which also fail on a read-only disk and would blame the file
    // or folder.
    if (diskKnown && (disk.f_flag & ST_RDONLY))
        return "the disk is read-only";
    if (fs::exists(file, error) && ::access(file.c_str(), W_OK) != 0)
        return "the file is read-only";
    if (::access(folder.c_str(), W_OK) != 0)
        return "its folder is read-only";
    // A disk out of file entries (inodes) takes no new file either.
    if (diskKnown && (disk.f_bavail == 0 || (disk.f_files > 0 && disk.f_favail == 0)))
        return "the disk is full";
    return CString();
}

CString vyx::FileErrorReason(CFileException::Cause cause, bool writing) {
    switch (cause) {
    case CFileException::fileNotFound:
        // A file being made is missing only where its folder is.
        return writing ? "its folder does not exist" : "the file does not exist";
    case CFileException::badPath:
        return "its folder does not exist";
    case CFileException::accessDenied:
        return writing ? "the file or its folder is read-only"
                       : "the file or its folder may not be read";
    case CFileException::diskFull:
        return "the disk is full";
    case CFileException::tooManyOpenFiles:
        return "too many files are open";
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        return "another program is using it";
    default:
        return CString();
    }
}
