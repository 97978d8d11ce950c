/*
 * Checks where a picture dialog is placed on a desktop of a given size.
 */
#include "kit/dialog_placement.h"

#include <gtest/gtest.h>

TEST(PictureDialogPlacement, CentresAndKeepsClearOfTheTaskBarOn800By600) {
    struct Case {
        CRect desktop;
        CSize window;
        CPoint expected;
    } cases[] = {
        {CRect(0, 0, 800, 600), CSize(640, 560), CPoint(80, 5)},
        {CRect(0, 0, 800, 600), CSize(640, 580), CPoint(80, 0)},
        {CRect(0, 0, 800, 600), CSize(400, 300), CPoint(200, 150)},
        {CRect(0, 0, 1024, 768), CSize(640, 560), CPoint(192, 104)},
        {CRect(0, 0, 1024, 768), CSize(640, 580), CPoint(192, 94)},
    };
    // On 800 by 600, a window 560 high would centre at y 20 but goes to 5, and one 580 high goes
    // from 10 to 0. The other three stay centred.
    for (const Case& c : cases)
        EXPECT_EQ(PictureDialogPosition(c.desktop, c.window), c.expected)
            << c.desktop.right << "x" << c.desktop.bottom << ", height " << c.window.cy;
}
