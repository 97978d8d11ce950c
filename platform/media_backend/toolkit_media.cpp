// Sound and movies through the toolkit's multimedia.

#include "platform/ui/media_backend.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QFileDevice>
#include <QKeyEvent>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>

#include <sys/mman.h>

namespace {

// What the player reads: always a file, by its descriptor's name. A device
// handed to the toolkit's FFmpeg back end is read through an I/O context of
// the back end's own, which it never frees (6.4 on the thread that plays,
// 6.8 on its reading thread): the context and its 32 KiB buffer stayed
// behind after every play. A file the program opened goes by its
// descriptor's name, ASCII whatever the file's own name: the back end opens
// that as a plain file and closes it with the media. Any other device (bytes
// in memory) is copied into a file in memory first and goes the same way.
class MediaSource {
public:
    explicit MediaSource(QIODevice& file) {
        const auto* opened = qobject_cast<const QFileDevice*>(&file);
        if (opened && opened->handle() >= 0) {
            m_handle = opened->handle();
            return;
        }
        const int copy = ::memfd_create("vyx-media", MFD_CLOEXEC);
        if (copy < 0)
            return;
        m_copy.open(copy, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle);
        const QByteArray bytes = file.readAll();
        if (m_copy.write(bytes) == bytes.size() && m_copy.flush())
            m_handle = copy;
    }
    MediaSource(const MediaSource&) = delete;
    MediaSource& operator=(const MediaSource&) = delete;

    // Empty when the device's bytes could not be copied.
    QUrl Url() const {
        return m_handle < 0 ? QUrl()
                            : QUrl::fromLocalFile(QStringLiteral("/proc/self/fd/%1").arg(m_handle));
    }

private:
    QFile m_copy; // the copy of a device that is no open file
    int m_handle = -1;
};

// One player, so a new sound replaces the old one.
class SoundPlayer : public vyx::ISoundPlayer {
public:
    SoundPlayer() { m_player.setAudioOutput(&m_output); }
    bool Play(std::unique_ptr<QIODevice> file) override {
        m_player.stop();
        auto source = std::make_unique<MediaSource>(*file);
        if (source->Url().isEmpty())
            return false;
        m_player.setSource(source->Url());
        m_source = std::move(source); // the sound before is no longer read
        m_file = std::move(file);
        m_player.play();
        return m_player.error() == QMediaPlayer::NoError;
    }
    void Stop() override { m_player.stop(); }

private:
    QAudioOutput m_output;
    std::unique_ptr<QIODevice> m_file; // the sound's file, while the player reads it
    std::unique_ptr<MediaSource> m_source;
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

        // Before the player, so that it outlives the player's reading.
        const MediaSource source(file);
        if (source.Url().isEmpty()) {
            whyNot = QStringLiteral("The movie could not be read.");
            return false;
        }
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
        player.setSource(source.Url());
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
