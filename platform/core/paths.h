#pragma once
// Paths as the programs write them, on this file system, and the file
// operations the programs use. Every file access of the programs goes
// through here.
//
// A path in the programs' form holds names of two kinds, told apart by the
// separator before each:
//  - a name of this system, at the start of a path or after a "/": as the
//    system gave it (argument, file dialog, path field, listing, profile).
//    It keeps the system's bytes from where it enters to where it is opened
//    (ProgramFormOfSystemName, cstring.h: Windows-1252 for the characters
//    the code page has, its own backslash kept as an escape) and is used
//    exactly so: never looked for in another letter case, so a file made
//    under it is made under that very name;
//  - a Windows-era name, after a "\\": one the code joins to a folder
//    (Install + "\\Bitmaps\\" + name) or a stored file of the Windows era
//    gave ("Bitmaps\\Foo.bmp", a profile of an earlier version). Where it
//    is not there as written it is the entry of its folder of another letter
//    case, as it was on the system those files were made for; a file made
//    under it replaces that entry.

#include "platform/core/content_stamp.h"
#include "platform/core/cstring.h"
#include "platform/core/file_path.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class CFile;
class CFileException;

namespace vyx {

// The path on this file system for a path as the programs write it: its
// Windows-era names that are not there as written resolved without regard
// to letter case (see above).
std::filesystem::path NativePath(const CString& path);
// The same path as written, letter case and all, with no look at the disk:
// for a file that is nearly always there so, opened first by this path and
// through NativePath only when it is not there.
std::filesystem::path PathAsWritten(const CString& path);
// A path on this file system as the programs write it ('/' kept), every
// byte of it kept (ProgramFormOfSystemName).
CString ProgramPath(const std::filesystem::path& native);

// The arguments of a program's command line after its own name, as the
// programs write paths: every byte of each kept.
std::vector<CString> ProgramArguments(int argc, const char* const* argv);

// The last component of a path or of a name read from a file, so that it
// cannot reach outside the folder it is joined to; a Windows-era name
// (after a "\\") without its drive ("C:"), any other colon kept. Empty for
// ".", ".." and empty names.
CString BaseName(const CString& name);
// The folder part of a path as the programs write it, without its last
// separator; empty for a plain name.
CString ParentFolder(const CString& path);
// A path as messages show it: in this file system's form, with the parts
// that exist spelled as they are on disk.
CString DisplayPath(const CString& path);
// A folder's path without the separators at its end ("\\" or "/").
CString WithoutTrailingSeparator(CString folder);

bool FileExists(const CString& path);   // a regular file
bool FolderExists(const CString& path); // a folder
bool PathExists(const CString& path);   // a file or a folder
// Creates one folder (its parent must exist). True if it exists afterwards.
bool CreateFolder(const CString& path);
// The functions that decide a file's fate (make, replace, rename, remove)
// take a FilePath (file_path.h): each name of it with its origin.

// Makes an empty file where there is none in any letter case, whatever the
// name's kind; false when one is there or none can be made.
bool MakeNewFile(const FilePath& path);
// Opens `native` with `flags`, which hold O_CREAT (a file made gets mode
// 0644), and tells the folder's kept names of the file it makes. The
// descriptor, or -1 with errno as the open left it.
int OpenMaking(const std::filesystem::path& native, int flags);
// Removes a regular file; false when there is none or it cannot go.
bool DeleteFile(const FilePath& path);
bool CopyFile(const CString& from, const FilePath& to, bool failIfExists);
// Renames, replacing the target if it exists.
bool MoveFile(const FilePath& from, const FilePath& to);
std::int64_t FileSize(const CString& path); // -1 when missing

// What tells one state of a file from another: a file replaced by a rename
// is another file of the folder, one written in place changes its size or
// its times.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    bool operator==(const FileIdentity&) const = default;
};
// Nothing when no regular file is there.
std::optional<FileIdentity> IdentityOf(const CString& path);

// The stamp of what the regular file at `path` holds now
// (platform/core/content_stamp.h); nothing when there is none or it cannot
// be read.
FileContent ContentOf(const CString& path);
// TRUE when `path` is a regular file that holds exactly `bytes`: a caller
// that keeps a small file's bytes compares them without a digest.
bool FileHolds(const CString& path, std::span<const BYTE> bytes);
// TRUE when `path` is a regular file that holds what `known` stands for:
// compared with its bytes while it keeps them, else by the file's stamp.
bool FileHolds(const CString& path, const LazyStamp& known);

// Names (not paths) of the files in `folder` that match `pattern` (only
// "*" and "?" wildcards; matched without regard to case), sorted.
std::vector<CString> ListFiles(const CString& folder, const CString& pattern);

// Writes a file by writing a temporary file in the same folder and renaming
// it over the target, so the old file survives any failure. `write` gets the
// temporary open to read and write, through the descriptor that made it and
// unbuffered (each Write goes to the system in one call: hand it whole
// blocks, as an archive does); it throws or returns false to abandon the
// save, and may leave the file open. Returns false on failure; when the
// temporary could not be made or put in place, `error` (if given) says why.
// The temporary is made where no name can be mistaken for it: an unnamed
// file (O_TMPFILE) where the file system makes them, given a marked name
// (IsSaveTemporaryName) only for the moment before the rename; elsewhere a
// file of a marked name from the start. It is locked (flock) while the save
// lives. So a save killed while writing leaves nothing or a marked file,
// never a file under a name the user could have given. A save first clears
// its folder of the marked files that killed saves left
// (RemoveLeftoverTemporaries) unless a save of this program did so less
// than a minute ago.
bool SaveFileAtomically(const FilePath& path, const std::function<bool(CFile& temp)>& write,
                        CFileException* error = nullptr);

// Removes the temporaries of SaveFileAtomically in `folder` that are older
// than a minute and not locked by a save still running: files of a marked
// name only, whatever else the folder holds.
void RemoveLeftoverTemporaries(const FilePath& folder);

// Whether `name` (a name, not a path) is the mark of a save's temporary:
// ".vyx-save-" and 16 lower-case hexadecimal digits.
bool IsSaveTemporaryName(const CString& name);

// Whether the file system makes unnamed files for saves (true, the
// default, where it can), or saves make marked files from the start, as
// on a file system without them.
void SetUnnamedTemporaryFiles(bool madeByTheFileSystem);

// Reads a whole file; false when it cannot be read.
bool ReadWholeFile(const CString& path, std::vector<BYTE>& bytes);

} // namespace vyx
