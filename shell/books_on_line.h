#pragma once
// The books on-line: the dialog that asks for the form of a
// book, the stems of the five books and the files they open. The view's
// commands (CVYXP1View::OpenBookOnLine, OnKeyTopics, OnInstructions) look
// the files up in the installed folder, then the CD folder, then under the
// name alone, and open them in the help engine or in the Virivaro reader.

#include "platform/ui/dialog.h"

constexpr UINT IDD_BOOKS_ON_LINE = 686;
constexpr int IDC_HYPERTEXT = 3308;
constexpr int IDC_RICH_TEXT = 3309;

inline constexpr const char* kMissingBooksText =
    "Unable to locate the Books On-Line.\n\nPlace the Runeval CD-ROM in your CD-ROM Drive and "
    "try again.";
inline constexpr const char* kMissingBooksCaption = "Missing Books On-Line";

class CBooksOnLineDlg : public CDialog {
public:
    explicit CBooksOnLineDlg(CWnd* parent = nullptr);
    BOOL OnInitDialog() override;
    void OnOK() override;

    // 1 when the help-file form was chosen.
    int m_nHypertext = 0;
};

namespace books {

// The rich-text stem of a book's stem ("Ostrelan" -> "XwvBook"); a stem
// outside the table keeps its own name.
CString RichTextStem(const CString& stem);
// The file a book opens, relative to a folder: "\Valdricon.hlp" or
// "\Books\ZkqBook.rtf".
CString RelativeBookFile(const CString& stem, bool hypertext);

// Where a file named relative to the installation is: the installed
// folder's, else the CD folder's, else the name alone (a name beginning
// with "\" then names the file-system root; any other the working folder),
// given back as a full path; empty when it is in none of these places.
CString LocateInstallationFile(const CString& install, const CString& cd, const CString& relative);

} // namespace books
