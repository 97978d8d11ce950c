/*
 * Holds the roll tables of the player and master lists as data and turns a choice into the
 * settings of a result window. A procedure pairs the picker that asks its question with a function
 * that builds a RollRequest from the answers; procedures made by Fixed ignore the answers. The
 * matching ApplyRequest overload then copies the request into the text object that does the
 * rolling, so no dice are thrown here. Answers are used as indexes into the arrays below, so the
 * order of those arrays carries meaning.
 */
#include "dice/roll_requests.h"

#include "dice/roll_body_text.h"
#include "dice/roll_comment_text.h"
#include "dice/roll_funds_text.h"
#include "dice/roll_result_text.h"
#include "dice/roll_triple_text.h"
#include "dice/roll_weapon_text.h"
#include "dice/turn_undead_text.h"

namespace {

// Heading and rule are shown in a fixed-pitch font, so the two strings have to keep their columns
// at the same character positions.
constexpr const char* kItemHeader = "Roll   Item                                       XP Value";
constexpr const char* kItemRule = "----   ----                                       --------";

// Written as {count, sides, modifier}: {1, 4, 1} is one four-sided die plus 1. Zero sides means
// the request brings no dice, and ApplyFirst then leaves the dice of its target alone.
struct Dice {
    int dice;
    int sides;
    int modifier;
};

// Lines of a note, as the request's note arrays take them.
struct Note {
    // Lines left out of an initialiser are null pointers, so a note may have fewer than four.
    const char* lines[4];
};

// Fills the fields of a single roll. Notes, the second roll and the fields special to one kind
// keep the defaults of RollRequest and are set by the caller where they are needed.
RollRequest Request(ResultKind kind, const char* title, const char* header, const char* rule,
                    int tableId, Dice dice, int entries) {
    RollRequest request;
    request.kind = kind;
    request.title = title;
    request.header = header;
    request.headerRule = rule;
    request.tableId = tableId;
    request.dice = dice.dice;
    request.sides = dice.sides;
    request.modifier = dice.modifier;
    request.entries = entries;
    return request;
}

// Works on its own copy of the request and returns it, so calls can be nested around Request,
// Comment or Result.
RollRequest WithNotes(RollRequest request, Note note1, Note note2 = {}, Note note3 = {},
                      const char* note4 = nullptr) {
    // Note 1 has room for four lines.
    for (int i = 0; i < 4; ++i)
        request.note1[i] = note1.lines[i];
    // Notes 2 and 3 take two lines; a third or fourth line given for them would not be copied.
    for (int i = 0; i < 2; ++i) {
        request.note2[i] = note2.lines[i];
        request.note3[i] = note3.lines[i];
    }
    request.note4 = note4;
    return request;
}

// A procedure without a question.
RollProcedure Fixed(const char* name, RollRequest request) {
    // The lambda keeps its own copy of the request, so the procedure outlives the local it was
    // built from and returns an equal request at each call.
    return {name, PickerKind::None, [request](const PickerAnswers&) { return request; }};
}

// Shorthand for the magic item tables that share one layout: one row rolled with 1d20 under the
// Item and XP Value headings. A table with other dice or headings has to go through Fixed instead.
RollProcedure Item(const char* name, const char* title, int tableId, Note note1 = {},
                   Note note2 = {}, Note note3 = {}, const char* note4 = nullptr) {
    return Fixed(name, WithNotes(Request(ResultKind::Result, title, kItemHeader, kItemRule, tableId,
                                         {1, 20, 0}, 1),
                                 note1, note2, note3, note4));
}

// The position is the race answer, and the text is also the row name the body rolls look up. A
// change of order has to be made in the four dice arrays below as well, and a change of spelling
// must match the rows of the tables.
const char* const kRaces[] = {"Dwarf", "Elf", "Gnome", "Half-elf", "Halfling", "Human"};

// Dice by race (answers 0 to 5): height and weight, starting and maximum age.
const Dice kHeightDice[] = {{1, 10, 0}, {1, 10, 0}, {1, 6, 0}, {2, 6, 0}, {2, 8, 0}, {2, 10, 0}};
// Position 5, Human, has 6d10, which gives 6 to 60.
const Dice kWeightDice[] = {{4, 10, 0}, {3, 10, 0}, {5, 4, 0}, {3, 12, 0}, {4, 10, 0}, {6, 10, 0}};
// Position 2, Gnome, has 3d12, which gives 3 to 36.
const Dice kStartingAgeDice[] = {{5, 6, 0}, {5, 6, 0}, {3, 12, 0}, {1, 6, 0}, {3, 4, 0}, {1, 4, 0}};
// The modifiers carry most of the number here: Dwarf, 2d100 + 250, gives 252 to 450, and Human,
// 2d20 + 90, gives 92 to 130.
const Dice kMaximumAgeDice[] = {{2, 100, 250}, {4, 100, 350}, {3, 100, 200},
                                {3, 20, 125},  {1, 100, 100}, {2, 20, 90}};

// Brings an answer into 0 to count - 1 so that it can index an array: with a count of 6, -1
// becomes 0 and 7 becomes 5. The count has to be at least 1 and match the length of the array.
int Clamped(int answer, int count) {
    return answer < 0 ? 0 : (answer >= count ? count - 1 : answer);
}

// Builds the two rolls of the body window for one race. The same index picks the dice of both
// rolls and the row name, so the two numbers belong to the same race; one rule string underlines
// both headings.
RollRequest Body(const char* title, const PickerAnswers& answers, const char* header,
                 const char* header2, const char* rule, int tableId, int tableId2, const Dice* dice,
                 const Dice* dice2) {
    const int race = Clamped(answers.race, 6);
    RollRequest request = Request(ResultKind::Body, title, header, rule, tableId, dice[race], 1);
    request.header2 = header2;
    request.headerRule2 = rule;
    request.rowName = kRaces[race];
    request.tableId2 = tableId2;
    // Request covers the first roll alone, so the second is filled in by hand, again with one row.
    request.dice2 = dice2[race].dice;
    request.sides2 = dice2[race].sides;
    request.modifier2 = dice2[race].modifier;
    request.entries2 = 1;
    request.rowName2 = kRaces[race];
    return request;
}

RollRequest HeightAndWeight(const PickerAnswers& answers) {
    // Gender 1 is female; other values count as male.
    const bool female = answers.gender == 1;
    const CString gender = female ? "Female" : "Male";
    const CString race = kRaces[Clamped(answers.race, 6)];
    // Body takes plain character pointers, so these strings are kept in locals that live until it
    // has returned.
    const CString height = "Height of " + gender + " " + race + " in inches";
    const CString weight = "Weight of " + gender + " " + race + " in pounds";
    // Gender chooses the table and race the row and dice. Race 1 and gender 1 give "Height of
    // Female Elf in inches", table 12010 with 1d10, and then weight from table 14010 with 3d10.
    return Body("ZKQ Table 10: Average Height and Weight", answers, height, weight,
                "--------------------------------------", female ? 12010 : 11010,
                female ? 14010 : 13010, kHeightDice, kWeightDice);
}

// Both rolls name table 10011 and the same row, so in the request starting and maximum age differ
// by their headings and dice. For race 3, Half-elf, these are 1d6 and 3d20 + 125.
RollRequest Age(const PickerAnswers& answers) {
    const CString race = kRaces[Clamped(answers.race, 6)];
    return Body("ZKQ Table 11: Age", answers, "Starting Age for " + race, "Maximum Age for " + race,
                "-----------------------------", 10011, 10011, kStartingAgeDice, kMaximumAgeDice);
}

// The table id is 0 because CRollFundsText rolls dice alone and loads no table.
RollRequest Funds(const PickerAnswers& answers) {
    struct Group {
        const char* name;
        Dice dice;
    };
    // Indexed by the class group answer. The name goes into the heading, so the star of "Priest*"
    // appears there and points to the note added below.
    static const Group kGroups[] = {{"Warrior", {5, 4, 0}},
                                    {"Wizard", {1, 4, 1}},
                                    {"Rogue", {2, 6, 0}},
                                    {"Priest*", {3, 6, 0}}};
    const int group = Clamped(answers.classGroup, 4);
    RollRequest request = Request(ResultKind::Funds, "ZKQ Table 43: Initial Character Funds",
                                  CString("Initial Gold Pieces for ") + kGroups[group].name,
                                  "-----------------------------------", 0, kGroups[group].dice, 1);
    // CRollFundsText shows note 1 whenever it is not empty, without looking for marks, so the note
    // is attached for the priest alone.
    if (group == 3)
        request = WithNotes(
            request,
            {{"* Priest characters can use their money only to purchase equipment and goods.",
              "  Once all purchases are made, the priest character must return all but two or "
              "three ",
              "  of his remaining gold pieces to his superiors (since his equipment is supplied "
              "by",
              "  his organization).Priests cannot lend any of their initial funds to other "
              "characters."}});
    return request;
}

// Tables 58 and 43 of the two lists: the same files, their own titles.
RollRequest PunchOrWrestle(const char* title, const PickerAnswers& answers) {
    // Choice 1 is wrestling; other values give punching.
    const bool wrestling = answers.choice == 1;
    // The headings follow the positions used by CRollCommentText::AddRow: text 1 at 7, Damage at
    // 21 and %KO at 33. Moving a column means changing the heading, its rule and the padding there
    // together.
    RollRequest request = Request(ResultKind::Comment, title,
                                  wrestling ? "Roll   Wrestle       Damage      %KO      "
                                            : "Roll   Punch         Damage      %KO      ",
                                  wrestling ? "----   -------       ------      ---"
                                            : "----   -----         ------      ---",
                                  wrestling ? 22043 : 21043, {1, 20, 0}, 1);
    // The note reaches the list when a rolled row carries a single star; without such a row it
    // stays hidden.
    if (wrestling)
        request.note1[0] = "* A hold can be maintained from round to round until broken.";
    return request;
}

// Turning needs neither dice nor a table id in the request. The answer is passed on as the level
// column without clamping; options made within PickerOptions run from 0 to 11.
RollRequest Turning(const char* title, const PickerAnswers& answers) {
    RollRequest request;
    request.kind = ResultKind::Turn;
    request.title = title;
    request.levelColumn = answers.choice;
    return request;
}

RollRequest HorseTraits(const PickerAnswers& answers) {
    // Choice 1 takes table 22026 and other values 21026. Both are rolled with 1d10 and share the
    // note, which shows when a row has a single star.
    const bool second = answers.choice == 1;
    return WithNotes(Request(ResultKind::Comment, "XWV Table 26: Horse Traits",
                             second ? "Roll   High-spirited and chargers"
                                    : "Roll   Nag, broken-down, and average",
                             "----   --------------------------", second ? 22026 : 21026,
                             {1, 10, 0}, 1),
                     {{"* Other possibilities include robust, fleet, fearless, skittish,",
                       "  strong, stable, gentle, sure-footed, etc."}});
}

// The answer changes the kind of window as well as the table: specific traits use a d100 and the
// Result kind, general traits a d20 and the Comment kind. The kind therefore has to be read from
// the finished request, not assumed for the procedure.
RollRequest Traits(const PickerAnswers& answers) {
    if (answers.choice == 1)
        return Request(ResultKind::Result, "XWV Table 70: General Traits", "Roll   Specific Trait",
                       "----   --------------", 70, {1, 100, 0}, 1);
    return Request(ResultKind::Comment, "XWV Table 70: General Traits", "Roll   General Trait",
                   "----   -------------", 21070, {1, 20, 0}, 1);
}

RollRequest Weather(const PickerAnswers& answers) {
    // Heading, rule and table id are kept together so that one index selects a matching set.
    struct Season {
        const char* header;
        const char* rule;
        int tableId;
    };
    static const Season kSeasons[] = {
        {"Roll   Spring/Fall Conditions", "----   ----------------------", 21079},
        {"Roll   Summer Conditions", "----   -----------------", 22079},
        {"Roll   Winter Conditions", "----   -----------------", 23079},
    };
    // Choices 0, 1 and 2 are spring or fall, summer and winter; a larger answer is taken as
    // winter. The three tables are rolled with 2d6, so results run from 2 to 12.
    const Season& season = kSeasons[Clamped(answers.choice, 3)];
    return WithNotes(Request(ResultKind::Comment, "XWV Table 79: Weather Conditions", season.header,
                             season.rule, season.tableId, {2, 6, 0}, 1),
                     {{"* Hurricanes occur only if the previous day's weather was gale. ",
                       "  If not, treat the result as a gale."}});
}

RollRequest AttackAdjustment(const PickerAnswers& answers) {
    // Choice 1 is the table for other weapons, 22109, and the remaining values give swords, 21109.
    // The dice are the same.
    const bool other = answers.choice == 1;
    return Request(ResultKind::Result, "XWV Table 109: Attack Roll Adjustment",
                   other ? "Roll  Other Wpn. Adj.                             XP Value"
                         : "Roll  Sword Adj.                                  XP Value",
                   other ? "----  ---------------                             --------"
                         : "----  ----------                                  --------",
                   other ? 22109 : 21109, {1, 20, 0}, 1);
}

RollRequest SpellFailure(const PickerAnswers& answers) {
    // The choice selects the chance to hand on: choice 2 gives 75, and choice 5 or more gives 30.
    static const int kChances[] = {95, 85, 75, 65, 50, 30};
    // Zero sides make ApplyFirst skip the dice, and the number of rows is handed over as 0. What
    // varies with the answer is failChance, which the Result overload of ApplyRequest copies.
    RollRequest request = Request(ResultKind::Result, "XWV Table 112: Spell Failure",
                                  "Roll   Result", "----   ------", 112, {0, 0, 0}, 0);
    request.failChance = kChances[Clamped(answers.choice, 6)];
    return request;
}

// Combines two independent d100 rolls, the purpose from table 21117 and the power from table
// 22117. The fields of the second roll are set by hand because Request knows one roll.
RollRequest SpecialPurposeWeapon() {
    RollRequest request = Request(ResultKind::Weapon, "XWV Table 117: Special Purpose Weapons",
                                  "Roll   Purpose", "----   -------", 21117, {1, 100, 0}, 1);
    request.header2 = "Roll   Special Purpose Power";
    request.headerRule2 = "----   ---------------------";
    request.tableId2 = 22117;
    request.dice2 = 1;
    request.sides2 = 100;
    request.entries2 = 1;
    // Three lines are used here, as many as the weapon overload of ApplyRequest copies from note
    // 1.
    request.note1[0] = " *The purpose of the true neutral version of this weapon is to preserve";
    request.note1[1] = " the balance (see Alignment) by defeating/slaying powerful beings of";
    request.note1[2] =
        " the extreme alignments (lawful good, lawful evil, chaotic good, chaotic evil).";
    // The power has a note of its own, kept apart from note 1 so that the two can be handed over
    // to separate members.
    request.powerNote[0] = "*Upon scoring a hit with the weapon unless the opponent suceeds with a";
    request.powerNote[1] = " saving throw vs. spell.";
    return request;
}

// Communication stands at position 21 and Capabilities at 45, where AddRow puts texts 2 and 3 of
// table 20113. Notes 1 to 3 answer to runs of one, two and three stars in the rows.
RollRequest WeaponIntelligence() {
    RollRequest request = WithNotes(
        Request(ResultKind::Comment, "XWV Table 113: Weapon Intelligence and Capabilities",
                "Roll Intelligence    Communication           Capabilities",
                "---- ------------    -------------           ------------", 20113, {1, 100, 0}, 1),
        {{"  * The possessor will receive some signal (a throb, tingle, etc)",
          "    and feel urges when its ability functions."}},
        {{" ** The weapon will speak the character's native tongue plus one or",
          "    more other tongues as indicated on Table 118."}},
        {{"*** The weapon can use either communication mode at will, with language",
          "    use as any speaking weapon."}});
    // The plus notes do not depend on stars: CRollCommentText shows them by the last roll, this
    // one for 92 to 97 and the next for 98 to 100.
    request.plusNote = "  + The weapon can also read languages/maps of any nonmagical type.";
    request.plusPlusNote = " ++ The weapon can read languages as well as magical writings.";
    return request;
}

// Names just the kind and the table. Title and headings are not set here, and since SetIfGiven
// passes over empty values, the target keeps its own.
RollRequest Languages() {
    RollRequest request;
    request.kind = ResultKind::Result;
    request.tableId = 118;
    return request;
}

// The number of rows is 1 unless given. Ranger's followers and secondary skills pass 0 because
// CRollCommentText rolls their row count itself at each roll.
RollRequest Comment(const char* title, const char* header, const char* rule, int tableId, Dice dice,
                    int entries = 1) {
    return Request(ResultKind::Comment, title, header, rule, tableId, dice, entries);
}

// One row per roll; a request for more has to be built with Request.
RollRequest Result(const char* title, const char* header, const char* rule, int tableId,
                   Dice dice) {
    return Request(ResultKind::Result, title, header, rule, tableId, dice, 1);
}

// Follows the order of the player entries in RollTableEntries, nine in both. A procedure added,
// removed or moved here needs the same change there to keep the two lists in step.
std::vector<RollProcedure> PlayerProcedures() {
    // Three pairs of headings do not fit the parameters of Request, so the fields are set one by
    // one. No table or dice are named.
    RollRequest triple;
    triple.kind = ResultKind::Triple;
    triple.title = "ZKQ Table 16: Fighter's Followers";
    triple.header = "Roll   Leader";
    triple.headerRule = "----   ------";
    triple.header2 = "Roll   Troops/Followers (all 0th-Level)";
    triple.headerRule2 = "----   --------------------------------";
    triple.header3 = "Roll   Elite Units";
    triple.headerRule3 = "----   -----------";
    return {
        {"RollPlayer10", PickerKind::HeightWeight, HeightAndWeight},
        {"RollPlayer11", PickerKind::Age, Age},
        Fixed("RollPlayer16", triple),
        Fixed("RollPlayer19",
              WithNotes(Comment("ZKQ Table 19: Ranger's Followers", "Roll   Followers",
                                "----   ---------", 10019, {1, 100, 0}, 0),
                        {{"* If the ranger already has a follower of this type,",
                          "  ignore this result and roll again"}})),
        Fixed("RollPlayer31",
              Result("ZKQ Table 31: Thief's Followers",
                     "Roll   Follower                      Level Range",
                     "----   --------                      -----------", 10031, {1, 100, 0})),
        Fixed("RollPlayer36", Comment("ZKQ Table 36: Secondary Skills", "Roll   Secondary Skills",
                                      "----   ----------------", 10036, {1, 85, 0}, 0)),
        {"RollPlayer43", PickerKind::Funds, Funds},
        {"RollPlayer58", PickerKind::PunchWrestle,
         [](const PickerAnswers& answers) {
             // A procedure's function receives the answers alone, so a lambda supplies the title.
             // The master list reuses the same function with another title.
             return PunchOrWrestle("ZKQ Table 58: Punching and Wrestling Results", answers);
         }},
        {"RollPlayer61", PickerKind::TurnLevel,
         [](const PickerAnswers& answers) {
             return Turning("ZKQ Table 61: Turning Undead", answers);
         }},
    };
}

// Follows the order of the master entries in RollTableEntries, and a change to one needs the same
// change in the other. For table 108 the id 21108 merely names the group: CRollCommentText
// replaces it with 21108 or 22108 by a d6 at each roll.
std::vector<RollProcedure> MasterProcedures() {
    RollRequest treasure;
    // The kind is set and nothing else; this request carries no title, dice or table.
    treasure.kind = ResultKind::Treasure;
    return {
        {"RollMaster26", PickerKind::HorseTraits, HorseTraits},
        {"RollMaster43", PickerKind::PunchWrestle,
         [](const PickerAnswers& answers) {
             return PunchOrWrestle("XWV Table 43: Punching and Wrestling Results", answers);
         }},
        {"RollMaster47", PickerKind::TurnLevel,
         [](const PickerAnswers& answers) {
             // Same function as for player table 61, with the title of this list.
             return Turning("XWV Table 47: Turning Undead", answers);
         }},
        Fixed("RollMaster54",
              WithNotes(Comment("XWV Table 54: 2-20 Encounter Table", "Roll   Frequency",
                                "----   ---------", 20054, {2, 10, 0}),
                        {{"* Or choice of two very rare creatures, 50% chance of each."}},
                        {{"** Or choice of two rare creatures, 50% chance of each."}})),
        {"RollMaster70", PickerKind::Traits, Traits},
        {"RollMaster79", PickerKind::Weather, Weather},
        Fixed("RollMaster84", treasure),
        Fixed("RollMaster85", Result("XWV Table 85: Gem Table", "Roll     Base Value         Class",
                                     "----     ----------         -----", 20085, {1, 100, 0})),
        Fixed("RollMaster86",
              WithNotes(Comment("XWV Table 86: Gem Variations", "Roll   Result", "----   ------",
                                20086, {1, 6, 0}),
                        {{"* Above 5,000 gp, the base value of the stone doubles each time.",
                          "  No stone can be greater thatn 100,000 gp."}},
                        {{"** Below 10 gp, values decrease to 5gp, 1 gp, 1 gp, 5 sp, 1 sp.  No "
                          "stone can be worth",
                          " less than 1 sp and no stone can decrease more than five places from "
                          "its initial value."}})),
        Fixed("RollMaster87", Result("XWV Table 87: Objects of Art", "Roll     Value",
                                     "----     -----", 20087, {1, 100, 0})),
        Fixed("RollMaster88", Comment("XWV Table 88: Magical Items", "Roll   Result",
                                      "----   -----", 20088, {1, 100, 0})),
        Item("RollMaster89", "XWV Table 89: Potions and Oils (D6)", 21089,
             {{" * The type of creature affected can be determined by die roll",
               " (see the specific item description for more information)."}},
             {{"** Keep the potion's exact nature to yourself: let the players find out by "
               "tasting it."}}),
        Fixed("RollMaster90", Result("XWV Table 90: Scrolls (D6)", "", "", 21090, {1, 20, 0})),
        Item("RollMaster91", "XWV Table 91: Rings (D6)", 21091,
             {{"* The power of these rings is limited by the number of charges."}},
             {{"** XP Value is per + 1 of protection"}}),
        Item("RollMaster92", "XWV Table 92: Rods", 20092),
        Item("RollMaster93", "XWV Table 93: Staves", 20093, {{"*  XP Value is per +1 of power."}},
             {{"**  XP Value is per charge."}}),
        Item("RollMaster94", "XWV Table 94: Wands", 20094),
        Item("RollMaster95", "XWV Table 95: Miscellaneous Magic: Books, Librams, Manuals, Tomes",
             20095),
        Item("RollMaster96",
             "XWV Table 96: Miscellaneous Magic: Jewels, Jewelry, Phylacteries (D6)", 21096,
             {{"* XP Value is per level"}}, {{"** XP Value is per die of damage"}},
             {{"*** XP Value is per special bead"}}, "**** See item description"),
        Item("RollMaster97", "XWV Table 97: Miscellaneous Magic: Cloaks and Robes", 20097,
             {{"* XP Value is per plus"}}),
        Item("RollMaster98", "XWV Table 98: Miscellaneous Magic: Boots, Bracers, Gloves", 20098,
             {{"* XP Value is per AC of protection less than 10"}}),
        Item("RollMaster99", "XWV Table 99: Miscellaneous Magic: Girdles, Hats, Helms", 20099),
        Item("RollMaster100",
             "XWV Table 100: Miscellaneous Magic: Bags, Bottles, Pouches, Containers", 20100,
             {{"* See item description"}}),
        Item("RollMaster101",
             "Table 101: Miscellaneous Magic: Candles, Dusts, Ointments, Incense, and Stones",
             20101, {{" * XP Value is per stone or pot of pigment"}},
             {{"** This item is optional and should not be given unless",
               "   the arquebus is allowed in the campaign."}}),
        Item("RollMaster102", "XWV Table 102: Miscellaneous Magic: Household Items and Tools",
             20102),
        Item("RollMaster103", "XWV Table 103: Miscellaneous Magic: Musical Instruments", 20103,
             {{"* XP Value applies if used by character of appropriate class."}}),
        Item("RollMaster104", "XWV Table 104: Miscellaneous Magic: The Weird Stuff (D6)", 21104,
             {{"* XP Value is per Hit Die of the figurine."}}),
        Fixed("RollMaster105", Result("XWV Table 105: Armor Type", "Roll   Armor", "----   -----",
                                      20105, {1, 20, 0})),
        Fixed("RollMaster106", Result("XWV Table 106: Armor Class Adjustment",
                                      "Roll  Armor Type                                 XP Value",
                                      "----  ----------                                 --------",
                                      20106, {1, 20, 0})),
        Item("RollMaster107", "XWV Table 107: Special Armors", 20107,
             {{"* No experience points are gained, regardless of the amount of ",
               "  additional AC protection the item provides"}}),
        Fixed("RollMaster108", Comment("XWV Table 108: Weapon Type (D6)", "Roll   Weapon",
                                       "----   ------", 21108, {1, 20, 0})),
        {"RollMaster109", PickerKind::AttackAdjust, AttackAdjustment},
        Item("RollMaster110", "XWV Table 110: Special Weapons (D10)", 21110,
             {{"* See item description"}}),
        Fixed("RollMaster111",
              WithNotes(Result("XWV Table 111: Potion Compatibility", "Roll   Result",
                               "----   -----", 20111, {1, 100, 0}),
                        {{"* A treasure finding potion always creates a lethal poison when",
                          "combined with another potion."}},
                        {{"** A delusion potion can be mixed with all other potions."}})),
        {"RollMaster112", PickerKind::CasterLevel, SpellFailure},
        Fixed("RollMaster113", WeaponIntelligence()),
        Fixed("RollMaster114",
              WithNotes(Comment("XWV Table 114: Weapon Alignment", "Roll   Alignment of Weapon",
                                "----   -------------------", 20114, {1, 100, 0}),
                        {{" *The item can also be used by any character whose alignment "
                          "corresponds",
                          "  to the non-neutral alignment portion of the weapon's alignment "
                          "(i.e., chaotic,",
                          "  evil, good or lawful). Thus any chaotic character can use a weapon "
                          "with",
                          "  with chaotic neutral alignment."}})),
        Fixed("RollMaster115", Comment("XWV Table 115: Weapon Primary Abilities", "Roll   Ability",
                                       "----   -------", 20115, {1, 100, 0})),
        Fixed("RollMaster116",
              WithNotes(Comment("XWV Table 116: Weapon Extraordinary Powers", "Roll   Power*",
                                "----   -----", 20116, {1, 100, 0}),
                        {{"* Saving throws apply as usual."}})),
        Fixed("RollMaster117", SpecialPurposeWeapon()),
        Fixed("RollMaster118", Languages()),
    };
}

// An empty value means "not given" and leaves the member as it was, so defaults the target already
// holds survive. It follows that a request cannot clear a text through this function.
void SetIfGiven(CString& member, const CString& value) {
    if (!value.IsEmpty())
        member = value;
}

// Hands over title, headings, dice (repeat 1, when the request has dice) and table.
void ApplyFirst(const RollRequest& request, CRollRequestFields& fields) {
    SetIfGiven(fields.m_strTitle, request.title);
    SetIfGiven(fields.m_strHeader, request.header);
    SetIfGiven(fields.m_strHeaderRule, request.headerRule);
    // Dice are handed over as a set or not at all, decided by the sides. For 2d6 the target gets
    // one group of two dice; without sides, a modifier in the request is passed over too.
    if (request.sides != 0) {
        fields.m_nRepeat = 1;
        fields.m_nDice = request.dice;
        fields.m_nSides = request.sides;
        fields.m_nModifier = request.modifier;
    }
    // Table id and row count are copied even when they are 0, unlike the texts around them.
    // CRollCommentText turns a count of 0 into 1 before it rolls.
    fields.m_nTableId = request.tableId;
    fields.m_nEntries = request.entries;
    SetIfGiven(fields.m_strRowName, request.rowName);
}

// Applies the rules of ApplyFirst to the second roll: empty texts and missing dice leave the
// target alone, while table id and row count are overwritten.
void ApplySecond(const RollRequest& request, CSecondRollFields& fields) {
    SetIfGiven(fields.m_strHeader2, request.header2);
    SetIfGiven(fields.m_strHeaderRule2, request.headerRule2);
    if (request.sides2 != 0) {
        fields.m_nRepeat2 = 1;
        fields.m_nDice2 = request.dice2;
        fields.m_nSides2 = request.sides2;
        fields.m_nModifier2 = request.modifier2;
    }
    fields.m_nTableId2 = request.tableId2;
    fields.m_nEntries2 = request.entries2;
    SetIfGiven(fields.m_strRowName2, request.rowName2);
}

} // namespace

// Out-of-range races are clamped, so -1 yields "Dwarf" and 6 yields "Human". The pointer refers to
// a string literal, which the caller must not free.
const char* RaceName(int race) {
    return kRaces[Clamped(race, 6)];
}

// Gives the number of different answers a picker has, which is the range of options PickerAnswer
// expects: 0 up to this number less 1. The counts have to follow the arrays the answers index.
int PickerOptions(PickerKind picker) {
    switch (picker) {
    case PickerKind::HeightWeight:
        return 12; // six races by two genders
    case PickerKind::TurnLevel:
        return 12;
    case PickerKind::Age:
    // Six races for the ages and six entries in the chances of SpellFailure.
    case PickerKind::CasterLevel:
        return 6;
    case PickerKind::Funds:
        // One for each class group in Funds.
        return 4;
    case PickerKind::Weather:
        // One for each entry of kSeasons.
        return 3;
    case PickerKind::HorseTraits:
    case PickerKind::Traits:
    case PickerKind::PunchWrestle:
    case PickerKind::AttackAdjust:
        // These four choose between two tables, where choice 1 is the second.
        return 2;
    case PickerKind::None:
        break;
    }
    // A procedure without a question still has one outcome, so a loop over the options runs once
    // for it.
    return 1;
}

// Turns a running option number into answers, the counterpart to PickerOptions. The number is not
// checked here; the functions that index arrays with an answer clamp it themselves.
PickerAnswers PickerAnswer(PickerKind picker, int option) {
    PickerAnswers answers;
    if (picker == PickerKind::HeightWeight) {
        // Options 0 to 5 are the male races and 6 to 11 the female ones: option 8 gives race 2 and
        // gender 1, a female Gnome.
        answers.race = option % 6;
        answers.gender = option / 6;
    } else {
        // The other pickers have one question, and their functions read one of these fields: Age
        // the race, Funds the class group, the rest the choice. Setting all three saves telling
        // them apart.
        answers.race = option;
        answers.classGroup = option;
        answers.choice = option;
    }
    return answers;
}

// The lists are built at the first call and kept until the program ends, so the returned reference
// stays valid and later calls cost nothing. Both are built even if one is asked for.
const std::vector<RollProcedure>& RollProcedures(RollList list) {
    static const std::vector<RollProcedure> player = PlayerProcedures();
    static const std::vector<RollProcedure> master = MasterProcedures();
    return list == RollList::Player ? player : master;
}

// The texts stand in the same order as the procedures of RollProcedures, so a position means the
// same table in both. They are separate from the window titles, so a renamed table has to be
// changed in both places.
const std::vector<const char*>& RollTableEntries(RollList list) {
    static const std::vector<const char*> player = {
        "Table 10: Average Height and Weight",
        "Table 11: Age",
        "Table 16: Fighter's Followers",
        "Table 19: Ranger's Followers",
        "Table 31: Thief's Followers",
        "Table 36: Secondary Skills",
        "Table 43: Initial Character Funds",
        "Table 58: Punching and Wrestling Results",
        "Table 61: Turning Undead",
    };
    static const std::vector<const char*> master = {
        "Table 26: Horse Traits",
        "Table 43: Punching and Wrestling Results",
        "Table 47: Turning Undead",
        "Table 54: 2-20 Encounter Table",
        "Table 70: General Traits",
        "Table 79: Weather Conditions",
        "Table 84: Treasure Types",
        "Table 85: Gem Table",
        "Table 86: Gem Variations",
        "Table 87: Objects of Art",
        "Table 88: Magical Items",
        "Table 89: Potions and Oils (D6)",
        "Table 90: Scrolls (D6)",
        "Table 91: Rings (D6)",
        "Table 92: Rods",
        "Table 93: Staves",
        "Table 94: Wands",
        "Table 95: Miscellaneous Magic: Books, Librams, Manuals, Tomes",
        "Table 96: Miscellaneous Magic: Jewels, Jewelry, Phylacteries (D6)",
        "Table 97: Miscellaneous Magic: Cloaks and Robes",
        "Table 98: Miscellaneous Magic: Boots, Bracers, Gloves",
        "Table 99: Miscellaneous Magic: Girdles, Hats, Helms",
        "Table 100: Miscellaneous Magic: Bags, Bottles, Pouches, Containers",
        "Table 101: Miscellaneous Magic: Candles, Dusts, Ointments, Incense, and Stones",
        "Table 102: Miscellaneous Magic: Household Items and Tools",
        "Table 103: Miscellaneous Magic: Musical Instruments",
        "Table 104: Miscellaneous Magic: The Weird Stuff (D6)",
        "Table 105: Armor Type",
        "Table 106: Armor Class Adjustment",
        "Table 107: Special Armors",
        "Table 108: Weapon Type (D6)",
        "Table 109: Attack Roll Adjustment",
        "Table 110: Special Weapons (D10)",
        "Table 111: Potion Compatibility",
        "Table 112: Spell Failure",
        "Table 113: Weapon Intelligence and Capabilities",
        "Table 114: Weapon Alignment",
        "Table 115: Weapon Primary Abilities",
        "Table 116: Weapon Extraordinary Powers",
        "Table 117: Special Purpose Weapons",
        "Table 118: Languages Spoken by Weapon",
    };
    return list == RollList::Player ? player : master;
}

// Takes two lines of notes 1 and 2 and one line of notes 3 and 4. Longer notes in a request of
// this kind would not reach the window.
void ApplyRequest(const RollRequest& request, CRollResultText& text) {
    ApplyFirst(request, text);
    text.m_nFailChance = request.failChance;
    SetIfGiven(text.m_strNote1, request.note1[0]);
    SetIfGiven(text.m_strNote1More, request.note1[1]);
    SetIfGiven(text.m_strNote2, request.note2[0]);
    SetIfGiven(text.m_strNote2More, request.note2[1]);
    SetIfGiven(text.m_strNote3, request.note3[0]);
    SetIfGiven(text.m_strNote4, request.note4);
}

void ApplyRequest(const RollRequest& request, CRollCommentText& text) {
    ApplyFirst(request, text);
    // This array and the next are paired by position, so both need the same length and order. For
    // example, position 4 carries the first line of note 2. Note 4 is not among them, as
    // CRollCommentText has no member for it.
    const CString* notes[] = {&request.note1[0],    &request.note1[1], &request.note1[2],
                              &request.note1[3],    &request.note2[0], &request.note2[1],
                              &request.note3[0],    &request.note3[1], &request.plusNote,
                              &request.plusPlusNote};
    CString* members[] = {&text.m_strNote1,       &text.m_strNote1More, &text.m_strNote1Line3,
                          &text.m_strNote1Line4,  &text.m_strNote2,     &text.m_strNote2More,
                          &text.m_strNote3,       &text.m_strNote3More, &text.m_strPlusNote,
                          &text.m_strPlusPlusNote};
    // The bound comes from the first array and is used for both, so a shorter second array would
    // be read past its end.
    for (std::size_t i = 0; i < std::size(notes); ++i)
        SetIfGiven(*members[i], *notes[i]);
}

// The second headings go through ApplySecond, and the third pair, which belongs to no shared
// structure, is copied here.
void ApplyRequest(const RollRequest& request, CRollTripleText& text) {
    ApplyFirst(request, text);
    ApplySecond(request, text);
    SetIfGiven(text.m_strHeader3, request.header3);
    SetIfGiven(text.m_strHeaderRule3, request.headerRule3);
}

// Both rolls are complete in the shared fields, including the row names, so nothing remains to
// copy.
void ApplyRequest(const RollRequest& request, CRollBodyText& text) {
    ApplyFirst(request, text);
    ApplySecond(request, text);
}

// Copies the four lines of note 1. The table id that ApplyFirst sets as well is not used by
// CRollFundsText.
void ApplyRequest(const RollRequest& request, CRollFundsText& text) {
    ApplyFirst(request, text);
    SetIfGiven(text.m_strNote1, request.note1[0]);
    SetIfGiven(text.m_strNote1More, request.note1[1]);
    SetIfGiven(text.m_strNote1Line3, request.note1[2]);
    SetIfGiven(text.m_strNote1Line4, request.note1[3]);
}

// Hands over both rolls, three lines of note 1 and the two lines of the power note.
void ApplyRequest(const RollRequest& request, CRollWeaponText& text) {
    ApplyFirst(request, text);
    ApplySecond(request, text);
    SetIfGiven(text.m_strNote1, request.note1[0]);
    SetIfGiven(text.m_strNote1More, request.note1[1]);
    SetIfGiven(text.m_strNote1Line3, request.note1[2]);
    SetIfGiven(text.m_strPowerNote, request.powerNote[0]);
    SetIfGiven(text.m_strPowerNoteMore, request.powerNote[1]);
}

// CTurnUndeadText gets two values directly. The title is assigned even when it is empty, unlike in
// the overloads that go through SetIfGiven.
void ApplyRequest(const RollRequest& request, CTurnUndeadText& text) {
    text.m_strTitle = request.title;
    text.m_nLevelColumn = request.levelColumn;
}
