#pragma once
// What every offscreen test of the update sheet stands on: the test's own
// folders as the program's, recorded help, the pictures and texts the sheet
// registers, plain backgrounds for the pages a test shows, the character
// document the sheet edits and the script that answers its modal loops.

#include "chargen/char_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "tests/records/folders_fixture.h"

#include <QColor>
#include <QImage>

#include <filesystem>
#include <memory>

template <class Document = CVYXP1Doc> class UpdSheetFixture : public FoldersTest {
protected:
    void SetUp() override {
        TestApp();
        FoldersTest::SetUp();
        m_services = std::make_unique<CFixedFolderServices>(Install(), Cd());
        RegisterProgramServices(m_services.get());
        m_previousHelp = vyx::SetHelp(m_help);
        RegisterChargenPictures();
        RegisterUpdateStrings();
        std::filesystem::create_directories(m_root / "cd" / "Bitmaps");
    }
    void TearDown() override {
        vyx::SetBitmapPathResolver(nullptr);
        vyx::SetHelp(m_previousHelp);
        RegisterProgramServices(nullptr);
        FoldersTest::TearDown();
    }

    // The shipped item catalogue, as the build writes it, in the CD folder.
    void CopySampleCatalogue() {
        namespace fs = std::filesystem;
        const fs::path cid = fs::path(vyx::testing::BuildFolder()) / "sample" / "CD" / "Cid";
        ASSERT_TRUE(fs::exists(cid / "index.cid")) << "the build writes " << cid;
        fs::copy(cid, m_root / "cd" / "Cid", fs::copy_options::recursive);
    }

    // Pictures named by file are looked up in the CD folder's Bitmaps.
    static void ResolvePicturesByName() {
        vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
    }

    void WritePicture(const char* name, int width, int height, QColor colour = QColor(40, 60, 90)) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        WriteBytes(Cd() + "\\Bitmaps\\" + name, vyx::BmpFileFromImage(image));
    }

    // The main screen and the update sheet's two page backgrounds.
    void WriteSheetPictures() {
        WritePicture("PlayScrn.bmp", 800, 560);
        WritePicture("Update.bmp", 774, 476);
        WritePicture("Update1.bmp", 774, 476);
    }

    CCharRecord& Record() { return m_document.GetCharacterHost().GetCharRecord(); }

    std::unique_ptr<CFixedFolderServices> m_services;
    std::shared_ptr<vyx::test::RecordedHelp> m_help = std::make_shared<vyx::test::RecordedHelp>();
    std::shared_ptr<vyx::IHelpService> m_previousHelp;
    Document m_document;
    vyx::test::ModalScript m_script;
};
