#include "encounters/engine/hit_point_tally.h"

#include <cstdio>
#include <cstdlib>

void CHitPointTally::Clear() {
    if (m_empty)
        return;
    m_low.fill(0);
    m_high.clear();
    m_empty = true;
}

void CHitPointTally::Count(int hitPoints) {
    if (hitPoints < 0)
        hitPoints = 0;
    if (hitPoints < static_cast<int>(m_low.size()))
        ++m_low[static_cast<std::size_t>(hitPoints)];
    else
        ++m_high[hitPoints];
    m_empty = false;
}

int CHitPointTally::RollAndCount(int hitDice, int bonus) {
    long long hitPoints = bonus;
    for (int die = 0; die < hitDice; ++die)
        hitPoints += std::rand() % 8 + 1;
    const int value = hitPoints < 0            ? 0
                      : hitPoints > 0x7FFFFFFF ? 0x7FFFFFFF
                                               : static_cast<int>(hitPoints);
    Count(value);
    return value;
}

CString CHitPointTally::Format() const {
    CString text;
    if (m_empty)
        return text;
    char part[64];
    for (std::size_t h = 0; h < m_low.size(); ++h) {
        if (m_low[h] == 0)
            continue;
        std::snprintf(part, sizeof part, " %lldx%zuhp,", static_cast<long long>(m_low[h]), h);
        text += part;
    }
    for (const auto& [h, count] : m_high) {
        std::snprintf(part, sizeof part, " %lldx%dhp,", static_cast<long long>(count), h);
        text += part;
    }
    return text;
}

CString FormatHitPoints(const CHitPointTally& tally) {
    return tally.Format();
}
