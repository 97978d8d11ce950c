// The fighter's followers, body, funds, special purpose weapon and turning
// undead layouts.

#include "tables_fixture.h"

#include "dice/roll_body_text.h"
#include "dice/roll_funds_text.h"
#include "dice/roll_triple_text.h"
#include "dice/roll_weapon_text.h"
#include "dice/turn_undead_text.h"
#include "platform/testing/scripted_random.h"

TEST_F(TablesTest, FightersFollowersShowThreeSectionsAndCutLongLines) {
    // "10     " takes 7 places and the 88 letters end at 94, so the first cut falls at the blank
    // at 95. The rest goes on behind 6 blanks and keeps its own leading blank: 6 + 1 + 80 puts the
    // next blank at 87, where the second cut falls.
    const std::string longTroop =
        std::string(88, 'a') + " " + std::string(80, 'b') + " " + std::string(20, 'c') + " end";
    WriteTable("ZKQ16A.tbl", Row("Leader", 1, 100, 0, "with", "a banner"));
    WriteTable("ZKQ16B.tbl", Row(longTroop, 1, 100));
    // With "Item1" as text 2 this layout shows neither of the two further texts, so the line is
    // just "Elite". The leader's row above has real texts and shows both.
    WriteTable("ZKQ16C.tbl", Row("Elite", 1, 100, 0, "Item1", "ignored"));
    CRollTripleText text;
    text.m_strHeader = "Roll   Leader";
    text.m_strHeaderRule = "----   ------";
    text.m_strHeader2 = "Roll   Troops";
    text.m_strHeaderRule2 = "----   ------";
    text.m_strHeader3 = "Roll   Elite Units";
    text.m_strHeaderRule3 = "----   -----------";
    // Raw values, so the sections show 5, 10 and 15. They are used in the order of the list:
    // leader, troops, elite units.
    vyx::ScriptRandom({4, 9, 14});
    text.RollAgain();
    // Cut at the last blank among 75-99, then the rest at its last blank among 75-89.
    EXPECT_EQ(
        List(text.m_aList),
        (std::vector<CString>{"Roll   Leader", "----   ------", "5      Leader with a banner", " ",
                              "Roll   Troops", "----   ------", "10     " + CString('a', 88),
                              B(6) + " " + CString('b', 80), B(6) + " " + CString('c', 20) + " end",
                              " ", "Roll   Elite Units", "----   -----------", "15     Elite"}));
}

TEST_F(TablesTest, BodyShowsBaseValuePlusDiceAndNoNumberForAMissingRow) {
    // The wanted row is second in this table and first in the next, so only a search by name finds
    // both.
    WriteTable("ZKQ10HF.tbl", Row("Dwarf", 1, 1, 43) + Row("Halfling", 2, 2, 30));
    WriteTable("ZKQ10WF.tbl", Row("Halfling", 1, 1, 48));
    CRollBodyText text;
    text.m_strHeader = "Height of Female Halfling in inches";
    text.m_strHeaderRule = "---";
    text.m_strHeader2 = "Weight of Female Halfling in pounds";
    text.m_strHeaderRule2 = "---";
    text.m_nRepeat = text.m_nRepeat2 = 1;
    text.m_nDice = 2;
    text.m_nSides = 8;
    text.m_nTableId = 12010;
    text.m_strRowName = text.m_strRowName2 = "Halfling";
    text.m_nEntries = text.m_nEntries2 = 1;
    text.m_nDice2 = 4;
    text.m_nSides2 = 10;
    text.m_nTableId2 = 14010;
    // Height takes the first two values: 3 + 4 = 7 on top of 30 gives 37. Weight takes the other
    // four: 1 + 2 + 3 + 4 = 10 on top of 48 gives 58.
    vyx::ScriptRandom({2, 3, 0, 1, 2, 3});
    text.RollAgain();
    EXPECT_EQ(List(text.m_aList),
              (std::vector<CString>{"Height of Female Halfling in inches", "---", "37", " ", " ",
                                    "Weight of Female Halfling in pounds", "---", "58"}));
    EXPECT_EQ(text.m_nValue, 37);
    EXPECT_EQ(text.m_nValue2, 58);

    text.m_strRowName2 = "Centaur";
    text.RollAgain();
    // Two headings, the height, two blanks and two headings make seven lines; the list stops after
    // the second rule, where the weight would stand. The dice are no longer scripted, so the
    // height itself is not checked.
    EXPECT_EQ(text.m_aList.GetSize(), 7);
    EXPECT_EQ(text.m_aList[6], "---");
}

TEST(FundsLayoutTest, GoldIsDicePlusModifierTimesTen) {
    CRollFundsText text;
    text.m_strHeader = "Initial Gold Pieces for Wizard";
    text.m_strHeaderRule = "---";
    text.m_nRepeat = 1;
    text.m_nDice = 1;
    text.m_nSides = 4;
    text.m_nModifier = 1;
    // The raw 3 shows a 4, and (4 + 1) x 10 is 50. The modifier is added before the
    // multiplication; added after it, the result would be 41. Without notes the list ends at the
    // amount, with no trailing blanks.
    vyx::ScriptRandom({3});
    text.RollAgain();
    EXPECT_EQ(text.m_nGold, 50);
    EXPECT_EQ(List(text.m_aList),
              (std::vector<CString>{"Initial Gold Pieces for Wizard", "---", "50"}));

    text.m_nDice = 5;
    text.m_nModifier = 0;
    text.m_strNote1 = "* Priest note";
    text.m_strNote1Line3 = "  third";
    // Five dice showing 1 each make 5, times ten 50. Now that a note is set, two blank lines part
    // it from the amount, and its third line follows the first directly with no gap kept between
    // them.
    vyx::ScriptRandom({0, 0, 0, 0, 0});
    text.RollAgain();
    EXPECT_EQ(List(text.m_aList),
              (std::vector<CString>{"Initial Gold Pieces for Wizard", "---", "50", " ", " ",
                                    "* Priest note", "  third"}));
}

TEST_F(TablesTest, SpecialPurposeWeaponDecidesEachSectionsNoteAlone) {
    const std::string longPower = std::string(105, 'p') + " after the cut " + std::string(10, 'q');
    // Unlike the followers' layout, this one shows text 3 even when text 2 is "Item1", hence "Slay
    // dragons* always".
    WriteTable("XWV117A.tbl", Row("Slay dragons*", 1, 100, 0, "Item1", "always"));
    WriteTable("XWV117B.tbl", Row(longPower, 1, 100));
    CRollWeaponText text;
    text.m_strTitle = "XWV Table 117: Special Purpose Weapons";
    text.SaveTitle();
    text.m_strHeader = "Roll   Purpose";
    text.m_strHeaderRule = "----   -------";
    text.m_strHeader2 = "Roll   Special Purpose Power";
    text.m_strHeaderRule2 = "----   ---------------------";
    text.m_nRepeat = text.m_nRepeat2 = 1;
    text.m_nDice = text.m_nDice2 = 1;
    text.m_nSides = text.m_nSides2 = 100;
    text.m_nTableId = 21117;
    text.m_nTableId2 = 22117;
    text.m_nEntries = text.m_nEntries2 = 1;
    text.m_strNote1 = " *purpose note";
    text.m_strNote1More = " more";
    // Set but not expected in the list: the power row has no asterisk, so its section shows no
    // note, although the purpose section above shows both of its note lines.
    text.m_strPowerNote = "*power note";
    vyx::ScriptRandom({9, 49});
    text.RollAgain();
    const CString power = CString("50     ") + longPower.c_str();
    // This layout cuts at the first blank from position 101 on, not at the last one before a
    // limit. "50     " fills 0-6 and the letters 7-111, so the cut is at 112. The rest keeps its
    // leading blank and is set behind 7 more.
    const int cut = power.Find(' ', 101);
    EXPECT_EQ(
        List(text.m_aList),
        (std::vector<CString>{"Roll   Purpose", "----   -------", "10     Slay dragons* always",
                              " ", " ", " *purpose note", " more", " ", " ", " ", " ",
                              "Roll   Special Purpose Power", "----   ---------------------",
                              power.Left(cut), B(7) + power.Mid(cut), " ", " "}));
}

TEST(TurnUndeadLayoutTest, ColumnSevenWithScriptedDice) {
    CTurnUndeadText text;
    text.m_nLevelColumn = 7;
    // d20 15; skeletons 1d4 3 and 2d6 4+5; zombies dispelled 1+1; ghouls 6+6;
    // then turned 2d6 for shadows 2+3, wights 5+5, ghasts 1+2, wraiths 3+3,
    // mummies 4+4, spectres 6+5; vampires and below need 16 or more.
    vyx::ScriptRandom({14, 2, 3, 4, 0, 0, 5, 5, 1, 2, 4, 4, 0, 1, 2, 2, 3, 3, 5, 4});
    text.RollTurning();
    // The dice are used in the order of the lines, so one extra or absent roll would shift every
    // count after it. With nothing left over, the last four lines are shown to take no dice.
    EXPECT_EQ(vyx::ScriptedRandomLeft(), 0u);
    // Builds the expected line: the name padded to 23 places, then a count two characters wide,
    // ten blanks and the second count. One-digit counts carry a trailing blank to keep the columns
    // straight. The d20 result is repeated on each line.
    auto line = [](const char* name, const char* turned, const char* dispelled) {
        CString padded = name;
        while (padded.GetLength() < 23)
            padded += ' ';
        return "15     " + padded + turned + B(10) + dispelled;
    };
    EXPECT_EQ(List(text.m_aList),
              (std::vector<CString>{
                  "Roll   Undead Type            #Turned     #Dispelled",
                  "----   -----------            -------     ----------",
                  line("Skeleton or 1 HD", "3 ", "9 "), line("Zombie", "0 ", "2 "),
                  line("Ghoul or 2 HD", "0 ", "12"), line("Shadow or 3-4 HD", "5 ", "0 "),
                  line("Wight or 5 HD", "10", "0 "), line("Ghast", "3 ", "0 "),
                  line("Wraith or 6 HD", "6 ", "0 "), line("Mummy or 7 HD", "8 ", "0 "),
                  line("Spectre or 8 HD", "11", "0 "), line("Vampire or 9 HD", "0 ", "0 "),
                  line("Ghost or 10 HD", "0 ", "0 "), line("Lich or 11+ HD", "0 ", "0 "),
                  line("Special**", "- ", "- ")}));
}

TEST(TurnUndeadLayoutTest, ColumnsZeroAndThree) {
    struct Case {
        int column;
        int roll;
        int undead;
        bool turned; // 2d6 turned
    };
    // In column 0 the first kind needs a 10: 9 fails and 10 turns. In column 3 the same kind is
    // turned even on a 1, while the next kind needs a 4.
    for (const Case& c : {Case{0, 9, 0, false}, Case{0, 10, 0, true}, Case{3, 1, 0, true},
                          Case{3, 3, 1, false}, Case{3, 4, 1, true}}) {
        CTurnUndeadText text;
        text.m_nLevelColumn = c.column;
        // Set directly, so no d20 is rolled and both scripted values are left for the 2d6: 6 + 6 =
        // 12.
        text.m_nRoll = c.roll;
        vyx::ScriptRandom({5, 5});
        const CString turned = text.TurnedCount(CTurnUndeadText::TurningCodes(c.undead));
        EXPECT_EQ(turned, c.turned ? "12" : "0 ") << c.column << " " << c.roll;
        // A case that turns nothing leaves its two values unused; clearing them keeps them out of
        // the next case.
        vyx::ScriptRandom({});
    }
    CTurnUndeadText text;
    text.m_nLevelColumn = 0;
    // From kind 5 on, this column gives "- " for both counts. That is distinct from the "0 " of a
    // roll that falls short.
    for (int undead = 5; undead < CTurnUndeadText::kUndeadKinds; ++undead) {
        EXPECT_EQ(text.TurnedCount(CTurnUndeadText::TurningCodes(undead)), "- ");
        EXPECT_EQ(text.DispelledCount(CTurnUndeadText::TurningCodes(undead)), "- ");
    }
}
