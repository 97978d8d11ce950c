#pragma once
// What the fuzz targets share: message boxes that answer at once, and a
// folder of the run's own.

#include "platform/core/message_box.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzzing {

class QuietBoxes : public IMessageBoxService {
public:
    int Show(const CString&, const CString&, UINT type) override {
        return vyx::DefaultButtonResult(type);
    }
};

// A new folder named for the target and the process, removed with
// everything in it when the program ends. Called once per run.
inline std::filesystem::path RunFolder(const std::string& target) {
    static std::filesystem::path folder;
    folder = std::filesystem::temp_directory_path() / (target + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder;
}

} // namespace fuzzing
