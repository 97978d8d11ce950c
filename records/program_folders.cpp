/*
 * Looks up folders and switches in the profile at each call; an absent entry reads as empty text,
 * giving an empty folder or a switch that is off.
 */
#include "records/program_folders.h"

#include "platform/core/profile.h"

namespace vyx {

namespace {

CString Folder(const char* entry) {
    CString folder = CProfile("Runeval").GetProfileString("Directories", entry, "");
    // Cut so that callers can append a separator and a file name themselves.
    if (!folder.IsEmpty() && (folder.Right(1) == "\\" || folder.Right(1) == "/"))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

} // namespace

CString InstallFolder() {
    return Folder("Install");
}
CString CdromFolder() {
    return Folder("CDROM");
}

bool ProfileFlagSet(const char* name) {
    CString value = CProfile("Runeval").GetProfileString("Flags", name, "");
    return !value.IsEmpty() && value[0] == '1';
}

} // namespace vyx
