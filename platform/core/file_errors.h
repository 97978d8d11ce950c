#pragma once
// The kind of a file error as the programs' messages name it ("File Not
// Found error received ..."): the framework's words for the common causes
// of CFileException, "File" for any other.

#include "platform/core/cstring.h"
#include "platform/core/exceptions.h"

namespace vyx {

inline const char* FileErrorKind(CFileException::Cause cause) {
    switch (cause) {
    case CFileException::fileNotFound:
        return "File Not Found";
    case CFileException::badPath:
        return "Bad Path";
    case CFileException::tooManyOpenFiles:
        return "Too Many Open Files";
    case CFileException::accessDenied:
        return "Access Denied";
    case CFileException::invalidFile:
        return "Invalid file handle";
    case CFileException::sharingViolation:
        return "Sharing Violation";
    case CFileException::diskFull:
        return "Disk Full";
    default:
        return "File";
    }
}

// The message of a file that could not be opened, naming the file.
inline CString OpenErrorMessage(CFileException::Cause cause, const CString& path) {
    return CString(FileErrorKind(cause)) + " error received trying to open file:" + path;
}

} // namespace vyx
