#include "platform/ui/print.h"

#include "platform/core/failure_report.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/write_failure.h"
#include "platform/ui/backend_library.h"
#include "platform/ui/print_backend.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_stacking.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include <unistd.h>

namespace {

QString NativeFileName(const CString& path) {
    return ToolkitFileName(path);
}

vyx::PrinterChoice ChoiceOf(const PrintSettings& settings) {
    vyx::PrinterChoice choice;
    choice.printerName = QStringFromCp1252(settings.printerName);
    if (!settings.outputFile.IsEmpty())
        choice.outputFile = NativeFileName(settings.outputFile);
    choice.paper = QStringFromCp1252(settings.paper);
    choice.paperPoints = settings.paperPoints;
    choice.landscape = settings.landscape;
    choice.margins = settings.margins;
    choice.copies = settings.copies;
    choice.collate = settings.collate;
    choice.grayscale = settings.grayscale;
    return choice;
}

PrintSettings SettingsOf(const vyx::PrinterChoice& choice) {
    PrintSettings settings;
    settings.printerName = Cp1252FromQString(choice.printerName);
    if (!choice.outputFile.isEmpty())
        settings.outputFile = ProgramPathOfToolkitName(choice.outputFile);
    settings.paper = Cp1252FromQString(choice.paper);
    settings.paperPoints = choice.paperPoints;
    settings.landscape = choice.landscape;
    settings.margins = choice.margins;
    settings.copies = choice.copies;
    settings.collate = choice.collate;
    settings.grayscale = choice.grayscale;
    return settings;
}

// The printer or PDF file; nullptr when it cannot be reached or the
// printers' library cannot be loaded.
std::unique_ptr<vyx::IPrinterDevice> OpenPrinter(const PrintSettings& settings) {
    vyx::IPrintBackend* printers = vyx::PrintBackend();
    return printers ? printers->OpenPrinter(ChoiceOf(settings)) : nullptr;
}

// The printouts are laid out on Letter with a quarter inch of border, and
// what they draw at fixed places lies within 7.5 inches of the printable
// area's left edge and within its height, 10.5 inches upright and 8 turned
// (what they place by the printable area's edges follows them). A
// printable area that cannot hold that laid-out page (a smaller paper, a
// wider border) takes the page shrunk to fit it whole, its proportions
// kept: the device describes itself as a sheet that much larger, and its
// painter draws on the paper `scale` times smaller. Any other paper, A4
// upright as Letter, prints at full size.
struct FittedSheet {
    PrinterMetrics metrics;
    double scale = 1;
};

FittedSheet FitLetterPage(const vyx::PrinterPage& page) {
    FittedSheet sheet;
    const QRect& printable = page.printable;
    const bool turned = printable.width() > printable.height();
    const double laidOutWidth = 7.5 * page.dpi;
    const double laidOutHeight = (turned ? 8.0 : 10.5) * page.dpi;
    if (!printable.isEmpty())
        sheet.scale =
            std::min({1.0, printable.width() / laidOutWidth, printable.height() / laidOutHeight});
    // Rounded down, so that all the device offers lies on the paper.
    const auto larger = [&sheet](int pixels) {
        return static_cast<int>(std::floor(pixels / sheet.scale + 1e-6));
    };
    PrinterMetrics& m = sheet.metrics;
    m.dpiX = m.dpiY = page.dpi;
    m.paperWidth = larger(page.paper.width()), m.paperHeight = larger(page.paper.height());
    m.printableWidth = larger(printable.width()), m.printableHeight = larger(printable.height());
    m.offsetX = larger(printable.left()), m.offsetY = larger(printable.top());
    return sheet;
}

PrinterMetrics MetricsOf(const vyx::IPrinterDevice& printer) {
    return FitLetterPage(printer.Page()).metrics;
}

std::shared_ptr<IPrintDialogService>& Service() {
    static std::shared_ptr<IPrintDialogService> service = std::make_shared<CSystemPrinters>();
    return service;
}

// The printer, paper and orientation chosen last, in Print Setup or the
// print dialog, for later jobs and for both dialogs to show again.
std::optional<PrintSettings>& SetupChoice() {
    static std::optional<PrintSettings> choice;
    return choice;
}

} // namespace

// --- the system's printers ---

int IPrintDialogService::RunSetup(PrintSettings&) {
    return IDCANCEL;
}

int CSystemPrinters::Run(const PrintDialogRequest&, PrintDialogAnswer&) {
    return IDCANCEL;
}

PrintSettings CSystemPrinters::DefaultPrinter() {
    PrintSettings settings;
    if (vyx::IPrintBackend* printers = vyx::PrintBackend())
        settings.printerName = Cp1252FromQString(printers->DefaultPrinterName());
    return settings;
}

PrinterMetrics CSystemPrinters::PdfMetrics() {
    return PrinterMetrics();
}

PrinterMetrics CSystemPrinters::Metrics(const PrintSettings& printer) {
    if (printer.IsPdf() && printer.OwnSheet())
        return PdfMetrics();
    const std::unique_ptr<vyx::IPrinterDevice> device = OpenPrinter(printer);
    return device ? MetricsOf(*device) : PdfMetrics();
}

std::shared_ptr<CDC> CSystemPrinters::CreateDC(const PrintSettings& printer) {
    if (printer.IsPdf() && printer.outputFile.IsEmpty())
        return nullptr;
    auto dc = std::make_shared<CPrinterDC>(printer);
    if (!dc->IsValid())
        return nullptr;
    return dc;
}

namespace {

// The folder the user last printed a PDF to, for the next job's proposal.
QString& LastPdfFolder() {
    static QString folder;
    return folder;
}

// Where a PDF is proposed when nothing nearer is: the user's documents
// folder, else the home folder.
QString UserPrintoutsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The toolkit's print dialog: the system's printers and PDF files, all
// pages or a range.
class ToolkitPrintDialogs : public CSystemPrinters {
public:
    int Run(const PrintDialogRequest& request, PrintDialogAnswer& answer) override {
        vyx::IPrintBackend* printers = vyx::PrintBackend();
        if (!printers)
            return IDCANCEL;
        vyx::PrintDialogJob job;
        job.preferred = ChoiceOf(vyx::CurrentPrinter());
        job.proposedPdf = vyx::ProposedPdfPath(request.documentName, request.documentPath,
                                               LastPdfFolder(), UserPrintoutsFolder());
        job.documentName = QStringFromCp1252(request.documentName);
        job.offersRange = !(request.flags & PD_NOPAGENUMS);
        job.minPage = static_cast<int>(request.minPage);
        job.maxPage = static_cast<int>(request.maxPage);
        if (!printers->RunPrintDialog(job, vyx::detail::ToolkitDialogOwner(nullptr)))
            return IDCANCEL;
        if (job.chosen.IsPdf())
            LastPdfFolder() = QFileInfo(job.chosen.outputFile).absolutePath();
        answer.printer = SettingsOf(job.chosen);
        answer.pageRange = job.pageRange;
        answer.fromPage = static_cast<UINT>(job.fromPage);
        answer.toPage = static_cast<UINT>(job.toPage);
        return IDOK;
    }

    int RunSetup(PrintSettings& chosen) override {
        vyx::IPrintBackend* printers = vyx::PrintBackend();
        vyx::PrinterChoice choice = ChoiceOf(chosen);
        if (!printers ||
            !printers->RunSetupDialog(choice, vyx::detail::ToolkitDialogOwner(nullptr)))
            return IDCANCEL;
        chosen = SettingsOf(choice);
        return IDOK;
    }
};

} // namespace

std::shared_ptr<IPrintDialogService> vyx::MakeToolkitPrintDialogs() {
    return std::make_shared<ToolkitPrintDialogs>();
}

IPrintDialogService& vyx::PrintDialogs() {
    return *Service();
}

std::shared_ptr<IPrintDialogService>
vyx::SetPrintDialogs(std::shared_ptr<IPrintDialogService> service) {
    std::shared_ptr<IPrintDialogService> previous = Service();
    Service() = service ? std::move(service) : std::make_shared<CSystemPrinters>();
    SetupChoice().reset();
    return previous;
}

PrintSettings vyx::CurrentPrinter() {
    return SetupChoice() ? *SetupChoice() : PrintDialogs().DefaultPrinter();
}

namespace {

// "\n\nThe file ... could not be written: why." for a PDF job on `dc`;
// empty for any other job. `reason` is what the write met, if it told.
CString PdfNotWritten(CDC& dc, CString reason = CString()) {
    auto* printer = dynamic_cast<CPrinterDC*>(&dc);
    if (!printer || printer->OutputFile().IsEmpty())
        return CString();
    if (reason.IsEmpty())
        reason = vyx::WhyNotWritable(printer->OutputFile());
    return "\n\nThe file \"" + vyx::DisplayPath(printer->OutputFile()) + "\" could not be written" +
           (reason.IsEmpty() ? CString() : ": " + reason) + ".";
}

} // namespace

void vyx::EndFailedPrintJob(CDC& dc) {
    const UINT printed = dc.GetPagesStarted();
    dc.AbortDoc();
    if (printed == 0) {
        // A PDF job that cannot start could not write its file.
        vyx::ReportFailure("The print job could not be started." + PdfNotWritten(dc));
        return;
    }
    CString message;
    message.Format("Page %u could not be printed. The print job was ended.", printed + 1);
    vyx::ReportFailure(message);
}

BOOL vyx::EndPrintJob(CDC& dc) {
    if (dc.GetPagesStarted() == 0 && dc.GetJobPages() > 0 &&
        dc.GetPrintedFrom() > dc.GetJobPages()) {
        // The dialog could not refuse a range past the printout's end
        // while its length was open; nothing reached paper.
        const UINT from = dc.GetPrintedFrom(), to = dc.GetPrintedTo(), last = dc.GetJobPages();
        dc.AbortDoc();
        CString range;
        if (from == to)
            range.Format("page %u lies", from);
        else
            range.Format("pages %u to %u lie", from, to);
        CString message;
        message.Format("Nothing was printed: %s beyond the printout's last page, page %u.",
                       range.c_str(), last);
        vyx::ReportFailure(message);
        return FALSE;
    }
    if (dc.EndDoc() > 0)
        return TRUE;
    auto* printer = dynamic_cast<CPrinterDC*>(&dc);
    vyx::ReportFailure("The print job could not be finished." +
                       PdfNotWritten(dc, printer ? printer->WriteFailure() : CString()));
    return FALSE;
}

CString vyx::PdfBesideDocument(const CString& documentPath) {
    const int slash = std::max(documentPath.ReverseFind('\\'), documentPath.ReverseFind('/'));
    const int dot = documentPath.ReverseFind('.');
    return (dot > slash ? documentPath.Left(dot) : documentPath) + ".pdf";
}

namespace {

std::function<bool(const CString& folder)>& RecordsFolderRule() {
    static std::function<bool(const CString& folder)> rule;
    return rule;
}

} // namespace

void vyx::SetRecordsFolderRule(std::function<bool(const CString& folder)> rule) {
    RecordsFolderRule() = std::move(rule);
}

QString vyx::ProposedPdfPath(const CString& jobName, const CString& documentPath,
                             const QString& lastFolder, const QString& home) {
    const QString job = QStringFromCp1252(jobName).trimmed();
    QString name = job;
    name.replace(QRegularExpression(R"([/\\:*?"<>|])"), "_");
    if (name.isEmpty())
        name = "Printout";
    QString folder = lastFolder.isEmpty() ? home : lastFolder;
    if (!documentPath.IsEmpty()) {
        const QFileInfo document(NativeFileName(documentPath));
        // Not in a folder the user cannot write to (a read-only map folder,
        // a disc): the PDF would not be made there. Nor among a program's
        // records (a monster of the custom monsters), where the user would
        // not look for it.
        const QString beside = document.absolutePath();
        const bool writable = !QFileInfo::exists(beside) ||
                              ::access(QFile::encodeName(beside).constData(), W_OK) == 0;
        // Nor in one whose name is not UTF-8: its bytes reach the toolkit
        // as replacement signs, a folder the dialog cannot name.
        const bool nameable = !beside.contains(QChar::ReplacementCharacter);
        const auto& records = RecordsFolderRule();
        if (writable && nameable && !(records && records(ProgramPathOfToolkitName(beside))))
            folder = beside;
        // A job named after its file is the file's PDF: "Vale.map" gives
        // "Vale.pdf", "Turm: Nord.map" "Turm: Nord.pdf".
        if (job == document.fileName())
            name = document.completeBaseName();
    }
    return QDir(folder).filePath(name + ".pdf");
}

// --- the print dialog ---

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd*) : m_bSetupOnly(printSetupOnly) {
    m_pd.Flags = flags;
}

BOOL CPrintDialog::TakePrinter(const PrintSettings& printer) {
    m_printer = printer;
    m_dc = vyx::PrintDialogs().CreateDC(printer);
    return m_dc != nullptr;
}

INT_PTR CPrintDialog::DoModal() {
    if (m_bSetupOnly) {
        PrintSettings printer = vyx::CurrentPrinter();
        if (vyx::PrintDialogs().RunSetup(printer) != IDOK)
            return IDCANCEL;
        SetupChoice() = printer;
        m_printer = printer;
        return IDOK;
    }
    PrintDialogRequest request;
    request.flags = m_pd.Flags;
    request.minPage = m_pd.nMinPage;
    request.maxPage = m_pd.nMaxPage;
    request.fromPage = m_pd.nFromPage;
    request.toPage = m_pd.nToPage;
    request.documentName = m_strDocumentName;
    request.documentPath = m_strDocumentPath;
    PrintDialogAnswer answer;
    if (vyx::PrintDialogs().Run(request, answer) != IDOK)
        return IDCANCEL;
    // The printer and sheet chosen stay chosen; the file and the copies
    // were this job's.
    SetupChoice() = answer.printer;
    SetupChoice()->outputFile.Empty();
    SetupChoice()->copies = 1;
    SetupChoice()->collate = false;
    m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION);
    if (answer.pageRange) {
        m_pd.Flags |= PD_PAGENUMS;
        m_pd.nFromPage = std::max<UINT>(answer.fromPage, 1);
        m_pd.nToPage = std::max(answer.toPage, m_pd.nFromPage);
    }
    if (!TakePrinter(answer.printer)) {
        AfxMessageBox("The printer could not be reached.", MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    // The device prints the chosen pages of whatever job runs on it.
    if (PrintRange())
        m_dc->SetPrintedPages(m_pd.nFromPage, m_pd.nToPage);
    return IDOK;
}

BOOL CPrintDialog::GetDefaults() {
    const PrintSettings printer = vyx::CurrentPrinter();
    if (m_pd.Flags & PD_RETURNDC)
        return TakePrinter(printer);
    m_printer = printer;
    return TRUE;
}

CString CPrintDialog::GetDeviceName() const {
    return m_printer.IsPdf() ? CString("PDF") : m_printer.printerName;
}

// --- print information ---

CPrintInfo::CPrintInfo() : m_dialog(std::make_unique<CPrintDialog>(FALSE)) {
    m_pPD = m_dialog.get();
}

CPrintInfo::~CPrintInfo() = default;

UINT CPrintInfo::GetFromPage() const {
    return m_pPD->PrintRange() ? m_pPD->m_pd.nFromPage : GetMinPage();
}

UINT CPrintInfo::GetToPage() const {
    return m_pPD->PrintRange() ? m_pPD->m_pd.nToPage : GetMaxPage();
}

// --- the printer device ---

namespace {

// Writes `bytes` as the file `path`, whole or not at all: beside it, then
// renamed over it. False when it could not, with why in `reason` when the
// write told.
bool WriteWhole(const vyx::FilePath& path, const QByteArray& bytes, CString& reason) {
    CFileException error(CFileException::none, path.ProgramForm());
    const bool written = !bytes.isEmpty() &&
                         vyx::SaveFileAtomically(
                             path,
                             [&](CFile& file) {
                                 try {
                                     file.Write(bytes.constData(), static_cast<UINT>(bytes.size()));
                                     file.Close();
                                     return true;
                                 } catch (const CFileException& e) {
                                     error = e;
                                     return false;
                                 }
                             },
                             &error);
    if (!written)
        reason = vyx::FileErrorReason(error, true);
    return written;
}

} // namespace

CPrinterDC::CPrinterDC(const PrintSettings& printer)
    : m_printer(OpenPrinter(printer)), m_outputFile(vyx::FilePath::FromProgramForm(
                                           printer.IsPdf() ? printer.outputFile : CString())) {
    SetPrinting(true);
    if (m_printer)
        SetPrinterMetrics(MetricsOf(*m_printer));
}

CPrinterDC::~CPrinterDC() {
    if (m_printerPainter && m_printerPainter->isActive())
        m_printerPainter->end();
}

int CPrinterDC::StartDoc(const DOCINFO* info) {
    if (!m_printer)
        return SP_ERROR;
    const int depth = CDC::StartDoc(info);
    if (depth == 1) {
        m_aborted = false;
        m_printer->SetDocName(QStringFromCp1252(GetDocName()));
    }
    return depth;
}

int CPrinterDC::StartPage() {
    if (IsInPage())
        return 1;
    // A page outside the printed range opens no paper.
    if (!IsPagePrinted() && IsInDoc())
        return CDC::StartPage();
    auto failed = [this] {
        m_pageFailed = true;
        return SP_ERROR;
    };
    if (!m_printer || !IsInDoc())
        return failed();
    if (!m_printerPainter) {
        // The first page opens the printer. A PDF is written only at the
        // job's end, but a file that cannot be written there now stops the
        // job before it lays out a page.
        if (!m_outputFile.IsEmpty() && !vyx::WhyNotWritable(OutputFile()).IsEmpty())
            return failed();
        m_printerPainter = std::make_unique<QPainter>();
        if (!m_printerPainter->begin(&m_printer->Device())) {
            m_printerPainter.reset();
            return failed();
        }
        // Pictures keep every pixel on paper and in the file (no JPEG).
        m_printerPainter->setRenderHint(QPainter::LosslessImageRendering);
        const FittedSheet sheet = FitLetterPage(m_printer->Page());
        m_printerPainter->scale(sheet.scale, sheet.scale);
        AttachPainter(m_printerPainter.get(), m_printer->Page().dpi, m_printer->Page().dpi);
        SetPrinterMetrics(sheet.metrics);
    } else if (!m_printer->NewPage()) {
        return failed();
    }
    return CDC::StartPage();
}

int CPrinterDC::EndPage() {
    return CDC::EndPage();
}

int CPrinterDC::EndDoc() {
    const int result = CDC::EndDoc();
    if (result > 0 && !IsInDoc() && m_printerPainter && !FinishJob())
        return SP_ERROR;
    return result;
}

bool CPrinterDC::FinishJob() {
    AttachPainter(nullptr, m_printer->Page().dpi, m_printer->Page().dpi);
    const bool ended = m_printerPainter->end();
    m_printerPainter.reset();
    m_writeFailure.Empty();
    if (!ended || m_outputFile.IsEmpty())
        return ended;
    return WriteWhole(m_outputFile, m_printer->TakePdf(), m_writeFailure);
}

int CPrinterDC::AbortDoc() {
    CDC::AbortDoc();
    if (m_printerPainter) {
        AttachPainter(nullptr, m_printer->Page().dpi, m_printer->Page().dpi);
        m_printer->Abort();
        m_printerPainter->end();
        m_printerPainter.reset();
    }
    m_aborted = true;
    return 1;
}
