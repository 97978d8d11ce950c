#include "records/data_store.h"

#include "platform/core/file.h"
#include "platform/core/file_lock.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/scripted_message_boxes.h"
#include "records/read_only_store.h"

#include "bytes.h"
#include "folders_fixture.h"
#include "store_entries.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

const char* kUnreachableCd =
    "Unable to create or locate directory: %s.\n\nPlease make sure the Runeval CD is in your "
    "CD-ROM Drive and restart this program.";

// An index file as the store writes it: display names, then file names.
Bytes IndexBytes(const std::vector<std::string>& names, const std::vector<std::string>& files) {
    Bytes b;
    b.count(static_cast<unsigned>(names.size()));
    for (const auto& name : names)
        b.str(name);
    b.count(static_cast<unsigned>(files.size()));
    for (const auto& file : files)
        b.str(file);
    return b;
}

} // namespace

class DataStoreTest : public FoldersTest {
protected:
    CString CharFolder() const { return Install() + "\\Import\\Char\\"; }
    CString CharIndex() const { return CharFolder() + "index.ich"; }
};

TEST_F(DataStoreTest, IndexOfOneEntryIsTheTwentyNineByteExample) {
    ScriptedMessageBoxes boxes;
    {
        CFileList store(CFileList::kCharacters);
        EXPECT_TRUE(store.IsUsable());
        EXPECT_EQ(store.GetIndexPath(), CharIndex());
        CString path = AddNamedEntry(store, "Orc Raiders");
        EXPECT_EQ(path, CharFolder() + "09876543.dat");
        EXPECT_TRUE(vyx::FileExists(path)); // claimed at once
    }
    Bytes expected;
    expected.u8(0x01).u8(0x00).u8(0x0B).chars("Orc Raiders");
    expected.u8(0x01).u8(0x00).u8(0x0C).chars("09876543.dat");
    ASSERT_EQ(expected.data.size(), 29u);
    EXPECT_EQ(ReadBytes(CharIndex()), expected.data);

    // The same bytes load back as one entry.
    CFileList again(CFileList::kCharacters);
    ASSERT_EQ(again.GetNames().GetSize(), 1);
    EXPECT_EQ(again.GetNames()[0], "Orc Raiders");
    EXPECT_EQ(again.FindByName("Orc Raiders"), CharFolder() + "09876543.dat");
}

TEST_F(DataStoreTest, DataFileNamesComeFromTheReversedTime) {
    EXPECT_EQ(CFileList::DataFileNameForTime(1234567890), "09876543.dat");
    EXPECT_EQ(CFileList::DataFileNameForTime(987654321), "12345678.dat");
    EXPECT_EQ(CFileList::DataFileNameForTime(1700000123), "32100000.dat");
}

TEST_F(DataStoreTest, FolderWithoutDataFilesGetsAnEmptyIndex) {
    ScriptedMessageBoxes boxes;
    CFileList store(CFileList::kBundles);
    EXPECT_EQ(store.GetNames().GetSize(), 0);
    EXPECT_EQ(ReadBytes(Install() + "\\Bundles\\index.bun"), (std::vector<BYTE>{0, 0, 0, 0}));
    // Every common folder was made on the way.
    for (const char* folder :
         {"\\Enc", "\\Custom", "\\Import", "\\Monsters", "\\Spells", "\\Bundles", "\\PSpells"})
        EXPECT_TRUE(vyx::FolderExists(Install() + folder)) << folder;
    for (const char* folder : {"\\Enc", "\\Cid", "\\NewTable", "\\Monsters"})
        EXPECT_TRUE(vyx::FolderExists(Cd() + folder)) << folder;
}

TEST_F(DataStoreTest, KindsTakeTheirRootFromTheFlags) {
    ScriptedMessageBoxes boxes;
    struct Case {
        int kind;
        const char* flag;
        const char* value;
        bool install;
        const char* folder;
    };
    const Case cases[] = {
        {1, "Encounters", "", false, "\\Enc\\Template\\index.tpl"},
        {1, "Encounters", "1", true, "\\Enc\\Template\\index.tpl"},
        {1, "Encounters", "10", true, "\\Enc\\Template\\index.tpl"},
        {1, "Encounters", "0", false, "\\Enc\\Template\\index.tpl"},
        {1, "Encounters", "yes", false, "\\Enc\\Template\\index.tpl"},
        {4, "Monsters", "1", true, "\\Monsters\\Full\\index.mfl"},
        {5, "Monsters", "", false, "\\Monsters\\Freq\\index.mfr"},
        {5, "Monsters", "1", true, "\\Monsters\\Freq\\index.mfr"},
        {8, "Monsters", "1", false, "\\Cid\\index.cid"},
        {10, "Encounters", "1", false, "\\NewTable\\index.ntb"},
        {3, "Encounters", "", true, "\\Enc\\Saved\\index.esv"},
        {14, "Monsters", "", true, "\\Import\\NPC\\index.inp"},
        {17, "Monsters", "", true, "\\PSpells\\index.psp"},
        {18, "Monsters", "", true, "\\index.tpp"},
    };
    for (const Case& c : cases) {
        SetFlag(c.flag, c.value);
        CFileList store(c.kind);
        EXPECT_EQ(store.GetIndexPath(), (c.install ? Install() : Cd()) + c.folder)
            << "kind " << c.kind << " flag " << c.value;
        EXPECT_TRUE(store.IsUsable());
        SetFlag(c.flag, "");
    }
}

// An index saved before additions were checked may list one name twice: it
// still loads, names compare trimmed and without case with the first entry
// answering, each entry is removed on its own file, and no third is added.
TEST_F(DataStoreTest, NamesCompareTrimmedWithoutCaseAndTheFirstWins) {
    ScriptedMessageBoxes boxes;
    static_cast<void>(CFileList(CFileList::kCharacters)); // the folders
    const CString first = CharFolder() + "00000001.dat";
    const CString second = CharFolder() + "00000002.dat";
    WriteBytes(first, NameRecord("Orc Raiders"));
    WriteBytes(second, NameRecord("orc raiders"));
    WriteBytes(CharIndex(),
               IndexBytes({"Orc Raiders", "orc raiders"}, {"00000001.dat", "00000002.dat"}).data);
    CFileList store(CFileList::kCharacters);
    ASSERT_EQ(store.GetNames().GetSize(), 2);
    EXPECT_TRUE(store.NameExists("  ORC RAIDERS\t"));
    EXPECT_FALSE(store.NameExists("Orc Raider"));
    EXPECT_EQ(store.FindByName(" orc Raiders "), first);
    EXPECT_EQ(store.FindByName("Goblins"), "");
    EXPECT_EQ(store.FindEntry("orc raiders", second), 1);

    boxes.Expect("The name \"ORC RAIDERS\" is already in use.\n\nPlease enter a different name.");
    EXPECT_EQ(AddNamedEntry(store, " ORC RAIDERS"), "");
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(store.GetNames().GetSize(), 2);

    EXPECT_TRUE(store.RemoveEntryAndFile("orc raiders", second));
    ASSERT_EQ(store.GetNames().GetSize(), 1);
    EXPECT_EQ(store.FindByName("orc raiders"), first);
    EXPECT_TRUE(vyx::FileExists(first));
    EXPECT_FALSE(vyx::FileExists(second));
    EXPECT_FALSE(store.RemoveEntry("Goblins"));
    // A name stored with white space around it is found by its trimmed key.
    const CString spaced = AddNamedEntry(store, " \tGoblin Scouts \n");
    EXPECT_EQ(store.FindByName("goblin scouts"), spaced);
    EXPECT_EQ(store.FindByName("Goblin Scout"), "");
}

// A store under a home of any name: the installed folder comes from the
// profile, a record joins it, and another program finds and opens it.
TEST_F(DataStoreTest, AStoreUnderAHomeOfAnyNameKeepsItsRecords) {
    ScriptedMessageBoxes boxes;
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        const std::filesystem::path install = m_root / name / ".local" / "Install";
        std::filesystem::create_directories(install);
        CProfile("Runeval").WriteProfileString("Directories", "Install", vyx::ProgramPath(install));
        CString added;
        {
            CFileList store(CFileList::kCharacters);
            ASSERT_TRUE(store.IsUsable()) << kind;
            added = AddNamedEntry(store, "Orc Raiders");
            ASSERT_FALSE(added.IsEmpty()) << kind;
        }
        CFileList other(CFileList::kCharacters);
        const CString found = other.FindByName("orc raiders");
        EXPECT_EQ(found, added) << kind;
        EXPECT_EQ(vyx::NativePath(found).parent_path(), install / "Import" / "Char") << kind;
        EXPECT_EQ(ReadBytes(found), NameRecord("Orc Raiders")) << kind;
        m_now += 1;
    }
    EXPECT_TRUE(boxes.History().empty()) << boxes.History()[0].text;
}

// Another program replaces the index with one of as many entries: names
// are found in the index read again, not where the old one had them.
TEST_F(DataStoreTest, NamesAreFoundInTheIndexAnotherProgramSaved) {
    ScriptedMessageBoxes boxes;
    CFileList mine(CFileList::kCharacters);
    const CString alaric = AddNamedEntry(mine, "Alaric");
    EXPECT_EQ(mine.FindByName("alaric"), alaric);
    m_now += 1;
    CString cedric;
    {
        CFileList other(CFileList::kCharacters);
        cedric = AddNamedEntry(other, "Cedric");
        EXPECT_TRUE(other.RemoveEntry("Alaric"));
    }
    ASSERT_TRUE(mine.ReadAgainIfChanged());
    EXPECT_EQ(mine.FindByName("ALARIC"), "");
    EXPECT_EQ(mine.FindByName(" cedric"), cedric);
}

// An index read a buffer at a time: thousands of entries, names of every
// length prefix, one longer than the buffer, lying across its ends. The
// store takes them all, and its own save gives the file's bytes again.
TEST_F(DataStoreTest, ALargeIndexWithLongNamesLoadsAndSavesToItsOwnBytes) {
    vyx::CreateFolder(Install() + "\\Import");
    vyx::CreateFolder(CharFolder());
    std::vector<std::string> names;
    std::vector<std::string> files;
    for (int i = 0; i < 3000; ++i) {
        names.push_back("Character " + std::to_string(i) + std::string(i % 40, ' '));
        char file[16];
        std::snprintf(file, sizeof file, "%08d.dat", 10000000 + i);
        files.push_back(file);
    }
    names[700] = std::string(254, 'a');
    names[701] = std::string(255, 'b');
    names[1500] = std::string(0xFFFD, 'c');
    Bytes index;
    index.count(static_cast<unsigned>(names.size()));
    for (const std::string& name : names)
        index.str(name);
    // A name too long for a two-byte length.
    const std::string longest(70000, 'd');
    names.push_back(longest);
    files.push_back("99999999.dat");
    index.data[0] = static_cast<BYTE>(names.size() & 0xFF);
    index.data[1] = static_cast<BYTE>(names.size() >> 8);
    index.u8(0xFF).u16(0xFFFF).i32(static_cast<std::int32_t>(longest.size())).chars(longest);
    index.count(static_cast<unsigned>(files.size()));
    for (const std::string& file : files)
        index.str(file);
    WriteBytes(CharIndex(), index.data);

    ScriptedMessageBoxes boxes;
    {
        CFileList store(CFileList::kCharacters);
        ASSERT_TRUE(store.IsUsable());
        ASSERT_EQ(store.GetNames().GetSize(), static_cast<int>(names.size()));
        for (std::size_t i = 0; i < names.size(); ++i) {
            ASSERT_EQ(store.GetNames().View(static_cast<int>(i)), names[i]) << i;
            ASSERT_EQ(store.GetFileNames().View(static_cast<int>(i)), files[i]) << i;
        }
        EXPECT_EQ(store.FindByName(CString(longest)), CharFolder() + "99999999.dat");
        EXPECT_EQ(store.FindByName("character 2999"), CharFolder() + "10002999.dat");
        EXPECT_EQ(vyx::ReadStoreNames(CharFolder(), "index.ich").GetSize(),
                  static_cast<int>(names.size()));
        const CString added = AddNamedEntry(store, "Newcomer");
        ASSERT_FALSE(added.IsEmpty());
        EXPECT_TRUE(store.RemoveEntryOfFile(added));
    }
    EXPECT_EQ(ReadBytes(CharIndex()), index.data);
}

TEST_F(DataStoreTest, TakenNamesGiveTheNextFreeSecondsNameWithoutWaiting) {
    ScriptedMessageBoxes boxes;
    // The clock stands still throughout.
    CFileList store(CFileList::kCharacters);
    EXPECT_EQ(AddNamedEntry(store, "A"), CharFolder() + "09876543.dat");
    EXPECT_EQ(AddNamedEntry(store, "B"), CharFolder() + "19876543.dat");

    // Ten seconds on, this second's name is listed though its file has gone,
    // the next one's file lies there unlisted (in capitals), and the one
    // after is both listed and there: the third second after gives the name.
    m_now = kStartTime + 10;
    vyx::DeleteFile(AddNamedEntry(store, "C"));
    m_now = kStartTime + 12;
    EXPECT_EQ(AddNamedEntry(store, "D"), CharFolder() + "20976543.dat");
    WriteBytes(CharFolder() + "10976543.DAT", {});
    m_now = kStartTime + 10;
    CFileList later(CFileList::kCharacters);
    EXPECT_EQ(AddNamedEntry(later, "E"), CharFolder() + "30976543.dat");
    EXPECT_EQ(later.GetFileNames().GetSize(), 5);
    EXPECT_EQ(later.GetFileNames()[2], "00976543.dat");
}

TEST_F(DataStoreTest, TwoStoresOfOneKindKeepEachOthersEntries) {
    ScriptedMessageBoxes boxes;
    CFileList a(CFileList::kCharacters);
    CFileList b(CFileList::kCharacters);
    AddNamedEntry(a, "Alaric");
    m_now += 1;
    AddNamedEntry(b, "Brenna");
    m_now += 1;
    AddNamedEntry(a, "Cedric");
    EXPECT_TRUE(b.RemoveEntry("Alaric"));

    CFileList c(CFileList::kCharacters);
    ASSERT_EQ(c.GetNames().GetSize(), 2);
    EXPECT_EQ(c.GetNames()[0], "Brenna");
    EXPECT_EQ(c.GetNames()[1], "Cedric");
}

// A removal the disk refused leaves the store as its index is: both entries
// are found as before, and a removal once the disk has room goes through.
TEST_F(DataStoreTest, ARemovalTheIndexCouldNotTakeLeavesTheStoreAsItsFileIs) {
    CFileList store(CFileList::kCharacters);
    const CString alaric = AddNamedEntry(store, "Alaric");
    const CString brenna = AddNamedEntry(store, "Brenna");
    const std::vector<BYTE> index = ReadBytes(CharIndex());
    {
        InstalledRecordedBoxes boxes;
        FullDisk full;
        EXPECT_FALSE(store.RemoveEntry("Alaric"));
        EXPECT_FALSE(store.RemoveEntryOfFile(brenna));
    }
    EXPECT_EQ(ReadBytes(CharIndex()), index);
    EXPECT_EQ(store.FindByName("Alaric"), alaric);
    EXPECT_EQ(store.FindEntry("Brenna", brenna), 1);
    EXPECT_EQ(store.GetFileNames().GetSize(), 2);
    EXPECT_TRUE(store.RemoveEntry("Alaric"));
    EXPECT_FALSE(store.NameExists("Alaric"));
    EXPECT_EQ(store.FindEntry("Brenna", brenna), 0);
    EXPECT_EQ(ReadBytes(CharIndex()), IndexBytes({"Brenna"}, {vyx::BaseName(brenna).str()}).data);
}

// An entry is its store's own: a file of the same name in another store's
// folder is none of its entries, whatever the letter case of the folder.
TEST_F(DataStoreTest, AnEntryIsFoundByItsFileInTheStoresOwnFolder) {
    CFileList catalogue(CFileList::kCatalogueMonsters);
    CFileList custom(CFileList::kCustomMonsters);
    const CString listed = AddNamedEntry(catalogue, "Orc");
    const CString elsewhere = AddNamedEntry(custom, "Orc");
    ASSERT_EQ(vyx::BaseName(listed), vyx::BaseName(elsewhere));
    EXPECT_EQ(catalogue.FindEntry("Orc", listed), 0);
    EXPECT_EQ(catalogue.FindEntry("Orc", elsewhere), -1);
    EXPECT_EQ(custom.FindEntry("Orc", listed), -1);
    // The folders the program names Windows-style, in another letter case.
    const int windowsEra = listed.Find("\\Monsters");
    ASSERT_GT(windowsEra, 0);
    CString shouted = listed.Mid(windowsEra);
    shouted.MakeUpper();
    EXPECT_EQ(catalogue.FindEntry("Orc", listed.Left(windowsEra) + shouted), 0);
}

TEST_F(DataStoreTest, RebuildReadsTheLeadingNameByItsLength) {
    CString folder = Install() + "\\Enc\\Saved\\";
    vyx::CreateFolder(Install() + "\\Enc");
    vyx::CreateFolder(folder);
    std::string longName(300, 'x');
    longName[0] = 'L';
    WriteBytes(folder + "11111111.dat", Bytes().str("Orc Raiders").i32(5).data);
    WriteBytes(folder + "22222222.dat", Bytes().str("2 Orcs").i32(7).data);
    WriteBytes(folder + "33333333.dat", Bytes().str(longName).data);
    WriteBytes(folder + "44444444.dat", Bytes().str("").i32(1).data);
    WriteBytes(folder + "55555555.dat", {});
    WriteBytes(folder + "66666666.dat", Bytes().u8(40).chars("short").data);
    WriteBytes(folder + "notes.txt", Bytes().str("Not a record").data);
    // Files of names the store never makes are none of its records.
    WriteBytes(folder + "Notes.dat", Bytes().str("Not a record").data);
    WriteBytes(folder + "7777777.dat", Bytes().str("Not a record").data);

    ScriptedMessageBoxes boxes;
    // The empty file is a name an addition claimed and never wrote: it goes
    // without a word.
    for (const char* name : {"44444444.dat", "66666666.dat"}) {
        CString text;
        text.Format("Unable to read data from file: %s when trying to rebuild index: %s.\n", name,
                    vyx::DisplayPath(folder + "index.esv"));
        boxes.Expect(text + "\nThe data from this file will not be included in the listbox.\n");
    }
    CFileList store(CFileList::kSavedEncounters);
    ASSERT_EQ(store.GetNames().GetSize(), 3);
    EXPECT_EQ(store.GetNames()[0], "Orc Raiders");
    EXPECT_EQ(store.GetNames()[1], "2 Orcs");
    EXPECT_EQ(store.GetNames()[2], CString(longName));
    EXPECT_EQ(store.FindByName("2 orcs"), folder + "22222222.dat");
    EXPECT_EQ(store.GetFileNames()[2], "33333333.dat");
    EXPECT_FALSE(vyx::FileExists(folder + "55555555.dat"));
    EXPECT_TRUE(vyx::FileExists(folder + "44444444.dat"));
    EXPECT_EQ(ReadBytes(folder + "index.esv"),
              IndexBytes({"Orc Raiders", "2 Orcs", longName},
                         {"11111111.dat", "22222222.dat", "33333333.dat"})
                  .data);
}

TEST_F(DataStoreTest, ABundleFileKeepsItsNameAfterItsCoins) {
    // Ten copper and five gold would otherwise read as a name of ten bytes.
    CString folder = Install() + "\\Bundles\\";
    vyx::CreateFolder(folder);
    WriteBytes(folder + "11111111.dat",
               Bytes().i32(10).i32(0).i32(5).i32(0).i32(0).str("Zz Hoard").u8(0).u8(0).data);
    CFileList store(CFileList::kBundles);
    ASSERT_EQ(store.GetNames().GetSize(), 1);
    EXPECT_EQ(store.GetNames()[0], "Zz Hoard");
}

TEST_F(DataStoreTest, MissingCdStopsEveryKindWithOneMessage) {
    std::filesystem::remove_all(m_root / "cd");
    for (int kind : {2, 8, 11}) {
        ScriptedMessageBoxes boxes;
        CString text;
        text.Format(kUnreachableCd, vyx::DisplayPath(Cd() + "\\Enc"));
        boxes.Expect(text);
        CFileList store(kind);
        EXPECT_FALSE(store.IsUsable());
        EXPECT_EQ(store.GetNames().GetSize(), 0);
        EXPECT_EQ(AddNamedEntry(store, "Anyone"), "");
        EXPECT_FALSE(store.RemoveEntry("Anyone"));
        EXPECT_FALSE(store.RebuildIndex());
    }
}

TEST_F(DataStoreTest, StoreWithoutItsFoldersLeavesTheRealIndexAlone) {
    {
        ScriptedMessageBoxes boxes;
        CFileList store(CFileList::kCharacters);
        AddNamedEntry(store, "Alaric");
    }
    std::vector<BYTE> before = ReadBytes(CharIndex());
    ASSERT_FALSE(before.empty());
    std::filesystem::remove_all(m_root / "cd");

    ScriptedMessageBoxes boxes;
    CString text;
    text.Format(kUnreachableCd, vyx::DisplayPath(Cd() + "\\Enc"));
    boxes.Expect(text);
    CFileList store(CFileList::kCharacters);
    m_now += 1;
    EXPECT_EQ(AddNamedEntry(store, "Brenna"), "");
    EXPECT_EQ(ReadBytes(CharIndex()), before);
    EXPECT_EQ(vyx::ListFiles(CharFolder(), "*.dat").size(), 1u);
}

TEST_F(DataStoreTest, AnIndexSaveThatFailsMidwayLeavesTheOldIndexWholeAndNothingBehind) {
    // An index of over a megabyte, which goes to the disk in two writes.
    std::vector<std::string> names;
    std::vector<std::string> files;
    for (int i = 0; i < 10000; ++i) {
        names.push_back(std::string(100, 'a') + std::to_string(i));
        files.push_back(std::to_string(10000000 + i) + ".dat");
    }
    vyx::CreateFolder(Install() + "\\Import");
    vyx::CreateFolder(CharFolder());
    const Bytes before = IndexBytes(names, files);
    WriteBytes(CharIndex(), before.data);

    // The record is written (by the test's own writer, which the disk
    // does not stop); the index's first write goes in, its second fails.
    struct TakesOneWrite : vyx::IDiskSpace {
        mutable int writes = 0;
        bool TakesMoreFor(const CString&) const override { return ++writes == 1; }
    };
    auto disk = std::make_shared<TakesOneWrite>();
    ScriptedMessageBoxes boxes;
    CFileList store(CFileList::kCharacters);
    ASSERT_EQ(store.GetNames().GetSize(), 10000);
    boxes.Expect("\"Cedric\" could not be saved.\n\nThe disk is full.");
    const auto spaceBefore = vyx::SetDiskSpace(disk);
    const CString added = AddNamedEntry(store, "Cedric");
    vyx::SetDiskSpace(spaceBefore);

    EXPECT_EQ(added, "");
    EXPECT_EQ(disk->writes, 2);
    EXPECT_FALSE(store.NameExists("Cedric"));
    EXPECT_EQ(ReadBytes(CharIndex()), before.data);
    EXPECT_TRUE(vyx::ListFiles(CharFolder(), "*.tmp*").empty());
    EXPECT_TRUE(vyx::ListFiles(CharFolder(), "*.dat").empty()); // the claimed file went too
    // The next addition goes in whole.
    EXPECT_NE(AddNamedEntry(store, "Cedric"), "");
    CFileList again(CFileList::kCharacters);
    EXPECT_EQ(again.GetNames().GetSize(), 10001);
}

TEST_F(DataStoreTest, DamagedIndexIsNeverOverwritten) {
    vyx::CreateFolder(Install() + "\\Import");
    vyx::CreateFolder(CharFolder());
    Bytes damaged = IndexBytes({"Alaric", "Brenna"}, {"11111111.dat", "22222222.dat"});
    damaged.data.resize(damaged.data.size() - 3);
    WriteBytes(CharIndex(), damaged.data);

    ScriptedMessageBoxes boxes;
    boxes.Expect("The index file " + vyx::DisplayPath(CharIndex()) +
                 " could not be read.\n\nUnexpected file format.");
    CFileList store(CFileList::kCharacters);
    EXPECT_FALSE(store.IsUsable());
    EXPECT_EQ(store.GetNames().GetSize(), 0);
    EXPECT_EQ(AddNamedEntry(store, "Cedric"), "");
    EXPECT_FALSE(store.RemoveEntry("Alaric"));
    EXPECT_EQ(ReadBytes(CharIndex()), damaged.data);
}

TEST_F(DataStoreTest, IndexDamagedByAnotherProgramStopsChanges) {
    ScriptedMessageBoxes boxes;
    CFileList store(CFileList::kCharacters);
    AddNamedEntry(store, "Alaric");
    WriteBytes(CharIndex(), {0x05, 0x00, 0x01});
    boxes.Expect("The index file " + vyx::DisplayPath(CharIndex()) +
                 " could not be read.\n\nUnexpected file format.");
    m_now += 1;
    EXPECT_EQ(AddNamedEntry(store, "Brenna"), "");
    EXPECT_EQ(ReadBytes(CharIndex()), (std::vector<BYTE>{0x05, 0x00, 0x01}));
    // An explicit rebuild repairs it from the data files.
    std::vector<CString> files = vyx::ListFiles(CharFolder(), "*.dat");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(store.RebuildIndex());
    EXPECT_TRUE(store.IsUsable());
    EXPECT_EQ(ReadBytes(CharIndex()), IndexBytes({"Alaric"}, {files[0].str()}).data);
}

TEST_F(DataStoreTest, ZeroByteIndexIsAnEmptyStore) {
    vyx::CreateFolder(Install() + "\\Import");
    vyx::CreateFolder(CharFolder());
    WriteBytes(CharIndex(), {});
    ScriptedMessageBoxes boxes;
    CFileList store(CFileList::kCharacters);
    EXPECT_TRUE(store.IsUsable());
    EXPECT_EQ(store.GetNames().GetSize(), 0);
    EXPECT_FALSE(AddNamedEntry(store, "Alaric").IsEmpty());
}

// The store names a data file with eight digits and ".dat", and takes no
// other name: a name it never makes could lead out of its folder, or make
// an index smaller than its entries, which the store would then refuse.
TEST(DataFileNameTest, OnlyNamesTheStoreMakesAreDataFileNames) {
    const struct {
        const char* name;
        bool taken;
    } cases[] = {
        {"09876543.dat", true},
        {"09876543.DAT", true},
        {"0987654.dat", false},
        {"098765432.dat", false},
        {"", false},
        {"../12345.dat", false},
        {"..\\12345.dat", false},
        {"c:876543.dat", false},
        {"abcdefgh.dat", false},
        {"1234 678.dat", false},
        {"1234\x80"
         "678.dat",
         false},
        {"12345678.txt", false},
        {"12345678.dax", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileList::IsDataFileName(c.name), c.taken) << c.name;
}

// An index claiming more entries than its bytes can hold (each needs a name
// and a twelve-character data-file name) is refused before its lists are
// made: a file of empty names would otherwise cost many times its size.
TEST_F(DataStoreTest, AnIndexClaimingMoreEntriesThanItsBytesHoldIsRefused) {
    vyx::CreateFolder(Install() + "\\Import");
    vyx::CreateFolder(CharFolder());
    InstalledRecordedBoxes boxes;
    const std::vector<std::string> emptyNames(100000);
    Bytes onlyEmptyNames = IndexBytes(emptyNames, {});
    WriteBytes(CharIndex(), onlyEmptyNames.data);
    CFileList store(CFileList::kCharacters);
    EXPECT_FALSE(store.IsUsable());
    EXPECT_EQ(ReadBytes(CharIndex()), onlyEmptyNames.data);

    // A real index of the same shape still opens.
    WriteBytes(CharIndex(), IndexBytes({"", "Brenna"}, {"11111111.dat", "22222222.dat"}).data);
    CFileList small(CFileList::kCharacters);
    EXPECT_TRUE(small.IsUsable());
    EXPECT_EQ(small.GetNames().GetSize(), 2);
}

// An index is two lists of one length with nothing after them, the second
// of data-file names the store makes. Any other is damaged: a name without
// its own file would be paired with another entry's file, a file of another
// name may lie outside the store, and the store's own save of it could not
// be read again. Every reader of an index refuses it at once, and it is
// never written over.
TEST_F(DataStoreTest, IndexesThatAreNotTwoListsOfTheStoresEntriesAreRefused) {
    vyx::CreateFolder(Install() + "\\Import");
    vyx::CreateFolder(CharFolder());
    const std::vector<std::string> three = {"11111111.dat", "22222222.dat", "33333333.dat"};
    for (const std::string& file : three)
        WriteBytes(CharFolder() + file.c_str(), Bytes().str("Alaric").data);
    const std::vector<std::string> emptyNames(100000);
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"more names than files", IndexBytes({"Alaric", "Brenna", "Cedric", "Dagny"}, three).data},
        {"fewer names than files", IndexBytes({"Alaric"}, three).data},
        {"an empty name, no files and trailing bytes",
         {0x01, 0x00, 0x00, 0x00, 0x00, 0x30, 0x30, 0x61, 0x74, 0x30, 0x34, 0x2e, 0x64, 0x61, 0x74,
          0x61}},
        {"a whole index and one byte more", Bytes(IndexBytes({"Alaric"}, {three[0]})).u8(0).data},
        {"no names and many empty file names", IndexBytes({}, emptyNames).data},
        {"many empty names and file names", IndexBytes(emptyNames, emptyNames).data},
        // Empty names in the long forms of their lengths: the store's own
        // save of them, in the short forms, is too small for its count.
        {"empty names in long forms",
         {0x02, 0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff,
          0xff, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0xff, 0xff, 0xff, 0x00,
          0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x00, 0x00, 0x00, 0x00}},
        {"an empty data-file name", IndexBytes({"Alaric", "Brenna"}, {three[0], ""}).data},
        {"a data-file name of thirteen characters", IndexBytes({"Alaric"}, {"111111111.dat"}).data},
        {"a data-file name up a folder", IndexBytes({"Alaric"}, {"../11111.dat"}).data},
        {"a data-file name of letters", IndexBytes({"Alaric"}, {"abcdefgh.dat"}).data},
        // A delete of one entry would remove the other's record.
        {"one data file twice", IndexBytes({"Alaric", "Brenna"}, {three[0], three[0]}).data},
        {"one data file in two letter cases",
         IndexBytes({"Alaric", "Brenna", "Cedric"}, {three[1], three[0], "11111111.DAT"}).data},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(CharIndex(), c.bytes);
        InstalledRecordedBoxes boxes;
        CFileList store(CFileList::kCharacters);
        EXPECT_FALSE(store.IsUsable());
        EXPECT_EQ(store.GetNames().GetSize(), 0);
        EXPECT_EQ(AddNamedEntry(store, "E"), "");
        EXPECT_FALSE(store.RemoveEntry("Alaric"));
        EXPECT_FALSE(store.RemoveEntryOfFile(CharFolder() + "33333333.dat"));
        EXPECT_EQ(vyx::ReadStoreNames(CharFolder(), "index.ich").GetSize(), 0);
        EXPECT_EQ(boxes.boxes->texts,
                  std::vector<CString>(2, "The index file " + vyx::DisplayPath(CharIndex()) +
                                              " could not be read.\n\n" +
                                              CDocument::kUnexpectedFormat));
        EXPECT_EQ(ReadBytes(CharIndex()), c.bytes);
        EXPECT_EQ(vyx::ListFiles(CharFolder(), "*.dat").size(), three.size());
    }
}

// About a second: an index cut at every byte and damaged at random a few
// hundred times, each opened as a store.
TEST_F(DataStoreTest, DamagedIndexFilesNeverCrash) {
    Bytes good = IndexBytes({"Alaric", "Brenna", std::string(300, 'c')},
                            {"11111111.dat", "22222222.dat", "33333333.dat"});
    vyx::CreateFolder(Install() + "\\Import");
    vyx::CreateFolder(CharFolder());
    std::mt19937 random(7);
    InstalledRecordedBoxes boxes;
    auto check = [&](const std::vector<BYTE>& bytes) {
        WriteBytes(CharIndex(), bytes);
        CFileList store(CFileList::kCharacters);
        if (!store.IsUsable()) {
            EXPECT_EQ(ReadBytes(CharIndex()), bytes);
        }
        for (const CString& name : store.GetNames()) {
            CString path = store.FindByName(name);
            EXPECT_TRUE(path.IsEmpty() || path.Left(CharFolder().GetLength()) == CharFolder());
        }
    };
    for (std::size_t cut = 0; cut < good.data.size(); ++cut)
        check(std::vector<BYTE>(good.data.begin(), good.data.begin() + cut));
    for (int round = 0; round < 300; ++round) {
        std::vector<BYTE> bytes = good.data;
        for (int flips = 0; flips < 3; ++flips)
            bytes[random() % bytes.size()] = static_cast<BYTE>(random());
        check(bytes);
    }
    EXPECT_FALSE(boxes.boxes->texts.empty());
    for (const CString& text : boxes.boxes->texts)
        EXPECT_EQ(text, "The index file " + vyx::DisplayPath(CharIndex()) +
                            " could not be read.\n\nUnexpected file format.");
}

TEST_F(DataStoreTest, AStoresFirstChangeRemovesTheTemporariesOfKilledSaves) {
    vyx::CreateFolder(Install() + "\\Import");
    vyx::CreateFolder(CharFolder());
    WriteBytes(CharFolder() + "12345678.dat", Bytes().str("Alaric").data);
    WriteBytes(CharIndex(), IndexBytes({"Alaric"}, {"12345678.dat"}).data);
    struct Case {
        const char* name;
        int ageSeconds;
        bool locked;
        bool stays;
    };
    const Case cases[] = {
        {"index.ich.tmp123456", 120, false, false}, // the index's, killed
        {"12345678.dat.tmp42", 3600, false, false}, // a record's, killed
        {"index.ich.tmp654321", 5, false, true},    // may still be written
        {"index.ich.tmp777777", 120, true, true},   // a slow save, still running
        {"notes.tmp", 120, false, true},            // not a temporary of a save
        {"notes.tmp1234567", 120, false, true},
    };
    std::vector<std::unique_ptr<vyx::FileLock>> runningSaves;
    for (const Case& c : cases) {
        CString path = CharFolder() + c.name;
        WriteBytes(path, Bytes().str("Brenna").data);
        std::filesystem::last_write_time(vyx::NativePath(path),
                                         std::filesystem::file_time_type::clock::now() -
                                             std::chrono::seconds(c.ageSeconds));
        if (c.locked)
            runningSaves.push_back(std::make_unique<vyx::FileLock>(path));
    }

    ScriptedMessageBoxes boxes;
    // Reading the store takes no lock and leaves the folder alone.
    CFileList store(CFileList::kCharacters);
    for (const Case& c : cases)
        EXPECT_TRUE(vyx::FileExists(CharFolder() + c.name)) << c.name;
    AddNamedEntry(store, "Cedric");
    for (const Case& c : cases)
        EXPECT_EQ(vyx::FileExists(CharFolder() + c.name), c.stays) << c.name;
    // A temporary is never taken for a record.
    ASSERT_TRUE(store.RebuildIndex());
    EXPECT_EQ(store.GetNames().GetSize(), 2);
    EXPECT_TRUE(store.NameExists("Alaric") && store.NameExists("Cedric"));
}
