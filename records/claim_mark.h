#pragma once
// Where the next data-file name of a store's folder may be claimed from: the
// second after the last one whose name an addition to the folder claimed,
// kept in the folder's lock file and read and written under its lock. A
// name freed by a delete may still belong to a record another program holds
// open: were it claimed again, that program's save would find an entry of
// the record's name on its file and write over a record it never opened.
// Claims go on from the mark instead, so a name comes round again only
// after the hundred million seconds its digits can tell apart.
//
// The mark is a help, not the guard: a lock file removed, damaged or
// another user's read-only one loses it, and a save over a record checks
// that the file is still the one it opened (records/record_store.h).

#include "platform/core/exceptions.h"
#include "platform/core/file_lock.h"

#include <optional>

namespace records {

// How many seconds the data-file names of a folder tell apart (their eight
// digits): names repeat after that many.
constexpr long long kDistinctNames = 100000000;

// The second the locked lock file holds; 0 when it holds none (a store of
// an earlier version, a damaged mark, or one further past `now` than names
// repeat, which no run of additions reaches).
long long ReadClaimMark(const vyx::FileLock& lock, long long now);

// Keeps `seconds` as the folder's mark. The system's error number when it
// could not be written; nothing when written, or when the lock file is
// another user's that this one may only read (the mark is then that user's
// to keep).
std::optional<int> WriteClaimMark(const vyx::FileLock& lock, long long seconds);

} // namespace records
