/*
 * Builds small trees and checks their order, their node ids and the walks over them. Each test
 * calls Reset first, which inserts the fixed headers, and the later tests look up a header and
 * insert below it. Nodes are handled through the ids that Insert and FindHeader return. Such an id
 * stays usable until its node, or a node above it, is deleted.
 */
#include "inventory/inventory_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using NodeId = CInventoryTree::NodeId;

// Gives the direct children only, in tree order. Passing kNone as the parent gives the headers
// themselves.
std::vector<std::string> Texts(const CInventoryTree& tree, NodeId parent) {
    std::vector<std::string> texts;
    for (NodeId child : tree.GetChildren(parent))
        texts.push_back(tree.GetText(child).str());
    return texts;
}

TEST(InventoryTree, ResetInsertsTheEightHeadersInTheirOrder) {
    CInventoryTree tree;
    tree.Reset();
    EXPECT_EQ(Texts(tree, CInventoryTree::kNone),
              (std::vector<std::string>{"Animals", "Daily Food and Lodging", "Items Carried",
                                        "Items Readied", "Items Stored", "Items Worn", "Services",
                                        "Transport"}));
    EXPECT_TRUE(CInventoryTree::IsHeaderText("Items Worn"));
    EXPECT_FALSE(CInventoryTree::IsHeaderText("Items worn"));
    EXPECT_EQ(tree.GetCount(), 8);
}

TEST(InventoryTree, SortedInsertionFollowsTheControlsOrderAndPutsEqualTextsAfter) {
    CInventoryTree tree;
    tree.Reset();
    const NodeId carried = tree.FindHeader("Items Carried");
    for (const char* text : {"rope", "Backpack", "12 Flight arrows", "Rope", "-knife", "Torch"})
        tree.Insert(carried, text, 10, true);
    // The last argument turns sorting off, so "Apple" lands after "Torch" although it would sort
    // before "Backpack".
    const NodeId last = tree.Insert(carried, "Apple", 5, false);
    // Digits before letters, case ignored, equal texts in insertion order,
    // a hyphen skipped at first; an unsorted insertion goes to the end.
    EXPECT_EQ(Texts(tree, carried),
              (std::vector<std::string>{"12 Flight arrows", "Backpack", "-knife", "rope", "Rope",
                                        "Torch", "Apple"}));
    EXPECT_EQ(tree.GetImage(last), 5);
}

TEST(InventoryTree, DeleteTakesTheContentsAndLeavesTheIdStale) {
    CInventoryTree tree;
    tree.Reset();
    const NodeId carried = tree.FindHeader("Items Carried");
    const NodeId pack = tree.Insert(carried, "Backpack", 10, true);
    const NodeId pouch = tree.Insert(pack, "Belt pouch, small", 10, true);
    const NodeId coins = tree.Insert(pouch, "10 Gold Piece(s)", 6, true);
    tree.Insert(carried, "Rope", 10, true);
    EXPECT_EQ(tree.GetCategory(coins), carried);
    EXPECT_EQ(tree.GetCategoryText(coins), "Items Carried");
    EXPECT_TRUE(tree.IsSelfOrAncestor(pack, coins));
    EXPECT_FALSE(tree.IsSelfOrAncestor(coins, pack));

    // Deleting the backpack also removes the pouch and the coins inside it. The count of 9 is the
    // eight headers plus "Rope".
    tree.Delete(pack);
    EXPECT_FALSE(tree.Exists(pack));
    EXPECT_FALSE(tree.Exists(coins));
    EXPECT_EQ(Texts(tree, carried), (std::vector<std::string>{"Rope"}));
    EXPECT_EQ(tree.GetCount(), 9);
    // A new node never takes a deleted node's id.
    EXPECT_NE(tree.Insert(carried, "Sack, small", 10, true), pack);
    // A stale id is reported by an exception, so callers that may hold one should ask Exists
    // first.
    EXPECT_THROW(tree.GetText(pack), std::out_of_range);
}

TEST(InventoryTree, WalksInPreOrderWithDepths) {
    CInventoryTree tree;
    tree.Reset();
    const NodeId carried = tree.FindHeader("Items Carried");
    const NodeId pack = tree.Insert(carried, "Backpack", 10, true);
    tree.Insert(pack, "Rope", 10, true);
    tree.Insert(carried, "Torch", 10, true);
    std::vector<std::string> lines;
    tree.Walk([&](NodeId node, int depth) {
        lines.push_back(std::string(depth, ' ') + tree.GetText(node).str());
    });
    // Skips "Animals" and "Daily Food and Lodging", which have no children here and take one line
    // each. Headers have depth 0, so the leading spaces show the nesting.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 7),
              (std::vector<std::string>{"Items Carried", " Backpack", "  Rope", " Torch",
                                        "Items Readied"}));
    std::vector<std::string> below;
    // The starting node is not visited, only what lies below it.
    tree.WalkBelow(carried, [&](NodeId node) { below.push_back(tree.GetText(node).str()); });
    EXPECT_EQ(below, (std::vector<std::string>{"Backpack", "Rope", "Torch"}));
}

} // namespace
