// The update sheet's inventory page, offscreen: a character with a Bag of
// Holding and a ring of protection reaches it by Next, drags her dagger into
// the bag, goes Back and on again, and finishes.

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/upd_carry_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "records/catalogue_item.h"
#include "records/data_store.h"
#include "tests/charupdate/upd_sheet_fixture.h"
#include "tests/records/folders_fixture.h"

#include <QImage>

#include <functional>

using namespace charupdate;
using vyx::test::ModalScript;

namespace {

using Lines = std::vector<std::string>;

// Fills the document's record before each test, shows the sheet over it and reads or drags nodes
// of the inventory page. Nodes are named by paths such as "Items Carried/Long sword" and looked up
// afresh on each call, so no node id has to survive a drag that rearranges the tree.
class UpdCarryPageTest : public UpdSheetFixture<> {
protected:
    void SetUp() override {
        // The base goes first: it creates the Bitmaps folder that the pictures below are written
        // into.
        UpdSheetFixture::SetUp();
        WriteSheetPictures();
        WritePicture("Invntry2.bmp", 774, 478);
        Character();
    }

    // Puts the item in the list at once and returns the same pointer, so a caller can still set
    // the fields in which its item differs. Only the mail and the ring replace one of the two -99
    // values.
    static CID* Own(CObArray* list, const char* name, const char* kind, float weight) {
        auto* item = new CID;
        item->SetName(name);
        item->SetStringA(kind);
        item->m_fWeight = weight;
        item->m_nQuantity = 1;
        item->m_nLevel = 1;
        item->m_nArmorClass = -99;
        item->m_nACAdjustment = -99;
        list->Add(item);
        return item;
    }

    // A half-elf fighter in magic elven mail with a dagger, a long sword, a
    // Bag of Holding and a ring of protection.
    void Character() {
        CCharRecord& r = Record();
        r.Clear();
        r.SetName("Tamsin Orrow");
        r.SetRace("Half-Elf");
        r.SetClassName("Fighter");
        r.SetAlignment("Neutral Good");
        r.SetExperience(2500);
        r.SetLevel1(2);
        r.SetHitPoints(15);
        // Pointers to the six ability setters, so that each ability gets the same 12.
        for (auto setter :
             {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
              &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
            (r.*setter)(12);
        r.SetGoldPieces(30);
        CID* mail = Own(r.GetArmor(), "Elven Chain Mail", "armor", 15);
        mail->m_nArmorClass = 5;
        mail->m_nMagical = 1;
        Own(r.GetWeapons(), "Dagger or Dirk", "S", 1)->m_nWeaponUse = 2;
        Own(r.GetWeapons(), "Long sword", "M", 4)->m_nWeaponUse = 1;
        CID* bag = Own(r.GetMagicItems(), "Bag of Holding", "misc", 15);
        bag->m_nContainer = 1;
        bag->m_fCapacity = 250;
        bag->m_nMagical = 1;
        CID* ring = Own(r.GetMagicItems(), "Ring of Protection +1", "jewelry", 0);
        ring->m_nMagical = 1;
        ring->m_nACAdjustment = 1;
        ring->m_nWearable = 1;
        // The leading space puts an item under the heading before it. The bag and the ring are
        // left out on purpose of these lines; the page still has to show them, and the test below
        // finds them under Items Carried.
        CStringArray lines;
        for (const char* line :
             {"Items Worn", " Elven Chain Mail", "Items Carried", " Dagger or Dirk", " Long sword"})
            lines.Add(line);
        r.SetInventoryLines(lines);
    }

    // The sheet with pages 0 and 8; `action` runs in its loop.
    void Run(std::function<void(CUpdSheet&, CPPUCarry&)> action) {
        // The pages are declared before the sheet, so they are destroyed after it and the sheet
        // never holds a slot whose page is gone.
        CPPUChar2 data;
        CPPUCarry carry;
        CUpdSheet sheet("Thalondar - Update Existing Character", nullptr, 0, m_document);
        sheet.SetSlot(kPageCharData, &data);
        sheet.SetSlot(kPageCarry, &carry);
        sheet.AddSlottedPages();
        // Has to be scripted before DoModal, which does not return until the loop ends; the action
        // must therefore leave the sheet itself, as OnFinish does. The captured references stay
        // valid because the action runs inside that call.
        m_script.Expect(0, [&](CDialog&) { action(sheet, carry); });
        sheet.DoModal();
        EXPECT_TRUE(m_script.Problems().empty());
    }

    // Walks down from the top level, one label per part of the path, and gives kNone as soon as a
    // part has no match. A label that contains a slash cannot be reached this way.
    static CInventory::NodeId Node(CPPUCarry& carry, const std::string& path) {
        const CInventoryTree& tree = carry.Engine().Tree();
        CInventory::NodeId node = CInventory::kNone;
        std::size_t start = 0;
        while (start <= path.size()) {
            // Without a further slash, find gives npos and min turns it into the path's length.
            // For "Items Carried/Long sword" the parts end at 13 and 24; start then becomes 25,
            // which is past the size and ends the loop.
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string part = path.substr(start, end - start);
            node = tree.FindChild(node, [&](const CString& text) { return text.str() == part; });
            if (node == CInventory::kNone)
                return node;
            start = end + 1;
        }
        return node;
    }
    static Lines Children(CPPUCarry& carry, const std::string& path) {
        Lines labels;
        const CInventoryTree& tree = carry.Engine().Tree();
        for (CInventory::NodeId child : tree.GetChildren(Node(carry, path)))
            labels.push_back(tree.GetText(child).str());
        return labels;
    }
    // Drags the node at `from` with the mouse and lets it go over `to`.
    static void DragTo(CPPUCarry& carry, const std::string& from, const std::string& to) {
        CTreeCtrl& tree = carry.Pane().Tree();
        const HTREEITEM item = carry.Pane().ItemOf(Node(carry, from));
        const HTREEITEM target = carry.Pane().ItemOf(Node(carry, to));
        ASSERT_NE(item, nullptr) << from;
        ASSERT_NE(target, nullptr) << to;
        // Comes before the rectangles are read, because bringing the target into view can scroll
        // the tree and move the dragged item too.
        tree.EnsureVisible(target);
        CRect rect;
        tree.GetItemRect(item, &rect, TRUE);
        // BeginDrag gets a point in the tree's own coordinates, straight from GetItemRect.
        carry.Pane().BeginDrag(item, rect.CenterPoint());
        ASSERT_TRUE(carry.Pane().IsDragging());
        ASSERT_TRUE(tree.GetItemRect(target, &rect, TRUE));
        CPoint drop = rect.CenterPoint();
        // The mouse messages go to the page and not to the tree, so the drop point is converted
        // through screen coordinates into the page's.
        tree.ClientToScreen(&drop);
        carry.ScreenToClient(&drop);
        carry.OnMouseMove(0, drop);
        carry.OnLButtonUp(0, drop);
        EXPECT_FALSE(carry.Pane().IsDragging());
    }
};

} // namespace

TEST_F(UpdCarryPageTest, TheProficiencyPageHandsOnItsWeaponLists) {
    CStringArray profs;
    // Added in the opposite order to the one expected on the inventory page, so the check also
    // covers the sorting by name.
    for (const char* name : {"Long sword", "Dagger or Dirk"})
        profs.Add(name);
    Record().SetWeaponProficiencies(profs);
    CPPUChar2 data;
    CPPUChar3 proficiencies;
    CPPUCarry carry;
    CUpdSheet sheet("Thalondar - Update Existing Character", nullptr, 0, m_document);
    sheet.SetSlot(kPageCharData, &data);
    sheet.SetSlot(kPageProficiencies, &proficiencies);
    sheet.SetSlot(kPageCarry, &carry);
    sheet.AddSlottedPages();
    m_script.Expect(0, [&](CDialog&) {
        // With the proficiency page in its slot, Next stops there first; in Run that slot is empty
        // and Next goes straight from the character data to the inventory.
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageProficiencies);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageCarry);
        const CStringArray& handed = carry.Engine().m_weaponProficiencies;
        ASSERT_EQ(handed.GetSize(), 2);
        EXPECT_EQ(handed[0], "Dagger or Dirk");
        EXPECT_EQ(handed[1], "Long sword");
        EXPECT_EQ(carry.Engine().m_bWarriorGroup, 1);
        // Ends the modal loop, without which DoModal below would not return.
        sheet.OnCancelButton();
    });
    sheet.DoModal();
    EXPECT_TRUE(m_script.Problems().empty());
}

TEST_F(UpdCarryPageTest, TheDaggerGoesIntoTheBagAndTheRingLeavesTheArmourClass) {
    ScriptedMessageBoxes boxes;
    // Shown by OnFinish; the Pending check after the run proves that it really came up.
    boxes.Expect("Your character has been saved under the name of: Tamsin Orrow");
    Run([&](CUpdSheet& sheet, CPPUCarry& carry) {
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageCarry);
        EXPECT_TRUE(carry.IsWindowVisible());
        EXPECT_FALSE(sheet.IsNextEnabled());
        EXPECT_TRUE(sheet.IsFinishEnabled());
        // A reference to the page's engine, so the later checks see each change without fetching
        // it again.
        const CInventory& inv = carry.Engine();
        EXPECT_EQ(Children(carry, "Items Carried"), (Lines{"Bag of Holding", "Dagger or Dirk",
                                                           "Long sword", "Ring of Protection +1"}));
        EXPECT_EQ(Children(carry, "Items Stored"), (Lines{"30 Gold Piece(s)"}));
        EXPECT_EQ(inv.m_armorClass, 5);
        EXPECT_EQ(carry.Pane().DisplayValue(CPPUCarry::kArmorClassDisplay), 5);
        const float before = inv.m_carriedWeight;
        // Mail, dagger, long sword and bag. The magic mail weighs 15 but counts as 5, and the
        // gold, being stored, adds nothing.
        EXPECT_FLOAT_EQ(before, 5 + 1 + 4 + 15);
        EXPECT_EQ(carry.Pane().DisplayValue(CPPUCarry::kWeightWhole), 25);

        DragTo(carry, "Items Carried/Dagger or Dirk", "Items Carried/Bag of Holding");
        EXPECT_EQ(Children(carry, "Items Carried/Bag of Holding"), (Lines{"Dagger or Dirk"}));
        // What lies in the bag no longer counts: 25 - 1 = 24.
        EXPECT_FLOAT_EQ(inv.m_carriedWeight, before - 1);
        EXPECT_EQ(carry.Pane().DisplayValue(CPPUCarry::kWeightWhole), 24);
        // Worn over magic armour the ring does nothing.
        DragTo(carry, "Items Carried/Ring of Protection +1", "Items Worn");
        EXPECT_EQ(Children(carry, "Items Worn"),
                  (Lines{"Elven Chain Mail", "Ring of Protection +1"}));
        EXPECT_EQ(inv.m_armorClass, 5);
        // Readying the sword fills the first weapon's text but leaves the weight alone, as the
        // check after the return to this page shows.
        DragTo(carry, "Items Carried/Long sword", "Items Readied");
        EXPECT_EQ(carry.GetFirstWeaponText(), "Long sword");
        EXPECT_EQ(carry.GetMovementText(), "12");

        // Back to page 0 and on again: the arrangement stays.
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, kPageCharData);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageCarry);
        EXPECT_EQ(Children(carry, "Items Carried/Bag of Holding"), (Lines{"Dagger or Dirk"}));
        EXPECT_EQ(Children(carry, "Items Readied"), (Lines{"Long sword"}));
        EXPECT_FLOAT_EQ(inv.m_carriedWeight, before - 1);
        EXPECT_EQ(inv.m_armorClass, 5);
        EXPECT_EQ(carry.GetFirstWeaponText(), "Long sword");
        sheet.OnFinish();
    });
    EXPECT_EQ(boxes.Pending(), 0u);

    // The saved character holds the arrangement.
    const CString path = CFileList(CFileList::kCharacters).FindByName("Tamsin Orrow");
    ASSERT_FALSE(path.IsEmpty());
    // Emptied first, so that the values checked below can only come from the saved file.
    Record().Clear();
    ASSERT_TRUE(m_document.OnOpenDocument(path));
    Lines lines;
    for (int i = 0; i < Record().GetInventoryLines()->GetSize(); ++i)
        lines.push_back(Record().GetInventoryLines()->GetAt(i).str());
    const auto bag = std::find(lines.begin(), lines.end(), " Bag of Holding");
    ASSERT_NE(bag, lines.end());
    // Two leading spaces against the bag's one: the dagger is one level deeper and follows its
    // container directly.
    EXPECT_EQ(*(bag + 1), "  Dagger or Dirk");
    const CObArray& weapons = *Record().GetWeapons();
    for (int i = 0; i < weapons.GetSize(); ++i) {
        const auto* weapon = static_cast<const CID*>(weapons[i]);
        if (weapon->GetName() == "Dagger or Dirk") {
            // Own set this to 1, so the 3 shows that the dagger's new place was saved with the
            // item itself and not just in the lines.
            EXPECT_EQ(weapon->m_nLevel, 3);
        } else {
            EXPECT_EQ(weapon->m_nPlaced, 1);
        }
    }
    EXPECT_EQ(Record().GetMagicItems()->GetSize(), 2);
    EXPECT_EQ(Record().GetArmorClass(), 5);
    EXPECT_EQ(Record().GetReadiedTextA(), "Long sword");
    // The gold was a line of the tree, "30 Gold Piece(s)", and has to come back as the same
    // amount.
    EXPECT_EQ(Record().GetGoldPieces(), 30);
    EXPECT_EQ(Record().GetWornItemLines()->GetSize(), 2);
    EXPECT_EQ(Record().GetEncumberedMove(), "12");
}
