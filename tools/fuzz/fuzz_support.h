#pragma once
// What the fuzz targets share: the end of a run that broke a rule, a
// toolkit application without a screen, message boxes that answer at once,
// and a folder of the run's own.

#include "platform/core/message_box.h"

#include <QGuiApplication>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzzing {

// Says which rule the input broke and ends the run, so libFuzzer keeps the
// input as a fault.
[[noreturn]] __attribute__((format(printf, 1, 2))) inline void Fault(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
    std::abort();
}

// The toolkit's application on the offscreen platform, made once from
// LLVMFuzzerInitialize, for targets whose code draws or lays out text.
inline void StartOffscreenApplication(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
}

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
