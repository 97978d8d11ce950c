// The .map file: a new map's bytes, round trips, schemas, the code rules
// and the failures of reading.

#include "map_fixtures.h"

#include "maps/map_tiles.h"
#include "platform/core/paths.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>

using maptest::Bytes;

namespace {

// Google Test builds a new fixture for each test, so `folders` is set up anew each time. Save and
// Open trade a map for its bytes, which lets a test build a file by hand or compare a saved one
// whole.
class MapFileTest : public ::testing::Test {
protected:
    std::vector<BYTE> Save(CCartolinDoc& doc, const std::string& name = "saved.map") {
        const auto path = folders.File(name);
        EXPECT_TRUE(doc.OnSaveDocument(path.string().c_str()));
        return maptest::ReadAll(path);
    }
    // The result goes back unchecked because some tests want the open to fail. Each call writes
    // over opened.map, so one test can open several maps in turn.
    BOOL Open(CCartolinDoc& doc, const std::vector<BYTE>& bytes) {
        const auto path = folders.File("opened.map");
        maptest::WriteAll(path, bytes);
        return doc.OnOpenDocument(path.string().c_str());
    }
    maptest::MapFolders folders;
};

std::vector<CObject*> Objects(const CObList& list) {
    std::vector<CObject*> objects;
    // GetNext returns the object at p and moves p on, to null after the tail, which ends the loop.
    // The vector holds the list's own pointers, so they are good only while the map keeps the
    // objects.
    for (POSITION p = list.GetHeadPosition(); p;)
        objects.push_back(list.GetNext(p));
    return objects;
}

TEST_F(MapFileTest, NewMapHasThreeHundredEmptyCentreCells) {
    CCartolinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    auto cells = Objects(doc.m_listC);
    ASSERT_EQ(cells.size(), 300u);
    auto* first = dynamic_cast<CPic*>(cells.front());
    auto* last = dynamic_cast<CPic*>(cells.back());
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->m_rect, CRect(21, 21, 70, 70));
    // Cell 299 is row 299 / 15 = 19, column 14. Cells lie 50 apart starting at 21, so left is 21 +
    // 14 * 50 = 721 and top is 21 + 19 * 50 = 971; each side is 49 long.
    EXPECT_EQ(last->m_rect, CRect(721, 971, 770, 1020));
    EXPECT_EQ(last->m_nCell, 299);
    EXPECT_EQ(last->m_nRow, 19);
    EXPECT_EQ(first->m_cCode, '.');
    EXPECT_TRUE(first->m_strFile.IsEmpty());
    EXPECT_EQ(doc.m_pCurList, &doc.m_listC);
    for (int s = 0; s < 9; ++s) {
        EXPECT_TRUE(s == kC || doc.SectionList(s)->IsEmpty()) << s;
    }
}

TEST_F(MapFileTest, NewMapBytes) {
    CCartolinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    const auto bytes = Save(doc);

    Bytes expected = maptest::MapHead();
    // The expected bytes follow MFC's archive format: a 16-bit count, then for the first object a
    // new-class tag with the schema and the class name.
    expected.u16(300).newClass(2, "CPic");
    for (int cell = 0; cell < 300; ++cell) {
        // Later objects of a class carry only a tag of 0x8000 plus the class's index in the
        // archive. CPic was the first thing stored, so its tag is 0x8001.
        if (cell > 0)
            expected.u16(0x8001);
        Bytes tile;
        const CRect r = CCartolinDoc::CellRect(cell);
        tile.rect(r.left, r.top, r.right, r.bottom).u32(0).str("").u32(0).u32(0).u8('.');
        tile.u32(cell).u32(cell / 15).u32(0).u32(890);
        expected.append(tile);
    }
    for (int list = 0; list < 9; ++list)
        expected.u16(0);
    EXPECT_EQ(bytes, expected.data);

    // The centre list's head, as a reader of the file sees it.
    const std::vector<BYTE> head(bytes.begin() + 45, bytes.begin() + 45 + 28);
    // This is 300 as 0x2C 0x01, the new-class tag 0xFFFF, schema 2, name length 4, the name, then
    // the first cell's rect in 32-bit numbers, low byte first: 0x15 is 21 and 0x46 is 70. Together
    // 2 + 2 + 2 + 2 + 4 + 16 = 28 bytes.
    const std::vector<BYTE> want = {0x2C, 0x01, 0xFF, 0xFF, 0x02, 0x00, 0x04, 0x00, 'C', 'P',
                                    'i',  'c',  0x15, 0,    0,    0,    0x15, 0,    0,   0,
                                    0x46, 0,    0,    0,    0x46, 0,    0,    0};
    EXPECT_EQ(head, want);
}

TEST_F(MapFileTest, SavedMapReadsBackToTheSameBytes) {
    CCartolinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_strNotes = "North road washed out.";
    doc.m_nLevel = 2;
    doc.NewSectionGrid(kN);
    doc.m_bSectionMade[kN] = 1;
    // NewSectionGrid left the north section current, so the stroke joins its 300 cells; hence the
    // count of 301 below.
    doc.AddStroke()->m_pointArray = {CPoint(1, 2), CPoint(3, 4)};
    const auto first = Save(doc);

    CCartolinDoc reread;
    ASSERT_TRUE(Open(reread, first));
    EXPECT_EQ(reread.m_strNotes, "North road washed out.");
    EXPECT_EQ(reread.m_nLevel, 2);
    EXPECT_EQ(reread.m_bSectionMade[kN], 1);
    EXPECT_EQ(reread.m_bSectionMade[kC], 1);
    EXPECT_EQ(reread.m_listN.GetCount(), 301);
    // The current section is not restored: the map was saved while on the north one and opens on
    // the centre.
    EXPECT_EQ(reread.m_pCurList, &reread.m_listC);
    EXPECT_EQ(Save(reread, "again.map"), first);

    // The north flag is the second stored flag, after size, notes and the first flag.
    EXPECT_EQ(first[8 + 1 + 22 + 4], 1);
}

// Save writes over the map's own file only while it holds the bytes this
// map read from it or wrote into it last: a touch or a change of mode lets
// it save; another program's map is refused with why, written over by
// nothing, and the map keeps its changes for Save As.
TEST_F(MapFileTest, SaveWritesOverItsFileOnlyWhileItHoldsWhatThisMapReadOrWrote) {
    namespace fs = std::filesystem;
    const fs::path path = folders.File("mine.map");
    const CString name = vyx::ProgramPath(path);
    auto saveNotes = [](CCartolinDoc& doc, const char* notes, const CString& where) {
        doc.m_strNotes = notes;
        doc.SetModifiedFlag();
        return doc.OnSaveDocument(where);
    };
    auto notesIn = [](const CString& where) {
        CCartolinDoc read;
        EXPECT_TRUE(read.OnOpenDocument(where));
        return read.m_strNotes;
    };
    // Another program's save: a map of its own, saved over the file.
    auto anotherSaves = [&](const char* notes) {
        CCartolinDoc another;
        return another.OnNewDocument() && saveNotes(another, notes, name);
    };

    // Opened here, then saved by another program, or saved here, then.
    for (const bool savedHere : {false, true}) {
        SCOPED_TRACE(savedHere ? "saved here" : "opened here");
        ASSERT_TRUE(anotherSaves("first"));
        CCartolinDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(name));
        // The time moves 5 seconds on and the permissions are set again unchanged, while the bytes
        // stay the same. In the second turn the save just below must still go through.
        fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(5));
        fs::permissions(path, fs::status(path).permissions());
        if (savedHere) {
            ASSERT_TRUE(saveNotes(doc, "mine", name));
            EXPECT_EQ(notesIn(name), "mine");
        }
        // In the second turn the bytes this replaces are those doc wrote, no longer those it
        // opened, so the two turns cover both halves of the rule.
        ASSERT_TRUE(anotherSaves("another program's"));

        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("was changed by another program since this map was");
        EXPECT_FALSE(saveNotes(doc, "mine again", name));
        EXPECT_EQ(boxes.Pending(), 0u);
        EXPECT_EQ(notesIn(name), "another program's");
        EXPECT_TRUE(doc.IsModified());
        const CString kept = vyx::ProgramPath(folders.File("kept.map"));
        EXPECT_TRUE(doc.OnSaveDocument(kept));
        EXPECT_EQ(notesIn(kept), "mine again");
    }
}

// A custom tile in an installed folder of any name, under a name of any
// kind, is saved with the map and drawn again when the map is opened.
TEST_F(MapFileTest, ACustomTileOfAnyNameInAFolderOfAnyNameReadsBack) {
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        TempFolder home("map-names");
        // One name serves for the folder, the tile and the map file, so each kind of name goes
        // through the install path, the stored tile name and the save path.
        const std::filesystem::path install = home / name / "Install";
        std::filesystem::create_directories(install / "Map" / "CusIcons");
        maptest::WriteAll(install / "Map" / "CusIcons" / (name + ".bmp"),
                          vyx::BmpFileFromPackedDib(
                              vyx::PackedDibFromIndices(50, 50, std::vector<BYTE>(2500, 7))));
        CMapFolders::SetInstall(vyx::ProgramPath(install));
        ScriptedMessageBoxes boxes; // no picture is missing
        CCartolinDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        auto* tile = dynamic_cast<CPic*>(doc.m_listC.GetHead());
        ASSERT_NE(tile, nullptr);
        tile->m_bCustom = 1;
        tile->m_strFile = vyx::ProgramPath(name + ".bmp");
        const CString saved = vyx::ProgramPath(home / name / (name + ".map"));
        ASSERT_TRUE(doc.OnSaveDocument(saved)) << kind;
        CCartolinDoc reread;
        ASSERT_TRUE(reread.OnOpenDocument(saved)) << kind;
        auto* back = dynamic_cast<CPic*>(reread.m_listC.GetHead());
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->m_strFile, vyx::ProgramPath(name + ".bmp")) << kind;
        EXPECT_NE(back->m_hDIB, nullptr) << kind;
        // Google Test evaluates the streamed text only when the check fails, so History()[0] is
        // not reached while the history is empty.
        EXPECT_TRUE(boxes.History().empty()) << kind << ": " << boxes.History()[0].text;
    }
    CMapFolders::SetInstall((folders.File("Install")).string().c_str());
}

// The bytes a map holds for a tile's name: Windows-1252 for the code page's
// letters, 0x81 and three decimal digits for each other byte of the name as
// it is on disk; a tile gone since names its file as the user reads it.
TEST_F(MapFileTest, ATileNameIsStoredInItsWrittenDownFormAndNamedAsTheUserReadsIt) {
    // The literals are split after \x81 because a hex escape takes in any hex digits that follow.
    // The bytes 0xD0 0x91 are stored as 0x81 208 0x81 145. In the third name a lone 0xF6 is not
    // UTF-8, so it is stored as 246, while the ö written as 0xC3 0xB6 in the first name becomes
    // the single byte 0xF6.
    const struct {
        std::string onDisk;
        std::string stored;
    } cases[] = {
        {"Drachen-K\xC3\xB6nigin.bmp", "Drachen-K\xF6nigin.bmp"},
        {"\xD0\x91\xD0\xB0.bmp", "\x81"
                                 "208\x81"
                                 "145\x81"
                                 "208\x81"
                                 "176.bmp"},
        {"Kr\xF6te \xFF.bmp", "Kr\x81"
                              "246te \x81"
                              "255.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const std::filesystem::path tile = folders.CustomIcons() / c.onDisk;
        maptest::WriteAll(tile, vyx::BmpFileFromPackedDib(
                                    vyx::PackedDibFromIndices(50, 50, std::vector<BYTE>(2500, 7))));
        CCartolinDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        auto* cell = dynamic_cast<CPic*>(doc.m_listC.GetHead());
        ASSERT_NE(cell, nullptr);
        cell->m_bCustom = 1;
        cell->m_strFile = vyx::ProgramPath(c.onDisk);
        const std::vector<BYTE> saved = Save(doc);
        const std::string held(saved.begin(), saved.end());
        // The length byte is searched for together with the name, so a longer stored name that
        // merely contains the expected one does not pass. For the second case it is 4 * 4 + 4 =
        // 20.
        EXPECT_NE(held.find(static_cast<char>(c.stored.size()) + c.stored), std::string::npos);

        std::filesystem::remove(tile);
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining(" not found.");
        CCartolinDoc reread;
        ASSERT_TRUE(Open(reread, saved));
        ASSERT_EQ(boxes.History().size(), 1u);
        EXPECT_EQ(Utf8FromCp1252(boxes.History()[0].text.str()), c.onDisk + " not found.");
    }
}

TEST_F(MapFileTest, SectionNumbersOutsideTheMap) {
    CCartolinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SelectSection(kE);
    doc.SelectSection(9);
    EXPECT_EQ(doc.m_pCurList, &doc.m_listE);
    // Sections run from 0 to 8. SelectSection ignores 9 and stays on the east, but NewSectionGrid
    // falls back to the centre and adds its 300 cells to the 300 already there instead of
    // replacing them.
    doc.NewSectionGrid(9);
    EXPECT_EQ(doc.m_pCurList, &doc.m_listC);
    EXPECT_EQ(doc.m_listC.GetCount(), 600);
}

TEST_F(MapFileTest, NewMapTakesTheLevelOfTheProfile) {
    CartolinProfile().WriteProfileString("Level", "Level", "2");
    CCartolinDoc doc;
    // The profile changes between the constructor and OnNewDocument, so a level of 2 shows that it
    // is read when the map is constructed.
    CartolinProfile().WriteProfileString("Level", "Level", "0");
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.m_nLevel, 2);
}

TEST_F(MapFileTest, OlderSchemasOfTilesLabelsAndPiecesRead) {
    folders.AddTile("hills.BMP");
    folders.AddTile("road.bmp");
    Bytes label;
    label.u32(18);
    // These fields have the layout of a Windows LOGFONTA: seven 32-bit values and 32 bytes of face
    // name, 60 bytes in all, with the height -18 first and the weight 400 fifth.
    label.u32(-18).u32(0).u32(0).u32(0).u32(400).u32(0).u32(0).raw(std::string(32, '\0'));
    label.u32(100).u32(120).str("Inn").u32(0).rect(90, 110, 140, 140).str("A");
    Bytes piece;
    // The name stored in a schema 1 piece is not kept: the road reads back as road.bmp, which is
    // why that tile is put in the folder above.
    piece.str("anything.bmp").u32(35).rect(20, 20, 70, 70).u32(896);

    Bytes file = maptest::MapHead();
    file.u16(3).newClass(1, "CPic").append(maptest::TileStream(0, "hills.BMP", 'a', 1));
    file.newClass(1, "CMapEncounter").append(label);
    file.newClass(1, "CRivRoad").append(piece);
    for (int list = 0; list < 9; ++list)
        file.u16(0);

    CCartolinDoc doc;
    ASSERT_TRUE(Open(doc, file.data));
    auto objects = Objects(doc.m_listC);
    ASSERT_EQ(objects.size(), 3u);
    auto* tile = dynamic_cast<CPic*>(objects[0]);
    auto* encounter = dynamic_cast<CMapEncounter*>(objects[1]);
    auto* road = dynamic_cast<CRivRoad*>(objects[2]);
    ASSERT_TRUE(tile && encounter && road);
    EXPECT_EQ(tile->m_nQuarterTurns, 0);
    EXPECT_EQ(tile->m_cCode, 'A');
    EXPECT_NE(tile->m_hDIB, nullptr);
    EXPECT_EQ(tile->m_nType, 890);
    EXPECT_EQ(encounter->m_strText, "A");
    EXPECT_TRUE(encounter->m_strEncounter.IsEmpty());
    EXPECT_EQ(road->m_strPicture, "road.bmp");
    EXPECT_EQ(road->m_nType, 896);
    EXPECT_NE(road->m_hDIB, nullptr);
}

TEST_F(MapFileTest, BadFilesFailTheOpen) {
    Bytes good = maptest::MapHead();
    good.u16(1).newClass(1, "CMapLine").rect(1, 2, 3, 4).u32(1).u32(0).u32(0);
    for (int list = 0; list < 9; ++list)
        good.u16(0);

    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
    };
    Bytes wrongSchema = maptest::MapHead();
    wrongSchema.u16(1).newClass(2, "CMapLine").rect(1, 2, 3, 4).u32(1).u32(0).u32(0);
    Bytes newerTile = maptest::MapHead();
    newerTile.u16(1).newClass(3, "CPic").append(maptest::TileStream(0, "", '.'));
    Bytes unknown = maptest::MapHead();
    unknown.u16(1).newClass(1, "CMapMarker").u32(0);
    // The nine empty counts take 18 bytes, so cutting 5 leaves six whole and half of a seventh.
    // The line object comes before the cut, and the failed open must still leave the lists empty.
    std::vector<BYTE> truncated(good.data.begin(), good.data.end() - 5);
    const Case cases[] = {{"wrong schema", wrongSchema.data},
                          {"newer tile schema", newerTile.data},
                          {"unknown class", unknown.data},
                          {"truncated", truncated}};

    CCartolinDoc control;
    ASSERT_TRUE(Open(control, good.data));
    for (const Case& c : cases) {
        ScriptedMessageBoxes boxes;
        boxes.ExpectContaining("");
        CCartolinDoc doc;
        EXPECT_FALSE(Open(doc, c.bytes)) << c.what;
        for (int s = 0; s < 9; ++s) {
            EXPECT_TRUE(doc.SectionList(s)->IsEmpty()) << c.what;
        }
    }
}

TEST_F(MapFileTest, CodesReadFromFiles) {
    struct Case {
        int stored;
        const char* file;
        char read;
    };
    // In these cases lower-case codes and signs lose 0x20, so 'a' becomes 'A' and '~' (0x7E)
    // becomes '^' (0x5E), but b, f and p are kept. A known file name outranks the stored code and
    // is matched by case: bed.BMP gives a backslash, Bed.BMP leaves 'R'.
    const Case cases[] = {
        {'b', "", 'b'},
        {'f', "", 'f'},
        {'p', "", 'p'},
        {'a', "", 'A'},
        {'z', "", 'Z'},
        {'~', "", '^'},
        {'{', "", '['},
        {'R', "", 'R'},
        {0x85, "", char(0x85)},
        {'R', "bed.BMP", '\\'},
        {'.', "firplac2.BMP", '^'},
        {'.', "curtain.BMP", ']'},
        {'.', "stairs2.BMP", '['},
        {'R', "Bed.BMP", 'R'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPic::ReadCode(static_cast<char>(c.stored), c.file), c.read)
            << c.stored << " " << c.file;
}

// Each missing picture is told of once, however many tiles name it.
TEST_F(MapFileTest, MissingPicturesAreReportedOncePerFileAndTheRestReads) {
    folders.AddTile("hills.BMP");
    Bytes file = maptest::MapHead("notes");
    file.u16(6).newClass(2, "CPic").append(maptest::TileStream(0, "lost.BMP", 'R'));
    file.u16(0x8001).append(maptest::TileStream(1, "lost.BMP", '.'));
    // The three numbers after the code are the schema, the custom flag and the quarter turns.
    file.u16(0x8001).append(maptest::TileStream(2, "hills.BMP", '.', 2, 0, 3));
    file.u16(0x8001).append(maptest::TileStream(3, "..\\..\\hills.BMP", '.'));
    file.u16(0x8001).append(maptest::TileStream(4, "Rle8.bmp", '.'));
    file.u16(0x8001).append(maptest::TileStream(5, "Rle8.bmp", '.'));
    maptest::WriteAll(folders.Icons() / "Rle8.bmp", maptest::RunLengthBmpFile());
    for (int list = 0; list < 9; ++list)
        file.u16(0);

    ScriptedMessageBoxes boxes;
    boxes.Expect("lost.BMP not found.");
    // A picture that is there but cannot be read is never "not found".
    boxes.Expect(UnreadablePictureMessage("Rle8.bmp", vyx::PictureFault::unsupported));
    CCartolinDoc doc;
    ASSERT_TRUE(Open(doc, file.data));
    auto tiles = Objects(doc.m_listC);
    ASSERT_EQ(tiles.size(), 6u);
    // A tile whose picture cannot be loaded stays in the map with its code and a null handle, so
    // code that uses the handle must allow for null.
    EXPECT_EQ(static_cast<CPic*>(tiles[0])->m_hDIB, nullptr);
    EXPECT_EQ(static_cast<CPic*>(tiles[1])->m_hDIB, nullptr);
    EXPECT_EQ(static_cast<CPic*>(tiles[0])->m_cCode, 'R');
    EXPECT_EQ(static_cast<CPic*>(tiles[2])->m_nQuarterTurns, 3);
    EXPECT_NE(static_cast<CPic*>(tiles[2])->m_hDIB, nullptr);
    // A name with folders in it is read from the tile folder all the same.
    EXPECT_NE(static_cast<CPic*>(tiles[3])->m_hDIB, nullptr);
    EXPECT_EQ(doc.m_strNotes, "notes");
}

TEST_F(MapFileTest, ObjectsNamingOnePictureShareTheMapsOne) {
    folders.AddTile("hills.BMP", 5);
    folders.AddTile("road.bmp", 6);
    Bytes file = maptest::MapHead();
    file.u16(4).newClass(2, "CPic").append(maptest::TileStream(0, "hills.BMP", '.'));
    file.u16(0x8001).append(maptest::TileStream(1, "hills.BMP", '.'));
    file.newClass(2, "CRivRoad").u32(40).rect(20, 20, 70, 70).u32(896);
    // Objects take index numbers too: CPic is 1, the two tiles are 2 and 3, and CRivRoad is 4. The
    // second piece therefore refers back to its class with 0x8004.
    file.u16(0x8004).u32(41).rect(70, 20, 120, 70).u32(896);
    for (int list = 0; list < 9; ++list)
        file.u16(0);
    CCartolinDoc doc;
    ASSERT_TRUE(Open(doc, file.data));
    const auto objects = Objects(doc.m_listC);
    ASSERT_EQ(objects.size(), 4u);
    const HDIB pictures[] = {
        static_cast<CPic*>(objects[0])->m_hDIB, static_cast<CPic*>(objects[1])->m_hDIB,
        static_cast<CRivRoad*>(objects[2])->m_hDIB, static_cast<CRivRoad*>(objects[3])->m_hDIB};
    // One picture of each file, which the map keeps: the view copies a
    // cell's picture before it draws into it.
    ASSERT_NE(pictures[0], nullptr);
    // The handle is checked for null first, since two pictures that both failed to load would
    // compare equal as well.
    EXPECT_EQ(pictures[0], pictures[1]);
    ASSERT_NE(pictures[2], nullptr);
    EXPECT_EQ(pictures[2], pictures[3]);
    EXPECT_TRUE(doc.OwnsPicture(pictures[0]));
    EXPECT_TRUE(doc.OwnsPicture(pictures[2]));
}

TEST_F(MapFileTest, CustomTilesComeFromTheInstalledFolder) {
    maptest::WriteAll(
        folders.CustomIcons() / "mytile.bmp",
        vyx::BmpFileFromPackedDib(vyx::PackedDibFromIndices(50, 50, std::vector<BYTE>(2500, 9))));
    Bytes file = maptest::MapHead();
    // The picture is written to the custom folder alone, and the final 1 marks the tile as custom,
    // so a handle shows that the lookup went there.
    file.u16(1).newClass(2, "CPic").append(maptest::TileStream(0, "mytile.bmp", '.', 2, 1));
    for (int list = 0; list < 9; ++list)
        file.u16(0);
    CCartolinDoc doc;
    ASSERT_TRUE(Open(doc, file.data));
    EXPECT_NE(static_cast<CPic*>(doc.m_listC.GetHead())->m_hDIB, nullptr);
}

TEST_F(MapFileTest, AddOperationsMarkTheMapModified) {
    CCartolinDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.m_nPenWidth = 3;
    doc.m_crPenColor = RGB(255, 0, 0);
    doc.m_nPenStyle = PS_DOT;
    EXPECT_FALSE(doc.IsModified());
    CStroke* stroke = doc.AddStroke();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(stroke->m_nPenWidth, 3);
    EXPECT_EQ(stroke->m_nPenStyle, PS_DOT);
    CStroke* river = doc.AddRiverStroke();
    // A river keeps its own width and colour whatever the pen is. A COLORREF holds blue in the
    // highest of its three colour bytes, so 0xFF0000 is blue, whereas the pen's RGB(255, 0, 0) is
    // 0x0000FF.
    EXPECT_EQ(river->m_nPenWidth, 7);
    EXPECT_EQ(river->m_crColor, 0xFF0000u);
    EXPECT_EQ(doc.AddEraserStroke()->m_crColor, 0xFFFFFFu);
    EXPECT_EQ(doc.AddRoadStroke()->m_nPenWidth, 5);
    EXPECT_EQ(doc.AddPolygon()->m_crFill, RGB(255, 0, 0));
    // The 300 cells plus the stroke, river, eraser, road and polygon. ClearSection then takes out
    // the cells as well as the drawing.
    EXPECT_EQ(doc.m_listC.GetCount(), 305);
    doc.ClearSection(kC);
    EXPECT_TRUE(doc.m_listC.IsEmpty());
}

} // namespace
