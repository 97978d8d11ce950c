/*
 * Stores, loads and copies a saved encounter together with its leader, item and monster entries.
 * CUsrEnc owns the objects in those three arrays: loading and CopyFrom create them, and the
 * destructor deletes them. Loading replaces the entries held before, while CopyFrom adds to them,
 * so a copy matches its source only if the target starts without entries. SeedEncounterRandom
 * stands apart and prepares the random generator from the clock.
 */
#include "encounters/engine/usr_enc.h"

#include "platform/core/datetime.h"
#include "platform/core/random.h"
#include "platform/core/time_of_day.h"

// Leaders and monsters are written as objects inside an encounter's lists, so their classes carry
// a schema number. CUsrEnc is the document itself and is registered without one.
const CRuntimeClass CUsrLeader::runtimeClass =
    CRuntimeClass::Serial<CUsrLeader>("CUsrLeader", CUsrLeader::kSchema, &CObject::runtimeClass);
const CRuntimeClass CUsrMon::runtimeClass =
    CRuntimeClass::Serial<CUsrMon>("CUsrMon", CUsrMon::kSchema, &CObject::runtimeClass);
const CRuntimeClass CUsrEnc::runtimeClass =
    CRuntimeClass::Dynamic<CUsrEnc>("CUsrEnc", &CDocument::runtimeClass);

// --- CUsrLeader ---

void CUsrLeader::Serialize(CArchive& ar) {
    // The two lists of fields must match one for one. Swapping two names in one branch alone would
    // load values into the wrong members or shift the rest of the stream.
    if (ar.IsStoring())
        ar << m_strName << m_nNumber << m_strMonsterType << m_strClass << m_nArmorClass << m_nThac0
           << m_nHitDice << m_nHitDiceBonus << m_nLevel << m_strDamage << m_strTreasureText
           << m_nTreasureGold << m_nXp << m_strHitPoints;
    else
        ar >> m_strName >> m_nNumber >> m_strMonsterType >> m_strClass >> m_nArmorClass >>
            m_nThac0 >> m_nHitDice >> m_nHitDiceBonus >> m_nLevel >> m_strDamage >>
            m_strTreasureText >> m_nTreasureGold >> m_nXp >> m_strHitPoints;
    // These calls handle both directions, so they stand after the branches; their order is part of
    // the file format too.
    m_weapons.Serialize(ar);
    m_armor.Serialize(ar);
    m_equipment.Serialize(ar);
    m_spells.Serialize(ar);
}

void CUsrLeader::CopyFrom(const CUsrLeader& src) {
    m_strHitPoints = src.m_strHitPoints;
    m_nTreasureGold = src.m_nTreasureGold;
    m_strTreasureText = src.m_strTreasureText;
    m_strDamage = src.m_strDamage;
    m_nLevel = src.m_nLevel;
    m_nHitDiceBonus = src.m_nHitDiceBonus;
    m_nHitDice = src.m_nHitDice;
    m_nXp = src.m_nXp;
    m_nThac0 = src.m_nThac0;
    m_nArmorClass = src.m_nArmorClass;
    // Copy replaces what the target list held, so a leader that already has spells or gear does
    // not keep them.
    m_spells.Copy(src.m_spells);
    m_equipment.Copy(src.m_equipment);
    m_armor.Copy(src.m_armor);
    m_weapons.Copy(src.m_weapons);
    m_strClass = src.m_strClass;
    m_strMonsterType = src.m_strMonsterType;
    m_strName = src.m_strName;
    m_nNumber = src.m_nNumber;
}

// --- CUsrMon ---

void CUsrMon::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_nArmorClass << m_nNumber << m_nThac0 << m_strWeapons << m_strName << m_strHitPoints;
    else
        ar >> m_nArmorClass >> m_nNumber >> m_nThac0 >> m_strWeapons >> m_strName >> m_strHitPoints;
}

void CUsrMon::CopyFrom(const CUsrMon& src) {
    m_strHitPoints = src.m_strHitPoints;
    m_strName = src.m_strName;
    m_nArmorClass = src.m_nArmorClass;
    m_nNumber = src.m_nNumber;
    m_nThac0 = src.m_nThac0;
    m_strWeapons = src.m_strWeapons;
}

// --- CUsrEnc ---

CUsrEnc::~CUsrEnc() {
    // The arrays hold plain pointers and do not free the objects behind them, so the destructor
    // has to.
    DeleteObjects(m_leaders);
    DeleteObjects(m_items);
    DeleteObjects(m_monsters);
}

BOOL CUsrEnc::OnNewDocument() {
    return CDocument::OnNewDocument();
}

void CUsrEnc::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // m_nSpare2 goes before m_nSpare1 here, and the reading branch follows the same order.
        ar << m_strTitle << m_strMonsterName << m_strTreasureText << m_nSpare2 << m_nSpare1
           << m_nTreasureGold << m_strBundleName << m_strTemplateName;
        // The traps lie between the plain fields and the object lists, so this call is made inside
        // each branch and not once after them.
        m_traps.Serialize(ar);
        WriteObjectList(ar, m_leaders);
        WriteObjectList(ar, m_items);
        WriteObjectList(ar, m_monsters);
    } else {
        ar >> m_strTitle >> m_strMonsterName >> m_strTreasureText >> m_nSpare2 >> m_nSpare1 >>
            m_nTreasureGold >> m_strBundleName >> m_strTemplateName;
        m_traps.Serialize(ar);
        // An encounter opened twice must not keep the first file's entries.
        DeleteObjects(m_leaders);
        DeleteObjects(m_items);
        DeleteObjects(m_monsters);
        // The lists come back in the order they were written, leaders, items, monsters, each read
        // with the class its entries must have.
        ReadObjectList(ar, m_leaders, RUNTIME_CLASS(CUsrLeader));
        ReadObjectList(ar, m_items, RUNTIME_CLASS(CItem));
        ReadObjectList(ar, m_monsters, RUNTIME_CLASS(CUsrMon));
    }
    // Treasure and NPCs end the stream in both directions.
    m_treasure.Serialize(ar);
    m_npcs.Serialize(ar);
}

void CUsrEnc::CopyFrom(const CUsrEnc& src) {
    m_strTitle = src.m_strTitle;
    m_strMonsterName = src.m_strMonsterName;
    m_strTreasureText = src.m_strTreasureText;
    m_nSpare1 = src.m_nSpare1;
    m_nSpare2 = src.m_nSpare2;
    m_nTreasureGold = src.m_nTreasureGold;
    m_strTemplateName = src.m_strTemplateName;
    m_treasure.CopyFrom(src.m_treasure);
    m_strBundleName = src.m_strBundleName;
    // Append keeps the names already there: a target with 2 traps and a source with 3 ends up with
    // 5.
    m_traps.Append(src.m_traps);
    m_npcs.Append(src.m_npcs);
    // Each entry is copied into a new object. If both encounters held the same pointers, both
    // destructors would delete them.
    for (CObject* object : src.m_leaders) {
        auto* leader = new CUsrLeader;
        // The cast is unchecked, so m_leaders must hold nothing but CUsrLeader objects.
        leader->CopyFrom(*static_cast<const CUsrLeader*>(object));
        m_leaders.Add(leader);
    }
    for (CObject* object : src.m_items) {
        auto* item = new CItem;
        item->CopyFrom(*static_cast<const CItem*>(object));
        m_items.Add(item);
    }
    for (CObject* object : src.m_monsters) {
        auto* monster = new CUsrMon;
        monster->CopyFrom(*static_cast<const CUsrMon*>(object));
        m_monsters.Add(monster);
    }
}

void SeedEncounterRandom() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    const auto seconds = static_cast<unsigned int>(CTime::GetCurrentTime().GetTime());
    // The milliseconds let two starts within one second differ: second 5 at 250 ms gives 5250.
    // Real clock values exceed the range of unsigned int once multiplied, and unsigned arithmetic
    // wraps them around with a defined result.
    vyx::SeedRandom(seconds * 1000u + now.wMilliseconds);
}
