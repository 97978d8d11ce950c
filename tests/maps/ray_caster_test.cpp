// The 3D engine on grids set directly, rendering without a window.

#include "maps/ray_caster.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_folders.h"
#include "ray_caster_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

using raytest::TextureFolder;

// The fill values double as texture names: the test palette maps each index to itself, so a byte
// read from the frame tells which picture was sampled. A byte below kObjects means that no sprite
// was drawn there.
constexpr int kWalls = 10; // wall0 is filled with 10
constexpr int kFloor = 30;
constexpr int kCeiling = 31;
constexpr int kObjects = 40; // obj0 ('A') is filled with 40

// A section is 15 columns by 20 rows, stored row by row. The engine puts a border one cell wide
// around it, so codes[i] lands at bordered (i % 15 + 1, i / 15 + 1); codes[31] becomes (2, 3).
std::string OpenSection() {
    return std::string(300, '.');
}

// The folder is declared before the engine, so it exists when the engine loads its textures and
// outlives it.
struct Engine {
    TextureFolder folder;
    std::unique_ptr<CRayCaster> engine;

    // The constructor loads the textures, Init sets the wall faces, and CreateSurface comes last;
    // a bad pal.bmp is reported there, not at loading.
    explicit Engine(CSize client = CSize(640, 400)) {
        engine = std::make_unique<CRayCaster>(CString(folder.Path().c_str()));
        engine->Init(CRayCaster::StandardWallFaces().data());
        engine->CreateSurface(client);
    }
    CRayCaster* operator->() { return engine.get(); }
    // The sample of half column c, half row r.
    BYTE At(int c, int r) const {
        // A sample fills a 2 x 2 pixel block, and this reads its first pixel. Rows run bottom
        // first, so r = 0 is the foot of the picture. With a pitch of 640, At(160, 100) is byte
        // 200 * 640 + 320 = 128320.
        return engine->FrameBits()[2 * r * engine->FramePitch() + 2 * c];
    }
};

TEST(RayCaster, AngleTablesAndRayAngles) {
    // A turn is 1440 steps, four to a degree, and directions are scaled by 1024. Angle 0 looks
    // along +y and angle 360 along -x, so growing angles swing towards smaller x.
    const int directions[][3] = {{0, 0, 1024}, {360, -1024, 0}, {720, 0, -1024}, {1080, 1024, 0}};
    for (const auto& d : directions) {
        EXPECT_EQ(CRayCaster::DirectionX(d[0]), d[1]) << d[0];
        EXPECT_EQ(CRayCaster::DirectionY(d[0]), d[2]) << d[0];
    }
    Engine e;
    const auto& rays = e->RayAngles();
    // There is one ray for every two pixels of width. Column 160 looks straight ahead, with 160
    // columns to its left and 159 to its right, so the ends differ: 1281 is 159 steps to the left,
    // 158 is to the right.
    ASSERT_EQ(rays.size(), 320U);
    EXPECT_EQ(rays[0], 1281);
    EXPECT_EQ(rays[159], 1439);
    EXPECT_EQ(rays[160], 0);
    EXPECT_EQ(rays[319], 158);
}

TEST(RayCaster, PlacesTheViewerInTheFirstOpenCell) {
    // Cell 17 is column 2, row 1, which the border shifts to (3, 2). The viewer stands at the
    // centre of the cell, so x = 3 * 64 + 32 = 224 and y = 2 * 64 + 32 = 160.
    struct Case {
        int openCell; // -1: every cell a wall
        int x, y;
    } cases[] = {{0, 96, 96},
                 {17, 3 * 64 + 32, 2 * 64 + 32},
                 {299, 15 * 64 + 32, 20 * 64 + 32},
                 {-1, 96, 96}};
    for (const Case& c : cases) {
        Engine e;
        std::string codes(300, '2');
        if (c.openCell >= 0)
            codes[c.openCell] = 'C';
        e->SetGrid(CSize(15, 20), codes.data());
        int x, y, angle;
        e->GetPosition(x, y, angle);
        EXPECT_EQ(x, c.x) << c.openCell;
        EXPECT_EQ(y, c.y) << c.openCell;
        EXPECT_EQ(angle, 0);
        // Grid() is the bordered 17 x 22 copy, so index 17 + 1 is cell (1, 1). When the whole
        // section is wall, the engine opens that cell for the viewer, hence '.' instead of '2'.
        EXPECT_EQ(e->Grid()[17 + 1], c.openCell == -1 ? '.' : (c.openCell == 0 ? 'C' : '2'));
        EXPECT_EQ(e->Grid()[0], '1');
        EXPECT_EQ(e->Grid()[17 * 22 - 1], '1');
    }
}

TEST(RayCaster, MovesIntoOpenCellsOnlyAndAlwaysTurns) {
    Engine e;
    std::string codes = OpenSection();
    codes[15] = '0'; // cell (1, 2) in the bordered grid
    e->SetGrid(CSize(15, 20), codes.data());
    int x, y, angle;
    // y = 160 falls in row 160 / 64 = 2, the wall set above. The step is refused but the new angle
    // is still taken.
    e->MoveTo(96, 96 + 64, 48); // into the wall
    e->GetPosition(x, y, angle);
    EXPECT_EQ(std::make_tuple(x, y, angle), std::make_tuple(96, 96, 48));
    e->MoveTo(-10, 96, 1440 + 100); // outside, angle brought into one turn
    e->GetPosition(x, y, angle);
    EXPECT_EQ(std::make_tuple(x, y, angle), std::make_tuple(96, 96, 100));
    e->MoveTo(160, 96, -48); // open: objects and floor never block
    e->GetPosition(x, y, angle);
    EXPECT_EQ(std::make_tuple(x, y, angle), std::make_tuple(160, 96, 1392));
}

TEST(RayCaster, EmptyRoomShowsTheFarBorderWallAhead) {
    Engine e(CSize(640, 400));
    e->SetGrid(CSize(15, 20), OpenSection().data());
    e->RenderFrame();
    // The border row 21 begins at y = 21 * 64 = 1344, which is 1248 units from the viewer at y =
    // 96.
    EXPECT_EQ(e->Depths()[160], 1248);
    for (int r = 0; r < 200; ++r) {
        // A height of 64 units at distance d covers about 64 * 192 / d samples. Here that is 9.8,
        // seen as the ten rows 95 to 104 around the horizon at 100. Border cells hold code '1', so
        // wall1 shows.
        const int expected = r < 95 ? kFloor : (r <= 104 ? kWalls + 1 : kCeiling);
        EXPECT_EQ(e.At(160, r), expected) << r;
    }
    EXPECT_TRUE(e->FrameGuardsIntact());
}

TEST(RayCaster, SpriteStandsOnTheFloorCentredOnItsCell) {
    Engine e(CSize(640, 400));
    std::string codes = OpenSection();
    codes[2 * 15 + 0] = 'A'; // bordered (1, 3): 128 units ahead of (96, 96)
    e->SetGrid(CSize(15, 20), codes.data());
    e->RenderFrame();
    // At 128 units the sprite spans 64 * 192 / 128 = 96 samples, which gives columns 112 to 207
    // and rows 52 to 147. The chosen samples lie just inside and just outside those edges, plus
    // the middle.
    for (int c : {111, 112, 160, 207, 208}) {
        for (int r : {51, 52, 100, 147, 148}) {
            const bool inside = c >= 112 && c <= 207 && r >= 52 && r <= 147;
            // The texture's key texel (bottom-left) lets the floor show.
            const bool key = c == 112 && r == 52;
            if (inside && !key)
                EXPECT_EQ(e.At(c, r), kObjects) << c << "," << r;
            else
                EXPECT_NE(e.At(c, r), kObjects) << c << "," << r;
        }
    }
}

TEST(RayCaster, SpritesBehindANearerWallOrTheViewerAreHidden) {
    Engine e(CSize(640, 400));
    std::string codes = OpenSection();
    codes[1 * 15 + 0] = '0'; // a wall at bordered (1, 2), straight ahead
    // Its centre is at y = 4 * 64 + 32 = 288, 192 units ahead, while the wall's near face at y =
    // 128 is 32 units ahead.
    codes[3 * 15 + 0] = 'B'; // a pillar behind it
    codes[14] = 'C';         // a chest level with the viewer: never drawn
    e->SetGrid(CSize(15, 20), codes.data());
    e->MoveTo(96, 96, 0);
    e->RenderFrame();
    // These loops cover the whole 640 x 400 frame. Walls, floor and ceiling are filled with 10 to
    // 31, so a value of 40 or more can come from a sprite alone.
    for (int c = 0; c < 320; ++c)
        for (int r = 0; r < 200; ++r)
            ASSERT_LT(e.At(c, r), kObjects) << c << "," << r;
    // Turned round, everything is behind the viewer: no sprite anywhere.
    e->MoveTo(96, 96, 720);
    e->RenderFrame();
    for (int c = 0; c < 320; ++c)
        for (int r = 0; r < 200; ++r)
            ASSERT_LT(e.At(c, r), kObjects) << c << "," << r;
}

TEST(RayCaster, SpritesAtOneDistanceStandSideBySide) {
    Engine e(CSize(640, 400));
    std::string codes = OpenSection();
    // 'A' at bordered (2, 3) and 'B' at (3, 3), both 128 units ahead of a
    // viewer between them; the cell with the greater x is on the left.
    codes[2 * 15 + 1] = 'A';
    codes[2 * 15 + 2] = 'B';
    e->SetGrid(CSize(15, 20), codes.data());
    // x = 192 is the edge between cells 2 and 3, so the sprite centres at 160 and 224 lie 32 units
    // to either side. That is 32 * 192 / 128 = 48 samples: 'A' covers columns 160 to 255 and 'B'
    // covers 64 to 159.
    e->MoveTo(192, 96, 0);
    e->RenderFrame();
    for (int c : {64, 100, 159})
        EXPECT_EQ(e.At(c, 100), kObjects + 1) << c;
    for (int c : {160, 200, 255})
        EXPECT_EQ(e.At(c, 100), kObjects) << c;
    EXPECT_NE(e.At(63, 100), kObjects + 1);
    EXPECT_NE(e.At(256, 100), kObjects);
}

TEST(RayCaster, ThirtyTurnsGiveTheSamePicture) {
    Engine e(CSize(320, 200));
    std::string codes = OpenSection();
    codes[40] = 'K';
    codes[100] = '4';
    e->SetGrid(CSize(15, 20), codes.data());
    e->RenderFrame();
    // The picture is copied because the next render writes into the same buffer.
    const std::vector<BYTE> first(e->FrameBits(), e->FrameBits() + e->FramePitch() * 200);
    int x, y, angle;
    // 30 * 48 = 1440 is one full turn. Position and angle are read back at each step, so drift in
    // either would change the final picture.
    for (int i = 0; i < 30; ++i) {
        e->GetPosition(x, y, angle);
        e->MoveTo(x, y, angle + 48);
    }
    e->RenderFrame();
    EXPECT_EQ(std::memcmp(first.data(), e->FrameBits(), first.size()), 0);
}

// The engine's column order gives the pixels the span routines' own order gives.
TEST(RayCaster, ColumnOrderEqualsPixelOrder) {
    // The odd sizes have a last column and row that are not drawn; 2 x 2 is a single sample.
    for (CSize size : {CSize(640, 400), CSize(333, 201), CSize(2, 2), CSize(1919, 1081)}) {
        Engine e(size);
        std::string codes = OpenSection();
        const char* mix = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_bfp.";
        // One cell in seven gets a code, from '2' at cell 20 and '3' at 27 up to 'b' at 293. The
        // first row, cells 0 to 14, stays open, so the moves below, with x from 96 to 145, are
        // accepted.
        for (int i = 20; i < 300; i += 7)
            codes[i] = mix[(i / 7) % std::strlen(mix)];
        e->SetGrid(CSize(15, 20), codes.data());
        const std::size_t bytes = static_cast<std::size_t>(e->FramePitch()) * size.cy;
        for (int angle = 0; angle < 1440; angle += 97) {
            e->MoveTo(96 + angle % 50, 96, angle);
            std::memset(e->FrameBits(), 0, bytes);
            e->RenderFrame();
            const std::vector<BYTE> fast(e->FrameBits(), e->FrameBits() + bytes);
            // Without this second clear, a pixel the pixel order failed to draw would still hold
            // the first result and compare equal.
            std::memset(e->FrameBits(), 0, bytes);
            e->RenderFrameInPixelOrder();
            ASSERT_EQ(std::memcmp(fast.data(), e->FrameBits(), bytes), 0)
                << size.cx << "x" << size.cy << " at " << angle;
        }
    }
}

// The odd last pixel column and row are never drawn; nothing outside the
// frame is touched, whatever the grid holds and wherever the viewer stands.
// One of the suite's slowest (several seconds): the guard bytes of the
// largest frames are only reached by rendering them from many places.
TEST(RayCaster, EveryCellAndFrameSizeStaysInsideTheFrame) {
    TextureFolder folder;
    CRayCaster engine(CString(folder.Path().c_str()));
    engine.Init(CRayCaster::StandardWallFaces().data());
    engine.CreateSurface(CSize(1, 1));
    const CSize sizes[] = {CSize(1, 1),     CSize(2, 2),    CSize(3, 7),    CSize(63, 33),
                           CSize(641, 401), CSize(4096, 2), CSize(2, 2160), CSize(4096, 2160)};
    // Where char is signed, '\x80' and '\xff' are negative, so a lookup that turns codes into
    // indexes has to cope with both ends of the range.
    const char fills[] = {'\x00', '\x7f', '\x80', '\xff', '.'};
    for (char fill : fills) {
        std::string codes(300, fill);
        for (int i = 0; i < 300; i += 11)
            codes[i] = static_cast<char>("0A_Kb"[i % 5]);
        engine.SetGrid(CSize(15, 20), codes.data());
        for (CSize size : sizes) {
            engine.Resize(size);
            const std::size_t pitch = static_cast<std::size_t>(engine.FramePitch());
            // 0xCC is 204, above the highest texture fill of 70, so a pixel that still holds it
            // was not drawn. The fill has to follow Resize, which changes the size and pitch of
            // the frame.
            std::memset(engine.FrameBits(), 0xCC, pitch * size.cy);
            // Every cell at 30 angles on small frames; a spread of them on large ones.
            const int area = size.cx * size.cy;
            // The smallest frames get 300 cells at 30 angles, 9000 renders; 4096 x 2160 gets 9
            // cells at 6 angles, 54 renders.
            const int cellStep = area <= 4096 ? 1 : (area < 1000000 ? 7 : 37);
            const int angleStep = area <= 4096 ? 48 : (area < 1000000 ? 96 : 240);
            for (int cell = 0; cell < 300; cell += cellStep) {
                const int x = 64 * (cell % 15 + 1) + 32;
                const int y = 64 * (cell / 15 + 1) + 32;
                for (int angle = 0; angle < 1440; angle += angleStep) {
                    // If the cell is a wall, the viewer stays at the last accepted place and just
                    // turns.
                    engine.MoveTo(x, y, angle);
                    engine.RenderFrame();
                }
            }
            ASSERT_TRUE(engine.FrameGuardsIntact()) << size.cx << "x" << size.cy;
            // Samples are two pixels wide: at width 641 the 320 columns cover pixels 0 to 639, and
            // pixel 640 must keep its fill.
            if (size.cx % 2) {
                for (int row = 0; row < size.cy; ++row)
                    ASSERT_EQ(engine.FrameBits()[row * pitch + size.cx - 1], 0xCC);
            }
            if (size.cy % 2) {
                for (int col = 0; col < size.cx; ++col)
                    ASSERT_EQ(engine.FrameBits()[(size.cy - 1) * pitch + col], 0xCC);
            }
        }
    }
}

TEST(RayCaster, ResizeKeepsViewerAndPalette) {
    Engine e(CSize(320, 200));
    e->SetGrid(CSize(15, 20), OpenSection().data());
    e->MoveTo(300, 400, 500);
    CPalette* palette = e->Palette();
    e->Resize(CSize(500, 300));
    int x, y, angle;
    e->GetPosition(x, y, angle);
    EXPECT_EQ(std::make_tuple(x, y, angle), std::make_tuple(300, 400, 500));
    // The pointers are compared, so Resize has to keep the palette object itself, not build an
    // equal one.
    EXPECT_EQ(e->Palette(), palette);
    EXPECT_EQ(e->FrameSize(), CSize(500, 300));
    EXPECT_EQ(e->RayAngles().size(), 250U);
}

TEST(RayCaster, TwoEnginesRenderApart) {
    Engine small(CSize(320, 200));
    Engine large(CSize(640, 400));
    std::string codes = OpenSection();
    codes[40] = 'K';
    small->SetGrid(CSize(15, 20), codes.data());
    large->SetGrid(CSize(15, 20), codes.data());
    large->MoveTo(300, 300, 700);
    // The small engine renders after the large one was given its own size, place and angle, so
    // state shared between them would show in this picture.
    small->RenderFrame();
    large->RenderFrame();
    Engine reference(CSize(320, 200));
    reference->SetGrid(CSize(15, 20), codes.data());
    reference->RenderFrame();
    EXPECT_EQ(std::memcmp(small->FrameBits(), reference->FrameBits(), 320 * 200), 0);
    EXPECT_TRUE(large->FrameGuardsIntact());
}

TEST(RayCaster, MissingTextureThrowsAndBadOnesGetStandIns) {
    {
        TextureFolder folder;
        std::filesystem::remove(folder / "obj5.bmp");
        // A missing file stops the constructor with an exception that names it, unlike the damaged
        // files below, which are replaced.
        try {
            CRayCaster engine(CString(folder.Path().c_str()));
            FAIL() << "no exception";
        } catch (const CFileException& error) {
            EXPECT_NE(std::string(error.m_strFileName.c_str()).find("obj5.bmp"), std::string::npos);
        }
    }
    {
        TextureFolder folder;
        const auto whole = raytest::GreyBmp(64, 64, raytest::Filled(31));
        // The headers and colour table take 14 + 40 + 1024 = 1078 bytes, so 600 bytes end inside
        // the table.
        folder.WriteRaw("ceiling.bmp", {whole.begin(), whole.begin() + 600}); // truncated
        folder.Write("wall3.bmp", raytest::Filled(77), 32);                   // another size
        // This must exist before the engine, whose constructor reports both bad files in a single
        // box.
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("ceiling.bmp");
        CRayCaster engine(CString(folder.Path().c_str()));
        ASSERT_EQ(boxes.History().size(), 1U);
        EXPECT_NE(std::string(boxes.History()[0].text.c_str()).find("wall3.bmp"),
                  std::string::npos);
        EXPECT_EQ(engine.StandIns().size(), 2U);
        // Texel 4095 lies beyond the 1024 texels of a 32 x 32 picture, so 77 here shows that the
        // picture was enlarged to 64 x 64.
        EXPECT_EQ(engine.WallTexture(3).bits[4095], 77); // scaled from 32 x 32
        engine.Init(CRayCaster::StandardWallFaces().data());
        engine.CreateSurface(CSize(64, 64));
        engine.SetGrid(CSize(15, 20), OpenSection().data());
        engine.RenderFrame();
        EXPECT_TRUE(engine.FrameGuardsIntact());
    }
    {
        TextureFolder folder;
        folder.WriteRaw("pal.bmp", {'B', 'M', 0, 0});
        // Construction is outside EXPECT_THROW: it must succeed even with this palette file, and
        // the failure belongs to CreateSurface.
        CRayCaster engine(CString(folder.Path().c_str()));
        EXPECT_THROW(engine.CreateSurface(CSize(64, 64)), CFileException);
    }
}

// The sample data's textures: all 64 x 64 in the shared palette, sprites
// keyed at their bottom-left texel alone, wall faces opaque.
TEST(RayCaster, SampleTexturesLoadWhole) {
    const CString folder = vyx::testing::ProgramBuildFolder() + "/sample/CD/Bitmaps/map/3DObject";
    ScriptedMessageBoxes boxes;
    CRayCaster engine(folder);
    EXPECT_TRUE(engine.StandIns().empty());
    engine.Init(CRayCaster::StandardWallFaces().data());
    engine.CreateSurface(CSize(64, 64));
    const auto& faces = CRayCaster::StandardWallFaces();
    for (int i = 0; i < CRayCaster::kObjectTextures; ++i) {
        const auto& bits = engine.ObjectTexture(i).bits;
        const auto keyed = std::count(bits.begin(), bits.end(), bits[0]);
        // A nonzero face marks an object texture that is drawn as a wall, so it must not start
        // with 5, the key index in this palette.
        if (faces[i]) {
            EXPECT_NE(bits[0], 5) << "obj" << i;
        } else {
            EXPECT_EQ(bits[0], 5) << "obj" << i;
            // Of 4096 texels, more than 100 and fewer than 4000 must be key: the sprite has a
            // cut-out background but is not nearly empty.
            EXPECT_GT(keyed, 100) << "obj" << i;
            EXPECT_LT(keyed, 4000) << "obj" << i;
            // The object stands on the bottom row.
            EXPECT_TRUE(
                std::any_of(bits.begin() + 1, bits.begin() + 64, [](BYTE b) { return b != 5; }))
                << "obj" << i;
        }
    }
    for (int i = 0; i < CRayCaster::kWallTextures; ++i) {
        const auto& bits = engine.WallTexture(i).bits;
        EXPECT_EQ(std::count(bits.begin(), bits.end(), 5), 0) << "wall" << i;
    }
}

} // namespace
