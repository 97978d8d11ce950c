#pragma once
// The narration script: for every sound of a window's narration, the list of
// steps the narrator figure plays while that sound runs. A step names a
// gesture and the figure's place on the window's background picture.
//
// On disk a script (".spt") is the archive of the document: the entry count,
// then each entry as a "CObArray" object (schema 0) holding its steps as
// "CScriptOb" objects (schema 92, three 32-bit numbers each).

#include "platform/core/collections.h"
#include "platform/core/document.h"

// One step: a gesture code, the figure's left edge (pixels from the left of
// the background) and its bottom edge (pixels above the background's bottom row).
class CScriptOb : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 92;

    CScriptOb() = default;
    CScriptOb(int code, int x, int y) : m_nCode(code), m_nX(x), m_nY(y) {}
    CScriptOb(const CScriptOb& other)
        : CObject(other), m_nCode(other.m_nCode), m_nX(other.m_nX), m_nY(other.m_nY) {}
    CScriptOb& operator=(const CScriptOb& other) {
        m_nCode = other.m_nCode, m_nX = other.m_nX, m_nY = other.m_nY;
        return *this;
    }

    void Serialize(CArchive& ar) override;

    int m_nCode = 0;
    int m_nX = 0;
    int m_nY = 0;
};

// The script document: an array of entries, each a CObArray of CScriptOb in
// playing order. Entry i belongs to sound i of the narrating window. The
// document owns the entries and their steps.
class CArrayOfArrays : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CArrayOfArrays() = default;
    ~CArrayOfArrays() override;
    CArrayOfArrays(const CArrayOfArrays&) = delete;
    CArrayOfArrays& operator=(const CArrayOfArrays&) = delete;

    BOOL OnNewDocument() override;
    // A script that cannot be read leaves the document empty.
    BOOL OnOpenDocument(const char* path) override;
    void DeleteContents() override;
    void Serialize(CArchive& ar) override;

    int GetEntryCount() const { return m_oaEntries.GetSize(); }
    // The entry, or nullptr for an index out of range.
    CObArray* GetEntry(int entry) const;
    int GetStepCount(int entry) const;
    // The step, or nullptr for an index out of range.
    CScriptOb* GetStep(int entry, int step) const;

    // Building a script in code (the sample-data generator, tests).
    CObArray* AddEntry();
    CScriptOb* AddStep(int entry, int code, int x, int y);

    CObArray m_oaEntries;
};
