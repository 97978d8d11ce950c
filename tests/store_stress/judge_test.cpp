// The stress check's judgement of one change: what the change said, the
// store when it took the lock and as the next change found it.

#include "tools/store_stress/judge.h"

#include <gtest/gtest.h>

using stress::Entry;
using stress::Op;
using stress::OpKind;
using stress::Snapshot;

namespace {

// The name goes in twice, once as the listing's and once as the name the record's file holds, so
// an entry built here agrees with itself. Entries that must disagree, or whose state is not "ok",
// are spelled out field by field instead.
Entry Listed(const char* name, const char* file, const char* id, const char* stamp) {
    return Entry{name, file, "ok", name, id, stamp};
}

// Record X ("Victim", in 11111111.dat) as opened; Y, a namesake that took
// its file after X was deleted; Z, a bystander.
const Entry kX = Listed("Victim", "11111111.dat", "X", "x1");
// Same file and id as kX; only the stamp moves from x1 to x2, which is the new stamp Change gives
// its operations. That is how a save in place shows.
const Entry kXSaved = Listed("Victim", "11111111.dat", "X", "x2");
// The same new stamp in another file, so it can stand in one store beside kY, which holds
// 11111111.dat.
const Entry kXAdded = Listed("Victim", "22222222.dat", "X", "x2");
const Entry kXRenamed = Listed("Victor", "22222222.dat", "X", "x2");
const Entry kY = Listed("Victim", "11111111.dat", "Y", "y1");
// Field for field this equals kXSaved. Only the store at the lock, kX or kY in that file, tells a
// good save from one that destroyed Y's record.
const Entry kYOverwritten = Listed("Victim", "11111111.dat", "X", "x2");
const Entry kZ = Listed("Bystander", "33333333.dat", "Z", "z1");

// Builds the operation on record X as a log would give it back. An empty result means the change
// was killed before it said anything, and an empty saved file means it named none.
Op Change(OpKind kind, std::vector<Entry> atLock, std::optional<std::string> result,
          std::string saved = "") {
    Op op;
    op.program = "1";
    op.kind = kind;
    op.id = "X";
    // An addition has no opened record behind it, so its old name, file and opened stamp keep
    // their defaults. The other kinds carry those of kX.
    if (kind == OpKind::add) {
        op.newName = "Victim";
    } else {
        op.name = "Victim";
        op.file = "11111111.dat";
        op.openedStamp = "x1";
        op.newName = kind == OpKind::rename ? "Victor" : "Victim";
    }
    op.newStamp = "x2";
    // Set for killed changes too: each case here got as far as its lock.
    op.lockTime = 1;
    op.atLock.entries = std::move(atLock);
    op.result = std::move(result);
    op.savedFile = std::move(saved);
    // An empty optional is unequal to "fail", so a killed change gets no report. A refused one
    // needs it, or the judge would call it "silent".
    if (op.result == "fail")
        op.failures.push_back("Failed to save document.||The disk is full.");
    return op;
}

Snapshot Store(std::vector<Entry> entries) {
    Snapshot snapshot;
    snapshot.entries = std::move(entries);
    return snapshot;
}

// One row of the table: the change with the store at its lock inside op, and the store found
// afterwards.
struct Case {
    const char* what;
    Op op;
    Snapshot after;
    const char* fault; // the first fault's kind, or "" for none
};

} // namespace

TEST(StressJudge, AChangeIsJudgedByWhatItSaidAndWhatItLeft) {
    const std::optional<std::string> killed;
    // Read a row as lock, answer, store after. With Y in 11111111.dat at the lock, a save of X
    // that says "ok" into that file and leaves kYOverwritten is "overwritten"; the same save into
    // 22222222.dat, leaving kY and kXAdded, is no fault. A killed change may leave the old state
    // or the new one, but not a third, such as stamp x9.
    const Case cases[] = {
        {"an addition", Change(OpKind::add, {kZ}, "ok", "22222222.dat"), Store({kZ, kXAdded}), ""},
        {"an addition that said ok and added nothing", Change(OpKind::add, {kZ}, "ok", "2.dat"),
         Store({kZ}), "no effect"},
        {"a killed addition, listed", Change(OpKind::add, {}, killed), Store({kXAdded}), ""},
        {"a killed addition, not listed", Change(OpKind::add, {}, killed), Store({}), ""},
        {"a save in place", Change(OpKind::save, {kX, kZ}, "ok", "11111111.dat"),
         Store({kXSaved, kZ}), ""},
        {"a failed save that wrote its file anyway", Change(OpKind::save, {kX}, "fail"),
         Store({kXSaved}), "unexplained"},
        {"a save over a namesake that took the file",
         Change(OpKind::save, {kY}, "ok", "11111111.dat"), Store({kYOverwritten}), "overwritten"},
        {"a save that became an addition beside the namesake",
         Change(OpKind::save, {kY}, "ok", "22222222.dat"), Store({kY, kXAdded}), ""},
        {"a save that lost a bystander", Change(OpKind::save, {kX, kZ}, "ok", "11111111.dat"),
         Store({kXSaved}), "lost"},
        {"a killed save left the old record", Change(OpKind::save, {kX}, killed), Store({kX}), ""},
        {"a killed save left the new record", Change(OpKind::save, {kX}, killed), Store({kXSaved}),
         ""},
        {"a killed save left neither", Change(OpKind::save, {kX}, killed),
         Store({Listed("Victim", "11111111.dat", "X", "x9")}), "unexplained"},
        {"a killed save left its entry without its record", Change(OpKind::save, {kX}, killed),
         Store({}), "lost"},
        {"a rename", Change(OpKind::rename, {kX}, "ok", "22222222.dat"), Store({kXRenamed}), ""},
        {"a rename whose old entry stayed", Change(OpKind::rename, {kX}, "ok", "22222222.dat"),
         Store({kX, kXRenamed}), ""},
        {"a rename that removed the namesake in its file",
         Change(OpKind::rename, {kY}, "ok", "22222222.dat"), Store({kXRenamed}), "lost"},
        {"a delete", Change(OpKind::remove, {kX, kZ}, "ok"), Store({kZ}), ""},
        {"a delete that said ok and left the entry", Change(OpKind::remove, {kX}, "ok"),
         Store({kX}), "no effect"},
        {"a delete of an entry already gone", Change(OpKind::remove, {kZ}, "gone"), Store({kZ}),
         ""},
        {"a delete of the namesake that took the file", Change(OpKind::remove, {kY}, "ok"),
         Store({}), "lost"},
        {"a refused delete", Change(OpKind::remove, {kX}, "fail"), Store({kX}), ""},
        {"the update sheet's save in place", Change(OpKind::sheet, {kX}, "ok", "11111111.dat"),
         Store({kXSaved}), ""},
        {"the update sheet's save over a namesake",
         Change(OpKind::sheet, {kY}, "ok", "11111111.dat"), Store({kYOverwritten}), "overwritten"},
        {"the update sheet declining a namesake", Change(OpKind::sheet, {kY}, "declined"),
         Store({kY}), ""},
        {"the update sheet adding a record whose entry is gone",
         Change(OpKind::sheet, {}, "added", "22222222.dat"), Store({kXAdded}), ""},
        {"a refused change that showed nothing",
         [] {
             // Change has already put a report in for "fail"; clearing it makes the missing report
             // the only difference from the row "a refused delete".
             Op op = Change(OpKind::remove, {kX}, "fail");
             op.failures.clear();
             return op;
         }(),
         Store({kX}), "silent"},
        {"a refused change after which the store in memory forgot the entry",
         [] {
             // Here the report stays, so the store in memory is all that differs from "a refused
             // delete", which has no fault.
             Op op = Change(OpKind::remove, {kX}, "fail");
             op.memoryAfter = false;
             return op;
         }(),
         Store({kX}), "memory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<stress::Fault> faults = stress::Judge(c.op, c.after);
        if (*c.fault == '\0') {
            // The streamed text is evaluated only when the expectation fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(faults.empty()) << faults.front().kind << ": " << faults.front().text;
        } else {
            // An assertion, because front() below needs at least one fault; failing here also
            // leaves the later rows unjudged.
            ASSERT_FALSE(faults.empty());
            // Only the first fault is compared, so the order in which the judge reports them
            // matters to this table.
            EXPECT_EQ(faults.front().kind, c.fault) << faults.front().text;
        }
    }
}

TEST(StressJudge, AStoreShowsNoEntryWithoutItsRecord) {
    Snapshot store = Store({kX, kZ});
    // The store must start without faults, or the count of exactly one below would not belong to
    // the added entry.
    EXPECT_TRUE(store.Faults().empty());
    // Each entry breaks one rule against kX and kZ. 11111111.DAT clashes with kX's 11111111.dat,
    // so files are compared without regard to case; the second Bystander has its own file and
    // clashes with kZ by name alone.
    const std::pair<Entry, const char*> broken[] = {
        {Entry{"Stray", "44444444.dat", "missing", "", "", ""}, "listed without its file"},
        {Entry{"Stray", "44444444.dat", "unreadable", "", "", ""}, "cannot be read"},
        {Listed("Passer-by", "11111111.DAT", "P", "p1"), "two entries list the file"},
        {Listed("Bystander", "55555555.dat", "B", "b1"), "two entries of one name"},
        {Entry{"Stray", "44444444.dat", "ok", "Other", "W", "w1"}, "holds \"Other\""},
    };
    for (const auto& [entry, fault] : broken) {
        SCOPED_TRACE(fault);
        // A fresh copy for each row keeps the faults of earlier rows out of the count.
        Snapshot damaged = store;
        damaged.entries.push_back(entry);
        ASSERT_EQ(damaged.Faults().size(), 1u);
        EXPECT_NE(damaged.Faults().front().find(fault), std::string::npos)
            << damaged.Faults().front();
    }
}
