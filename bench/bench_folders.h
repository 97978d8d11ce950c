#pragma once
// A benchmark's own temporary folder holding its profile: the profile
// folder is pointed there while the object lives, then restored, and the
// folder removed.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

class BenchFolders {
public:
    BenchFolders() {
        std::random_device random;
        m_root = std::filesystem::temp_directory_path() / ("vyx-bench-" + std::to_string(random()));
        std::filesystem::create_directories(m_root);
        if (const char* old = std::getenv("VYX_PROFILE_DIR"))
            m_oldProfile = old;
        ::setenv("VYX_PROFILE_DIR", m_root.c_str(), 1);
    }
    ~BenchFolders() {
        if (m_oldProfile.empty())
            ::unsetenv("VYX_PROFILE_DIR");
        else
            ::setenv("VYX_PROFILE_DIR", m_oldProfile.c_str(), 1);
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }
    BenchFolders(const BenchFolders&) = delete;
    BenchFolders& operator=(const BenchFolders&) = delete;

    const std::filesystem::path& Root() const { return m_root; }

private:
    std::filesystem::path m_root;
    std::string m_oldProfile;
};
