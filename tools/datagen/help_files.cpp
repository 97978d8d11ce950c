// The help file of Runeval's main screen: written by hand in data/shell in
// the help engine's own format, checked here so that a broken topic or a
// region without help stops the build, and copied into the CD folder.

#include "platform/core/paths.h"
#include "platform/ui/help_engine.h"
#include "shell/main_screen_layout.h"
#include "tools/datagen/generator.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void WriteRunevalHelp(const datagen::Folders& folders) {
    const CString source = folders.source + "/shell/Runeval.hlp";
    std::string error;
    std::optional<vyx::HelpFile> file = vyx::HelpFile::Load(source, &error);
    if (!file)
        throw std::runtime_error(source.str() + ": " + error);
    for (const auto& region : mainscreen::kHelpRegions) {
        if (!file->Find(region.topic))
            throw std::runtime_error(source.str() + ": no topic for the main screen's region " +
                                     std::to_string(region.topic));
    }
    const CString target = folders.cd + "/Runeval.HLP";
    if (!vyx::CopyFile(source, target, false))
        throw std::runtime_error("cannot write " + target.str());
}

datagen::RegisterGenerator registerRunevalHelp("Runeval help file", WriteRunevalHelp);

} // namespace
