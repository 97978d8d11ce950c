#include "apps/runeval/sweep_plan.h"

#include "chargen/combination_page.h"
#include "chargen/manage_multiples_dialog.h"
#include "chargen/rules/combinations.h"
#include "charupdate/new_abilities_dialog.h"
#include "charupdate/priest_page.h"
#include "charupdate/rules/new_abilities.h"
#include "charupdate/rules/priest_page_layout.h"
#include "charupdate/rules/upd_spell_layout.h"
#include "charupdate/spell_page.h"
#include "dice/roll_tables_dialog.h"
#include "library/char_files_dlg.h"
#include "library/cid_files_dlg.h"
#include "library/custom_spell_dlg.h"
#include "library/spell_books_dlg.h"
#include "monsters/dialogs/monster_dialog_ids.h"
#include "shell/main_frame.h"
#include "shell/main_screen_layout.h"
#include "treasure/bundle_dlgs.h"
#include "treasure/custom_item_editor_dlg.h"
#include "treasure/custom_treasure_item_dlg.h"

#include <set>

std::vector<vyx::AllowedOverlap> RunevalSweepOverlaps() {
    return {
        // The name page's level and hit-point slashes over the digit cells
        // beside them, the spell book's outcome picture over the lower edge
        // of the book's list.
        {"template 136", 0, 0},
        {"template 197", 0, 1186},
        // The climate chooser's OK and Cancel gems, 27 pixels high, stand 26
        // apart: their round faces do not meet.
        {"Terrain and Climate", IDOK, IDCANCEL},
        // The NPC generator's level spins start a pixel inside their edits.
        {"Thalondar Non-Player Character", 2134, 2142},
        {"Thalondar Non-Player Character", 2135, 2143},
        {"Thalondar Non-Player Character", 2140, 2144},
        {"Thalondar Non-Player Character", 2141, 2145},
    };
}

std::vector<vyx::SweepPress> RunevalSweepPresses() {
    const auto control = [](auto id) { return static_cast<int>(id); };
    std::vector<vyx::SweepPress> presses = EncounterSweepPresses();
    // The new-character sheet's combination page takes a race and class
    // before Next leads on: the first of these its roll shows.
    for (int k = 0; k < 6; ++k)
        presses.push_back({IDD_PPCHAR1, chargen::kFirstCombinationButton + k});
    presses.insert(presses.end(),
                   {
                       // The character library opens the first character in the update
                       // sheet, whose pages open the spell books and custom spells.
                       {IDD_CHAR_FILES, control(IDC_CHAR_OPEN)},
                       {IDD_CHAR_FILES, control(IDC_CHAR_NEW_NPC)},
                       {IDD_PPUCHAR4, control(charupdate::spell_layout::kSpellBooksButton)},
                       {IDD_PPUCHAR4, control(charupdate::spell_layout::kCustomSpellButton)},
                       {IDD_PPUPRIEST, control(charupdate::layout::kPriestCustomButtonId)},
                       {IDD_SPELL_BOOKS, control(IDC_SPELL_BOOK_NEW)},
                       {kWizardSpellKind.listTemplate, control(kWizardSpellKind.newCommand)},
                       {kPriestSpellKind.listTemplate, control(kPriestSpellKind.newCommand)},
                       // The monster editor's choosers and texts.
                       {IDD_MONSTER_EDITOR, control(IDC_ED_TERRAIN)},
                       {IDD_MONSTER_EDITOR, control(IDC_ED_MOVEMENT)},
                       {IDD_MONSTER_EDITOR, control(IDC_ED_DAMAGE_DICE)},
                       {IDD_MONSTER_EDITOR, control(IDC_ED_APPEARANCE)},
                       {IDD_MONSTER_EDITOR, control(IDC_ED_SPECIAL_ATTACKS)},
                       {IDD_MONSTER_EDITOR, control(IDC_ED_SPECIAL_DEFENSES)},
                       {IDD_MONSTER_EDITOR, control(IDC_ED_DISPLAY)},
                       // A new treasure bundle, its custom items and a new custom item.
                       {IDD_BUNDLE_LIST, control(IDC_BUNDLE_NEW)},
                       {IDD_BUNDLE, control(IDC_BUNDLE_CUSTOM_ITEMS)},
                       {IDD_CUSTOM_ITEM_EDITOR, control(IDC_EDITOR_NEW)},
                       {IDD_CUSTOM_TREASURE_ITEM, control(IDC_ITEM_CONTAINER_YES)},
                       {IDD_CUSTOM_TREASURE_ITEM, control(IDC_ITEM_CAPACITY)},
                       {IDD_CID_FILES, control(IDC_CID_CATEGORIES)},
                       {IDD_CID_FILES, control(IDC_CID_EDIT)},
                   });
    return presses;
}

std::vector<vyx::SweepOpener> RunevalSweepOpeners() {
    return {
        // Dragging a stack of items on an inventory page asks how many.
        {"Manage Multiples",
         [](CWnd* main) {
             CManageMultiplesDlg dialog(main);
             dialog.m_strPrompt = "You have 12 Bags of Holding, 1500 lbs.(s)";
             dialog.m_nCount = 12;
             dialog.m_nMax = 12;
             dialog.DoModal();
         }},
        // Experience added on the character data page that raises a level
        // tells what the character gains.
        {"Character's New Abilities",
         [](CWnd* main) {
             CString text;
             for (int id = charupdate::kFirstNewAbilityText;
                  id < charupdate::kFirstNewAbilityText + 6; ++id)
                 if (const char* line = charupdate::NewAbilityText(id))
                     text += CString(line) + "\r\n";
             CNewAbilitiesDlg dialog(text, main);
             dialog.DoModal();
         }},
        // Each kind of roll result window, as the first roll table that
        // shows it does.
        {"roll results",
         [](CWnd*) {
             std::set<ResultKind> shown;
             for (RollList list : {RollList::Player, RollList::Master})
                 for (const RollProcedure& procedure : RollProcedures(list)) {
                     const RollRequest request = procedure.build(PickerAnswer(procedure.picker, 0));
                     if (request.kind != ResultKind::Treasure && shown.insert(request.kind).second)
                         RunRollResultWindow(request);
                 }
         }},
    };
}

namespace {

// The sweep of the program's windows: every command of the main screen, then
// the system menu's boxes. The exit button would end it; the narrations open
// no window and keep the screen from taking commands while they play.
const vyx::SweepPlanRegistrar sweepPlan(vyx::SweepPlan{
    .menus = {},
    .commands = {std::begin(mainscreen::kCommands), std::end(mainscreen::kCommands)},
    .systemCommands = {IDM_ABOUTBOX, IDM_CREDITS, IDM_SHEET_COLORS},
    .skipped = {IDC_EXIT_BUTTON, IDC_WIZARD_BUTTON, IDC_INTRO_WIZARD},
    .overlaps = RunevalSweepOverlaps(),
    .presses = RunevalSweepPresses(),
    .openers = RunevalSweepOpeners()});

} // namespace
