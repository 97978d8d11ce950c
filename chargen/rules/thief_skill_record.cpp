#include "chargen/rules/thief_skill_record.h"

#include "records/char_record.h"

namespace chargen {

namespace {

using Getter = int (CCharRecord::*)() const;
using Setter = void (CCharRecord::*)(int);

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

SkillValues RecordedThiefSkills(const CCharRecord& record) {
    SkillValues values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = (record.*kCurrentGet[i])();
    return values;
}

void StoreThiefSkills(CCharRecord& record, const SkillValues& current) {
    for (std::size_t i = 0; i < current.size(); ++i)
        (record.*kCurrentSet[i])(current[i]);
}

void StoreBaseThiefSkills(CCharRecord& record, const SkillValues& base) {
    for (std::size_t i = 0; i < base.size(); ++i)
        (record.*kBaseSet[i])(base[i]);
}

} // namespace chargen
