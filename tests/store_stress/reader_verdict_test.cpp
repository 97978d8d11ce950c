// The reader is judged by what it showed: the store's own answer to a line
// that another program's change made stale, and the open's report of a
// record deleted just then, are no faults; any other report is one.

#include "platform/core/paths.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "tools/store_stress/log_file.h"
#include "tools/store_stress/programs.h"
#include "tools/store_stress/reader_verdict.h"
#include "tools/store_stress/stress_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The one box `show` shows, as the reader's log holds it.
std::string Shown(const std::function<void()>& show) {
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("");
    show();
    return boxes.History().size() == 1 ? stress::Flat(boxes.History()[0].text.str()) : "";
}

} // namespace

TEST(StressReader, OnlyTheStoresAnswerToAnotherProgramsChangeIsNoFault) {
    const TempFolder root("stress-reader");
    const std::string profileBefore = std::getenv("VYX_PROFILE_DIR");
    ASSERT_EQ(stress::Setup(root.Path()), 0);
    CFileList mine(CFileList::kCharacters);
    auto add = [](CFileList& store, const char* name) {
        stress::StressRecord record;
        record.m_name = name;
        return records::AddRecord(record, name, store);
    };
    ASSERT_FALSE(add(mine, "Changed").IsEmpty());
    ASSERT_FALSE(add(mine, "Deleted").IsEmpty());
    const std::vector<records::ListedEntry> lines = records::ListedEntries(mine);
    ASSERT_EQ(lines.size(), 2u);
    // The reader's first look at a line takes what its file holds then.
    ASSERT_EQ(records::ListedPath(mine, lines[0], {}), lines[0].path);
    {
        CFileList other(CFileList::kCharacters);
        stress::StressRecord changed;
        ASSERT_TRUE(records::OpenRecord(changed, lines[0].name, lines[0].path));
        changed.m_stamp = "saved again";
        ASSERT_EQ(records::SaveOverEntry(changed, other, lines[0].name, lines[0].path),
                  records::OverEntry::saved);
        ASSERT_TRUE(records::DeleteRecord(other, lines[1], {}));
    }
    const CString empty = mine.GetFolderPath() + "claimed.dat";
    std::ofstream(vyx::NativePath(empty));
    const struct {
        const char* what;
        std::function<void()> show;
        bool fault;
    } cases[] = {
        {"a line whose record another program saved",
         [&] { records::ListedPath(mine, lines[0], {}); }, false},
        {"a line whose entry another program deleted",
         [&] { records::ListedPath(mine, lines[1], {}); }, false},
        {"a record deleted as it was opened",
         [&] {
             stress::StressRecord record;
             records::OpenRecord(record, lines[1].name, lines[1].path);
         },
         false},
        {"a file claimed and not yet written",
         [&] {
             stress::StressRecord record;
             records::OpenRecord(record, "Claimed", empty);
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string shown = Shown(c.show);
        ASSERT_FALSE(shown.empty()) << "no box";
        EXPECT_EQ(stress::TellsOfAnotherProgramsChange(shown), !c.fault) << shown;
    }
    ::setenv("VYX_PROFILE_DIR", profileBefore.c_str(), 1);
}
