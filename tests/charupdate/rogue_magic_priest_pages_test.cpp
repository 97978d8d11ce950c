// The update sheet's thief skills, other magic and priest spell pages,
// offscreen over a test's own folders with the shipped catalogue: the roads
// through them by class and level, what each page does with the player's
// clicks, and what Finish saves.

#include "chargen/char_sheet.h"
#include "chargen/rules/thief_skill_record.h"
#include "charupdate/char_data_page.h"
#include "charupdate/custom_item_editor_link.h"
#include "charupdate/other_magic_page.h"
#include "charupdate/priest_page.h"
#include "charupdate/rules/advancement.h"
#include "charupdate/rules/magic_page_layout.h"
#include "charupdate/rules/priest_page_layout.h"
#include "charupdate/rules/thief_page_layout.h"
#include "charupdate/thief_skills_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "library/custom_spell_dlg.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "records/catalogue_item.h"
#include "records/data_store.h"
#include "records/record_store.h"
#include "records/spell.h"
#include "tests/charupdate/upd_sheet_fixture.h"
#include "tests/platform_ui/radio_faces.h"
#include "tests/records/folders_fixture.h"

#include <QImage>

#include <filesystem>
#include <functional>

using namespace charupdate;
using vyx::test::ModalScript;

namespace {

// The character's name follows this text, so a test has to append it to get the whole message.
const char* const kSaved = "Your character has been saved under the name of: ";

// The tests check which picture is shown by its file name, so one flat colour does for all of
// them.
const QColor kBrown(60, 50, 40);

// Gives each test a character in the record and a running sheet. A test calls Character, announces
// the messages it expects, and passes Run the clicks to make. What the pages stored can be read
// from Record() once Run has returned.
class RogueMagicPriestTest : public UpdSheetFixture<> {
protected:
    // The base class goes first because the rest works in the folders it sets up. The catalogue
    // and pictures must be in place before a sheet opens, since its pages load them from there.
    void SetUp() override {
        UpdSheetFixture::SetUp();
        ResolvePicturesByName();
        CopySampleCatalogue();
        WritePicture("PlayScrn.bmp", 800, 560, kBrown);
        for (const char* name :
             {"Update.bmp", "Update1.bmp", "URogue.BMP", "UBard.BMP", "UMagic.BMP", "Priest.BMP"})
            WritePicture(name, 774, 478, kBrown);
        // The magic page picks its picture by number, so one file is written for each number it
        // can ask for.
        for (int number : MagicPagePictures())
            WritePicture((std::to_string(number) + ".BMP").c_str(), 64, 64, kBrown);
    }

    // A character as the library holds it: classes, experience and levels.
    void Character(const char* race, const char* cls, long experience,
                   std::initializer_list<int> levels, int wisdom = 12, int dexterity = 12) {
        CCharRecord& r = Record();
        // One test calls this twice, so anything left from the previous character has to go first.
        r.Clear();
        r.SetName("Wren Halloway");
        r.SetRace(race);
        r.SetClassName(cls);
        r.SetAlignment("Neutral Good");
        r.SetGender("Female");
        r.SetExperience(experience);
        // Levels go to the classes in order. With fewer than three, the remaining setters are not
        // called and those levels stay as Clear left them.
        auto level = levels.begin();
        for (auto setter :
             {&CCharRecord::SetLevel1, &CCharRecord::SetLevel2, &CCharRecord::SetLevel3})
            if (level != levels.end())
                (r.*setter)(*level++);
        r.SetHitPoints(12);
        for (auto setter : {&CCharRecord::SetStrength, &CCharRecord::SetConstitution,
                            &CCharRecord::SetIntelligence, &CCharRecord::SetCharisma})
            (r.*setter)(13);
        r.SetWisdom(wisdom);
        r.SetDexterity(dexterity);
    }

    // Holds references to objects that live inside Run, so a test must not keep one after its
    // action has ended.
    struct Pages {
        CUpdSheet& sheet;
        CPPUChar2& data;
        CPPUChar5& thief;
        CPPUOtherMagic& magic;
        CPPUPriest& priest;
    };

    // The sheet with pages 0, 3, 7 and 9; `action` runs inside its loop.
    void Run(std::function<void(Pages&)> action) {
        // The pages are declared before the sheet and so are destroyed after it; the sheet never
        // holds a page that is already gone.
        CPPUChar2 data;
        CPPUChar5 thief;
        CPPUOtherMagic magic;
        CPPUPriest priest;
        CUpdSheet sheet("Thalondar - Update Existing Character", nullptr, 0, m_document);
        // The slots must be filled before AddSlottedPages, which builds the sheet from them.
        sheet.SetSlot(kPageCharData, &data);
        sheet.SetSlot(kPageThief, &thief);
        sheet.SetSlot(kPageMagic, &magic);
        sheet.SetSlot(kPagePriest, &priest);
        sheet.AddSlottedPages();
        Pages pages{sheet, data, thief, magic, priest};
        // DoModal does not return until the sheet ends, so the action has to be registered
        // beforehand and runs from inside the sheet's own loop.
        m_script.Expect(0, [&](CDialog&) {
            action(pages);
            // An action may finish the sheet itself. If it doesn't, or a failed ASSERT leaves it
            // early, the cancel here closes the sheet, as DoModal would otherwise not return.
            if (!sheet.HasEnded())
                sheet.OnCancelButton();
        });
        sheet.DoModal();
        EXPECT_TRUE(m_script.Problems().empty());
    }

    // Finds a row by name and selects it. Setting the selection from code sends no notification,
    // so a test must call the page's handler itself afterwards.
    static int Select(CListBox& list, const char* name) {
        for (int i = 0; i < list.GetCount(); ++i) {
            CString line;
            list.GetText(i, line);
            // Spell rows start with a count of two places and a blank: in " 3 Bless" the third
            // character is a blank, so the name starts after it. The length test keeps the index
            // inside short rows. The whole row is tried too, for lists without a count and for
            // names whose own third character is a blank.
            if (LineName(line.Mid(line.GetLength() > 3 && line[2] == ' ' ? 3 : 0)) == name ||
                LineName(line) == name) {
                list.SetCurSel(i);
                return i;
            }
        }
        // The test is marked as failed but goes on, so a caller that uses the row as an index
        // should check it for -1.
        ADD_FAILURE() << name;
        return -1;
    }

    static CString LineText(CListBox& list, int row) {
        CString line;
        list.GetText(row, line);
        return line;
    }
};

} // namespace

// Takes the longest road, over the priest, thief and magic pages, and compares the saved file with
// the clicks. Spells, skill points and items each have a counter that must agree with what is
// stored.
TEST_F(RogueMagicPriestTest, AClericThiefGoesThroughPriestSpellsThiefSkillsAndMagicItems) {
    Character("Half-Elf", "Cleric/Thief", 1, {1, 1}, 18);
    ScriptedMessageBoxes boxes;
    // Raised by the fourth double click on Bless below, when the three slots are full.
    boxes.Expect("The maximum number of spells have been memorized for this level.");
    boxes.Expect(CString(kSaved) + "Wren Halloway");
    CString savedPath;
    Run([&](Pages& p) {
        p.sheet.OnNext();
        ASSERT_EQ(p.sheet.m_nCurPage, kPagePriest);
        EXPECT_TRUE(p.priest.IsWindowVisible());
        EXPECT_EQ(p.priest.Model(CPPUPriest::kPriest).Slots().levelCount, 1);
        EXPECT_EQ(p.priest.Model(CPPUPriest::kPriest).CurrentSlots(), 3);
        // The warrior side of the page has no entries for this character, who is no fighter with
        // priest spells.
        EXPECT_EQ(p.priest.Chooser(CPPUPriest::kWarrior)->GetCount(), 0);
        CHelpListBox& first = p.priest.List(CPPUPriest::kPriest, 0);
        EXPECT_TRUE(first.IsWindowVisible());
        const int bless = Select(first, "Bless");
        for (int i = 0; i < 4; ++i) {
            // The selection is set again before each click, so the test doesn't depend on the page
            // keeping it.
            first.SetCurSel(bless);
            p.priest.OnDblclkPriestList();
        }
        // Four clicks, three slots: the count stops at 3.
        EXPECT_EQ(LineText(first, bless), " 3 Bless");

        p.sheet.OnNext();
        ASSERT_EQ(p.sheet.m_nCurPage, kPageThief);
        EXPECT_EQ(p.thief.m_training.PointsLeft(), 60);
        CSpinButtonCtrl* pickPockets = p.thief.Arrow(chargen::kPickPockets);
        // Stops here if the control is missing, since the loop below would use a null pointer.
        ASSERT_NE(pickPockets, nullptr);
        for (int i = 0; i < 5; ++i)
            pickPockets->Step(+1);
        // Each step moves one point from the pool to the skill: 30 becomes 35 while 60 becomes 55.
        EXPECT_EQ(p.thief.m_training.Adjusted()[chargen::kPickPockets], 35);
        EXPECT_EQ(p.thief.m_training.PointsLeft(), 55);
        EXPECT_EQ(p.thief.PointsDisplay().m_value, 55);

        p.sheet.OnNext();
        ASSERT_EQ(p.sheet.m_nCurPage, kPageMagic);
        EXPECT_TRUE(p.sheet.IsFinishEnabled());
        // The magic page is the last one for this character, so Next is off and Finish is on.
        EXPECT_FALSE(p.sheet.IsNextEnabled());
        EXPECT_EQ(p.magic.PictureShown(), "12.BMP");
        // The two gems stand in 14 by 14 places.
        ExpectRadioFacesFit(p.magic,
                            {dynamic_cast<CRadioDibButton*>(p.magic.GetDlgItem(
                                 static_cast<int>(charupdate::layout::kMagicItemsButton))),
                             dynamic_cast<CRadioDibButton*>(p.magic.GetDlgItem(
                                 static_cast<int>(charupdate::layout::kGemsAndArtButton)))});
        CComboBox* combo = p.magic.CategoryCombo();
        ASSERT_NE(combo, nullptr);
        // Choosing a line from code sends no change message, so the handler is called by hand to
        // fill the catalogue list for the category.
        combo->SetCurSel(combo->FindStringExact(-1, "Potions and Oils"));
        p.magic.OnSelchangeCategory();
        const int potion = Select(p.magic.CatalogueList(), "Potion of Healing");
        ASSERT_GE(potion, 0);
        for (int i = 0; i < 3; ++i) {
            p.magic.CatalogueList().SetCurSel(potion);
            p.magic.OnDblclkCatalogue();
        }
        // Taking the same potion again raises the quantity of its row and adds no second one.
        ASSERT_EQ(p.magic.MagicList().GetCount(), 1);
        // The last three characters of a row hold the quantity here and the carried mark in the
        // owned list, both padded to that width.
        EXPECT_EQ(LineText(p.magic.MagicList(), 0).Right(3), "  3");
        EXPECT_EQ(LineText(p.magic.OwnedList(), 0).Right(3), "Yes");
        p.sheet.OnFinish();
        // The sheet is gone once Run returns, so the path is copied out while it still exists.
        savedPath = p.sheet.m_strSavedPath;
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    ASSERT_FALSE(savedPath.IsEmpty());
    // Without this the checks could pass on what the sheet left in memory and say nothing about
    // the file.
    Record().Clear();
    ASSERT_TRUE(m_document.OnOpenDocument(savedPath));
    ASSERT_EQ(Record().GetMemorizedPriestSpells()->GetSize(), 1);
    const auto* bless = static_cast<const CID*>(Record().GetMemorizedPriestSpells()->GetAt(0));
    EXPECT_EQ(bless->GetName(), "Bless");
    EXPECT_EQ(bless->Number(3), 3);
    EXPECT_EQ(chargen::RecordedThiefSkills(Record())[chargen::kPickPockets], 35);
    // The floor is the value before the five points were spent, 35 - 5 = 30, and is saved next to
    // the skill.
    EXPECT_EQ(Record().m_thiefSkillFloors[chargen::kPickPockets], 30);
    ASSERT_EQ(Record().GetMagicItems()->GetSize(), 1);
    EXPECT_EQ(static_cast<const CID*>(Record().GetMagicItems()->GetAt(0))->m_nQuantity, 3);
}

// Tests both sides of the limit: at level 8 Next leads straight to the magic page, at level 9 the
// priest page comes first.
TEST_F(RogueMagicPriestTest, PaladinsReachThePriestPageFromTheNinthLevel) {
    for (auto [level, priestPage] : {std::pair{8, false}, std::pair{9, true}}) {
        // The experience is taken from the level, so that the two agree when the sheet reads the
        // record.
        Character("Human", "Paladin", ExperienceFor(1, level), {level}, 18);
        // The copy in the capture list is needed because a structured binding could not be
        // captured by reference before C++20.
        Run([&, priestPage = priestPage](Pages& p) {
            p.sheet.OnNext();
            if (!priestPage) {
                EXPECT_EQ(p.sheet.m_nCurPage, kPageMagic);
                // Ends this action alone; Run then cancels the sheet and the loop goes on with
                // level 9.
                return;
            }
            ASSERT_EQ(p.sheet.m_nCurPage, kPagePriest);
            EXPECT_EQ(p.priest.Model(CPPUPriest::kWarrior).CurrentSlots(), 1);
            // A paladin's spells are counted on the warrior side, and the priest side has no spell
            // levels at all.
            EXPECT_EQ(p.priest.Model(CPPUPriest::kPriest).Slots().levelCount, 0);
            EXPECT_EQ(p.priest.SlotDisplay(CPPUPriest::kWarrior).m_value, 1);
            // The template's edit answers for the id its display shares.
            EXPECT_EQ(vyx::test::Text(&p.priest, 2012), "1");
            p.sheet.OnNext();
            EXPECT_EQ(p.sheet.m_nCurPage, kPageMagic);
        });
    }
}

TEST_F(RogueMagicPriestTest, TheCustomSpellsDialogKeepsWhatIsMemorised) {
    {
        // The spell is written before the sheet opens, so the page finds it when it fills its
        // lists. The block ends the life of the store before that.
        CFileList store(CFileList::kPriestSpells);
        CSpell spell;
        spell.m_strName = "Lantern Prayer";
        spell.m_nLevel = 1;
        spell.m_strDescription = "A steady light.";
        records::AddRecord(spell, spell.m_strName, store);
    }
    Character("Human", "Cleric", 1, {1}, 18);
    Run([&](Pages& p) {
        p.sheet.OnNext();
        ASSERT_EQ(p.sheet.m_nCurPage, kPagePriest);
        CHelpListBox& first = p.priest.List(CPPUPriest::kPriest, 0);
        // The player's own spell follows those of the catalogue and starts with a count of 0.
        EXPECT_EQ(LineText(first, first.GetCount() - 1), " 0 Lantern Prayer");
        for (const char* name : {"Lantern Prayer", "Bless"}) {
            Select(first, name);
            p.priest.OnDblclkPriestList();
        }
        // OnCustomSpells opens a modal dialog and waits for it, so the answer must be registered
        // first. The dialog is cancelled at once, since the test is about the lists around it.
        m_script.Expect(kPriestSpellKind.listTemplate, [](CDialog& d) { d.EndDialog(IDCANCEL); });
        p.priest.OnCustomSpells();
        // The row is looked up again, because the list may have been filled anew. Both counts must
        // have survived: one Bless and one Lantern Prayer make the total of 2.
        EXPECT_EQ(LineText(first, Select(first, "Bless")), " 1 Bless");
        EXPECT_EQ(p.priest.Model(CPPUPriest::kPriest).Total(0), 2);
        // A help region of the page and a place outside all of them.
        m_help->requests.clear();
        // The first click lies in a help region and the second outside all of them, so exactly one
        // request may arrive.
        vyx::test::RightClick(&p.priest, CPoint(50, 130));
        vyx::test::RightClick(&p.priest, CPoint(300, 300));
        ASSERT_EQ(m_help->requests.size(), 1u);
        EXPECT_EQ(m_help->requests[0].data, 999189u);
        // Going back stores the page in the record; the cancel that follows in Run doesn't undo
        // it.
        p.sheet.OnBack();
    });
    ASSERT_EQ(Record().GetMemorizedPriestSpells()->GetSize(), 2);
    // Lantern Prayer was clicked first but stands second: the record follows the order of the
    // list, not of the clicks.
    const auto* custom = static_cast<const CID*>(Record().GetMemorizedPriestSpells()->GetAt(1));
    EXPECT_EQ(custom->GetName(), "Lantern Prayer");
    EXPECT_EQ(custom->Number(12), 1);
    EXPECT_EQ(custom->GetStringA(), "A steady light.");
}

TEST_F(RogueMagicPriestTest, ABardsSkillsAndTheMagicPagesCarriedMarks) {
    // The last two numbers are Wisdom 12 and Dexterity 17.
    Character("Human", "Bard", 1, {1}, 12, 17);
    CObArray weapons;
    auto* dagger = new CID;
    dagger->SetName("Dagger");
    dagger->m_fWeight = 1.0f;
    dagger->m_nQuantity = 2;
    dagger->Number(4) = kLocationCarried;
    weapons.Add(dagger);
    Record().SetWeapons(weapons);
    // The test still owns the dagger after SetWeapons and frees it here. The record must hold an
    // object of its own, because the weapon is read from it again at the end.
    delete dagger;
    Run([&](Pages& p) {
        p.sheet.OnNext();
        ASSERT_EQ(p.sheet.m_nCurPage, kPageThief);
        EXPECT_EQ(p.thief.m_training.PointsLeft(), 20);
        // A bard has no Open Locks: the arrows are hidden and the display is set to 9999. Climb
        // Walls is shown as usual.
        EXPECT_FALSE(p.thief.Arrow(chargen::kOpenLocks)->IsWindowVisible());
        EXPECT_TRUE(p.thief.Arrow(chargen::kClimbWalls)->IsWindowVisible());
        EXPECT_EQ(p.thief.AdjustedDisplay(chargen::kOpenLocks).m_value, 9999);
        p.sheet.OnNext();
        ASSERT_EQ(p.sheet.m_nCurPage, kPageMagic);
        EXPECT_FLOAT_EQ(p.magic.WeightShown(), 7.0f);
        Select(p.magic.OwnedList(), "Dagger");
        p.magic.OnDblclkOwnedList();
        EXPECT_EQ(LineText(p.magic.OwnedList(), 0).Right(3), "No ");
        // Two daggers of weight 1.0 are no longer carried: 7.0 - 2 * 1.0 = 5.0. The double click
        // turns the mark from "Yes" to "No ", with a blank to keep the width.
        EXPECT_FLOAT_EQ(p.magic.WeightShown(), 5.0f);
        // The custom item editor runs on the category shown.
        UINT edited = 0;
        // Registering returns the editor that was there before. It is put back after the call,
        // because this one refers to a local variable that ends with the action.
        const auto previous = RegisterCustomItemEditor([&](UINT category, int, CWnd*) {
            edited = category;
            return static_cast<INT_PTR>(IDOK);
        });
        p.magic.OnCustomItems();
        RegisterCustomItemEditor(previous);
        EXPECT_EQ(edited, 1u);
        p.sheet.OnBack();
    });
    const auto* kept = static_cast<const CID*>(Record().GetWeapons()->GetAt(0));
    EXPECT_EQ(kept->Number(4), kLocationNotCarried);
}

// The keyword is only useful if it picks out a single item, so the test counts how many names of
// the category contain it.
TEST_F(RogueMagicPriestTest, TheApparatusKeywordNamesOneItemOfTheWeirdStuff) {
    CIDRay catalogue;
    catalogue.LoadCategory(15, FALSE);
    std::vector<CString> names;
    for (int i = 0; i < catalogue.m_items.GetSize(); ++i)
        names.push_back(static_cast<const CID*>(catalogue.m_items.GetAt(i))->GetName());
    const CString keyword = ApparatusKeyword(names);
    EXPECT_EQ(keyword, "mezzeril");
    int holding = 0;
    // Each name is taken by value because MakeLower changes it in place. The keyword is in small
    // letters, so the names have to be as well.
    for (CString name : names) {
        name.MakeLower();
        holding += name.Find(keyword) >= 0;
    }
    EXPECT_EQ(holding, 1);
}

TEST_F(RogueMagicPriestTest, ALowerDexterityOnPageZeroAsksForTheSkillPointsAgain) {
    // Starts from Dexterity 15, with skill points already spent on top of the starting values;
    // lowering the score then makes those choices invalid.
    Character("Human", "Thief", 1, {1}, 12, 15);
    chargen::StoreThiefSkills(Record(), {40, 20, 15, 25, 20, 15, 70, 5});
    ScriptedMessageBoxes boxes;
    boxes.Expect("Please re-assign your skill points");
    Run([&](Pages& p) {
        // The new score must be in the field before OnNext, because leaving page 0 is what hands
        // it on to the thief page.
        vyx::test::SetText(&p.data, IDC_UPD_DEXTERITY, "12");
        p.sheet.OnNext();
        ASSERT_EQ(p.sheet.m_nCurPage, kPageThief);
        // All spent points have been taken back: the skills equal their starting values and the
        // full 60 are free again.
        EXPECT_EQ(p.thief.m_training.Adjusted(), p.thief.m_training.Initial());
        EXPECT_EQ(p.thief.m_training.PointsLeft(), 60);
        EXPECT_EQ(p.thief.m_training.m_bReassign, 1);
        p.sheet.OnBack();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    // Going back has stored the reset skills, so the old values are gone from the record: Pick
    // Pockets, the first, falls from 40 to 20.
    EXPECT_EQ(chargen::RecordedThiefSkills(Record()),
              (chargen::SkillValues{20, 10, 5, 15, 10, 15, 70, 0}));
}
