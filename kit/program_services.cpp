#include "kit/program_services.h"

#include "platform/core/paths.h"

namespace {
CProgramServices* g_services = nullptr;

bool PathExists(const CString& path) {
    return vyx::FileExists(path) || vyx::FolderExists(path);
}
} // namespace

CProgramServices* GetProgramServices() {
    return g_services;
}

void RegisterProgramServices(CProgramServices* services) {
    g_services = services;
}

CString ResolveBitmapPathIn(const CString& installFolder, const CString& cdFolder,
                            const CString& name) {
    CString path = installFolder + "\\Bitmaps\\" + name;
    if (PathExists(path))
        return path;
    path = cdFolder + "\\Bitmaps\\" + name;
    if (PathExists(path))
        return path;
    return name;
}

CString ResolveBitmapPath(const CString& name) {
    const CProgramServices* services = GetProgramServices();
    if (!services)
        return name;
    return ResolveBitmapPathIn(services->InstallFolder(), services->CdFolder(), name);
}
