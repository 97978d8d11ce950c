/*
 * Keeps the nodes of a tree in one vector and links them by index, with slot 0 as the root. Insert
 * appends a slot and Delete only blanks slots, so an id stays tied to its node until Clear starts
 * the vector again. Text and parent lookups go through At, which throws for dead ids, while the
 * walks follow the child lists down from slot 0 or from a checked node.
 */
#include "inventory/inventory_tree.h"

#include "platform/core/collate.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

const char* const CInventoryTree::kHeaders[kHeaderCount] = {
    "Animals",       "Daily Food and Lodging",
    "Items Carried", "Items Readied",
    "Items Stored",  "Items Worn",
    "Services",      "Transport"};

bool CInventoryTree::IsHeaderText(const CString& text) {
    return std::any_of(std::begin(kHeaders), std::end(kHeaders),
                       [&](const char* header) { return text == header; });
}

void CInventoryTree::Clear() {
    m_nodes.assign(1, Node{});
    // The root must be alive, or At(kNone) would throw and nothing could be inserted at the top
    // level.
    m_nodes[0].alive = true;
    m_count = 0;
}

void CInventoryTree::Reset() {
    Clear();
    m_nodes.reserve(kHeaderCount + 1);
    // After Clear the headers take ids 1 to 8 in the order of kHeaders.
    for (const char* header : kHeaders)
        Insert(kNone, header, 0, false);
}

CInventoryTree::NodeId CInventoryTree::FindHeader(const CString& text) const {
    for (NodeId header : m_nodes[0].children)
        if (m_nodes[header].text == text)
            return header;
    return kNone;
}

CInventoryTree::Node& CInventoryTree::At(NodeId node) {
    return const_cast<Node&>(std::as_const(*this).At(node));
}

// kNone passes, since it is the index of the root; Exists differs and answers false for it.
const CInventoryTree::Node& CInventoryTree::At(NodeId node) const {
    if (node < 0 || node >= static_cast<NodeId>(m_nodes.size()) || !m_nodes[node].alive)
        throw std::out_of_range("inventory tree: no such node");
    return m_nodes[node];
}

bool CInventoryTree::Exists(NodeId node) const {
    return node > 0 && node < static_cast<NodeId>(m_nodes.size()) && m_nodes[node].alive;
}

CInventoryTree::NodeId CInventoryTree::Insert(NodeId parent, const CString& text, int image,
                                              bool sorted) {
    At(parent); // checks the parent
    const NodeId id = static_cast<NodeId>(m_nodes.size());
    Node node;
    node.text = text;
    node.image = image;
    node.parent = parent;
    node.alive = true;
    m_nodes.push_back(std::move(node));
    // Taken only after push_back, which may move the nodes and leave an earlier reference
    // dangling.
    auto& siblings = m_nodes[parent].children;
    auto where = siblings.end();
    // Equal texts keep their order of insertion: a second "Rope" lands after the first. The search
    // relies on the siblings being in collating order already.
    if (sorted)
        where = std::upper_bound(siblings.begin(), siblings.end(), text,
                                 [this](const CString& newText, NodeId sibling) {
                                     return vyx::CollateNoCase(newText, m_nodes[sibling].text) < 0;
                                 });
    siblings.insert(where, id);
    ++m_count;
    return id;
}

void CInventoryTree::Delete(NodeId node) {
    if (node == kNone)
        return;
    auto& siblings = At(At(node).parent).children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), node));
    std::vector<NodeId> pending{node};
    while (!pending.empty()) {
        Node& gone = m_nodes[pending.back()];
        pending.pop_back();
        // The children's ids are copied out before the slot is blanked, which would lose them.
        pending.insert(pending.end(), gone.children.begin(), gone.children.end());
        gone = Node{};
        --m_count;
    }
}

CInventoryTree::NodeId CInventoryTree::GetCategory(NodeId node) const {
    while (node != kNone && At(node).parent != kNone)
        node = At(node).parent;
    return node;
}

CString CInventoryTree::GetCategoryText(NodeId node) const {
    const NodeId category = GetCategory(node);
    return category == kNone ? CString() : At(category).text;
}

// The loop stops before it compares the root, so kNone as `ancestor` gives false.
bool CInventoryTree::IsSelfOrAncestor(NodeId ancestor, NodeId node) const {
    for (; node != kNone; node = At(node).parent)
        if (node == ancestor)
            return true;
    return false;
}

CInventoryTree::NodeId
CInventoryTree::FindChild(NodeId parent, const std::function<bool(const CString&)>& matches) const {
    for (NodeId child : At(parent).children)
        if (matches(m_nodes[child].text))
            return child;
    return kNone;
}

void CInventoryTree::Walk(const std::function<void(NodeId, int)>& visit) const {
    for (NodeId header : m_nodes[0].children)
        WalkFrom(header, 0, visit);
}

void CInventoryTree::WalkBelow(NodeId node, const std::function<void(NodeId)>& visit) const {
    for (NodeId child : At(node).children)
        WalkFrom(child, 0, [&](NodeId each, int) { visit(each); });
}

void CInventoryTree::WalkFrom(NodeId node, int depth,
                              const std::function<void(NodeId, int)>& visit) const {
    // A stack instead of recursion: a tree read from a file may be deep.
    std::vector<std::pair<NodeId, int>> pending{{node, depth}};
    while (!pending.empty()) {
        // Copied, not referenced, because pop_back destroys the entry.
        const auto [each, level] = pending.back();
        pending.pop_back();
        visit(each, level);
        const auto& children = m_nodes[each].children;
        // Pushed last to first, so that the first child is popped next: for children A and C, with
        // B under A, the visits run A, B, C.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            pending.emplace_back(*child, level + 1);
    }
}
