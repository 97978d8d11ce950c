/*
 * Checks how spells and spell books are stored, by comparing the bytes of an archive with bytes
 * built by hand, and what loading those bytes gives back. Single spells go through a document file
 * or a bare archive; books go through archives in memory. SpellData holds the bytes a CID from
 * NewSpell is expected to store, so the two helpers must agree on level and mark. The later book
 * tests feed in damaged lists, which must be refused, and check that a copied book shares no spell
 * with its source.
 */
#include "records/catalogue_item.h"
#include "records/spell.h"

#include "platform/testing/scripted_message_boxes.h"

#include "bytes.h"
#include "folders_fixture.h"

#include <gtest/gtest.h>

namespace {

// The data of a spell kept in a book: a CID with its name, level (number 4)
// and mark (number 5), every other number 0.
Bytes SpellData(const std::string& name, int level, int mark) {
    Bytes b;
    // k starts at 1 so that it equals the number of the field: the level follows three zeros, and
    // the mark comes right after it.
    for (int k = 1; k <= 52; ++k)
        b.i32(k == 4 ? level : k == 5 ? mark : 0);
    // With these four floats the numbers take 52 * 4 + 4 * 4 = 224 bytes; the name is the first of
    // the six strings behind them.
    b.f32(0).f32(0).f32(0).f32(0);
    b.str(name).str("").str("").str("").str("").str("");
    return b;
}

// Returns a raw heap pointer, which the tests put straight into a book's m_spells and never delete
// themselves. The mark goes into m_nHands, stored as the fifth number.
CID* NewSpell(const char* name, int level, int mark) {
    auto* spell = new CID;
    spell->SetName(name);
    spell->m_nLevel = level;
    spell->m_nHands = mark;
    return spell;
}

} // namespace

class SpellFileTest : public FoldersTest {};

TEST_F(SpellFileTest, SavedSpellIsTheFortyOneByteExample) {
    ScriptedMessageBoxes boxes;
    CString path = Install() + "\\ember.dat";
    CSpell spell;
    spell.m_strName = "Ember Veil";
    spell.m_nLevel = 3;
    spell.m_nSaved = 1;
    ASSERT_TRUE(spell.OnSaveDocument(path));

    Bytes expected;
    // Each string is a length byte and its characters: 11 + 2 + 12 = 25 bytes, and the four
    // integers add 16. "X" and "Description" are what a new CSpell holds, since the test sets
    // neither.
    expected.u8(0x0A).chars("Ember Veil").u8(0x01).chars("X").u8(0x0B).chars("Description");
    // Level is the first integer and m_nSaved the third.
    expected.i32(3).i32(0).i32(1).i32(0);
    // Checks the hand-built bytes first, so that a slip in them is not taken for a wrong file.
    ASSERT_EQ(expected.data.size(), 41u);
    EXPECT_EQ(ReadBytes(path), expected.data);

    CSpell loaded;
    ASSERT_TRUE(loaded.OnOpenDocument(path));
    EXPECT_EQ(loaded.m_strName, "Ember Veil");
    EXPECT_EQ(loaded.m_nLevel, 3);
    EXPECT_EQ(loaded.m_nSaved, 1);
    EXPECT_EQ(loaded.m_strSpare, "X");
}

TEST_F(SpellFileTest, NewSpellAndLongNames) {
    CSpell fresh;
    auto bytes = StoreBytes([&](CArchive& ar) { fresh.Serialize(ar); });
    EXPECT_EQ(bytes, Bytes().str("").str("X").str("Description").i32(1).i32(0).i32(0).i32(0).data);

    CSpell longName;
    longName.m_strName = CString(std::string(300, 'q'));
    longName.m_nSpareA = 7;
    bytes = StoreBytes([&](CArchive& ar) { longName.Serialize(ar); });
    // A length of 255 or more does not fit the single length byte, so 0xFF announces a 16-bit
    // length, low byte first: 300 is 0x012C, stored as 2C 01.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0x2C);
    EXPECT_EQ(bytes[2], 0x01);
    CSpell loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_strName, longName.m_strName);
    EXPECT_EQ(loaded.m_nSpareA, 7);
}

TEST_F(SpellFileTest, ShortSpellFileKeepsWhatWasReadAndReportsIt) {
    CString path = Install() + "\\short.dat";
    // The data ends after the second string, so reading fails at the description.
    WriteBytes(path, Bytes().str("Frost Ward").str("X").data);
    ScriptedMessageBoxes boxes;
    boxes.Expect("Unexpected file format.");
    CSpell spell;
    EXPECT_FALSE(spell.OnOpenDocument(path));
    // The name was read before the end and stays; description and level keep the values of a new
    // spell.
    EXPECT_EQ(spell.m_strName, "Frost Ward");
    EXPECT_EQ(spell.m_strDescription, "Description");
    EXPECT_EQ(spell.m_nLevel, 1);
}

TEST(SpellBook, EmptyBookIsTheTwentyNineByteExample) {
    CSpellBook book;
    book.m_strTitle = "Travel Book";
    book.m_nKind = kSpellBookTraveling;
    auto bytes = StoreBytes([&](CArchive& ar) { book.Serialize(ar); });
    Bytes expected;
    // Title 12 bytes, empty string 1, three integers 12, two list counts 2 each: 29. The kind is
    // the second integer.
    expected.u8(0x0B).chars("Travel Book").u8(0x00).i32(0).i32(2).i32(0).u16(0).u16(0);
    ASSERT_EQ(expected.data.size(), 29u);
    EXPECT_EQ(bytes, expected.data);

    CSpellBook loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_strTitle, "Travel Book");
    EXPECT_EQ(loaded.m_nKind, 2);
    EXPECT_EQ(loaded.m_spells.GetSize(), 0);
}

TEST(SpellBook, BookWithTwoSpellsMatchesHandBuiltBytes) {
    CSpellBook book;
    book.m_strTitle = "Spell Book";
    book.m_nPagesUsed = 7;
    book.m_spells.Add(NewSpell("Sleep", 1, 1));
    book.m_spells.Add(NewSpell("Light", 1, 0));
    book.m_spareList.Add("kept");
    CSpellBook* stored = &book;
    // Storing through the pointer makes the archive write class and object tags; calling Serialize
    // directly, as for the empty book, writes none for the book itself.
    auto bytes = StoreBytes([&](CArchive& ar) { ar << stored; });

    // The book is object 2 (its class 1); the first spell brings class
    // "CID" as 3 and is object 4; the second spell names class 3.
    Bytes expected;
    expected.newClass(91, "CSpellBook");
    expected.str("Spell Book").str("").i32(0).i32(0).i32(7);
    expected.count(2);
    expected.newClass(88, "CID").append(SpellData("Sleep", 1, 1));
    // The high bit marks a class already named in this archive: 0x8000 + 3.
    expected.u16(0x8003).append(SpellData("Light", 1, 0));
    expected.count(1).str("kept");
    ASSERT_EQ(bytes, expected.data);

    CSpellBook* loaded = nullptr;
    LoadBytes(bytes, [&](CArchive& ar) { ar >> loaded; });
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->m_spells.GetSize(), 2);
    EXPECT_EQ(static_cast<CID*>(loaded->m_spells[0])->GetName(), "Sleep");
    EXPECT_EQ(static_cast<CID*>(loaded->m_spells[1])->m_nHands, 0);
    EXPECT_EQ(loaded->m_nPagesUsed, 7);
    EXPECT_EQ(loaded->m_spareList.GetSize(), 1);
    // Reading through the pointer created the book, so the test has to delete it.
    delete loaded;
}

TEST(SpellBook, BadSpellListsAreRefused) {
    Bytes head;
    head.str("B").str("").i32(0).i32(0).i32(0);
    // A null entry, a count beyond the data, a spell book in place of a
    // spell, and the same spell listed twice.
    Bytes nullEntry = Bytes().append(head).count(1).u16(0).count(0);
    Bytes tooMany = Bytes().append(head).count(50).count(0);
    Bytes wrongClass = Bytes().append(head).count(1).newClass(91, "CSpellBook");
    // The inner book is complete with its own two empty lists, and the last count is the outer
    // book's spare list, so only the class is wrong.
    wrongClass.str("").str("").i32(0).i32(0).i32(0).count(0).count(0).count(0);
    Bytes twice = Bytes().append(head).count(2).newClass(88, "CID").append(SpellData("S", 1, 0));
    // The book is read by Serialize and takes no number here, so the class is 1 and the first
    // spell object 2; this tag names that same spell again.
    twice.u16(0x0002).count(0);
    for (const Bytes* bad : {&nullEntry, &tooMany, &wrongClass, &twice}) {
        CSpellBook book;
        EXPECT_THROW(LoadBytes(bad->data, [&](CArchive& ar) { book.Serialize(ar); }),
                     CArchiveException);
        // Holds for the repeated spell too, where one good entry came before the bad one.
        EXPECT_EQ(book.m_spells.GetSize(), 0);
    }
}

TEST(SpellBook, CopyIsDeepAndMendsTheSpells) {
    CSpellBook book;
    book.m_strTitle = "Grimoire";
    book.m_strSpare = "s";
    book.m_nSpare = 4;
    book.m_nKind = kSpellBookScroll;
    book.m_nPagesUsed = 9;
    // The copy is expected to change this name to "Robe of Repitition" and to leave "Shield"
    // alone.
    book.m_spells.Add(NewSpell("Robe of Repition", 2, 1));
    book.m_spells.Add(NewSpell("Shield", 1, 0));
    book.m_spareList.Add("a");

    auto copy = std::make_unique<CSpellBook>();
    copy->m_spells.Add(NewSpell("Old", 1, 0)); // replaced, not leaked
    copy->CopyFrom(book);
    EXPECT_EQ(copy->m_strTitle, "Grimoire");
    EXPECT_EQ(copy->m_strSpare, "s");
    EXPECT_EQ(copy->m_nSpare, 4);
    EXPECT_EQ(copy->m_nKind, 1);
    EXPECT_EQ(copy->m_nPagesUsed, 9);
    ASSERT_EQ(copy->m_spells.GetSize(), 2);
    EXPECT_NE(copy->m_spells[0], book.m_spells[0]);
    EXPECT_EQ(static_cast<CID*>(copy->m_spells[0])->GetName(), "Robe of Repitition");
    EXPECT_EQ(static_cast<CID*>(copy->m_spells[1])->GetName(), "Shield");
    EXPECT_EQ(copy->m_spareList.GetSize(), 1);
    // Copying a book onto itself must keep its spells; emptying the target first would empty the
    // source as well.
    copy->CopyFrom(*copy);
    EXPECT_EQ(copy->m_spells.GetSize(), 2);
}
