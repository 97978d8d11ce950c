// snap: pictures of windows, taken offscreen, for a person to look at.
//
//   snap scene NAME FOLDER              shows a scene of the window layer and
//                                       saves a PNG of each of its windows
//   snap run FOLDER [MS] -- PROGRAM ... runs a program offscreen and saves a
//                                       PNG of each top-level window after MS
//                                       milliseconds (default 1500)
//   snap screen FOLDER MS COUNT -- PROGRAM ...
//                                       runs a program on the display it is
//                                       given (DISPLAY) and saves COUNT
//                                       pictures of the whole screen, MS
//                                       milliseconds apart, the first as it
//                                       starts; then ends the program.
//                                       tools/snap/desktop sets up the display.
//   snap sheet OUT.png TITLE PICTURE...  a contact sheet: the pictures made
//                                       small, four to a row, each with its
//                                       file's name (tools/snap/sweep).

#include "scene.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: snap scene NAME FOLDER\n       snap run FOLDER [MS] -- PROGRAM [ARGS...]\n"
                 "       snap screen FOLDER MS COUNT -- PROGRAM [ARGS...]\n"
                 "       snap sheet OUT.png TITLE PICTURE...\n");
    std::fprintf(stderr, "scenes: %s\n", snap::SceneNames().join(", ").toUtf8().constData());
    return 2;
}

// Pictures of the whole screen a fixed time apart while a program runs, so
// that motion and stacking can be seen.
int ScreenSeries(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const int every = QString::fromLocal8Bit(argv[3]).toInt();
    const int count = QString::fromLocal8Bit(argv[4]).toInt();
    if (every <= 0 || count <= 0 || QString::fromLocal8Bit(argv[5]) != "--")
        return Usage();
    QDir().mkpath(folder);
    QStringList arguments;
    for (int i = 7; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QString::fromLocal8Bit(argv[6]), arguments);
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "snap: the program did not start\n");
        return 1;
    }
    int taken = 0;
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    const auto take = [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QString path = QDir(folder).filePath(QString("%1.png").arg(taken, 3, 10, QChar('0')));
        // The time each was taken, since a slow machine can stretch the gaps.
        if (screen && screen->grabWindow(0).save(path, "PNG"))
            std::printf("%s at %lld ms\n", path.toUtf8().constData(), clock.elapsed());
        std::fflush(stdout);
        // The picture after the program ended shows what it left; then the series ends.
        if (++taken >= count || program.state() == QProcess::NotRunning)
            app.quit();
    };
    QObject::connect(&timer, &QTimer::timeout, take);
    timer.start(every);
    QTimer::singleShot(0, take);
    app.exec();
    const bool ended = program.state() == QProcess::NotRunning;
    if (!ended) {
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        program.waitForFinished(5000);
    }
    std::printf("program %s, exit status %d\n", ended ? "ended" : "stopped",
                ended ? program.exitCode() : -1);
    return 0;
}
// Many pictures on one page, small enough to look through at a glance.
int ContactSheet(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    constexpr int kColumns = 4, kWidth = 320, kLabel = 16, kGap = 8, kTitle = 28;
    std::vector<QImage> pictures;
    QStringList names;
    int cellHeight = 0;
    for (int i = 4; i < argc; ++i) {
        QImage picture(QString::fromLocal8Bit(argv[i]));
        if (picture.isNull())
            continue;
        picture = picture.scaledToWidth(kWidth, Qt::SmoothTransformation);
        cellHeight = std::max(cellHeight, picture.height());
        pictures.push_back(picture);
        names << QFileInfo(QString::fromLocal8Bit(argv[i])).completeBaseName();
    }
    if (pictures.empty())
        return 1;
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * (kWidth + kGap) + kGap, kTitle + rows * (cellHeight + kLabel + kGap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(64, 64, 64));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    p.drawText(QRect(kGap, 0, sheet.width(), kTitle), Qt::AlignVCenter,
               QString::fromLocal8Bit(argv[3]));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const int x = kGap + static_cast<int>(i % kColumns) * (kWidth + kGap);
        const int y = kTitle + static_cast<int>(i / kColumns) * (cellHeight + kLabel + kGap);
        p.drawImage(x, y, pictures[i]);
        p.drawText(QRect(x, y + cellHeight, kWidth, kLabel), Qt::AlignLeft | Qt::AlignVCenter,
                   names[static_cast<int>(i)]);
    }
    p.end();
    return sheet.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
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
    if (command == "sheet" && argc >= 5)
        return ContactSheet(argc, argv);
    if (command == "screen" && argc >= 7)
        return ScreenSeries(argc, argv);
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
