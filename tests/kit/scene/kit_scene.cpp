// kit_scene: shows the presentation kit's windows offscreen and saves
// a picture of each, for a person to look at.
//
//   kit_scene CD_FOLDER OUT_FOLDER
//
// It shows a test picture dialog, a two-page test sheet of wizard pages, and
// the narrator over the main screen's picture two seconds into its script.

#include "kit/bitmap_dialog.h"
#include "kit/my_page.h"
#include "platform/core/profile.h"
#include "platform/ui/dib.h"
#include "platform/diagnostics/snapshot.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QPainter>

#include <cstdio>
#include <functional>

namespace {

// The templates below are registered under these numbers, and the dialog and page classes pass the
// same numbers to their base classes.
constexpr UINT kTestDialog = 9601;
constexpr UINT kTestPage = 9602;

vyx::DialogTemplateRegistrar dialogTemplate({kTestDialog,
                                             "Test Picture Dialog",
                                             0,
                                             0,
                                             100,
                                             60,
                                             WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                             "MS Sans Serif",
                                             8,
                                             {}});
vyx::DialogTemplateRegistrar pageTemplate({kTestPage,
                                           "Page",
                                           0,
                                           0,
                                           400,
                                           250,
                                           WS_CHILD,
                                           "MS Sans Serif",
                                           8,
                                           {{1001, "EDIT", "Thorvald", 150, 150, 100, 12,
                                             WS_CHILD | WS_VISIBLE | WS_TABSTOP}}});

// A picture of the given size with a title, written as a BMP file in the shared palette.
CString WritePicture(const QString& path, int width, int height, QColor paper,
                     const QString& title) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(paper);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(82, 58, 34), 4));
    // The pen is 4 wide and lies half on each side of the rectangle, so 4 pixels of paper stay
    // visible outside the frame.
    painter.drawRect(6, 6, width - 12, height - 12);
    painter.setFont(QFont("Liberation Serif", 20, QFont::Bold));
    painter.drawText(QRect(0, 20, width, 40), Qt::AlignHCenter, title);
    painter.setFont(QFont("Liberation Sans", 11));
    // Leaves 40 pixels free on either side and 20 at the bottom. For the 520 by 340 dialog the
    // text gets a box of 440 by 250.
    painter.drawText(QRect(40, 70, width - 80, height - 90), Qt::AlignLeft | Qt::TextWordWrap,
                     "The picture is the dialog's face: its labels are painted into it, and the "
                     "dialog is always exactly the picture's size. The gem at the top left "
                     "calls the narrator.");
    // Painting is ended before the image is converted, so that everything drawn is in it.
    painter.end();
    std::vector<BYTE> file = vyx::BmpFileFromImage(image);
    std::FILE* out = std::fopen(path.toLocal8Bit().constData(), "wb");
    std::fwrite(file.data(), 1, file.size(), out);
    // Closing writes out the buffered data, which has to be in the file before a window loads it
    // by the returned path.
    std::fclose(out);
    return CString(path.toLocal8Bit().constData());
}

// Each modal window runs this instead of a message loop.
class SceneRunner : public vyx::IModalRunner {
public:
    // Main replaces this before each DoModal, so one runner serves the three windows in turn.
    std::function<void(CDialog&)> action;
    void RunModal(CDialog& dialog) override {
        // Handles waiting events a few times, so that the window has been laid out and painted
        // before the action looks at it.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        action(dialog);
        // No message loop follows, so a dialog that the action left open is closed here and
        // DoModal can return.
        if (!dialog.HasEnded())
            dialog.EndDialog(IDOK);
    }
};

// Main must set this before the first Snap.
QString g_out;
int g_shot = 0;

// Saves the windows now open into a numbered folder under the output folder and prints each file's
// path. The number goes up with every call, giving 1-picture-dialog, 2-sheet-page-1,
// 3-sheet-page-2 and 4-narration. Events are handled first so that a change made just before, such
// as a new page, is on screen.
void Snap(const char* name) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QString folder = QDir(g_out).filePath(QString("%1-%2").arg(++g_shot).arg(name));
    for (const QString& file : vyx::SnapTopLevelWindows(folder))
        std::printf("%s\n", file.toLocal8Bit().constData());
}

class TestDialog : public CBitmapDialog {
public:
    explicit TestDialog(const CString& picture) : CBitmapDialog(kTestDialog, picture, nullptr) {}
    // The base class sets up the dialog before the two gem buttons are added to it. They sit 40
    // pixels apart near the lower right corner of the 520 by 340 picture.
    BOOL OnInitDialog() override {
        CBitmapDialog::OnInitDialog();
        CreateDibButton(m_ok, 420, 300, IDOK, vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate, "&O");
        CreateDibButton(m_cancel, 460, 300, IDCANCEL, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate, "&C");
        return TRUE;
    }
    // Members of the dialog, so the buttons live as long as the window they sit on.
    CDibButton m_ok, m_cancel;
};

class TestPage : public CMyPage {
public:
    // The caption is filled in here, so it is in place before the page is added to a sheet.
    TestPage(const CString& picture, const char* caption) : CMyPage(kTestPage), m_picture(picture) {
        m_strCaption = caption;
    }
    // Sets the background each time the page is shown, after the base class has done its part. A
    // page that is never shown does not load its picture.
    void OnShowWindow(BOOL show, UINT status) override {
        CMyPage::OnShowWindow(show, status);
        if (show)
            SetBackground(m_picture);
    }
    CString m_picture;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kit_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Qt picks its platform when the application object is built, so this has to come first. With
    // the offscreen platform no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    QString work = QDir(g_out).filePath("work");
    QDir().mkpath(work);
    // Set before the first CProfile is made, so that the settings written below go with this run's
    // work folder.
    qputenv("VYX_PROFILE_DIR", work.toLocal8Bit());
    const CString cd = argv[1];
    {
        // The folders are written before any dialog is made, and the block ends the profile
        // object's life before the first window opens.
        CProfile profile("Runeval");
        profile.WriteProfileString("Directories", "CDROM", cd);
        profile.WriteProfileString("Directories", "Install",
                                   CString(work.toLocal8Bit().constData()));
    }
    // A fixed desktop size keeps the placing of windows independent of the machine the program
    // runs on.
    vyx::SetDesktopSize(1024, 768);
    // Main keeps its own reference, so it can still change the action after handing the runner
    // over.
    auto runner = std::make_shared<SceneRunner>();
    vyx::SetModalRunner(runner);

    // A test picture dialog.
    CString dialogPicture = WritePicture(QDir(work).filePath("TestDlg.bmp"), 520, 340,
                                         QColor(236, 214, 166), "Test Picture Dialog");
    {
        TestDialog dialog(dialogPicture);
        runner->action = [](CDialog&) { Snap("picture-dialog"); };
        dialog.DoModal();
    }

    // A two-page sheet of wizard pages.
    {
        TestPage first(WritePicture(QDir(work).filePath("Page1.bmp"), 600, 375,
                                    QColor(192, 152, 98), "First Page"),
                       "Name");
        TestPage second(WritePicture(QDir(work).filePath("Page2.bmp"), 600, 375,
                                     QColor(140, 150, 176), "Second Page"),
                        "Looks");
        CPropertySheet sheet("Two-Page Test Sheet");
        sheet.AddPage(&first);
        sheet.AddPage(&second);
        // This action refers to the sheet, which is gone after the block, so it must be replaced
        // before another window runs.
        runner->action = [&](CDialog&) {
            Snap("sheet-page-1");
            sheet.SetActivePage(1);
            Snap("sheet-page-2");
        };
        sheet.DoModal();
    }

    // The narrator on the main screen's picture, two seconds into its explanation.
    {
        TestDialog dialog(cd + "/Bitmaps/Scroll.bmp");
        // The path is appended to, since the dialog already put a folder in it when it was
        // constructed.
        dialog.m_strScriptPath += "ScriptVw.Spt";
        dialog.m_saSounds.Add(dialog.m_strWizardFolder + "Final6.WAV");
        long long now = 0;
        // Time comes from now, held by reference, so the narration moves on by simulated time and
        // the picture does not depend on the machine's speed.
        dialog.Narration().Player().SetClock([&now] {
            return NarrationTime{now / 1000, static_cast<int>(now % 1000)};
        });
        runner->action = [&](CDialog& d) {
            // Presses the narrator's button by sending the command message that a real click would
            // cause.
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NARRATOR_BUTTON, BN_CLICKED), 0);
            // Calls the timer handler by hand for 0, 33 and so on up to 1980, 61 ticks in all. The
            // loop leaves now at 2013, which is the time the clock shows while the picture is
            // taken.
            for (now = 0; now <= 2000; now += 33)
                dialog.OnTimer(CNarrationPlayer::kTimerId);
            Snap("narration");
            d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_NARRATOR_BUTTON, BN_CLICKED), 0);
        };
        dialog.DoModal();
    }
    return 0;
}
