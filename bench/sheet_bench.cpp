// The character sheet of "Idris Fallowmere" (a book of 121 spells, three
// history pages and a portrait) into a PDF file. Goal: at most 0.5 s.

#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/ui/print.h"
#include "records/char_document.h"
#include "sheet/sheet_print_view.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void IdrisSheetToPdf(benchmark::State& state) {
    QTemporaryDir folder;
    ::setenv("VYX_PROFILE_DIR", folder.path().toLocal8Bit().constData(), 1);
    const CString cd = CString(VYX_BUILD_DIR) + "/sample/CD";
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "CDROM", cd);
    profile.WriteProfileString("Directories", "Install", folder.path().toLocal8Bit().constData());
    CVYXP1Doc document;
    if (!document.OnOpenDocument((cd + "/Samples/Idris Fallowmere.chr").c_str())) {
        state.SkipWithError("the sample character is missing: build the sample data first");
        return;
    }
    PrintSettings pdf;
    pdf.outputFile = (folder.path() + "/idris.pdf").toLocal8Bit().constData();
    for (auto _ : state) {
        CSheetPrintView view(document);
        CPrinterDC printer(pdf);
        CPrintInfo info;
        view.PrintJob(printer, info);
    }
}
BENCHMARK(IdrisSheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace
