// datagen: builds the CD folder and the empty installed folder from data/,
// and points the programs' profiles at them.
//
//   datagen build --source DATA --cd CD --install INSTALL
//   datagen profile --install INSTALL --cd CD [--program Runeval]

#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "tools/datagen/generator.h"

#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

namespace {

// Every option but --program names a folder, kept whole and made absolute:
// the profile it goes into is read from whatever folder a program starts in.
std::map<std::string, std::string> ParseOptions(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 2; i + 1 < argc; i += 2) {
        if (std::strncmp(argv[i], "--", 2) != 0)
            throw std::runtime_error(std::string("unexpected argument: ") + argv[i]);
        const std::string name = argv[i] + 2;
        std::filesystem::path value = argv[i + 1];
        if (name != "program" && !value.empty())
            value = std::filesystem::absolute(value);
        options[name] = ProgramFormOfSystemName(value.native()).str();
    }
    return options;
}

std::string Required(const std::map<std::string, std::string>& options, const char* name) {
    auto it = options.find(name);
    if (it == options.end() || it->second.empty())
        throw std::runtime_error(std::string("missing --") + name);
    return it->second;
}

int Build(const std::map<std::string, std::string>& options) {
    datagen::Folders folders{Required(options, "source").c_str(), Required(options, "cd").c_str(),
                             Required(options, "install").c_str()};
    datagen::MakeFolders(folders.cd);
    datagen::MakeFolders(folders.install);
    for (datagen::Phase phase : {datagen::Phase::normal, datagen::Phase::late}) {
        for (const auto& generator : datagen::Generators()) {
            if (generator.phase != phase)
                continue;
            try {
                generator.run(folders);
            } catch (const std::exception& error) {
                std::cerr << "datagen: " << generator.name << ": " << error.what() << "\n";
                return 1;
            }
        }
    }
    return 0;
}

void SetIfMissing(CProfile& profile, const char* entry, const std::string& value) {
    if (profile.GetProfileString("Directories", entry).IsEmpty() &&
        !profile.WriteProfileString("Directories", entry, value.c_str()))
        throw std::runtime_error("cannot write the profile " +
                                 Utf8FromCp1252(profile.GetPath().str()));
}

// Writes the folders into the profiles unless they have them already:
// Runeval's installed and CD folders, and Cartolin's pictures folder (the
// CD folder's "Bitmaps") and installed folder.
int Profile(const std::map<std::string, std::string>& options) {
    auto program = options.count("program") ? options.at("program") : std::string("Runeval");
    CProfile profile(program.c_str());
    SetIfMissing(profile, "Install", Required(options, "install"));
    SetIfMissing(profile, "CDROM", Required(options, "cd"));
    CProfile cartolin("Cartolin");
    SetIfMissing(cartolin, "Bitmaps", Required(options, "cd") + "/Bitmaps");
    SetIfMissing(cartolin, "Install", Required(options, "install"));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc >= 2 && std::strcmp(argv[1], "build") == 0)
            return Build(ParseOptions(argc, argv));
        if (argc >= 2 && std::strcmp(argv[1], "profile") == 0)
            return Profile(ParseOptions(argc, argv));
        std::cerr << "usage: datagen build --source DATA --cd CD --install INSTALL\n"
                     "       datagen profile --install INSTALL --cd CD [--program NAME]\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "datagen: " << error.what() << "\n";
        return 1;
    }
}
