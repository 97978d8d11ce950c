/*
 * Plans page changes in a character wizard some of whose pages may be absent. Next and Back find
 * the target page and return a NavMove, an ordered list of steps to hide, ask, copy, call,
 * activate and switch buttons; no page is touched here. Leave and Enter add the steps for the page
 * left and the page entered. Five shared pending flags mark later pages that are to start afresh.
 * Next and Back already change those flags, while the current page and the back links change in
 * Complete, so a move must be completed before the next is planned.
 */
#include "chargen/rules/new_char_navigator.h"

#include <algorithm>

namespace chargen {

namespace {

NavStep PageStep(NavStep::Kind kind, int page) {
    NavStep step;
    step.kind = kind;
    step.page = page;
    return step;
}

NavStep ButtonStep(NavStep::Kind kind, bool on) {
    NavStep step;
    step.kind = kind;
    step.on = on;
    return step;
}

NavStep CopyStep(CopyOp op, int sourcePage) {
    NavStep step = PageStep(NavStep::kCopy, sourcePage);
    step.copy = op;
    return step;
}

NavStep CallStep(PageCall call, int page) {
    NavStep step = PageStep(NavStep::kCall, page);
    step.call = call;
    return step;
}

NavStep AskStep(int page, std::string text) {
    NavStep step = PageStep(NavStep::kAsk, page);
    step.text = std::move(text);
    return step;
}

bool IsMethodPage(int page) {
    return page >= kPageMethod2 && page <= kPageMethod6;
}

// The pages a copy reads and writes; it runs only when all are present.
std::vector<int> CopyPages(CopyOp op, int sourcePage) {
    // A new CopyOp needs a case here: an empty list counts as all present in AddCopy, so the copy
    // would be added unchecked.
    switch (op) {
    case CopyOp::kScoresToChar1:
        return {sourcePage, kPageCombination};
    case CopyOp::kChar1ToName:
        return {kPageCombination, kPageName};
    case CopyOp::kCompToName:
        return {kPageMethod7, kPageName};
    case CopyOp::kNameToProficiencies:
        return {kPageName, kPageProficiencies};
    case CopyOp::kNameToThiefSkills:
        return {kPageName, kPageThiefSkills};
    case CopyOp::kProficienciesToSpellBook:
        return {kPageProficiencies, kPageSpellBook};
    // The shops take the proficiency page's weapons when it is there.
    case CopyOp::kToArmorShop:
        return {kPageName, kPageArmor};
    case CopyOp::kToWeaponShop:
        return {kPageName, kPageArmor, kPageWeapons};
    case CopyOp::kToEquipment:
        return {kPageName, kPageEquipment};
    case CopyOp::kWeaponShopToEquipment:
    case CopyOp::kReturnEquipmentToWeaponShop:
        return {kPageWeapons, kPageEquipment};
    case CopyOp::kReturnWeaponShopToArmor:
        return {kPageWeapons, kPageArmor};
    case CopyOp::kCollectWeaponProficiencies:
        return {kPageProficiencies};
    case CopyOp::kHandToCarry:
        return {kPageName, kPageCarry};
    }
    return {};
}

} // namespace

std::string CNewCharNavigator::Question(const char* message) {
    return std::string(message) + "\nDo You Wish To Continue?";
}

std::string CNewCharNavigator::BasisChangedMessage(const NavFacts& facts) {
    // An empty message means there is nothing the player would lose, and Next then asks no
    // question.
    if (!facts.purchasesHeld && facts.typedName.empty() && !facts.choicesMade)
        return {};
    std::string message = "The race, class or ability scores have changed: ";
    message += facts.typedName.empty()
                   ? "the name, gender, alignment"
                   : "the name \"" + facts.typedName + "\" you typed, the gender, alignment";
    message += ", age, height, weight, hit points and starting money will be rolled again";
    if (facts.purchasesHeld)
        message += ", and the purchases made in the shops will be given up";
    return message + ".";
}

CNewCharNavigator::CNewCharNavigator(std::bitset<kNewCharPageCount> present) : m_present(present) {}

bool CNewCharNavigator::IsPresent(int page) const {
    // The range test comes first, so the -1 that RawTarget gives for no page counts as absent and
    // never reaches test(), which throws on a bad position.
    return page >= 0 && page < kNewCharPageCount && m_present.test(static_cast<std::size_t>(page));
}

int CNewCharNavigator::BackLink(int page) const {
    return m_backLinks[static_cast<std::size_t>(std::clamp(page, 0, kNewCharPageCount - 1))];
}

bool CNewCharNavigator::MethodAvailable(int method) const {
    if (method == 0)
        return IsPresent(kPageCombination);
    // Methods 1 to 5 have page number method + 1 and hand their scores to the combination page, so
    // both pages must be there; method 6 needs only its own.
    if (method >= 1 && method <= 5)
        return IsPresent(method + 1) && IsPresent(kPageCombination);
    return method == 6 && IsPresent(kPageMethod7);
}

// Gives the page that follows by rule, whether or not it is present, and -1 after the last.
// FollowingPage calls it again for each absent page.
int CNewCharNavigator::RawTarget(int page, const NavFacts& facts, bool atProficiencyPage) const {
    switch (page) {
    case kPageMethod: {
        const int method = std::clamp(facts.method, 0, 6);
        return method == 0 ? kPageCombination : method == 6 ? kPageMethod7 : method + 1;
    }
    case kPageCombination:
    case kPageMethod7:
        return kPageName;
    case kPageName:
        return kPageProficiencies;
    case kPageProficiencies:
        // When the move starts on the proficiency page, that page's own wizard fact decides; when
        // the page is only passed over, the general one does.
        if (atProficiencyPage ? facts.proficiencyWizard : facts.wizard)
            return kPageSpellBook;
        return facts.rogue ? kPageThiefSkills : kPageArmor;
    case kPageSpellBook:
        return facts.rogue ? kPageThiefSkills : kPageArmor;
    case kPageThiefSkills:
    case kPageArmor:
    case kPageWeapons:
    case kPageEquipment:
        // Relies on the thief, armor, weapons, equipment and carry pages having consecutive
        // numbers in that order.
        return page + 1;
    default:
        return IsMethodPage(page) ? kPageCombination : -1;
    }
}

int CNewCharNavigator::FollowingPage(int page, const NavFacts& facts) const {
    int target = RawTarget(page, facts, page == kPageProficiencies && IsPresent(page));
    // An absent page is replaced by the page it would lead to: with no spell book page, a wizard
    // who is not a rogue goes from proficiencies to the armor page. The loop ends because the
    // chain only runs forward to -1.
    while (target >= 0 && !IsPresent(target))
        target = RawTarget(target, facts, false);
    return target;
}

void CNewCharNavigator::SetAllPending() {
    m_bArmorMoneyPending = m_bWeaponShopPending = m_bThiefSkillsPending = m_bSpellBookPending =
        m_bProficienciesPending = 1;
}

std::array<int, 5> CNewCharNavigator::Pending() const {
    // SetPending reads the same five places, so the order must match in both.
    return {m_bArmorMoneyPending, m_bWeaponShopPending, m_bThiefSkillsPending, m_bSpellBookPending,
            m_bProficienciesPending};
}

void CNewCharNavigator::SetPending(const std::array<int, 5>& flags) {
    m_bArmorMoneyPending = flags[0];
    m_bWeaponShopPending = flags[1];
    m_bThiefSkillsPending = flags[2];
    m_bSpellBookPending = flags[3];
    m_bProficienciesPending = flags[4];
}

void CNewCharNavigator::ClearPendingOf(int page) {
    switch (page) {
    case kPageProficiencies:
        m_bProficienciesPending = 0;
        break;
    case kPageSpellBook:
        m_bSpellBookPending = 0;
        break;
    case kPageThiefSkills:
        m_bThiefSkillsPending = 0;
        break;
    case kPageArmor:
        m_bArmorMoneyPending = 0;
        break;
    case kPageWeapons:
        m_bWeaponShopPending = 0;
        break;
    default:
        break;
    }
}

void CNewCharNavigator::Add(NavMove& move, NavStep step) const {
    move.steps.push_back(std::move(step));
}

void CNewCharNavigator::AddCopy(NavMove& move, CopyOp op, int sourcePage) const {
    const std::vector<int> pages = CopyPages(op, sourcePage);
    // The copy is dropped without notice when a page it needs is absent, so callers add copies
    // without checking first.
    if (std::all_of(pages.begin(), pages.end(), [this](int p) { return IsPresent(p); }))
        Add(move, CopyStep(op, sourcePage));
}

// A page call runs only on a present page; -1 is the sheet's own business.
void CNewCharNavigator::AddCall(NavMove& move, PageCall call, int page) const {
    if (page < 0 || IsPresent(page))
        Add(move, CallStep(call, page));
}

// Adds the steps for leaving a page by Next; Back does not use it, so going back asks no
// questions. Questions are only queued, and the steps after them are added whatever the answer
// will be.
void CNewCharNavigator::Leave(NavMove& move, int page, const NavFacts& facts) {
    auto ask = [&](const char* message) { Add(move, AskStep(page, Question(message))); };
    switch (page) {
    case kPageMethod:
        AddCall(move, PageCall::kResetMethodPages, -1);
        Add(move, ButtonStep(NavStep::kEnableBack, true));
        break;
    case kPageCombination:
        AddCall(move, PageCall::kExchangeFromControls, page);
        if (!facts.basisKept)
            AddCall(move, PageCall::kMarkForRecompute, kPageThiefSkills);
        AddCopy(move, CopyOp::kChar1ToName);
        break;
    case kPageMethod7:
        AddCall(move, PageCall::kExchangeFromControls, page);
        AddCall(move, PageCall::kCommitCombination, page);
        AddCopy(move, CopyOp::kCompToName);
        if (!facts.basisKept)
            AddCall(move, PageCall::kMarkForRecompute, kPageThiefSkills);
        break;
    case kPageName:
        if (facts.nameEmpty)
            ask("You have not entered a name for your character.");
        AddCopy(move, CopyOp::kNameToProficiencies);
        if (facts.rogue || facts.wizard)
            AddCopy(move, CopyOp::kNameToThiefSkills);
        break;
    case kPageProficiencies:
        // Once left, the page counts as set up, so Enter does not start it again until the flag is
        // raised again.
        m_bProficienciesPending = 0;
        if (facts.proficiencySlotsLeft)
            ask("You still have slots left for proficiencies.");
        break;
    case kPageSpellBook:
        m_bSpellBookPending = 0;
        if (facts.spellsLeft)
            ask("You are allowed more spells in your Spell Book.");
        break;
    case kPageThiefSkills:
        m_bThiefSkillsPending = 0;
        if (facts.trainingPointsLeft)
            ask("You have not used all of your training points.");
        break;
    case kPageArmor:
        m_bArmorMoneyPending = 0;
        AddCall(move, PageCall::kCommitPurchases, page);
        break;
    case kPageWeapons:
        m_bWeaponShopPending = 0;
        break;
    default:
        break;
    }
}

// Adds the steps for arriving on a page. The place of the activation step differs: the spell book,
// shop and carry pages get their copies before it, while the name, proficiency and thief pages are
// activated before their setup call.
void CNewCharNavigator::Enter(NavMove& move, int page, int from, const NavFacts& facts) {
    auto activate = [&] { Add(move, PageStep(NavStep::kActivate, page)); };
    switch (page) {
    case kPageCombination:
        // Coming from a method page, the scores are committed there, copied over and only then
        // used to work out the allowed combinations; from elsewhere, this page rolls the abilities
        // itself.
        if (IsMethodPage(from)) {
            activate();
            AddCall(move, PageCall::kCommitScores, from);
            AddCopy(move, CopyOp::kScoresToChar1, from);
            AddCall(move, PageCall::kComputeAllowedCombos, page);
            AddCall(move, PageCall::kRedraw, page);
            Add(move, ButtonStep(NavStep::kEnableNext, false));
        } else {
            Add(move, ButtonStep(NavStep::kEnableNext, false));
            activate();
            AddCall(move, PageCall::kRollAbilities, page);
            AddCall(move, PageCall::kRedraw, page);
        }
        break;
    case kPageMethod7:
        activate();
        AddCall(move, PageCall::kResetSelection, page);
        Add(move, ButtonStep(NavStep::kEnableNext, false));
        break;
    case kPageName:
        activate();
        // The typed name and the looks stay while the basis does.
        if (!facts.basisKept)
            AddCall(move, PageCall::kRollDefaults, page);
        break;
    case kPageProficiencies:
        activate();
        if (m_bProficienciesPending)
            AddCall(move, PageCall::kInitProficiencies, page);
        break;
    case kPageSpellBook:
        AddCopy(move, CopyOp::kProficienciesToSpellBook);
        activate();
        if (m_bSpellBookPending)
            AddCall(move, PageCall::kInitSpellBook, page);
        break;
    case kPageThiefSkills:
        activate();
        if (m_bThiefSkillsPending)
            AddCall(move, PageCall::kInitSkills, page);
        break;
    case kPageArmor:
        // The money is set only on a fresh start; a return to the shop with the flag clear leaves
        // this step out.
        if (m_bArmorMoneyPending)
            AddCall(move, PageCall::kSetArmorMoney, page);
        AddCopy(move, CopyOp::kToArmorShop);
        activate();
        break;
    case kPageWeapons:
        AddCopy(move, CopyOp::kToWeaponShop);
        activate();
        break;
    case kPageEquipment:
        AddCopy(move, CopyOp::kCollectWeaponProficiencies);
        AddCopy(move, CopyOp::kToEquipment);
        AddCopy(move, CopyOp::kWeaponShopToEquipment);
        activate();
        break;
    case kPageCarry:
        AddCopy(move, CopyOp::kHandToCarry);
        activate();
        break;
    default:
        activate();
        break;
    }
}

NavMove CNewCharNavigator::Next(const NavFacts& facts) {
    NavMove move;
    const int from = m_nCurPage;
    const int target = FollowingPage(from, facts);
    if (target < 0)
        return move;
    const bool basisPage = from == kPageCombination || from == kPageMethod7;
    NavFacts leaving = facts;
    // A kept basis counts only when a basis page is being left. When the method page leads
    // straight to the name page because the combination page is absent, this is false and Enter
    // rolls the defaults.
    leaving.basisKept = basisPage && facts.basisKept;
    Add(move, PageStep(NavStep::kHide, from));
    // Queued right after the hide step and ahead of the steps from Leave and Enter, so the
    // question comes before any commit or new roll. It is left out when the basis is kept or
    // nothing would be lost.
    if (const std::string message = BasisChangedMessage(facts);
        basisPage && !leaving.basisKept && !message.empty())
        Add(move, AskStep(from, Question(message.c_str())));
    Leave(move, from, leaving);
    Enter(move, target, from, leaving);
    if (basisPage && leaving.basisKept) {
        // Nothing changed: the later pages go on as Back left them.
        SetPending(m_pendingAtBasis);
    } else if (basisPage) {
        // The character's basis changed: every later page starts afresh.
        SetAllPending();
        AddCall(move, PageCall::kClearRecord, -1);
    }
    if (IsLast(target, facts)) {
        Add(move, ButtonStep(NavStep::kEnableNext, false));
        Add(move, ButtonStep(NavStep::kEnableFinish, true));
    }
    move.target = target;
    move.backLink = from;
    return move;
}

NavMove CNewCharNavigator::Back(const NavFacts& facts) {
    NavMove move;
    const int from = m_nCurPage;
    const int target = m_nBackTarget;
    // The method page has no page before it, and a link to an absent page cannot be followed; both
    // give a move without steps.
    if (from == kPageMethod || !IsPresent(target))
        return move;
    Add(move, PageStep(NavStep::kHide, from));
    switch (target) {
    case kPageCombination:
    case kPageMethod7:
        // Saved before SetAllPending overwrites the flags. If the player goes on with the basis
        // kept, Next restores them.
        m_pendingAtBasis = Pending();
        SetAllPending();
        break;
    case kPageName:
        m_bProficienciesPending = 0;
        break;
    case kPageProficiencies:
        // Clears the flag of the page that Next would reach from proficiencies, testing in the
        // same order as RawTarget: spell book, then thief skills, then armor.
        if (facts.proficiencyWizard)
            m_bSpellBookPending = 0;
        else if (facts.proficiencyRogue)
            m_bThiefSkillsPending = 0;
        else
            m_bArmorMoneyPending = 0;
        break;
    case kPageSpellBook:
        if (facts.proficiencyRogue)
            m_bThiefSkillsPending = 0;
        else
            m_bArmorMoneyPending = 0;
        break;
    case kPageThiefSkills:
        m_bArmorMoneyPending = 0;
        break;
    case kPageArmor:
        m_bWeaponShopPending = 0;
        AddCopy(move, CopyOp::kReturnWeaponShopToArmor);
        break;
    case kPageWeapons:
        AddCopy(move, CopyOp::kReturnEquipmentToWeaponShop);
        break;
    default:
        break;
    }
    // Back to the page before a page keeps that page's entries, also where
    // the pages between them are not built.
    ClearPendingOf(from);
    Add(move, PageStep(NavStep::kActivate, target));
    if (target == kPageMethod)
        Add(move, ButtonStep(NavStep::kEnableBack, false));
    Add(move, ButtonStep(NavStep::kEnableNext, true));
    // Next enables Finish on arriving at the last page, so it is switched off when that page is
    // left.
    if (IsLast(from, facts))
        Add(move, ButtonStep(NavStep::kEnableFinish, false));
    move.target = target;
    return move;
}

void CNewCharNavigator::Complete(const NavMove& move) {
    if (move.target < 0)
        return;
    // A move without a link leaves the target's earlier one in place, so the chain can be walked
    // further: after Method, Combination, Name and one Back, the back target is Method again.
    if (move.backLink >= 0)
        m_backLinks[static_cast<std::size_t>(move.target)] = move.backLink;
    m_nCurPage = move.target;
    m_nBackTarget = m_backLinks[static_cast<std::size_t>(m_nCurPage)];
}

} // namespace chargen
