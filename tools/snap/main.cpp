// snap: pictures of windows, taken offscreen, for a person to look at.
//
//   snap scene NAME FOLDER              shows a scene of the window layer and
//                                       saves a PNG of each of its windows
//   snap run FOLDER [MS] -- PROGRAM ... runs a program offscreen and saves a
//                                       PNG of each top-level window after MS
//                                       milliseconds (default 1500)

#include "scene.h"

#include <QApplication>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>

namespace {
int Usage() {
    std::fprintf(
        stderr,
        "usage: snap scene NAME FOLDER\n       snap run FOLDER [MS] -- PROGRAM [ARGS...]\n");
    std::fprintf(stderr, "scenes: %s\n", snap::SceneNames().join(", ").toUtf8().constData());
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const QString command = QString::fromLocal8Bit(argv[1]);
    if (command == "scene" && argc == 4) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        const QStringList files =
            snap::RunScene(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
        for (const QString& file : files)
            std::printf("%s\n", file.toUtf8().constData());
        return files.isEmpty() ? 1 : 0;
    }
    if (command == "run" && argc >= 5) {
        int at = 3;
        QString after = "1500";
        if (QString::fromLocal8Bit(argv[at]) != "--")
            after = QString::fromLocal8Bit(argv[at++]);
        if (at >= argc || QString::fromLocal8Bit(argv[at]) != "--" || at + 1 >= argc)
            return Usage();
        QStringList arguments;
        for (int i = at + 2; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("VYX_SNAP_DIR", QString::fromLocal8Bit(argv[2]));
        environment.insert("VYX_SNAP_AFTER_MS", after);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QString::fromLocal8Bit(argv[at + 1]), arguments);
        if (!program.waitForStarted() || !program.waitForFinished(after.toInt() + 60000)) {
            std::fprintf(stderr, "snap: the program did not run to its end\n");
            program.kill();
            return 1;
        }
        return program.exitCode();
    }
    return Usage();
}
