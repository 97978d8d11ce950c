// The generator's scratch lists: whole texts found without regard to case,
// in the order added, the first of a repeated text, however long the list.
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
