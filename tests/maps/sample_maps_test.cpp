// The sample maps and tiles the generator writes: both maps open without a
// box, save back to the same bytes, and carry what they are there to show.

#include "map_fixtures.h"
#include "platform/testing/test_folders.h"

#include "maps/map_tiles.h"
#include "maps/tile_catalogue.h"
#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const std::filesystem::path kSample = std::filesystem::path(vyx::testing::BuildFolder()) / "sample";

class SampleMaps : public ::testing::Test {
protected:
    void SetUp() override {
        CMapFolders::SetBitmaps((kSample / "CD" / "Bitmaps").string().c_str());
        CMapFolders::SetInstall((kSample / "Install").string().c_str());
    }
    std::filesystem::path Saved(const std::string& name) const {
        return kSample / "Install" / "Map" / "Saved" / name;
    }
    TempFolder temp{"samples"};
};

TEST_F(SampleMaps, OpenWithoutABoxAndSaveToTheSameBytes) {
    for (const char* name : {"Greywater Vale.map", "Saltmere Keep.map"}) {
        ScriptedMessageBoxes boxes; // any box fails the test
        CCartolinDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(Saved(name).string().c_str())) << name;
        const auto copy = temp / name;
        ASSERT_TRUE(doc.OnSaveDocument(copy.string().c_str()));
        EXPECT_EQ(maptest::ReadAll(copy), maptest::ReadAll(Saved(name))) << name;
    }
}

TEST_F(SampleMaps, TheKeepShowsEveryCodeAndTheValeItsSections) {
    CCartolinDoc keep;
    ASSERT_TRUE(keep.OnOpenDocument(Saved("Saltmere Keep.map").string().c_str()));
    EXPECT_EQ(keep.m_nLevel, 2);
    std::set<char> codes;
    for (POSITION p = keep.m_listC.GetHeadPosition(); p;)
        if (auto* pic = dynamic_cast<CPic*>(keep.m_listC.GetNext(p))) {
            codes.insert(pic->m_cCode);
            EXPECT_NE(pic->m_hDIB, nullptr) << pic->m_strFile;
        }
    for (char c : std::string("012345678ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_bfp"))
        EXPECT_EQ(codes.count(c), 1u) << c;

    CCartolinDoc vale;
    ASSERT_TRUE(vale.OnOpenDocument(Saved("Greywater Vale.map").string().c_str()));
    EXPECT_EQ(vale.m_nLevel, 0);
    EXPECT_EQ(vale.m_bSectionMade[kN], 1);
    EXPECT_EQ(vale.m_listN.GetCount(), 300);
    EXPECT_FALSE(vale.m_strNotes.IsEmpty());
}

TEST_F(SampleMaps, OverlaysKeepTheKeyColourAtTheirBottomLeftPixel) {
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        for (const TileButton& b : TileBarButtons(bar)) {
            HDIB dib = LoadMapPicture(CMapFolders::IconsFolder() + b.picture);
            ASSERT_NE(dib, nullptr) << b.picture;
            if (b.tile == kOverlay) {
                BYTE* block = static_cast<BYTE*>(GlobalLock(dib));
                const BYTE index = CDibPainter::FindDIBBits(block)[0];
                const RGBQUAD& key = reinterpret_cast<const RGBQUAD*>(block + 40)[index];
                EXPECT_EQ(RGB(key.rgbRed, key.rgbGreen, key.rgbBlue), RGB(255, 0, 255))
                    << b.picture;
            }
            GlobalFree(dib);
        }
}

} // namespace
