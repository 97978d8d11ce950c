#pragma once
// CUpdNavigator: where the update sheet's Next, Back and Finish lead, with no
// window. It keeps the current page, the Back target, each page's back link
// and the four pending flags of the shop and magic pages, and answers each
// press with the steps the sheet carries out in order: validate page 0,
// hide the page, hand values over, arm the thief page's re-assignment,
// activate a page, enable or disable a button.
//
// The sheet holds ten slots by page index; only the pages built so far are
// present. An empty slot is passed over as if Next were pressed there; the
// page reached gets what its step takes from page 0, and lists are handed
// only between present pages. The page after which no present page follows
// is the last: Next off, Finish on.

#include <array>
#include <bitset>
#include <vector>

namespace charupdate {

inline constexpr int kUpdPageCount = 10;
enum UpdPage {
    kPageCharData = 0,      // CPPUChar2
    kPageProficiencies = 1, // CPPUChar3
    kPageSpells = 2,        // CPPUChar4
    kPageThief = 3,         // CPPUChar5
    kPageArmor = 4,         // CPPUArmor
    kPageWeapons = 5,       // CPPUWeapon
    kPageEquipment = 6,     // CPPUEquip1
    kPageMagic = 7,         // CPPUOtherMagic
    kPageCarry = 8,         // CPPUCarry
    kPagePriest = 9,        // CPPUPriest
};

enum class UpdCopy {
    kToProficiencies, // 0 -> 1
    kToSpells,        // 1 (0 standing in) -> 2
    kToPriest,        // 0 -> 9
    kToThief,         // 0 -> 3
    kToArmor,         // 0 -> 4
    kArmorMoney,      // 0 -> 4, while its flag is pending
    kWeaponStart,     // 1, 0 -> 5, while pending
    kEquipmentStart,  // 0 -> 6 and its initialisation, while pending
    kMagicStart,      // 0 -> 7, while pending
    kItemsForward,    // the shop page left -> the page reached: lines, weights, captions
    kToCarry,         // 0, 1 -> 8
    kItemsBack,       // the shop page left -> the page Back reaches
    kCarryWeightBack, // 8 -> 7: the carried weight
};

struct UpdStep {
    enum Kind {
        kValidate,
        kHide,
        kCopy,
        kReassign,
        kActivate,
        kEnableNext,
        kEnableBack,
        kEnableFinish
    };
    Kind kind = kHide;
    int page = -1; // hide, activate, copy: the page that receives
    int from = -1; // copy: the page that gives
    bool on = false;
    UpdCopy copy = UpdCopy::kToProficiencies;

    bool operator==(const UpdStep&) const = default;
};

// What page 0 holds when a move is asked for.
struct UpdFacts {
    bool wizard = false, priest = false, rogue = false;
    int bardLevel = 0, paladinLevel = 0, rangerLevel = 0;
    // Page 0's rogue level or Dexterity is below what it held when last shown.
    bool reassign = false;
};

struct UpdMove {
    std::vector<UpdStep> steps;
    int target = -1;              // the page that becomes current; -1 none
    int backLink = -1;            // Next: the target's new back link
    std::array<int, 4> pending{}; // the pending flags once the move is done
};

class CUpdNavigator {
public:
    explicit CUpdNavigator(std::bitset<kUpdPageCount> present);

    bool IsPresent(int page) const;
    // The page Next leads to from `page`, present or not (-1 after the last).
    static int RawTarget(int page, const UpdFacts& facts);
    // The present page Next leads to (-1: none follows).
    int FollowingPage(int page, const UpdFacts& facts) const;
    bool IsLast(int page, const UpdFacts& facts) const { return FollowingPage(page, facts) < 0; }

    UpdMove Next(const UpdFacts& facts) const;
    UpdMove Back() const;
    // Finish: page 0 validated, the page shown hidden (its store) unless it is
    // the inventory page, which the sheet gathers instead.
    UpdMove Finish() const;
    // The move counts: current page, back links, Back target, pending flags.
    void Complete(const UpdMove& move, bool forward);

    int CurrentPage() const { return m_nCurPage; }
    int BackTarget() const { return m_nBackTarget; }
    int BackLink(int page) const;

    // Pages 4 to 7 take their starting values from page 0 while pending.
    int m_bArmorPagePending = 1;
    int m_bWeaponPagePending = 1;
    int m_bEquipmentPagePending = 1;
    int m_bMagicPagePending = 1;

private:
    std::array<int, 4> Pending() const;

    std::bitset<kUpdPageCount> m_present;
    int m_nCurPage = 0;
    int m_nBackTarget = 0;
    std::array<int, kUpdPageCount> m_backLinks{};
};

} // namespace charupdate
