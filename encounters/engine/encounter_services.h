#pragma once
// What generation needs from outside the encounter records: monster records
// by name (the catalogue first, then the custom monsters), the question
// whether the custom store lists a name, and one treasure engine for the
// gathered treasure letters. It opens its stores and the engine when first
// asked and keeps every record it loaded, so a caller that generates many
// encounters (the benchmark, the data generator) builds one and reuses it;
// generation builds its own for a single call. Tests derive doubles.

#include "monsters/mon_record.h"
#include "treasure/engine/trea.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class CMonFullRay;
class CFileList;
class CTreasureEngine;

class CEncounterServices {
public:
    CEncounterServices();
    virtual ~CEncounterServices();
    CEncounterServices(const CEncounterServices&) = delete;
    CEncounterServices& operator=(const CEncounterServices&) = delete;

    // The record of the monster `name` (trimmed, any case): the catalogue's,
    // else the custom store's; nullptr when neither has it whole.
    virtual const CMon* FindMonster(const CString& name);
    // The custom store's record of `name` when that store lists the name;
    // nullptr otherwise.
    virtual const CMon* FindCustomMonster(const CString& name);
    // Rolls each treasure letter as often as `counts` says into `result`,
    // which starts empty.
    virtual void RollTreasure(const std::array<int, 26>& counts, CTrea& result);

private:
    using Cache = std::map<std::string, std::unique_ptr<CMon>>;
    const CMon* Find(Cache& cache, CMonFullRay& document, const CString& name, bool onlyWhenListed);

    std::unique_ptr<CMonFullRay> m_catalogue;
    std::unique_ptr<CMonFullRay> m_custom;
    std::unique_ptr<CTreasureEngine> m_engine;
    Cache m_catalogueRecords;
    Cache m_customRecords;
};
