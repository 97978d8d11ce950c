// The programs that change and read the store during a run.

#include "platform/core/paths.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "records/store_lock.h"
#include "tools/store_stress/log_file.h"
#include "tools/store_stress/op_kind.h"
#include "tools/store_stress/programs.h"
#include "tools/store_stress/snapshot.h"
#include "tools/store_stress/stress_record.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <random>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace stress {

namespace {

// Few names for many records, so that records of one name (namesakes) are
// the rule: a record found by its name alone is found wrongly.
constexpr std::array<const char*, 8> kNames{
    "Arlen Voss", "Brisa Kell", "Corvin Ashe", "Dara Mott",
    "Edric Fane", "Fenna Rook", "Garrow Tull", "Hesta Lume",
};

// One in this many additions is of the name every program adds in the same
// fifth of a second: two programs add one name at once, and only one may
// list it.
constexpr unsigned kContestedOneIn = 3;
constexpr long long kContestNs = 200000000;

// One in this many chances to stop a program in the middle of a save: while
// its record's file is half written, between an addition's steps, between
// a delete's unlisting and its file's removal.
constexpr unsigned kStopOneIn = 250;

// The store hovers around this many entries: large enough for every name
// to have namesakes, small enough that freed file names are taken again.
constexpr int kFewEntries = 12;
constexpr int kManyEntries = 40;

std::string Bare(const CString& path) {
    return path.IsEmpty() ? std::string() : vyx::BaseName(path).str();
}

// What each program holds open, so that another can delete it and make a
// namesake as an editor's record is taken from under it: ROOT/held/N holds
// the entry's name and data-file name (the set-up makes the folder). A
// hold the disk would not take is only a delete less aimed at it.
class HeldEntries {
public:
    HeldEntries(const fs::path& root, const std::string& program)
        : m_folder(root / "held"), m_program(program) {}
    void Hold(const CString& name, const CString& file) {
        const fs::path temporary = m_folder / ("." + m_program);
        std::ofstream(temporary) << name.str() << '\t' << file.str();
        std::error_code error;
        fs::rename(temporary, m_folder / m_program, error);
    }
    void Release() {
        std::error_code error;
        fs::remove(m_folder / m_program, error);
    }
    // The entries other programs hold, as "name TAB file".
    std::vector<std::string> HeldByOthers() const {
        std::vector<std::string> held;
        std::error_code error;
        for (const auto& file : fs::directory_iterator(m_folder, error)) {
            const std::string program = file.path().filename().string();
            std::string line;
            if (program != m_program && program[0] != '.' &&
                std::getline(std::ifstream(file.path()) >> std::ws, line))
                held.push_back(line);
        }
        return held;
    }

private:
    fs::path m_folder;
    std::string m_program;
};

class Worker {
public:
    Worker(const fs::path& root, const std::string& program)
        : m_log(root / "logs" / ("work-" + program + ".log")), m_held(root, program),
          m_random(static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(Now())),
          m_prefix(program + "-" + std::to_string(::getpid()) + "-") {}

    [[noreturn]] void Run();

private:
    OpKind Choose(int listed);
    // The listed entry a change opens: for a delete, one another program
    // holds open when there is one.
    int Pick(OpKind kind);
    // Opens the record of the listed entry `i` into `record`; false (logged)
    // when it is gone or holds another record's name by now.
    bool Open(int i, StressRecord& record, CString& name, CString& path);
    // A new record of `name` added through `store`.
    void Add(CFileList& store, const CString& name);
    // Runs the change holding the folder's lock, logging the store as it
    // stands when the lock is taken and what the change said; returns that.
    std::string RunUnderLock(OpKind kind, CFileList& store, StressRecord& record,
                             const CString& name, const CString& path);
    // What the change said, and the data file it saved in.
    std::pair<std::string, CString> Change(OpKind kind, CFileList& store, StressRecord& record,
                                           const CString& name, const CString& path);
    void MayStop() {
        if (m_random() % kStopOneIn == 0)
            std::raise(SIGKILL);
    }
    bool Coin() { return m_random() % 2 == 0; }
    CString AnyName() { return kNames[m_random() % kNames.size()]; }
    CString NameToAdd() {
        if (m_random() % kContestedOneIn != 0)
            return AnyName();
        return ("Contested " + std::to_string(Now() / kContestNs)).c_str();
    }
    std::string NewStamp() { return m_prefix + "s" + std::to_string(++m_stamps); }

    Log m_log;
    HeldEntries m_held;
    std::mt19937 m_random;
    std::string m_prefix;
    long m_stamps = 0;
    long m_records = 0;
    CFileList m_store{CFileList::kCharacters};
};

void Worker::Run() {
    vyx::SetMessageBoxes(std::make_shared<LoggedBoxes>(m_log));
    CFileList::SetStepObserver([this](CFileList::Step) { MayStop(); });
    m_log.Line({"S", std::to_string(::getpid())});
    for (;;) {
        m_store.ReadAgainIfChanged();
        const OpKind kind = Choose(m_store.GetNames().GetSize());
        if (kind == OpKind::add) {
            // A program that saves through a store of its own, as the update
            // sheet does, claims names from the clock's second again.
            if (Coin()) {
                CFileList fresh(CFileList::kCharacters);
                Add(fresh, NameToAdd());
            } else {
                Add(m_store, NameToAdd());
            }
            continue;
        }
        StressRecord record;
        record.m_midWrite = [this] { MayStop(); };
        CString name;
        CString path;
        if (!Open(Pick(kind), record, name, path))
            continue;
        m_held.Hold(name, vyx::BaseName(path));
        const std::string opened = record.m_stamp.str();
        // A new name of its own half the time, so that a store that refuses a
        // second entry of one name still has renames that go through.
        if (kind == OpKind::rename && Coin())
            record.m_name = ("Renamed " + record.m_id.str() + " " + NewStamp()).c_str();
        else if (kind == OpKind::rename)
            while (record.m_name == name)
                record.m_name = AnyName();
        record.m_stamp = NewStamp().c_str();
        m_log.Line({"B", OpName(kind), name.str(), Bare(path), record.m_id.str(), opened,
                    record.m_name.str(), record.m_stamp.str()});
        // Held open as an editor holds it, now and then for longer.
        const unsigned most = m_random() % 5 == 0 ? 400000 : 20000;
        std::this_thread::sleep_for(std::chrono::microseconds(m_random() % most));
        const std::string result = RunUnderLock(kind, m_store, record, name, path);
        m_held.Release();
        // Deleted and made again at once, as a new record of that name.
        if (kind == OpKind::remove && result == "ok" && Coin()) {
            CFileList fresh(CFileList::kCharacters);
            Add(fresh, name);
        }
    }
}

OpKind Worker::Choose(int listed) {
    if (listed < kFewEntries)
        return OpKind::add;
    const bool many = listed > kManyEntries;
    const int dice = static_cast<int>(m_random() % 100);
    const int adds = many ? 10 : 25;
    if (dice < adds)
        return OpKind::add;
    if (dice < adds + 20)
        return OpKind::save;
    if (dice < adds + 35)
        return OpKind::rename;
    if (dice < adds + 55)
        return OpKind::sheet;
    return OpKind::remove;
}

int Worker::Pick(OpKind kind) {
    if (kind == OpKind::remove)
        for (const std::string& held : m_held.HeldByOthers()) {
            const std::size_t tab = held.find('\t');
            if (tab == std::string::npos)
                continue;
            const CString name = held.substr(0, tab).c_str();
            const int i =
                m_store.FindEntry(name, m_store.GetFolderPath() + held.substr(tab + 1).c_str());
            if (i >= 0)
                return i;
        }
    return static_cast<int>(m_random() % static_cast<unsigned>(m_store.GetNames().GetSize()));
}

bool Worker::Open(int i, StressRecord& record, CString& name, CString& path) {
    name = m_store.GetNames().GetAt(i);
    path = m_store.GetFolderPath() + m_store.GetFileNames().GetAt(i);
    // Another program may have deleted it since the index was read.
    if (records::OpenRecord(record, name, path) && record.m_name == name)
        return true;
    m_log.Line({"O", name.str(), Bare(path)});
    return false;
}

void Worker::Add(CFileList& store, const CString& name) {
    StressRecord record;
    record.m_midWrite = [this] { MayStop(); };
    record.m_id = (m_prefix + std::to_string(++m_records)).c_str();
    record.m_name = name;
    record.m_stamp = NewStamp().c_str();
    m_log.Line({"B", OpName(OpKind::add), "", "", record.m_id.str(), "", record.m_name.str(),
                record.m_stamp.str()});
    RunUnderLock(OpKind::add, store, record, CString(), CString());
}

std::string Worker::RunUnderLock(OpKind kind, CFileList& store, StressRecord& record,
                                 const CString& name, const CString& path) {
    std::string said = "nolock";
    Fields ended{"E", said, "", "same"};
    const records::ChangeOutcome outcome = store.ChangeUnderLock([&] {
        const Snapshot before = TakeSnapshot(store);
        Fields locked{"L", SameLists(store, before) ? "same" : "differs"};
        const Fields listed = before.ToFields();
        locked.insert(locked.end(), listed.begin(), listed.end());
        m_log.Line(locked);
        const auto [result, saved] = Change(kind, store, record, name, path);
        const bool same = SameLists(store, TakeSnapshot(store, false));
        ended = {"E", result, Bare(saved), same ? "same" : "differs"};
        said = result;
        return TRUE;
    });
    outcome.Tell(CDocument::kFailedToSave);
    // Logged once the lock is released: the boxes the change asked for are
    // shown then, and the check counts those before its end as its own.
    m_log.Line(ended);
    return said;
}

// The check's probe (STRESS_PROBE=entry-delete): deletes ask only whether
// the entry is listed, not whether its file still holds the record that
// was read; the check must find the records of others this removes.
bool DeletesByEntryAlone() {
    static const bool probe = [] {
        const char* chosen = std::getenv("STRESS_PROBE");
        return chosen && std::string(chosen) == "entry-delete";
    }();
    return probe;
}

std::pair<std::string, CString> Worker::Change(OpKind kind, CFileList& store, StressRecord& record,
                                               const CString& name, const CString& path) {
    auto saved = [](const CString& at) {
        return std::pair<std::string, CString>(at.IsEmpty() ? "fail" : "ok", at);
    };
    switch (kind) {
    case OpKind::add:
        return saved(records::AddRecord(record, record.m_name, store));
    case OpKind::save:
    case OpKind::rename:
        return saved(records::SaveRecord(record, record.m_name, store, name, path));
    case OpKind::sheet:
        // As the update sheet saves a character it opened: over its entry
        // while that stands; else, a namesake is replaced only when the user
        // says so (the question's default is No), or the record is added.
        switch (records::SaveOverEntry(record, store, name, path)) {
        case records::OverEntry::saved:
            return {"ok", path};
        case records::OverEntry::failed:
            return {"fail", CString()};
        case records::OverEntry::replaced:
            return {"declined", CString()}; // said, with everything kept
        case records::OverEntry::gone:
            break;
        }
        if (store.NameExists(name))
            return {"declined", CString()};
        {
            const CString added = records::AddRecord(record, name, store);
            return {added.IsEmpty() ? "fail" : "added", added};
        }
    case OpKind::remove: {
        if (DeletesByEntryAlone()) {
            if (store.FindEntry(name, path) < 0)
                return {"gone", CString()};
            return {store.RemoveEntryAndFile(name, path) ? "ok" : "fail", CString()};
        }
        // As a list's line deletes: only while the file holds what was read.
        bool gone = false;
        const BOOL deleted =
            records::DeleteRecord(store, records::LineOf(record, name), [&gone] { gone = true; });
        return {deleted ? "ok" : gone ? "gone" : "fail", CString()};
    }
    }
    return {"fail", CString()};
}

} // namespace

int Work(const fs::path& root, const std::string& program) {
    UseRoot(root);
    Worker(root, program).Run();
}

// The check's probe (STRESS_PROBE=unchecked-read): the reader opens a
// line's file without asking the store whether the line still stands, as
// the reader did before; the check must find what it shows.
bool ReadsWithoutLineCheck() {
    const char* chosen = std::getenv("STRESS_PROBE");
    return chosen && std::string(chosen) == "unchecked-read";
}

int Read(const fs::path& root) {
    UseRoot(root);
    Log log(root / "logs" / "read.log");
    vyx::SetMessageBoxes(std::make_shared<LoggedBoxes>(log));
    const bool checksLines = !ReadsWithoutLineCheck();
    std::mt19937 random(static_cast<unsigned>(::getpid()) ^ static_cast<unsigned>(Now()));
    long opens = 0;
    long others = 0;
    auto told = std::chrono::steady_clock::now();
    for (;;) {
        // The list opens over the store and stays a while, its lines opened
        // one after another as a user clicks them; a line that showed what
        // is gone fills it again, as the programs' lists are filled.
        CFileList store(CFileList::kCharacters);
        std::vector<records::ListedEntry> lines = records::ListedEntries(store);
        const auto fillAgain = [&] { lines = records::ListedEntries(store); };
        const auto closes =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % 2000);
        for (std::size_t i = 0; !lines.empty() && std::chrono::steady_clock::now() < closes; ++i) {
            const records::ListedEntry line = lines[i % lines.size()];
            ++opens;
            const CString path =
                checksLines ? records::ListedPath(store, line, fillAgain) : line.path;
            StressRecord record;
            if (path.IsEmpty() || !records::OpenRecord(record, line.name, path))
                continue; // said, in the store's words or the open's
            if (CString(record.m_name).Trim() != CString(line.name).Trim()) {
                ++others;
                log.Line({"X", line.name.str(), Bare(line.path), record.m_name.str()});
            }
        }
        if (std::chrono::steady_clock::now() - told >= std::chrono::seconds(1)) {
            log.Line({"R", std::to_string(opens), std::to_string(others)});
            told = std::chrono::steady_clock::now();
        }
    }
}

int WriteIndexInPlace(const fs::path& root) {
    UseRoot(root);
    const CFileList store(CFileList::kCharacters);
    const std::string index = vyx::NativePath(store.GetIndexPath()).string();
    for (;;) {
        {
            const records::StoreLock lock(store.GetFolderPath(),
                                          store.GetFolderPath() + "index.lck");
            std::vector<BYTE> bytes;
            if (lock.IsHeld() && vyx::ReadWholeFile(store.GetIndexPath(), bytes)) {
                const int fd = ::open(index.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
                const std::size_t half = bytes.size() / 2;
                if (fd >= 0 && ::write(fd, bytes.data(), half) >= 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(3));
                    [[maybe_unused]] const ssize_t rest =
                        ::write(fd, bytes.data() + half, bytes.size() - half);
                }
                if (fd >= 0)
                    ::close(fd);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace stress
