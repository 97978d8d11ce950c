// Every entry of the two Roll Tables lists, with every answer of its
// picker, rolled 200 times on the tables the build ships, through the
// result windows' own layouts: no prompt opens, every roll finds its row,
// every line fits its list at the windows' font, and every mark shown has
// its note shown too.

#include "tables_fixture.h"

#include "dice/roll_body_text.h"
#include "dice/roll_comment_text.h"
#include "dice/roll_funds_text.h"
#include "dice/roll_requests.h"
#include "dice/roll_result_text.h"
#include "dice/roll_triple_text.h"
#include "dice/roll_weapon_text.h"
#include "dice/turn_undead_text.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <set>
#include <string>

namespace {

// The dice are not scripted here, so repetition is what spreads the checks over a table's rows.
constexpr int kRolls = 200;

// The runs of asterisks in a line.
std::vector<int> Marks(const CString& line) {
    std::vector<int> runs;
    int run = 0;
    // The added blank closes a run that ends the line. "Cloak** of fire*" gives 2 and 1; without
    // the blank the last mark would be lost.
    for (char ch : line.str() + " ") {
        if (ch == '*') {
            ++run;
        } else if (run) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

// Measures lines at the result windows' font, Courier New 8.
class LineMeasure {
public:
    // The tiny image only gives the painter a device to measure on; nothing is drawn on it. It can
    // be made before the application object, but fonts cannot be used without one, so TestApp()
    // comes before the font.
    LineMeasure() : m_image(8, 8, QImage::Format_RGB32) {
        TestApp();
        // The size is in tenths of a point, so 80 is 8 points.
        m_font.CreatePointFont(80, "Courier New");
    }
    int Width(const CString& line) {
        // Declared before the device context, so it is destroyed after it. It ends with the call,
        // which leaves the image free for the next measurement, as a QImage takes one active
        // painter at a time.
        QPainter painter(&m_image);
        CDC dc;
        dc.AttachPainter(&painter);
        dc.SelectObject(&m_font);
        return dc.GetTextExtent(line).cx;
    }

private:
    QImage m_image;
    CFont m_font;
};

class ShippedRollsTest : public ShippedTablesTest {
protected:
    // Every line of the list fits the list's width, less its border and
    // scroll bar; with `resultsOnly` the lines the rolled rows make (after
    // the two heading lines, up to the blank lines before the notes).
    void ExpectFits(const CStringArray& list, int listWidth, const std::string& what,
                    bool resultsOnly = false) {
        // Index 2 skips the two heading lines. A blank line in these lists is one space, not an
        // empty string, and the first of them ends the results.
        for (int i = resultsOnly ? 2 : 0; i < list.GetSize(); ++i) {
            const CString& line = list[i];
            if (resultsOnly && line == " ")
                break;
            const int width = m_measure.Width(line);
            // The 20 pixels are the border and scroll bar: in a list of 610 a line of 590 pixels
            // passes and one of 591 fails.
            if (width > listWidth - 20) {
                ADD_FAILURE() << what << ": \"" << line.c_str() << "\" is " << width
                              << " pixels, the list " << listWidth;
                // One failure is enough for a list; its other long lines would only repeat the
                // report.
                return;
            }
        }
    }

    // The result lines (between the two heading lines and the two blank
    // lines) mark only notes that the list shows.
    void ExpectNotes(const CStringArray& list, std::size_t first, const CString notes[5],
                     const std::string& what) {
        // Notes are looked up as whole lines, so a note must stand in the list exactly as its
        // member holds it.
        std::set<CString> shown(list.begin(), list.end());
        for (std::size_t i = first; i < static_cast<std::size_t>(list.GetSize()); ++i) {
            const CString& line = list[static_cast<int>(i)];
            if (line == " ")
                break;
            for (int run : Marks(line)) {
                // The length of a mark is the index of its note: "**" needs notes[2]. The test
                // against 4 must come first, as it keeps a longer run from reading past the array.
                // Marks() yields no zero, so notes[0] is only a filler. An empty note counts as
                // absent.
                const bool has = run <= 4 && !notes[run].IsEmpty() && shown.count(notes[run]);
                if (!has) {
                    ADD_FAILURE() << what << ": \"" << line.c_str() << "\" shows a mark of " << run
                                  << " without its note";
                    return;
                }
            }
        }
    }

    // Kept for the whole test, so the font is made once and not for each of the many lines
    // measured.
    LineMeasure m_measure;
};

} // namespace

// About a second: every entry of both roll lists, rolled with every answer
// its prompts take, against the shipped tables.
TEST_F(ShippedRollsTest, EveryEntryWithEveryAnswerRollsItsRowsAndShowsThemWhole) {
    ScriptedMessageBoxes boxes; // any prompt (a table file that cannot be read) fails
    int entries = 0;
    for (RollList list : {RollList::Player, RollList::Master}) {
        const auto& procedures = RollProcedures(list);
        for (std::size_t index = 0; index < procedures.size(); ++index) {
            const RollProcedure& procedure = procedures[index];
            ++entries;
            for (int option = 0; option < PickerOptions(procedure.picker); ++option) {
                // Built once for each answer. The same text object then does all the rolls, so
                // anything a roll leaves behind that spoils the next one shows up too.
                const RollRequest request = procedure.build(PickerAnswer(procedure.picker, option));
                const std::string what =
                    std::string(procedure.name) + " answer " + std::to_string(option);
                // Names the entry and answer in failures that carry no text of their own. An
                // ASSERT below ends the whole test, while an EXPECT or ADD_FAILURE lets the
                // remaining entries run.
                SCOPED_TRACE(what);
                switch (request.kind) {
                case ResultKind::Result: {
                    CRollResultText text;
                    ApplyRequest(request, text);
                    // Must come after ApplyRequest and before the first roll, so that it saves
                    // what the request set.
                    text.SaveTitle();
                    // These three ids are held to one line and no rolled rows; for every other id
                    // both counts must match the entries asked for.
                    const bool builtIn = request.tableId == CRollResultText::kTraitsId ||
                                         request.tableId == CRollResultText::kSpellFailureId ||
                                         request.tableId == CRollResultText::kLanguagesId;
                    for (int roll = 0; roll < kRolls; ++roll) {
                        text.RollAgain();
                        if (!builtIn) {
                            // Without this check a request for no entries at all would pass the
                            // comparison below with 0 equal to 0.
                            ASSERT_GE(text.m_roller.m_aRolled.GetSize(), 1);
                            ASSERT_EQ(text.m_roller.m_aRolled.GetSize(), text.m_roller.m_nEntries);
                        }
                        ASSERT_EQ(text.m_aLines.GetSize(), builtIn ? 1 : text.m_roller.m_nEntries);
                        ExpectFits(text.m_aList, 610, what, true);
                        // Gathered after the roll, so the marks are compared with the notes as
                        // they stand for this very list.
                        const CString notes[5] = {"", text.m_strNote1, text.m_strNote2,
                                                  text.m_strNote3, text.m_strNote4};
                        ExpectNotes(text.m_aList, 2, notes, what);
                    }
                    break;
                }
                case ResultKind::Comment: {
                    CRollCommentText text;
                    ApplyRequest(request, text);
                    text.SaveTitle();
                    for (int roll = 0; roll < kRolls; ++roll) {
                        text.RollAgain();
                        ASSERT_GE(text.m_roller.m_aRolled.GetSize(), 1);
                        ASSERT_EQ(text.m_roller.m_aRolled.GetSize(), text.m_roller.m_nEntries);
                        ExpectFits(text.m_aList, 600, what, true);
                        // This layout has three notes. The empty last slot makes a mark of four
                        // asterisks fail.
                        const CString notes[5] = {"", text.m_strNote1, text.m_strNote2,
                                                  text.m_strNote3, ""};
                        ExpectNotes(text.m_aList, 2, notes, what);
                    }
                    break;
                }
                case ResultKind::Triple: {
                    CRollTripleText text;
                    ApplyRequest(request, text);
                    for (int roll = 0; roll < kRolls; ++roll) {
                        text.RollAgain();
                        ASSERT_EQ(text.m_aLeaderLines.GetSize(), 1);
                        ASSERT_EQ(text.m_aTroopLines.GetSize(), 1);
                        ASSERT_EQ(text.m_aEliteLines.GetSize(), 1);
                        // Measured in full: the three sections are parted by blank lines, and a
                        // check of results only would stop after the first section.
                        ExpectFits(text.m_aList, 705, what);
                    }
                    break;
                }
                case ResultKind::Body: {
                    CRollBodyText text;
                    ApplyRequest(request, text);
                    for (int roll = 0; roll < kRolls; ++roll) {
                        text.RollAgain();
                        ASSERT_EQ(text.m_roller.m_aRolled.GetSize(), 1) << "the race's row";
                        // Each die adds at least 1, so the dice alone reach the dice count. A base
                        // value of zero would fail here on the first roll whose dice all show 1.
                        ASSERT_GT(text.m_nValue, request.dice);
                        ASSERT_GT(text.m_nValue2, request.dice2);
                        ExpectFits(text.m_aList, 500, what);
                    }
                    break;
                }
                case ResultKind::Funds: {
                    CRollFundsText text;
                    ApplyRequest(request, text);
                    for (int roll = 0; roll < kRolls; ++roll) {
                        text.RollAgain();
                        // Only the amount is measured; headings and notes are left out, and no
                        // table row is expected.
                        ExpectFits(text.m_aList, 400, what, true);
                    }
                    break;
                }
                case ResultKind::Weapon: {
                    CRollWeaponText text;
                    ApplyRequest(request, text);
                    text.SaveTitle();
                    for (int roll = 0; roll < kRolls; ++roll) {
                        text.RollAgain();
                        ASSERT_EQ(text.m_aLines.GetSize(), 1);
                        ASSERT_EQ(text.m_aPowerLines.GetSize(), 1);
                        ExpectFits(text.m_aList, 600, what);
                        // ExpectNotes would stop at the first blank line and not see the second
                        // section. Each section has a single note, so here it is enough to ask
                        // whether its line has any mark, whatever its length.
                        std::set<CString> shown(text.m_aList.begin(), text.m_aList.end());
                        if (!Marks(text.m_aLines[0]).empty()) {
                            EXPECT_TRUE(shown.count(text.m_strNote1)) << text.m_aLines[0].c_str();
                        }
                        if (!Marks(text.m_aPowerLines[0]).empty()) {
                            EXPECT_TRUE(shown.count(text.m_strPowerNote))
                                << text.m_aPowerLines[0].c_str();
                        }
                    }
                    break;
                }
                case ResultKind::Turn: {
                    CTurnUndeadText text;
                    ApplyRequest(request, text);
                    for (int roll = 0; roll < kRolls; ++roll) {
                        text.RollAgain();
                        // The headings and every kind's line are measured, since this list is
                        // shown as one block.
                        ExpectFits(text.m_aList, 600, what);
                    }
                    break;
                }
                // The entry still counts towards the total below.
                case ResultKind::Treasure:
                    break; // the treasure generator rolls no table file
                }
            }
        }
    }
    // Counts entries, not answers, so it changes whenever either list gains or loses one. It also
    // keeps the test from passing on empty lists.
    EXPECT_EQ(entries, 50);
    EXPECT_TRUE(boxes.History().empty());
}
