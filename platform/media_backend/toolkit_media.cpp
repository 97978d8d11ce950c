// Sound and movies through the toolkit's multimedia.

#include "platform/ui/media_backend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

namespace {

// One player, so a new sound replaces the old one.
class SoundPlayer : public vyx::ISoundPlayer {
public:
    SoundPlayer() { m_player.setAudioOutput(&m_output); }
    bool Play(std::unique_ptr<QIODevice> file) override {
        m_player.stop();
        m_player.setSourceDevice(file.get());
        m_file = std::move(file); // the sound before is no longer read
        m_player.play();
        return m_player.error() == QMediaPlayer::NoError;
    }
    void Stop() override { m_player.stop(); }

private:
    QAudioOutput m_output;
    std::unique_ptr<QIODevice> m_file; // the sound's file, while the player reads it
    QMediaPlayer m_player;
};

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

class ToolkitMedia : public vyx::IMediaBackend {
public:
    bool HasSoundOutput() override { return !QMediaDevices::audioOutputs().isEmpty(); }

    std::unique_ptr<vyx::ISoundPlayer> MakeSoundPlayer() override {
        return std::make_unique<SoundPlayer>();
    }

    bool PlayVideoFullScreen(QIODevice& file, bool withSound, QString& whyNot) override {
        QVideoWidget video;
        video.setWindowFlag(Qt::FramelessWindowHint);
        video.setAttribute(Qt::WA_NoSystemBackground);
        video.setStyleSheet("background-color: black;");
        video.setAspectRatioMode(Qt::KeepAspectRatio);
        video.setCursor(Qt::BlankCursor);

        QMediaPlayer player;
        QAudioOutput audio;
        if (withSound && !QMediaDevices::defaultAudioOutput().isNull())
            player.setAudioOutput(&audio);
        player.setVideoOutput(&video);
        vyx::kAwaitsFirstFrame.Set(&video, true);
        QObject::connect(video.videoSink(), &QVideoSink::videoFrameChanged, &video,
                         [&video](const QVideoFrame& frame) {
                             if (frame.isValid())
                                 vyx::kAwaitsFirstFrame.Set(&video, false);
                         });

        QEventLoop loop;
        bool failed = false;
        QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                         [&](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia) {
                                 loop.quit();
                             } else if (status == QMediaPlayer::InvalidMedia) {
                                 failed = true;
                                 if (whyNot.isEmpty())
                                     whyNot = player.errorString();
                                 loop.quit();
                             }
                         });
        QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop,
                         [&](QMediaPlayer::Error error, const QString& text) {
                             if (error != QMediaPlayer::NoError) {
                                 failed = true;
                                 if (whyNot.isEmpty())
                                     whyNot = text;
                                 loop.quit();
                             }
                         });
        StopOnInput stop(loop);
        video.installEventFilter(&stop);

        video.showFullScreen();
        video.raise();
        video.activateWindow();
        video.setFocus();
        player.setSourceDevice(&file);
        player.play();
        if (!failed)
            loop.exec();
        player.stop();
        video.hide();
        return !failed;
    }
};

} // namespace

extern "C" Q_DECL_EXPORT vyx::IMediaBackend* vyx_media_backend(int version) {
    static ToolkitMedia media;
    return version == vyx::kMediaBackendVersion ? &media : nullptr;
}
