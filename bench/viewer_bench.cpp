// The long sample monster's sheet ("Thornwood Matriarch", three printed
// pages): laid out on the recording device (goal: at least 500 sheets a
// second) and printed into a PDF file (goal: at most 0.2 s).

#include "platform/testing/recording_dc.h"
#include "platform/ui/print.h"
#include "viewer/beastglass_view.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

bool LoadLongSample(CBeastglassDoc& document) {
    return document.OnOpenDocument(
        (CString(VYX_BUILD_DIR) + "/sample/CD/Samples/Thornwood Matriarch.mon").c_str());
}

void LongSheetOnTheRecordingDevice(benchmark::State& state) {
    CBeastglassDoc document;
    if (!LoadLongSample(document)) {
        state.SkipWithError("the sample monster is missing: build the sample data first");
        return;
    }
    CBeastglassView view(document);
    for (auto _ : state) {
        CRecordingDC dc(CSystemPrinters::PdfMetrics());
        CPrintInfo info;
        view.PrintJob(dc, info);
        benchmark::DoNotOptimize(dc.Records().size());
    }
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
    pdf.outputFile = (folder.path() + "/matriarch.pdf").toLocal8Bit().constData();
    CBeastglassView view(document);
    for (auto _ : state) {
        CPrinterDC printer(pdf);
        CPrintInfo info;
        view.PrintJob(printer, info);
    }
}
BENCHMARK(LongSheetToPdf)->Unit(benchmark::kMillisecond);

} // namespace
