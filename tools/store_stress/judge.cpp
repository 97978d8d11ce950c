/*
 * Compares two pictures of the store file by file, lists the endings that a change's kind and
 * reported result permit, and accepts the change if one of them fits the difference exactly. If
 * none fits, the whole difference becomes one fault, named for the worst thing in it. Disagreement
 * between memory and index, and failures nobody was shown, are judged apart from this, so they are
 * found even for a change that never took the lock.
 */
#include "tools/store_stress/judge.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace stress {

namespace {

// What a change did to the store: entries that came, went, or whose file
// now holds something else.
struct Difference {
    std::vector<Entry> added, removed;
    std::vector<std::pair<Entry, Entry>> changed;
    bool Empty() const { return added.empty() && removed.empty() && changed.empty(); }
};

// Entries are paired by their file's key, not by name, since several may share a name. Each pair
// found is taken out of `old`, so what stays there was removed, and a file that `after` lists
// twice counts as added the second time. `old` points into `before` and copies nothing.
Difference Compare(const Snapshot& before, const Snapshot& after) {
    std::map<std::string, const Entry*> old;
    for (const Entry& e : before.entries)
        old.emplace(FileKey(e.file), &e);
    Difference difference;
    for (const Entry& e : after.entries) {
        const auto found = old.find(FileKey(e.file));
        if (found == old.end()) {
            difference.added.push_back(e);
            continue;
        }
        const Entry& was = *found->second;
        // An overwrite shows only through these four fields, so a save under the same name must
        // carry a new stamp to be seen at all.
        if (was.name != e.name || was.held != e.held || was.id != e.id || was.stamp != e.stamp)
            difference.changed.emplace_back(was, e);
        old.erase(found);
    }
    for (const Entry& e : before.entries)
        if (old.count(FileKey(e.file)))
            difference.removed.push_back(e);
    return difference;
}

// One way a change may end: a new entry for its record, the record written
// over the entry it was opened from, that entry removed; none of them when
// all are false.
struct Outcome {
    bool adds = false, overwrites = false, removes = false;
};

// An Outcome with all flags false lets the store stay as it was. A killed change gets that one and
// every ending its kind could reach: a killed rename whose entry stands may have done nothing,
// added, or added and removed. An "ok" never gets the empty one, so it must have left a trace.
std::vector<Outcome> Allowed(const Op& op, bool stands) {
    const bool killed = !op.result;
    const std::string result = op.result.value_or("");
    const bool ok = killed || result == "ok";
    std::vector<Outcome> allowed;
    if (killed || result == "fail" || result == "nolock" || result == "declined" ||
        (op.kind == OpKind::remove && result == "gone" && !stands))
        allowed.push_back({});
    switch (op.kind) {
    case OpKind::add:
        if (ok)
            allowed.push_back({.adds = true});
        break;
    case OpKind::save:
        // An entry that stands may still take the save as an addition.
        if (ok)
            allowed.push_back({.adds = true});
        if (ok && stands)
            allowed.push_back({.overwrites = true});
        break;
    // The sheet has a word for each ending, so "ok" does not cover an addition here. A killed one
    // said neither, and may have added or, if its entry stands, overwritten.
    case OpKind::sheet:
        if (ok && stands)
            allowed.push_back({.overwrites = true});
        if (killed || result == "added")
            allowed.push_back({.adds = true});
        break;
    case OpKind::rename:
        // The old entry stays when its removal could not be saved: two, never none.
        if (ok)
            allowed.push_back({.adds = true});
        if (ok && stands)
            allowed.push_back({.adds = true, .removes = true});
        break;
    // A delete that says "ok" when its entry did not stand gets no ending, and so becomes a fault
    // whatever it left.
    case OpKind::remove:
        if (ok && stands)
            allowed.push_back({.removes = true});
        break;
    }
    return allowed;
}

bool SameFile(const std::string& a, const std::string& b) {
    return FileKey(a) == FileKey(b);
}

// The file is not looked at here: where the record should have gone depends on the ending, so
// Matches checks it.
bool IsNewSave(const Op& op, const Entry& e) {
    return e.name == op.newName && e.held == "ok" && e.id == op.id && e.stamp == op.newStamp;
}

// The fit is exact both ways: what the outcome claims must have happened once, and what it does
// not claim must not have happened. A save that added its record but also dropped another entry
// fits nothing.
bool Matches(const Op& op, const Outcome& outcome, const Difference& d) {
    if (outcome.removes ? !(d.removed.size() == 1 && SameFile(d.removed[0].file, op.file))
                        : !d.removed.empty())
        return false;
    if (outcome.overwrites) {
        if (d.changed.size() != 1 || !SameFile(d.changed[0].first.file, op.file) ||
            !IsNewSave(op, d.changed[0].second))
            return false;
        // The log gives the saved file together with the result, so a killed change has none to
        // compare.
        if (op.result && !SameFile(op.savedFile, op.file))
            return false;
    } else if (!d.changed.empty()) {
        return false;
    }
    if (outcome.adds)
        return d.added.size() == 1 && IsNewSave(op, d.added[0]) &&
               (!op.result || SameFile(op.savedFile, d.added[0].file));
    return d.added.empty();
}

std::string Describe(const Entry& e) {
    std::string text = "\"" + e.name + "\" " + e.file;
    if (e.held == "ok")
        text += " (record " + e.id + ", " + e.stamp + ")";
    else
        text += " (" + e.held + ")";
    return text;
}

// What the change did beyond what it may, the worst kind first.
Fault Unexplained(const Op& op, const Difference& d) {
    constexpr std::array<const char*, 4> kWorstFirst{"overwritten", "lost", "unexplained",
                                                     "no effect"};
    // Starts at the mildest kind, and note() can only lower the index: a removal (1) beside an
    // unexpected addition (2) is reported as "lost", with both in the text.
    std::size_t worst = kWorstFirst.size() - 1;
    std::string text = op.Describe() + ":";
    auto note = [&](std::string_view kind, const std::string& what) {
        const auto at = std::find(kWorstFirst.begin(), kWorstFirst.end(), kind);
        worst = std::min(worst, static_cast<std::size_t>(at - kWorstFirst.begin()));
        text += " " + what + ";";
    };
    for (const auto& [was, now] : d.changed)
        note(was.id == op.id ? "unexplained" : "overwritten",
             "wrote " + Describe(now) + " over " + Describe(was) +
                 (was.id == op.id ? "" : ", a record it did not open"));
    for (const Entry& e : d.removed)
        note("lost",
             "removed " + Describe(e) + (e.id == op.id ? "" : ", a record it did not open"));
    for (const Entry& e : d.added)
        note("unexplained", "listed " + Describe(e));
    // An empty difference is a fault when the change had to leave something, as after a save that
    // said "ok".
    if (d.Empty())
        note("no effect", "changed nothing");
    return {kWorstFirst[worst], text};
}

} // namespace

std::string Op::Describe() const {
    std::string text = program + ": " + OpName(kind) + " of record " + id;
    if (kind != OpKind::add)
        text += " opened from \"" + name + "\" " + file;
    if (newName != name)
        text += " as \"" + newName + "\"";
    text += ", " + (result ? "said " + *result : std::string("killed"));
    if (!savedFile.empty())
        text += " (" + savedFile + ")";
    return text;
}

bool OpenedEntryStands(const Op& op) {
    const Entry* entry = op.atLock.Find(op.file);
    // The stamp counts too: if another change saved the same record since it was opened, the entry
    // no longer stands.
    return op.kind != OpKind::add && entry && entry->name == op.name && entry->held == "ok" &&
           entry->id == op.id && entry->stamp == op.openedStamp;
}

std::vector<Fault> Judge(const Op& op, const Snapshot& after) {
    std::vector<Fault> faults;
    // Both memory flags start out true, so a change cut before its lock or end line raises no
    // fault here.
    if (!op.memoryAtLock)
        faults.push_back({"memory", op.Describe() +
                                        ": its store in memory listed other than the index "
                                        "when it took the lock"});
    if (!op.memoryAfter)
        faults.push_back(
            {"memory", op.Describe() + ": its store in memory lists other than the index after"});
    if ((op.result == "fail" || op.result == "nolock") && op.failures.empty())
        faults.push_back({"silent", op.Describe() + ", and showed no failure"});
    if (!op.lockTime)
        return faults; // it never took the lock: the next change judges the store
    const Difference difference = Compare(op.atLock, after);
    // One fitting ending is enough, but the faults gathered above are still returned with it.
    for (const Outcome& outcome : Allowed(op, OpenedEntryStands(op)))
        if (Matches(op, outcome, difference))
            return faults;
    faults.push_back(Unexplained(op, difference));
    return faults;
}

} // namespace stress
