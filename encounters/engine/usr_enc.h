#pragma once
// CUsrEnc: a saved encounter, one concrete encounter: the title, the monster
// entries with their numbers, weapons and hit points, the leaders, the items
// present, the trap names, the NPCs, the rolled treasure and an attached
// treasure bundle. Generation fills a new one from a template; the encounter
// dialog edits it; the generator dialog stores, copies and deletes it.
//
// A saved-encounter file is exactly the stream of CUsrEnc::Serialize; its
// first item is the title, the record's display name in its store.
//
// Neither the record nor generation seeds the random generator: the commands
// that build an encounter seed once from the whole clock
// (SeedEncounterRandom), so a seeded caller reproduces its rolls exactly.

#include "encounters/engine/enc_template.h"
#include "encounters/engine/hit_point_tally.h"
#include "treasure/engine/trea.h"

#include <array>

class CEncounterServices;
class CMon;

class CUsrLeader : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 90;

    CUsrLeader() = default;
    CUsrLeader(const CUsrLeader&) = delete;
    CUsrLeader& operator=(const CUsrLeader&) = delete;
    ~CUsrLeader() override = default;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CUsrLeader& src);

    CString m_strHitPoints;
    int m_nTreasureGold = 0;
    CString m_strTreasureText;
    CString m_strDamage;
    int m_nLevel = 0;
    int m_nHitDiceBonus = 0;
    int m_nHitDice = 0;
    int m_nXp = 0;
    int m_nThac0 = 0;
    int m_nArmorClass = 0;
    CStringArray m_spells;
    CStringArray m_equipment;
    CStringArray m_armor;
    CStringArray m_weapons; // the picked row's weapons, 0 to 3
    CString m_strClass;
    CString m_strMonsterType;
    CString m_strName;
    int m_nNumber = 0;
};

class CUsrMon : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 90;

    CUsrMon() = default;
    CUsrMon(const CUsrMon&) = delete;
    CUsrMon& operator=(const CUsrMon&) = delete;
    ~CUsrMon() override = default;

    void Serialize(CArchive& ar) override;
    void CopyFrom(const CUsrMon& src);

    CString m_strHitPoints;
    CString m_strName = "Name";
    int m_nArmorClass = 0;
    int m_nNumber = 0;
    int m_nThac0 = 0;
    CString m_strWeapons = "No Weapon";
};

class CUsrEnc : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr const char* kCustomTemplate = "CUSTOM";

    CUsrEnc() = default;
    CUsrEnc(const CUsrEnc&) = delete;
    CUsrEnc& operator=(const CUsrEnc&) = delete;
    ~CUsrEnc() override;

    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
    // Appends a deep copy of `src` (not its work fields) to this new encounter.
    void CopyFrom(const CUsrEnc& src);

    // Generation from a template. Each step draws from rand() in a fixed
    // order; a call without services builds its own for that call.
    void Generate(const CEnc& encounter);
    void Generate(const CEnc& encounter, CEncounterServices& services);
    // The monsters generated (0 when the template names none or its monster
    // cannot be loaded).
    int GenerateMonsters(const CEnc& encounter, CEncounterServices& services);
    // `monsters` plus the leaders generated.
    int GenerateLeaders(const CEnc& encounter, int monsters, CEncounterServices& services);
    void GenerateItems(const CEnc& encounter, int total);
    void GenerateTreasure();
    void GenerateTreasure(CEncounterServices& services);
    // The text of a template's weapon row: "a", "a and b" or "a, b and c".
    static CString FormatWeaponText(const CEnc& encounter, int row);
    // 0 to 3 weapons of one of a leader's rows, picked by a 1-99 draw.
    static void PickLeaderWeapons(const CLeader& leader, CStringArray& weapons);
    // The hit points text of the current tally.
    CString FormatHitPoints() const { return ::FormatHitPoints(m_hitPointTally); }
    // TRUE when the lower-case name holds "dragon,".
    static bool MarksDragon(const CString& name);

    CString m_strTemplateName;
    CHitPointTally m_hitPointTally; // work area of generation; not stored
    CString m_strBundleName;
    int m_bHasDragon = 0; // work flag of generation; not stored
    CString m_strMonsterName = "Monster Name";
    int m_nSpare1 = 0;
    int m_nSpare2 = 0;
    int m_nTreasureGold = 0;
    CString m_strTreasureText;
    CString m_strTitle;
    CObArray m_leaders;  // of CUsrLeader, owned
    CObArray m_items;    // of CItem, owned
    CObArray m_monsters; // of CUsrMon, owned
    CStringArray m_traps;
    CStringArray m_npcs;
    CTrea m_treasure;
    // Treasure letters gathered by generation (not stored); the encounter
    // dialog's new-treasure command rolls them again.
    std::array<int, 26> m_letterCounts{};

private:
    // Adds `times` x `counts` to the letter counts, each held at 2147483647.
    void AddLetterCounts(const int* counts, long long times);
    void BuildMonsterEntries(const CEnc& encounter, const CMon& record, int count);
};

// Seeds the random generator once from the whole clock (seconds and
// milliseconds), for the commands that build an encounter or a table.
void SeedEncounterRandom();
