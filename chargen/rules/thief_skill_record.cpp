/*
 * Copies the eight thief percentages between the character record, which has a separate getter and
 * setter for each skill, and the indexed arrays the rules work with. Three tables of member
 * pointers hold the accessors in skill order, and the functions walk them by index. Current and
 * base values go through different setters, so storing one set needs its own call beside the
 * other.
 */
#include "chargen/rules/thief_skill_record.h"

#include "records/char_record.h"

namespace chargen {

namespace {

using Getter = int (CCharRecord::*)() const;
using Setter = void (CCharRecord::*)(int);

// An entry's position is its ThiefSkill number, and the compiler checks no more than the
// signature: two swapped entries would read one skill as another. Index 3, kMoveSilently, must
// reach GetMoveSilently here and the matching setters in the two tables below.
constexpr Getter kCurrentGet[kThiefSkillCount] = {
    &CCharRecord::GetPickPockets,  &CCharRecord::GetOpenLocks,     &CCharRecord::GetFindRemoveTraps,
    &CCharRecord::GetMoveSilently, &CCharRecord::GetHideInShadows, &CCharRecord::GetDetectNoise,
    &CCharRecord::GetClimbWalls,   &CCharRecord::GetReadLanguages};
constexpr Setter kCurrentSet[kThiefSkillCount] = {
    &CCharRecord::SetPickPockets,  &CCharRecord::SetOpenLocks,     &CCharRecord::SetFindRemoveTraps,
    &CCharRecord::SetMoveSilently, &CCharRecord::SetHideInShadows, &CCharRecord::SetDetectNoise,
    &CCharRecord::SetClimbWalls,   &CCharRecord::SetReadLanguages};
constexpr Setter kBaseSet[kThiefSkillCount] = {
    &CCharRecord::SetBasePickPockets,     &CCharRecord::SetBaseOpenLocks,
    &CCharRecord::SetBaseFindRemoveTraps, &CCharRecord::SetBaseMoveSilently,
    &CCharRecord::SetBaseHideInShadows,   &CCharRecord::SetBaseDetectNoise,
    &CCharRecord::SetBaseClimbWalls,      &CCharRecord::SetBaseReadLanguages};

} // namespace

// Each member pointer is taken from its table before the call: g++ 12 with
// -fsanitize=undefined miscompiles a call through an indexed array of
// member-function pointers (the index is read uninitialized).

SkillValues RecordedThiefSkills(const CCharRecord& record) {
    SkillValues values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Getter get = kCurrentGet[i];
        values[i] = (record.*get)();
    }
    return values;
}

void StoreThiefSkills(CCharRecord& record, const SkillValues& current) {
    for (std::size_t i = 0; i < current.size(); ++i) {
        const Setter set = kCurrentSet[i];
        (record.*set)(current[i]);
    }
}

void StoreBaseThiefSkills(CCharRecord& record, const SkillValues& base) {
    for (std::size_t i = 0; i < base.size(); ++i) {
        const Setter set = kBaseSet[i];
        (record.*set)(base[i]);
    }
}

} // namespace chargen
