/*
 * Builds a character's suggested weapons, nonweapon entries, trades and languages, then moves
 * entries between the choice lists and the acquired lists while charging or refunding a counter.
 * SetCharacter only stores its input; Init derives the class groups and slots from it and makes
 * the first suggestion. Weapons and specializations draw on one shared slot count. The nonweapon
 * lists serve both modes: in one an entry's leading number is its price, in the other they hold
 * rolled skills that are swapped one for one. A Fill method must run before its Suggest method,
 * which takes from the filled choices.
 */
#include "chargen/rules/proficiency_lists.h"

#include <algorithm>

namespace chargen {

namespace {

// Gates the optional entries of the nonweapon suggestion: a result of 3 passes, a result of 4 does
// not.
bool ChanceOfThree() {
    return RollDie(10) <= 3;
}

// Free entries and spoken languages leave the choices once taken. Other entries stay there, so the
// user can take one again and pay its cost a second time.
bool TakenOnce(const CString& text) {
    return ChoiceCost(text) == 0 || text.Find("Speak") >= 0;
}

bool Contains(const std::vector<CString>& list, const CString& text) {
    return std::any_of(list.begin(), list.end(),
                       [&](const CString& s) { return s.Compare(text) == 0; });
}

} // namespace

// The class count is held to 1 to 3, so a count of 0 reads one code. Groups, slots and lists keep
// their old values until Init runs.
void ProficiencyLists::SetCharacter(int race, int classCount, const std::array<int, 3>& codes,
                                    int intelligence) {
    m_race = race;
    m_classCount = std::clamp(classCount, 1, 3);
    m_codes = codes;
    m_intelligence = intelligence;
}

void ProficiencyLists::Init() {
    // The groups come first because the slot counts, the weapon choices and both suggestions below
    // read them.
    m_classes = ClassFlags::From(m_classCount, m_codes);
    m_multiClass = m_classCount > 1;
    m_mode = kNonweaponMode;
    m_weaponStart = m_weaponSlots = WeaponSlots(m_classes);
    m_nonweaponStart = m_nonweaponSlots = NonweaponSlots(m_classes, m_intelligence);
    FillWeaponChoices();
    SuggestWeapons();
    FillNonweaponChoices();
    SuggestNonweapon();
}

// The specialization flag is set by SuggestWeapons, so the name is right for a character only
// after that has run.
const char* ProficiencyLists::Background() const {
    if (m_mode == kSecondaryMode)
        return m_specialize ? "Prof2a.BMP" : "Prof2.BMP";
    return m_specialize ? "Prof1a.BMP" : "Prof1.BMP";
}

// Weapon slots count in both modes; the other half is nonweapon slots or skills still to be
// chosen. Languages left over do not count.
bool ProficiencyLists::SlotsLeft() const {
    return m_weaponSlots > 0 ||
           (m_mode == kNonweaponMode ? m_nonweaponSlots > 0 : m_skillsOwed != 0);
}

// The early return protects the user's picks: going on in the current mode would replace them with
// a fresh suggestion.
void ProficiencyLists::ToNonweaponMode() {
    if (m_mode == kNonweaponMode)
        return;
    m_mode = kNonweaponMode;
    m_nonweaponSlots = m_nonweaponStart;
    languageChoices.Clear();
    languages.Clear();
    FillNonweaponChoices();
    SuggestNonweapon();
}

void ProficiencyLists::ToSecondaryMode() {
    if (m_mode == kSecondaryMode)
        return;
    m_mode = kSecondaryMode;
    // Skills are not bought with slots, so none are left over in this mode; ToNonweaponMode
    // restores the full number from the start value.
    m_nonweaponSlots = 0;
    m_skillsOwed = 0;
    RollSkills();
    FillLanguageChoices();
    SuggestLanguages();
}

// --- weapons ---------------------------------------------------------------

void ProficiencyLists::FillWeaponChoices() {
    // Refilling the choices also gives back all slots, which keeps the two in step when the
    // acquired weapons are cleared next.
    m_weaponSlots = m_weaponStart;
    weaponChoices.Clear();
    specializationChoices.Clear();
    for (const char* name : WeaponChoicesFor(m_classes, m_multiClass))
        weaponChoices.Add(name);
}

// Spends the slots in three passes: ranked melee weapons, ranked missile weapons, then random
// choices. It does not restore slots itself, so it relies on FillWeaponChoices having just run.
void ProficiencyLists::SuggestWeapons() {
    specializations.Clear();
    specializationChoices.Clear();
    m_specialize = m_classes.fighter && !m_multiClass;
    const int t = WeaponTemplate(m_classes, m_multiClass, m_race);
    const WeaponTemplateRanks ranks = TemplateRanks(t);
    const SuggestionCounts counts = TemplateCounts(t, m_multiClass);
    weapons.Clear();
    SuggestGroup(ranks.melee, counts.meleePicks, counts.meleeSpecializations, true);
    SuggestGroup(ranks.missile, counts.missilePicks, counts.missileSpecializations, false);
    // Fill the slots left at random; stops when nothing left fits.
    while (m_weaponSlots > 0) {
        const std::vector<CString> names = weaponChoices.Texts();
        // Without this test the loop would spin forever on a last slot when only bows remain, and
        // an empty choice list would make the modulo below divide by zero.
        const bool fits = std::any_of(names.begin(), names.end(), [&](const CString& name) {
            return SuggestedBowCost(name) <= m_weaponSlots;
        });
        if (!fits)
            break;
        const int at = rand() % weaponChoices.Count();
        const CString name = weaponChoices.TextAt(at);
        const int cost = SuggestedBowCost(name);
        // Draws again instead of stopping: with one slot left a bow at 2 is passed over, and the
        // test above has shown that something cheaper exists.
        if (cost > m_weaponSlots)
            continue;
        m_weaponSlots -= cost;
        weapons.Add(name);
        weaponChoices.RemoveAt(at);
    }
}

// Walks one ranked group from its last entry to rank 0 until enough picks are made. Ranks 4 and up
// are taken on 1 draw in 10, ranks 2 and 3 on 1 in 7, ranks 0 and 1 on 1 in 5.
void ProficiencyLists::SuggestGroup(std::span<const char* const> ranks, int picks,
                                    int specializationsWanted, bool melee) {
    int taken = 0, specialized = 0;
    for (int i = static_cast<int>(ranks.size()) - 1; i >= 0 && taken < picks; --i) {
        // The weakest-ranked are tried first and rarely taken; the best two often.
        const int r = i >= 4 ? rand() % 10 : i >= 2 ? 3 + rand() % 7 : 5 + rand() % 5;
        // An entry is forced once the ranks left are no more than the picks still wanted. With 3
        // picks wanted and none taken, rank 2 is not below 3 - 0 and so ranks 2, 1 and 0 are all
        // accepted.
        if (r != 9 && i >= picks - taken)
            continue;
        const CString name = ranks[static_cast<std::size_t>(i)];
        if (m_weaponSlots >= 1) {
            weapons.Add(name);
            weaponChoices.DeleteFirst(name);
            if (melee && m_classes.fighter)
                specializationChoices.Add(name);
            ++taken;
            --m_weaponSlots;
        }
        if (specialized >= specializationsWanted)
            continue;
        const int cost = melee ? 1 : SuggestedBowCost(name);
        if (m_weaponSlots >= cost) {
            specializations.Add(name);
            // The weapon was offered for specialization a few lines up; now that it is specialized
            // it must not be offered again.
            if (melee)
                specializationChoices.DeleteFirst(name);
            ++specialized;
            m_weaponSlots -= cost;
        }
    }
}

void ProficiencyLists::ResetWeapons() {
    FillWeaponChoices();
    SuggestWeapons();
}

void ProficiencyLists::TakeWeapon(int index) {
    if (index < 0 || index >= weaponChoices.Count() || m_weaponSlots < 1)
        return;
    // The name is read before the removal, because afterwards the index stands for another entry.
    const CString name = weaponChoices.TextAt(index);
    weaponChoices.RemoveAt(index);
    selection = weapons.Add(name);
    --m_weaponSlots;
    if (m_classes.fighter)
        specializationChoices.Add(name);
}

// Gives back the weapon's slot and, if it was specialized, that cost too: a specialized Long bow
// returns 1 + 2 = 3 slots.
void ProficiencyLists::ReturnWeapon(int index) {
    if (index < 0 || index >= weapons.Count())
        return;
    const CString name = weapons.TextAt(index);
    selection = weaponChoices.Add(name);
    weapons.DeleteFirst(name);
    specializationChoices.DeleteFirst(name);
    ++m_weaponSlots;
    if (specializations.DeleteFirst(name))
        m_weaponSlots += SpecializationCost(name);
}

void ProficiencyLists::TakeSpecialization(int index) {
    if (index < 0 || index >= specializationChoices.Count())
        return;
    const CString name = specializationChoices.TextAt(index);
    const int cost = SpecializationCost(name);
    if (m_weaponSlots < cost)
        return;
    selection = specializations.Add(name);
    specializationChoices.RemoveAt(index);
    m_weaponSlots -= cost;
}

// Only the specialization is undone; the weapon stays acquired. The refund uses the same cost
// function as the purchase, so the two cancel out.
void ProficiencyLists::ReturnSpecialization(int index) {
    if (index < 0 || index >= specializations.Count())
        return;
    const CString name = specializations.TextAt(index);
    selection = specializationChoices.Add(name);
    specializations.DeleteFirst(name);
    m_weaponSlots += SpecializationCost(name);
}

// Rebuilds the three result lists from the current picks, specialized weapons first. A lance is
// kept out of the first two lists but still counts as a weapon proficiency.
void ProficiencyLists::CollectWeaponLists() {
    proficientWeapons.clear();
    weaponSpecializations.clear();
    weaponProficiencies.clear();
    for (const CString& name : specializations.Texts()) {
        CString trimmed = name;
        trimmed.TrimRight();
        if (trimmed.Compare("Lance") == 0)
            continue;
        proficientWeapons.push_back(name);
        weaponSpecializations.push_back(name);
    }
    for (const CString& name : weapons.Texts()) {
        // A specialized weapon is normally in both source lists; this check keeps it from
        // appearing twice.
        if (!Contains(proficientWeapons, name) && !BeginsWithNoCase(name, "Lance"))
            proficientWeapons.push_back(name);
        weaponProficiencies.push_back(name);
    }
}

// --- nonweapon proficiencies ----------------------------------------------

void ProficiencyLists::FillNonweaponChoices() {
    // Unlike the weapon fill, this leaves the slot count alone; callers set it.
    nonweaponChoices.Clear();
    for (const char* text : GeneralProficiencies())
        nonweaponChoices.Add(text, 1);
    for (const GroupProficiency& p : GroupProficiencies()) {
        const NonweaponChoice choice = GroupChoice(p, m_classes);
        // The item's data marks what the random fill may pick. Entries outside the character's
        // groups get 0, so only the user can choose them.
        nonweaponChoices.Add(choice.text, choice.inGroup ? 1 : 0);
    }
    for (const char* text : RaceLanguageChoices(m_race))
        nonweaponChoices.Add(text, 1);
}

// Adds an entry if it is affordable, on offer and not yet acquired; otherwise it changes nothing.
// It stays among the choices either way.
bool ProficiencyLists::TryEntry(const CString& entry) {
    const int cost = ChoiceCost(entry);
    if (cost > m_nonweaponSlots || !nonweaponChoices.Contains(entry) || nonweapons.Contains(entry))
        return false;
    nonweapons.Add(entry);
    m_nonweaponSlots -= cost;
    return true;
}

// Free entries go in first, then Common, the race's chance entries, and each class's entries in
// turn. Since they share one slot count, earlier ones can leave nothing for later ones; random
// choices use up the rest.
void ProficiencyLists::SuggestNonweapon() {
    nonweapons.Clear();
    m_nonweaponSlots = m_nonweaponStart;
    const RaceSuggestion& race = RaceSuggestionOf(m_race);
    nonweapons.Add(race.free);
    nonweaponChoices.DeleteFirst(race.free);
    if ((race.commonAlways || ChanceOfThree()) && !nonweapons.Contains("1 Speak Common") &&
        m_nonweaponSlots >= 1) {
        nonweapons.Add("1 Speak Common");
        nonweaponChoices.DeleteFirst("1 Speak Common");
        --m_nonweaponSlots;
    }
    // A race's chance entries need not be choices.
    for (const char* entry : race.chance) {
        const int cost = ChoiceCost(entry);
        if (ChanceOfThree() && cost <= m_nonweaponSlots && !nonweapons.Contains(entry)) {
            nonweapons.Add(entry);
            m_nonweaponSlots -= cost;
        }
    }
    for (const ClassSuggestion& c : ClassSuggestionsFor(m_classes)) {
        for (const char* entry : c.free) {
            nonweapons.Add(entry);
            nonweaponChoices.DeleteFirst(entry);
        }
        for (const char* entry : c.always)
            TryEntry(entry);
        for (const char* entry : c.chance)
            if (ChanceOfThree())
                TryEntry(entry);
    }
    // CanFillNonweapon applies the same three tests as the loop body, so some draw can succeed and
    // the list is not empty. Changing one without the other could leave the loop running forever.
    while (m_nonweaponSlots > 0 && CanFillNonweapon()) {
        const int at = rand() % nonweaponChoices.Count();
        const ListItem item = nonweaponChoices.At(at);
        const int cost = ChoiceCost(item.text);
        if (item.data == 0 || cost > m_nonweaponSlots || nonweapons.Contains(item.text))
            continue;
        m_nonweaponSlots -= cost;
        nonweapons.Add(item.text);
        if (TakenOnce(item.text))
            nonweaponChoices.RemoveAt(at);
    }
}

bool ProficiencyLists::CanFillNonweapon() const {
    for (int i = 0; i < nonweaponChoices.Count(); ++i) {
        const ListItem& item = nonweaponChoices.At(i);
        if (item.data != 0 && ChoiceCost(item.text) <= m_nonweaponSlots &&
            !nonweapons.Contains(item.text))
            return true;
    }
    return false;
}

void ProficiencyLists::ResetNonweapon() {
    // In the secondary-skill mode these lists hold skills, which a refill would overwrite.
    if (m_mode != kNonweaponMode)
        return;
    m_nonweaponSlots = m_nonweaponStart;
    FillNonweaponChoices();
    SuggestNonweapon();
}

void ProficiencyLists::TakeNonweapon(int index) {
    if (index < 0 || index >= nonweaponChoices.Count())
        return;
    const CString text = nonweaponChoices.TextAt(index);
    if (m_mode == kSecondaryMode) {
        // A roll leaves nothing owed, so a skill must first be given back before another can be
        // taken in its place.
        if (m_skillsOwed == 0)
            return;
        selection = nonweapons.Add(text);
        nonweaponChoices.RemoveAt(index);
        --m_skillsOwed;
        return;
    }
    const int cost = ChoiceCost(text);
    if (m_nonweaponSlots < cost)
        return;
    selection = nonweapons.Add(text);
    if (TakenOnce(text))
        nonweaponChoices.RemoveAt(index);
    m_nonweaponSlots -= cost;
}

void ProficiencyLists::ReturnNonweapon(int index) {
    if (index < 0 || index >= nonweapons.Count())
        return;
    const CString text = nonweapons.TextAt(index);
    if (m_mode == kSecondaryMode) {
        selection = nonweaponChoices.Add(text);
        nonweapons.RemoveAt(index);
        ++m_skillsOwed;
        return;
    }
    // An entry that may be taken repeatedly never left the choices, so adding it again would show
    // it twice.
    if (!nonweaponChoices.Contains(text))
        nonweaponChoices.Add(text);
    nonweapons.DeleteFirst(text);
    m_nonweaponSlots += ChoiceCost(text);
}

// --- secondary skills and languages ----------------------------------------

void ProficiencyLists::RollSkills() {
    nonweapons.Clear();
    nonweaponChoices.Clear();
    for (const char* skill : SecondarySkills())
        nonweaponChoices.Add(skill);
    const int count = RollDie(100) >= 86 ? 2 : 1;
    bool noSkill = false;
    for (int i = 0; i < count; ++i) {
        const CString skill = SecondarySkillForRoll(RollDie(85));
        nonweapons.Add(skill);
        if (skill.Compare(kNoSkill) == 0)
            noSkill = true;
        else
            nonweaponChoices.DeleteFirst(skill);
    }
    // Beside a second result the no-skill entry is dropped, so a trade rolled with it stands
    // alone.
    if (count == 2 && noSkill)
        nonweapons.DeleteFirst(kNoSkill);
    m_skillsOwed = 0;
}

void ProficiencyLists::FillLanguageChoices() {
    languageChoices.Clear();
    for (const char* language : SecondaryLanguages(m_race))
        languageChoices.Add(language);
    // Intelligence 19 gives 8 languages; 20 would give 9 and is cut to 8.
    m_languages = std::min(IntelligenceSlotBonus(m_intelligence), 8);
    m_languagesLeft = m_languages;
}

void ProficiencyLists::SuggestLanguages() {
    languages.Clear();
    if (RollDie(10) <= 5 && m_languagesLeft >= 1) {
        languages.Add("Common");
        languageChoices.DeleteFirst("Common");
        --m_languagesLeft;
    }
    // The choices may run out first: a Dwarf has 5, so with 8 allowed 3 remain unspent.
    while (m_languagesLeft > 0 && !languageChoices.IsEmpty()) {
        const int at = rand() % languageChoices.Count();
        languages.Add(languageChoices.TextAt(at));
        languageChoices.RemoveAt(at);
        --m_languagesLeft;
    }
}

void ProficiencyLists::ResetLanguages() {
    FillLanguageChoices();
    SuggestLanguages();
}

void ProficiencyLists::TakeLanguage(int index) {
    // With nothing selected the first choice is taken, unlike in the other lists, where -1 does
    // nothing.
    if (index < 0 && !languageChoices.IsEmpty())
        index = 0;
    if (index < 0 || index >= languageChoices.Count() || m_languagesLeft < 1)
        return;
    const CString text = languageChoices.TextAt(index);
    selection = languages.Add(text);
    languageChoices.RemoveAt(index);
    --m_languagesLeft;
}

void ProficiencyLists::ReturnLanguage(int index) {
    if (index < 0 || index >= languages.Count())
        return;
    const CString text = languages.TextAt(index);
    selection = languageChoices.Add(text);
    languages.DeleteFirst(text);
    ++m_languagesLeft;
}

} // namespace chargen
