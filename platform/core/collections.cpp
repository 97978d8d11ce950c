/*
 * Saves and loads the framework's arrays through a CArchive and implements CObList, a linked list
 * of object pointers. Saving writes a count and then the elements; loading reads a count, which
 * the archive checks against the bytes left, and then that many elements. List insertions end in
 * AddTail or InsertBefore, which take a node from NewNode; RemoveAt unlinks a node and hands it to
 * FreeNode. A POSITION is a node's address, so it holds good only while that node is in the list.
 * The objects themselves are not deleted here.
 */
#include "platform/core/collections.h"

#include "platform/core/archive.h"

#include <algorithm>

const CRuntimeClass CStringArray::runtimeClass =
    CRuntimeClass::Serial<CStringArray>("CStringArray", 0, &CObject::runtimeClass);
const CRuntimeClass CDWordArray::runtimeClass =
    CRuntimeClass::Serial<CDWordArray>("CDWordArray", 0, &CObject::runtimeClass);
const CRuntimeClass CWordArray::runtimeClass =
    CRuntimeClass::Serial<CWordArray>("CWordArray", 0, &CObject::runtimeClass);
const CRuntimeClass CByteArray::runtimeClass =
    CRuntimeClass::Serial<CByteArray>("CByteArray", 0, &CObject::runtimeClass);
// Dynamic rather than Serial: this class and CPtrArray have no Serialize of their own.
const CRuntimeClass CUIntArray::runtimeClass =
    CRuntimeClass::Dynamic<CUIntArray>("CUIntArray", &CObject::runtimeClass);
const CRuntimeClass CPtrArray::runtimeClass =
    CRuntimeClass::Dynamic<CPtrArray>("CPtrArray", &CObject::runtimeClass);
const CRuntimeClass CObArray::runtimeClass =
    CRuntimeClass::Serial<CObArray>("CObArray", 0, &CObject::runtimeClass);
const CRuntimeClass CObList::runtimeClass =
    CRuntimeClass::Serial<CObList>("CObList", 0, &CObject::runtimeClass);

namespace {
// Arrays of plain values: the count, then the values.
template <class Array, class Value> void SerializeValues(Array& array, CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(array.GetSize()));
        for (const Value& v : array)
            ar << v;
    } else {
        // The value's size lets ReadCount refuse an impossible count before SetSize allocates: 10
        // DWORDs need 40 bytes still unread.
        DWORD count = ar.ReadCount(sizeof(Value));
        array.SetSize(static_cast<int>(count));
        for (Value& v : array)
            ar >> v;
    }
}
} // namespace

void CStringArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        for (const CString& s : m_items)
            ar << s;
    } else {
        // Even an empty string takes one length byte, so 1 is the least size of an element.
        DWORD count = ar.ReadCount(1);
        m_items.clear();
        m_items.resize(count);
        for (CString& s : m_items)
            ar >> s;
    }
}

void CDWordArray::Serialize(CArchive& ar) {
    SerializeValues<CDWordArray, DWORD>(*this, ar);
}
void CWordArray::Serialize(CArchive& ar) {
    SerializeValues<CWordArray, WORD>(*this, ar);
}
void CByteArray::Serialize(CArchive& ar) {
    SerializeValues<CByteArray, BYTE>(*this, ar);
}

void CObArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(GetSize()));
        ar.ReserveObjects(static_cast<DWORD>(GetSize()));
        for (CObject* object : m_items)
            ar.WriteObject(object);
    } else {
        // An object reference takes at least its two-byte tag. The pointers held before are
        // dropped, their objects left alone.
        DWORD count = ar.ReadCount(2);
        m_items.clear();
        m_items.reserve(count);
        for (DWORD i = 0; i < count; ++i)
            m_items.push_back(ar.ReadObject(&CObject::runtimeClass));
    }
}

CObList::~CObList() = default;

// Links the new node to its neighbours but not them to it; the caller does that and then raises
// m_count. A new block is sized by the count before the insertion, so a list that only grows
// allocates 1, 1, 2, 4, 8 nodes and so on up to 512.
CObList::Node* CObList::NewNode(Node* prev, Node* next, CObject* object) {
    if (!m_free) {
        const int size = std::clamp(m_count, 1, kLargestBlock);
        m_blocks.push_back(std::make_unique<Node[]>(static_cast<std::size_t>(size)));
        Node* block = m_blocks.back().get();
        for (int i = 0; i < size; ++i)
            block[i].next = i + 1 < size ? &block[i + 1] : nullptr;
        m_free = block;
    }
    Node* node = m_free;
    // Must come before the node is overwritten, since next is also the link of the free chain.
    m_free = node->next;
    *node = Node{prev, next, object};
    return node;
}

// Lowers m_count itself, unlike NewNode, which leaves the count to its caller. The node must
// already be unlinked. When the last one goes, the blocks are released, so m_free has to be
// cleared with them or it would point into freed memory.
void CObList::FreeNode(Node* node) {
    if (--m_count == 0) {
        m_free = nullptr;
        m_blocks.clear();
        return;
    }
    *node = Node{nullptr, m_free, nullptr};
    m_free = node;
}

// The list must not be empty. The reference is to the pointer in the node, so assigning to it
// replaces the entry.
CObject*& CObList::GetHead() {
    return m_head->data;
}
CObject*& CObList::GetTail() {
    return m_tail->data;
}

// Returns null for an empty list. The pointer is copied first because RemoveAt clears or frees the
// node.
CObject* CObList::RemoveHead() {
    CObject* data = m_head ? m_head->data : nullptr;
    if (m_head)
        RemoveAt(AsPosition(m_head));
    return data;
}

CObject* CObList::RemoveTail() {
    CObject* data = m_tail ? m_tail->data : nullptr;
    if (m_tail)
        RemoveAt(AsPosition(m_tail));
    return data;
}

POSITION CObList::AddHead(CObject* object) {
    return m_head ? InsertBefore(AsPosition(m_head), object) : AddTail(object);
}

POSITION CObList::AddTail(CObject* object) {
    Node* node = NewNode(m_tail, nullptr, object);
    if (m_tail)
        m_tail->next = node;
    else
        m_head = node;
    m_tail = node;
    ++m_count;
    return AsPosition(node);
}

// Copies the pointers into new nodes; the other list keeps its own.
void CObList::AddTail(CObList* other) {
    for (POSITION p = other->GetHeadPosition(); p;)
        AddTail(other->GetNext(p));
}

void CObList::RemoveAll() {
    m_head = m_tail = m_free = nullptr;
    m_count = 0;
    m_blocks.clear();
}

POSITION CObList::GetHeadPosition() const {
    return AsPosition(m_head);
}
POSITION CObList::GetTailPosition() const {
    return AsPosition(m_tail);
}

// Moves the position on before returning, so the caller may remove the entry just returned and
// continue. The position becomes null after the last entry and must not be null on entry.
CObject*& CObList::GetNext(POSITION& position) const {
    Node* node = AsNode(position);
    position = AsPosition(node->next);
    return node->data;
}

CObject*& CObList::GetPrev(POSITION& position) const {
    Node* node = AsNode(position);
    position = AsPosition(node->prev);
    return node->data;
}

CObject*& CObList::GetAt(POSITION position) const {
    return AsNode(position)->data;
}
void CObList::SetAt(POSITION position, CObject* object) {
    AsNode(position)->data = object;
}

// A missing neighbour means the node is at an end, and m_head or m_tail is moved instead; removing
// a sole node sets both to null.
void CObList::RemoveAt(POSITION position) {
    Node* node = AsNode(position);
    (node->prev ? node->prev->next : m_head) = node->next;
    (node->next ? node->next->prev : m_tail) = node->prev;
    FreeNode(node);
}

// A null position inserts at the head. AddHead calls back here only with a real head node, so the
// two cannot recurse endlessly.
POSITION CObList::InsertBefore(POSITION position, CObject* object) {
    Node* at = AsNode(position);
    if (!at)
        return AddHead(object);
    Node* node = NewNode(at->prev, at, object);
    (at->prev ? at->prev->next : m_head) = node;
    at->prev = node;
    ++m_count;
    return AsPosition(node);
}

POSITION CObList::InsertAfter(POSITION position, CObject* object) {
    Node* at = AsNode(position);
    if (!at || at == m_tail)
        return AddTail(object);
    return InsertBefore(AsPosition(at->next), object);
}

// The search begins after startAfter, so passing the last result finds the next duplicate.
POSITION CObList::Find(const CObject* object, POSITION startAfter) const {
    Node* node = startAfter ? AsNode(startAfter)->next : m_head;
    for (; node; node = node->next) {
        if (node->data == object)
            return AsPosition(node);
    }
    return nullptr;
}

POSITION CObList::FindIndex(int index) const {
    if (index < 0 || index >= m_count)
        return nullptr;
    Node* node = m_head;
    while (index-- > 0)
        node = node->next;
    return AsPosition(node);
}

void CObList::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_count));
        ar.ReserveObjects(static_cast<DWORD>(m_count));
        for (Node* node = m_head; node; node = node->next)
            ar.WriteObject(node->data);
    } else {
        // Unlike CObArray, loading appends to whatever the list already holds.
        DWORD count = ar.ReadCount(2);
        for (DWORD i = 0; i < count; ++i)
            AddTail(ar.ReadObject(&CObject::runtimeClass));
    }
}
