#pragma once
// CNewCharNavigator: where the new-character sheet's Next and Back lead, with
// no window. It keeps the current page, the Back target, each page's back
// link and the five pending-initialisation flags, and answers each press of
// Next or Back with the steps the sheet carries out in order: hide the page,
// ask a question, copy values between pages, activate a page, call a page's
// operation, enable or disable a button.
//
// The sheet holds seventeen slots by page index; only the pages built so
// far are present. An empty slot is passed over as if Next were pressed
// there (no question, page call or copy, the name page's class groups
// deciding), a copy runs only when all its pages are present, and the page
// after which no present page follows is the last: Next off, Finish on.

#include <array>
#include <bitset>
#include <string>
#include <vector>

namespace chargen {

inline constexpr int kNewCharPageCount = 17;
enum NewCharPage {
    kPageMethod = 0,      // CPPOne
    kPageCombination = 1, // CPPChar1
    kPageMethod2 = 2,
    kPageMethod6 = 6,
    kPageMethod7 = 7, // CPPComp
    kPageName = 8,    // CPPChar2
    kPageProficiencies = 9,
    kPageSpellBook = 10,
    kPageThiefSkills = 11,
    kPageArmor = 12,
    kPageWeapons = 13,
    kPageEquipment = 14,
    kPageCarry = 15,
    kPageHistory = 16,
};

enum class CopyOp {
    kScoresToChar1,               // a method page -> 1
    kChar1ToName,                 // 1 -> 8
    kCompToName,                  // 7 -> 8
    kNameToProficiencies,         // 8 -> 9
    kNameToThiefSkills,           // 8 -> 11
    kProficienciesToSpellBook,    // 9 -> 10
    kToArmorShop,                 // 9, 8 -> 12
    kToWeaponShop,                // 9, 8, 12 -> 13
    kToEquipment,                 // 8 -> 14
    kWeaponShopToEquipment,       // 13 -> 14
    kReturnWeaponShopToArmor,     // 13 -> 12
    kReturnEquipmentToWeaponShop, // 14 -> 13
    kCollectWeaponProficiencies,  // 9 -> the sheet
    kHandToCarry,                 // 8 (9, 14 when present) -> 15
};

enum class PageCall {
    kResetMethodPages,     // the reset flag of pages 3 to 6
    kRollAbilities,        // 1
    kComputeAllowedCombos, // 1
    kRedraw,               // the page with its children, at once
    kCommitScores,         // a method page
    kResetSelection,       // 7
    kExchangeFromControls, // the page's data from its controls
    kCommitCombination,    // 7
    kMarkForRecompute,     // 11
    kRollDefaults,         // 8
    kClearRecord,          // the main view's character record
    kInitProficiencies,    // 9
    kInitSpellBook,        // 10
    kInitSkills,           // 11, with 1
    kSetArmorMoney,        // 12, with the name page's starting gold
    kCommitPurchases,      // 12
};

struct NavStep {
    enum Kind { kHide, kAsk, kCopy, kActivate, kCall, kEnableNext, kEnableBack, kEnableFinish };
    Kind kind = kHide;
    int page = -1;   // hide, activate, call; the source page of a copy of scores
    bool on = false; // the button steps
    CopyOp copy = CopyOp::kChar1ToName;
    PageCall call = PageCall::kRedraw;
    std::string text; // the question's whole text

    bool operator==(const NavStep&) const = default;
};

// What the sheet tells the navigator of its pages before a move.
struct NavFacts {
    int method = 0;         // page 0's choice, 0 to 6
    bool nameEmpty = false; // the name page's name
    bool rogue = false;     // the name page's class groups (for 1 and 7: the chosen combination's)
    bool wizard = false;
    bool proficiencyWizard = false; // the proficiency page's class groups
    bool proficiencyRogue = false;
    bool proficiencySlotsLeft = false;
    bool spellsLeft = false;
    bool trainingPointsLeft = false;
    // Leaving page 1 or 7: the combination and scores are those the name
    // page was last rolled for (nothing changed since Back), and what a new
    // basis would give up: the shops' purchases, the name the user typed on
    // the name page and the gender or alignment chosen there.
    bool basisKept = false;
    bool purchasesHeld = false;
    std::string typedName;
    bool choicesMade = false;
};

struct NavMove {
    std::vector<NavStep> steps;
    int target = -1;   // the page that becomes current when no question is refused; -1 none
    int backLink = -1; // Next: the target's new back link (Back keeps the links)
};

class CNewCharNavigator {
public:
    // The question text: the page's message, a line break and the common ending.
    static std::string Question(const char* message);
    // The message of the question asked when page 1 or 7 is left with a new
    // basis while the user's own entries would go (empty: nothing to ask):
    // it names all that the new basis rolls again or gives up.
    static std::string BasisChangedMessage(const NavFacts& facts);

    explicit CNewCharNavigator(std::bitset<kNewCharPageCount> present);

    bool IsPresent(int page) const;
    // Page 0 offers a method only when the pages it leads through exist.
    bool MethodAvailable(int method) const;
    // The present page Next leads to from `page` (-1: none follows).
    int FollowingPage(int page, const NavFacts& facts) const;
    bool IsLast(int page, const NavFacts& facts) const { return FollowingPage(page, facts) < 0; }

    // The steps of Next and Back from the current page. Flags a page clears
    // before its question are cleared at once; the rest of the move counts
    // only when the sheet reports it done (a No keeps the page as it was).
    NavMove Next(const NavFacts& facts);
    NavMove Back(const NavFacts& facts);
    void Complete(const NavMove& move);

    int CurrentPage() const { return m_nCurPage; }
    int BackTarget() const { return m_nBackTarget; }
    int BackLink(int page) const;

    // The pending-initialisation flags (1 at construction).
    int m_bArmorMoneyPending = 1;
    int m_bWeaponShopPending = 1;
    int m_bThiefSkillsPending = 1;
    int m_bSpellBookPending = 1;
    int m_bProficienciesPending = 1;

private:
    // The page Next leads to from a page by the rules alone, whether that page is
    // present for this character or not.
    int RawTarget(int page, const NavFacts& facts, bool atProficiencyPage) const;
    void SetAllPending();
    std::array<int, 5> Pending() const;
    void SetPending(const std::array<int, 5>& flags);
    // The pending flag of the page itself (none for the pages before 9).
    void ClearPendingOf(int page);
    void Add(NavMove& move, NavStep step) const;
    void AddCopy(NavMove& move, CopyOp op, int sourcePage = -1) const;
    void AddCall(NavMove& move, PageCall call, int page) const;
    void Leave(NavMove& move, int page, const NavFacts& facts);
    void Enter(NavMove& move, int page, int from, const NavFacts& facts);

    std::bitset<kNewCharPageCount> m_present;
    int m_nCurPage = 0;
    int m_nBackTarget = 0;
    std::array<int, kNewCharPageCount> m_backLinks{};
    // The pending flags as Back to page 1 or 7 found them: forward again
    // with nothing changed, the later pages keep their entries.
    std::array<int, 5> m_pendingAtBasis{1, 1, 1, 1, 1};
};

} // namespace chargen
