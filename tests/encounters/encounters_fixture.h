#pragma once
// The encounter generator's windows in tests: the program's folders as
// registered services over a CD folder holding the built sample's pictures,
// catalogue monsters, frequency lists and template database, and an
// installed folder with the sample's installed templates and an empty
// custom monster store. The saved-encounter and table stores start empty.

#include "encounters/enc_generator_dlg.h"
#include "encounters/engine/usr_enc.h"
#include "kit/program_services.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/qt_text.h"
#include "records/data_store.h"
#include "tests/records/folders_fixture.h"

#include <QLineEdit>

#include <functional>

// The lines of a list, top to bottom.
inline std::vector<CString> Lines(CListBox& list) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}

// Saves what a window shows among the build's pictures ("snaps/encounters/").
inline void SavePicture(CWnd* window, const char* fileName) {
    const auto pictures =
        std::filesystem::path(vyx::testing::BuildFolder()) / "snaps" / "encounters";
    std::filesystem::create_directories(pictures);
    vyx::test::Grab(window).save(ToolkitFileName(vyx::ProgramPath(pictures / fileName)));
}

// Selects the line `text` of `list` and sends the list's notification
// `code` to the dialog, as a click (or a double click) on the line does.
// Whether the field shows `text` whole: with the caret at the end the text
// is not scrolled, so the end lies as far from the start as the text is wide.
inline bool ShowsWhole(CDialog& d, UINT id, const CString& text) {
    auto* edit = qobject_cast<QLineEdit*>(d.GetDlgItem(static_cast<int>(id))->GetSafeHwnd());
    if (!edit)
        return false;
    const auto caretX = [edit] {
        return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    edit->setText(QString::fromLatin1(text.c_str()));
    edit->home(false);
    const int start = caretX();
    edit->end(false);
    const int end = caretX();
    return end - start >= edit->fontMetrics().horizontalAdvance(edit->text()) &&
           end < edit->width();
}

inline void ChooseLine(CDialog& d, CListBox& list, const CString& text, WORD code = LBN_SELCHANGE) {
    const int found = list.FindStringExact(-1, text);
    ASSERT_GE(found, 0) << text.str();
    list.SetCurSel(found);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), code), 0);
}

class EncounterWindowsTest : public FoldersTest {
protected:
    void SetUp() override {
        FoldersTest::SetUp();
        TestApp();
        const auto sample = std::filesystem::path(vyx::testing::BuildFolder()) / "sample";
        const auto cd = m_root / "cd";
        std::filesystem::create_directories(cd / "Bitmaps");
        for (const char* picture :
             {"Enc1.bmp", "Enc2.bmp", "Enc4.bmp", "Enc5.bmp", "Enc6.bmp", "Enc11.bmp", "Enc12.bmp"})
            std::filesystem::copy_file(sample / "CD" / "Bitmaps" / picture,
                                       cd / "Bitmaps" / picture);
        std::filesystem::create_directories(cd / "Monsters");
        std::filesystem::create_directories(cd / "Enc");
        std::filesystem::copy(sample / "CD" / "Monsters" / "Full", cd / "Monsters" / "Full");
        std::filesystem::copy(sample / "CD" / "Monsters" / "Freq", cd / "Monsters" / "Freq");
        std::filesystem::copy(sample / "CD" / "Enc" / "Template", cd / "Enc" / "Template");
        std::filesystem::copy(sample / "CD" / "NewTable", cd / "NewTable");
        const auto install = m_root / "install";
        for (const auto& entry : std::filesystem::directory_iterator(sample / "Install"))
            if (entry.is_regular_file())
                std::filesystem::copy_file(entry.path(), install / entry.path().filename());
        std::filesystem::create_directories(install / "Monsters");
        std::filesystem::copy(sample / "Install" / "Monsters" / "Custom",
                              install / "Monsters" / "Custom");
        m_program = std::make_unique<CFixedFolderServices>(Install(), Cd());
        RegisterProgramServices(m_program.get());
    }
    void TearDown() override {
        RegisterProgramServices(nullptr);
        FoldersTest::TearDown();
    }

    // Copies more of the built sample's pictures into the CD folder.
    void CopyPictures(std::initializer_list<const char*> pictures) {
        const auto bitmaps =
            std::filesystem::path(vyx::testing::BuildFolder()) / "sample" / "CD" / "Bitmaps";
        for (const char* picture : pictures)
            std::filesystem::copy_file(bitmaps / picture, m_root / "cd" / "Bitmaps" / picture);
    }

    static std::vector<CString> StoreNames(int kind) {
        CFileList store(kind);
        std::vector<CString> names;
        for (const CString& name : store.GetNames())
            names.push_back(name);
        return names;
    }

    std::unique_ptr<CFixedFolderServices> m_program;
};

// Every line of a list, top to bottom.
inline std::vector<CString> ListLines(const CListBox& list) {
    std::vector<CString> lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        lines.push_back(line);
    }
    return lines;
}

// The generator with a double in place of the encounter dialog (414): it
// hands the encounter to `onEncounter` and answers what that returns, and
// counts the prints.
class GeneratorWithDouble : public CEncGeneratorDlg {
public:
    std::function<INT_PTR(CUsrEnc&)> onEncounter = [](CUsrEnc&) { return INT_PTR(IDOK); };
    int encounterRuns = 0;
    int encounterPrints = 0;
    int tablePrints = 0;

    INT_PTR RunEncounterDialog(CUsrEnc& encounter, CFileList&) override {
        ++encounterRuns;
        return onEncounter(encounter);
    }
    void PrintEncounter(CUsrEnc&) override { ++encounterPrints; }
    void PrintTable(CEncTbl&) override { ++tablePrints; }
};
