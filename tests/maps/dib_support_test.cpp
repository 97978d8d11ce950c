// The map editor's pictures: CDIB reading and mapping, and masked painting.

#include "map_fixtures.h"

#include "maps/cell_picture_cache.h"
#include "maps/dib_support.h"
#include "platform/core/file.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstring>

using maptest::Bytes;

namespace {

// A 2 x 2 picture file of 8 bits with a core (12-byte) header.
Bytes CoreBitmap() {
    // Only three colours follow the header, as 3-byte entries (blue, green,
    // red); an 8-bit core header counts 256, so the table is padded.
    Bytes b;
    const int offset = 14 + 12 + 256 * 3;
    b.u16(0x4D42).u32(offset + 8).u16(0).u16(0).u32(offset);
    b.u32(12).u16(2).u16(2).u16(1).u16(8);
    b.u8(10).u8(20).u8(30).u8(40).u8(50).u8(60).u8(70).u8(80).u8(90); // blue, green, red
    b.data.resize(offset);
    b.u8(0).u8(1).u8(0).u8(0).u8(2).u8(2).u8(0).u8(0);
    return b;
}

bool LoadInto(CDIB& dib, const std::vector<BYTE>& bytes) {
    CMemFile file(bytes);
    return dib.Load(file);
}

TEST(MapDib, NewPictureIsSixteenSquareGrey) {
    CDIB dib;
    EXPECT_EQ(dib.GetWidth(), 16);
    EXPECT_EQ(dib.GetHeight(), 16);
    EXPECT_EQ(dib.ColorTable()[200].rgbRed, 200);
    EXPECT_EQ(dib.GetRowBytes(), 16);
    ASSERT_TRUE(dib.Create(50, 3));
    EXPECT_EQ(dib.GetRowBytes(), 52);
}

TEST(MapDib, CoreHeaderLoadsAsAnInfoHeader) {
    CDIB dib;
    ASSERT_TRUE(LoadInto(dib, CoreBitmap().data));
    EXPECT_EQ(dib.Header()->biSize, 40u);
    EXPECT_EQ(dib.GetWidth(), 2);
    EXPECT_EQ(dib.GetHeight(), 2);
    EXPECT_EQ(dib.NumColors(), 256);
    EXPECT_EQ(dib.ColorTable()[1].rgbBlue, 40);
    EXPECT_EQ(dib.ColorTable()[1].rgbRed, 60);
    EXPECT_EQ(dib.ColorTable()[1].rgbReserved, 0);
    EXPECT_EQ(dib.Bits()[1], 1);
    EXPECT_EQ(dib.Bits()[4], 2);
}

TEST(MapDib, MalformedFilesKeepTheOldPicture) {
    const std::vector<BYTE> good =
        vyx::BmpFileFromPackedDib(vyx::PackedDibFromIndices(4, 4, std::vector<BYTE>(16, 5)));
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    auto changed = [&](std::size_t at, std::vector<BYTE> value) {
        std::vector<BYTE> bytes = good;
        std::copy(value.begin(), value.end(), bytes.begin() + at);
        return bytes;
    };
    const Case cases[] = {
        {"not BM", changed(0, {'M', 'B'})},
        {"header size 64", changed(14, {64, 0, 0, 0})},
        {"more than 256 colours", changed(14 + 32, {1, 1, 0, 0})},
        {"file size below bits offset", changed(2, {10, 0, 0, 0})},
        {"bits offset outside the file", changed(10, {0, 0, 1, 0})},
        {"pixels short of the rows", std::vector<BYTE>(good.begin(), good.end() - 4)},
        {"short header", std::vector<BYTE>(good.begin(), good.begin() + 30)},
    };
    for (const Case& c : cases) {
        CDIB dib;
        EXPECT_FALSE(LoadInto(dib, c.bytes)) << c.what;
        EXPECT_EQ(dib.GetWidth(), 16) << c.what;
    }
    CDIB dib;
    EXPECT_TRUE(LoadInto(dib, good));
    EXPECT_EQ(dib.GetWidth(), 4);
}

TEST(MapDib, MappedPictureIndexesThePalette) {
    CDIB source;
    ASSERT_TRUE(LoadInto(source, CoreBitmap().data));
    CMapPalette palette;
    CDIB grey;
    ASSERT_TRUE(palette.CreateFromDIB(&grey));
    EXPECT_EQ(palette.GetEntryCount(), 256);
    ASSERT_TRUE(source.MapToPalette(&palette));
    EXPECT_EQ(source.Header()->biClrUsed, 256u);
    // Colour 1 (red 60, green 50, blue 40) becomes the nearest grey.
    const BYTE index = source.Bits()[1];
    EXPECT_NEAR(index, 50, 10);
    EXPECT_EQ(source.ColorTable()[index].rgbRed, index);
    EXPECT_FALSE(source.MapToPalette(nullptr));
    EXPECT_FALSE(palette.MakeIdentity()); // a true-colour display has no system palette
}

HDIB Packed(int w, int h, BYTE index) {
    const auto packed = vyx::PackedDibFromIndices(w, h, std::vector<BYTE>(w * h, index));
    HDIB dib = GlobalAlloc(GHND, packed.size());
    std::memcpy(GlobalLock(dib), packed.data(), packed.size());
    return dib;
}

COLORREF EntryColour(HDIB dib, BYTE index) {
    const auto* table = reinterpret_cast<const RGBQUAD*>(static_cast<BYTE*>(GlobalLock(dib)) + 40);
    return RGB(table[index].rgbRed, table[index].rgbGreen, table[index].rgbBlue);
}

TEST(MapDib, MaskKeepsTheBackgroundWhereItIsWhite) {
    TestApp();
    HDIB picture = Packed(4, 4, 40);
    const COLORREF pictureColour = EntryColour(picture, 40);
    const COLORREF background = RGB(10, 120, 200);
    struct Case {
        const char* what;
        BOOL useMask;
        COLORREF maskColour; // of the whole mask
        COLORREF expected;
    };
    const Case cases[] = {{"white mask", TRUE, RGB(255, 255, 255), background},
                          {"black mask", TRUE, RGB(0, 0, 0), pictureColour},
                          {"no mask", FALSE, RGB(255, 255, 255), pictureColour}};
    for (const Case& c : cases) {
        HDIB mask = Packed(4, 4, 0);
        auto* table = reinterpret_cast<RGBQUAD*>(static_cast<BYTE*>(GlobalLock(mask)) + 40);
        table[0] = RGBQUAD{BYTE(GetBValue(c.maskColour)), BYTE(GetGValue(c.maskColour)),
                           BYTE(GetRValue(c.maskColour)), 0};
        CBitmap bitmap;
        bitmap.CreateCompatibleBitmap(nullptr, 8, 8);
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        CRect all(0, 0, 8, 8);
        dc.FillSolidRect(&all, background);
        EXPECT_NE(
            PaintDIB(&dc, c.useMask, CRect(2, 2, 6, 6), picture, mask, CRect(0, 0, 4, 4), nullptr),
            0)
            << c.what;
        EXPECT_EQ(dc.GetPixel(3, 3), c.expected) << c.what;
        EXPECT_EQ(dc.GetPixel(0, 0), background) << c.what;
        GlobalFree(mask);
    }
    GlobalFree(picture);
}

// The map draws its tiles and pieces through the stretch of pixel rows, and
// its kept cells through the cell picture cache: both draw every depth and
// header form exactly as the plain decoder reads it.
TEST(MapDib, EveryDepthAndHeaderFormDrawsAsThePlainDecoderReadsIt) {
    TestApp();
    for (const int headerSize : {12, 40, 108, 124})
        for (const int bits : {1, 4, 8, 24, 32}) {
            const std::string what =
                std::to_string(bits) + " bits, " + std::to_string(headerSize) + "-byte header";
            const std::vector<BYTE> packed = maptest::PatternedPicture(11, 5, bits, headerSize);
            QImage plain;
            ASSERT_TRUE(vyx::DibToImage(packed.data(), packed.size(), nullptr, plain)) << what;
            plain = plain.convertToFormat(QImage::Format_RGB32);
            HDIB dib = GlobalAlloc(GHND, packed.size());
            std::memcpy(GlobalLock(dib), packed.data(), packed.size());

            QImage drawn(11, 5, QImage::Format_RGB32);
            drawn.fill(qRgb(1, 2, 3));
            {
                QPainter painter(&drawn);
                CDC dc;
                dc.AttachPainter(&painter);
                EXPECT_NE(PaintDIB(&dc, FALSE, CRect(0, 0, 11, 5), dib, nullptr, CRect(0, 0, 11, 5),
                                   nullptr),
                          0)
                    << what;
            }
            CCellPictureCache cells;
            const QImage kept = cells.Picture(dib, nullptr, nullptr, 0, 11, 5)
                                    .convertToFormat(QImage::Format_RGB32);
            int tileApart = 0, keptApart = 0;
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 11; ++x) {
                    tileApart += drawn.pixel(x, y) != plain.pixel(x, y);
                    keptApart += kept.isNull() || kept.pixel(x, y) != plain.pixel(x, y);
                }
            EXPECT_EQ(tileApart, 0) << what;
            EXPECT_EQ(keptApart, 0) << what;
            GlobalFree(dib);
        }
}

} // namespace
