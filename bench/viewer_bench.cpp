// The long sample monster's sheet ("Thornwood Matriarch", three printed
// pages): laid out on the recording device (goal: at least 500 sheets a
// second) and printed into a PDF file (goal: at most 0.2 s).

#include "platform/testing/recording_dc.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/print.h"
#include "platform/ui/qt_text.h"
#include "viewer/beastglass_view.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Passes on what OnOpenDocument reports, so that a missing sample ends either benchmark with an
// error before the view is built.
bool LoadLongSample(CBeastglassDoc& document) {
    return document.OnOpenDocument(
        (vyx::testing::ProgramBuildFolder() + "/sample/CD/Samples/Thornwood Matriarch.mon")
            .c_str());
}

void LongSheetOnTheRecordingDevice(benchmark::State& state) {
    CBeastglassDoc document;
    if (!LoadLongSample(document)) {
        state.SkipWithError("the sample monster is missing: build the sample data first");
        return;
    }
    CBeastglassView view(document);
    for (auto _ : state) {
        // A new device for each pass keeps one sheet's records from piling up on the last one's;
        // the document and the view are built once, outside the timing.
        CRecordingDC dc(CSystemPrinters::PdfMetrics());
        CPrintInfo info;
        view.PrintJob(dc, info);
        benchmark::DoNotOptimize(dc.Records().size());
    }
    // One pass is one sheet, so the items per second compare directly with the goal of 500.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LongSheetOnTheRecordingDevice)->UseRealTime()->Unit(benchmark::kMicrosecond);

void LongSheetToPdf(benchmark::State& state) {
    CBeastglassDoc document;
    if (!LoadLongSample(document)) {
        state.SkipWithError("the sample monster is missing: build the sample data first");
        return;
    }
    QTemporaryDir folder;
    PrintSettings pdf;
    // Each pass prints to this same path; the folder and the PDF go when `folder` leaves scope.
    pdf.outputFile = ProgramPathOfToolkitName(folder.path() + "/matriarch.pdf");
    CBeastglassView view(document);
    for (auto _ : state) {
        // Built and destroyed inside the loop, so a pass's time covers both besides the printing.
        CPrinterDC printer(pdf);
        CPrintInfo info;
        view.PrintJob(printer, info);
    }
}
BENCHMARK(LongSheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace
