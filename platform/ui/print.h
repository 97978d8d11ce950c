#pragma once
// Printing: the print information of one job (CPrintInfo), the print dialog
// (CPrintDialog over the print-dialog service), and the printer device
// (CPrinterDC on the toolkit's printer: a system printer or a PDF file,
// reached through the printers' library, platform/ui/print_backend.h).
// The print loop itself is CView's (platform/ui/frame.h); print preview is
// platform/ui/print_preview.h.
//
// Every printer is described by its PrinterMetrics: resolution, paper and
// printable area in device pixels. Device pixel (0, 0) is the top-left
// corner of the printable area, as on the original system. A PDF file is
// at 600 dpi with the border typed, else a quarter inch on every side, on
// the paper and orientation chosen (Letter upright when none was). The
// printouts are laid out for Letter: a printable area that cannot hold
// their laid-out page (7.5 inches wide, and as tall as Letter's printable
// area) is described as one that much larger, and drawn on smaller.

#include "platform/core/cstring.h"
#include "platform/ui/dc.h"
#include "platform/ui/wintypes.h"

#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPainter;
namespace vyx {
class IPrinterDevice;
}

inline constexpr DWORD PD_ALLPAGES = 0x0000;
inline constexpr DWORD PD_SELECTION = 0x0001;
inline constexpr DWORD PD_PAGENUMS = 0x0002;
inline constexpr DWORD PD_NOSELECTION = 0x0004;
inline constexpr DWORD PD_NOPAGENUMS = 0x0008;
inline constexpr DWORD PD_RETURNDC = 0x0100;
inline constexpr DWORD PD_RETURNDEFAULT = 0x0400;

constexpr UINT ID_FILE_PRINT_DIRECT = 0xE108;

// Where a job goes: a system printer by name, or a PDF file.
struct PrintSettings {
    CString printerName; // empty: a PDF file
    CString outputFile;  // the PDF file's path
    CString paper; // "Letter", "Legal", "A4", "A6", "Tabloid", ...; empty: the printer's own (PDF:
                   // Letter)
    QSizeF paperPoints;     // the paper upright, in points: a paper without a known name is this
    bool landscape = false; // the sheet turned, its long side across
    // The borders typed for the sheet, in points; none: the printer's own (a
    // PDF: a quarter inch on every side).
    std::optional<QMarginsF> margins;
    // This job's copies (a system printer's), each whole before the next
    // when `collate`; the printer chosen for later jobs keeps none.
    int copies = 1;
    bool collate = false;
    bool grayscale = false; // a system printer's job in shades of grey
    bool IsPdf() const { return printerName.IsEmpty(); }
    // The sheet as the printer's own: no paper, border or turn chosen.
    bool OwnSheet() const {
        return paper.IsEmpty() && paperPoints.isEmpty() && !margins && !landscape;
    }
};

// What the print dialog is asked for and what it answers.
struct PrintDialogRequest {
    DWORD flags = PD_ALLPAGES;
    UINT minPage = 1;
    UINT maxPage = 0xFFFF;
    UINT fromPage = 1;
    UINT toPage = 0xFFFF;
    CString documentName;
    CString documentPath; // the printed document's file; empty: none
};
struct PrintDialogAnswer {
    PrintSettings printer;
    bool pageRange = false; // PD_PAGENUMS: print fromPage to toPage only
    UINT fromPage = 1;
    UINT toPage = 0xFFFF;
};

// The printers and the print dialog as a service: the program shows the
// toolkit's dialog and prints on real printers or PDF files; tests script
// the answers and hand back recording devices.
class IPrintDialogService {
public:
    virtual ~IPrintDialogService() = default;
    // IDOK with the choice in `answer`, or IDCANCEL.
    virtual int Run(const PrintDialogRequest& request, PrintDialogAnswer& answer) = 0;
    // The default printer, else a PDF file.
    virtual PrintSettings DefaultPrinter() = 0;
    // The resolution and paper of a printer (the preview draws with them).
    virtual PrinterMetrics Metrics(const PrintSettings& printer) = 0;
    // A device that prints on the printer; nullptr when it cannot be reached.
    virtual std::shared_ptr<CDC> CreateDC(const PrintSettings& printer) = 0;
    // Print Setup: the printer, paper and orientation of later jobs,
    // starting from `printer`; IDOK with the choice in `printer`, or IDCANCEL.
    virtual int RunSetup(PrintSettings& printer);
};

// The printers of the system and PDF files, without a dialog of its own:
// its Run cancels. The window services put a dialog over it.
class CSystemPrinters : public IPrintDialogService {
public:
    int Run(const PrintDialogRequest& request, PrintDialogAnswer& answer) override;
    PrintSettings DefaultPrinter() override;
    PrinterMetrics Metrics(const PrintSettings& printer) override;
    std::shared_ptr<CDC> CreateDC(const PrintSettings& printer) override;
    // The metrics of every PDF file.
    static PrinterMetrics PdfMetrics();
};

namespace vyx {
IPrintDialogService& PrintDialogs();
// The toolkit's print dialog over the system's printers (the window services).
std::shared_ptr<IPrintDialogService> MakeToolkitPrintDialogs();
// Replacing the service forgets the printer chosen last.
std::shared_ptr<IPrintDialogService> SetPrintDialogs(std::shared_ptr<IPrintDialogService> service);
// The printer jobs go to, with its paper and orientation: the one chosen
// last in Print Setup or the print dialog (without the print dialog's PDF
// file, which was its job's), else the service's default.
PrintSettings CurrentPrinter();
// Where printing without the dialog puts a PDF when there is no system
// printer: beside the document, its extension replaced by ".pdf".
CString PdfBesideDocument(const CString& documentPath);
// The PDF file the print dialog proposes for a job: the job's name (signs a
// file name cannot hold replaced, "Printout" for none) beside the printed
// document (`documentPath`, when it has a file in a folder the user may
// write to that keeps no program's records; a job named after that file by
// the file's name without its extension), else in the folder a PDF was
// last printed to, else in `home` (the print dialog gives the user's
// documents folder, else the home folder).
QString ProposedPdfPath(const CString& jobName, const CString& documentPath,
                        const QString& lastFolder, const QString& home);
// Whether a folder keeps a program's own records (a data store's files),
// where no PDF is proposed however writable it is: a program that keeps
// such folders sets the rule; by default no folder does.
void SetRecordsFolderRule(std::function<bool(const CString& folder)> rule);
// Ends a job whose start or page failed on `dc` and says so: "The print job
// could not be started." before its first page (with the PDF file that
// could not be written, and why, when the disk tells), else which page
// stopped it.
void EndFailedPrintJob(CDC& dc);
// Ends the job on `dc` (its outermost EndDoc finishes the printer's job or
// the PDF file). FALSE, once it has said so, when the output could not be
// finished: "The print job could not be finished.", with the PDF file that
// could not be written whole and why; or when the job's printed range lay
// past its last page, so that nothing reached paper.
BOOL EndPrintJob(CDC& dc);
} // namespace vyx

// The framework's print dialog over the service. DoModal hands back the
// printer's device (GetPrinterDC), which prints only the chosen page range
// of its next job (CDC::SetPrintedPages); GetDefaults takes the default
// printer without showing anything.
class CPrintDialog {
public:
    struct Data {
        DWORD Flags = PD_ALLPAGES;
        UINT nFromPage = 1;
        UINT nToPage = 0xFFFF;
        UINT nMinPage = 1;
        UINT nMaxPage = 0xFFFF;
        WORD nCopies = 1;
    };
    explicit CPrintDialog(BOOL printSetupOnly, DWORD flags = PD_ALLPAGES | PD_NOSELECTION,
                          CWnd* parent = nullptr);
    virtual ~CPrintDialog() = default;
    virtual INT_PTR DoModal();
    BOOL GetDefaults();
    // Takes `printer` as the dialog's choice, without showing anything.
    BOOL UsePrinter(const PrintSettings& printer) { return TakePrinter(printer); }
    BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
    BOOL PrintAll() const { return !PrintRange() && !(m_pd.Flags & PD_SELECTION); }
    int GetFromPage() const { return static_cast<int>(m_pd.nFromPage); }
    int GetToPage() const { return static_cast<int>(m_pd.nToPage); }
    CString GetDeviceName() const;
    // The device of the chosen printer; made by DoModal and GetDefaults
    // (nullptr until then, or when the printer cannot be reached).
    std::shared_ptr<CDC> GetPrinterDC() const { return m_dc; }
    const PrintSettings& GetPrinter() const { return m_printer; }

    Data m_pd;
    CString m_strDocumentName;
    CString m_strDocumentPath; // the printed document's file, if it has one

private:
    BOOL TakePrinter(const PrintSettings& printer);
    BOOL m_bSetupOnly = FALSE;
    std::shared_ptr<CDC> m_dc;
    PrintSettings m_printer;
};

// The print information of one job, handed to a view's print overrides.
class CPrintInfo {
public:
    CPrintInfo();
    ~CPrintInfo();
    CPrintInfo(const CPrintInfo&) = delete;
    CPrintInfo& operator=(const CPrintInfo&) = delete;

    void SetMinPage(UINT page) { m_pPD->m_pd.nMinPage = page; }
    void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = page; }
    UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
    // 0xFFFF while the number of pages is open.
    UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
    // The first and last page to print: the dialog's range, else all pages.
    UINT GetFromPage() const;
    UINT GetToPage() const;
    UINT GetOffsetPage() const { return m_nOffsetPage; }

    CPrintDialog* m_pPD;
    BOOL m_bDirect = FALSE;  // no dialog: the default printer
    BOOL m_bPreview = FALSE; // drawing for print preview
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nNumPreviewPages = 1;
    UINT m_nOffsetPage = 0;
    CString m_strPageDesc;
    void* m_lpUserData = nullptr;
    // The page's printable area, logical after OnPrepareDC (with y pointing
    // up: top 0, bottom negative).
    CRect m_rectDraw;

private:
    std::unique_ptr<CPrintDialog> m_dialog;
};

// A device that prints on the toolkit's printer. Pages and the job follow
// the framework's calls: the first StartPage opens the printer, later ones
// begin new sheets, the outermost EndDoc finishes the file or the job. A
// PDF is made in memory and written by the outermost EndDoc beside its name
// and renamed over it, so a file that could not be written whole leaves
// nothing under its name (an older file of that name stays); EndDoc is then
// SP_ERROR, and WriteFailure says why.
class CPrinterDC : public CDC {
public:
    // A device of the printer; IsValid is false when it cannot be reached.
    explicit CPrinterDC(const PrintSettings& printer);
    ~CPrinterDC() override;
    bool IsValid() const { return m_printer != nullptr; }
    // The PDF file the device writes; empty for a system printer.
    const CString& OutputFile() const { return m_outputFile; }
    // Why the last job's PDF file could not be written ("the disk is
    // full"); empty when it was, or when nothing told why.
    const CString& WriteFailure() const { return m_writeFailure; }

    int StartDoc(const DOCINFO* info) override;
    int EndDoc() override;
    int AbortDoc() override;
    int StartPage() override;
    int EndPage() override;

private:
    std::unique_ptr<vyx::IPrinterDevice> m_printer;
    bool FinishJob();

    CString m_outputFile;
    CString m_writeFailure;
    std::unique_ptr<QPainter> m_printerPainter;
    bool m_aborted = false;
};
