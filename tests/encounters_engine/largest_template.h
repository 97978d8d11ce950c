#pragma once
// The largest encounter template the dialogs and the reading of a template
// allow: ten million of one monster, five leaders of ten million each of a
// thousand hit dice and the highest level, experience and gold, each rolled
// per monster, five items rolled per monster at their most, and every
// treasure letter at the treasure engine's most. The tests and the
// benchmark of generation and printing build it here; ReadBack reads a
// template back as its file would give it.

#include "encounters/engine/enc_template.h"
#include "encounters/engine/entry_ranges.h"
#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "treasure/engine/treasure_engine.h"

// Fills `largest` (empty) with the template of `monster`; the leaders and
// items bear the names given.
inline void FillLargestTemplate(CEnc& largest, const CString& name, const CString& monster,
                                const CString& leaderName = CString(),
                                const CString& itemName = CString()) {
    using namespace encounters;
    largest.m_strName = name;
    largest.m_monsters.Add(monster);
    largest.m_nMinAppearing = largest.m_nMaxAppearing = kMaxAppearingHigh;
    for (std::size_t letter = 0; letter < largest.m_letterCounts.size(); ++letter)
        largest.m_letterCounts[letter] = CTreasureEngine::MostRollsOf(static_cast<int>(letter) + 1);
    for (int i = 0; i < 5; ++i) {
        auto* leader = new CLeader;
        leader->m_strName = leaderName;
        leader->m_strMonsterType = monster;
        leader->m_nMinAppearing = leader->m_nMaxAppearing = kLeaderAppearingHigh;
        leader->m_nPerMonsters = 1;
        leader->m_nHitDice = kHitDiceHigh;
        leader->m_nHitDiceBonus = kHitDiceBonusHigh;
        leader->m_nLevelFrom1 = leader->m_nLevelTo1 = kLevelHigh;
        leader->m_nXp = kLeaderXpHigh;
        leader->m_nTreasureGold = kLeaderGoldHigh;
        largest.m_leaders.Add(leader);
        auto* item = new CItem;
        item->m_strName = itemName;
        item->m_nPercent = kPercentHigh;
        item->m_nPerMonsters = 1;
        item->m_nNumber = item->m_nMaxNumber = kItemNumberHigh;
        largest.m_items.Add(item);
    }
}

// `read` (empty) as `written` reads back from its file's stream.
inline void ReadBack(CEnc& written, CEnc& read) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        written.Serialize(ar);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    read.Serialize(ar);
}
