#pragma once
// A test's own installed and CD folders with the sheet's pictures, the
// program's folders registered for the kit, recorded help calls, and a
// new-character sheet with the pages that exist in their slots.

#include "chargen/char_sheet.h"
#include "chargen/combination_page.h"
#include "chargen/comp_page.h"
#include "chargen/method2_page.h"
#include "chargen/method3_page.h"
#include "chargen/method4_page.h"
#include "chargen/method5_page.h"
#include "chargen/method6_page.h"
#include "chargen/method_page.h"
#include "chargen/name_page.h"
#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/scripted_random.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "records/program_folders.h"
#include "tests/records/folders_fixture.h"

#include <QImage>

#include <filesystem>
#include <memory>

// The random numbers that roll these die faces.
inline std::vector<int> Faces(std::initializer_list<int> faces) {
    std::vector<int> values;
    for (int face : faces)
        values.push_back(face - 1);
    return values;
}

// The texts of a list box's lines, in order.
inline std::vector<CString> Lines(const CListBox& list) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}

class FolderServices : public CProgramServices {
public:
    CString InstallFolder() const override { return vyx::InstallFolder(); }
    CString CdFolder() const override { return vyx::CdromFolder(); }
    CFont* FixedFont() override { return nullptr; }
    DWORD DialogBaseUnits() const override { return MAKELONG(8, 16); }
};

// A document whose saves can be made to fail.
class TestDocument : public CVYXP1Doc {
public:
    BOOL OnSaveDocument(const char* path) override {
        ++saves;
        return failSaves ? FALSE : CVYXP1Doc::OnSaveDocument(path);
    }
    bool failSaves = false;
    int saves = 0;
};

class SheetTest : public FoldersTest {
protected:
    void SetUp() override {
        TestApp();
        FoldersTest::SetUp();
        RegisterProgramServices(&m_services);
        m_previousHelp = vyx::SetHelp(m_help);
        RegisterChargenPictures();
        std::filesystem::create_directories(m_root / "cd" / "Bitmaps");
        for (const char* name :
             {"PPOne.BMP", "PPChr1.BMP", "Stats1.BMP", "Stats1a.BMP", "PPChr2.BMP", "PPChr3.BMP",
              "PPChr4.BMP", "PPChr5.BMP", "PPChr6.BMP", "PPChr7.BMP"})
            WritePicture(name, 774, 476);
        WritePicture("PlayScrn.bmp", 800, 560);
    }
    void TearDown() override {
        vyx::SetHelp(m_previousHelp);
        RegisterProgramServices(nullptr);
        FoldersTest::TearDown();
    }

    void WritePicture(const char* name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(90, 60, 30));
        WriteBytes(Cd() + "\\Bitmaps\\" + name, vyx::BmpFileFromImage(image));
    }

    // The sheet with pages 0, 1 and 8 (and, with `methodPages`, 2 to 7, and
    // the `more` pages in their slots), as the main screen builds it.
    void MakeSheet(bool methodPages = false,
                   std::initializer_list<std::pair<int, CMyPage*>> more = {}) {
        m_sheet =
            std::make_unique<CPSheet>("Thalondar - Generate New Character", nullptr, 0, m_document);
        m_sheet->SetSlot(chargen::kPageMethod, &m_methods);
        m_sheet->SetSlot(chargen::kPageCombination, &m_combinations);
        if (methodPages) {
            CMyPage* pages[] = {&m_method2, &m_method3, &m_method4,
                                &m_method5, &m_method6, &m_comp};
            for (int page = chargen::kPageMethod2; page <= chargen::kPageMethod7; ++page)
                m_sheet->SetSlot(page, pages[page - chargen::kPageMethod2]);
        }
        m_sheet->SetSlot(chargen::kPageName, &m_name);
        for (const auto& [index, page] : more)
            m_sheet->SetSlot(index, page);
        m_sheet->AddSlottedPages();
    }

    // The sheet with pages 0, 1 and 8 and these later pages in their slots.
    void MakeSheetWith(std::initializer_list<std::pair<int, CMyPage*>> pages) {
        m_sheet =
            std::make_unique<CPSheet>("Thalondar - Generate New Character", nullptr, 0, m_document);
        m_sheet->SetSlot(chargen::kPageMethod, &m_methods);
        m_sheet->SetSlot(chargen::kPageCombination, &m_combinations);
        m_sheet->SetSlot(chargen::kPageName, &m_name);
        for (const auto& [slot, page] : pages)
            m_sheet->SetSlot(slot, page);
        m_sheet->AddSlottedPages();
    }

    // Runs the sheet modally with `action` inside its loop; returns its result.
    INT_PTR Run(std::function<void(CPSheet&)> action) {
        if (!m_sheet)
            MakeSheet();
        vyx::test::ModalScript script;
        script.Expect(0, [&](CDialog&) { action(*m_sheet); });
        return m_sheet->DoModal();
    }

    // Method 1 to the name page with these six rolled scores (each three dice
    // of the given faces) and combination `k`.
    void WalkToNamePage(CPSheet& sheet, const std::vector<int>& dice, int k) {
        vyx::ScriptRandom(dice);
        sheet.OnNext();
        m_combinations.PickCombination(k);
        sheet.OnNext();
    }

    // Finish on the name page fails with these boxes; the sheet stays open.
    void FinishRefused(std::initializer_list<const char*> boxTexts) {
        ScriptedMessageBoxes boxes;
        for (const char* text : boxTexts)
            boxes.ExpectContaining(text);
        Run([&](CPSheet& sheet) {
            WalkToNamePage(sheet, Faces({6, 6, 6, 4, 4, 4, 4, 4, 4, 3, 3, 4, 5, 5, 5, 6, 6, 6}), 0);
            sheet.OnFinish();
            EXPECT_FALSE(sheet.HasEnded());
            sheet.OnCancelButton();
        });
        EXPECT_EQ(boxes.Pending(), 0u);
    }

    FolderServices m_services;
    std::shared_ptr<vyx::test::RecordedHelp> m_help = std::make_shared<vyx::test::RecordedHelp>();
    std::shared_ptr<vyx::IHelpService> m_previousHelp;
    TestDocument m_document;
    CPPOne m_methods;
    CPPChar1 m_combinations;
    CPPChar2 m_name;
    CPPMeth2 m_method2;
    CPPMeth3 m_method3;
    CPPMeth4 m_method4;
    CPPMeth5 m_method5;
    CPPMeth6 m_method6;
    CPPComp m_comp;
    std::unique_ptr<CPSheet> m_sheet;
};
