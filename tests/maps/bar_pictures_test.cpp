// The bar pictures made when Cartolin is built are the pictures its code
// draws, pixel for pixel, so that the prebuilt ones can stand in for them.

#include "map_fixtures.h"

#include "maps/bar_art/bar_pictures.h"
#include "platform/ui/dib.h"

#include <gtest/gtest.h>

#include <span>

namespace {

TEST(BarPictures, EachPrebuiltPictureIsTheDrawnOne) {
    TestApp();
    const std::span<const PrebuiltBarPicture> prebuilt(kCartolinBarPictures,
                                                       kCartolinBarPictureCount);
    const std::vector<BarPicture> drawn = CartolinBarPictures();
    ASSERT_EQ(prebuilt.size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(drawn[i].id);
        const PrebuiltBarPicture& made = prebuilt[i];
        EXPECT_EQ(made.kind, drawn[i].kind);
        EXPECT_EQ(made.id, drawn[i].id);
        const QImage kept(reinterpret_cast<const uchar*>(made.pixels), made.width, made.height,
                          made.width * 4, QImage::Format_RGB32);
        EXPECT_EQ(kept, ShownBarPicture(drawn[i]));
        // A numbered bitmap made from the prebuilt picture is the one made
        // from the drawing.
        if (made.kind == BarPicture::Kind::Bitmap) {
            EXPECT_EQ(vyx::PackedDibFromImage(kept), vyx::PackedDibFromImage(drawn[i].draw()));
        }
    }
}

} // namespace
