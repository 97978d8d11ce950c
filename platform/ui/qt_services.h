/*
 * Holds a file dialog's request, open to callers through a public member, and its path, which they
 * can only read.
 */
#pragma once
// The framework's common file dialog over the file-dialog service.

#include "platform/core/file_dialog.h"
#include "platform/ui/wnd.h"

class CFileDialog {
public:
    // The default flags ask for the overwrite prompt whatever openFileDialog says.
    CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    virtual INT_PTR DoModal();
    CString GetPathName() const { return m_path; }
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

    FileDialogRequest m_request;

private:
    CString m_path;
};
