// Checks of the catalogue the build ships: the store, the names, the ids, the
// field rules and the counts that every later rule relies on.

#include "records/item_catalogue.h"

#include "inventory/animal_limits.h"

#include "platform/core/paths.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/help_engine.h"

#include "section_names.h"
#include "shipped_catalogue.h"
#include "tests/records/folders_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>

namespace {

class ShippedCatalogueTest : public FoldersTest {
protected:
    // Gives each test its own copy of the shipped Cid and Custom folders, so that a test which
    // saves a category writes to the copy and not to the build's output. The base SetUp runs first
    // because the copies go below its m_root. When index.cid is missing, the fatal check leaves
    // SetUp early and the test body is not run.
    void SetUp() override {
        FoldersTest::SetUp();
        // Each reading of the clock is one step later than the last, so times taken during a test
        // do not depend on the real clock and no two readings are equal.
        CTime::SetClock([this] { return m_now++; });
        namespace fs = std::filesystem;
        const fs::path cid = fs::path(SampleCdFolder()) / "Cid";
        ASSERT_TRUE(fs::exists(cid / "index.cid")) << "the build writes " << cid;
        fs::copy(cid, m_root / "cd" / "Cid", fs::copy_options::recursive);
        fs::copy(fs::path(SampleInstallFolder()) / "Custom", m_root / "install" / "Custom",
                 fs::copy_options::recursive);
    }
    // Loaded once, from the copy in the first test's folders.
    static const ShippedCatalogue& Catalogue() { return Shipped(); }
};

// The shipped categories the inventory pages search by name, all at once.
const int kItemCategories[] = {880, 881, 887, 0,  1,  2,  3,  4,  5,  6,  7, 8,
                               9,   10,  11,  12, 13, 14, 15, 16, 17, 19, 20};

// A heading is known by its whole name, with blanks and case counting, so the indented " Long bow"
// is not one. Being a heading does not imply id 0: "Lance" is expected to carry id 284 further
// down.
bool IsHeading(const CID& item) {
    static const std::set<CString> headings = {"Lance",    "Bow",     "Bow Arrows",
                                               "Crossbow", "Polearm", "Sword"};
    return headings.count(item.GetName()) > 0;
}

// A line shorter than the prefix never matches. An empty prefix matches whatever line it is tried
// on, so ChooseSaleLine would answer 0 for an empty name in a list that has lines.
bool StartsWithNoCase(const CString& line, const CString& prefix) {
    CString head = line.Left(prefix.GetLength());
    return head.CompareNoCase(prefix) == 0 && line.GetLength() >= prefix.GetLength();
}

// The sale lines of a shop list: a heading is its bare name, every other
// record begins with its name in forty columns.
std::vector<CString> SaleLines(const std::vector<std::unique_ptr<CID>>& items) {
    // One line is made for each item, in the same order, and callers depend on that: they use the
    // index of a line as the index of its record. Leaving a record out here would shift the ones
    // after it.
    std::vector<CString> lines;
    for (const auto& item : items) {
        if (IsHeading(*item)) {
            lines.push_back(item->GetName());
        } else {
            CString line;
            // The name is padded or cut to exactly forty characters, which is what lets
            // ChooseSaleLine get it back with Left(40). " Long bow" has nine characters, so 31
            // blanks follow it before the package column.
            line.Format("%-40.40s%3d%7d %-3.3s", item->GetName().c_str(), item->m_nPackage,
                        item->m_nCost, item->GetMoneyType().c_str());
            lines.push_back(line);
        }
    }
    return lines;
}

// The shop's choice for a name: the first line that begins with it (without
// regard to case), else the first whose first forty characters, trimmed,
// equal it. -1 when none does.
int ChooseSaleLine(const std::vector<CString>& lines, const CString& wanted) {
    // The wanted name loses its blanks but the lines keep theirs, so the first pass cannot reach
    // an indented record. "Long bow" misses " Long bow" there, because that line begins with a
    // blank, and finds it only in the second pass. An unindented line that merely begins with the
    // wanted name therefore wins over an indented exact match, wherever the two stand.
    const CString name = Trimmed(wanted);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (StartsWithNoCase(lines[i], name))
            return static_cast<int>(i);
    }
    // Unlike the first pass, this one compares with case and wants the whole name.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Trimmed(lines[i].Left(40)) == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Tries the categories in the order the name lists them and returns the first hit. The breaks
// leave only the switch, so a miss goes on to the next category, and null comes back once none is
// left. The pointer belongs to the catalogue.
const CID* Resolve(const ShippedCatalogue& catalogue, const LookedUpName& name) {
    for (int code : name.categories) {
        switch (name.lookup) {
        case Lookup::Find:
            if (const CID* item = catalogue.Find(code, name.name))
                return item;
            break;
        case Lookup::Exact:
            if (const CID* item = catalogue.FindExact(code, Trimmed(name.name)))
                return item;
            break;
        case Lookup::Prefix: {
            // Ammunition is searched with its leading blank, as listed.
            const auto& items = catalogue.Category(code);
            std::vector<CString> lines = SaleLines(items);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                // Beginning with the name is not enough, since a longer name can begin the same
                // way. Such a line is passed over and the search goes on until the folded names
                // agree as well. The wanted name is not trimmed, so its leading blank has to match
                // too.
                if (StartsWithNoCase(lines[i], name.name) &&
                    Folded(items[i]->GetName()) == Folded(name.name))
                    return items[i].get();
            }
            break;
        }
        }
    }
    return nullptr;
}

} // namespace

TEST_F(ShippedCatalogueTest, StoreListsEveryCategoryAndEachFileReloadsAndResavesAlike) {
    ScriptedMessageBoxes boxes; // no box may appear
    std::vector<CString> expected;
    for (const CIDCategory& category : kCIDCategories)
        expected.push_back(category.name);
    // Whole vectors are compared, so the store must list the categories in the order of
    // kCIDCategories, with none missing and none added.
    EXPECT_EQ(Catalogue().storeNames, expected);

    CIDRay ray;
    for (const CIDCategory& category : kCIDCategories) {
        CString path = ray.GetCatalogueStore()->FindByName(category.name);
        ASSERT_FALSE(path.IsEmpty()) << category.name;
        std::vector<BYTE> shipped;
        // The bytes have to be read before SaveCategory runs, because the save goes to this same
        // path and the file is read again afterwards for the comparison.
        ASSERT_TRUE(vyx::ReadWholeFile(path, shipped));
        ray.LoadCategory(category.code, TRUE);
        EXPECT_EQ(ray.m_strCategoryName, category.name);
        // Compared with the number of shipped records alone, so a single record coming from the
        // custom store would make the counts differ.
        EXPECT_EQ(ray.m_items.GetSize(),
                  static_cast<int>(Catalogue().Category(category.code).size()))
            << "the custom store starts empty";
        ASSERT_TRUE(ray.SaveCategory(category.name));
        std::vector<BYTE> saved;
        ASSERT_TRUE(vyx::ReadWholeFile(path, saved));
        // The comparison is made inside EXPECT_TRUE so that a difference prints the category's
        // name and not two long lists of bytes.
        EXPECT_TRUE(saved == shipped) << category.name << " does not save back to the same bytes";
    }
    std::vector<BYTE> customIndex;
    // Read after all the categories have been saved, so a save that wrote into the custom store's
    // index would show here.
    ASSERT_TRUE(vyx::ReadWholeFile(Install() + "\\Custom\\index.cus", customIndex));
    EXPECT_EQ(customIndex, (std::vector<BYTE>{0, 0, 0, 0}));
}

// Every spell and magic item has its topic in the help file its list opens.
TEST_F(ShippedCatalogueTest, SpellsAndMagicItemsHaveTheirHelpTopics) {
    const auto load = [](const char* name) {
        std::string error;
        auto file = vyx::HelpFile::Load(
            vyx::ProgramPath(std::filesystem::path(SampleCdFolder()) / name), &error);
        EXPECT_TRUE(file) << name << ": " << error;
        return file;
    };
    const auto spells = load("Spells.hlp");
    const auto magic = load("MAGIC.HLP");
    // The loader only records a failure and returns an empty result, so this check has to stop the
    // test before the loop uses either file.
    ASSERT_TRUE(spells && magic);
    for (const auto& [code, records] : Catalogue().items) {
        for (const auto& item : records) {
            const bool spell = code == 882 || code == 885;
            // The record's id doubles as its topic number. Categories 882 and 885 look in the
            // spell file whether or not they are flagged magical. Of the other records only
            // magical ones need a topic, and those look in the magic file.
            if (spell || item->m_nMagical) {
                const auto& file = spell ? spells : magic;
                EXPECT_TRUE(file->Find(item->m_nID)) << item->GetName().str();
            }
        }
    }
}

// The bounds leave room for adding or dropping some records without touching this test, yet catch
// a category that failed to load or was written twice if it is a large one.
TEST_F(ShippedCatalogueTest, HoldsAboutEighteenHundredRecords) {
    std::size_t total = 0;
    for (const auto& [code, items] : Catalogue().items)
        total += items.size();
    EXPECT_GE(total, 1700u);
    EXPECT_LE(total, 1950u);
    // Category 18 has to stay empty, and kItemCategories skips from 17 to 19 to match.
    EXPECT_TRUE(Catalogue().Category(18).empty());
}

TEST_F(ShippedCatalogueTest, NamesAreShortPlainAndUnique) {
    // Names that differ only in letter case because the spell tables list both.
    const std::set<CString> caseTwins = {"commune with nature", "ember wheel"};
    std::map<CString, std::pair<int, CString>> acrossItems;
    for (const auto& [code, items] : Catalogue().items) {
        std::map<CString, CString> within;
        for (const auto& item : items) {
            const CString name = item->GetName();
            SCOPED_TRACE(std::string(name.c_str()) + " in " + std::to_string(code));
            // One less than the forty columns a sale line gives the name, so at least one blank
            // always separates the longest name from what follows. The leading blank of an
            // indented name counts towards the 39.
            EXPECT_LE(name.GetLength(), 39);
            EXPECT_FALSE(Trimmed(name).IsEmpty());
            // Only printable ASCII is let through, 32 to 126. Tabs, line ends and accented letters
            // all fail.
            for (char ch : name.str()) {
                EXPECT_TRUE(ch >= 32 && ch < 127) << "character " << int(ch);
            }
            EXPECT_FALSE(std::isdigit(static_cast<unsigned char>(name[0])));
            EXPECT_LT(name.Find("Piece"), 0);
            EXPECT_LT(name.Find("piece"), 0);
            const CString key = Folded(name);
            // Folding makes names that differ only in case share a key, so a second hit is
            // normally a duplicate. It is accepted only for the two listed twins, and only when
            // the spelling differs from the one stored before.
            if (within.count(key)) {
                EXPECT_TRUE(caseTwins.count(key) && within[key] != Trimmed(name))
                    << "twice in its category";
            }
            within[key] = Trimmed(name);
            // Across the categories searched by name, a name may belong to one category only, or a
            // search could return the wrong record. Spells (882, 885) and container records (884)
            // stay outside this check; a container record has to bear the same name as its item.
            if (std::find(std::begin(kItemCategories), std::end(kItemCategories), code) !=
                std::end(kItemCategories)) {
                // When the key is already there, emplace changes nothing and returns the entry of
                // the category that had the name first. A repeat inside the same category passes
                // here because the check above has judged it.
                auto [it, added] = acrossItems.emplace(key, std::make_pair(code, name));
                EXPECT_TRUE(added || it->second.first == code)
                    << "also in category " << it->second.first;
            }
        }
    }
}

TEST_F(ShippedCatalogueTest, EveryNameTheRulesLookUpIsFound) {
    int resolved = 0;
    auto names = LookedUpNames();
    for (const LookedUpName& name : names) {
        // A miss is recorded without leaving the loop, so one run reports all the names that
        // cannot be found.
        if (Resolve(Catalogue(), name))
            ++resolved;
        else {
            ADD_FAILURE() << name.rule << ": \"" << name.name.c_str() << "\" is not found";
        }
    }
    EXPECT_EQ(resolved, static_cast<int>(names.size()));
}

// Each name of a spell table with the lowest level it stands at.
static std::map<CString, int> LowestLevels(const char* file) {
    std::map<CString, int> levels;
    for (const auto& row : ReadNameList(file)) {
        int level = std::stoi(row.at("level"));
        // The first row of a name sets its level and later rows can only lower it. "Hold Animals"
        // stands at levels 2 and 3 in the priest table, so it ends at 2. A level that is not a
        // number makes std::stoi throw, which fails the calling test.
        auto [it, added] = levels.emplace(row.at("name").c_str(), level);
        if (!added)
            it->second = std::min(it->second, level);
    }
    return levels;
}

TEST_F(ShippedCatalogueTest, SpellNamesStandAtTheirLowestLevel) {
    const std::map<CString, int> wizard = LowestLevels("wizard_spells.tsv");
    const std::map<CString, int> priest = LowestLevels("priest_spells.tsv");
    const std::pair<int, const std::map<CString, int>*> lists[] = {{882, &wizard}, {885, &priest}};
    for (const auto& [code, table] : lists) {
        for (const auto& [name, level] : *table) {
            // The tables may repeat a name at several levels or in several groups, but the
            // catalogue holds one record for it, at the lowest level.
            const CID* spell = Catalogue().FindExact(code, name);
            ASSERT_NE(spell, nullptr) << name.c_str();
            EXPECT_EQ(spell->m_nLevel, level) << name.c_str();
        }
        // With each table name found above, equal counts mean that the category has no spell the
        // table lacks. Names that differ only in case are separate keys in the table, and separate
        // records in the category.
        EXPECT_EQ(Catalogue().Category(code).size(), table->size());
    }
    for (const auto& row : ReadNameList("first_level_wizard_spells.tsv")) {
        // A name missing from the wizard table makes at() throw, which fails the test just as a
        // wrong level does.
        EXPECT_EQ(wizard.at(row.at("name").c_str()), 1) << row.at("name");
    }
}

TEST_F(ShippedCatalogueTest, WeaponShopListsHeadingsBeforeTheirLinesAndBuysByProficiency) {
    const auto& weapons = Catalogue().Category(881);
    // Every indented line stands under a heading or under the weapon it serves.
    CString parent;
    for (const auto& item : weapons) {
        const CString name = item->GetName();
        // Parent keeps the last unindented name, so this can fail only for indented lines at the
        // very top of the list, before any heading or weapon.
        if (name[0] == ' ') {
            EXPECT_FALSE(parent.IsEmpty()) << name.c_str() << " stands under nothing";
            continue;
        }
        parent = name;
    }
    const std::map<CString, std::set<CString>> under = {
        {"Bow", {"Composite long bow", "Composite short bow", "Long bow", "Short bow"}},
        {"Bow Arrows", {"Flight arrows", "Sheaf arrows"}},
        {"Crossbow",
         {"Hand crossbow", "Heavy crossbow", "Light crossbow", "Hand quarrel", "Heavy quarrel",
          "Light quarrel"}},
        {"Lance", {"Heavy horse lance", "Light horse lance", "Medium horse lance"}},
        {"Sword",
         {"Bastard sword", "Broad sword", "Claymore", "Cutlass", "Drusus", "Falchion", "Khopesh",
          "Long sword", "Rapier", "Sabre", "Scimitar", "Short sword", "Two-handed sword"}}};
    for (const auto& [heading, lines] : under) {
        // The heading is captured through an initialiser because a structured binding cannot be
        // captured by name before C++20.
        auto at =
            std::find_if(weapons.begin(), weapons.end(), [&heading = heading](const auto& item) {
                return item->GetName() == heading;
            });
        ASSERT_NE(at, weapons.end()) << heading.c_str();
        std::set<CString> found;
        // Starts just after the heading and stops at the first name without a leading blank, so a
        // group ends where the next weapon or heading begins. The names go into a set: their order
        // under the heading is free, but an extra or a missing one fails.
        for (++at; at != weapons.end() && (*at)->GetName()[0] == ' '; ++at)
            found.insert(Trimmed((*at)->GetName()));
        EXPECT_EQ(found, lines) << heading.c_str();
    }
    // The automatic purchase picks each proficiency's own weapon.
    std::vector<CString> lines = SaleLines(weapons);
    for (const LookedUpName& name : LookedUpNames()) {
        if (std::string(name.rule) != "weapon proficiencies")
            continue;
        // ChooseSaleLine accepts the first line that merely begins with the name, so it could
        // settle on a longer name that starts alike. Comparing the folded names shows that it did
        // not. The result indexes weapons because SaleLines keeps the order, and the fatal check
        // keeps -1 from being used as an index.
        int line = ChooseSaleLine(lines, name.name);
        ASSERT_GE(line, 0) << name.name.c_str();
        EXPECT_EQ(Folded(weapons[line]->GetName()), Folded(name.name)) << name.name.c_str();
    }
}

TEST_F(ShippedCatalogueTest, IdsLieInTheRangesTheirPicturesAndHelpUse) {
    // Both ends belong to the range.
    auto in = [](int id, int low, int high) { return id >= low && id <= high; };
    for (const auto& [code, items] : Catalogue().items) {
        for (const auto& item : items) {
            const int id = item->m_nID;
            SCOPED_TRACE(item->GetName().c_str());
            EXPECT_TRUE(in(id, 0, 29999));
            if (code == 880) {
                // These are the ids of the alphabetical armour list checked below: 193 for "Banded
                // mail" is the low end and 212 for "Studded leather" the high end.
                EXPECT_TRUE(in(id, 193, 212));
            }
            if (code == 0) {
                EXPECT_TRUE(in(id, 347, 368) || in(id, 600, 605));
            }
            if (code == 881) {
                // Id 0 is allowed for headings alone; other weapons need an id of their own topic.
                // 715 lies outside the run because it belongs to "Lasso", listed below.
                EXPECT_TRUE(in(id, 253, 352) || id == 715 || (id == 0 && IsHeading(*item)));
            }
            if (code == 887) {
                EXPECT_TRUE(in(id, 400, 778));
            }
        }
    }
    // The weapons carry the help topic of their rule term.
    const std::map<CString, int> topics = {{"Arquebus", 253},
                                           {"Battle axe", 254},
                                           {"Blowgun", 255},
                                           {"Dagger or Dirk", 271},
                                           {"Dart", 272},
                                           {"Long bow", 259},
                                           {"Long sword", 319},
                                           {"Guisarme", 297},
                                           {"Heavy crossbow", 269},
                                           {"Light crossbow", 267},
                                           {"Lasso", 715},
                                           {"Lance", 284},
                                           {"Spear, long", 350},
                                           {"Two-handed sword", 322},
                                           {"Whip", 325}};
    for (const auto& [name, id] : topics) {
        const CID* weapon = Catalogue().Find(881, name);
        ASSERT_NE(weapon, nullptr) << name.c_str();
        EXPECT_EQ(weapon->m_nID, id) << name.c_str();
    }
    // The armour shop's pictures follow the alphabetical list.
    const std::map<CString, int> armour = {{"Banded mail", 193},   {"Hide", 201},
                                           {"Scale mail", 206},    {"Shield, Buckler", 208},
                                           {"Shield, Small", 210}, {"Studded leather", 212}};
    for (const auto& [name, id] : armour) {
        EXPECT_EQ(Catalogue().FindExact(880, name)->m_nID, id) << name.c_str();
    }
    // These two take the ends of the second armour range, 600 to 605, while the Brigandine records
    // below fall in the first, 347 to 368.
    EXPECT_EQ(Catalogue().FindExact(0, "Dwarven Plate Mail")->m_nID, 605);
    EXPECT_EQ(Catalogue().FindExact(0, "Drow Chain Mail")->m_nID, 600);
    for (int plus = 1; plus <= 5; ++plus) {
        CString name;
        // Makes "Brigandine +1" to "Brigandine +5". The five share id 348, so an id does not
        // identify a record within category 0.
        name.Format("Brigandine +%d", plus);
        EXPECT_EQ(Catalogue().Find(0, name)->m_nID, 348) << "not on the keyword picture";
    }
}

TEST_F(ShippedCatalogueTest, FieldsFollowTheRulesOfTheirCategory) {
    const std::set<CString> groups = {"Clothing", "Food",     "Household", "Transport",
                                      "Animal",   "Services", "Tack",      "Misc"};
    const std::set<CString> sizes = {"S", "M", "L"};
    const std::set<CString> types = {"P", "S", "B", "P/B", "P/S"};
    // These stand in magic categories but must not be flagged magical. A name added to the set
    // turns the expected flag of its record from 1 to 0.
    const std::set<CString> special = {"Dwarven Plate Mail", "Sea Elf Scale Mail",
                                       "Gnomish Workman's Leather", "Coin Armor"};
    const std::set<CString> wornKinds = {"armor",    "shield",  "helmet",
                                         "clothing", "jewelry", "bracer"};
    for (const auto& [code, items] : Catalogue().items) {
        for (const auto& owned : items) {
            const CID& item = *owned;
            SCOPED_TRACE(item.GetName().c_str());
            // The source format lets a row name a category other than the one it is filed under.
            // In the shipped catalogue the two numbers must agree.
            EXPECT_EQ(item.m_nCatalogueCategory, code);
            EXPECT_EQ(item.m_nCategory, code);
            EXPECT_FALSE(item.GetDescription().IsEmpty());
            const bool magicCategory = code >= 0 && code <= 17;
            EXPECT_EQ(item.m_nMagical, magicCategory && !special.count(item.GetName()) ? 1 : 0);
            if (code == 880) {
                EXPECT_TRUE(item.m_nArmorClass >= 0 && item.m_nArmorClass <= 10);
                EXPECT_EQ(item.m_nACAdjustment, 0);
                EXPECT_EQ(item.m_nWearable, 1);
                EXPECT_TRUE(item.GetStringA() == "armor" || item.GetStringA() == "shield" ||
                            item.GetStringA() == "helmet");
                // A helmet must carry 10, the top of the range allowed for armour, together with
                // the hat flag.
                if (item.GetStringA() == "helmet") {
                    EXPECT_TRUE(item.m_nWornAsHat == 1 && item.m_nArmorClass == 10);
                }
            }
            // In the weapon categories string A holds the size letter and string B the damage
            // type. The else branch wants -1 for records that are not weapons, and category 14 is
            // exempt from both. Headings are skipped by both branches, since they are only lines
            // in the shop list.
            if ((code == 881 || code == 17) && !IsHeading(item)) {
                EXPECT_TRUE(sizes.count(item.GetStringA())) << item.GetStringA().c_str();
                EXPECT_TRUE(types.count(item.GetStringB())) << item.GetStringB().c_str();
                EXPECT_TRUE(item.m_nWeaponUse >= 0 && item.m_nWeaponUse <= 2);
            } else if (code != 14 && !IsHeading(item)) {
                EXPECT_EQ(item.m_nWeaponUse, -1);
            }
            if (code == 887) {
                EXPECT_TRUE(groups.count(item.GetStringA())) << item.GetStringA().c_str();
                const CString group = item.GetStringA();
                const bool fixed = group == "Food" || group == "Services" || group == "Transport" ||
                                   group == "Animal";
                // This works in both directions: records of the four fixed groups must have level
                // -1, and records of the other groups, such as "Tack" or "Clothing", must not.
                EXPECT_EQ(item.m_nLevel == -1, fixed);
            }
            if (code == 880 || code == 881 || code == 887) {
                // Plain goods have 0 here. In magic weapons the same field carries the bonus, as
                // the check of magic_weapons.tsv below shows.
                EXPECT_EQ(item.m_nNoWeight, 0);
            }
            // Category 0 is left out because its records carry a real armour class. The bracers
            // are let off by the start of their name: "Bracers of Defense AC 4" must hold 4, not
            // -99.
            if (code >= 1 && code <= 17 && item.GetName().Find("Bracers of Defense") != 0) {
                EXPECT_EQ(item.m_nArmorClass, -99) << "a worn magic item with AC 0 would set AC 0";
            }
            // This runs one way only. A worn kind must be wearable, but a wearable item may be of
            // another kind. Category 17 is not covered because string A holds a size letter there.
            if (code >= 0 && code <= 16 && wornKinds.count(item.GetStringA())) {
                EXPECT_EQ(item.m_nWearable, 1);
            }
            if (item.m_nWornAsRobe || item.m_nWornAsGloves || item.m_nWornAsShoes ||
                item.m_nWornAsHat) {
                EXPECT_EQ(item.m_nWearable, 1);
            }
            // The items are authored with one value for both of these saves.
            EXPECT_EQ(item.Number(33), item.Number(34));
            // An item that is a container needs room and a record of the same name in 884. The
            // loop after this one checks the other direction and that both capacities agree, so a
            // container has to be changed in both places at once.
            if (item.IsContainer()) {
                EXPECT_GT(item.m_fCapacity, 0.0f);
                EXPECT_NE(Catalogue().FindExact(884, item.GetName()), nullptr)
                    << "no container record";
            }
            if (code == 882 || code == 885) {
                EXPECT_TRUE(item.m_nLevel >= 1 && item.m_nLevel <= 9);
                EXPECT_EQ(item.m_nArmorClass, 0);
            }
        }
    }
    for (const auto& record : Catalogue().Category(884)) {
        // The item behind a container record is sought only in these four categories. A container
        // item added elsewhere would pass the loop above and fail here until its category joins
        // the list.
        const CID* item = Catalogue().Find({887, 1, 6, 15}, record->GetName());
        ASSERT_NE(item, nullptr) << record->GetName().c_str();
        EXPECT_EQ(item->IsContainer(), 1);
        EXPECT_EQ(record->IsContainer(), 1);
        EXPECT_EQ(record->m_fCapacity, item->m_fCapacity);
    }
    // Magic weapons carry their base weapon's proficiency code.
    for (const auto& row : ReadNameList("magic_weapons.tsv")) {
        const CID* magic = Catalogue().Find(17, row.at("name").c_str());
        const CID* base = Catalogue().Find(881, row.at("base").c_str());
        ASSERT_TRUE(magic && base) << row.at("name");
        EXPECT_EQ(magic->m_nWeaponProfCode, base->m_nWeaponProfCode) << row.at("name");
        int bonus = std::stoi(row.at("bonus"));
        EXPECT_EQ(magic->m_nToHitAdjustment, bonus) << row.at("name");
        EXPECT_EQ(magic->m_nDamageAdjustment, bonus) << row.at("name");
        // The bonus goes into to-hit and damage with its sign, but here it stops at zero: +3 gives
        // 3 in all three fields, while -1 gives -1, -1 and 0.
        EXPECT_EQ(magic->m_nNoWeight, std::max(bonus, 0)) << row.at("name");
    }
    for (const auto& row : ReadNameList("magic_armour.tsv")) {
        const CID* magic = Catalogue().Find(0, row.at("name").c_str());
        ASSERT_NE(magic, nullptr) << row.at("name");
        // std::stoi accepts a leading plus or minus sign, so the table may write its bonuses
        // either way.
        EXPECT_EQ(magic->m_nACAdjustment, std::stoi(row.at("bonus"))) << row.at("name");
        // A magic armour whose base is not sold in category 880 has nothing to be compared with
        // and is checked for its bonus only. For the others the bonus stays out of m_nArmorClass,
        // which must equal that of the base.
        if (const CID* base = Catalogue().Find(880, row.at("base").c_str())) {
            EXPECT_EQ(magic->m_nArmorClass, base->m_nArmorClass) << row.at("name");
        }
    }
}

TEST_F(ShippedCatalogueTest, AnimalsAndContainersCarryWhatTheCarryPagesExpect) {
    // The catalogue lists every animal the carrying pages know, with the same limit.
    for (const CAnimalLimit& known : kAnimalLimits) {
        const CString name = known.name;
        const float limit = known.limit;
        const CID* animal = Catalogue().FindExact(887, name);
        ASSERT_NE(animal, nullptr) << name.c_str();
        EXPECT_EQ(animal->GetStringA(), "Animal");
        // Floats are compared exactly, so the catalogue must hold the very value that
        // kAnimalLimits has. Change a limit in both places.
        EXPECT_EQ(animal->m_fCapacity, limit) << name.c_str();
        EXPECT_EQ(animal->m_nLevel, -1);
    }
    // These two are animals that carry nothing. They must have capacity 0, not a missing or
    // negative one.
    for (const char* name : {"Falcon, trained", "Pigeon, homing"}) {
        EXPECT_EQ(Catalogue().FindExact(887, name)->GetStringA(), "Animal");
        EXPECT_EQ(Catalogue().FindExact(887, name)->m_fCapacity, 0.0f);
    }
    for (const char* name : {"Saddle bags, Large", "Saddle bags, Small"}) {
        EXPECT_EQ(Catalogue().FindExact(887, name)->GetStringA(), "Tack");
    }
    int bardings = 0;
    for (const auto& item : Catalogue().Category(887)) {
        if (item->GetName().Find("Barding") >= 0) {
            EXPECT_EQ(item->GetStringA(), "Tack");
            ++bardings;
        }
    }
    // Without this count the loop would also pass if no name contained "Barding" at all.
    EXPECT_GT(bardings, 0);
    EXPECT_EQ(Catalogue().FindExact(887, "Healer's bag")->m_fCapacity, 5.0f);
    EXPECT_EQ(Catalogue().FindExact(6, "Girdle of Many Pouches")->m_fCapacity, 640.0f);
    EXPECT_EQ(Catalogue().FindExact(6, "Girdle of Many Pouches")->m_nWearable, 1);
    for (const auto& row : ReadNameList("special_items.tsv")) {
        const CID* item =
            Catalogue().FindExact(std::stoi(row.at("category")), row.at("name").c_str());
        ASSERT_NE(item, nullptr) << row.at("name");
        // The role is searched for a word, so one row may name several roles and be checked for
        // each. The item's own name must contain the word as well, because the inventory goes by
        // words in names.
        if (row.at("role").find("quiver") != std::string::npos) {
            EXPECT_EQ(item->m_fCapacity, 50.0f);
            EXPECT_EQ(item->m_nFitsQuiver, 1);
            EXPECT_NE(Folded(item->GetName()).Find("quiver"), -1);
        }
        if (row.at("role").find("haversack") != std::string::npos) {
            EXPECT_NE(Folded(item->GetName()).Find("haversack"), -1);
            EXPECT_EQ(item->m_nWearable, 1);
            EXPECT_EQ(item->IsContainer(), 1);
        }
    }
    EXPECT_EQ(Catalogue().FindExact(887, "Bolt case")->m_nWearable, 1);
}

TEST_F(ShippedCatalogueTest, CopiesEqualTheirRecordsAndTheNameMendsChangeNothing) {
    for (const auto& [code, items] : Catalogue().items) {
        for (const auto& item : items) {
            // The copy is built empty and then assigned, so it is the assignment operator that is
            // tested here, not the copy constructor.
            CID copy;
            copy = *item;
            SCOPED_TRACE(item->GetName().c_str());
            EXPECT_EQ(copy.GetName(), item->GetName());
            // Numbers are counted from 1 up to and including kNumberCount. Checking them one by
            // one before the whole comparison makes a failure say which field was not copied.
            for (int k = 1; k <= CID::kNumberCount; ++k) {
                EXPECT_EQ(copy.Number(k), item->Number(k)) << "number " << k;
            }
            EXPECT_TRUE(copy == *item);
            const CString name = item->GetName();
            // Mends that the pages make by name.
            if (name == "Shield, Buckler") {
                EXPECT_EQ(item->m_nHands, 0);
            } else if (name.Find("Shield, ") == 0 && code == 880) {
                EXPECT_EQ(item->m_nHands, 1);
            }
            if (code == 5 && name.Find("Robe of ") == 0) {
                EXPECT_EQ(item->m_nWornAsRobe, 1);
            }
            // Robes and cloaks share category 5, but only robes may carry the robe flag.
            if (code == 5 && name.Find("Cloak of ") == 0) {
                EXPECT_EQ(item->m_nWornAsRobe, 0);
            }
            // The words may stand anywhere in the name and in any category, so variants of this
            // armour must have class 2 as well.
            if (name.Find("Dwarven Plate Mail") >= 0) {
                EXPECT_EQ(item->m_nArmorClass, 2);
            }
            if (name == "Boots of Striding and Springing") {
                EXPECT_EQ(item->m_nACAdjustment, 1);
            }
            if (code != 17)
                continue;
            // Magic weapons: the dice bonus is the weapon's own plus the magic.
            struct Mend {
                // The name is put together as before, variant, after: "Flail ", "+2" and ",
                // Horseman's" make "Flail +2, Horseman's". The two flags say which dice bonus is
                // checked; a false one means that the bonus is not looked at, not that it must be
                // 0.
                const char* before;
                const char* after;
                bool small, large;
            };
            const Mend mends[] = {{"Bullet ", ", Sling", true, true},
                                  {"Mace ", ", Footman's", true, false},
                                  {"Flail ", ", Footman's", true, false},
                                  {"Flail ", ", Horseman's", true, true},
                                  {"Military pick ", ", Footman's", true, false},
                                  {"Military pick ", ", Horseman's", true, false},
                                  {"Lance ", ", Heavy horse", true, false},
                                  {"Morning Star ", "", false, true},
                                  {"Polearm, Partisan ", "", false, true},
                                  {"Polearm, Spetum ", "", true, false}};
            // Each value is the magic bonus plus 1 for the weapon itself. "Flail +2, Horseman's"
            // must have 3 for both sizes of target, and the -1 variants come out at 0.
            const std::map<CString, int> values = {{"+1", 2}, {"+2", 3}, {"+3", 4}, {"-1", 0}};
            for (const Mend& mend : mends) {
                for (const auto& [variant, value] : values) {
                    if (name != CString(mend.before) + variant + mend.after)
                        continue;
                    if (mend.small) {
                        EXPECT_EQ(item->m_nSmallDamageBonus, value);
                    }
                    if (mend.large) {
                        EXPECT_EQ(item->m_nLargeDamageBonus, value);
                    }
                }
            }
            if (name.Find("Flail") >= 0 && name.Find("Horseman") >= 0) {
                EXPECT_EQ(item->m_nWeaponProfCode, 28);
            }
        }
    }
    EXPECT_EQ(Catalogue().FindExact(880, "Scale mail")->m_nArmorClass, 6);
}

TEST_F(ShippedCatalogueTest, NameListsHaveTheSizesOfTheBuiltInTables) {
    // Counts the kept rows of each level. The map sorts by level, so the result runs from the
    // lowest level up. A level without rows leaves no zero behind; the list just gets shorter and
    // the later counts move forward.
    auto count = [](const auto& rows, auto keep) {
        std::map<int, int> levels;
        for (const auto& row : rows) {
            if (keep(row))
                ++levels[std::stoi(row.at("level"))];
        }
        std::vector<int> list;
        for (auto [level, n] : levels)
            list.push_back(n);
        return list;
    };
    const auto wizard = ReadNameList("wizard_spells.tsv");
    // A row marked neither "page" nor "npc" belongs to both tables, which is why each filter drops
    // only the mark of the other one.
    auto page = [](const auto& row) { return row.at("tables") != "npc"; };
    auto npc = [](const auto& row) { return row.at("tables") != "page"; };
    EXPECT_EQ(count(wizard, page), (std::vector<int>{70, 59, 60, 58, 53, 51, 46, 35, 34}));
    EXPECT_EQ(count(wizard, npc), (std::vector<int>{70, 60, 60, 58, 53, 51, 46, 35, 34}));
    std::map<std::string, int> groups;
    std::set<std::string> distinct;
    for (const auto& row : wizard) {
        if (page(row)) {
            ++groups[row.at("group")];
            distinct.insert(row.at("name"));
        }
    }
    // The page rows come to 466, whether added up by level or by group. With 407 distinct names,
    // 59 of those rows repeat a name that stands in another row.
    EXPECT_EQ(distinct.size(), 407u);
    EXPECT_EQ(groups, (std::map<std::string, int>{{"Core", 320},
                                                  {"Abjuration", 10},
                                                  {"Alteration", 32},
                                                  {"Conjuration/Summoning", 9},
                                                  {"Enchantment/Charm", 9},
                                                  {"Illusion/Phantasm", 3},
                                                  {"Invocation/Evocation", 19},
                                                  {"Divination", 7},
                                                  {"Necromancy", 9},
                                                  {"Open 1", 22},
                                                  {"Open 2", 5},
                                                  {"Open 3", 7},
                                                  {"Open 4", 7},
                                                  {"Open 5", 7}}));
    // All rows are counted here, not only page rows. The sum is 320, the same as the Core group
    // above, so no Core row is for the npc table alone.
    EXPECT_EQ(count(wizard, [](const auto& row) { return row.at("group") == "Core"; }),
              (std::vector<int>{53, 43, 36, 42, 40, 40, 26, 22, 18}));
    int fireBurst = 0, aura = 0;
    for (const auto& row : wizard) {
        // The condition adds 1 or 0 for each row. "Fire Burst" stands in three groups, and the
        // code samples further down show a different pattern for each.
        fireBurst += page(row) && row.at("name") == "Fire Burst";
        aura += page(row) && row.at("name") == "Elemental Aura";
    }
    EXPECT_EQ(fireBurst, 3);
    EXPECT_EQ(aura, 6);
    // Learn codes: the core rows carry one school's pattern or a combination
    // of their own; the Mage learns every row but the eight school cantrips.
    const std::map<std::string, std::string> patterns = {
        {"2 1 2 2 2 0 2 2 0", "Abjuration"},  {"2 0 2 2 2 2 2 2 1", "Alteration"},
        {"2 2 1 0 2 2 0 2 2", "Conjuration"}, {"2 2 2 2 1 2 0 0 2", "Enchantment"},
        {"2 0 2 2 2 1 2 0 2", "Illusion"},    {"2 2 0 2 0 2 1 2 2", "Invocation"},
        {"2 2 0 1 2 2 2 2 2", "Divination"},  {"2 2 2 2 0 0 2 1 0", "Necromancy"}};
    std::map<std::string, int> schools;
    std::set<std::string> mageMayNot;
    for (const auto& row : wizard) {
        if (!page(row))
            continue;
        if (row.at("group") == "Core") {
            auto it = patterns.find(row.at("codes"));
            // Codes are compared as whole strings, so one digit or blank out of place moves a row
            // to "own". The nine counts add up to the 320 Core rows.
            ++schools[it == patterns.end() ? "own" : it->second];
        }
        // The first code is the one for the Mage, and 0 there keeps the spell from him. This looks
        // at page rows of all groups, not just Core.
        if (row.at("codes")[0] == '0')
            mageMayNot.insert(row.at("name"));
    }
    EXPECT_EQ(schools, (std::map<std::string, int>{{"Abjuration", 17},
                                                   {"Alteration", 86},
                                                   {"Conjuration", 32},
                                                   {"Enchantment", 29},
                                                   {"Illusion", 40},
                                                   {"Invocation", 32},
                                                   {"Divination", 14},
                                                   {"Necromancy", 14},
                                                   {"own", 56}}));
    EXPECT_EQ(mageMayNot,
              (std::set<std::string>{"Abjuration Cantrip", "Alteration Cantrip",
                                     "Conjuration/Summoning Cantrip", "Divination Cantrip",
                                     "Enchantment/Charm Cantrip", "Illusion/Phantasm Cantrip",
                                     "Invocation/Evocation Cantrip", "Necromancy Cantrip"}));
    // Samples are keyed by group and name, because the name alone does not settle the codes: "Fire
    // Burst" has three sets of them.
    const std::map<std::pair<std::string, std::string>, std::string> telling = {
        {{"Core", "Affect Normal Fires"}, "2 0 2 2 2 2 2 2 1"},
        {{"Core", "Cantrip"}, "2 0 0 0 0 0 0 0 0"},
        {{"Core", "Abjuration Cantrip"}, "0 1 2 2 2 0 2 2 0"},
        {{"Core", "Detect Undead"}, "2 2 2 1 2 2 2 1 2"},
        {{"Core", "Identify"}, "2 2 2 1 2 2 2 2 2"},
        {{"Core", "Magic Missile"}, "2 2 0 2 0 2 1 2 2"},
        {{"Core", "Protection From Evil*"}, "2 1 2 2 2 0 2 2 0"},
        {{"Core", "Wish"}, "2 2 1 0 2 2 0 2 2"},
        {{"Alteration", "Fire Burst"}, "2 0 2 2 2 2 2 2 1"},
        {{"Invocation/Evocation", "Fire Burst"}, "2 2 0 2 0 2 1 2 2"},
        {{"Open 4", "Fire Burst"}, "2 2 2 2 2 2 2 2 2"}};
    for (const auto& row : wizard) {
        auto it = telling.find({row.at("group"), row.at("name")});
        if (it != telling.end()) {
            EXPECT_EQ(row.at("codes"), it->second) << row.at("name");
        }
    }

    const auto priest = ReadNameList("priest_spells.tsv");
    // These add up to 355 page rows and 350 npc rows, and the counts by sphere below come to the
    // same two sums. A row that is added or moved has to be entered in both places.
    EXPECT_EQ(count(priest, page), (std::vector<int>{45, 50, 60, 58, 56, 45, 41}));
    EXPECT_EQ(count(priest, npc), (std::vector<int>{45, 49, 59, 56, 56, 46, 39}));
    std::map<int, int> spheres, npcSpheres;
    std::set<std::string> priestNames;
    for (const auto& row : priest) {
        if (page(row)) {
            ++spheres[std::stoi(row.at("sphere"))];
            priestNames.insert(row.at("name"));
        }
        if (npc(row))
            ++npcSpheres[std::stoi(row.at("sphere"))];
    }
    const int pageCounts[] = {7,  19, 5,  14, 10, 10, 27, 35, 7,  7,  13, 25, 22,
                              21, 9,  10, 9,  1,  1,  8,  17, 18, 16, 12, 12, 20};
    const int npcCounts[] = {7,  19, 5,  14, 10, 10, 27, 35, 7,  7,  12, 25, 20,
                             20, 9,  10, 9,  1,  1,  8,  17, 18, 15, 12, 12, 20};
    // Spheres are numbered from 1 and the arrays from 0. A sphere without rows reads as 0 from the
    // map, so it fails as a wrong count and names its sphere.
    for (int sphere = 1; sphere <= 26; ++sphere) {
        EXPECT_EQ(spheres[sphere], pageCounts[sphere - 1]) << "sphere " << sphere;
        EXPECT_EQ(npcSpheres[sphere], npcCounts[sphere - 1]) << "sphere " << sphere;
    }
    EXPECT_EQ(priestNames.size(), 317u);
    int starred = 0, joined = 0;
    for (const std::string& name : priestNames) {
        starred += name.back() == '*';
        joined += name.find('/') != std::string::npos;
    }
    EXPECT_EQ(starred, 13);
    EXPECT_EQ(joined, 10);
    // A repeated name stands in two or three spheres at one level; only Hold Animals
    // stands at two levels of its one sphere.
    std::map<std::string, std::vector<std::pair<int, int>>> places;
    for (const auto& row : priest) {
        if (page(row))
            places[row.at("name")].push_back(
                {std::stoi(row.at("level")), std::stoi(row.at("sphere"))});
    }
    for (const auto& [name, at] : places) {
        std::set<int> levels, spheres;
        for (const auto& [level, sphere] : at) {
            levels.insert(level);
            spheres.insert(sphere);
        }
        if (name == "Hold Animals") {
            EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}}));
            // The rules below cannot hold for this name: it has two levels, and its single sphere
            // occurs twice.
            continue;
        }
        EXPECT_EQ(levels.size(), 1u) << name;
        // As many different spheres as rows means that no sphere lists the name twice. The set
        // called spheres here hides the map of the same name outside the loop.
        EXPECT_EQ(spheres.size(), at.size()) << name;
        EXPECT_LE(at.size(), 3u) << name;
    }

    std::map<int, int> lists;
    for (const auto& row : ReadNameList("npc_magic_items.tsv"))
        ++lists[std::stoi(row.at("category"))];
    EXPECT_EQ(lists, (std::map<int, int>{{1, 21},
                                         {2, 17},
                                         {3, 15},
                                         {4, 19},
                                         {5, 14},
                                         {6, 17},
                                         {7, 18},
                                         {8, 46},
                                         {9, 22},
                                         {10, 51},
                                         {11, 33},
                                         {12, 13},
                                         {13, 18},
                                         {14, 13},
                                         {15, 31},
                                         {16, 19}}));
    EXPECT_EQ(ReadNameList("first_level_wizard_spells.tsv").size(), 64u);
    int gemClasses = 0;
    for (const char* name :
         {"Ornamental", "Semi-precious", "Fancy", "Precious", "Gems", "Jewels"}) {
        // Each class adds 1 when its record exists, so all six must be found in category 19.
        gemClasses += Catalogue().FindExact(19, name) != nullptr;
    }
    EXPECT_EQ(gemClasses, 6);
}

TEST_F(ShippedCatalogueTest, UpdateWeaponListsNameWeaponsWithTheirCounts) {
    std::map<std::string, std::vector<std::string>> lists;
    for (const auto& row : ReadNameList("update_weapon_lists.tsv")) {
        const std::string& name = row.at("name");
        lists[row.at("list")].push_back(name);
        const CID* weapon = Catalogue().Find(881, name.c_str());
        // A weapon with no proficiency code, 0 or less, is refused here even though the shop may
        // sell it.
        EXPECT_TRUE(weapon && weapon->m_nWeaponProfCode > 0) << name;
    }
    std::map<std::string, std::size_t> sizes;
    for (const auto& [list, names] : lists)
        sizes[list] = names.size();
    EXPECT_EQ(sizes, (std::map<std::string, std::size_t>{{"all", 82},
                                                         {"cleric", 15},
                                                         {"cleric and thief", 17},
                                                         {"druid", 14},
                                                         {"thief", 16},
                                                         {"wizard", 8},
                                                         {"wizard and cleric", 11},
                                                         {"wizard and druid", 9}}));
    std::set<CString> all;
    for (const std::string& name : lists["all"])
        all.insert(Folded(name.c_str()));
    // The list has 82 rows but 79 different names once case is folded, so three rows repeat
    // another. The count of rows above and the count of names here both have to be kept when the
    // list changes.
    EXPECT_EQ(all.size(), 79u);
    for (const char* named : {"Arquebus",
                              "Awl pike",
                              "Bardiche",
                              "Battle axe",
                              "Bastard sword",
                              "Bill-guisarme",
                              "Glaive-guisarme",
                              "Guisarme-voulge",
                              "Halberd",
                              "Lucern hammer",
                              "Ranseur",
                              "Spetum",
                              "Voulge",
                              "Composite long bow",
                              "Composite short bow",
                              "Long bow",
                              "Short bow",
                              "Hand crossbow",
                              "Light crossbow",
                              "Heavy crossbow",
                              "Lance",
                              "Light horse lance",
                              "Medium horse lance",
                              "Heavy horse lance",
                              "Two-handed sword",
                              "Trident",
                              "Warhammer",
                              "Whip"})
        EXPECT_TRUE(all.count(Folded(named))) << named;
    std::set<CString> missing;
    for (const auto& [list, names] : lists) {
        for (const std::string& name : names) {
            // The shorter lists should name only weapons that "all" has. The names are gathered in
            // their own spelling instead of failing one by one, so the comparison below can allow
            // exactly one exception.
            if (!all.count(Folded(name.c_str())))
                missing.insert(name.c_str());
        }
    }
    EXPECT_EQ(missing, (std::set<CString>{"Spear, long"}));
}

TEST_F(ShippedCatalogueTest, ShopsAndCarryPagesFindWhatTheyNeed) {
    // A fighter's starting purchase: hide armour and a buckler, within the
    // least starting gold a fighter can roll (50 gp).
    const auto& armour = Catalogue().Category(880);
    std::vector<CString> armourLines = SaleLines(armour);
    int hide = ChooseSaleLine(armourLines, "Hide");
    int buckler = ChooseSaleLine(armourLines, "Shield, Buckler");
    // Both indexes must be valid before they are used, since ChooseSaleLine answers -1 when
    // nothing matches.
    ASSERT_TRUE(hide >= 0 && buckler >= 0);
    EXPECT_EQ(armour[hide]->GetName(), "Hide");
    EXPECT_EQ(armour[buckler]->GetName(), "Shield, Buckler");
    EXPECT_LE(armour[hide]->m_nCost + armour[buckler]->m_nCost, 50);

    // A long-bow proficiency buys the bow and twenty flight arrows.
    const auto& weapons = Catalogue().Category(881);
    std::vector<CString> lines = SaleLines(weapons);
    // The bow stands indented under its heading, so the second pass of ChooseSaleLine finds it and
    // the record's name keeps the leading blank.
    int bow = ChooseSaleLine(lines, "Long bow");
    ASSERT_GE(bow, 0);
    EXPECT_EQ(weapons[bow]->GetName(), " Long bow");
    int arrows = -1;
    // Stops at the first match. The blank in front belongs to the prefix: arrows moved out of the
    // indented lines would no longer be found.
    for (std::size_t i = 0; i < lines.size() && arrows < 0; ++i) {
        if (StartsWithNoCase(lines[i], " Flight arrows"))
            arrows = static_cast<int>(i);
    }
    ASSERT_GE(arrows, 0);
    EXPECT_EQ(weapons[arrows]->m_nFitsQuiver, 1);

    // A quiver takes twenty of them; a riding horse carries full saddle bags.
    const CID* quiver = Catalogue().FindExact(887, "Quiver");
    EXPECT_EQ(quiver->m_nFitsQuiver, 1);
    // The weight is that of one arrow, so twenty of them together must fit in the quiver.
    EXPECT_GE(quiver->m_fCapacity, 20 * weapons[arrows]->m_fWeight);
    const CID* bags = Catalogue().FindExact(887, "Saddle bags, Large");
    // The horse bears the bags themselves as well as a full load in them, so both are added before
    // comparing with its limit.
    EXPECT_GE(Catalogue().FindExact(887, "Horse, Riding")->m_fCapacity,
              bags->m_fWeight + bags->m_fCapacity);

    // Bracers of defence set the wearer's armour class.
    const CID* bracers = Catalogue().FindExact(3, "Bracers of Defense AC 4");
    ASSERT_NE(bracers, nullptr);
    EXPECT_EQ(bracers->m_nArmorClass, 4);
    EXPECT_EQ(bracers->GetStringA(), "bracer");
    EXPECT_EQ(bracers->m_nWearable, 1);
}

// Prints the counts for whoever reads the build's output, and fails as well when a looked-up name
// or a table row has no record.
TEST_F(ShippedCatalogueTest, PrintsTheSummary) {
    auto names = LookedUpNames();
    int resolved = 0;
    for (const LookedUpName& name : names)
        resolved += Resolve(Catalogue(), name) != nullptr;
    std::size_t total = 0;
    std::printf("Item catalogue in %s/Cid\n", SampleCdFolder().c_str());
    for (const CIDCategory& category : kCIDCategories) {
        std::size_t n = Catalogue().Category(category.code).size();
        total += n;
        std::printf("  %4d %-9s %4zu\n", category.code, category.name, n);
    }
    std::printf("  %d categories, %zu records\n", static_cast<int>(std::size(kCIDCategories)),
                total);
    std::printf("  names the rules look up: %d of %zu found\n", resolved, names.size());
    EXPECT_EQ(resolved, static_cast<int>(names.size()));
    int tableRows = 0, tableResolved = 0;
    for (const TableItemRow& row : TableItemRows()) {
        ++tableRows;
        // A bonus row counts as resolved without a search, because it stands for several records
        // and has none under its own name. The next test checks that those records exist.
        tableResolved += row.bonusRow || Catalogue().Find(row.category, row.name) != nullptr;
    }
    std::printf("  rule-table item rows: %d of %d resolved\n", tableResolved, tableRows);
    EXPECT_EQ(tableResolved, tableRows);
}

TEST_F(ShippedCatalogueTest, RuleTableItemRowsShowTheirRecordsXp) {
    // Tables whose starred rows show a value per unit (per plus, per charge,
    // per level...), as their notes say.
    const std::set<std::string> perUnit = {"XWV91_A", "XWV91_B", "XWV93",  "XWV96_A",
                                           "XWV97",   "XWV98",   "XWV101", "XWV104_B"};
    for (const TableItemRow& row : TableItemRows()) {
        SCOPED_TRACE(row.table + ": " + row.name.c_str());
        if (row.bonusRow) {
            int records = 0;
            for (const auto& item : Catalogue().Category(row.category))
                records += Folded(item->GetName()).Find(Folded(row.name) + " ") == 0;
            EXPECT_GE(records, 2) << "stands for the records of a rolled bonus";
            continue;
        }
        const CID* item = Catalogue().Find(row.category, row.name);
        ASSERT_NE(item, nullptr);
        if (row.category == 880 || row.category == 881)
            continue; // armour and weapon kinds: the rows show no value
        // A row is let off only when it is starred and stands in one of the listed tables. A
        // starred row elsewhere must still show the record's value.
        const bool unitValue = row.marked && perUnit.count(row.table);
        // Rows showing 0 or -1 are not compared, so their records may hold other values.
        if (row.value != 0 && row.value != -1 && !unitValue) {
            EXPECT_EQ(row.value, item->m_nXPValue);
        }
    }
}

TEST_F(ShippedCatalogueTest, NameWordsTheInventoryReadsStandOnlyWhereTheyBelong) {
    auto contains = [](const CString& name, const char* word) { return name.Find(word) >= 0; };
    // Names the rules fix even though a word in them reads as a holder.
    const std::set<CString> fixedNames = {"Amulet of Inescapable Location",
                                          "Horseshoes of a Zephyr", "Horseshoes of Speed"};
    const char* const holderWords[] = {"sheath", "bolt case", "quiver", "boots",   "helmet", "hat",
                                       "shoes",  "scabbard",  "hanger", "baldric", "cap"};
    for (int code : kItemCategories) {
        for (const auto& item : Catalogue().Category(code)) {
            const CString name = item->GetName();
            const CString lower = Folded(name);
            SCOPED_TRACE(name.c_str());
            // Case counts here, so both spellings are tried. The blank after the word matters:
            // "Springing" contains "ring" but goes on with a letter, so the boots of that name do
            // not count as a ring. "Ring mail" does match and is allowed by name.
            if (contains(name, "ring ") || contains(name, "Ring ")) {
                EXPECT_TRUE(code == 11 || name.Find("Ring mail") == 0) << "counts as a ring";
            }
            if (contains(name, "Cloak ") || contains(name, "cloak")) {
                EXPECT_EQ(code, 5) << "takes the cloak slot";
            }
            if (contains(name, "Bracers ") || contains(name, "bracers ")) {
                EXPECT_EQ(code, 3) << "takes the bracer slot";
            }
            if (contains(name, "Barding")) {
                EXPECT_EQ(item->GetStringA(), "Tack");
            }
            if (contains(name, "Hide") || contains(lower, "hide")) {
                EXPECT_TRUE(code == 880 || code == 0) << "counts as hide armour";
            }
            // Weapons carry a size letter, so the word does not matter there.
            for (const char* word : {"Staff", "Stave", "Wand", "Rod"}) {
                if (contains(name, word) && code != 881 && code != 17) {
                    EXPECT_TRUE(code == 12 || code == 14 || code == 16) << "readied as " << word;
                }
            }
            // One of these marks is enough to make the item a holder, whichever word its name
            // contains.
            const bool holder = item->m_nWornAsShoes || item->m_nWornAsHat || item->IsContainer() ||
                                item->m_nFitsKnifeSheath || item->m_nFitsScabbard ||
                                item->m_nFitsBoltCase || item->m_nFitsQuiver;
            for (const char* word : holderWords) {
                // The words are found anywhere in the lower-case name, even inside another word:
                // "Inescapable" contains "cap" and "Horseshoes" contains "shoes". Names of that
                // sort fail unless they are listed in fixedNames with their exact spelling.
                if (contains(lower, word) && !fixedNames.count(name)) {
                    EXPECT_TRUE(holder) << "holds things as a \"" << word << "\"";
                }
            }
        }
    }
}
