// sheetprint: the character sheet of one character file.
//
//   sheetprint FILE --pdf OUT.pdf [--pages A-B]   prints into a PDF file
//   sheetprint FILE --preview                     shows the print preview
//   sheetprint FILE --record [--pages A-B]        lists what each page draws
//   sheetprint --colors                           shows the colour dialog
//
// --cd FOLDER and --install FOLDER name the CD and installed folders (in a
// profile of the tool's own); otherwise the user's profile names them.

#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/diagnostics/snapshot.h"
#include "platform/testing/recording_dc.h"
#include "platform/ui/print.h"
#include "platform/ui/print_preview.h"
#include "records/char_document.h"
#include "sheet/sheet_colors_dialog.h"
#include "sheet/sheet_print_view.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: sheetprint FILE (--pdf OUT.pdf | --preview | --record) "
                         "[--pages A-B] [--cd FOLDER] [--install FOLDER]\n"
                         "       sheetprint --colors\n");
    return 2;
}

// Reads "A-B" into `from` and `to`, which are written only when the whole check succeeds. "3-4"
// gives 3 and 4; "5" has no dash, "0-2" starts below 1 and "4-3" runs backwards, so each is
// refused. Main relies on 0 being refused, as it takes a `from` of 0 to mean that no range was
// given.
bool ParsePages(const std::string& text, UINT& from, UINT& to) {
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos)
        return false;
    // std::stoul throws on text without a number and on one too large: "-4" leaves an empty first
    // half and ends in the catch below. A second minus wraps round instead of throwing, so "3--4"
    // gives a huge `b` that the upper limit refuses.
    try {
        const unsigned long a = std::stoul(text.substr(0, dash));
        const unsigned long b = std::stoul(text.substr(dash + 1));
        if (a < 1 || b < a || b > 0xFFFE)
            return false;
        from = static_cast<UINT>(a), to = static_cast<UINT>(b);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv) {
    // The files and folders keep the system's bytes, whatever their names.
    const std::vector<CString> arguments = vyx::ProgramArguments(argc, argv);
    std::string mode, pages;
    CString file, output, cd, install;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string arg = arguments[i].str();
        const bool hasValue = i + 1 < arguments.size();
        // Checked before the branches below, each of which steps `i` on to take its value, so that
        // `arguments[++i]` can't run past the end. A value is taken as it stands, even when it
        // begins with "--".
        if ((arg == "--pdf" || arg == "--pages" || arg == "--cd" || arg == "--install") &&
            !hasValue)
            return Usage();
        if (arg == "--pdf")
            mode = "pdf", output = arguments[++i];
        else if (arg == "--pages")
            pages = arguments[++i].str();
        else if (arg == "--cd")
            cd = arguments[++i];
        else if (arg == "--install")
            install = arguments[++i];
        else if (arg == "--preview" || arg == "--record" || arg == "--colors")
            mode = arg.substr(2);
        else if (file.IsEmpty() && arg.rfind("--", 0) != 0)
            file = arguments[i];
        else
            return Usage();
    }
    // Only the colour dialog works without a character file.
    if (mode.empty() || (mode != "colors" && file.IsEmpty()))
        return Usage();
    UINT from = 0, to = 0;
    if (!pages.empty() && !ParsePages(pages, from, to)) {
        std::fprintf(stderr, "sheetprint: pages are given as A-B, for example 3-4\n");
        return 2;
    }

    // Qt picks its platform when the QApplication is made, so this has to come first. Printing and
    // recording show no window and run without a display, unless the caller has chosen a platform
    // already.
    if (mode != "preview" && mode != "colors")
        qputenv("QT_QPA_PLATFORM",
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Lives until main returns, and its destructor then removes the folder with the profile in it.
    QTemporaryDir profileFolder;
    if (!cd.IsEmpty() || !install.IsEmpty()) {
        ::setenv("VYX_PROFILE_DIR", QFile::encodeName(profileFolder.path()).constData(), 1);
        // Made after VYX_PROFILE_DIR is set and before the document is opened, so the folders
        // named on the command line are in place when the file is read.
        CProfile profile("Runeval");
        if (!cd.IsEmpty())
            profile.WriteProfileString("Directories", "CDROM", cd);
        if (!install.IsEmpty())
            profile.WriteProfileString("Directories", "Install", install);
    }
    if (mode == "colors") {
        vyx::ScheduleSnapshotFromEnvironment();
        RunSheetColorsDialog();
        return 0;
    }

    CVYXP1Doc document;
    if (!document.OnOpenDocument(file)) {
        std::fprintf(stderr, "sheetprint: cannot read %s\n", vyx::PathAsWritten(file).c_str());
        return 1;
    }
    CSheetPrintView view(document);
    CPrintInfo info;
    // With --pages 3-4 the job is limited to pages 3 to 4; without it the flag stays as CPrintInfo
    // set it.
    if (from) {
        info.m_pPD->m_pd.Flags |= PD_PAGENUMS;
        info.m_pPD->m_pd.nFromPage = from;
        info.m_pPD->m_pd.nToPage = to;
    }
    if (mode == "preview") {
        // Main runs no event loop of its own and returns right after the preview, so the snapshot
        // must be scheduled beforehand.
        vyx::ScheduleSnapshotFromEnvironment();
        view.OnFilePrintPreview();
        return 0;
    }
    if (mode == "pdf") {
        PrintSettings pdf;
        pdf.outputFile = output;
        CPrinterDC printer(pdf);
        if (!printer.IsValid() || !view.PrintJob(printer, info)) {
            std::fprintf(stderr, "sheetprint: cannot write %s\n",
                         vyx::PathAsWritten(output).c_str());
            return 1;
        }
        return 0;
    }
    // The one mode left is "record": the same PrintJob as for a PDF, drawn into a recorder that is
    // given the PDF printer's metrics.
    CRecordingDC recorder(CSystemPrinters::PdfMetrics());
    view.PrintJob(recorder, info);
    // A heading is printed whenever the page number changes, and the printf argument itself stores
    // the new number. Records of pages 3, 3, 4 give two headings. A record that isn't text can
    // still bring its page's heading, though it gets no line.
    UINT page = 0;
    for (const DCRecord& r : recorder.Records()) {
        if (r.page != page)
            std::printf("--- page %u\n", page = r.page);
        if (r.kind == DCRecord::Text)
            std::printf("%6d %7d  %s\n", static_cast<int>(r.logical.left),
                        static_cast<int>(r.logical.top), r.text.c_str());
    }
    return 0;
}
