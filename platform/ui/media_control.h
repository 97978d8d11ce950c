#pragma once
// Media control: the system's media control interface for video files,
// reduced to the commands the programs send. A command is a verb, its
// target (a device type such as "avivideo", or a file path) and its flags;
// a path is always a target of its own, never pasted into a command string,
// so any name reaches the player whole.
//
//   open  avivideo             is video playback available?
//   close avivideo
//   play  PATH  fullscreen     plays the file on the whole screen, and
//                              returns at its end, on Esc or on a click
//   close PATH
//
// The program plays through the toolkit's multimedia back end (the FFmpeg
// one, which the programs select at start with SelectMediaBackend: it plays
// Motion-JPEG AVI files with PCM sound), in a full-screen video window of
// the media library (platform/ui/media_backend.h), loaded at the first movie.
// Tests install a service that records the commands
// (vyx::test::RecordedMediaCommands in platform/testing).

#include "platform/core/cstring.h"

#include <memory>
#include <vector>

namespace vyx {

struct MediaCommand {
    CString verb;               // "open", "play", "close"
    CString target;             // a device type or a path
    std::vector<CString> flags; // "fullscreen", ...
};

// Results: 0 when the command was carried out.
inline constexpr DWORD kMediaOk = 0;
inline constexpr DWORD kMediaCannotPlay = 263;   // the system's "unknown device"
inline constexpr DWORD kMediaFileNotFound = 275; // the system's "file not found"
inline constexpr DWORD kMediaUnrecognised = 261; // the system's "unrecognized command"

class IMediaControl {
public:
    virtual ~IMediaControl() = default;
    virtual DWORD Send(const MediaCommand& command) = 0;
};

IMediaControl& MediaControl();
// Installs a service (a test's); returns the old one. Null restores the default.
std::shared_ptr<IMediaControl> SetMediaControl(std::shared_ptr<IMediaControl> service);

// Sends one command through the service in use.
DWORD SendMediaCommand(const CString& verb, const CString& target, std::vector<CString> flags = {});

// Plays a video file on the whole screen until its end, Esc or a click;
// false when it cannot be played, with the reason in `whyNot` when given.
// What the default service's "play" does, and what the installation's
// movie player program runs.
bool PlayVideoFullScreen(const CString& path, CString* whyNot = nullptr);

// Chooses the toolkit's FFmpeg multimedia back end for this process, unless
// the user chose one (QT_MEDIA_BACKEND), and quietens its logging; called
// before the toolkit starts.
void SelectMediaBackend();

} // namespace vyx
