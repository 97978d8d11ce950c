// Reading a stress program's log back: a change a kill cut short, before or
// after it took the lock, and the failure reports it showed.

#include "tools/store_stress/failure_text.h"
#include "tools/store_stress/log_reader.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(StressLogs, AKilledChangeKeepsItsLockAndNoResult) {
    stress::Snapshot atLock;
    // Stamp x1 is looked for again in the first change after reading, which shows the store came
    // through the log whole.
    atLock.entries.push_back({"Victim", "11111111.dat", "ok", "Victim", "X", "x1"});
    const std::string snapshot = stress::Join(atLock.ToFields());
    // Every line whole but the fourth change's, which a kill cut short in
    // the middle of its store; the next program's start follows it.
    const std::string cut = snapshot.substr(0, snapshot.size() / 2);
    // Each line opens with its time and closes with a field holding a single dot. B begins a
    // change, L is its lock with the store, M a box it showed, E its result, S a program's start.
    // The line at time 12 has half a store and no dot, so it counts as unwritten.
    std::istringstream log("1\tS\t100\t.\n"
                           "2\tB\tsave\tVictim\t11111111.dat\tX\tx1\tVictim\tx2\t.\n"
                           "3\tL\tsame\t" +
                           snapshot +
                           "\t.\n"
                           "4\tM\t48\tFailed to save document.||The disk is full.\t.\n"
                           "5\tE\tfail\t\tsame\t.\n"
                           "6\tB\tdelete\tVictim\t11111111.dat\tX\tx1\tVictim\tx3\t.\n"
                           "7\tL\tdiffers\t" +
                           snapshot +
                           "\t.\n"
                           "8\tS\t101\t.\n"
                           "9\tB\tadd\t\t\tW\t\tVictim\tw1\t.\n"
                           "10\tM\t36\tA character named \"Victim\" is already here.||Replace?\t.\n"
                           "11\tB\tsave\tVictim\t11111111.dat\tX\tx1\tVictim\tx4\t.\n"
                           "12\tL\tsame\t" +
                           cut +
                           "\n"
                           "13\tS\t102\t.\n");
    stress::RunLogs logs;
    stress::ReadProgramLog(log, "1", logs);
    // Four B lines, at times 2, 6, 9 and 11, make four changes whether or not they ended. The
    // assertion guards the indexing below.
    ASSERT_EQ(logs.ops.size(), 4u);
    EXPECT_EQ(logs.starts, 3);

    // The one change with all its lines: begun at 2, locked at 3, reported at 4, ended at 5 with
    // "fail".
    const stress::Op& failed = logs.ops[0];
    EXPECT_EQ(failed.result, "fail");
    EXPECT_EQ(failed.lockTime, 3);
    ASSERT_EQ(failed.atLock.entries.size(), 1u);
    EXPECT_EQ(failed.atLock.entries[0].stamp, "x1");
    EXPECT_EQ(failed.failures.size(), 1u);

    // Locked at 7, then a new start at 8 with no E line between: the lock is kept and the result
    // stays empty.
    const stress::Op& killedLocked = logs.ops[1];
    EXPECT_EQ(killedLocked.kind, stress::OpKind::remove);
    EXPECT_FALSE(killedLocked.result);
    EXPECT_EQ(killedLocked.lockTime, 7);
    // Its lock line says "differs" where the first change's says "same".
    EXPECT_FALSE(killedLocked.memoryAtLock);

    // No lock line follows it, and the next B line, not a start, closes it. Its lock time must
    // stay empty and not take over the 7 of the change before.
    const stress::Op& killedBefore = logs.ops[2];
    EXPECT_FALSE(killedBefore.lockTime);
    EXPECT_FALSE(killedBefore.result);
    EXPECT_TRUE(killedBefore.failures.empty()) << "a question is no failure";
    // The run's own list leaves the question out too and holds just the report from time 4.
    EXPECT_EQ(logs.failures.size(), 1u);

    // The halved line must not give a lock time of 12, since the judge would then compare against
    // a store that was never fully logged.
    const stress::Op& cutAtItsLock = logs.ops[3];
    EXPECT_FALSE(cutAtItsLock.lockTime) << "a store read from half a line";
    EXPECT_FALSE(cutAtItsLock.result);
}

TEST(StressLogs, AFailureSaysWhyInItsLastParagraph) {
    // Paragraphs are parted by "||". A last paragraph such as "was not found" is a reason in
    // itself, while "could not be read" needs one after its colon, and ": ." gives none. A report
    // with one paragraph, or with an empty last one, says no reason either.
    const std::pair<const char*, bool> reports[] = {
        {"Failed to save document.||The disk is full.", true},
        {"\"Victim\" could not be opened from its file X.||Failed to open document.||The file "
         "does not exist.",
         true},
        {"\"Victim\" could not be opened from its file X.||Failed to open document.||/s/Victim "
         "1.dat was not found.",
         true},
        {"Failed to open document.||/s/Victim 1.dat could not be opened: access was denied.", true},
        {"Failed to open document.||/s/Victim 1.dat could not be read.", false},
        {"Failed to open document.||/s/Victim 1.dat could not be read: .", false},
        {"Failed to save document.", false},
        {"Failed to save document.||", false},
        {"\"Victim\" could not be opened from its file X.||Failed to open document.", false},
        {"The entry \"Victim\" was removed, but its file X could not be deleted.", false},
    };
    for (const auto& [text, saysWhy] : reports)
        EXPECT_EQ(stress::SaysWhy(text), saysWhy) << text;
}
