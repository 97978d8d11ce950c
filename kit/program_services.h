#pragma once
// What the presentation kit needs of the program that runs it: the installed
// and CD folders, the fixed-pitch font and the dialog base units. The
// program's application object registers itself at start-up; tests register
// a double. The kit never reaches into a program's own classes.

#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <utility>

class CFont;

class CProgramServices {
public:
    virtual ~CProgramServices() = default;
    // The installed folder and the CD folder, without a trailing backslash.
    virtual CString InstallFolder() const = 0;
    virtual CString CdFolder() const = 0;
    // The fixed-pitch font of lists that need even columns, or null.
    virtual CFont* FixedFont() = 0;
    // Dialog base units: low word horizontal, high word vertical.
    virtual DWORD DialogBaseUnits() const = 0;
};

// Services with two fixed folders, no fixed font and the layer's base
// units: what tools, scenes and tests that run windows without the program
// register.
class CFixedFolderServices : public CProgramServices {
public:
    CFixedFolderServices(CString installFolder, CString cdFolder)
        : m_install(std::move(installFolder)), m_cd(std::move(cdFolder)) {}
    CString InstallFolder() const override { return m_install; }
    CString CdFolder() const override { return m_cd; }
    CFont* FixedFont() override { return nullptr; }
    DWORD DialogBaseUnits() const override { return MAKELONG(8, 16); }

private:
    CString m_install;
    CString m_cd;
};

// The registered services, or null when no program registered any (tools
// and most tests). Registering null removes them. Registering also points
// the help engine at the program's folders for help files named without one.
CProgramServices* GetProgramServices();
void RegisterProgramServices(CProgramServices* services);

// The Bitmaps folder of the installed folder when the picture is there, else
// that of the CD folder when it is there, else the bare name (so that the
// caller's failure names it).
CString ResolveBitmapPathIn(const CString& installFolder, const CString& cdFolder,
                            const CString& name);
// The same in the registered program's folders; the bare name without a program.
CString ResolveBitmapPath(const CString& name);
