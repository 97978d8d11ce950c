/*
 * Checks the order of the steps the new-character navigator plans for moving between pages.
 * FakeSheet stands in for the real sheet: a press asks the navigator for a move, turns its steps
 * into one line of words and then reports the move as complete, unless a question was answered No.
 * The tests change the facts about the character between presses and compare that line, so a step
 * added, dropped or moved shows up as a different string. The navigator keeps its current page,
 * Back target and pending flags from press to press, so the presses in a test build on those
 * before them.
 */
#include "chargen/rules/new_char_navigator.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace chargen;

namespace {

std::bitset<kNewCharPageCount> AllPages() {
    return std::bitset<kNewCharPageCount>().set();
}

// Sets a bit for each listed page number and leaves the other slots empty. The numbers must lie
// below kNewCharPageCount: bitset::set throws on a position out of range, and a negative number
// turns into a huge one in the cast.
std::bitset<kNewCharPageCount> Pages(std::initializer_list<int> pages) {
    std::bitset<kNewCharPageCount> present;
    for (int p : pages)
        present.set(static_cast<std::size_t>(p));
    return present;
}

// The expected strings match these words literally, so renaming one means editing the tests too.
// The switch has no default, which lets a compiler warn about an enumerator without a case; a
// value that matches none comes out as "?" and fails the comparison.
const char* CallName(PageCall call) {
    switch (call) {
    case PageCall::kResetMethodPages:
        return "reset-methods";
    case PageCall::kRollAbilities:
        return "roll";
    case PageCall::kComputeAllowedCombos:
        return "combos";
    case PageCall::kRedraw:
        return "redraw";
    case PageCall::kCommitScores:
        return "commit";
    case PageCall::kResetSelection:
        return "reset-selection";
    case PageCall::kExchangeFromControls:
        return "exchange";
    case PageCall::kCommitCombination:
        return "commit-combination";
    case PageCall::kMarkForRecompute:
        return "recompute";
    case PageCall::kRollDefaults:
        return "defaults";
    case PageCall::kClearRecord:
        return "clear-record";
    case PageCall::kInitProficiencies:
        return "init-prof";
    case PageCall::kInitSpellBook:
        return "init-spells";
    case PageCall::kInitSkills:
        return "init-skills";
    case PageCall::kSetArmorMoney:
        return "armor-money";
    case PageCall::kCommitPurchases:
        return "purchases";
    }
    return "?";
}

const char* CopyName(CopyOp op) {
    switch (op) {
    case CopyOp::kScoresToChar1:
        return "scores>1";
    case CopyOp::kChar1ToName:
        return "1>name";
    case CopyOp::kCompToName:
        return "7>name";
    case CopyOp::kNameToProficiencies:
        return "name>prof";
    case CopyOp::kNameToThiefSkills:
        return "name>thief";
    case CopyOp::kProficienciesToSpellBook:
        return "prof>spells";
    case CopyOp::kToArmorShop:
        return ">armor";
    case CopyOp::kToWeaponShop:
        return ">weapons";
    case CopyOp::kToEquipment:
        return ">equip";
    case CopyOp::kWeaponShopToEquipment:
        return "weapons>equip";
    case CopyOp::kReturnWeaponShopToArmor:
        return "weapons>armor";
    case CopyOp::kReturnEquipmentToWeaponShop:
        return "equip>weapons";
    case CopyOp::kCollectWeaponProficiencies:
        return "collect";
    case CopyOp::kHandToCarry:
        return ">carry";
    }
    return "?";
}

// Carries out a move as the sheet does, answering questions from `answers`,
// and returns it as one line of words.
class FakeSheet {
public:
    explicit FakeSheet(std::bitset<kNewCharPageCount> present) : nav(present) {}

    // The facts are read at the moment of the press, so a test must set them before the press they
    // are meant to affect. An empty result means that the navigator gave no steps.
    std::string Press(bool next, bool answerYes = true) {
        const NavMove move = next ? nav.Next(facts) : nav.Back(facts);
        std::ostringstream out;
        for (const NavStep& step : move.steps) {
            if (out.tellp() > 0)
                out << ' ';
            switch (step.kind) {
            case NavStep::kHide:
                out << "hide" << step.page;
                break;
            case NavStep::kAsk:
                out << "ask";
                questions.push_back(step.text);
                // A No ends the move before Complete is called, so the navigator still holds the
                // old page as current. The steps before the question have been written already,
                // hence lines such as "hide8 ask no".
                if (!answerYes) {
                    out << " no";
                    return out.str();
                }
                break;
            case NavStep::kCopy:
                out << CopyName(step.copy);
                break;
            case NavStep::kActivate:
                out << "show" << step.page;
                break;
            case NavStep::kCall:
                out << CallName(step.call);
                // A call that concerns no particular page carries a negative page number and is
                // written bare, as "clear-record" against "roll1".
                if (step.page >= 0)
                    out << step.page;
                break;
            case NavStep::kEnableNext:
                nextOn = step.on;
                out << (step.on ? "next+" : "next-");
                break;
            case NavStep::kEnableBack:
                backOn = step.on;
                out << (step.on ? "back+" : "back-");
                break;
            case NavStep::kEnableFinish:
                finishOn = step.on;
                out << (step.on ? "finish+" : "finish-");
                break;
            }
        }
        nav.Complete(move);
        return out.str();
    }
    std::string Next(bool yes = true) { return Press(true, yes); }
    std::string Back() { return Press(false); }

    CNewCharNavigator nav;
    NavFacts facts;
    bool nextOn = true, backOn = false, finishOn = false;
    std::vector<std::string> questions;
};

} // namespace

// A character who is both wizard and rogue visits pages 10 and 11, which a fighter skips. The
// strings also pin down the set-up done once: init-spells10 and init-skills11 appear on the first
// arrival and are missing on the second, while the copy prof>spells is repeated.
TEST(Navigator, MageThiefWalksEverySeventeenSlotAndBackKeepsTheSpellBook) {
    FakeSheet sheet(AllPages());
    sheet.facts.method = 0;
    EXPECT_EQ(sheet.Next(), "hide0 reset-methods back+ next- show1 roll1 redraw1");
    sheet.facts.rogue = sheet.facts.wizard = sheet.facts.proficiencyWizard =
        sheet.facts.proficiencyRogue = true;
    EXPECT_EQ(sheet.Next(), "hide1 exchange1 recompute11 1>name show8 defaults8 clear-record");
    EXPECT_EQ(sheet.nav.BackTarget(), 1);
    EXPECT_EQ(sheet.Next(), "hide8 name>prof name>thief show9 init-prof9");
    EXPECT_EQ(sheet.Next(), "hide9 prof>spells show10 init-spells10");
    EXPECT_EQ(sheet.Next(), "hide10 show11 init-skills11");
    // Back to the proficiencies and Next again: the spell book and the
    // thief skills keep their entries.
    EXPECT_EQ(sheet.Back(), "hide11 show10 next+");
    EXPECT_EQ(sheet.nav.BackTarget(), 9);
    EXPECT_EQ(sheet.Back(), "hide10 show9 next+");
    EXPECT_EQ(sheet.Next(), "hide9 prof>spells show10");
    EXPECT_EQ(sheet.Next(), "hide10 show11");
    EXPECT_EQ(sheet.Next(), "hide11 armor-money12 >armor show12");
    EXPECT_EQ(sheet.Next(), "hide12 purchases12 >weapons show13");
    // The purchases are handed on before page 14 is shown. The same move in the test without a
    // proficiency page has no collect step.
    EXPECT_EQ(sheet.Next(), "hide13 collect >equip weapons>equip show14");
    EXPECT_EQ(sheet.Next(), "hide14 >carry show15 next- finish+");
    EXPECT_FALSE(sheet.nextOn);
    EXPECT_TRUE(sheet.finishOn);
    EXPECT_EQ(sheet.Next(), "")
        << "nothing follows the carried items: the history page is never shown";
    EXPECT_EQ(sheet.Back(), "hide15 show14 next+ finish-");
    EXPECT_EQ(sheet.Back(), "hide14 equip>weapons show13 next+");
    EXPECT_EQ(sheet.Back(), "hide13 weapons>armor show12 next+");
    EXPECT_EQ(sheet.nav.m_bWeaponShopPending, 0);
}

// Method 6 leads to page 7, which goes on to the name page without passing page 1. With no wizard
// or rogue fact set, pages 10 and 11 are skipped and page 9 leads to 12.
TEST(Navigator, FighterGoesStraightToTheArmorShopAndKeepsItsMoneyAfterBack) {
    FakeSheet sheet(AllPages());
    sheet.facts.method = 6;
    EXPECT_EQ(sheet.Next(), "hide0 reset-methods back+ show7 reset-selection7 next-");
    EXPECT_EQ(sheet.Next(), "hide7 exchange7 commit-combination7 7>name recompute11 show8 "
                            "defaults8 clear-record");
    EXPECT_EQ(sheet.Next(), "hide8 name>prof show9 init-prof9");
    EXPECT_EQ(sheet.Next(), "hide9 armor-money12 >armor show12");
    EXPECT_EQ(sheet.Back(), "hide12 show9 next+");
    EXPECT_EQ(sheet.Next(), "hide9 >armor show12") << "the money is set the first time only";
    // Back to the method-7 page and forward again starts every later page afresh.
    sheet.Back();
    sheet.Back();
    EXPECT_EQ(sheet.Back(), "hide8 show7 next+");
    // The flag was used up by the first arrival in the armour shop; by the time Back has reached
    // page 7 it is set again.
    EXPECT_EQ(sheet.nav.m_bArmorMoneyPending, 1);
    sheet.Next();
    EXPECT_EQ(sheet.Next(), "hide8 name>prof show9 init-prof9");
}

// Back to the combination page and forward with nothing changed: the name
// page keeps its name and looks, the later pages their entries and the
// shops their purchases. With a new basis every later page starts afresh,
// after a question when the shops hold purchases.
TEST(Navigator, ForwardFromTheCombinationWithNothingChangedKeepsTheLaterPages) {
    FakeSheet sheet(AllPages());
    sheet.facts.method = 6;
    sheet.Next();
    sheet.Next();
    sheet.Next();
    EXPECT_EQ(sheet.Next(), "hide9 armor-money12 >armor show12");
    EXPECT_EQ(sheet.Next(), "hide12 purchases12 >weapons show13");
    for (int i = 0; i < 4; ++i)
        sheet.Back();
    ASSERT_EQ(sheet.nav.CurrentPage(), kPageMethod7);
    // Purchases are held but the basis is kept, so no question comes up: they matter to the
    // question just when they would be lost.
    sheet.facts.basisKept = sheet.facts.purchasesHeld = true;
    EXPECT_EQ(sheet.Next(), "hide7 exchange7 commit-combination7 7>name show8");
    EXPECT_EQ(sheet.Next(), "hide8 name>prof show9");
    EXPECT_EQ(sheet.Next(), "hide9 >armor show12");
    EXPECT_EQ(sheet.Next(), "hide12 purchases12 >weapons show13");
    EXPECT_EQ(sheet.nav.m_bWeaponShopPending, 0) << "the weapon shop buys nothing anew";

    for (int i = 0; i < 4; ++i)
        sheet.Back();
    sheet.facts.basisKept = false;
    // The question comes before exchange7 and commit-combination7, so a No leaves the new
    // combination unapplied.
    EXPECT_EQ(sheet.Next(false), "hide7 ask no");
    EXPECT_EQ(sheet.questions.back(),
              "The race, class or ability scores have changed: the name, gender, alignment, age, "
              "height, weight, hit points and starting money will be rolled again, and the "
              "purchases made in the shops will be given up.\nDo You Wish To Continue?");
    EXPECT_EQ(sheet.nav.CurrentPage(), kPageMethod7);
    EXPECT_EQ(sheet.Next(), "hide7 ask exchange7 commit-combination7 7>name recompute11 show8 "
                            "defaults8 clear-record");
    EXPECT_EQ(sheet.Next(), "hide8 name>prof show9 init-prof9");
    sheet.Back();
    sheet.Back();
    sheet.facts.purchasesHeld = false;
    EXPECT_EQ(sheet.Next(), "hide7 exchange7 commit-combination7 7>name recompute11 show8 "
                            "defaults8 clear-record")
        << "nothing bought or typed: nothing to ask";
}

// A new basis rolls the name page again: the question names all that goes,
// and is asked for a typed name or a chosen gender or alignment alone.
TEST(Navigator, ANewBasisAsksBeforeItRollsAgainWhatTheUserEntered) {
    // Each row gives what the user entered and the message that follows from it. A typed name is
    // quoted in the list, a choice alone keeps the plain wording, and purchases add a final
    // clause; the row with nothing entered expects no message.
    const struct {
        const char* typedName;
        bool choicesMade;
        bool purchasesHeld;
        const char* message; // empty: nothing asked
    } cases[] = {
        {"", false, false, ""},
        {"Blue Wolf", false, false,
         "The race, class or ability scores have changed: the name \"Blue Wolf\" you typed, the "
         "gender, alignment, age, height, weight, hit points and starting money will be rolled "
         "again."},
        {"", true, false,
         "The race, class or ability scores have changed: the name, gender, alignment, age, "
         "height, weight, hit points and starting money will be rolled again."},
        {"Blue Wolf", true, true,
         "The race, class or ability scores have changed: the name \"Blue Wolf\" you typed, the "
         "gender, alignment, age, height, weight, hit points and starting money will be rolled "
         "again, and the purchases made in the shops will be given up."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        NavFacts facts;
        facts.typedName = c.typedName;
        facts.choicesMade = c.choicesMade;
        facts.purchasesHeld = c.purchasesHeld;
        // The message is first checked by itself. It comes without the closing question, which the
        // move adds on a new line.
        EXPECT_EQ(CNewCharNavigator::BasisChangedMessage(facts), c.message);
        FakeSheet sheet(AllPages());
        sheet.facts.method = 6;
        sheet.Next();
        sheet.Next();
        sheet.Back();
        ASSERT_EQ(sheet.nav.CurrentPage(), kPageMethod7);
        sheet.facts.typedName = c.typedName;
        sheet.facts.choicesMade = c.choicesMade;
        sheet.facts.purchasesHeld = c.purchasesHeld;
        const std::string move = sheet.Next(false);
        // An empty message stands for no question, so in that row nothing may have been recorded,
        // although the press would have answered No.
        if (*c.message) {
            EXPECT_EQ(move, "hide7 ask no");
            EXPECT_EQ(sheet.questions.back(),
                      std::string(c.message) + "\nDo You Wish To Continue?");
        } else {
            EXPECT_TRUE(sheet.questions.empty()) << move;
        }
    }
}

TEST(Navigator, QuestionsKeepThePageOnNo) {
    FakeSheet sheet(AllPages());
    sheet.Next();
    sheet.Next();
    sheet.facts.nameEmpty = true;
    EXPECT_EQ(sheet.Next(false), "hide8 ask no");
    EXPECT_EQ(sheet.questions.back(),
              "You have not entered a name for your character.\nDo You Wish To Continue?");
    // The sheet reports no completion: the name page stays, Back still leads to page 1.
    EXPECT_EQ(sheet.nav.CurrentPage(), 8);
    EXPECT_EQ(sheet.nav.BackTarget(), 1);

    // After the spell book and back, a No on the name page keeps Back on page 1.
    sheet.facts.wizard = sheet.facts.proficiencyWizard = true;
    // nameEmpty is still true, so this move asks as well, and the default Yes lets it go on to
    // page 9.
    sheet.Next();
    sheet.facts.proficiencySlotsLeft = true;
    EXPECT_EQ(sheet.Next(false), "hide9 ask no");
    // Planning a move already changes state: Next has cleared this flag although the move was
    // broken off and Complete was not called for it.
    EXPECT_EQ(sheet.nav.m_bProficienciesPending, 0) << "cleared before the question";
    EXPECT_EQ(sheet.Back(), "hide9 show8 next+");
    EXPECT_EQ(sheet.Next(false), "hide8 ask no");
    EXPECT_EQ(sheet.nav.BackTarget(), 1);

    sheet.facts = {};
    sheet.Next();
    // Training points and spells left over raise no question on leaving page 9. With no
    // proficiency slots left the move goes through, and with neither wizard nor rogue set it leads
    // straight to the armour shop.
    sheet.facts.trainingPointsLeft = sheet.facts.spellsLeft = true;
    sheet.facts.proficiencySlotsLeft = false;
    EXPECT_EQ(sheet.Next(), "hide9 armor-money12 >armor show12");
}

// Coming from page 5, page 1 is shown first, then the scores are committed and copied over, and
// after that the combinations are worked out. There is no roll1, as there is with method 0, since
// the scores come from the method's own page.
TEST(Navigator, MethodPagesLeadToTheCombinationPage) {
    FakeSheet sheet(AllPages());
    sheet.facts.method = 4;
    EXPECT_EQ(sheet.Next(), "hide0 reset-methods back+ show5");
    EXPECT_EQ(sheet.Next(), "hide5 show1 commit5 scores>1 combos1 redraw1 next-");
    EXPECT_EQ(sheet.nav.BackTarget(), 5);
    EXPECT_EQ(sheet.Back(), "hide1 show5 next+");
    EXPECT_EQ(sheet.Back(), "hide5 show0 back- next+");
    EXPECT_EQ(sheet.Back(), "") << "no Back from page 0";
}

TEST(Navigator, OnlyTheBuiltPagesMakeTheNamePageTheLast) {
    FakeSheet sheet(Pages({0, 1, 8}));
    EXPECT_TRUE(sheet.nav.MethodAvailable(0));
    for (int method = 1; method < 7; ++method)
        EXPECT_FALSE(sheet.nav.MethodAvailable(method)) << method;
    EXPECT_EQ(sheet.Next(), "hide0 reset-methods back+ next- show1 roll1 redraw1");
    for (bool rogue : {false, true}) {
        // The last value stays in the facts after the loop, so the next press is made for a rogue
        // and wizard. It still plans no recompute11, as slot 11 is empty.
        sheet.facts.rogue = sheet.facts.wizard = rogue;
        EXPECT_TRUE(sheet.nav.IsLast(8, sheet.facts));
    }
    EXPECT_EQ(sheet.Next(), "hide1 exchange1 1>name show8 defaults8 clear-record next- finish+");
    EXPECT_EQ(sheet.Next(), "") << "Next is off on the last page";
    EXPECT_EQ(sheet.Back(), "hide8 show1 next+ finish-");
    EXPECT_EQ(sheet.Back(), "hide1 show0 back- next+");
}

// With page 9 missing, a wizard goes from the name page straight to 10, and the copy prof>spells
// drops out of the move; name>thief stays, as page 11 is present.
TEST(Navigator, EmptySlotsArePassedOverByTheNamePagesGroups) {
    // A later stage: proficiencies missing, spell book and thief skills present.
    FakeSheet sheet(Pages({0, 1, 8, 10, 11}));
    sheet.Next();
    sheet.facts.wizard = true;
    sheet.facts.rogue = true;
    EXPECT_EQ(sheet.Next(), "hide1 exchange1 recompute11 1>name show8 defaults8 clear-record");
    EXPECT_EQ(sheet.Next(), "hide8 name>thief show10 init-spells10");
    EXPECT_EQ(sheet.nav.BackTarget(), 8) << "Back names the present page left";
    EXPECT_EQ(sheet.Next(), "hide10 show11 init-skills11 next- finish+");
    sheet.facts.wizard = false;
    sheet.facts.rogue = false;
    // Without wizard or rogue neither 10 nor 11 applies, and no shop is present, so the answer is
    // -1 for no following page.
    EXPECT_EQ(sheet.nav.FollowingPage(8, sheet.facts), -1);
}

TEST(Navigator, TheShopsFollowTheNamePageWhileTheProficienciesAreNotBuilt) {
    FakeSheet sheet(Pages({0, 1, 8, 12, 13, 14}));
    sheet.Next();
    EXPECT_EQ(sheet.Next(), "hide1 exchange1 1>name show8 defaults8 clear-record");
    EXPECT_EQ(sheet.Next(), "hide8 armor-money12 >armor show12");
    // Back past the missing pages keeps the armour shop's money.
    EXPECT_EQ(sheet.Back(), "hide12 show8 next+");
    EXPECT_EQ(sheet.Next(), "hide8 >armor show12");
    EXPECT_EQ(sheet.Next(), "hide12 purchases12 >weapons show13");
    EXPECT_EQ(sheet.Next(), "hide13 >equip weapons>equip show14 next- finish+");
    EXPECT_EQ(sheet.Back(), "hide14 equip>weapons show13 next+ finish-");
}
