#pragma once
// The update wizard's proficiency page without windows: the slots the
// character's classes, levels and Intelligence grant, the eight sorted lists
// of weapons, specializations, nonweapon proficiencies (or the secondary
// skill) and languages, the moves between them and the two modes. Each
// showing rebuilds every list and counter from the sheet's values and the
// proficiencies the record held; hiding gathers what the record receives.
// Operations on a list take the index of its selected item (-1: none) and
// do nothing without one; the item a move puts into a list is selected.

#include "chargen/rules/sorted_item_list.h"
#include "charupdate/rules/proficiency_rules.h"

#include <array>
#include <vector>

class CCharRecord;
class CIDRay;

namespace charupdate {

// What the record holds of a character's proficiencies.
struct RecordProficiencies {
    CString skillSystem; // "Nonweapon", "Secondary" or empty
    std::vector<CString> weapons, specializations, nonweapon, secondary;

    static RecordProficiencies From(const CCharRecord& record);
    bool IsNonweapon() const;
    bool IsSecondary() const;
};

// What hiding the page writes into the record.
struct GatheredProficiencies {
    std::vector<CString> weapons;
    std::vector<CString> specializations; // "Lance" left out
    bool storeSpecializations = false;
    std::vector<CString> skills;
    std::vector<CString> languages; // secondary mode only
    bool secondary = false;
};

class ProficiencyPageModel {
public:
    // The lists by their list boxes.
    enum ListId {
        kWeaponsAvail,   // 1185
        kWeaponsTaken,   // 1186
        kSpecAvail,      // 1191
        kSpecTaken,      // 1188
        kSkillsAvail,    // 1187
        kSkillsTaken,    // 1189
        kLanguagesAvail, // 1193
        kLanguagesKnown, // 1194
    };
    static constexpr int kListCount = 8;
    // Record entries are listed with at most this many characters.
    static constexpr int kEntryWidth = 34;

    // The sheet's values from page 0 (set before each showing).
    int m_nInt = 0;
    int m_nRace = 0;
    int m_nClassCount = 0;
    std::array<int, 4> m_nClassCode{};
    int m_nWarriorLevel = 0, m_nPriestLevel = 0, m_nRogueLevel = 0, m_nWizardLevel = 0;

    // A showing: groups, slots and every list from the record's entries, then
    // the mode the record's skill system names.
    void InitFromCharacter(const RecordProficiencies& record);
    // The two modes; each reloads its lists from the record's entries.
    void OnNonweaponMode();
    void OnSecondaryMode();

    void TakeWeapon(int index);
    void DropWeapon(int index);
    void Specialize(int index);
    void DropSpecialization(int index);
    void TakeSkill(int index);
    void DropSkill(int index);
    // Without a selection the first language is taken.
    void LearnLanguage(int index);
    void ForgetLanguage(int index);

    GatheredProficiencies Gather() const;
    // Writes the gathered lists into `record`; the weapons' kind numbers come
    // from `weapons` (category 881; a weapon not in it stores 0), at most 20.
    void StoreToRecord(CCharRecord& record, CIDRay& weapons) const;

    const chargen::SortedItemList& List(ListId id) const { return m_lists[id]; }
    // The item each list has selected (-1: none), as the last moves left them.
    int Selected(ListId id) const { return m_selected[id]; }

    const ProficiencyClasses& Classes() const { return m_classes; }
    bool MultiClass() const { return m_classes.multiClass != 0; }
    bool DualClass() const { return m_bDualClass; }
    bool MaySpecialize() const { return m_bMaySpecialize; }
    bool Secondary() const { return m_bSecondary; }
    bool MayChooseSecondary() const { return m_bMayChooseSecondary; }
    int WeaponSlotsTotal() const { return m_nWeaponSlotsTotal; }
    int NonweaponSlotsTotal() const { return m_nNonweaponSlotsTotal; }
    int WeaponSlots() const { return m_nWeaponSlots; }
    int NonweaponSlots() const { return m_nNonweaponSlots; }
    int Languages() const { return m_nLanguages; }
    int LanguagesLeft() const { return m_nLanguagesLeft; }
    // The record's proficiency view for the mode (0 nonweapon, 1 secondary).
    int ProficiencyView() const { return m_bSecondary ? 1 : 0; }
    // The page's background for the mode and specialization.
    const char* Background() const;

private:
    void FillAvailableWeapons();
    void LoadWeaponsFromRecord();
    void FillAvailableSkills();
    void LoadSkillsFromRecord();
    void FillAvailableLanguages();
    void LoadLanguagesFromRecord();
    void FillSecondarySkills();

    chargen::SortedItemList& L(ListId id) { return m_lists[id]; }
    void Clear(ListId id);
    // Adds and selects.
    void Put(ListId id, const CString& text);
    // The first item of exactly `text`, both trimmed and case ignored (-1: none).
    int Find(ListId id, const CString& text) const;
    // Deletes that item; false when there is none.
    bool Remove(ListId id, const CString& text);
    // Deletes the item at `index`; the list has no selection then.
    void RemoveAt(ListId id, int index);
    // The text of the selected item; false when `index` names none.
    bool TextAt(ListId id, int index, CString& text) const;

    RecordProficiencies m_record;
    ProficiencyClasses m_classes;
    bool m_bDualClass = false;
    bool m_bMaySpecialize = false;
    bool m_bSecondary = false;
    bool m_bMayChooseSecondary = true;
    int m_nWeaponSlotsTotal = 0, m_nNonweaponSlotsTotal = 0;
    int m_nWeaponSlots = 0, m_nNonweaponSlots = 0;
    int m_nLanguages = 0, m_nLanguagesLeft = 0;
    std::array<chargen::SortedItemList, kListCount> m_lists;
    std::array<int, kListCount> m_selected{-1, -1, -1, -1, -1, -1, -1, -1};
};

// The weapons' kind numbers by catalogue name (trimmed, case ignored); 0 for
// a name the category lacks.
int WeaponKindNumber(CIDRay& weapons, const CString& name);

} // namespace charupdate
