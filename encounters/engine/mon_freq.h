#pragma once
// CMonFreq: one monster-frequency list of the frequency store (kind 5), the
// abbreviated entries of one rarity: "VeryRare", "Rare", "Uncommon" or
// "Common". The 2-20 table dialog loads them by name to fill its lists.
// A list file is the name, then the entries as an object list.

#include "platform/core/collections.h"
#include "platform/core/document.h"
#include "records/object_list.h"

#include <memory>

class CFileList;

class CMonFreq : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    // Opens the frequency store.
    CMonFreq();
    ~CMonFreq() override;
    CMonFreq(const CMonFreq&) = delete;
    CMonFreq& operator=(const CMonFreq&) = delete;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    // Empties the list, then reads the list the store has under `name`;
    // FALSE, the list empty, when the store does not list the name.
    BOOL LoadByName(const CString& name);

    std::unique_ptr<CFileList> m_pStore;
    CObArray m_entries; // of CMonAbrID, owned
    CString m_strName;
};
