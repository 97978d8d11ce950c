// Cartolin's help file: written by hand in data/maps in the help engine's
// own format, checked here and copied into the CD folder.

#include "platform/core/paths.h"
#include "platform/ui/help_engine.h"
#include "tools/datagen/generator.h"

#include <stdexcept>

namespace {

void WriteCartolinHelp(const datagen::Folders& folders) {
    const CString source = folders.source + "/maps/Cartolin.hlp";
    std::string error;
    if (!vyx::HelpFile::Load(source, &error))
        throw std::runtime_error(datagen::Shown(source) + ": " + error);
    const CString target = folders.cd + "/Cartolin.HLP";
    if (!vyx::CopyFile(source, vyx::FilePath::FromProgramForm(target), false))
        throw std::runtime_error("cannot write " + datagen::Shown(target));
}

datagen::RegisterGenerator registerCartolinHelp("Cartolin help file", WriteCartolinHelp);

} // namespace
