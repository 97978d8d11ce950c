#pragma once
// The printers' library: the toolkit's print support (its printer, its
// print dialog and the system's printer list) lives in a library of its own
// beside the programs, loaded the first time a program prints
// (vyx::PrintBackend, platform/ui/backend_library.h), so a program that
// never prints never loads it. This is the whole of what the layer asks of
// it: the toolkit's own types and plain values only, since the library
// links the toolkit and nothing of the layer.

#include <QByteArray>
#include <QMarginsF>
#include <QPaintDevice>
#include <QRect>
#include <QSizeF>
#include <QString>

class QWidget;

#include <memory>
#include <optional>

namespace vyx {

// Raised whenever the calls below change; a library of another version is
// refused when loaded.
inline constexpr int kPrintBackendVersion = 4;

// A system printer by name, or a PDF file.
struct PrinterChoice {
    QString printerName; // empty: a PDF file
    QString outputFile;  // the file's path on this system; empty: none yet. A PDF
                         // printer leaves it to the layer (IPrinterDevice::TakePdf).
    QString paper;       // "Letter", "Legal", "A4", "A6", "Tabloid", ...; empty: the printer's own
    QSizeF paperPoints;  // the paper upright, in points: a paper without a known name is this
    bool landscape = false; // the sheet turned, its long side across
    // The borders typed for the sheet, in points; none: the printer's own (a
    // PDF: a quarter inch on every side).
    std::optional<QMarginsF> margins;
    // This job's copies, each whole before the next when `collate`.
    int copies = 1;
    bool collate = false;
    bool grayscale = false; // a system printer's job in shades of grey
    bool IsPdf() const { return printerName.isEmpty(); }
};

// A printer's resolution and sheet, in device pixels.
struct PrinterPage {
    int dpi = 600;
    QRect paper;     // the whole sheet, from (0, 0)
    QRect printable; // the area the printer reaches, on the sheet
};

// One opened printer or PDF file. A painter begins on Device() for the
// first page; NewPage begins each later sheet. A system printer is sent the
// job when the painter ends; a PDF is written into memory, and its bytes
// are taken once the painter has ended, so that the layer puts the file on
// disk whole or not at all.
class IPrinterDevice {
public:
    virtual ~IPrinterDevice() = default;
    virtual QPaintDevice& Device() = 0;
    virtual PrinterPage Page() const = 0;
    virtual void SetDocName(const QString& name) = 0;
    virtual bool NewPage() = 0;
    // Drops the job (a PDF gives no bytes).
    virtual void Abort() = 0;
    // The finished PDF; empty for a system printer or a dropped job.
    virtual QByteArray TakePdf() = 0;
};

// What the print dialog opens with and what the user chose in it.
struct PrintDialogJob {
    PrinterChoice preferred;
    QString proposedPdf; // the PDF file offered when `preferred` is one
    QString documentName;
    bool offersRange = true;
    int minPage = 1;
    int maxPage = 0xFFFF;

    PrinterChoice chosen;
    bool pageRange = false; // print fromPage to toPage only
    int fromPage = 1;
    int toPage = 0xFFFF;
};

class IPrintBackend {
public:
    // The printer or PDF file; nullptr when no printer of that name exists.
    virtual std::unique_ptr<IPrinterDevice> OpenPrinter(const PrinterChoice& printer) = 0;
    // The system's default printer; empty when there is none.
    virtual QString DefaultPrinterName() = 0;
    // The toolkit's print dialog, a dialog of `owner`; false when the user cancelled.
    virtual bool RunPrintDialog(PrintDialogJob& job, QWidget* owner) = 0;
    // Print Setup, starting from `printer`, a dialog of `owner`; false when
    // the user cancelled.
    virtual bool RunSetupDialog(PrinterChoice& printer, QWidget* owner) = 0;

protected:
    ~IPrintBackend() = default; // the library keeps its one back-end
};

} // namespace vyx

// The library's entry point: its back-end, or nullptr when `version` is not
// the one it was built for.
using VyxPrintBackendEntry = vyx::IPrintBackend* (*)(int version);
inline constexpr const char* kPrintBackendEntry = "vyx_print_backend";
