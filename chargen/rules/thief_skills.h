#pragma once
// The thief skills of a new rogue: base values from race and Dexterity, the
// class's pool of discretionary points with its opening distribution, the
// caps, and the recount that keeps the points spent within the pool while
// the player moves them with spin buttons one point at a time.

#include <array>

namespace chargen {

// In the order the skill page and the character record keep them.
enum ThiefSkill {
    kPickPockets,
    kOpenLocks,
    kFindRemoveTraps,
    kMoveSilently,
    kHideInShadows,
    kDetectNoise,
    kClimbWalls,
    kReadLanguages
};
inline constexpr int kThiefSkillCount = 8;
using SkillValues = std::array<int, kThiefSkillCount>;

const char* ThiefSkillName(int skill);
// The four skills a bard has too.
bool IsBardSkill(int skill);
// Race 0 to 5, Dexterity 0 to 19 (indices clamp).
int ThiefSkillRaceAdjustment(int race, int skill);
int ThiefSkillDexterityAdjustment(int dexterity, int skill);

// A spin button's range.
struct SkillRange {
    int low = 0, high = 0;
    bool operator==(const SkillRange&) const = default;
};

class ThiefSkillPoints {
public:
    // Sets the character; for neither thief nor bard every value stays 0.
    void SetCharacter(int race, int dexterity, bool thief, bool bard);
    // Base values from race and Dexterity. A bard's four thief-only bases are 0.
    void ComputeBases();
    // The opening distribution: the whole pool spent (60 for a thief, 20 for
    // a bard), then the spin ranges set and opened.
    void Distribute();
    // Takes a stored distribution (a return to the page), clamped to each
    // skill's floor and cap, and recounts.
    void Restore(const SkillValues& current);
    // Every value back to its base, the whole pool left, the ranges open.
    void Reset();
    // One spin click on a skill: the value moves by `delta` within the
    // skill's range, then the points are recounted. False when the value
    // is as before (out of range, or taken back for want of points).
    bool Step(int skill, int delta);

    bool Thief() const { return m_thief; }
    bool Bard() const { return m_bard; }
    int Pool() const;
    int Bonus() const; // a cap lies this far above the base
    const SkillValues& Base() const { return m_base; }
    const SkillValues& Current() const { return m_current; }
    const SkillValues& Floor() const { return m_floor; }
    const SkillValues& Cap() const { return m_cap; }
    const SkillRange& Range(int skill) const;
    int PointsLeft() const { return m_pointsLeft; }
    int LastChanged() const { return m_lastChanged; }

private:
    void SetFloorsAndCaps();
    void Recount();
    void Freeze();
    void Open();
    bool ThiefOnlyOfBard(int skill) const { return m_bard && !IsBardSkill(skill); }

    int m_race = 0, m_dexterity = 0;
    bool m_thief = false, m_bard = false;
    SkillValues m_base{}, m_current{}, m_floor{}, m_cap{};
    std::array<SkillRange, kThiefSkillCount> m_range{};
    int m_pointsLeft = 0;
    int m_lastChanged = kPickPockets;
};

} // namespace chargen
