// Keeping a record in its store so that a failure, or another program on
// the same store, loses nothing: a rename whose save fails keeps the old
// entry and file; a save whose entry another program removed is an addition
// of its own; a delete unlists before it removes; a missing file says so.

#include "another_user.h"
#include "folders_fixture.h"
#include "store_entries.h"

#include "platform/core/archive.h"
#include "platform/core/failure_report.h"
#include "platform/core/file_lock.h"
#include "platform/core/lock_wait.h"
#include "records/data_store.h"
#include "records/record_store.h"

#include "platform/testing/full_disk.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/told_program.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <grp.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A record that stores its name alone; its saves fail when told to, as on
// a full disk.
class NamedRecord : public CDocument {
public:
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_name;
        else
            ar >> m_name;
    }
    BOOL OnSaveDocument(const char* path) override {
        return m_failSaves ? FALSE : CDocument::OnSaveDocument(path);
    }
    CString m_name;
    bool m_failSaves = false;
};

class RecordStoreTest : public FoldersTest {
protected:
    std::size_t DataFiles() const {
        return vyx::ListFiles(Cd() + "\\Enc\\Template", "*.dat").size();
    }
    static std::size_t DataFilesOf(const CFileList& store) {
        return vyx::ListFiles(store.GetFolderPath(), "*.dat").size();
    }
};

using vyx::testing::SaysItWaits;
using vyx::testing::ToldProgram;

} // namespace

TEST_F(RecordStoreTest, ARenameWhoseSaveFailsKeepsTheOldAndOneThatSavesMovesIt) {
    CFileList store(CFileList::kEncounterTemplates);
    NamedRecord record;
    record.m_name = "Cave Bears";
    const CString oldPath = records::AddRecord(record, record.m_name, store);
    ASSERT_FALSE(oldPath.IsEmpty());
    m_now += 1;

    record.m_name = "Hill Bears";
    record.m_failSaves = true;
    EXPECT_TRUE(records::SaveRecord(record, record.m_name, store, "Cave Bears", oldPath).IsEmpty());
    EXPECT_TRUE(records::AddRecord(record, "Other Bears", store).IsEmpty());
    CFileList reread(CFileList::kEncounterTemplates);
    ASSERT_EQ(reread.GetNames().GetSize(), 1);
    EXPECT_EQ(reread.GetNames()[0], "Cave Bears");
    EXPECT_EQ(reread.FindByName("Cave Bears"), oldPath);
    EXPECT_EQ(DataFiles(), 1u);

    record.m_failSaves = false;
    const CString newPath =
        records::SaveRecord(record, record.m_name, store, "Cave Bears", oldPath);
    ASSERT_FALSE(newPath.IsEmpty());
    EXPECT_NE(newPath, oldPath);
    EXPECT_FALSE(vyx::FileExists(oldPath));
    EXPECT_EQ(CFileList(CFileList::kEncounterTemplates).FindByName("Hill Bears"), newPath);
    EXPECT_EQ(DataFiles(), 1u);
}

TEST_F(RecordStoreTest, AProgramKilledWhileAddingListsNothingAndARebuildClearsItsEmptyFile) {
    struct Case {
        CFileList::Step killedAt;
        const char* name;
    };
    const Case cases[] = {{CFileList::Step::claimed, "Claimed Bears"},
                          {CFileList::Step::written, "Written Bears"}};
    for (const Case& c : cases) {
        m_now += 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CFileList::SetStepObserver([&c](CFileList::Step step) {
                if (step == c.killedAt)
                    ::kill(::getpid(), SIGKILL);
            });
            CFileList store(CFileList::kEncounterTemplates);
            NamedRecord record;
            record.m_name = c.name;
            records::AddRecord(record, c.name, store);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
    }

    ScriptedMessageBoxes boxes; // no box at all
    CFileList store(CFileList::kEncounterTemplates);
    EXPECT_EQ(store.GetNames().GetSize(), 0)
        << "an entry is listed only once its record is written";
    EXPECT_EQ(DataFiles(), 2u);
    ASSERT_TRUE(store.RebuildIndex());
    ASSERT_EQ(store.GetNames().GetSize(), 1);
    EXPECT_EQ(store.GetNames()[0], "Written Bears");
    EXPECT_EQ(DataFiles(), 1u);
}

namespace {

// What another program does on the same store, through a store of its own:
// its delete of `name` (entry, then file, as any program of this store
// deletes), and its addition of `name` in the current second.
void DeleteInAnotherProgram(int kind, const CString& name) {
    CFileList other(kind);
    const CString path = other.FindByName(name);
    ASSERT_TRUE(other.RemoveEntry(name));
    ASSERT_TRUE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(path)));
}

CString AddInAnotherProgram(int kind, const CString& name) {
    CFileList other(kind);
    NamedRecord record;
    record.m_name = name;
    return records::AddRecord(record, name, other);
}

CString NameIn(const CString& path) {
    NamedRecord record;
    return record.OnOpenDocument(path) ? record.m_name : CString("(unreadable)");
}

} // namespace

// Program 1 holds "Victim" open; program 2 deletes it and program 3 adds a
// record in the same second: its claim never takes the freed file name, so
// program 1's save, in place or under a new name, neither writes over nor
// removes program 3's record, a namesake included. A save that would list a
// second entry of one name asks for another instead.
TEST_F(RecordStoreTest, ASaveNeverWritesOverNorRemovesARecordItDidNotOpen) {
    struct Case {
        const char* newcomer; // program 3's record
        const char* savedAs;  // program 1's save
        bool refused;
    };
    const Case cases[] = {{"Newcomer", "Victim", false},
                          {"Newcomer", "Victor", false},
                          {"Victim", "Victim", true},
                          {"Victim", "Victor", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.newcomer) + " / " + c.savedAs);
        m_now += 100;
        CFileList mine(CFileList::kCharacters);
        NamedRecord victim;
        victim.m_name = "Victim";
        const CString opened = records::AddRecord(victim, "Victim", mine);
        ASSERT_FALSE(opened.IsEmpty());

        DeleteInAnotherProgram(CFileList::kCharacters, "Victim");
        const CString newcomer = AddInAnotherProgram(CFileList::kCharacters, c.newcomer);
        ASSERT_FALSE(newcomer.IsEmpty());
        EXPECT_NE(newcomer, opened) << "a freed file name is not claimed again";

        victim.m_name = "program 1's";
        ScriptedMessageBoxes boxes;
        if (c.refused)
            boxes.Expect(
                "The name \"Victim\" is already in use.\n\nPlease enter a different name.");
        const CString saved = records::SaveRecord(victim, c.savedAs, mine, "Victim", opened);
        EXPECT_EQ(boxes.Pending(), 0u);
        CFileList after(CFileList::kCharacters);
        EXPECT_EQ(after.FindByName(c.newcomer), newcomer);
        EXPECT_EQ(NameIn(newcomer), c.newcomer);
        if (c.refused) {
            EXPECT_TRUE(saved.IsEmpty());
            ASSERT_EQ(boxes.History().size(), 1u);
            EXPECT_EQ(boxes.History()[0].caption, "Duplicate Name");
            EXPECT_EQ(after.GetNames().GetSize(), 1);
        } else {
            ASSERT_FALSE(saved.IsEmpty());
            EXPECT_NE(saved, newcomer);
            EXPECT_EQ(after.FindByName(c.savedAs), saved);
            EXPECT_EQ(NameIn(saved), "program 1's");
            EXPECT_EQ(after.GetNames().GetSize(), 2);
            ASSERT_TRUE(
                records::DeleteRecord(after, {c.savedAs, saved, vyx::ContentOf(saved)}, {}));
        }
        ASSERT_TRUE(
            records::DeleteRecord(after, {c.newcomer, newcomer, vyx::ContentOf(newcomer)}, {}));
    }
}

// The mark of the last claimed second is the folder's, kept in its lock file:
// a new program's first addition goes on from it, and a mark that is not one
// is passed over.
TEST_F(RecordStoreTest, AClaimGoesOnFromTheFoldersLastClaimedSecond) {
    CFileList store(CFileList::kCharacters);
    NamedRecord record;
    record.m_name = "First";
    const CString first = records::AddRecord(record, "First", store);
    ASSERT_EQ(first, store.GetFolderPath() + CFileList::DataFileNameForTime(m_now));
    ASSERT_TRUE(records::DeleteRecord(store, {"First", first, vyx::ContentOf(first)}, {}));
    EXPECT_EQ(AddInAnotherProgram(CFileList::kCharacters, "Second"),
              store.GetFolderPath() + CFileList::DataFileNameForTime(m_now + 1));
    WriteBytes(store.GetFolderPath() + "index.lck", {'x', 'y'});
    EXPECT_EQ(AddInAnotherProgram(CFileList::kCharacters, "Third"),
              store.GetFolderPath() + CFileList::DataFileNameForTime(m_now))
        << "a damaged mark counts for nothing: the clock's own second";
}

// Program 1's list shows "Victim" and its user's command has looked at the
// line (Delete's question is up); program 2 deletes it and program 3 adds
// a new "Victim" of other bytes, which takes the freed file name when the
// lock file (and its claim mark) was removed in between. Program 1's
// Delete and use of its line find the record the command looked at gone:
// nothing of program 3's is removed, the list is filled again before a box
// says so, and a line filled then deletes program 3's record. The box says
// the record changed, in a file of its own or the freed one: the list
// filled again shows "Victim".
TEST_F(RecordStoreTest, AStaleLineNeitherDeletesNorReachesTheRecordThatTookItsPlace) {
    struct Case {
        bool lockFileRemoved;
        const char* told;
    };
    const Case cases[] = {
        {false, "\"Victim\" was changed by another program since the list showed it."},
        {true, "\"Victim\" was changed by another program since the list showed it."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lockFileRemoved ? "lock file removed" : "lock file kept");
        m_now += 100;
        CFileList mine(CFileList::kTraps);
        NamedRecord victim;
        victim.m_name = "program 1's Victim";
        const CString opened = records::AddRecord(victim, "Victim", mine);
        ASSERT_FALSE(opened.IsEmpty());
        const std::vector<records::ListedEntry> lines = records::ListedEntries(mine);
        ASSERT_EQ(lines.size(), 1u);
        ASSERT_EQ(records::ListedPath(mine, lines[0], {}), opened);
        {
            CFileList other(CFileList::kTraps);
            ASSERT_TRUE(records::DeleteRecord(other, records::ListedEntries(other)[0], {}));
        }
        if (c.lockFileRemoved) {
            ASSERT_TRUE(vyx::DeleteFile(
                vyx::FilePath::FromProgramForm(mine.GetFolderPath() + "index.lck")));
        }
        CFileList third(CFileList::kTraps);
        NamedRecord newcomer;
        newcomer.m_name = "program 3's Victim";
        const CString theirs = records::AddRecord(newcomer, "Victim", third);
        ASSERT_FALSE(theirs.IsEmpty());
        ASSERT_EQ(theirs == opened, c.lockFileRemoved) << "the file name is taken again";

        ScriptedMessageBoxes boxes;
        const CString told = CString(c.told) + "\n\nThe list now shows what is stored.";
        boxes.Expect(told).Expect(told);
        int fills = 0;
        std::size_t boxesWhenFilled = 99;
        const auto fillAgain = [&] {
            ++fills;
            boxesWhenFilled = boxes.History().size();
        };
        EXPECT_FALSE(records::DeleteRecord(mine, lines[0], fillAgain));
        EXPECT_EQ(boxesWhenFilled, 0u) << "the list was filled again before the box";
        EXPECT_TRUE(records::ListedPath(mine, lines[0], fillAgain).IsEmpty());
        EXPECT_EQ(fills, 2);
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(CFileList(CFileList::kTraps).FindByName("Victim"), theirs);
        EXPECT_EQ(NameIn(theirs), "program 3's Victim");

        const std::vector<records::ListedEntry> filled = records::ListedEntries(mine);
        ASSERT_EQ(filled.size(), 1u);
        EXPECT_EQ(records::ListedPath(mine, filled[0], fillAgain), theirs);
        EXPECT_TRUE(records::DeleteRecord(mine, filled[0], fillAgain));
        EXPECT_FALSE(vyx::FileExists(theirs));
        EXPECT_EQ(CFileList(CFileList::kTraps).GetNames().GetSize(), 0);
    }
}

// A list's fill reads no record file: it shows what the index lists. The
// first command on a line takes what its file holds then, so another
// program's save before it is what the command finds, with no word; a save
// after it (while Delete's question is up) is refused, the list filled
// again, and the refilled line's command takes the record as it is now.
TEST_F(RecordStoreTest, ALineIsJudgedByItsFileWhenACommandFirstActsOnIt) {
    CFileList mine(CFileList::kTraps);
    NamedRecord pit;
    pit.m_name = "as added";
    const CString path = records::AddRecord(pit, "Pit", mine);
    ASSERT_FALSE(path.IsEmpty());
    const auto otherSaves = [&path](const char* text) {
        CFileList other(CFileList::kTraps);
        NamedRecord theirs;
        ASSERT_TRUE(records::OpenRecord(theirs, "Pit", path));
        theirs.m_name = text;
        ASSERT_EQ(records::SaveRecord(theirs, "Pit", other, "Pit", path), path);
    };
    std::vector<records::ListedEntry> lines = records::ListedEntries(mine);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].content.Taken()) << "the fill read the record";
    otherSaves("saved before the command");

    ScriptedMessageBoxes boxes;
    int fills = 0;
    const auto fillAgain = [&] {
        ++fills;
        lines = records::ListedEntries(mine);
    };
    // The command's copy of the line, kept across its question.
    const records::ListedEntry asked = lines[0];
    EXPECT_EQ(records::ListedPath(mine, lines[0], fillAgain), path);
    EXPECT_EQ(boxes.History().size(), 0u);
    otherSaves("saved while the question was up");
    boxes.Expect("\"Pit\" was changed by another program since the list showed it.\n\n"
                 "The list now shows what is stored.");
    EXPECT_FALSE(records::DeleteRecord(mine, asked, fillAgain));
    EXPECT_EQ(NameIn(path), "saved while the question was up");
    EXPECT_EQ(fills, 1);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(records::ListedPath(mine, lines[0], fillAgain), path);
    EXPECT_TRUE(records::DeleteRecord(mine, lines[0], fillAgain));
    EXPECT_FALSE(vyx::FileExists(path));
    EXPECT_EQ(boxes.Pending(), 0u);
}

namespace {

// Writes `bytes` over the file in place, as a copy put back over its
// folder does, and gives it back the times it had.
void RewriteInPlace(const std::filesystem::path& file, const std::vector<char>& bytes) {
    const auto times = std::filesystem::last_write_time(file);
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
    std::filesystem::last_write_time(file, times);
}

std::vector<char> BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What changes a file's identity and leaves its bytes: a touch, a change to
// the same mode, a link-based backup, a copy or a restore of the same bytes.
struct FileTrigger {
    const char* name;
    std::function<void(const std::filesystem::path&)> act;
};
std::vector<FileTrigger> SameBytesTriggers() {
    namespace fs = std::filesystem;
    return {
        {"touch",
         [](const fs::path& f) {
             fs::last_write_time(f, fs::last_write_time(f) + std::chrono::seconds(5));
         }},
        {"chmod to the same mode",
         [](const fs::path& f) { fs::permissions(f, fs::status(f).permissions()); }},
        {"hard link made and removed",
         [](const fs::path& f) {
             fs::create_hard_link(f, f.string() + ".bak");
             fs::remove(f.string() + ".bak");
         }},
        {"copied back over itself", [](const fs::path& f) { RewriteInPlace(f, BytesOf(f)); }},
        {"the same bytes in a new file",
         [](const fs::path& f) {
             const std::vector<char> bytes = BytesOf(f);
             fs::remove(f);
             std::ofstream(f, std::ios::binary).write(bytes.data(), std::ssize(bytes));
         }},
    };
}

} // namespace

// A record open in an editor is its own while its file holds the bytes it
// read or wrote last, whatever else of the file changed meanwhile: the
// save, in place and over its entry, goes through. A file that another
// program made again with other bytes is refused as before.
TEST_F(RecordStoreTest, ASaveJudgesItsOwnFileByItsBytesNotItsIdentity) {
    namespace fs = std::filesystem;
    struct Case {
        const char* trigger;
        std::function<void(const fs::path&)> act;
        bool refused;
    };
    std::vector<Case> cases;
    for (const FileTrigger& trigger : SameBytesTriggers())
        cases.push_back({trigger.name, trigger.act, false});
    const Case changes[] = {
        {"made again with other bytes",
         [](const fs::path& f) {
             NamedRecord other;
             other.m_name = "another program's";
             fs::remove(f);
             ASSERT_TRUE(other.OnSaveDocument(vyx::ProgramPath(f)));
         },
         true},
        {"other bytes in place",
         [](const fs::path& f) {
             NamedRecord other;
             other.m_name = "another program's";
             ASSERT_TRUE(other.OnSaveDocument(vyx::ProgramPath(f.string() + ".new")));
             RewriteInPlace(f, BytesOf(f.string() + ".new"));
             fs::remove(f.string() + ".new");
         },
         true},
        {"other bytes of the same size in place, times put back",
         [](const fs::path& f) {
             std::vector<char> bytes = BytesOf(f);
             ASSERT_EQ(bytes.back(), 'd');
             bytes.back() = 'D';
             RewriteInPlace(f, bytes);
         },
         true},
    };
    cases.insert(cases.end(), std::begin(changes), std::end(changes));
    for (const Case& c : cases) {
        // The record as it was added, as it was opened from its file, and as
        // opened and shown on a line (which stamps the bytes it keeps).
        for (const char* how : {"added", "opened", "opened and listed"}) {
            const bool reopened = std::string(how) != "added";
            SCOPED_TRACE(std::string(c.trigger) + ", " + how);
            m_now += 100;
            CFileList store(CFileList::kTraps);
            NamedRecord added;
            added.m_name = "as read";
            const CString path = records::AddRecord(added, "Pit", store);
            ASSERT_FALSE(path.IsEmpty());
            NamedRecord opened;
            ASSERT_TRUE(records::OpenRecord(opened, "Pit", path));
            NamedRecord& editor = reopened ? opened : added;
            if (std::string(how) == "opened and listed") {
                EXPECT_EQ(records::LineOf(editor, "Pit").content.Taken(),
                          std::optional(vyx::ContentOf(path)));
            }
            c.act(vyx::NativePath(path));
            const std::vector<char> theirs = BytesOf(vyx::NativePath(path));

            ScriptedMessageBoxes boxes;
            if (c.refused)
                boxes.ExpectContaining(
                    "\"Pit\" was changed by another program after it was opened here");
            editor.m_name = "saved";
            EXPECT_EQ(records::SaveRecord(editor, "Pit", store, "Pit", path),
                      c.refused ? CString() : path);
            EXPECT_EQ(records::SaveOverEntry(editor, store, "Pit", path),
                      c.refused ? records::OverEntry::replaced : records::OverEntry::saved);
            EXPECT_EQ(boxes.Pending(), 0u);
            if (c.refused)
                EXPECT_EQ(BytesOf(vyx::NativePath(path)), theirs);
            else
                EXPECT_EQ(NameIn(path), "saved");
            ASSERT_TRUE(records::DeleteRecord(store, records::ListedEntries(store)[0], {}));
        }
    }
}

// A change reads the index again only when it no longer holds the bytes
// this store read or wrote last. A touch, a change of mode, a link made and
// removed or the same bytes put back leave the lists as they are; another
// program's index of the same size, written in place with its times put
// back, is read again and its entries kept.
TEST_F(RecordStoreTest, AChangeJudgesTheIndexByItsBytesNotItsIdentity) {
    namespace fs = std::filesystem;
    struct CountingStore : CFileList {
        CountingStore() : CFileList(kTraps) {}
        BOOL OnOpenDocument(const char* path) override {
            ++reads;
            return CFileList::OnOpenDocument(path);
        }
        int reads = 0;
    };
    struct Case {
        const char* trigger;
        std::function<void(const fs::path&)> act;
        bool readAgain;
    };
    std::vector<Case> cases;
    for (const FileTrigger& trigger : SameBytesTriggers())
        cases.push_back({trigger.name, trigger.act, false});
    cases.push_back(Case{"other bytes of the same size in place, times put back",
                         [](const fs::path& f) {
                             std::vector<char> bytes = BytesOf(f);
                             const std::string pit = "Pit";
                             const auto at =
                                 std::search(bytes.begin(), bytes.end(), pit.begin(), pit.end());
                             ASSERT_NE(at, bytes.end());
                             at[1] = 'o';
                             RewriteInPlace(f, bytes);
                         },
                         true});
    CountingStore mine;
    ASSERT_FALSE(AddNamedEntry(mine, "Pit").IsEmpty());
    const fs::path index = vyx::NativePath(mine.GetIndexPath());
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        c.act(index);
        mine.reads = 0;
        const CString name = "Trap " + CString(std::to_string(++added).c_str());
        ASSERT_FALSE(AddNamedEntry(mine, name).IsEmpty());
        EXPECT_EQ(mine.reads, c.readAgain ? 1 : 0);
        const CFileList other(CFileList::kTraps);
        EXPECT_EQ(other.GetNames().GetSize(), added + 1);
        EXPECT_FALSE(other.FindByName(name).IsEmpty());
    }
    EXPECT_TRUE(mine.FindByName("Pit").IsEmpty());
    EXPECT_FALSE(CFileList(CFileList::kTraps).FindByName("Pot").IsEmpty());
}

// Two store objects of one kind exclude each other, in one program too: a
// change of one asked for inside a change of the other, on one thread,
// would wait for itself. It is refused at once and says why, and the outer
// change goes on.
TEST_F(RecordStoreTest, AChangeInsideAnotherStoreObjectsChangeIsRefusedNotWaitedFor) {
    CFileList outer(CFileList::kTraps);
    CFileList inner(CFileList::kTraps);
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("this program is changing it already");
    bool ran = false;
    NamedRecord record;
    record.m_name = "Outer";
    CString added;
    const records::ChangeOutcome outcome = outer.ChangeUnderLock([&] {
        const records::ChangeOutcome refused = inner.ChangeUnderLock([&] { return ran = true; });
        EXPECT_FALSE(refused.Tell(CDocument::kFailedToSave));
        added = records::AddRecord(record, "Outer", outer);
        return TRUE;
    });
    EXPECT_TRUE(outcome.Tell(CDocument::kFailedToSave));
    EXPECT_FALSE(ran);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(CFileList(CFileList::kTraps).FindByName("Outer"), added);
    const records::ChangeOutcome later = inner.ChangeUnderLock([&] { return ran = true; });
    EXPECT_TRUE(later.Tell(CDocument::kFailedToSave)) << "once the outer one ended";
}

// The index changes first, then the file goes: a full disk keeps both (the
// refusal names the record it could not delete), and
// a program killed in between leaves a file no entry names, which a
// rebuild lists again.
TEST_F(RecordStoreTest, ADeleteUnlistsTheEntryBeforeItRemovesTheFile) {
    CFileList store(CFileList::kCharacters);
    NamedRecord record;
    record.m_name = "Kept";
    const CString path = records::AddRecord(record, "Kept", store);
    ASSERT_FALSE(path.IsEmpty());
    {
        ScriptedMessageBoxes boxes;
        boxes.Expect("\"Kept\" could not be deleted.\n\nThe disk is full.");
        FullDisk full;
        EXPECT_FALSE(records::DeleteRecord(store, {"Kept", path, vyx::ContentOf(path)}, {}));
        EXPECT_EQ(boxes.Pending(), 0u);
    }
    EXPECT_EQ(CFileList(CFileList::kCharacters).FindByName("Kept"), path);
    EXPECT_EQ(NameIn(path), "Kept");
    // The store that was refused holds what its index holds.
    EXPECT_EQ(store.FindByName("Kept"), path);
    EXPECT_EQ(store.FindEntry("Kept", path), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CFileList::SetStepObserver([](CFileList::Step step) {
            if (step == CFileList::Step::unlisted)
                ::kill(::getpid(), SIGKILL);
        });
        CFileList killed(CFileList::kCharacters);
        records::DeleteRecord(killed, {"Kept", path, vyx::ContentOf(path)}, {});
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    CFileList after(CFileList::kCharacters);
    EXPECT_FALSE(after.NameExists("Kept"));
    EXPECT_TRUE(vyx::FileExists(path));
    ASSERT_TRUE(after.RebuildIndex());
    EXPECT_EQ(after.FindByName("Kept"), path);
}

// A name whose file is there in another form (here a folder of that name)
// is taken: the claim goes on to the next second's name.
TEST_F(RecordStoreTest, AClaimStepsPastANameTheFolderHoldsInAnyForm) {
    CFileList store(CFileList::kCharacters);
    ASSERT_TRUE(vyx::CreateFolder(store.GetFolderPath() + CFileList::DataFileNameForTime(m_now)));
    ScriptedMessageBoxes boxes; // no box
    NamedRecord record;
    record.m_name = "Next";
    EXPECT_EQ(records::AddRecord(record, "Next", store),
              store.GetFolderPath() + CFileList::DataFileNameForTime(m_now + 1));
}

// An entry whose file is missing opens with a message that names the
// record, the file and the cause.
TEST_F(RecordStoreTest, AnEntryWhoseFileIsMissingSaysWhichAndWhy) {
    CFileList store(CFileList::kCharacters);
    NamedRecord record;
    record.m_name = "Lost";
    const CString path = records::AddRecord(record, "Lost", store);
    ASSERT_TRUE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(path)));
    ScriptedMessageBoxes boxes;
    boxes.Expect("\"Lost\" could not be opened from its file " + vyx::DisplayPath(path) +
                 ".\n\nFailed to open document.\n\n" + vyx::DisplayPath(path) + " was not found.");
    EXPECT_FALSE(records::OpenRecord(record, " Lost ", path));
    EXPECT_EQ(boxes.Pending(), 0u);
}

// A line keeps its entry: while it is listed the line reaches its own file,
// also where an older index lists its name twice; once another program
// removed it (its name still listed by another entry, which the list
// filled again shows) the line is told its record changed, and the list is
// filled again before the box says the list now shows what is stored.
TEST_F(RecordStoreTest, ALineReachesItsOwnEntryAndOnlyWhileItIsListed) {
    CFileList mine(CFileList::kEncounterTemplates);
    NamedRecord record;
    record.m_name = "Cave Bears";
    const CString first = records::AddRecord(record, "First", mine);
    m_now += 1;
    const CString second = records::AddRecord(record, "Second", mine);
    m_now += 1;
    RelistUnder(CFileList::kEncounterTemplates, {"Cave Bears", "Cave Bears"});
    ASSERT_TRUE(mine.ReadAgainIfChanged());
    const std::vector<records::ListedEntry> lines = records::ListedEntries(mine);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].name, "Cave Bears");
    EXPECT_EQ(lines[1].path, second);

    ScriptedMessageBoxes boxes;
    boxes.Expect("\"Cave Bears\" was changed by another program since the list showed it.\n\n"
                 "The list now shows what is stored.");
    int fills = 0;
    std::size_t boxesWhenFilled = 99;
    const auto fillAgain = [&] {
        ++fills;
        boxesWhenFilled = boxes.History().size();
    };
    for (const records::ListedEntry& line : lines)
        EXPECT_EQ(records::ListedPath(mine, line, fillAgain), line.path);
    // Another program removes line 2's entry; its name stays listed, line 1's.
    CFileList other(CFileList::kEncounterTemplates);
    ASSERT_TRUE(records::DeleteRecord(other, {"Cave Bears", second, vyx::ContentOf(second)}, {}));
    EXPECT_EQ(records::ListedPath(mine, lines[0], fillAgain), first);
    EXPECT_TRUE(records::ListedPath(mine, lines[1], fillAgain).IsEmpty());
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(boxesWhenFilled, 0u) << "the list was filled again before the box";
    EXPECT_EQ(boxes.Pending(), 0u);
}

// Program 1 read the traps before program 2 added "Pit": program 1's
// addition of "pit", and its rename of another record to "Pit", ask the
// index on disk under the lock and are refused once, in the editor's words;
// the store lists one "Pit", program 2's.
TEST_F(RecordStoreTest, AnAdditionOfANameAnotherProgramListedIsRefusedInTheEditorsWords) {
    const records::NameTaken trapWords{"This trap name has already been used.  Select a new name.",
                                       "Duplicate Name Error"};
    CFileList mine(CFileList::kTraps);
    NamedRecord web;
    web.m_name = "Web";
    const CString webPath = records::AddRecord(web, "Web", mine, trapWords);
    ASSERT_FALSE(webPath.IsEmpty());
    m_now += 1;
    const CString theirs = AddInAnotherProgram(CFileList::kTraps, "Pit");
    ASSERT_FALSE(theirs.IsEmpty());
    ASSERT_FALSE(mine.NameExists("Pit")) << "program 1's list is the one read before";

    NamedRecord pit;
    pit.m_name = "mine";
    ScriptedMessageBoxes boxes;
    boxes.Expect(trapWords.text).Expect(trapWords.text);
    EXPECT_TRUE(records::AddRecord(pit, " pit", mine, trapWords).IsEmpty());
    EXPECT_TRUE(records::SaveRecord(web, "PIT", mine, "Web", webPath, trapWords).IsEmpty());
    ASSERT_EQ(boxes.History().size(), 2u);
    for (const auto& shown : boxes.History()) {
        EXPECT_EQ(shown.text, trapWords.text);
        EXPECT_EQ(shown.caption, trapWords.caption);
    }
    CFileList after(CFileList::kTraps);
    ASSERT_EQ(after.GetNames().GetSize(), 2);
    EXPECT_EQ(after.FindByName("Pit"), theirs);
    EXPECT_EQ(after.FindByName("Web"), webPath);
    EXPECT_EQ(NameIn(theirs), "Pit");
    EXPECT_EQ(DataFilesOf(after), 2u);
}

namespace {

// `steps` as another user for whom the folder's lock file has `mode`.
int WithLockFileMode(const std::filesystem::path& root, const CString& lockPath,
                     std::filesystem::perms mode, const std::function<int()>& steps) {
    return AsAnotherUser(
        root, [&] { std::filesystem::permissions(vyx::NativePath(lockPath), mode); }, steps);
}

// Program 1 holds "Victim" open (added, or opened from its file); program
// 2 deletes it; program 3 adds a namesake that, with the claim mark lost,
// takes the freed file name. Program 1's save in place is refused; its
// renamed save is an addition that leaves program 3's record alone.
// 0 when all went so, else which step did not.
int SaveAfterTheFileWasRetaken(int kind, const std::function<void()>& spoilMark) {
    CFileList mine(kind);
    NamedRecord victim;
    victim.m_name = "program 1's Victim"; // other bytes than program 3's
    const CString opened = records::AddRecord(victim, "Victim", mine);
    if (opened.IsEmpty())
        return 1;
    NamedRecord reopened;
    if (!records::OpenRecord(reopened, "Victim", opened))
        return 2;
    {
        CFileList other(kind);
        if (!records::DeleteRecord(other, {"Victim", opened, vyx::ContentOf(opened)}, {}))
            return 3;
    }
    spoilMark();
    const CString newcomer = AddInAnotherProgram(kind, "Victim");
    if (newcomer != opened)
        return 4; // the case needs the file name taken again
    ScriptedMessageBoxes boxes;
    for (int i = 0; i < 2; ++i)
        boxes.ExpectContaining(
            "\"Victim\" was changed by another program after it was opened here");
    for (NamedRecord* record : {&victim, &reopened}) {
        record->m_name = "program 1's";
        if (!records::SaveRecord(*record, "Victim", mine, "Victim", opened).IsEmpty())
            return 5;
        if (records::SaveOverEntry(*record, mine, "Victim", opened) != records::OverEntry::replaced)
            return 6;
    }
    if (boxes.Pending() != 0 || boxes.History().size() != 2 ||
        boxes.History()[0].caption != "Record Changed")
        return 7;
    const CString renamed = records::SaveRecord(victim, "Victor", mine, "Victim", opened);
    if (renamed.IsEmpty() || renamed == newcomer)
        return 8;
    CFileList after(kind);
    if (after.FindByName("Victim") != newcomer || NameIn(newcomer) != "Victim" ||
        after.FindByName("Victor") != renamed || NameIn(renamed) != "program 1's")
        return 9;
    return 0;
}

} // namespace

// The claim mark is lost when the lock file is removed, damaged, or
// another user's that this one may only read: the save checks the file it
// opened itself.
TEST_F(RecordStoreTest, ASaveChecksTheFileItOpenedWhateverTheLockFileSays) {
    const CString lockPath = CFileList(CFileList::kCharacters).GetFolderPath() + "index.lck";
    EXPECT_EQ(SaveAfterTheFileWasRetaken(
                  CFileList::kCharacters,
                  [&] { ASSERT_TRUE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(lockPath))); }),
              0)
        << "lock file removed";
    m_now += 100;
    EXPECT_EQ(SaveAfterTheFileWasRetaken(CFileList::kSavedEncounters,
                                         [&] {
                                             const CFileList saved(CFileList::kSavedEncounters);
                                             WriteBytes(saved.GetFolderPath() + "index.lck",
                                                        std::vector<BYTE>(20, '9'));
                                         }),
              0)
        << "lock file damaged";
    m_now += 100;
    const CFileList traps(CFileList::kTraps);
    WriteBytes(traps.GetFolderPath() + "index.lck", {});
    EXPECT_EQ(WithLockFileMode(m_root, traps.GetFolderPath() + "index.lck",
                               std::filesystem::perms::owner_read |
                                   std::filesystem::perms::group_read |
                                   std::filesystem::perms::others_read,
                               [] { return SaveAfterTheFileWasRetaken(CFileList::kTraps, [] {}); }),
              0)
        << "lock file read-only";
}

// The lock file is taken only as a regular file of its own: never through a
// link (the file it points at keeps its bytes), never a folder or a pipe in
// its place, and a refusal names the record as the list shows it, then the
// lock file and the cause.
TEST_F(RecordStoreTest, ALockFileThatIsNoneIsRefusedWithItsCause) {
    const CFileList store(CFileList::kTraps);
    const CString lockPath = store.GetFolderPath() + "index.lck";
    const std::filesystem::path lock = vyx::NativePath(lockPath);
    const std::filesystem::path elsewhere = m_root / "someone else's";
    struct Case {
        const char* why;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"it is a symbolic link",
         [&] {
             WriteBytes(vyx::ProgramPath(elsewhere), {'k', 'e', 'e', 'p'});
             std::filesystem::create_symlink(elsewhere, lock);
         }},
        {"it is a symbolic link", [&] { std::filesystem::create_symlink(m_root / "none", lock); }},
        {"it is a folder", [&] { std::filesystem::create_directory(lock); }},
        {"it is not a regular file", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        std::filesystem::remove_all(lock);
        c.make();
        CFileList mine(CFileList::kTraps);
        NamedRecord pit;
        pit.m_name = "Pit";
        const CString refusal = "\"Pit\" could not be saved.\n\nThe lock file " +
                                vyx::DisplayPath(lockPath) + " could not be used: " + c.why + ".";
        ScriptedMessageBoxes boxes;
        boxes.Expect(refusal);
        EXPECT_TRUE(records::AddRecord(pit, "Pit", mine).IsEmpty());
        boxes.Expect(refusal);
        EXPECT_TRUE(
            records::SaveRecord(pit, "Pit, renamed", mine, "Pit", mine.GetFolderPath() + "1.dat")
                .IsEmpty());
        boxes.Expect(refusal);
        EXPECT_EQ(records::SaveOverEntry(pit, mine, "Pit", mine.GetFolderPath() + "1.dat"),
                  records::OverEntry::failed);
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(DataFilesOf(mine), 0u);
    }
    EXPECT_EQ(ReadBytes(vyx::ProgramPath(elsewhere)), (std::vector<BYTE>{'k', 'e', 'e', 'p'}));

    // As another user: a lock file this one may not open, and a read-only
    // folder with none in it.
    const auto refusedAs = [&lockPath](const CString& why) {
        return [&lockPath, why] {
            CFileList mine(CFileList::kTraps);
            NamedRecord pit;
            ScriptedMessageBoxes boxes;
            boxes.Expect("\"Pit\" could not be saved.\n\nThe lock file " +
                         vyx::DisplayPath(lockPath) + " could not be used: " + why + ".");
            const bool refused = records::AddRecord(pit, "Pit", mine).IsEmpty();
            return refused && boxes.Pending() == 0 ? 0 : 1;
        };
    };
    std::filesystem::remove_all(lock);
    WriteBytes(lockPath, {});
    // Mode 600 is another user's alone; a test run by that user makes it 000.
    const std::filesystem::perms ownersOnly =
        ::geteuid() == 0 ? std::filesystem::perms::owner_read | std::filesystem::perms::owner_write
                         : std::filesystem::perms::none;
    EXPECT_EQ(
        WithLockFileMode(m_root, lockPath, ownersOnly, refusedAs("this user may not open it")), 0)
        << "another user's lock file of mode 600";
    std::filesystem::remove_all(lock);
    const std::filesystem::path folder = vyx::NativePath(store.GetFolderPath());
    EXPECT_EQ(AsAnotherUserOverReadOnlyFolder(
                  m_root, folder, refusedAs("it is not there, and its folder is read-only")),
              0)
        << "a read-only folder without a lock file";
}

// A mark of the largest number a second can be is no mark: claims go on
// from the clock, with no sum past the largest number on the way.
TEST_F(RecordStoreTest, AMarkPastAnyTimeCountsForNothing) {
    CFileList store(CFileList::kCharacters);
    const std::string largest = "09223372036854775807";
    WriteBytes(store.GetFolderPath() + "index.lck",
               std::vector<BYTE>(largest.begin(), largest.end()));
    NamedRecord record;
    record.m_name = "Next";
    EXPECT_EQ(records::AddRecord(record, "Next", store),
              store.GetFolderPath() + CFileList::DataFileNameForTime(m_now));
}

// A folder this user may not write that still has its lock file (one
// this user may write) refuses an addition and a save in words that name
// the record, then why: never the data file the addition would have made,
// whose name tells the user nothing.
TEST_F(RecordStoreTest, AReadOnlyFolderWithItsLockFileRefusesNamingTheRecord) {
    CFileList mine(CFileList::kTraps);
    NamedRecord pit;
    pit.m_name = "as stored";
    const CString path = records::AddRecord(pit, "Pit", mine);
    ASSERT_FALSE(path.IsEmpty());
    const CString folderPath = vyx::WithoutTrailingSeparator(mine.GetFolderPath());
    const std::filesystem::path folder = vyx::NativePath(folderPath);
    const CString added = "\"Net\" could not be saved.\n\nNo new file could be made in the "
                          "folder " +
                          vyx::DisplayPath(folderPath) + ": this user may not write there.";
    const CString saved = "\"Pit\" could not be saved.\n\nThe file or its folder is read-only.";
    const int status = AsAnotherUserOverReadOnlyFolder(m_root, folder, [&] {
        CFileList store(CFileList::kTraps);
        ScriptedMessageBoxes boxes;
        boxes.Expect(added).Expect(saved);
        NamedRecord net;
        net.m_name = "Net";
        if (!records::AddRecord(net, "Net", store).IsEmpty())
            return 1;
        NamedRecord changed;
        if (!records::OpenRecord(changed, "Pit", path))
            return 2;
        changed.m_name = "changed";
        if (!records::SaveRecord(changed, "Pit", store, "Pit", path).IsEmpty())
            return 3;
        const auto& shown = boxes.History();
        return shown.size() == 2 && shown[0].text == added && shown[1].text == saved ? 0 : 4;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(NameIn(path), "as stored");
}

// A store this user may not write, without its lock file (a shared
// library, or one restored without it), reads through its lines: a command
// that only reads a line takes no lock for changes. A delete, which
// changes the store, is refused in its own words, naming the record.
TEST_F(RecordStoreTest, AReadOnlyStoreWithoutItsLockFileReadsThroughItsLines) {
    CFileList mine(CFileList::kTraps);
    NamedRecord pit;
    pit.m_name = "as stored";
    const CString path = records::AddRecord(pit, "Pit", mine);
    ASSERT_FALSE(path.IsEmpty());
    const CString lockPath = mine.GetFolderPath() + "index.lck";
    ASSERT_TRUE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(lockPath)));
    const std::filesystem::path folder = vyx::NativePath(mine.GetFolderPath());
    const CString refusal = "\"Pit\" could not be deleted.\n\nThe lock file " +
                            vyx::DisplayPath(lockPath) +
                            " could not be used: it is not there, and its folder is read-only.";
    const int status = AsAnotherUserOverReadOnlyFolder(m_root, folder, [&] {
        CFileList store(CFileList::kTraps);
        const std::vector<records::ListedEntry> lines = records::ListedEntries(store);
        if (lines.size() != 1)
            return 1;
        ScriptedMessageBoxes boxes;
        boxes.Expect(refusal);
        if (records::ListedPath(store, lines[0], {}) != path)
            return 2;
        NamedRecord read;
        if (!records::OpenRecord(read, lines[0].name, path) || read.m_name != "as stored")
            return 3;
        if (records::DeleteRecord(store, lines[0], {}))
            return 4;
        if (boxes.History().size() != 1 || boxes.History()[0].text != refusal)
            return 5;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(CFileList(CFileList::kTraps).FindByName("Pit"), path);
    EXPECT_EQ(NameIn(path), "as stored");
}

namespace {

// The user's Cancel in the window that waits for another program's lock.
class StopsWaiting : public vyx::ILockWaits {
public:
    int Wait(const vyx::LockWait&) override {
        ++waits;
        return ECANCELED;
    }
    int waits = 0;
};

} // namespace

// A change whose wait for another program's lock the user stopped says
// nothing more: the user chose it. Nothing is changed, and a caller with
// words of its own for a failure nothing reported adds none.
TEST_F(RecordStoreTest, AWaitTheUserStoppedSaysNothingMore) {
    CFileList store(CFileList::kTraps);
    NamedRecord pit;
    pit.m_name = "Pit";
    const CString path = records::AddRecord(pit, "Pit", store);
    ASSERT_FALSE(path.IsEmpty());
    const records::ListedEntry line = records::ListedEntries(store)[0];
    const auto stops = std::make_shared<StopsWaiting>();
    const auto previous = vyx::SetLockWaits(stops);
    {
        ToldProgram holder([&store](int tell, int hear) {
            const vyx::FolderLock lock(store.GetFolderPath());
            char byte = 0;
            return lock.IsHeld() && ::write(tell, "h", 1) == 1 && ::read(hear, &byte, 1) == 1 ? 0
                                                                                              : 1;
        });
        ASSERT_TRUE(holder.Go());
        ASSERT_EQ(holder.Told(), 'h');
        ScriptedMessageBoxes boxes; // no box at all
        NamedRecord web;
        web.m_name = "Web";
        EXPECT_EQ(vyx::OutcomeOf([&] { return !records::AddRecord(web, "Web", store).IsEmpty(); }),
                  vyx::SaveOutcome::failedAndReported);
        EXPECT_FALSE(records::DeleteRecord(store, line, {}));
        pit.m_name = "changed here";
        EXPECT_TRUE(records::SaveRecord(pit, "Pit", store, "Pit", path).IsEmpty());
        EXPECT_EQ(stops->waits, 3);
        EXPECT_TRUE(holder.Go());
        EXPECT_EQ(holder.ExitStatus(), 0);
    }
    vyx::SetLockWaits(previous);
    const CFileList after(CFileList::kTraps);
    EXPECT_EQ(after.GetNames().GetSize(), 1);
    EXPECT_EQ(NameIn(path), "Pit");
}

namespace {

// A change that asks the user a question while it holds the store's lock.
void AskAQuestionUnderTheStoresLock() {
    CFileList store(CFileList::kTraps);
    ScriptedMessageBoxes boxes;
    boxes.Expect("Replace it?", IDYES);
    const records::ChangeOutcome outcome =
        store.ChangeUnderLock([] { return AfxMessageBox("Replace it?", MB_YESNO) == IDYES; });
    outcome.Tell(CDocument::kFailedToSave);
}

} // namespace

// Other programs wait for a store's lock: a change asks the user nothing
// while it holds it, and hands on what it has to say. A Yes/No question
// asked there fails the test that reached it.
TEST_F(RecordStoreTest, AQuestionUnderTheStoresLockFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(AskAQuestionUnderTheStoresLock(),
                            "a box was asked for while this program held a lock");
}

// Another program that removes the lock file while this one holds the
// store's lock makes no second holder: a third program's addition waits
// for this change to end, then lists its record beside this one's.
TEST_F(RecordStoreTest, ALockFileRemovedWhileHeldLetsNoOtherChangeIn) {
    CFileList mine(CFileList::kTraps);
    const CString lockPath = mine.GetFolderPath() + "index.lck";
    // It says which comes first: that it waits for a lock ('w'), or that it
    // claimed a name, inside the store ('c').
    ToldProgram theirs([](int tell, int) {
        CFileList::SetStepObserver([tell](CFileList::Step step) {
            if (step == CFileList::Step::claimed && ::write(tell, "c", 1) != 1)
                ::_exit(3);
        });
        vyx::SetLockWaits(std::make_shared<SaysItWaits>(tell));
        CFileList store(CFileList::kTraps);
        NamedRecord web;
        web.m_name = "Web";
        return records::AddRecord(web, "Web", store).IsEmpty() ? 1 : 0;
    });
    const records::ChangeOutcome outcome = mine.ChangeUnderLock([&] {
        EXPECT_TRUE(vyx::DeleteFile(vyx::FilePath::FromProgramForm(lockPath)));
        EXPECT_TRUE(theirs.Go());
        EXPECT_EQ(theirs.Told(), 'w') << "a second change ran beside this one";
        NamedRecord pit;
        pit.m_name = "Pit";
        return records::AddRecord(pit, "Pit", mine).IsEmpty() ? FALSE : TRUE;
    });
    ASSERT_TRUE(outcome.Tell(CDocument::kFailedToSave));
    EXPECT_EQ(theirs.ExitStatus(), 0);
    CFileList after(CFileList::kTraps);
    EXPECT_TRUE(after.NameExists("Pit") && after.NameExists("Web"));
}

// Two programs that opened one file outside any store (a map, a monster)
// and save it at once take turns: the second waits for the first's save,
// then finds the file changed and writes nothing over it.
TEST_F(RecordStoreTest, ASaveOverAFileOutsideAStoreWaitsForAnotherSaveThenSeesIt) {
    const CString folder = Cd() + "\\Loose";
    ASSERT_TRUE(vyx::CreateFolder(folder));
    const CString path = folder + "\\Pit.dat";
    NamedRecord mine;
    mine.m_name = "as read";
    ASSERT_TRUE(mine.OnSaveDocument(path));
    NamedRecord opened;
    ASSERT_TRUE(opened.OnOpenDocument(path));
    // It says 'w' when it must wait for a lock.
    ToldProgram theirs([&opened, &path](int tell, int) {
        vyx::SetLockWaits(std::make_shared<SaysItWaits>(tell));
        opened.m_name = "theirs";
        const auto result = records::SaveOverOwnFile(opened, path, CString(),
                                                     [&] { return opened.OnSaveDocument(path); });
        return result == records::OverEntry::replaced ? 0 : 1;
    });
    mine.m_name = "mine";
    const auto result = records::SaveOverOwnFile(mine, path, CString(), [&] {
        EXPECT_TRUE(theirs.Go());
        EXPECT_EQ(theirs.Told(), 'w') << "the other save did not wait";
        return mine.OnSaveDocument(path);
    });
    EXPECT_EQ(result, records::OverEntry::saved);
    EXPECT_EQ(theirs.ExitStatus(), 0) << "the other save was not refused";
    EXPECT_EQ(NameIn(path), "mine");
}

namespace {

// Another program on the store of one kind, started at once and waiting
// until told to add "Web".
class AddingProgram {
public:
    explicit AddingProgram(int kind) {
        if (::pipe(m_go) != 0)
            return;
        m_child = ::fork();
        if (m_child != 0) {
            ::close(m_go[0]);
            return;
        }
        ::close(m_go[1]);
        char byte = 0;
        if (::read(m_go[0], &byte, 1) != 1)
            ::_exit(2);
        CFileList theirs(kind);
        NamedRecord web;
        web.m_name = "Web";
        ::_exit(records::AddRecord(web, "Web", theirs).IsEmpty() ? 1 : 0);
    }
    ~AddingProgram() {
        if (m_child > 0 && !m_ended) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        ::close(m_go[1]);
    }
    AddingProgram(const AddingProgram&) = delete;
    AddingProgram& operator=(const AddingProgram&) = delete;

    // Tells it to add, then waits for it: true once it has added its
    // record. A program still waiting after far longer than an addition
    // takes is waiting for this one: false.
    bool AddsNow() {
        if (m_child <= 0 || ::write(m_go[1], "g", 1) != 1)
            return false;
        for (int tenths = 0; tenths < 300; ++tenths) {
            int status = 0;
            if (::waitpid(m_child, &status, WNOHANG) == m_child) {
                m_ended = true;
                return WIFEXITED(status) && WEXITSTATUS(status) == 0;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }

private:
    int m_go[2] = {-1, -1};
    pid_t m_child = -1;
    bool m_ended = false;
};

// A box that stays up until another program has added to the store.
class BoxesWaitingForAnAddition : public IMessageBoxService {
public:
    void Install(std::shared_ptr<BoxesWaitingForAnAddition> self) {
        m_previous = vyx::SetMessageBoxes(std::move(self));
    }
    void Uninstall() { vyx::SetMessageBoxes(m_previous); }

    int Show(const CString& text, const CString&, UINT type) override {
        shown.push_back(text);
        if (adder) {
            addedWhileUp = adder->AddsNow();
            adder = nullptr;
        }
        return vyx::DefaultButtonResult(type);
    }

    AddingProgram* adder = nullptr;
    bool addedWhileUp = false;
    std::vector<CString> shown;

private:
    std::shared_ptr<IMessageBoxService> m_previous;
};

} // namespace

// The store's refusals and reports wait for the user after the store's lock
// is released: another program's addition meanwhile goes ahead at once.
TEST_F(RecordStoreTest, ABoxUpLetsAnotherProgramAddMeanwhile) {
    struct Case {
        const char* what;
        int kind;
        const char* box;
        std::function<void(CFileList& mine)> act;
    };
    const Case cases[] = {
        {"a name listed", CFileList::kTraps, "is already in use",
         [](CFileList& mine) {
             NamedRecord pit;
             pit.m_name = "Pit";
             ASSERT_FALSE(records::AddRecord(pit, "Pit", mine).IsEmpty());
             EXPECT_TRUE(records::AddRecord(pit, "Pit", mine).IsEmpty());
         }},
        {"a record replaced", CFileList::kBundles, "was changed by another program",
         [](CFileList& mine) {
             NamedRecord victim;
             victim.m_name = "Victim";
             const CString opened = records::AddRecord(victim, "Victim", mine);
             ASSERT_FALSE(opened.IsEmpty());
             NamedRecord theirs;
             theirs.m_name = "Victim, rewritten elsewhere";
             ASSERT_TRUE(theirs.OnSaveDocument(opened));
             victim.m_name = "Victim, changed here";
             EXPECT_TRUE(records::SaveRecord(victim, "Victim", mine, "Victim", opened).IsEmpty());
         }},
        {"a full disk", CFileList::kCharacters, "\"Pit\" could not be saved.\n\nThe disk is full.",
         [](CFileList& mine) {
             FullDisk full;
             NamedRecord pit;
             pit.m_name = "Pit";
             EXPECT_TRUE(records::AddRecord(pit, "Pit", mine).IsEmpty());
         }},
        {"a damaged record", CFileList::kSavedEncounters, "Unable to read data from file",
         [](CFileList& mine) {
             WriteBytes(mine.GetFolderPath() + "12345678.dat", {9, 'D'});
             EXPECT_TRUE(mine.RebuildIndex());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFileList mine(c.kind);
        AddingProgram other(c.kind);
        auto boxes = std::make_shared<BoxesWaitingForAnAddition>();
        boxes->Install(boxes);
        boxes->adder = &other;
        c.act(mine);
        boxes->Uninstall();
        ASSERT_FALSE(boxes->shown.empty());
        EXPECT_NE(boxes->shown.front().Find(c.box), -1) << boxes->shown.front().c_str();
        EXPECT_TRUE(boxes->addedWhileUp) << "the other program waited for the box";
        EXPECT_TRUE(CFileList(c.kind).NameExists("Web"));
    }
}
