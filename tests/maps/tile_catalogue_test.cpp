// The tile catalogue: bars, preloads, pictures, swaps, turns and what a
// tile command selects.

#include "maps/tile_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Checks the tile catalogue from its tables to its picture turning. Command numbers are looked up
// with FindTileCommand, and the row found goes to SelectTile, whose result carries the tool, file,
// preload slot and cursor to compare. Picture names are matched without regard to case against the
// full picture list, while variant names must match exactly. The turning tests build their own
// bitmaps in global memory through Picture and Bits, and free the handles at the end.
TEST(TileCatalogue, BarsHoldTheirButtons) {
    EXPECT_EQ(TileBarButtons(kBuildingBar).size(), 31u);
    EXPECT_EQ(TileBarButtons(kCityBar).size(), 27u);
    EXPECT_EQ(TileBarButtons(kStateBar).size(), 51u);
    EXPECT_EQ(TileBarOfLevel(0), kStateBar);
    EXPECT_EQ(TileBarOfLevel(1), kCityBar);
    EXPECT_EQ(TileBarOfLevel(2), kBuildingBar);
    // Shared buttons are one command with one row.
    EXPECT_EQ(FindTileCommand(32944)->tile, 9);
    EXPECT_EQ(FindTileCommand(32823)->code, 'K');
    EXPECT_EQ(FindTileCommand(32830), &CompassButton());
    EXPECT_EQ(FindTileCommand(99), nullptr);
    // Every prompt has its tooltip after the line break.
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        for (const TileButton& b : TileBarButtons(bar))
            EXPECT_NE(CString(b.prompt).Find('\n'), -1) << b.command;
}

TEST(TileCatalogue, EveryPictureIsNamedOnce) {
    const auto pictures = AllTilePictures();
    EXPECT_EQ(pictures.size(), 161u);
    // Names are folded to upper case on both sides, so a button or preload may spell a picture
    // with other capitals than the list does.
    std::set<CString> upper;
    for (CString p : pictures) {
        p.MakeUpper();
        upper.insert(p);
    }
    auto named = [&](CString name) {
        name.MakeUpper();
        return upper.count(name) == 1;
    };
    for (UINT bar : {kBuildingBar, kCityBar, kStateBar})
        for (const TileButton& b : TileBarButtons(bar))
            EXPECT_TRUE(named(b.picture)) << b.picture;
    for (int i = 0; i < kPreloadCount; ++i)
        EXPECT_TRUE(named(PreloadedTile(i))) << i;
    EXPECT_TRUE(named("LLfence.bmp"));
    EXPECT_TRUE(named("Vdoor.bmp"));
    EXPECT_TRUE(named("palac1.BMP"));
    // Slots 13 and 29 share one picture, so a file name alone does not tell which slot it came
    // from.
    EXPECT_STREQ(PreloadedTile(13), PreloadedTile(29));
    EXPECT_STREQ(PreloadedTile(FillTileOfLevel(2)), "floor2a.BMP");
    EXPECT_STREQ(PreloadedTile(FillTileOfLevel(0)), "steppe.BMP");
}

TEST(TileCatalogue, VariantsAreExactNames) {
    EXPECT_EQ(NextVariant("town.BMP"), "town2.BMP");
    EXPECT_EQ(NextVariant("town2.BMP"), "town.BMP");
    EXPECT_EQ(NextVariant("waterfl2.BMP"), "waterfal.BMP");
    // A name in other capitals, with a folder before it, or without a variant gives an empty
    // string.
    EXPECT_EQ(NextVariant("Town.bmp"), "");
    EXPECT_EQ(NextVariant("Icons\\town.BMP"), "");
    EXPECT_EQ(NextVariant("tower1.BMP"), "");
}

TEST(TileCatalogue, WallPiecePrefixes) {
    EXPECT_STREQ(WallPiecePrefix(3), "LL");
    EXPECT_STREQ(WallPiecePrefix(0), "");
    EXPECT_STREQ(WallPiecePrefix(5), "V");
    EXPECT_STREQ(WallPiecePrefix(15), "X");
}

TEST(TileCatalogue, TileCommandsSelectTheirTile) {
    TileSelection hills = SelectTile(*FindTileCommand(32941), true);
    EXPECT_EQ(hills.tool, kTileTool);
    EXPECT_EQ(hills.file, "hills.BMP");
    EXPECT_TRUE(hills.preloaded);
    EXPECT_EQ(hills.preload, 5);
    EXPECT_EQ(hills.cursor, 239u);

    TileSelection wall = SelectTile(*FindTileCommand(33117), true);
    EXPECT_EQ(wall.file, "vwall.BMP");
    EXPECT_EQ(wall.code, 'b');
    EXPECT_FALSE(wall.preloaded);
    EXPECT_FALSE(wall.setsPreload);

    TileSelection river = SelectTile(*FindTileCommand(32955), true);
    EXPECT_EQ(river.tool, kRiverPieceTool);
    EXPECT_FALSE(river.setsCode);
    EXPECT_EQ(river.preload, 11);
    EXPECT_EQ(river.workPicture, 11);
    TileSelection road = SelectTile(*FindTileCommand(32957), true);
    EXPECT_EQ(road.tool, kRoadPieceTool);
    EXPECT_FALSE(road.setsPreload);
    EXPECT_EQ(road.code, '.');

    // The same command 32955 gives the river piece tool when the second argument is true and the
    // pen tool when it is false; river and road then differ by cursor, 254 against 252.
    TileSelection oldRiver = SelectTile(*FindTileCommand(32955), false);
    EXPECT_EQ(oldRiver.tool, kPenTool);
    EXPECT_EQ(oldRiver.checkedCommand, kPenCommand);
    EXPECT_EQ(oldRiver.cursor, 254u);
    EXPECT_EQ(SelectTile(*FindTileCommand(32957), false).cursor, 252u);
}

// Returns a new global block that the caller must free. A depth other than 8 changes just the
// header field; the pixel data stays laid out for 8 bits.
HDIB Picture(int width, int height, int bits = 8) {
    std::vector<BYTE> packed =
        vyx::PackedDibFromIndices(width, height, std::vector<BYTE>(width * height, 0));
    if (bits != 8)
        reinterpret_cast<BITMAPINFOHEADER*>(packed.data())->biBitCount = static_cast<WORD>(bits);
    HDIB dib = GlobalAlloc(GHND, packed.size());
    std::memcpy(GlobalLock(dib), packed.data(), packed.size());
    return dib;
}

BYTE* Bits(HDIB dib) {
    return CDibPainter::FindDIBBits(GlobalLock(dib));
}

TEST(TileCatalogue, FourQuarterTurnsGiveTheStart) {
    HDIB work = Picture(50, 50);
    HDIB turn = Picture(50, 50);
    BYTE* w = Bits(work);
    // A row of 50 one-byte pixels is padded to 52, a multiple of four, hence 52 * 50 bytes.
    // Stepping by 7 makes neighbouring bytes differ, so a misplaced pixel shows.
    for (int i = 0; i < 52 * 50; ++i)
        w[i] = static_cast<BYTE>(i * 7 + 3);
    const std::vector<BYTE> start(w, w + 52 * 50);
    // The top-right pixel becomes the top-left one (stored rows run bottom first).
    const BYTE topRight = w[49 * 52 + 49];
    ASSERT_TRUE(TurnQuarter(work, turn));
    EXPECT_EQ(Bits(turn)[49 * 52 + 0], topRight);
    // One turn is already done, so three more make four. Each swap makes the last result the next
    // source, and the final picture ends up in turn.
    for (int i = 0; i < 3; ++i) {
        std::swap(work, turn);
        ASSERT_TRUE(TurnQuarter(work, turn));
    }
    const BYTE* t = Bits(turn);
    // Compares the 50 pixels of each row and leaves out the two padding bytes, which are no part
    // of the picture.
    for (int row = 0; row < 50; ++row)
        for (int x = 0; x < 50; ++x)
            ASSERT_EQ(t[row * 52 + x], start[row * 52 + x]) << row << "," << x;
    GlobalFree(work);
    GlobalFree(turn);
}

TEST(TileCatalogue, OnlySquarePicturesOfOneSizeTurn) {
    HDIB square = Picture(50, 50);
    HDIB wide = Picture(60, 50);
    HDIB small = Picture(40, 40);
    EXPECT_FALSE(TurnQuarter(wide, square));
    EXPECT_FALSE(TurnQuarter(square, small));
    EXPECT_FALSE(TurnQuarter(square, nullptr));
    for (HDIB d : {square, wide, small})
        GlobalFree(d);
}

} // namespace
