#include "platform/ui/media_control.h"

#include "platform/core/paths.h"

#include "platform/ui/backend_library.h"
#include "platform/ui/media_backend.h"
#include "platform/ui/media_file.h"
#include "platform/ui/qt_text.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdlib>

namespace vyx {

namespace {

class SystemMediaControl : public IMediaControl {
public:
    DWORD Send(const MediaCommand& command) override {
        CString verb = command.verb;
        verb.MakeLower();
        const bool device = command.target.CompareNoCase("avivideo") == 0;
        if (verb == "open")
            return device ? kMediaOk : (FileExists(command.target) ? kMediaOk : kMediaFileNotFound);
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

bool PlayVideoFullScreen(const CString& path, CString* whyNot) {
    const auto say = [whyNot](const CString& reason) {
        if (whyNot)
            *whyNot = reason;
        return false;
    };
    if (!qApp)
        return say("the program has no window to play it in");
    if (!FileExists(path))
        return say("the file does not exist");
    IMediaBackend* media = MediaBackend();
    if (!media)
        return say("the program's media library could not be loaded");
    CString cannotOpen;
    const std::unique_ptr<QFile> file = OpenMediaFile(path, &cannotOpen);
    if (!file)
        return say(cannotOpen);
    QString reason;
    if (media->PlayVideoFullScreen(*file, qEnvironmentVariable("VYX_SOUND") != "off", reason))
        return true;
    // The file opened: what the player could not do is read it as a movie.
    // Its own words (its FFmpeg one says "Could not open file" for any
    // form it does not read) follow in brackets.
    CString why = "the player cannot read it as a movie";
    CString words = Trimmed(Cp1252FromQString(reason));
    words.TrimRight('.');
    if (!words.IsEmpty())
        why += " (" + words + ")";
    return say(why);
}

void SelectMediaBackend() {
    // The GStreamer back end lacks the plug-ins for the movies on many systems.
    ::setenv("QT_MEDIA_BACKEND", "ffmpeg", 0);
    // The back end's own logging (its FFmpeg's version, the hardware
    // decoders it probes, each stream it opens) gives a user nothing to act
    // on; QT_LOGGING_RULES still turns it on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.multimedia*=false"));
}

} // namespace vyx
