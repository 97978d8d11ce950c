#pragma once
// Message boxes as a service: the window layer shows them, tests script them.

#include "platform/core/cstring.h"

#include <functional>
#include <memory>

// Buttons.
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
// Icons.
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONSTOP = MB_ICONHAND;
inline constexpr UINT MB_ICONERROR = MB_ICONHAND;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
inline constexpr UINT MB_ICONASTERISK = 0x00000040;
inline constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
inline constexpr UINT MB_ICONMASK = 0x000000F0;
// Default button.
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
inline constexpr UINT MB_DEFMASK = 0x00000F00;
inline constexpr UINT MB_APPLMODAL = 0x00000000;
inline constexpr UINT MB_SYSTEMMODAL = 0x00001000;
inline constexpr UINT MB_TASKMODAL = 0x00002000;
// Results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

class IMessageBoxService {
public:
    virtual ~IMessageBoxService() = default;
    // `caption` is never empty: the program title stands in for a missing one.
    virtual int Show(const CString& text, const CString& caption, UINT type) = 0;
};

namespace vyx {
// The service in use; the default one writes to standard error and takes
// the default button.
IMessageBoxService& MessageBoxes();
// Installs a service (the window layer's, or a test's); returns the old one.
std::shared_ptr<IMessageBoxService> SetMessageBoxes(std::shared_ptr<IMessageBoxService> service);
// The caption of boxes that have none: the program's title.
void SetProgramTitle(const CString& title);
const CString& ProgramTitle();
// The button a box of this type takes by default.
int DefaultButtonResult(UINT type);

// Told of a box asked for while this thread holds a lock other programs may
// wait for (vyx::HoldsALock): code under a lock hands on what it has to say
// (vyx::KeptReports) and asks nothing. The box is shown all the same, so
// that no answer is taken for the user. The handler in use, by default,
// writes the fault to standard error; the test programs' fails the test.
using BoxUnderLockFault = std::function<void(const CString& text, UINT type)>;
BoxUnderLockFault SetBoxUnderLockFault(BoxUnderLockFault fault);
} // namespace vyx

// The framework's call: a box with the program title as caption.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
// A box with its own caption (empty: the program title).
int VyxMessageBox(const char* text, const char* caption, UINT type = MB_OK);
