#include "platform/core/paths.h"

#include "platform/core/file.h"
#include "platform/core/folder_entries.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <unordered_map>

namespace fs = std::filesystem;

namespace vyx {

namespace {

// Calls `visit` with the name of each entry of `folder` ("." and ".."
// left out) until it returns true. Reads the names alone: stores of many
// records are scanned often.
template <class Visit> void ForEachEntryName(const fs::path& folder, Visit visit) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        if (visit(name))
            break;
    }
    ::closedir(dir);
}

bool WildcardMatch(const char* pattern, const char* text) {
    // Iterative match with backtracking on the last '*'.
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*text) {
        char p = *pattern;
        if (p == '*') {
            star = pattern++;
            resume = text;
        } else if (p == '?' || (p && AsciiLower(p) == AsciiLower(*text))) {
            ++pattern;
            ++text;
        } else if (star) {
            pattern = star + 1;
            text = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

// A save's temporary, when it has a name at all, is a hidden name of this
// project's own: the mark and 16 hexadecimal digits. No document, record or
// profile is named so, nor any name a user gives a file through the
// programs, and the sweep of leftovers removes nothing else: a user's
// "Notiz.tmp7" is the user's.
constexpr std::string_view kTemporaryMark = ".vyx-save-";
constexpr std::size_t kTemporaryDigits = 16;

bool IsMarkedTemporary(std::string_view name) {
    return name.size() == kTemporaryMark.size() + kTemporaryDigits &&
           name.starts_with(kTemporaryMark) &&
           std::all_of(name.begin() + kTemporaryMark.size(), name.end(), [](char ch) {
               return (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f');
           });
}

std::string NewTemporaryName() {
    static std::mutex guard;
    static std::mt19937_64 names{std::random_device{}()};
    std::uint64_t number = 0;
    {
        const std::lock_guard<std::mutex> lock(guard);
        number = names();
    }
    char digits[kTemporaryDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(number));
    return std::string(kTemporaryMark) + digits;
}

// A temporary that nobody has written for this long and nobody holds locked
// belongs to a save that was killed.
constexpr time_t kLeftoverAge = 60;

bool OldEnoughToBeLeftover(const struct stat& info) {
    return ::time(nullptr) - info.st_mtime > kLeftoverAge;
}

void RemoveIfLeftover(const fs::path& temp) {
    int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return;
    struct stat opened {};
    struct stat named {};
    // The lock and the age are checked on what was opened, and the name
    // must still lead to it when it is removed.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
        S_ISREG(opened.st_mode) && OldEnoughToBeLeftover(opened) &&
        ::lstat(temp.c_str(), &named) == 0 && named.st_ino == opened.st_ino &&
        named.st_dev == opened.st_dev) {
        FolderEntryChange removing(temp);
        ::unlink(temp.c_str());
    }
    ::close(fd);
}

void RemoveLeftoversIn(const fs::path& folder) {
    std::vector<fs::path> temporaries;
    ForEachEntryName(folder, [&](const char* name) {
        // Only old temporaries are opened: a store's folder holds thousands
        // of records and a few young temporaries at most.
        struct stat info {};
        const fs::path temp = folder / name;
        if (IsMarkedTemporary(name) && ::lstat(temp.c_str(), &info) == 0 &&
            OldEnoughToBeLeftover(info))
            temporaries.push_back(temp);
        return false;
    });
    for (const fs::path& temp : temporaries)
        RemoveIfLeftover(temp);
}

// Saves clear their folder of leftovers once in a while rather than at
// every save: a leftover waits a minute before it counts as one anyway, and
// a store taking many records in a row would scan its folder each time.
void RemoveLeftoversNowAndThen(const fs::path& folder) {
    static std::mutex guard;
    static std::unordered_map<std::string, time_t> lastSwept;
    const time_t now = ::time(nullptr);
    {
        const std::lock_guard<std::mutex> lock(guard);
        auto [entry, first] = lastSwept.try_emplace(folder.string(), now);
        if (!first && now - entry->second < kLeftoverAge)
            return;
        entry->second = now;
    }
    RemoveLeftoversIn(folder);
}

std::atomic<bool> g_unnamedFiles{true};

// An unnamed file is linked into its folder through /proc: the kernel's
// own link of a descriptor (AT_EMPTY_PATH) asks for a privilege. Without
// /proc a save's bytes could not be given a name, so none is made unnamed.
bool UnnamedFilesCanBeLinked() {
    static const bool procMounted = ::access("/proc/self/fd", X_OK) == 0;
    return procMounted && g_unnamedFiles.load();
}

// The temporary of one save, in the folder of the file it will replace and
// locked, so that no program takes it for a leftover while it lives. Where
// the file system makes unnamed files it has no name until its bytes are
// all written: a save killed meanwhile leaves nothing. Elsewhere it has a
// marked name from the start. Its marked name, when it has one, goes with
// the object unless the file was put in place.
class SaveTemporary {
public:
    SaveTemporary() = default;
    SaveTemporary(const SaveTemporary&) = delete;
    SaveTemporary& operator=(const SaveTemporary&) = delete;
    ~SaveTemporary() {
        const int kept = errno;
        if (!m_named.empty()) {
            FolderEntryChange removing(m_named);
            ::unlink(m_named.c_str());
        }
        if (m_fd >= 0)
            ::close(m_fd);
        errno = kept;
    }

    // Makes it in `folder`; false with errno as the system said why not.
    bool Make(const fs::path& folder) {
        if (UnnamedFilesCanBeLinked()) {
            m_fd =
                ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
            if (m_fd >= 0) {
                ::flock(m_fd, LOCK_EX | LOCK_NB);
                return true;
            }
            // A file system without unnamed files says so in several
            // ways; any other fault a named one meets again and tells.
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path named = folder / NewTemporaryName();
            m_fd = OpenMaking(named, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC);
            if (m_fd >= 0) {
                m_named = named;
                ::flock(m_fd, LOCK_EX | LOCK_NB);
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int Descriptor() const { return m_fd; }

    // Puts it at `target`, replacing the file there; false with errno.
    bool PutInPlace(const fs::path& target) {
        if (m_named.empty() && !LinkUnderMarkedName(target.parent_path()))
            return false;
        FolderEntryChange renaming(m_named, target);
        if (::rename(m_named.c_str(), target.c_str()) != 0)
            return false;
        renaming.Succeeded(true);
        m_named.clear(); // it is the target now
        return true;
    }

private:
    // An unnamed file gets a marked name first: a link never replaces a
    // file, a rename does. The name lives for the moment between the two.
    bool LinkUnderMarkedName(const fs::path& folder) {
        const std::string self = "/proc/self/fd/" + std::to_string(m_fd);
        for (int attempt = 0; attempt < 100; ++attempt) {
            const fs::path named = folder / NewTemporaryName();
            FolderEntryChange making(named);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, named.c_str(), AT_SYMLINK_FOLLOW) == 0) {
                making.Succeeded(true);
                m_named = named;
                return true;
            }
            if (errno != EEXIST)
                return false;
        }
        return false;
    }

    int m_fd = -1;
    fs::path m_named;
};

// The temporary as its writer gets it: a stream on a copy of its
// descriptor, so the lock holds until the rename whatever the writer
// closes. Unbuffered: the writers hand it whole blocks, and each goes to
// the system in one call. It goes by the target's path, which the
// writer's failures name.
class TemporaryStream : public CFile {
public:
    TemporaryStream(int fd, const CString& target) {
        m_path = target;
        const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (own >= 0 && !(m_handle = ::fdopen(own, "r+b")))
            ::close(own);
        if (m_handle)
            std::setvbuf(m_handle, nullptr, _IONBF, 0);
    }
};

// One name of a path in the programs' form, in the system's bytes, and
// whether a Windows-era "\\" put it there.
struct PathName {
    std::string bytes;
    bool windowsEra = false;
};

// The names of `path` after its root, in order. A system name's own
// backslash is an escape, never a separator (ProgramFormOfSystemName).
std::vector<PathName> NamesOf(std::string_view path) {
    std::vector<PathName> names;
    bool windowsEra = false;
    std::size_t from = 0;
    for (std::size_t at = 0; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '\\' && path[at] != '/')
            continue;
        if (at > from)
            names.push_back({Utf8FromCp1252(path.substr(from, at - from)), windowsEra});
        if (at < path.size())
            windowsEra = path[at] == '\\';
        from = at + 1;
    }
    return names;
}

bool IsFolderStep(const std::string& name) {
    return name == "." || name == "..";
}

} // namespace

fs::path PathAsWritten(const CString& path) {
    // The separators go before the escapes come back: a backslash of a
    // system name stays in its name.
    std::string text = path.str();
    std::replace(text.begin(), text.end(), '\\', '/');
    return fs::path(Utf8FromCp1252(text));
}

fs::path NativePath(const CString& path) {
    const fs::path asWritten = PathAsWritten(path);
    // A system's path is used as it is; so is a path that is there as written.
    std::error_code error;
    if (path.Find('\\') < 0 || fs::exists(asWritten, error))
        return asWritten;
    const std::vector<PathName> names = NamesOf(path.str());
    const auto windowsEra = [](const PathName& name) {
        return name.windowsEra && !IsFolderStep(name.bytes);
    };

    // A new file in a folder that exists as written (every file a program
    // makes): only its own name is looked for in other letter cases, which
    // spares a look at each folder on the way.
    const fs::path folder = asWritten.parent_path();
    if (!asWritten.filename().empty()) {
        if (!windowsEra(names.back())) {
            if (fs::is_directory(folder, error))
                return asWritten;
        } else if (std::optional<std::string> found =
                       MatchFolderEntry(folder, names.back().bytes)) {
            return folder / *found;
        }
    }

    // Resolve name by name, the Windows-era ones without regard to case, as
    // long as the folders found so far exist.
    fs::path resolved = asWritten.root_path();
    for (const PathName& name : names) {
        fs::path exact = resolved / name.bytes;
        std::optional<std::string> found;
        if (windowsEra(name) && !fs::exists(exact, error))
            found = MatchFolderEntry(resolved, name.bytes);
        resolved = found ? resolved / *found : std::move(exact);
    }
    if (asWritten.filename().empty() && !names.empty())
        resolved /= ""; // the folder's trailing separator, as written
    return resolved;
}

CString ProgramPath(const fs::path& native) {
    return ProgramFormOfSystemName(native.native());
}

std::vector<CString> ProgramArguments(int argc, const char* const* argv) {
    std::vector<CString> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(ProgramFormOfSystemName(argv[i]));
    return arguments;
}

CString BaseName(const CString& name) {
    const int separator = std::max(name.ReverseFind('\\'), name.ReverseFind('/'));
    CString base = name.Mid(separator + 1);
    // Only a Windows-era name, after a backslash, can hold a drive: a
    // letter and a colon ("C:Foo.bmp"). Any other colon ("Turm: Nord.map",
    // a name of the system's the code joined after one) is the name's own.
    const bool drive = base.GetLength() > 2 && base[1] == ':' && AsciiLower(base[0]) >= 'a' &&
                       AsciiLower(base[0]) <= 'z';
    if (separator >= 0 && name[separator] == '\\' && drive)
        base = base.Mid(2);
    if (base == "." || base == "..")
        return CString();
    return base;
}

CString ParentFolder(const CString& path) {
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return slash < 0 ? CString() : path.Left(slash);
}

CString DisplayPath(const CString& path) {
    return path.IsEmpty() ? path : ProgramPath(NativePath(path));
}

CString WithoutTrailingSeparator(CString folder) {
    while (!folder.IsEmpty() && (folder.Right(1) == "\\" || folder.Right(1) == "/"))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

bool FileExists(const CString& path) {
    std::error_code error;
    return fs::is_regular_file(NativePath(path), error);
}

bool FolderExists(const CString& path) {
    std::error_code error;
    return fs::is_directory(NativePath(path), error);
}

bool PathExists(const CString& path) {
    return FileExists(path) || FolderExists(path);
}

bool CreateFolder(const CString& path) {
    std::error_code error;
    fs::path native = NativePath(path);
    FolderEntryChange making(native);
    fs::create_directory(native, error);
    return fs::is_directory(native, error);
}

int OpenMaking(const fs::path& native, int flags) {
    int fd = -1;
    int openError = 0;
    {
        FolderEntryChange making(native);
        fd = ::open(native.c_str(), flags, 0644);
        if (fd >= 0)
            making.Succeeded(true);
        else
            openError = errno;
    }
    // The look at the disk after a failed open must not change its reason.
    if (fd < 0)
        errno = openError;
    return fd;
}

bool MakeNewFile(const FilePath& path) {
    const fs::path native = NativePath(path.ProgramForm());
    // A name of this system is not looked for in other cases on the way.
    const std::optional<std::string> entry =
        MatchFolderEntry(native.parent_path(), native.filename().native());
    if (entry && *entry != native.filename().native()) {
        errno = EEXIST;
        return false;
    }
    const int fd = OpenMaking(native, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool DeleteFile(const FilePath& path) {
    std::error_code error;
    fs::path native = NativePath(path.ProgramForm());
    FolderEntryChange removing(native);
    return fs::is_regular_file(native, error) && fs::remove(native, error);
}

bool CopyFile(const CString& from, const FilePath& to, bool failIfExists) {
    std::error_code error;
    auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    const fs::path target = NativePath(to.ProgramForm());
    FolderEntryChange making(target);
    return fs::copy_file(NativePath(from), target, options, error) && !error;
}

bool MoveFile(const FilePath& from, const FilePath& to) {
    std::error_code error;
    const fs::path source = NativePath(from.ProgramForm());
    const fs::path target = NativePath(to.ProgramForm());
    FolderEntryChange removing(source);
    FolderEntryChange making(target);
    fs::rename(source, target, error);
    return !error;
}

std::int64_t FileSize(const CString& path) {
    std::error_code error;
    auto size = fs::file_size(NativePath(path), error);
    return error ? -1 : static_cast<std::int64_t>(size);
}

std::optional<FileIdentity> IdentityOf(const CString& path) {
    struct stat info {};
    // A store asks for its index's identity at every change: the path as
    // written is tried first, with one look at the disk.
    if (::stat(PathAsWritten(path).c_str(), &info) != 0 &&
        ::stat(NativePath(path).c_str(), &info) != 0)
        return std::nullopt;
    if (!S_ISREG(info.st_mode))
        return std::nullopt;
    auto nanoseconds = [](const struct timespec& time) {
        return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                        static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::int64_t>(info.st_size), nanoseconds(info.st_mtim),
                        nanoseconds(info.st_ctim)};
}

namespace {

// The regular file at `path` opened for reading, with its size; -1 when
// there is none or it cannot be opened. A pipe or device is never waited on.
int OpenRegularFile(const CString& path, std::int64_t& size) {
    int fd = ::open(PathAsWritten(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        fd = ::open(NativePath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = info.st_size;
    return fd;
}

// Hands `fd`'s bytes up to its end to `take`, a block at a time, for as long
// as `take` returns true; false when a read failed. `expected`, the size the
// file had when it was opened, makes the reads few and large (an index of
// 100,000 entries is a few megabytes), into a block this thread keeps for
// the next file: each asks for one byte more than the file should still
// hold, so that a short one, the end, is known without another, and a file
// that grew meanwhile is still read to its end.
template <class Take> bool ReadBlocks(int fd, std::size_t expected, Take take) {
    constexpr std::size_t kLargestRead = 1024 * 1024;
    thread_local std::vector<BYTE> block;
    std::size_t at = 0;
    for (;;) {
        const std::size_t want =
            std::min(at <= expected ? expected - at + 1 : kLargestRead, kLargestRead);
        if (block.size() < want)
            block.resize(want);
        const ssize_t got = ::read(fd, block.data(), want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        const auto count = static_cast<std::size_t>(got);
        at += count;
        if (count > 0 && !take(block.data(), count))
            return true;
        if (count < want)
            return true;
    }
}

} // namespace

FileContent ContentOf(const CString& path) {
    std::int64_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0)
        return std::nullopt;
    ContentDigest digest;
    const bool read = ReadBlocks(fd, static_cast<std::size_t>(size),
                                 [&digest](const BYTE* block, std::size_t count) {
                                     digest.Add(block, count);
                                     return true;
                                 });
    ::close(fd);
    if (!read)
        return std::nullopt;
    return digest.Finish();
}

bool FileHolds(const CString& path, std::span<const BYTE> bytes) {
    std::int64_t size = 0;
    const int fd = OpenRegularFile(path, size);
    if (fd < 0)
        return false;
    // The size first, which costs no read; then the bytes.
    bool same = size == static_cast<std::int64_t>(bytes.size());
    std::size_t at = 0;
    const bool read =
        same && ReadBlocks(fd, bytes.size(), [&](const BYTE* block, std::size_t count) {
            same = count <= bytes.size() - at && std::memcmp(block, bytes.data() + at, count) == 0;
            at += count;
            return same;
        });
    ::close(fd);
    return read && same && at == bytes.size();
}

bool FileHolds(const CString& path, const LazyStamp& known) {
    if (const auto bytes = known.KeptBytes())
        return FileHolds(path, *bytes);
    return known.Get() && ContentOf(path) == known.Get();
}

std::vector<CString> ListFiles(const CString& folder, const CString& pattern) {
    std::vector<CString> names;
    std::error_code error;
    std::string wanted = Utf8FromCp1252(pattern.str());
    for (const auto& entry : fs::directory_iterator(NativePath(folder), error)) {
        if (!entry.is_regular_file(error))
            continue;
        std::string name = entry.path().filename().string();
        if (WildcardMatch(wanted.c_str(), name.c_str()))
            names.push_back(ProgramFormOfSystemName(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool SaveFileAtomically(const FilePath& path, const std::function<bool(CFile& temp)>& write,
                        CFileException* error) {
    const fs::path target = NativePath(path.ProgramForm());
    const fs::path folder = target.parent_path();
    RemoveLeftoversNowAndThen(folder);
    const auto failed = [&](int why) {
        if (error) { // the save says why
            error->m_cause = FileErrorCause(why);
            error->m_lOsError = why;
        }
        return false;
    };
    SaveTemporary temp;
    if (!temp.Make(folder))
        return failed(errno);
    bool written = false;
    try {
        TemporaryStream file(temp.Descriptor(), ProgramPath(target));
        written = file.IsOpen() && write(file);
        if (written)
            file.Close(); // a failure to close is a failure to write
    } catch (...) {
        written = false;
    }
    if (!written)
        return false;
    if (!temp.PutInPlace(target))
        return failed(errno);
    return true;
}

void RemoveLeftoverTemporaries(const FilePath& folder) {
    RemoveLeftoversIn(NativePath(folder.ProgramForm()));
}

bool IsSaveTemporaryName(const CString& name) {
    return IsMarkedTemporary(name.str());
}

void SetUnnamedTemporaryFiles(bool madeByTheFileSystem) {
    g_unnamedFiles = madeByTheFileSystem;
}

bool ReadWholeFile(const CString& path, std::vector<BYTE>& bytes) {
    std::ifstream in(NativePath(path), std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace vyx
