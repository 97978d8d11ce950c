// The generator's scratch lists: whole texts found without regard to case,
// in the order added, the first of a repeated text, however long the list;
// and the folded names they and the catalogue snapshot are found by.
#include "npc/generator/npc_catalogue.h"
#include "npc/generator/npc_folded_names.h"
#include "npc/generator/npc_work_list.h"

#include <gtest/gtest.h>

using npc::CNPCWorkList;

TEST(NPCWorkList, FindsWholeTextsWithoutRegardToCase) {
    CNPCWorkList list;
    list.Add("Long sword", 3);
    list.Add("Bow", 1);
    list.Add("LONG SWORD", 9);
    struct Case {
        const char* text;
        int found;
    } cases[] = {{"long sword", 0}, {"LONG sword", 0}, {"bow", 1}, {"Bo", -1},
                 {"Bows", -1},      {"Long", -1},      {"", -1},   {"Long sword ", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.FindExact(c.text), c.found) << c.text;
        EXPECT_EQ(list.Contains(c.text), c.found >= 0) << c.text;
    }
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.At(2).text, "LONG SWORD");
    EXPECT_EQ(list.At(2).value, 9);
    // Only ASCII letters are folded.
    list.Add("\xC9pee", 2);
    EXPECT_TRUE(list.Contains("\xC9PEE"));
    EXPECT_FALSE(list.Contains("\xE9pee"));
}

TEST(NPCWorkList, KeepsFindingAfterGrowingAndClearing) {
    CNPCWorkList list;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 1000; ++i)
            list.Add(CString("Spell ") + CString(std::to_string(i)), i);
        ASSERT_EQ(list.Count(), 1000);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(list.FindExact(CString("SPELL ") + CString(std::to_string(i))), i);
        EXPECT_FALSE(list.Contains("Spell 1000"));
        list.Clear();
        EXPECT_TRUE(list.Empty());
        EXPECT_FALSE(list.Contains("Spell 1"));
    }
}

// Every byte, at every place of a word and of a shorter tail: a text and its
// small-letter form hash alike and are the same; only A to Z fold.
TEST(NPCFoldedNames, OnlyAsciiCapitalsFoldAtEveryPlace) {
    for (int length = 1; length <= 17; ++length)
        for (int code = 0; code < 256; ++code) {
            std::string text(static_cast<std::size_t>(length), 'q');
            text.back() = static_cast<char>(code);
            std::string lowered = text;
            if (code >= 'A' && code <= 'Z')
                lowered.back() = static_cast<char>(code + 32);
            ASSERT_EQ(npc::FoldedHash(text), npc::FoldedHash(lowered)) << length << " " << code;
            ASSERT_TRUE(npc::SameFolded(text, lowered));
            std::string other = text;
            other.back() = static_cast<char>(code ^ 0x20);
            const int small = code | 0x20;
            ASSERT_EQ(npc::SameFolded(text, other), small >= 'a' && small <= 'z')
                << length << " " << code;
        }
}

TEST(NPCFoldedNames, TheSnapshotFindsTrimmedNamesWithoutRegardToCase) {
    npc::CNPCCatalogueSnapshot snapshot;
    CID sling, sword, again;
    sling.SetName("Sling  ");
    sword.SetName(" Long sword");
    again.SetName("LONG SWORD");
    again.m_nCost = 99;
    for (const CID* item : {&sling, &sword, &again})
        snapshot.Add(881, *item);
    EXPECT_EQ(snapshot.Find(881, "sling")->GetName(), "Sling  ");
    EXPECT_EQ(snapshot.Find(881, "\tLONG sword\r\n")->m_nCost, 0);
    EXPECT_EQ(snapshot.Find(881, "Long"), nullptr);
    EXPECT_EQ(snapshot.Find(17, "Sling"), nullptr);
    EXPECT_EQ(snapshot.Records(881).size(), 3u);
}
