#include "kit/program_services.h"

#include "platform/core/paths.h"
#include "platform/ui/help_engine.h"

namespace {
CProgramServices* g_services = nullptr;
} // namespace

CProgramServices* GetProgramServices() {
    return g_services;
}

void RegisterProgramServices(CProgramServices* services) {
    g_services = services;
    // Help files named without a folder are the program's: installed
    // folder first, then the CD.
    vyx::SetHelpFolders([]() -> std::vector<CString> {
        const CProgramServices* current = GetProgramServices();
        if (!current)
            return {};
        return {current->InstallFolder(), current->CdFolder()};
    });
}

CString ResolveBitmapPathIn(const CString& installFolder, const CString& cdFolder,
                            const CString& name) {
    // A picture is a file: an empty name does not stand for the folder.
    CString path = installFolder + "\\Bitmaps\\" + name;
    if (vyx::FileExists(path))
        return path;
    path = cdFolder + "\\Bitmaps\\" + name;
    if (vyx::FileExists(path))
        return path;
    return name;
}

CString ResolveBitmapPath(const CString& name) {
    const CProgramServices* services = GetProgramServices();
    if (!services)
        return name;
    return ResolveBitmapPathIn(services->InstallFolder(), services->CdFolder(), name);
}
