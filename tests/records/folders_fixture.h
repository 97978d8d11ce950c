/*
 * Gives a test its own folders, settings and time, and swaps process-wide services while it runs.
 * SetUp names the profile folder in the environment before it writes the two folder settings, then
 * makes CTime read m_now. TearDown takes the clock back and deletes the folder.
 * InstalledRecordedBoxes makes a similar swap for message boxes, within a scope, and keeps their
 * texts for the test to read.
 */
#pragma once
// A test's own installed folder, CD folder and profile, in a fresh temporary
// folder, and a wall clock that the test drives.

#include "platform/core/datetime.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

class FoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        m_root = std::filesystem::temp_directory_path() /
                 ("vyx-records-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_root / "install");
        std::filesystem::create_directories(m_root / "cd");
        std::filesystem::create_directories(m_root / "profile");
        ::setenv("VYX_PROFILE_DIR", (m_root / "profile").c_str(), 1);
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "Install", Install());
        profile.WriteProfileString("Directories", "CDROM", Cd() + "\\");
        m_now = kStartTime;
        // The lambda reads m_now at each call, so a test moves time by assigning to m_now.
        CTime::SetClock([this] { return m_now; });
    }

    void TearDown() override {
        // The clock holds `this`, so it must be dropped before the fixture is destroyed.
        CTime::SetClock({});
        std::error_code error;
        // With an error code the removal doesn't throw, so a leftover folder doesn't fail the
        // test.
        std::filesystem::remove_all(m_root, error);
    }

    CString Install() const { return vyx::ProgramPath(m_root / "install"); }
    CString Cd() const { return vyx::ProgramPath(m_root / "cd"); }

    static void SetFlag(const char* name, const char* value) {
        CProfile("Runeval").WriteProfileString("Flags", name, value);
    }

    static std::vector<BYTE> ReadBytes(const CString& path) {
        std::vector<BYTE> bytes;
        vyx::ReadWholeFile(path, bytes);
        return bytes;
    }
    static void WriteBytes(const CString& path, const std::vector<BYTE>& bytes) {
        // Binary mode keeps bytes such as 0x0A as they are; truncation drops a longer old content.
        std::ofstream out(vyx::NativePath(path), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    // 1,234,567,890 seconds: the data file of this second is "09876543.dat".
    static constexpr std::time_t kStartTime = 1234567890;

    std::filesystem::path m_root;
    std::time_t m_now = kStartTime;
};

// Message boxes that are only recorded and answered with their default
// button, for tests that feed damaged files and only care that nothing
// breaks.
class RecordedMessageBoxes : public IMessageBoxService {
public:
    RecordedMessageBoxes() = default;
    int Show(const CString& text, const CString&, UINT type) override {
        texts.push_back(text);
        return vyx::DefaultButtonResult(type);
    }
    std::vector<CString> texts;
};

// Installs a recorder for its own lifetime and then puts the previous service back, so nested ones
// must end in reverse order.
class InstalledRecordedBoxes {
public:
    InstalledRecordedBoxes() : boxes(std::make_shared<RecordedMessageBoxes>()) {
        m_previous = vyx::SetMessageBoxes(boxes);
    }
    ~InstalledRecordedBoxes() { vyx::SetMessageBoxes(m_previous); }
    // Shared with the installed service, so the texts can be read while it is in use.
    std::shared_ptr<RecordedMessageBoxes> boxes;

private:
    std::shared_ptr<IMessageBoxService> m_previous;
};
