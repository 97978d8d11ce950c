#pragma once
// Sound: the system's PlaySound for WAV files. A sound plays asynchronously,
// and only one plays at a time in the whole program: starting a sound cuts
// off the one before it. The program plays through the toolkit's multimedia
// in the media library (platform/ui/media_backend.h), loaded at the first
// sound; tests and machines without sound output use a silent service that
// checks the file and remembers what it was asked to play.

#include "platform/core/cstring.h"

#include <memory>
#include <vector>

inline constexpr DWORD SND_SYNC = 0x0000;
inline constexpr DWORD SND_ASYNC = 0x0001;
inline constexpr DWORD SND_NODEFAULT = 0x0002;
inline constexpr DWORD SND_LOOP = 0x0008;
inline constexpr DWORD SND_NOSTOP = 0x0010;
inline constexpr DWORD SND_PURGE = 0x0040;
inline constexpr DWORD SND_FILENAME = 0x00020000;

// Plays the WAV file `sound` (a path as the programs write it); a null
// `sound` silences whatever plays. FALSE when the file cannot be played.
BOOL PlaySound(LPCSTR sound, void* module, DWORD flags);

namespace vyx {

class ISoundService {
public:
    virtual ~ISoundService() = default;
    // Starts the sound, cutting off any other; false when it cannot be played.
    virtual bool Play(const CString& path) = 0;
    virtual void Stop() = 0;
};

// The service in use: the toolkit's back end when the program has an
// application object and a sound output (and VYX_SOUND is not "off"),
// else a silent service.
ISoundService& Sounds();
std::shared_ptr<ISoundService> SetSounds(std::shared_ptr<ISoundService> service);

class ISoundPlayer;
// The service that plays through `player`: it opens each sound's file itself
// (platform/ui/media_file.h) and hands the player the open file.
std::shared_ptr<ISoundService> SoundServiceOver(std::unique_ptr<ISoundPlayer> player);

// True when the file holds a RIFF WAVE header.
bool IsWaveFile(const CString& path);

// Plays nothing: accepts readable WAV files, refuses the rest, and keeps
// what was asked of it.
class SilentSoundService : public ISoundService {
public:
    bool Play(const CString& path) override;
    void Stop() override;

    // The sound that is "playing" (empty after Stop).
    const CString& Current() const { return m_current; }
    // Every sound started, in order.
    const std::vector<CString>& Played() const { return m_played; }
    int StopCount() const { return m_stops; }

private:
    CString m_current;
    std::vector<CString> m_played;
    int m_stops = 0;
};

} // namespace vyx
