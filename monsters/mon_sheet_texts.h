#pragma once
// Texts of a monster record as the sheets print them: the movement line
// ("On Land:12  Flying:9  ..." with each rate that is not 0 and the flying
// manoeuvrability class when the monster flies) and the names of the
// special attack flags 0 to 17 and special defense flags 20 to 25. The
// monster sheet, the encounter sheet and the sample catalogue share them.

#include "monsters/mon_record.h"

CString MonsterMovementText(const CMon& mon);
// The name of special-ability flag `flag`; nullptr for a flag without one.
const char* SpecialAbilityName(int flag);
