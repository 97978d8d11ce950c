#pragma once
// Doubles of the layer's system services that the main screen's commands
// use, each installed for its lifetime: media commands and version
// information are recorded or scripted instead of reaching the system.
// (Program starts: platform/testing/recorded_program_starts.h.)

#include "platform/ui/media_control.h"
#include "platform/ui/version_info.h"

#include <memory>
#include <optional>
#include <vector>

namespace vyx::test {

// Media commands, recorded; each answers `answer` (0, carried out, by default).
class RecordedMediaCommands {
public:
    RecordedMediaCommands();
    ~RecordedMediaCommands();
    RecordedMediaCommands(const RecordedMediaCommands&) = delete;
    RecordedMediaCommands& operator=(const RecordedMediaCommands&) = delete;

    const std::vector<MediaCommand>& Commands() const;
    // The answer to commands of this verb and target ("open", "avivideo").
    void Answer(const CString& verb, const CString& target, DWORD result);

private:
    class Service;
    std::shared_ptr<Service> m_service;
    std::shared_ptr<IMediaControl> m_previous;
};

// Version information of the test's choosing: a resource for every file
// (none by default) and the system's platform id.
class ScriptedVersionInfo {
public:
    explicit ScriptedVersionInfo(std::optional<VersionResource> resource = std::nullopt,
                                 DWORD platformId = VER_PLATFORM_WIN32_NT);
    ~ScriptedVersionInfo();
    ScriptedVersionInfo(const ScriptedVersionInfo&) = delete;
    ScriptedVersionInfo& operator=(const ScriptedVersionInfo&) = delete;

private:
    class Service;
    std::shared_ptr<Service> m_service;
    std::shared_ptr<IVersionInfoService> m_previous;
};

} // namespace vyx::test
