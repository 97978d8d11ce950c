// Edit controls (single and multi-line, limits, selection), list boxes with
// tab stops, and the toolkit's file dialog, driven offscreen.

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/app.h"
#include "platform/ui/application_styles.h"
#include "platform/ui/controls.h"
#include "platform/ui/dc.h"
#include "platform/ui/qt_services.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using vyx::test::Grab;
using vyx::test::PressKey;
using vyx::test::Type;

class EditListTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "edits", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300,
                                      nullptr, 0));
    }
    void TearDown() override { m_parent.DestroyWindow(); }

    void MakeEdit(CEdit& edit, DWORD style) {
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | style, CRect(10, 10, 300, 200),
                                &m_parent, 100));
        edit.SetFocus();
    }

    static CString Selected(const CEdit& edit) {
        int start = 0, end = 0;
        edit.GetSel(start, end);
        return edit.GetWindowText().Mid(start, end - start);
    }

    CWnd m_parent;
};

TEST_F(EditListTest, MultiLineEditKeepsCrLfAndCountsLines) {
    struct Case {
        const char* text;
        int lines;
    };
    const Case cases[] = {
        {"", 1}, {"one", 1}, {"one\r\ntwo", 2}, {"one\r\ntwo\r\n", 3}, {"\r\n\r\n", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CEdit edit;
        MakeEdit(edit, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL);
        edit.SetWindowText(c.text);
        EXPECT_EQ(edit.GetWindowText(), c.text);
        EXPECT_EQ(edit.GetWindowTextLength(), CString(c.text).GetLength());
        EXPECT_EQ(edit.GetLineCount(), c.lines);
        edit.DestroyWindow();
    }
    // What the user types comes out with the same line ends.
    CEdit edit;
    MakeEdit(edit, ES_MULTILINE | ES_WANTRETURN);
    Type(&edit, "ab");
    PressKey(&edit, VK_RETURN);
    Type(&edit, "c");
    EXPECT_EQ(edit.GetWindowText(), "ab\r\nc");
    EXPECT_EQ(edit.GetLineCount(), 2);
}

// A multi-line edit breaks its lines at its width, inside a word too long
// for a line as well, unless its style scrolls sideways; only the
// horizontal scroll bar style shows a bar.
TEST_F(EditListTest, AMultiLineEditScrollsSidewaysOnlyByItsStyle) {
    struct Case {
        DWORD style;
        bool breaksLines;
        bool showsBar;
    };
    const Case cases[] = {
        {ES_READONLY, true, false},
        {ES_AUTOVSCROLL | WS_VSCROLL, true, false},
        {ES_AUTOHSCROLL, false, false},
        {WS_HSCROLL | ES_AUTOHSCROLL, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        CEdit edit;
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | c.style,
                                CRect(10, 10, 130, 110), &m_parent, 100));
        edit.SetWindowText("Types: ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZ");
        QApplication::processEvents();
        auto* multi = qobject_cast<QPlainTextEdit*>(edit.GetSafeHwnd());
        ASSERT_TRUE(multi);
        EXPECT_EQ(multi->horizontalScrollBar()->isVisible(), c.showsBar);
        EXPECT_EQ(multi->horizontalScrollBar()->maximum() == 0, c.breaksLines);
        edit.DestroyWindow();
    }
}

// Character positions count a line end as its two characters, as in the text
// GetWindowText gives, in both kinds of edit.
TEST_F(EditListTest, SelectionPositionsMatchTheWindowText) {
    struct Case {
        DWORD style;
        const char* text;
        int start, end;
        const char* selected;
        const char* replaced; // after ReplaceSel("#")
    };
    const Case cases[] = {
        {0, "alpha beta", 6, 10, "beta", "alpha #"},
        {0, "alpha beta", 0, -1, "alpha beta", "#"},
        {0, "alpha beta", 3, 3, "", "alp#ha beta"},
        {ES_MULTILINE, "one\r\ntwo\r\nsix", 5, 8, "two", "one\r\n#\r\nsix"},
        {ES_MULTILINE, "one\r\ntwo\r\nsix", 10, 13, "six", "one\r\ntwo\r\n#"},
        {ES_MULTILINE, "one\r\ntwo", 2, 6, "e\r\nt", "on#wo"},
        {ES_MULTILINE, "one\r\ntwo", 0, -1, "one\r\ntwo", "#"},
        {ES_MULTILINE, "one\r\ntwo", 8, 8, "", "one\r\ntwo#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " " << c.start << ".." << c.end);
        CEdit edit;
        MakeEdit(edit, c.style);
        edit.SetWindowText(c.text);
        edit.SetSel(c.start, c.end);
        EXPECT_EQ(Selected(edit), c.selected);
        edit.ReplaceSel("#");
        EXPECT_EQ(edit.GetWindowText(), c.replaced);
        int start = 0, end = 0;
        edit.GetSel(start, end);
        EXPECT_EQ(start, end) << "the caret stays after the new text";
        EXPECT_EQ(CString(c.replaced).Left(start).Right(1), "#");
        // -1 takes the selection away.
        edit.SetSel(0, -1);
        edit.SetSel(-1, -1);
        EXPECT_EQ(Selected(edit), "");
        edit.DestroyWindow();
    }
}

// Typing past the limit is refused; text set by code is not limited, and the
// user can still shorten it.
TEST_F(EditListTest, LimitTextRefusesTypingButNotCode) {
    for (DWORD style : {DWORD{0}, DWORD{ES_MULTILINE}}) {
        SCOPED_TRACE(style);
        CEdit edit;
        MakeEdit(edit, style);
        edit.LimitText(4);
        EXPECT_EQ(edit.GetLimitText(), 4u);
        Type(&edit, "abcdef");
        EXPECT_EQ(edit.GetWindowText(), "abcd");
        // A key typed in the middle of a full edit goes nowhere.
        edit.SetSel(1, 1);
        Type(&edit, "X");
        EXPECT_EQ(edit.GetWindowText(), "abcd");
        edit.SetWindowText("longer than four");
        EXPECT_EQ(edit.GetWindowText(), "longer than four");
        edit.SetSel(16, 16);
        PressKey(&edit, VK_BACK);
        EXPECT_EQ(edit.GetWindowText(), "longer than fou");
        Type(&edit, "r");
        EXPECT_EQ(edit.GetWindowText(), "longer than fou");
        edit.LimitText(0);
        Type(&edit, "r");
        EXPECT_EQ(edit.GetWindowText(), "longer than four");
        edit.DestroyWindow();
    }
    // A line end counts as its two characters.
    CEdit edit;
    MakeEdit(edit, ES_MULTILINE | ES_WANTRETURN);
    edit.LimitText(4);
    Type(&edit, "a");
    PressKey(&edit, VK_RETURN);
    Type(&edit, "bcd");
    EXPECT_EQ(edit.GetWindowText(), "a\r\nb");
}

TEST_F(EditListTest, ReadOnlyEditRefusesTypingButTakesText) {
    for (DWORD style : {DWORD{0}, DWORD{ES_MULTILINE}}) {
        SCOPED_TRACE(style);
        CEdit edit;
        MakeEdit(edit, style | ES_READONLY);
        EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
        edit.SetWindowText("fixed");
        edit.SetSel(5, 5);
        Type(&edit, "x");
        PressKey(&edit, VK_BACK);
        EXPECT_EQ(edit.GetWindowText(), "fixed");
        EXPECT_FALSE(edit.GetModify());
        edit.SetReadOnly(FALSE);
        EXPECT_FALSE(edit.GetStyle() & ES_READONLY);
        Type(&edit, "x");
        EXPECT_EQ(edit.GetWindowText(), "fixedx");
        EXPECT_TRUE(edit.GetModify());
        edit.DestroyWindow();
    }
}

// ---------------------------------------------------------------------------
// List boxes with tab stops

// The left edge of the first dark run at or after `from` in the row through `y`.
int InkFrom(const QImage& image, int from, int y0, int y1) {
    for (int x = from; x < image.width(); ++x)
        for (int y = y0; y < y1; ++y)
            if (qGray(image.pixel(x, y)) < 110)
                return x;
    return -1;
}
// The right edge of the dark run that starts at `x`.
int InkEnd(const QImage& image, int x, int y0, int y1) {
    for (; x < image.width(); ++x) {
        bool ink = false;
        for (int y = y0; y < y1; ++y)
            ink = ink || qGray(image.pixel(x, y)) < 110;
        if (!ink)
            return x;
    }
    return x;
}

TEST_F(EditListTest, ListBoxTabStopsLineColumnsUpInDialogUnits) {
    struct Case {
        const char* name;
        std::vector<int> stops; // dialog units as given to SetTabStops
        const char* text;       // columns of one letter each
        std::vector<int> at;    // where columns after the first start, in dialog units
    };
    const Case cases[] = {
        {"default", {}, "I\tI\tI", {32, 64}},
        {"one value", {20}, "I\tI\tI\tI", {20, 40, 60}},
        {"several", {24, 60, 100}, "I\tI\tI\tI", {24, 60, 100}},
        {"a wide column skips a stop", {4, 30}, "W\tI", {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CListBox list;
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT,
                                CRect(0, 0, 360, 120), &m_parent, 101));
        if (c.stops.size() == 1) {
            EXPECT_TRUE(list.SetTabStops(c.stops[0]));
        } else if (!c.stops.empty()) {
            EXPECT_TRUE(list.SetTabStops(static_cast<int>(c.stops.size()), c.stops.data()));
        }
        ASSERT_EQ(list.AddString(c.text), 0);
        CString text;
        EXPECT_EQ(list.GetText(0, text), CString(c.text).GetLength());
        EXPECT_EQ(text, c.text) << "tabs stay in the item's text";
        EXPECT_EQ(list.GetTextLen(0), CString(c.text).GetLength());

        CRect row;
        ASSERT_EQ(list.GetItemRect(0, &row), LB_OKAY);
        const QImage image = Grab(&list).convertToFormat(QImage::Format_RGB32);
        const int first = InkFrom(image, row.left, row.top, row.bottom);
        ASSERT_GE(first, 0);
        int x = InkEnd(image, first, row.top, row.bottom);
        for (int stop : c.at) {
            const int column = InkFrom(image, x, row.top, row.bottom);
            // Stops are measured from the item's left edge; the glyph's own side
            // bearing may add a pixel or two.
            EXPECT_GE(column - row.left, stop * 6 / 4) << "stop " << stop;
            EXPECT_LE(column - row.left, stop * 6 / 4 + 3) << "stop " << stop;
            x = InkEnd(image, column, row.top, row.bottom);
        }
        EXPECT_EQ(InkFrom(image, x, row.top, row.bottom), -1) << "no more columns";
        list.DestroyWindow();
    }
}

// A list box taken over by an object of its own, as the help lists are.
class WatchingList : public CListBox {
public:
    void OnRButtonDown(UINT, CPoint point) override { rightClicks.push_back(point); }
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override {
        keysUp.push_back(key);
        CListBox::OnKeyUp(key, repeat, flags);
    }
    std::vector<CPoint> rightClicks;
    std::vector<UINT> keysUp;
};

TEST_F(EditListTest, ASubclassedListBoxGetsRightClicksAndKeyUpsOnItsLines) {
    CListBox plain;
    ASSERT_TRUE(plain.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_MULTIPLESEL,
                             CRect(10, 10, 200, 150), &m_parent, 102));
    WatchingList list;
    ASSERT_TRUE(list.SubclassDlgItem(102, &m_parent));
    for (const char* line : {"Axe", "Bow", "Club"})
        list.AddString(line);
    CRect second;
    list.GetItemRect(1, &second);
    vyx::test::RightClick(&list, second.CenterPoint());
    ASSERT_EQ(list.rightClicks.size(), 1u);
    EXPECT_EQ(list.rightClicks[0], second.CenterPoint()) << "in the list box's own coordinates";
    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(list.rightClicks[0], outside), 1u);

    // Left clicks still select, through the default handling.
    vyx::test::Click(&list, second.CenterPoint());
    EXPECT_EQ(list.GetSel(1), 1);
    EXPECT_EQ(list.GetCaretIndex(), 1);

    list.SetFocus();
    PressKey(&list, VK_DELETE);
    EXPECT_EQ(list.keysUp, std::vector<UINT>{VK_DELETE});
}

TEST_F(EditListTest, TheCaretLineMovesWithoutTouchingTheSelection) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_MULTIPLESEL, CRect(0, 0, 200, 120),
                            &m_parent, 103));
    EXPECT_EQ(list.GetCaretIndex(), 0) << "an empty list reports line 0";
    for (const char* line : {"Axe", "Bow", "Club"})
        list.AddString(line);
    list.SetSel(0);
    EXPECT_EQ(list.SetCaretIndex(2), LB_OKAY);
    EXPECT_EQ(list.GetCaretIndex(), 2);
    EXPECT_EQ(list.GetSel(0), 1);
    EXPECT_EQ(list.GetSel(2), 0);
    EXPECT_EQ(list.SetCaretIndex(3), LB_ERR);
    EXPECT_EQ(list.GetCaretIndex(), 2);
}

TEST_F(EditListTest, DeletingTheSelectedLineLeavesNoLineSelected) {
    CListBox single;
    ASSERT_TRUE(single.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &m_parent, 105));
    CListBox multiple;
    ASSERT_TRUE(multiple.Create(WS_CHILD | WS_VISIBLE | LBS_MULTIPLESEL, CRect(0, 0, 200, 120),
                                &m_parent, 106));
    for (CListBox* list : {&single, &multiple})
        for (const char* line : {"Axe", "Bow", "Club"})
            list->AddString(line);
    single.SetCurSel(1);
    single.DeleteString(1);
    EXPECT_EQ(single.GetCurSel(), LB_ERR);
    multiple.SetSel(0);
    multiple.SetSel(1);
    multiple.DeleteString(1);
    EXPECT_EQ(multiple.GetSelCount(), 1);
    EXPECT_EQ(multiple.GetSel(0), 1);
    EXPECT_EQ(multiple.GetSel(1), 0);
}

// A list of a thousand lines is filled in one go: the lines stand where one
// AddString after another would put them, with their data, and the line
// selected before stays selected.
TEST_F(EditListTest, LinesAddedInOneGoStandWhereAddingThemOneByOneWouldPutThem) {
    const std::vector<ListLine> lines = {{"Dagger", 10}, {"AXE", 11},     {"bow", 12},
                                         {"Arrow", 13},  {"club", 14},    {"Axe", 15},
                                         {"Bow", 16},    {"\xC9pee", 17}, {"1st", 18}};
    auto contents = [](const CListBox& list) {
        std::vector<std::pair<CString, DWORD_PTR>> rows;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetText(i, text);
            rows.emplace_back(text, list.GetItemData(i));
        }
        return rows;
    };
    for (DWORD sort : {DWORD{LBS_SORT}, DWORD{0}}) {
        SCOPED_TRACE(sort ? "sorted" : "unsorted");
        CListBox oneByOne, inOneGo;
        UINT id = 110;
        for (CListBox* list : {&oneByOne, &inOneGo}) {
            ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | sort,
                                     CRect(0, 0, 200, 120), &m_parent, id++));
            for (const char* line : {"Bow", "axe", "Club"})
                list->SetItemData(list->AddString(line), 1);
            list->SelectString(-1, "Club");
        }
        for (const ListLine& line : lines)
            oneByOne.SetItemData(oneByOne.AddString(line.text), line.data);
        inOneGo.AddLines(lines);
        EXPECT_EQ(contents(inOneGo), contents(oneByOne));
        CString selected;
        inOneGo.GetText(inOneGo.GetCurSel(), selected);
        EXPECT_EQ(selected, "Club");
        EXPECT_EQ(inOneGo.GetCurSel(), oneByOne.GetCurSel());
    }
}

// A page move fills lists while its paint waits: at its end the lists are
// laid out, scroll bars and all, so that the one paint finds them ready
// (the view would lay them out after that paint and paint again).
TEST_F(EditListTest, ListsFilledWhilePaintingWaitsAreLaidOutWhenItEnds) {
    CListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 120, 60), &m_parent, 108));
    vyx::PumpMessages();
    auto* view = qobject_cast<QListWidget*>(list.GetSafeHwnd());
    ASSERT_NE(view, nullptr);
    {
        const vyx::DeferredPainting painting(m_parent);
        for (int i = 0; i < 30; ++i)
            list.AddString("Line");
    }
    EXPECT_TRUE(view->verticalScrollBar()->isVisibleTo(view));
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
}

// A list scrolled down, emptied and filled again (a shop choosing another
// kind of goods) opens at its first line, however its layout falls: the
// refill in the same command, inside a deferred paint, or after the empty
// list was laid out.
TEST_F(EditListTest, AListEmptiedAndRefilledStartsAtItsFirstLine) {
    enum class Refill { kAtOnce, kWhilePaintingWaits, kAfterLayout };
    for (Refill refill : {Refill::kAtOnce, Refill::kWhilePaintingWaits, Refill::kAfterLayout}) {
        SCOPED_TRACE(static_cast<int>(refill));
        CListBox list;
        ASSERT_TRUE(
            list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 120, 60), &m_parent, 109));
        auto* view = qobject_cast<QListWidget*>(list.GetSafeHwnd());
        ASSERT_NE(view, nullptr);
        auto fill = [&list](const char* prefix) {
            for (int i = 0; i < 30; ++i)
                list.AddString(CString(prefix) + CString(std::to_string(i).c_str()));
        };
        fill("Old ");
        vyx::PumpMessages();
        list.SetTopIndex(25);
        vyx::PumpMessages();
        ASSERT_GT(list.GetTopIndex(), 0);

        list.ResetContent();
        if (refill == Refill::kAfterLayout)
            vyx::PumpMessages();
        if (refill == Refill::kWhilePaintingWaits) {
            const vyx::DeferredPainting painting(m_parent);
            fill("New ");
        } else {
            fill("New ");
        }
        vyx::PumpMessages();
        EXPECT_EQ(list.GetTopIndex(), 0);
        EXPECT_EQ(view->verticalScrollBar()->value(), 0);
        list.DestroyWindow();
    }
}

// A list a little longer than its window: the thumb is a raised block in
// the face colour as long as the share of the lines shown, where the view
// is, and the rest of the track is checkered, so that the few lines hidden
// read as a short track and not as a short thumb at the other end.
TEST_F(EditListTest, AScrollBarsThumbIsTheRaisedBlockWhereTheViewIs) {
    vyx::InstallApplicationStyles();
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | LBS_NOINTEGRALHEIGHT,
                            CRect(0, 0, 200, 150), &m_parent, 110));
    auto* view = qobject_cast<QListWidget*>(list.GetSafeHwnd());
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 12; ++i)
        list.AddString("Line");
    const QColor face(192, 192, 192), white(Qt::white);
    for (int top : {0, 11}) {
        SCOPED_TRACE(top);
        list.SetTopIndex(top);
        vyx::PumpMessages();
        QScrollBar* bar = view->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        auto part = [&](QStyle::SubControl sc) {
            return bar->style()
                ->subControlRect(QStyle::CC_ScrollBar, &option, sc, bar)
                .translated(bar->mapTo(view, QPoint(0, 0)));
        };
        const QRect thumb = part(QStyle::SC_ScrollBarSlider);
        const QRect track =
            part(top == 0 ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage);
        const QRect groove = part(QStyle::SC_ScrollBarGroove);
        const double shownShare =
            double(bar->pageStep()) / (bar->maximum() - bar->minimum() + bar->pageStep());
        EXPECT_NEAR(thumb.height(), groove.height() * shownShare, 1)
            << "the thumb's share of the bar is the share of the lines shown";
        ASSERT_GT(thumb.height(), track.height()) << "most lines show";
        EXPECT_EQ(top == 0, thumb.top() < track.top()) << "the thumb stands where the view is";
        const QImage shown = Grab(&list);
        EXPECT_EQ(shown.pixelColor(thumb.center()), face) << "the thumb in the face colour";
        const QPoint inTrack = track.center();
        const QColor one = shown.pixelColor(inTrack),
                     next = shown.pixelColor(inTrack + QPoint(1, 0));
        EXPECT_TRUE((one == face && next == white) || (one == white && next == face))
            << "the track checkered";
    }
}

TEST_F(EditListTest, AListScrollsSidewaysOverTheExtentItIsGiven) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, CRect(0, 0, 120, 100),
                            &m_parent, 107));
    list.AddString("Axe");
    auto* view = qobject_cast<QListWidget*>(list.GetSafeHwnd());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(list.GetHorizontalExtent(), 0);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "short lines need no scrolling";

    list.SetHorizontalExtent(300);
    EXPECT_EQ(list.GetHorizontalExtent(), 300);
    const int shown = view->viewport()->width();
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 300 - shown);
    // The extent outlasts the view's own layout after new lines and a resize.
    list.AddString("Bow");
    list.MoveWindow(0, 0, 150, 100);
    QApplication::processEvents();
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 300 - view->viewport()->width());
    EXPECT_TRUE(view->horizontalScrollBar()->isVisibleTo(view));

    list.SetHorizontalExtent(50);
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "narrower than the list";
    EXPECT_FALSE(view->horizontalScrollBar()->isVisibleTo(view));
}

// A long line followed by shorter ones is shown whole: its line is as wide
// as its text, and the list scrolls sideways over it.
TEST_F(EditListTest, ALongLineBeforeShorterOnesIsNotCutShort) {
    CListBox list;
    ASSERT_TRUE(
        list.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL, CRect(0, 0, 120, 100), &m_parent, 108));
    const CString longLine = "Cloak of the Seven Drowned Kings of the Marshes";
    for (const char* line : {"Axe", longLine.c_str(), "Bow"})
        list.AddString(line);
    auto* view = qobject_cast<QListWidget*>(list.GetSafeHwnd());
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    const int textWidth = view->fontMetrics().horizontalAdvance(longLine.c_str());
    EXPECT_GE(view->visualItemRect(view->item(1)).width(), textWidth);
    EXPECT_GE(view->horizontalScrollBar()->maximum() + view->viewport()->width(), textWidth);
    list.ResetContent();
    list.AddString("Axe");
    QApplication::processEvents();
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0) << "short lines need no scrolling";
}

TEST_F(EditListTest, AClientDCStartsWithTheWindowsFont) {
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 120), &m_parent, 104));
    EXPECT_EQ(list.GetFont(), nullptr) << "the system font";
    CFont big;
    big.CreateFont(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    int plainWidth = 0;
    {
        CClientDC dc(&list);
        plainWidth = dc.GetTextExtent("Wide Wizard").cx;
    }
    list.SetFont(&big);
    EXPECT_EQ(list.GetFont(), &big);
    CClientDC dc(&list);
    EXPECT_EQ(dc.GetCurrentFont(), &big);
    EXPECT_GT(dc.GetTextExtent("Wide Wizard").cx, plainWidth * 2);
    EXPECT_EQ(QFontMetrics(list.GetSafeHwnd()->font()).horizontalAdvance("Wide Wizard"),
              dc.GetTextExtent("Wide Wizard").cx)
        << "what the DC measures is what the window draws";
}

// ---------------------------------------------------------------------------
// The toolkit's file dialog

class FileDialogWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        m_oldBoxes = vyx::SetMessageBoxes(nullptr);
        m_oldDialogs = vyx::SetFileDialogs(nullptr);
        vyx::InstallWindowServices();
        for (const char* name : {"hero.chr", "notes", "map.txt"})
            std::ofstream(m_folder / name) << "x";
    }
    void TearDown() override {
        vyx::SetMessageBoxes(m_oldBoxes);
        vyx::SetFileDialogs(m_oldDialogs);
    }

    // Runs the dialog; `act` gets it once it is up and must end it.
    int Run(const FileDialogRequest& request, CString& path,
            const std::function<void(QFileDialog&)>& act) {
        bool acted = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            acted = dialog != nullptr;
            if (dialog)
                act(*dialog);
        });
        const int result = vyx::FileDialogs().Run(request, path);
        EXPECT_TRUE(acted) << "no file dialog came up";
        return result;
    }

    static QLineEdit& NameEdit(QFileDialog& dialog) {
        auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
        EXPECT_NE(edit, nullptr);
        return *edit;
    }

    FileDialogRequest Request(bool open) const {
        FileDialogRequest request;
        request.open = open;
        request.filter = "Character Files (*.chr)|*.chr|All Files (*.*)|*.*||";
        request.defaultExtension = "chr";
        request.initialFolder = vyx::ProgramPath(m_folder.Path());
        request.flags = open ? OFN_FILEMUSTEXIST | OFN_HIDEREADONLY : OFN_OVERWRITEPROMPT;
        return request;
    }

    TempFolder m_folder{"vyx-filedialog"};
    std::shared_ptr<IMessageBoxService> m_oldBoxes;
    std::shared_ptr<IFileDialogService> m_oldDialogs;
};

TEST_F(FileDialogWindowTest, FilterFolderAndNameReachTheWindow) {
    FileDialogRequest request = Request(true);
    request.fileName = "hero.chr";
    CString path;
    QStringList filters;
    QString folder, name;
    std::vector<bool> allFilesMatch;
    const int result = Run(request, path, [&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        folder = dialog.directory().absolutePath();
        name = NameEdit(dialog).text();
        // What "All Files" lets through.
        const QString all = filters.value(1);
        const QStringList patterns =
            all.mid(all.indexOf(u'(') + 1).chopped(1).split(u' ', Qt::SkipEmptyParts);
        for (const char* file : {"hero.chr", "notes", "map.txt"})
            allFilesMatch.push_back(QDir::match(patterns, QString::fromLatin1(file)));
        static_cast<QDialog&>(dialog).accept();
    });
    EXPECT_EQ(filters.value(0), "Character Files (*.chr)");
    EXPECT_TRUE(filters.value(1).startsWith("All Files ("));
    EXPECT_EQ(filters.size(), 2);
    EXPECT_EQ(allFilesMatch, (std::vector<bool>{true, true, true}))
        << "all files, with or without an extension";
    EXPECT_EQ(folder.toStdString(), std::filesystem::canonical(m_folder.Path()).string());
    EXPECT_EQ(name, "hero.chr");
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(vyx::NativePath(path), m_folder / "hero.chr");
}

// The toolkit's dialog keeps its columns' widths from one showing to the
// next. Shown again on files whose size, type and date are longer than the
// last folder's (here: columns left narrow), in a dialog as narrow as a
// small screen (800 x 600) makes it, it shows them whole: the name column
// gives way. What the toolkit keeps goes to a settings folder of the test.
TEST_F(FileDialogWindowTest, TheDetailsShowSizeTypeAndDateWholeWhenShownAgain) {
    TempFolder settings("vyx-filedialog-settings");
    const QString userSettings =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(settings.Path().string()));
    for (const char* name : {"Zz Arms Book.rtf", "Zz Tome Book.html"})
        std::ofstream(m_folder / name) << std::string(270000, 'x');
    auto details = [](QFileDialog& dialog) {
        auto* view = dialog.findChild<QTreeView*>("treeView");
        EXPECT_TRUE(view && view->isVisible()) << "the dialog shows its details";
        // The folder's files are listed once the toolkit has read it.
        for (int i = 0; view && i < 200 && view->model()->rowCount(view->rootIndex()) < 5; ++i)
            vyx::PumpMessages();
        vyx::PumpMessages();
        return view;
    };
    CString path;
    Run(Request(true), path, [&](QFileDialog& dialog) {
        if (QTreeView* view = details(dialog))
            for (int column = 1; column <= 3; ++column)
                view->header()->resizeSection(column, 12);
        static_cast<QDialog&>(dialog).reject();
    });
    FileDialogRequest request = Request(true);
    request.filter = "All Files (*.*)|*.*||";
    Run(request, path, [&](QFileDialog& dialog) {
        dialog.resize(520, 380);
        vyx::PumpMessages();
        if (QTreeView* view = details(dialog)) {
            const QHeaderView* header = view->header();
            // The view's own measure of a column's texts (public where it is declared).
            const QAbstractItemView* items = view;
            int right = 0;
            for (int column = 1; column <= 3; ++column) {
                SCOPED_TRACE(column);
                EXPECT_GE(header->sectionSize(column), items->sizeHintForColumn(column));
                right = std::max(right, header->sectionViewportPosition(column) +
                                            header->sectionSize(column));
            }
            EXPECT_LE(right, view->viewport()->width());
        }
        static_cast<QDialog&>(dialog).reject();
    });
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings);
}

TEST_F(FileDialogWindowTest, TypedNamesGetTheDefaultExtensionAndMustExistToOpen) {
    struct Case {
        bool open;
        const char* typed;
        int result;
        const char* file; // the chosen file, when OK
        bool refused;     // a box said the file is missing
    };
    const Case cases[] = {
        {true, "hero", IDOK, "hero.chr", false},        {true, "map.txt", IDOK, "map.txt", false},
        {true, "ghost", IDCANCEL, nullptr, true},       {false, "ghost", IDOK, "ghost.chr", false},
        {false, "notes.txt", IDOK, "notes.txt", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        CString path;
        bool refused = false;
        const int result = Run(Request(c.open), path, [&](QFileDialog& dialog) {
            NameEdit(dialog).setText(QString::fromLatin1(c.typed));
            // A refusal comes as a box inside the dialog; close it and give up.
            QTimer::singleShot(0, &dialog, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    refused = true;
                    box->reject();
                    QTimer::singleShot(0, &dialog, &QFileDialog::reject);
                }
            });
            static_cast<QDialog&>(dialog).accept();
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(refused, c.refused);
        if (c.file) {
            EXPECT_EQ(vyx::NativePath(path), m_folder / c.file);
        }
    }
}

} // namespace
