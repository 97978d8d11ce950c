#include "platform/ui/sound.h"

#include "platform/core/paths.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace vyx {

bool IsWaveFile(const CString& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    char header[12] = {};
    if (!in.read(header, sizeof header))
        return false;
    return std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0;
}

bool SilentSoundService::Play(const CString& path) {
    if (!IsWaveFile(path))
        return false;
    m_current = path;
    m_played.push_back(path);
    return true;
}

void SilentSoundService::Stop() {
    m_current.Empty();
    ++m_stops;
}

namespace {

// One player for the whole program, so a new sound replaces the old one.
class MultimediaSoundService : public ISoundService {
public:
    MultimediaSoundService() { m_player.setAudioOutput(&m_output); }
    bool Play(const CString& path) override {
        if (!IsWaveFile(path))
            return false;
        m_player.stop();
        m_player.setSource(QUrl::fromLocalFile(QString::fromStdString(NativePath(path).string())));
        m_player.play();
        return m_player.error() == QMediaPlayer::NoError;
    }
    void Stop() override { m_player.stop(); }

private:
    QAudioOutput m_output;
    QMediaPlayer m_player;
};

bool WantsRealSound() {
    const char* setting = std::getenv("VYX_SOUND");
    if (setting && std::strcmp(setting, "off") == 0)
        return false;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::strcmp(platform, "offscreen") == 0)
        return false;
    return QCoreApplication::instance() && !QMediaDevices::audioOutputs().isEmpty();
}

std::shared_ptr<ISoundService>& Current() {
    static std::shared_ptr<ISoundService> service;
    return service;
}

} // namespace

ISoundService& Sounds() {
    auto& service = Current();
    if (!service) {
        if (WantsRealSound())
            service = std::make_shared<MultimediaSoundService>();
        else
            service = std::make_shared<SilentSoundService>();
    }
    return *service;
}

std::shared_ptr<ISoundService> SetSounds(std::shared_ptr<ISoundService> service) {
    auto old = Current();
    Current() = std::move(service);
    return old;
}

} // namespace vyx

BOOL PlaySound(LPCSTR sound, void* /*module*/, DWORD flags) {
    if (!sound || (flags & SND_PURGE)) {
        vyx::Sounds().Stop();
        return TRUE;
    }
    return vyx::Sounds().Play(sound) ? TRUE : FALSE;
}
