// The update sheet's side of the proficiency and wizard spell pages: what
// Next hands them from pages 0 and 1.

#include "charupdate/char_data_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/spell_page.h"
#include "charupdate/upd_sheet.h"

using namespace charupdate;

// Null means that the slot holds no proficiency page; HandOverToSpellPage relies on this to fall
// back on page 0.
CPPUChar3* CUpdSheet::ProficiencyPage() const {
    return dynamic_cast<CPPUChar3*>(PageAt(kPageProficiencies));
}

// If either page is missing the model keeps its values. Otherwise all of them are overwritten, so
// a changed class or level on page 0 reaches the page on the next pass.
void CUpdSheet::HandOverToProficiencyPage() {
    CPPUChar3* page = ProficiencyPage();
    const CPPUChar2* data = CharDataPage();
    if (!page || !data)
        return;
    const CAdvancement& r = data->m_rules;
    ProficiencyPageModel& m = page->m_model;
    m.m_nInt = r.m_scores[chargen::kIntelligence];
    m.m_nRace = r.m_nRace;
    // Count and codes have to travel together, as the codes are read with the count.
    m.m_nClassCount = r.m_nClassCount;
    m.m_nClassCode = r.m_classCodes;
    m.m_nWarriorLevel = r.m_nWarriorLevel;
    m.m_nPriestLevel = r.m_nPriestLevel;
    m.m_nRogueLevel = r.m_nRogueLevel;
    m.m_nWizardLevel = r.m_nWizardLevel;
}

void CUpdSheet::HandOverToSpellPage() {
    auto* page = dynamic_cast<CPPUChar4*>(PageAt(kPageSpells));
    const CPPUChar2* data = CharDataPage();
    if (!page || !data)
        return;
    const CAdvancement& r = data->m_rules;
    // Page 1 holds the copies when it is there; page 0 stands in otherwise.
    const CPPUChar3* proficiencies = ProficiencyPage();
    // Without page 1 the same class flags are worked out afresh from page 0's count, codes and
    // race.
    const ProficiencyClasses classes =
        proficiencies ? proficiencies->m_model.Classes()
                      : ProficiencyClasses::From(r.m_nClassCount, r.m_classCodes, r.m_nRace);
    SpellPageModel& m = page->m_model;
    m.m_nInt = proficiencies ? proficiencies->m_model.m_nInt : r.m_scores[chargen::kIntelligence];
    // Relies on the wizard class codes running on without a gap from kMage: c = 0 tests kMage, c =
    // 1 tests kMage + 1, and so on.
    for (int c = 0; c < kWizardClasses; ++c)
        m.m_bWizardClass[static_cast<std::size_t>(c)] = classes.Has(chargen::kMage + c) ? 1 : 0;
    m.m_bBard = classes.Has(chargen::kBard) ? 1 : 0;
    // The levels come from page 0 even when the proficiency page supplied the Intelligence and the
    // flags.
    m.m_nWizardLevel = r.m_nWizardLevel;
    m.m_nBardLevel = r.m_nBardLevel;
}
