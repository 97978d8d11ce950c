// Damaged and hostile map files: each is refused with the format message,
// every object read before the fault is deleted exactly once, and nothing
// is made from a size the file declares.

#include "map_fixtures.h"

#include "maps/map_tiles.h"
#include "platform/testing/scripted_message_boxes.h"

#include <gtest/gtest.h>

using maptest::Bytes;

namespace {

// A map object of the tests' own that counts its makings and deletions; its
// stream is one 4-byte value.
class CCountedMark : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    CCountedMark() { ++made; }
    ~CCountedMark() override { ++deleted; }
    void Serialize(CArchive& ar) override {
        if (ar.IsStoring())
            ar << m_nValue;
        else
            ar >> m_nValue;
    }
    int m_nValue = 0;
    static inline int made = 0;
    static inline int deleted = 0;
};
const CRuntimeClass CCountedMark::runtimeClass =
    CRuntimeClass::Serial<CCountedMark>("CCountedMark", 1, &CMapObject::runtimeClass);

class HostileMapTest : public ::testing::Test {
protected:
    void SetUp() override { CCountedMark::made = CCountedMark::deleted = 0; }
    BOOL Open(CCartolinDoc& doc, const std::vector<BYTE>& bytes) {
        const auto path = folders.File("hostile.map");
        maptest::WriteAll(path, bytes);
        return doc.OnOpenDocument(path.string().c_str());
    }
    maptest::MapFolders folders;
};

// The head of a map and the centre list that starts with two counted marks
// (object indexes 2 and 3 of the file), then `rest` as the list's third
// entry, then nine empty lists.
std::vector<BYTE> CentreListWith(const Bytes& third) {
    Bytes file = maptest::MapHead();
    file.u16(3).newClass(1, "CCountedMark").u32(7).u16(0x8001).u32(8).append(third);
    for (int list = 0; list < 9; ++list)
        file.u16(0);
    return file.data;
}

Bytes StrokeStream(int type) {
    Bytes b;
    return b.u32(type).rect(0, 0, 10, 10).u16(1).u32(0).u32(0).u16(1).u32(5).u32(5);
}

TEST_F(HostileMapTest, ListsThatDoNotOwnTheirObjectsOnceAreRefused) {
    Bytes twice; // the first mark again
    twice.u16(0x0002);
    Bytes null;
    null.u16(0x0000);
    Bytes strokeSaysTile;
    strokeSaysTile.newClass(1, "CStroke").append(StrokeStream(kTypeTile));
    Bytes polygonSaysStroke;
    polygonSaysStroke.newClass(1, "CPolyRgn").append(StrokeStream(kTypeStroke)).u32(1).u32(0);
    Bytes tileSaysStroke;
    tileSaysStroke.newClass(2, "CPic").append(maptest::TileStream(0, "", '.'));
    tileSaysStroke.data.resize(tileSaysStroke.data.size() - 4);
    tileSaysStroke.u32(kTypeStroke);
    Bytes pieceSaysLine;
    pieceSaysLine.newClass(2, "CRivRoad").u32(20).rect(0, 0, 20, 20).u32(kTypeLine);
    Bytes endlessStroke; // a point count that the bytes left cannot hold
    endlessStroke.newClass(1, "CStroke").u32(kTypeStroke).rect(0, 0, 10, 10).u16(1).u32(0).u32(0);
    endlessStroke.u16(0xFFFF).u32(100000000).u32(5).u32(5);
    Bytes foreign; // an archived class of the platform's, not a map object
    foreign.newClass(1, "CStringArray").u16(0);

    // A mark of the centre list named again in the west list.
    Bytes otherList = maptest::MapHead();
    otherList.u16(1).newClass(1, "CCountedMark").u32(7).u16(1).u16(0x0002);
    for (int list = 0; list < 8; ++list)
        otherList.u16(0);

    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    const Case cases[] = {
        {"object listed twice", CentreListWith(twice)},
        {"object listed in two lists", otherList.data},
        {"null entry", CentreListWith(null)},
        {"stroke with a tile's type", CentreListWith(strokeSaysTile)},
        {"polygon with a stroke's type", CentreListWith(polygonSaysStroke)},
        {"tile with a stroke's type", CentreListWith(tileSaysStroke)},
        {"piece with a line's type", CentreListWith(pieceSaysLine)},
        {"stroke with more points than bytes", CentreListWith(endlessStroke)},
        {"object of no map class", CentreListWith(foreign)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CCountedMark::made = CCountedMark::deleted = 0;
        {
            ScriptedMessageBoxes boxes;
            boxes.ExpectContaining(CDocument::kUnexpectedFormat);
            CCartolinDoc doc;
            EXPECT_FALSE(Open(doc, c.bytes));
            for (int s = 0; s < kSectionCount; ++s)
                EXPECT_TRUE(doc.SectionList(s)->IsEmpty()) << s;
        }
        EXPECT_GE(CCountedMark::made, 1);
        EXPECT_EQ(CCountedMark::deleted, CCountedMark::made);
    }
}

TEST_F(HostileMapTest, TheSameMarksInTheirOwnPlacesOpenAndGoWithTheMap) {
    Bytes third;
    third.u16(0x8001).u32(9);
    {
        CCartolinDoc doc;
        ASSERT_TRUE(Open(doc, CentreListWith(third)));
        EXPECT_EQ(doc.m_listC.GetCount(), 3);
    }
    EXPECT_EQ(CCountedMark::made, 3);
    EXPECT_EQ(CCountedMark::deleted, 3);
}

// Found by a fuzzer: a tile named twice by reference, among objects whose
// streams overlap; it used to be deleted twice before any window showed.
TEST_F(HostileMapTest, TheFileThatCrashedTheProgramIsRefused) {
    Bytes file;
    for (int byte :
         {0xee, 0x02, 0x00, 0x00, 0xe8, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x0b, 0x00, 0x00,
          0x1c, 0x00, 0xff, 0xff, 0x02, 0x00, 0x04, 0x00, 0x43, 0x50, 0x69, 0x63, 0x15, 0x00, 0x00,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x7a, 0x03, 0x03, 0x00, 0x00, 0x00, 0xff, 0x02, 0x00, 0x46,
          0x00, 0x00, 0x00, 0x00, 0x6d, 0x61, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7a, 0x03,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x7a, 0x03, 0x00, 0x00, 0x00, 0xff, 0x02, 0x00})
        file.u8(byte);
    ASSERT_EQ(file.data.size(), 105u);
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining(CDocument::kUnexpectedFormat);
    CCartolinDoc doc;
    EXPECT_FALSE(Open(doc, file.data));
    EXPECT_TRUE(doc.m_listC.IsEmpty());
}

TEST_F(HostileMapTest, OnlyTheEditorsMapSizeOpens) {
    const CSize sizes[] = {{0, 0},         {-750, 1000},   {750, -1000},
                           {100000, 1000}, {30000, 30000}, {750, 999}};
    for (const CSize& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
        Bytes file;
        file.u32(size.cx).u32(size.cy).str("");
        for (int i = 0; i < 9; ++i)
            file.u32(0);
        file.u16(1).newClass(1, "CCountedMark").u32(7);
        for (int list = 0; list < 9; ++list)
            file.u16(0);
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining(CDocument::kUnexpectedFormat);
        CCartolinDoc doc;
        EXPECT_FALSE(Open(doc, file.data));
        // Refused at the size: no object of the file was made.
        EXPECT_EQ(CCountedMark::made, 0);
    }
}

TEST_F(HostileMapTest, OlderClassesAreMapObjectsThatSaveBackAsTheyCame) {
    Bytes file = maptest::MapHead();
    file.u16(2).newClass(1, "CMapSymbol").rect(1, 2, 3, 4).u32(5).u32(6).u32(7);
    file.newClass(1, "CMapContour").u32(1).u32(2).u32(3).u32(4);
    for (int list = 0; list < 9; ++list)
        file.u16(0);
    CCartolinDoc doc;
    ASSERT_TRUE(Open(doc, file.data));
    ASSERT_EQ(doc.m_listC.GetCount(), 2);
    // The views dispatch on the type code: these have none.
    for (POSITION p = doc.m_listC.GetHeadPosition(); p;)
        EXPECT_EQ(static_cast<CMapObject*>(doc.m_listC.GetNext(p))->m_nType, 0);
    const auto saved = folders.File("again.map");
    ASSERT_TRUE(doc.OnSaveDocument(saved.string().c_str()));
    EXPECT_EQ(maptest::ReadAll(saved), file.data);
}

} // namespace
