/*
 * Plays WAV files through one service shared by the whole program. PlaySound asks Sounds() for it,
 * which on first need picks a real player or the silent service and keeps that choice. Both
 * services check the file's header before accepting it.
 */
#include "platform/ui/sound.h"

#include "platform/core/paths.h"

#include "platform/ui/backend_library.h"
#include "platform/ui/media_backend.h"
#include "platform/ui/media_file.h"

#include <QCoreApplication>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace vyx {

bool IsWaveFile(const CString& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    // A file shorter than 12 bytes fails the read and is refused. Bytes 4 to 7 hold the RIFF size,
    // which is not compared.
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
class PlayerSoundService : public ISoundService {
public:
    explicit PlayerSoundService(std::unique_ptr<ISoundPlayer> player)
        : m_player(std::move(player)) {}
    bool Play(const CString& path) override {
        // A refused file returns before the player is reached, so a sound already playing goes on.
        if (!IsWaveFile(path))
            return false;
        std::unique_ptr<QFile> file = OpenMediaFile(path);
        return file && m_player->Play(std::move(file));
    }
    void Stop() override { m_player->Stop(); }

private:
    std::unique_ptr<ISoundPlayer> m_player;
};

} // namespace

std::shared_ptr<ISoundService> SoundServiceOver(std::unique_ptr<ISoundPlayer> player) {
    return std::make_shared<PlayerSoundService>(std::move(player));
}

namespace {

// The sound output, when the program has an application object, wants
// sound and the system has an output; loads the media library on the way.
std::unique_ptr<ISoundPlayer> SystemSoundPlayer() {
    const char* setting = std::getenv("VYX_SOUND");
    if (setting && std::strcmp(setting, "off") == 0)
        return nullptr;
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && std::strcmp(platform, "offscreen") == 0)
        return nullptr;
    if (!QCoreApplication::instance())
        return nullptr;
    // Asked for last, so that the settings above can rule out sound without the media library
    // being loaded.
    IMediaBackend* media = MediaBackend();
    return media && media->HasSoundOutput() ? media->MakeSoundPlayer() : nullptr;
}

std::shared_ptr<ISoundService>& Current() {
    static std::shared_ptr<ISoundService> service;
    return service;
}

} // namespace

// The reference stays valid only while the service is held, so callers should not keep it across
// SetSounds.
ISoundService& Sounds() {
    auto& service = Current();
    if (!service) {
        if (std::unique_ptr<ISoundPlayer> player = SystemSoundPlayer())
            service = SoundServiceOver(std::move(player));
        else
            service = std::make_shared<SilentSoundService>();
    }
    return *service;
}

// Returns the service replaced, so a caller can put it back; null when none was chosen yet.
// Setting null makes the next Sounds() choose afresh.
std::shared_ptr<ISoundService> SetSounds(std::shared_ptr<ISoundService> service) {
    auto old = Current();
    Current() = std::move(service);
    return old;
}

} // namespace vyx

BOOL PlaySound(LPCSTR sound, void* /*module*/, DWORD flags) {
    // SND_PURGE stops the sound even when a name is given; the other flags change nothing here.
    if (!sound || (flags & SND_PURGE)) {
        vyx::Sounds().Stop();
        return TRUE;
    }
    return vyx::Sounds().Play(sound) ? TRUE : FALSE;
}
