#pragma once
// A benchmark's own temporary folder holding its profile: the profile
// folder is pointed there while the object lives, then restored, and the
// folder removed. It lies beside the user's installed folder (the data
// folder, as ./run places it), so that files are written to the disk that
// a user's records live on, whatever the temporary folder is.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

class BenchFolders {
public:
    BenchFolders() {
        std::random_device random;
        m_root = UserDataFolder() / "VYX" / ("bench-" + std::to_string(random()));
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
    static std::filesystem::path UserDataFolder() {
        if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
            return data;
        if (const char* home = std::getenv("HOME"); home && *home)
            return std::filesystem::path(home) / ".local" / "share";
        return std::filesystem::temp_directory_path();
    }

    std::filesystem::path m_root;
    std::string m_oldProfile;
};
