/*
 * Drives the array and list classes through their calls and compares the contents after groups of
 * edits with literal values or with a standard container. The lists hold addresses of tokens that
 * the tests own, and Values turns a list into plain numbers so that its order can be compared in
 * one step. The last test repeats its edits on a std::list and expects both to agree.
 */
#include "platform/core/collections.h"

#include <gtest/gtest.h>

#include <deque>
#include <list>
#include <vector>

namespace {
class Token : public CObject {
public:
    explicit Token(int v = 0) : value(v) {}
    int value;
};

std::vector<int> Values(const CObList& list) {
    std::vector<int> out;
    // GetNext returns the element at p and moves p on, to null after the tail, so the loop header
    // needs no step of its own and an empty list gives an empty vector.
    for (POSITION p = list.GetHeadPosition(); p;)
        out.push_back(static_cast<Token*>(list.GetNext(p))->value);
    return out;
}
} // namespace

TEST(CollectionsTest, ArraysFollowTheFrameworkCalls) {
    CStringArray names;
    EXPECT_EQ(names.Add("b"), 0);
    names.Add("d");
    names.InsertAt(1, "c");
    names.InsertAt(0, "a");
    ASSERT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names[0] + names[1] + names[2] + names[3], "abcd");
    // Takes two elements from index 1, "b" and "c", which leaves "a" and "d" with 1 as the last
    // valid index.
    names.RemoveAt(1, 2);
    EXPECT_EQ(names.GetUpperBound(), 1);
    EXPECT_EQ(names[1], "d");
    // The size is 2 here, so setting index 3 grows the array to 4 and fills the skipped index 2
    // with an empty text.
    names.SetAtGrow(3, "z");
    EXPECT_EQ(names.GetSize(), 4);
    EXPECT_EQ(names[2], "");

    // Out-of-range access by the getters and setters does nothing harmful.
    names.SetAt(10, "no");
    names.RemoveAt(-1);
    EXPECT_EQ(names.GetAt(10), "");
    EXPECT_EQ(names.GetSize(), 4);

    CDWordArray copy, source;
    source.Add(7);
    copy.Copy(source);
    // Changed after the copy, to show that the copy has elements of its own.
    source.SetAt(0, 9);
    EXPECT_EQ(copy[0], 7u);
}

TEST(CollectionsTest, ListWalksInsertsAndRemoves) {
    Token a(1), b(2), c(3), d(4);
    CObList list;
    list.AddTail(&b);
    list.AddHead(&a);
    POSITION pc = list.AddTail(&c);
    list.InsertBefore(pc, &d);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 4, 3}));
    list.RemoveAt(list.Find(&d));
    list.InsertAfter(list.GetHeadPosition(), &d);
    EXPECT_EQ(Values(list), (std::vector<int>{1, 4, 2, 3}));
    // Indexes count from zero: in 1, 4, 2, 3 index 2 is b, and index 4 is one past the tail, so it
    // gives null.
    EXPECT_EQ(list.GetAt(list.FindIndex(2)), &b);
    EXPECT_EQ(list.FindIndex(4), nullptr);
    EXPECT_EQ(list.RemoveHead(), &a);
    EXPECT_EQ(list.RemoveTail(), &c);
    EXPECT_EQ(list.GetCount(), 2);

    std::vector<int> backwards;
    for (POSITION p = list.GetTailPosition(); p;)
        backwards.push_back(static_cast<Token*>(list.GetPrev(p))->value);
    EXPECT_EQ(backwards, (std::vector<int>{2, 4}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
}

// A long list takes its nodes in blocks and hands removed nodes out again:
// removals and insertions anywhere, across many blocks, keep the list what
// a plain list of the same calls is, also after it was emptied.
TEST(CollectionsTest, ListReusesRemovedPlacesAcrossBlocks) {
    // Token i holds the value i, so the numbers in the model list can be compared directly with
    // Values.
    std::deque<Token> tokens;
    for (int i = 0; i < 3000; ++i)
        tokens.emplace_back(i);
    CObList list;
    std::list<int> expected;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 2000; ++i) {
            list.AddTail(&tokens[static_cast<std::size_t>(i)]);
            expected.push_back(i);
        }
        // Every third object out, then as many new ones in before each fifth.
        int index = 0;
        for (POSITION p = list.GetHeadPosition(); p; ++index) {
            const POSITION at = p;
            // Steps p on before the removal, since p must not be left at a position that RemoveAt
            // has taken out.
            list.GetNext(p);
            if (index % 3 == 0)
                list.RemoveAt(at);
        }
        std::erase_if(expected, [](int v) { return v % 3 == 0; });
        int added = 2000;
        index = 0;
        auto model = expected.begin();
        for (POSITION p = list.GetHeadPosition(); p; ++index, ++model) {
            // The index counts only the elements that were there before, because p stays on the
            // old element when a new one goes in front. Of 2000 objects 1333 remain, 267 are
            // added, and the list ends with 1600.
            if (index % 5 == 0) {
                list.InsertBefore(p, &tokens[static_cast<std::size_t>(added)]);
                expected.insert(model, added++);
            }
            list.GetNext(p);
        }
        EXPECT_EQ(Values(list), std::vector<int>(expected.begin(), expected.end()));
        EXPECT_EQ(list.GetCount(), static_cast<int>(expected.size()));
        while (!list.IsEmpty())
            list.RemoveTail();
        expected.clear();
        EXPECT_EQ(list.GetHeadPosition(), nullptr);
    }
}
