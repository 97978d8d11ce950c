/*
 * Checks the rules for the magic items, gems and art a character owns: the fixed-width list lines,
 * the carried weight, movement, pictures and categories. COtherMagicItems is filled by Load from a
 * record or by Add, changed through ToggleCarried and Remove, and written back by Store. Its items
 * are addressed by key, taken from the Change that Add returns or looked up by name with KeyOf, so
 * the text of a line never has to identify an item.
 */
#include "charupdate/rules/other_magic.h"
#include "records/catalogue_item.h"
#include "records/char_record.h"

#include <gtest/gtest.h>

using namespace charupdate;

namespace {

// The location goes into Number(4). A package of 1 makes the number of units equal to the
// quantity.
std::unique_ptr<CID> Item(const char* name, float weight, int location = kLocationUnset,
                          int quantity = 0) {
    auto item = std::make_unique<CID>();
    item->SetName(name);
    item->m_fWeight = weight;
    item->Number(4) = location;
    item->m_nQuantity = quantity;
    item->m_nPackage = 1;
    return item;
}

// The array stores a bare pointer and does not delete it, so whoever fills a list must free its
// items.
void Give(CObArray& list, std::unique_ptr<CID> item) {
    list.Add(item.release());
}

// Returns the first line with that name, so a test that uses it needs distinct names; -1 means no
// line has it.
int KeyOf(const COtherMagicItems& items, const char* name) {
    for (const auto& line : items.OwnedLines())
        if (LineName(line.text) == name)
            return line.key;
    return -1;
}

} // namespace

TEST(OtherMagic, LinesHaveTheirColumns) {
    CID& ring = *Item("Ring of Warmth", 0.1f).release();
    // Takes over the item released above, so it is freed at the end while the test works through
    // the reference.
    std::unique_ptr<CID> owner(&ring);
    ring.m_nXPValue = 1000;
    ring.m_nSaveParalyzation = 1;
    ring.m_nACAdjustment = 2;
    EXPECT_EQ(CatalogueLine(ring),
              CString("Ring of Warmth") + CString(' ', 40) +
                  "      0.1 lbs       1000 XP         1      0      0     0     0     2");
    // Lines show units, not packages: 2 packages of 20 give 40. The name is padded to 40 columns,
    // here 14 letters and 26 spaces.
    ring.m_nQuantity = 2;
    ring.m_nPackage = 20;
    ring.Number(4) = kLocationCarried;
    EXPECT_EQ(MagicLine(ring), CString("Ring of Warmth") + CString(' ', 26) + " 40");
    EXPECT_EQ(OwnedLine(ring),
              CString("Ring of Warmth") + CString(' ', 26) + "         40        Yes");
    // The carried column is three characters wide whatever it says, which lets Right(3) read it:
    // "Yes", "No " or "*  " for an item with no location set.
    ring.Number(4) = kLocationUnset;
    EXPECT_EQ(OwnedLine(ring).Right(3), "*  ");
    ring.Number(4) = kLocationInContainer;
    EXPECT_EQ(OwnedLine(ring).Right(3), "No ");
    EXPECT_EQ(LineName(OwnedLine(ring)), "Ring of Warmth");
}

TEST(OtherMagic, AddingCountsUnitsOnOneLineAndTagsGemsArtAndMagic) {
    COtherMagicItems items;
    // The quantity is 0, yet each Add counts one unit, so three calls give a stack of 3.
    const auto potion = Item("Potion of Healing", 0.5f);
    COtherMagicItems::Change change;
    for (int i = 0; i < 3; ++i)
        change = items.Add(*potion, 10);
    ASSERT_EQ(items.MagicLines().size(), 1u);
    EXPECT_EQ(change.magicLine.Right(3), "  3");
    EXPECT_EQ(change.ownedLine,
              CString("Potion of Healing") + CString(' ', 23) + "          3        Yes");
    // 5.0 is there before any item is added; three potions of 0.5 make up the other 1.5.
    EXPECT_FLOAT_EQ(items.WeightCarried(), 5.0f + 1.5f);

    const CID& added = *items.Item(change.key);
    EXPECT_EQ(added.m_nMagical, 1);
    // The item passed in is a temporary that is gone after this statement, so the list must hold
    // its own copy for the lookups below. Code 19 tags it as a gem and 20 as art, and a gem is not
    // marked magical.
    const auto gem = items.Add(*Item("Moonstone", 0.0f), 19);
    EXPECT_EQ(items.Item(gem.key)->GetStringA(), "gem");
    EXPECT_EQ(items.Item(gem.key)->m_nMagical, 0);
    const auto art = items.Add(*Item("Silver Chalice", 1.0f), 20);
    EXPECT_EQ(items.Item(art.key)->GetStringA(), "art");
}

TEST(OtherMagic, EachLineActsOnItsOwnItem) {
    // One name begins another, and one is longer than a line's 40 characters.
    COtherMagicItems items;
    const auto ring = items.Add(*Item("Ring", 0.1f), 11);
    const auto longer = items.Add(*Item("Ring of Protection", 0.1f), 11);
    // The two staffs differ only from the 47th character on, so their names cut to 40 characters
    // are identical. Only the key tells them apart.
    const auto long1 =
        items.Add(*Item("Staff of the Forty Winds and Seven Long Roads East", 4.0f), 14);
    const auto long2 =
        items.Add(*Item("Staff of the Forty Winds and Seven Long Roads West", 4.0f), 14);
    EXPECT_NE(long1.key, long2.key);
    ASSERT_TRUE(items.Remove(longer.key));
    EXPECT_NE(items.Item(ring.key), nullptr);
    EXPECT_EQ(items.Item(longer.key), nullptr);
    ASSERT_TRUE(items.ToggleCarried(long2.key));
    EXPECT_EQ(items.Item(long1.key)->Number(4), kLocationCarried);
    EXPECT_EQ(items.Item(long2.key)->Number(4), kLocationNotCarried);
    // An unknown key is refused with a false result.
    EXPECT_FALSE(items.Remove(12345));
    EXPECT_FALSE(items.ToggleCarried(12345));
}

TEST(OtherMagic, CarryingChangesTheWeightByTheWholeStack) {
    CCharRecord record;
    CObArray weapons, magic, equipment;
    Give(weapons, Item("Long Sword", 4.0f, kLocationCarried, 2));
    Give(equipment, Item("Pony", 0.0f, kLocationUnset, 1));
    Give(magic, Item("Wand of Frost", 1.0f, kLocationNotCarried, 5));
    Give(magic, Item("Pearl of Wisdom", 2.0f, kLocationInContainer, 1));
    record.SetWeapons(weapons);
    record.SetEquipment(equipment);
    record.SetMagicItems(magic);
    // The originals are deleted before Load runs, so the record must have made its own copies.
    for (CObArray* list : {&weapons, &magic, &equipment})
        for (int i = 0; i < list->GetSize(); ++i)
            delete list->GetAt(i);

    COtherMagicItems items;
    items.Load(record);
    // The clothing and the carried swords; the pearl in a container weighs nothing.
    EXPECT_FLOAT_EQ(items.WeightCarried(), 13.0f);
    // Two swords of 4.0 count as 8 beside the 5 of clothing; one toggle drops all 8, from 13 to 5.
    ASSERT_TRUE(items.ToggleCarried(KeyOf(items, "Long Sword")));
    EXPECT_FLOAT_EQ(items.WeightCarried(), 5.0f);
    items.ToggleCarried(KeyOf(items, "Long Sword"));
    EXPECT_FLOAT_EQ(items.WeightCarried(), 13.0f);
    // An item with no location set keeps its "*" when toggled.
    const auto pony = items.ToggleCarried(KeyOf(items, "Pony"));
    EXPECT_EQ(pony->ownedLine.Right(3), "*  ");
    items.ToggleCarried(KeyOf(items, "Pearl of Wisdom"));
    EXPECT_FLOAT_EQ(items.WeightCarried(), 13.0f);
    EXPECT_TRUE(items.Remove(KeyOf(items, "Wand of Frost")));
    EXPECT_FLOAT_EQ(items.WeightCarried(), 13.0f);
    // The sword is listed and can be toggled, but it came from the weapons and cannot be removed
    // here.
    EXPECT_FALSE(items.Remove(KeyOf(items, "Long Sword")));

    items.Add(*Item("Potion of Flying", 0.5f), 10);
    // Each item returns to the list it came from. The magic list holds two: the pearl and the new
    // potion, the wand having been removed.
    items.Store(record);
    EXPECT_EQ(record.GetMagicItems()->GetSize(), 2);
    EXPECT_EQ(record.GetWeapons()->GetSize(), 1);
    EXPECT_EQ(record.GetEquipment()->GetSize(), 1);
    EXPECT_EQ(record.GetArmor()->GetSize(), 0);
    // The pearl was toggled while in a container, which left it not carried.
    EXPECT_EQ(static_cast<CID*>(record.GetMagicItems()->GetAt(0))->Number(4), kLocationNotCarried);
}

TEST(OtherMagic, WeightSplitsAndMovementFollowsStrength) {
    // The second argument selects the part: 1 for whole pounds, 0 for hundredths. Rounding comes
    // before the split, so 12.996 gives 13 and 0, not 12 and 100.
    EXPECT_EQ(SplitWeight(12.996f, 1), 13);
    EXPECT_EQ(SplitWeight(12.996f, 0), 0);
    EXPECT_EQ(SplitWeight(4.5f, 1), 4);
    EXPECT_EQ(SplitWeight(4.5f, 0), 50);
    const MagicMovement twelve = MagicPageMovement(5.0f, 12, 0, 12);
    EXPECT_EQ(twelve.rate, 12);
    const int thresholds[12] = {45, 53, 61, 69, 77, 85, 93, 101, 109, 117, 125, 133};
    EXPECT_TRUE(std::equal(std::begin(thresholds), std::end(thresholds), twelve.thresholds));
    const MagicMovement six = MagicPageMovement(5.0f, 12, 0, 6);
    // The expected rates fit 6 * (12 - i) / 12 cut to a whole number and held at 1 or more: i = 3
    // gives 4.5, so 4, and i = 11 gives 0.5, so 1.
    const int rates[12] = {6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1};
    EXPECT_TRUE(std::equal(std::begin(rates), std::end(rates), six.rates));
    // The update rows stand for Strength above 18.
    EXPECT_EQ(MagicPageMovement(0, 25, 0, 12).thresholds[0], 1203);
}

// In category 1 the name decides, and a name with no known word gets no picture. "bottle-bag of
// tricks" holds both words and must not get the bag's 12.BMP.
TEST(OtherMagic, PicturesComeFromTheCategoryAndTheItemsKeywords) {
    struct Case {
        const char* name;
        int code;
        const char* picture;
    } cases[] = {
        {"decanter of endless water", 1, "162.BMP"},
        {"portable hole", 1, "247.BMP"},
        {"bag of holding", 1, "12.BMP"},
        {"bottle-bag of tricks", 1, "62.BMP"},
        {"plain box", 1, ""},
        {"broom of flying", 7, "81.BMP"},
        {"chair of comfort", 7, "81.BMP"},
        {"apparatus of mezzeril", 15, "3.BMP"},
        {"cubic gate", 15, "154.BMP"},
        {"tome of clear thought", 2, "57.BMP"},
        {"anything", 18, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ItemPicture(c.name, c.code, "mezzeril"), c.picture) << c.name;
    EXPECT_EQ(CategoryPicture(1), "12.BMP");
    EXPECT_EQ(CategoryPicture(12), "399.BMP");
    EXPECT_EQ(CategoryPicture(17), "");
    // The keyword comes out trimmed and in lower case, the form ItemPicture is given above.
    EXPECT_EQ(ApparatusKeyword({"Carpet of Flying", "  Apparatus of Mezzeril "}), "mezzeril");
    EXPECT_EQ(ApparatusKeyword({"Carpet of Flying"}), "");
}

TEST(OtherMagic, TheComboOffersSixteenMagicCategoriesOrGemsAndArt) {
    const auto magic = MagicPageCategories(false);
    ASSERT_EQ(magic.size(), 16u);
    EXPECT_STREQ(magic.front().text, "Bags, Bottles, Pouches, Containers");
    EXPECT_EQ(magic.back().code, 16);
    // Codes 19 and 20 are the ones Add tags as gem and art.
    const auto gems = MagicPageCategories(true);
    ASSERT_EQ(gems.size(), 2u);
    EXPECT_STREQ(gems[0].text, "Gems");
    EXPECT_EQ(gems[1].code, 20);
}
