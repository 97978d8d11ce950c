#pragma once
// Reading back what the programs of a run logged (docs in workers.cpp):
//   S  a program started
//   B  a change begins: its kind, the entry it opened (name, file), the
//      record's identity, the stamp it opened, the name and stamp it saves
//   L  the change took the folder's lock: whether the program's store in
//      memory listed what the index did, then the store as it stood
//   E  the change ended: what it said, the data file it saved in, whether
//      the store in memory lists what the index does
//   M  a message box: its type and text
//   O  a listed entry could not be opened (gone since its index was read)
// A change a kill cut short has no E; one it cut before the lock, no L.
// The reader's log (read.log) holds its message boxes (M), the lines whose
// open showed a record of another name (X: the line's name and file, the
// record's name), and its counts now and then (R: opens, such lines).

#include "tools/store_stress/judge.h"

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

namespace stress {

struct RunLogs {
    std::vector<Op> ops;
    // The texts of the failure reports the changing programs showed.
    std::vector<std::string> failures;
    // The reader's failure reports, and the lines whose open showed a record
    // of another name.
    std::vector<std::string> readerFailures, readerOthers;
    long starts = 0;
    long goneOpens = 0;
};

// Adds what one program logged, as `program`.
void ReadProgramLog(std::istream& in, const std::string& program, RunLogs& logs);
// Adds what the reader logged.
void ReadReaderLog(std::istream& in, RunLogs& logs);
// Every work-N.log of the folder, and read.log.
RunLogs ReadRunLogs(const std::filesystem::path& folder);

} // namespace stress
