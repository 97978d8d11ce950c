#pragma once
// A program with its own installed and CD folders and the spell dialogs'
// pictures, for the tests of the spell, spell book and catalogue dialogs.

#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib.h"
#include "tests/records/folders_fixture.h"

#include <QImage>

class ProgramFoldersTest : public FoldersTest {
protected:
    void SetUp() override {
        FoldersTest::SetUp();
        TestApp();
        m_program = std::make_unique<CFixedFolderServices>(Install(), Cd());
        RegisterProgramServices(m_program.get());
    }
    void TearDown() override {
        RegisterProgramServices(nullptr);
        FoldersTest::TearDown();
    }
    // A plain picture of that size in the installed folder's Bitmaps.
    void WritePicture(const char* name, int width, int height) {
        std::filesystem::create_directories(m_root / "install" / "Bitmaps");
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(QColor(200, 180, 140));
        WriteBytes(Install() + "\\Bitmaps\\" + name, vyx::BmpFileFromImage(picture));
    }

    static std::vector<CString> Rows(CListBox* list) {
        std::vector<CString> rows;
        for (int i = 0; i < list->GetCount(); ++i) {
            CString row;
            list->GetText(i, row);
            rows.push_back(row);
        }
        return rows;
    }
    static CString Text(const CWnd& dialog, int id) {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    std::unique_ptr<CFixedFolderServices> m_program;
};
