#pragma once
// CBundleDoc: a treasure bundle, a named set of catalogue items with their
// quantities and five coin amounts that the game master prepares and
// attaches to an encounter. One bundle is one file of the bundle store.
//
// File: copper, silver, gold, platinum, electrum (4 bytes each), the name as
// an archive string, then the items as a list of CID objects with their
// class tags. Unlike most record files it does not begin with its name.

#include "platform/core/collections.h"
#include "platform/core/document.h"

class CBundleDoc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CBundleDoc() = default;
    ~CBundleDoc() override;
    CBundleDoc(const CBundleDoc&) = delete;
    CBundleDoc& operator=(const CBundleDoc&) = delete;

    void Serialize(CArchive& ar) override;
    // Replaces the items by copies (CID::operator=) of `src`, in order.
    void CopyItems(const CObArray& src);

    // The byte offset of the name in a bundle file: after the coins.
    static constexpr int kNameOffset = 20;

    CString m_name = "Bundle";
    // Copies of catalogue records: number 16 (from 0) is the quantity,
    // number 51 the category the item was picked from.
    CObArray m_items;
    int m_copper = 0;
    int m_silver = 0;
    int m_gold = 0;
    int m_platinum = 0;
    int m_electrum = 0;
};
