// The sample maps and tiles the generator writes: both maps open without a
// box, save back to the same bytes, and carry what they are there to show.

#include "map_fixtures.h"
#include "platform/testing/test_folders.h"

#include "maps/cartolin_resources.h"
#include "maps/map_tiles.h"
#include "maps/tile_art.h"
#include "maps/tile_catalogue.h"
#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace {

const std::filesystem::path kSample = std::filesystem::path(vyx::testing::BuildFolder()) / "sample";

// The map folders are static settings shared by the whole program, so SetUp points them at the
// sample again before each test. That also undoes the change the compass test makes to the bitmaps
// folder.
class SampleMaps : public ::testing::Test {
protected:
    void SetUp() override {
        CMapFolders::SetBitmaps(vyx::ProgramPath(kSample / "CD" / "Bitmaps"));
        CMapFolders::SetInstall(vyx::ProgramPath(kSample / "Install"));
    }
    std::filesystem::path Saved(const std::string& name) const {
        return kSample / "Install" / "Map" / "Saved" / name;
    }
    TempFolder temp{"samples"};
};

TEST_F(SampleMaps, OpenWithoutABoxAndSaveToTheSameBytes) {
    for (const char* name : {"Greywater Vale.map", "Saltmere Keep.map"}) {
        // Declared before the document, so it is in place while the map is opened and saved, and
        // afresh for each map.
        ScriptedMessageBoxes boxes; // any box fails the test
        CCartolinDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(vyx::ProgramPath(Saved(name)))) << name;
        const auto copy = temp / name;
        // The copy goes to the temporary folder, which leaves the sample map as it was for the
        // other tests.
        ASSERT_TRUE(doc.OnSaveDocument(copy.string().c_str()));
        EXPECT_EQ(maptest::ReadAll(copy), maptest::ReadAll(Saved(name))) << name;
    }
}

TEST_F(SampleMaps, TheKeepShowsEveryCodeAndTheValeItsSections) {
    CCartolinDoc keep;
    ASSERT_TRUE(keep.OnOpenDocument(vyx::ProgramPath(Saved("Saltmere Keep.map"))));
    EXPECT_EQ(keep.m_nLevel, 2);
    std::set<char> codes;
    // The list holds other kinds of item too, such as river and road pieces, so the cast picks out
    // the pictures. Each of them must have its bitmap loaded.
    for (POSITION p = keep.m_listC.GetHeadPosition(); p;)
        if (auto* pic = dynamic_cast<CPic*>(keep.m_listC.GetNext(p))) {
            codes.insert(pic->m_cCode);
            EXPECT_NE(pic->m_hDIB, nullptr) << pic->m_strFile;
        }
    // A set counts a code once however many pictures use it, so this asks for presence, not for a
    // single use.
    for (char c : std::string("012345678ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_bfp"))
        EXPECT_EQ(codes.count(c), 1u) << c;

    CCartolinDoc vale;
    ASSERT_TRUE(vale.OnOpenDocument(vyx::ProgramPath(Saved("Greywater Vale.map"))));
    EXPECT_EQ(vale.m_nLevel, 0);
    EXPECT_EQ(vale.m_bSectionMade[kN], 1);
    // 300 is the full section of 15 x 20 cells.
    EXPECT_EQ(vale.m_listN.GetCount(), 300);
    EXPECT_FALSE(vale.m_strNotes.IsEmpty());
}

TEST_F(SampleMaps, OverlaysKeepTheKeyColourAtTheirBottomLeftPixel) {
    // Each button's picture has to load, but the key colour is checked for overlays alone.
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        for (const TileButton& b : TileBarButtons(bar)) {
            HDIB dib = LoadMapPicture(CMapFolders::IconsFolder() + b.picture);
            ASSERT_NE(dib, nullptr) << b.picture;
            if (b.tile == kOverlay) {
                BYTE* block = static_cast<BYTE*>(GlobalLock(dib));
                // Rows are stored bottom first, so the first byte of the bits is the bottom-left
                // pixel. It is an index into the colour table, which starts after the 40-byte
                // header, and the colour found there must be magenta.
                const BYTE index = CDibPainter::FindDIBBits(block)[0];
                const RGBQUAD& key = reinterpret_cast<const RGBQUAD*>(block + 40)[index];
                EXPECT_EQ(RGB(key.rgbRed, key.rgbGreen, key.rgbBlue), RGB(255, 0, 255))
                    << b.picture;
            }
            GlobalFree(dib);
        }
}

// The window icon is read from the installed compass tile, which is the
// picture the tile painter draws; without the tile it is drawn.
TEST_F(SampleMaps, TheIconsCompassIsTheInstalledTileOrTheDrawnOne) {
    TestApp();
    // Images in different formats do not compare equal, so the drawn tile is converted to the
    // format the icon picture is expected to have.
    const QImage drawn = maps::DrawTilePicture("compass.BMP").convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(CompassIconPicture(), drawn);
    // This folder is not created, so the tile cannot be read and the second comparison exercises
    // the drawn picture.
    CMapFolders::SetBitmaps((temp / "none").string().c_str());
    EXPECT_EQ(CompassIconPicture(), drawn);
}

// The vale's river and road pieces are what the piece tools make, and the
// ten masks they are painted through are black and white only.
TEST_F(SampleMaps, PiecesUseTheToolsMasksAndTheMasksAreBlackAndWhite) {
    CCartolinDoc vale;
    ASSERT_TRUE(vale.OnOpenDocument(vyx::ProgramPath(Saved("Greywater Vale.map"))));
    auto among = [](const std::array<int, 5>& values, int value) {
        return std::find(values.begin(), values.end(), value) != values.end();
    };
    int rivers = 0, roads = 0;
    for (POSITION p = vale.m_listC.GetHeadPosition(); p;) {
        // The cast gives null for items that are not river or road pieces, and those are skipped.
        auto* piece = dynamic_cast<CRivRoad*>(vale.m_listC.GetNext(p));
        if (!piece)
            continue;
        const CRect& r = piece->m_rect;
        // Pieces are square, so checking the width against the tool sizes below covers the height
        // as well.
        EXPECT_EQ(r.Width(), r.Height());
        if (piece->m_nType == kTypeRiverPiece) {
            ++rivers;
            EXPECT_TRUE(among(kRiverPieceMasks, piece->m_nKind)) << piece->m_nKind;
            EXPECT_TRUE(among(kRiverPieceSizes, r.Width())) << r.Width();
        } else {
            ++roads;
            EXPECT_TRUE(among(kRoadPieceMasks, piece->m_nKind)) << piece->m_nKind;
            EXPECT_EQ(r.Width(), kRoadPieceSize);
        }
    }
    // Without these counts, a map with no pieces would pass, as the checks in the loop would not
    // run.
    EXPECT_GT(rivers, 0);
    EXPECT_GT(roads, 0);

    std::vector<int> masks(kRiverPieceMasks.begin(), kRiverPieceMasks.end());
    masks.insert(masks.end(), kRoadPieceMasks.begin(), kRoadPieceMasks.end());
    for (int index : masks) {
        // The piece kinds are tile indexes; this turns one into the file name to load.
        const CString name = PreloadedTile(index);
        HDIB dib = LoadMapPicture(CMapFolders::IconsFolder() + name);
        ASSERT_NE(dib, nullptr) << name;
        BYTE* block = static_cast<BYTE*>(GlobalLock(dib));
        const auto* header = reinterpret_cast<const BITMAPINFOHEADER*>(block);
        // The colour table follows the header, whose length is read from biSize.
        const auto* colours = reinterpret_cast<const RGBQUAD*>(block + header->biSize);
        const BYTE* bits = CDibPainter::FindDIBBits(block);
        // Rows are padded to a multiple of four bytes: a width of 30 gives 33 & ~3 = 32.
        const int stride = (header->biWidth + 3) & ~3;
        std::set<COLORREF> seen;
        for (int y = 0; y < header->biHeight; ++y)
            for (int x = 0; x < header->biWidth; ++x) {
                // The pixel byte is an index, so the colour is looked up before it is judged; the
                // table may hold other colours that no pixel uses.
                const RGBQUAD& c = colours[bits[y * stride + x]];
                seen.insert(RGB(c.rgbRed, c.rgbGreen, c.rgbBlue));
            }
        // The set holds copied colour values, so the block can be unlocked and freed before the
        // comparison.
        GlobalUnlock(dib);
        GlobalFree(dib);
        // Equality also requires both colours to occur, so a mask that is black or white
        // throughout fails.
        EXPECT_EQ(seen, (std::set<COLORREF>{RGB(0, 0, 0), RGB(255, 255, 255)})) << name;
    }
}

} // namespace
