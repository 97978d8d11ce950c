/*
 * Drives the character creation wizard, holding its pages in numbered slots and leaving the choice
 * of each move to a navigator. On Next or Back the sheet reads the shown page, collects facts for
 * the navigator and gets back a move, a list of steps that hide, ask, copy values between pages,
 * call page methods and activate the target. The navigator is told that the move is complete only
 * when its steps have run. Finish stores the shown page, gathers the character into the host's
 * record and adds it to the character library. The slots must be filled before AddSlottedPages,
 * which builds the navigator from them.
 */
#include "chargen/char_sheet.h"

#include "chargen/ability_method_page.h"
#include "chargen/armor_page.h"
#include "chargen/carry_page.h"
#include "chargen/combination_page.h"
#include "chargen/comp_page.h"
#include "chargen/equipment_page.h"
#include "chargen/method_page.h"
#include "chargen/name_page.h"
#include "chargen/proficiency_page.h"
#include "chargen/rules/movement_table.h"
#include "chargen/rules/page_layouts.h"
#include "chargen/rules/spell_book_rules.h"
#include "chargen/rules/thief_skill_record.h"
#include "chargen/rules/thief_skills.h"
#include "chargen/spell_book_page.h"
#include "chargen/thief_skills_page.h"
#include "chargen/weapon_page.h"
#include "kit/program_services.h"
#include "kit/window_palette.h"
#include "platform/core/datetime.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/wnd.h"
#include "records/data_store.h"
#include "records/free_name.h"
#include "records/record_store.h"

#include <algorithm>

using namespace chargen;

namespace {

// Twelve-hour clock down to the second, so the stamps that SaveToLibrary puts into entry names
// differ from one second to the next.
const char* const kTimeFormat = "%m/%d/%Y, %I:%M:%S %p";

// Copies the texts in their order into the array type that the record and the inventory page take.
// An empty list gives an empty array.
CStringArray ToArray(const std::vector<CString>& list) {
    CStringArray texts;
    for (const CString& text : list)
        texts.Add(text);
    return texts;
}

} // namespace

namespace {

// Turns the layout table's buttons into the specs the base sheet is constructed with. It is a free
// function because the result is needed in the constructor's initializer list, before the sheet
// itself is ready.
std::array<CPlayScreenSheet::ButtonSpec, CPlayScreenSheet::kButtonCount> Buttons() {
    std::array<CPlayScreenSheet::ButtonSpec, CPlayScreenSheet::kButtonCount> specs{};
    // The sheet's order is Next, Back, Help, Cancel, Finish.
    const int order[] = {1, 0, 2, 3, 4};
    // Slot 0 takes table entry 1 and slot 1 takes entry 0, so Next and Back change places, and the
    // other three keep theirs. The order array has five entries, so it must grow along with
    // kButtonCount.
    for (int i = 0; i < CPlayScreenSheet::kButtonCount; ++i) {
        const layout::SheetButton& b = layout::kSheetButtons[order[i]];
        specs[static_cast<std::size_t>(i)] = {
            b.text, b.id, CRect(b.rect.left, b.rect.top, b.rect.right, b.rect.bottom),
            vyx::kSizingBitmap};
    }
    return specs;
}

} // namespace

CPSheet::CPSheet(LPCTSTR caption, CWnd* parent, UINT selectPage, CVYXP1Doc& document)
    : CPlayScreenSheet(caption, parent, selectPage, Buttons(), kMaxHotRegions, true),
      m_document(document) {
    m_nPaletteSkip = 0;
    // Each handler captures this and looks up its pages when the button is pressed, so the
    // handlers can be set here while the slots are still empty.
    OnCommandId(IDC_SHEET_NEXT, [this] { OnNext(); });
    OnCommandId(IDC_SHEET_BACK, [this] { OnBack(); });
    OnCommandId(IDC_SHEET_FINISH, [this] { OnFinish(); });
    OnCommandId(IDC_SHEET_CANCEL, [this] { OnCancelButton(); });
}

CPSheet::~CPSheet() = default;

// An index out of range is ignored, a second call for a slot replaces its page, and null empties
// it. Changes made after AddSlottedPages reach neither the sheet's page list nor the navigator's
// set of present pages.
void CPSheet::SetSlot(int index, CMyPage* page) {
    if (index >= 0 && index < kNewCharPageCount)
        m_slots[static_cast<std::size_t>(index)] = page;
}

// Adds the filled slots in slot order and records which ones are filled, so that the navigator can
// plan moves around absent pages. Call it once, after the last SetSlot, because a second call
// would add the same pages again.
void CPSheet::AddSlottedPages() {
    std::bitset<kNewCharPageCount> present;
    for (int i = 0; i < kNewCharPageCount; ++i) {
        if (CMyPage* page = m_slots[static_cast<std::size_t>(i)]) {
            AddPage(page);
            present.set(static_cast<std::size_t>(i));
        }
    }
    // The fresh navigator replaces the earlier one along with any progress that one held, so this
    // belongs before the first move.
    m_navigator = CNewCharNavigator(present);
    // The method page offers just the methods that the navigator finds available with the pages
    // present. This must follow the assignment above, or the answers would come from the old
    // navigator.
    if (CPPOne* methods = MethodPage()) {
        for (int m = 0; m < CPPOne::kMethods; ++m)
            methods->m_available.set(static_cast<std::size_t>(m), m_navigator.MethodAvailable(m));
    }
}

// Gives null both for an index out of range and for an empty slot, so callers need a single check.
// The typed accessors below build on it.
CMyPage* CPSheet::PageAt(int index) const {
    if (index < 0 || index >= kNewCharPageCount)
        return nullptr;
    return m_slots[static_cast<std::size_t>(index)];
}

// Like the accessors that follow, this gives null when the slot is empty or holds a page of
// another type, because dynamic_cast passes null through and fails to null. Callers must therefore
// test the result.
CPPOne* CPSheet::MethodPage() const {
    return dynamic_cast<CPPOne*>(PageAt(kPageMethod));
}

CPPChar1* CPSheet::CombinationPage() const {
    return dynamic_cast<CPPChar1*>(PageAt(kPageCombination));
}

// This page sits in the slot of the seventh method, so its slot constant is named after the method
// and not after the page.
CPPComp* CPSheet::CompPage() const {
    return dynamic_cast<CPPComp*>(PageAt(kPageMethod7));
}

CPPChar2* CPSheet::NamePage() const {
    return dynamic_cast<CPPChar2*>(PageAt(kPageName));
}

CPPChar3* CPSheet::ProficiencyPage() const {
    return dynamic_cast<CPPChar3*>(PageAt(kPageProficiencies));
}

CPPArmor* CPSheet::ArmorPage() const {
    return dynamic_cast<CPPArmor*>(PageAt(kPageArmor));
}

CPPWeapon* CPSheet::WeaponPage() const {
    return dynamic_cast<CPPWeapon*>(PageAt(kPageWeapons));
}

CPPEquip1* CPSheet::EquipmentPage() const {
    return dynamic_cast<CPPEquip1*>(PageAt(kPageEquipment));
}

CPPChar4* CPSheet::SpellBookPage() const {
    return dynamic_cast<CPPChar4*>(PageAt(kPageSpellBook));
}

CPPChar5* CPSheet::ThiefSkillsPage() const {
    return dynamic_cast<CPPChar5*>(PageAt(kPageThiefSkills));
}

CPPCarry* CPSheet::CarryPage() const {
    return dynamic_cast<CPPCarry*>(PageAt(kPageCarry));
}

// Closes the sheet without gathering or saving anything. The dialog result is 1, the same as after
// a successful Finish, so it does not tell the two apart.
void CPSheet::OnCancelButton() {
    EndDialog(1);
}

// --- moves ---

NavFacts CPSheet::CollectFacts() {
    // Facts that concern a single page keep their defaults unless that page is the current one, so
    // a page left earlier raises no question about unspent slots, spells or points.
    NavFacts facts;
    if (CPPOne* methods = MethodPage(); methods && m_nCurPage == kPageMethod) {
        // The member still holds the last value exchanged, so the controls are read first. Without
        // a window there are no controls to read, and the member is used as it is.
        if (methods->GetSafeHwnd())
            methods->UpdateData(TRUE);
        // Keeps the method within 0 to 6 whatever the page holds: -1 becomes 0 and 9 becomes 6.
        facts.method = std::clamp(methods->m_nMethod, 0, 6);
    }
    CPPChar2* name = NamePage();
    if (name && m_nCurPage == kPageName && name->GetSafeHwnd())
        name->UpdateData(TRUE);
    ClassFlags flags;
    // On the combination page the classes come from the combination picked there, because the name
    // page still holds the earlier one until kChar1ToName copies it over. Elsewhere the name page
    // decides. The name is not looked at in the first case, so nameEmpty keeps its default.
    if (m_nCurPage == kPageCombination) {
        if (CPPChar1* combos = CombinationPage())
            flags = ClassFlags::From(combos->m_nClassCount, combos->m_classes);
    } else if (name) {
        flags = name->Flags();
        facts.nameEmpty = name->m_strName.IsEmpty();
    }
    facts.rogue = flags.rogue != 0;
    facts.wizard = flags.wizard != 0;
    // The proficiency page's own groups once it has them; without the page
    // the name page's stand in.
    facts.proficiencyWizard = facts.wizard;
    facts.proficiencyRogue = facts.rogue;
    if (CPPChar3* proficiencies = ProficiencyPage()) {
        facts.proficiencyWizard = proficiencies->m_bWizard != 0;
        facts.proficiencyRogue = proficiencies->m_bRogue != 0;
        facts.proficiencySlotsLeft = m_nCurPage == kPageProficiencies && proficiencies->SlotsLeft();
    }
    // With a maximum of 4 spells and 3 learned the fact is true; with 4 learned it is false.
    if (CPPChar4* spells = SpellBookPage(); spells && m_nCurPage == kPageSpellBook)
        facts.spellsLeft = spells->m_nMaxSpells > spells->m_nSpellsLearned;
    if (CPPChar5* skills = ThiefSkillsPage(); skills && m_nCurPage == kPageThiefSkills)
        facts.trainingPointsLeft = skills->m_nPointsLeft > 0;
    // On these two pages a new basis for the character can be chosen, so the navigator also learns
    // what would be at stake: whether the basis is unchanged, whether purchases are held, and
    // which name and choices the player has already entered.
    if (m_nCurPage == kPageCombination || m_nCurPage == kPageMethod7) {
        facts.basisKept = BasisKept();
        const CCharRecord& record = CharacterHost().GetCharRecord();
        // One non-empty list among armor, weapons and equipment is enough to count as held
        // purchases.
        facts.purchasesHeld = !record.GetArmor()->IsEmpty() || !record.GetWeapons()->IsEmpty() ||
                              !record.GetEquipment()->IsEmpty();
        if (name) {
            facts.typedName = name->TypedName().str();
            facts.choicesMade = name->ChoicesMade();
        }
    }
    return facts;
}

// Tells whether the scores, exceptional strength and combination on the shown page equal those the
// name page holds. It is false without a name page or before its defaults were rolled, as there is
// then nothing to keep. On a current page other than the combination page, the comparison uses
// CompPage.
bool CPSheet::BasisKept() {
    CPPChar2* name = NamePage();
    if (!name || !name->m_bDefaultsRolled)
        return false;
    // A negative index means that no combination is chosen, and it never counts as the same, even
    // when the scores agree.
    auto same = [name](const Scores& scores, int exceptional, int chosen) {
        return chosen >= 0 && scores == name->m_scores && exceptional == name->m_nExceptional &&
               chosen == name->m_nCombination;
    };
    if (m_nCurPage == kPageCombination) {
        const CPPChar1* combos = CombinationPage();
        return combos && same(combos->m_chosenScores, combos->m_nExceptional, combos->m_nChosen);
    }
    const CPPComp* comp = CompPage();
    return comp && same(comp->m_scores, comp->m_nExceptional, comp->m_nChosen);
}

// A missing page leaves the sheet where it is. A negative back link means the move sets none, and
// the page keeps the link it has.
void CPSheet::Activate(int page, int backLink) {
    CMyPage* target = PageAt(page);
    if (!target)
        return;
    SetActivePage(target);
    if (backLink >= 0)
        target->SetBackLink(backLink);
}

// Hands over only the inputs of the thief skills: dexterity, race and the two class flags. It does
// not ask the page to recompute; InitSkills and MarkForRecompute are separate calls in RunCall.
void CPSheet::CopyNameToThiefSkills() {
    CPPChar2* name = NamePage();
    CPPChar5* skills = ThiefSkillsPage();
    if (!name || !skills)
        return;
    skills->m_nDexterity = name->GetDexterity();
    skills->m_nRace = name->m_nRace;
    skills->m_bThief = name->Flags().thief;
    skills->m_bBard = name->Flags().bard;
}

// Serves sheets without a proficiency page; RunCall uses it just before the spell book is
// initialized.
void CPSheet::CopyNameToSpellBook() {
    if (CPPChar2* name = NamePage(); name && SpellBookPage())
        SpellBookPage()->SetCharacter(name->GetIntelligence(), name->GetClassCount(),
                                      name->m_classes);
}

// Reads the abilities and classes that kNameToProficiencies put into the proficiency page, so that
// copy has to run first or the spell book gets older values.
void CPSheet::CopyProficienciesToSpellBook() {
    if (CPPChar3* from = ProficiencyPage(); from && SpellBookPage())
        SpellBookPage()->SetCharacter(from->m_abilities[kIntelligence], from->m_nClassCount,
                                      from->m_classCodes);
}

// Carries out one copy between pages, and does nothing when the source or the target is absent.
// Only kScoresToChar1 uses sourcePage, since several method pages can be its source; the other
// copies have fixed ends. Operations not listed here go on to RunShopCopy.
void CPSheet::RunCopy(CopyOp op, int sourcePage) {
    switch (op) {
    case CopyOp::kNameToThiefSkills:
        CopyNameToThiefSkills();
        break;
    case CopyOp::kProficienciesToSpellBook:
        CopyProficienciesToSpellBook();
        break;
    // An index of -1, nothing chosen, is passed on as 0, so the name page never receives a
    // negative combination. The kCompToName copy does the same.
    case CopyOp::kChar1ToName: {
        CPPChar1* from = CombinationPage();
        CPPChar2* to = NamePage();
        if (from && to)
            to->ReceiveCombination(from->m_chosenScores, from->m_nExceptional, from->m_strRace,
                                   from->m_strClass, from->m_nRace, from->m_nClassCount,
                                   from->m_classes, std::max(from->m_nChosen, 0), from->m_nPicture);
        break;
    }
    case CopyOp::kCompToName: {
        CPPComp* from = CompPage();
        CPPChar2* to = NamePage();
        if (from && to)
            to->ReceiveCombination(from->m_scores, from->m_nExceptional, from->m_strRace,
                                   from->m_strClass, from->m_nRace, from->m_nClassCount,
                                   from->m_classes, std::max(from->m_nChosen, 0), from->m_nPicture);
        break;
    }
    case CopyOp::kScoresToChar1: {
        // The source is whichever method page the step names. Its committed scores are taken, so a
        // move must commit them before this copy.
        auto* from = dynamic_cast<CAbilityMethodPage*>(PageAt(sourcePage));
        CPPChar1* to = CombinationPage();
        if (from && to) {
            to->SetRolledScores(from->m_committedScores);
            // SetRolledScores comes first and the controls are then refreshed from the members. A
            // page without a window has nothing to refresh.
            if (to->GetSafeHwnd())
                to->UpdateData(FALSE);
        }
        break;
    }
    case CopyOp::kNameToProficiencies: {
        CPPChar2* from = NamePage();
        CPPChar3* to = ProficiencyPage();
        if (!from || !to)
            break;
        // The order must match the index constants used to read this array, such as kIntelligence
        // in CopyProficienciesToSpellBook. Exceptional strength comes last, after the six
        // abilities.
        to->m_abilities = {
            from->GetStrength(),           from->GetDexterity(), from->GetConstitution(),
            from->GetIntelligence(),       from->GetWisdom(),    from->GetCharisma(),
            from->GetExceptionalStrength()};
        to->m_nRace = from->m_nRace;
        to->m_nClassCount = from->GetClassCount();
        to->m_classCodes = from->m_classes;
        break;
    }
    case CopyOp::kCollectWeaponProficiencies:
        CollectWeaponProficiencies();
        break;
    default:
        RunShopCopy(op);
        break;
    }
}

// Keeps the sheet's own copy of both lists. Without the proficiency page the copies stay as they
// were. GatherProficiencies calls this again, so choices changed after the last move still reach
// the record.
void CPSheet::CollectWeaponProficiencies() {
    if (CPPChar3* proficiencies = ProficiencyPage()) {
        m_weaponProficiencies = *proficiencies->GetWeaponProficiencyList();
        m_weaponSpecializations = *proficiencies->GetSpecializationList();
    }
}

// Passes strength, movement, money and purchases along the chain of armor shop, weapon shop and
// equipment page, in both directions.
void CPSheet::RunShopCopy(CopyOp op) {
    CPPChar2* name = NamePage();
    CPPArmor* armor = ArmorPage();
    CPPWeapon* weapons = WeaponPage();
    CPPEquip1* equipment = EquipmentPage();
    // Uses the name page without a check, so each case has to test name before calling it.
    auto strengthAndMove = [name](CShopPage& shop) {
        shop.m_nStrength = name->GetStrength();
        shop.m_nExceptional = name->GetExceptionalStrength();
        shop.m_nBaseMove = name->GetBaseMove();
    };
    switch (op) {
    case CopyOp::kToArmorShop:
        if (!name || !armor)
            break;
        // The weapon shop buys from the weapons the proficiency page lists.
        if (CPPChar3* proficiencies = ProficiencyPage()) {
            // The lists must be collected before they are read. The result is kept in the sheet
            // because the weapon shop receives it only in a later move, through kToWeaponShop.
            proficiencies->CollectWeaponLists();
            m_proficientWeapons = proficiencies->m_proficientWeapons;
        }
        strengthAndMove(*armor);
        armor->SetClassText(name->GetClassName());
        armor->m_classFlags = {name->Flags().wizard, name->Flags().thief, name->Flags().bard,
                               name->Flags().druid};
        armor->m_bStartingArmorPending = m_navigator.m_bArmorMoneyPending;
        break;
    case CopyOp::kToWeaponShop:
        if (!name || !armor || !weapons)
            break;
        // The two pending flags belong to the navigator and are handed to the shops here, one for
        // the armor page and one for the weapon page.
        weapons->m_bAutoPurchasePending = m_navigator.m_bWeaponShopPending;
        weapons->m_proficiencies = m_proficientWeapons;
        strengthAndMove(*weapons);
        // The weapon shop starts with the money the armor shop has left, not with the starting
        // gold, so the same coins cannot be spent twice.
        weapons->SetMoneyCp(armor->MoneyCp());
        weapons->m_strMovementCaption = armor->m_strMovementCaption;
        break;
    // Brings only strength and movement. The purchases and the money arrive through
    // kWeaponShopToEquipment.
    case CopyOp::kToEquipment:
        if (name && equipment)
            strengthAndMove(*equipment);
        break;
    // Lines and money travel together. Copying one without the other would leave goods unpaid for
    // or money missing.
    case CopyOp::kWeaponShopToEquipment:
        if (weapons && equipment) {
            equipment->m_purchaseLines.Copy(weapons->m_purchaseLines);
            equipment->SetMoneyCp(weapons->MoneyCp());
        }
        break;
    // Going back returns the later shop's lines and money, so what was bought or sold there still
    // holds in the earlier shop. The next case does the same from the equipment page to the weapon
    // shop.
    case CopyOp::kReturnWeaponShopToArmor:
        if (weapons && armor) {
            armor->m_purchaseLines.Copy(weapons->m_purchaseLines);
            armor->SetMoneyCp(weapons->MoneyCp());
        }
        break;
    case CopyOp::kReturnEquipmentToWeaponShop:
        if (equipment && weapons) {
            weapons->m_purchaseLines.Copy(equipment->m_purchaseLines);
            weapons->SetMoneyCp(equipment->MoneyCp());
        }
        break;
    case CopyOp::kHandToCarry:
        HandToCarry();
        break;
    default:
        // The other copies join with the pages they serve.
        break;
    }
}

// Runs one page method for the navigator. The page argument matters to redraw, exchange and commit
// of scores; the other calls find their page themselves. A call whose page is absent does nothing.
void CPSheet::RunCall(PageCall call, int page) {
    CMyPage* target = PageAt(page);
    switch (call) {
    case PageCall::kResetMethodPages:
        // Only marks the pages in slots 3 to 6; nothing is reset here. Empty slots are skipped.
        for (int p = 3; p <= 6; ++p) {
            if (CMyPage* method = PageAt(p))
                method->m_rolled.m_nResetPending = 1;
        }
        break;
    case PageCall::kRollAbilities:
        if (CPPChar1* combos = CombinationPage())
            combos->RollAbilities();
        break;
    case PageCall::kComputeAllowedCombos:
        if (CPPChar1* combos = CombinationPage())
            combos->ComputeAllowedCombos();
        break;
    case PageCall::kRedraw:
        if (target && target->GetSafeHwnd())
            target->RedrawWindow(nullptr, nullptr,
                                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        break;
    // The result of the exchange is not used, so a refused field does not stop the move at this
    // step.
    case PageCall::kExchangeFromControls:
        if (target && target->GetSafeHwnd())
            target->UpdateData(TRUE);
        break;
    case PageCall::kCommitScores:
        // The cast lets the step name a page of any kind; one that is not an ability method page
        // is passed over.
        if (auto* method = dynamic_cast<CAbilityMethodPage*>(target))
            method->CommitScores();
        break;
    case PageCall::kResetSelection:
        if (CPPComp* comp = CompPage())
            comp->ResetSelection();
        break;
    case PageCall::kCommitCombination:
        if (CPPComp* comp = CompPage())
            comp->CommitCombination();
        break;
    case PageCall::kRollDefaults:
        if (CPPChar2* name = NamePage())
            name->RollDefaults();
        break;
    case PageCall::kClearRecord:
        CharacterHost().GetCharRecord().Clear();
        break;
    case PageCall::kInitProficiencies:
        if (CPPChar3* proficiencies = ProficiencyPage())
            proficiencies->InitProficiencies();
        break;
    // The starting gold comes from the name page, so both pages must be present, or the armor shop
    // keeps the money it has.
    case PageCall::kSetArmorMoney:
        if (CPPArmor* armor = ArmorPage(); armor && NamePage())
            armor->SetMoney(NamePage()->GetStartingGold());
        break;
    case PageCall::kCommitPurchases:
        if (CPPArmor* armor = ArmorPage())
            armor->CommitPurchases();
        break;
    case PageCall::kInitSpellBook:
        if (CPPChar4* spells = SpellBookPage()) {
            // Without a proficiency page, kProficienciesToSpellBook has no source, so the
            // character is taken from the name page. This has to happen before InitSpellBook,
            // which then starts with the character in place.
            if (!PageAt(kPageProficiencies))
                CopyNameToSpellBook();
            spells->InitSpellBook();
        }
        break;
    case PageCall::kInitSkills:
        if (CPPChar5* skills = ThiefSkillsPage())
            skills->InitSkills(1);
        break;
    case PageCall::kMarkForRecompute:
        if (CPPChar5* skills = ThiefSkillsPage())
            skills->MarkForRecompute();
        break;
    default:
        // The calls of pages still to come.
        break;
    }
}

// Runs the steps in the navigator's order, which matters because later copies read what earlier
// calls prepared. False means the player declined a question: the remaining steps are dropped, and
// those already run are not undone, apart from showing the page again.
bool CPSheet::RunSteps(const NavMove& move) {
    // The pages hidden and shown ask for many paints at once (each display,
    // each gem): the sheet is painted once, after the move.
    const vyx::DeferredPainting painting(*this);
    for (const NavStep& step : move.steps) {
        switch (step.kind) {
        case NavStep::kHide:
            if (CMyPage* page = PageAt(step.page); page && page->GetSafeHwnd())
                page->ShowWindow(SW_HIDE);
            break;
        case NavStep::kAsk:
            // Any answer but Yes stops the move. A hide step may have come before the question, so
            // the current page is shown again, or the sheet would stand empty.
            if (VyxMessageBox(step.text.c_str(), "Warning!", MB_YESNO | MB_ICONQUESTION) != IDYES) {
                if (CMyPage* page = PageAt(m_nCurPage))
                    page->ShowWindow(SW_SHOW);
                return false;
            }
            break;
        case NavStep::kCopy:
            RunCopy(step.copy, step.page);
            break;
        case NavStep::kActivate:
            // The back link belongs to the move as a whole, not to the step, so every activation
            // within one move gets the same link.
            Activate(step.page, move.backLink);
            break;
        case NavStep::kCall:
            RunCall(step.call, step.page);
            break;
        case NavStep::kEnableNext:
            EnableNext(step.on ? TRUE : FALSE);
            break;
        case NavStep::kEnableBack:
            EnableBack(step.on);
            break;
        case NavStep::kEnableFinish:
            EnableFinish(step.on);
            break;
        }
    }
    return true;
}

// Reads the typed fields of the name and history pages and gives false when the exchange refuses
// one, which keeps the player on the page. Other pages, and a page without a window, pass. It must
// run before CollectFacts, which reads the name page again but ignores the result.
bool CPSheet::TypedTextsRead() {
    if (m_nCurPage != kPageName && m_nCurPage != kPageHistory)
        return true;
    CMyPage* shown = PageAt(m_nCurPage);
    return !shown || !shown->GetSafeHwnd() || shown->UpdateData(TRUE);
}

// Asks the navigator for a move, runs it and confirms it with Complete only if no question was
// declined.
void CPSheet::OnNext() {
    CWaitCursor wait;
    // Taking the focus makes the control being edited lose it first, so its own handling of that
    // runs before the page is read.
    if (Button(IDC_SHEET_NEXT).GetSafeHwnd())
        Button(IDC_SHEET_NEXT).SetFocus();
    if (!TypedTextsRead())
        return;
    const NavMove move = m_navigator.Next(CollectFacts());
    if (RunSteps(move))
        m_navigator.Complete(move);
    // Read back after a declined move too, so the sheet's page numbers stay in step with the
    // navigator's. During the steps m_nCurPage has not yet been updated here, and RunSteps uses it
    // to bring back the page being left.
    m_nCurPage = m_navigator.CurrentPage();
    m_nBackTarget = m_navigator.BackTarget();
}

// Follows the same order as OnNext, with the typed fields checked as well, so going back does not
// slip past a refused field.
void CPSheet::OnBack() {
    CWaitCursor wait;
    if (Button(IDC_SHEET_BACK).GetSafeHwnd())
        Button(IDC_SHEET_BACK).SetFocus();
    if (!TypedTextsRead())
        return;
    const NavMove move = m_navigator.Back(CollectFacts());
    if (RunSteps(move))
        m_navigator.Complete(move);
    m_nCurPage = m_navigator.CurrentPage();
    m_nBackTarget = m_navigator.BackTarget();
}

// Fills the inventory page's engine with the class groups, coins, abilities and combat values of
// the character. It needs both the name page and the inventory page. Values are written afresh on
// each call, so changes made on earlier pages replace those handed over before.
void CPSheet::HandToCarry() {
    CPPChar2* name = NamePage();
    CPPCarry* carry = CarryPage();
    if (!name || !carry)
        return;
    CInventory& inv = carry->Engine();
    // The class groups and weapon lists of the proficiency page; without it
    // the name page's class groups and no weapon lists.
    if (CPPChar3* proficiencies = ProficiencyPage()) {
        inv.m_bWizardGroup = proficiencies->m_bWizard;
        inv.m_bWarriorGroup = proficiencies->m_bWarrior;
        inv.m_bPriestGroup = proficiencies->m_bPriest;
        inv.m_bRogueGroup = proficiencies->m_bRogue;
        // The flag array may hold any non-zero value, and the engine is given plain 1 or 0.
        inv.m_bRanger = proficiencies->m_classFlags[kRanger] != 0 ? 1 : 0;
        carry->SetWeaponSpecializations(ToArray(*proficiencies->GetSpecializationList()));
        carry->SetWeaponProficiencies(ToArray(*proficiencies->GetWeaponProficiencyList()));
    } else {
        const ClassFlags flags = name->Flags();
        inv.m_bWizardGroup = flags.wizard;
        inv.m_bWarriorGroup = flags.warrior;
        inv.m_bPriestGroup = flags.priest;
        inv.m_bRogueGroup = flags.rogue;
        inv.m_bRanger = flags.ranger;
        // Empty lists are set explicitly, so that none from an earlier hand-over remain.
        carry->SetWeaponSpecializations(CStringArray());
        carry->SetWeaponProficiencies(CStringArray());
    }
    // The coins the equipment shop left, else the starting gold unspent.
    if (CPPEquip1* equipment = EquipmentPage()) {
        // The shop keeps its money as one sum in copper, while the engine wants separate coins, so
        // the sum is split here.
        const CoinSplit coins = SplitCoins(equipment->MoneyCp());
        inv.m_gold = coins.gold;
        inv.m_silver = coins.silver;
        inv.m_copper = coins.copper;
    } else {
        inv.m_gold = name->GetStartingGold();
        inv.m_silver = 0;
        inv.m_copper = 0;
    }
    inv.m_strength = name->GetStrength();
    inv.m_exceptionalStrength = name->GetExceptionalStrength();
    inv.m_dexterity = name->GetDexterity();
    inv.m_armorClass = name->GetAdjustedArmorClass();
    carry->SetRace(name->GetRace());
    inv.m_baseMove = name->GetBaseMove();
    carry->SetBaseMissileThac0(name->GetMissileThac0());
    carry->SetBaseMeleeThac0(name->GetMeleeThac0());
    carry->SetStrengthDamageBonus(name->GetStrengthDamageBonus());
}

// --- finishing ---

void CPSheet::GatherCharacter() {
    // Writes the finished character into the host's record, which SaveToLibrary then saves with
    // the document. The name page is the one page it cannot do without; for other absent pages it
    // writes empty or computed values. The order matters at the end, where the inventory page's
    // values replace the defaults set before.
    CCharRecord& record = CharacterHost().GetCharRecord();
    CPPChar2* name = NamePage();
    if (!name)
        return;
    // Pages still to come write "nothing bought, trained or carried"; the
    // shops have stored their purchases in the record themselves.
    CPPEquip1* equipment = EquipmentPage();
    const int gold = name->GetStartingGold();
    const CStringArray none;
    // The inventory page, once shown, stores its arrangement and items first.
    CPPCarry* carry = CarryPage();
    // A page whose window was never created holds no arrangement by the player, so it is treated
    // as absent from here on.
    if (carry && !carry->GetSafeHwnd())
        carry = nullptr;
    if (carry) {
        carry->StoreToRecord();
    } else {
        record.SetInventoryLines(none);
        // With an equipment page present, the record's armor and weapons are the shops' purchases
        // and must stay. Without one they are cleared, so nothing is left over in the record.
        if (!equipment) {
            record.SetArmor(CObArray());
            record.SetWeapons(CObArray());
        }
    }

    record.SetAge(name->GetAge());
    record.SetHeight(name->GetHeight());
    record.SetWeight(name->GetWeight());
    record.SetStrength(name->GetStrength());
    record.SetExceptionalStrength(name->GetExceptionalStrength());
    record.SetDexterity(name->GetDexterity());
    record.SetConstitution(name->GetConstitution());
    record.SetIntelligence(name->GetIntelligence());
    record.SetWisdom(name->GetWisdom());
    record.SetCharisma(name->GetCharisma());
    record.SetDexterityModifiedAC(name->GetAdjustedArmorClass());
    record.SetMissileThac0(name->GetMissileThac0());
    record.SetMeleeThac0(name->GetMeleeThac0());
    record.SetStrengthDamageBonus(name->GetStrengthDamageBonus());
    record.SetHitPoints(name->GetHitPoints());
    record.SetMaxHitPoints(name->GetMaxHitPoints());
    record.SetBaseMove(name->GetBaseMove());
    record.SetBaseThac0(name->GetBaseThac0());
    record.SetExperience(name->GetExperience());
    record.SetBaseArmorClass(name->GetBaseArmorClass());
    // All classes start at the same level. One class sets only the first level, two set the first
    // and second, and three set all of them.
    record.SetLevel1(name->GetLevel());
    if (name->GetClassCount() >= 2)
        record.SetLevel2(name->GetLevel());
    if (name->GetClassCount() == 3)
        record.SetLevel3(name->GetLevel());
    record.SetSaveParalyzation(name->GetSaveParalyzation());
    record.SetSaveRodStaffWand(name->GetSaveRodStaffWand());
    record.SetSavePetrification(name->GetSavePetrification());
    record.SetSaveBreathWeapon(name->GetSaveBreathWeapon());
    record.SetSaveSpell(name->GetSaveSpell());
    record.SetName(name->GetName());
    record.SetRace(name->GetRace());
    record.SetClassName(name->GetClassName());
    record.SetGender(name->GetGender());
    record.SetAlignment(name->GetAlignment());

    // Thief skills: a rogue's values from its page (or, without the page, its opening
    // distribution); a bard's four thief-only values and every value of any other
    // character are 0 (stale values of an earlier class never reach the record).
    ThiefSkillPoints skills;
    // The thief skills page is used only for a thief or bard. It may be present for another class
    // too, and its points must then not count.
    const bool rogue = name->Flags().thief || name->Flags().bard;
    if (CPPChar5* page = ThiefSkillsPage(); page && rogue) {
        skills = page->Points();
    } else {
        skills.SetCharacter(name->m_nRace, name->GetDexterity(), name->Flags().thief != 0,
                            name->Flags().bard != 0);
        // The bases come first, since the opening distribution adds to them.
        skills.ComputeBases();
        skills.Distribute();
    }
    StoreThiefSkills(record, skills.Current());
    StoreBaseThiefSkills(record, skills.Base());

    // Money: what the equipment shop left, carried as its coins; without
    // the shops nothing is spent and all of it is carried as gold pieces.
    const int moneyLeft = equipment ? equipment->MoneyCp() : gold * 100;
    const CoinSplit coins = SplitCoins(moneyLeft);
    record.SetFundsLeftCopper(moneyLeft);
    record.SetFundsLeftGold(coins.gold);
    record.SetGoldPieces(coins.gold);
    record.SetSilverPieces(coins.silver);
    record.SetCopperPieces(coins.copper);
    record.SetArmorClass(name->GetAdjustedArmorClass());
    // The equipment page has already worked out the movement rate with its purchases. Without it,
    // the rate is looked up for the weight of the clothing plus the coins carried.
    const int rate =
        equipment ? equipment->m_nMovement
                  : MovementTable::Lookup(kClothingWeight + coins.weight, name->GetStrength(),
                                          name->GetExceptionalStrength(), name->GetBaseMove())
                        .rate;
    record.SetEncumberedMove(CString(std::to_string(rate).c_str()));
    // The lists of worn, carried and readied things are emptied first. When the inventory page was
    // shown, GatherCarried stores its own lists afterwards.
    record.SetWornItemNames(none);
    const CStringArray& pageList = equipment ? equipment->GetEquipmentPageList() : none;
    record.SetEquipmentPageList(pageList);
    record.SetEquipmentPageListCopy(pageList, 1);
    record.SetCarryListA(none);
    record.SetWornItemLines(none);
    record.SetReadiedItemLines(none);
    record.SetReadiedItemNames(none);
    record.SetReadiedWeaponMode(-1);
    GatherProficiencies(record);

    // Empty-handed: no weapon readied, the THAC0s of the name page.
    const int melee = std::clamp(name->GetMeleeThac0(), 1, 20);
    const int missile = std::clamp(name->GetMissileThac0(), 1, 20);
    record.SetReadiedTextA("None");
    record.SetReadiedMeleeThac0(melee);
    record.SetReadiedMissileThac0(missile);
    record.SetCarryValueB(name->GetStrengthDamageBonus());
    record.SetCarryValueA(0);
    record.SetCarryValueC(0);
    record.SetReadiedTextB("None");
    record.SetSecondMeleeThac0(melee);
    record.SetOffhandValueB(name->GetStrengthDamageBonus());
    record.SetSecondMissileThac0(missile);
    record.SetOffhandValueA(0);
    record.SetOffhandValueC(0);
    // Must stay last, because it replaces the coins, armor class, movement and readied weapons
    // written above with those of the inventory page.
    if (carry)
        GatherCarried(record, *carry);
}

// Takes over the state of the inventory page after the player arranged it. It assumes that
// GatherCharacter has already set the empty-handed values, and overwrites them.
void CPSheet::GatherCarried(CCharRecord& record, const CPPCarry& carry) {
    const CInventory& inv = carry.Engine();
    record.SetGoldPieces(inv.m_gold);
    record.SetSilverPieces(inv.m_silver);
    record.SetCopperPieces(inv.m_copper);
    record.SetArmorClass(inv.m_armorClass);
    record.SetEncumberedMove(carry.GetEncumberedMove());
    inv.StoreCarriedLists(record);
    inv.StoreReadiedWeapons(record, carry.GetReadiedTextA(), carry.GetReadiedTextB());
}

namespace {

// Takes the record's setter as a member pointer, so one helper converts and stores any of the
// string lists.
void SetList(CCharRecord& record, void (CCharRecord::*set)(const CStringArray&),
             const std::vector<CString>& list) {
    (record.*set)(ToArray(list));
}

} // namespace

// Stores the proficiencies and the skill system. Without the proficiency page both lists are
// emptied, and the skill system is the one the sheet already holds.
void CPSheet::GatherProficiencies(CCharRecord& record) {
    CPPChar3* proficiencies = ProficiencyPage();
    if (!proficiencies) {
        record.SetWeaponProficiencies(CStringArray());
        record.SetNonweaponProficiencies(CStringArray());
        record.SetSkillSystem(m_strSkillSystem);
        return;
    }
    CollectWeaponProficiencies();
    SetList(record, &CCharRecord::SetWeaponProficiencies, m_weaponProficiencies);
    // Specializations are written only for a character with the fighter flag.
    if (proficiencies->m_classFlags[kFighter])
        SetList(record, &CCharRecord::SetWeaponSpecializations, m_weaponSpecializations);
    // The list is built from the page's present choices and must be built before it is fetched. It
    // is stored in both modes, while the secondary skills are added only when the mode is not 0.
    proficiencies->BuildNonweaponList();
    record.SetNonweaponProficiencies(*proficiencies->GetNonweaponList());
    if (proficiencies->m_nMode == 0) {
        m_strSkillSystem = "Nonweapon";
    } else {
        m_strSkillSystem = "Secondary";
        proficiencies->BuildSecondaryList();
        record.SetSecondarySkills(*proficiencies->GetSecondaryList());
    }
    record.SetSkillSystem(m_strSkillSystem);
}

// Adds the document to the character library under a free name and reports the outcome. The inner
// function counts as successful when AddUnderFreeName gives back an entry with a path.
vyx::SaveOutcome CPSheet::SaveToLibrary(const CString& typedName) {
    return vyx::OutcomeOf([&] {
        CFileList library(CFileList::kCharacters);
        // Taken once, before the attempts, so that every name tried for this save carries the same
        // time.
        const CString stamp = CTime::GetCurrentTime().Format(kTimeFormat);
        const CString entry = typedName.IsEmpty() ? "No Name Char on " + stamp : typedName;
        // A name the library lists takes the date and time, then a number
        // within the same second.
        return !records::AddUnderFreeName(m_document, library, [&](int attempt) {
                    // For the name Mira, attempt 0 tries "Mira", attempt 1 adds " on: " and the
                    // stamp, and from attempt 2 on the attempt number is worked into that stamped
                    // name as well.
                    return attempt == 0   ? entry
                           : attempt == 1 ? entry + " on: " + stamp
                                          : records::Numbered(entry + " on: " + stamp, attempt);
                }).path.IsEmpty();
    });
}

// Stores the shown page first, then gathers, then saves. Pages left through Next or Back were
// handled by the steps of those moves, so only the current page needs storing here.
void CPSheet::OnFinish() {
    if (Button(IDC_SHEET_FINISH).GetSafeHwnd())
        Button(IDC_SHEET_FINISH).SetFocus();
    CPPChar2* name = NamePage();
    if (!name)
        return;
    // The shown page gives up its data and what it stores when hidden; a
    // field it refuses keeps the sheet, so what is saved is what was typed.
    if (CMyPage* shown = PageAt(m_nCurPage);
        shown && shown->GetSafeHwnd() && !shown->UpdateData(TRUE))
        return;
    if (m_nCurPage == kPageName)
        name->StoreToRecord();
    // Matches whichever shop page is shown, so the armor, weapon and equipment pages need no cases
    // of their own.
    if (auto* shop = dynamic_cast<CShopPage*>(PageAt(m_nCurPage)))
        shop->StoreToRecord();
    // The proficiency page as the last page hands over its weapons here.
    if (m_nCurPage == kPageProficiencies)
        if (CPPChar3* proficiencies = ProficiencyPage())
            proficiencies->CollectWeaponLists();
    if (m_nCurPage == kPageSpellBook && SpellBookPage())
        SpellBookPage()->StoreSpellBook();
    if (m_nCurPage == kPageThiefSkills && ThiefSkillsPage())
        ThiefSkillsPage()->StoreToRecord();
    vyx::SaveOutcome outcome = vyx::SaveOutcome::failedSilently;
    {
        // The block ends the wait cursor before a message box can appear.
        CWaitCursor wait;
        GatherCharacter();
        outcome = SaveToLibrary(name->GetName());
    }
    // The sheet stays open after a failure, so the player keeps the character and can press Finish
    // again.
    if (outcome != vyx::SaveOutcome::saved) {
        // The store or the document's save has said why, else this says so.
        if (outcome == vyx::SaveOutcome::failedSilently)
            vyx::ReportFailure("Your character could not be saved. Nothing was added to the "
                               "character library.",
                               "Character Not Saved");
        return;
    }
    VyxMessageBox("Your character has been saved under the name of: " + name->GetName(),
                  "Character Saved", MB_OK);
    // Reached only after a successful save; the dialog closes once the player has dismissed the
    // message.
    EndDialog(1);
}
