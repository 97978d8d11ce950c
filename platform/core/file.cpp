/*
 * Reads and writes files through C streams, with an in-memory counterpart, line-based text access
 * and the wording for file errors. CFile::Open turns its flags into system ones and reports
 * failure by its result and the caller's exception object, while later operations throw
 * CFileException. CFile methods that read, write, move or close the stream call Touch before using
 * it, because GetLength and GetPosition answer from m_untouchedLength while that is set.
 */
#include "platform/core/file.h"

#include "platform/core/paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

CFileException::Cause vyx::FileErrorCause(int error) {
    switch (error) {
    case ENOENT:
        return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    // An exclusive create of a name that exists ends here, so it is reported as denied access.
    case EEXIST:
        return CFileException::accessDenied;
    case EMFILE:
    case ENFILE:
        return CFileException::tooManyOpenFiles;
    case ENOSPC:
        return CFileException::diskFull;
    default:
        return CFileException::generic;
    }
}

namespace {
std::shared_ptr<vyx::IDiskSpace>& InstalledDiskSpace() {
    static std::shared_ptr<vyx::IDiskSpace> space;
    return space;
}
} // namespace

std::shared_ptr<vyx::IDiskSpace> vyx::SetDiskSpace(std::shared_ptr<IDiskSpace> space) {
    // Hands back the one installed before, so a caller can restore it later.
    return std::exchange(InstalledDiskSpace(), std::move(space));
}

CFile::CFile(const char* path, UINT flags) {
    CFileException error(CFileException::none, path);
    if (!Open(path, flags, &error))
        throw error;
}

// Unlike Close, ignores a failing fclose, as a destructor must not throw. A writer that needs to
// know its last bytes went out has to call Close itself.
CFile::~CFile() {
    if (m_handle)
        std::fclose(m_handle);
}

bool CFile::Open(const char* path, UINT flags, CFileException* error) {
    // Reopening closes the file held so far, and that can throw even when the caller passed
    // `error`.
    Close();
    m_path = path ? path : "";
    std::string native = vyx::NativePath(m_path).string();
    UINT access = flags & 3;
    int openFlags = access == modeRead ? O_RDONLY : (access == modeWrite ? O_WRONLY : O_RDWR);
    if (flags & modeCreate) {
        openFlags |= O_CREAT;
        if (!(flags & modeNoTruncate))
            openFlags |= O_TRUNC;
    }
    // With O_EXCL the open fails if the name exists, so finding the name free and creating it are
    // one step.
    if (flags & modeCreateExclusive)
        openFlags |= O_CREAT | O_EXCL;
    // Keeps the descriptor from passing to programs this process starts; the "e" in "rbe" below
    // does the same.
    openFlags |= O_CLOEXEC;
    // A file opened for reading alone is opened as a stream at once, which
    // spares the stream library's check of a descriptor's mode.
    const bool readOnly = openFlags == (O_RDONLY | O_CLOEXEC);
    int fd = -1;
    if (readOnly) {
        m_handle = std::fopen(native.c_str(), "rbe");
        fd = m_handle ? ::fileno(m_handle) : -1;
    } else if (openFlags & O_CREAT) {
        fd = vyx::OpenMaking(native, openFlags);
    } else {
        fd = ::open(native.c_str(), openFlags, 0644);
    }
    // Only an open for reading alone can give a folder: the system refuses
    // a folder to any open that writes or creates.
    if (fd >= 0 && readOnly) {
        // The system lets a folder be opened for reading, and only a later read would fail, so it
        // is turned away here.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
            if (m_handle)
                std::fclose(std::exchange(m_handle, nullptr));
            else
                ::close(fd);
            fd = -1;
            // Set after the close, which may change errno; the failure branch below reads it.
            errno = EISDIR;
        } else if (m_handle && S_ISREG(info.st_mode)) {
            // Regular files only, since a pipe or device has no meaningful size here. If fstat
            // failed, the zeroed mode is not regular either and no length is stored.
            m_untouchedLength = static_cast<std::uint64_t>(info.st_size);
        }
    }
    if (fd < 0) {
        if (error) {
            // errno is read before the folder check, whose own system calls may overwrite it.
            error->m_cause = vyx::FileErrorCause(errno);
            error->m_lOsError = errno;
            // A missing folder on the way is a bad path, not a missing file.
            std::filesystem::path folder = std::filesystem::path(native).parent_path();
            std::error_code ignored;
            // For "/a/b/c.txt", ENOENT becomes badPath if "/a/b" is missing and stays fileNotFound
            // if it is there.
            if (error->m_cause == CFileException::fileNotFound && !folder.empty() &&
                !std::filesystem::is_directory(folder, ignored))
                error->m_cause = CFileException::badPath;
            error->m_strFileName = m_path;
        }
        return false;
    }
    if (m_handle)
        return true;
    // fdopen does not truncate, even with "wb"; only O_TRUNC above does, so modeNoTruncate holds.
    const char* mode = access == modeRead ? "rb" : (access == modeWrite ? "wb" : "r+b");
    m_handle = ::fdopen(fd, mode);
    if (!m_handle) {
        ::close(fd);
        if (error)
            error->m_cause = CFileException::generic;
        return false;
    }
    return true;
}

void CFile::Close() {
    Touch();
    if (!m_handle)
        return;
    // fclose writes out what is still buffered, so the failure of an earlier Write may first
    // appear here. The handle is cleared before throwing, as the stream is gone either way and
    // must not be closed twice.
    bool failed = std::fclose(m_handle) != 0;
    m_handle = nullptr;
    if (failed)
        throw CFileException(CFileException::hardIO, m_path);
}

// Closes without throwing, for use in a catch block. Buffered bytes may still reach the file.
void CFile::Abort() {
    Touch();
    if (m_handle)
        std::fclose(m_handle);
    m_handle = nullptr;
}

UINT CFile::Read(void* buffer, UINT count) {
    Touch();
    if (!m_handle)
        throw CFileException(CFileException::invalidFile, m_path);
    // A count below the one asked for can mean the end of the file or a read error; neither
    // throws.
    return static_cast<UINT>(std::fread(buffer, 1, count, m_handle));
}

void CFile::Write(const void* buffer, UINT count) {
    Touch();
    if (!m_handle)
        throw CFileException(CFileException::invalidFile, m_path);
    // An installed IDiskSpace can refuse before any byte is written.
    if (const auto& space = InstalledDiskSpace(); space && !space->TakesMoreFor(m_path))
        throw CFileException(CFileException::diskFull, m_path);
    // Small writes may rest in the stream's buffer, so a full disk can show up as late as Flush or
    // Close, which report it as hardIO.
    if (std::fwrite(buffer, 1, count, m_handle) != count)
        throw CFileException(errno == ENOSPC ? CFileException::diskFull : CFileException::hardIO,
                             m_path);
}

std::uint64_t CFile::Seek(std::int64_t offset, UINT from) {
    Touch();
    if (!m_handle)
        throw CFileException(CFileException::invalidFile, m_path);
    int whence = from == begin ? SEEK_SET : (from == current ? SEEK_CUR : SEEK_END);
    if (::fseeko(m_handle, offset, whence) != 0)
        throw CFileException(CFileException::badSeek, m_path);
    return GetPosition();
}

std::uint64_t CFile::GetLength() const {
    if (!m_handle)
        return 0;
    if (m_untouchedLength)
        return *m_untouchedLength;
    // fstat sees only what has reached the descriptor: without the flush, ten bytes still in the
    // buffer would be missing from the length.
    std::fflush(m_handle);
    struct stat info {};
    return ::fstat(::fileno(m_handle), &info) == 0 ? static_cast<std::uint64_t>(info.st_size) : 0;
}

std::uint64_t CFile::GetPosition() const {
    if (!m_handle)
        return 0;
    // A stored length goes with a stream still at its start, so the position is 0 without asking.
    if (m_untouchedLength)
        return 0;
    auto position = ::ftello(m_handle);
    return position < 0 ? 0 : static_cast<std::uint64_t>(position);
}

void CFile::SetLength(std::uint64_t length) {
    Touch();
    if (!m_handle)
        throw CFileException(CFileException::invalidFile, m_path);
    // Buffered bytes go out before the cut, or they could lengthen the file again afterwards.
    std::fflush(m_handle);
    if (::ftruncate(::fileno(m_handle), static_cast<off_t>(length)) != 0)
        throw CFileException(CFileException::hardIO, m_path);
}

void CFile::Flush() {
    if (m_handle && std::fflush(m_handle) != 0)
        throw CFileException(CFileException::hardIO, m_path);
}

CString CFile::GetFileName() const {
    return vyx::BaseName(m_path);
}

UINT CMemFile::Read(void* buffer, UINT count) {
    // The inner min covers a position past the end, which Seek allows: with 10 bytes and position
    // 15, 10 - 10 leaves 0 to read. At position 8, a request for 5 gives 2.
    std::size_t n =
        std::min<std::size_t>(count, m_bytes.size() - std::min(m_position, m_bytes.size()));
    if (n)
        std::memcpy(buffer, m_bytes.data() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
    const auto* bytes = static_cast<const BYTE*>(buffer);
    if (m_position == m_bytes.size()) {
        // Appending: no zeros written first only to be overwritten.
        m_bytes.insert(m_bytes.end(), bytes, bytes + count);
    } else {
        // Grows only when the write passes the end, and fills a gap with zeros: 10 bytes, position
        // 15 and 3 more make 18, with bytes 10 to 14 zero.
        if (m_position + count > m_bytes.size())
            m_bytes.resize(m_position + count);
        if (count)
            std::memcpy(m_bytes.data() + m_position, buffer, count);
    }
    m_position += count;
}

std::vector<BYTE> CMemFile::TakeBytes() {
    // The bytes are moved out, not copied, and the file is left empty and ready for use from
    // position 0.
    m_position = 0;
    return std::exchange(m_bytes, {});
}

std::uint64_t CMemFile::Seek(std::int64_t offset, UINT from) {
    std::int64_t base = from == begin
                            ? 0
                            : (from == current ? static_cast<std::int64_t>(m_position)
                                               : static_cast<std::int64_t>(m_bytes.size()));
    // Before the start is an error that leaves the position alone; past the end is allowed.
    if (base + offset < 0)
        throw CFileException(CFileException::badSeek, "");
    m_position = static_cast<std::size_t>(base + offset);
    return m_position;
}

void CMemFile::SetLength(std::uint64_t length) {
    m_bytes.resize(static_cast<std::size_t>(length));
    // A position beyond the new end is pulled back to it, so the next write appends without a gap.
    m_position = std::min(m_position, m_bytes.size());
}

bool CStdioFile::ReadString(CString& line) {
    Touch();
    if (!m_handle)
        return false;
    std::string text;
    int ch;
    // Tells an empty line, which returns true with empty text, from the end of the file, which
    // returns false. A last line without a newline still counts.
    bool any = false;
    while ((ch = std::fgetc(m_handle)) != EOF) {
        any = true;
        if (ch == '\n')
            break;
        text += static_cast<char>(ch);
    }
    if (!any)
        return false;
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(std::move(text));
    return true;
}

void CStdioFile::WriteString(const char* text) {
    std::string out;
    for (const char* p = text ? text : ""; *p; ++p) {
        // "a\nb" is written as "a\r\nb", while a "\r\n" already in the text is not doubled.
        if (*p == '\n' && (out.empty() || out.back() != '\r'))
            out += '\r';
        out += *p;
    }
    Write(out.data(), static_cast<UINT>(out.size()));
}

// The name is passed as an argument, never as the format, so a percent sign in it is harmless.
// Causes without a case of their own share the "could not be read" wording.
CString vyx::FileExceptionMessage(const CFileException& error) {
    const CString name = vyx::DisplayPath(error.m_strFileName);
    CString text;
    switch (error.m_cause) {
    case CFileException::fileNotFound:
    case CFileException::badPath:
        text.Format("%s was not found.", name.c_str());
        break;
    case CFileException::accessDenied:
    case CFileException::sharingViolation:
    case CFileException::lockViolation:
        text.Format("%s could not be opened: access was denied.", name.c_str());
        break;
    default:
        text.Format("%s could not be read.", name.c_str());
        break;
    }
    return text;
}
