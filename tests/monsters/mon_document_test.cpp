// Loading and saving monsters by name through the catalogue and custom
// stores, and what a failed read or save leaves behind.

#include "monsters/conversion_monster.h"
#include "monsters/mon_document.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/scripted_message_boxes.h"
#include "records/record_store.h"
#include "tests/records/conversion_doubles.h"
#include "tests/records/folders_fixture.h"

#include <gtest/gtest.h>

namespace {

class MonDocumentTest : public FoldersTest {
protected:
    // Adds a monster of `name` to the store of `kind` with `hitDice` as its
    // mark, and returns its file's path.
    CString AddMonster(int kind, const char* name, int hitDice) {
        CFileList store(kind);
        CMonFullRay doc(kind == CFileList::kCustomMonsters);
        doc.m_mon.SetName(name);
        doc.m_mon.m_nHitDice = hitDice;
        const CString path = records::AddRecord(doc, name, store);
        EXPECT_FALSE(path.IsEmpty());
        ++m_now; // the next addition takes the next second's file name
        return path;
    }
};

} // namespace

TEST_F(MonDocumentTest, SearchOrderOfTheTwoDocuments) {
    AddMonster(CFileList::kCatalogueMonsters, "Cave Bear", 1);
    AddMonster(CFileList::kCatalogueMonsters, "Twin", 2);
    AddMonster(CFileList::kCustomMonsters, "Twin", 3);
    AddMonster(CFileList::kCustomMonsters, "Zz Test", 4);

    struct Case {
        BOOL custom;
        const char* asked;
        BOOL found;
        int hitDice; // of the record loaded; 0 = untouched
    };
    const Case cases[] = {
        {FALSE, "Cave Bear", TRUE, 1}, {FALSE, "  cave BEAR ", TRUE, 1},
        {FALSE, "Twin", TRUE, 2},      {TRUE, "Twin", TRUE, 3},
        {FALSE, "Zz Test", TRUE, 4},   {TRUE, "Cave Bear", FALSE, 0},
        {FALSE, "Nobody", FALSE, 0},   {TRUE, "zz test", TRUE, 4},
    };
    for (const Case& c : cases) {
        CMonFullRay doc(c.custom);
        EXPECT_EQ(doc.LoadByName(c.asked), c.found) << c.asked << " custom " << c.custom;
        EXPECT_EQ(doc.m_mon.m_nHitDice, c.hitDice) << c.asked << " custom " << c.custom;
    }
}

TEST_F(MonDocumentTest, SaveByNameWritesOnlyAnEntryOfItsOwnStore) {
    CString catalogueFile = AddMonster(CFileList::kCatalogueMonsters, "Cave Bear", 1);
    CString customFile = AddMonster(CFileList::kCustomMonsters, "Zz Test", 4);

    CMonFullRay custom(TRUE);
    ASSERT_TRUE(custom.LoadByName("Zz Test"));
    custom.m_mon.m_nHitDice = 7;
    EXPECT_TRUE(custom.SaveByName());
    CMonFullRay check(TRUE);
    ASSERT_TRUE(check.LoadByName("Zz Test"));
    EXPECT_EQ(check.m_mon.m_nHitDice, 7);

    std::vector<BYTE> catalogueBefore = ReadBytes(catalogueFile);
    custom.m_mon.SetName("Cave Bear"); // only in the catalogue
    EXPECT_FALSE(custom.SaveByName());
    custom.m_mon.SetName("Renamed In Memory");
    EXPECT_FALSE(custom.SaveByName());
    custom.m_mon.SetName("");
    EXPECT_FALSE(custom.SaveByName());
    EXPECT_EQ(ReadBytes(catalogueFile), catalogueBefore);
    EXPECT_EQ(CFileList(CFileList::kCustomMonsters).GetNames().GetSize(), 1);
    (void)customFile;
}

TEST_F(MonDocumentTest, SaveByNameWritesOnlyOverTheEntryItRead) {
    const std::time_t first = m_now;
    CString opened = AddMonster(CFileList::kCustomMonsters, "Zz Test", 4);
    CMonFullRay mine(TRUE);
    ASSERT_TRUE(mine.LoadByName("Zz Test"));

    // Another program deletes the monster, a third adds one in the same
    // second (its claim never takes the freed file), then a new monster of
    // the old name.
    CFileList others(CFileList::kCustomMonsters);
    ASSERT_TRUE(records::DeleteRecord(others, {"Zz Test", opened, vyx::ContentOf(opened)}, {}));
    m_now = first;
    const CString other = AddMonster(CFileList::kCustomMonsters, "Other", 8);
    EXPECT_NE(other, opened);
    CString newer = AddMonster(CFileList::kCustomMonsters, "Zz Test", 9);
    const std::vector<BYTE> otherBytes = ReadBytes(other);
    const std::vector<BYTE> newerBytes = ReadBytes(newer);

    mine.m_mon.m_nHitDice = 5;
    EXPECT_FALSE(mine.SaveByName());
    EXPECT_FALSE(vyx::FileExists(opened));
    EXPECT_EQ(ReadBytes(other), otherBytes);
    EXPECT_EQ(ReadBytes(newer), newerBytes);
}

TEST_F(MonDocumentTest, AFailedOrShortReadAnswersFalseAndKeepsTheRecord) {
    CString path = AddMonster(CFileList::kCustomMonsters, "Broken", 5);
    std::vector<BYTE> whole = ReadBytes(path);

    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        bool remove;
        const char* message;
    };
    const Case cases[] = {
        {"cut in the flags", std::vector<BYTE>(whole.begin(), whole.end() - 500), false,
         CDocument::kUnexpectedFormat},
        {"empty", {}, false, CDocument::kUnexpectedFormat},
        {"missing", {}, true, CDocument::kFailedToOpen},
    };
    for (const Case& c : cases) {
        if (c.remove)
            std::filesystem::remove(vyx::NativePath(path));
        else
            WriteBytes(path, c.bytes);
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining(c.message);
        CMonFullRay doc(TRUE);
        doc.m_mon.SetName("Before");
        doc.m_mon.m_nHitDice = 99;
        EXPECT_FALSE(doc.LoadByName("Broken")) << c.what;
        EXPECT_EQ(doc.m_mon.GetName(), "Before") << c.what;
        EXPECT_EQ(doc.m_mon.m_nHitDice, 99) << c.what;
    }
}

TEST_F(MonDocumentTest, AFailedSaveAnswersFalse) {
    CString path = AddMonster(CFileList::kCustomMonsters, "Unwritable", 5);
    CMonFullRay doc(TRUE);
    ASSERT_TRUE(doc.LoadByName("Unwritable"));
    ScriptedMessageBoxes boxes;
    boxes.Expect("\"Unwritable\" could not be saved.\n\nThe disk is full.");
    {
        FullDisk full;
        EXPECT_FALSE(doc.SaveByName());
    }
    EXPECT_EQ(boxes.Pending(), 0u);
    // A folder where the file was: another program's, never written over.
    std::filesystem::path native = vyx::NativePath(path);
    std::filesystem::remove(native);
    std::filesystem::create_directories(native / "inside");
    EXPECT_FALSE(doc.SaveByName());
    EXPECT_TRUE(std::filesystem::is_directory(native / "inside"));
}

// The conversion of serialized files over the catalogue store itself: the
// catalogue monsters' folder is the preparation folder.
TEST_F(MonDocumentTest, TheConversionRecordsTemplatesInCatalogueMonsterFiles) {
    const CString bear = AddMonster(CFileList::kCatalogueMonsters, "Cave Bear", 4);
    {
        CMonFullRay doc(FALSE);
        ASSERT_TRUE(doc.OnOpenDocument(bear));
        doc.m_mon.m_arrEncounters.Add("Old Camp");
        ASSERT_TRUE(doc.OnSaveDocument(bear));
    }
    std::filesystem::create_directories(m_root / "cd" / "enc" / "template");
    const CString den = Cd() + "\\enc\\template\\00000010.dat";
    WriteBytes(den, {0});
    std::map<CString, FakeTemplateFile> templates{{den, {"Bear Den", {"Cave Bear", "Yeti"}}}};
    std::vector<CString> missing;
    for (int run = 0; run < 2; ++run) {
        CSerializedFilesConversion conversion(
            MakeConversionMonster, [&] { return std::make_unique<FakeTemplate>(templates); });
        conversion.onMissingMonster = [&](const CString& name) { missing.push_back(name); };
        conversion.Run(Cd());
    }
    EXPECT_EQ(missing, (std::vector<CString>{"Bear Den", "Bear Den"}));
    CMonFullRay doc(FALSE);
    // A template's monster found in the custom store alone is the user's:
    // the run goes on to its end and leaves that file as it was.
    const CString imp = AddMonster(CFileList::kCustomMonsters, "Marsh Imp", 2);
    const auto impBytes = ReadBytes(imp);
    templates[den].monsters.push_back("Marsh Imp");
    CString last;
    CSerializedFilesConversion conversion(
        MakeConversionMonster, [&] { return std::make_unique<FakeTemplate>(templates); });
    conversion.onStatus = [&](const CString& text) { last = text; };
    conversion.Run(Cd());
    EXPECT_EQ(last, "Conversion Done");
    EXPECT_EQ(ReadBytes(imp), impBytes);
    ASSERT_TRUE(doc.LoadByName("Cave Bear"));
    ASSERT_EQ(doc.m_mon.m_arrEncounters.GetSize(), 1);
    EXPECT_EQ(doc.m_mon.m_arrEncounters[0], "Bear Den");
    EXPECT_EQ(doc.m_mon.m_nHitDice, 4);
}
