#include "platform/core/collections.h"

#include <gtest/gtest.h>

namespace {
class Token : public CObject {
public:
    explicit Token(int v = 0) : value(v) {}
    int value;
};

std::vector<int> Values(const CObList& list) {
    std::vector<int> out;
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
    names.RemoveAt(1, 2);
    EXPECT_EQ(names.GetUpperBound(), 1);
    EXPECT_EQ(names[1], "d");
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
