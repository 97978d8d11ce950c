// The pictures the monster dialogs open, as the build ships them.

#include "platform/core/paths.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/dib.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Size {
    int width = 0;
    int height = 0;
};

Size PictureSize(const char* name) {
    const CString path = vyx::testing::ProgramBuildFolder() + "/sample/CD/Bitmaps/" + name;
    std::vector<BYTE> bytes;
    if (!vyx::ReadWholeFile(path, bytes))
        return {};
    const std::vector<BYTE> packed = vyx::PackedDibFromFile(bytes);
    vyx::DibLayout layout;
    if (packed.empty() || !vyx::ParseDib(packed.data(), packed.size(), layout))
        return {};
    return {layout.width, layout.height < 0 ? -layout.height : layout.height};
}

TEST(ShippedMonsterDialogPictures, EachIsReadableAndHoldsWhatItsDialogPlacesOnIt) {
    // The chooser's boxes reach x 688 and y 495, its labels x 700.
    const Size chooser = PictureSize("Enc11.bmp");
    EXPECT_GE(chooser.width, 700);
    EXPECT_GE(chooser.height, 500);
    // The browser's buttons end at x 757 and y 528.
    const Size browser = PictureSize("MonBkgnd.bmp");
    EXPECT_GE(browser.width, 757);
    EXPECT_GE(browser.height, 528);
    // The default picture fits the browser's picture place.
    const Size head = PictureSize("Head.bmp");
    EXPECT_GT(head.width, 0);
    EXPECT_LE(head.width, 350);
    EXPECT_LE(head.height, 513);
}

} // namespace
