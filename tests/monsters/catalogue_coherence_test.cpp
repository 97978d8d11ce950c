// The catalogue monsters the build writes into the CD folder hold together:
// every rule that reads them (the browser and its help file, the editor's
// ranges and advice, the encounter tables' frequency lists and filters, the
// encounter generation's tally and dragon test, the sheets) finds what it
// needs. The last test prints a summary of the lists.

#include "monsters/mon_abbreviated.h"
#include "monsters/mon_document.h"
#include "monsters/mon_rules.h"
#include "platform/core/collate.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/help_engine.h"
#include "tests/records/bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

namespace {

// Holds the generated sample catalogue to the rules its readers depend on. The fixture points the
// profile at this CD folder, loads the listed monsters once and shares them with the tests, which
// read them and change nothing. Some tests judge each record by itself: names, ranges, texts,
// pictures and help topics. Others tally the whole set, so that each choice, treasure letter and
// terrain flag turns up often enough. The frequency test goes furthest: it sorts the monsters into
// the bands of kLists, rebuilds each list file from the records and compares it with the stored
// one byte for byte.
const std::filesystem::path kCd =
    std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD";

// The four lists by name, rarest first, with the named frequency of each and
// the band of own percentages it takes.
struct ListRule {
    const char* name;
    int named;
    int lowest, highest;
    // The least number of monsters that must have exactly the named frequency; those with a
    // percentage of their own do not count towards it.
    int fewestNamed;
};
// The bands join without gap or overlap from 1 to 99, so a percentage in that range belongs to one
// list: 15 is still Rare, 16 is Uncommon. The order matters, as the index is also the position in
// the stored index file.
constexpr ListRule kLists[4] = {{"VeryRare", 4, 1, 7, 28},
                                {"Rare", 11, 8, 15, 30},
                                {"Uncommon", 20, 16, 42, 30},
                                {"Common", 65, 43, 99, 30}};

// Gives the position in kLists, or -1 for a percentage outside 1 to 99, such as 0 or 100. Callers
// must check for -1 before using it as an index.
int ListOf(int percent) {
    for (int i = 0; i < 4; ++i) {
        if (percent >= kLists[i].lowest && percent <= kLists[i].highest)
            return i;
    }
    return -1;
}

// The editor's drop-down lists.
const std::set<std::string> kOrganizations = {"Tribal", "Brood", "Entourage", "Solitary", "Swarm",
                                              "Flock",  "Pack",  "Band",      "Family",   "Squad",
                                              "Pride",  "Group", "Nil",       "Herd",     "Clan",
                                              "Hive",   "Covey", "Pair",      "Colony",   "Bed"};
// The numbers are what an entry of a frequency list stores for the activity text.
const std::map<std::string, int> kActivityCodes = {{"Any", 0}, {"Day", 1}, {"Night", 2}};
const std::set<std::string> kDiets = {"Carnivores", "Herbivores", "Nil", "Omnivores", "Scavengers"};
// Intelligence entries with the lowest score of each.
const std::map<std::string, int> kIntelligences = {{"0         Nonintelligent or not ratable", 0},
                                                   {"1         Animal intelligence", 1},
                                                   {"2-4      Semi-intelligent", 2},
                                                   {"5-7      Low intelligence", 5},
                                                   {"8-10    Average (human) intelligence", 8},
                                                   {"11-12  Very intelligent", 11},
                                                   {"13-14  Highly intelligent", 13},
                                                   {"15-16  Exceptionally intelligent", 15},
                                                   {"17-18  Genius", 17},
                                                   {"19-20  Supra-genius", 19},
                                                   {"21+     Godlike intelligence", 21}};
const std::set<std::string> kAlignments = {"Chaotic Evil", "Lawful Good",  "Lawful Neutral",
                                           "Lawful Evil",  "Neutral Good", "True Neutral",
                                           "Neutral Evil", "Chaotic Good", "Chaotic Neutral"};

std::string Lower(std::string text) {
    // The character goes in as unsigned because std::tolower is undefined for negative values,
    // which bytes above 127 would be where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<BYTE> ReadBytes(const CString& path) {
    std::vector<BYTE> bytes;
    vyx::ReadWholeFile(path, bytes);
    return bytes;
}

int Words(const CString& text) {
    std::string plain = text.str();
    // 0xFF belongs to a line break and is not white space to the stream. Two such breaks in a row
    // would otherwise leave a lone 0xFF between line feeds, and it would be counted as a word.
    std::replace(plain.begin(), plain.end(), '\xFF', ' ');
    std::istringstream in(plain);
    int words = 0;
    for (std::string word; in >> word;)
        ++words;
    return words;
}

// How a text breaks its lines: 1 CR LF, 2 0xFF 0x0A, 0 none, -1 anything else
// (a lone CR or LF, 0xFF before another byte, or both kinds mixed).
int BreakKind(const CString& text) {
    const std::string& s = text.str();
    int kind = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        int here = 0;
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')
            here = 1;
        else if (s[i] == '\xFF' && i + 1 < s.size() && s[i + 1] == '\n')
            here = 2;
        else if (s[i] == '\r' || s[i] == '\n' || s[i] == '\xFF')
            return -1;
        if (here == 0)
            continue;
        // The first break found sets the kind for the whole text, so a CR LF followed later by
        // 0xFF 0x0A gives -1 and not the kind of either.
        if (kind != 0 && kind != here)
            return -1;
        kind = here;
        // Steps over the second byte of the pair; otherwise the next round would take its line
        // feed for a lone one and return -1.
        ++i;
    }
    return kind;
}

// One filled field is enough to count as used. A half-filled group, say dice without a
// description, is thus not passed over as empty but goes on to the full check and fails there.
bool AttackGroupUsed(const CMonAttackGroup& group) {
    return group.nDice || group.nSides || group.nBonus || group.nFewest || group.nGreatest ||
           !group.strDescription.IsEmpty();
}

// Gathers what ExperienceAdvice weighs besides hit dice and the experience value itself. The
// attack descriptions are left out, and of the special flags the first 26 are taken.
monsters::CExperienceFactors FactorsOf(const CMon& mon) {
    monsters::CExperienceFactors factors;
    factors.armorClass = mon.m_nArmorClass;
    factors.moveFly = mon.m_nMoveFly;
    factors.magicResistance = mon.m_nMagicResistance;
    factors.intelligence = mon.GetIntelligence();
    for (int i = 0; i < 26; ++i)
        factors.specialFlags[i] = mon.m_nSpecialFlags[i];
    for (int i = 0; i < CMon::kAttackGroupCount; ++i) {
        const CMonAttackGroup& group = mon.m_attacks[i];
        factors.attacks[i] = {group.nDice, group.nSides, group.nBonus, group.nFewest,
                              group.nGreatest};
    }
    return factors;
}

// Sets every field that some part of the programs reads back to `blank`'s.
void ResetReadFields(CMon& mon, const CMon& blank) {
    mon.SetName(blank.GetName());
    mon.SetAppearance(blank.GetAppearance());
    mon.SetOrganization(blank.GetOrganization());
    mon.SetActivityCycle(blank.GetActivityCycle());
    mon.SetDiet(blank.GetDiet());
    mon.SetIntelligence(blank.GetIntelligence());
    mon.SetManeuverClass(blank.GetManeuverClass());
    mon.SetSpecialAttacks(blank.GetSpecialAttacks());
    mon.SetSpecialDefenses(blank.GetSpecialDefenses());
    mon.SetSize(blank.GetSize());
    mon.SetAlignment(blank.GetAlignment());
    mon.SetDamageText(blank.GetDamageText());
    mon.SetHabitatText(blank.GetHabitatText());
    mon.SetEcologyText(blank.GetEcologyText());
    mon.SetVariantsText(blank.GetVariantsText());
    mon.SetBitmapName(blank.GetBitmapName());
    // Member pointers let one loop reset all the plain numbers. A field that the programs begin to
    // read must be added here, or the comparison of stored bytes fails for each monster whose
    // value differs from the blank one.
    for (int CMon::*field :
         {&CMon::m_nMonsterID, &CMon::m_nFrequency, &CMon::m_nAppearingMin, &CMon::m_nAppearingMax,
          &CMon::m_nArmorClass, &CMon::m_nMoveLand, &CMon::m_nMoveFly, &CMon::m_nMoveSwim,
          &CMon::m_nMoveBurrow, &CMon::m_nMoveClimb, &CMon::m_nMoveWeb, &CMon::m_nHitDice,
          &CMon::m_nHitDiceBonus, &CMon::m_nMagicResistance, &CMon::m_nMoraleHigh, &CMon::m_nXP,
          &CMon::m_nTHAC0, &CMon::m_nMoraleLow})
        mon.*field = blank.*field;
    for (int i = 0; i < CMon::kAttackGroupCount; ++i)
        mon.m_attacks[i] = blank.m_attacks[i];
    std::copy(blank.m_nTerrain, blank.m_nTerrain + CMon::kTerrainCount, mon.m_nTerrain);
    std::copy(blank.m_nTreasure, blank.m_nTreasure + CMon::kTreasureCount, mon.m_nTreasure);
    // Flags 18 and 19 and those from 26 on are left as they are, so that a value set there by
    // mistake still shows up when the bytes are compared.
    for (int flag = 0; flag < 26; ++flag) {
        if (flag != 18 && flag != 19)
            mon.m_nSpecialFlags[flag] = blank.m_nSpecialFlags[flag];
    }
    // NamesIdsAndFamilies wants this list filled for each monster, so it has to be emptied before
    // the record can store like a blank one.
    mon.m_arrEncounters.RemoveAll();
}

class CatalogueCoherenceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Every monster the catalogue store lists, loaded by name as the
        // browser loads it, in index order.
        const TempFolder folder("vyx-catalogue");
        const std::filesystem::path& profile = folder.Path();
        ::setenv("VYX_PROFILE_DIR", profile.c_str(), 1);
        // The profile folder is set first, so these entries land in the temporary folder and not
        // in the user's own profile. Both are in place before the document is created and asked
        // for its file list.
        CProfile("Runeval").WriteProfileString("Directories", "Install", vyx::ProgramPath(profile));
        CProfile("Runeval").WriteProfileString("Directories", "CDROM", vyx::ProgramPath(kCd));
        CMonFullRay doc(FALSE);
        const records::NameList& names = doc.GetFileList()->GetNames();
        for (int i = 0; i < names.GetSize(); ++i) {
            // A record that fails to load still takes its place as a blank CMon, so the tests meet
            // it under its index instead of seeing a shorter list.
            auto mon = std::make_unique<CMon>();
            if (doc.LoadByName(names[i]))
                mon->CopyFrom(doc.m_mon);
            s_monsters.push_back(std::move(mon));
        }
    }
    static void TearDownTestSuite() { s_monsters.clear(); }

    // Static because the suite fills it once for all its tests. A test that needs to alter a
    // monster must work on a copy, as the probe in the range test does.
    static std::vector<std::unique_ptr<CMon>> s_monsters;
};

std::vector<std::unique_ptr<CMon>> CatalogueCoherenceTest::s_monsters;

TEST_F(CatalogueCoherenceTest, NamesIdsAndFamilies) {
    ASSERT_GE(s_monsters.size(), 125u);
    ASSERT_LE(s_monsters.size(), 180u);
    std::set<int> ids;
    std::set<std::string> names;
    int dragons = 0;
    bool flightlessBird = false;
    for (const auto& mon : s_monsters) {
        const std::string name = mon->GetName().str();
        // insert reports false in second when the value is already there, so the same call records
        // the id and detects a repeat.
        EXPECT_TRUE(ids.insert(mon->m_nMonsterID).second) << name << " repeats its id";
        EXPECT_GE(mon->m_nMonsterID, 1) << name;
        EXPECT_LE(mon->m_nMonsterID, 400) << name;
        CString trimmed = mon->GetName();
        trimmed.Trim();
        EXPECT_EQ(trimmed, mon->GetName()) << name;
        EXPECT_TRUE(names.insert(Lower(name)).second) << name;
        EXPECT_LE(name.size(), 30u) << name;
        // Printable ASCII alone, 32 to 126. The cast keeps bytes above 127 from turning negative.
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char c) {
            return c >= 32 && c < 127;
        })) << name;
        // A family name reads "Family, Kind".
        if (auto comma = name.find(','); comma != std::string::npos) {
            EXPECT_EQ(name.find(',', comma + 1), std::string::npos) << name;
            // In "Bird, Flightless" the comma is at 4, the two characters from there must be a
            // comma and a blank, and the capital F stands at 6. The length is tested before that
            // last character is read.
            EXPECT_TRUE(comma > 0 && name.compare(comma, 2, ", ") == 0 &&
                        std::isupper(static_cast<unsigned char>(name[0])) &&
                        comma + 2 < name.size() &&
                        std::isupper(static_cast<unsigned char>(name[comma + 2])))
                << name;
        }
        // Encounter generation counts a dragon's hoard once by this test.
        if (Lower(name).find("dragon,") != std::string::npos) {
            // rfind with position 0 can match at the start alone, so a name with "dragon," further
            // in, or in other capitals, fails here.
            EXPECT_EQ(name.rfind("Dragon, ", 0), 0u) << name;
            ++dragons;
            EXPECT_TRUE(std::any_of(mon->m_nTreasure, mon->m_nTreasure + 9,
                                    [](int count) { return count > 0; }))
                << name << " needs a hoard letter (A to I)";
        }
        flightlessBird = flightlessBird || name == "Bird, Flightless";
        // The build fills the list from the sample templates (the encounter
        // content tests check its names): every monster is in one.
        EXPECT_FALSE(mon->m_arrEncounters.IsEmpty()) << name;
    }
    EXPECT_GE(dragons, 4);
    EXPECT_TRUE(flightlessBird);
}

TEST_F(CatalogueCoherenceTest, EveryFieldIsInsideTheEditorsRanges) {
    CMon blank;
    for (const auto& mon : s_monsters) {
        const std::string name = mon->GetName().str();
        SCOPED_TRACE(name);
        const CMon& m = *mon;
        // The encounter tally counts hit points up to 999.
        EXPECT_GE(m.m_nHitDice, 1);
        EXPECT_LE(m.m_nHitDice, 40);
        EXPECT_GE(m.m_nHitDiceBonus, 0);
        // Takes the most each die can give, 8 points: a monster of 40 hit dice reaches 320 and may
        // have a bonus of at most 679.
        EXPECT_LE(8 * m.m_nHitDice + m.m_nHitDiceBonus, 999);
        // THAC0 is not a free choice: it must be the value the rules derive from the hit dice and
        // their bonus, so changing either means changing it too.
        EXPECT_EQ(m.m_nTHAC0, monsters::ThacoForHitDice(m.m_nHitDice, m.m_nHitDiceBonus));
        // The advice is empty when the experience value suits the monster; otherwise its text is
        // printed with the failure.
        auto advice =
            monsters::ExperienceAdvice(m.m_nHitDice, m.m_nHitDiceBonus, m.m_nXP, FactorsOf(m));
        EXPECT_FALSE(advice) << (advice ? advice->str() : "");
        EXPECT_GE(m.m_nArmorClass, -25);
        EXPECT_LE(m.m_nArmorClass, 10);
        EXPECT_GE(m.m_nAppearingMin, 1);
        EXPECT_LE(m.m_nAppearingMin, m.m_nAppearingMax);
        EXPECT_LE(m.m_nAppearingMax, 10000);
        EXPECT_GE(m.m_nMoraleLow, 0);
        EXPECT_LE(m.m_nMoraleLow, m.m_nMoraleHigh);
        EXPECT_LE(m.m_nMoraleHigh, 20);
        EXPECT_GE(m.m_nMagicResistance, 0);
        EXPECT_LE(m.m_nMagicResistance, 100);
        // The same limits as the bands of kLists together, so a frequency that passes here also
        // finds its list.
        EXPECT_GE(m.m_nFrequency, 1);
        EXPECT_LE(m.m_nFrequency, 99);
        for (int rate : {m.m_nMoveLand, m.m_nMoveFly, m.m_nMoveSwim, m.m_nMoveBurrow,
                         m.m_nMoveClimb, m.m_nMoveWeb}) {
            EXPECT_GE(rate, 0);
            EXPECT_LE(rate, 1000);
        }
        EXPECT_GT(m.m_nXP, 0);
        // The choices of the editor's drop-down lists, blanks included.
        EXPECT_TRUE(kOrganizations.count(m.GetOrganization().str()));
        EXPECT_TRUE(kActivityCodes.count(m.GetActivityCycle().str()));
        EXPECT_TRUE(kDiets.count(m.GetDiet().str()));
        EXPECT_TRUE(kIntelligences.count(m.GetIntelligence().str()));
        EXPECT_TRUE(kAlignments.count(m.GetAlignment().str()));
        // Size letters in the editor's order after its "X".
        const std::string size = m.GetSize().str();
        // Stops this test before size[0] is read from an empty text; an "X" without a size letter
        // after it is refused as well.
        ASSERT_GE(size.size(), 2u);
        EXPECT_EQ(size[0], 'X');
        // Turns the text into boxes and back. It has to come out unchanged, so letters in another
        // order than the editor writes them are caught.
        EXPECT_EQ(monsters::BuildSizeText(monsters::SizeBoxesOf(m.GetSize())), m.GetSize());
        // A flier has its class, everything else none.
        if (m.m_nMoveFly > 0) {
            EXPECT_TRUE(m.GetManeuverClass().GetLength() == 1 && m.GetManeuverClass()[0] >= 'A' &&
                        m.GetManeuverClass()[0] <= 'E');
        } else {
            EXPECT_EQ(m.GetManeuverClass(), "");
        }
        // Attack groups from the first without a gap; unused ones say nothing.
        const CMonAttackGroup& first = m.m_attacks[0];
        EXPECT_GE(first.nFewest, 1);
        EXPECT_LE(first.nFewest, first.nGreatest);
        // Stays true once an unused group is met, so any used group after it is reported as a gap.
        bool ended = false;
        for (const CMonAttackGroup& group : m.m_attacks) {
            if (!AttackGroupUsed(group)) {
                EXPECT_TRUE(group.strDescription.IsEmpty());
                ended = true;
                continue;
            }
            EXPECT_FALSE(ended) << "a gap before group " << group.strDescription.str();
            EXPECT_TRUE(group.nDice >= 1 && group.nSides >= 2 && group.nBonus >= 0 &&
                        group.nFewest >= 1 && group.nFewest <= group.nGreatest &&
                        !group.strDescription.IsEmpty());
        }
        // Each special flag with its text; nothing outside the 24 flags.
        bool attacks = std::any_of(m.m_nSpecialFlags, m.m_nSpecialFlags + 18,
                                   [](int flag) { return flag != 0; });
        bool defenses = std::any_of(m.m_nSpecialFlags + 20, m.m_nSpecialFlags + 26,
                                    [](int flag) { return flag != 0; });
        EXPECT_EQ(attacks, !m.GetSpecialAttacks().IsEmpty());
        EXPECT_EQ(defenses, !m.GetSpecialDefenses().IsEmpty());
        for (int flag = 0; flag < CMon::kSpecialFlagCount; ++flag) {
            bool known = flag < 18 || (flag >= 20 && flag < 26);
            EXPECT_TRUE(m.m_nSpecialFlags[flag] == 0 || (known && m.m_nSpecialFlags[flag] == 1))
                << "flag " << flag;
        }
        // What no part of the programs reads keeps the blank record's values:
        // with every field they read set back to the blank's, the two store
        // alike (movement labels, special damage and magic resistance texts,
        // second experience value, reserved numbers, spare texts, unused flags).
        CMon probe;
        // Works on a copy, since the reset would otherwise spoil the shared monster for the tests
        // that follow.
        probe.CopyFrom(m);
        ResetReadFields(probe, blank);
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { probe.Serialize(ar); }),
                  StoreBytes([&](CArchive& ar) { blank.Serialize(ar); }));
    }
}

TEST_F(CatalogueCoherenceTest, EveryChoiceIsUsed) {
    std::map<char, int> sizes;
    std::map<std::string, int> flyClasses;
    int fly = 0, swim = 0, burrow = 0, climb = 0, web = 0, resistant = 0, veryResistant = 0;
    std::map<int, int> specialFlags;
    std::map<int, int> terrainFlags;
    for (const auto& mon : s_monsters) {
        // Skips the leading "X", which stands in each size text and is no size. A monster with
        // several size letters counts once under each.
        for (char c : mon->GetSize().str().substr(1))
            ++sizes[c];
        if (mon->m_nMoveFly > 0)
            ++flyClasses[mon->GetManeuverClass().str()];
        // Each comparison adds 1 or 0, so these are numbers of monsters and not sums of rates. One
        // that both flies and swims counts in both, and one with resistance above 50 counts as
        // resistant and as very resistant.
        fly += mon->m_nMoveFly > 0;
        swim += mon->m_nMoveSwim > 0;
        burrow += mon->m_nMoveBurrow > 0;
        climb += mon->m_nMoveClimb > 0;
        web += mon->m_nMoveWeb > 0;
        resistant += mon->m_nMagicResistance > 0;
        veryResistant += mon->m_nMagicResistance > 50;
        for (int flag = 0; flag < CMon::kSpecialFlagCount; ++flag)
            specialFlags[flag] += mon->m_nSpecialFlags[flag] != 0;
        for (int flag = 0; flag < CMon::kTerrainCount; ++flag) {
            EXPECT_TRUE(mon->m_nTerrain[flag] == 0 || mon->m_nTerrain[flag] == 1);
            terrainFlags[flag] += mon->m_nTerrain[flag] != 0;
        }
    }
    for (char c : std::string("TSMLHG"))
        EXPECT_GE(sizes[c], 1) << c;
    for (const char* c : {"A", "B", "C", "D", "E"})
        EXPECT_GE(flyClasses[c], 1) << c;
    for (int count : {fly, swim, burrow, climb, web})
        EXPECT_GE(count, 3);
    EXPECT_GE(resistant, 12);
    EXPECT_GE(veryResistant, 3);
    for (int flag = 0; flag < 26; ++flag) {
        if (flag != 18 && flag != 19) {
            EXPECT_GE(specialFlags[flag], 2) << "special flag " << flag;
        }
    }
    // The climate and terrain flags that mean something, 6 to 129, each lived in.
    for (int flag = 0; flag < CMon::kTerrainCount; ++flag) {
        if (flag >= 6 && flag <= 129) {
            EXPECT_GE(terrainFlags[flag], 1) << "terrain flag " << flag;
        } else {
            EXPECT_EQ(terrainFlags[flag], 0) << "terrain flag " << flag;
        }
    }
}

TEST_F(CatalogueCoherenceTest, TreasureLetters) {
    // Counts the monsters that have a letter, not how often each has it: a monster with three of
    // one letter adds 1.
    std::map<int, int> letters;
    int without = 0;
    for (const auto& mon : s_monsters) {
        const std::string name = mon->GetName().str();
        // An intelligence text missing from the table counts as 0, so such a monster fails the
        // check on carried treasure if it has any of J to N.
        int intelligence = kIntelligences.count(mon->GetIntelligence().str())
                               ? kIntelligences.at(mon->GetIntelligence().str())
                               : 0;
        bool any = false;
        for (int letter = 0; letter < 26; ++letter) {
            int count = mon->m_nTreasure[letter];
            if (count == 0)
                continue;
            any = true;
            ++letters[letter];
            EXPECT_LE(count, 3) << name;
            EXPECT_GE(count, 1) << name;
            // J to N are what a thinking creature carries on its person.
            if (letter >= 'J' - 'A' && letter <= 'N' - 'A') {
                // The table gives the lowest score of each entry, so "5-7" passes with 5 while
                // "2-4" counts as 2 and fails.
                EXPECT_GE(intelligence, 5) << name << " carries " << char('A' + letter);
            }
        }
        without += !any;
    }
    for (int letter = 0; letter < 26; ++letter)
        EXPECT_GE(letters[letter], 3) << char('A' + letter);
    // At least 15 percent of the monsters carry no treasure, worked out in whole numbers: 125
    // monsters need 19, since 1900 reaches 1875 and 1800 does not.
    EXPECT_GE(without * 100, 15 * static_cast<int>(s_monsters.size()));
}

TEST_F(CatalogueCoherenceTest, TextsPicturesAndHelpTopics) {
    std::optional<vyx::HelpFile> help = vyx::HelpFile::Load(vyx::ProgramPath(kCd / "MONSTERS.HLP"));
    ASSERT_TRUE(help);
    // Equal numbers, together with the lookup of each monster's topic below, leave no room for a
    // topic without a monster as long as the ids are unique.
    EXPECT_EQ(help->Topics().size(), s_monsters.size());
    int withVariants = 0, breakingWithFF = 0;
    for (const auto& mon : s_monsters) {
        const std::string name = mon->GetName().str();
        SCOPED_TRACE(name);
        for (const CString& text : {mon->GetAppearance(), mon->GetDamageText(),
                                    mon->GetHabitatText(), mon->GetEcologyText()}) {
            EXPECT_GE(Words(text), 60);
            EXPECT_LE(Words(text), 250);
        }
        if (!mon->GetVariantsText().IsEmpty()) {
            ++withVariants;
            EXPECT_GE(Words(mon->GetVariantsText()), 60);
            EXPECT_LE(Words(mon->GetVariantsText()), 250);
        }
        // One way of breaking lines per monster, and some line break in it.
        std::set<int> kinds;
        for (const CString& text :
             {mon->GetAppearance(), mon->GetDamageText(), mon->GetHabitatText(),
              mon->GetEcologyText(), mon->GetVariantsText(), mon->GetSpecialAttacks(),
              mon->GetSpecialDefenses()}) {
            int kind = BreakKind(text);
            EXPECT_NE(kind, -1);
            // A text without any line break has kind 0 and is not recorded. A size of 1 below
            // therefore means that at least one text breaks its lines and that the others do so in
            // the same way or not at all.
            if (kind > 0)
                kinds.insert(kind);
        }
        EXPECT_EQ(kinds.size(), 1u);
        breakingWithFF += kinds.count(2) > 0;

        const std::string picture = mon->GetBitmapName().str();
        EXPECT_TRUE(Lower(picture).ends_with(".bmp"));
        EXPECT_TRUE(std::filesystem::is_regular_file(kCd / "Bitmaps" / picture));

        const vyx::HelpTopic* topic = help->Find(mon->m_nMonsterID);
        ASSERT_TRUE(topic);
        // Topics are found by monster id, and their titles are UTF-8 while the record's name is in
        // code page 1252, so the name is converted before comparing.
        EXPECT_EQ(topic->title, Utf8FromCp1252(name));
    }
    // At least a third of the monsters need a variants text: of 125 that is 42, as 41 * 3 is 123.
    EXPECT_GE(withVariants * 3, static_cast<int>(s_monsters.size()));
    EXPECT_GE(breakingWithFF, 10);
}

// The four frequency lists of the encounter tables: each the entries of its
// band in name order, and together able to fill a table whatever single
// climate and terrain, hit-dice range or activity a game master filters by.
TEST_F(CatalogueCoherenceTest, FrequencyListsFillEveryTable) {
    std::vector<std::vector<const CMon*>> members(4);
    int ownPercentages = 0;
    for (const auto& mon : s_monsters) {
        int list = ListOf(mon->m_nFrequency);
        // Must stop the test, because list is used as an index on the next line.
        ASSERT_NE(list, -1) << mon->GetName().str();
        // Borrowed pointers: the monsters stay owned by s_monsters, which lives until the suite
        // ends.
        members[list].push_back(mon.get());
        // A Rare monster with 12 instead of the named 11 has a percentage of its own.
        ownPercentages += mon->m_nFrequency != kLists[list].named;
    }
    EXPECT_GE(ownPercentages, 4);
    EXPECT_LE(ownPercentages, 8);

    // The store lists the four lists.
    CString index = vyx::ProgramPath(kCd / "Monsters" / "Freq" / "index.mfr");
    // The index stores the names first and the files after them, and the two are matched by
    // position, so they have to be read in this order.
    CStringArray names, files;
    LoadBytes(ReadBytes(index), [&](CArchive& ar) {
        names.Serialize(ar);
        files.Serialize(ar);
    });
    ASSERT_EQ(names.GetSize(), 4);
    ASSERT_EQ(files.GetSize(), 4);

    int cells = 0;
    std::ostringstream summary;
    for (int list = 0; list < 4; ++list) {
        const ListRule& rule = kLists[list];
        SCOPED_TRACE(rule.name);
        EXPECT_EQ(names[list], rule.name);
        std::vector<const CMon*>& band = members[list];
        int named = static_cast<int>(std::count_if(band.begin(), band.end(), [&](const CMon* m) {
            return m->m_nFrequency == rule.named;
        }));
        EXPECT_GE(named, rule.fewestNamed);
        // Sorting must follow the order of the stored file, as the bytes are compared. Names that
        // collate alike keep their catalogue order, which is why the sort is stable.
        std::stable_sort(band.begin(), band.end(), [](const CMon* a, const CMon* b) {
            return vyx::CollateNoCase(a->GetName(), b->GetName()) < 0;
        });

        // The list's file is its name and the entries derived from the records.
        std::vector<std::unique_ptr<CMonAbrID>> expected;
        // Holds plain pointers to the entries that expected owns, so expected has to live until
        // the array has been stored.
        CObArray array;
        for (const CMon* mon : band) {
            auto entry = std::make_unique<CMonAbrID>();
            entry->m_strName = mon->GetName();
            // at throws for an activity outside the table, which ends the test instead of adding a
            // wrong code.
            entry->m_nActivity = kActivityCodes.at(mon->GetActivityCycle().str());
            entry->m_nHitDice = mon->m_nHitDice;
            std::copy(mon->m_nTreasure, mon->m_nTreasure + 26, entry->m_nTreasure);
            std::copy(mon->m_nTerrain, mon->m_nTerrain + 150, entry->m_nTerrain);
            array.Add(entry.get());
            expected.push_back(std::move(entry));
        }
        // The list's name comes before the entries, in the same archive; a different order would
        // change the bytes.
        std::vector<BYTE> bytes = StoreBytes([&](CArchive& ar) {
            ar << CString(rule.name);
            array.Serialize(ar);
        });
        CString path = vyx::ProgramPath(kCd / "Monsters" / "Freq") + "\\" + files[list];
        EXPECT_EQ(ReadBytes(path), bytes);

        // Every single flag fills a table at random with hit dice 1 to 100
        // under the activity filter "Any", and each band of hit dice and
        // each activity has monsters of its own.
        for (int flag = 6; flag <= 129; ++flag) {
            // Adds 1 when at least one monster of this list fits the flag, however many do, so a
            // list can add at most 124 for the flags 6 to 129.
            cells += std::any_of(band.begin(), band.end(), [&](const CMon* m) {
                return m->m_nTerrain[flag] == 1 && m->m_nHitDice >= 1 && m->m_nHitDice <= 100 &&
                       m->GetActivityCycle() == "Any";
            });
        }
        const std::pair<int, int> hitDiceBands[] = {{1, 2}, {3, 5}, {6, 9}, {10, 100}};
        for (const auto& [low, high] : hitDiceBands) {
            // Three monsters for each band within each list. The bands share no hit dice, so a
            // monster counts in one of them.
            EXPECT_GE(std::count_if(band.begin(), band.end(),
                                    [&low = low, &high = high](const CMon* m) {
                                        return m->m_nHitDice >= low && m->m_nHitDice <= high;
                                    }),
                      3)
                << "hit dice " << low << "-" << high;
        }
        for (const char* activity : {"Day", "Night", "Any"}) {
            EXPECT_TRUE(std::any_of(band.begin(), band.end(), [&](const CMon* m) {
                return m->GetActivityCycle() == activity;
            })) << activity;
        }
        summary << rule.name << " " << band.size() << (list < 3 ? ", " : "");
    }
    // Four lists times 124 flags is 496, so the total is reached just when no flag is empty in any
    // list.
    EXPECT_EQ(cells, 496);

    // Gathered for the printed summary; the demands on treasure letters are made in the
    // TreasureLetters test.
    std::set<int> letters;
    for (const auto& mon : s_monsters) {
        for (int letter = 0; letter < 26; ++letter) {
            if (mon->m_nTreasure[letter])
                letters.insert(letter);
        }
    }
    std::cout << "Catalogue monsters: " << s_monsters.size() << " (" << summary.str() << "); cells "
              << cells << "/496; letters " << letters.size() << "/26\n";
}

} // namespace
