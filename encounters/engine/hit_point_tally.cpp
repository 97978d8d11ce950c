#include "encounters/engine/hit_point_tally.h"

#include "encounters/engine/entry_ranges.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

void CHitPointTally::Clear() {
    if (m_empty)
        return;
    m_low.fill(0);
    m_high.clear();
    m_empty = true;
}

void CHitPointTally::Count(int hitPoints, std::int64_t creatures) {
    if (creatures <= 0)
        return;
    if (hitPoints < 0)
        hitPoints = 0;
    if (hitPoints < static_cast<int>(m_low.size()))
        m_low[static_cast<std::size_t>(hitPoints)] += creatures;
    else
        m_high[hitPoints] += creatures;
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

void CHitPointTally::RollGroup(long long count, int hitDice, int bonus) {
    hitDice = std::clamp(hitDice, 0, encounters::kHitDiceHigh);
    if (count <= 0)
        return;
    if (count * std::max(hitDice, 1) <= kDiceRolledOneByOne) {
        for (long long i = 0; i < count; ++i)
            RollAndCount(hitDice, bonus);
        return;
    }
    DrawGroupFromOdds(count, hitDice, bonus);
}

namespace {

// The odds of each total of `hitDice` d8 (from the lowest, hitDice). Kept
// for the hit dice asked last: an encounter's entries and leaders mostly
// share a few, and a thousand dice take a while to work out.
const std::vector<double>& TotalOdds(int hitDice) {
    thread_local std::map<int, std::vector<double>> kept;
    if (auto found = kept.find(hitDice); found != kept.end())
        return found->second;
    if (kept.size() >= 8)
        kept.clear();
    std::vector<double> odds = {1.0};
    for (int die = 0; die < hitDice; ++die) {
        std::vector<double> next(odds.size() + 7, 0.0);
        for (std::size_t sum = 0; sum < odds.size(); ++sum)
            for (int face = 0; face < 8; ++face)
                next[sum + static_cast<std::size_t>(face)] += odds[sum] / 8.0;
        odds = std::move(next);
    }
    return kept[hitDice] = std::move(odds);
}

} // namespace

// Total by total, how many of the creatures not yet placed reach it: a
// binomial draw over what is left. The draws come from a generator seeded
// by two rand() draws, so one seed of rand() still gives one encounter.
void CHitPointTally::DrawGroupFromOdds(long long count, int hitDice, int bonus) {
    const std::vector<double>& odds = TotalOdds(hitDice);
    const unsigned seed =
        static_cast<unsigned>(std::rand()) << 15 | static_cast<unsigned>(std::rand());
    std::mt19937_64 generator(seed);
    long long left = count;
    double oddsLeft = 1.0;
    for (std::size_t step = 0; step < odds.size() && left > 0; ++step) {
        long long reached = left;
        if (step + 1 < odds.size() && oddsLeft > 0.0) {
            const double p = std::clamp(odds[step] / oddsLeft, 0.0, 1.0);
            reached = std::binomial_distribution<long long>(left, p)(generator);
        }
        oddsLeft -= odds[step];
        const long long total =
            static_cast<long long>(hitDice) + static_cast<long long>(step) + bonus;
        Count(static_cast<int>(std::clamp<long long>(total, 0, INT_MAX)), reached);
        left -= reached;
    }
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
