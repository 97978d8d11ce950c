// The monster file's byte layout, pinned by a hand-built fixture, and what
// loading, saving and copying keep.

#include "monsters/mon_record.h"
#include "tests/records/bytes.h"

#include <gtest/gtest.h>

namespace {

// The file of a freshly constructed record, item by item.
Bytes FreshRecordBytes() {
    Bytes b;
    // A text is stored as a length byte and its characters, so "Name" takes 5 bytes, and an int
    // takes 4.
    b.i32(0).str("Name").str("Description").i32(0);
    b.str("Org").str("Activity").str("Diet").str("Int");
    b.i32(0).i32(0).i32(0).i32(0);
    b.str("X").i32(0);
    b.str("Swimming").i32(0).str("Burrowing").i32(0).str("Climbing").i32(0).str("Web").i32(0);
    b.i32(0).i32(0);
    b.str("Damage").str("Attack").str("Defense").str("Magic").i32(0);
    b.str("S").i32(0).i32(0).i32(0);
    // Ten groups of five ints and a text start here. The first three have values and an 11-byte
    // text each, the other seven are zero with "Dam": 3 * 31 + 7 * 24 = 261 bytes.
    b.i32(1).i32(6).i32(2).i32(4).i32(7).str("Dam Desc 1");
    b.i32(2).i32(4).i32(3).i32(1).i32(1).str("Dam Desc 2");
    b.i32(1).i32(3).i32(0).i32(2).i32(2).str("Dam Desc 3");
    for (int group = 4; group <= 10; ++group)
        b.i32(0).i32(0).i32(0).i32(0).i32(0).str("Dam");
    b.i32(0).i32(0);
    for (int i = 0; i < 18; ++i)
        b.i32(0);
    for (int i = 0; i < 8; ++i)
        b.str("String");
    // The encounter list is empty, so only its 2-byte count is stored.
    b.count(0);
    // The flag tables close the file with the 150 terrain flags first. These 276 ints take 1104 of
    // the 1674 bytes, which is why the cut test below can find the terrain by counting back from
    // the end.
    for (int i = 0; i < 150 + 26 + 100; ++i)
        b.i32(0);
    return b;
}

// The record is taken by non-const reference because the same Serialize both loads and stores.
std::vector<BYTE> Store(CMon& mon) {
    return StoreBytes([&](CArchive& ar) { mon.Serialize(ar); });
}

} // namespace

TEST(MonRecord, FreshRecordIsThePinnedFileOf1674Bytes) {
    CMon mon;
    std::vector<BYTE> bytes = Store(mon);
    ASSERT_EQ(bytes.size(), 1674u);
    EXPECT_EQ(bytes, FreshRecordBytes().data);
    // The first bytes are also spelled out by hand, so this check does not depend on the Bytes
    // helper: a zero int, the length 4, then the text.
    const std::vector<BYTE> start = {0, 0, 0, 0, 4, 'N', 'a', 'm', 'e'};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), bytes.begin()));
}

TEST(MonRecord, TextLengthPrefixesAtTheBorderOf255) {
    struct Case {
        int length;
        std::vector<BYTE> prefix;
    };
    // A length up to 254 fits in one byte. From 255 on, 0xFF announces a 16-bit length, low byte
    // first: 300 is 0x012C, stored as 2C 01.
    const Case cases[] = {
        {254, {254}},
        {255, {0xFF, 0xFF, 0x00}},
        {300, {0xFF, 0x2C, 0x01}},
    };
    for (const Case& c : cases) {
        CMon mon;
        mon.SetName(CString('a', c.length));
        std::vector<BYTE> bytes = Store(mon);
        // The new name replaces the 5 bytes of "Name". For 255 characters that gives 1674 - 5 + 3
        // + 255 = 1927.
        ASSERT_EQ(bytes.size(), 1674u - 5 + c.prefix.size() + c.length) << c.length;
        // The name's prefix follows the leading 4-byte int.
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin() + 4)) << c.length;
        CMon back;
        LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
        EXPECT_EQ(back.GetName().GetLength(), c.length);
    }
}

TEST(MonRecord, LoadAndSaveKeepEveryCarriedValue) {
    // A file whose carried-only members all differ from the defaults.
    Bytes b = FreshRecordBytes();
    CMon source;
    LoadBytes(b.data, [&](CArchive& ar) { source.Serialize(ar); });
    source.m_nXPHigh = 123;
    for (int i = 0; i < CMon::kReservedCount; ++i)
        source.m_nReserved[i] = 1000 + i;
    source.m_nSpecialFlags[18] = 5;
    source.m_nSpecialFlags[19] = 6;
    source.m_nSpecialFlags[99] = 7;
    // The last elements of the tables are set here and below, so a loop that stops one short would
    // lose a value.
    source.m_nTerrain[149] = 1;
    source.m_nTreasure[25] = 3;
    source.m_arrEncounters.Add("Cave Lair");
    source.m_arrEncounters.Add("Road Ambush");
    source.m_attacks[9] = {3, 8, 1, 2, 5, "Tail sweep"};
    std::vector<BYTE> first = Store(source);

    CMon reloaded;
    LoadBytes(first, [&](CArchive& ar) { reloaded.Serialize(ar); });
    // Equal bytes alone would not reveal a value that storing leaves out both times, so some
    // members are also checked directly below.
    EXPECT_EQ(Store(reloaded), first);
    EXPECT_EQ(reloaded.m_nReserved[17], 1017);
    EXPECT_EQ(reloaded.GetAttackDescription(9), "Tail sweep");
    ASSERT_EQ(reloaded.m_arrEncounters.GetSize(), 2);
    EXPECT_EQ(reloaded.m_arrEncounters[1], "Road Ambush");
}

TEST(MonRecord, CopyFromSharesNothing) {
    CMon source;
    source.SetName("Marsh Lurker");
    source.m_nHitDice = 4;
    source.m_nTerrain[42] = 1;
    source.m_arrEncounters.Add("Fen Crossing");
    CMon copy;
    // The copy starts with more encounters than the source has. A CopyFrom that appended, or
    // overwrote only the first entry, would leave old ones behind and change the bytes.
    copy.m_arrEncounters.Add("old");
    copy.m_arrEncounters.Add("older");
    copy.CopyFrom(source);
    EXPECT_EQ(Store(copy), Store(source));

    // Changing the copy's list and flags must not show in the source, which would happen if the
    // two shared storage.
    copy.m_arrEncounters[0] = "changed";
    copy.m_arrEncounters.Add("added");
    copy.m_nTerrain[42] = 0;
    ASSERT_EQ(source.m_arrEncounters.GetSize(), 1);
    EXPECT_EQ(source.m_arrEncounters[0], "Fen Crossing");
    EXPECT_EQ(source.m_nTerrain[42], 1);
}

TEST(MonRecord, AFileCutInTheTerrainFlagsLoadsWhatCameBeforeAndFails) {
    CMon source;
    source.SetName("Cut Short");
    source.m_nHitDice = 9;
    source.m_arrEncounters.Add("Somewhere");
    source.m_nTerrain[0] = 1;
    source.m_nTerrain[1] = 1;
    std::vector<BYTE> bytes = Store(source);
    // Keep two whole terrain flags and half of the third.
    std::size_t terrainStart = bytes.size() - 4 * (150 + 26 + 100);
    bytes.resize(terrainStart + 8 + 2);

    CMon mon;
    try {
        LoadBytes(bytes, [&](CArchive& ar) { mon.Serialize(ar); });
        FAIL() << "a cut file must not load";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::endOfFile);
    }
    // CMon does not roll back: what was read before the exception stays in it, up to the last
    // whole flag. Keeping the previous record after a failed read is the work of
    // CMonFullRay::LoadByName, as mon_document_test.cpp checks.
    EXPECT_EQ(mon.GetName(), "Cut Short");
    EXPECT_EQ(mon.m_nHitDice, 9);
    ASSERT_EQ(mon.m_arrEncounters.GetSize(), 1);
    EXPECT_EQ(mon.m_nTerrain[1], 1);
}
