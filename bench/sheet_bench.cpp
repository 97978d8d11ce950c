// The character sheet of "Idris Fallowmere" (a book of 121 spells, three
// history pages and a portrait) into a PDF file. Goal: at most 0.5 s.
// The sheet of a character carrying 300, 3,000 and 30,000 items, twenty to
// a chest, into a PDF file. Goals: 3,000 items at most 0.3 s, and 30,000 at
// most ten times the time of 3,000 (the sheet grows with the list, no faster).

#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/print.h"
#include "platform/ui/qt_text.h"
#include "records/char_document.h"
#include "sheet/sheet_print_view.h"
#include "tests/sheet/carried_chests.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const CString kSampleCd = vyx::testing::ProgramBuildFolder() + "/sample/CD";

// A profile of the benchmark's own naming the sample CD folder and `folder`.
void UseFolders(const QTemporaryDir& folder) {
    ::setenv("VYX_PROFILE_DIR", QFile::encodeName(folder.path()).constData(), 1);
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "CDROM", kSampleCd);
    profile.WriteProfileString("Directories", "Install", ProgramPathOfToolkitName(folder.path()));
}

// The sheet of `document` into a PDF file in `folder`, as often as asked.
void SheetToPdf(benchmark::State& state, const QTemporaryDir& folder, CVYXP1Doc& document) {
    PrintSettings pdf;
    pdf.outputFile = ProgramPathOfToolkitName(folder.path() + "/sheet.pdf");
    for (auto _ : state) {
        CSheetPrintView view(document);
        CPrinterDC printer(pdf);
        CPrintInfo info;
        view.PrintJob(printer, info);
    }
}

void IdrisSheetToPdf(benchmark::State& state) {
    QTemporaryDir folder;
    UseFolders(folder);
    CVYXP1Doc document;
    if (!document.OnOpenDocument((kSampleCd + "/Samples/Idris Fallowmere.chr").c_str())) {
        state.SkipWithError("the sample character is missing: build the sample data first");
        return;
    }
    SheetToPdf(state, folder, document);
}
BENCHMARK(IdrisSheetToPdf)->Unit(benchmark::kMillisecond);

// A character carrying `range(0)` items, twenty to a chest.
void CarriedItemsToPdf(benchmark::State& state) {
    QTemporaryDir folder;
    UseFolders(folder);
    CVYXP1Doc document;
    const int items = static_cast<int>(state.range(0));
    FillChests(document, items / 20, items);
    SheetToPdf(state, folder, document);
}
BENCHMARK(CarriedItemsToPdf)->Arg(300)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
