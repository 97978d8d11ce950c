// The update sheet's three shops, offscreen over the sample catalogue: a
// thief's armour, weapons and goods changed and saved, the class questions,
// the pages' lines and the hand-overs between them.

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/custom_item_editor_link.h"
#include "charupdate/rules/char_data_ids.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/upd_shop_pages.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "records/data_store.h"
#include "records/item_catalogue.h"
#include "records/record_store.h"
#include "tests/charupdate/upd_sheet_fixture.h"
#include "tests/platform_ui/radio_faces.h"
#include "tests/records/folders_fixture.h"

#include <QImage>

#include <filesystem>
#include <functional>
#include <regex>

using namespace charupdate;
using vyx::test::ModalScript;

namespace {

// Copies the rows in list order, so an index into the vector is also the list box index that
// SetCurSel takes.
std::vector<CString> Lines(const CListBox& list) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}

// Finds the first row that begins with the text, comparing case, and gives -1 when no row does.
// Blanks at the end of the text count: rows built as in Owned pad the name to 40 columns, so
// "Leather" followed by two blanks finds the plain leather and passes over "Leather +1".
int LineStarting(const CListBox& list, const char* start) {
    const std::vector<CString> lines = Lines(list);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].Left(static_cast<int>(std::strlen(start))) == start)
            return static_cast<int>(i);
    return -1;
}

// Builds a row of the combined list as the page should show it: the name cut or padded to 40
// columns, blanks, the count in three columns, and the mark in the last three. The mark is aligned
// to the right, so a shorter one must bring its own blanks, as "No " does. Because the mark ends
// the row, Right(3) reads it back.
CString Carried(const char* name, int count, const char* mark) {
    CString line;
    line.Format("%-40.40s%2.2s      %3d        %3.3s", name, "  ", count, mark);
    return line;
}

// Builds a row of the purchased list: the name cut or padded to 40 columns and the count in the
// next three, so one leather ends in two blanks and a 1.
CString Owned(const char* name, int count) {
    CString line;
    line.Format("%-40.40s%3d", name, count);
    return line;
}

// Holds the four pages as members so that they outlive the sheet Run builds and a test's action
// can reach them directly. A test first puts a character into m_document and sets the opened path
// and entry, then calls Run with the steps to take inside the modal sheet, and afterwards reads
// m_savedPath.
class UpdShopsTest : public UpdSheetFixture<> {
protected:
    void SetUp() override {
        // The base set-up goes first because the copying below writes into folders under m_root.
        UpdSheetFixture::SetUp();
        CopySampleCatalogue();
        const std::filesystem::path sample =
            std::filesystem::path(vyx::testing::BuildFolder()) / "sample/CD";
        // regex_match must cover the whole file name and heeds case: 254.BMP is copied, while
        // UArmor.bmp is not and is written as a blank picture further down.
        const std::regex numbered("[0-9]+\\.BMP");
        for (const auto& entry : std::filesystem::directory_iterator(sample / "Bitmaps"))
            if (std::regex_match(entry.path().filename().string(), numbered))
                std::filesystem::copy(entry.path(), m_root / "cd" / "Bitmaps");
        WriteSheetPictures();
        for (const char* name : {"UArmor.bmp", "UWeapns.bmp", "UEquip.bmp"})
            WritePicture(name, 774, 476);
        ResolvePicturesByName();
    }

    // A copy of a catalogue record, owned and carried.
    static void Own(CObArray& list, int category, const char* name, int count) {
        CIDRay catalogue;
        catalogue.LoadCategory(category, FALSE);
        const CID* record = catalogue.FindByName(name);
        // A failed ASSERT leaves this function alone, not the caller, so a name the catalogue
        // lacks fails the test and leaves the list one item short.
        ASSERT_NE(record, nullptr) << name;
        // The count and level are set on a fresh copy, which leaves the catalogue's record as it
        // was. The copy is made with new, and whoever called Own has to delete it.
        auto* copy = new CID;
        *copy = *record;
        copy->m_nQuantity = count;
        // The level serves as the carried state here: 1 is carried, and the horse saved in the
        // last test has -1, the value of goods that can't be carried.
        copy->m_nLevel = 1;
        list.Add(copy);
    }

    // A human thief of Strength 14 with leather, a short sword and a rope,
    // saved in the library and opened from it.
    void ThiefInLibrary() {
        CCharRecord& r = Record();
        r.Clear();
        r.SetName("Tamsin Orrow");
        r.SetRace("Human");
        r.SetClassName("Thief");
        r.SetAlignment("True Neutral");
        r.SetExperience(2500);
        r.SetLevel1(2);
        r.SetHitPoints(9);
        // The five scores share the value 12, so their setters are run through a list of member
        // pointers; Strength differs and is set on its own.
        for (auto setter :
             {&CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
              &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
            (r.*setter)(12);
        r.SetStrength(14);
        CObArray armour, weapons, equipment;
        Own(armour, 880, "Leather", 1);
        Own(weapons, 881, "Short sword", 1);
        Own(equipment, 887, "Rope, Hemp (50 ft)", 1);
        r.SetArmor(armour);
        r.SetWeapons(weapons);
        r.SetEquipment(equipment);
        // The items built here stay the test's own and are deleted once the setters have run. The
        // record is saved after that, so it has to hold copies and not these pointers.
        for (CObArray* list : {&armour, &weapons, &equipment}) {
            for (int i = 0; i < list->GetSize(); ++i)
                delete list->GetAt(i);
        }
        CFileList library(CFileList::kCharacters);
        const CString path = records::AddRecord(m_document, "Tamsin Orrow", library);
        ASSERT_FALSE(path.IsEmpty());
        // The record is emptied between saving and opening, so what the sheet later shows must
        // have come out of the file and can't be left over from the lines above.
        r.Clear();
        ASSERT_TRUE(m_document.OnOpenDocument(path));
        // Run hands the path and the entry to the sheet, which is how it knows the character it is
        // updating.
        m_openedPath = path;
        m_openedEntry = "Tamsin Orrow";
    }

    // Opens the sheet with its four pages and plays the action inside it. The slots are filled
    // before AddSlottedPages turns them into pages, and the script is set before DoModal, which
    // doesn't return until the action has closed the sheet by finishing or cancelling.
    void Run(std::function<void(CUpdSheet&)> action) {
        CUpdSheet sheet("Thalondar - Update Existing Character", nullptr, 0, m_document,
                        m_openedPath, m_openedEntry);
        sheet.SetSlot(kPageCharData, &m_charData);
        sheet.SetSlot(kPageArmor, &m_armour);
        sheet.SetSlot(kPageWeapons, &m_weapons);
        sheet.SetSlot(kPageEquipment, &m_equipment);
        sheet.AddSlottedPages();
        m_script.Expect(0, [&](CDialog&) { action(sheet); });
        sheet.DoModal();
        // The sheet is a local object, so its saved path is copied out before it goes.
        m_savedPath = sheet.m_strSavedPath;
    }

    // Stands in for a double click by selecting the row and calling the page's handler directly,
    // with no mouse message. If no row begins with the text, the ASSERT returns first and the
    // handler isn't run with a stale selection.
    static void DoubleClick(CUpdShopPage& page, CListBox& list, const char* start,
                            void (CUpdShopPage::*action)()) {
        const int index = LineStarting(list, start);
        ASSERT_GE(index, 0) << start;
        list.SetCurSel(index);
        (page.*action)();
    }

    CString m_savedPath;
    CString m_openedPath;
    CString m_openedEntry;
    CPPUChar2 m_charData;
    CPPUArmor m_armour;
    CPPUWeapon m_weapons;
    CPPUEquip1 m_equipment;
};

} // namespace

TEST_F(UpdShopsTest, AThiefChangesHerArmourWeaponsAndGoodsAndFinishSavesThem) {
    ThiefInLibrary();
    ScriptedMessageBoxes boxes;
    // The two boxes are expected in this order: the question over the chain mail, answered Yes,
    // and the notice at Finish. A further box would have no answer waiting.
    boxes.ExpectContaining("Thieves cannot use most rogue skills", IDYES);
    boxes.ExpectContaining("Your character has been saved under the name of: ");
    Run([&](CUpdSheet& sheet) {
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageArmor);
        EXPECT_EQ(Lines(m_armour.m_listPurchased), std::vector<CString>{Owned("Leather", 1)});
        // The purchased list shows this shop's goods, but the combined list shows those of all
        // three: the leather, the short sword and the rope.
        EXPECT_EQ(Lines(m_armour.m_listAllPurchases).size(), 3u);
        // Kept to compare with the weight after the purchases below.
        const float start = m_armour.WeightCarried();
        EXPECT_EQ(m_armour.MovementRate(), 12);
        ExpectRadioFacesFit(
            m_armour, {dynamic_cast<CRadioDibButton*>(m_armour.GetDlgItem(
                           static_cast<int>(charupdate::ushop::kArmourPage.kindButtons[0]))),
                       dynamic_cast<CRadioDibButton*>(m_armour.GetDlgItem(
                           static_cast<int>(charupdate::ushop::kArmourPage.kindButtons[1])))});
        // Chain mail asks the thief's question only; leather none.
        DoubleClick(m_armour, m_armour.m_listForSale, "Chain mail", &CUpdShopPage::OnBuyItem);
        // One of the two scripted boxes is used up. What remains is the saving notice, so the
        // chain mail asked exactly one question.
        EXPECT_EQ(boxes.Pending(), 1u);
        DoubleClick(m_armour, m_armour.m_listForSale, "Leather ", &CUpdShopPage::OnBuyItem);
        // The second leather raises the count of the line already there to 2 and adds no line of
        // its own.
        EXPECT_EQ(Lines(m_armour.m_listPurchased),
                  (std::vector<CString>{Owned("Chain mail", 1), Owned("Leather", 2)}));
        // The magic kind lists the magic armour; its leather adds its 15 lb.
        m_armour.ChooseKind(true);
        EXPECT_TRUE(m_armour.MagicLoaded());
        // Taken after the ordinary purchases, so the difference below is the weight of the magic
        // leather by itself.
        const float before = m_armour.WeightCarried();
        DoubleClick(m_armour, m_armour.m_listForSale, "Leather +1", &CUpdShopPage::OnBuyItem);
        // Weights are sums of floats, so they are compared within a small tolerance.
        EXPECT_NEAR(m_armour.WeightCarried() - before, 15.0f, 1e-4);
        EXPECT_GT(m_armour.WeightCarried(), start);
        // Taking the leathers away takes both.
        DoubleClick(m_armour, m_armour.m_listPurchased, "Leather  ", &CUpdShopPage::OnRemoveItem);
        // The two blanks matter: the "Leather +1" just bought is still in the list and would match
        // a shorter text.
        EXPECT_EQ(LineStarting(m_armour.m_listAllPurchases, "Leather  "), -1);

        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageWeapons);
        // The weapon page takes over the lines the armour page left: chain mail, "Leather +1",
        // short sword and rope make four, as the two plain leathers are gone.
        EXPECT_EQ(m_weapons.m_carriedLines.GetSize(), 4);
        // The running weight travels with the lines. A page that started from zero or added the
        // armour a second time would fail here.
        EXPECT_NEAR(m_weapons.WeightCarried(), m_armour.m_fRunningWeight, 1e-4);
        // A heading buys nothing; a weapon bought twice is one line of two.
        DoubleClick(m_weapons, m_weapons.m_listForSale, "Bow", &CUpdShopPage::OnBuyItem);
        // The prefix finds the row "Dagger or Dirk".
        DoubleClick(m_weapons, m_weapons.m_listForSale, "Dagger", &CUpdShopPage::OnBuyItem);
        DoubleClick(m_weapons, m_weapons.m_listForSale, "Dagger", &CUpdShopPage::OnBuyItem);
        EXPECT_EQ(Lines(m_weapons.m_listPurchased),
                  (std::vector<CString>{Owned("Short sword", 1), Owned("Dagger or Dirk", 2)}));
        EXPECT_EQ(LineStarting(m_weapons.m_listAllPurchases, "Dagger or Dirk"),
                  LineStarting(m_weapons.m_listAllPurchases, Carried("Dagger or Dirk", 2, "Yes")));
        // The short sword switched off and on again.
        const float carried = m_weapons.WeightCarried();
        DoubleClick(m_weapons, m_weapons.m_listAllPurchases, "Short sword",
                    &CUpdShopPage::OnToggleCarried);
        // Switching rewrites the line with the mark "No " and leaves it selected. The blank after
        // "No" is part of the three-column mark.
        EXPECT_EQ(LineStarting(m_weapons.m_listAllPurchases, Carried("Short sword", 1, "No ")),
                  m_weapons.m_listAllPurchases.GetCurSel());
        // Goods switched off remain owned but drop out of the carried weight; switching them on
        // again has to restore the weight taken before.
        EXPECT_LT(m_weapons.WeightCarried(), carried);
        DoubleClick(m_weapons, m_weapons.m_listAllPurchases, "Short sword",
                    &CUpdShopPage::OnToggleCarried);
        EXPECT_NEAR(m_weapons.WeightCarried(), carried, 1e-4);

        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageEquipment);
        // A riding horse is never carried and weighs nothing.
        const float goods = m_equipment.WeightCarried();
        m_equipment.SelectCategory(4);
        // The picture belongs to the category and shows before any row is chosen; its name is one
        // of the numbered bitmaps SetUp copied.
        EXPECT_EQ(m_equipment.m_strPicture, "254.BMP");
        DoubleClick(m_equipment, m_equipment.m_listForSale, "Horse, Riding",
                    &CUpdShopPage::OnBuyItem);
        EXPECT_NEAR(m_equipment.WeightCarried(), goods, 1e-4);
        const int horse = LineStarting(m_equipment.m_listAllPurchases, "Horse, Riding");
        ASSERT_GE(horse, 0);
        // The last three columns are the mark, and "*  " stands where other goods have "Yes" or
        // "No ".
        EXPECT_EQ(Lines(m_equipment.m_listAllPurchases)[static_cast<std::size_t>(horse)].Right(3),
                  "*  ");
        // Switching such a line must leave its mark alone, which the same comparison after it
        // checks.
        DoubleClick(m_equipment, m_equipment.m_listAllPurchases, "Horse, Riding",
                    &CUpdShopPage::OnToggleCarried);
        EXPECT_EQ(Lines(m_equipment.m_listAllPurchases)[static_cast<std::size_t>(horse)].Right(3),
                  "*  ");

        // Back to the weapons and on again: every list as it was.
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, kPageWeapons);
        EXPECT_EQ(Lines(m_weapons.m_listPurchased).size(), 2u);
        // The horse was bought on the following page, so going back has to carry the lines
        // backwards as well as forwards.
        EXPECT_GE(LineStarting(m_weapons.m_listAllPurchases, "Horse, Riding"), 0);
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageEquipment);
        EXPECT_TRUE(sheet.IsFinishEnabled());
        // Finishing saves the character and uses up the second scripted box.
        sheet.OnFinish();
    });
    // Both boxes were shown. Without this check a question that was never asked would go
    // unnoticed.
    EXPECT_EQ(boxes.Pending(), 0u);
    // Emptied first, so the checks below read what the saved file holds.
    Record().Clear();
    ASSERT_TRUE(m_document.OnOpenDocument(m_savedPath));
    const CCharRecord& r = Record();
    // Chain mail and "Leather +1" remain. The opening leather and the one bought with it were
    // taken away together.
    ASSERT_EQ(r.GetArmor()->GetSize(), 2);
    const auto* chain = dynamic_cast<const CID*>(r.GetArmor()->GetAt(0));
    EXPECT_EQ(chain->GetName(), "Chain mail");
    // Two entries, not three: the short sword, and the pair of daggers as one item.
    EXPECT_EQ(r.GetWeapons()->GetSize(), 2);
    EXPECT_EQ(r.GetEquipment()->GetSize(), 2);
    // Magic armour is saved with the armour, so the list of magic items stays empty.
    ASSERT_EQ(r.GetMagicItems()->GetSize(), 0);
    const auto* leather = dynamic_cast<const CID*>(r.GetArmor()->GetAt(1));
    EXPECT_EQ(leather->GetName(), "Leather +1");
    EXPECT_EQ(leather->GetStringA(), "armor");
}

TEST_F(UpdShopsTest, TheRateOfANewRaceReachesEveryShopAndTheCustomEditorsItemsJoinTheList) {
    ThiefInLibrary();
    std::vector<UINT> opened;
    // The runner is registered for the whole program and the lambda refers to a local vector, so
    // the previous one is kept and put back before the test ends.
    const CustomItemEditorRunner previous =
        RegisterCustomItemEditor([&](UINT category, int, CWnd* parent) -> INT_PTR {
            EXPECT_EQ(parent, nullptr);
            opened.push_back(category);
            // Category 881, the ordinary weapons, is answered as cancelled; 17, the magic ones,
            // goes on to store an item and return IDOK.
            if (category != 17)
                return IDCANCEL;
            CID custom;
            custom.m_nID = -1;
            custom.SetName("Sword of Embers +2");
            custom.m_nCategory = 17;
            CObArray items;
            // The array holds just the address of a local object, so it is emptied afterwards and
            // nothing is deleted through it.
            items.Add(&custom);
            CIDRay store;
            EXPECT_TRUE(store.AddCustomItem(17, items));
            items.RemoveAll();
            return IDOK;
        });
    ScriptedMessageBoxes boxes;
    Run([&](CUpdSheet& sheet) {
        sheet.OnNext();
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageWeapons);
        EXPECT_EQ(m_weapons.m_nBaseMove, 12);
        m_weapons.OnCustomItem(); // the ordinary kind: cancelled, nothing read again
        m_weapons.ChooseKind(true);
        // Checked before the editor runs, so finding the sword afterwards shows that the page has
        // read its category again.
        EXPECT_EQ(LineStarting(m_weapons.m_listForSale, "Sword of Embers +2"), -1);
        m_weapons.OnCustomItem();
        EXPECT_GE(LineStarting(m_weapons.m_listForSale, "Sword of Embers +2"), 0);

        // Back to page 0, a slower race, and on: both shops read the new rate.
        sheet.OnBack();
        sheet.OnBack();
        ASSERT_EQ(sheet.m_nCurPage, kPageCharData);
        auto* race = dynamic_cast<CComboBox*>(m_charData.GetDlgItem(IDC_UPD_RACE));
        ASSERT_NE(race, nullptr);
        // SetCurSel sends no selection message, so the page's handler is called by hand to take in
        // the new race.
        race->SetCurSel(race->FindStringExact(-1, "Dwarf"));
        m_charData.OnRaceSelect();
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageArmor);
        // The rate drops from the human's 12 to the dwarf's 6 although this page had already been
        // shown with the old value.
        EXPECT_EQ(m_armour.m_nBaseMove, 6);
        sheet.OnNext();
        EXPECT_EQ(m_weapons.m_nBaseMove, 6);
        EXPECT_EQ(m_weapons.MovementRate(), 6);
        EXPECT_FALSE(m_weapons.ShowsMagic()) << "every showing opens on the ordinary kind";
        sheet.OnCancelButton();
    });
    RegisterCustomItemEditor(previous);
    // The page passes the category of the kind it shows: the ordinary weapons first, then the
    // magic ones.
    EXPECT_EQ(opened, (std::vector<UINT>{881, 17}));
}

TEST_F(UpdShopsTest, AThiefWizardAnsweringYesThenNoBuysNothing) {
    ThiefInLibrary();
    ScriptedMessageBoxes boxes;
    // The wizard's question comes first and is answered Yes so that the thief's follows; the No to
    // that one must then stop the purchase.
    boxes.ExpectContaining("Wizards cannot cast spells if they wear armor.", IDYES);
    boxes.ExpectContaining("Thieves cannot use most rogue skills", IDNO);
    Run([&](CUpdSheet& sheet) {
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageArmor);
        EXPECT_TRUE(m_armour.m_classFlags.thief);
        // The character is a plain thief, so the wizard flag is set on the page by hand to have
        // both questions asked for one suit of armour.
        m_armour.m_classFlags.wizard = TRUE;
        DoubleClick(m_armour, m_armour.m_listForSale, "Plate mail", &CUpdShopPage::OnBuyItem);
        // One Yes isn't enough: the leather owned from the start is still the whole list.
        EXPECT_EQ(Lines(m_armour.m_listPurchased), std::vector<CString>{Owned("Leather", 1)});
        // The magic armour of many kinds shows the picture its words name.
        m_armour.ChooseKind(true);
        const int hide = LineStarting(m_armour.m_listForSale, "Hide +1");
        ASSERT_GE(hide, 0);
        m_armour.m_listForSale.SetCurSel(hide);
        // Selecting a row in code sends no notification, so the handler that picks the picture is
        // called directly.
        m_armour.OnForSaleSelChange();
        EXPECT_EQ(m_armour.m_nPicture, 634);
        sheet.OnCancelButton();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
}

TEST_F(UpdShopsTest, TheSampleFighterThiefUpdatesHerGearAndFinishSavesIt) {
    const std::filesystem::path sample =
        std::filesystem::path(vyx::testing::BuildFolder()) / "sample/Install";
    // The sample's characters must be in the test's install folder before the library is searched
    // by name.
    std::filesystem::copy(sample / "Import", m_root / "install" / "Import",
                          std::filesystem::copy_options::recursive);
    m_openedPath = CFileList(CFileList::kCharacters).FindByName("Tamsin Orrow");
    m_openedEntry = "Tamsin Orrow";
    ASSERT_FALSE(m_openedPath.IsEmpty());
    ASSERT_TRUE(m_document.OnOpenDocument(m_openedPath));
    // The sample decides how much armour there is, so later checks count from this number and not
    // from a fixed one.
    const int armourBefore = Record().GetArmor()->GetSize();
    ASSERT_GT(armourBefore, 0);
    ScriptedMessageBoxes boxes;
    // This time the thief's question is answered No; the notice at Finish is still expected after
    // it.
    boxes.ExpectContaining("Thieves cannot use most rogue skills", IDNO);
    boxes.ExpectContaining("Your character has been saved under the name of: ");
    Run([&](CUpdSheet& sheet) {
        // The sample's hit points are not counted level by level: typed again here.
        vyx::test::SetText(&m_charData, IDC_UPD_HIT_POINTS, "41");
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageArmor);
        EXPECT_EQ(m_armour.m_listPurchased.GetCount(), armourBefore);
        // Chain mail asks only the thief's question; No buys nothing.
        DoubleClick(m_armour, m_armour.m_listForSale, "Chain mail", &CUpdShopPage::OnBuyItem);
        EXPECT_EQ(m_armour.m_listPurchased.GetCount(), armourBefore);
        m_armour.ChooseKind(true);
        const float before = m_armour.WeightCarried();
        DoubleClick(m_armour, m_armour.m_listForSale, "Leather +1", &CUpdShopPage::OnBuyItem);
        EXPECT_NEAR(m_armour.WeightCarried() - before, 15.0f, 1e-4);
        // The first Next leads to the weapons, where nothing is changed, and the second to the
        // goods.
        sheet.OnNext();
        sheet.OnNext();
        ASSERT_EQ(sheet.m_nCurPage, kPageEquipment);
        const float goods = m_equipment.WeightCarried();
        m_equipment.SelectCategory(4);
        DoubleClick(m_equipment, m_equipment.m_listForSale, "Horse, Riding",
                    &CUpdShopPage::OnBuyItem);
        EXPECT_NEAR(m_equipment.WeightCarried(), goods, 1e-4);
        sheet.OnFinish();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    // The character kept its name, so saving writes over the file it was opened from.
    EXPECT_EQ(m_savedPath, m_openedPath);
    Record().Clear();
    ASSERT_TRUE(m_document.OnOpenDocument(m_savedPath));
    // One more than before: the magic leather was bought and the refused chain mail was not.
    EXPECT_EQ(Record().GetArmor()->GetSize(), armourBefore + 1);
    bool horse = false;
    for (int i = 0; i < Record().GetEquipment()->GetSize(); ++i) {
        const auto* item = dynamic_cast<const CID*>(Record().GetEquipment()->GetAt(i));
        // The level of -1 must survive saving, as it records that the horse is not a carried item.
        horse = horse || (item->GetName() == "Horse, Riding" && item->m_nLevel == -1);
    }
    EXPECT_TRUE(horse);
}
