// The benchmark program's own start: one application object, offscreen,
// made before the first benchmark and ended before the program returns, so
// that no window, font or picture of a benchmark outlives the toolkit. The
// layer's back-end libraries (printing) are loaded from the program folder.

#include "bench/one_shot.h"
#include "platform/ui/backend_library.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // A task of its own in a fresh process (bench/one_shot.h).
    if (argc == 4 && std::string(argv[1]) == "--one-shot") {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        int toolkitArgc = 1;
        char* toolkitArgv[] = {argv[0], nullptr};
        QApplication application(toolkitArgc, toolkitArgv);
        const auto task = bench::OneShots().find(argv[2]);
        if (task == bench::OneShots().end())
            return 1;
        std::printf("%s\n", task->second(argv[3]).c_str());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    vyx::SetBackendFolder(VYX_BUILD_DIR "/bin");
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    {
        QApplication application(toolkitArgc, toolkitArgv);
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
