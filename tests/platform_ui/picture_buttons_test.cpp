// Picture buttons and digit displays on a parent window, offscreen.

#include "platform/testing/main/test_app.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "test_page.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test gets a fresh 300 by 200 parent page. The buttons are locals of the test bodies, so
// they are gone before TearDown destroys the page's window.
class PictureButtons : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        ASSERT_TRUE(
            page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, 0));
    }
    void TearDown() override { page.DestroyWindow(); }
    // Buttons start 100 by 50 whatever their pictures measure; tests that depend on the real size
    // call SizeToContent afterwards. A failed ASSERT here leaves only this helper, and the test
    // body goes on.
    template <class Button> void Make(Button& button, int x, int y, UINT id) {
        ASSERT_TRUE(button.Create("&N", WS_VISIBLE | BS_OWNERDRAW, CRect(x, y, x + 100, y + 50),
                                  &page, id));
    }
    TestPage page;
};

TEST_F(PictureButtons, RightClicksReachTheParentAtItsCoordinates) {
    CDibButton dib;
    CPictureButton picture;
    CFastBtn fast;
    CRadioDibButton radio;
    CDigitButton digits;
    Make(dib, 40, 30, 1);
    Make(picture, 150, 10, 2);
    Make(fast, 10, 120, 3);
    Make(radio, 200, 100, 4);
    Make(digits, 120, 150, 5);
    struct Case {
        CWnd* button;
        CPoint expected;
    };
    // Each expected point is the button's corner plus the click at (5, 6) inside it: the first
    // button at (40, 30) gives (45, 36).
    const Case cases[] = {{&dib, {45, 36}},
                          {&picture, {155, 16}},
                          {&fast, {15, 126}},
                          {&radio, {205, 106}},
                          {&digits, {125, 156}}};
    for (const Case& c : cases) {
        // Cleared for each button, so the single entry counted below comes from this click.
        page.rightClicks.clear();
        vyx::test::RightClick(c.button, CPoint(5, 6));
        vyx::PumpMessages();
        ASSERT_EQ(page.rightClicks.size(), 1u);
        EXPECT_EQ(page.rightClicks[0], c.expected);
    }
}

TEST_F(PictureButtons, DibButtonShowsItsDownFaceOnlyWithASelectedBitmap) {
    for (bool withSelected : {true, false}) {
        CDibButton button;
        Make(button, 10, 10, 7);
        button.SetUpFace(vyx::kGemUp);
        button.SetDownFace(vyx::kGemDown);
        button.SetAltFace(vyx::kGemAlternate);
        // Both rounds set a down face; only the second bitmap differs, and 0 stands for none. That
        // bitmap alone decides whether a press shows the down face.
        button.LoadBitmaps(vyx::kSizingBitmap, withSelected ? vyx::kSizingBitmap : 0);
        button.SizeToContent();
        CRect r;
        button.GetClientRect(&r);
        EXPECT_EQ(r, CRect(0, 0, 27, 27));
        EXPECT_NE(button.m_palette, nullptr);
        vyx::test::Press(&button, CPoint(5, 5));
        // Grabbing makes the button draw, so m_currentFace is read as the redraw left it, not as
        // the press did.
        vyx::test::Grab(&button);
        EXPECT_EQ(button.m_currentFace, withSelected ? button.m_downFace : button.m_upFace);
        vyx::test::Release(&button, CPoint(5, 5));
        vyx::test::Grab(&button);
        EXPECT_EQ(button.m_currentFace, button.m_upFace);
    }
}

// A disabled button wears its alternate face on every redraw, whether its
// owner set the disabled look (a gem of the encounter generator) or only
// disabled it (Edit on an empty spell list); enabled again, the up face.
TEST_F(PictureButtons, ADisabledButtonDrawsTheAlternateFaceOnEveryRedraw) {
    for (bool look : {true, false}) {
        SCOPED_TRACE(look ? "disabled look set" : "disabled only");
        CDibButton button;
        Make(button, 10, 10, 7);
        button.SetUpFace(vyx::kGemUp);
        button.SetAltFace(vyx::kGemAlternate);
        button.LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap);
        button.SizeToContent();
        button.EnableWindow(FALSE);
        // The first round sets the look as well as disabling the window, the second only disables
        // it; both must end in the alternate face.
        button.m_disabledLook = look ? 1 : 0;
        // Asks for the up face on purpose: the redraw that follows must still come out with the
        // alternate one.
        button.ShowUpFace();
        vyx::test::Grab(&button);
        EXPECT_EQ(button.m_currentFace, button.m_altFace);
        // What the button shows is the alternate face's picture.
        QImage face;
        vyx::DibToImage(static_cast<const BYTE*>(GlobalLock(button.m_altFace)),
                        GlobalSize(button.m_altFace), nullptr, face);
        // A second grab, so the face has to hold beyond the first redraw. The pixel lies well
        // inside the picture, away from its edge.
        EXPECT_EQ(vyx::test::Grab(&button).pixel(12, 12), face.pixel(12, 12));
        // The look is a field apart from the window's enabled state, so it is cleared here
        // separately before the button is enabled.
        button.m_disabledLook = 0;
        button.EnableWindow(TRUE);
        vyx::test::Grab(&button);
        EXPECT_EQ(button.m_currentFace, button.m_upFace);
    }
}

TEST_F(PictureButtons, AFaceFileThatCannotBeReadIsReported) {
    // The resolver turns a bare file name into a full path. The message must name that full path,
    // while m_faceFileName keeps the bare name.
    vyx::SetBitmapPathResolver(
        [](const CString& name) { return CString("/nowhere/Bitmaps/") + name; });
    ScriptedMessageBoxes boxes;
    boxes.Expect("Unable to load button image bitmap file: /nowhere/Bitmaps/Missing.bmp");
    CDibButton button;
    Make(button, 10, 10, 7);
    button.LoadUpFaceFile("Missing.bmp");
    EXPECT_EQ(button.m_upFace, nullptr);
    EXPECT_EQ(button.m_currentFace, nullptr);
    EXPECT_EQ(button.m_faceFileName, "Missing.bmp");
    vyx::test::Grab(&button); // draws nothing, and does not fail
    // The resolver was not set through the fixture, so the test has to take it out itself or later
    // tests would look in this folder.
    vyx::SetBitmapPathResolver(nullptr);
}

// A press selects the radio button at once and a release inside keeps it. A release outside must
// restore both the parent's entry for the group and the two buttons' own flags.
TEST_F(PictureButtons, RadioPressReleasedOutsideTakesThePressBack) {
    CRadioDibButton first, second;
    Make(first, 10, 10, 11);
    Make(second, 50, 10, 12);
    for (CRadioDibButton* b : {&first, &second}) {
        b->m_group = 1;
        b->LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap);
        // Needed for the release below: at the 100 by 50 they are made with, the point (40, 40)
        // would still be inside the button.
        b->SizeToContent();
    }
    page.RadioGroupEntry(1) = &first;
    first.Select();
    EXPECT_EQ(page.m_untouched, 0);

    vyx::test::Press(&second, CPoint(5, 5));
    EXPECT_EQ(page.RadioGroupEntry(1), &second);
    vyx::test::Release(&second, CPoint(40, 40)); // outside the 24 by 24 face
    EXPECT_EQ(page.RadioGroupEntry(1), &first);
    EXPECT_EQ(first.m_selected, 1);
    EXPECT_EQ(second.m_selected, 0);

    vyx::test::Click(&second, CPoint(5, 5));
    EXPECT_EQ(page.RadioGroupEntry(1), &second);
    EXPECT_EQ(first.m_selected, 0);
}

// Uses EXPECT because ASSERT cannot leave a function that returns a value; a face that fails to
// load is reported and the caller goes on.
QImage Face(UINT resource) {
    std::vector<BYTE> packed;
    EXPECT_TRUE(vyx::BitmapResourceBytes(resource, packed));
    QImage face;
    EXPECT_TRUE(vyx::DibToImage(packed.data(), packed.size(), nullptr, face));
    return face;
}

// How far apart two faces look: the mean distance of their colours, pixel
// by pixel, over the stone (the key colour around it left out).
double FaceDistance(const QImage& a, const QImage& b) {
    double sum = 0;
    int n = 0;
    // Only the area both pictures share is compared, so faces of different sizes never read
    // outside either one.
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            // A pixel is left out if either face has the key colour there, so a difference in
            // outline does not count as a difference in colour.
            if (p == QColor(255, 0, 255) || q == QColor(255, 0, 255))
                continue;
            // Straight-line distance in RGB: (200, 100, 50) and (140, 60, 30) differ by 60, 40 and
            // 20, the root of 5600, about 75. Black and white are about 442 apart.
            const int dr = p.red() - q.red(), dg = p.green() - q.green(), db = p.blue() - q.blue();
            sum += std::sqrt(double(dr * dr + dg * dg + db * db));
            ++n;
        }
    // With no pixel to compare the distance is 0, which avoids a division by zero and fails the
    // check for a large distance.
    return n ? sum / n : 0;
}

TEST(RadioGemFaces, TheChosenGemIsPlainlyUnlikeTheOthers) {
    TestApp();
    // The unchosen face comes first in each pair: the Lit pictures are the unchosen gems and the
    // Dark ones the chosen.
    const std::pair<UINT, UINT> pairs[] = {{vyx::kRadioLargeLit, vyx::kRadioLargeDark},
                                           {vyx::kRadioSmallLit, vyx::kRadioSmallDark}};
    for (const auto& [unchosen, chosen] : pairs)
        // Two browns a shade apart were mistaken for each other.
        EXPECT_GT(FaceDistance(Face(unchosen), Face(chosen)), 100.0)
            << "faces " << unchosen << " and " << chosen;
}

// The inputs of one layout and the glyphs it must give. The pairs are compared in order, so the
// order in which Layout lists them counts too.
struct DigitCase {
    int value;
    int zeroPad;
    int cells;
    int rightAligned;
    int glyphSize;
    std::vector<std::pair<int, int>> expected; // (glyph, x)
};

TEST_F(PictureButtons, DigitDisplayLaysOutValuesAndReservedValues) {
    const int B = kGlyphBlank;
    // Small glyphs stand 10 apart. Right-aligned values are listed from the last digit leftwards:
    // 42 in four cells puts 2 at 30, 4 at 20, then blanks at 10 and 0. Padding gives blanks for 5
    // in three places, but 50 keeps its leading zero. Large glyphs stand 16 apart and digit n is
    // glyph 20 + n, so 36 gives 23 and 26.
    const DigitCase cases[] = {
        {7, 2, 0, 0, 0, {{B, 0}, {7, 10}}},                    // "07": a blank, then 7
        {42, 0, 4, 1, 0, {{2, 30}, {4, 20}, {B, 10}, {B, 0}}}, // right-aligned in four cells
        {9999, 0, 3, 1, 0, {{B, 20}, {B, 10}, {B, 0}}},        // blank display
        {9999, 0, 6, 0, 0, {{B, 0}, {B, 10}, {B, 20}, {B, 30}, {B, 40}, {B, 50}}},
        {-101,
         0,
         0,
         0,
         0,
         {{kGlyphSlash, 0}, {kGlyphSlash, 0}, {kGlyphSlash, 0}, {kGlyphSlash, 0}}},
        {-100,
         0,
         0,
         0,
         0,
         {{kGlyphPercent, 0}, {kGlyphPercent, 0}, {kGlyphPercent, 0}, {kGlyphPercent, 0}}},
        {99999, 0, 3, 0, 0, {{kGlyphPoint, 0}, {B, 10}, {B, 20}}}, // a decimal point, the rest
                                                                   // blank
        {99999, 0, 3, 1, 0, {{kGlyphPoint, 20}, {B, 10}, {B, 0}}},
        {-5, 0, 2, 0, 0, {{kGlyphMinus, 0}, {5, 10}}}, // minus sign, then 5
        {5, 3, 0, 0, 0, {{B, 0}, {B, 10}, {5, 20}}},
        {50, 3, 0, 0, 0, {{0, 0}, {5, 10}, {0, 20}}},
        {0, 2, 0, 0, 0, {{B, 0}, {0, 10}}},            // zero as "0", not "00"
        {123, 0, 2, 1, 0, {{3, 20}, {2, 10}, {1, 0}}}, // longer than the cells: all drawn
        {36, 0, 0, 0, 1, {{23, 0}, {26, 16}}},         // large glyphs
    };
    for (const DigitCase& c : cases) {
        // A new button for each case, since Layout keeps its text between calls and an earlier
        // case could otherwise show through.
        CDigitButton digits;
        Make(digits, 10, 10, 0);
        digits.m_value = c.value;
        digits.m_zeroPad = c.zeroPad;
        digits.m_cells = c.cells;
        digits.m_rightAligned = c.rightAligned;
        digits.m_glyphSize = c.glyphSize;
        EXPECT_EQ(digits.Layout(), c.expected) << "value " << c.value;
    }
}

TEST_F(PictureButtons, DigitDisplayDrawsTheGlyphsOfItsParent) {
    CDigitButton digits;
    Make(digits, 10, 10, 0);
    digits.m_value = 42;
    digits.m_cells = 2;
    const QImage shown = vyx::test::Grab(&digits);
    for (int digit : {4, 2}) {
        QImage glyph;
        // The expected picture comes from the page itself, the same parent the display takes its
        // glyphs from.
        HDIB dib = page.GetDigitGlyph(digit);
        vyx::DibToImage(static_cast<const BYTE*>(GlobalLock(dib)), GlobalSize(dib), nullptr, glyph);
        // Left-aligned in cells 10 wide, 42 has its 4 at x 0 and its 2 at x 10.
        const int x = digit == 4 ? 0 : 10;
        for (int py = 0; py < 10; ++py)
            for (int px = 0; px < 10; ++px)
                ASSERT_EQ(shown.pixel(x + px, py), glyph.pixel(px, py))
                    << digit << " at " << px << "," << py;
    }
    // Changing only the zero-pad width changes nothing until the value changes.
    digits.m_zeroPad = 3;
    digits.Layout();
    EXPECT_EQ(digits.m_text, "42");
    digits.m_value = 7;
    digits.Layout();
    // The text holds the padding as zeros; the blanks seen in the table above appear only in the
    // glyph list.
    EXPECT_EQ(digits.m_text, "007");
}

} // namespace

namespace {
// A picture button with the gem faces, as the dialogs make them.
void MakeGem(CDibButton& button) {
    button.SetUpFace(vyx::kGemUp);
    button.SetDownFace(vyx::kGemDown);
    button.LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap);
    button.SizeToContent();
}
} // namespace

// The keyboard's focus shows on a picture button as the framework's dotted
// focus rectangle along its edge; a button the mouse gave the focus shows
// none. A digit display only shows a number: the focus passes it by.
TEST_F(PictureButtons, KeyboardFocusShowsAFocusRectangleAndPassesDigitDisplaysBy) {
    CDibButton first, second;
    CDigitButton digits;
    Make(first, 10, 10, 11);
    Make(digits, 60, 10, 12);
    Make(second, 120, 10, 13);
    // Until they are sized the buttons overlap: the first, 100 wide from x 10, would reach over
    // the display at x 60.
    MakeGem(first);
    MakeGem(second);
    // Qt reports hasFocus() only for a widget in the active window, so the page must be active
    // before the focus is moved.
    page.GetSafeHwnd()->activateWindow();
    // Both pictures are taken before the test moves the focus, as the unmarked state the later
    // grabs are compared with.
    const QImage plainFirst = vyx::test::Grab(&first);
    const QImage plain = vyx::test::Grab(&second);

    first.SetFocus();
    vyx::test::PressKey(&first, VK_TAB);
    ASSERT_TRUE(second.GetSafeHwnd()->hasFocus()) << "Tab passes the display by";
    const QImage marked = vyx::test::Grab(&second);
    int frame = 0;
    // Counts the pixels of the top row that the focus changed. A dotted line changes only some of
    // them, so a third is enough: 9 for a button 27 wide.
    for (int x = 0; x < plain.width(); ++x)
        frame += marked.pixel(x, 0) != plain.pixel(x, 0);
    EXPECT_GE(frame, plain.width() / 3) << "a dotted line along the top";
    EXPECT_EQ(marked.pixel(13, 13), plain.pixel(13, 13)) << "the face inside is untouched";

    // The focus is on the second button by now, so this click has to bring it back to the first;
    // the whole picture must then equal the unmarked one.
    vyx::test::Click(&first);
    ASSERT_TRUE(first.GetSafeHwnd()->hasFocus());
    EXPECT_EQ(vyx::test::Grab(&first), plainFirst) << "no mark after a press";
}
