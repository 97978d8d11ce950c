// The benchmark program's own start: one application object, offscreen,
// made before the first benchmark and ended before the program returns, so
// that no window, font or picture of a benchmark outlives the toolkit. The
// layer's back-end libraries (printing) are loaded from the program folder.

#include "platform/ui/backend_library.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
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
