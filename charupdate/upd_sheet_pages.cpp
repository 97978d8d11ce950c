// The update sheet's hand-overs to its thief skills, other magic and
// priest spell pages.
#include "charupdate/char_data_page.h"
#include "charupdate/other_magic_page.h"
#include "charupdate/priest_page.h"
#include "charupdate/thief_skills_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/upd_shop_page.h"

using namespace charupdate;

// Page 0 must exist for every step here, even the item copies that read nothing from it. A target
// slot that is empty or holds another class makes its step do nothing.
void CUpdSheet::HandOver(const UpdStep& step) {
    const CPPUChar2* data = CharDataPage();
    if (!data)
        return;
    const CAdvancement& r = data->m_rules;
    auto* magic = dynamic_cast<CPPUOtherMagic*>(PageAt(kPageMagic));
    switch (step.copy) {
    case UpdCopy::kToThief:
        if (auto* thief = dynamic_cast<CPPUChar5*>(PageAt(kPageThief))) {
            CThiefSkillTraining& t = thief->m_training;
            t.m_nDexterity = r.m_scores[chargen::kDexterity];
            t.m_nRace = r.m_nRace;
            t.m_bThief = r.m_bThief;
            t.m_bBard = r.m_bBard;
            // Both the present rogue level and the first one go over, so the training model has
            // the two ends of the advancement.
            t.m_nLevel = r.m_nRogueLevel;
            t.m_nStartingLevel = r.m_nFirstRogueLevel;
        }
        break;
    case UpdCopy::kToPriest:
        if (auto* priest = dynamic_cast<CPPUPriest*>(PageAt(kPagePriest))) {
            PriestCaster& c = priest->m_caster;
            // The group level and the separate class levels are all copied, since the caster keeps
            // them in fields of their own.
            c.wisdom = r.m_scores[chargen::kWisdom];
            c.priestLevel = r.m_nPriestLevel;
            c.paladinLevel = r.m_nPaladinLevel;
            c.rangerLevel = r.m_nRangerLevel;
            c.druidLevel = r.m_nDruidLevel;
            c.clericLevel = r.m_nClericLevel;
        }
        break;
    // Supplies the movement inputs only; the owned lines and their weight come with the separate
    // forward item step.
    case UpdCopy::kMagicStart:
        if (magic) {
            magic->m_nBaseMove = r.m_nBaseMove;
            magic->m_nStrength = r.m_scores[chargen::kStrength];
            magic->m_nExceptional = r.m_nExceptional;
        }
        break;
    // Acts only when the magic page is the destination. CopyShopValues has its own case for this
    // step kind, for moves that end on a shop page.
    case UpdCopy::kItemsForward:
        // The equipment page's lines and weights; the magic page works the
        // weight out again when it is shown.
        if (const auto* from = dynamic_cast<const CUpdShopPage*>(PageAt(step.from));
            from && magic && step.page == kPageMagic) {
            // Copy replaces the whole array. A shop page gathers these lines while it is being
            // hidden, so they are current only after that.
            magic->m_saOwnedLines.Copy(from->m_carriedLines);
            magic->m_fWeightCarried = from->m_fRunningWeight;
        }
        break;
    // The lines go back without a weight, because a shop page works its weight out from its own
    // model when it is shown.
    case UpdCopy::kItemsBack:
        if (auto* to = dynamic_cast<CUpdShopPage*>(PageAt(step.page));
            to && magic && step.from == kPageMagic)
            to->m_carriedLines.Copy(magic->m_saOwnedLines);
        break;
    default:
        break;
    }
}
