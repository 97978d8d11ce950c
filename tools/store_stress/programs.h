#pragma once
// The programs of a stress run, each over the folder ROOT: its disk (the
// installed folder and the CD folder), profile, logs and held entries.

#include <filesystem>

namespace stress {

// Points this program's profile at ROOT's.
void UseRoot(const std::filesystem::path& root);
// Makes ROOT's folders, the profile and an empty character library; says
// what could not be made, and why, and returns 1 then (ROOT/disk is the
// run's own disk, mounted before).
int Setup(const std::filesystem::path& root);
// Program `program` adds, saves, renames, saves as the update sheet does
// and deletes characters until it is killed, logging each change in
// ROOT/logs/work-N.log.
int Work(const std::filesystem::path& root, const std::string& program);
// Opens every listed character over and over as the programs' lists do,
// logging in ROOT/logs/read.log the boxes it shows and each line whose
// open showed a record of another name.
int Read(const std::filesystem::path& root);
// Checks the logs and the store; 0 when nothing is found.
int Check(const std::filesystem::path& root);
// The check's probe: writes the index over itself in place, in two halves
// with a pause between, under the folder's lock, until killed. A store
// that did so would be seen torn by its readers; the run must fail.
int WriteIndexInPlace(const std::filesystem::path& root);

} // namespace stress
