// The update sheet's wizard spell page, offscreen: a mage and an abjurer
// reach it by Next, copy, memorise, cast and delete spells, use the two
// dialogs, and what hiding writes into the record.

#include "prof_spell_pages_fixture.h"

#include "charupdate/spell_page.h"
#include "library/custom_spell_dlg.h"
#include "library/spell_books_dlg.h"
#include "platform/core/random.h"
#include "platform/testing/test_driver.h"
#include "records/catalogue_item.h"
#include "records/record_store.h"
#include "records/spell.h"

#include <QCoreApplication>

using namespace charupdate;
namespace lay = charupdate::spell_layout;

namespace {

// Adds the spell page to the fixture that already runs the sheet with its first pages. Most tests
// go through RunToSpells, while the hand-over test calls Run itself because one of its characters
// never arrives at the page.
class SpellPageTest : public ProfSpellPagesTest {
protected:
    // The sheet with pages 0, 1 and 2; `action` runs once page 2 is reached.
    void RunToSpells(std::function<void(CUpdSheet&, CPPUChar4&)> action) {
        // The page is declared outside the call to Run, so it is still there when the sheet closes
        // and hides it.
        CPPUChar4 spells;
        Run(
            [&](CUpdSheet& sheet, CPPUChar3&) {
                sheet.OnNext();
                sheet.OnNext();
                // A failed ASSERT leaves the lambda before the action runs, so the action can
                // count on the page being current and visible.
                ASSERT_EQ(sheet.m_nCurPage, kPageSpells);
                ASSERT_TRUE(spells.IsWindowVisible());
                action(sheet, spells);
            },
            &spells);
    }

    // Writes a spell straight into the custom spell library, behind the back of a page that is
    // already open. A page shown later reads it from there.
    void CustomSpell(const char* name, int level, const char* description) {
        CFileList store(CFileList::kWizardSpells);
        CSpell spell;
        spell.m_strName = name;
        spell.m_nLevel = level;
        spell.m_strDescription = description;
        records::AddRecord(spell, spell.m_strName, store);
    }

    // Refers to the record's own book, so it shows changes at once. The index must be one the
    // record has.
    CSpellBook& Book(int index) {
        return *static_cast<CSpellBook*>(Record().GetSpellBooks()->GetAt(index));
    }
};

// Keeps the stored order, so comparing the result checks the order as well as the names.
std::vector<CString> Names(const CObArray& items) {
    std::vector<CString> names;
    for (int i = 0; i < items.GetSize(); ++i)
        names.push_back(static_cast<const CID*>(items[i])->GetName());
    return names;
}

} // namespace

TEST_F(SpellPageTest, AMageWithoutBooksGetsOneCopiesMemorisesCastsAndDeletes) {
    Character("Human", "Mage", 3, 13, 5000);
    ScriptedMessageBoxes boxes;
    RunToSpells([&](CUpdSheet& sheet, CPPUChar4& page) {
        EXPECT_EQ(page.m_strBackground, CString("USpell1.BMP"));
        EXPECT_FALSE(page.m_lstSchool.IsWindowVisible());
        // The counter for the specialist's place isn't merely hidden: a mage's page makes no
        // window for it.
        EXPECT_EQ(page.m_digSpecLeft.GetSafeHwnd(), nullptr);
        EXPECT_EQ(page.SchoolPicture(), 606);
        EXPECT_EQ(page.OutcomePicture(), 670);
        // The number of spells allowed per level at Intelligence 13, not the number of spells in
        // the list.
        EXPECT_EQ(page.m_digAvail.m_value, 9);
        ASSERT_EQ(Record().GetSpellBooks()->GetSize(), 1);
        EXPECT_EQ(Book(0).m_strTitle, CString("Spell Book"));
        const auto* item = static_cast<const CID*>(Record().GetSpellBookItems()->GetAt(0));
        EXPECT_EQ(item->GetName(), CString("Spell Book"));
        // The default book counts as goods of 15 lb, so merely reaching the page adds to what the
        // character owns.
        EXPECT_FLOAT_EQ(item->m_fWeight, 15.0f);
        // Levels with spells per day: the filter opens on the first.
        EXPECT_EQ(page.m_cbLevel.GetCount(), 3);
        // Entry 0 stands for all levels, so index 1 is the first level and the three entries reach
        // as far as level 2.
        EXPECT_EQ(page.m_cbLevel.GetCurSel(), 1);
        EXPECT_EQ(page.m_digLeft.m_value, 2);

        DoubleClick(page, page.m_lstAvailable, "Magic Missile", &CPPUChar4::OnDblclkAvailable);
        DoubleClick(page, page.m_lstAvailable, "Identify", &CPPUChar4::OnDblclkAvailable);
        EXPECT_EQ(IndexOf(page.m_lstAvailable, "Magic Missile"), -1);
        // The book list is sorted by name: Identify comes first though it was copied second. The
        // selection follows the spell just copied, whatever row that is.
        EXPECT_EQ(Texts(page.m_lstBook), (std::vector<CString>{"Identify", "Magic Missile"}));
        EXPECT_EQ(page.m_lstBook.GetCurSel(), IndexOf(page.m_lstBook, "Identify"));
        EXPECT_EQ(page.OutcomePicture(), 607);

        // Two first-level spells a day: a third is refused.
        for (const char* name : {"Magic Missile", "Identify"})
            DoubleClick(page, page.m_lstBook, name, &CPPUChar4::OnDblclkBook);
        EXPECT_EQ(page.OutcomePicture(), 679);
        // Both daily places are taken, so the next double click changes the picture and adds
        // nothing to the memorised list.
        EXPECT_EQ(page.m_digLeft.m_value, 0);
        DoubleClick(page, page.m_lstBook, "Magic Missile", &CPPUChar4::OnDblclkBook);
        EXPECT_EQ(page.OutcomePicture(), 678);
        EXPECT_EQ(page.m_lstMemorized.GetCount(), 2);

        boxes.Expect("You must first select a memorized spell to cast.");
        // The box was scripted before the call because the handler shows it before returning.
        page.m_lstMemorized.SetCurSel(-1);
        page.OnCast();
        DoubleClick(page, page.m_lstMemorized, "Identify", &CPPUChar4::OnCast);
        EXPECT_EQ(Texts(page.m_lstMemorized), std::vector<CString>{"Magic Missile"});
        // Casting removes the spell and frees its place for the day.
        EXPECT_EQ(page.m_digLeft.m_value, 1);

        // The Delete key in a list asks first; No keeps the spell.
        page.m_lstBook.SetCurSel(IndexOf(page.m_lstBook, "Identify"));
        boxes.Expect("Are you sure you want to delete this spell from the spell book?\n\n"
                     "Spell Name: Identify",
                     IDNO);
        // The command is sent directly here and answered No. The real key is pressed further down,
        // so both routes to the question are covered.
        page.SendMessage(WM_COMMAND, ID_HELPLIST_DELETE, 0);
        EXPECT_EQ(page.m_lstBook.GetCount(), 2);
        boxes.ExpectContaining("Spell Name: Identify", IDYES);
        vyx::test::PressKey(&page.m_lstBook, VK_DELETE);
        QCoreApplication::processEvents(); // the list posts its command
        EXPECT_EQ(Texts(page.m_lstBook), std::vector<CString>{"Magic Missile"});
        EXPECT_EQ(page.m_lstAvailable.GetCurSel(), IndexOf(page.m_lstAvailable, "Identify"));
        // The record's own book has lost the spell already, before the page is hidden.
        EXPECT_EQ(Names(Book(0).m_spells), std::vector<CString>{"Magic Missile"});

        // Memorising needs a book spell chosen.
        boxes.ExpectContaining("wish to memorize");
        page.m_lstBook.SetCurSel(-1);
        page.OnDblclkBook();
        // The wording is matched loosely above, so the caption is checked here to show which
        // message it was.
        EXPECT_EQ(boxes.History().back().caption, CString("Memorize Spell Error"));
        // Leaving the page hides it, and hiding writes the memorised spells that the checks after
        // the run look for.
        sheet.OnBack();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    // Back on page 1 the record holds the memorised spell and the page list.
    EXPECT_EQ(Names(*Record().GetMemorizedWizardSpells()), std::vector<CString>{"Magic Missile"});
    EXPECT_EQ(Record().GetMemorizedWizardSpells()->GetSize(), 1);
    EXPECT_EQ(Names(Book(0).m_spells), std::vector<CString>{"Magic Missile"});
}

TEST_F(SpellPageTest, AnAbjurerSeesHisSchoolTheCustomSpellsAndTheBonus) {
    // Stored before the sheet opens, because the page reads the custom spells when it is shown.
    CustomSpell("Hearthglow", 1, "A warm light.");
    Character("Human", "Abjurer", 1, 9, 0);
    Record().SetWisdom(15);
    RunToSpells([&](CUpdSheet& sheet, CPPUChar4& page) {
        EXPECT_EQ(page.m_strBackground, CString("USpell2.BMP"));
        EXPECT_TRUE(page.m_lstSchool.IsWindowVisible());
        EXPECT_TRUE(page.m_lstSchool.IsWindowEnabled());
        EXPECT_EQ(page.SchoolPicture(), 597);
        ASSERT_NE(page.m_digSpecLeft.GetSafeHwnd(), nullptr);
        EXPECT_EQ(page.m_digSpecLeft.m_value, 1);
        // Intelligence 9 allows six spells per level.
        EXPECT_EQ(page.m_digAvail.m_value, 6);
        // A custom spell stands in both lists.
        EXPECT_GE(IndexOf(page.m_lstAvailable, "Hearthglow"), 0);
        EXPECT_GE(IndexOf(page.m_lstSchool, "Hearthglow"), 0);
        EXPECT_GE(IndexOf(page.m_lstSchool, "Protection From Evil*"), 0);

        DoubleClick(page, page.m_lstSchool, "Protection From Evil*", &CPPUChar4::OnDblclkSchool);
        DoubleClick(page, page.m_lstAvailable, "Hearthglow", &CPPUChar4::OnDblclkAvailable);
        // The school spell was copied first and lies at index 0, so the custom one is at 1: the
        // record keeps the order of copying, not that of the sorted list.
        const auto* custom = static_cast<const CID*>(Book(0).m_spells[1]);
        EXPECT_EQ(custom->m_nCustomSpell, 1);
        EXPECT_EQ(custom->GetStringA(), CString("A warm light."));
        // One spell a day and the school's bonus place.
        for (const char* name : {"Hearthglow", "Protection From Evil*"})
            DoubleClick(page, page.m_lstBook, name, &CPPUChar4::OnDblclkBook);
        EXPECT_EQ(page.m_lstMemorized.GetCount(), 2);
        EXPECT_EQ(page.m_digSpecLeft.m_value, 0);
        // The ordinary place and the bonus place are both full, so memorising the same spell again
        // is refused with the picture the mage got.
        DoubleClick(page, page.m_lstBook, "Hearthglow", &CPPUChar4::OnDblclkBook);
        EXPECT_EQ(page.OutcomePicture(), 678);

        // The page keeps the custom spells it read; a spell made in the
        // custom spells dialog shows once the dialog closes.
        CustomSpell("Behind The Page", 1, "Made by another program.");
        // Both dialogs are scripted before the button's handler is called. Clicking for a new
        // spell opens the editor inside the list dialog, so the second script runs while the first
        // is still waiting.
        m_script.Expect(kWizardSpellKind.listTemplate, [&](CDialog& d) {
            vyx::test::ClickButton(&d, kWizardSpellKind.newCommand);
            d.EndDialog(IDCANCEL);
        });
        m_script.Expect(kWizardSpellKind.editorTemplate, [&](CDialog& d) {
            vyx::test::SetText(&d, kWizardSpellKind.nameControl, "Ember Thread");
            vyx::test::ClickButton(&d, IDOK);
        });
        // Changing the level refills the lists from the spells already read, so the one written
        // directly to the library must not appear yet.
        page.OnSelchangeLevel();
        EXPECT_LT(IndexOf(page.m_lstAvailable, "Behind The Page"), 0);
        page.OnCustomSpell();
        // The list dialog was ended with IDCANCEL, yet both new spells show: the page reads the
        // library again whatever the dialog returns.
        EXPECT_GE(IndexOf(page.m_lstAvailable, "Ember Thread"), 0);
        EXPECT_GE(IndexOf(page.m_lstAvailable, "Behind The Page"), 0);

        // The spell books dialog: a second book chosen becomes the current one.
        m_script.Expect(IDD_SPELL_BOOKS, [&](CDialog& d) {
            // The dialog is played by hand: the book is added to the record, which keeps it, and
            // its title is set as the chosen one for the page to look up.
            auto* book = new CSpellBook;
            book->m_strTitle = "Road Book";
            book->m_nKind = 2;
            Record().GetSpellBooks()->Add(book);
            static_cast<CSpellBooksDlg&>(d).m_strSelectedTitle = "Road Book";
            d.EndDialog(IDOK);
        });
        page.OnSpellBooks();
        // The new book is empty, and the filter has gone back to entry 0, all levels.
        EXPECT_EQ(page.m_lstBook.GetCount(), 0);
        EXPECT_EQ(page.m_cbLevel.GetCurSel(), 0);
        // The book added in the dialog gets an item of its own among the goods. Its weight goes by
        // the kind: 3 lb for kind 2 against 15 lb for the default book.
        ASSERT_EQ(Record().GetSpellBookItems()->GetSize(), 2);
        EXPECT_FLOAT_EQ(static_cast<const CID*>(Record().GetSpellBookItems()->GetAt(1))->m_fWeight,
                        3.0f);

        // Help by region: the specialist's own, none at the empty rectangle
        // where no list lies over it (a list's rows, which the fonts size,
        // answer with their own help).
        m_help->requests.clear();
        for (CPoint at : {CPoint(700, 245), CPoint(300, 30), CPoint(600, 230)})
            vyx::test::RightClick(&page, at);
        ASSERT_EQ(m_help->requests.size(), 2u);
        EXPECT_EQ(m_help->requests[0].data, 999199u);
        EXPECT_EQ(m_help->requests[1].data, 999195u);
        sheet.OnBack();
    });
    ASSERT_EQ(Names(*Record().GetMemorizedWizardSpells()),
              (std::vector<CString>{"Hearthglow", "Protection From Evil*"}));
    // The school spell carries the mark 1 into the record, so its bonus place can be told apart
    // when the page is shown again.
    EXPECT_EQ(static_cast<const CID*>(Record().GetMemorizedWizardSpells()->GetAt(1))->m_nHands, 1);
}

TEST_F(SpellPageTest, AFullBookRefusesTheCopyWithOutOfPages) {
    Character("Human", "Mage", 1, 12, 0);
    auto* book = new CSpellBook;
    book->m_strTitle = "Worn Book";
    // A book with 100 pages used is full, and even a first-level spell needs at least one page, so
    // the copy fails whatever is rolled.
    book->m_nPagesUsed = 100;
    // Added before the sheet opens, so the page finds a book and has no need to make the default
    // one.
    Record().GetSpellBooks()->Add(book);
    ScriptedMessageBoxes boxes;
    boxes.Expect("There are not enough pages in this spell book to copy your spell.");
    RunToSpells([&](CUpdSheet&, CPPUChar4& page) {
        DoubleClick(page, page.m_lstAvailable, "Sleep", &CPPUChar4::OnDblclkAvailable);
        EXPECT_EQ(boxes.History().back().caption, CString("Out of pages"));
        // The refusal leaves the list empty and the picture as it was when the page opened.
        EXPECT_EQ(page.m_lstBook.GetCount(), 0);
        EXPECT_EQ(page.OutcomePicture(), 670);
        // A double click with nothing chosen copies nothing and asks nothing.
        page.m_lstAvailable.SetCurSel(-1);
        // No further box is scripted, so the handler has to return quietly.
        page.OnDblclkAvailable();
    });
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(Book(0).m_spells.GetSize(), 0);
}

TEST_F(SpellPageTest, NextHandsOverTheWizardAndBardValues) {
    struct Case {
        const char* race;
        const char* classes;
        int level;
        long experience;
        bool reaches;
        int mage, bard, wizardLevel, bardLevel;
    };
    // The first two characters have spells to cast and reach the page. A first-level bard has none
    // yet, so Next must not stop there.
    const Case cases[] = {{"Elf", "Fighter/Mage", 1, 0, true, 1, 0, 1, 0},
                          {"Human", "Bard", 2, 2000, true, 0, 1, 0, 2},
                          {"Human", "Bard", 1, 0, false, 0, 1, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classes + std::string(" ") + std::to_string(c.level));
        Character(c.race, c.classes, c.level, 14, c.experience);
        Record().SetLevel2(c.level);
        Record().SetDexterity(15);
        Record().SetCharisma(15);
        // A fresh page for each character, so no class flag or level is left over from the one
        // before.
        CPPUChar4 spells;
        Run(
            [&](CUpdSheet& sheet, CPPUChar3&) {
                sheet.OnNext();
                sheet.OnNext();
                EXPECT_EQ(sheet.m_nCurPage == kPageSpells, c.reaches);
                // The bard who doesn't arrive has no values to check, so the action ends here.
                if (!c.reaches)
                    return;
                const SpellPageModel& m = spells.m_model;
                EXPECT_EQ(m.m_nInt, 14);
                // Index 0 is the mage. The bard has a flag and a level of his own, so his wizard
                // flag and wizard level must both stay 0.
                EXPECT_EQ(m.m_bWizardClass[0], c.mage);
                EXPECT_EQ(m.m_bBard, c.bard);
                EXPECT_EQ(m.m_nWizardLevel, c.wizardLevel);
                EXPECT_EQ(m.m_nBardLevel, c.bardLevel);
                // A bard's school list stays hidden; his background is the mage's.
                EXPECT_EQ(spells.m_lstSchool.IsWindowVisible(), FALSE);
                EXPECT_EQ(spells.m_strBackground, CString("USpell1.BMP"));
            },
            &spells);
    }
}
