// Keeping a record in its store so that a failure loses nothing: a rename
// whose save fails keeps the old entry and file and leaves no new entry or
// file behind; a rename that succeeds moves the record to a new file.

#include "folders_fixture.h"

#include "platform/core/archive.h"
#include "records/data_store.h"
#include "records/record_store.h"

#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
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
};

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
        CFileList::AddStep killedAt;
        const char* name;
    };
    const Case cases[] = {{CFileList::AddStep::claimed, "Claimed Bears"},
                          {CFileList::AddStep::written, "Written Bears"}};
    for (const Case& c : cases) {
        m_now += 1;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            CFileList::SetAddStepObserver([&c](CFileList::AddStep step) {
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
