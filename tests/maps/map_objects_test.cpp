// Object streams of the drawn objects and labels, and their drawing.

#include "map_fixtures.h"

#include "maps/map_tiles.h"
#include "platform/core/file.h"
#include "platform/testing/recording_dc.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The object stream of `object` (without class tag).
template <class T> std::vector<BYTE> StreamOf(T& object) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        object.Serialize(ar);
        // The archive buffers what it is given, so it is closed, which flushes it, before the
        // bytes are taken from the file.
        ar.Close();
    }
    return file.Bytes();
}

// Reads `object` from `bytes`, as part of `map` when one is given.
template <class T>
void ReadInto(T& object, const std::vector<BYTE>& bytes, CDocument* map = nullptr) {
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    // Set before Serialize runs, because a river or road piece hands its picture to this document
    // while it is being read.
    ar.m_pDocument = map;
    object.Serialize(ar);
}

TEST(MapObjects, StrokeStream) {
    CStroke stroke(300, RGB(1, 2, 3), PS_DOT);
    stroke.m_pointArray = {CPoint(10, 40), CPoint(30, 20), CPoint(5, 5)};
    // The points were assigned directly, so the bounding rectangle has to be worked out here
    // before the stroke is written: x runs from 5 to 30 and y from 40 down to 5.
    stroke.FinishStroke();
    const auto bytes = StreamOf(stroke);
    // 4 for the type, 16 for the rectangle, 2 for the width, 4 each for colour and style, 2 for
    // the point count and 3 x 8 for the points make 56.
    EXPECT_EQ(bytes.size(), 56u);
    maptest::Bytes want;
    // RGB keeps red in the lowest byte, so RGB(1, 2, 3) is the number 0x030201.
    want.u32(888).rect(5, 40, 30, 5).u16(300).u32(0x030201).u32(PS_DOT).u16(3);
    want.u32(10).u32(40).u32(30).u32(20).u32(5).u32(5);
    EXPECT_EQ(bytes, want.data);

    CStroke back;
    ReadInto(back, bytes);
    EXPECT_EQ(back.m_nPenWidth, 300);
    EXPECT_EQ(back.m_pointArray.size(), 3u);
    EXPECT_EQ(back.m_rectBounding, CRect(5, 40, 30, 5));
}

TEST(MapObjects, FinishStrokeKeepsTopAsTheGreatestY) {
    CStroke stroke(1, 0);
    stroke.m_pointArray = {CPoint(10, 40), CPoint(30, 20)};
    stroke.FinishStroke();
    EXPECT_EQ(stroke.m_rectBounding, CRect(10, 40, 30, 20));
    stroke.m_pointArray.clear();
    stroke.FinishStroke();
    EXPECT_TRUE(stroke.m_rectBounding.IsRectEmpty());
}

TEST(MapObjects, LineAndEllipseStreamsAreTwentyEightBytes) {
    CMapLine line(1, 2, 3, 4, 5, RGB(9, 0, 0), PS_SOLID);
    CMapCircle circle(1, 2, 3, 4, 5, RGB(9, 0, 0), PS_DOT);
    maptest::Bytes want;
    // Seven values of four bytes each; all of them differ, so two fields written in the wrong
    // order would show.
    want.u32(1).u32(2).u32(3).u32(4).u32(5).u32(9).u32(PS_SOLID);
    EXPECT_EQ(StreamOf(line), want.data);
    EXPECT_EQ(StreamOf(circle).size(), 28u);
    CMapCircle back;
    ReadInto(back, StreamOf(circle));
    EXPECT_EQ(back.m_nType, 894);
    EXPECT_EQ(back.m_nPenStyle, PS_DOT);
    EXPECT_EQ(back.m_ptCorner2, CPoint(3, 4));
}

TEST(MapObjects, PolygonReadsWithItsBrushAndPaintsOnlyItsPoints) {
    CPolyRgn polygon(RGB(0, 128, 0));
    polygon.m_pointArray = {CPoint(0, 0), CPoint(10, 0), CPoint(10, 10), CPoint(0, 10)};
    // The count is a field apart from the array and is set by hand here to agree with it.
    polygon.m_nPoints = 4;
    CPolyRgn back;
    ReadInto(back, StreamOf(polygon));
    EXPECT_EQ(back.m_nType, 891);
    // The object read into was built without a colour, so a valid brush of this colour can only
    // come from reading the stream.
    EXPECT_TRUE(back.m_brush.m_valid);
    EXPECT_EQ(back.m_brush.m_color, RGB(0, 128, 0));

    // A stored count above the points is cut to them.
    back.m_nPoints = 1000;
    CRecordingDC dc;
    EXPECT_TRUE(back.Draw(&dc, kDrawPolygons));
    ASSERT_EQ(dc.Records().size(), 1u);
    EXPECT_EQ(dc.Records()[0].kind, DCRecord::Polygon);
    EXPECT_EQ(dc.Records()[0].points.size(), 4u);
}

TEST(MapObjects, StrokeDrawsOnlyInTheViewsModes) {
    CStroke stroke(2, 0);
    stroke.m_pointArray = {CPoint(0, 0), CPoint(5, 5), CPoint(9, 1)};
    CRecordingDC dc;
    stroke.Draw(&dc, 3);
    EXPECT_TRUE(dc.Records().empty());
    // The recorder was still empty after mode 3, so both records belong to this call; three points
    // span two segments.
    stroke.Draw(&dc, kDrawShapes);
    EXPECT_EQ(dc.Records().size(), 2u);
}

TEST(MapObjects, TextLabelStreamAndFont) {
    TestApp();
    CMapText text(40, 50, "Saltmere", RGB(0, 0, 255), "Saltmere Keep.map", 40, 50, 120, 70,
                  "Times New Roman", 18, 700, TRUE, FALSE, FALSE);
    // A negative height asks for the size of the characters rather than of the whole line cell.
    EXPECT_EQ(text.m_logFont.lfHeight, -18);
    EXPECT_EQ(text.m_logFont.lfPitchAndFamily, FF_ROMAN);
    // Each string takes a length byte plus its letters: 1 + 8 for the text and 1 + 17 for the
    // link.
    const auto bytes = StreamOf(text);
    // height, 60-byte font, position, text, colour, link, rectangle
    EXPECT_EQ(bytes.size(), 4u + 60 + 8 + 9 + 4 + 18 + 16);
    // The face name lies 28 bytes into the font, after five 4-byte numbers and eight single bytes,
    // and the font itself follows the 4-byte height.
    EXPECT_EQ(std::string(bytes.begin() + 4 + 28, bytes.begin() + 4 + 28 + 15), "Times New Roman");

    CMapText back;
    ReadInto(back, bytes);
    EXPECT_EQ(back.m_strLink, "Saltmere Keep.map");
    EXPECT_EQ(back.m_logFont.lfWeight, 700);
    EXPECT_EQ(StreamOf(back), bytes);
    CRecordingDC dc;
    back.Draw(&dc, kDrawShapes);
    ASSERT_EQ(dc.Texts().size(), 1u);
    EXPECT_EQ(dc.Texts()[0], "Saltmere");
}

TEST(MapObjects, FaceNameWithoutEndIsCutAtItsThirtyTwoBytes) {
    CMapEncounter label(1, 2, "", 0, 0, 0, 10, 10, "Arial", 12, 400, FALSE, FALSE, FALSE, "B",
                        "Goblin Ambush");
    auto bytes = StreamOf(label);
    // Fills the whole face name field, so no terminating zero is left in it.
    std::memset(bytes.data() + 4 + 28, 'X', 32);
    CMapEncounter back;
    ReadInto(back, bytes);
    EXPECT_EQ(back.m_strEncounter, "Goblin Ambush");
    // 31 letters and the terminating zero fill the 32-byte field.
    EXPECT_EQ(std::strlen(back.m_font.m_font.lfFaceName), 31u);
    // The stored bytes stay as they were.
    EXPECT_EQ(StreamOf(back), bytes);
}

TEST(MapObjects, RiverAndRoadPiecesTakeTheirPictureFromTheKind) {
    maptest::MapFolders folders;
    folders.AddTile("river.BMP");
    folders.AddTile("road.BMP");
    CCartolinDoc map;
    for (int kind : {18, 19, 34, 35}) {
        // The name "x" and the null picture are placeholders: 19 and 34 must come back as river,
        // 18 and 35 as road, whatever name was given.
        CRivRoad piece("x", kind, 0, 0, 50, 50, nullptr, 895);
        CRivRoad back;
        ReadInto(back, StreamOf(piece), &map);
        EXPECT_EQ(back.m_strPicture, kind == 19 || kind == 34 ? "river.bmp" : "road.bmp") << kind;
        EXPECT_TRUE(map.OwnsPicture(back.m_hDIB)) << kind;
    }
    // Outside a map a piece keeps no picture: none would be freed.
    CRivRoad piece("x", 18, 0, 0, 50, 50, nullptr, 895);
    CRivRoad alone;
    ReadInto(alone, StreamOf(piece));
    EXPECT_EQ(alone.m_hDIB, nullptr);
}

} // namespace
