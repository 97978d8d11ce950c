// The 3D walk-through's textures in the CD folder's "Bitmaps\map\3DObject":
// three wall kinds (and each with a window and with an arrow slit), floor
// flagstones and ceiling beams that tile both ways, the wall faces of
// arches and doors, and nineteen upright objects standing on the bottom row
// over the key colour. All 64 x 64, 8 bits, in the shared palette; "pal.bmp"
// carries that palette as its colour table. Drawn by code.

#include "generator.h"
#include "indexed_bitmap.h"
#include "platform/ui/shared_palette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace {

using datagen::IndexedCanvas;

// Paints the walk-through's surfaces and objects as palette indexes and writes them as bitmaps.
// The small fill routines lay shapes over one another on a canvas, later ones covering earlier
// ones, so the order of calls within a drawing routine is part of its picture. Colours given as
// red, green and blue pass through Colour, which finds the shared palette entry and refuses the
// key. The registration at the end hands over WriteTextures, which picks a wall face or an upright
// object for each character code. An exception from a drawing routine leaves WriteTextures at
// once, so the files after it are not written.
constexpr int kSide = 64;
// The key colour of the sprites: entry 5 of the shared palette.
constexpr BYTE kKey = 5;

// The nearest palette entry stands in for the exact colour, so two close shades can end as the
// same index. A match on the key entry throws, because those texels would otherwise count as
// background and leave holes in an object.
BYTE Colour(int r, int g, int b) {
    const int index = vyx::NearestSharedIndex(r, g, b);
    if (index == kKey)
        throw std::runtime_error("a 3D texture colour fell on the key colour");
    return static_cast<BYTE>(index);
}

// A small fixed noise, the same on every build. Unsigned throughout: the
// products wrap, which in signed arithmetic would be undefined.
int Noise(int x, int y, int seed) {
    // Negative arguments convert to unsigned by wrapping too, so any coordinates and seed are
    // accepted.
    unsigned h = static_cast<unsigned>(x) * 374761393U + static_cast<unsigned>(y) * 668265263U +
                 static_cast<unsigned>(seed) * 2246822519U;
    h = (h ^ (h >> 13)) * 1274126177U;
    // The result is 0 to 255; callers cut it down with % and subtract an offset to get a signed
    // shade.
    return static_cast<int>((h ^ (h >> 16)) & 0xFF);
}

// Both corners are inside the rectangle: x from 10 to 53 is 44 texels wide. The limits are clipped
// to the canvas, which c.at relies on, and corners given in reverse order draw nothing.
void FillRect(IndexedCanvas& c, int x0, int y0, int x1, int y1, BYTE colour) {
    for (int y = std::max(0, y0); y <= std::min(kSide - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(kSide - 1, x1); ++x)
            c.at(x, y) = colour;
}

// The box round the centre is not clipped here, so points below the canvas do reach c.set: the
// barrel, with centre row 44 and radius 20, asks for row 64, one past the last. That is why this
// uses c.set where FillRect uses c.at.
void FillEllipse(IndexedCanvas& c, int cx, int cy, int rx, int ry, BYTE colour) {
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            // A radius of 0 would divide by zero; taken as 1, it leaves a line one texel thick
            // through the centre.
            const double dx = static_cast<double>(x - cx) / std::max(rx, 1);
            const double dy = static_cast<double>(y - cy) / std::max(ry, 1);
            if (dx * dx + dy * dy <= 1.0)
                c.set(x, y, colour);
        }
}

// The outline is one texel thick and lies inside the given corners, which are themselves painted.
void Frame(IndexedCanvas& c, int x0, int y0, int x1, int y1, BYTE colour) {
    FillRect(c, x0, y0, x1, y0, colour);
    FillRect(c, x0, y1, x1, y1, colour);
    FillRect(c, x0, y0, x0, y1, colour);
    FillRect(c, x1, y0, x1, y1, colour);
}

struct WallLook {
    int r, g, b;    // stone
    int mortar;     // grey level of the joints
    int blockWidth; // 64 must be a multiple, so the wall tiles left to right
    int blockHeight;
};

// The three kinds, as their tiles show them: grey ashlar, brown brick, green-grey rubble stone.
const WallLook kWallKinds[3] = {
    {128, 128, 132, 70, 32, 16},
    {150, 96, 64, 200, 16, 8},
    {104, 116, 96, 56, 21, 21},
};

IndexedCanvas Wall(int kind) {
    const WallLook& look = kWallKinds[kind];
    IndexedCanvas c(kSide, kSide, 0);
    for (int y = 0; y < kSide; ++y) {
        const int course = y / look.blockHeight;
        // Odd courses move by half a block, so joints do not run through from course to course.
        // With blocks 32 wide, course 0 has upright joints at x = 0 and 32, course 1 at x = 16 and
        // 48.
        const int shift = (course % 2) * (look.blockWidth / 2);
        for (int x = 0; x < kSide; ++x) {
            const int bx = (x + shift) % look.blockWidth;
            const int by = y % look.blockHeight;
            // The joint is the first column and first row of each block, so the stone itself
            // starts at bx = 1 and by = 1.
            if (bx == 0 || by == 0) {
                c.at(x, y) = Colour(look.mortar, look.mortar, look.mortar);
                continue;
            }
            // Two noises add up: one value shared by the whole block, -20 to 19, and one for the
            // texel, -8 to 7. Subtracting -14 brightens the top and left edge of the stone by 14,
            // as if lit from there. The seeds kind and kind + 7 keep the two noises apart for all
            // three kinds.
            const int shade = (Noise((x + shift) / look.blockWidth, course, kind) % 40) - 20 +
                              (Noise(x, y, kind + 7) % 16) - 8 - (by == 1 || bx == 1 ? -14 : 0);
            // With the present looks the sums run from 64 - 28 = 36 to 150 + 40 = 190; the clamp
            // matters once a look is made much darker or lighter.
            c.at(x, y) =
                Colour(std::clamp(look.r + shade, 0, 255), std::clamp(look.g + shade, 0, 255),
                       std::clamp(look.b + shade, 0, 255));
        }
    }
    return c;
}

IndexedCanvas WallWithWindow(int kind) {
    IndexedCanvas c = Wall(kind);
    FillRect(c, 18, 12, 45, 44, Colour(40, 40, 44));
    FillRect(c, 21, 15, 42, 41, Colour(96, 150, 200));
    FillEllipse(c, 31, 15, 10, 4, Colour(96, 150, 200));
    // The glazing bars must follow the glass and its rounded top, which would otherwise paint over
    // them.
    FillRect(c, 31, 12, 32, 41, Colour(70, 50, 30));
    FillRect(c, 21, 27, 42, 28, Colour(70, 50, 30));
    FillRect(c, 16, 45, 47, 47, Colour(180, 176, 168));
    return c;
}

IndexedCanvas WallWithSlit(int kind) {
    IndexedCanvas c = Wall(kind);
    const BYTE dark = Colour(16, 16, 20);
    FillRect(c, 30, 10, 33, 50, dark);
    FillRect(c, 24, 26, 39, 28, dark);
    // The frame sits one texel outside the upright slit and is drawn last, so its two sides cut
    // across the level slot at x = 29 and x = 34.
    Frame(c, 29, 9, 34, 51, Colour(70, 70, 72));
    return c;
}

IndexedCanvas Floor() {
    IndexedCanvas c(kSide, kSide, 0);
    for (int y = 0; y < kSide; ++y) {
        const int row = y / 16;
        // Flagstones are 16 square and odd rows shift by 8. The canvas holds four rows, an even
        // number, so the joints carry on correctly when the picture repeats downwards.
        const int shift = (row % 2) * 8;
        for (int x = 0; x < kSide; ++x) {
            const int fx = (x + shift) % 16;
            if (fx == 0 || y % 16 == 0) {
                c.at(x, y) = Colour(60, 58, 54);
                continue;
            }
            // The shade runs from -15 to 25, which keeps the channels between 105 and 163, so no
            // clamp is needed. Larger ranges or other base colours need that sum checked again.
            const int shade = Noise((x + shift) / 16, row, 3) % 30 - 15 + Noise(x, y, 11) % 12;
            c.at(x, y) = Colour(138 + shade, 132 + shade, 120 + shade);
        }
    }
    return c;
}

IndexedCanvas Ceiling() {
    IndexedCanvas c(kSide, kSide, 0);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Dividing x by 3 gives three neighbouring texels the same value, which draws the
            // grain out along the row.
            const int grain = Noise(x / 3, y, 5) % 14;
            if (y % 32 < 8) { // a beam across
                // The first and last of a beam's 8 rows are darker, to set it off from the boards.
                // Beams repeat every 32 rows, so two fit the canvas exactly.
                const int edge = (y % 32 == 0 || y % 32 == 7) ? -30 : 0;
                c.at(x, y) = Colour(92 + grain + edge, 60 + grain + edge, 34 + edge / 2);
            } else { // boards between the beams
                const int seam = (x % 16 == 0) ? -36 : 0;
                c.at(x, y) = Colour(150 + grain + seam, 110 + grain + seam, 70 + seam);
            }
        }
    return c;
}

// The wall faces: an opening drawn over the wall of the kind its code names.
enum class Face { Arch, Door, DoubleDoor, Secret };

IndexedCanvas WallFace(int kind, Face face) {
    // The openings are painted over a finished wall from back to front and run down to row 63,
    // where the floor begins.
    IndexedCanvas c = Wall(kind);
    const BYTE dark = Colour(20, 18, 16);
    const BYTE wood = Colour(120, 78, 40);
    const BYTE woodDark = Colour(76, 48, 24);
    const BYTE iron = Colour(40, 40, 44);
    const BYTE stone = Colour(188, 184, 176);
    switch (face) {
    case Face::Arch:
        FillRect(c, 14, 22, 49, 63, stone);
        FillEllipse(c, 31, 22, 18, 14, stone);
        // The dark shapes repeat the stone ones 3 texels further in (radii 18 and 14 become 15 and
        // 11), and what stays visible of the stone is the arch's rim.
        FillRect(c, 17, 22, 46, 63, dark);
        FillEllipse(c, 31, 22, 15, 11, dark);
        break;
    case Face::Door:
        FillRect(c, 16, 14, 47, 63, stone);
        FillRect(c, 19, 17, 44, 63, wood);
        // Plank lines fall at x = 24, 30, 36 and 42. The iron bands come afterwards so that they
        // run unbroken across them.
        for (int x = 24; x < 44; x += 6)
            FillRect(c, x, 17, x, 63, woodDark);
        FillRect(c, 19, 26, 44, 27, iron);
        FillRect(c, 19, 50, 44, 51, iron);
        FillEllipse(c, 40, 40, 2, 2, iron);
        break;
    case Face::DoubleDoor:
        FillRect(c, 8, 10, 55, 63, stone);
        FillRect(c, 11, 13, 52, 63, wood);
        FillRect(c, 31, 13, 32, 63, woodDark);
        // The lines mirror each other about the gap at 31 and 32: 17 pairs with 46, and 23 with
        // 40.
        for (int x : {17, 23, 40, 46})
            FillRect(c, x, 13, x, 63, woodDark);
        FillRect(c, 11, 24, 52, 25, iron);
        FillRect(c, 11, 50, 52, 51, iron);
        FillEllipse(c, 28, 40, 2, 2, iron);
        FillEllipse(c, 35, 40, 2, 2, iron);
        break;
    case Face::Secret:
        // The wall as it is, with only a faint seam where the door fits.
        for (int y = 18; y < kSide; ++y)
            for (int x : {20, 43}) {
                const BYTE was = c.at(x, y);
                // A texel holds an index, not a brightness, so darkening means looking its colour
                // up, taking 18 from each channel and finding the nearest entry again.
                const auto& p = vyx::SharedPalette()[was];
                c.at(x, y) =
                    Colour(std::max(0, p.r - 18), std::max(0, p.g - 18), std::max(0, p.b - 18));
            }
        break;
    }
    return c;
}

// --- the upright objects, over the key colour, standing on the bottom row ---

IndexedCanvas Sprite() {
    // Filling with the key first means that whatever an object leaves unpainted is background.
    return IndexedCanvas(kSide, kSide, kKey);
}

// Takes the codes that WallFaceOf does not know; a code that neither handles ends in the exception
// below. A new object needs a case here and, if its code lies beyond '_', a longer loop in
// WriteTextures.
IndexedCanvas DrawObject(char code) {
    IndexedCanvas c = Sprite();
    const BYTE stone = Colour(176, 172, 164);
    const BYTE stoneDark = Colour(112, 108, 104);
    const BYTE wood = Colour(132, 86, 44);
    const BYTE woodDark = Colour(84, 54, 28);
    const BYTE iron = Colour(48, 48, 52);
    const BYTE gold = Colour(212, 176, 60);
    const BYTE red = Colour(150, 30, 30);
    const BYTE water = Colour(70, 120, 190);
    const BYTE cloth = Colour(200, 190, 160);
    switch (code) {
    case 'A': // altar
        FillRect(c, 10, 36, 53, 63, stone);
        FillRect(c, 6, 30, 57, 36, stoneDark);
        FillRect(c, 10, 29, 53, 29, red);
        FillRect(c, 28, 18, 35, 29, gold);
        FillRect(c, 24, 20, 39, 22, gold);
        break;
    case 'B': // pillar
        FillRect(c, 22, 6, 41, 63, stone);
        FillRect(c, 18, 2, 45, 7, stoneDark);
        FillRect(c, 18, 58, 45, 63, stoneDark);
        for (int x : {26, 31, 36})
            FillRect(c, x, 8, x, 57, stoneDark);
        break;
    case 'C': // chest
        FillRect(c, 12, 38, 51, 63, wood);
        // The ellipse is centred on the body's top row, so its upper half forms the lid; the iron
        // band then covers the line where the two meet.
        FillEllipse(c, 31, 38, 20, 8, woodDark);
        FillRect(c, 12, 38, 51, 40, iron);
        FillRect(c, 29, 42, 34, 48, gold);
        break;
    case 'D': // dais
        FillRect(c, 2, 50, 61, 63, stoneDark);
        FillRect(c, 8, 44, 55, 50, stone);
        FillRect(c, 14, 40, 49, 44, red);
        break;
    case 'E': // ladder
        FillRect(c, 20, 0, 22, 63, wood);
        FillRect(c, 41, 0, 43, 63, wood);
        // Rungs start at y = 4, 13 and so on to 58, and overlap each rail by one column so that no
        // gap shows.
        for (int y = 4; y < 64; y += 9)
            FillRect(c, 22, y, 41, y + 1, woodDark);
        break;
    case 'F': // statue
        FillRect(c, 18, 54, 45, 63, stoneDark);
        FillRect(c, 24, 22, 39, 54, stone);
        FillEllipse(c, 31, 14, 6, 7, stone);
        FillRect(c, 16, 24, 23, 27, stone);
        FillRect(c, 40, 24, 47, 27, stone);
        break;
    case 'G': // throne
        FillRect(c, 16, 6, 47, 40, wood);
        FillRect(c, 20, 10, 43, 36, red);
        FillRect(c, 12, 36, 51, 44, woodDark);
        FillRect(c, 14, 44, 17, 63, woodDark);
        FillRect(c, 46, 44, 49, 63, woodDark);
        FillEllipse(c, 31, 6, 6, 4, gold);
        break;
    case 'H': // barrel
        FillEllipse(c, 31, 44, 16, 20, wood);
        // The ellipse narrows to a point at its foot; this strip gives the barrel a flat base on
        // the last two rows.
        FillRect(c, 16, 62, 47, 63, wood);
        FillRect(c, 15, 32, 48, 33, iron);
        FillRect(c, 15, 54, 48, 55, iron);
        break;
    case 'I': // box
        FillRect(c, 16, 34, 47, 63, wood);
        Frame(c, 16, 34, 47, 63, woodDark);
        FillRect(c, 16, 48, 47, 48, woodDark);
        break;
    case 'K': // fountain
        FillRect(c, 6, 48, 57, 63, stone);
        FillRect(c, 8, 44, 55, 48, water);
        FillRect(c, 28, 20, 35, 48, stoneDark);
        FillEllipse(c, 31, 18, 12, 4, stone);
        // The jet is drawn after the bowl and ends at row 16, inside it, so the water appears to
        // meet the bowl.
        FillRect(c, 30, 4, 33, 16, water);
        break;
    case 'L': // rubble
        FillEllipse(c, 18, 56, 12, 8, stoneDark);
        FillEllipse(c, 40, 54, 14, 10, stone);
        FillEllipse(c, 30, 60, 10, 6, stoneDark);
        FillRect(c, 8, 62, 56, 63, stoneDark);
        break;
    case 'M': // stool
        FillRect(c, 20, 42, 43, 46, wood);
        FillRect(c, 22, 46, 24, 63, woodDark);
        FillRect(c, 39, 46, 41, 63, woodDark);
        break;
    case 'N': // table
        FillRect(c, 4, 34, 59, 39, wood);
        FillRect(c, 8, 39, 11, 63, woodDark);
        FillRect(c, 52, 39, 55, 63, woodDark);
        FillEllipse(c, 24, 31, 4, 3, gold);
        break;
    case 'O': // well
        FillRect(c, 10, 40, 53, 63, stone);
        FillRect(c, 10, 38, 53, 40, stoneDark);
        FillRect(c, 12, 8, 15, 40, wood);
        FillRect(c, 48, 8, 51, 40, wood);
        FillRect(c, 10, 6, 53, 9, woodDark);
        FillRect(c, 31, 9, 31, 28, iron);
        FillRect(c, 27, 28, 35, 34, wood);
        break;
    case 'P': // chair
        FillRect(c, 20, 12, 23, 63, woodDark);
        FillRect(c, 20, 38, 43, 42, wood);
        FillRect(c, 40, 42, 43, 63, woodDark);
        FillRect(c, 23, 14, 26, 38, wood);
        break;
    case '[': // stairs
        // Each step is 8 rows higher and starts 4 columns further right: step 0 covers rows 55 to
        // 63 from x = 6, step 5 rows 15 to 23 from x = 26. Neighbours share one row, which the
        // later step takes.
        for (int step = 0; step < 6; ++step)
            FillRect(c, 6 + step * 4, 63 - (step + 1) * 8, 57, 63 - step * 8,
                     step % 2 ? stone : stoneDark);
        break;
    case '\\': // bed
        FillRect(c, 2, 44, 61, 54, wood);
        FillRect(c, 4, 38, 59, 44, cloth);
        FillRect(c, 4, 38, 14, 42, Colour(240, 236, 224));
        FillRect(c, 2, 30, 5, 63, woodDark);
        FillRect(c, 58, 36, 61, 63, woodDark);
        break;
    case ']': // curtain
        FillRect(c, 0, 2, 63, 4, iron);
        // Folds are four columns wide, alternating by x / 4: columns 4 to 7 are red, 8 to 11
        // darker. The two outermost columns on each side stay background below the rod.
        for (int x = 2; x < 62; ++x)
            FillRect(c, x, 5, x, 63, (x / 4) % 2 ? red : Colour(120, 20, 24));
        break;
    case '^': // fireplace
        FillRect(c, 6, 14, 57, 63, stoneDark);
        FillRect(c, 2, 10, 61, 15, stone);
        FillRect(c, 16, 30, 47, 63, Colour(24, 20, 18));
        FillEllipse(c, 31, 56, 10, 7, Colour(230, 120, 30));
        FillEllipse(c, 31, 55, 5, 6, Colour(250, 210, 80));
        break;
    default:
        throw std::runtime_error("no picture for a 3D object code");
    }
    // The key colour stays at the bottom-left texel whatever the object covers.
    c.at(0, kSide - 1) = kKey;
    return c;
}

// The wall kind and face of the wall-face codes.
bool WallFaceOf(char code, int& kind, Face& face) {
    struct Entry {
        char code;
        int kind;
        Face face;
    };
    // Four faces for each of three wall kinds. The codes are not in any numeric order, so they are
    // looked up rather than computed.
    static const Entry entries[] = {
        {'J', 0, Face::Arch},       {'Q', 1, Face::Arch},       {'V', 2, Face::Arch},
        {'R', 0, Face::Door},       {'W', 1, Face::Door},       {'X', 2, Face::Door},
        {'S', 0, Face::DoubleDoor}, {'Y', 1, Face::DoubleDoor}, {'Z', 2, Face::DoubleDoor},
        {'T', 0, Face::Secret},     {'U', 1, Face::Secret},     {'_', 2, Face::Secret},
    };
    for (const Entry& e : entries)
        if (e.code == code) {
            // The outputs are written only on a match; after false they still hold what the caller
            // put there.
            kind = e.kind;
            face = e.face;
            return true;
        }
    return false;
}

void WriteTextures(const datagen::Folders& folders) {
    const CString folder = folders.cd + "/Bitmaps/map/3DObject";
    datagen::MakeFolders(folder);
    char name[32];
    // The number gives both style and kind: 0 to 2 are plain, 3 to 5 have a window, 6 to 8 a slit.
    // So wall7 is kind 1 with a slit.
    for (int i = 0; i < 9; ++i) {
        std::snprintf(name, sizeof name, "/wall%d.bmp", i);
        const IndexedCanvas wall =
            i < 3 ? Wall(i) : (i < 6 ? WallWithWindow(i - 3) : WallWithSlit(i - 6));
        datagen::WriteIndexedBitmap(folder + name, wall);
    }
    datagen::WriteIndexedBitmap(folder + "/floor.bmp", Floor());
    datagen::WriteIndexedBitmap(folder + "/ceiling.bmp", Ceiling());
    for (int i = 0; i < 31; ++i) {
        // The 31 codes run from 'A' to '_' in ASCII order, and the file number is the distance
        // from 'A': obj9 is 'J', an arch, and obj26 is '[', the stairs.
        const char code = static_cast<char>('A' + i);
        int kind = 0;
        Face face = Face::Arch;
        std::snprintf(name, sizeof name, "/obj%d.bmp", i);
        datagen::WriteIndexedBitmap(
            folder + name, WallFaceOf(code, kind, face) ? WallFace(kind, face) : DrawObject(code));
    }
    // The palette picture: every entry once, 16 x 16.
    IndexedCanvas palette(16, 16, 0);
    // Indexes are stored directly, not through Colour, because the key entry must appear as well.
    // Entry 37 lands at column 5, row 2.
    for (int i = 0; i < 256; ++i)
        palette.at(i % 16, i / 16) = static_cast<BYTE>(i);
    datagen::WriteIndexedBitmap(folder + "/pal.bmp", palette);
}

datagen::RegisterGenerator registerMap3DTextures("3D walk-through textures", WriteTextures);

} // namespace
