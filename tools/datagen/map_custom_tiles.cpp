// Two custom tiles of the sample installed folder's "Map\CusIcons\": one
// 8-bit tile whose background is the key colour, and one of 16 colours, as
// a user might draw them in a paint program.

#include "maps/tile_art.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QPainter>

namespace {

// Makes two small tiles by different routes. The standing stones are painted with Qt over the key
// colour, while the signpost is put together byte by byte as a complete 4-bit bitmap file, headers
// and colour table included. WriteCustomTiles, handed over by the registration at the end, sets up
// the Gui application, makes the folder and then writes both.
QImage StandingStones() {
    QImage image(maps::kTileSize, maps::kTileSize, QImage::Format_RGB32);
    image.fill(maps::TileKeyColour());
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(153, 153, 153));
    const QPoint stones[5] = {{25, 8}, {40, 18}, {35, 38}, {15, 38}, {10, 18}};
    for (const QPoint& s : stones)
        p.drawRect(s.x() - 3, s.y() - 5, 6, 10);
    return image;
}

// A 4-bit picture file: 16 colours, two pixels a byte, rows bottom first.
std::vector<BYTE> SixteenColourSignpost() {
    const int size = maps::kTileSize;
    // Bitmap rows are padded to whole groups of 4 bytes: 50 pixels take 200 bits, which round up
    // to 28 bytes.
    const int stride = ((size * 4 + 31) / 32) * 4;
    const BYTE colours[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                 {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    // Returns an index into colours. The post is tested first, so it hides the board from row 12
    // down.
    auto pixel = [&](int x, int y) -> BYTE {
        if (x >= 23 && x <= 26 && y >= 12)
            return 3; // the post
        if (y >= 10 && y <= 18 && x >= 8 && x <= 42)
            return (x == 8 || x == 42 || y == 10 || y == 18) ? 0 : 11; // the board
        return 2;                                                      // grass
    };
    std::vector<BYTE> file;
    // The low byte goes first, as the format requires, whatever the machine's own order.
    auto u16 = [&](int v) {
        file.push_back(BYTE(v & 0xFF)), file.push_back(BYTE((v >> 8) & 0xFF));
    };
    auto u32 = [&](long v) { u16(int(v & 0xFFFF)), u16(int((v >> 16) & 0xFFFF)); };
    const int offset = 14 + 40 + 16 * 4;
    u16(0x4D42), u32(offset + stride * size), u16(0), u16(0), u32(offset);
    // The height is positive, which means that the rows must follow from the bottom up.
    u32(40), u32(size), u32(size), u16(1), u16(4), u32(0), u32(stride * size), u32(0), u32(0),
        u32(16), u32(0);
    for (const auto& c : colours)
        file.insert(file.end(), {c[2], c[1], c[0], 0});
    for (int row = size - 1; row >= 0; --row) {
        std::vector<BYTE> line(stride, 0);
        // Even pixels take the high half of the byte. In row 12, pixels 22 (board, 11) and 23
        // (post, 3) make 0xB3.
        for (int x = 0; x < size; ++x)
            line[x / 2] |= static_cast<BYTE>(x % 2 ? pixel(x, row) : pixel(x, row) << 4);
        file.insert(file.end(), line.begin(), line.end());
    }
    return file;
}

void WriteCustomTiles(const datagen::Folders& folders) {
    datagen::picture::EnsureGuiApplication();
    const CString folder = folders.install + "/Map/CusIcons";
    datagen::MakeFolders(folder);
    datagen::picture::WritePicture(folder + "/Standing Stones.bmp", StandingStones());
    datagen::WriteBytes(folder + "/Signpost.bmp", SixteenColourSignpost());
}

datagen::RegisterGenerator registerCustomTiles("custom map tiles", WriteCustomTiles);

} // namespace
