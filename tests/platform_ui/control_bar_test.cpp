// Control bars of a frame beside the window a user works in: a click on a
// bar's button sends its command and leaves the keyboard where it was.

#include "platform/testing/main/test_app.h"
#include "platform/ui/control_bars.h"
#include "platform/ui/dib.h"
#include "platform/ui/frame.h"
#include "platform/ui/mdi.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QTest>

#include <functional>
#include <vector>

namespace {

constexpr UINT kZoom = 33003;
constexpr UINT kArrow = 33016;

class CommandLog : public CFrameWnd {
public:
    // Not made by a template: the test owns it.
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    BOOL OnCommand(WPARAM wParam, LPARAM) override {
        commands.push_back(LOWORD(wParam));
        return TRUE;
    }
    std::vector<UINT> commands;
};
const CRuntimeClass CommandLog::runtimeClass =
    CRuntimeClass::Plain("CommandLog", &CFrameWnd::runtimeClass);

// As the window system delivers it: only such a click moves the focus.
void Click(QWidget* widget, QPoint at) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

TEST(ControlBars, AClickedButtonSendsItsCommandAndLeavesTheFocusWithTheWorkWindow) {
    TestApp();
    CommandLog frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CWnd work;
    ASSERT_TRUE(
        work.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, 0, 40, 300, 120, &frame, 1));
    CToolBar tools;
    ASSERT_TRUE(tools.Create(&frame));
    const UINT ids[] = {kArrow, ID_SEPARATOR, kZoom};
    ASSERT_TRUE(tools.SetButtons(ids, 3));
    const CSize size = tools.CalcFixedLayout(300, TRUE);
    tools.MoveWindow(0, 0, 300, size.cy);
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    frame.ShowWindow(SW_SHOW);

    work.SetFocus();
    ASSERT_EQ(frame.GetSafeHwnd()->focusWidget(), work.GetSafeHwnd());
    CRect zoom;
    tools.GetItemRect(2, &zoom);
    Click(tools.GetSafeHwnd(), QPoint(zoom.CenterPoint().x, zoom.CenterPoint().y));
    Click(status.GetSafeHwnd(), QPoint(5, 5));

    EXPECT_EQ(frame.commands, std::vector<UINT>{kZoom});
    EXPECT_EQ(frame.GetSafeHwnd()->focusWidget(), work.GetSafeHwnd());
    frame.DestroyWindow();
}

// A bar's images come from a tool bar resource or from a bitmap resource;
// either way they are made when the bar is first painted, and only once.
TEST(ControlBars, ABarDrawsItsImagesWhenFirstPaintedAndOnlyOnce) {
    TestApp();
    constexpr UINT kBar = 4711, kBitmap = 4712;
    int made = 0;
    auto strip = [&made] {
        ++made;
        QImage strip(32, 15, QImage::Format_RGB32);
        strip.fill(Qt::red);
        return strip;
    };
    vyx::ToolBarResource resource;
    resource.ids = {kArrow, kZoom};
    resource.strip = strip;
    vyx::RegisterToolBarResource(kBar, resource);
    vyx::RegisterBitmapResource(kBitmap, strip);
    const std::vector<std::function<BOOL(CToolBar&)>> loads = {
        [](CToolBar& bar) { return bar.LoadToolBar(kBar); },
        [](CToolBar& bar) {
            bar.SetSizes(CSize(23, 22), CSize(16, 15));
            const UINT ids[] = {kArrow, kZoom};
            return bar.LoadBitmap(kBitmap) && bar.SetButtons(ids, 2);
        }};
    for (const auto& load : loads) {
        made = 0;
        CommandLog frame;
        ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
        CToolBar tools;
        ASSERT_TRUE(tools.Create(&frame, WS_CHILD | CBRS_TOP)); // hidden, as a frame's spare bars
        ASSERT_TRUE(load(tools));
        tools.MoveWindow(0, 0, 300, tools.CalcFixedLayout(300, TRUE).cy);
        EXPECT_EQ(made, 0);

        CRect zoom;
        tools.GetItemRect(1, &zoom);
        for (int paint = 0; paint < 2; ++paint) {
            const QImage shown = tools.GetSafeHwnd()->grab().toImage();
            EXPECT_EQ(shown.pixelColor(zoom.CenterPoint().x, zoom.CenterPoint().y),
                      QColor(Qt::red));
        }
        EXPECT_EQ(made, 1);
        frame.DestroyWindow();
    }
    CToolBar unknown;
    EXPECT_FALSE(unknown.LoadBitmap(4713));
}

// A raised button is lit along its top and left edges and shaded along its
// bottom and right ones, the shade taking the two far corners; a checked
// button the other way round; a separator is a grey line down its middle,
// two pixels short of the bar's ends.
TEST(ControlBars, ButtonEdgesAndSeparatorsAreWholePixelLines) {
    TestApp();
    CommandLog frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CToolBar tools;
    ASSERT_TRUE(tools.Create(&frame, WS_CHILD | CBRS_TOP));
    const UINT ids[] = {kArrow, ID_SEPARATOR, kZoom};
    ASSERT_TRUE(tools.SetButtons(ids, 3));
    tools.SetButtonStyle(2, TBBS_CHECKED);
    tools.MoveWindow(0, 0, 300, tools.CalcFixedLayout(300, TRUE).cy);
    const QImage shown = tools.GetSafeHwnd()->grab().toImage();
    const QColor white(255, 255, 255), dark(64, 64, 64), grey(128, 128, 128);
    const auto at = [&](int x, int y) { return shown.pixelColor(x, y); };
    const struct {
        int index;
        QColor lit, shade;
    } buttons[] = {{0, white, dark}, {2, grey, white}};
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.index);
        CRect r;
        tools.GetItemRect(button.index, &r);
        const int right = r.right - 1, bottom = r.bottom - 1;
        for (int x = r.left; x < right; ++x) {
            EXPECT_EQ(at(x, r.top), button.lit) << x;
            EXPECT_EQ(at(x, bottom), button.shade) << x;
        }
        for (int y = r.top; y < bottom; ++y) {
            EXPECT_EQ(at(r.left, y), button.lit) << y;
            EXPECT_EQ(at(right, y), button.shade) << y;
        }
        EXPECT_EQ(at(right, r.top), button.shade);
        EXPECT_EQ(at(r.left, bottom), button.shade);
        EXPECT_EQ(at(right, bottom), button.shade);
    }
    CRect separator;
    tools.GetItemRect(1, &separator);
    const int middle = separator.left + (separator.Width() - 1) / 2;
    for (int y = separator.top; y < separator.bottom; ++y) {
        const bool drawn = y >= separator.top + 2 && y <= separator.bottom - 3;
        EXPECT_EQ(at(middle, y) == grey, drawn) << y;
    }
    frame.DestroyWindow();
}

// A frame lays its bars out before it is first shown: shown at the size it
// was made at, with no resize to come, it shows them beside its work area.
TEST(ControlBars, AFrameLaidOutBeforeItIsShownPlacesItsBars) {
    TestApp();
    CMDIFrameWnd frame;
    ASSERT_TRUE(frame.Create(nullptr, "frame", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200)));
    CToolBar tools;
    ASSERT_TRUE(tools.Create(&frame, WS_CHILD | WS_VISIBLE | CBRS_LEFT));
    const UINT ids[] = {kArrow, kZoom};
    ASSERT_TRUE(tools.SetButtons(ids, 2));
    CToolBar spare;
    ASSERT_TRUE(spare.Create(&frame, WS_CHILD | CBRS_TOP));
    ASSERT_TRUE(spare.SetButtons(ids, 2));
    CStatusBar status;
    ASSERT_TRUE(status.Create(&frame));
    frame.RecalcLayout();
    frame.ShowWindow(SW_SHOW);

    const QRect client = frame.GetSafeHwnd()->rect();
    const QRect area = frame.GetSafeHwnd()->findChild<QMdiArea*>()->geometry();
    const QRect side = tools.GetSafeHwnd()->geometry();
    const QRect bottom = status.GetSafeHwnd()->geometry();
    EXPECT_EQ(side.right() + 1, area.left());
    EXPECT_EQ(side.top(), area.top());
    EXPECT_EQ(bottom.top(), area.bottom() + 1);
    EXPECT_EQ(bottom.bottom(), client.bottom());
    EXPECT_EQ(bottom.width(), client.width());
    EXPECT_EQ(area.right(), client.right());
    EXPECT_FALSE(spare.IsWindowVisible()); // a hidden bar takes no room
    frame.DestroyWindow();
}

} // namespace
