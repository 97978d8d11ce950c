// The narrator's speech on the main screen: the sounds, synthesised from the
// texts in data/narration with espeak-ng when it is installed (silent sounds
// of about the same length otherwise), and the scripts whose steps are timed
// to those sounds. Both go into the CD folder's Wizard folder.

#include "kit/narrator_frames.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "tools/datagen/generator.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <set>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Little-endian values appended to a file being built.
void Append16(std::vector<BYTE>& out, unsigned v) {
    out.push_back(static_cast<BYTE>(v));
    out.push_back(static_cast<BYTE>(v >> 8));
}
void Append32(std::vector<BYTE>& out, unsigned v) {
    Append16(out, v & 0xFFFF);
    Append16(out, v >> 16);
}

constexpr int kFrameMillis = 67; // the player shows one frame per 67 ms
constexpr int kSampleRate = 22050;

struct Step {
    int code = 0;
    int x = 0;
    int y = 0;
    bool fill = false;
};
struct Entry {
    std::string sound;
    std::string text;
    std::vector<Step> steps;
};
struct Script {
    std::string name;
    std::vector<Entry> entries;
};

int GestureCode(const std::string& name, const std::string& where) {
    for (const NarratorGestureCode& gesture : kNarratorGestureCodes) {
        if (name == gesture.name)
            return gesture.code;
    }
    throw std::runtime_error(where + ": unknown gesture " + name);
}

int GestureMillis(int code) {
    for (const NarratorGestureCode& gesture : kNarratorGestureCodes) {
        if (gesture.code == code)
            return NarratorSetFrameCount(gesture.set) * kFrameMillis;
    }
    return 0;
}

std::vector<Script> ReadScripts(const CString& path) {
    std::ifstream in(vyx::NativePath(path));
    if (!in)
        throw std::runtime_error("cannot read " + datagen::Shown(path));
    std::vector<Script> scripts;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string where = datagen::Shown(path) + ":" + std::to_string(number);
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        if (keyword == "script") {
            scripts.emplace_back();
            words >> scripts.back().name;
            continue;
        }
        if (scripts.empty())
            throw std::runtime_error(where + ": " + keyword + " before any script");
        Script& script = scripts.back();
        if (keyword == "sound") {
            script.entries.emplace_back();
            words >> script.entries.back().sound;
            continue;
        }
        if (script.entries.empty())
            throw std::runtime_error(where + ": " + keyword + " before any sound");
        Entry& entry = script.entries.back();
        if (keyword == "say") {
            std::getline(words >> std::ws, entry.text);
        } else if (keyword == "step" || keyword == "fill") {
            std::string gesture;
            Step step;
            if (!(words >> gesture >> step.x >> step.y))
                throw std::runtime_error(where + ": expected a gesture, x and y");
            step.code = GestureCode(gesture, where);
            step.fill = keyword == "fill";
            entry.steps.push_back(step);
        } else {
            throw std::runtime_error(where + ": unknown keyword " + keyword);
        }
    }
    return scripts;
}

void WriteSilentWave(const CString& path, int millis) {
    auto samples = static_cast<unsigned>(static_cast<long long>(kSampleRate) * millis / 1000);
    std::vector<BYTE> wav;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    Append32(wav, 36 + samples * 2);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Append32(wav, 16);
    Append16(wav, 1); // PCM
    Append16(wav, 1); // mono
    Append32(wav, kSampleRate);
    Append32(wav, kSampleRate * 2);
    Append16(wav, 2);
    Append16(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    Append32(wav, samples * 2);
    wav.resize(wav.size() + samples * 2, 0);
    datagen::WriteBytes(path, wav);
}

// The length of a PCM wave file in milliseconds.
int WaveMillis(const CString& path) {
    std::vector<BYTE> bytes;
    if (!vyx::ReadWholeFile(path, bytes) || bytes.size() < 12 ||
        std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        throw std::runtime_error("not a wave file: " + datagen::Shown(path));
    auto get32 = [&](std::size_t at) {
        return static_cast<unsigned>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                     (bytes[at + 3] << 24));
    };
    unsigned byteRate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        unsigned size = get32(at + 4);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && at + 16 <= bytes.size())
            byteRate = get32(at + 16);
        if (std::memcmp(bytes.data() + at, "data", 4) == 0 && byteRate != 0) {
            // espeak-ng writing to a file may leave the size open: take what is there.
            std::size_t available = bytes.size() - at - 8;
            std::size_t data = size < available ? size : available;
            return static_cast<int>(data * 1000 / byteRate);
        }
        at += 8 + size + (size & 1);
    }
    throw std::runtime_error("no sound data in " + datagen::Shown(path));
}

bool HaveSpeech() {
    static const bool have = std::system("command -v espeak-ng >/dev/null 2>&1") == 0;
    return have;
}

// Has espeak-ng read `text` into the wave file `wave`. The paths go to it
// as arguments of their own, with no shell between, so a folder of any name
// (an apostrophe, a "$") reaches it whole.
bool Speak(const std::filesystem::path& text, const std::filesystem::path& wave) {
    std::vector<std::string> arguments = {"espeak-ng",   "-v", "en-gb",      "-s",
                                          "150",         "-p", "35",         "-f",
                                          text.native(), "-w", wave.native()};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = ::posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    if (started != 0)
        return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A silent stand-in lasts about as long as the words would take to say.
int EstimatedMillis(const std::string& text) {
    std::istringstream words(text);
    int count = 0;
    for (std::string word; words >> word;)
        ++count;
    return 600 + count * 380;
}

void WriteSound(const CString& folder, const Entry& entry) {
    CString path = folder + "/" + entry.sound.c_str();
    if (HaveSpeech()) {
        CString textPath = path + ".txt";
        {
            std::ofstream text(vyx::NativePath(textPath));
            text << entry.text << "\n";
        }
        const bool spoken = Speak(vyx::NativePath(textPath), vyx::NativePath(path));
        vyx::DeleteFile(vyx::FilePath::FromProgramForm(textPath));
        if (spoken && vyx::FileExists(path))
            return;
    }
    WriteSilentWave(path, EstimatedMillis(entry.text));
}

// The steps of an entry, with its fill steps repeated until they last as
// long as the sound.
std::vector<Step> TimedSteps(const Entry& entry, int soundMillis) {
    int fixed = 0, fills = 0;
    for (const Step& step : entry.steps) {
        if (step.fill)
            ++fills;
        else
            fixed += GestureMillis(step.code);
    }
    std::vector<Step> steps;
    for (const Step& step : entry.steps) {
        if (!step.fill) {
            steps.push_back(step);
            continue;
        }
        int share = (soundMillis - fixed) / fills;
        int length = GestureMillis(step.code);
        int repeats = length > 0 && share > 0 ? (share + length - 1) / length : 1;
        steps.insert(steps.end(), static_cast<std::size_t>(repeats), step);
    }
    return steps;
}

// Writes a script file: the entry count, each entry as an object array of
// schema 0 with its steps as objects of class "CScriptOb" (schema 92).
void WriteScript(const CString& path, const std::vector<std::vector<Step>>& entries) {
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
        throw std::runtime_error("cannot write " + datagen::Shown(path));
    CArchive ar(&file, CArchive::store);
    WORD next = 1, arrayClass = 0, stepClass = 0;
    auto newObject = [&](WORD& classNumber, const char* name, WORD schema) {
        if (classNumber == 0) {
            auto length = static_cast<WORD>(std::strlen(name));
            ar << CArchive::kNewClassTag << schema << length;
            ar.Write(name, length);
            classNumber = next++;
        } else {
            ar << static_cast<WORD>(CArchive::kClassTag | classNumber);
        }
        ++next;
    };
    ar.WriteCount(static_cast<DWORD>(entries.size()));
    for (const auto& steps : entries) {
        newObject(arrayClass, "CObArray", 0);
        ar.WriteCount(static_cast<DWORD>(steps.size()));
        for (const Step& step : steps) {
            newObject(stepClass, "CScriptOb", 92);
            ar << step.code << step.x << step.y;
        }
    }
    ar.Close();
    file.Close();
}

void WriteNarration(const datagen::Folders& folders) {
    CString wizard = folders.cd + "/Wizard";
    datagen::MakeFolders(wizard);
    // Every text of the narration folder holds the scripts of one window or more.
    const CString sources = folders.source + "/narration";
    std::vector<Script> scripts;
    for (const CString& name : vyx::ListFiles(sources, "*.txt"))
        for (Script& script : ReadScripts(sources + "/" + name))
            scripts.push_back(std::move(script));
    // The sounds first: an entry without words plays a sound another entry says.
    std::set<std::string> said;
    for (const Script& script : scripts)
        for (const Entry& entry : script.entries)
            if (!entry.text.empty() && said.insert(entry.sound).second)
                WriteSound(wizard, entry);
    for (const Script& script : scripts) {
        std::vector<std::vector<Step>> entries;
        for (const Entry& entry : script.entries) {
            if (!said.contains(entry.sound))
                throw std::runtime_error(script.name + ": nobody says " + entry.sound);
            entries.push_back(TimedSteps(entry, WaveMillis(wizard + "/" + entry.sound.c_str())));
        }
        WriteScript(wizard + "/" + script.name.c_str(), entries);
    }
}

datagen::RegisterGenerator registerNarration("narration sounds and scripts", WriteNarration);

} // namespace
