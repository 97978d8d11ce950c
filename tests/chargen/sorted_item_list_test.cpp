// The sorted lists the wizard pages show: filled in one go, a list holds the
// items in the order one Add after another gives them.

#include "chargen/rules/sorted_item_list.h"

#include <gtest/gtest.h>

#include <vector>

using chargen::ListItem;
using chargen::SortedItemList;

namespace {

std::vector<std::pair<CString, int>> Contents(const SortedItemList& list) {
    std::vector<std::pair<CString, int>> contents;
    for (int i = 0; i < list.Count(); ++i)
        contents.emplace_back(list.TextAt(i), list.At(i).data);
    return contents;
}

} // namespace

TEST(SortedItemList, AddAllKeepsTheOrderOfOneAddAfterAnother) {
    // Texts that sort equal (case, hyphens, accents) told apart by their data.
    const std::vector<ListItem> items = {
        {"Magic Missile", 1},
        {"fireball", 2},
        {"Fire-ball", 3},
        {"Fireball", 4},
        {"3 Wishes", 5},
        {"\xC9"
         "clat",
         6},
        {"Eclat", 7},
        {"magic missile", 8},
        {"Zap", 9},
        {"'Tis Done", 10},
        {"Bench Spell 10", 11},
        {"Bench Spell 2", 12},
        {"Fireball", 13},
        {"FIREBALL", 14},
        {"Armor", 15},
    };
    const std::vector<ListItem> listed = {{"Fireball", 100}, {"Eclat", 101}, {"Web", 102}};
    for (bool startEmpty : {true, false}) {
        SCOPED_TRACE(startEmpty ? "empty" : "with items listed before");
        SortedItemList oneByOne, inOneGo;
        if (!startEmpty)
            for (const ListItem& item : listed) {
                oneByOne.Add(item.text, item.data);
                inOneGo.Add(item.text, item.data);
            }
        for (const ListItem& item : items)
            oneByOne.Add(item.text, item.data);
        inOneGo.AddAll(items);
        EXPECT_EQ(Contents(inOneGo), Contents(oneByOne));
    }
}
