// The requests of the fifty roll procedures, compared entry by entry with
// what each table asks for.

#include "dice/roll_requests.h"

#include <gtest/gtest.h>

namespace {

// Holds the expected request of each roll procedure and compares it with the one the program
// builds. The two arrays, one per list, are matched with the procedures by position, so their
// order must agree. A procedure names the picker it needs and turns the answers into a request
// with a table id, dice, title, headings and notes. Check goes through both lists with default
// answers; the last test takes single procedures by index and passes other answers, to reach the
// alternative tables, dice and notes.
struct Expected {
    // Compared with the procedure's own name and also printed with each failed field, since the
    // loop in Check gives no other hint of the row.
    const char* name;
    PickerKind picker;
    // Turn and Treasure requests have table id and dice at 0, so the kind is what tells them apart
    // from an ordinary roll.
    ResultKind kind;
    const char* title;
    // Empty for Turn, Treasure, Table 90 and Table 118. The heading of Table 90 depends on the
    // sub-table rolled, and Table 118 gets its title and heading when it is rolled, as the layout
    // tests show.
    const char* header;
    // 0 for requests that name no table: Fighter's Followers, Funds, Turn and Treasure. Other ids
    // end in the table number, such as 20092 for Table 92, except that player Table 58 shares
    // 21043 with master Table 43.
    int tableId;
    // 5, 6, 0 reads as 5d6 with nothing added. Tables 112 and 118 have a table id but leave the
    // dice at 0.
    int dice, sides, modifier, entries;
    const char* note1; // first line of note 1, "" for none
};

// Shared by the magic item tables. The blanks between the two headings are part of the text
// compared.
constexpr const char* kItem = "Roll   Item                                       XP Value";

// With every picker answering its first option.
const Expected kPlayer[] = {
    {"RollPlayer10", PickerKind::HeightWeight, ResultKind::Body,
     "ZKQ Table 10: Average Height and Weight", "Height of Male Dwarf in inches", 11010, 1, 10, 0,
     1, ""},
    {"RollPlayer11", PickerKind::Age, ResultKind::Body, "ZKQ Table 11: Age",
     "Starting Age for Dwarf", 10011, 5, 6, 0, 1, ""},
    {"RollPlayer16", PickerKind::None, ResultKind::Triple, "ZKQ Table 16: Fighter's Followers",
     "Roll   Leader", 0, 0, 0, 0, 0, ""},
    {"RollPlayer19", PickerKind::None, ResultKind::Comment, "ZKQ Table 19: Ranger's Followers",
     "Roll   Followers", 10019, 1, 100, 0, 0,
     "* If the ranger already has a follower of this type,"},
    {"RollPlayer31", PickerKind::None, ResultKind::Result, "ZKQ Table 31: Thief's Followers",
     "Roll   Follower                      Level Range", 10031, 1, 100, 0, 1, ""},
    {"RollPlayer36", PickerKind::None, ResultKind::Comment, "ZKQ Table 36: Secondary Skills",
     "Roll   Secondary Skills", 10036, 1, 85, 0, 0, ""},
    {"RollPlayer43", PickerKind::Funds, ResultKind::Funds, "ZKQ Table 43: Initial Character Funds",
     "Initial Gold Pieces for Warrior", 0, 5, 4, 0, 1, ""},
    {"RollPlayer58", PickerKind::PunchWrestle, ResultKind::Comment,
     "ZKQ Table 58: Punching and Wrestling Results", "Roll   Punch         Damage      %KO      ",
     21043, 1, 20, 0, 1, ""},
    {"RollPlayer61", PickerKind::TurnLevel, ResultKind::Turn, "ZKQ Table 61: Turning Undead", "", 0,
     0, 0, 0, 0, ""},
};

// Row i is compared with procedure i, so a row put in the middle shifts all those after it, along
// with the indexes used in the last test. From Table 84 on the numbers run without a gap and the
// index is the table number less 78: Table 109 is 31 and Table 117 is 39.
const Expected kMaster[] = {
    {"RollMaster26", PickerKind::HorseTraits, ResultKind::Comment, "XWV Table 26: Horse Traits",
     "Roll   Nag, broken-down, and average", 21026, 1, 10, 0, 1,
     "* Other possibilities include robust, fleet, fearless, skittish,"},
    {"RollMaster43", PickerKind::PunchWrestle, ResultKind::Comment,
     "XWV Table 43: Punching and Wrestling Results", "Roll   Punch         Damage      %KO      ",
     21043, 1, 20, 0, 1, ""},
    {"RollMaster47", PickerKind::TurnLevel, ResultKind::Turn, "XWV Table 47: Turning Undead", "", 0,
     0, 0, 0, 0, ""},
    {"RollMaster54", PickerKind::None, ResultKind::Comment, "XWV Table 54: 2-20 Encounter Table",
     "Roll   Frequency", 20054, 2, 10, 0, 1,
     "* Or choice of two very rare creatures, 50% chance of each."},
    {"RollMaster70", PickerKind::Traits, ResultKind::Comment, "XWV Table 70: General Traits",
     "Roll   General Trait", 21070, 1, 20, 0, 1, ""},
    {"RollMaster79", PickerKind::Weather, ResultKind::Comment, "XWV Table 79: Weather Conditions",
     "Roll   Spring/Fall Conditions", 21079, 2, 6, 0, 1,
     "* Hurricanes occur only if the previous day's weather was gale. "},
    {"RollMaster84", PickerKind::None, ResultKind::Treasure, "", "", 0, 0, 0, 0, 0, ""},
    {"RollMaster85", PickerKind::None, ResultKind::Result, "XWV Table 85: Gem Table",
     "Roll     Base Value         Class", 20085, 1, 100, 0, 1, ""},
    {"RollMaster86", PickerKind::None, ResultKind::Comment, "XWV Table 86: Gem Variations",
     "Roll   Result", 20086, 1, 6, 0, 1,
     "* Above 5,000 gp, the base value of the stone doubles each time."},
    {"RollMaster87", PickerKind::None, ResultKind::Result, "XWV Table 87: Objects of Art",
     "Roll     Value", 20087, 1, 100, 0, 1, ""},
    {"RollMaster88", PickerKind::None, ResultKind::Comment, "XWV Table 88: Magical Items",
     "Roll   Result", 20088, 1, 100, 0, 1, ""},
    {"RollMaster89", PickerKind::None, ResultKind::Result, "XWV Table 89: Potions and Oils (D6)",
     kItem, 21089, 1, 20, 0, 1, " * The type of creature affected can be determined by die roll"},
    {"RollMaster90", PickerKind::None, ResultKind::Result, "XWV Table 90: Scrolls (D6)", "", 21090,
     1, 20, 0, 1, ""},
    {"RollMaster91", PickerKind::None, ResultKind::Result, "XWV Table 91: Rings (D6)", kItem, 21091,
     1, 20, 0, 1, "* The power of these rings is limited by the number of charges."},
    {"RollMaster92", PickerKind::None, ResultKind::Result, "XWV Table 92: Rods", kItem, 20092, 1,
     20, 0, 1, ""},
    {"RollMaster93", PickerKind::None, ResultKind::Result, "XWV Table 93: Staves", kItem, 20093, 1,
     20, 0, 1, "*  XP Value is per +1 of power."},
    {"RollMaster94", PickerKind::None, ResultKind::Result, "XWV Table 94: Wands", kItem, 20094, 1,
     20, 0, 1, ""},
    {"RollMaster95", PickerKind::None, ResultKind::Result,
     "XWV Table 95: Miscellaneous Magic: Books, Librams, Manuals, Tomes", kItem, 20095, 1, 20, 0, 1,
     ""},
    {"RollMaster96", PickerKind::None, ResultKind::Result,
     "XWV Table 96: Miscellaneous Magic: Jewels, Jewelry, Phylacteries (D6)", kItem, 21096, 1, 20,
     0, 1, "* XP Value is per level"},
    {"RollMaster97", PickerKind::None, ResultKind::Result,
     "XWV Table 97: Miscellaneous Magic: Cloaks and Robes", kItem, 20097, 1, 20, 0, 1,
     "* XP Value is per plus"},
    {"RollMaster98", PickerKind::None, ResultKind::Result,
     "XWV Table 98: Miscellaneous Magic: Boots, Bracers, Gloves", kItem, 20098, 1, 20, 0, 1,
     "* XP Value is per AC of protection less than 10"},
    {"RollMaster99", PickerKind::None, ResultKind::Result,
     "XWV Table 99: Miscellaneous Magic: Girdles, Hats, Helms", kItem, 20099, 1, 20, 0, 1, ""},
    {"RollMaster100", PickerKind::None, ResultKind::Result,
     "XWV Table 100: Miscellaneous Magic: Bags, Bottles, Pouches, Containers", kItem, 20100, 1, 20,
     0, 1, "* See item description"},
    {"RollMaster101", PickerKind::None, ResultKind::Result,
     "Table 101: Miscellaneous Magic: Candles, Dusts, Ointments, Incense, and Stones", kItem, 20101,
     1, 20, 0, 1, " * XP Value is per stone or pot of pigment"},
    {"RollMaster102", PickerKind::None, ResultKind::Result,
     "XWV Table 102: Miscellaneous Magic: Household Items and Tools", kItem, 20102, 1, 20, 0, 1,
     ""},
    {"RollMaster103", PickerKind::None, ResultKind::Result,
     "XWV Table 103: Miscellaneous Magic: Musical Instruments", kItem, 20103, 1, 20, 0, 1,
     "* XP Value applies if used by character of appropriate class."},
    {"RollMaster104", PickerKind::None, ResultKind::Result,
     "XWV Table 104: Miscellaneous Magic: The Weird Stuff (D6)", kItem, 21104, 1, 20, 0, 1,
     "* XP Value is per Hit Die of the figurine."},
    {"RollMaster105", PickerKind::None, ResultKind::Result, "XWV Table 105: Armor Type",
     "Roll   Armor", 20105, 1, 20, 0, 1, ""},
    {"RollMaster106", PickerKind::None, ResultKind::Result, "XWV Table 106: Armor Class Adjustment",
     "Roll  Armor Type                                 XP Value", 20106, 1, 20, 0, 1, ""},
    {"RollMaster107", PickerKind::None, ResultKind::Result, "XWV Table 107: Special Armors", kItem,
     20107, 1, 20, 0, 1, "* No experience points are gained, regardless of the amount of "},
    {"RollMaster108", PickerKind::None, ResultKind::Comment, "XWV Table 108: Weapon Type (D6)",
     "Roll   Weapon", 21108, 1, 20, 0, 1, ""},
    {"RollMaster109", PickerKind::AttackAdjust, ResultKind::Result,
     "XWV Table 109: Attack Roll Adjustment",
     "Roll  Sword Adj.                                  XP Value", 21109, 1, 20, 0, 1, ""},
    {"RollMaster110", PickerKind::None, ResultKind::Result, "XWV Table 110: Special Weapons (D10)",
     kItem, 21110, 1, 20, 0, 1, "* See item description"},
    {"RollMaster111", PickerKind::None, ResultKind::Result, "XWV Table 111: Potion Compatibility",
     "Roll   Result", 20111, 1, 100, 0, 1,
     "* A treasure finding potion always creates a lethal poison when"},
    {"RollMaster112", PickerKind::CasterLevel, ResultKind::Result, "XWV Table 112: Spell Failure",
     "Roll   Result", 112, 0, 0, 0, 0, ""},
    {"RollMaster113", PickerKind::None, ResultKind::Comment,
     "XWV Table 113: Weapon Intelligence and Capabilities",
     "Roll Intelligence    Communication           Capabilities", 20113, 1, 100, 0, 1,
     "  * The possessor will receive some signal (a throb, tingle, etc)"},
    {"RollMaster114", PickerKind::None, ResultKind::Comment, "XWV Table 114: Weapon Alignment",
     "Roll   Alignment of Weapon", 20114, 1, 100, 0, 1,
     " *The item can also be used by any character whose alignment corresponds"},
    {"RollMaster115", PickerKind::None, ResultKind::Comment,
     "XWV Table 115: Weapon Primary Abilities", "Roll   Ability", 20115, 1, 100, 0, 1, ""},
    {"RollMaster116", PickerKind::None, ResultKind::Comment,
     "XWV Table 116: Weapon Extraordinary Powers", "Roll   Power*", 20116, 1, 100, 0, 1,
     "* Saving throws apply as usual."},
    {"RollMaster117", PickerKind::None, ResultKind::Weapon,
     "XWV Table 117: Special Purpose Weapons", "Roll   Purpose", 21117, 1, 100, 0, 1,
     " *The purpose of the true neutral version of this weapon is to preserve"},
    {"RollMaster118", PickerKind::None, ResultKind::Result, "", "", 118, 0, 0, 0, 0, ""},
};

// Compares one list with its expected rows. A failed ASSERT returns from this function only, so
// the test goes on to the other list.
void Check(RollList list, const Expected* expected, std::size_t count) {
    const auto& procedures = RollProcedures(list);
    // The counts must agree before the loop, which uses one index for both arrays.
    ASSERT_EQ(procedures.size(), count);
    // The list's table entries must match its procedures in number; their contents are not
    // compared here.
    ASSERT_EQ(RollTableEntries(list).size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        const Expected& e = expected[i];
        const RollProcedure& procedure = procedures[i];
        // Both sides are C strings, so STREQ is needed to compare the characters; EXPECT_EQ would
        // compare addresses.
        EXPECT_STREQ(procedure.name, e.name);
        EXPECT_EQ(procedure.picker, e.picker) << e.name;
        // Default answers mean, for example, a male dwarf on Table 10 and a warrior on Table 43.
        // Procedures without a picker are built through the same call.
        const RollRequest request = procedure.build(PickerAnswers{});
        EXPECT_EQ(request.kind, e.kind) << e.name;
        EXPECT_EQ(request.title, e.title) << e.name;
        EXPECT_EQ(request.header, e.header) << e.name;
        EXPECT_EQ(request.tableId, e.tableId) << e.name;
        EXPECT_EQ(request.dice, e.dice) << e.name;
        EXPECT_EQ(request.sides, e.sides) << e.name;
        EXPECT_EQ(request.modifier, e.modifier) << e.name;
        EXPECT_EQ(request.entries, e.entries) << e.name;
        // Element 0 is read for procedures without a note too, and must then be empty. Later note
        // lines are not compared here.
        EXPECT_EQ(request.note1[0], e.note1) << e.name;
    }
}

} // namespace

// The counts, 9 and 41, come from the arrays themselves, so a procedure added without an expected
// row fails on the size.
TEST(RollRequestsTest, EveryProcedureAsksWhatItsTableNeeds) {
    Check(RollList::Player, kPlayer, std::size(kPlayer));
    Check(RollList::Master, kMaster, std::size(kMaster));
}

// The four answers are race, sex, class and a general choice: {4, 1, 0, 0} is a female halfling,
// {0, 0, 3, 0} a priest, and {0, 0, 0, 1} the second choice of the picker concerned. Slots that do
// not matter to a procedure stay 0.
TEST(RollRequestsTest, AnswersChooseTablesDiceAndHeadings) {
    const auto& player = RollProcedures(RollList::Player);
    const auto& master = RollProcedures(RollList::Master);

    // Table 10 for a female halfling: 2d8 on 12010 and 4d10 on 14010 for "Halfling".
    RollRequest body = player[0].build({4, 1, 0, 0});
    // The default male dwarf has 11010. Here the id changes, and the race travels separately as
    // the name of the row to use.
    EXPECT_EQ(body.tableId, 12010);
    EXPECT_EQ(body.rowName, "Halfling");
    EXPECT_EQ((std::vector<int>{body.dice, body.sides}), (std::vector<int>{2, 8}));
    // The fields ending in 2 describe a second roll, the weight, with its own table, row, dice and
    // heading.
    EXPECT_EQ(body.tableId2, 14010);
    EXPECT_EQ(body.rowName2, "Halfling");
    EXPECT_EQ((std::vector<int>{body.dice2, body.sides2, body.entries2}),
              (std::vector<int>{4, 10, 1}));
    EXPECT_EQ(body.header, "Height of Female Halfling in inches");
    EXPECT_EQ(body.header2, "Weight of Female Halfling in pounds");
    EXPECT_EQ(body.headerRule, "--------------------------------------");

    RollRequest age = player[1].build({3, 0, 0, 0});
    EXPECT_EQ(age.header2, "Maximum Age for Half-elf");
    // 3d20 + 125 puts the maximum age between 128 and 185.
    EXPECT_EQ((std::vector<int>{age.dice2, age.sides2, age.modifier2}),
              (std::vector<int>{3, 20, 125}));

    RollRequest priest = player[6].build({0, 0, 3, 0});
    // The asterisk points to the note checked next. The default, Warrior, has neither asterisk nor
    // note.
    EXPECT_EQ(priest.header, "Initial Gold Pieces for Priest*");
    EXPECT_EQ(priest.note1[3],
              "  his organization).Priests cannot lend any of their initial funds to other "
              "characters.");
    RollRequest wizard = player[6].build({0, 0, 1, 0});
    // 1d4 + 1 gives 2 to 5, against a plain 5d4 for the default Warrior.
    EXPECT_EQ((std::vector<int>{wizard.dice, wizard.sides, wizard.modifier}),
              (std::vector<int>{1, 4, 1}));

    // Wrestling: table 22043 and its note on both lists; punching has none.
    for (const RollProcedure* procedure : {&player[7], &master[1]}) {
        // Index 7 on the player list and index 1 on the master list are both Punching and
        // Wrestling, so the same answer must lead to the same table.
        RollRequest wrestle = procedure->build({0, 0, 0, 1});
        EXPECT_EQ(wrestle.tableId, 22043);
        EXPECT_EQ(wrestle.note1[0], "* A hold can be maintained from round to round until broken.");
    }

    // The answer is passed on unchanged: 6 gives column 6, with no step from counting at 0 to
    // counting at 1.
    EXPECT_EQ(player[8].build({0, 0, 0, 6}).levelColumn, 6);
    // The second choice changes kind, table and dice together: a Comment on 21070 with a d20
    // becomes a Result on 70 with a d100.
    EXPECT_EQ(master[4].build({0, 0, 0, 1}).kind, ResultKind::Result);
    EXPECT_EQ(master[4].build({0, 0, 0, 1}).tableId, 70);
    EXPECT_EQ(master[4].build({0, 0, 0, 1}).sides, 100);
    // The seasons step by 1000 from 21079 for Spring/Fall, so choice 2 gives 23079 for Winter.
    EXPECT_EQ(master[5].build({0, 0, 0, 2}).tableId, 23079);
    EXPECT_EQ(master[5].build({0, 0, 0, 2}).header, "Roll   Winter Conditions");
    // Horse Traits and the Attack Roll Adjustment below it go up by 1000 for the second choice,
    // from 21026 and 21109.
    EXPECT_EQ(master[0].build({0, 0, 0, 1}).tableId, 22026);
    EXPECT_EQ(master[31].build({0, 0, 0, 1}).tableId, 22109);
    // The position is the answer, and the chance falls as it rises. Choice 3 gives 65, the chance
    // used in the spell failure layout test.
    const int chances[] = {95, 85, 75, 65, 50, 30};
    for (int choice = 0; choice < 6; ++choice)
        EXPECT_EQ(master[34].build({0, 0, 0, choice}).failChance, chances[choice]);

    // Table 117 asks no question, yet its request names two tables: 21117 for the purpose and
    // 22117 for the power.
    RollRequest weapon = master[39].build({});
    EXPECT_EQ(weapon.tableId2, 22117);
    EXPECT_EQ(weapon.header2, "Roll   Special Purpose Power");
    // The note on the power is kept apart from note 1, which belongs to the purpose.
    EXPECT_EQ(weapon.powerNote[0],
              "*Upon scoring a hit with the weapon unless the opponent suceeds with a");
    // Index 11 is Table 89. Three characters are enough to show that note 2 opens with its double
    // asterisk, without fixing its wording.
    EXPECT_EQ(master[11].build({}).note2[0].Left(3), "** ");
    // Index 35 is Table 113. Its ++ mark is not a run of asterisks, the marks that select notes 1
    // to 4, so the text travels in a field of its own.
    EXPECT_EQ(master[35].build({}).plusPlusNote,
              " ++ The weapon can read languages as well as magical writings.");
}
