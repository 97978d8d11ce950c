/*
 * Rebuilds changes from log lines, holding at most one open at a time. A begin line opens it, lock
 * and end lines fill it in, and it is stored when it ends, when another begins, when the program
 * starts again or when the log runs out. A change cut by a kill is thus kept, without a result.
 * Changes from different logs come in no set order, as the folder is read in whatever order the
 * system gives.
 */
#include "tools/store_stress/log_reader.h"

#include "tools/store_stress/failure_text.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace stress {

void ReadProgramLog(std::istream& in, const std::string& program, RunLogs& logs) {
    std::optional<Op> open;
    auto close = [&] {
        if (open)
            logs.ops.push_back(std::move(*open));
        // Moving the change out leaves the optional filled, so without the reset the next close
        // would store an emptied change again.
        open.reset();
    };
    std::string line;
    while (std::getline(in, line)) {
        // A line a kill cut short: the change it told of went no further.
        const std::optional<Fields> whole = WholeLine(line);
        if (!whole)
            continue;
        const Fields& f = *whole;
        const long long time = std::atoll(f[0].c_str());
        const std::string& kind = f[1];
        if (kind == "S") {
            close(); // cut by a kill
            ++logs.starts;
        } else if (kind == "O") {
            ++logs.goneOpens;
        } else if (kind == "M" && f.size() >= 4) {
            if (!IsFailureBox(static_cast<unsigned>(std::strtoul(f[2].c_str(), nullptr, 10))))
                continue;
            logs.failures.push_back(f[3]);
            // Judge needs the report on the change itself to tell a silent failure; one shown
            // while no change is open counts for the run alone.
            if (open)
                open->failures.push_back(f[3]);
        } else if (kind == "B" && f.size() >= 9) {
            close();
            const std::optional<OpKind> opKind = OpFromName(f[2]);
            // The change before is closed by now, so the lock and end lines of an unknown kind
            // find nothing open and are passed over.
            if (!opKind)
                continue;
            open.emplace();
            open->program = program;
            open->kind = *opKind;
            open->name = f[3];
            open->file = f[4];
            open->id = f[5];
            open->openedStamp = f[6];
            open->newName = f[7];
            open->newStamp = f[8];
        } else if (kind == "L" && open && f.size() >= 3) {
            // The store starts at field 3, after the time, the kind and the memory flag. If it
            // cannot be read back, lockTime stays unset and the change is judged as one that never
            // took the lock.
            if (std::optional<Snapshot> snapshot = Snapshot::FromFields(f, 3)) {
                open->lockTime = time;
                open->memoryAtLock = f[2] == "same";
                open->atLock = std::move(*snapshot);
            }
        } else if (kind == "E" && open && f.size() >= 5) {
            open->result = f[2];
            open->savedFile = f[3];
            open->memoryAfter = f[4] == "same";
            close();
        }
    }
    close();
}

void ReadReaderLog(std::istream& in, RunLogs& logs) {
    std::string line;
    while (std::getline(in, line)) {
        const std::optional<Fields> whole = WholeLine(line);
        if (!whole)
            continue;
        const Fields& f = *whole;
        if (f[1] == "M" && f.size() >= 4 &&
            IsFailureBox(static_cast<unsigned>(std::strtoul(f[2].c_str(), nullptr, 10))))
            logs.readerFailures.push_back(f[3]);
        else if (f[1] == "X" && f.size() >= 5)
            logs.readerOthers.push_back("\"" + f[2] + "\" " + f[3] + " showed \"" + f[4] + "\"");
    }
}

RunLogs ReadRunLogs(const std::filesystem::path& folder) {
    RunLogs logs;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        const std::string name = file.path().stem().string();
        if (name == "read") {
            std::ifstream in(file.path());
            ReadReaderLog(in, logs);
        }
        if (name.rfind("work-", 0) != 0)
            continue;
        // The program is named by what follows the prefix: "work-3.log" gives "3".
        std::ifstream in(file.path());
        ReadProgramLog(in, name.substr(5), logs);
    }
    return logs;
}

} // namespace stress
