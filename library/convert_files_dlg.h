#pragma once
// CConvertFilesDlg: dialog 426 "Convert Serialized Files", the maintenance
// tool that resets the catalogue monsters' lists of containing templates in
// the preparation folder and fills them again from its encounter templates
// (CSerializedFilesConversion). Convert runs both passes and leaves the
// dialog open; the list shows the templates that named a missing monster.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/dialog.h"
#include "records/serialized_files_conversion.h"

constexpr UINT IDD_CONVERT_FILES = 426;
constexpr int IDC_CONVERT_STATUS = 3194;
constexpr int IDC_CONVERT_MISSING = 3201;

class CConvertFilesDlg : public CDialog {
public:
    explicit CConvertFilesDlg(CWnd* parent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    // Convert: both passes; the dialog stays open.
    void OnOK() override;

    CListBox* GetMissingList() const;

    CString m_strStatus = "Press the Convert button below to begin the conversion.";
    // The preparation folder; ConversionRootFolder() unless a caller sets another.
    CString m_strRoot;
};
