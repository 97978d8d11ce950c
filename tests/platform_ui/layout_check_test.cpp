// The layout check a sweep of the programs' windows runs on each window:
// controls outside their parent, controls covering each other, texts that
// do not fit, and the overlaps a window lists as meant.

#include "platform/diagnostics/layout_check.h"
#include "platform/testing/main/test_app.h"
#include "platform/ui/dialog.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kCrowded = 9491;
constexpr int kGroup = 100, kBaseMove = 101, kGold = 102, kSilver = 103, kLong = 104,
              kOutside = 105, kCheck = 106, kBadge = 107, kBadgeValue = 108, kParked = 109,
              kBoxOnly = 110;
constexpr DWORD kVisible = WS_CHILD | WS_VISIBLE;

const vyx::DialogTemplateRegistrar crowded(
    {kCrowded,
     "Crowded",
     0,
     0,
     200,
     120,
     WS_POPUP | WS_CAPTION | DS_MODALFRAME,
     "MS Sans Serif",
     8,
     {
         {kGroup, "BUTTON", "Coins", 4, 4, 150, 60, kVisible | BS_GROUPBOX},
         {kBaseMove, "STATIC", "Base Move", 10, 16, 40, 8, kVisible},
         {kGold, "EDIT", "", 40, 14, 30, 12, kVisible | WS_BORDER},
         {kSilver, "EDIT", "", 80, 14, 30, 12, kVisible | WS_BORDER},
         {kLong, "BUTTON", "Strength Ability Score Error", 10, 40, 30, 14, kVisible},
         {kOutside, "BUTTON", "OK", 180, 100, 40, 14, kVisible},
         {kCheck, "BUTTON", "Keep", 120, 40, 40, 10, kVisible | BS_AUTOCHECKBOX},
         {kBadge, "STATIC", "", 160, 70, 20, 20, kVisible | SS_SUNKEN},
         {kBadgeValue, "STATIC", "7", 165, 75, 10, 8, kVisible},
         {kParked, "BUTTON", "Create New Tables", 260, 10, 30, 14, kVisible},
         {kBoxOnly, "BUTTON", "Accumulate Rolls", 120, 60, 8, 8, kVisible | BS_AUTOCHECKBOX},
     }});

TEST(LayoutCheck, NamesEachFaultOnceAndLeavesTheMeantOverlapsAlone) {
    TestApp();
    CDialog dialog(kCrowded);
    ASSERT_TRUE(dialog.Create(kCrowded));
    dialog.ShowWindow(SW_SHOW);
    const vyx::AllowedOverlap meant[] = {{"Crowded", kBadgeValue, kBadge}};
    QStringList faults = vyx::LayoutFaults(dialog.GetSafeHwnd(), meant);
    const auto named = [&faults](const QString& part) { return faults.filter(part).size(); };
    EXPECT_EQ(named("control 101 \"Base Move\""), 1) << faults.join('\n').toStdString();
    EXPECT_EQ(named("overlaps control 102"), 1);
    EXPECT_EQ(named("control 104 \"Strength Ability Score Error\" needs"), 1);
    EXPECT_EQ(named("control 105 \"OK\" (270,162 60x23) lies outside"), 1)
        << faults.join('\n').toStdString();
    // The group box frames its controls, the two edits stand apart, the check
    // box's text fits, the badge's value lies over it on purpose; a button
    // parked out of sight and a check box showing its box alone are no faults.
    EXPECT_EQ(faults.size(), 3) << faults.join('\n').toStdString();
    dialog.DestroyWindow();
}

// A window narrower than its caption needs has the caption shortened by the
// window manager.
TEST(LayoutCheck, NamesAWindowTooNarrowForItsCaption) {
    TestApp();
    QWidget window;
    window.setWindowTitle("Character Sheet Color Selection");
    window.setGeometry(100, 100, 150, 80);
    window.show();
    EXPECT_EQ(vyx::LayoutFaults(&window).filter("cuts its caption").size(), 1)
        << vyx::LayoutFaults(&window).join('\n').toStdString();
    window.resize(500, 80);
    EXPECT_TRUE(vyx::LayoutFaults(&window).isEmpty())
        << vyx::LayoutFaults(&window).join('\n').toStdString();
}

} // namespace
