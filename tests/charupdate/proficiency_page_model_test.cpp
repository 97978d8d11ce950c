/*
 * Checks the proficiency page's rules on the model alone, with no window open. A helper fills in
 * classes, race, levels and Intelligence and lets the model work out its slots and lists from them
 * and from a record. The tests then move entries between the available and taken lists and watch
 * the slot counters, which have to fall and rise by the cost of each move. The last test follows
 * the choices out of a record, through the gathered result and into a stored record.
 */
#include "charupdate/rules/proficiency_page_model.h"

#include "records/char_record.h"
#include "records/item_catalogue.h"

#include <gtest/gtest.h>

using namespace charupdate;
using namespace chargen;
using Model = ProficiencyPageModel;

namespace {

// The fields have to be set before InitFromCharacter, because the slot totals and the offered
// lists are worked out there. The four levels go in the order warrior, priest, rogue, wizard, so
// {1, 0, 0, 0} is a first-level warrior. Without a record the model starts with nothing chosen.
Model Page(std::initializer_list<int> codes, int race, GroupLevels levels, int intelligence,
           const RecordProficiencies& record = {}) {
    Model m;
    std::copy(codes.begin(), codes.end(), m.m_nClassCode.begin());
    m.m_nClassCount = static_cast<int>(codes.size());
    m.m_nRace = race;
    m.m_nInt = intelligence;
    m.m_nWarriorLevel = levels.warrior;
    m.m_nPriestLevel = levels.priest;
    m.m_nRogueLevel = levels.rogue;
    m.m_nWizardLevel = levels.wizard;
    m.InitFromCharacter(record);
    return m;
}

// The comparison is exact, including case and trailing blanks. A name that isn't in the list gives
// -1, which the weapon moves treat as no selection, so a misspelt name in a test shows up as a
// counter that did not move.
int IndexOf(const Model& m, Model::ListId id, const char* text) {
    const SortedItemList& list = m.List(id);
    for (int i = 0; i < list.Count(); ++i) {
        if (list.TextAt(i) == CString(text))
            return i;
    }
    return -1;
}

// Tells one copy of an entry from two, which IndexOf cannot do; paid skills may be taken more than
// once.
int CountOf(const Model& m, Model::ListId id, const char* text) {
    int n = 0;
    for (const CString& t : m.List(id).Texts())
        n += t == CString(text);
    return n;
}

} // namespace

TEST(UpdateProficiencyPage, FighterSlotsAndABowSpecialization) {
    Model m = Page({kFighter}, kHuman, {1, 0, 0, 0}, 13);
    // A level 1 warrior has 4 weapon slots. The 6 nonweapon slots are 3 for the class and 3 for
    // Intelligence 13.
    EXPECT_EQ(m.WeaponSlots(), 4);
    EXPECT_EQ(m.NonweaponSlots(), 6);
    EXPECT_TRUE(m.MaySpecialize());
    EXPECT_STREQ(m.Background(), "UProf1a.BMP");
    EXPECT_EQ(m.List(Model::kWeaponsAvail).Count(), 79);

    m.TakeWeapon(IndexOf(m, Model::kWeaponsAvail, "Long bow"));
    EXPECT_EQ(m.WeaponSlots(), 3);
    EXPECT_EQ(IndexOf(m, Model::kWeaponsAvail, "Long bow"), -1);
    // A weapon just taken is also selected in the list of possible specializations, so the player
    // can specialize in it at once.
    EXPECT_EQ(m.Selected(Model::kSpecAvail), IndexOf(m, Model::kSpecAvail, "Long bow"));
    m.Specialize(IndexOf(m, Model::kSpecAvail, "Long bow"));
    // The long bow cost one slot to take and two to specialize in: 4 - 1 - 2 = 1.
    EXPECT_EQ(m.WeaponSlots(), 1);
    // Two slots are needed for a bow, so with one left nothing happens.
    m.TakeWeapon(IndexOf(m, Model::kWeaponsAvail, "Short bow"));
    // Taking the short bow used the last slot, so this call has to leave both the counter and the
    // list of specializations alone.
    m.Specialize(IndexOf(m, Model::kSpecAvail, "Short bow"));
    EXPECT_EQ(m.WeaponSlots(), 0);
    EXPECT_EQ(IndexOf(m, Model::kSpecTaken, "Short bow"), -1);
    // Giving the weapon back returns its slot and its specialization's two.
    m.DropWeapon(IndexOf(m, Model::kWeaponsTaken, "Long bow"));
    // The counter stood at 0 and gets 1 for the weapon and 2 for the specialization.
    EXPECT_EQ(m.WeaponSlots(), 3);
    EXPECT_EQ(m.List(Model::kSpecTaken).Count(), 0);
    EXPECT_EQ(IndexOf(m, Model::kSpecAvail, "Long bow"), -1);
    EXPECT_GE(IndexOf(m, Model::kWeaponsAvail, "Long bow"), 0);
    // Without a selection a move does nothing.
    m.TakeWeapon(-1);
    EXPECT_EQ(m.WeaponSlots(), 3);
}

// Levels and Intelligence are the same in each case, so the differences come from class and race.
// The order of a human's two classes matters: Fighter before Mage may specialize, Mage before
// Fighter may not, though both are offered 79 weapons.
TEST(UpdateProficiencyPage, WhoSpecializesAndWhichWeaponsAreOffered) {
    struct Case {
        std::initializer_list<int> codes;
        int race;
        bool specialize;
        int weapons;
    } cases[] = {
        {{kFighter, kThief}, kElf, false, 79},     {{kFighter, kMage}, kHuman, true, 79},
        {{kMage, kFighter}, kHuman, false, 79},    {{kMage}, kHuman, false, 8},
        {{kCleric, kThief}, kHalfling, false, 17},
    };
    for (const Case& c : cases) {
        const Model m = Page(c.codes, c.race, {3, 3, 3, 3}, 12);
        EXPECT_EQ(m.MaySpecialize(), c.specialize) << c.weapons;
        EXPECT_EQ(m.List(Model::kWeaponsAvail).Count(), c.weapons) << c.weapons;
    }
}

TEST(UpdateProficiencyPage, FreeEntriesLeaveAndPaidOnesStay) {
    Model m = Page({kRanger}, kHuman, {1, 0, 0, 0}, 10);
    const int slots = m.NonweaponSlots(); // 3 + 2
    EXPECT_EQ(slots, 5);
    // The digit in front is the cost. A ranger has Tracking both free and for one slot; the free
    // entry can be had once, so it leaves the list, while the paid one stays and may be bought
    // again.
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "0 Tracking"));
    EXPECT_EQ(IndexOf(m, Model::kSkillsAvail, "0 Tracking"), -1);
    EXPECT_EQ(m.NonweaponSlots(), slots);
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "1 Tracking"));
    EXPECT_GE(IndexOf(m, Model::kSkillsAvail, "1 Tracking"), 0);
    EXPECT_EQ(m.NonweaponSlots(), slots - 1);
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "1 Agriculture"));
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "1 Agriculture"));
    // One slot went on Tracking and two on Agriculture, which leaves 2 of the 5.
    EXPECT_EQ(m.NonweaponSlots(), slots - 3);
    EXPECT_EQ(CountOf(m, Model::kSkillsTaken, "1 Agriculture"), 2);
    // A language leaves the list when taken and comes back once when given back.
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "1 Speak Elf"));
    EXPECT_EQ(IndexOf(m, Model::kSkillsAvail, "1 Speak Elf"), -1);
    m.DropSkill(IndexOf(m, Model::kSkillsTaken, "1 Speak Elf"));
    m.DropSkill(IndexOf(m, Model::kSkillsTaken, "1 Agriculture"));
    EXPECT_EQ(CountOf(m, Model::kSkillsAvail, "1 Speak Elf"), 1);
    // Agriculture never left the available list, so giving one back must not add a second line
    // there.
    EXPECT_EQ(CountOf(m, Model::kSkillsAvail, "1 Agriculture"), 1);
    EXPECT_EQ(m.NonweaponSlots(), slots - 2);
    // Too dear: nothing happens.
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "3 Weaponsmithing"));
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "3 Weaponsmithing"));
    EXPECT_EQ(m.NonweaponSlots(), 0);
    EXPECT_EQ(CountOf(m, Model::kSkillsTaken, "3 Weaponsmithing"), 1);
}

TEST(UpdateProficiencyPage, SecondaryModeTakesOneSkillAndLanguagesByIntelligence) {
    Model m = Page({kThief}, kHuman, {0, 0, 1, 0}, 9);
    m.OnSecondaryMode();
    EXPECT_STREQ(m.Background(), "UProf2.BMP");
    // Secondary skills are not paid for in slots, so the counter reads 0 in this mode.
    EXPECT_EQ(m.NonweaponSlots(), 0);
    EXPECT_EQ(m.List(Model::kSkillsAvail).Count(), 24);
    EXPECT_EQ(m.LanguagesLeft(), 2);
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "Fisher"));
    // One secondary skill is the limit: Miner is refused while Fisher is held and accepted once
    // Fisher is given back.
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "Miner"));
    EXPECT_EQ(m.List(Model::kSkillsTaken).Texts(), std::vector<CString>{"Fisher"});
    m.DropSkill(0);
    m.TakeSkill(IndexOf(m, Model::kSkillsAvail, "Miner"));
    EXPECT_EQ(m.List(Model::kSkillsTaken).Texts(), std::vector<CString>{"Miner"});

    // Unlike TakeWeapon, which ignores -1, learning without a selection takes the first language
    // in the list.
    m.LearnLanguage(-1); // the first: "Common"
    m.LearnLanguage(IndexOf(m, Model::kLanguagesAvail, "Orc"));
    // Intelligence 9 allows two languages, and Common and Orc have used them up, so Elf is
    // refused.
    m.LearnLanguage(IndexOf(m, Model::kLanguagesAvail, "Elf"));
    EXPECT_EQ(m.List(Model::kLanguagesKnown).Texts(), (std::vector<CString>{"Common", "Orc"}));
    EXPECT_EQ(m.LanguagesLeft(), 0);
    const GatheredProficiencies g = m.Gather();
    EXPECT_TRUE(g.secondary);
    EXPECT_EQ(g.skills, std::vector<CString>{"Miner"});
    EXPECT_EQ(g.languages, (std::vector<CString>{"Common", "Orc"}));

    // Back to nonweapon mode: the slots from the total, the record's choices again.
    m.OnNonweaponMode();
    EXPECT_EQ(m.NonweaponSlots(), 3 + 2);
    // The record passed to Page was empty, so reading it again clears the skill and both
    // languages.
    EXPECT_EQ(m.List(Model::kSkillsTaken).Count(), 0);
    EXPECT_EQ(m.List(Model::kLanguagesKnown).Count(), 0);
}

TEST(UpdateProficiencyPage, ShowingReadsTheRecordsEntries) {
    RecordProficiencies record;
    record.skillSystem = "nonweapon";
    // The padded name checks two things: it still takes Sling off the available list, and the
    // taken list shows it with its blanks, as recorded.
    record.weapons = {"Sling     ", "Lance", "Long sword"};
    record.specializations = {"Lance", "Long sword"};
    record.nonweapon = {"0 Speak Regional", "1 Speak Common", "2 Blind-Fighting",
                        "1 A proficiency whose name runs past the width"};
    record.secondary = {"Orc"};
    Model m = Page({kFighter}, kHuman, {3, 0, 0, 0}, 11, record);
    // 5 slots: three weapons and two specializations.
    EXPECT_EQ(m.WeaponSlots(), 0);
    EXPECT_EQ(IndexOf(m, Model::kWeaponsAvail, "Sling"), -1);
    EXPECT_GE(IndexOf(m, Model::kWeaponsTaken, "Sling     "), 0);
    // Weapons already specialized in are not offered again, which leaves the sling.
    EXPECT_EQ(m.List(Model::kSpecAvail).Texts(), std::vector<CString>{"Sling     "});
    // 3 + 1 + 2 slots, 4 spent by the entries' costs.
    EXPECT_EQ(m.NonweaponSlots(), 6 - 4);
    EXPECT_EQ(IndexOf(m, Model::kSkillsAvail, "0 Speak Regional"), -1);
    EXPECT_EQ(IndexOf(m, Model::kSkillsAvail, "1 Speak Common"), -1);
    EXPECT_GE(IndexOf(m, Model::kSkillsAvail, "2 Blind-Fighting"), 0);
    // A long entry is cut to 34 characters, counting the cost digit and its blank.
    EXPECT_GE(IndexOf(m, Model::kSkillsTaken, "1 A proficiency whose name runs pa"), 0);

    const GatheredProficiencies g = m.Gather();
    EXPECT_EQ(g.specializations, std::vector<CString>{"Long sword"});
    EXPECT_FALSE(g.secondary);

    CCharRecord stored;
    CIDRay none; // no category loaded: every weapon stores 0
    // A value other than 0 is put in first, so that the 0 expected below proves the store wrote to
    // this place.
    stored.m_weaponProfIds[0] = 7;
    m.StoreToRecord(stored, none);
    // The record came in with "nonweapon" in small letters; the store writes the name with a
    // capital.
    EXPECT_EQ(stored.GetSkillSystem(), CString("Nonweapon"));
    EXPECT_EQ(stored.m_weaponProfIds[0], 0);
    EXPECT_EQ(stored.GetWeaponSpecializations()->GetSize(), 1);
    EXPECT_EQ(stored.GetNonweaponProficiencies()->GetSize(), 4);

    // Secondary mode reads the known languages; more than Intelligence allows
    // count below 0.
    record.skillSystem = "Secondary";
    // In secondary mode the nonweapon list holds the one skill and the secondary list holds the
    // languages.
    record.nonweapon = {"Trader/Barter"};
    record.secondary = {"Orc", "Elf", "Gnoll"};
    const Model s = Page({kMage}, kHuman, {0, 0, 0, 1}, 8, record);
    EXPECT_TRUE(s.Secondary());
    EXPECT_FALSE(s.MayChooseSecondary());
    // Intelligence 8 allows one language and the record knows three, giving -2. The surplus
    // languages are kept, not dropped.
    EXPECT_EQ(s.LanguagesLeft(), 1 - 3);
    EXPECT_EQ(s.List(Model::kSkillsTaken).Texts(), std::vector<CString>{"Trader/Barter"});
    EXPECT_EQ(IndexOf(s, Model::kLanguagesAvail, "Gnoll"), -1);
}
