// The generator over the shipped item catalogue: every name its tables
// hold is a catalogue record of the kind its rules read, and a seeded run
// of 10,000 NPCs of every race, class and level finds every name it chooses
// and keeps the armour class the inventory page gives it.
#include "inventory/inventory.h"
#include "npc/generator/npc_catalogue.h"
#include "npc/generator/npc_gear_tables.h"
#include "npc/generator/npc_generator.h"
#include "npc/generator/npc_item_fields.h"
#include "platform/testing/scripted_random.h"
#include "platform/testing/test_folders.h"
#include "tests/records/folders_fixture.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

namespace {

// Remembers every name looked up and whether some category held it.
class CFindingsCatalogue : public npc::INPCCatalogue {
public:
    explicit CFindingsCatalogue(std::shared_ptr<const npc::INPCCatalogue> inner)
        : m_inner(std::move(inner)) {}
    const CID* Find(int category, const CString& name) const override {
        const CID* item = m_inner->Find(category, name);
        bool& found = m_found[name];
        found = found || item;
        return item;
    }
    std::vector<CString> NeverFound() const {
        std::vector<CString> names;
        for (const auto& [name, found] : m_found) {
            if (!found)
                names.push_back(name);
        }
        return names;
    }

private:
    std::shared_ptr<const npc::INPCCatalogue> m_inner;
    mutable std::map<CString, bool> m_found;
};

class ShippedNPCTest : public FoldersTest {
protected:
    void SetUp() override {
        FoldersTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path cid = fs::path(vyx::testing::BuildFolder()) / "sample" / "CD" / "Cid";
        ASSERT_TRUE(fs::exists(cid / "index.cid")) << "the build writes " << cid;
        fs::copy(cid, m_root / "cd" / "Cid", fs::copy_options::recursive);
    }
    void TearDown() override {
        vyx::ScriptRandom({});
        FoldersTest::TearDown();
    }
    // Read once, from the first test's folders.
    static const npc::INPCCatalogue& Shipped() {
        static const std::shared_ptr<const npc::INPCCatalogue> catalogue = npc::MakeItemCatalogue();
        return *catalogue;
    }
    static std::shared_ptr<const npc::INPCCatalogue> SharedShipped() {
        static const std::shared_ptr<const npc::INPCCatalogue> catalogue = npc::MakeItemCatalogue();
        return catalogue;
    }
};

std::vector<CString> Lines(const CStringArray& list) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetSize(); ++i)
        lines.push_back(list[i]);
    return lines;
}

} // namespace

TEST_F(ShippedNPCTest, TheTablesNamesAreRecordsOfTheKindsTheRulesRead) {
    const npc::INPCCatalogue& catalogue = *SharedShipped();
    std::map<int, CString> weaponOfKind;
    for (const npc::WeaponRankRow& row : npc::NPCWeaponRanks()) {
        const CID* weapon = catalogue.Find(881, row.name);
        ASSERT_NE(weapon, nullptr) << row.name;
        const int kind = weapon->Number(npc::kWeaponKindField);
        EXPECT_GT(kind, 0) << row.name;
        weaponOfKind[kind] = row.name;
    }
    // The kinds that need ammunition and the ammunition they get.
    const std::map<int, const char*> ammunition = {
        {4, " Barbed Dart"},     {6, " Flight arrows"},   {7, " Flight arrows"},
        {8, " Flight arrows"},   {9, " Flight arrows"},   {14, "  Hand quarrel"},
        {15, "  Light quarrel"}, {16, "  Heavy quarrel"}, {67, " Sling bullets"}};
    for (const auto& [kind, name] : ammunition) {
        EXPECT_TRUE(weaponOfKind.count(kind)) << kind;
        EXPECT_NE(catalogue.Find(881, name), nullptr) << name;
    }
    // The kinds of the specialist rates of fire.
    const std::map<int, const char*> rated = {{6, "Short bow"},           {7, "Long bow"},
                                              {8, "Composite short bow"}, {9, "Composite long bow"},
                                              {15, "Light crossbow"},     {16, "Heavy crossbow"},
                                              {17, "Dagger or Dirk"},     {21, "Dart"}};
    for (const auto& [kind, name] : rated)
        EXPECT_EQ(catalogue.Find(881, name)->Number(npc::kWeaponKindField), kind) << name;
    // Each magic name belongs to a weapon of its kind and is a magic weapon.
    npc::CNPCGenerator generator;
    for (int kind = 0; kind < 100; ++kind) {
        for (int level : {1, 5, 9, 13, 17}) {
            generator.m_nClassCount = 1;
            generator.m_nLevel1 = level;
            const CString name = generator.GetMagicWeaponName(kind);
            if (name.IsEmpty())
                continue;
            EXPECT_TRUE(weaponOfKind.count(kind)) << name;
            EXPECT_NE(catalogue.Find(17, name), nullptr) << name;
        }
    }
    // The animals the generator hands out are the catalogue's animals.
    for (const char* animal :
         {"Horse, Medium war", "Horse, Heavy war", "Horse, Light war", "Horse, Riding",
          "Falcon, trained", "Pigeon, homing", "Dog, Guard", "Dog, War"}) {
        const CID* item = catalogue.Find(887, animal);
        ASSERT_NE(item, nullptr) << animal;
        EXPECT_EQ(item->GetStringA().CompareNoCase("animal"), 0) << animal;
    }
}

// Slow on purpose (a few seconds): it takes about ten thousand NPCs to meet
// every name of the shipped lists at least once.
TEST_F(ShippedNPCTest, ASeededRunOfTenThousandFindsEveryNameSortsItsLinesAndWearsItsClass) {
    auto findings = std::make_shared<CFindingsCatalogue>(SharedShipped());
    const char* const headers[] = {"Animals",       "Daily Food and Lodging",
                                   "Items Carried", "Items Readied",
                                   "Items Stored",  "Items Worn",
                                   "Services",      "Transport"};
    const std::set<CString> filled = {"Animals", "Items Carried", "Items Stored", "Items Worn",
                                      "Transport"};
    // Every race with each of its class texts (a Human's several classes
    // as a dual class), the levels walking 1 to 20.
    struct Choice {
        CString race, classText;
    };
    std::vector<Choice> choices;
    for (const CString& race : npc::NPCRaceTexts()) {
        for (const CString& text : npc::NPCClassTexts(race)) {
            if (text != npc::kDualClassText)
                choices.push_back({race, text});
        }
    }
    for (const char* dual : {"Fighter/Mage", "Cleric/Fighter", "Thief/Mage/Cleric", "Ranger/Druid",
                             "Paladin/Thief", "Bard/Fighter"})
        choices.push_back({"Human", dual});

    vyx::SeedRandom(2024);
    int fightersChecked = 0;
    CCharRecord record;
    CClassGroupFlags flags;
    for (int n = 0; n < 10000; ++n) {
        // Every fiftieth a Human Fighter 1, whose slots the rules pin down.
        const Choice fighter{"Human", "Fighter"};
        const Choice& choice =
            n % 50 == 0 ? fighter : choices[static_cast<std::size_t>(n) % choices.size()];
        npc::CNPCGenerator gen;
        gen.SetCatalogue(findings);
        gen.ReadRace(choice.race);
        gen.ParseClass(choice.classText);
        gen.m_bDualClass = choice.race == "Human" && gen.m_nClassCount > 1;
        for (int k = 1; k <= gen.m_nClassCount; ++k) {
            const npc::LevelRange range = gen.LevelRangeOf(k);
            gen.Level(k) = range.low + (n / 7 + 3 * k) % (range.high - range.low + 1);
            if (n % 50 == 0)
                gen.Level(k) = 1;
            if (k <= 3 && !gen.m_bDualClass)
                gen.ComputeExperience(k);
        }
        gen.Generate();

        const std::vector<CString> lines = Lines(gen.m_saInventoryLines);
        std::vector<CString> seenHeaders;
        CString under;
        for (const CString& line : lines) {
            if (line.GetLength() > 0 && line[0] == ' ') {
                EXPECT_TRUE(filled.count(under)) << line << " under " << under;
                EXPECT_NE(line[1], ' ') << line;
            } else {
                seenHeaders.push_back(under = line);
            }
        }
        ASSERT_EQ(seenHeaders, std::vector<CString>(std::begin(headers), std::end(headers)))
            << choice.classText;

        if (choice.race == "Human" && choice.classText == "Fighter" && gen.m_nLevel1 == 1) {
            EXPECT_GE(gen.m_nFundsInCopper, 300);
            EXPECT_LE(gen.m_nFundsInCopper, 6800);
            if (gen.m_nInt == 10) {
                ++fightersChecked;
                EXPECT_EQ(
                    Lines(gen.m_saNonweaponProfs),
                    (std::vector<CString>{"1 Speak Common", "0 Speak Regional", "1 Mountaineering",
                                          "1 Navigation", "1 Rope Use", "1 Hunting"}));
            }
        }
        gen.StoreToRecord(record, flags);
        EXPECT_EQ(record.GetSkillSystem(), "Nonweapon");
        // The class the NPC keeps is the one the update sheet's inventory
        // page shows it.
        const int kept = record.GetArmorClass();
        CInventory page(kUpdateRules);
        page.Fill(record);
        EXPECT_EQ(kept, page.RecordArmorClass()) << choice.classText << " " << n;
    }
    EXPECT_EQ(findings->NeverFound(), std::vector<CString>{}) << "no chosen name is skipped";
    EXPECT_GT(fightersChecked, 0);
}
