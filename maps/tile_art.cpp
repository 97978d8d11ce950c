/*
 * Draws small square map pictures in code from a picture name, instead of loading them.
 * DrawTilePicture reduces the name to a lower-case key, seeds a Scatter from it and looks in a
 * table of painters built on first use; names outside the table are then tried as river and road
 * masks, openings and wall pieces, and what remains gets a labelled plain tile. The painters share
 * one QPainter and one Scatter per picture, and the shape helpers leave their pen and brush set,
 * so the order of calls inside a painter matters. Overlays start by flooding the tile with the key
 * colour, which stands for the pixels they leave open. DrawPalettePicture is separate and shows
 * the shared palette as a grid.
 */
#include "maps/tile_art.h"

#include "platform/ui/qt_text.h"
#include "platform/ui/shared_palette.h"

#include <QPainter>
#include <QPainterPath>

#include <QLineF>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

namespace maps {

namespace {

// Many painters below use literal positions, such as 25 for the middle and 50 for the far edge,
// while others compute from S. The two agree only while the tile side is 50, so changing the size
// means reworking those numbers too.
constexpr int S = kTileSize;

// Colours of the shared palette's cube (multiples of 51) and its tones.
QColor Cube(int r, int g, int b) {
    // Each argument is a step from 0 to 5, since 5 * 51 = 255 and a 6 would leave the range QColor
    // accepts. Cube(2, 4, 1) gives 102, 204, 51.
    return QColor(r * 51, g * 51, b * 51);
}
QColor Tone(int index) {
    // The tones start at palette entry 226, so Tone(0) reads entry 226 and Tone(12) entry 238. The
    // index is not checked, so it must stay within the palette.
    const auto& p = vyx::SharedPalette()[static_cast<std::size_t>(226 + index)];
    return QColor(p.r, p.g, p.b);
}

// A small deterministic scatter, the same for every run.
struct Scatter {
    // Hashes the picture's key into the starting state, so that two tiles with different names
    // usually get different patterns. Starting from 7, the key "a" gives 7 * 31 + 97 = 314. The
    // cast keeps the sum the same whether plain char is signed or not.
    explicit Scatter(const std::string& seed) {
        for (char c : seed)
            state = state * 31 + static_cast<unsigned char>(c);
    }
    // Advances the state and returns a number from 0 to n - 1. n must be positive, because it is
    // the divisor. Each call moves the sequence on, so adding a call to a painter changes whatever
    // is scattered after it.
    int Next(int n) {
        // Unsigned 32-bit arithmetic wraps by definition, and the generator relies on that wrap.
        state = state * 1103515245u + 12345u;
        // The upper 16 bits are used because the low bits of such a generator repeat after very
        // few steps.
        return static_cast<int>((state >> 16) % static_cast<std::uint32_t>(n));
    }
    std::uint32_t state = 7;
};

using Painter = std::function<void(QPainter&, Scatter&)>;

// Covers the whole tile, so it has to be a painter's first step. fillRect takes its colour
// directly and leaves the current pen and brush alone.
void Fill(QPainter& p, const QColor& c) {
    p.fillRect(0, 0, S, S, c);
}

// The range S - 2 keeps the 2 by 2 dots inside the tile. Dots may land on one another, so count is
// the most that can be seen, not an exact number.
void Dots(QPainter& p, Scatter& r, const QColor& c, int count) {
    for (int i = 0; i < count; ++i)
        p.fillRect(r.Next(S - 2), r.Next(S - 2), 2, 2, c);
}

// Scatters count trees, pointed ones if pine is set and round ones otherwise. Later trees cover
// earlier ones, and the painter is left without a pen and with the leaf brush.
void Trees(QPainter& p, Scatter& r, const QColor& leaf, const QColor& trunk, int count, bool pine) {
    for (int i = 0; i < count; ++i) {
        // The margins leave room for the crown: with a 50-pixel tile x runs from 5 to 44 and y
        // from 8 to 43, so the tip of a pine at y - 6 is no higher than 2.
        const int x = 5 + r.Next(S - 10), y = 8 + r.Next(S - 14);
        // The trunk goes first so that the crown drawn next hides its upper part.
        p.fillRect(x, y + 4, 2, 4, trunk);
        p.setPen(Qt::NoPen);
        p.setBrush(leaf);
        if (pine) {
            const QPoint tri[3] = {QPoint(x + 1, y - 6), QPoint(x - 4, y + 5),
                                   QPoint(x + 6, y + 5)};
            p.drawPolygon(tri, 3);
        } else {
            p.drawEllipse(QPoint(x + 1, y + 1), 5, 5);
        }
    }
}

// Draws count triangles from left to right, each partly over the one before. An invalid cap
// colour, such as QColor(), means bare peaks. The dark outline pen stays set afterwards.
void Peaks(QPainter& p, const QColor& body, const QColor& cap, int count) {
    p.setPen(QPen(Cube(1, 1, 1), 1));
    for (int i = 0; i < count; ++i) {
        // The base is wider than the step, so the peaks overlap. For three peaks the step is 13
        // and the width 14 + 8 = 22, giving bases at 4 to 26, 17 to 39 and 30 to 52, the last one
        // cut by the tile edge.
        const int x = 4 + i * (40 / count), w = 44 / count + 8;
        // Odd peaks have their tip 6 pixels lower, which breaks up the skyline.
        const QPoint tri[3] = {QPoint(x + w / 2, 8 + (i % 2) * 6), QPoint(x, 42),
                               QPoint(x + w, 42)};
        p.setBrush(body);
        p.drawPolygon(tri, 3);
        if (cap.isValid()) {
            // The cap shares the peak's tip and reaches 7 pixels down from it.
            const QPoint top[3] = {tri[0], QPoint(tri[0].x() - 4, tri[0].y() + 7),
                                   QPoint(tri[0].x() + 4, tri[0].y() + 7)};
            p.setBrush(cap);
            p.drawPolygon(top, 3);
        }
    }
}

// Draws two arches per row, with odd rows moved 8 pixels to the right. Qt counts arc angles in
// sixteenths of a degree, so 180 * 16 is the upper half of the ellipse. Row 1 has its arches at x
// 12 and 34, y 22.
void Humps(QPainter& p, const QColor& line, int rows) {
    p.setPen(QPen(line, 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < 2; ++j)
            p.drawArc(4 + j * 22 + (i % 2) * 8, 8 + i * 14, 18, 14, 0, 180 * 16);
}

void Waves(QPainter& p, const QColor& line, int rows) {
    p.setPen(QPen(line, 1));
    for (int i = 0; i < rows; ++i) {
        // Spreads the rows over the height: four rows are 11 apart, at y 6, 17, 28 and 39. The
        // integer division drops any remainder.
        const int y = 6 + i * (44 / rows);
        for (int x = 3; x < S - 8; x += 10)
            p.drawArc(x, y, 8, 5, 0, 180 * 16);
    }
}

// Lays five outlined blocks in a band through the tile, left to right if horizontal and top to
// bottom otherwise. A step of 9 for blocks 8 long makes neighbouring outlines lie side by side.
void CliffBand(QPainter& p, const QColor& rock, bool horizontal) {
    p.setPen(QPen(Cube(1, 1, 1), 1));
    p.setBrush(rock);
    for (int i = 0; i < 5; ++i) {
        if (horizontal)
            p.drawRect(2 + i * 9, 18, 8, 12);
        else
            p.drawRect(18, 2 + i * 9, 12, 8);
    }
}

// The key colour, then the overlay's own drawing.
void Key(QPainter& p) {
    // Must come before any other drawing of an overlay, as it paints over the whole tile.
    // DrawTilePicture later looks for this colour to tell overlays from full tiles.
    Fill(p, TileKeyColour());
}

// The roof takes the top third of h and overhangs the wall by 2 pixels on each side. Subtracting h
// / 3 rather than taking two thirds keeps the foot at y + h despite rounding: for y 8 and h 32 the
// wall starts at 18, is 22 high and ends at 40.
void House(QPainter& p, int x, int y, int w, int h, const QColor& wall, const QColor& roof) {
    p.setPen(QPen(Cube(0, 0, 0), 1));
    p.setBrush(wall);
    p.drawRect(x, y + h / 3, w, h - h / 3);
    const QPoint tri[3] = {QPoint(x - 2, y + h / 3), QPoint(x + w / 2, y),
                           QPoint(x + w + 2, y + h / 3)};
    p.setBrush(roof);
    p.drawPolygon(tri, 3);
}

// Height and position are fixed, from y 12 to 42 with battlements above; only x and width vary.
// The black pen and the stone brush stay set, and the castle painter uses them for its middle
// part.
void Tower(QPainter& p, int x, int w, const QColor& stone) {
    p.setPen(QPen(Cube(0, 0, 0), 1));
    p.setBrush(stone);
    p.drawRect(x, 12, w, 30);
    // Merlons 2 pixels wide stand 4 pixels apart, so a width that is a multiple of 4 ends with a
    // gap.
    for (int i = 0; i < w; i += 4)
        p.drawRect(x + i, 8, 2, 4);
}

// Writes into a strip 18 pixels high near the bottom edge, over whatever is already there, so it
// is called after the shapes.
void Letters(QPainter& p, const QString& text, const QColor& colour) {
    QFont f("Liberation Sans");
    // A size in pixels keeps the letters in proportion to the tile whatever the resolution of the
    // screen.
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(1, 30, S - 2, 18), Qt::AlignCenter, text);
}

// Wall pieces and openings: a block in the middle with arms to the sides.
void Arms(QPainter& p, bool n, bool e, bool s, bool w, const QColor& colour, int thick) {
    // Without a pen the rectangles have exactly the given size, so the arms meet the middle block
    // flush and end at the tile edge, where the next tile's wall can go on.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Start of the centred block: for thick 14 on a 50-pixel tile a is 18, so the wall covers 18
    // to 31. The south and east arms take the rest of the side, which absorbs an odd remainder.
    const int a = (S - thick) / 2;
    p.drawRect(a, a, thick, thick);
    if (n)
        p.drawRect(a, 0, thick, a);
    if (s)
        p.drawRect(a, a + thick, thick, S - a - thick);
    if (w)
        p.drawRect(0, a, a, thick);
    if (e)
        p.drawRect(a + thick, a, S - a - thick, thick);
}

void WallPiece(QPainter& p, const std::string& prefix, const std::string& base) {
    struct Sides {
        bool n, e, s, w;
    };
    // Maps the prefix of a name to the sides the wall runs to, in the order north, east, south,
    // west. No prefix is a left-to-right run, "v" a top-to-bottom one, and "ll" a corner open to
    // north and east.
    static const std::map<std::string, Sides> sides = {
        {"", {false, true, false, true}},   {"v", {true, false, true, false}},
        {"ll", {true, true, false, false}}, {"lr", {true, false, false, true}},
        {"ul", {false, true, true, false}}, {"ur", {false, false, true, true}},
        {"lc", {true, true, true, false}},  {"rc", {true, false, true, true}},
        {"bc", {true, true, false, true}},  {"uc", {false, true, true, true}},
        {"x", {true, true, true, true}}};
    // at() throws for a prefix that is not in the map. DrawTilePicture tests against the same
    // eleven prefixes before calling, so a new one has to be added in both places.
    const Sides d = sides.at(prefix);
    Key(p);
    if (base == "wall") {
        // Thickness 14 matches the wall stubs that Opening draws, so doors line up with the walls
        // beside them.
        Arms(p, d.n, d.e, d.s, d.w, Cube(2, 2, 2), 14);
        // Battlements: notches along the arms.
        p.setBrush(Cube(4, 4, 4));
        // The notches sit at 18, the edge where a 14-thick arm begins on a 50-pixel tile.
        for (int i = 2; i < S; i += 8) {
            if (d.e || d.w)
                p.drawRect(i, 18, 4, 3);
            if (d.n || d.s)
                p.drawRect(18, i, 3, 4);
        }
    } else if (base == "fence") {
        Arms(p, d.n, d.e, d.s, d.w, Tone(4), 4);
    } else {
        Arms(p, d.n, d.e, d.s, d.w, Tone(2), 8);
        p.setBrush(Tone(5));
        // An 8-thick arm covers 21 to 28, so these lighter marks, 6 pixels long from 22, leave a
        // dark rim on both sides.
        for (int i = 1; i < S; i += 6) {
            if (d.e || d.w)
                p.drawRect(i, 22, 2, 6);
            if (d.n || d.s)
                p.drawRect(22, i, 6, 2);
        }
    }
}

// Draws a door, window or similar opening in a wall; upright means that the wall runs from top to
// bottom. The kind must be the name without its leading "v".
void Opening(QPainter& p, const std::string& kind, bool upright) {
    Key(p);
    const QColor stone = Cube(2, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    // Wall stubs on the two sides the wall runs to.
    if (upright) {
        // The stubs fill 18 to 31 across, like the arms of WallPiece, and leave the 30 pixels in
        // the middle for the opening itself.
        p.drawRect(18, 0, 14, 10);
        p.drawRect(18, 40, 14, 10);
    } else {
        p.drawRect(0, 18, 10, 14);
        p.drawRect(40, 18, 10, 14);
    }
    // Plain and double doors keep this tone, as they have no branch below.
    QColor fill = Tone(2);
    if (kind == "window")
        fill = Cube(3, 4, 5);
    else if (kind == "archway")
        fill = Tone(8);
    else if (kind == "scrtdor")
        fill = Cube(2, 2, 2);
    else if (kind == "cnceldr")
        fill = Cube(3, 3, 3);
    else if (kind == "aroslit")
        fill = stone;
    p.setPen(QPen(Cube(0, 0, 0), 1));
    p.setBrush(fill);
    const QRect body = upright ? QRect(18, 10, 14, 30) : QRect(10, 18, 30, 14);
    p.drawRect(body);
    // A line across the middle splits the opening into two leaves.
    if (kind == "dbldoor")
        upright ? p.drawLine(18, 25, 32, 25) : p.drawLine(25, 18, 25, 32);
    // The opening itself has the colour of the wall here, so the black slit along the wall is what
    // marks it.
    if (kind == "aroslit")
        upright ? p.fillRect(24, 12, 2, 26, Cube(0, 0, 0))
                : p.fillRect(12, 24, 26, 2, Cube(0, 0, 0));
    // The fill equals the wall colour, which leaves the outline and this letter to tell it from
    // solid wall.
    if (kind == "scrtdor")
        Letters(p, "S", Cube(5, 5, 0));
}

// Masks of the river (1-5) and road (6-10) pieces: straight, across,
// and the turns.
void MaskPiece(QPainter& p, int n) {
    // The shape is black on a white tile, with no key colour, so the corner correction in
    // DrawTilePicture leaves masks alone.
    Fill(p, Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Rivers are 14 wide and roads 10, which puts the centred band at 18 and 20.
    const int w = n <= 5 ? 14 : 10, a = (S - w) / 2;
    // Both groups share five shapes. For n = 7 the width is 10 and (7 - 1) % 5 = 1, a road from
    // left to right. n = 0 gives a remainder of -1 and so falls to the default.
    switch ((n - 1) % 5) {
    case 0:
        p.drawRect(a, 0, w, S);
        break;
    case 1:
        p.drawRect(0, a, S, w);
        break;
    case 2:
        // Joins the top edge to the right edge. The first bar runs down to a + w so that the
        // corner is filled.
        p.drawRect(a, 0, w, a + w);
        p.drawRect(a, a, S - a, w);
        break;
    case 3:
        // Joins the left edge to the bottom edge.
        p.drawRect(0, a, a + w, w);
        p.drawRect(a, a, w, S - a);
        break;
    default:
        // The default is the crossing that touches all four sides, not a turn; numbers 5 and 10
        // come here.
        p.drawRect(a, 0, w, S);
        p.drawRect(0, a, S, w);
        break;
    }
}

void Compass(QPainter& p) {
    Key(p);
    p.setPen(QPen(Cube(0, 0, 0), 1));
    p.setBrush(Tone(12));
    const QPoint north[3] = {QPoint(25, 4), QPoint(21, 25), QPoint(29, 25)};
    const QPoint south[3] = {QPoint(25, 46), QPoint(21, 25), QPoint(29, 25)};
    const QPoint east[3] = {QPoint(46, 25), QPoint(25, 21), QPoint(25, 29)};
    const QPoint west[3] = {QPoint(4, 25), QPoint(25, 21), QPoint(25, 29)};
    // Only the north point gets the tone; the brush is changed before the other three are drawn.
    p.drawPolygon(north, 3);
    p.setBrush(Cube(5, 5, 5));
    p.drawPolygon(south, 3);
    p.drawPolygon(east, 3);
    p.drawPolygon(west, 3);
    QFont f("Liberation Sans");
    f.setPixelSize(8);
    f.setBold(true);
    // Smoothed edges would blend the letter with the key colour, which then
    // shows as a magenta fringe wherever the overlay is drawn.
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.drawText(QRect(30, 0, 10, 10), Qt::AlignCenter, "N");
}

// Builds the table from picture name to painter. Keys must be in lower case and without extension,
// because Lower brings the requested name into that form before the lookup. Setting the same key
// twice keeps the later painter.
std::map<std::string, Painter> BuildPainters() {
    std::map<std::string, Painter> m;
    auto terrain = [&](const char* name, Painter painter) { m[name] = std::move(painter); };
    // These colours are locals, while the painters outlive this function in a static table. The
    // painters therefore capture them by value; a capture by reference would dangle.
    const QColor grass = Cube(2, 4, 1), forest = Cube(0, 2, 0), sand = Tone(8),
                 snow = Cube(5, 5, 5);
    const QColor water = Cube(0, 2, 4), deep = Cube(0, 1, 3), dirt = Tone(5), rock = Tone(3);

    terrain("steppe", [=](QPainter& p, Scatter& r) {
        Fill(p, grass);
        Dots(p, r, Cube(3, 5, 1), 40);
    });
    terrain("pasture", [=](QPainter& p, Scatter& r) {
        Fill(p, Cube(3, 4, 1));
        Dots(p, r, Cube(5, 5, 5), 6);
        p.setPen(QPen(Tone(3), 1));
        p.drawLine(0, 40, 50, 40);
    });
    terrain("swamp", [=](QPainter& p, Scatter& r) {
        Fill(p, Cube(1, 3, 2));
        Waves(p, Cube(0, 2, 3), 4);
        Dots(p, r, Cube(2, 5, 1), 20);
    });
    terrain("hills", [=](QPainter& p, Scatter&) {
        Fill(p, grass);
        Humps(p, Tone(2), 3);
    });
    terrain("dhills", [=](QPainter& p, Scatter&) {
        Fill(p, sand);
        Humps(p, Tone(4), 3);
    });
    terrain("shills", [=](QPainter& p, Scatter&) {
        Fill(p, snow);
        Humps(p, Cube(3, 3, 4), 3);
    });
    terrain("frsthill", [=](QPainter& p, Scatter& r) {
        Fill(p, grass);
        Humps(p, Tone(2), 3);
        Trees(p, r, forest, Tone(1), 4, false);
    });
    terrain("mountain", [=](QPainter& p, Scatter&) {
        Fill(p, grass);
        Peaks(p, rock, Cube(5, 5, 5), 3);
    });
    terrain("dmountan", [=](QPainter& p, Scatter&) {
        Fill(p, sand);
        // A default QColor is invalid, which tells Peaks to leave out the caps.
        Peaks(p, Tone(4), QColor(), 3);
    });
    terrain("smountan", [=](QPainter& p, Scatter&) {
        Fill(p, snow);
        Peaks(p, Cube(3, 3, 4), snow, 3);
    });
    terrain("volcano", [=](QPainter& p, Scatter&) {
        Fill(p, Tone(1));
        Peaks(p, Cube(1, 1, 1), Cube(5, 1, 0), 1);
        p.fillRect(22, 2, 6, 6, Cube(5, 2, 0));
    });
    terrain("cliff", [=](QPainter& p, Scatter&) {
        Fill(p, grass);
        // In the three cliff pairs the first name has the band from top to bottom and the name
        // ending in 2 has it from left to right.
        CliffBand(p, rock, false);
    });
    terrain("cliff2", [=](QPainter& p, Scatter&) {
        Fill(p, grass);
        CliffBand(p, rock, true);
    });
    terrain("dsrtclif", [=](QPainter& p, Scatter&) {
        Fill(p, sand);
        CliffBand(p, Tone(4), false);
    });
    terrain("dcliff2", [=](QPainter& p, Scatter&) {
        Fill(p, sand);
        CliffBand(p, Tone(4), true);
    });
    terrain("snowclif", [=](QPainter& p, Scatter&) {
        Fill(p, snow);
        CliffBand(p, Cube(3, 3, 4), false);
    });
    terrain("sclif2", [=](QPainter& p, Scatter&) {
        Fill(p, snow);
        CliffBand(p, Cube(3, 3, 4), true);
    });
    terrain("caves", [=](QPainter& p, Scatter&) {
        Fill(p, grass);
        Peaks(p, rock, QColor(), 1);
        // Painted after the peak so that the dark mouth lies on top of it. The outline still uses
        // the pen that Peaks set.
        p.setBrush(Cube(0, 0, 0));
        p.drawEllipse(19, 30, 12, 12);
    });
    terrain("ltforest", [=](QPainter& p, Scatter& r) {
        Fill(p, grass);
        Trees(p, r, Cube(1, 3, 0), Tone(1), 6, false);
    });
    terrain("hvyforst", [=](QPainter& p, Scatter& r) {
        Fill(p, Cube(1, 3, 1));
        Trees(p, r, forest, Tone(0), 12, false);
    });
    terrain("jungle", [=](QPainter& p, Scatter& r) {
        Fill(p, Cube(0, 3, 1));
        Trees(p, r, Cube(0, 4, 0), Tone(1), 14, false);
    });
    terrain("snoforst", [=](QPainter& p, Scatter& r) {
        Fill(p, snow);
        Trees(p, r, Cube(0, 2, 1), Tone(1), 12, true);
    });
    terrain("snoltfor", [=](QPainter& p, Scatter& r) {
        Fill(p, snow);
        Trees(p, r, Cube(0, 2, 1), Tone(1), 6, true);
    });
    terrain("desert", [=](QPainter& p, Scatter& r) {
        Fill(p, sand);
        Dots(p, r, Tone(6), 30);
    });
    terrain("oasis", [=](QPainter& p, Scatter& r) {
        Fill(p, sand);
        p.setBrush(water);
        p.setPen(Qt::NoPen);
        p.drawEllipse(14, 20, 22, 14);
        // The trees come after the pond and may stand over its edge.
        Trees(p, r, Cube(1, 4, 0), Tone(1), 3, false);
    });
    terrain("badlands", [=](QPainter& p, Scatter& r) {
        Fill(p, Tone(4));
        p.setPen(QPen(Tone(1), 1));
        for (int i = 0; i < 6; ++i)
            p.drawLine(r.Next(S), r.Next(S), r.Next(S), r.Next(S));
    });
    terrain("snowfeld", [=](QPainter& p, Scatter& r) {
        Fill(p, snow);
        Dots(p, r, Cube(4, 4, 5), 25);
    });
    terrain("iceflow", [=](QPainter& p, Scatter&) {
        Fill(p, water);
        p.setBrush(Cube(4, 5, 5));
        p.setPen(QPen(Cube(3, 4, 5), 1));
        p.drawRect(6, 6, 16, 12);
        p.drawRect(28, 20, 16, 10);
        p.drawRect(10, 32, 18, 12);
    });
    terrain("water", [=](QPainter& p, Scatter&) {
        Fill(p, water);
        Waves(p, Cube(2, 3, 5), 4);
    });
    terrain("ocean", [=](QPainter& p, Scatter&) {
        Fill(p, deep);
        Waves(p, Cube(1, 2, 4), 5);
    });
    terrain("reef", [=](QPainter& p, Scatter& r) {
        Fill(p, water);
        Dots(p, r, Cube(5, 3, 3), 30);
    });
    terrain("whirlpol", [=](QPainter& p, Scatter&) {
        Fill(p, water);
        p.setPen(QPen(Cube(4, 5, 5), 2));
        // Each arc is 4 pixels further in on every side, with sizes 34, 26, 18 and 10, so they
        // share the centre at 25. The start turns by 1440 sixteenths, or 90 degrees, per arc, and
        // each leaves a quarter open, which gives the spiral look.
        for (int i = 0; i < 4; ++i)
            p.drawArc(8 + i * 4, 8 + i * 4, 34 - i * 8, 34 - i * 8, i * 1440, 270 * 16);
    });
    terrain("waterfal", [=](QPainter& p, Scatter&) {
        Fill(p, rock);
        p.fillRect(18, 0, 14, 50, water);
        p.setPen(QPen(Cube(5, 5, 5), 1));
        for (int y = 4; y < 50; y += 6)
            p.drawLine(20, y, 30, y + 3);
    });
    m["waterfl2"] = [=](QPainter& p, Scatter&) {
        Fill(p, rock);
        p.fillRect(0, 18, 50, 14, water);
        p.setPen(QPen(Cube(5, 5, 5), 1));
        for (int x = 4; x < 50; x += 6)
            p.drawLine(x, 20, x + 3, 30);
    };
    terrain("gtrapid", [=](QPainter& p, Scatter& r) {
        Fill(p, water);
        Dots(p, r, Cube(5, 5, 5), 40);
    });
    terrain("navbatl", [=](QPainter& p, Scatter&) {
        Fill(p, water);
        p.setBrush(Tone(3));
        p.setPen(QPen(Cube(0, 0, 0), 1));
        p.drawRect(6, 26, 16, 6);
        p.drawRect(28, 14, 16, 6);
        p.setPen(QPen(Cube(5, 1, 0), 2));
        p.drawLine(22, 26, 28, 20);
    });
    terrain("ship", [=](QPainter& p, Scatter&) {
        Fill(p, water);
        p.setBrush(Tone(3));
        p.setPen(QPen(Cube(0, 0, 0), 1));
        const QPoint hull[4] = {QPoint(8, 30), QPoint(42, 30), QPoint(36, 38), QPoint(14, 38)};
        p.drawPolygon(hull, 4);
        p.setBrush(Cube(5, 5, 5));
        const QPoint sail[3] = {QPoint(25, 8), QPoint(25, 28), QPoint(38, 28)};
        p.drawPolygon(sail, 3);
    });
    terrain("docks", [=](QPainter& p, Scatter&) {
        Fill(p, water);
        p.fillRect(0, 0, 50, 18, grass);
        p.setBrush(Tone(4));
        p.setPen(QPen(Tone(1), 1));
        p.drawRect(10, 18, 8, 24);
        p.drawRect(30, 18, 8, 24);
    });
    terrain("rubble", [=](QPainter& p, Scatter& r) {
        Key(p); // placed over the floor
        p.setPen(QPen(Cube(1, 1, 1), 1));
        p.setBrush(Cube(3, 3, 3));
        // The ranges keep the stones inside the tile: the largest x is 3 + 39 and the largest
        // width 4 + 3, so the outline ends at 49.
        for (int i = 0; i < 9; ++i)
            p.drawRect(3 + r.Next(40), 3 + r.Next(40), 4 + r.Next(4), 3 + r.Next(4));
    });
    terrain("river", [=](QPainter& p, Scatter&) {
        // The texture covers the whole tile; the course of a river or road is drawn separately by
        // MaskPiece.
        Fill(p, Cube(0, 2, 5));
        Waves(p, Cube(2, 4, 5), 5);
    });
    terrain("road", [=](QPainter& p, Scatter& r) {
        Fill(p, dirt);
        Dots(p, r, Tone(3), 30);
    });
    terrain("floor2a", [=](QPainter& p, Scatter&) {
        Fill(p, Tone(8));
        p.setPen(QPen(Tone(6), 1));
        p.drawLine(0, 25, 50, 25);
        p.drawLine(25, 0, 25, 50);
    });
    terrain("wall1a", [=](QPainter& p, Scatter&) {
        Fill(p, Cube(2, 2, 2));
        p.setPen(QPen(Cube(1, 1, 1), 1));
        for (int y = 0; y < 50; y += 10) {
            p.drawLine(0, y, 50, y);
            // Shifts the joints of every second course by half a brick. At y 10 the start is 1 % 2
            // * 8 = 8, so joints fall at 8, 24 and 40, while at y 0 they fall at 0, 16, 32 and 48.
            for (int x = (y / 10) % 2 * 8; x < 50; x += 16)
                p.drawLine(x, y, x, y + 10);
        }
    });
    terrain("wall2a", [=](QPainter& p, Scatter&) {
        Fill(p, Tone(3));
        p.setPen(QPen(Tone(1), 1));
        for (int y = 0; y < 50; y += 7)
            p.drawLine(0, y, 50, y);
    });
    terrain("wall3a", [=](QPainter& p, Scatter&) {
        Fill(p, Cube(3, 3, 2));
        p.setPen(QPen(Cube(1, 1, 1), 2));
        for (int x = 0; x < 50; x += 12)
            p.drawLine(x, 0, x, 50);
    });
    terrain("batlfeld", [=](QPainter& p, Scatter&) {
        Key(p); // placed over the terrain
        p.setPen(QPen(Cube(3, 3, 3), 2));
        p.drawLine(12, 12, 38, 38);
        p.drawLine(38, 12, 12, 38);
    });

    // Overlays of the State wide bar.
    auto settlement = [&](const char* name, Painter painter) { m[name] = std::move(painter); };
    settlement("palac1a", [](QPainter& p, Scatter&) {
        Key(p);
        House(p, 8, 14, 34, 28, Cube(5, 5, 4), Cube(4, 0, 2));
        // The towers follow the house so that they cover its outer edges.
        Tower(p, 4, 6, Cube(5, 5, 4));
        Tower(p, 40, 6, Cube(5, 5, 4));
    });
    settlement("palac2", [](QPainter& p, Scatter&) {
        Key(p);
        House(p, 6, 10, 38, 32, Cube(5, 4, 4), Cube(3, 0, 3));
    });
    settlement("castle", [](QPainter& p, Scatter&) {
        Key(p);
        Tower(p, 6, 10, Cube(3, 3, 3));
        Tower(p, 34, 10, Cube(3, 3, 3));
        // Fills the gap from 16 to 34 between the towers, with the pen and brush left by the last
        // Tower call.
        p.drawRect(16, 20, 18, 22);
    });
    settlement("castle2", [](QPainter& p, Scatter&) {
        Key(p);
        Tower(p, 18, 14, Cube(3, 3, 3));
    });
    settlement("fort", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Tone(1), 3));
        // With no brush only the outline is drawn, and the inside keeps the key colour.
        p.setBrush(Qt::NoBrush);
        p.drawRect(10, 12, 30, 28);
    });
    settlement("fort2", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Tone(1), 3));
        p.setBrush(Qt::NoBrush);
        // The points go round the outline in order, so the shape is a pentagon despite the
        // variable's name.
        const QPoint star[5] = {QPoint(25, 8), QPoint(42, 20), QPoint(36, 42), QPoint(14, 42),
                                QPoint(8, 20)};
        p.drawPolygon(star, 5);
    });
    settlement("tower1", [](QPainter& p, Scatter&) {
        Key(p);
        Tower(p, 19, 12, Cube(3, 3, 3));
    });
    settlement("capitol", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Cube(0, 0, 0), 1));
        p.setBrush(Cube(5, 0, 0));
        p.drawEllipse(11, 11, 28, 28);
        p.setBrush(Cube(5, 5, 0));
        const QPoint star[3] = {QPoint(25, 15), QPoint(17, 33), QPoint(33, 33)};
        p.drawPolygon(star, 3);
    });
    settlement("capitol2", [](QPainter& p, Scatter&) {
        Key(p);
        House(p, 10, 12, 30, 28, Cube(5, 5, 5), Cube(5, 4, 0));
    });
    // Makes a painter for a disc in the middle of the tile; ring gives it a thick outline. The
    // inner lambda copies the parameters, since they are gone once townDot has returned.
    auto townDot = [](int radius, const QColor& colour, bool ring) {
        return [=](QPainter& p, Scatter&) {
            Key(p);
            p.setPen(QPen(Cube(0, 0, 0), ring ? 3 : 1));
            p.setBrush(colour);
            p.drawEllipse(QPoint(25, 25), radius, radius);
        };
    };
    settlement("city", townDot(12, Cube(4, 0, 0), true));
    settlement("town", townDot(9, Cube(4, 0, 0), false));
    settlement("village", townDot(5, Cube(0, 0, 0), false));
    settlement("city2", [](QPainter& p, Scatter&) {
        Key(p);
        House(p, 4, 16, 14, 24, Tone(6), Cube(3, 0, 0));
        House(p, 18, 8, 14, 32, Tone(6), Cube(3, 0, 0));
        House(p, 32, 18, 14, 22, Tone(6), Cube(3, 0, 0));
    });
    settlement("town2", [](QPainter& p, Scatter&) {
        Key(p);
        House(p, 8, 16, 14, 24, Tone(6), Cube(3, 1, 0));
        House(p, 26, 14, 16, 26, Tone(6), Cube(3, 1, 0));
    });
    settlement("village2", [](QPainter& p, Scatter&) {
        Key(p);
        House(p, 16, 16, 18, 24, Tone(6), Tone(2));
    });
    settlement("lthouse2", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Cube(0, 0, 0), 1));
        p.setBrush(Cube(5, 5, 5));
        const QPoint body[4] = {QPoint(20, 12), QPoint(30, 12), QPoint(34, 44), QPoint(16, 44)};
        p.drawPolygon(body, 4);
        p.fillRect(20, 6, 10, 6, Cube(5, 5, 0));
    });
    settlement("lthouse3", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Cube(5, 5, 0), 2));
        // Draws eight rays, one per 45 degrees. fromPolar gives a line of length 20 from the
        // origin, and the shift by 25, 25 moves its start to the middle of the tile.
        for (int a = 0; a < 360; a += 45)
            p.drawLine(QLineF::fromPolar(20, a).translated(25, 25).p1(),
                       QLineF::fromPolar(20, a).translated(25, 25).p2());
        // The disc comes last and hides the point where the rays meet.
        p.setBrush(Cube(5, 5, 0));
        p.drawEllipse(QPoint(25, 25), 5, 5);
    });
    settlement("ruins", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Cube(2, 2, 2), 3));
        p.drawLine(8, 40, 8, 20);
        p.drawLine(8, 40, 30, 40);
        p.drawLine(40, 40, 40, 28);
    });
    settlement("ruins2", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Cube(2, 2, 2), 3));
        p.drawLine(12, 40, 12, 12);
        p.drawLine(24, 40, 24, 22);
        p.drawLine(36, 40, 36, 16);
    });
    settlement("camp", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Cube(0, 0, 0), 1));
        p.setBrush(Tone(6));
        const QPoint tent[3] = {QPoint(25, 10), QPoint(10, 40), QPoint(40, 40)};
        p.drawPolygon(tent, 3);
    });
    settlement("camp2", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Cube(0, 0, 0), 1));
        p.setBrush(Tone(6));
        const QPoint a[3] = {QPoint(15, 14), QPoint(4, 38), QPoint(26, 38)};
        const QPoint b[3] = {QPoint(35, 14), QPoint(24, 38), QPoint(46, 38)};
        p.drawPolygon(a, 3);
        p.drawPolygon(b, 3);
    });
    settlement("canyon", [](QPainter& p, Scatter&) {
        Key(p);
        p.setPen(QPen(Tone(1), 4));
        p.drawLine(4, 10, 20, 26);
        p.drawLine(20, 26, 44, 40);
    });
    settlement("vcoast1", [](QPainter& p, Scatter&) {
        Key(p);
        p.fillRect(30, 0, 20, 50, Cube(0, 2, 4));
        p.setPen(QPen(Tone(7), 2));
        p.drawLine(30, 0, 30, 50);
    });
    settlement("vcoast2", [](QPainter& p, Scatter&) {
        Key(p);
        // The water reaches the bottom-left pixel of the tile, which DrawTilePicture sets back to
        // the key colour afterwards.
        p.fillRect(0, 0, 20, 50, Cube(0, 2, 4));
        p.setPen(QPen(Tone(7), 2));
        p.drawLine(20, 0, 20, 50);
    });

    // City buildings: a house of the building's colour and its initials.
    struct Building {
        const char* name;
        QColor roof;
        const char* letters;
    };
    const Building buildings[] = {{"smaldwel", Tone(3), ""},       {"tavern", Cube(4, 2, 0), "T"},
                                  {"inn", Cube(4, 2, 0), "I"},     {"store", Cube(0, 3, 0), "M"},
                                  {"cpalace", Cube(3, 0, 3), "P"}, {"stable", Tone(2), "S"},
                                  {"warehous", Tone(2), "W"},      {"cchurch", Cube(5, 5, 5), "+"},
                                  {"barrax", Cube(3, 0, 0), "B"},  {"ctower", Cube(2, 2, 2), ""},
                                  {"theatre", Cube(4, 0, 2), "A"}, {"g8house", Cube(2, 2, 2), "G"},
                                  {"bridge", Tone(3), ""}};
    for (const Building& b : buildings) {
        const QColor roof = b.roof;
        const QString letters = b.letters;
        // A std::string, so that the comparisons inside the painter test the text; comparing two
        // plain char pointers would compare addresses.
        const std::string name = b.name;
        // One painter body serves the whole table and picks the shape by name when it runs. The
        // bridge and the tower return early, so letters given for them in the table would not be
        // drawn.
        m[name] = [=](QPainter& p, Scatter&) {
            Key(p);
            if (name == "bridge") {
                p.fillRect(0, 18, 50, 14, Tone(3));
                p.setPen(QPen(Tone(1), 1));
                for (int x = 2; x < 50; x += 6)
                    p.drawLine(x, 18, x, 32);
                return;
            }
            if (name == "ctower") {
                Tower(p, 17, 16, Cube(3, 3, 3));
                return;
            }
            // The house ends at y 32, so the initials, centred in the strip from 30 to 48, sit
            // mostly below it.
            House(p, 9, 6, 32, 26, Tone(7), roof);
            if (!letters.isEmpty())
                Letters(p, letters, Cube(0, 0, 0));
        };
    }

    // Building view furniture and fittings on the floor.
    struct Fitting {
        const char* name;
        QColor colour;
        const char* letters;
    };
    const Fitting fittings[] = {{"ladder", Tone(3), "H"},        {"trap", Cube(5, 0, 0), "X"},
                                {"cfountn", Cube(0, 3, 5), "o"}, {"statue", Cube(4, 4, 4), "&"},
                                {"bed", Cube(4, 0, 0), ""},      {"chest", Tone(11), ""},
                                {"stairs2", Tone(4), ""},        {"pillar2", Cube(3, 3, 3), ""},
                                {"cwell", Cube(0, 2, 4), ""},    {"firplac2", Cube(5, 2, 0), ""},
                                {"dais", Tone(6), ""},           {"curtain", Cube(3, 0, 1), ""},
                                {"altar", Cube(5, 5, 5), "+"},   {"throne", Tone(12), ""},
                                {"barrel", Tone(3), ""},         {"box", Tone(5), ""},
                                {"chair", Tone(3), ""},          {"stool", Tone(4), ""},
                                {"table", Tone(4), ""}};
    for (const Fitting& f : fittings) {
        const QColor colour = f.colour;
        const QString letters = f.letters;
        const std::string name = f.name;
        // As with the buildings, the name chooses the shape at drawing time. An entry without a
        // branch of its own becomes a plain square of 26 pixels, so a new fitting needs only a
        // table row unless it should look different.
        m[name] = [=](QPainter& p, Scatter&) {
            Key(p);
            p.setPen(QPen(Cube(0, 0, 0), 1));
            p.setBrush(colour);
            if (name == "stairs2") {
                // Five steps of 7 pixels, from y 8 to 43; the outlines between them make the
                // treads.
                for (int i = 0; i < 5; ++i)
                    p.drawRect(8, 8 + i * 7, 34, 7);
            } else if (name == "pillar2" || name == "cwell" || name == "barrel" ||
                       name == "cfountn" || name == "stool") {
                p.drawEllipse(12, 12, 26, 26);
            } else if (name == "bed") {
                p.drawRect(14, 6, 22, 38);
                p.setBrush(Cube(5, 5, 5));
                p.drawRect(16, 8, 18, 8);
            } else if (name == "curtain") {
                for (int x = 4; x < 46; x += 6)
                    p.drawRect(x, 4, 4, 42);
            } else if (name == "table" || name == "dais") {
                p.drawRect(6, 14, 38, 22);
            } else if (name == "firplac2") {
                p.setBrush(Cube(2, 2, 2));
                p.drawRect(6, 4, 38, 16);
                // Goes back to the table colour for the fire, after the grey surround used the
                // brush.
                p.setBrush(colour);
                p.drawEllipse(16, 8, 18, 10);
            } else {
                p.drawRect(12, 12, 26, 26);
            }
            if (!letters.isEmpty())
                Letters(p, letters, Cube(0, 0, 0));
        };
    }
    m["compass"] = [](QPainter& p, Scatter&) { Compass(p); };
    return m;
}

// Turns a file name into a table key: lower case, with the last dot and what follows cut off.
// "Castle.BMP" becomes "castle" and "a.b.c" becomes "a.b"; a name without a dot is only lowered.
std::string Lower(const CString& name) {
    std::string s = name.str();
    // tolower is undefined for negative values other than EOF, hence the step through unsigned
    // char for letters above 127.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const auto dot = s.rfind('.');
    return dot == std::string::npos ? s : s.substr(0, dot);
}

} // namespace

// Cube(5, 0, 5) yields this same magenta, so a painter must not use it for anything that should be
// seen.
QColor TileKeyColour() {
    return QColor(255, 0, 255);
}

// Returns a picture for whatever name is given, falling back to a labelled tile. Some painters
// draw text, for which Qt needs a running QGuiApplication.
QImage DrawTilePicture(const CString& name) {
    // Built on the first call and only read afterwards.
    static const std::map<std::string, Painter> painters = BuildPainters();
    const std::string key = Lower(name);
    // This format has no usable alpha channel, so open pixels are marked by the key colour
    // instead. A new QImage holds undefined pixels, which is why it is filled at once.
    QImage image(S, S, QImage::Format_RGB32);
    image.fill(TileKeyColour());
    QPainter p(&image);
    // Seeded from the key rather than the raw name, so upper or lower case and the extension do
    // not change the pattern.
    Scatter scatter(key);
    if (auto it = painters.find(key); it != painters.end()) {
        it->second(p, scatter);
    } else if (key.rfind("mask", 0) == 0) {
        // Reads the number after the four letters of "mask". atoi gives 0 if there is none, and
        // MaskPiece draws that as a crossing.
        MaskPiece(p, std::atoi(key.c_str() + 4));
    } else {
        bool drawn = false;
        for (const char* opening :
             {"door", "dbldoor", "scrtdor", "cnceldr", "window", "archway", "aroslit"}) {
            // "door" lies in a left-to-right wall and "vdoor" in a top-to-bottom one. Once either
            // form has matched, the second comparison below is true only for the "v" form.
            if (key == opening || key == std::string("v") + opening) {
                Opening(p, opening, key != opening);
                drawn = true;
                break;
            }
        }
        for (const char* base : {"wall", "fence", "wood"}) {
            const std::string b = base;
            // Skips names already drawn and names that do not end in the base. The length test
            // must precede the subtraction, which is unsigned and would wrap for a shorter key.
            if (drawn || key.size() < b.size() ||
                key.compare(key.size() - b.size(), b.size(), b) != 0)
                continue;
            // "llfence" leaves the prefix "ll".
            const std::string prefix = key.substr(0, key.size() - b.size());
            // The same prefixes as in the map of WallPiece. A name such as "abwall" fails here and
            // ends as a labelled tile.
            if (prefix == "" || prefix == "v" || prefix == "ll" || prefix == "lr" ||
                prefix == "ul" || prefix == "ur" || prefix == "lc" || prefix == "rc" ||
                prefix == "bc" || prefix == "uc" || prefix == "x") {
                if (b == "wall" && prefix.empty())
                    painters.at("wall1a")(p, scatter); // the preloaded wall of the State map
                else
                    WallPiece(p, prefix, b);
                drawn = true;
            }
        }
        // Unknown names get a plain tile with their first three characters in capitals, so
        // "foobar" shows FOO.
        if (!drawn) {
            Fill(p, Tone(7));
            Letters(p, QStringFromCp1252(CString(key)).left(3).toUpper(), Cube(0, 0, 0));
        }
    }
    // Ends the painting before the pixels are read and changed directly.
    p.end();
    // Overlays show the terrain at their bottom-left pixel at least.
    if (image.pixelColor(0, S - 1) != TileKeyColour()) {
        const bool overlay = image.pixelColor(1, 1) == TileKeyColour() ||
                             image.pixelColor(S - 2, S - 2) == TileKeyColour();
        if (overlay)
            image.setPixelColor(0, S - 1, TileKeyColour());
    }
    return image;
}

// Shows the palette as cells of 3 by 3 pixels, sixteen to a row, in index order.
QImage DrawPalettePicture() {
    QImage image(S, S, QImage::Format_RGB32);
    const auto& palette = vyx::SharedPalette();
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x) {
            // Pixel (10, 7) lies in column 3 of row 2 and shows entry 2 * 16 + 3 = 35. Sixteen
            // cells take 48 pixels, so on a 50-pixel tile the inner limit repeats column 15 at the
            // right edge and the outer one fills the last two rows with entry 255 instead of
            // reading past it.
            const int index = std::min(255, (y / 3) * 16 + std::min(15, x / 3));
            const auto& c = palette[static_cast<std::size_t>(index)];
            image.setPixelColor(x, y, QColor(c.r, c.g, c.b));
        }
    return image;
}

} // namespace maps
