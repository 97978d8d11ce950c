/*
 * Plays the printing service for tests, with one queue of answers for print dialogs and another
 * for print setups. Code under test asks for a dialog, then for a device for the chosen printer;
 * requests, printers and recording devices are kept in order for the test to read. An empty queue
 * fails the test and answers Cancel, and entries left over are reported on destruction.
 */
#include "platform/testing/scripted_print_dialogs.h"

#include "platform/core/message_box.h"

#include <deque>
#include <gtest/gtest.h>
#include <optional>

class ScriptedPrintDialogs::Service : public IPrintDialogService {
public:
    int Run(const PrintDialogRequest& request, PrintDialogAnswer& answer) override {
        requests.push_back(request);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected print dialog: " << request.documentName.str();
            return IDCANCEL;
        }
        std::optional<PrintDialogAnswer> next = answers.front();
        answers.pop_front();
        // An entry without an answer stands for Cancel and leaves the caller's `answer` unchanged.
        if (!next)
            return IDCANCEL;
        answer = *next;
        return IDOK;
    }
    PrintSettings DefaultPrinter() override {
        PrintSettings printer;
        printer.printerName = "Recorder";
        return printer;
    }
    // The same metrics hold for every printer, whatever its settings.
    PrinterMetrics Metrics(const PrintSettings&) override { return metrics; }
    std::shared_ptr<CDC> CreateDC(const PrintSettings& printer) override {
        // Noted before the PDF case branches off, so a PDF printer is listed here but has no entry
        // in `devices`. The two lists can thus differ in length, and an index in one need not fit
        // the other.
        printers.push_back(printer);
        if (printer.IsPdf())
            return CSystemPrinters().CreateDC(printer);
        // Ownership is shared with the caller, so the records can still be read after the print
        // job has dropped its device.
        devices.push_back(std::make_shared<CRecordingDC>(metrics));
        // The page number is copied into the device now; a later change reaches only devices made
        // after it.
        devices.back()->FailPage(failPage);
        return devices.back();
    }

    int RunSetup(PrintSettings& printer) override {
        if (setups.empty()) {
            ADD_FAILURE() << "unexpected print setup";
            return IDCANCEL;
        }
        // Unlike the print dialogs, a scripted setup has no entry for Cancel: each one ends in OK
        // and replaces all the settings.
        printer = setups.front();
        setups.pop_front();
        return IDOK;
    }

    PrinterMetrics metrics;
    UINT failPage = 0;
    std::deque<PrintSettings> setups;
    std::vector<PrintSettings> printers;
    std::deque<std::optional<PrintDialogAnswer>> answers;
    std::vector<PrintDialogRequest> requests;
    std::vector<std::shared_ptr<CRecordingDC>> devices;
};

// At 300 dpi, 2550 x 3300 is a sheet of 8.5 by 11 inches. The offset of 75 is a quarter inch on
// each side, which leaves 2550 - 2 * 75 = 2400 by 3300 - 2 * 75 = 3150; these numbers must be
// changed together.
PrinterMetrics ScriptedPrintDialogs::Sheet300Dpi() {
    PrinterMetrics m;
    m.dpiX = m.dpiY = 300;
    m.paperWidth = 2550, m.paperHeight = 3300;
    m.printableWidth = 2400, m.printableHeight = 3150;
    m.offsetX = m.offsetY = 75;
    return m;
}

ScriptedPrintDialogs::ScriptedPrintDialogs(const PrinterMetrics& metrics)
    : m_service(std::make_shared<Service>()) {
    // Set before the service is installed, so no caller can see empty metrics.
    m_service->metrics = metrics;
    m_previous = vyx::SetPrintDialogs(m_service);
}

ScriptedPrintDialogs::~ScriptedPrintDialogs() {
    vyx::SetPrintDialogs(m_previous);
    // Both queues are checked, each with a failure of its own.
    if (!m_service->answers.empty())
        ADD_FAILURE() << m_service->answers.size() << " expected print dialog(s) never shown";
    if (!m_service->setups.empty())
        ADD_FAILURE() << m_service->setups.size() << " expected print setup(s) never shown";
}

ScriptedPrintDialogs& ScriptedPrintDialogs::PrintAll() {
    PrintDialogAnswer answer;
    answer.printer.printerName = "Recorder";
    m_service->answers.emplace_back(answer);
    return *this;
}

// The bounds are passed on as given, with no check of their order or range.
ScriptedPrintDialogs& ScriptedPrintDialogs::PrintPages(UINT from, UINT to) {
    PrintDialogAnswer answer;
    answer.printer.printerName = "Recorder";
    answer.pageRange = true;
    answer.fromPage = from;
    answer.toPage = to;
    m_service->answers.emplace_back(answer);
    return *this;
}

ScriptedPrintDialogs& ScriptedPrintDialogs::Cancel() {
    m_service->answers.emplace_back(std::nullopt);
    return *this;
}

// Sets an output file and leaves the printer's name at its default.
ScriptedPrintDialogs& ScriptedPrintDialogs::PrintToPdf(const CString& path, const char* paper,
                                                       bool landscape) {
    PrintDialogAnswer answer;
    answer.printer.outputFile = path;
    answer.printer.paper = paper;
    answer.printer.landscape = landscape;
    m_service->answers.emplace_back(answer);
    return *this;
}

const std::vector<PrintDialogRequest>& ScriptedPrintDialogs::Requests() const {
    return m_service->requests;
}

const std::vector<std::shared_ptr<CRecordingDC>>& ScriptedPrintDialogs::Devices() const {
    return m_service->devices;
}

// One value serves all later devices until the next call; 0 makes them print every page again.
ScriptedPrintDialogs& ScriptedPrintDialogs::FailPage(UINT page) {
    m_service->failPage = page;
    return *this;
}

// Null until a recording device is made; a PDF job does not change the result. The service keeps
// the device alive, so the bare pointer should not be kept beyond this object.
CRecordingDC* ScriptedPrintDialogs::LastDevice() const {
    return m_service->devices.empty() ? nullptr : m_service->devices.back().get();
}

// Setups wait in their own queue, so their order relative to the scripted print dialogs is not
// checked.
ScriptedPrintDialogs& ScriptedPrintDialogs::SetUp(const char* printer, const char* paper,
                                                  bool landscape) {
    PrintSettings settings;
    settings.printerName = printer;
    settings.paper = paper;
    settings.landscape = landscape;
    m_service->setups.push_back(settings);
    return *this;
}

const std::vector<PrintSettings>& ScriptedPrintDialogs::Printers() const {
    return m_service->printers;
}
