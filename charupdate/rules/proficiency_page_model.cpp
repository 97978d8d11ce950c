/*
 * Moves a character's proficiencies between sorted lists and keeps the weapon slots, nonweapon
 * slots and languages left in step with them. InitFromCharacter copies the record's entries, works
 * out the slot totals and lets one of the two modes fill the skill and language lists. Later moves
 * touch only lists and counters; the record changes when StoreToRecord writes what Gather returns.
 * The sheet's values must be set before InitFromCharacter, and an available list is filled before
 * the taken entries are loaded, because loading removes them from it. Switching modes reloads from
 * the copy, so earlier skill and language moves are dropped while weapon moves stay.
 */
#include "charupdate/rules/proficiency_page_model.h"

#include "records/catalogue_item.h"
#include "records/char_record.h"
#include "records/item_catalogue.h"

#include <algorithm>

namespace charupdate {

namespace {

// Limits the kind numbers StoreToRecord writes, not the names: with 23 weapons all 23 names are
// stored, but numbers only for indices 0 to 19.
constexpr int kRecordedWeaponIds = 20;

// A null array gives an empty list, so a record without one loads like a record with no entries.
std::vector<CString> Strings(const CStringArray* array) {
    std::vector<CString> out;
    if (array) {
        for (int i = 0; i < array->GetSize(); ++i)
            out.push_back(array->GetAt(i));
    }
    return out;
}

CStringArray ToArray(const std::vector<CString>& list) {
    CStringArray array;
    for (const CString& text : list)
        array.Add(text);
    return array;
}

} // namespace

RecordProficiencies RecordProficiencies::From(const CCharRecord& record) {
    RecordProficiencies r;
    r.skillSystem = record.GetSkillSystem();
    r.weapons = Strings(record.GetWeaponProficiencies());
    r.specializations = Strings(record.GetWeaponSpecializations());
    r.nonweapon = Strings(record.GetNonweaponProficiencies());
    r.secondary = Strings(record.GetSecondarySkills());
    return r;
}

// An empty skill system is neither Nonweapon nor Secondary: InitFromCharacter then shows the
// nonweapon mode, and LoadSkillsFromRecord takes nothing from the record.
bool RecordProficiencies::IsNonweapon() const {
    return skillSystem.CompareNoCase("Nonweapon") == 0;
}

bool RecordProficiencies::IsSecondary() const {
    return skillSystem.CompareNoCase("Secondary") == 0;
}

// --- lists ---

void ProficiencyPageModel::Clear(ListId id) {
    // The selection is an index into the list, so it has to go whenever the items go.
    L(id).Clear();
    m_selected[id] = -1;
}

void ProficiencyPageModel::Put(ListId id, const CString& text) {
    m_selected[id] = L(id).Add(text);
}

// Trimming both sides lets a padded record entry match the rule tables' spelling. The index
// returned holds only until the list next changes.
int ProficiencyPageModel::Find(ListId id, const CString& text) const {
    const CString wanted = Trimmed(text);
    const chargen::SortedItemList& list = m_lists[id];
    for (int i = 0; i < list.Count(); ++i) {
        if (Trimmed(list.TextAt(i)).CompareNoCase(wanted) == 0)
            return i;
    }
    return -1;
}

bool ProficiencyPageModel::Remove(ListId id, const CString& text) {
    const int at = Find(id, text);
    if (at < 0)
        return false;
    L(id).RemoveAt(at);
    // Keeps the selection on the same item after the rows below move up: with row 4 selected,
    // removing row 2 makes it 3, removing row 4 makes it -1, and removing row 6 leaves it.
    int& selected = m_selected[id];
    if (selected == at)
        selected = -1;
    else if (selected > at)
        --selected;
    return true;
}

void ProficiencyPageModel::RemoveAt(ListId id, int index) {
    L(id).RemoveAt(index);
    m_selected[id] = -1;
}

// Hands out a copy, so callers can delete the row first and still put its text into another list.
bool ProficiencyPageModel::TextAt(ListId id, int index, CString& text) const {
    const chargen::SortedItemList& list = m_lists[id];
    if (index < 0 || index >= list.Count())
        return false;
    text = list.TextAt(index);
    return true;
}

// --- showing ---

void ProficiencyPageModel::InitFromCharacter(const RecordProficiencies& record) {
    m_record = record;
    m_classes = ProficiencyClasses::From(m_nClassCount, m_nClassCode, m_nRace);
    m_bDualClass = m_nClassCount > 1 && m_nRace == chargen::kHuman;
    const GroupLevels levels{m_nWarriorLevel, m_nPriestLevel, m_nRogueLevel, m_nWizardLevel};
    // Qualified because the class has a member function WeaponSlots of its own, which would hide
    // the rule function.
    m_nWeaponSlotsTotal = charupdate::WeaponSlots(m_classes, levels);
    // Intelligence adds to the nonweapon total only. The totals stay fixed for the showing, while
    // the counters set from them below are spent and refunded.
    m_nNonweaponSlotsTotal =
        charupdate::NonweaponSlots(m_classes, levels) + IntelligenceCount(m_nInt);
    m_nWeaponSlots = m_nWeaponSlotsTotal;
    m_nNonweaponSlots = m_nNonweaponSlotsTotal;
    // The counters must already hold the totals here, since loading the weapons subtracts from
    // them. Weapons do not depend on the mode and are loaded once per showing.
    FillAvailableWeapons();
    LoadWeaponsFromRecord();
    if (m_record.IsSecondary())
        OnSecondaryMode();
    else
        OnNonweaponMode();
}

void ProficiencyPageModel::FillAvailableWeapons() {
    Clear(kWeaponsAvail);
    for (const CString& weapon : WeaponChoices(m_classes))
        L(kWeaponsAvail).Add(weapon);
}

void ProficiencyPageModel::LoadWeaponsFromRecord() {
    // Needs Fighter as the first class and no multi-class. A human with several classes is not
    // multi-class here, so one who has Fighter first qualifies.
    m_bMaySpecialize =
        m_nClassCount >= 1 && m_nClassCode[0] == chargen::kFighter && !m_classes.multiClass;
    Clear(kWeaponsTaken);
    for (const CString& weapon : m_record.weapons) {
        // A recorded weapon costs its slot even if the classes' choices lack it; Remove then
        // simply finds nothing.
        L(kWeaponsTaken).Add(weapon);
        Remove(kWeaponsAvail, weapon);
        --m_nWeaponSlots;
    }
    Clear(kSpecTaken);
    Clear(kSpecAvail);
    if (m_bMaySpecialize) {
        for (const CString& weapon : m_record.specializations) {
            L(kSpecTaken).Add(weapon);
            // Specializing costs extra on top of the slot already charged for the weapon itself.
            m_nWeaponSlots -= WeaponSpecializationCost(weapon);
        }
        // What is left to specialize in is each recorded weapon without a specialization of the
        // same name, case ignored.
        for (const CString& weapon : m_record.weapons) {
            const bool specialized =
                std::any_of(m_record.specializations.begin(), m_record.specializations.end(),
                            [&](const CString& s) { return s.CompareNoCase(weapon) == 0; });
            if (!specialized)
                L(kSpecAvail).Add(weapon);
        }
    }
    // A record may hold more than the slots pay for: 4 slots and 5 weapons give -1, shown as 0.
    m_nWeaponSlots = std::max(m_nWeaponSlots, 0);
}

// Only adds, so the caller must have cleared the list; OnNonweaponMode does.
void ProficiencyPageModel::FillAvailableSkills() {
    for (const CString& entry : NonweaponChoices(m_classes, m_nRace))
        L(kSkillsAvail).Add(entry);
}

void ProficiencyPageModel::LoadSkillsFromRecord() {
    Clear(kSkillsTaken);
    if (m_record.IsNonweapon()) {
        for (const CString& entry : m_record.nonweapon) {
            const CString text = entry.Left(kEntryWidth);
            L(kSkillsTaken).Add(text);
            // Languages and free entries can be taken once, so they leave the available list, as
            // in TakeSkill. The IsEmpty test guards the read of the first character.
            if (text.Find("Speak") >= 0 || (!text.IsEmpty() && text[0] == '0'))
                Remove(kSkillsAvail, text);
            m_nNonweaponSlots -= EntryCost(text);
        }
    }
    m_nNonweaponSlots = std::max(m_nNonweaponSlots, 0);
}

void ProficiencyPageModel::FillAvailableLanguages() {
    Clear(kLanguagesAvail);
    for (const char* language : UpdateSecondaryLanguages(m_nRace))
        L(kLanguagesAvail).Add(language);
    m_nLanguages = IntelligenceCount(m_nInt);
    m_nLanguagesLeft = m_nLanguages;
}

void ProficiencyPageModel::LoadLanguagesFromRecord() {
    Clear(kLanguagesKnown);
    // In secondary mode the record's secondary list holds languages. It is skipped when the record
    // was saved in nonweapon mode, so switching such a character over starts with no known
    // languages.
    if (m_record.IsNonweapon())
        return;
    for (const CString& entry : m_record.secondary) {
        const CString text = entry.Left(kEntryWidth);
        L(kLanguagesKnown).Add(text);
        Remove(kLanguagesAvail, text);
        --m_nLanguagesLeft; // more known than Intelligence allows shows below 0
    }
}

void ProficiencyPageModel::FillSecondarySkills() {
    Clear(kSkillsAvail);
    for (const CString& skill : UpdateSecondarySkills())
        L(kSkillsAvail).Add(skill);
    if (m_record.IsSecondary()) {
        // The chosen secondary skill is kept in the record's nonweapon list, where StoreToRecord
        // puts the taken skills of either mode.
        for (const CString& entry : m_record.nonweapon) {
            const CString text = entry.Left(kEntryWidth);
            L(kSkillsTaken).Add(text);
            Remove(kSkillsAvail, text);
        }
        // One skill is the limit, so a recorded one closes the choice until DropSkill opens it
        // again.
        m_bMayChooseSecondary = m_record.nonweapon.empty();
    }
}

void ProficiencyPageModel::OnNonweaponMode() {
    m_bSecondary = false;
    // Starts again from the full total, because LoadSkillsFromRecord charges every recorded entry
    // anew; without this a second switch would charge them twice.
    m_nNonweaponSlots = m_nNonweaponSlotsTotal;
    Clear(kSkillsAvail);
    Clear(kLanguagesAvail);
    Clear(kLanguagesKnown);
    FillAvailableSkills();
    LoadSkillsFromRecord();
}

void ProficiencyPageModel::OnSecondaryMode() {
    m_bSecondary = true;
    m_nNonweaponSlots = 0;
    // Has to come before FillSecondarySkills, which may set it to false. Likewise kSkillsTaken is
    // cleared first because that method adds to it.
    m_bMayChooseSecondary = true;
    FillAvailableLanguages();
    LoadLanguagesFromRecord();
    Clear(kSkillsTaken);
    FillSecondarySkills();
}

const char* ProficiencyPageModel::Background() const {
    if (m_bSecondary)
        return m_bMaySpecialize ? "UProf2a.BMP" : "UProf2.BMP";
    return m_bMaySpecialize ? "UProf1a.BMP" : "UProf1.BMP";
}

// --- moves ---

void ProficiencyPageModel::TakeWeapon(int index) {
    CString text;
    if (!TextAt(kWeaponsAvail, index, text) || m_nWeaponSlots < 1)
        return;
    text.Trim();
    --m_nWeaponSlots;
    RemoveAt(kWeaponsAvail, index);
    Put(kWeaponsTaken, text);
    if (m_classes.Has(chargen::kFighter))
        Put(kSpecAvail, text);
}

void ProficiencyPageModel::DropWeapon(int index) {
    CString text;
    if (!TextAt(kWeaponsTaken, index, text))
        return;
    RemoveAt(kWeaponsTaken, index);
    Put(kWeaponsAvail, text);
    // The result tells whether the specialization's cost is owed back too: a weapon whose
    // specialization cost 1 returns 2 slots in all.
    const bool specialized = Remove(kSpecTaken, text);
    Remove(kSpecAvail, text);
    ++m_nWeaponSlots;
    if (specialized)
        m_nWeaponSlots += WeaponSpecializationCost(text);
    m_nWeaponSlots = std::max(m_nWeaponSlots, 0);
}

void ProficiencyPageModel::Specialize(int index) {
    CString text;
    if (!TextAt(kSpecAvail, index, text))
        return;
    text.Trim();
    const int cost = WeaponSpecializationCost(text);
    // Tested before any list changes, so a refused specialization leaves everything as it was.
    if (m_nWeaponSlots < cost)
        return;
    RemoveAt(kSpecAvail, index);
    Put(kSpecTaken, text);
    m_nWeaponSlots -= cost;
}

void ProficiencyPageModel::DropSpecialization(int index) {
    CString text;
    if (!TextAt(kSpecTaken, index, text))
        return;
    text.Trim();
    RemoveAt(kSpecTaken, index);
    Put(kSpecAvail, text);
    m_nWeaponSlots += WeaponSpecializationCost(text);
}

void ProficiencyPageModel::TakeSkill(int index) {
    CString text;
    if (!TextAt(kSkillsAvail, index, text))
        return;
    // Secondary mode spends no slots; the single choice is governed by m_bMayChooseSecondary
    // alone.
    if (m_bSecondary) {
        if (!m_bMayChooseSecondary)
            return;
        RemoveAt(kSkillsAvail, index);
        Put(kSkillsTaken, text);
        m_bMayChooseSecondary = false;
        return;
    }
    const int cost = EntryCost(text);
    if (m_nNonweaponSlots < cost)
        return;
    Put(kSkillsTaken, text);
    // Other proficiencies stay, to be taken again for more slots.
    if (cost == 0 || text.Find("Speak") >= 0) {
        RemoveAt(kSkillsAvail, index);
    }
    m_nNonweaponSlots -= cost;
}

void ProficiencyPageModel::DropSkill(int index) {
    CString text;
    if (!TextAt(kSkillsTaken, index, text))
        return;
    RemoveAt(kSkillsTaken, index);
    if (m_bSecondary) {
        Put(kSkillsAvail, text);
        m_bMayChooseSecondary = true;
        return;
    }
    // A repeatable entry never left the available list, so adding it unchecked would show it
    // twice.
    if (Find(kSkillsAvail, text) < 0)
        Put(kSkillsAvail, text);
    m_nNonweaponSlots += EntryCost(text);
}

void ProficiencyPageModel::LearnLanguage(int index) {
    // No selection means the first language; TextAt still refuses when the list is empty.
    if (index < 0)
        index = 0;
    CString text;
    if (!TextAt(kLanguagesAvail, index, text) || m_nLanguagesLeft < 1)
        return;
    RemoveAt(kLanguagesAvail, index);
    Put(kLanguagesKnown, text);
    --m_nLanguagesLeft;
}

void ProficiencyPageModel::ForgetLanguage(int index) {
    CString text;
    if (!TextAt(kLanguagesKnown, index, text))
        return;
    RemoveAt(kLanguagesKnown, index);
    Put(kLanguagesAvail, text);
    ++m_nLanguagesLeft;
}

// --- hiding ---

GatheredProficiencies ProficiencyPageModel::Gather() const {
    GatheredProficiencies g;
    for (const CString& weapon : m_lists[kSpecTaken].Texts()) {
        CString cut = weapon;
        cut.TrimRight();
        // The comparison is exact apart from trailing blanks, and the entry itself is passed on
        // untrimmed.
        if (cut != CString("Lance"))
            g.specializations.push_back(weapon);
    }
    g.weapons = m_lists[kWeaponsTaken].Texts();
    g.storeSpecializations = m_bMaySpecialize;
    g.skills = m_lists[kSkillsTaken].Texts();
    g.secondary = m_bSecondary;
    if (m_bSecondary)
        g.languages = m_lists[kLanguagesKnown].Texts();
    return g;
}

int WeaponKindNumber(CIDRay& weapons, const CString& name) {
    const CID* weapon = weapons.FindByName(name);
    return weapon ? weapon->m_nWeaponProfCode : 0;
}

void ProficiencyPageModel::StoreToRecord(CCharRecord& record, CIDRay& weapons) const {
    const GatheredProficiencies g = Gather();
    record.SetWeaponProficiencies(ToArray(g.weapons));
    // Takes the setter as a member pointer, so weapons and specializations share one loop. The
    // index given to the setter is the name's position in the stored list, which keeps numbers and
    // names aligned.
    const auto storeIds = [&](const std::vector<CString>& names, auto setId) {
        const int n = std::min(static_cast<int>(names.size()), kRecordedWeaponIds);
        for (int i = 0; i < n; ++i)
            (record.*setId)(WeaponKindNumber(weapons, names[static_cast<std::size_t>(i)]), i);
    };
    storeIds(g.weapons, &CCharRecord::SetWeaponProfId);
    // Without the right to specialize, the record's specializations and their numbers are left
    // untouched rather than emptied.
    if (g.storeSpecializations) {
        record.SetWeaponSpecializations(ToArray(g.specializations));
        storeIds(g.specializations, &CCharRecord::SetWeaponSpecId);
    }
    record.SetNonweaponProficiencies(ToArray(g.skills));
    if (g.secondary) {
        record.SetSecondarySkills(ToArray(g.languages));
        record.SetSkillSystem("Secondary");
    } else {
        record.SetSkillSystem("Nonweapon");
    }
}

} // namespace charupdate
