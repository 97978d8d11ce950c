#pragma once
// The framework's arrays and list. Object containers hold pointers and never
// own what they point to.

#include "platform/core/cstring.h"
#include "platform/core/object.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

class CArchive;

// The common body of the arrays: an index-based vector with the framework's
// calls. Indexes out of range are ignored by the setters and give a default
// value from the getters, so a bad index read from a file cannot corrupt memory.
template <class T> class CVyxArray {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    void SetSize(int size, int /*growBy*/ = -1) {
        m_items.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    }
    void RemoveAll() { m_items.clear(); }
    void FreeExtra() { m_items.shrink_to_fit(); }

    T GetAt(int i) const { return Valid(i) ? m_items[static_cast<std::size_t>(i)] : T{}; }
    void SetAt(int i, const T& v) {
        if (Valid(i))
            m_items[static_cast<std::size_t>(i)] = v;
    }
    T& ElementAt(int i) { return m_items.at(static_cast<std::size_t>(i)); }
    const T& ElementAt(int i) const { return m_items.at(static_cast<std::size_t>(i)); }
    T& operator[](int i) { return ElementAt(i); }
    T operator[](int i) const { return GetAt(i); }
    void SetAtGrow(int i, const T& v) {
        if (i < 0)
            return;
        if (i >= GetSize())
            SetSize(i + 1);
        m_items[static_cast<std::size_t>(i)] = v;
    }

    int Add(const T& v) {
        m_items.push_back(v);
        return GetUpperBound();
    }
    int Append(const CVyxArray& other) {
        int first = GetSize();
        m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
        return first;
    }
    void Copy(const CVyxArray& other) { m_items = other.m_items; }
    void Swap(CVyxArray& other) noexcept { m_items.swap(other.m_items); }
    void InsertAt(int i, const T& v, int count = 1) {
        if (i < 0 || count <= 0)
            return;
        if (i > GetSize())
            SetSize(i);
        m_items.insert(m_items.begin() + i, static_cast<std::size_t>(count), v);
    }
    void RemoveAt(int i, int count = 1) {
        if (!Valid(i) || count <= 0)
            return;
        int last = std::min(GetSize(), i + count);
        m_items.erase(m_items.begin() + i, m_items.begin() + last);
    }

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

protected:
    bool Valid(int i) const { return i >= 0 && i < GetSize(); }
    std::vector<T> m_items;
};

class CStringArray : public CObject, public CVyxArray<CString> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override;
};

class CDWordArray : public CObject, public CVyxArray<DWORD> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override;
};

class CWordArray : public CObject, public CVyxArray<WORD> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override;
};

class CByteArray : public CObject, public CVyxArray<BYTE> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    void Serialize(CArchive& ar) override;
};

class CUIntArray : public CObject, public CVyxArray<UINT> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

class CPtrArray : public CObject, public CVyxArray<void*> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
};

class CObArray : public CObject, public CVyxArray<CObject*> {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    // Writes the count and each element as an object reference. Reading
    // appends what it reads; the caller owns the objects.
    void Serialize(CArchive& ar) override;
};

// A doubly linked list of object pointers with POSITION iterators.
class CObList : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CObList() = default;
    ~CObList() override;
    CObList(const CObList&) = delete;
    CObList& operator=(const CObList&) = delete;

    int GetCount() const { return m_count; }
    int GetSize() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    CObject*& GetHead();
    CObject*& GetTail();
    CObject* RemoveHead();
    CObject* RemoveTail();
    POSITION AddHead(CObject* object);
    POSITION AddTail(CObject* object);
    void AddTail(CObList* other);
    void RemoveAll();

    POSITION GetHeadPosition() const;
    POSITION GetTailPosition() const;
    CObject*& GetNext(POSITION& position) const;
    CObject*& GetPrev(POSITION& position) const;
    CObject*& GetAt(POSITION position) const;
    void SetAt(POSITION position, CObject* object);
    void RemoveAt(POSITION position);
    POSITION InsertBefore(POSITION position, CObject* object);
    POSITION InsertAfter(POSITION position, CObject* object);
    POSITION Find(const CObject* object, POSITION startAfter = nullptr) const;
    POSITION FindIndex(int index) const;

    void Serialize(CArchive& ar) override;

private:
    struct Node {
        Node* prev = nullptr;
        Node* next = nullptr;
        CObject* data = nullptr;
    };
    static Node* AsNode(POSITION p) { return reinterpret_cast<Node*>(p); }
    static POSITION AsPosition(Node* n) { return reinterpret_cast<POSITION>(n); }
    Node* NewNode(Node* prev, Node* next, CObject* object);
    void FreeNode(Node* node);
    Node* m_head = nullptr;
    Node* m_tail = nullptr;
    int m_count = 0;
    // Nodes are taken from blocks the list allocates, each as large as the
    // list then (at most kLargestBlock): a list of many objects (a map
    // section's) costs a pointer's worth of heap less per object, in fewer,
    // adjoining pages. Freed nodes wait in m_free; the blocks go when the
    // list is empty.
    static constexpr int kLargestBlock = 512;
    Node* m_free = nullptr;
    std::vector<std::unique_ptr<Node[]>> m_blocks;
};
