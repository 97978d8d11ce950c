// npcgen: non-player characters made as the NPC dialog makes them, each
// written as a character file.
//
//   npcgen RACE CLASS LEVELS COUNT SEED OUT_FOLDER [--cd FOLDER] [--install FOLDER]
//          [--pdf FILE]
//
// RACE and CLASS are the dialog's texts ("Human", "Fighter/Mage"); a Human
// of several classes is a dual class. LEVELS are the classes' levels joined
// by commas, set in turn as the dialog's level boxes set them (a multi-class
// character's later levels are brought into line with the last one set).
// The generator is seeded once with SEED, so one seed gives the same files;
// the files are OUT_FOLDER/npc-1.chr, npc-2.chr, ... --cd and --install name
// the folders whose catalogue the items and memorised spells come from (in a
// profile of the tool's own, in a new temporary folder), read once for all
// the NPCs; without them no item is carried and no spell memorised. --pdf
// prints the NPCs, as the library prints them, into FILE.

#include "npc/generator/npc_generator.h"
#include "npc/npc_print_view.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/core/random.h"
#include "platform/ui/print.h"
#include "records/char_document.h"
#include "tools/npcgen/temporary_profile.h"

#include <QApplication>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: npcgen RACE CLASS LEVELS COUNT SEED OUT_FOLDER "
                         "[--cd FOLDER] [--install FOLDER] [--pdf FILE]\n");
    return 2;
}

// Without the program's folders there is no catalogue to copy items from.
class NoCatalogue : public npc::INPCCatalogue {
public:
    const CID* Find(int, const CString&) const override { return nullptr; }
};

// The list of files written could not be written out. A pipe read no more
// says nothing: its signal ends the tool (TemporaryProfile), as it ends any
// program that writes into one.
int OutputFailed() {
    if (errno != EPIPE)
        std::fprintf(stderr, "npcgen: cannot write the list of files: %s\n", std::strerror(errno));
    return 1;
}

bool ParseLevels(const std::string& text, std::vector<int>& levels) {
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, ',');) {
        char* end = nullptr;
        const long level = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end != '\0')
            return false;
        levels.push_back(static_cast<int>(level));
    }
    return !levels.empty();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 7 || argc % 2 == 0)
        return Usage();
    const CString race = argv[1], classText = argv[2];
    std::vector<int> levels;
    const int count = std::atoi(argv[4]);
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10));
    // The folders and files keep the system's bytes, whatever their names.
    const std::vector<CString> arguments = vyx::ProgramArguments(argc, argv);
    const CString out = arguments[5];
    CString cd, install, pdf;
    for (std::size_t i = 6; i + 1 < arguments.size(); i += 2) {
        const CString& option = arguments[i];
        if (option == "--cd")
            cd = arguments[i + 1];
        else if (option == "--install")
            install = arguments[i + 1];
        else if (option == "--pdf")
            pdf = arguments[i + 1];
        else
            return Usage();
    }
    if (!ParseLevels(argv[3], levels) || count < 1)
        return Usage();
    // A folder that is not there would give NPCs without their gear.
    for (const CString& folder : {cd, install})
        if (!folder.IsEmpty() && !vyx::FolderExists(folder)) {
            std::fprintf(stderr, "npcgen: the folder %s is not there\n",
                         vyx::PathAsWritten(folder).c_str());
            return 2;
        }
    TemporaryProfile temporaryProfile;
    if (!cd.IsEmpty() || !install.IsEmpty()) {
        if (!temporaryProfile.Create())
            return 1;
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "CDROM", cd);
        profile.WriteProfileString("Directories", "Install", install);
    }
    std::error_code made;
    std::filesystem::create_directories(vyx::NativePath(out), made);
    std::unique_ptr<QApplication> app;
    if (!pdf.IsEmpty()) {
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
    const std::shared_ptr<const npc::INPCCatalogue> catalogue =
        cd.IsEmpty() && install.IsEmpty() ? std::make_shared<NoCatalogue>()
                                          : npc::MakeItemCatalogue();

    vyx::SeedRandom(seed);
    std::vector<std::unique_ptr<CCharRecord>> printed;
    for (int n = 1; n <= count; ++n) {
        npc::CNPCGenerator generator;
        generator.SetCatalogue(catalogue);
        generator.ReadRace(race);
        generator.ParseClass(classText);
        generator.m_bDualClass = race == "Human" && generator.m_nClassCount > 1 ? 1 : 0;
        if (static_cast<int>(levels.size()) != generator.m_nClassCount) {
            std::fprintf(stderr, "npcgen: %d levels for %d classes\n",
                         static_cast<int>(levels.size()), generator.m_nClassCount);
            return 2;
        }
        for (int k = 1; k <= generator.m_nClassCount; ++k) {
            generator.Level(k) = levels[static_cast<std::size_t>(k - 1)];
            if (k <= 3 && !generator.m_bDualClass)
                generator.ComputeExperience(k);
        }
        if (!generator.LevelsInRange()) {
            std::fprintf(stderr, "npcgen: a level lies outside its range (1-20; 2-20 for a "
                                 "dual class's earlier classes)\n");
            return 2;
        }
        generator.Generate();
        CVYXP1Doc document;
        generator.StoreToRecord(document.GetCharRecord(), document.GetClassGroupFlags());
        const std::filesystem::path file =
            vyx::PathAsWritten(out) / ("npc-" + std::to_string(n) + ".chr");
        if (!document.OnSaveDocument(vyx::ProgramPath(file).c_str())) {
            std::fprintf(stderr, "npcgen: cannot write %s\n", file.c_str());
            return 1;
        }
        if (std::printf("%s\n", file.c_str()) < 0)
            return OutputFailed();
        if (!pdf.IsEmpty()) {
            printed.push_back(std::make_unique<CCharRecord>());
            printed.back()->CopyFrom(document.GetCharRecord());
        }
    }
    if (!pdf.IsEmpty()) {
        std::vector<const CCharRecord*> records;
        for (const auto& record : printed)
            records.push_back(record.get());
        CNPCPrintView view(records);
        CPrintInfo info;
        PrintSettings settings;
        settings.outputFile = pdf;
        CPrinterDC printer(settings);
        if (!printer.IsValid() || !view.PrintJob(printer, info)) {
            std::fprintf(stderr, "npcgen: cannot write %s\n", vyx::PathAsWritten(pdf).c_str());
            return 1;
        }
    }
    if (std::fflush(stdout) != 0)
        return OutputFailed();
    return 0;
}
