/*
 * Holds monsters in two separate maps, standard and custom, which a test fills before it runs
 * generation. Lookups go through one normalized key, so case and outer spaces do not matter.
 * Treasure rolls use no dice: the letter counts are kept in call order for the test to inspect.
 */
#pragma once
// Generation's services over monsters of the test's own, with a treasure
// roll that only records the counts it was given.

#include "encounters/engine/encounter_services.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class FakeEncounterServices : public CEncounterServices {
public:
    CMon& Add(const char* name, int hitDice, int bonus = 0) {
        auto record = std::make_unique<CMon>();
        record->SetName(name);
        record->m_nHitDice = hitDice;
        record->m_nHitDiceBonus = bonus;
        record->m_nArmorClass = 6;
        record->m_nTHAC0 = 17;
        record->m_nXP = 65;
        // The reference is taken before the move and stays good as the map grows, since the record
        // lives on the heap. Adding the same name again destroys the earlier record.
        CMon& added = *record;
        m_monsters[Key(name)] = std::move(record);
        return added;
    }
    CMon& AddCustom(const char* name, int fewest, int most) {
        auto record = std::make_unique<CMon>();
        record->SetName(name);
        record->m_nAppearingMin = fewest;
        record->m_nAppearingMax = most;
        CMon& added = *record;
        m_custom[Key(name)] = std::move(record);
        return added;
    }

    const CMon* FindMonster(const CString& name) override { return Find(m_monsters, name); }
    const CMon* FindCustomMonster(const CString& name) override { return Find(m_custom, name); }
    void RollTreasure(const std::array<int, 26>& counts, CTrea& result) override {
        // The result is emptied first, so its single gold piece is all it holds.
        rolled.push_back(counts);
        CTrea empty;
        result.CopyFrom(empty);
        result.m_gold = 1;
    }

    std::vector<std::array<int, 26>> rolled;

private:
    using Records = std::map<std::string, std::unique_ptr<CMon>>;
    // Takes a copy to alter: " Ash Wolf " becomes "ASH WOLF".
    static std::string Key(CString name) {
        name.Trim();
        name.MakeUpper();
        return name.str();
    }
    static const CMon* Find(const Records& records, const CString& name) {
        auto found = records.find(Key(name));
        return found == records.end() ? nullptr : found->second.get();
    }
    Records m_monsters;
    Records m_custom;
};
