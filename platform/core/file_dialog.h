#pragma once
// File dialogs as a service: the window layer shows them, tests script them.

#include "platform/core/cstring.h"

#include <memory>

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
inline constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
inline constexpr DWORD OFN_NOREADONLYRETURN = 0x00008000;

// What a file dialog is asked for and what it answers.
struct FileDialogRequest {
    bool open = true;         // open or save as
    CString defaultExtension; // without the dot
    CString fileName;         // the proposed name
    CString filter;           // the framework's "Text|*.txt|All|*.*||" form
    CString title;
    CString initialFolder;
    DWORD flags = 0;
};

class IFileDialogService {
public:
    virtual ~IFileDialogService() = default;
    // IDOK with the chosen path in `path`, or IDCANCEL.
    virtual int Run(const FileDialogRequest& request, CString& path) = 0;
};

namespace vyx {
// Where a file dialog starts when its request names no folder and no path:
// the original system's current folder. A program sets it (the map editor
// to its saved maps), and a dialog ended with OK moves it to the chosen
// file's folder unless OFN_NOCHANGEDIR is set.
CString FileDialogFolder();
void SetFileDialogFolder(const CString& folder);
// The service in use; the default one cancels.
IFileDialogService& FileDialogs();
std::shared_ptr<IFileDialogService> SetFileDialogs(std::shared_ptr<IFileDialogService> service);
} // namespace vyx
