// Packed pictures: measuring both header forms, reading picture files with
// their checks, palettes, remapping and the two ways of painting.

#include "platform/testing/main/test_app.h"
#include "platform/testing/recording_dc.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/dib.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/shared_palette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

// Checks packed pictures (DIBs) by building them byte by byte and comparing what comes back. Put32
// and Put16 store values low byte first over bytes that must already exist, and BmpFile, FileOf
// and Header rest on them. The DibFiles tests send such bytes through a temporary file into
// ReadDIBFile, then look at the block, its colours or the fault reported. The plain Dib tests fill
// global blocks by hand or load numbered pictures, and check measuring, colour matching and
// painting. Handles that come back are owned by the test, which frees them; two tests compare the
// count of live blocks before and after refusals.
void Put32(std::vector<BYTE>& b, std::size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<BYTE>(v >> (8 * i));
}
void Put16(std::vector<BYTE>& b, std::size_t at, WORD v) {
    b[at] = static_cast<BYTE>(v), b[at + 1] = static_cast<BYTE>(v >> 8);
}

// A picture file: 14-byte file header, 40-byte header, `colors` entries, rows.
std::vector<BYTE> BmpFile(int width, int height, int bits, DWORD colorsUsed, int colorEntries,
                          std::size_t rowBytes) {
    // Bytes not set below stay zero. That includes the compression at 30 and the offset of the
    // rows at 10, so a reader has to work out from the header and table where the rows begin;
    // FileOf fills that offset in.
    std::vector<BYTE> b(14 + 40 + static_cast<std::size_t>(colorEntries) * 4 + rowBytes, 0);
    b[0] = 'B', b[1] = 'M';
    Put32(b, 2, static_cast<DWORD>(b.size()));
    // The info header starts at 14, so a field's place in the file is 14 plus its place in the
    // header: width 14 + 4 = 18, bits 14 + 14 = 28, colours used 14 + 32 = 46.
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<DWORD>(width));
    Put32(b, 22, static_cast<DWORD>(height));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<WORD>(bits));
    // Kept apart from the number of entries written, so that a test can promise more colours than
    // the file holds. Zero stands for the full table of the depth, 256 at 8 bits.
    Put32(b, 46, colorsUsed);
    // Entries are blue, green, red, zero. Entry 10 gets blue 10 and red 245, so neighbouring
    // entries differ and a shifted table would show. Past 255 the casts wrap.
    for (int i = 0; i < colorEntries; ++i) {
        b[54 + i * 4] = static_cast<BYTE>(i);           // blue
        b[54 + i * 4 + 2] = static_cast<BYTE>(255 - i); // red
    }
    return b;
}

class DibFiles : public ::testing::Test {
protected:
    void SetUp() override { TestApp(); }
    CString Write(const std::vector<BYTE>& bytes) {
        // The count goes up before use, so files within one test are dib_1.bmp, dib_2.bmp and so
        // on, and a later picture doesn't overwrite an earlier one.
        const auto path = m_folder / ("dib_" + std::to_string(++m_count) + ".bmp");
        // The stream is a temporary that dies at the end of this statement, which flushes and
        // closes the file before its path is handed out for reading. Binary mode keeps bytes equal
        // to a line feed from being expanded.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return CString(path.string());
    }
    // Gives the block to the caller, who frees it, or null when the picture is refused. The open
    // is checked with EXPECT because ASSERT returns without a value and can't stand in a function
    // that returns one.
    HDIB Read(const std::vector<BYTE>& bytes) {
        CFile file;
        EXPECT_TRUE(file.Open(Write(bytes), CFile::modeRead | CFile::shareDenyWrite));
        return painter.ReadDIBFile(file);
    }
    CDibPainter painter;
    TempFolder m_folder{"vyx-dib"};
    int m_count = 0;
};

TEST_F(DibFiles, AWellFormedPictureIsReadAndMeasured) {
    // Three pixels of 8 bits take 3 bytes, padded to 4, and there are two rows, hence 4 * 2 bytes.
    // The 256 entries of 4 bytes make the 1024 expected below.
    HDIB dib = Read(BmpFile(3, 2, 8, 0, 256, 4 * 2));
    ASSERT_NE(dib, nullptr);
    void* header = GlobalLock(dib);
    EXPECT_EQ(CDibPainter::DIBWidth(header), 3);
    EXPECT_EQ(CDibPainter::DIBHeight(header), 2);
    EXPECT_EQ(CDibPainter::DIBNumColors(header), 256);
    EXPECT_EQ(CDibPainter::PaletteSize(header), 1024);
    EXPECT_EQ(CDibPainter::DIBRowBytes(header), 4u);
    EXPECT_EQ(CDibPainter::FindDIBBits(header), static_cast<BYTE*>(header) + 40 + 1024);
    // The block is the picture as read, without the file header.
    EXPECT_EQ(GlobalSize(dib), 40u + 1024 + 8);
    GlobalFree(dib);
}

TEST_F(DibFiles, MalformedPicturesAreRefusedWithoutReadingPastTheBlock) {
    // Taken before any refusal, so that a block allocated for a picture and then forgotten on the
    // way out shows up as a difference at the end.
    const std::size_t before = vyx::LiveGlobalBlocks();
    // All 300 entries are really in the file; what is wrong is the count, since 8 bits can index
    // no more than 256.
    std::vector<BYTE> tooManyColors = BmpFile(4, 4, 8, 300, 300, 16);
    std::vector<BYTE> truncated = BmpFile(64, 64, 8, 0, 256, 64 * 64);
    truncated.resize(truncated.size() - 100);
    std::vector<BYTE> hugeWidth = BmpFile(4, 4, 8, 0, 256, 16);
    // Eight bits times this width no longer fits in 32 bits, so a row size worked out in that
    // range would wrap to something small and seem to fit the file.
    Put32(hugeWidth, 18, 0x7FFFFFFF);
    std::vector<BYTE> badHeaderSize = BmpFile(4, 4, 8, 0, 256, 16);
    // A size of 20 is neither the 12-byte core header nor one of the longer forms of 40, 108 or
    // 124 bytes.
    Put32(badHeaderSize, 14, 20);
    std::vector<BYTE> compressed = BmpFile(4, 4, 8, 0, 256, 16);
    Put32(compressed, 30, 1);
    std::vector<BYTE> shortPalette = BmpFile(4, 4, 8, 0, 10, 0); // 256 colours promised, 10 given
    // One byte short of the 14-byte file header, so not even that can be read whole.
    std::vector<BYTE> shortFile(13, 'B');
    for (const std::vector<BYTE>* bytes : {&tooManyColors, &truncated, &hugeWidth, &badHeaderSize,
                                           &compressed, &shortPalette, &shortFile})
        EXPECT_EQ(Read(*bytes), nullptr);
    EXPECT_EQ(vyx::LiveGlobalBlocks(), before); // nothing left allocated
}

// The parts of a picture file as an editor writes them: the file header,
// whose offset names where the rows start, then the parts in order.
std::vector<BYTE> FileOf(const std::vector<std::vector<BYTE>>& parts) {
    std::vector<BYTE> file(14, 0);
    for (const auto& part : parts)
        file.insert(file.end(), part.begin(), part.end());
    file[0] = 'B', file[1] = 'M';
    Put32(file, 2, static_cast<DWORD>(file.size()));
    // The last part is taken to be the rows, so the offset is 14 plus the sizes of all parts
    // before it: a 40-byte header and a 16-byte table give 70. Writing the condition as i + 1 <
    // size keeps an empty list from wrapping below zero.
    std::size_t rowsAt = 14;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
        rowsAt += parts[i].size();
    Put32(file, 10, static_cast<DWORD>(rowsAt));
    return file;
}

// A header of `size` bytes (40, 108 or 124) for a 2 x 2 picture.
std::vector<BYTE> Header(LONG height, int bits, DWORD compression, DWORD colorsUsed,
                         std::size_t size = 40) {
    // Offsets here count from the header's own start, without the 14 bytes of the file header. The
    // size must be at least 36, because the colour count is stored at 32 to 35.
    std::vector<BYTE> h(size, 0);
    Put32(h, 0, static_cast<DWORD>(size));
    Put32(h, 4, 2);
    // A negative height marks a picture stored top row first; the cast keeps its bits, so -2 is
    // stored as 0xFFFFFFFE.
    Put32(h, 8, static_cast<DWORD>(height));
    Put16(h, 12, 1);
    Put16(h, 14, static_cast<WORD>(bits));
    Put32(h, 16, compression);
    Put32(h, 32, colorsUsed);
    return h;
}

std::vector<BYTE> Dwords(std::initializer_list<DWORD> values) {
    std::vector<BYTE> b(values.size() * 4);
    std::size_t at = 0;
    for (DWORD v : values)
        Put32(b, (at++) * 4, v);
    return b;
}

// Two rows of two pixels of `bytes` each, padded to four bytes, in stored order.
std::vector<BYTE> Rows(std::initializer_list<std::vector<BYTE>> stored) {
    std::vector<BYTE> rows;
    for (const auto& row : stored) {
        std::vector<BYTE> padded = row;
        // Rounds up to a multiple of four: 6 bytes become (6 + 3) & ~3 = 8, 1 becomes 4, and 4
        // stays 4.
        padded.resize((row.size() + 3) & ~std::size_t(3), 0);
        rows.insert(rows.end(), padded.begin(), padded.end());
    }
    return rows;
}

std::vector<BYTE> Pixels16(WORD a, WORD b) {
    return {BYTE(a), BYTE(a >> 8), BYTE(b), BYTE(b >> 8)};
}

// Every form an image editor writes for an uncompressed picture is read,
// and its pixels are the colours the editor meant, top-left first.
TEST_F(DibFiles, EachFormAnEditorWritesIsReadToTheColoursItHolds) {
    const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255),
               white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
    // Four colours as table entries (blue, green, red, 0).
    const std::vector<BYTE> table4 = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
    // The same red, green, blue and white as table4, but without the fourth byte, as the 12-byte
    // header's table has them.
    const std::vector<BYTE> table3 = {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255};
    // A 5-5-5 pixel of 16/31 red, 8/31 green, full blue; the same in 5-6-5.
    const WORD mid555 = (16 << 10) | (8 << 5) | 31;
    const WORD mid565 = (16 << 11) | (32 << 5) | 1;
    // Fewer bits are widened to eight by repeating the high bits below: 16 of 31 gives (16 << 3) |
    // (16 >> 2) = 132, 8 gives 66 and 31 gives 255. Six-bit green 32 gives (32 << 2) | (32 >> 4) =
    // 130, and blue 1 gives 8.
    const QRgb mid555Colour = qRgb(132, 66, 255), mid565Colour = qRgb(132, 130, 8);
    struct Form {
        const char* name;
        std::vector<BYTE> file;
        QRgb topLeft, topRight, bottomLeft, bottomRight;
    };
    // Rows are listed as stored, so with a positive height the bottom row comes first. In the
    // short-table form, index 9 lies beyond the four entries and must come out black. At 4 bits
    // the left pixel is the high half of the byte: 0x21 is entry 2, blue, then entry 1, green.
    // With a 40-byte header the three masks are a part of their own, which moves the rows on by 12
    // bytes.
    const Form forms[] = {
        {"8 bits, bottom row first",
         FileOf({Header(2, 8, 0, 4), table4, Rows({{2, 3}, {0, 1}})}), red, green, blue, white},
        {"8 bits, top row first",
         FileOf({Header(-2, 8, 0, 4), table4, Rows({{0, 1}, {2, 3}})}), red, green, blue, white},
        {"8 bits, a table shorter than the header promises",
         FileOf({Header(2, 8, 0, 0), table4, Rows({{2, 3}, {0, 9}})}), red, black, blue, white},
        {"4 bits, three colours used",
         FileOf({Header(2, 4, 0, 3), std::vector<BYTE>(table4.begin(), table4.begin() + 12),
                 Rows({{0x21}, {0x01}})}),
         red, green, blue, green},
        {"OS/2 header, 8 bits, four of 256 colours",
         FileOf({{12, 0, 0, 0, 2, 0, 2, 0, 1, 0, 8, 0}, table3, Rows({{2, 3}, {0, 1}})}), red,
         green, blue, white},
        {"24 bits, top row first",
         FileOf({Header(-2, 24, 0, 0), Rows({{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}})}),
         red, green, blue, white},
        {"16 bits 5-5-5", FileOf({Header(2, 16, 0, 0), Rows({{Pixels16(0x7FFF, 0)}, {Pixels16(mid555, 0x7C00)}})}),
         mid555Colour, red, white, black},
        {"16 bits 5-6-5 with masks",
         FileOf({Header(2, 16, 3, 0), Dwords({0xF800, 0x07E0, 0x001F}),
                 Rows({{Pixels16(0x001F, 0xFFFF)}, {Pixels16(mid565, 0x07E0)}})}),
         mid565Colour, green, blue, white},
        {"32 bits with masks, red in the low byte",
         FileOf({Header(2, 32, 3, 0), Dwords({0xFF, 0xFF00, 0xFF0000}),
                 Rows({{255, 0, 0, 0, 0, 0, 0, 0}, {0, 255, 0, 0, 0, 0, 255, 0}})}),
         green, blue, red, black},
        {"32 bits, masks in a 124-byte header, top row first",
         [&] {
             // The longer header holds the masks itself, at 40, 44 and 48, so no mask part follows
             // it. Red is in the highest byte here, which makes the stored pixel 0, 0, 0, 255 red.
             std::vector<BYTE> h = Header(-2, 32, 3, 0, 124);
             Put32(h, 40, 0xFF000000), Put32(h, 44, 0xFF0000), Put32(h, 48, 0xFF00);
             return FileOf({h, Rows({{0, 0, 0, 255, 0, 0, 255, 0}, {0, 255, 0, 0, 0, 255, 255, 255}})});
         }(),
         red, green, blue, white},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.name);
        HDIB dib = Read(form.file);
        ASSERT_NE(dib, nullptr);
        QImage image;
        ASSERT_TRUE(vyx::DibToImage(static_cast<const BYTE*>(GlobalLock(dib)), GlobalSize(dib),
                                    nullptr, image));
        // QImage counts rows from the top, so these four checks hold for both storage orders; a
        // reader that ignored the sign of the height would swap the top and bottom pairs.
        EXPECT_EQ(image.pixel(0, 0), form.topLeft);
        EXPECT_EQ(image.pixel(1, 0), form.topRight);
        EXPECT_EQ(image.pixel(0, 1), form.bottomLeft);
        EXPECT_EQ(image.pixel(1, 1), form.bottomRight);
        GlobalFree(dib);
    }
}

// A file is refused for what is wrong with it: a form not read, or damage;
// a picture cut short by even one byte is damaged.
TEST_F(DibFiles, ARefusalSaysWhetherTheFormIsUnreadOrTheFileDamaged) {
    const std::size_t before = vyx::LiveGlobalBlocks();
    const std::vector<BYTE> whole =
        FileOf({Header(2, 24, 0, 0), Rows({{0, 0, 255, 0, 255, 0}, {255, 0, 0, 255, 255, 255}})});
    std::vector<BYTE> runLength = whole;
    Put32(runLength, 30, 1);
    std::vector<BYTE> noPlanes = whole;
    Put16(noPlanes, 26, 0);
    std::vector<BYTE> rowsPastTheEnd = whole;
    // The whole file is 14 + 40 + 16 = 70 bytes, so an offset of 4000 points far outside it.
    Put32(rowsPastTheEnd, 10, 4000);
    struct Refused {
        const char* name;
        std::vector<BYTE> file;
        vyx::PictureFault fault;
    };
    std::vector<Refused> refused = {
        {"run-length rows", runLength, vyx::PictureFault::unsupported},
        {"no planes", noPlanes, vyx::PictureFault::damaged},
        {"rows past the end", rowsPastTheEnd, vyx::PictureFault::damaged},
    };
    // Cuts of 1 to 14 bytes leave 69 down to 56, so both headers (54 bytes) stay whole and just
    // the 16 bytes of rows are short. The first two cuts take away nothing but the last row's
    // padding, and that is still damage.
    for (std::size_t cut = 1; cut <= 14; ++cut)
        refused.push_back({"cut short", std::vector<BYTE>(whole.begin(), whole.end() - cut),
                           vyx::PictureFault::damaged});
    for (const Refused& r : refused) {
        SCOPED_TRACE(testing::Message() << r.name << ", " << r.file.size() << " bytes");
        CFile file;
        ASSERT_TRUE(file.Open(Write(r.file), CFile::modeRead | CFile::shareDenyWrite));
        // Starts as none, so a refusal that forgot to report its reason would fail the comparison
        // below.
        vyx::PictureFault fault = vyx::PictureFault::none;
        EXPECT_EQ(painter.ReadDIBFile(file, &fault), nullptr);
        EXPECT_EQ(fault, r.fault);
    }
    EXPECT_EQ(vyx::LiveGlobalBlocks(), before);
}

TEST(Dib, CoreHeaderUsesSixteenBitSizesAndThreeByteEntries) {
    // A 12-byte header, two entries of 3 bytes, and three rows of 4 bytes, as five 1-bit pixels
    // pad to four. GHND clears the block, so the low bytes of the 16-bit fields are all that needs
    // setting.
    HGLOBAL block = GlobalAlloc(GHND, 12 + 2 * 3 + 4 * 3);
    auto* p = static_cast<BYTE*>(GlobalLock(block));
    p[0] = 12;
    p[4] = 5, p[6] = 3, p[8] = 1, p[10] = 1; // 5 by 3, 1 bit
    EXPECT_EQ(CDibPainter::DIBWidth(p), 5);
    EXPECT_EQ(CDibPainter::DIBHeight(p), 3);
    EXPECT_EQ(CDibPainter::DIBNumColors(p), 2);
    EXPECT_EQ(CDibPainter::PaletteSize(p), 6);
    EXPECT_EQ(CDibPainter::FindDIBBits(p), p + 12 + 6);
    GlobalFree(block);
}

TEST(Dib, TrueColourPictureHasNoColourTableAndNoPalette) {
    // One 24-bit pixel takes 3 bytes, padded to 4, in two rows.
    HGLOBAL block = GlobalAlloc(GHND, 40 + 4 * 2);
    auto* p = static_cast<BYTE*>(GlobalLock(block));
    p[0] = 40, p[4] = 1, p[8] = 2, p[12] = 1, p[14] = 24;
    EXPECT_EQ(CDibPainter::DIBNumColors(p), 0);
    CDibPainter painter;
    CPalette palette;
    EXPECT_EQ(painter.CreateDIBPalette(block, &palette, FALSE), 0);
    EXPECT_EQ(painter.LoadDIBResource(0), nullptr);
    GlobalFree(block);
}

TEST(Dib, PaletteRemapAndIdentityOnATrueColourScreen) {
    TestApp();
    CDibPainter painter;
    HDIB sample = painter.LoadDIBResource(vyx::kGlyphPaletteSample);
    ASSERT_NE(sample, nullptr);
    CPalette shared;
    ASSERT_TRUE(
        painter.CreateDIBPalette(sample, &shared, TRUE)); // identity asked, not possible here
    EXPECT_EQ(painter.PaletteEntryCount(&shared), 256);
    EXPECT_FALSE(painter.MakeIdentityPalette(&shared));
    const auto& c = vyx::SharedPalette()[200];
    EXPECT_EQ(shared.GetNearestPaletteIndex(RGB(c.r, c.g, c.b)), 200u);

    // A picture whose colour table is reversed maps back onto the shared order.
    HDIB glyph = painter.LoadDIBResource(vyx::kSmallDigit0 + 7);
    auto* p = static_cast<BYTE*>(GlobalLock(glyph));
    BYTE* table = CDibPainter::DIBColorTable(p);
    BYTE* bits = CDibPainter::FindDIBBits(p);
    // Saved before the pixels are changed, to be compared after the remapping.
    const BYTE firstPixel = bits[0];
    // Reversing the table and turning each pixel v into 255 - v leaves the picture looking the
    // same: what was index 10 is now 245, whose entry holds the old colour 10. The copy is needed
    // because reversing in place would overwrite entries not yet read.
    std::vector<BYTE> reversed(1024);
    for (int i = 0; i < 256; ++i)
        std::memcpy(&reversed[static_cast<std::size_t>(i) * 4], table + (255 - i) * 4, 4);
    std::memcpy(table, reversed.data(), 1024);
    for (unsigned i = 0; i < CDibPainter::DIBRowBytes(p) * 10; ++i)
        bits[i] = static_cast<BYTE>(255 - bits[i]);
    painter.RemapDIBToPalette(glyph, &shared);
    // Remapping must change both halves: the pixels return to the shared palette's indices, and
    // the table takes on the shared colours. Red is the third byte of an entry, hence the + 2
    // below.
    EXPECT_EQ(bits[0], firstPixel);
    EXPECT_EQ(table[200 * 4 + 2], c.r);
    GlobalFree(glyph);
    GlobalFree(sample);
}

TEST(Dib, EachColourIsGivenTheFirstNearestEntryOfThePalette) {
    const auto& palette = vyx::SharedPalette();
    // A colour of the palette is its own nearest; of equal entries the first.
    for (int i = 0; i < 256; ++i) {
        const auto& c = palette[static_cast<std::size_t>(i)];
        const int found = vyx::NearestSharedIndex(c.r, c.g, c.b);
        const auto& f = palette[static_cast<std::size_t>(found)];
        // Compares colours and not indices, since the palette may hold one colour twice. Together
        // with found <= i this shows that the earliest of equal entries wins.
        EXPECT_TRUE(f.r == c.r && f.g == c.g && f.b == c.b) << i;
        EXPECT_LE(found, i);
    }
    struct Case {
        int r, g, b, entry;
    };
    // Colours just off an entry go to the same place as the entry itself: (1, 2, 1) to 0 as black
    // does, and (250, 250, 250) to 225 as white does.
    for (const Case& k : {Case{0, 0, 0, 0}, Case{255, 255, 255, 225}, Case{192, 192, 192, 7},
                          Case{51, 102, 153, 61}, Case{1, 2, 1, 0}, Case{250, 250, 250, 225},
                          Case{190, 150, 100, 232}})
        EXPECT_EQ(vyx::NearestSharedIndex(k.r, k.g, k.b), k.entry)
            << k.r << "," << k.g << "," << k.b;
}

TEST(Dib, PaintingAtOwnSizeStretchingAndByIndex) {
    TestApp();
    CDibPainter painter;
    HDIB blank = painter.LoadDIBResource(vyx::kBlankTile);
    CRecordingDC dc(96, 800, 600, false);

    // The destination is empty on purpose: with m_noStretch as the painter starts out, the picture
    // is painted at its own size and this rectangle is overwritten. It has to be set again before
    // later paints.
    CRect dest(0, 0, 0, 0), source(0, 0, 30, 30);
    EXPECT_EQ(painter.PaintDIB(&dc, &dest, blank, &source, nullptr), 30);
    EXPECT_EQ(dest, source); // the destination comes back as the source
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].device, CRect(0, 0, 30, 30));

    // From here the destination rectangle decides place and size: 60 by 60 from a 30 by 30 source
    // is a doubling, and 30 by 30 at (5, 5) is a plain move.
    painter.m_noStretch = 0;
    dest = CRect(10, 10, 70, 70);
    painter.PaintDIB(&dc, &dest, blank, &source, nullptr);
    EXPECT_EQ(dc.Records().back().device, CRect(10, 10, 70, 70)); // stretched to twice the size
    dest = CRect(5, 5, 35, 35);
    painter.PaintDIB(&dc, &dest, blank, &source, nullptr);
    EXPECT_EQ(dc.Records().back().device, CRect(5, 5, 35, 35)); // same size, at the destination

    // Drawing by index takes its colours from the palette selected into the DC.
    QImage image(30, 30, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter qp(&image);
    CDC screen;
    screen.AttachPainter(&qp);
    CPalette palette;
    // LOGPALETTE declares a single entry, so room for all 256 has to come from a larger buffer.
    // The two leading words take 4 bytes and the entries 1024, which fits in the 1032 here.
    std::vector<BYTE> block(8 + 4 * 256, 0);
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = 256;
    // With all entries the same green, the pixel checked below is green whatever index it holds,
    // and can't have come from the picture's own table.
    for (int i = 0; i < 256; ++i)
        logical->palPalEntry[i] = PALETTEENTRY{0, 200, 0, 0};
    palette.CreatePalette(logical);
    screen.SelectPalette(&palette, FALSE);
    dest = CRect(0, 0, 30, 30);
    painter.PaintDIBIndexed(&screen, &dest, blank, &source);
    qp.end();
    EXPECT_EQ(image.pixel(15, 15), qRgb(0, 200, 0));
    EXPECT_EQ(painter.PaintDIB(&dc, &dest, nullptr, &source, nullptr), 0);
    GlobalFree(blank);
}

// A picture of `bits` per pixel whose every pixel differs from its
// neighbours, in a block of its own.
HDIB PatternedPicture(int width, int height, int bits) {
    // Bits per row rounded up to whole 32-bit units: 40 pixels at 4 bits are 160 bits, (160 + 31)
    // / 32 = 5 units, 20 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    const int entries = bits <= 8 ? 1 << bits : 0;
    std::vector<BYTE> file =
        BmpFile(width, height, bits, 0, entries, stride * static_cast<std::size_t>(height));
    BYTE* rows = file.data() + 14 + 40 + entries * 4;
    for (int y = 0; y < height; ++y) {
        BYTE* row = rows + static_cast<std::size_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            // Depths other than 8 and 4 fall through to three bytes per pixel, so callers should
            // pass 4, 8 or 24. At 8 bits the value wraps at 256, but a step of 7 across or 13 down
            // still changes it.
            if (bits == 8) {
                row[x] = static_cast<BYTE>(x * 7 + y * 13);
            } else if (bits == 4) {
                const BYTE v = static_cast<BYTE>((x + 3 * y) & 15);
                // Even columns go in the high half of the byte and odd ones in the low half. The
                // OR relies on BmpFile having left the rows zero.
                row[x / 2] |= (x & 1) ? v : static_cast<BYTE>(v << 4);
            } else {
                row[x * 3] = static_cast<BYTE>(x * 5);
                row[x * 3 + 1] = static_cast<BYTE>(y * 9);
                row[x * 3 + 2] = static_cast<BYTE>((x + y) * 3);
            }
        }
    }
    const std::vector<BYTE> packed = vyx::PackedDibFromFile(file);
    HGLOBAL block = GlobalAlloc(GHND, packed.size());
    // The painter takes a global handle, so the packed bytes are copied into a block that the
    // caller must free.
    std::memcpy(GlobalLock(block), packed.data(), packed.size());
    GlobalUnlock(block);
    return block;
}

// A paint of part of a window converts and draws only the picture's pixels
// there, and they are the ones a paint of the whole window draws there.
TEST(Dib, APaintOfPartOfTheWindowDrawsThatPartAsAWholePaintDoes) {
    TestApp();
    struct Case {
        int bits;
        CRect dest, source;
        int noStretch;
        CRect updated;
    };
    // An empty destination with noStretch 1 paints at own size from the window's corner. The third
    // case moves a 20 by 15 part without scaling it. The fourth starts at column 7, the low half
    // of a byte, and the last begins at x = 45, right of the 40-pixel picture.
    const Case cases[] = {
        {8, {0, 0, 0, 0}, {0, 0, 40, 30}, 1, {3, 4, 23, 14}},     // a display over a page
        {8, {0, 0, 0, 0}, {0, 0, 40, 30}, 1, {30, 20, 60, 50}},   // past the picture's corner
        {8, {10, 6, 30, 21}, {5, 3, 25, 18}, 0, {12, 0, 18, 60}}, // a part, elsewhere
        {4, {0, 0, 0, 0}, {0, 0, 40, 30}, 1, {7, 9, 26, 13}},     // odd columns of nibbles
        {24, {4, 4, 44, 34}, {0, 0, 40, 30}, 0, {0, 0, 20, 20}},  // true colour, moved
        {8, {0, 0, 0, 0}, {0, 0, 40, 30}, 1, {45, 0, 60, 10}},    // nothing of it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bits << " bits, update (" << c.updated.left << ", "
                                        << c.updated.top << ")");
        HDIB dib = PatternedPicture(40, 30, c.bits);
        auto paint = [&](const CRect* updated, BOOL& result) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter qp(&image);
            CDC dc;
            dc.AttachPainter(&qp);
            // Without an update rectangle the paint covers the whole window and serves as the
            // reference.
            if (updated)
                dc.SetUpdateRect(*updated);
            CDibPainter painter;
            painter.m_noStretch = c.noStretch;
            // Copied because PaintDIB may rewrite the destination, and the second paint must start
            // from the same rectangles as the first.
            CRect dest = c.dest, source = c.source;
            result = painter.PaintDIB(&dc, &dest, dib, &source, nullptr);
            qp.end();
            return image;
        };
        BOOL wholeResult = 0, partResult = 0;
        const QImage whole = paint(nullptr, wholeResult);
        const QImage part = paint(&c.updated, partResult);
        // The result must not depend on how much was updated, even when no pixel of the picture
        // falls in the update.
        EXPECT_EQ(partResult, wholeResult);
        int differences = 0, drawnOutside = 0;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Inside the update the partial paint must match the whole one pixel by pixel;
                // outside it the white fill must be untouched. PtInRect leaves out the right and
                // bottom edges, so for (3, 4, 23, 14) column 22 is the last one inside.
                if (c.updated.PtInRect(CPoint(x, y)))
                    differences += part.pixel(x, y) != whole.pixel(x, y);
                else
                    drawnOutside += part.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        EXPECT_EQ(differences, 0);
        EXPECT_EQ(drawnOutside, 0);
        GlobalFree(dib);
    }
}

TEST(Dib, EveryNumberedPictureHasTheSizeItsUsersExpect) {
    TestApp();
    struct Size {
        UINT id;
        int width;
        int height;
    };
    const Size sizes[] = {
        {438, 27, 27}, {456, 24, 24}, {457, 24, 24},  {458, 10, 10},  {467, 10, 10}, {489, 24, 24},
        {490, 24, 24}, {491, 24, 24}, {493, 138, 26}, {495, 138, 26}, {507, 30, 30}, {541, 16, 16},
        {550, 16, 16}, {589, 10, 10}, {591, 16, 16},  {598, 16, 16},  {611, 75, 94}, {626, 10, 10},
        {680, 14, 14}, {681, 14, 14}, {687, 64, 64}};
    CDibPainter painter;
    for (const Size& s : sizes) {
        HDIB dib = painter.LoadDIBResource(s.id);
        ASSERT_NE(dib, nullptr) << s.id;
        EXPECT_EQ(CDibPainter::DIBWidth(GlobalLock(dib)), s.width) << s.id;
        EXPECT_EQ(CDibPainter::DIBHeight(GlobalLock(dib)), s.height) << s.id;
        EXPECT_EQ(CDibPainter::DIBNumColors(GlobalLock(dib)), 256) << s.id;
        GlobalFree(dib);
    }
    EXPECT_FALSE(vyx::CursorResourceImage(161).isNull());
    EXPECT_FALSE(vyx::CursorResourceImage(178).isNull());
    // A number with no cursor gives a null image instead of failing.
    EXPECT_TRUE(vyx::CursorResourceImage(179).isNull());
}

} // namespace
