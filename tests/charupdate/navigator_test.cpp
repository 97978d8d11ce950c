/*
 * Runs the wizard's navigator without any window. Next takes facts about the character, while Back
 * and Finish take none; each answers with a move, which is a target page and an ordered list of
 * steps, and the tests read those steps instead of carrying them out. A move takes effect when it
 * is handed to Complete, with true after Next and false after Back. A negative target means that
 * there is no page in that direction. The set of present pages given to the constructor decides
 * which slots can be targets at all.
 */
#include "charupdate/rules/upd_navigator.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace charupdate;

namespace {

// Fills every slot, so that a route depends on the character's facts alone and not on absent
// pages.
std::bitset<kUpdPageCount> AllPages() {
    return std::bitset<kUpdPageCount>().set();
}

// Presses Next until the last page; returns the pages visited.
std::vector<int> Route(CUpdNavigator& nav, const UpdFacts& facts) {
    // The starting page is recorded first, so a navigator with nowhere to go still gives a route
    // of one page.
    std::vector<int> route{nav.CurrentPage()};
    // Each move is completed before Next is asked again, because Next works from the current page.
    for (UpdMove move = nav.Next(facts); move.target >= 0; move = nav.Next(facts)) {
        nav.Complete(move, true);
        route.push_back(nav.CurrentPage());
    }
    return route;
}

// The default page of -1 matches a step for any page; a page of 0 or more must match exactly.
bool Has(const UpdMove& move, UpdStep::Kind kind, int page = -1) {
    return std::any_of(move.steps.begin(), move.steps.end(), [&](const UpdStep& s) {
        return s.kind == kind && (page < 0 || s.page == page);
    });
}

// The kind is compared too, so a step of another kind that happens to hold the same copy value
// does not count.
bool HasCopy(const UpdMove& move, UpdCopy copy) {
    return std::any_of(move.steps.begin(), move.steps.end(), [&](const UpdStep& s) {
        return s.kind == UpdStep::kCopy && s.copy == copy;
    });
}

// The last step of the kind wins, as it would if the steps were carried out in order. A move
// without such a step also reads as false.
bool Button(const UpdMove& move, UpdStep::Kind kind) {
    bool on = false;
    for (const UpdStep& s : move.steps)
        if (s.kind == kind)
            on = s.on;
    return on;
}

} // namespace

// Pages 2, 9 and 3 are the optional ones and come in that order, so page 9 stands before 3 despite
// its number: a Cleric/Thief goes 0, 1, 9, 3, 4. The pairs Paladin 8 and 9 and Bard 1 and 2 sit on
// both sides of the level at which a spell page appears.
TEST(UpdNavigator, NextFollowsTheCharactersClassesAndLevels) {
    struct Case {
        const char* who;
        UpdFacts facts;
        std::vector<int> route;
    } cases[] = {
        {"Fighter/Mage", {.wizard = true}, {0, 1, 2, 4, 5, 6, 7, 8}},
        {"Cleric/Thief", {.priest = true, .rogue = true}, {0, 1, 9, 3, 4, 5, 6, 7, 8}},
        {"Mage/Cleric", {.wizard = true, .priest = true}, {0, 1, 2, 9, 4, 5, 6, 7, 8}},
        {"Paladin 8", {.paladinLevel = 8}, {0, 1, 4, 5, 6, 7, 8}},
        {"Paladin 9", {.paladinLevel = 9}, {0, 1, 9, 4, 5, 6, 7, 8}},
        {"Ranger 8", {.rangerLevel = 8}, {0, 1, 9, 4, 5, 6, 7, 8}},
        {"Bard 1", {.rogue = true, .bardLevel = 1}, {0, 1, 3, 4, 5, 6, 7, 8}},
        {"Bard 2", {.rogue = true, .bardLevel = 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        CUpdNavigator nav(AllPages());
        EXPECT_EQ(Route(nav, c.facts), c.route) << c.who;
        // Back retraces the route.
        std::vector<int> back{nav.CurrentPage()};
        // Back gets no facts, so the navigator must know the way it came, optional pages included.
        for (UpdMove move = nav.Back(); move.target >= 0; move = nav.Back()) {
            nav.Complete(move, false);
            back.push_back(nav.CurrentPage());
        }
        std::reverse(back.begin(), back.end());
        EXPECT_EQ(back, c.route) << c.who;
    }
}

TEST(UpdNavigator, EachMoveHidesHandsOverAndSetsTheButtons) {
    CUpdNavigator nav(AllPages());
    const UpdFacts thief{.rogue = true, .reassign = true};
    UpdMove first = nav.Next(thief);
    // Validation has to come first, before the page is hidden or its data handed on.
    ASSERT_EQ(first.steps.front().kind, UpdStep::kValidate);
    EXPECT_TRUE(Has(first, UpdStep::kHide, 0));
    EXPECT_TRUE(HasCopy(first, UpdCopy::kToProficiencies));
    // The thief page is told to re-assign on the move from 0 to 1 already, although it is not that
    // move's target.
    EXPECT_TRUE(Has(first, UpdStep::kReassign, kPageThief));
    EXPECT_TRUE(Button(first, UpdStep::kEnableBack));
    EXPECT_TRUE(Button(first, UpdStep::kEnableNext));
    EXPECT_FALSE(Button(first, UpdStep::kEnableFinish));
    nav.Complete(first, true);
    EXPECT_EQ(nav.BackTarget(), 0);
    // A raised level arms nothing.
    EXPECT_FALSE(Has(nav.Next({.rogue = true}), UpdStep::kReassign));

    while (nav.CurrentPage() != kPageMagic)
        nav.Complete(nav.Next(thief), true);
    UpdMove toCarry = nav.Next(thief);
    EXPECT_TRUE(HasCopy(toCarry, UpdCopy::kToCarry));
    // Arriving at the last page swaps the buttons, Next off and Finish on; the move back from it
    // below must swap them again.
    EXPECT_FALSE(Button(toCarry, UpdStep::kEnableNext));
    EXPECT_TRUE(Button(toCarry, UpdStep::kEnableFinish));
    nav.Complete(toCarry, true);
    // The inventory page is never hidden by Finish: the sheet gathers it.
    EXPECT_FALSE(Has(nav.Finish(), UpdStep::kHide));
    UpdMove back = nav.Back();
    EXPECT_TRUE(HasCopy(back, UpdCopy::kCarryWeightBack));
    EXPECT_FALSE(Button(back, UpdStep::kEnableFinish));
    EXPECT_TRUE(Button(back, UpdStep::kEnableNext));
}

// The same Back button has two outcomes here. A fighter goes from page 4 back to 1 and the money
// is copied again; a thief goes from 4 back to 3, which clears the flag, and the next move forward
// leaves the money out.
TEST(UpdNavigator, TheArmorPageTakesItsMoneyUntilItWasLeft) {
    // Back from the armor page to the proficiency page: the coins come again.
    CUpdNavigator nav(AllPages());
    const UpdFacts fighter{};
    nav.Complete(nav.Next(fighter), true);
    UpdMove toArmor = nav.Next(fighter);
    EXPECT_TRUE(HasCopy(toArmor, UpdCopy::kArmorMoney));
    nav.Complete(toArmor, true);
    nav.Complete(nav.Back(), false);
    ASSERT_EQ(nav.CurrentPage(), kPageProficiencies);
    EXPECT_TRUE(HasCopy(nav.Next(fighter), UpdCopy::kArmorMoney));

    // Back from it to the thief page clears the flag.
    CUpdNavigator rogue(AllPages());
    const UpdFacts thief{.rogue = true};
    // Three moves take a rogue through 0, 1, 3 and 4, so the loop ends on the armor page. The
    // later loop starts from 3 and ends on page 6.
    for (int i = 0; i < 3; ++i)
        rogue.Complete(rogue.Next(thief), true);
    ASSERT_EQ(rogue.CurrentPage(), kPageArmor);
    rogue.Complete(rogue.Back(), false);
    ASSERT_EQ(rogue.CurrentPage(), kPageThief);
    EXPECT_EQ(rogue.m_bArmorPagePending, 0);
    EXPECT_FALSE(HasCopy(rogue.Next(thief), UpdCopy::kArmorMoney));

    // Leaving the weapon page ends its start; Back to it hands the lines back.
    for (int i = 0; i < 3; ++i)
        rogue.Complete(rogue.Next(thief), true);
    ASSERT_EQ(rogue.CurrentPage(), kPageEquipment);
    EXPECT_EQ(rogue.m_bWeaponPagePending, 0);
    UpdMove back = rogue.Back();
    EXPECT_TRUE(HasCopy(back, UpdCopy::kItemsBack));
    rogue.Complete(back, false);
    EXPECT_EQ(rogue.m_bEquipmentPagePending, 0);
}

TEST(UpdNavigator, WithPageZeroAloneItIsTheLastPage) {
    std::bitset<kUpdPageCount> present;
    present.set(kPageCharData);
    CUpdNavigator nav(present);
    // Even a wizard has no further page here, since the spell slot is empty.
    EXPECT_TRUE(nav.IsLast(kPageCharData, {.wizard = true}));
    EXPECT_EQ(nav.Next({}).target, -1);
    EXPECT_TRUE(nav.Next({}).steps.empty());
    EXPECT_EQ(nav.Back().target, -1);
    const UpdMove finish = nav.Finish();
    // The size is asserted before the steps are indexed. Unlike Finish on the inventory page, this
    // one does hide its page, and only after validating it.
    ASSERT_EQ(finish.steps.size(), 2u);
    EXPECT_EQ(finish.steps[0].kind, UpdStep::kValidate);
    EXPECT_EQ(finish.steps[1].kind, UpdStep::kHide);
    EXPECT_EQ(finish.steps[1].page, 0);
}

TEST(UpdNavigator, EmptySlotsArePassedOverAndBackLinksNameThePresentPage) {
    std::bitset<kUpdPageCount> present;
    present.set(kPageCharData).set(kPageThief).set(kPageCarry);
    CUpdNavigator nav(present);
    const UpdFacts thief{.rogue = true, .reassign = true};
    UpdMove first = nav.Next(thief);
    // Slot 1 is empty, so the move runs from 0 straight to 3 and carries the copy meant for the
    // page it reaches, not the one for the page it skips.
    EXPECT_EQ(first.target, kPageThief);
    EXPECT_TRUE(HasCopy(first, UpdCopy::kToThief));
    EXPECT_FALSE(HasCopy(first, UpdCopy::kToProficiencies));
    // One re-assign, from the thief step itself.
    EXPECT_EQ(std::count_if(first.steps.begin(), first.steps.end(),
                            [](const UpdStep& s) { return s.kind == UpdStep::kReassign; }),
              1);
    nav.Complete(first, true);
    UpdMove second = nav.Next(thief);
    EXPECT_EQ(second.target, kPageCarry);
    EXPECT_TRUE(HasCopy(second, UpdCopy::kToCarry));
    EXPECT_FALSE(HasCopy(second, UpdCopy::kItemsForward));
    nav.Complete(second, true);
    // The way back from page 8 leads to 3, the page really visited before it, and not to the empty
    // slot 7.
    EXPECT_EQ(nav.BackTarget(), kPageThief);
    nav.Complete(nav.Back(), false);
    EXPECT_EQ(nav.BackTarget(), kPageCharData);
    // A non-rogue passes straight to the last page; no thief page, no re-assign.
    CUpdNavigator fighter(present);
    UpdMove move = fighter.Next({.reassign = true});
    EXPECT_EQ(move.target, kPageCarry);
    EXPECT_TRUE(Has(move, UpdStep::kReassign)); // the thief page exists to take it
    // Same facts and same target as above, but without a thief page there is nothing to receive
    // the re-assignment.
    std::bitset<kUpdPageCount> noThief;
    noThief.set(kPageCharData).set(kPageCarry);
    EXPECT_FALSE(Has(CUpdNavigator(noThief).Next({.reassign = true}), UpdStep::kReassign));
}
