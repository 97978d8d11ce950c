#pragma once
// Version information: the texts a program file carries about itself (its
// description, copyright and version under "\StringFileInfo\<language and
// code page>\..."), and the version of the system the program runs on.
//
// A program registers its own version resource at start (as its resource
// script would have carried it); the system's calls read it for the running
// program's file. The system reports version 4.0 of the platform that is not
// the 16-bit one (platform id 2). Tests install a service of their own, for
// example one whose program has no version block
// (vyx::test::ScriptedVersionInfo in platform/testing).

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <map>
#include <memory>
#include <optional>

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFO {
    DWORD dwOSVersionInfoSize = 0;
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    char szCSDVersion[128] = {};
};

namespace vyx {

// One program's version resource.
struct VersionResource {
    WORD fileVersion[4] = {0, 0, 0, 0};
    WORD productVersion[4] = {0, 0, 0, 0};
    // Blocks by language and code page ("040904b0"), each its named texts
    // ("FileDescription", "LegalCopyright", "FileVersion", ...).
    std::map<CString, std::map<CString, CString>> stringFileInfo;
};

class IVersionInfoService {
public:
    virtual ~IVersionInfoService() = default;
    // The version resource of the program file `path`, if it has one.
    virtual std::optional<VersionResource> ReadVersion(const CString& path) = 0;
    virtual OSVERSIONINFO SystemVersion() = 0;
};

// The running program's own resource, read for its file by the default service.
void RegisterVersionResource(VersionResource resource);

IVersionInfoService& VersionInfo();
// Installs a service (a test's); returns the old one. Null restores the default.
std::shared_ptr<IVersionInfoService> SetVersionInfo(std::shared_ptr<IVersionInfoService> service);

} // namespace vyx

// The system's calls. The block that GetFileVersionInfo fills is opaque;
// VerQueryValue finds a text in it by its path (for example the file
// version under language 040904b0) and points into the block.
DWORD GetFileVersionInfoSize(LPCTSTR fileName, DWORD* handle);
BOOL GetFileVersionInfo(LPCTSTR fileName, DWORD handle, DWORD length, void* data);
BOOL VerQueryValue(const void* block, LPCTSTR subBlock, void** buffer, UINT* length);
BOOL GetVersionEx(OSVERSIONINFO* info);
