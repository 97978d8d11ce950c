// The two passes of the conversion of serialized files over in-memory
// monster and template documents, on real preparation folders.

#include "records/serialized_files_conversion.h"

#include "platform/core/profile.h"
#include "tests/records/conversion_doubles.h"
#include "tests/records/folders_fixture.h"

#include <gtest/gtest.h>

namespace {

// These tests run the conversion over real folders that hold placeholder files, while the contents
// of the monsters and templates live in two maps keyed by full path. The Add helpers fill both
// sides, Run performs one conversion and collects what it reports, and the tests then read the
// maps to see what was saved. Since the maps outlast a run, a second Run in the same test starts
// from what the first one left.
class ConversionTest : public FoldersTest {
protected:
    CString Root() const { return Install(); }
    CString MonsterPath(const char* file) const { return Root() + "\\Monsters\\Full\\" + file; }
    CString TemplatePath(const char* file) const { return Root() + "\\enc\\template\\" + file; }

    void AddMonster(const char* file, const char* name, std::vector<CString> templates = {},
                    bool damaged = false) {
        // The folder comes into being only with the first monster added, which lets a test leave
        // it out. Later calls find it there and change nothing.
        std::filesystem::create_directories(m_root / "install" / "Monsters" / "Full");
        // The single zero byte only gives the folder a file to be found; the name and templates
        // come from the map entry under the same path.
        WriteBytes(MonsterPath(file), {0});
        m_monsters[MonsterPath(file)] = {name, std::move(templates), damaged, 0};
    }
    void AddTemplate(const char* file, const char* name, std::vector<CString> monsters) {
        std::filesystem::create_directories(m_root / "install" / "enc" / "template");
        WriteBytes(TemplatePath(file), {0});
        m_templates[TemplatePath(file)] = {name, std::move(monsters)};
    }

    // One run; the statuses shown and the templates listed.
    std::pair<std::vector<CString>, std::vector<CString>> Run(const CString& root) {
        // The conversion gets factories, not documents. Each fake they make works on the fixture's
        // maps, so a save through one document is seen by the next one and by the test.
        CSerializedFilesConversion conversion(
            [this] { return std::make_unique<FakeMonster>(m_monsters); },
            [this] { return std::make_unique<FakeTemplate>(m_templates); });
        std::vector<CString> statuses, missing;
        conversion.onStatus = [&](const CString& s) { statuses.push_back(s); };
        conversion.onMissingMonster = [&](const CString& t) { missing.push_back(t); };
        conversion.Run(root);
        return {statuses, missing};
    }

    std::map<CString, FakeMonsterFile> m_monsters;
    std::map<CString, FakeTemplateFile> m_templates;
};

TEST_F(ConversionTest, TemplatesAreRecordedInTheirMonstersAndMissingOnesListed) {
    AddMonster("00000001.dat", "Cave Bear", {"Old Camp"});
    AddMonster("00000002.dat", "Goblin");
    // The names cover the matching rules: " Goblin " is found despite its spaces, "goblin" despite
    // its case, and the two together record the template once. "Ghost Wolf" has no monster and is
    // named twice, so the template is listed twice.
    AddTemplate("00000010.dat", "Goblin Warren",
                {" Goblin ", "Cave Bear", "Ghost Wolf", "goblin", "Ghost Wolf"});
    AddTemplate("00000011.dat", "Bear Den", {"Cave Bear"});
    // The second run must give the same result as the first: the lists are filled by then, and
    // would grow if they were not emptied again.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const auto [statuses, missing] = Run(Root());
        EXPECT_EQ(missing, (std::vector<CString>{"Goblin Warren", "Goblin Warren"}))
            << "once per missing name, the same name twice";
        EXPECT_EQ(m_monsters[MonsterPath("00000001.dat")].templates,
                  (std::vector<CString>{"Goblin Warren", "Bear Den"}))
            << "the old list is emptied first";
        EXPECT_EQ(m_monsters[MonsterPath("00000002.dat")].templates,
                  std::vector<CString>{"Goblin Warren"});
    }
}

TEST_F(ConversionTest, StatusesCountEachPassFromOneInFourDigits) {
    AddMonster("00000001.dat", "Cave Bear");
    AddMonster("00000002.dat", "Goblin");
    AddTemplate("00000010.dat", "Bear Den", {"Cave Bear"});
    const auto [statuses, missing] = Run(Root());
    EXPECT_EQ(statuses, (std::vector<CString>{
                            "Resetting Monster File # 0001, " + MonsterPath("00000001.dat"),
                            "Resetting Monster File # 0002, " + MonsterPath("00000002.dat"),
                            "Reading Template File # 0001, " + TemplatePath("00000010.dat"),
                            "Conversion Done",
                        }));
}

TEST_F(ConversionTest, AMonsterThatCannotBeReadWholeIsMissingAndNeverSaved) {
    // The last argument marks the file as damaged. Its name matches the one in the template, yet
    // the monster counts as missing, and its old list stays because nothing is written back.
    AddMonster("00000001.dat", "Cave Bear", {"Old Camp"}, true);
    AddTemplate("00000010.dat", "Bear Den", {"Cave Bear"});
    const auto [statuses, missing] = Run(Root());
    EXPECT_EQ(missing, std::vector<CString>{"Bear Den"});
    EXPECT_EQ(m_monsters[MonsterPath("00000001.dat")].saves, 0);
    EXPECT_EQ(m_monsters[MonsterPath("00000001.dat")].templates, std::vector<CString>{"Old Camp"});
}

// The first pass empties the monsters' lists of templates and only the
// second fills them again, so a run goes ahead only with both folders.
TEST_F(ConversionTest, AMissingFolderIsNamedAndNothingIsConverted) {
    EXPECT_EQ(Run("c:\\VYX").first,
              std::vector<CString>{
                  "The preparation folder c:\\VYX does not exist. Nothing was converted."});
    const CString noMonsters =
        "The folder " + Root() + "\\Monsters\\Full does not exist. Nothing was converted.";
    const CString noTemplates =
        "The folder " + Root() + "\\enc\\template does not exist. Nothing was converted.";
    // Neither folder exists yet, and only the monster folder is named, so it is checked first.
    EXPECT_EQ(Run(Root()).first, std::vector<CString>{noMonsters});
    AddMonster("00000001.dat", "Cave Bear", {"Old Camp"});
    EXPECT_EQ(Run(Root()).first, std::vector<CString>{noTemplates});
    EXPECT_EQ(m_monsters[MonsterPath("00000001.dat")].saves, 0);

    // Only the folder on disk goes; the map entry stays, so its list can still be checked below.
    std::filesystem::remove_all(m_root / "install" / "Monsters");
    AddTemplate("00000010.dat", "Bear Den", {"Cave Bear"});
    EXPECT_EQ(Run(Root()).first, std::vector<CString>{noMonsters});
    EXPECT_EQ(m_monsters[MonsterPath("00000001.dat")].templates, std::vector<CString>{"Old Camp"});
}

TEST_F(ConversionTest, TheFirstFailedSaveStopsTheRun) {
    const CString stopped = ". The conversion stopped before it finished.";
    AddMonster("00000001.dat", "Cave Bear");
    AddMonster("00000002.dat", "Goblin");
    // The order matters: Cave Bear comes before the failing Yeti and Goblin after it, so Goblin's
    // empty list shows that the rest of the template was dropped.
    AddTemplate("00000010.dat", "Bear Den", {"Cave Bear", "Yeti", "Goblin"});
    AddTemplate("00000011.dat", "Yeti Cave", {"Yeti"});
    // A monster the store knows outside the preparation folder.
    m_monsters[Root() + "\\Monsters\\Custom\\00000003.dat"] = {"Yeti", {}, false, true, 0};

    const auto [statuses, missing] = Run(Root());
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(),
              "Could not save the monster Yeti for the template Bear Den" + stopped);
    // The last file announced is template 0001, so the run ended before "Yeti Cave" was opened.
    EXPECT_EQ(statuses[statuses.size() - 2],
              "Reading Template File # 0001, " + TemplatePath("00000010.dat"));
    EXPECT_EQ(m_monsters[MonsterPath("00000002.dat")].templates, std::vector<CString>{})
        << "nothing after the failed save";

    // With every monster read-only, the first pass already fails on its first file, and neither
    // the second monster nor any template is announced.
    for (auto& [path, file] : m_monsters)
        file.readOnly = true;
    const auto [readOnly, none] = Run(Root());
    EXPECT_EQ(readOnly, (std::vector<CString>{
                            "Resetting Monster File # 0001, " + MonsterPath("00000001.dat"),
                            "Could not save " + MonsterPath("00000001.dat") + stopped,
                        }));
}

TEST_F(ConversionTest, ThePreparationFolderComesFromTheProfile) {
    // This must come before the profile is written, as it checks the folder used when no entry is
    // set.
    EXPECT_EQ(ConversionRootFolder(), "c:\\VYX");
    // The value ends in a backslash and the result does not, so paths built by adding "\\Monsters"
    // get a single separator.
    CProfile("Runeval").WriteProfileString("Directories", "Prepare", Root() + "\\");
    EXPECT_EQ(ConversionRootFolder(), Root());
}

} // namespace
