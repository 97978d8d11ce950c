#pragma once
// CSpell: a custom spell made by the user, one record per data file of the
// custom wizard-spell or priest-spell store. CSpellBook: one spell book of a
// wizard character, holding its spells as catalogue items that it owns.

#include "platform/core/collections.h"
#include "platform/core/document.h"

// Custom spell file: name, spare text, description (strings), then level,
// spare number B, saved mark and spare number A (ints). The name comes
// first so the store can rebuild its index from the data files.
class CSpell : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CSpell() = default;

    void Serialize(CArchive& ar) override;

    int m_nSpareA = 0; // number 3 of the catalogue spell it was imported from
    int m_nLevel = 1;
    int m_nSpareB = 0;
    int m_nSaved = 0; // 1 once an editor or the import has saved it
    CString m_strName;
    CString m_strSpare = "X";
    CString m_strDescription = "Description";
};

// The kinds of spell book.
inline constexpr int kSpellBookStandard = 0;
inline constexpr int kSpellBookScroll = 1;
inline constexpr int kSpellBookTraveling = 2;

// Spell book in an archive: title, spare text (strings), spare number, kind,
// pages used (ints), the spells (a list of CID objects), the spare list.
class CSpellBook : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kSchema = 91;

    CSpellBook() = default;
    ~CSpellBook() override;
    CSpellBook(const CSpellBook&) = delete;
    CSpellBook& operator=(const CSpellBook&) = delete;

    // Makes this book a deep copy of `other`; each spell is copied with
    // CID::operator=. The spells this book held before are deleted.
    void CopyFrom(const CSpellBook& other);
    void Serialize(CArchive& ar) override;

    int m_nPagesUsed = 0;
    int m_nKind = kSpellBookStandard;
    int m_nSpare = 0;
    CString m_strTitle;
    CString m_strSpare;
    CObArray m_spells; // CID records, owned
    CStringArray m_spareList;
};
