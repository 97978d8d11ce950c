// The generator's hit points, saving throws, ranger stealth and thief skills.
#include "npc/generator/npc_generator.h"

#include "chargen/rules/first_level_rules.h"
#include "chargen/rules/thief_skills.h"
#include "charupdate/rules/saving_throws.h"

#include <algorithm>

using namespace chargen;

namespace npc {

// --- hit points ---

int CNPCGenerator::GetConstitutionHpBonus(int con) const {
    // Takes the best adjustment among the classes, as warriors may get a different one for the
    // same constitution. Without classes the starting -10 comes back.
    int best = -10;
    for (int p = 0; p < m_nClassCount; ++p) {
        const int code = m_nClassCode[static_cast<std::size_t>(p)];
        best = std::max(best, ConstitutionHitAdjustment(con, GroupOf(code) == kWarriorGroup));
    }
    return best;
}

int CNPCGenerator::IsHitDieLevel(int level, int classCode) {
    // Class codes up to kDruid count as hit-die levels through 9, the others through 10.
    // RollHitPoints adds the constitution adjustment at these levels only.
    const int last = classCode <= kDruid ? 9 : 10;
    return level >= 1 && level <= last ? 1 : 0;
}

void CNPCGenerator::RollHitPoints() {
    // Rolls only for entries that are still 0 and then sums the whole table afresh. Called again
    // after a rise in level, it thus keeps the points already rolled.
    const int bonus = GetConstitutionHpBonus(m_nCon);
    const int n = std::max(m_nClassCount, 1);
    int highestBefore = 0; // of the classes before the slot (a dual class's later classes)
    for (int s = 0; s < m_nClassCount; ++s) {
        const int code = m_nClassCode[static_cast<std::size_t>(s)];
        // Keeps the level within the table, whose last usable index is kLevelEntries - 1.
        const int level = std::clamp(Level(s + 1), 0, kLevelEntries - 1);
        for (int l = 1; l <= level; ++l) {
            int& entry = m_nLevelHitPoints[s][l];
            if (entry != 0)
                continue;
            ++m_nLevelHitPointsCount[static_cast<std::size_t>(s)];
            int roll = RollHitDie(GroupOf(code), l);
            const bool hitDie = IsHitDieLevel(l, code) != 0;
            if (!m_bDualClass) {
                // Roll and bonus are divided separately, each dropping its fraction. With two
                // classes, a roll of 7 and a bonus of 3 give 3 + 1 = 4 points. The outer max
                // grants at least 1 even when the bonus is negative.
                roll = std::max(roll / n, 1);
                // A class that is not combined with another has n = 1 and so gets roll and bonus
                // whole.
                entry = std::max(roll + (hitDie ? bonus / n : 0), 1);
            } else if (s > 0 && l <= highestBefore) {
                entry = 0; // the earlier classes already gave these levels
            } else {
                // A dual class advances in one class at a time, so its roll is not divided and
                // takes that class's own adjustment, not the best of all.
                const int own =
                    hitDie ? ConstitutionHitAdjustment(m_nCon, GroupOf(code) == kWarriorGroup) : 0;
                entry = std::max(roll + own, 1);
            }
        }
        // Raised only after the slot is done, so levels are compared with earlier classes alone.
        // With levels 5 and then 7, the second class adds points for levels 6 and 7 only.
        highestBefore = std::max(highestBefore, level);
    }
    m_nHitPoints = 0;
    for (int s = 0; s < m_nClassCount; ++s) {
        const int level = std::clamp(Level(s + 1), 0, kLevelEntries - 1);
        for (int l = 1; l <= level; ++l)
            m_nHitPoints += m_nLevelHitPoints[s][l];
    }
}

// --- saves and ranger stealth ---

void CNPCGenerator::RollRangerStealth() {
    const RangerSkills skills = RangerSkillsAt(m_nRangerLevel, m_nRace, m_nDex);
    m_nRangerMoveSilently = skills.moveSilently;
    m_nRangerHideInShadows = skills.hideInShadows;
}

void CNPCGenerator::ComputeSavingThrows() {
    // As the update sheet's first page counts them, which the NPC passes.
    charupdate::SaveBasis basis;
    basis.groups = {m_bWarriorGroup, m_bPriestGroup, m_bRogueGroup, m_bWizardGroup};
    basis.levels = {m_nWarriorLevel, m_nPriestLevel, m_nRogueLevel, m_nWizardLevel};
    basis.paladin = m_bHasClass[kPaladin] != 0;
    if (m_bDualClass && m_nClassCount >= 2) {
        bool newestAhead = true;
        // The newest class must be strictly above every earlier one. Levels 5 and 6 leave the
        // basis unrestricted; 5 and 5, or 5 and 3, limit the saves to the newest class.
        for (int k = 1; k < m_nClassCount; ++k)
            newestAhead = newestAhead && LastClassLevel() > Level(k);
        if (!newestAhead)
            basis.newestClassOnly = m_nClassCode[static_cast<std::size_t>(m_nClassCount - 1)];
    }
    basis.race = m_nRace;
    basis.constitution = m_nCon;
    const SavingThrows saves = charupdate::CharacterSavingThrows(basis);
    // Saves are never stored below 0, whatever the adjustments leave.
    m_nSaveParalyzation = std::max(saves.paralyzation, 0);
    m_nSaveRodStaffWand = std::max(saves.rodStaffWand, 0);
    m_nSavePetrification = std::max(saves.petrification, 0);
    m_nSaveBreathWeapon = std::max(saves.breathWeapon, 0);
    m_nSaveSpell = std::max(saves.spell, 0);
}

// --- thief and bard skills ---

void CNPCGenerator::SpreadSkillPoints(std::initializer_list<int> skills, int points) {
    // Deals the points out in steps of 5, round after round in the order of the list, so earlier
    // skills gain first. With four skills and 35 points, the first three gain 10 and the last 5. A
    // rest below 5 is dropped.
    while (points >= 5) {
        bool gained = false;
        for (int skill : skills) {
            int& value = m_nThiefSkill[static_cast<std::size_t>(skill)];
            // The points are tested again because they can run out within a round. A skill below
            // 95 may still take a full step, so 94 ends at 99.
            if (value < 95 && points >= 5) {
                value += 5;
                points -= 5;
                gained = true;
            }
        }
        // When every listed skill has reached 95, points would remain forever; a round without
        // gain ends the loop.
        if (!gained)
            break;
    }
}

void CNPCGenerator::RollThiefSkills() {
    m_nThiefSkill = {};
    const bool thief = m_bHasClass[kThief] != 0, bard = m_bHasClass[kBard] != 0;
    if (thief) {
        ThiefSkillPoints bases;
        bases.SetCharacter(m_nRace, m_nDex, true, false);
        bases.ComputeBases();
        m_nThiefSkill = bases.Base();
        // The pool is 30 points a level and 30 more. Level 1 has 60, which is twelve steps: the
        // first four skills gain 10 and the other four 5, if none reaches the limit.
        SpreadSkillPoints({kPickPockets, kOpenLocks, kFindRemoveTraps, kMoveSilently,
                           kHideInShadows, kDetectNoise, kClimbWalls, kReadLanguages},
                          30 * (m_nRogueLevel + 1));
    }
    if (bard) {
        ThiefSkillPoints bases;
        bases.SetCharacter(m_nRace, m_nDex, false, true);
        bases.ComputeBases();
        for (int skill = 0; skill < kThiefSkillCount; ++skill) {
            // Only bard skills receive a base; the other entries keep what they held. At level 3
            // the pool is 50, so the first two skills gain 15 and the other two 10.
            if (IsBardSkill(skill))
                m_nThiefSkill[static_cast<std::size_t>(skill)] =
                    bases.Base()[static_cast<std::size_t>(skill)];
        }
        // The update sheet's bard pool: 15 points a level and 5 more.
        SpreadSkillPoints({kPickPockets, kDetectNoise, kClimbWalls, kReadLanguages},
                          15 * m_nRogueLevel + 5);
    }
}

} // namespace npc
