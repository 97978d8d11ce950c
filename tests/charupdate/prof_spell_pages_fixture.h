#pragma once
// The update sheet with its character data, proficiency and wizard spell
// pages, offscreen over a test's own folders with the shipped catalogue: a
// character reaches the pages by Next from page 0.

#include "charupdate/char_data_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/upd_sheet.h"
#include "tests/charupdate/upd_sheet_fixture.h"

#include <functional>

class ProfSpellPagesTest : public UpdSheetFixture<> {
protected:
    void SetUp() override {
        UpdSheetFixture::SetUp();
        CopySampleCatalogue();
        WriteSheetPictures();
        for (const char* name : {"UProf1.BMP", "UProf1a.BMP", "UProf2.BMP", "UProf2a.BMP",
                                 "USpell1.BMP", "USpell2.BMP"})
            WritePicture(name, 774, 478);
    }

    // A valid character of `race` and `classes` at `level` in each class.
    void Character(const char* race, const char* classes, int level, int intelligence,
                   long experience) {
        CCharRecord& r = Record();
        r.Clear();
        r.SetName("Edda Vell");
        r.SetRace(race);
        r.SetClassName(classes);
        r.SetAlignment("Neutral Good");
        r.SetGender("Female");
        r.SetExperience(experience);
        r.SetLevel1(level);
        r.SetHitPoints(8 * level);
        for (auto setter :
             {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
              &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
            (r.*setter)(13);
        r.SetIntelligence(intelligence);
    }

    // The sheet with pages 0, 1 and, when given, the spell page, as the
    // program builds them; `action` runs in its loop.
    void Run(std::function<void(CUpdSheet&, CPPUChar3&)> action, CMyPage* spells = nullptr) {
        CPPUChar2 data;
        CPPUChar3 proficiencies;
        CUpdSheet sheet("Thalondar - Update Existing Character", nullptr, 0, m_document);
        sheet.SetSlot(charupdate::kPageCharData, &data);
        sheet.SetSlot(charupdate::kPageProficiencies, &proficiencies);
        if (spells)
            sheet.SetSlot(charupdate::kPageSpells, spells);
        sheet.AddSlottedPages();
        m_script.Expect(0, [&](CDialog&) {
            action(sheet, proficiencies);
            if (!sheet.HasEnded())
                sheet.OnCancelButton();
        });
        sheet.DoModal();
        for (const CString& problem : m_script.Problems())
            ADD_FAILURE() << problem.str();
    }

    static int IndexOf(CListBox& box, const char* text) { return box.FindStringExact(-1, text); }
    // A double click on `text` of `box`, as the player gives it.
    template <class Page>
    static void DoubleClick(Page& page, CListBox& box, const char* text, void (Page::*handler)()) {
        const int index = IndexOf(box, text);
        ASSERT_GE(index, 0) << text;
        box.SetCurSel(index);
        (page.*handler)();
    }
    static std::vector<CString> Texts(CListBox& box) {
        std::vector<CString> texts;
        CString text;
        for (int i = 0; i < box.GetCount(); ++i) {
            box.GetText(i, text);
            texts.push_back(text);
        }
        return texts;
    }
};
