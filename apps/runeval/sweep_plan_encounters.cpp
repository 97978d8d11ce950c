/*
 * Supplies the buttons the diagnostic walk presses in the encounter generator's dialogs, each a
 * pair of dialog and control id, as the list that RunevalSweepPresses starts from and appends its
 * own presses to.
 */
#include "apps/runeval/sweep_plan.h"
#include "encounters/encounter_dlg.h"
#include "encounters/encounter_ids.h"

std::vector<vyx::SweepPress> EncounterSweepPresses() {
    // Taking any type lets plain integers and enumerators, scoped ones included, become int alike,
    // with no narrowing inside the braces below.
    const auto control = [](auto id) { return static_cast<int>(id); };
    return {
        // The encounter generator's first encounter and a new table, with
        // the windows each opens.
        {IDD_ENC_GENERATOR, control(IDC_ENC_SAVED)},
        {IDD_ENC_GENERATOR, control(IDC_ENC_NEW_ENCOUNTER)},
        {IDD_ENC_GENERATOR, control(IDC_ENC_NEW_TABLE)},
        {IDD_ENCOUNTER, control(IDC_ENCDLG_ADD_MONSTER)},
        {IDD_ENCOUNTER, control(IDC_ENCDLG_ADD_LEADER)},
        {IDD_ENCOUNTER, control(IDC_ENCDLG_ADD_ITEM)},
        {IDD_ENCOUNTER, control(IDC_ENCDLG_TRAPS_BUTTON)},
        {IDD_ENCOUNTER, control(IDC_ENCDLG_VIEW_TREASURE)},
        {IDD_TRAPS_LIST, control(IDC_TRAPS_NEW)},
        {IDD_ENC_TABLE, control(IDC_TABLE_HIT_DICE)},
        {IDD_ENC_TABLE, control(IDC_TABLE_TERRAIN)},
        {IDD_ENC_TABLE, control(IDC_TABLE_ACTIVITY)},
        {IDD_ENC_TABLE, control(IDC_TABLE_USE_MONSTER)},
    };
}
