#pragma once
// The roll procedures of the Roll Tables lists, apart from the windows:
// for each entry the question asked first (a picker) and the request its
// result window is given (title, headings, dice, table, notes).
//
// Dice are always one group (repeat 1) of `dice` dice of `sides` sides
// plus `modifier`; the result windows roll them themselves.

#include "platform/core/cstring.h"

#include <functional>
#include <vector>

class CRollResultText;
class CRollCommentText;
class CRollTripleText;
class CRollBodyText;
class CRollFundsText;
class CRollWeaponText;
class CTurnUndeadText;

// The two lists: the player's rulebook (list 1309) and the game master's (1310).
enum class RollList { Player, Master };

enum class PickerKind {
    None,
    HeightWeight,
    Age,
    Funds,
    HorseTraits,
    Traits,
    Weather,
    PunchWrestle,
    AttackAdjust,
    CasterLevel,
    TurnLevel,
};

enum class ResultKind { Result, Comment, Triple, Body, Funds, Weapon, Turn, Treasure };

// The answers of the pickers as the Roll Tables window keeps them. Races
// are Dwarf, Elf, Gnome, Half-elf, Halfling, Human (0-5); genders Male,
// Female; class groups Warrior, Wizard, Rogue, Priest.
struct PickerAnswers {
    int race = 0;
    int gender = 0;
    int classGroup = 0;
    int choice = 0;
};

struct RollRequest {
    ResultKind kind = ResultKind::Result;
    CString title;
    CString header, headerRule, header2, headerRule2, header3, headerRule3;
    // The first roll (sides 0: no dice are handed over).
    int dice = 0, sides = 0, modifier = 0, tableId = 0, entries = 0;
    CString rowName;
    // The second roll of the body and weapon windows.
    int dice2 = 0, sides2 = 0, modifier2 = 0, tableId2 = 0, entries2 = 0;
    CString rowName2;
    int failChance = 0;
    int levelColumn = 0;
    // Notes by number, line by line; an empty line is not handed over.
    CString note1[4];
    CString note2[2];
    CString note3[2];
    CString note4;
    CString plusNote, plusPlusNote;
    CString powerNote[2];
};

struct RollProcedure {
    const char* name;
    PickerKind picker;
    std::function<RollRequest(const PickerAnswers&)> build;
};

// The procedures of one list, in the list's order.
const std::vector<RollProcedure>& RollProcedures(RollList list);
// The entries of one list, in order.
const std::vector<const char*>& RollTableEntries(RollList list);
// The race names the tables use for answers 0 to 5.
const char* RaceName(int race);

// How many options a picker offers (1 for none), and the answers its
// option `option` (from 0, in the order of its buttons) gives; the height
// and weight picker's options run through the six races of one gender,
// then of the other.
int PickerOptions(PickerKind picker);
PickerAnswers PickerAnswer(PickerKind picker, int option);

// Hands a request to a result window; members the request does not set
// keep their construction values.
void ApplyRequest(const RollRequest& request, CRollResultText& text);
void ApplyRequest(const RollRequest& request, CRollCommentText& text);
void ApplyRequest(const RollRequest& request, CRollTripleText& text);
void ApplyRequest(const RollRequest& request, CRollBodyText& text);
void ApplyRequest(const RollRequest& request, CRollFundsText& text);
void ApplyRequest(const RollRequest& request, CRollWeaponText& text);
void ApplyRequest(const RollRequest& request, CTurnUndeadText& text);
