// The update sheet's side of the proficiency and wizard spell pages: what
// Next hands them from page 0.

#include "charupdate/char_data_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/upd_sheet.h"

using namespace charupdate;

CPPUChar3* CUpdSheet::ProficiencyPage() const {
    return dynamic_cast<CPPUChar3*>(PageAt(kPageProficiencies));
}

void CUpdSheet::HandOverToProficiencyPage() {
    CPPUChar3* page = ProficiencyPage();
    const CPPUChar2* data = CharDataPage();
    if (!page || !data)
        return;
    const CAdvancement& r = data->m_rules;
    ProficiencyPageModel& m = page->m_model;
    m.m_nInt = r.m_scores[chargen::kIntelligence];
    m.m_nRace = r.m_nRace;
    m.m_nClassCount = r.m_nClassCount;
    m.m_nClassCode = r.m_classCodes;
    m.m_nWarriorLevel = r.m_nWarriorLevel;
    m.m_nPriestLevel = r.m_nPriestLevel;
    m.m_nRogueLevel = r.m_nRogueLevel;
    m.m_nWizardLevel = r.m_nWizardLevel;
}
