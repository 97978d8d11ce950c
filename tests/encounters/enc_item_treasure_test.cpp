// An encounter's item (421) and its treasure view (427).

#include "encounters_fixture.h"
#include "platform/ui/qt_text.h"

#include "encounters/enc_item_dlg.h"
#include "encounters/enc_treasure_dlg.h"
#include "encounters/encounter_ids.h"
#include "encounters/engine/enc_template.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

namespace {

using vyx::test::ClickButton;
using vyx::test::IsVisible;
using vyx::test::ModalScript;
using vyx::test::SetText;
using vyx::test::Text;

class EncItemTreasureTest : public EncounterWindowsTest {
protected:
    // The base set-up runs first and the pictures are copied after it. Enc9.bmp is the one whose
    // painted frames are compared with the item dialog's fields further down.
    void SetUp() override {
        EncounterWindowsTest::SetUp();
        CopyPictures({"Enc9.bmp", "Enc10.bmp"});
    }
};

// Number and gold share this message. 10000000 is the first value above the range, 9999999 the
// last one inside it.
const CString kRangeMessage = "Please enter an integer between 0 and 9999999.";

} // namespace

TEST_F(EncItemTreasureTest, TheItemIsWrittenOnlyByAnOkWhoseFieldsAllRead) {
    CItem item;
    // Set on the item directly, so the name gets past the limit that stops typing at 40 characters
    // and reaches the check made by OK.
    item.m_strName = CString('x', 45);
    item.m_nNumber = 2;
    item.m_nGoldValue = 5;
    ScriptedMessageBoxes boxes;
    // One message for each refused OK, in this order: the long name, then the gold, then the
    // number.
    boxes.Expect("Please enter no more than 40 characters.");
    boxes.Expect(kRangeMessage);
    boxes.Expect(kRangeMessage);
    ModalScript script;
    script.Expect(IDD_ENC_ITEM, [&item](CDialog& d) {
        auto& dialog = static_cast<CEncItemDlg&>(d);
        EXPECT_EQ(d.GetWindowText(), "Item Detail");
        EXPECT_EQ(dialog.HelpRegions().GetCount(), 5);
        EXPECT_EQ(Text(&d, IDC_ENC_ITEM_NUMBER), "2");
        EXPECT_EQ(Text(&d, IDC_ENC_ITEM_GOLD), "5");
        // The largest value the range allows must fit into both fields without being cut off.
        for (UINT id : {IDC_ENC_ITEM_NUMBER, IDC_ENC_ITEM_GOLD})
            EXPECT_TRUE(ShowsWhole(d, id, "9999999")) << id;
        ClickButton(&d, IDOK); // the stored name is too long
        EXPECT_FALSE(d.HasEnded());
        // Clearing the name gets past the length check, so the next OK fails on the gold alone.
        SetText(&d, IDC_ENC_ITEM_NAME, "");
        SetText(&d, IDC_ENC_ITEM_GOLD, "10000000");
        ClickButton(&d, IDOK);
        SetText(&d, IDC_ENC_ITEM_GOLD, "9999999");
        // The gold is valid now and the number is not. The item must still hold 2 and 5
        // afterwards, so a field that read well is not written while another one fails.
        SetText(&d, IDC_ENC_ITEM_NUMBER, "10000000");
        ClickButton(&d, IDOK);
        EXPECT_FALSE(d.HasEnded());
        EXPECT_EQ(item.m_nNumber, 2);
        EXPECT_EQ(item.m_nGoldValue, 5);
        SetText(&d, IDC_ENC_ITEM_NUMBER, "0");
        SavePicture(&d, "item.png");
        ClickButton(&d, IDOK); // an empty name is an item's name too
    });
    CEncItemDlg dialog;
    // The dialog works on the caller's item through this pointer, so it has to be set before
    // DoModal and the item must outlive the dialog.
    dialog.m_pItem = &item;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(item.m_strName, "");
    EXPECT_EQ(item.m_nNumber, 0);
    EXPECT_EQ(item.m_nGoldValue, 9999999);
}

// The picture's frames stand around the fields the dialog places on it,
// the widened number fields too: the frame's edge lies just past each
// field's right edge, level with its middle.
TEST_F(EncItemTreasureTest, EachFieldStandsInsideItsPaintedFrame) {
    const QImage picture(
        ToolkitFileName(vyx::testing::ProgramBuildFolder() + "/sample/CD/Bitmaps/Enc9.bmp"));
    // Stops here if the picture did not load, since the pixels read below would mean nothing.
    ASSERT_FALSE(picture.isNull());
    ModalScript script;
    script.Expect(IDD_ENC_ITEM, [&picture](CDialog& d) {
        for (UINT id : {IDC_ENC_ITEM_NAME, IDC_ENC_ITEM_NUMBER, IDC_ENC_ITEM_GOLD}) {
            CRect field;
            d.GetDlgItem(static_cast<int>(id))->GetWindowRect(&field);
            // GetWindowRect gives screen coordinates. Turned into the dialog's own, they can serve
            // as pixel positions in the picture, provided it is drawn unscaled from the dialog's
            // top left corner.
            d.ScreenToClient(&field);
            const int y = field.CenterPoint().y;
            bool frame = false;
            // A CRect's right edge lies just outside the rectangle, so the search starts at the
            // first column past the field and covers five: for a right edge of 200, columns 200 to
            // 204. The width check keeps it inside the picture.
            for (int x = field.right; x <= field.right + 4 && x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                // A pixel counts as frame when all three colours are dark enough: (150, 100, 60)
                // does, (150, 140, 60) does not because of its green. One such pixel is enough,
                // and later ones cannot undo it.
                frame = frame || (c.red() < 175 && c.green() < 135 && c.blue() < 90);
            }
            EXPECT_TRUE(frame) << id << ": no frame right of the field at x " << field.right;
        }
        ClickButton(&d, IDCANCEL);
    });
    // No item is attached, as the script just measures the fields and cancels.
    CEncItemDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(script.Pending(), 0u);
}

TEST_F(EncItemTreasureTest, TypingStopsAtFortyCharactersAndCancelLeavesTheItem) {
    CItem item;
    item.m_strName = "Rope";
    ModalScript script;
    script.Expect(IDD_ENC_ITEM, [](CDialog& d) {
        EXPECT_EQ(Text(&d, IDC_ENC_ITEM_NAME), "Rope");
        SetText(&d, IDC_ENC_ITEM_NAME, "");
        d.GetDlgItem(IDC_ENC_ITEM_NAME)->SetFocus();
        // Sends the text as typing into the focused field, so the edit's own limit applies: of 45
        // letters the first 40 stay and no message is needed.
        vyx::test::Type(&d, CString('a', 45));
        EXPECT_EQ(Text(&d, IDC_ENC_ITEM_NAME), CString('a', 40));
        ClickButton(&d, IDCANCEL);
    });
    CEncItemDlg dialog;
    dialog.m_pItem = &item;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(item.m_strName, "Rope");
}

TEST_F(EncItemTreasureTest, TheTreasureViewShowsTheTreasureAndClosesWithoutReadingIt) {
    CUsrEnc encounter;
    // A reference into the encounter, so the values set here are what the dialog reaches through
    // m_pEncounter.
    CTrea& treasure = encounter.m_treasure;
    treasure.m_platinum = 3;
    treasure.m_gold = 120;
    treasure.m_silver = 55;
    treasure.m_copper = 499;
    treasure.m_artValue = 200;
    treasure.m_gemValue = 350;
    treasure.m_magicXP = 1000;
    treasure.m_magicItems.Add("Wand of Sparks");
    treasure.m_magicItems.Add("Amulet of Ease");
    treasure.m_magicValues.Add("400");
    treasure.m_gems.Add("Garnet (100 gp)");
    treasure.m_artObjects.Add("Silver Cup (200 gp)");
    ModalScript script;
    script.Expect(IDD_ENC_TREASURE, [](CDialog& d) {
        auto& view = static_cast<CEncTreasureDlg&>(d);
        EXPECT_EQ(d.GetWindowText(), "Treasure");
        EXPECT_EQ(view.HelpRegions().GetCount(), 13);
        // Electrum was not set and shows "0". The extra gold comes from the dialog's own member,
        // not from the encounter's treasure.
        const std::pair<int, const char*> shown[] = {
            {IDC_ENC_TREASURE_PLATINUM, "3"},
            {IDC_ENC_TREASURE_GOLD, "120"},
            {IDC_ENC_TREASURE_SILVER, "55"},
            {IDC_ENC_TREASURE_COPPER, "499"},
            {IDC_ENC_TREASURE_ART_VALUE, "200"},
            {IDC_ENC_TREASURE_GEM_VALUE, "350"},
            {IDC_ENC_TREASURE_MAGIC_XP, "1000"},
            {IDC_ENC_TREASURE_ELECTRUM, "0"},
            {IDC_ENC_TREASURE_EXTRA_GOLD, "2000000000"},
        };
        for (const auto& [id, text] : shown)
            EXPECT_EQ(Text(&d, id), text) << id;
        // The field is filled like the others but hidden, so its text can be right while the user
        // sees nothing of it.
        EXPECT_FALSE(IsVisible(&d, IDC_ENC_TREASURE_ELECTRUM));
        EXPECT_EQ(Text(&d, IDC_ENC_TREASURE_EXTRA_TEXT), "A chest of old maps");
        // In the treasure's order, not sorted.
        EXPECT_EQ(ListLines(view.m_listMagicItems),
                  (std::vector<CString>{"Wand of Sparks", "Amulet of Ease"}));
        EXPECT_EQ(ListLines(view.m_listGems), (std::vector<CString>{"Garnet (100 gp)"}));
        EXPECT_EQ(ListLines(view.m_listArt), (std::vector<CString>{"Silver Cup (200 gp)"}));
        SavePicture(&d, "treasure.png");
        // Extra gold above the edit's range is output only: no message.
        ClickButton(&d, IDOK);
    });
    CEncTreasureDlg dialog;
    dialog.m_pEncounter = &encounter;
    // Extra gold and text are handed to the dialog itself and must be set before DoModal.
    // 2000000000 still fits a 32-bit int, whose largest value is 2147483647.
    dialog.m_nTreasureGold = 2000000000;
    dialog.m_strTreasureText = "A chest of old maps";
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(script.Problems().empty());
    // Nothing was written back.
    EXPECT_EQ(treasure.m_copper, 499);
    EXPECT_EQ(treasure.m_magicItems.GetSize(), 2);
    // The encounter has its own treasure gold, which was left at 0. It must stay so although the
    // dialog showed 2000000000.
    EXPECT_EQ(encounter.m_nTreasureGold, 0);
}

TEST_F(EncItemTreasureTest, AnEmptyTreasureShowsZerosAndEmptyLists) {
    // Nothing is filled in, so the zeros and empty lists come from the starting values of the
    // encounter and of the dialog.
    CUsrEnc encounter;
    ModalScript script;
    script.Expect(IDD_ENC_TREASURE, [](CDialog& d) {
        auto& view = static_cast<CEncTreasureDlg&>(d);
        for (int id :
             {IDC_ENC_TREASURE_PLATINUM, IDC_ENC_TREASURE_GOLD, IDC_ENC_TREASURE_SILVER,
              IDC_ENC_TREASURE_COPPER, IDC_ENC_TREASURE_ART_VALUE, IDC_ENC_TREASURE_GEM_VALUE,
              IDC_ENC_TREASURE_MAGIC_XP, IDC_ENC_TREASURE_EXTRA_GOLD})
            EXPECT_EQ(Text(&d, id), "0") << id;
        for (CListBox* list : {&view.m_listMagicItems, &view.m_listGems, &view.m_listArt})
            EXPECT_EQ(list->GetCount(), 0);
        // The key must end the dialog as OK does, which the IDOK expected from DoModal confirms.
        vyx::test::PressKey(&d, 'C', true); // Alt+C closes it
    });
    CEncTreasureDlg dialog;
    dialog.m_pEncounter = &encounter;
    EXPECT_EQ(dialog.DoModal(), IDOK);
}
