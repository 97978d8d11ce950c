/*
 * Works out which page of the update sheet comes next, and what has to happen on the way, without
 * touching a window. Next, Back and Finish are const: each returns a plan holding steps, a target
 * page and the pending flags as they will stand afterwards. Complete then takes the plan into the
 * navigator's state. Until it is called the current page, the flags and the back links stay as
 * they were, so a plan can be dropped without harm to them.
 */
#include "charupdate/rules/upd_navigator.h"

namespace charupdate {

namespace {

// The order must match both the array built by Pending and the shop pages from kPageArmor to
// kPageMagic, because Next finds a page's flag as p - kPageArmor.
enum PendingFlag { kArmorPending, kWeaponPending, kEquipmentPending, kMagicPending };

bool IsShopPage(int page) {
    return page >= kPageArmor && page <= kPageMagic;
}

UpdStep Step(UpdStep::Kind kind, int page = -1, bool on = false) {
    UpdStep step;
    step.kind = kind;
    step.page = page;
    step.on = on;
    return step;
}

// The source defaults to the character data page, where the copies for a newly reached page come
// from; moves of items between shop pages name their own source.
UpdStep Copy(UpdCopy copy, int to, int from = kPageCharData) {
    UpdStep step;
    step.kind = UpdStep::kCopy;
    step.copy = copy;
    step.page = to;
    step.from = from;
    return step;
}

} // namespace

CUpdNavigator::CUpdNavigator(std::bitset<kUpdPageCount> present) : m_present(present) {}

bool CUpdNavigator::IsPresent(int page) const {
    // The range test comes first because bitset::test throws on a position outside the set.
    return page >= 0 && page < kUpdPageCount && m_present.test(static_cast<std::size_t>(page));
}

int CUpdNavigator::BackLink(int page) const {
    return page >= 0 && page < kUpdPageCount ? m_backLinks[static_cast<std::size_t>(page)] : 0;
}

std::array<int, 4> CUpdNavigator::Pending() const {
    return {m_bArmorPagePending, m_bWeaponPagePending, m_bEquipmentPagePending,
            m_bMagicPagePending};
}

// Gives the next page by class alone, whether or not it is present. The cases fall through so that
// each page tries only what lies after it: a level 9 paladin with no wizard or bard spells goes
// from proficiencies straight to the priest page. The levels 2, 9 and 8 are those of the first
// rows in the bard, paladin and ranger spell tables.
int CUpdNavigator::RawTarget(int page, const UpdFacts& f) {
    const bool spells = f.wizard || f.bardLevel >= 2;
    const bool priestSpells = f.priest || f.paladinLevel >= 9 || f.rangerLevel >= 8;
    switch (page) {
    case kPageCharData:
        return kPageProficiencies;
    case kPageProficiencies:
        if (spells)
            return kPageSpells;
        [[fallthrough]];
    case kPageSpells:
        if (priestSpells)
            return kPagePriest;
        [[fallthrough]];
    case kPagePriest:
        if (f.rogue)
            return kPageThief;
        return kPageArmor;
    case kPageThief:
        return kPageArmor;
    case kPageArmor:
    case kPageWeapons:
    case kPageEquipment:
    case kPageMagic:
        return page + 1;
    default:
        return -1;
    }
}

// Steps over absent pages by asking again from each one: if the thief page is missing, a rogue
// goes on to armor. The chain only runs forward and ends at -1, so the loop stops.
int CUpdNavigator::FollowingPage(int page, const UpdFacts& facts) const {
    for (int p = RawTarget(page, facts); p >= 0; p = RawTarget(p, facts)) {
        if (IsPresent(p))
            return p;
    }
    return -1;
}

UpdMove CUpdNavigator::Next(const UpdFacts& facts) const {
    UpdMove move;
    move.pending = Pending();
    const int current = m_nCurPage;
    const int target = FollowingPage(current, facts);
    // With no page ahead the plan gets no steps and the flags stay unchanged.
    if (target < 0)
        return move;
    if (current == kPageCharData)
        move.steps.push_back(Step(UpdStep::kValidate, kPageCharData));
    if (current != kPageCarry)
        move.steps.push_back(Step(UpdStep::kHide, current));
    // Leaving a page (or passing over an empty slot) ends its pending start.
    for (int p = current; p >= 0 && p != target; p = RawTarget(p, facts)) {
        if (IsShopPage(p))
            move.pending[static_cast<std::size_t>(p - kPageArmor)] = 0;
    }
    // Read from the members, not from the plan, so the copies below go by the flags as they stood
    // before this move.
    const std::array<int, 4> pendingBefore = Pending();
    // What the page reached takes.
    switch (target) {
    case kPageProficiencies:
        move.steps.push_back(Copy(UpdCopy::kToProficiencies, target));
        break;
    case kPageSpells:
        move.steps.push_back(Copy(UpdCopy::kToSpells, target));
        break;
    case kPagePriest:
        move.steps.push_back(Copy(UpdCopy::kToPriest, target));
        break;
    case kPageThief:
        move.steps.push_back(Copy(UpdCopy::kToThief, target));
        if (facts.reassign)
            move.steps.push_back(Step(UpdStep::kReassign, kPageThief));
        break;
    case kPageArmor:
        move.steps.push_back(Copy(UpdCopy::kToArmor, target));
        if (pendingBefore[kArmorPending])
            move.steps.push_back(Copy(UpdCopy::kArmorMoney, target));
        break;
    case kPageWeapons:
        if (pendingBefore[kWeaponPending])
            move.steps.push_back(Copy(UpdCopy::kWeaponStart, target));
        break;
    case kPageEquipment:
        if (pendingBefore[kEquipmentPending])
            move.steps.push_back(Copy(UpdCopy::kEquipmentStart, target));
        break;
    case kPageMagic:
        if (pendingBefore[kMagicPending])
            move.steps.push_back(Copy(UpdCopy::kMagicStart, target));
        break;
    case kPageCarry:
        move.steps.push_back(Copy(UpdCopy::kToCarry, target));
        break;
    default:
        break;
    }
    // Listed after the start copy of the page reached, and only between two shop pages; the step
    // to the carry page has its own copy instead.
    if (IsShopPage(current) && target > current && target <= kPageMagic)
        move.steps.push_back(Copy(UpdCopy::kItemsForward, target, current));
    // Page 0's own re-assign test, when the thief page exists to take it.
    if (current == kPageCharData && facts.reassign && target != kPageThief && IsPresent(kPageThief))
        move.steps.push_back(Step(UpdStep::kReassign, kPageThief));
    move.steps.push_back(Step(UpdStep::kActivate, target));
    const bool last = IsLast(target, facts);
    move.steps.push_back(Step(UpdStep::kEnableBack, -1, true));
    move.steps.push_back(Step(UpdStep::kEnableNext, -1, !last));
    move.steps.push_back(Step(UpdStep::kEnableFinish, -1, last));
    move.target = target;
    // Complete stores this as the target's back link, so Back retraces the way taken even if the
    // class facts have changed since.
    move.backLink = current;
    return move;
}

UpdMove CUpdNavigator::Back() const {
    UpdMove move;
    move.pending = Pending();
    const int current = m_nCurPage;
    const int target = m_nBackTarget;
    // The first page has nothing behind it, and a link to an absent page is not followed; either
    // way no steps are added.
    if (current == kPageCharData || !IsPresent(target))
        return move;
    move.steps.push_back(Step(UpdStep::kHide, current));
    // The flag cleared belongs to the page after the target: back on armor, the weapon flag goes,
    // so that coming forward again does not repeat kWeaponStart.
    switch (target) {
    case kPageThief:
        move.pending[kArmorPending] = 0;
        break;
    case kPageArmor:
        move.pending[kWeaponPending] = 0;
        break;
    case kPageWeapons:
        move.pending[kEquipmentPending] = 0;
        break;
    case kPageEquipment:
        move.pending[kMagicPending] = 0;
        break;
    default:
        break;
    }
    if (IsShopPage(target) && IsShopPage(current))
        move.steps.push_back(Copy(UpdCopy::kItemsBack, target, current));
    // The carry page is no shop page, so the item copy above does not cover this return.
    if (target == kPageMagic && current == kPageCarry)
        move.steps.push_back(Copy(UpdCopy::kCarryWeightBack, target, current));
    move.steps.push_back(Step(UpdStep::kActivate, target));
    move.steps.push_back(Step(UpdStep::kEnableBack, -1, target != kPageCharData));
    move.steps.push_back(Step(UpdStep::kEnableNext, -1, true));
    // Finish belongs to the last page (and to page 0 only before the first Next).
    move.steps.push_back(Step(UpdStep::kEnableFinish, -1, false));
    move.target = target;
    return move;
}

UpdMove CUpdNavigator::Finish() const {
    UpdMove move;
    move.pending = Pending();
    if (m_nCurPage == kPageCharData)
        move.steps.push_back(Step(UpdStep::kValidate, kPageCharData));
    // The carry page gets no hide step here, unlike in Back.
    if (m_nCurPage != kPageCarry)
        move.steps.push_back(Step(UpdStep::kHide, m_nCurPage));
    // Naming the current page as target lets Complete accept the plan while the sheet stays where
    // it is.
    move.target = m_nCurPage;
    return move;
}

void CUpdNavigator::Complete(const UpdMove& move, bool forward) {
    // A plan that leads nowhere must change nothing, and its target could not index the back
    // links.
    if (move.target < 0)
        return;
    m_bArmorPagePending = move.pending[kArmorPending];
    m_bWeaponPagePending = move.pending[kWeaponPending];
    m_bEquipmentPagePending = move.pending[kEquipmentPending];
    m_bMagicPagePending = move.pending[kMagicPending];
    // Only a forward move writes a link. Going back leaves the links alone, so the page returned
    // to still knows the page it was first reached from.
    if (forward && move.backLink >= 0)
        m_backLinks[static_cast<std::size_t>(move.target)] = move.backLink;
    m_nCurPage = move.target;
    // Looked up after the link is written, so a forward move can be undone at once by Back.
    m_nBackTarget = BackLink(move.target);
}

} // namespace charupdate
