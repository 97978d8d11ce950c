/*
 * Puts a test object in the place of the running program, so that dialogs find their folders,
 * pictures and help without the real application. SetUp builds on the base fixture's temporary
 * folders, registers the test itself as the program's services and swaps in a help recorder;
 * TearDown takes these back. A test then fills the stores through AddMonster, runs a dialog and
 * reads the stores or m_help afterwards.
 */
#pragma once
// The monster dialogs in tests: the program's folders as registered
// services, plain pictures for the picture dialogs, monsters added to the
// catalogue and custom stores, and help calls recorded.

#include "kit/program_services.h"
#include "monsters/mon_document.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dib.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/picture_buttons.h"
#include "records/record_store.h"
#include "tests/records/folders_fixture.h"

#include <QImage>

#include <functional>

class MonsterDialogsTest : public FoldersTest, public CProgramServices {
protected:
    void SetUp() override {
        FoldersTest::SetUp();
        TestApp();
        // Each reading moves the clock on by one, so two times taken in a row differ.
        CTime::SetClock([this] { return m_now++; });
        RegisterProgramServices(this);
        vyx::SetProgramTitle("Runeval");
        vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
        // The replaced help service is kept so that TearDown can put it back.
        m_previousHelp = vyx::SetHelp(m_help);
        std::filesystem::create_directories(m_root / "install" / "Bitmaps");
        std::filesystem::create_directories(m_root / "cd" / "Bitmaps");
        WritePicture(Install() + "\\Bitmaps\\MonBkgnd.bmp", 770, 545, QColor(40, 30, 20));
        WritePicture(Install() + "\\Bitmaps\\Enc11.bmp", 720, 500, QColor(20, 40, 30));
        WritePicture(Install() + "\\Bitmaps\\Head.bmp", 200, 250, QColor(90, 90, 90));
    }
    void TearDown() override {
        vyx::SetHelp(m_previousHelp);
        vyx::SetBitmapPathResolver(nullptr);
        // The registration holds a bare pointer to this test, so it must be cleared before the
        // object goes.
        RegisterProgramServices(nullptr);
        FoldersTest::TearDown();
    }

    CString InstallFolder() const override { return Install(); }
    CString CdFolder() const override { return Cd(); }
    CFont* FixedFont() override { return nullptr; }
    DWORD DialogBaseUnits() const override { return MAKELONG(8, 16); }

    static void WritePicture(const CString& path, int width, int height, QColor color) {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(color);
        WriteBytes(path, vyx::BmpFileFromImage(picture));
    }

    // A monster in the store of `kind`, shaped by `shape`; its file's path.
    CString AddMonster(int kind, const char* name, const std::function<void(CMon&)>& shape = {}) {
        CFileList store(kind);
        // The document's kind has to match the store's: TRUE for custom monsters, FALSE for the
        // catalogue.
        CMonFullRay doc(kind == CFileList::kCustomMonsters);
        doc.m_mon.SetName(name);
        if (shape)
            shape(doc.m_mon);
        const CString path = records::AddRecord(doc, name, store);
        // An empty path means the addition failed. The test is marked as failed but goes on with
        // that path.
        EXPECT_FALSE(path.IsEmpty());
        return path;
    }

    std::shared_ptr<vyx::test::RecordedHelp> m_help = std::make_shared<vyx::test::RecordedHelp>();
    std::shared_ptr<vyx::IHelpService> m_previousHelp;
};
