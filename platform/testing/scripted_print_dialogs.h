#pragma once
// Printers for tests: the print dialog is answered from a script (a page
// range or all pages, or Cancel), the default printer is a recording device
// of the given metrics (300 dpi, a printable area of 2400 x 3150 by
// default), and every device handed out stays here for the test to read.
// A print dialog nobody expected fails the test.

#include "platform/testing/recording_dc.h"
#include "platform/ui/print.h"

#include <memory>
#include <vector>

class ScriptedPrintDialogs {
public:
    static PrinterMetrics Sheet300Dpi();
    explicit ScriptedPrintDialogs(const PrinterMetrics& metrics = Sheet300Dpi());
    ~ScriptedPrintDialogs();
    ScriptedPrintDialogs(const ScriptedPrintDialogs&) = delete;
    ScriptedPrintDialogs& operator=(const ScriptedPrintDialogs&) = delete;

    // Answers of the next print dialogs.
    ScriptedPrintDialogs& PrintAll();
    ScriptedPrintDialogs& PrintPages(UINT from, UINT to);
    ScriptedPrintDialogs& Cancel();
    // All pages into the PDF file `path`, on the system's PDF printer (its
    // job gets no recording device), on that paper ("": Letter), turned
    // when `landscape`.
    ScriptedPrintDialogs& PrintToPdf(const CString& path, const char* paper = "",
                                     bool landscape = false);
    // The devices handed out from now on cannot start that page (from 1).
    ScriptedPrintDialogs& FailPage(UINT page);
    // The answer of the next Print Setup: that printer ("": PDF files) and
    // paper, turned when `landscape`.
    ScriptedPrintDialogs& SetUp(const char* printer, const char* paper, bool landscape = false);

    const std::vector<PrintDialogRequest>& Requests() const;
    // The devices handed out, in order.
    const std::vector<std::shared_ptr<CRecordingDC>>& Devices() const;
    CRecordingDC* LastDevice() const;
    // The printers the devices were made for, in order.
    const std::vector<PrintSettings>& Printers() const;

private:
    class Service;
    std::shared_ptr<Service> m_service;
    std::shared_ptr<IPrintDialogService> m_previous;
};
