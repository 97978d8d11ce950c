#include "platform/ui/print.h"

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/qt_text.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <optional>

namespace {

QString NativeFileName(const CString& path) {
    return QString::fromStdString(vyx::NativePath(path).string());
}

// Letter, 600 dpi, a quarter inch of border: x = 0 lies a quarter inch in
// from the paper's edge, where the printers of the original system began.
void SetUpPdf(QPrinter& printer, const CString& outputFile) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    printer.setFullPage(false);
    if (!outputFile.IsEmpty())
        printer.setOutputFileName(NativeFileName(outputFile));
}

// The papers Print Setup offers by name.
const struct {
    QPageSize::PageSizeId id;
    const char* name;
} kPapers[] = {
    {QPageSize::Letter, "Letter"}, {QPageSize::Legal, "Legal"}, {QPageSize::Executive, "Executive"},
    {QPageSize::A3, "A3"},         {QPageSize::A4, "A4"},       {QPageSize::A5, "A5"},
    {QPageSize::B5, "B5"}};

CString PaperName(const QPageSize& size) {
    for (const auto& paper : kPapers)
        if (paper.id == size.id())
            return paper.name;
    return CString();
}

void SetPaper(QPrinter& printer, const CString& paper) {
    for (const auto& known : kPapers)
        if (paper.CompareNoCase(known.name) == 0)
            printer.setPageSize(QPageSize(known.id));
}

std::unique_ptr<QPrinter> MakePrinter(const PrintSettings& settings) {
    if (settings.IsPdf()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        SetUpPdf(*printer, settings.outputFile);
        SetPaper(*printer, settings.paper);
        return printer;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(QStringFromCp1252(settings.printerName));
    if (info.isNull())
        return nullptr;
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setFullPage(false);
    SetPaper(*printer, settings.paper);
    if (!settings.outputFile.IsEmpty())
        printer->setOutputFileName(NativeFileName(settings.outputFile));
    return printer;
}

PrinterMetrics MetricsOf(const QPrinter& printer) {
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    PrinterMetrics m;
    m.dpiX = m.dpiY = dpi;
    m.paperWidth = paper.width(), m.paperHeight = paper.height();
    m.printableWidth = printable.width(), m.printableHeight = printable.height();
    m.offsetX = printable.left(), m.offsetY = printable.top();
    return m;
}

std::shared_ptr<IPrintDialogService>& Service() {
    static std::shared_ptr<IPrintDialogService> service = std::make_shared<CSystemPrinters>();
    return service;
}

// The printer and paper Print Setup chose for later jobs.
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
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull())
        settings.printerName = Cp1252FromQString(info.printerName());
    return settings;
}

PrinterMetrics CSystemPrinters::PdfMetrics() {
    return PrinterMetrics();
}

PrinterMetrics CSystemPrinters::Metrics(const PrintSettings& printer) {
    if (printer.IsPdf() && printer.paper.IsEmpty())
        return PdfMetrics();
    const std::unique_ptr<QPrinter> device = MakePrinter(printer);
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

// The toolkit's dialog leaves its "Pages from ... to" choice open even when
// told that the job offers no range; for such a job it hides the whole
// range group each time it is shown, after the toolkit has set it up.
class PrintDialogWithRange : public QPrintDialog {
public:
    PrintDialogWithRange(QPrinter* printer, bool offersRange)
        : QPrintDialog(printer), m_offersRange(offersRange) {
        setOption(QAbstractPrintDialog::PrintSelection, false);
        setOption(QAbstractPrintDialog::PrintPageRange, offersRange);
    }
    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (visible && !m_offersRange)
            HideRange();
    }

private:
    void HideRange() {
        for (const char* name :
             {"gbPrintRange", "printRange", "pagesRadioButton", "from", "to", "pagesLineEdit"})
            if (auto* widget = findChild<QWidget*>(name)) {
                widget->setEnabled(false);
                widget->hide();
            }
    }

    bool m_offersRange;
};

// The folder the user last printed a PDF to, for the next job's proposal.
QString& LastPdfFolder() {
    static QString folder;
    return folder;
}

// The toolkit's print dialog: the system's printers and PDF files, all
// pages or a range.
class ToolkitPrintDialogs : public CSystemPrinters {
public:
    int Run(const PrintDialogRequest& request, PrintDialogAnswer& answer) override {
        const PrintSettings preferred = vyx::CurrentPrinter();
        QPrinter printer(QPrinter::HighResolution);
        if (!preferred.IsPdf())
            printer.setPrinterName(QStringFromCp1252(preferred.printerName));
        SetPaper(printer, preferred.paper);
        if (preferred.IsPdf()) {
            SetUpPdf(printer, CString());
            printer.setOutputFileName(
                vyx::ProposedPdfPath(request.documentName, LastPdfFolder(), QDir::homePath()));
        }
        printer.setDocName(QStringFromCp1252(request.documentName));
        PrintDialogWithRange dialog(&printer, !(request.flags & PD_NOPAGENUMS));
        dialog.setMinMax(static_cast<int>(request.minPage), static_cast<int>(request.maxPage));
        if (dialog.exec() != QDialog::Accepted)
            return IDCANCEL;
        if (printer.outputFormat() == QPrinter::PdfFormat) {
            LastPdfFolder() = QFileInfo(printer.outputFileName()).absolutePath();
            answer.printer.printerName.Empty();
            answer.printer.outputFile =
                vyx::ProgramPath(std::filesystem::path(printer.outputFileName().toStdString()));
        } else {
            answer.printer.printerName = Cp1252FromQString(printer.printerName());
            answer.printer.outputFile.Empty();
        }
        answer.printer.paper = PaperName(printer.pageLayout().pageSize());
        answer.pageRange =
            !(request.flags & PD_NOPAGENUMS) && printer.printRange() == QPrinter::PageRange;
        answer.fromPage = static_cast<UINT>(std::max(1, printer.fromPage()));
        answer.toPage = static_cast<UINT>(std::max(printer.fromPage(), printer.toPage()));
        return IDOK;
    }

    int RunSetup(PrintSettings& chosen) override {
        QPrinter printer(QPrinter::HighResolution);
        if (chosen.IsPdf())
            printer.setOutputFormat(QPrinter::PdfFormat);
        else
            printer.setPrinterName(QStringFromCp1252(chosen.printerName));
        SetPaper(printer, chosen.paper);
        QPrintDialog dialog(&printer);
        dialog.setWindowTitle("Print Setup");
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        if (dialog.exec() != QDialog::Accepted)
            return IDCANCEL;
        chosen.printerName = printer.outputFormat() == QPrinter::PdfFormat
                                 ? CString()
                                 : Cp1252FromQString(printer.printerName());
        chosen.outputFile.Empty();
        chosen.paper = PaperName(printer.pageLayout().pageSize());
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

void vyx::EndFailedPrintJob(CDC& dc) {
    const UINT printed = dc.GetPagesStarted();
    dc.AbortDoc();
    if (printed == 0) {
        AfxMessageBox("The print job could not be started.", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString message;
    message.Format("Page %u could not be printed. The print job was ended.", printed + 1);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}

CString vyx::PdfBesideDocument(const CString& documentPath) {
    const int slash = std::max(documentPath.ReverseFind('\\'), documentPath.ReverseFind('/'));
    const int dot = documentPath.ReverseFind('.');
    return (dot > slash ? documentPath.Left(dot) : documentPath) + ".pdf";
}

QString vyx::ProposedPdfPath(const CString& jobName, const QString& lastFolder,
                             const QString& home) {
    QString name = QStringFromCp1252(jobName).trimmed();
    name.replace(QRegularExpression(R"([/\\:*?"<>|])"), "_");
    if (name.isEmpty())
        name = "Printout";
    return QDir(lastFolder.isEmpty() ? home : lastFolder).filePath(name + ".pdf");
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
    PrintDialogAnswer answer;
    if (vyx::PrintDialogs().Run(request, answer) != IDOK)
        return IDCANCEL;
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

CPrinterDC::CPrinterDC(const PrintSettings& printer) : m_printer(MakePrinter(printer)) {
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
        m_printer->setDocName(QStringFromCp1252(GetDocName()));
    }
    return depth;
}

int CPrinterDC::StartPage() {
    if (IsInPage())
        return 1;
    auto failed = [this] {
        m_pageFailed = true;
        return SP_ERROR;
    };
    if (!m_printer || !IsInDoc())
        return failed();
    if (!m_printerPainter) {
        // The first page opens the printer or the PDF file.
        m_printerPainter = std::make_unique<QPainter>();
        if (!m_printerPainter->begin(m_printer.get())) {
            m_printerPainter.reset();
            return failed();
        }
        // Pictures keep every pixel on paper and in the file (no JPEG).
        m_printerPainter->setRenderHint(QPainter::LosslessImageRendering);
        AttachPainter(m_printerPainter.get(), m_printer->resolution(), m_printer->resolution());
        SetPrinterMetrics(MetricsOf(*m_printer));
    } else if (!m_printer->newPage()) {
        return failed();
    }
    return CDC::StartPage();
}

int CPrinterDC::EndPage() {
    return CDC::EndPage();
}

int CPrinterDC::EndDoc() {
    const int result = CDC::EndDoc();
    if (result > 0 && !IsInDoc() && m_printerPainter) {
        AttachPainter(nullptr, m_printer->resolution(), m_printer->resolution());
        m_printerPainter->end();
        m_printerPainter.reset();
    }
    return result;
}

int CPrinterDC::AbortDoc() {
    CDC::AbortDoc();
    if (m_printerPainter) {
        AttachPainter(nullptr, m_printer->resolution(), m_printer->resolution());
        m_printer->abort();
        m_printerPainter->end();
        m_printerPainter.reset();
    }
    m_aborted = true;
    return 1;
}
