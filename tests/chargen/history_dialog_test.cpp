// The character history dialog, offscreen: the portrait drawn within its
// box, the path kept as the user gave it (from a folder of any name), the file dialog opened in the
// portraits, a stored path from another machine, a history in letters the
// files cannot keep, and OK and Cancel.

#include "chargen/char_history_dialog.h"
#include "chargen/rules/portrait.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/scripted_file_dialogs.h"
#include "sheet_fixture.h"

#include <QPlainTextEdit>

namespace {

// Gives each test a portraits folder under the fixture's root, the pictures written for the
// dialog, and one record for the dialog to edit. Tests recognise a portrait by the size its
// picture control takes, so the images are plain fills of different sizes.
class HistoryDialogTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        std::filesystem::create_directories(m_root / "cd" / "Portrait");
        WritePicture("CharHist.BMP", 740, 490);
        WritePicture("History.BMP", 774, 476);
    }

    CString Portrait(const char* name, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it is filled before being written out.
        image.fill(QColor(30, 60, 90));
        const CString path = Cd() + "\\Portrait\\" + name;
        WriteBytes(path, vyx::BmpFileFromImage(image));
        return path;
    }

    // Opens the dialog on the record and runs `action` while it is shown.
    INT_PTR Open(std::function<void(CCharHistoryDlg&)> action) {
        CCharHistoryDlg dialog(m_record);
        vyx::test::ModalScript script;
        // The script has to be waiting before DoModal, which returns only once the dialog has
        // ended. That is why each action finishes with OK or Cancel.
        script.Expect(IDD_CHAR_HISTORY,
                      [&](CDialog& shown) { action(static_cast<CCharHistoryDlg&>(shown)); });
        const INT_PTR result = dialog.DoModal();
        // Nothing pending means the dialog really opened and the action ran; otherwise the checks
        // inside it would be skipped unnoticed.
        EXPECT_EQ(script.Pending(), 0u);
        return result;
    }

    static CSize PictureSize(CCharHistoryDlg& dialog) {
        CRect rect;
        // The control's own window is measured, so this is the size the dialog gave the picture
        // and not the size of the bitmap file.
        dialog.m_picture.GetWindowRect(&rect);
        return rect.Size();
    }

    // Outlives each dialog, so a test can open a second one on what the first one stored.
    CCharRecord m_record;
};

TEST_F(HistoryDialogTest, APortraitIsDrawnWithinThreeHundredByThreeHundredAndSixty) {
    struct Case {
        const char* file;
        int width, height;
        CSize box;
        bool stretched;
    };
    // Each side is limited by itself, without keeping proportions: 640 by 480 becomes 300 by 360,
    // while 200 by 500 loses only height. A portrait within both limits keeps its size and is not
    // stretched.
    const Case cases[] = {{"Wide.bmp", 640, 480, {300, 360}, true},
                          {"Tall.bmp", 200, 500, {200, 360}, true},
                          {"Fits.bmp", 250, 300, {250, 300}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CString path = Portrait(c.file, c.width, c.height);
        path.MakeUpper(); // the case a user typed stays as it is
        // The path no longer matches the case of the file's name, yet the sizes below require the
        // file to be found.
        m_record.SetPortraitFile(path);
        Open([&](CCharHistoryDlg& dialog) {
            EXPECT_EQ(PictureSize(dialog), c.box);
            EXPECT_EQ(dialog.m_picture.m_noStretch == 0, c.stretched);
            dialog.OnOK();
        });
        EXPECT_EQ(m_record.GetPortraitFile(), path);
    }
}

TEST_F(HistoryDialogTest, BrowsingKeepsOneBitmapEndingAndCancelKeepsTheRecord) {
    Portrait("Knight.BMP", 120, 150);
    m_record.SetHistory("Born by the river.");
    // Browsing must leave the working folder as it was; this is compared again after the dialog
    // closes.
    const CString before = std::filesystem::current_path().string().c_str();
    ScriptedFileDialogs files;
    // The file on disk is Knight.BMP. The chosen name carries a second ending, which Browse has to
    // take off before the picture can be found.
    files.Choose(Cd() + "\\Portrait\\Knight.BMP.bmp");
    Open([&](CCharHistoryDlg& dialog) {
        dialog.m_strHistory = "Raised by wolves.";
        // Copies the members into the controls, standing in for typing. Without it the new text
        // would be in the member alone, and reading the controls back would overwrite it.
        dialog.UpdateData(FALSE);
        dialog.OnBrowsePortrait();
        EXPECT_EQ(dialog.m_strPortraitPath, Cd() + "\\Portrait\\Knight.BMP");
        EXPECT_EQ(dialog.m_strHistory, "Raised by wolves.") << "the text typed so far stays";
        EXPECT_EQ(PictureSize(dialog), CSize(120, 150));
        dialog.OnRButtonDown(0, CPoint(5, 5));
        ASSERT_FALSE(m_help->requests.empty());
        EXPECT_EQ(m_help->requests.back().file, "PHELP.HLP");
        EXPECT_EQ(m_help->requests.back().data, static_cast<DWORD_PTR>(kHistoryHelpTopic));
        dialog.OnCancel();
    });
    ASSERT_EQ(files.Requests().size(), 1u);
    EXPECT_EQ(files.Requests()[0].initialFolder, CCharHistoryDlg::PortraitFolder());
    EXPECT_TRUE(vyx::FolderExists(CCharHistoryDlg::PortraitFolder()));
    EXPECT_EQ(CString(std::filesystem::current_path().string().c_str()), before);
    // The dialog held a new history and a new portrait when it was cancelled, so both old values
    // here show that neither reached the record.
    EXPECT_EQ(m_record.GetHistory(), "Born by the river.");
    EXPECT_EQ(m_record.GetPortraitFile(), "");
}

TEST_F(HistoryDialogTest, AStoredPathNamingNoFileTriesThePortraitsThenTheDefault) {
    Portrait("Hedge.bmp", 90, 110);
    struct Case {
        const char* stored;
        CSize box;
    };
    // The first path's folder does not exist here, but its file name is found among the portraits
    // and gives 90 by 110. An unknown name and an empty path both end with a picture filling the
    // whole 300 by 360 box.
    const Case cases[] = {{"C:\\Elsewhere\\Hedge.bmp", {90, 110}},
                          {"C:\\Elsewhere\\Nobody.bmp", {300, 360}},
                          {"", {300, 360}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        m_record.SetPortraitFile(c.stored);
        // Cleared for each case, so the history checked afterwards must come from that case's own
        // dialog.
        m_record.SetHistory("");
        Open([&](CCharHistoryDlg& dialog) {
            EXPECT_EQ(PictureSize(dialog), c.box);
            dialog.m_strHistory = "A wanderer.";
            dialog.UpdateData(FALSE);
            dialog.OnOK();
        });
        // The substitute picture is only for show: OK must not write the place where it was found
        // into the record.
        EXPECT_EQ(m_record.GetPortraitFile(), c.stored) << "kept as it was";
        EXPECT_EQ(m_record.GetHistory(), "A wanderer.");
    }
}

// A portrait browsed in a folder of any name is kept whole by OK, beside the
// history typed with it, and shown again when the dialog opens.
TEST_F(HistoryDialogTest, APortraitFromAFolderOfAnyNameIsKeptWithTheTypedHistory) {
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        std::filesystem::create_directories(m_root / "cd" / name);
        QImage image(110, 140, QImage::Format_RGB32);
        image.fill(QColor(120, 40, 40));
        const CString path = vyx::ProgramPath(m_root / "cd" / name / (name + ".bmp"));
        WriteBytes(path, vyx::BmpFileFromImage(image));
        // Removes the path left by the previous name, so a pass cannot succeed on an old portrait.
        m_record.SetPortraitFile("");
        ScriptedFileDialogs files;
        files.Choose(path);
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(Open([&](CCharHistoryDlg& dialog) {
                      // The text goes into the control and the buttons are clicked, so the dialog
                      // has to read its controls itself, as it does for a user.
                      vyx::test::SetText(&dialog, static_cast<int>(IDC_HISTORY_TEXT),
                                         "Raised by wolves.");
                      vyx::test::ClickButton(&dialog, static_cast<int>(IDC_PORTRAIT_BROWSE));
                      EXPECT_EQ(PictureSize(dialog), CSize(110, 140));
                      vyx::test::ClickButton(&dialog, IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(m_record.GetPortraitFile(), path);
        EXPECT_EQ(m_record.GetHistory(), "Raised by wolves.");
        // The second dialog gets nothing but the record, so the size proves that the stored path
        // still leads to the file.
        Open([&](CCharHistoryDlg& dialog) {
            EXPECT_EQ(PictureSize(dialog), CSize(110, 140));
            dialog.OnCancel();
        });
    }
}

// A history in letters the files cannot keep is refused, and Browse keeps
// it as typed beside the portrait it chose; OK refuses it again and keeps the
// dialog open, so nothing typed is lost on the way.
TEST_F(HistoryDialogTest, BrowseAfterARefusedHistoryKeepsTheTypedText) {
    const CString portrait = Portrait("Knight.bmp", 120, 150);
    m_record.SetHistory("Born by the river.");
    // Cyrillic and Chinese letters with a line break, kept as a QString so that the comparisons
    // below see exactly what was put in.
    const QString typed = QString::fromUtf8("Вырос у волков.\nЖан 龍");
    ScriptedFileDialogs files;
    files.Choose(portrait);
    ScriptedMessageBoxes boxes;
    // The same refusal is expected twice: first from Browse, then from OK.
    boxes.Expect("Please enter only Western European letters and signs.");
    boxes.Expect("Please enter only Western European letters and signs.");
    EXPECT_EQ(Open([&](CCharHistoryDlg& dialog) {
                  // The window handle is the Qt widget here, and the cast gives null if the
                  // control is of another kind. Going through the widget puts the letters in
                  // unchanged.
                  auto* history = qobject_cast<QPlainTextEdit*>(
                      dialog.GetDlgItem(static_cast<int>(IDC_HISTORY_TEXT))->GetSafeHwnd());
                  ASSERT_NE(history, nullptr);
                  history->setPlainText(typed);
                  vyx::test::ClickButton(&dialog, static_cast<int>(IDC_PORTRAIT_BROWSE));
                  EXPECT_EQ(history->toPlainText(), typed);
                  EXPECT_EQ(dialog.m_strPortraitPath, portrait);
                  EXPECT_EQ(PictureSize(dialog), CSize(120, 150));
                  vyx::test::ClickButton(&dialog, IDOK);
                  // Still readable after OK because the refusal left the dialog open, so Cancel is
                  // needed to end it and gives the result checked below.
                  EXPECT_EQ(history->toPlainText(), typed);
                  dialog.OnCancel();
              }),
              IDCANCEL);
    EXPECT_EQ(boxes.Pending(), 0u);
    EXPECT_EQ(m_record.GetHistory(), "Born by the river.");
}

TEST(PortraitTest, BitmapEndingsAreFoundWithoutRegardToCase) {
    EXPECT_TRUE(chargen::NamesBitmap("C:\\A\\Face.BMP"));
    EXPECT_FALSE(chargen::NamesBitmap("C:\\A\\Face.png"));
    // Only the last of two bitmap endings goes, and the one that stays keeps its case. A single
    // ending is left alone.
    EXPECT_EQ(chargen::SingleBitmapExtension("C:\\A\\Face.Bmp.BMP"), "C:\\A\\Face.Bmp");
    EXPECT_EQ(chargen::SingleBitmapExtension("C:\\A\\Face.bmp"), "C:\\A\\Face.bmp");
}

} // namespace
