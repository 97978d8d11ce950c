// shell_scene: shows the main screen's small dialogs offscreen over the
// sample data and saves a picture of each, for a person to look at.
//
//   shell_scene CD_FOLDER OUT_FOLDER
//
// The books dialog, the movie chooser with both video qualities, the About
// box, the Credits box (its first picture) and the fighter-kit picker.

#include "kit/program_services.h"
#include "library/convert_files_dlg.h"
#include "platform/core/message_box.h"
#include "platform/diagnostics/snapshot.h"
#include "shell/about_credits.h"
#include "shell/books_on_line.h"
#include "shell/kit_pickers.h"
#include "shell/movie_playback.h"
#include "shell/script_writer_dlg.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

// Gives the dialogs one folder for both the install and the CD location, so every file they look
// up through these services comes from the CD_FOLDER argument.
class SceneServices : public CProgramServices {
public:
    explicit SceneServices(CString cd) : m_cd(std::move(cd)) {}
    CString InstallFolder() const override { return m_cd; }
    CString CdFolder() const override { return m_cd; }
    CFont* FixedFont() override { return nullptr; }
    // The low word holds 8 and the high word 16, the layout Win32 uses for dialog base units:
    // width low, height high.
    DWORD DialogBaseUnits() const override { return MAKELONG(8, 16); }

private:
    CString m_cd;
};

// Stands in for the person at a modal dialog. It lets the window settle, runs the action, then
// ends the dialog with IDCANCEL unless the action has already ended it, so DoModal returns
// unattended. The action must be set first, since calling an empty std::function throws.
class SceneRunner : public vyx::IModalRunner {
public:
    std::function<void(CDialog&)> action;
    void RunModal(CDialog& dialog) override {
        // Handling one event can post others, such as a paint after a layout, hence several
        // rounds.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        action(dialog);
        if (!dialog.HasEnded())
            dialog.EndDialog(IDCANCEL);
    }
};

QString g_out;

void Snap(const char* name) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (const QString& file : vyx::SnapTopLevelWindows(QDir(g_out).filePath(name)))
        std::printf("%s\n", file.toLocal8Bit().constData());
}

// Opens the dialog with a runner that takes its picture, then puts the earlier runner back so that
// later dialogs don't inherit this action.
void Show(CDialog& dialog, const char* name) {
    auto runner = std::make_shared<SceneRunner>();
    runner->action = [name](CDialog&) { Snap(name); };
    auto previous = vyx::SetModalRunner(runner);
    dialog.DoModal();
    vyx::SetModalRunner(previous);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: shell_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Must come before QApplication is constructed, because Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    SceneServices services(argv[1]);
    // The services object is a local registered by address, so the registration is cleared again
    // before main returns.
    RegisterProgramServices(&services);
    RegisterRunevalVersion();

    CBooksOnLineDlg books;
    Show(books, "shell-books-on-line-686");
    CMoviePlaybackDlg movie(nullptr, 1, 1, 0);
    Show(movie, "shell-movie-playback-698");
    CAboutDlg about;
    Show(about, "shell-about-100");
    CCreditsDlg credits(nullptr);
    Show(credits, "shell-credits-696");
    CFighterKitDlg kits;
    Show(kits, "shell-fighter-kits-451");
    // The Script Writer on the sample's main-screen script, its first sound chosen.
    CScriptWriterDlg writer;
    writer.m_strScriptPath = CString(argv[1]) + "\\Wizard\\ScriptVw.Spt";
    writer.m_saSounds.Add(CString(argv[1]) + "\\Wizard\\Final6.WAV");
    // This dialog needs selections made before its picture, which Show can't do. In Win32,
    // SetCurSel sends no selection-change notice, so each handler is called by hand after it. The
    // cast relies on the callback being handed writer itself.
    for (const QString& file : vyx::SnapModalDialog(
             writer, QDir(g_out).filePath("shell-script-writer-662"), [](CDialog& d) {
                 auto& dialog = static_cast<CScriptWriterDlg&>(d);
                 dialog.GetList(IDC_SCRIPT_SOUNDS)->SetCurSel(0);
                 dialog.OnSelectSound();
                 dialog.GetList(IDC_SCRIPT_GESTURES)->SetCurSel(2);
                 dialog.OnSelectGesture();
             }))
        std::printf("%s\n", file.toLocal8Bit().constData());
    CConvertFilesDlg convert;
    Show(convert, "shell-convert-files-426");
    RegisterProgramServices(nullptr);
    return 0;
}
