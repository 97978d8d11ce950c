// The wizards' page pictures as the build ships them: the sheet rules its
// frame around the pages from outside, where no control of a page reaches,
// and nothing a page's picture letters comes near its edges.

#include "chargen/spell_book_page.h"
#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/dib.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QImage ShippedPicture(const char* name) {
    const CString path = vyx::testing::ProgramBuildFolder() + "/sample/CD/Bitmaps/" + name;
    std::vector<BYTE> bytes;
    QImage image;
    if (!vyx::ReadWholeFile(path, bytes))
        return image;
    const std::vector<BYTE> packed = vyx::PackedDibFromFile(bytes);
    vyx::DibToImage(packed.data(), packed.size(), nullptr, image);
    return image;
}

QImage ResourcePicture(UINT id) {
    std::vector<BYTE> packed;
    QImage image;
    if (vyx::BitmapResourceBytes(id, packed))
        vyx::DibToImage(packed.data(), packed.size(), nullptr, image);
    return image;
}

int Lightness(const QColor& c) {
    return (c.red() * 30 + c.green() * 59 + c.blue() * 11) / 100;
}

TEST(ShippedPagePictures, NothingIsLetteredOrRuledAtAPagesEdge) {
    // The dark pages of both wizards: a rule or a letter shows as a light
    // pixel in the band along the edges, where a page's lists and gems
    // reach and the sheet's own rule runs just outside.
    const char* pages[] = {
        "PPOne.BMP",   "PPChr1.BMP", "PPChr2.BMP",  "PPChr3.BMP",   "PPChr4.BMP",   "PPChr5.BMP",
        "PPChr6.BMP",  "PPChr7.BMP", "Stats1.BMP",  "Stats1a.BMP",  "Prof1.BMP",    "Prof1a.BMP",
        "Prof2.BMP",   "Prof2a.BMP", "Rogue.BMP",   "Bard.BMP",     "Spell1.BMP",   "Spell2.BMP",
        "Armor.BMP",   "Weapns.BMP", "Equip.BMP",   "Inventry.BMP", "Invntry2.bmp", "Update.bmp",
        "Update1.bmp", "UProf1.BMP", "UProf1a.BMP", "UProf2.BMP",   "UProf2a.BMP",  "USpell1.BMP",
        "USpell2.BMP"};
    constexpr int kBand = 3;
    for (const char* name : pages) {
        const QImage page = ShippedPicture(name);
        ASSERT_FALSE(page.isNull()) << name;
        int light = 0;
        QPoint first;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const bool band = x < kBand || y < kBand || x >= page.width() - kBand ||
                                  y >= page.height() - kBand;
                if (band && Lightness(page.pixelColor(x, y)) > 90 && light++ == 0)
                    first = QPoint(x, y);
            }
        EXPECT_EQ(light, 0) << name << ": first at (" << first.x() << ", " << first.y() << ")";
    }
}

TEST(ShippedPagePictures, TheSheetRulesItsFrameOutsideTheTallestPage) {
    // The pages stand at (7, 31), 774 wide, up to 478 tall.
    const QImage frame = ShippedPicture("PlayScrn.bmp");
    ASSERT_EQ(frame.size(), QSize(800, 560));
    const QRect pages(7, 31, 774, 478);
    const QPoint rule[] = {{pages.left() - 2, 270}, {pages.right() + 2, 270},
                           {400, pages.top() - 2},  {400, pages.bottom() + 2},
                           {pages.left() - 2, 40},  {pages.right() + 2, 500}};
    for (const QPoint& at : rule)
        EXPECT_GT(Lightness(frame.pixelColor(at)), 90) << at.x() << ", " << at.y();
}

TEST(ShippedPagePictures, TheBlankSchoolBannerDrawsNothing) {
    // The spell book pages' emblem shows the blank banner for a generalist;
    // an empty bar of its own showed there. All of it is the key colour,
    // which a picture button leaves undrawn.
    TestApp();
    RegisterSpellBookPictures();
    const QImage banner = ResourcePicture(606);
    ASSERT_EQ(banner.size(), QSize(218, 24));
    int drawn = 0;
    for (int y = 0; y < banner.height(); ++y)
        for (int x = 0; x < banner.width(); ++x)
            drawn += banner.pixelColor(x, y) != QColor(255, 0, 255);
    EXPECT_EQ(drawn, 0);
}

} // namespace
