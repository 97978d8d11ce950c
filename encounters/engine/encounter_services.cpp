/*
 * Answers monster lookups from two separate caches, one for each store, and rolls treasure with a
 * single reused engine. Stores and engine are created on first use, and cached records live as
 * long as this object.
 */
#include "encounters/engine/encounter_services.h"

#include "monsters/mon_document.h"
#include "records/data_store.h"
#include "treasure/engine/built_in_texts.h"
#include "treasure/engine/treasure_engine.h"

namespace {

// Makes "orc " and "ORC" share one cache entry.
std::string Key(CString name) {
    name.Trim();
    name.MakeUpper();
    return name.str();
}

} // namespace

CEncounterServices::CEncounterServices() = default;
CEncounterServices::~CEncounterServices() = default;

const CMon* CEncounterServices::Find(Cache& cache, CMonFullRay& document, const CString& name,
                                     bool onlyWhenListed) {
    const std::string key = Key(name);
    if (auto found = cache.find(key); found != cache.end())
        return found->second.get();
    std::unique_ptr<CMon> record;
    const bool listed = !onlyWhenListed || document.GetFileList()->NameExists(name);
    if (listed && document.LoadByName(name)) {
        record = std::make_unique<CMon>();
        // The document is reused for later names, so the record is copied out of it.
        record->CopyFrom(document.m_mon);
    }
    // A miss is cached as null too, so a name that failed once is not searched for again by this
    // object.
    return (cache[key] = std::move(record)).get();
}

const CMon* CEncounterServices::FindMonster(const CString& name) {
    if (!m_catalogue)
        m_catalogue = std::make_unique<CMonFullRay>(FALSE);
    return Find(m_catalogueRecords, *m_catalogue, name, false);
}

const CMon* CEncounterServices::FindCustomMonster(const CString& name) {
    if (!m_custom)
        m_custom = std::make_unique<CMonFullRay>(TRUE);
    return Find(m_customRecords, *m_custom, name, true);
}

void CEncounterServices::RollTreasure(const std::array<int, 26>& counts, CTrea& result) {
    if (!m_engine) {
        m_engine = std::make_unique<CTreasureEngine>(BuiltInTreasureTexts());
        m_engine->OpenSubTables();
    }
    // The reused engine must be cleared before the new counts are set, and the record is copied
    // only after SyncRecord.
    m_engine->Clear();
    m_engine->m_runCounts = counts;
    m_engine->RollLetterCounts();
    m_engine->SyncRecord();
    result.CopyFrom(m_engine->m_trea);
}
