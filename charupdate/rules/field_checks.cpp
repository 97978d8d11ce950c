/*
 * Checks the character data page by table. FieldRules holds one row per control with its inclusive
 * range, its error texts and any class warnings; CheckField looks up the row of one field, while
 * Validate runs its own fixed sequence over the page and borrows the table's texts for the coins.
 * Both only describe the result in a CheckOutcome (message, icon, replacement text, focus) and
 * leave showing it and moving the focus to the caller. The score minimums come from ClassMinimum
 * and are not stored in the table.
 */
#include "charupdate/rules/field_checks.h"

#include "charupdate/rules/char_data_ids.h"
#include "platform/core/message_box.h"

#include <algorithm>

using namespace chargen;

namespace charupdate {

namespace {

// A class whose minimum a score is warned against, with its texts.
struct Warning {
    int classCode; // the Mage stands for the wizard group
    const char* text;
    const char* caption;
};

// One field's check. The range is tested before the warnings, so a warning is only reached by a
// value that is already in range. Rows with ability -1 must keep an empty warnings list, because
// CheckField casts the ability to an index when it tests one.
struct FieldRule {
    UINT id;
    int ability; // -1: not a score
    // Both ends are allowed values: a Strength of 1 or 25 passes, 0 or 26 is refused.
    long low, high;
    const char* text;
    const char* caption;
    const char* replacement; // nullptr: the value stays
    // Tried in this order, and the first that applies is the only one reported.
    std::vector<Warning> warnings;
};

// Built on the first call and kept for the rest of the run, so the reference and the text pointers
// copied into a CheckOutcome stay valid. Control ids must be unique here, since CheckField stops
// at the first row with the id.
const std::vector<FieldRule>& FieldRules() {
    static const std::vector<FieldRule> rules = {
        {IDC_UPD_EXPERIENCE,
         -1,
         0,
         kMostExperience,
         "Experience Points must be from 0 to 99,999,999.",
         "Experience Points Error",
         nullptr,
         {}},
        {IDC_UPD_STRENGTH,
         kStrength,
         1,
         25,
         "Strength must be from 1 to 25.",
         "Strength Ability Score Error",
         "1",
         {{kFighter, "A Fighter's strength should be 9 or above.",
           "Fighter Strength Ability Score Error"},
          {kPaladin, "A Paladin's strength should be 12 or above.",
           "Paladin Strength Ability Score Error"},
          {kRanger, "A Ranger's strength should be 13 or above.",
           "Ranger Strength Ability Score Error"}}},
        {IDC_UPD_EXCEPTIONAL,
         -1,
         1,
         100,
         "Exceptional Strength must be from 1 to 100.",
         "Exceptional Strength Ability Score Error",
         "1",
         {}},
        {IDC_UPD_DEXTERITY,
         kDexterity,
         1,
         25,
         "Dexterity must be from 1 to 25.",
         "Dexterity Ability Score Error",
         "1",
         {{kRanger, "A Ranger's Dexterity should be 13 or above.",
           "Ranger Dexterity Ability Score Error"},
          {kThief, "A Thief's Dexterity should be 9 or above.",
           "Thief Dexterity Ability Score Error"},
          {kBard, "A Bard's Dexterity should be 12 or above.",
           "Bard Dexterity Ability Score Error"}}},
        {IDC_UPD_CONSTITUTION,
         kConstitution,
         1,
         25,
         "Constitution must be from 1 to 25.",
         "Constitution Ability Score Error",
         "1",
         {{kPaladin, "A Paladin's Constitution should be 9 or above.",
           "Paladin Constitution Ability Score Error"},
          {kRanger, "A Ranger's Constitution should be 14 or above.",
           "Ranger Constitution Ability Score Error"}}},
        {IDC_UPD_INTELLIGENCE,
         kIntelligence,
         1,
         25,
         "Intelligence must be from 1 to 25.",
         "Intelligence Ability Score Error",
         "1",
         {{kMage, "A Wizard's Intelligence should be 9 or above.",
           "Wizard Intelligence Ability Score Error"},
          {kBard, "A Bard's Intelligence should be 13 or above.",
           "Bard Intelligence Ability Score Error"}}},
        {IDC_UPD_WISDOM,
         kWisdom,
         1,
         25,
         "Wisdom must be from 1 to 25.",
         "Wisdom Ability Score Error",
         "1",
         {{kPaladin, "A Paladin's Wisdom should be 13 or above.",
           "Paladin Wisdom Ability Score Error"},
          {kRanger, "A Ranger's Wisdom should be 14 or above.",
           "Ranger Wisdom Ability Score Error"},
          {kCleric, "A Cleric's Wisdom should be 9 or above.", "Cleric Wisdom Ability Score Error"},
          {kDruid, "A Druid's Wisdom should be 12 or above.", "Druid Wisdom Ability Score Error"}}},
        {IDC_UPD_CHARISMA,
         kCharisma,
         1,
         25,
         "Charisma must be from 1 to 25.",
         "Charisma Ability Score Error",
         "1",
         {{kPaladin, "A Paladin's Charisma should be 17 or above.",
           "Paladin Charisma Ability Score Error"},
          {kDruid, "A Druid's Charisma should be 15 or above.",
           "Druid Charisma Ability Score Error"},
          {kBard, "A Bard's Charisma should be 15 or above.",
           "Bard Charisma Ability Score Error"}}},
        {IDC_UPD_PLATINUM,
         -1,
         0,
         kMostMoney,
         "Platinum must be from 0 to 999,999,999.",
         "Platinum Error",
         "0",
         {}},
        {IDC_UPD_GOLD,
         -1,
         0,
         kMostMoney,
         "Gold must be from 0 to 999,999,999.",
         "Gold Error",
         "0",
         {}},
        {IDC_UPD_ELECTRUM,
         -1,
         0,
         kMostMoney,
         "Electrum must be from 0 to 999,999,999.",
         "Electrum Error",
         "0",
         {}},
        {IDC_UPD_SILVER,
         -1,
         0,
         kMostMoney,
         "Silver must be from 0 to 999,999,999.",
         "Silver Error",
         "0",
         {}},
        {IDC_UPD_COPPER,
         -1,
         0,
         kMostMoney,
         "Copper must be from 0 to 999,999,999.",
         "Copper Error",
         "0",
         {}},
        {IDC_UPD_BASE_MOVE,
         -1,
         1,
         999,
         "Base Move must be from 1 to 999.",
         "Base Move Error",
         "1",
         {}},
    };
    return rules;
}

// Tells whether the page has the class ticked. Every code without a case of its own, kMage
// included, falls to the wizard flag, so a new class needs its own case before a warning can name
// it.
bool HasClass(const CAdvancement& page, int code) {
    switch (code) {
    case kFighter:
        return page.m_bFighter;
    case kPaladin:
        return page.m_bPaladin;
    case kRanger:
        return page.m_bRanger;
    case kCleric:
        return page.m_bCleric;
    case kDruid:
        return page.m_bDruid;
    case kThief:
        return page.m_bThief;
    case kBard:
        return page.m_bBard;
    default:
        return page.m_bWizard;
    }
}

// Compares with the list entries exactly as they are stored, which is why Validate strips trailing
// blanks from the page's text first.
bool Listed(const std::vector<CString>& list, const CString& text) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

// Works on its own copy, so the page's text is left unchanged. Leading blanks stay and still count
// in the comparison with the lists.
CString TrimmedRight(CString text) {
    text.TrimRight();
    return text;
}

} // namespace

// The class code serves directly as the combination's index. A code outside 0 to kClassCount - 1
// is pulled to the nearer end instead of reading past the table.
int ClassMinimum(int classCode, Ability ability) {
    // The human single-class combinations hold the classes' own minimums, in code order.
    return CombinationAt(std::clamp(classCode, 0, kClassCount - 1))
        .adjustedMin[static_cast<std::size_t>(ability)];
}

// A Strength of 26 gives the error box with replacement "1", and the focus returns to the field
// with its text selected. An Experience of -1 gives the error box alone: its row has no
// replacement, so focus is 0 and nothing is selected.
std::optional<CheckOutcome> CheckField(UINT id, long value, const CAdvancement& page) {
    for (const FieldRule& rule : FieldRules()) {
        if (rule.id != id)
            continue;
        if (value < rule.low || value > rule.high) {
            const bool replaced = rule.replacement != nullptr;
            return CheckOutcome{rule.text,        rule.caption,      MB_ICONERROR,
                                rule.replacement, replaced ? id : 0, replaced};
        }
        // The limit compared is ClassMinimum's, while the number the user reads is written into
        // the warning's text, so a changed minimum needs both edited. The outcome sets no
        // replacement and no focus, which leaves the low score in the field. A Paladin who is also
        // a Ranger and scores too low for both sees only the Paladin's Strength warning, as that
        // row comes first.
        for (const Warning& warning : rule.warnings) {
            if (HasClass(page, warning.classCode) &&
                value < ClassMinimum(warning.classCode, static_cast<Ability>(rule.ability)))
                return CheckOutcome{warning.text, warning.caption, MB_ICONINFORMATION};
        }
        // The id was found and its value passed; no later row can apply.
        return std::nullopt;
    }
    return std::nullopt;
}

// The order of the checks is the order in which the user meets the problems, since each return
// hides those after it. Nothing on the page is altered.
std::optional<CheckOutcome> Validate(const CAdvancement& page, const PageLists& lists) {
    // Builds the outcome of a failed page check: the question icon, never a replacement text, and
    // the control to go to.
    auto fail = [](const char* text, const char* caption, UINT focus, bool select = false) {
        return CheckOutcome{text, caption, MB_ICONQUESTION, nullptr, focus, select};
    };
    const CString race = TrimmedRight(page.m_strRace);
    if (race.IsEmpty())
        return fail("Race is required.", "Race Error", IDC_UPD_RACE);
    if (!Listed(lists.races, race))
        return fail("Race is invalid.\n\nPlease select a race from the list.", "Race Error",
                    IDC_UPD_RACE);
    // A dual-class text may be absent from the class list and still pass, so the list test is
    // skipped for it; an empty text fails either way.
    const CString cls = TrimmedRight(page.m_strClass);
    if (cls.IsEmpty())
        return fail("Class is required.", "Class Error", IDC_UPD_CLASS);
    // A fifth class has no slot: invalid whether dual class or not.
    if (page.m_bClassOverrun || (!Listed(lists.classes, cls) && !page.m_bDualClass))
        return fail("Class is invalid.\n\nPlease select a class from the list.", "Class Error",
                    IDC_UPD_CLASS);
    // Tested again here because CheckField neither replaces a bad experience value nor holds the
    // focus, so one can still be on the page.
    if (page.m_nExperience < 0 || page.m_nExperience > kMostExperience)
        return fail("Experience Points must be from 0 to 99,999,999.", "Experience Points Error",
                    IDC_UPD_EXPERIENCE);
    // Slots count from 0, one less than the number in the level control's id. The first is always
    // checked, the second and third only when the class count reaches them, so leftovers in unused
    // slots do no harm.
    auto levelBad = [&](int slot) {
        const int level = page.m_levels[static_cast<std::size_t>(slot)];
        return level < 1 || level > kTopLevel;
    };
    if (levelBad(0))
        return fail("The Experience Level must be 1-20.", "Experience Level Error", IDC_UPD_LEVEL1);
    if (page.m_nClassCount >= 2 && levelBad(1))
        return fail("Experience Level 2 must be 1-20.", "Experience Level Error", IDC_UPD_LEVEL2);
    if (page.m_nClassCount >= 3 && levelBad(2))
        return fail("Experience Level 3 must be 1-20.", "Experience Level Error", IDC_UPD_LEVEL3);
    const CString alignment = TrimmedRight(page.m_strAlignment);
    if (alignment.IsEmpty())
        return fail("Alignment is required.", "Alignment Error", IDC_UPD_ALIGNMENT);
    if (!Listed(lists.alignments, alignment))
        return fail("Alignment is invalid.\n\nPlease select an alignment from the list.",
                    "Alignment Error", IDC_UPD_ALIGNMENT);
    if (page.m_nHitPoints == 0)
        return fail("Hit Points are required.", "Hit Points Error", IDC_UPD_HIT_POINTS);
    // One score that must not be zero. The ability indexes m_scores, so the rows need not follow
    // the order of the scores.
    struct Required {
        Ability ability;
        const char* text;
        const char* caption;
        UINT focus;
    };
    // The row order decides which missing score is named first: with Constitution and Dexterity
    // both zero, Constitution is reported.
    const Required required[] = {{kStrength, "A Strength Ability Score is required.",
                                  "Strength Ability Score Error", IDC_UPD_STRENGTH},
                                 {kConstitution, "A Constitution Ability Score is required.",
                                  "Constitution Ability Score Error", IDC_UPD_CONSTITUTION},
                                 {kWisdom, "A Wisdom Ability Score is required.",
                                  "Wisdom Ability Score Error", IDC_UPD_WISDOM},
                                 {kDexterity, "A Dexterity Ability Score is required.",
                                  "Dexterity Ability Score Error", IDC_UPD_DEXTERITY},
                                 {kIntelligence, "An Intelligence Ability Score is required.",
                                  "Intelligence Ability Score Error", IDC_UPD_INTELLIGENCE},
                                 {kCharisma, "A Charisma Ability Score is required.",
                                  "Charisma Ability Score Error", IDC_UPD_CHARISMA}};
    // Only a score of zero is caught here; of the six, only Strength also asks for its text to be
    // selected.
    for (const Required& r : required) {
        if (page.m_scores[static_cast<std::size_t>(r.ability)] == 0)
            return fail(r.text, r.caption, r.focus, r.ability == kStrength);
    }
    // Money is checked from below too: a negative amount never reaches the record.
    const UINT coinIds[kCoinCount] = {IDC_UPD_PLATINUM, IDC_UPD_GOLD, IDC_UPD_ELECTRUM,
                                      IDC_UPD_SILVER, IDC_UPD_COPPER};
    // coinIds and m_money are read with the same index, so their orders must agree. An amount of
    // -5 at index 1 selects IDC_UPD_GOLD and so the gold texts.
    for (int c = 0; c < kCoinCount; ++c) {
        const long amount = page.m_money[static_cast<std::size_t>(c)];
        if (amount < 0 || amount > kMostMoney) {
            // Finds the coin's texts by its id. Each coin needs a row in FieldRules: without one
            // this loop would end with no outcome and the bad amount would pass.
            for (const FieldRule& rule : FieldRules()) {
                if (rule.id == coinIds[c])
                    return fail(rule.text, rule.caption, rule.id);
            }
        }
    }
    return std::nullopt;
}

} // namespace charupdate
