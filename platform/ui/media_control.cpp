#include "platform/ui/media_control.h"

#include "platform/core/paths.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoWidget>

#include <cstdlib>
#include <filesystem>

namespace vyx {

namespace {

// Ends the playing on Esc or a click anywhere in the video window.
class StopOnInput : public QObject {
public:
    explicit StopOnInput(QEventLoop& loop) : m_loop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                m_loop.quit();
                return true;
            }
            break;
        case QEvent::MouseButtonPress:
            m_loop.quit();
            return true;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
};

class SystemMediaControl : public IMediaControl {
public:
    DWORD Send(const MediaCommand& command) override {
        CString verb = command.verb;
        verb.MakeLower();
        const bool device = command.target.CompareNoCase("avivideo") == 0;
        if (verb == "open")
            return device ? kMediaOk
                          : (FileExists(command.target) ? kMediaOk : kMediaFileNotFound);
        if (verb == "close")
            return kMediaOk;
        if (verb == "play") {
            if (device)
                return kMediaCannotPlay;
            if (!FileExists(command.target))
                return kMediaFileNotFound;
            return PlayVideoFullScreen(command.target) ? kMediaOk : kMediaCannotPlay;
        }
        return kMediaUnrecognised;
    }
};

std::shared_ptr<IMediaControl>& Current() {
    static std::shared_ptr<IMediaControl> service = std::make_shared<SystemMediaControl>();
    return service;
}

} // namespace

IMediaControl& MediaControl() {
    return *Current();
}

std::shared_ptr<IMediaControl> SetMediaControl(std::shared_ptr<IMediaControl> service) {
    std::shared_ptr<IMediaControl> old = Current();
    Current() = service ? std::move(service) : std::make_shared<SystemMediaControl>();
    return old;
}

DWORD SendMediaCommand(const CString& verb, const CString& target, std::vector<CString> flags) {
    MediaCommand command;
    command.verb = verb;
    command.target = target;
    command.flags = std::move(flags);
    return MediaControl().Send(command);
}

bool PlayVideoFullScreen(const CString& path) {
    const std::filesystem::path native = NativePath(path);
    if (!qApp || !std::filesystem::is_regular_file(native))
        return false;

    QVideoWidget video;
    video.setWindowFlag(Qt::FramelessWindowHint);
    video.setAttribute(Qt::WA_NoSystemBackground);
    video.setStyleSheet("background-color: black;");
    video.setAspectRatioMode(Qt::KeepAspectRatio);
    video.setCursor(Qt::BlankCursor);

    QMediaPlayer player;
    QAudioOutput audio;
    if (!QMediaDevices::defaultAudioOutput().isNull() &&
        qEnvironmentVariable("VYX_SOUND") != "off")
        player.setAudioOutput(&audio);
    player.setVideoOutput(&video);

    QEventLoop loop;
    bool failed = false;
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::EndOfMedia) {
                             loop.quit();
                         } else if (status == QMediaPlayer::InvalidMedia) {
                             failed = true;
                             loop.quit();
                         }
                     });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop,
                     [&](QMediaPlayer::Error error, const QString&) {
                         if (error != QMediaPlayer::NoError) {
                             failed = true;
                             loop.quit();
                         }
                     });
    StopOnInput stop(loop);
    video.installEventFilter(&stop);

    video.showFullScreen();
    video.raise();
    video.activateWindow();
    video.setFocus();
    player.setSource(QUrl::fromLocalFile(QString::fromStdString(native.string())));
    player.play();
    if (!failed)
        loop.exec();
    player.stop();
    video.hide();
    return !failed;
}

void SelectMediaBackend() {
    // The GStreamer back end lacks the plug-ins for the movies on many systems.
    ::setenv("QT_MEDIA_BACKEND", "ffmpeg", 0);
}

} // namespace vyx
