#pragma once
// The proficiency page's eight lists and counters without the page: the
// slots by class and Intelligence, the weapon suggestion from the ranked
// templates, taking and giving back weapons and specializations, the
// nonweapon suggestion and choices, and in the secondary-skill system the
// rolled skills and the languages. The page shows these lists as they stand.
// Operations on a list take the index of its selected item (-1: none).

#include "chargen/rules/proficiency_tables.h"
#include "chargen/rules/sorted_item_list.h"

#include <array>
#include <vector>

namespace chargen {

class ProficiencyLists {
public:
    enum Mode { kNonweaponMode, kSecondaryMode };

    // The character: race, the first `classCount` codes, and Intelligence.
    void SetCharacter(int race, int classCount, const std::array<int, 3>& codes, int intelligence);
    // Groups, slots, nonweapon mode, and a fresh suggestion of every list but
    // the languages.
    void Init();

    // The two modes; switching to the current mode changes nothing.
    void ToNonweaponMode();
    void ToSecondaryMode();

    // Weapons.
    void FillWeaponChoices();
    void SuggestWeapons();
    void ResetWeapons();
    void TakeWeapon(int index);
    void ReturnWeapon(int index);
    void TakeSpecialization(int index);
    void ReturnSpecialization(int index);
    // The weapon shop's list, the specializations and the weapon proficiencies.
    void CollectWeaponLists();

    // Nonweapon proficiencies (in the secondary-skill system: skills).
    void FillNonweaponChoices();
    void SuggestNonweapon();
    void ResetNonweapon();
    void TakeNonweapon(int index);
    void ReturnNonweapon(int index);

    // Secondary skills and languages.
    void RollSkills();
    void FillLanguageChoices();
    void SuggestLanguages();
    void ResetLanguages();
    void TakeLanguage(int index);
    void ReturnLanguage(int index);

    const ClassFlags& Classes() const { return m_classes; }
    bool MultiClass() const { return m_multiClass; }
    bool Specialize() const { return m_specialize; }
    Mode CurrentMode() const { return m_mode; }
    // The page's background for the mode and specialization.
    const char* Background() const;
    int Intelligence() const { return m_intelligence; }
    int WeaponSlotsLeft() const { return m_weaponSlots; }
    int NonweaponSlotsLeft() const { return m_nonweaponSlots; }
    int WeaponStart() const { return m_weaponStart; }
    int NonweaponStart() const { return m_nonweaponStart; }
    int Languages() const { return m_languages; }
    int LanguagesLeft() const { return m_languagesLeft; }
    int SkillsOwed() const { return m_skillsOwed; }
    // Whether Next must ask about slots left.
    bool SlotsLeft() const;

    SortedItemList weaponChoices, weapons, specializationChoices, specializations;
    SortedItemList nonweaponChoices, nonweapons, languageChoices, languages;
    // Set by `CollectWeaponLists`.
    std::vector<CString> proficientWeapons, weaponSpecializations, weaponProficiencies;
    // The item last put into a list, which the page selects (-1 none).
    int selection = -1;

private:
    void SuggestGroup(std::span<const char* const> ranks, int picks, int specializations,
                      bool melee);
    bool TryEntry(const CString& entry); // an always or chance entry of the suggestion
    bool CanFillNonweapon() const;

    int m_race = 0, m_classCount = 1, m_intelligence = 0;
    std::array<int, 3> m_codes{};
    ClassFlags m_classes;
    bool m_multiClass = false, m_specialize = false;
    Mode m_mode = kNonweaponMode;
    int m_weaponSlots = 0, m_nonweaponSlots = 0, m_weaponStart = 0, m_nonweaponStart = 0;
    int m_languages = 0, m_languagesLeft = 0, m_skillsOwed = 0;
};

} // namespace chargen
