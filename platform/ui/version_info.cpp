/*
 * Answers the version calls from a resource the program registers in memory, not from the file
 * itself. The size call and the fill call each ask the current service and serialise its answer
 * with BlockOf, so both see the same layout as long as the resource and service stay unchanged
 * between them. VerQueryValue needs no service: it walks the filled block alone. The registered
 * resource and the service are separate process-wide statics, so replacing the service leaves the
 * registration in place.
 */
#include "platform/ui/version_info.h"

#include "platform/core/paths.h"
#include "platform/ui/program_start.h"

#include <cstring>
#include <string>
#include <vector>

namespace vyx {

namespace {

std::optional<VersionResource>& Registered() {
    static std::optional<VersionResource> resource;
    return resource;
}

class SystemVersionInfo : public IVersionInfoService {
public:
    std::optional<VersionResource> ReadVersion(const CString& path) override {
        if (!Registered() || path.IsEmpty())
            return std::nullopt;
        // Only the running program's file carries the resource it registered.
        std::error_code error;
        // Compares file identity rather than spelling, so a relative path or a link to the program
        // matches too. With the error argument, a missing file yields false instead of throwing.
        if (!std::filesystem::equivalent(NativePath(path), NativePath(ProgramFilePath()), error))
            return std::nullopt;
        return Registered();
    }
    OSVERSIONINFO SystemVersion() override {
        OSVERSIONINFO info;
        info.dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
        info.dwMajorVersion = 4;
        info.dwMinorVersion = 0;
        info.dwBuildNumber = 1381;
        info.dwPlatformId = VER_PLATFORM_WIN32_NT;
        return info;
    }
};

std::shared_ptr<IVersionInfoService>& Current() {
    static std::shared_ptr<IVersionInfoService> service = std::make_shared<SystemVersionInfo>();
    return service;
}

// The opaque block: a tag, the two numeric versions, then NUL-ended
// "path\0text\0" pairs and an empty path at the end.
constexpr char kTag[8] = {'V', 'Y', 'X', 'V', 'E', 'R', '1', '\0'};

// BlockOf and VerQueryValue must agree on this layout; change them together.
std::vector<BYTE> BlockOf(const VersionResource& resource) {
    std::vector<BYTE> block(kTag, kTag + sizeof kTag);
    for (WORD part : resource.fileVersion) {
        // Low byte first: 0x0102 is stored as 02 01. The eight parts of the two versions take 16
        // bytes.
        block.push_back(static_cast<BYTE>(part & 0xFF));
        block.push_back(static_cast<BYTE>(part >> 8));
    }
    for (WORD part : resource.productVersion) {
        block.push_back(static_cast<BYTE>(part & 0xFF));
        block.push_back(static_cast<BYTE>(part >> 8));
    }
    const auto add = [&block](const std::string& text) {
        block.insert(block.end(), text.begin(), text.end());
        block.push_back(0);
    };
    for (const auto& [language, strings] : resource.stringFileInfo) {
        for (const auto& [name, value] : strings) {
            add("\\StringFileInfo\\" + language.str() + "\\" + name.str());
            add(value.str());
        }
    }
    // Adds a single NUL, the empty path at which VerQueryValue stops; without it the walk would
    // run past the block.
    add("");
    return block;
}

} // namespace

void RegisterVersionResource(VersionResource resource) {
    Registered() = std::move(resource);
}

// The reference lasts only while the service is installed or someone else holds it, so don't keep
// it across SetVersionInfo.
IVersionInfoService& VersionInfo() {
    return *Current();
}

std::shared_ptr<IVersionInfoService> SetVersionInfo(std::shared_ptr<IVersionInfoService> service) {
    std::shared_ptr<IVersionInfoService> old = Current();
    Current() = service ? std::move(service) : std::make_shared<SystemVersionInfo>();
    return old;
}

} // namespace vyx

// Zero means there is no version resource. A null file name is passed on as an empty path, for
// which the default service has none.
DWORD GetFileVersionInfoSize(LPCTSTR fileName, DWORD* handle) {
    if (handle)
        *handle = 0;
    const std::optional<vyx::VersionResource> resource =
        vyx::VersionInfo().ReadVersion(fileName ? fileName : "");
    return resource ? static_cast<DWORD>(vyx::BlockOf(*resource).size()) : 0;
}

BOOL GetFileVersionInfo(LPCTSTR fileName, DWORD, DWORD length, void* data) {
    const std::optional<vyx::VersionResource> resource =
        vyx::VersionInfo().ReadVersion(fileName ? fileName : "");
    if (!resource || !data)
        return FALSE;
    const std::vector<BYTE> block = vyx::BlockOf(*resource);
    // A buffer that is too short is left untouched rather than partly filled.
    if (length < block.size())
        return FALSE;
    std::memcpy(data, block.data(), block.size());
    return TRUE;
}

BOOL VerQueryValue(const void* block, LPCTSTR subBlock, void** buffer, UINT* length) {
    if (!block || !subBlock || !buffer)
        return FALSE;
    const char* at = static_cast<const char*>(block);
    if (std::memcmp(at, vyx::kTag, sizeof vyx::kTag) != 0)
        return FALSE;
    // Skips the 8-byte tag and 16 version bytes, so the first path starts at offset 24.
    at += sizeof vyx::kTag + 16;
    const CString wanted(subBlock);
    while (*at) {
        const char* name = at;
        at += std::strlen(at) + 1;
        const char* value = at;
        at += std::strlen(at) + 1;
        // Paths match whatever their case. The result points into the caller's block and lives
        // only as long as it does.
        if (wanted.CompareNoCase(name) == 0) {
            *buffer = const_cast<char*>(value);
            // The length counts the closing NUL: "1.0" gives 4.
            if (length)
                *length = static_cast<UINT>(std::strlen(value) + 1);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL GetVersionEx(OSVERSIONINFO* info) {
    if (!info)
        return FALSE;
    *info = vyx::VersionInfo().SystemVersion();
    return TRUE;
}
