// Several programs on one data store, for scripts/stress-store.
//
//   store_stress setup ROOT          makes ROOT's folders and profile
//   store_stress work ROOT N         program N adds, saves in place, renames
//                                    and deletes characters until killed
//   store_stress read ROOT           opens every listed character, over and over
//   store_stress check ROOT          checks the store against the logs
//
// Every change is logged in ROOT/logs/work-N.log before it starts ("B")
// and when it ends ("E"), each line written whole with one write, so a
// killed program leaves every line it finished. A record names itself and
// carries the id it was added under; renames keep the id.

#include "platform/core/archive.h"
#include "platform/core/document.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "records/data_store.h"
#include "records/record_store.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

class StressRecord : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_name << m_id << m_stamp;
        else
            ar >> m_name >> m_id >> m_stamp;
    }
    CString m_name;
    CString m_id;
    LONG m_stamp = 0;
};

long long Now() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// One log line per call, written with one write so that a kill never cuts it.
class Log {
public:
    explicit Log(const fs::path& path)
        : m_fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {}
    ~Log() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    void Line(const std::string& text) {
        const std::string line = std::to_string(Now()) + "\t" + text + "\n";
        if (::write(m_fd, line.data(), line.size()) < 0)
            std::perror("log");
    }

private:
    int m_fd;
};

// Every message a store or document shows goes into the log.
class LoggedBoxes : public IMessageBoxService {
public:
    explicit LoggedBoxes(Log& log) : m_log(log) {}
    int Show(const CString& text, const CString&, UINT type) override {
        std::string flat = text.str();
        for (char& c : flat)
            if (c == '\n' || c == '\t')
                c = '|';
        m_log.Line("M\t" + flat);
        return vyx::DefaultButtonResult(type);
    }

private:
    Log& m_log;
};

void UseRoot(const fs::path& root) {
    ::setenv("VYX_PROFILE_DIR", (root / "profile").c_str(), 1);
}

int Setup(const fs::path& root) {
    fs::create_directories(root / "install");
    fs::create_directories(root / "cd");
    fs::create_directories(root / "profile");
    fs::create_directories(root / "logs");
    UseRoot(root);
    CProfile profile("Runeval");
    profile.WriteProfileString("Directories", "Install", vyx::ProgramPath(root / "install"));
    profile.WriteProfileString("Directories", "CDROM", vyx::ProgramPath(root / "cd") + "\\");
    CFileList store(CFileList::kCharacters);
    return store.IsUsable() ? 0 : 1;
}

std::string Bare(const CString& path) {
    return vyx::BaseName(path).str();
}

int Work(const fs::path& root, const std::string& program) {
    UseRoot(root);
    Log log(root / "logs" / ("work-" + program + ".log"));
    vyx::SetMessageBoxes(std::make_shared<LoggedBoxes>(log));
    std::mt19937 random(static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(Now()));
    const std::string prefix = "P" + program + "-" + std::to_string(::getpid()) + "-";
    CFileList store(CFileList::kCharacters);
    log.Line("S\tstarted " + std::to_string(::getpid()));
    for (long n = 0;; ++n) {
        store.ReadAgainIfChanged();
        const int listed = store.GetNames().GetSize();
        const int dice = static_cast<int>(random() % 100);
        if (listed < 8 || dice < 30) {
            StressRecord record;
            record.m_id = (prefix + std::to_string(n)).c_str();
            record.m_name = record.m_id + " v1";
            log.Line("B\tadd\t" + record.m_name.str());
            const CString path = records::AddRecord(record, record.m_name, store);
            log.Line("E\tadd\t" + std::string(path.IsEmpty() ? "fail" : "ok") + "\t" +
                     record.m_name.str() + "\t" + Bare(path));
            continue;
        }
        // An entry another program may change while this one holds it open.
        const int i = static_cast<int>(random() % static_cast<unsigned>(listed));
        const CString name = store.GetNames().GetAt(i);
        const CString path = store.GetFolderPath() + store.GetFileNames().GetAt(i);
        const char* op = dice < 55 ? "save" : dice < 78 ? "rename" : "delete";
        StressRecord record;
        if (!records::OpenRecord(record, name, path)) {
            log.Line("O\t" + name.str() + "\t" + Bare(path)); // gone before it opened
            continue;
        }
        CString newName = name;
        if (op == std::string("rename"))
            newName.Format("%s v%ld", record.m_id.c_str(), n);
        log.Line(std::string("B\t") + op + "\t" + name.str() + "\t" + Bare(path) + "\t" +
                 newName.str());
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20000));
        if (op == std::string("delete")) {
            const BOOL deleted = records::DeleteRecord(store, name, path);
            log.Line(std::string("E\tdelete\t") + (deleted ? "ok" : "fail") + "\t" + name.str() +
                     "\t" + Bare(path));
            continue;
        }
        ++record.m_stamp;
        record.m_name = newName;
        const CString saved = records::SaveRecord(record, record.m_name, store, name, path);
        log.Line(std::string("E\t") + op + "\t" + (saved.IsEmpty() ? "fail" : "ok") + "\t" +
                 record.m_name.str() + "\t" + Bare(saved));
    }
}

// Opens every listed character; one whose file is missing or holds another
// name, and is still so listed in a fresh look, is a fault.
int Read(const fs::path& root) {
    UseRoot(root);
    Log log(root / "logs" / "read.log");
    auto boxes = std::make_shared<LoggedBoxes>(log);
    long reads = 0;
    long faults = 0;
    for (long pass = 0;; ++pass) {
        CFileList store(CFileList::kCharacters);
        for (int i = 0; i < store.GetNames().GetSize(); ++i) {
            const CString name = store.GetNames().GetAt(i);
            const CString path = store.GetFolderPath() + store.GetFileNames().GetAt(i);
            StressRecord record;
            ++reads;
            std::shared_ptr<IMessageBoxService> quiet =
                vyx::SetMessageBoxes(std::make_shared<LoggedBoxes>(log));
            const bool whole = vyx::FileExists(path) && record.OnOpenDocument(path) &&
                               record.m_name.Trim() == CString(name).Trim();
            vyx::SetMessageBoxes(quiet);
            if (whole)
                continue;
            // A change since the index was read explains it only when the
            // entry is gone now.
            CFileList again(CFileList::kCharacters);
            if (again.FindEntry(name, path) < 0)
                continue;
            StressRecord second;
            if (vyx::FileExists(path) && second.OnOpenDocument(path) &&
                second.m_name.Trim() == CString(name).Trim())
                continue;
            ++faults;
            log.Line("X\t" + name.str() + "\t" + Bare(path));
        }
        if (pass % 20 == 0)
            log.Line("R\t" + std::to_string(reads) + "\t" + std::to_string(faults));
    }
}

struct Event {
    long long time;
    char kind; // 'B' or 'E'
    std::string op, result, name, file, newName;
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

int Check(const fs::path& root) {
    UseRoot(root);
    // What the logs say: every entry made (name and file), every entry an
    // operation targeted, and the names of additions that never ended.
    struct Program {
        std::vector<Event> events;
    };
    std::map<std::string, int> counts;
    long bareFailures = 0;
    std::vector<std::string> messages;
    // Per entry (name TAB file): its state by the logs, in time order.
    enum class State { alive, removed, unsure };
    struct Change {
        long long time;
        State state;
    };
    std::map<std::string, std::vector<Change>> changes;
    std::set<std::string> unfinishedNames;
    long restarts = 0;
    for (const auto& file : fs::directory_iterator(root / "logs")) {
        if (file.path().filename().string().rfind("work-", 0) != 0)
            continue;
        std::ifstream in(file.path());
        std::string line;
        std::optional<Event> begun;
        auto unfinished = [&](const Event& b) {
            ++counts["unfinished " + b.op];
            unfinishedNames.insert(b.name);
            unfinishedNames.insert(b.newName);
            if (b.op != "add")
                changes[b.name + "\t" + b.file].push_back({b.time, State::unsure});
        };
        while (std::getline(in, line)) {
            const std::vector<std::string> f = Fields(line);
            if (f.size() < 2)
                continue;
            const long long time = std::atoll(f[0].c_str());
            if (f[1] == "S") {
                if (begun)
                    unfinished(*begun);
                begun.reset();
                ++restarts;
            } else if (f[1] == "M") {
                const std::string text = f.size() > 2 ? f[2] : "";
                if (text == "Failed to save document.")
                    ++bareFailures;
                messages.push_back(text);
            } else if (f[1] == "B" && f.size() >= 4) {
                begun = Event{time,
                              'B',
                              f[2],
                              "",
                              f[3],
                              f.size() > 4 ? f[4] : "",
                              f.size() > 5 ? f[5] : f[3]};
            } else if (f[1] == "E" && f.size() >= 5 && begun) {
                const Event e{time, 'E', f[2], f[3], f[4], f.size() > 5 ? f[5] : "", ""};
                ++counts[e.op + " " + e.result];
                if (e.result == "ok") {
                    if (e.op == "delete" || e.op == "rename" ||
                        (e.op == "save" && e.file != begun->file))
                        changes[begun->name + "\t" + begun->file].push_back(
                            {e.time, State::removed});
                    if (e.op != "delete")
                        changes[e.name + "\t" + e.file].push_back({e.time, State::alive});
                }
                begun.reset();
            }
        }
        if (begun)
            unfinished(*begun);
    }

    // What the store holds.
    CFileList store(CFileList::kCharacters);
    std::map<std::string, int> listed;
    std::map<std::string, int> filesListed;
    long faults = 0;
    auto fault = [&](const std::string& what) {
        ++faults;
        std::printf("FAULT %s\n", what.c_str());
    };
    for (int i = 0; i < store.GetNames().GetSize(); ++i) {
        const std::string name = store.GetNames().GetAt(i).str();
        const std::string file = store.GetFileNames().GetAt(i).str();
        ++listed[name + "\t" + file];
        if (++filesListed[file] == 2)
            fault("duplicated: two entries name the file " + file);
        const CString path = store.GetFolderPath() + file.c_str();
        StressRecord record;
        if (!vyx::FileExists(path))
            fault("listed without its file: " + name + " " + file);
        else if (!record.OnOpenDocument(path) || record.m_name.str() != name)
            fault("the file of " + name + " (" + file + ") holds " + record.m_name.str());
    }
    for (const auto& [entry, times] : listed)
        if (times > 1)
            fault("duplicated entry: " + entry);
    for (auto& [entry, list] : changes) {
        std::sort(list.begin(), list.end(),
                  [](const Change& a, const Change& b) { return a.time < b.time; });
        State state = list.back().state;
        const bool isListed = listed.count(entry) > 0;
        if (state == State::alive && !isListed)
            fault("lost: " + entry);
        if (state == State::removed && isListed)
            fault("listed after its removal ended: " + entry);
    }
    for (const auto& [entry, times] : listed) {
        if (changes.count(entry))
            continue;
        const std::string name = entry.substr(0, entry.find('\t'));
        if (!unfinishedNames.count(name))
            fault("listed by no operation: " + entry);
    }
    // Files no entry names: left by killed changes, taken by the next rebuild.
    long unlisted = 0;
    for (const CString& file : vyx::ListFiles(store.GetFolderPath(), "*.dat"))
        unlisted += filesListed.count(file.str()) == 0;

    long ops = 0;
    for (const auto& [what, n] : counts) {
        std::printf("%-22s %ld\n", what.c_str(), static_cast<long>(n));
        if (what.rfind("unfinished", 0) != 0)
            ops += n;
    }
    std::printf("operations ended       %ld\n", ops);
    std::printf("program starts         %ld\n", restarts);
    std::printf("entries listed         %d\n", store.GetNames().GetSize());
    std::printf("unlisted files         %ld\n", unlisted);
    std::printf("messages               %zu (bare \"Failed to save document.\": %ld)\n",
                messages.size(), bareFailures);
    std::map<std::string, int> distinct;
    for (const std::string& m : messages)
        ++distinct[m];
    for (const auto& [m, n] : distinct)
        std::printf("  %5d  %s\n", n, m.c_str());
    std::printf("faults                 %ld\n", faults);
    return faults == 0 && bareFailures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: store_stress setup|work|read|check ROOT [N]\n");
        return 2;
    }
    const std::string mode = argv[1];
    const fs::path root = argv[2];
    if (mode == "setup")
        return Setup(root);
    if (mode == "work" && argc == 4)
        return Work(root, argv[3]);
    if (mode == "read")
        return Read(root);
    if (mode == "check")
        return Check(root);
    std::fprintf(stderr, "usage: store_stress setup|work|read|check ROOT [N]\n");
    return 2;
}
