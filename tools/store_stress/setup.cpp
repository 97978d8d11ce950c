// The set-up of a stress run: its folders, the profile that points the
// programs at them, and an empty character library.

#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/core/write_failure.h"
#include "records/data_store.h"
#include "tools/store_stress/programs.h"

#include <cstdio>
#include <cstdlib>

namespace fs = std::filesystem;

namespace stress {

void UseRoot(const fs::path& root) {
    ::setenv("VYX_PROFILE_DIR", (root / "profile").c_str(), 1);
}

int Setup(const fs::path& root) {
    // The check reads every log of the folder as this run's.
    std::error_code error;
    if (!fs::is_empty(root / "logs", error) && !error) {
        std::fprintf(stderr, "%s: holds the logs of an earlier run\n", (root / "logs").c_str());
        return 1;
    }
    // The programs' folders (installed and CD) lie on the run's disk of its
    // own; the rest is the run's.
    for (const char* folder : {"disk/install", "disk/cd", "profile", "logs", "held"})
        if (fs::create_directories(root / folder, error); error) {
            std::fprintf(stderr, "store_stress: %s could not be made: %s\n",
                         (root / folder).c_str(), error.message().c_str());
            return 1;
        }
    UseRoot(root);
    // Without the profile the library would not be found where the run
    // makes it (a full disk takes no profile): said here, as the set-up's.
    CProfile profile("Runeval");
    if (!profile.WriteProfileString("Directories", "Install",
                                    vyx::ProgramPath(root / "disk" / "install")) ||
        !profile.WriteProfileString("Directories", "CDROM",
                                    vyx::ProgramPath(root / "disk" / "cd") + "\\")) {
        const CString why = vyx::WhyNotWritable(profile.GetPath());
        std::fprintf(stderr, "store_stress: the profile %s could not be written%s\n",
                     vyx::NativePath(profile.GetPath()).c_str(),
                     why.IsEmpty() ? "" : (": " + why).str().c_str());
        return 1;
    }
    CFileList store(CFileList::kCharacters);
    if (!store.IsUsable())
        return 1;
    // The check takes the store to begin empty.
    if (store.GetNames().GetSize() != 0) {
        std::fprintf(stderr, "%s: the character library is not empty\n", root.c_str());
        return 1;
    }
    return 0;
}

} // namespace stress
