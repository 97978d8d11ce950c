// The import of a character's carried custom items and spells into the
// local custom files, with the questions answered from a script.

#include "records/carried_data_import.h"

#include "platform/core/paths.h"
#include "platform/testing/full_disk.h"
#include "platform/testing/scripted_message_boxes.h"
#include "records/char_record.h"
#include "records/data_store.h"
#include "records/item_catalogue.h"
#include "records/object_list.h"
#include "records/record_store.h"
#include "records/spell.h"

#include "folders_fixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

// Answers the import's questions in order and keeps what was asked.
class ScriptedNames : public ICarriedNameSource {
public:
    // One entry for each question, in the order asked; `offered` stays empty for an "assign"
    // question.
    struct Question {
        std::string kind; // "select" or "assign"
        CString current;
        std::vector<CString> offered;
    };
    // The arguments of one BeginStep call, kept so that a test can check which steps ran and in
    // what order.
    struct Step {
        int category;
        int second;
        bool magic;
    };

    // Every namer handed out refers back to this script, so all the steps take from one queue of
    // answers and add to one list of questions. The script must outlive its namers.
    std::unique_ptr<ICarriedItemNamer> BeginStep(int category, int second, bool magic) override {
        steps.push_back({category, second, magic});
        return std::make_unique<Namer>(*this);
    }

    std::deque<CString> answers;
    std::vector<Question> asked;
    std::vector<Step> steps;

private:
    class Namer : public ICarriedItemNamer {
    public:
        explicit Namer(ScriptedNames& script) : m_script(script) {}
        CString SelectName(const CStringArray& identical, const CString& current) override {
            m_script.asked.push_back({"select", current, {identical.begin(), identical.end()}});
            return Next();
        }
        CString AssignNewName(const CString& current) override {
            m_script.asked.push_back({"assign", current, {}});
            return Next();
        }

    private:
        // A question beyond the script gets a name that stands out in a failed comparison, because
        // front() on an empty deque is undefined. The question is already in `asked` by then, so a
        // count of questions shows it too.
        CString Next() {
            if (m_script.answers.empty())
                return "unexpected question";
            // Copied before the pop, since pop_front destroys the element that front() refers to.
            CString answer = m_script.answers.front();
            m_script.answers.pop_front();
            return answer;
        }
        ScriptedNames& m_script;
    };
};

// An item of `category` (its number 20); `cost` tells items apart in data.
CID* MakeItem(const char* name, int id, int category, int cost) {
    CID* item = new CID;
    item->SetName(name);
    item->m_nID = id;
    item->m_nCatalogueCategory = category;
    // Both category members get the same value, so a fixture item cannot belong to two categories
    // at once.
    item->m_nCategory = category;
    item->m_nCost = cost;
    return item;
}

// The names in list order, so comparisons check the order too. The cast is unchecked: the array
// may hold nothing but CID objects.
std::vector<CString> Names(const CObArray& items) {
    std::vector<CString> names;
    for (CObject* object : items)
        names.push_back(static_cast<CID*>(object)->GetName());
    return names;
}

class CarriedImportTest : public FoldersTest {
protected:
    void SetUp() override {
        FoldersTest::SetUp();
        // Each reading is one more than the last, so two times taken in a test differ and do not
        // depend on the real clock. It is set after the base set-up so that it is the clock in
        // force when the test starts.
        CTime::SetClock([this] { return m_now++; });
    }
    void TearDown() override {
        // Items added to m_carried belong to the fixture and are freed here; a test that fills an
        // array of its own has to free that one itself.
        DeleteObjects(m_carried);
        FoldersTest::TearDown();
    }

    void Ship(int code, std::initializer_list<CID*> items) {
        CIDRay catalogue;
        for (CID* item : items)
            catalogue.m_items.Add(item);
        ASSERT_TRUE(catalogue.SaveCategory(CIDRay::CategoryName(code)));
    }
    // Callers pass fresh items and keep no pointer to them: they are freed once the custom file is
    // written.
    void AddCustom(int code, std::initializer_list<CID*> items) {
        CObArray list;
        for (CID* item : items)
            list.Add(item);
        CIDRay catalogue;
        ASSERT_TRUE(catalogue.AddCustomItem(code, list));
        DeleteObjects(list);
    }
    // The names in the custom file of a category.
    static std::vector<CString> CustomNames(int code) {
        // A new catalogue is loaded on each call, so the names come from the file on disk and not
        // from what the import holds in memory. The check is an EXPECT because ASSERT macros work
        // only in functions returning void.
        CIDRay catalogue;
        EXPECT_TRUE(catalogue.LoadCustomItems(code));
        return Names(catalogue.m_items);
    }
    static CString CustomFile(int code) {
        return CFileList(CFileList::kCustomItems).FindByName(CIDRay::CategoryName(code));
    }

    ScriptedNames m_names;
    // Takes m_names in its constructor, so m_names has to be declared, and thereby built, first.
    CCarriedDataImport m_import{m_names};
    CObArray m_carried;
};

TEST_F(CarriedImportTest, KnownItemsStayAndIdenticalOnesOfferTheirNames) {
    // Chain mail costs 75 like Elven Coat below, so it would be offered as identical if its id of
    // 197 did not rule it out.
    Ship(880, {MakeItem("Chain mail", 197, 880, 75), MakeItem("Ring mail", 205, 880, 100)});
    AddCustom(880, {MakeItem("Dragon Hide", -1, 880, 900), MakeItem("Elven Coat", -1, 880, 75)});
    m_carried.Add(MakeItem("Dragon Hide", -1, 880, 900)); // known: name and data
    m_carried.Add(MakeItem("Mail Coat", -1, 880, 75));    // the data of Elven Coat
    m_carried.Add(MakeItem("Hauberk", -1, 880, 75));      // the same, named anew
    m_carried.Add(MakeItem("Plain", 205, 880, 1));        // not a custom item
    // The first answer is a name that was offered, the second a name no file has: the two ways out
    // of a "select" question.
    m_names.answers = {"Elven Coat", "Long Hauberk"};

    m_import.ImportCustomItems(m_carried, 880, 0);

    // Four items bring two questions: Dragon Hide is already known and Plain has an id, so neither
    // is asked about.
    ASSERT_EQ(m_names.asked.size(), 2u);
    EXPECT_EQ(m_names.asked[0].kind, "select");
    EXPECT_EQ(m_names.asked[0].current, "Mail Coat");
    EXPECT_EQ(m_names.asked[0].offered, std::vector<CString>{"Elven Coat"})
        << "the catalogue's Chain mail has an id of its own: it is never identical";
    EXPECT_EQ(m_names.asked[1].current, "Hauberk");
    EXPECT_EQ(Names(m_carried),
              (std::vector<CString>{"Dragon Hide", "Elven Coat", "Long Hauberk", "Plain"}))
        << "the carried records take the chosen names";
    // Two names were there before and one is new. Long Hauberk is stored although its data equals
    // Elven Coat's, because the answer was not an existing name.
    EXPECT_EQ(CustomNames(880), (std::vector<CString>{"Dragon Hide", "Elven Coat", "Long Hauberk"}))
        << "a chosen catalogue name adds nothing; a new name adds the item";
    ASSERT_EQ(m_names.steps.size(), 1u);
    EXPECT_EQ(m_names.steps[0].category, 880);
    EXPECT_EQ(m_names.steps[0].second, 0);
    EXPECT_FALSE(m_names.steps[0].magic);
}

TEST_F(CarriedImportTest, AClashingNameIsReplacedAndContainersJoinTheContainerFile) {
    Ship(880, {MakeItem("Chain mail", 197, 880, 75)});
    AddCustom(884, {MakeItem("Old Chest", -1, 884, 5)});
    // The cost of 300 differs from the shipped 75, so only the name clashes and the question is
    // "assign", not "select".
    CID* armour = MakeItem("Chain mail", -1, 880, 300);
    // With 301 the bag is not identical to the armour stored just before it either, so it is asked
    // about by name alone.
    CID* bag = MakeItem("Chain mail", -1, 880, 301);
    bag->m_nContainer = 1;
    m_carried.Add(armour);
    m_carried.Add(bag);
    // The first name ends in a comma and a space, which must reach both the record and the file
    // untrimmed.
    m_names.answers = {"Assigned: 01:02:03 PM Feb 13, 2009, ", "Mail Sack"};

    m_import.ImportCustomItems(m_carried, 880, -1);

    ASSERT_EQ(m_names.asked.size(), 2u);
    EXPECT_EQ(m_names.asked[0].kind, "assign");
    EXPECT_EQ(m_names.asked[1].current, "Chain mail");
    EXPECT_EQ(armour->GetName(), "Assigned: 01:02:03 PM Feb 13, 2009, ");
    // The shipped Chain mail is not listed, since the custom file holds custom items only.
    EXPECT_EQ(CustomNames(880),
              (std::vector<CString>{"Assigned: 01:02:03 PM Feb 13, 2009, ", "Mail Sack"}));
    EXPECT_EQ(CustomNames(884), (std::vector<CString>{"Old Chest", "Mail Sack"}))
        << "only the container joins the container file, beside what it held";
}

TEST_F(CarriedImportTest, EachItemGoesToTheFileOfItsOwnCategoryKeepingWhatItHolds) {
    AddCustom(0, {MakeItem("Mithral Vest", -1, 0, 40)});
    AddCustom(881, {MakeItem("Bone Club", -1, 881, 2)});
    // Carried in the armour list, filed under the magic armour (number 20 = 0).
    m_carried.Add(MakeItem("Starlight Mail", -1, 0, 77));
    m_carried.Add(MakeItem("Tin Helm", -1, 880, 3));

    m_import.ImportCustomItems(m_carried, 880, 0);

    // No carried item shares a name or a cost with a stored one, so nothing needs an answer.
    EXPECT_TRUE(m_names.asked.empty());
    // What the file held comes first and the new item is appended.
    EXPECT_EQ(CustomNames(0), (std::vector<CString>{"Mithral Vest", "Starlight Mail"}));
    EXPECT_EQ(CustomNames(880), std::vector<CString>{"Tin Helm"});
    EXPECT_EQ(CustomNames(881), std::vector<CString>{"Bone Club"}) << "other files untouched";

    // Magic items: the step does not load 0 or 17, yet their files keep their items.
    AddCustom(17, {MakeItem("Sword of Ash", -1, 17, 9)});
    CObArray magic;
    magic.Add(MakeItem("Sword of Embers", -1, 17, 10));
    magic.Add(MakeItem("Lucky Ring", -1, 11, 11));
    m_import.ImportCustomMagicItems(magic);
    EXPECT_EQ(CustomNames(17), (std::vector<CString>{"Sword of Ash", "Sword of Embers"}));
    EXPECT_EQ(CustomNames(11), std::vector<CString>{"Lucky Ring"});
    // The script keeps the steps of both calls, so index 1 is the magic import.
    ASSERT_EQ(m_names.steps.size(), 2u);
    EXPECT_TRUE(m_names.steps[1].magic);
    DeleteObjects(magic);
}

TEST_F(CarriedImportTest, NamesGivenInOneStepAreNotGivenTwiceAndNothingIsLostOnAFaultyFile) {
    // A category without a catalogue: the first item is added all the same.
    m_carried.Add(MakeItem("Lamp", -1, 887, 1));
    // The cost of 2 keeps the second Lamp from being identical to the first, so it needs a new
    // name. The first finds no file and no clash, which is why one answer is enough.
    m_carried.Add(MakeItem("Lamp", -1, 887, 2));
    m_names.answers = {"Brass Lamp"};
    m_import.ImportCustomItems(m_carried, 887, -1);
    EXPECT_EQ(CustomNames(887), (std::vector<CString>{"Lamp", "Brass Lamp"}))
        << "the second Lamp clashes with the first, added in this call";

    // An item of a category without a name, and a custom file that cannot
    // be read, write nothing.
    const CString file = CustomFile(887);
    const std::vector<BYTE> damaged = {0x04, 'E', 'q', 'u'};
    // This overwrites the file the first half of the test created, and the comparison below is
    // byte for byte, so even a rewrite with valid contents would fail.
    WriteBytes(file, damaged);
    CObArray more;
    more.Add(MakeItem("Rope", -1, 887, 5));
    more.Add(MakeItem("Oddity", -1, 999, 5));
    InstalledRecordedBoxes boxes;
    m_import.ImportCustomItems(more, 887, -1);
    EXPECT_EQ(ReadBytes(file), damaged);
    DeleteObjects(more);
}

// A carried spell is a CID with members put to other uses: m_nArmorClass carries `number3`, and
// string A the description. Only a spell whose `custom` is not 0 is imported.
CID* MakeSpell(const char* name, int custom, int level, int number3, const char* text) {
    CID* spell = new CID;
    spell->SetName(name);
    spell->m_nCustomSpell = custom;
    spell->m_nLevel = level;
    spell->m_nArmorClass = number3;
    spell->SetStringA(text);
    return spell;
}

TEST_F(CarriedImportTest, CarriedCustomSpellsBecomeStoreRecordsOnce) {
    {
        // The list lives in a block of its own, so the import does not share it and has to find
        // Known Bolt in the store.
        CFileList store(CFileList::kWizardSpells);
        CSpell known;
        known.m_strName = "Known Bolt";
        ASSERT_FALSE(records::AddRecord(known, "Known Bolt", store).IsEmpty());
    }
    CCharRecord record;
    auto* first = new CSpellBook;
    // Level and text differ from the stored record, which has only its name set, so it is the name
    // that makes a spell known.
    first->m_spells.Add(MakeSpell("Known Bolt", 1, 2, 0, "old"));
    first->m_spells.Add(MakeSpell("Magic Missile", 0, 1, 0, "catalogue"));
    first->m_spells.Add(MakeSpell("Glass Skin", 1, 3, 7, "The skin turns to glass."));
    auto* second = new CSpellBook;
    second->m_spells.Add(MakeSpell("Glass Skin", 1, 3, 7, "The skin turns to glass."));
    second->m_spells.Add(MakeSpell("Ember Dance", 1, 4, 0, "Sparks."));
    CObArray books;
    books.Add(first);
    books.Add(second);
    record.SetSpellBooks(books);
    // The books go before the import reads the record, so the record must hold copies of its own.
    delete first;
    delete second;
    CObArray priest;
    priest.Add(MakeSpell("Quiet Prayer", 1, 1, 2, "Hush."));
    record.SetMemorizedPriestSpells(priest);
    DeleteObjects(priest);

    m_import.ImportCarriedData(record);

    CFileList wizard(CFileList::kWizardSpells);
    EXPECT_EQ(std::vector<CString>(wizard.GetNames().begin(), wizard.GetNames().end()),
              (std::vector<CString>{"Known Bolt", "Glass Skin", "Ember Dance"}))
        << "a spell the store knows is skipped, one in two books added once";
    CSpell glass;
    ASSERT_TRUE(glass.OnOpenDocument(wizard.FindByName("Glass Skin")));
    EXPECT_EQ(glass.m_strName, "Glass Skin");
    // Nothing in the carried spell supplies this "X"; the import sets it itself.
    EXPECT_EQ(glass.m_strSpare, "X");
    EXPECT_EQ(glass.m_strDescription, "The skin turns to glass.");
    EXPECT_EQ(glass.m_nLevel, 3);
    EXPECT_EQ(glass.m_nSpareB, 0);
    EXPECT_EQ(glass.m_nSaved, 1);
    // The 7 passed to MakeSpell as `number3`, taken over from m_nArmorClass.
    EXPECT_EQ(glass.m_nSpareA, 7);

    CFileList priestStore(CFileList::kPriestSpells);
    EXPECT_EQ(priestStore.GetNames().GetSize(), 1);
    EXPECT_TRUE(priestStore.NameExists("Quiet Prayer"));
    // The order of the steps: armour, weapons, equipment, magic items.
    ASSERT_EQ(m_names.steps.size(), 4u);
    // All four steps begin although the test gave this record spells only; index 0 is the armour.
    EXPECT_EQ(m_names.steps[1].category, 881);
    EXPECT_EQ(m_names.steps[1].second, 17);
    EXPECT_EQ(m_names.steps[2].category, 887);
    EXPECT_EQ(m_names.steps[2].second, -1);
}

TEST_F(CarriedImportTest, AFullDiskStopsTheImportAtItsFirstItemWithOneMessage) {
    CCharRecord record;
    CObArray equipment;
    // Lamp comes first, so the message has to name it. Had the import gone on, Rope would fail too
    // and bring a message the script does not expect.
    equipment.Add(MakeItem("Lamp", -1, 887, 1));
    equipment.Add(MakeItem("Rope", -1, 887, 2));
    record.SetEquipment(equipment);
    DeleteObjects(equipment);
    auto* book = new CSpellBook;
    book->m_spells.Add(MakeSpell("Glass Skin", 1, 3, 7, "The skin turns to glass."));
    book->m_spells.Add(MakeSpell("Ember Dance", 1, 4, 0, "Sparks."));
    CObArray books;
    books.Add(book);
    record.SetSpellBooks(books);
    delete book;

    ScriptedMessageBoxes boxes;
    // Named as the item the import could not store.
    boxes.Expect("\"Lamp\" could not be saved.\n\nThe disk is full.");
    {
        // The disk is full only within this block, so the checks after it read the stores under
        // normal conditions.
        FullDisk full;
        EXPECT_FALSE(m_import.ImportCarriedData(record));
    }
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_TRUE(CustomNames(887).empty());
    // Neither spell was stored: the failure among the items ended the whole import, not just its
    // own step.
    EXPECT_TRUE(CFileList(CFileList::kWizardSpells).GetNames().IsEmpty());
}

} // namespace
