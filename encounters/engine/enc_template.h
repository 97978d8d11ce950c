#pragma once
// CEnc: an encounter template, one kind of encounter: the candidate
// monsters, how many appear, their weapon rows, the leaders and items that
// may come with them, the traps by name and the treasure. Generation turns
// it into a saved encounter (CUsrEnc). Its entries are CLeader and CItem;
// CItem is the item entry of saved encounters too.
//
// A template file is exactly the stream of CEnc::Serialize, whose first item
// is the name, so a store's index rebuild lists the file under it.
//
// Weapon rows are four parallel lists (first, second and third weapon,
// percent); the first sets the number of rows. A missing second or third
// weapon counts as empty and a missing percent as 100 wherever rows are read.

#include "platform/core/collections.h"
#include "platform/core/document.h"
#include "records/object_list.h"

#include <array>

// One weapon row's lists, as a template and a template leader keep them.
struct CWeaponRows {
    CStringArray* weapon1;
    CStringArray* weapon2;
    CStringArray* weapon3;
    CDWordArray* percents;

    int Count() const { return static_cast<int>(weapon1->GetSize()); }
    // The second or third weapon of a row; empty when the list is short.
    CString Weapon2(int row) const;
    CString Weapon3(int row) const;
    // The percent of a row; 100 when the list is short.
    int Percent(int row) const;
};

class CLeader : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 90;

    CLeader() = default;
    CLeader(const CLeader&) = delete;
    CLeader& operator=(const CLeader&) = delete;
    ~CLeader() override = default;

    void Serialize(CArchive& ar) override;
    // Every field of `src`; the lists are replaced.
    void CopyFrom(const CLeader& src);
    CWeaponRows WeaponRows() { return {&m_weapon1, &m_weapon2, &m_weapon3, &m_weaponPercents}; }
    CWeaponRows WeaponRows() const {
        auto* self = const_cast<CLeader*>(this);
        return self->WeaponRows();
    }

    int m_nTreasureGold = 0;
    int m_nHitDiceBonus = 0; // 0: the monster record's
    int m_nHitDice = 0;      // 0: the monster record's
    int m_nXp = 0;           // 0: the monster record's
    int m_nThac0 = 0;        // 0: the monster record's
    int m_nArmorClass = 0;   // used as it stands
    int m_bMayBeReplaced = 0;
    int m_nPerMonsters = 0; // 0: one roll; N: one roll per full N monsters
    int m_nPercent = 0;     // 0 and 100 both mean always
    int m_nMinAppearing = 0;
    int m_nMaxAppearing = 0;
    int m_nLevelFrom1 = 0;
    int m_nLevelTo1 = 0;
    int m_nLevelFrom2 = 0;
    int m_nLevelTo2 = 0;
    int m_nLevelFrom3 = 0;
    int m_nLevelTo3 = 0;
    CString m_strTreasureText;
    CString m_strDamage;
    CString m_strClass;
    CString m_strMonsterType;
    CString m_strName;
    CStringArray m_spells;
    CStringArray m_equipment;
    CStringArray m_armor;
    CStringArray m_weapon1;
    CStringArray m_weapon2;
    CStringArray m_weapon3;
    CDWordArray m_weaponPercents;
};

class CItem : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 91;

    CItem() = default;
    CItem(const CItem&) = delete;
    CItem& operator=(const CItem&) = delete;
    ~CItem() override = default;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CItem& src);

    int m_nGoldValue = 0;
    int m_nMaxNumber = 0;   // a template's most; carried in an encounter
    int m_nNumber = 0;      // a template's fewest; the number present in an encounter
    int m_nPerMonsters = 0; // 0: one roll; N: one roll per full N monsters
    int m_nPercent = 0;
    CString m_strName;
};

class CEnc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CEnc() = default;
    CEnc(const CEnc&) = delete;
    CEnc& operator=(const CEnc&) = delete;
    ~CEnc() override;

    BOOL OnNewDocument() override;
    // Reading holds every value to the range its dialog accepts (so that
    // every entry generated from it can be confirmed unchanged in its own
    // dialog) and notes whether any had to be cut.
    void Serialize(CArchive& ar) override;
    // Opens the file; a template whose values were cut says so once,
    // naming it.
    BOOL OnOpenDocument(const char* path) override;
    // Appends a deep copy of `src` to this new template.
    void CopyFrom(const CEnc& src);
    CWeaponRows WeaponRows() { return {&m_weapon1, &m_weapon2, &m_weapon3, &m_weaponPercents}; }
    CWeaponRows WeaponRows() const {
        auto* self = const_cast<CEnc*>(this);
        return self->WeaponRows();
    }

    int m_nMinAppearing = 0;
    int m_nMaxAppearing = 0;
    int m_nTreasureGold = 0;
    CString m_strTreasureText;
    CString m_strName;
    CObArray m_leaders; // of CLeader, owned
    CObArray m_items;   // of CItem, owned
    CStringArray m_traps;
    CStringArray m_weapon1;
    CStringArray m_weapon2;
    CStringArray m_weapon3;
    CStringArray m_monsters;
    CDWordArray m_weaponPercents;
    std::array<int, 26> m_letterCounts{};
    // Whether the last read cut a value to its dialog's range.
    bool m_bValuesHeld = false;
};

// The entries of a list of a record, typed.
template <class T> T& EntryAt(const CObArray& list, int index) {
    return *static_cast<T*>(list[index]);
}
