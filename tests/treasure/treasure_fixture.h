#pragma once
// The treasure windows in tests: the program's folders as registered
// services, over a CD folder holding the built sample's picture and
// sub-tables and item catalogue, the monster browser's picture and the
// bundle dialogs' pictures.

#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/qt_text.h"
#include "tests/records/folders_fixture.h"

// Saves what a window shows among the build's pictures ("snaps/treasure/").
inline void SavePicture(CWnd* window, const char* fileName) {
    const auto pictures = std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "treasure";
    std::filesystem::create_directories(pictures);
    vyx::test::Grab(window).save(ToolkitFileName(vyx::ProgramPath(pictures / fileName)));
}

class TreasureWindowsTest : public FoldersTest {
protected:
    void SetUp() override {
        FoldersTest::SetUp();
        TestApp();
        const auto sample = std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD";
        std::filesystem::create_directories(m_root / "cd" / "Bitmaps");
        for (const char* picture : {"Treasure.BMP", "MonBkgnd.bmp", "BundlLst.bmp", "Bundle.bmp"})
            std::filesystem::copy_file(sample / "Bitmaps" / picture,
                                       m_root / "cd" / "Bitmaps" / picture);
        std::filesystem::copy(sample / "NewTable", m_root / "cd" / "NewTable");
        std::filesystem::copy(sample / "Cid", m_root / "cd" / "Cid");
        m_program = std::make_unique<CFixedFolderServices>(Install(), Cd());
        RegisterProgramServices(m_program.get());
    }
    void TearDown() override {
        RegisterProgramServices(nullptr);
        FoldersTest::TearDown();
    }

    std::unique_ptr<CFixedFolderServices> m_program;
};
