// The check at the end of a run: the changes in the order they took the
// folder's lock, each judged against the store as the next one found it.

#include "platform/core/paths.h"
#include "records/data_store.h"
#include "tools/store_stress/failure_text.h"
#include "tools/store_stress/judge.h"
#include "tools/store_stress/log_reader.h"
#include "tools/store_stress/programs.h"
#include "tools/store_stress/reader_verdict.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace stress {

namespace {

// Counts and a few examples of each kind of finding.
class Findings {
public:
    void Add(const std::string& kind, const std::string& text) {
        if (++m_counts[kind] <= kShown)
            std::printf("FAULT %-11s %s\n", kind.c_str(), text.c_str());
    }
    long Total() const {
        long total = 0;
        for (const auto& [kind, n] : m_counts)
            total += n;
        return total;
    }
    void Print() const {
        for (const auto& [kind, n] : m_counts)
            std::printf("  %-20s %ld\n", kind.c_str(), n);
    }

private:
    static constexpr long kShown = 20;
    std::map<std::string, long> m_counts;
};

// How often the run made the cases the store must get right.
struct Exercised {
    long namesakeTookFile = 0; // the entry's file holds another record of its name
    long entryGone = 0;        // the entry is not listed any more
    std::size_t mostNamesakes = 0;

    void Count(const Op& op) {
        std::map<std::string, std::size_t> byName;
        for (const Entry& e : op.atLock.entries)
            mostNamesakes = std::max(mostNamesakes, ++byName[e.name]);
        if (op.kind == OpKind::add)
            return;
        const Entry* entry = op.atLock.Find(op.file);
        if (!entry)
            ++entryGone;
        else if (entry->name == op.name && entry->id != op.id)
            ++namesakeTookFile;
    }
};

// A report with its quoted names and its paths left out, so that reports
// of one kind are counted together.
std::string WithoutNames(const std::string& text) {
    static const std::regex kQuoted("\"[^\"]*\"");
    // A path ends at a blank or a paragraph's mark.
    static const std::regex kPath("[^ |]*[/\\\\][^ |]*\\.dat");
    return std::regex_replace(std::regex_replace(text, kQuoted, "\"...\""), kPath, "FILE");
}

// How many reports of each kind.
void PrintDistinct(const std::vector<std::string>& reports) {
    std::map<std::string, long> distinct;
    for (const std::string& text : reports)
        ++distinct[WithoutNames(text)];
    for (const auto& [text, n] : distinct)
        std::printf("  %6ld  %s\n", n, text.c_str());
}

} // namespace

int Check(const fs::path& root) {
    UseRoot(root);
    RunLogs logs = ReadRunLogs(root / "logs");
    std::vector<const Op*> locked;
    for (const Op& op : logs.ops)
        if (op.lockTime)
            locked.push_back(&op);
    std::sort(locked.begin(), locked.end(),
              [](const Op* a, const Op* b) { return *a->lockTime < *b->lockTime; });

    CFileList store(CFileList::kCharacters);
    const Snapshot end = TakeSnapshot(store);
    Findings findings;
    std::set<std::string> seen;
    auto snapshotFaults = [&](const Snapshot& snapshot, const std::string& when) {
        for (const std::string& fault : snapshot.Faults())
            if (seen.insert(fault).second)
                findings.Add("store", fault + " (" + when + ")");
    };
    // The store begins empty: no change made what the first one found.
    for (const Entry& e : (locked.empty() ? end : locked.front()->atLock).entries)
        findings.Add("unexplained", "listed before any change: \"" + e.name + "\" " + e.file);
    Exercised exercised;
    for (std::size_t i = 0; i < locked.size(); ++i) {
        const Op& op = *locked[i];
        snapshotFaults(op.atLock, "as " + op.Describe() + " took the lock");
        exercised.Count(op);
    }
    snapshotFaults(end, "at the end");
    for (std::size_t i = 0; i < logs.ops.size(); ++i) {
        const Op& op = logs.ops[i];
        const Op* next = nullptr;
        if (op.lockTime) {
            const auto at =
                std::upper_bound(locked.begin(), locked.end(), *op.lockTime,
                                 [](long long time, const Op* o) { return time < *o->lockTime; });
            next = at == locked.end() ? nullptr : *at;
        }
        for (const Fault& fault : Judge(op, next ? next->atLock : end))
            findings.Add(fault.kind, fault.text);
    }

    // Files no entry names: left by changes cut by a kill.
    std::set<std::string> listed;
    for (const Entry& e : end.entries)
        listed.insert(FileKey(e.file));
    long unlisted = 0;
    for (const CString& file : vyx::ListFiles(store.GetFolderPath(), "*.dat"))
        unlisted += listed.count(FileKey(file.str())) == 0;

    // Every index is replaced whole: no program ever finds one it cannot
    // read. The reader is judged by what it showed, as a user meets it.
    long refusedNames = 0;
    for (const std::string& text : logs.failures) {
        if (text.rfind("The index file ", 0) == 0)
            findings.Add("unreadable", text);
        refusedNames += text.find("is already in use.") != std::string::npos;
    }
    long readerTold = 0;
    for (const std::string& text : logs.readerFailures) {
        if (TellsOfAnotherProgramsChange(text))
            ++readerTold;
        else
            findings.Add("unreadable", "the reader: " + text);
    }
    for (const std::string& other : logs.readerOthers)
        findings.Add("other record", "the reader's line " + other);

    std::map<std::string, long> results;
    for (const Op& op : logs.ops)
        ++results[std::string(OpName(op.kind)) + " " + op.result.value_or("killed")];
    long bare = 0;
    for (const std::string& text : logs.failures)
        if (!SaysWhy(text) && ++bare <= 20)
            std::printf("FAULT without-cause %s\n", text.c_str());

    std::printf("program starts               %ld\n", logs.starts);
    std::printf("changes logged               %zu (%zu took the lock)\n", logs.ops.size(),
                locked.size());
    for (const auto& [what, n] : results)
        std::printf("  %-26s %ld\n", what.c_str(), n);
    std::printf("opens of a gone entry        %ld\n", logs.goneOpens);
    std::printf("entry gone at the lock       %ld\n", exercised.entryGone);
    std::printf("namesake took the file       %ld\n", exercised.namesakeTookFile);
    std::printf("most entries of one name     %zu\n", exercised.mostNamesakes);
    std::printf("additions refused for a name %ld\n", refusedNames);
    std::printf("reader failure reports       %zu (%ld of another program's change)\n",
                logs.readerFailures.size(), readerTold);
    PrintDistinct(logs.readerFailures);
    std::printf("entries listed at the end    %zu\n", end.entries.size());
    std::printf("unlisted files at the end    %ld\n", unlisted);
    std::printf("failure reports              %zu, without their cause: %ld\n",
                logs.failures.size(), bare);
    PrintDistinct(logs.failures);
    std::printf("faults                       %ld\n", findings.Total());
    findings.Print();
    return findings.Total() == 0 && bare == 0 ? 0 : 1;
}

} // namespace stress
