#pragma once
// The update sheet with its character data, proficiency and wizard spell
// pages, offscreen over a test's own folders with the shipped catalogue: a
// character reaches the pages by Next from page 0.

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/test_driver.h"
#include "records/data_store.h"
#include "tests/platform_ui/qt_app.h"
#include "tests/records/folders_fixture.h"

#include <QImage>

#include <filesystem>
#include <functional>

class ProfSpellPagesTest : public FoldersTest {
protected:
    void SetUp() override {
        TestApp();
        FoldersTest::SetUp();
        namespace fs = std::filesystem;
        const fs::path cid = fs::path(VYX_BUILD_DIR) / "sample" / "CD" / "Cid";
        ASSERT_TRUE(fs::exists(cid / "index.cid")) << "the build writes " << cid;
        fs::copy(cid, m_root / "cd" / "Cid", fs::copy_options::recursive);
        m_services = std::make_unique<CFixedFolderServices>(Install(), Cd());
        RegisterProgramServices(m_services.get());
        m_previousHelp = vyx::SetHelp(m_help);
        RegisterChargenPictures();
        RegisterUpdateStrings();
        fs::create_directories(m_root / "cd" / "Bitmaps");
        for (const auto& [name, width, height] :
             {std::tuple{"PlayScrn.bmp", 800, 560}, std::tuple{"Update.bmp", 774, 476},
              std::tuple{"Update1.bmp", 774, 476}, std::tuple{"UProf1.BMP", 774, 478},
              std::tuple{"UProf1a.BMP", 774, 478}, std::tuple{"UProf2.BMP", 774, 478},
              std::tuple{"UProf2a.BMP", 774, 478}, std::tuple{"USpell1.BMP", 774, 478},
              std::tuple{"USpell2.BMP", 774, 478}}) {
            QImage image(width, height, QImage::Format_RGB32);
            image.fill(QColor(40, 60, 90));
            WriteBytes(Cd() + "\\Bitmaps\\" + name, vyx::BmpFileFromImage(image));
        }
    }
    void TearDown() override {
        vyx::SetHelp(m_previousHelp);
        RegisterProgramServices(nullptr);
        FoldersTest::TearDown();
    }

    CCharRecord& Record() { return m_document.GetCharacterHost().GetCharRecord(); }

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

    std::unique_ptr<CFixedFolderServices> m_services;
    std::shared_ptr<vyx::test::RecordedHelp> m_help = std::make_shared<vyx::test::RecordedHelp>();
    std::shared_ptr<vyx::IHelpService> m_previousHelp;
    CVYXP1Doc m_document;
    vyx::test::ModalScript m_script;
};
