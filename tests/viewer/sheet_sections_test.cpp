// What each section of the monster sheet shows, on the recording device:
// the texts, their column (label 1440 twips, value 3600) and their line
// counted from the first line after the name.

#include "viewer_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>

using viewer_test::BlankMonster;
using viewer_test::ScreenSheet;
using viewer_test::SheetText;

namespace {

constexpr int L = 1440, V = 3600;

// One way to fill a blank record and the complete list of texts it must lead to. A text too many
// fails as much as a missing one, and an empty list means that not even a label is drawn.
struct SectionCase {
    const char* what;
    std::function<void(CMon&)> fill;
    std::vector<SheetText> expected;
};

// Fields a case does not set stay as BlankMonster leaves them, and such a record draws no section
// at all. Treasure letters count from A, so index 2 shows as C and index 16 as Q.
const SectionCase kCases[] = {
    {"nothing to show", [](CMon&) {}, {}},
    {"frequency of 7", [](CMon& m) { m.m_nFrequency = 7; }, {{"Frequency:", L, 0}, {"7%", V, 0}}},
    {"frequency of 65",
     [](CMon& m) { m.m_nFrequency = 65; },
     {{"Frequency:", L, 0}, {"Common (65%)", V, 0}}},
    {"hit dice 0 with bonus 2",
     [](CMon& m) { m.m_nHitDiceBonus = 2; },
     {{"Hit Dice:", L, 0}, {"0  (+)2", V, 0}}},
    {"morale 8 to 10",
     [](CMon& m) { m.m_nMoraleLow = 8, m.m_nMoraleHigh = 10; },
     {{"Morale:", L, 0}, {"Low:8  High:10", V, 0}}},
    {"morale 9 and 9",
     [](CMon& m) { m.m_nMoraleLow = 9, m.m_nMoraleHigh = 9; },
     {{"Morale:", L, 0}, {"9", V, 0}}},
    {"size L", [](CMon& m) { m.SetSize("L"); }, {{"Size:", L, 0}, {"Large ", V, 0}}},
    {"sizes T, S and M as the editor stores them",
     [](CMon& m) { m.SetSize("XMTS"); },
     {{"Size:", L, 0}, {"Tiny Small Mansized ", V, 0}}},
    {"treasure C 1 and Q 3",
     [](CMon& m) { m.m_nTreasure[2] = 1, m.m_nTreasure[16] = 3; },
     {{"Treasure:", L, 0}, {"1xC, 3xQ", V, 0}}},
    {"special attack text and two flags",
     [](CMon& m) {
         // The typed text comes first; the flags follow on a line of their own under a second
         // label.
         m.SetSpecialAttacks("Spits.");
         // Flags 0 and 13 are listed under the attacks, while flag 22 in the next case falls under
         // the defenses.
         m.m_nSpecialFlags[0] = m.m_nSpecialFlags[13] = 1;
     },
     {{"Special Attacks:", L, 0},
      {"Spits.", V, 0},
      {"Special Attacks:", L, 1},
      {"Blood Drain.  Poison.", V, 1}}},
    {"special defense flags only",
     [](CMon& m) { m.m_nSpecialFlags[22] = 1; },
     {{"Special Defenses:", L, 0}, {"Regeneration.", V, 0}}},
    {"only a terrain flag without a name", [](CMon& m) { m.m_nTerrain[130] = 1; }, {}},
    {"terrains take an empty line after them",
     [](CMon& m) {
         m.m_nTerrain[2] = m.m_nTerrain[6] = m.m_nTerrain[129] = 1;
         m.m_nXP = 15;
     },
     {{"Climate/Terrain:", L, 0},
      {"2, Aerial, Sub-Arctic Tundra", V, 0},
      {"XP:", L, 2},
      {"15", V, 2}}},
    {"-99 leaves the armor class out but keeps its line",
     [](CMon& m) { m.m_nArmorClass = -99, m.m_nHitDice = 3; },
     {{"Hit Dice:", L, 1}, {"3", V, 1}}},
    {"a flying class of X is no class",
     [](CMon& m) { m.m_nMoveLand = 12, m.m_nMoveFly = 9, m.m_nMoveSwim = 3; },
     {{"Movement:", L, 0}, {"On Land:12  Flying:9  Swimming:3", V, 0}}},
    {"a flying class",
     [](CMon& m) { m.m_nMoveFly = 18, m.SetManeuverClass("B"), m.m_nMoveWeb = 6; },
     {{"Movement:", L, 0}, {"Flying:18  Flying Maneuverability Class:B  Web:6", V, 0}}},
    {"the order of the middle sections",
     [](CMon& m) {
         // Every section here takes exactly one line, 0 to 9, so two sections changing places
         // would change their line numbers and fail the case.
         m.SetOrganization("Clan"), m.SetActivityCycle("Any"), m.SetDiet("Fish");
         m.SetIntelligence("Low"), m.SetAlignment("Chaotic Good");
         m.m_nAppearingMin = 2, m.m_nAppearingMax = 12, m.m_nTHAC0 = 17;
         m.m_attacks[0].nFewest = 3, m.SetDamageText("1-4"), m.m_nMagicResistance = 10;
     },
     {{"Organization:", L, 0},
      {"Clan", V, 0},
      {"ActivityCycle:", L, 1},
      {"Any", V, 1},
      {"Diet:", L, 2},
      {"Fish", V, 2},
      {"Intelligence:", L, 3},
      {"Low", V, 3},
      {"Alignment:", L, 4},
      {"Chaotic Good", V, 4},
      {"No.Appearing:", L, 5},
      {"Fewest:2  Greatest:12", V, 5},
      {"THAC0:", L, 6},
      {"17", V, 6},
      {"# of Attacks:", L, 7},
      {"3", V, 7},
      {"Damage/Attack:", L, 8},
      {"1-4", V, 8},
      {"Magic Resistance %:", L, 9},
      {"10%", V, 9}}},
    {"texts are trimmed and their stored line breaks kept",
     [](CMon& m) {
         m.SetAppearance(" \t Grey.\xFF\nTall. \r\n");
         // A final 0xFF has no byte after it, so it becomes a carriage return alone. That one is
         // not trimmed and stays in the drawn text.
         m.SetVariantsText("None\xFF");
     },
     {{"Appearance:", L, 0},
      {"Grey.", V, 0},
      {"Tall.", V, 1},
      {"Variants:", L, 2},
      {"None\r", V, 2}}},
};

TEST(MonsterSheetSections, ShowTheirTextsInTheirColumnsAndLines) {
    for (const SectionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new record for each case, so nothing a former case set carries over. It must be filled
        // before ScreenSheet is made, because the constructor already draws.
        auto mon = BlankMonster();
        c.fill(*mon);
        ScreenSheet screen(*mon);
        EXPECT_EQ(screen.SectionTexts(), c.expected);
    }
}

TEST(MonsterSheetSections, NameIsBlueAtTheLabelColumnAndTheFrameSpansTheColumns) {
    auto mon = BlankMonster("Gloom Heron");
    ScreenSheet screen(*mon);
    std::vector<DCRecord> texts, lines;
    // Whatever is not a text goes to lines, so the count of four below also fails on a record of
    // another kind.
    for (const DCRecord& r : screen.dc.Records())
        (r.kind == DCRecord::Text ? texts : lines).push_back(r);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Monster Sheet");
    // Font heights are in twips, 20 to the point: -240 is 12 points, the name's -400 is 20 and the
    // sections' -200 is 10.
    EXPECT_EQ(texts[0].fontHeight, -240);
    EXPECT_EQ(texts[1].text, "Gloom Heron");
    EXPECT_EQ(texts[1].logical.left, 1440);
    EXPECT_EQ(texts[1].color, RGB(0, 0, 255));
    EXPECT_EQ(texts[1].fontHeight, -400);
    EXPECT_EQ(texts[1].face, "TimesNewRoman");
    ASSERT_EQ(lines.size(), 4u);
    // Both ends of a line enter each minimum and maximum, so it does not matter in which direction
    // a side was drawn.
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX;
    for (const DCRecord& r : lines) {
        left = std::min({left, r.logical.left, r.logical.right});
        right = std::max({right, r.logical.left, r.logical.right});
        bottom = std::min({bottom, r.logical.top, r.logical.bottom});
    }
    // The frame starts 432 twips left of the label column at 1440.
    EXPECT_EQ(left, 1008);
    EXPECT_EQ(right, 10656);
    // y grows upward, so the frame's bottom edge is the smaller number when it lies below the
    // name.
    EXPECT_LT(bottom, texts[1].logical.top);
}

TEST(MonsterSheetSections, EveryLabelIsBoldAndEveryTextTheSheetFace) {
    auto mon = BlankMonster();
    // One single-line value and one multi-line text, so that both kinds of section are checked.
    mon->m_nXP = 270;
    mon->SetHabitatText("Marsh.");
    ScreenSheet screen(*mon);
    // The title and the name have fonts of their own; "Test Beast" is the name BlankMonster gives
    // by default.
    for (const DCRecord& r : screen.dc.Records())
        if (r.kind == DCRecord::Text && r.text != "Monster Sheet" && r.text != "Test Beast") {
            EXPECT_EQ(r.fontHeight, -200) << r.text.str();
            EXPECT_EQ(r.fontWeight, FW_BOLD) << r.text.str();
            EXPECT_EQ(r.color, RGB(0, 0, 0)) << r.text.str();
        }
}

// Long words on the screen and on paper: each line ends inside the frame,
// a word breaking after a hyphen where one fits, else anywhere, and every
// character shows once, in order.
TEST(MonsterSheetSections, LongWordsBreakInsideTheFrameAtAHyphenElseAnywhere) {
    CString hyphenated;
    // Gives 18 parts of 7 characters with 17 hyphens between them, 143 characters without a blank.
    for (int part = 0; part < 18; ++part)
        hyphenated += CString(part ? "-" : "") + "Claw1d8";
    const CString unbroken('W', 104);
    auto mon = BlankMonster();
    mon->SetDamageText(hyphenated);
    mon->SetAppearance("Seen as " + unbroken + " at dusk.");
    ScreenSheet screen(*mon);
    // The right edges are compared in device units, for the frame and the texts alike.
    int frameRight = INT_MIN;
    for (const DCRecord& r : screen.dc.Records())
        if (r.kind == DCRecord::Line)
            frameRight = std::max({frameRight, r.device.left, r.device.right});
    for (const DCRecord& r : screen.dc.Records()) {
        if (r.kind == DCRecord::Text) {
            EXPECT_LE(r.device.right, frameRight) << r.text.str();
        }
    }
    CString damage, appearance;
    // Points to the string that collects the current section. A label switches it, and a label of
    // another section sets it to null so that its values are skipped.
    CString* block = nullptr;
    for (const SheetText& t : screen.SectionTexts()) {
        if (t.x == L)
            block = t.text == "Damage/Attack:" ? &damage
                    : t.text == "Appearance:"  ? &appearance
                                               : nullptr;
        else if (block) {
            // Mid gives what is still to come. After 48 collected characters, six parts with their
            // hyphens, 95 remain; a piece that is not all of those must end at a hyphen.
            if (block == &damage && t.text != hyphenated.Mid(damage.GetLength())) {
                EXPECT_EQ(t.text.Right(1), "-") << t.text.str();
            }
            *block += t.text;
        }
    }
    EXPECT_EQ(damage, hyphenated);
    // The blanks around the long word count too: none may be lost where a line ends.
    EXPECT_EQ(appearance, "Seen as " + unbroken + " at dusk.");
}

// Every text of the record the sheet shows, holding "ÿa": a one-line value
// as typed; only the multi-line texts, which older files write with 0xFF and
// one byte for a line break, read the pair as a break.
TEST(MonsterSheetSections, EveryTextShowsAsTypedUnlessItKeepsStoredLineBreaks) {
    // The literal is split because a hex escape takes every hex digit that follows: written in one
    // piece, the "a" would become part of the escape.
    const CString typed = "Zo\xFF"
                          "a";
    // In a multi-line text the 0xFF and the "a" together are the break, so "Zo" remains and the
    // "a" is gone. A one-line value keeps all four characters.
    const struct {
        const char* label;
        std::function<void(CMon&)> set;
        CString shown;
    } fields[] = {
        {"Organization:", [&](CMon& m) { m.SetOrganization(typed); }, typed},
        {"ActivityCycle:", [&](CMon& m) { m.SetActivityCycle(typed); }, typed},
        {"Diet:", [&](CMon& m) { m.SetDiet(typed); }, typed},
        {"Intelligence:", [&](CMon& m) { m.SetIntelligence(typed); }, typed},
        {"Alignment:", [&](CMon& m) { m.SetAlignment(typed); }, typed},
        {"Movement:", [](CMon& m) { m.m_nMoveFly = 9, m.SetManeuverClass("\xFF"); },
         "Flying:9  Flying Maneuverability Class:\xFF"},
        {"Damage/Attack:", [&](CMon& m) { m.SetDamageText(typed); }, "Zo"},
        {"Special Attacks:", [&](CMon& m) { m.SetSpecialAttacks(typed); }, "Zo"},
        {"Special Defenses:", [&](CMon& m) { m.SetSpecialDefenses(typed); }, "Zo"},
        {"Appearance:", [&](CMon& m) { m.SetAppearance(typed); }, "Zo"},
        {"Habitat:", [&](CMon& m) { m.SetHabitatText(typed); }, "Zo"},
        {"Ecology:", [&](CMon& m) { m.SetEcologyText(typed); }, "Zo"},
        {"Variants:", [&](CMon& m) { m.SetVariantsText(typed); }, "Zo"},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.label);
        auto mon = BlankMonster();
        field.set(*mon);
        ScreenSheet screen(*mon);
        // Exactly two texts: the empty line after the break must draw nothing.
        EXPECT_EQ(screen.SectionTexts(),
                  (std::vector<SheetText>{{field.label, L, 0}, {field.shown, V, 0}}));
    }
    auto named = BlankMonster("Bride Zo\xFF"
                              "a of the Crypt");
    ScreenSheet screen(*named);
    // Collected from the records directly, because SectionTexts leaves out the title and the name.
    std::vector<CString> texts;
    for (const DCRecord& r : screen.dc.Records())
        if (r.kind == DCRecord::Text)
            texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<CString>{"Monster Sheet", named->GetName()})) << "the name";
}

// The 0xFF becomes the carriage return and the byte after it, line feed or "x" alike, is replaced
// by the line feed. At the end of the text there is no such byte, so no line feed follows.
TEST(MonsterSheetSections, LineBreaksBecomeCarriageReturnAndLineFeed) {
    EXPECT_EQ(CMonsterSheet::ConvertLineBreaks("a\xFF\nb"), "a\r\nb");
    EXPECT_EQ(CMonsterSheet::ConvertLineBreaks("a\xFFxb"), "a\r\nb");
    EXPECT_EQ(CMonsterSheet::ConvertLineBreaks("end\xFF"), "end\r");
}

// 0 and 5 come back as their digits, 6, 88 and 129 as names. The empty name of 130 matches the
// case above where that flag alone shows no section.
TEST(MonsterSheetSections, TerrainNamesFollowTheFlags) {
    EXPECT_EQ(CMonsterSheet::TerrainName(0), "0");
    EXPECT_EQ(CMonsterSheet::TerrainName(5), "5");
    EXPECT_EQ(CMonsterSheet::TerrainName(6), "Aerial");
    EXPECT_EQ(CMonsterSheet::TerrainName(88), "Sub-Arctic Plain / Scrub");
    EXPECT_EQ(CMonsterSheet::TerrainName(129), "Sub-Arctic Tundra");
    EXPECT_EQ(CMonsterSheet::TerrainName(130), "");
}

} // namespace
