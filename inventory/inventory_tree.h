#pragma once
// CInventoryTree: the inventory as the pages show it, without a control. The
// root holds the eight category headers in a fixed order; every other node is
// an item node whose text is a label ("Rope" or "12 Flight arrows"), with an
// image index and the number of items it holds as a holder. A page mirrors
// this tree in its tree control, node by node.

#include "platform/core/cstring.h"

#include <functional>
#include <vector>

class CInventoryTree {
public:
    using NodeId = int;
    static constexpr NodeId kNone = 0;
    static constexpr int kHeaderCount = 8;
    // The headers in tree order.
    static const char* const kHeaders[kHeaderCount];
    static bool IsHeaderText(const CString& text);

    CInventoryTree() { Clear(); }

    // Deletes every node.
    void Clear();
    // Deletes every node and inserts the eight headers (image 0).
    void Reset();
    // The header of that text; kNone when there is none.
    NodeId FindHeader(const CString& text) const;

    // Inserts under `parent` (kNone: the root). Sorted: after the last
    // sibling whose text does not sort after the new one, in the controls'
    // text order; otherwise as the last child.
    NodeId Insert(NodeId parent, const CString& text, int image, bool sorted);
    // Deletes a node with everything below it.
    void Delete(NodeId node);

    bool Exists(NodeId node) const;
    const CString& GetText(NodeId node) const { return At(node).text; }
    int GetImage(NodeId node) const { return At(node).image; }
    int GetHolderSlots(NodeId node) const { return At(node).holderSlots; }
    void SetHolderSlots(NodeId node, int holderSlots) { At(node).holderSlots = holderSlots; }
    NodeId GetParent(NodeId node) const { return At(node).parent; }
    // The children in tree order (kNone: the top level).
    const std::vector<NodeId>& GetChildren(NodeId node) const { return At(node).children; }
    bool HasChildren(NodeId node) const { return !At(node).children.empty(); }
    // The header at the top of the node's branch (the node itself for a header).
    NodeId GetCategory(NodeId node) const;
    CString GetCategoryText(NodeId node) const;
    // True when `ancestor` is `node` or lies above it.
    bool IsSelfOrAncestor(NodeId ancestor, NodeId node) const;
    // The first child of `parent` whose text `matches` accepts; kNone when none.
    NodeId FindChild(NodeId parent, const std::function<bool(const CString&)>& matches) const;
    // Every node below the root in pre-order: a node, then its children,
    // then its next sibling. `depth` is 0 for the headers.
    void Walk(const std::function<void(NodeId node, int depth)>& visit) const;
    // Every node below `node` (not the node itself), in pre-order.
    void WalkBelow(NodeId node, const std::function<void(NodeId node)>& visit) const;
    // Nodes in the tree, the root not counted.
    int GetCount() const { return m_count; }

private:
    struct Node {
        CString text;
        int image = 0;
        int holderSlots = 0;
        NodeId parent = kNone;
        std::vector<NodeId> children;
        bool alive = false;
    };
    Node& At(NodeId node);
    const Node& At(NodeId node) const;
    void WalkFrom(NodeId node, int depth, const std::function<void(NodeId, int)>& visit) const;

    // Index 0 is the root; ids are never reused until the next Clear, so a
    // stale id of a deleted node stays invalid.
    std::vector<Node> m_nodes;
    int m_count = 0;
};
