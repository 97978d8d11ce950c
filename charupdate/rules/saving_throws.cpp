/*
 * Starts every save at a poor placeholder, works in the table row of each class group held, or of
 * a single group, and finally takes the racial bonus off two of the five saves.
 */
#include "charupdate/rules/saving_throws.h"

using namespace chargen;

namespace charupdate {

SavingThrows CharacterSavingThrows(const SaveBasis& basis) {
    SavingThrows saves{99, 99, 99, 99, 99};
    int* const each[5] = {&saves.paralyzation, &saves.rodStaffWand, &saves.petrification,
                          &saves.breathWeapon, &saves.spell};
    if (basis.newestClassOnly < 0) {
        for (ClassGroup g : {kWizardGroup, kWarriorGroup, kRogueGroup, kPriestGroup}) {
            if (basis.groups[g])
                saves = BetterSaves(saves, GroupSaves(g, basis.levels[g]));
        }
        if (basis.paladin) {
            for (int* save : each)
                *save -= 2;
        }
    } else {
        const ClassGroup g = GroupOf(basis.newestClassOnly);
        if (basis.groups[g])
            saves = GroupSaves(g, basis.levels[g]);
    }
    // This runs on both paths above; a negative race skips the look-up and counts as 0.
    const int racial = basis.race >= 0 ? RacialSaveBonus(basis.race, basis.constitution) : 0;
    saves.rodStaffWand -= racial;
    saves.spell -= racial;
    return saves;
}

} // namespace charupdate
