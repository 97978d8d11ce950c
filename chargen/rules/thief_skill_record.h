#pragma once
// The thief skills as the character record keeps them: eight current and
// eight base percentages, in the skill page's order.

#include "chargen/rules/thief_skills.h"

class CCharRecord;

namespace chargen {

SkillValues RecordedThiefSkills(const CCharRecord& record);
void StoreThiefSkills(CCharRecord& record, const SkillValues& current);
void StoreBaseThiefSkills(CCharRecord& record, const SkillValues& base);

} // namespace chargen
