#include "records/name_list.h"
#include "records/name_lookup.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

bool IsSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

std::string Key(const std::string& name) {
    std::size_t first = 0;
    std::size_t last = name.size();
    while (first < last && IsSpace(name[first]))
        ++first;
    while (last > first && IsSpace(name[last - 1]))
        --last;
    std::string key = name.substr(first, last - first);
    for (char& ch : key)
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
    return key;
}

// The first position of a name of that key, comparing every name's key.
int FirstByComparingAll(const std::vector<std::string>& keys, const std::string& name) {
    const std::string key = Key(name);
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// Names of one key in several letter cases and white space, added and
// removed at random, the table growing from nothing: every look-up gives
// the first position that comparing every name gives.
TEST(NameLookupTest, FindsTheFirstOfAKeyThroughAdditionsAndRemovals) {
    const std::vector<std::string> forms = {"Orc",       "orc",       " ORC\t", "Orcs", "Goblin",
                                            "goblin  ",  "Ogre",      "",       "  ",   "Troll",
                                            "\nTROLL\n", "Orc Chief", "ogre"};
    std::mt19937 random(11);
    records::NameList list;
    records::NameLookup lookup;
    std::vector<std::string> names;
    std::vector<std::string> keys;
    auto checkAll = [&] {
        for (const std::string& form : forms)
            ASSERT_EQ(lookup.Find(list, form), FirstByComparingAll(keys, form)) << form;
        ASSERT_EQ(lookup.Find(list, "Wyvern"), -1);
    };
    checkAll();
    for (int step = 0; step < 3000; ++step) {
        // Mostly additions at first, mostly removals later.
        const bool add = names.empty() || random() % 3000 > static_cast<unsigned>(step) / 2 + 500;
        if (add) {
            const std::string name = forms[random() % forms.size()] +
                                     (random() % 4 == 0 ? std::to_string(random() % 50) : "");
            list.Add(name);
            names.push_back(name);
            keys.push_back(Key(name));
            lookup.Added(list);
        } else {
            const int at = static_cast<int>(random() % names.size());
            list.RemoveAt(at);
            names.erase(names.begin() + at);
            keys.erase(keys.begin() + at);
            lookup.Removed(list, at);
        }
        if (step % 7 == 0)
            checkAll();
        if (step % 101 == 0) {
            for (const std::string& name : names)
                ASSERT_EQ(lookup.Find(list, name), FirstByComparingAll(keys, name)) << name;
        }
    }
}

// A store may list one name thousands of times (a generator's output saved
// over and over). The table holds each key once: making it, finding a name
// and adding one look at a few slots each, not at every name of the key.
TEST(NameLookupTest, ManyNamesOfOneKeyCostAFewSlotsEach) {
    constexpr int kCopies = 20000;
    records::NameList list;
    for (int i = 0; i < kCopies; ++i)
        list.Add(i % 2 ? "Orc" : " orc ");
    list.Add("Goblin");
    records::NameLookup lookup;
    EXPECT_EQ(lookup.Find(list, "ORC"), 0);
    EXPECT_EQ(lookup.Find(list, "goblin"), kCopies);
    list.Add("Orc");
    lookup.Added(list);
    list.Add("Troll");
    lookup.Added(list);
    EXPECT_EQ(lookup.Find(list, "troll"), kCopies + 2);
    EXPECT_LE(lookup.SlotsVisited(), 4u * kCopies);

    // Removing names of the key keeps the first of those left.
    for (const int at : {0, 1, kCopies - 3}) {
        list.RemoveAt(at);
        lookup.Removed(list, at);
    }
    EXPECT_EQ(lookup.Find(list, "orc"), 0);
    EXPECT_EQ(lookup.Find(list, "Goblin"), kCopies - 3);
    EXPECT_EQ(lookup.Find(list, "Troll"), kCopies - 1);
}
