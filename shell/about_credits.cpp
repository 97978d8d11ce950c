/*
 * Builds the About and Credits boxes and registers the version information of the program. Both
 * dialog templates are handed over during static initialization, so they are in place before a box
 * is constructed. The About box reads its three labels from the program file's version block,
 * under the same 040904b0 key that the registration fills. The Credits box starts on one picture
 * and swaps it on a timer, with m_nFirstPicture telling which one is showing.
 */
#include "shell/about_credits.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/program_start.h"
#include "platform/ui/version_info.h"
#include "shell/runeval_app.h"

#include <vector>

namespace {

// The three text controls hold stand-by words that OnInitDialog replaces. SS_NOPREFIX shows an
// ampersand in a text as it is instead of underlining the next letter.
DialogTemplate AboutTemplate() {
    DialogTemplate form;
    form.id = IDD_ABOUTBOX;
    form.caption = "About Thalondar - Runeval";
    form.cx = 217;
    form.cy = 69;
    form.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    form.items = {
        {IDC_STATIC, "STATIC", "#128", 11, 17, 20, 20, WS_CHILD | WS_VISIBLE | SS_ICON},
        {IDC_FILE_DESCRIPTION, "STATIC", "file description", 40, 10, 119, 8,
         WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX},
        {IDC_LEGAL_COPYRIGHT, "STATIC", "legal copyright", 40, 25, 119, 16,
         WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX},
        {IDC_FILE_VERSION, "STATIC", "file version", 40, 46, 119, 8,
         WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX},
        {IDOK, "BUTTON", "OK", 178, 7, 32, 14,
         WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON},
    };
    return form;
}

const vyx::DialogTemplateRegistrar registerAbout(AboutTemplate());

// The template has no controls: OnInitDialog creates the OK gem itself.
DialogTemplate CreditsTemplate() {
    DialogTemplate form;
    form.id = IDD_CREDITS;
    form.caption = "Credits";
    form.cx = 108;
    form.cy = 44;
    form.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    return form;
}

const vyx::DialogTemplateRegistrar registerCredits(CreditsTemplate());

// The name of a string is appended to this, which gives for example
// "\StringFileInfo\040904b0\FileVersion". The key must match the one used in
// RegisterRunevalVersion.
constexpr const char* kVersionBlock = "\\StringFileInfo\\040904b0\\";

} // namespace

void RegisterRunevalVersion() {
    vyx::VersionResource resource;
    // The numbers serve as both file and product version. The strings below spell the version out
    // separately, so a new version has to be entered in both places.
    const WORD version[4] = {1, 0, 5, 0};
    for (int i = 0; i < 4; ++i)
        resource.fileVersion[i] = resource.productVersion[i] = version[i];
    auto& strings = resource.stringFileInfo["040904b0"];
    strings["CompanyName"] = "The Thalondar project";
    strings["FileDescription"] = "Thalondar Runeval";
    strings["FileVersion"] = "Version 1.05";
    strings["InternalName"] = "Runeval";
    strings["LegalCopyright"] = "Copyright (C) The Thalondar project contributors";
    strings["OriginalFilename"] = "runeval";
    strings["ProductName"] = "Thalondar Runeval";
    strings["ProductVersion"] = "1.05";
    vyx::RegisterVersionResource(resource);
}

// --- CAboutDlg ---

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

// When the version block cannot be read, the method returns early and the labels keep the
// template's words; a single missing string leaves just its own label unchanged.
BOOL CAboutDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CString program = vyx::ProgramFilePath();
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSize(program.c_str(), &handle);
    if (size == 0)
        return TRUE;
    std::vector<char> block(size);
    if (!GetFileVersionInfo(program.c_str(), handle, size, block.data()))
        return TRUE;
    const struct {
        int control;
        const char* name;
    } texts[] = {{IDC_FILE_DESCRIPTION, "FileDescription"},
                 {IDC_LEGAL_COPYRIGHT, "LegalCopyright"},
                 {IDC_FILE_VERSION, "FileVersion"}};
    for (const auto& text : texts) {
        // VerQueryValue points value into block rather than copying the text, so block must
        // outlive this loop.
        void* value = nullptr;
        UINT length = 0;
        if (VerQueryValue(block.data(), (CString(kVersionBlock) + text.name).c_str(), &value,
                          &length))
            SetDlgItemText(text.control, static_cast<const char*>(value));
    }
    return TRUE;
}

// --- CCreditsDlg ---

const CRuntimeClass CCreditsDlg::runtimeClass =
    CRuntimeClass::Plain("CCreditsDlg", &CBitmapDialog::runtimeClass);

CCreditsDlg::CCreditsDlg(CWnd* parent) : CBitmapDialog(IDD_CREDITS, "Credits1.bmp", parent) {}

BOOL CCreditsDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    // The Credits box does not narrate.
    m_narratorButton.ShowWindow(SW_HIDE);
    CreateDibButton(m_okButton, 740, 500, IDOK, vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate,
                    "");
    // Agrees with the "Credits1.bmp" given to the base in the constructor, so the first tick
    // brings "Credits2.bmp".
    m_nFirstPicture = 1;
    SetTimer(kCreditsTimer, kCreditsPeriod, nullptr);
    return TRUE;
}

// A desktop 1024 wide gets the box centred; at 800 or less it goes to (5, 5). SWP_NOSIZE makes the
// two zero sizes ignored.
void CCreditsDlg::OnShowWindow(BOOL show, UINT status) {
    CBitmapDialog::OnShowWindow(show, status);
    if (!show)
        return;
    if (GetDesktopRect().right > 800)
        CenterWindow(CWnd::GetDesktopWindow());
    else
        SetWindowPos(nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

void CCreditsDlg::OnTimer(UINT_PTR id) {
    // Only the box's own timer changes the picture; the narration's tick
    // and any other go to the base.
    if (id != kCreditsTimer) {
        CBitmapDialog::OnTimer(id);
        return;
    }
    DropBackground();
    const char* name = m_nFirstPicture ? "Credits2.bmp" : "Credits1.bmp";
    // The name is chosen before the flag turns, and the flag turns before the file is opened. A
    // picture that fails to load therefore does not stop the alternation: the next tick tries the
    // other one.
    m_nFirstPicture = m_nFirstPicture ? 0 : 1;
    HDIB picture = nullptr;
    CFile file;
    // Others may read the file while it is open here, but not write to it.
    if (!file.Open(ResolveBitmapPath(name), CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox((CString("Unable to load background image bitmap file: ") + name).c_str(),
                      MB_OK);
    } else {
        picture = ReadBackgroundPicture(file);
        file.Close();
    }
    // After a failed open this passes null, so the box is left without a picture until a later
    // tick loads one.
    SetBackground(picture);
}

// The window still exists while WM_DESTROY is handled, so the timer can still be stopped by its
// id.
void CCreditsDlg::OnDestroy() {
    CBitmapDialog::OnDestroy();
    KillTimer(kCreditsTimer);
}
