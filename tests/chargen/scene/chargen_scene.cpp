// chargen_scene: shows the new-character sheet offscreen over the sample
// data and saves a picture of each step, for a person to look at.
//
//   chargen_scene CD_FOLDER OUT_FOLDER
//
// It walks method 1 from the method page to the combination page and the
// name page, and shows the manage-multiples dialog for a stack of 12.

#include "chargen/char_sheet.h"
#include "chargen/combination_page.h"
#include "chargen/manage_multiples_dialog.h"
#include "chargen/method_page.h"
#include "chargen/name_page.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/core/random.h"
#include "platform/ui/snapshot.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

class SceneServices : public CProgramServices {
public:
    explicit SceneServices(CString cd) : m_cd(std::move(cd)) {}
    CString InstallFolder() const override { return m_cd; }
    CString CdFolder() const override { return m_cd; }
    CFont* FixedFont() override { return nullptr; }
    DWORD DialogBaseUnits() const override { return MAKELONG(8, 16); }

private:
    CString m_cd;
};

class SceneRunner : public vyx::IModalRunner {
public:
    std::function<void(CDialog&)> action;
    void RunModal(CDialog& dialog) override {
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: chargen_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    SceneServices services(argv[1]);
    RegisterProgramServices(&services);
    RegisterChargenPictures();
    auto runner = std::make_shared<SceneRunner>();
    vyx::SetModalRunner(runner);

    CVYXP1Doc document;
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 name;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &name);
    sheet.AddSlottedPages();
    runner->action = [&](CDialog&) {
        Snap("chargen-page-0-methods");
        vyx::SeedRandom(1234);
        sheet.OnNext();
        Snap("chargen-page-1-combinations");
        for (int k = 0; k < 68; ++k) {
            if (combinations.IsCombinationShown(k)) {
                combinations.PickCombination(k);
                break;
            }
        }
        sheet.OnNext();
        Snap("chargen-page-8-name");
        sheet.OnCancelButton();
    };
    sheet.DoModal();

    CManageMultiplesDlg multiples(nullptr);
    multiples.m_strPrompt = "You have 12 Arrows";
    multiples.m_nCount = 12;
    runner->action = [&](CDialog&) { Snap("chargen-dialog-284"); };
    multiples.DoModal();
    RegisterProgramServices(nullptr);
    return 0;
}
