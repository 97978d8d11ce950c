/*
 * Moves a monster between memory, file and copy through one member list. ForEachMember hands a
 * pointer to each listed member to a visitor: the one from Serialize calls Exchange, which stores
 * or loads by the archive's direction, and the one from CopyFrom calls Assign. A member missing
 * from the list is neither saved nor copied, and a changed order changes the file format.
 */
#include "monsters/mon_record.h"

#include <algorithm>
#include <type_traits>

const CRuntimeClass CMon::runtimeClass =
    CRuntimeClass::Serial<CMon>("CMon", CMon::kSchema, &CObject::runtimeClass);

namespace {

template <class T> void Exchange(CArchive& ar, T& value) {
    // Arrays go element by element with no count before them, so their lengths are part of the
    // file format too.
    if constexpr (std::is_array_v<T>) {
        for (auto& element : value)
            Exchange(ar, element);
    } else if constexpr (std::is_same_v<T, CMonAttackGroup>) {
        value.Serialize(ar);
    } else if constexpr (std::is_same_v<T, CStringArray>) {
        value.Serialize(ar);
    } else if (ar.IsStoring()) {
        ar << value;
    } else {
        ar >> value;
    }
}

// An array of attack groups is copied through the groups' implicit assignment, description
// included.
template <class T> void Assign(T& target, const T& source) {
    if constexpr (std::is_array_v<T>) {
        std::copy(std::begin(source), std::end(source), std::begin(target));
    } else if constexpr (std::is_same_v<T, CStringArray>) {
        // Sized first, then element by element: nothing shared afterwards.
        target.SetSize(source.GetSize());
        for (int i = 0; i < source.GetSize(); ++i)
            target[i] = source[i];
    } else {
        target = source;
    }
}

} // namespace

void CMonAttackGroup::Serialize(CArchive& ar) {
    Exchange(ar, nDice);
    Exchange(ar, nSides);
    Exchange(ar, nBonus);
    Exchange(ar, nFewest);
    Exchange(ar, nGreatest);
    Exchange(ar, strDescription);
}

// Groups 3 to 9 keep the struct's defaults: zeros and the description "Dam".
CMon::CMon() {
    m_attacks[0] = {1, 6, 2, 4, 7, "Dam Desc 1"};
    m_attacks[1] = {2, 4, 3, 1, 1, "Dam Desc 2"};
    m_attacks[2] = {1, 3, 0, 2, 2, "Dam Desc 3"};
}

// This is file order, not declaration order: m_nTerrain is declared first but stored near the end.
template <class Visitor> void CMon::ForEachMember(Visitor&& visit) {
    visit(&CMon::m_nMonsterID);
    visit(&CMon::m_strName);
    visit(&CMon::m_strAppearance);
    visit(&CMon::m_nFrequency);
    visit(&CMon::m_strOrganization);
    visit(&CMon::m_strActivityCycle);
    visit(&CMon::m_strDiet);
    visit(&CMon::m_strIntelligence);
    visit(&CMon::m_nAppearingMin);
    visit(&CMon::m_nAppearingMax);
    visit(&CMon::m_nArmorClass);
    visit(&CMon::m_nMoveLand);
    visit(&CMon::m_strManeuverClass);
    visit(&CMon::m_nMoveFly);
    visit(&CMon::m_strSwimLabel);
    visit(&CMon::m_nMoveSwim);
    visit(&CMon::m_strBurrowLabel);
    visit(&CMon::m_nMoveBurrow);
    visit(&CMon::m_strClimbLabel);
    visit(&CMon::m_nMoveClimb);
    visit(&CMon::m_strWebLabel);
    visit(&CMon::m_nMoveWeb);
    visit(&CMon::m_nHitDice);
    visit(&CMon::m_nHitDiceBonus);
    visit(&CMon::m_strSpecialDamage);
    visit(&CMon::m_strSpecialAttacks);
    visit(&CMon::m_strSpecialDefenses);
    visit(&CMon::m_strMagicResistance);
    visit(&CMon::m_nMagicResistance);
    visit(&CMon::m_strSize);
    visit(&CMon::m_nMoraleHigh);
    visit(&CMon::m_nXP);
    visit(&CMon::m_nXPHigh);
    visit(&CMon::m_attacks);
    visit(&CMon::m_nTHAC0);
    visit(&CMon::m_nMoraleLow);
    visit(&CMon::m_nReserved);
    visit(&CMon::m_strAlignment);
    visit(&CMon::m_strDamageText);
    visit(&CMon::m_strHabitat);
    visit(&CMon::m_strEcology);
    visit(&CMon::m_strVariants);
    visit(&CMon::m_strBitmap);
    visit(&CMon::m_strSpare1);
    visit(&CMon::m_strSpare2);
    visit(&CMon::m_arrEncounters);
    visit(&CMon::m_nTerrain);
    visit(&CMon::m_nTreasure);
    visit(&CMon::m_nSpecialFlags);
}

void CMon::Serialize(CArchive& ar) {
    // A load writes straight into this record, so a read that raises midway leaves the earlier
    // members changed. A caller that needs all or nothing loads into a scratch record first.
    ForEachMember([&](auto member) { Exchange(ar, this->*member); });
}

void CMon::CopyFrom(const CMon& src) {
    // std::copy must not be given a target that starts inside its own source, as a self-copy would
    // do.
    if (&src == this)
        return;
    ForEachMember([&](auto member) { Assign(this->*member, src.*member); });
}

CString CMon::GetAttackDescription(int group) const {
    if (group < 0 || group >= kAttackGroupCount)
        return CString();
    return m_attacks[group].strDescription;
}
