#pragma once
// The media library: sound and movies through the toolkit's multimedia live
// in a library of their own beside the programs, loaded the first time a
// program plays a sound or a movie (vyx::MediaBackend,
// platform/ui/backend_library.h), so a program that plays nothing never
// loads it. The toolkit's own types and plain values only, since the
// library links the toolkit and nothing of the layer.

#include "platform/ui/widget_property.h"

#include <QIODevice>
#include <QString>

#include <memory>

namespace vyx {

// Raised whenever the calls below change; a library of another version is
// refused when loaded.
inline constexpr int kMediaBackendVersion = 2;

// The movie window's property, true until its first frame is shown (the
// program's sweep pictures the movie then, not the black before it).
inline constexpr WidgetProperty<bool> kAwaitsFirstFrame("vyxAwaitsFirstFrame");

// One sound at a time: a new one cuts off the one before.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // Starts the sound of `file`, a file the program opened itself (so one
    // of any name plays; the library is never handed the file's own name),
    // and keeps it open while it plays; false when it cannot be played.
    virtual bool Play(std::unique_ptr<QIODevice> file) = 0;
    virtual void Stop() = 0;
};

class IMediaBackend {
public:
    // Whether the system has a sound output at all.
    virtual bool HasSoundOutput() = 0;
    virtual std::unique_ptr<ISoundPlayer> MakeSoundPlayer() = 0;
    // Plays the video of `file`, a file the program opened itself, on the
    // whole screen until its end, Esc or a click, with its sound when
    // `withSound` and there is an output; false when it cannot be played,
    // with the reason in `whyNot`. Its window carries the property
    // kAwaitsFirstFrame, true until the movie's first frame is shown.
    virtual bool PlayVideoFullScreen(QIODevice& file, bool withSound, QString& whyNot) = 0;

protected:
    ~IMediaBackend() = default; // the library keeps its one back-end
};

} // namespace vyx

// The library's entry point: its back-end, or nullptr when `version` is not
// the one it was built for.
using VyxMediaBackendEntry = vyx::IMediaBackend* (*)(int version);
inline constexpr const char* kMediaBackendEntry = "vyx_media_backend";
