/*
 * Tests how a character document is saved and loaded, with the file format pinned down byte by
 * byte. MakeBrom fills a record through its setters while BromFile builds the same character's
 * file by hand, so saving one must give the other and loading the other must give the first. The
 * remaining tests start from these two or from a blank character's bytes. They cover values the
 * file leaves out, damaged and missing files, and whether the character belongs to the document or
 * to an attached view.
 */
#include "records/char_document.h"

#include "platform/core/paths.h"
#include "platform/testing/scripted_message_boxes.h"

#include "bytes.h"
#include "char_fixtures.h"
#include "folders_fixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace charfixtures;

namespace {

// One description feeds both MakeItem, which builds the live object, and ItemData, which builds
// its bytes, so the two sides cannot drift apart in their values.
struct ItemFields {
    std::string name;
    std::map<int, int> numbers; // number (from 1) -> value; the rest are 0
    float weight = 0;
    std::string money;
    std::string a;
    std::string b;
};

// The item is allocated with new and belongs to the caller; SetList frees its items through
// DeleteAll.
CID* MakeItem(const ItemFields& fields) {
    auto* item = new CID;
    item->SetName(CString(fields.name));
    for (const auto& [k, value] : fields.numbers)
        item->Number(k) = value;
    item->m_fWeight = fields.weight;
    item->SetMoneyType(CString(fields.money));
    item->SetStringA(CString(fields.a));
    item->SetStringB(CString(fields.b));
    return item;
}

// A CID's data as the catalogue item's layout has it.
Bytes ItemData(const ItemFields& fields) {
    // The layout is 52 integers, four floats and six strings. With empty strings that is 208 + 16
    // + 6 = 230 bytes. Numbers absent from the map are written as 0, and only the first float, the
    // weight, is ever set here.
    Bytes b;
    for (int k = 1; k <= 52; ++k)
        b.i32(fields.numbers.count(k) ? fields.numbers.at(k) : 0);
    b.f32(fields.weight).f32(0).f32(0).f32(0);
    b.str(fields.name).str(fields.money).str(fields.a).str(fields.b).str("").str("");
    return b;
}

const ItemFields kChainMail{
    "Chain mail", {{1, 105}, {2, 75}, {3, 5}, {52, 880}}, 40, "gp", "Mail", ""};
const ItemFields kRing{"Ring of Warmth", {{1, -1}, {21, 1}, {22, 500}, {52, 7}}, 0, "", "", ""};
const ItemFields kSleep{"Sleep", {{4, 1}, {5, 1}}, 0, "", "", ""};
const ItemFields kLight{"Light", {{4, 1}}, 0, "", "", ""};
const ItemFields kBookItem{"Spell Book", {}, 15, "", "spellbook", "standard"};

CStringArray Strings(std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}

// The items are deleted as soon as the setter returns, so the tests rely on the record keeping
// copies of its own and not these pointers.
void SetList(CCharRecord& r, void (CCharRecord::*set)(const CObArray&),
             std::initializer_list<const ItemFields*> fieldSets) {
    CObArray items;
    for (const ItemFields* fields : fieldSets)
        items.Add(MakeItem(*fields));
    (r.*set)(items);
    DeleteAll(items);
}

// A small fighter/mage with one armour, one ring, a spell book of two
// spells, the book's inventory item and one memorized spell.
void MakeBrom(CCharRecord& r, CClassGroupFlags& flags) {
    // The flags are compared with the second item of BromFile, so a change to a value in this
    // function needs the same change there.
    flags = {0, 1, 0, 0, 1, 0, 0};
    r.SetName("Brom");
    r.SetStrength(17);
    r.SetExceptionalStrength(42);
    r.SetDexterity(12);
    r.SetConstitution(15);
    r.SetIntelligence(16);
    r.SetWisdom(9);
    r.SetCharisma(11);
    r.SetBaseArmorClass(10);
    r.SetAge(25);
    r.SetBaseMove(12);
    r.SetSaveBreathWeapon(17);
    r.SetClassName("Fighter/Mage");
    r.SetAlignment("Neutral Good");
    r.SetStrengthDamageBonus(1);
    r.SetDexterityModifiedAC(-1);
    r.SetGender("MALE");
    r.SetFundsLeftCopper(350);
    r.SetFundsLeftGold(3);
    r.SetHeight(70);
    r.SetHitPoints(14);
    r.SetLevel1(2);
    r.SetLevel2(3);
    r.SetSaveParalyzation(14);
    r.SetMeleeThac0(19);
    r.SetMissileThac0(20);
    r.SetSavePetrification(13);
    r.SetRace("Human");
    r.SetSaveRodStaffWand(15);
    r.SetSaveSpell(16);
    r.SetBaseThac0(20);
    r.SetWeight(180);
    r.SetExperience(4000);
    r.SetPickPockets(5);
    r.SetReadLanguages(40);
    // The first and last of the 15 adjustments are set, so a list that is shifted or cut short
    // shows up in the bytes.
    r.m_wornAdjustments[0] = 1;
    r.m_wornAdjustments[14] = -3;
    r.SetWeaponProficiencies(Strings({"Long Sword"}));
    r.SetNonweaponProficiencies(Strings({"Riding", "Swimming"}));
    r.SetSkillSystem("Nonweapon");
    SetList(r, &CCharRecord::SetArmor, {&kChainMail});
    SetList(r, &CCharRecord::SetMagicItems, {&kRing});
    r.SetEquipmentPageListCopy(Strings({"Rope"}), 1);
    r.SetEquipmentPageList(Strings({"Rope"}));
    r.SetWornItemNames(Strings({"Chain mail"}));
    r.SetWornItemLines(Strings({"Chain mail (1)"}));
    r.m_classCounters[0] = 2;
    r.m_classCounters[1] = 3;
    // The value comes first and the index second: table A gets 8 at entry 0 and 6 at entry 1,
    // table B gets 4 at entry 0.
    r.SetTableAEntry(8, 0);
    r.SetTableAEntry(6, 1);
    r.SetTableBEntry(4, 0);
    r.SetHistory("Born in Ashford.");
    r.SetReadiedWeaponMode(-1);
    r.SetEncumberedMove("9");
    // Again value before index: code 5 goes to slot 1 and, on the next line, code 12 to slot 0.
    r.SetWeaponSpecId(5, 1);
    r.SetWeaponProfId(12, 0);
    r.SetBasePickPockets(1);
    r.SetBaseOpenLocks(2);
    r.SetBaseFindRemoveTraps(3);
    r.SetBaseMoveSilently(4);
    r.SetBaseHideInShadows(5);
    r.SetBaseDetectNoise(6);
    r.SetBaseClimbWalls(7);
    r.SetBaseReadLanguages(8);
    r.SetMaxHitPoints(15);
    r.SetGoldPieces(12);
    r.SetSilverPieces(5);
    r.SetCopperPieces(7);
    r.SetArmorClass(5);
    r.SetReadiedMeleeThac0(19);
    r.SetReadiedMissileThac0(20);
    r.m_thiefSkillFloors[7] = 2;
    r.SetElectrumPieces(1);
    r.SetInventoryLines(Strings({"Items Worn", "Chain mail (1)"}));
    r.SetPortraitFile("brom.bmp");
    CObArray books;
    auto* book = new CSpellBook;
    book->m_strTitle = "Spell Book";
    book->m_nPagesUsed = 4;
    book->m_spells.Add(MakeItem(kSleep));
    book->m_spells.Add(MakeItem(kLight));
    books.Add(book);
    r.SetSpellBooks(books);
    DeleteAll(books);
    SetList(r, &CCharRecord::SetSpellBookItems, {&kBookItem});
    SetList(r, &CCharRecord::SetMemorizedWizardSpells, {&kSleep});
    r.SetReadiedTextA("None");
    r.SetReadiedTextB("None");
    r.SetSecondMeleeThac0(20);
    r.SetSecondMissileThac0(19);
    // B is 2 and A is -1, and the file holds them in that order, B before A.
    r.SetOffhandValueB(2);
    r.SetOffhandValueA(-1);
}

// Brom's character file, item by item as the file format lists them.
Bytes BromFile() {
    Bytes f;
    auto ints = [&](std::initializer_list<int> values) {
        for (int v : values)
            f.i32(v);
    };
    auto zeros = [&](int n) {
        for (int i = 0; i < n; ++i)
            f.i32(0);
    };
    // An empty list is just its two-byte count of 0, so one call can stand for several
    // neighbouring lists.
    auto emptyLists = [&](int n) {
        for (int i = 0; i < n; ++i)
            f.count(0);
    };
    f.str("Brom");                                        // 1 name
    ints({0, 1, 0, 0, 1, 0, 0});                          // 2 class-group flags
    ints({17, 42, 12, 15, 16, 9, 11});                    // 3 abilities
    ints({10, 25, 12, 17});                               // 4 base AC, age, base move, breath
    f.str("Fighter/Mage").str("Neutral Good");            // 5
    ints({1, -1});                                        // 6 damage bonus, Dex AC
    f.str("MALE");                                        // 7
    // In order: funds of 350 copper and 3 gold, height 70, hit points 14, levels 2 and 3, two
    // zeros, the paralyzation save 14, melee 19, missile 20 and the petrification save 13. Level 4
    // is not in this run but comes much later, as item 34.
    ints({350, 3, 70, 14, 2, 3, 0, 0, 14, 19, 20, 13});   // 8
    f.str("Human");                                       // 9
    // Saves against rods 15 and spells 16, base value 20, weight 180 and experience 4000, then two
    // zeros.
    ints({15, 16, 20, 180, 4000, 0, 0});                  // 10
    ints({5, 0, 0, 0, 0, 0, 0, 40});                      // 11 thief skills
    ints({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -3}); // 12 worn adjustments
    f.count(1).str("Long Sword");                         // 13 weapon proficiencies
    f.count(0);                                           //    weapon specializations
    f.count(2).str("Riding").str("Swimming");             //    nonweapon proficiencies
    f.str("Nonweapon");                                   // 14
    emptyLists(4);                                        // 15
    // 16: armour brings class "CID" (1) and is object 2.
    f.count(1).newClass(88, "CID").append(ItemData(kChainMail));
    emptyLists(6); // weapons, equipment, lists A, B, C, wizard-spell page items
    // The tag is 0x8000, which marks a class already seen, plus the class index 1. Classes and
    // objects draw their indexes from one counter, so adding or removing an object above moves the
    // indexes of what follows: the ring is 3, and the next new class becomes 4.
    f.count(1).u16(0x8001).append(ItemData(kRing)); // magic items: object 3
    f.count(0);                                     // 17 weapon page list
    f.count(1).str("Rope");                         //    equipment page list copy
    f.count(1).str("Rope");                         //    equipment page list
    f.count(0).count(0);                            //    list I, carry list A
    f.count(1).str("Chain mail");                   //    worn item names
    f.count(1).str("Chain mail (1)");               //    worn item lines
    emptyLists(9);                                  //    readied lines ... list H
    for (int i = 0; i < 6; ++i)
        f.str("");            // 18 texts A to F
    // The file has three counters though the record has four; the fourth is not saved.
    ints({2, 3, 0});          // 19 class counters
    // Each of the 100 rows holds one entry of tables A, B and C. Row 0 is 8, 4, 0 and row 1 is 6,
    // 0, 0, which leaves 98 rows of three zeros. Table D is not part of the file.
    ints({8, 4, 0, 6, 0, 0}); // 20 hit-point tables, interleaved
    zeros(3 * 98);
    f.str("Born in Ashford."); // 21
    ints({-1, 0});             // 22 readied weapon mode, carry value C
    f.str("9");                // 23
    f.count(0);                // 24 string list A
    ints({0, 0});              // 25 carry values A, B
    // Ten codes are stored per list, although the record has room for 20, so the 5 in slot 1 is
    // followed by eight zeros.
    ints({0, 5});              // 26 specialization codes 0-9
    zeros(8);
    ints({12}); //    proficiency codes 0-9
    zeros(9);
    // The eight base thief skills 1 to 8, then maximum hit points 15, gold 12, silver 5, copper 7,
    // armour class 5 and the readied melee and missile values 19 and 20.
    ints({1, 2, 3, 4, 5, 6, 7, 8, 15, 12, 5, 7, 5, 19, 20}); // 27
    ints({0, 0, 0, 0, 0, 0, 0, 2});                          // 28 skill points
    ints({0, 1});                                            // 29 platinum, electrum
    emptyLists(2);                                           // 30 memorized priest spells
    f.count(2).str("Items Worn").str("Chain mail (1)");      // 31
    f.str("brom.bmp");                                       // 32
    // 33: the book brings class "CSpellBook" (4) and is object 5; its
    // spells and the later items name class 1.
    f.count(1).newClass(91, "CSpellBook");
    // The title and the spare string come first, and the number of pages used, 4, is the last of
    // the three integers.
    f.str("Spell Book").str("").i32(0).i32(0).i32(4);
    f.count(2).u16(0x8001).append(ItemData(kSleep)).u16(0x8001).append(ItemData(kLight));
    f.count(0);
    f.count(1).u16(0x8001).append(ItemData(kBookItem));
    f.count(1).u16(0x8001).append(ItemData(kSleep));
    ints({0});                 // 34 level 4
    f.str("None").str("None"); // 35
    ints({20, 19, 2, -1, 0});  // 36
    return f;
}

// Stands in for a view that owns the character. It is both a document view and a character host,
// and returns references to its own members, so a test can compare addresses as well as values.
class HostView : public IDocumentView, public ICharacterHost {
public:
    CView* AsView() override { return nullptr; }
    void OnDocumentUpdate(CView*, LPARAM, CObject*) override {}
    CCharRecord& GetCharRecord() override { return record; }
    CClassGroupFlags& GetClassGroupFlags() override { return flags; }
    CCharRecord record;
    CClassGroupFlags flags;
};

} // namespace

// Paths are built inside the folder from Install(), which the fixture provides.
class CharDocumentTest : public FoldersTest {
protected:
    CString PathOf(const char* name) const { return Install() + "\\" + name; }
};

TEST_F(CharDocumentTest, SavedCharacterMatchesTheHandBuiltFile) {
    ScriptedMessageBoxes boxes;
    CVYXP1Doc doc;
    MakeBrom(doc.GetCharRecord(), doc.GetClassGroupFlags());
    ASSERT_TRUE(doc.OnSaveDocument(PathOf("brom.chr")));
    EXPECT_EQ(ReadBytes(PathOf("brom.chr")), BromFile().data);
    // A finished save must leave no temporary file behind in the folder.
    EXPECT_TRUE(vyx::ListFiles(Install(), ".vyx-save-*").empty());
}

TEST_F(CharDocumentTest, LoadedCharacterEqualsTheSavedOneFieldByField) {
    ScriptedMessageBoxes boxes;
    CVYXP1Doc saved;
    FillCharacter(saved.GetCharRecord(), 2, 3);
    saved.GetClassGroupFlags() = {1, 0, 1, 1, 0, 1, 1};
    ASSERT_TRUE(saved.OnSaveDocument(PathOf("full.chr")));

    CVYXP1Doc loaded;
    CCharRecord& r = loaded.GetCharRecord();
    // A different seed and list length make stale values visible: strength is 9009 before the load
    // and must be 2009 after it, and lists of one entry must grow to three.
    FillCharacter(r, 9, 1); // overwritten by the load
    r.m_hitPointTableD[5] = 91;
    r.m_classCounters[3] = 92;
    r.m_weaponProfIds[15] = 93;
    r.m_weaponSpecIds[10] = 94;
    r.m_nSpareA = 95;
    r.m_nSpareB = 96;
    ASSERT_TRUE(loaded.OnOpenDocument(PathOf("full.chr")));
    ExpectSameSavedFields(r, saved.GetCharRecord());
    EXPECT_EQ(loaded.GetClassGroupFlags(), saved.GetClassGroupFlags());
    EXPECT_EQ(r.GetOffhandValueA(), saved.GetCharRecord().GetOffhandValueA());
    // What the file does not hold keeps its value.
    EXPECT_EQ(r.m_hitPointTableD[5], 91);
    // Index 3 is the fourth counter. In the same way, slots 15 and 10 below lie past the ten codes
    // that the file stores, 10 being the first one left out.
    EXPECT_EQ(r.m_classCounters[3], 92);
    EXPECT_EQ(r.m_weaponProfIds[15], 93);
    EXPECT_EQ(r.m_weaponSpecIds[10], 94);
    EXPECT_EQ(r.m_nSpareA, 95);
    EXPECT_EQ(r.m_nSpareB, 96);

    // And the hand-built file loads as Brom.
    WriteBytes(PathOf("brom.chr"), BromFile().data);
    CVYXP1Doc brom;
    ASSERT_TRUE(brom.OnOpenDocument(PathOf("brom.chr")));
    CVYXP1Doc expected;
    MakeBrom(expected.GetCharRecord(), expected.GetClassGroupFlags());
    ExpectSameSavedFields(brom.GetCharRecord(), expected.GetCharRecord());
    EXPECT_EQ(brom.GetClassGroupFlags(), expected.GetClassGroupFlags());
}

TEST_F(CharDocumentTest, NewCharacterWritesEmptyStringsAndListsOnly) {
    CVYXP1Doc doc;
    auto bytes = StoreBytes([&](CArchive& ar) { doc.Serialize(ar); });
    // 17 strings of one byte, 420 ints, 25 string lists and 13 object lists.
    EXPECT_EQ(bytes.size(), 17u + 420u * 4u + 25u * 2u + 13u * 2u);
    // A new character's numbers are all 0, an empty string is a single zero length byte and an
    // empty list a zero count, so the whole file of 1773 bytes is zeros.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), BYTE{0}), static_cast<long>(bytes.size()));
}

TEST_F(CharDocumentTest, LongNameTakesTheLongPrefix) {
    CVYXP1Doc doc;
    doc.GetCharRecord().SetName(CString(std::string(300, 'n')));
    auto bytes = StoreBytes([&](CArchive& ar) { doc.Serialize(ar); });
    // The name opens the file, so its length prefix starts at byte 0. A length of 300 does not fit
    // in one byte: 0xFF announces a 16-bit length, low byte first, and 0x012C is stored as 2C 01.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0x2C);
    EXPECT_EQ(bytes[2], 0x01);
    CVYXP1Doc loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetCharRecord().GetName().GetLength(), 300);
}

// About a second: a whole character file cut at every place and damaged at
// random a few hundred times.
TEST_F(CharDocumentTest, DamagedFilesAreRefusedAndLeaveTheCharacterAlone) {
    CVYXP1Doc doc;
    MakeBrom(doc.GetCharRecord(), doc.GetClassGroupFlags());
    // A separate copy is kept as the reference, because the document's own record is the one each
    // load may overwrite.
    CCharRecord before;
    before.CopyFrom(doc.GetCharRecord());
    CClassGroupFlags flagsBefore = doc.GetClassGroupFlags();
    // Shortened copies of this image are tried at every length below 64 bytes and then at every
    // seventh.
    const std::vector<BYTE> good = BromFile().data;
    CString path = PathOf("damaged.chr");
    // Which of the corrupted files will be refused is not known beforehand, so the boxes are
    // recorded and counted instead of being announced one by one.
    InstalledRecordedBoxes boxes;

    // Returns whether the file was opened. A refusal must show exactly one more box and leave both
    // the record and the flags equal to the saved copies, so the caller has to restore the
    // character after a load that succeeds.
    auto load = [&](const std::vector<BYTE>& bytes) -> bool {
        WriteBytes(path, bytes);
        std::size_t shown = boxes.boxes->texts.size();
        BOOL opened = doc.OnOpenDocument(path);
        if (!opened) {
            EXPECT_EQ(boxes.boxes->texts.size(), shown + 1);
            EXPECT_EQ(boxes.boxes->texts.back(), "Unexpected file format.");
            ExpectSameSavedFields(doc.GetCharRecord(), before);
            EXPECT_EQ(doc.GetClassGroupFlags(), flagsBefore);
        }
        return opened != FALSE;
    };
    // Every shorter file, the empty one included, is refused.
    for (std::size_t cut = 0; cut < good.size(); cut += (cut < 64 ? 1 : 7))
        EXPECT_FALSE(load(std::vector<BYTE>(good.begin(), good.begin() + cut))) << cut;
    // Corrupted files are refused or read, never a crash.
    std::mt19937 random(11);
    // The generator has a fixed seed, so a failing round comes back on the next run. Each round
    // starts from the good image and overwrites two bytes, which may by chance get the value they
    // had.
    for (int round = 0; round < 400; ++round) {
        std::vector<BYTE> bytes = good;
        for (int flips = 0; flips < 2; ++flips)
            bytes[random() % bytes.size()] = static_cast<BYTE>(random());
        // An accepted file has replaced the character, perhaps with altered values. Without this
        // reset the next refusal would be compared with the wrong state.
        if (load(bytes)) {
            doc.GetCharRecord().Clear();
            doc.GetCharRecord().CopyFrom(before);
            doc.GetClassGroupFlags() = flagsBefore;
        }
    }
}

TEST_F(CharDocumentTest, ListsMustHoldRecordsOfTheirOwn) {
    // A new character's file, with its armour and weapon lists (the first
    // two object lists, 268 bytes in) replaced.
    CVYXP1Doc empty;
    auto blank = StoreBytes([&](CArchive& ar) { empty.Serialize(ar); });
    // The offset is the size of items 1 to 15 in a blank file: 62 integers make 248 bytes, six
    // empty strings 6 and seven empty lists 14, in total 268. It must be worked out again if
    // anything before the armour list changes size.
    const std::size_t armorAt = 268;
    ASSERT_EQ(blank[armorAt], 0);
    // Swaps the four bytes of the two empty counts for the given bytes, which must therefore hold
    // both lists, armour first and then weapons.
    auto withLists = [&](const Bytes& lists) {
        std::vector<BYTE> bytes(blank.begin(), blank.begin() + armorAt);
        bytes.insert(bytes.end(), lists.data.begin(), lists.data.end());
        bytes.insert(bytes.end(), blank.begin() + armorAt + 4, blank.end());
        return bytes;
    };
    ItemFields sword{"Sword", {{2, 15}}, 4, "gp", "", ""};
    Bytes good = Bytes().count(1).newClass(88, "CID").append(ItemData(sword)).count(0);
    // A tag of 0 is a null object, which a list may not contain.
    Bytes nullEntry = Bytes().count(1).u16(0).count(0);
    Bytes shared = Bytes().count(1).newClass(88, "CID").append(ItemData(sword));
    // The weapon list refers back to object 2, the sword already read into the armour list.
    // Accepting it would put one object into two lists.
    shared.count(1).u16(0x0002);
    // A well-formed object of the wrong class for an item list. The last three counts are its
    // spells, its spare list and the empty weapon list.
    Bytes book = Bytes().count(1).newClass(91, "CSpellBook");
    book.str("").str("").i32(0).i32(0).i32(0).count(0).count(0).count(0);
    // Only the schema number differs from the good bytes, 89 instead of 88.
    Bytes otherSchema = Bytes().count(1).newClass(89, "CID").append(ItemData(sword)).count(0);

    ScriptedMessageBoxes boxes;
    CString path = PathOf("lists.chr");
    WriteBytes(path, withLists(good));
    CVYXP1Doc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    ASSERT_EQ(doc.GetCharRecord().GetArmor()->GetSize(), 1);

    // The document still holds the one armour from the good file, and each refused load must leave
    // it in place.
    for (const Bytes* bad : {&nullEntry, &shared, &book, &otherSchema}) {
        boxes.Expect("Unexpected file format.");
        WriteBytes(path, withLists(*bad));
        EXPECT_FALSE(doc.OnOpenDocument(path));
        EXPECT_EQ(doc.GetCharRecord().GetArmor()->GetSize(), 1);
    }
}

TEST_F(CharDocumentTest, MissingFileIsReported) {
    ScriptedMessageBoxes boxes;
    boxes.Expect("Failed to open document.\n\n" + vyx::DisplayPath(PathOf("nowhere.chr")) +
                 " was not found.");
    CVYXP1Doc doc;
    doc.GetCharRecord().SetName("Kept");
    EXPECT_FALSE(doc.OnOpenDocument(PathOf("nowhere.chr")));
    EXPECT_EQ(doc.GetCharRecord().GetName(), "Kept");
}

TEST_F(CharDocumentTest, TheViewsCharacterIsTheOneSavedAndLoaded) {
    ScriptedMessageBoxes boxes;
    HostView view;
    CVYXP1Doc doc;
    doc.AddView(&view);
    // The character is written straight into the view, so the saved bytes show that the document
    // really uses the view's record and flags.
    MakeBrom(view.record, view.flags);
    EXPECT_EQ(&doc.GetCharRecord(), &view.record);
    ASSERT_TRUE(doc.OnSaveDocument(PathOf("view.chr")));
    EXPECT_EQ(ReadBytes(PathOf("view.chr")), BromFile().data);

    HostView other;
    CVYXP1Doc otherDoc;
    otherDoc.AddView(&other);
    ASSERT_TRUE(otherDoc.OnOpenDocument(PathOf("view.chr")));
    ExpectSameSavedFields(other.record, view.record);
    EXPECT_EQ(other.flags, view.flags);
    otherDoc.RemoveView(&other);
    // Once the view is removed, the document must stop pointing at a record it does not own.
    EXPECT_NE(&otherDoc.GetCharRecord(), &other.record);
    doc.RemoveView(&view);
}

TEST_F(CharDocumentTest, TitleIsAlwaysTheGamesName) {
    CVYXP1Doc doc;
    doc.SetTitle("brom.chr");
    EXPECT_EQ(doc.GetTitle(), "Thalondar");
    doc.SetPathName("C:\\chars\\brom.chr");
    EXPECT_EQ(doc.GetTitle(), "Thalondar");
    doc.GetCharRecord().SetName("Kept");
    // Starting a new document succeeds but does not clear the character.
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetCharRecord().GetName(), "Kept");
}
