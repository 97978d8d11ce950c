/*
 * Replaces two system services for tests, each through an object that installs its double when
 * made and restores the previous service when destroyed. The media double logs commands and looks
 * up their results in a list the test fills; the version double returns values fixed at
 * construction. Objects of the same kind that overlap must end in reverse order.
 */
#include "platform/testing/recorded_system_services.h"

#include <map>
#include <utility>

namespace vyx::test {

class RecordedMediaCommands::Service : public IMediaControl {
public:
    DWORD Send(const MediaCommand& command) override {
        commands.push_back(command);
        // Searched in the order the answers were added, without regard to case. The first match
        // wins, so a second answer for the same verb and target has no effect.
        for (const auto& [key, result] : answers) {
            if (command.verb.CompareNoCase(key.first.c_str()) == 0 &&
                command.target.CompareNoCase(key.second.c_str()) == 0)
                return result;
        }
        return kMediaOk;
    }
    std::vector<MediaCommand> commands;
    std::vector<std::pair<std::pair<CString, CString>, DWORD>> answers;
};

RecordedMediaCommands::RecordedMediaCommands()
    : m_service(std::make_shared<Service>()), m_previous(SetMediaControl(m_service)) {}

RecordedMediaCommands::~RecordedMediaCommands() {
    SetMediaControl(m_previous);
}

const std::vector<MediaCommand>& RecordedMediaCommands::Commands() const {
    return m_service->commands;
}

void RecordedMediaCommands::Answer(const CString& verb, const CString& target, DWORD result) {
    m_service->answers.push_back({{verb, target}, result});
}

class ScriptedVersionInfo::Service : public IVersionInfoService {
public:
    // The file name is ignored: every file has the same resource, or none.
    std::optional<VersionResource> ReadVersion(const CString&) override { return resource; }
    OSVERSIONINFO SystemVersion() override {
        OSVERSIONINFO info;
        info.dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
        // The version follows the platform id: Win32s reports 3.11, any other platform 4.0.
        info.dwMajorVersion = platformId == VER_PLATFORM_WIN32s ? 3 : 4;
        info.dwMinorVersion = platformId == VER_PLATFORM_WIN32s ? 11 : 0;
        info.dwPlatformId = platformId;
        return info;
    }
    std::optional<VersionResource> resource;
    DWORD platformId = VER_PLATFORM_WIN32_NT;
};

ScriptedVersionInfo::ScriptedVersionInfo(std::optional<VersionResource> resource,
                                         DWORD platformId)
    : m_service(std::make_shared<Service>()) {
    // The service is filled before it is installed, so no query can see its default values.
    m_service->resource = std::move(resource);
    m_service->platformId = platformId;
    m_previous = SetVersionInfo(m_service);
}

ScriptedVersionInfo::~ScriptedVersionInfo() {
    SetVersionInfo(m_previous);
}

} // namespace vyx::test
