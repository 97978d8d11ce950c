#pragma once
// Judging one change of the store: what a change said it did, against the
// store as it stood when the change took the folder's lock and as the next
// change (or the end) found it. Every change of the store holds that lock,
// so nothing else happened in between. A change cut by a kill is judged by
// what it left: any of the ways it may have ended, or nothing.

#include "tools/store_stress/op_kind.h"
#include "tools/store_stress/snapshot.h"

#include <optional>
#include <string>
#include <vector>

namespace stress {

struct Op {
    std::string program;
    OpKind kind = OpKind::add;
    // The entry the record was opened from (none for an addition).
    std::string name, file;
    // The record's identity, the stamp it held when opened, and the name
    // and stamp the change saves it with.
    std::string id, openedStamp, newName, newStamp;
    // When it took the folder's lock, and the store then; none when it never did.
    std::optional<long long> lockTime;
    Snapshot atLock;
    // What the change said: "ok" (saved, or deleted), "added" (the update
    // sheet's save found its entry gone and added the record), "declined"
    // (it found a namesake and did not replace it), "gone" (a delete found
    // its entry gone or its record changed), "fail", or "nolock";
    // none when the program was killed before it said.
    std::optional<std::string> result;
    std::string savedFile;
    // Whether the program's store in memory listed what the index did when
    // the change took the lock, and after it.
    bool memoryAtLock = true, memoryAfter = true;
    // The failure reports shown while it ran.
    std::vector<std::string> failures;

    std::string Describe() const;
};

struct Fault {
    // "lost", "overwritten", "unexplained", "no effect", "memory", "silent".
    std::string kind;
    std::string text;
};

// True when the entry the change was opened from stands at its lock, listed
// under that name with the file and holding that record as it was opened.
bool OpenedEntryStands(const Op& op);

// The faults of the change `op` made, the store found as `after` next.
std::vector<Fault> Judge(const Op& op, const Snapshot& after);

} // namespace stress
