// The device context: mapping modes, text, shapes and saved states, on the
// recording device, on an image and on a window outside its paints.

#include "platform/testing/main/test_app.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dc.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/whole_pixel_text.h"
#include "platform/ui/wnd.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

TEST(DeviceContext, MappingModesPointYUpAndScaleByTheDeviceResolution) {
    TestApp();
    struct Case {
        int mode;
        POINT logical;
        POINT device;
    };
    const Case cases[] = {
        {MM_TEXT, {100, 50}, {100, 50}},
        {MM_LOENGLISH, {100, -50}, {600, 300}}, // hundredths of an inch at 600 dpi
        {MM_TWIPS, {1440, -720}, {600, 300}},   // twentieths of a point
    };
    for (const Case& c : cases) {
        CRecordingDC dc(600);
        dc.SetMapMode(c.mode);
        POINT p = c.logical;
        dc.LPtoDP(&p);
        EXPECT_EQ(p.x, c.device.x) << c.mode;
        EXPECT_EQ(p.y, c.device.y) << c.mode;
        dc.DPtoLP(&p);
        EXPECT_EQ(p.x, c.logical.x);
        EXPECT_EQ(p.y, c.logical.y);
    }
}

TEST(DeviceContext, RecordsTextLinesAndShapesWithTheirCoordinates) {
    TestApp();
    CRecordingDC dc(600);
    dc.SetMapMode(MM_LOENGLISH);
    CFont font;
    font.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FF_ROMAN,
                    "TimesNewRoman");
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(RGB(128, 0, 0));
    dc.TextOut(100, -100, "Strength");
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    dc.SelectObject(&dotted);
    dc.MoveTo(0, -200);
    dc.LineTo(300, -200);
    dc.Rectangle(10, -10, 110, -60);
    dc.SelectObject(old);
    ASSERT_EQ(dc.Records().size(), 3u);
    const DCRecord& text = dc.Records()[0];
    EXPECT_EQ(text.kind, DCRecord::Text);
    EXPECT_EQ(text.text, "Strength");
    EXPECT_EQ(text.face, "TimesNewRoman");
    EXPECT_EQ(text.fontHeight, -20);
    EXPECT_EQ(text.color, RGB(128, 0, 0));
    EXPECT_EQ(text.device.left, 600);
    EXPECT_EQ(text.device.top, 600);
    const DCRecord& line = dc.Records()[1];
    EXPECT_EQ(line.kind, DCRecord::Line);
    EXPECT_EQ(line.penStyle, PS_DOT);
    EXPECT_EQ(line.device, CRect(0, 1200, 1800, 1200));
    EXPECT_EQ(dc.Records()[2].device, CRect(60, 60, 660, 360));
    // A 20-hundredths character height is about 120 device pixels at 600 dpi.
    TEXTMETRIC tm;
    dc.SelectObject(&font);
    dc.GetTextMetrics(&tm);
    EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, 20, 2);
    const CSize extent = dc.GetTextExtent("Strength");
    EXPECT_GT(extent.cx, 40);
    EXPECT_LT(extent.cx, 120);
}

TEST(DeviceContext, SaveAndRestoreBringBackTheDrawingState) {
    TestApp();
    CRecordingDC dc;
    const int saved = dc.SaveDC();
    dc.SetMapMode(MM_TWIPS);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkMode(TRANSPARENT);
    dc.SetWindowOrg(10, 10);
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
    EXPECT_FALSE(dc.RestoreDC(-1));
}

TEST(DeviceContext, DrawsOnAnImageWithCopyAndXorPens) {
    TestApp();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        CDC dc;
        dc.AttachPainter(&painter);
        CBrush red(RGB(255, 0, 0));
        CRect area(0, 0, 10, 10);
        dc.FillRect(&area, &red);
        CPen white(PS_SOLID, 1, RGB(255, 255, 255));
        dc.SelectObject(&white);
        dc.SetROP2(R2_XORPEN);
        dc.MoveTo(0, 5);
        dc.LineTo(20, 5);
        dc.SetROP2(R2_COPYPEN);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 96);
        EXPECT_FALSE(dc.GetDeviceCaps(RASTERCAPS) & RC_PALETTE);
    }
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255)); // right and bottom edges are not filled
    EXPECT_EQ(image.pixel(2, 5), qRgb(0, 255, 255));     // red xor white
    EXPECT_EQ(image.pixel(15, 5), qRgb(0, 0, 0));        // white xor white
}

// An opaque text fills its cell, as wide as the text and a line high, in
// the background colour behind its letters, wherever its alignment puts it,
// on the screen and on paper (whose exact fonts are drawn scaled); a
// transparent one leaves what is behind it.
TEST(DeviceContext, AnOpaqueTextFillsItsCellAndATransparentOneDoesNot) {
    TestApp();
    struct Case {
        UINT align;
        int mode;
        int x;
        const char* text;
        bool paper = false;
    };
    for (const Case& c : {Case{TA_LEFT | TA_TOP, OPAQUE, 10, "Wide cell"},
                          Case{TA_CENTER | TA_TOP, OPAQUE, 60, "Wide cell"},
                          Case{TA_RIGHT | TA_TOP, OPAQUE, 110, "Wide cell"},
                          Case{TA_LEFT | TA_TOP, OPAQUE, 10, "Wide\tcell"},
                          Case{TA_LEFT | TA_TOP, TRANSPARENT, 10, "Wide cell"},
                          Case{TA_LEFT | TA_TOP, OPAQUE, 10, "Wide cell", true},
                          Case{TA_RIGHT | TA_TOP, OPAQUE, 110, "Wide cell", true},
                          Case{TA_LEFT | TA_TOP, TRANSPARENT, 10, "Wide cell", true}}) {
        SCOPED_TRACE(testing::Message()
                     << c.align << " " << c.mode << " " << c.text << (c.paper ? " paper" : ""));
        QImage image(120, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        CSize extent;
        {
            QPainter painter(&image);
            CDC dc;
            dc.SetPrinting(c.paper);
            dc.AttachPainter(&painter);
            dc.SetTextAlign(c.align);
            dc.SetBkMode(c.mode);
            dc.SetBkColor(RGB(255, 0, 0));
            dc.SetTextColor(RGB(0, 0, 255));
            dc.TextOut(c.x, 5, c.text);
            extent = dc.GetTextExtent(c.text);
        }
        QRect red;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(255, 0, 0))
                    red |= QRect(x, y, 1, 1);
        if (c.mode == TRANSPARENT) {
            EXPECT_TRUE(red.isNull());
            continue;
        }
        const UINT horizontal = c.align & TA_CENTER;
        const int left = horizontal == TA_CENTER  ? c.x - extent.cx / 2
                         : horizontal == TA_RIGHT ? c.x - extent.cx
                                                  : c.x;
        EXPECT_NEAR(red.left(), left, 1);
        EXPECT_NEAR(red.right() + 1, left + extent.cx, 1);
        EXPECT_EQ(red.top(), 5);
        EXPECT_EQ(red.height(), extent.cy);
        // The cell is whole: its top row, above the letters, is filled end to end.
        for (int x = red.left(); x <= red.right(); ++x)
            EXPECT_EQ(image.pixel(x, red.top()), qRgb(255, 0, 0)) << x;
    }
}

// Screen text is placed on whole pixels: each letter advances by a whole
// number of pixels, so a word is exactly as wide as its letters side by
// side, in the fonts a device context makes and in the application's font
// that the controls draw with.
TEST(DeviceContext, ScreenTextAdvancesByWholePixelsSoAWordIsAsWideAsItsLetters) {
    TestApp();
    vyx::PlaceApplicationTextOnWholePixels();
    const CString word = "Cinder Newt's warm scree, 35 XP";
    struct Case {
        const char* face;
        int height;
        int weight;
    };
    for (const Case& c :
         {Case{"TimesNewRoman", -13, FW_BOLD}, Case{"TimesNewRoman", -27, FW_NORMAL},
          Case{"MS Sans Serif", -12, FW_NORMAL}}) {
        SCOPED_TRACE(testing::Message() << c.face << " " << c.height);
        QImage image(10, 10, QImage::Format_RGB32);
        QPainter painter(&image);
        CDC dc;
        dc.AttachPainter(&painter);
        CFont font;
        font.CreateFont(c.height, 0, 0, 0, c.weight, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0,
                        FF_ROMAN, c.face);
        dc.SelectObject(&font);
        int letters = 0;
        for (int i = 0; i < word.GetLength(); ++i)
            letters += dc.GetTextExtent(word.Mid(i, 1)).cx;
        EXPECT_EQ(dc.GetTextExtent(word).cx, letters);
    }
    const QFontMetricsF controls(QApplication::font());
    const QString text = QStringFromCp1252(word);
    double letters = 0;
    for (const QChar letter : text)
        letters += controls.horizontalAdvance(letter);
    EXPECT_EQ(controls.horizontalAdvance(text), letters);
    EXPECT_EQ(letters, std::round(letters));
}

// A text is its letters side by side, each as it looks alone: letters are
// never joined (a face's "fi" or "ffi" ligature) nor moved by the font's
// shaping rules, so what was measured letter by letter is what is drawn.
TEST(DeviceContext, ATextIsDrawnAsItsLettersDrawnOneByOne) {
    TestApp();
    const CString word = "office fjord ffl";
    for (const char* face : {"DejaVu Sans", "TimesNewRoman"}) {
        SCOPED_TRACE(face);
        CFont font;
        font.CreateFont(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0,
                        FF_ROMAN, face);
        auto draw = [&](bool oneByOne) {
            QImage image(200, 30, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            CDC dc;
            dc.AttachPainter(&painter);
            dc.SelectObject(&font);
            dc.SetBkMode(TRANSPARENT);
            if (!oneByOne) {
                dc.TextOut(5, 5, word);
                return image;
            }
            int x = 5;
            for (int i = 0; i < word.GetLength(); ++i) {
                const CString letter = word.Mid(i, 1);
                dc.TextOut(x, 5, letter);
                x += dc.GetTextExtent(letter).cx;
            }
            return image;
        };
        EXPECT_TRUE(draw(false) == draw(true));
    }
}

// A line's pixels run from its first point up to, not including, its last,
// on a picture's own pixels and through the painter (a clip makes the
// device context hand the line to the painter).
TEST(DeviceContext, LinesPaintTheirFirstPointAndLeaveOutTheLast) {
    TestApp();
    struct Case {
        CPoint from, to, inside;
    };
    const Case cases[] = {
        {{5, 5}, {15, 5}, {10, 5}},     {{15, 5}, {5, 5}, {10, 5}},   {{5, 5}, {5, 15}, {5, 10}},
        {{5, 15}, {5, 5}, {5, 10}},     {{5, 5}, {15, 15}, {10, 10}}, {{15, 15}, {5, 5}, {10, 10}},
        {{20, 20}, {20, 30}, {20, 25}},
    };
    for (const bool throughPainter : {false, true}) {
        for (const Case& c : cases) {
            CBitmap picture;
            picture.CreateCompatibleBitmap(nullptr, 40, 40);
            CDC dc;
            dc.CreateCompatibleDC(nullptr);
            CBitmap* old = dc.SelectObject(&picture);
            dc.FillSolidRect(CRect(0, 0, 40, 40), RGB(255, 255, 255));
            if (throughPainter)
                dc.IntersectClipRect(0, 0, 40, 40);
            dc.MoveTo(c.from);
            dc.LineTo(c.to);
            dc.SelectObject(old);
            const QImage& image = picture.m_image;
            auto black = [&](CPoint p) { return (image.pixel(p.x, p.y) & 0xFFFFFF) == 0; };
            SCOPED_TRACE(testing::Message()
                         << "(" << c.from.x << ", " << c.from.y << ") to (" << c.to.x << ", "
                         << c.to.y << ")" << (throughPainter ? " through the painter" : ""));
            EXPECT_TRUE(black(c.from));
            EXPECT_TRUE(black(c.inside));
            EXPECT_FALSE(black(c.to));
        }
    }
}

class WhiteWindow : public CWnd {
public:
    void OnPaint() override {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, RGB(255, 255, 255));
    }
};

// A client DC kept across paints (a drawing tool keeps one for a whole
// drag) draws on after each of them; what it drew shows at the next paint,
// except where the program invalidated the window, which that paint covers.
TEST(DeviceContext, AWindowDCKeptAcrossPaintsShowsWhatItDrewWhereNothingWasInvalidated) {
    TestApp();
    WhiteWindow window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "drawn", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, nullptr, 0));
    CDC* dc = window.GetDC();
    auto line = [dc](int y) {
        dc->MoveTo(10, y);
        dc->LineTo(70, y);
    };
    QImage shown;
    auto black = [&shown](int y) { return (shown.pixel(40, y) & 0xFFFFFF) == 0; };
    line(10);
    shown = vyx::test::Grab(&window);
    EXPECT_TRUE(black(10));
    line(40);
    line(20);
    CRect covered(0, 15, 80, 25);
    window.InvalidateRect(&covered, TRUE);
    shown = vyx::test::Grab(&window);
    EXPECT_TRUE(black(40));
    EXPECT_FALSE(black(20));
    window.ReleaseDC(dc);
    window.DestroyWindow();
}

// A window that notes the clip boxes of its two paint device contexts.
class ClipNotingWindow : public CWnd {
public:
    BOOL OnEraseBkgnd(CDC* dc) override {
        dc->GetClipBox(&erased);
        return TRUE;
    }
    void OnPaint() override {
        CPaintDC dc(this);
        dc.GetClipBox(&painted);
    }
    CRect erased, painted;
};

// The clip box of a paint's device contexts is the part of the window the
// paint brings up to date, within the program's own clip; outside paints
// it is the whole device. A window brought up to date at once paints what
// was invalidated.
TEST(DeviceContext, APaintsClipBoxIsThePartItBringsUpToDate) {
    TestApp();
    ClipNotingWindow window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "clip", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, nullptr, 0));
    vyx::PumpMessages(); // shown and painted whole
    EXPECT_EQ(window.erased, CRect(0, 0, 80, 60));
    EXPECT_EQ(window.painted, CRect(0, 0, 80, 60));
    const CRect part(10, 20, 30, 25);
    window.InvalidateRect(&part, TRUE);
    vyx::PumpMessages();
    EXPECT_EQ(window.erased, part);
    EXPECT_EQ(window.painted, part);
    const CRect other(40, 10, 50, 50);
    window.RedrawWindow(&other, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(window.erased, other) << "painted at once, that part alone";
    EXPECT_EQ(window.painted, other);

    CDC* outside = window.GetDC();
    CRect box;
    EXPECT_EQ(outside->GetClipBox(&box), CDC::SIMPLEREGION);
    EXPECT_EQ(box, CRect(0, 0, 80, 60));
    outside->SetUpdateRect(part);
    outside->IntersectClipRect(25, 0, 80, 60);
    outside->GetClipBox(&box);
    EXPECT_EQ(box, CRect(25, 20, 30, 25));
    outside->IntersectClipRect(50, 0, 80, 60);
    EXPECT_EQ(outside->GetClipBox(&box), CDC::NULLREGION);
    window.ReleaseDC(outside);
    window.DestroyWindow();
}

class CountingWindow : public CWnd {
public:
    void OnPaint() override {
        CPaintDC dc(this);
        ++paints;
    }
    int paints = 0;
};

// A page move changes many controls, each asking to be painted at once:
// while painting is deferred the window is painted once, by the event loop.
TEST(DeviceContext, ImmediatePaintsWaitForTheEventLoopWhilePaintingIsDeferred) {
    TestApp();
    CountingWindow window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "counted", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, nullptr, 0));
    vyx::PumpMessages();
    const int shown = window.paints;
    window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(window.paints, shown + 1) << "painted at once";
    {
        const vyx::DeferredPainting deferred(window);
        {
            const vyx::DeferredPainting nested(window);
            window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        }
        window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        window.UpdateWindow();
        EXPECT_EQ(window.paints, shown + 1);
    }
    vyx::PumpMessages();
    EXPECT_EQ(window.paints, shown + 2);
    window.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(window.paints, shown + 3) << "at once again";
    window.DestroyWindow();
}

// A command defers the paints of the top-level window it works in, from any
// window inside it; a box it shows meanwhile (another top-level window)
// paints as it asks. A window that goes away while it defers leaves nothing
// waiting.
TEST(DeviceContext, PaintingIsDeferredForTheTopLevelWindowThatDefersAlone) {
    TestApp();
    CountingWindow sheet;
    ASSERT_TRUE(
        sheet.CreateEx(0, nullptr, "sheet", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, nullptr, 0));
    CWnd page;
    ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_CHILD | WS_VISIBLE, 0, 0, 40, 30, &sheet, 0));
    CountingWindow box;
    ASSERT_TRUE(box.CreateEx(0, nullptr, "box", WS_POPUP | WS_VISIBLE, 100, 0, 80, 60, nullptr, 0));
    vyx::PumpMessages();
    const int sheetShown = sheet.paints;
    const int boxShown = box.paints;
    {
        const vyx::DeferredPainting deferred(page);
        sheet.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        box.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(sheet.paints, sheetShown);
        EXPECT_EQ(box.paints, boxShown + 1) << "the box painted at once";
    }
    vyx::PumpMessages();
    EXPECT_EQ(sheet.paints, sheetShown + 1);
    {
        const vyx::DeferredPainting deferred(box);
        box.DestroyWindow();
        vyx::PumpMessages();
    }
    sheet.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(sheet.paints, sheetShown + 2) << "at once again";
    page.DestroyWindow();
    sheet.DestroyWindow();
}

} // namespace
