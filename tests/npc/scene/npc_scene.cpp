// npc_scene: shows the NPC dialog and the dual-class dialog offscreen over
// the sample data and saves a picture of each, for a person to look at.
//
//   npc_scene CD_FOLDER OUT_FOLDER
//
// "npc-dialog": a Half-Elf Fighter/Mage/Thief with the first level at 5;
// "npc-dual-class": the dual-class dialog of a Human after "Fighter".

#include "kit/program_services.h"
#include "npc/dual_class_dlg.h"
#include "npc/npc_dlg.h"
#include "platform/core/message_box.h"
#include "platform/core/random.h"
#include "platform/diagnostics/snapshot.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

// Set in main before the dialog runs, because Snap reads it from inside the modal runner.
QString g_out;

void Snap(const char* name) {
    // Handling one event can post others, such as repaints, so several rounds run before the
    // picture is taken.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (const QString& file : vyx::SnapTopLevelWindows(QDir(g_out).filePath(name)))
        std::printf("%s\n", file.toLocal8Bit().constData());
}

// Setting a combo box's selection from code sends no CBN_SELCHANGE, so the message is sent by hand
// to make the dialog react.
void Choose(CDialog& dialog, CComboBox& combo, UINT id, const char* text) {
    combo.SetCurSel(combo.FindStringExact(-1, text));
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), 0);
}

// Stands in for the modal loop: it drives the dialog, takes the picture and ends it. It is entered
// a second time, nested, when choosing "Dual Class" opens the other dialog.
class SceneRunner : public vyx::IModalRunner {
public:
    void RunModal(CDialog& dialog) override {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (auto* dual = dynamic_cast<CDualClassDlg*>(&dialog)) {
            dual->m_lstClasses.SetCurSel(0);
            dual->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DUAL_CLASS_LIST, LBN_DBLCLK), 0);
            Snap("npc-dual-class");
            dual->EndDialog(IDCANCEL);
            return;
        }
        // The reference cast throws for any other kind of dialog.
        auto& npc = dynamic_cast<CNPCDlg&>(dialog);
        Choose(npc, npc.m_cbRace, IDC_NPC_RACE, "Half-Elf");
        Choose(npc, npc.m_cbClass, IDC_NPC_CLASS, "Fighter/Mage/Thief");
        npc.SetDlgItemText(IDC_NPC_LEVEL1, "5");
        Snap("npc-dialog");
        // The picture is already saved; this choice only leads to the dual-class dialog.
        Choose(npc, npc.m_cbRace, IDC_NPC_RACE, "Human");
        Choose(npc, npc.m_cbClass, IDC_NPC_CLASS, "Dual Class");
        npc.EndDialog(IDCANCEL);
    }
};

// Answers OK at once, so that no box waits for a user who is not there.
class NoBoxes : public IMessageBoxService {
public:
    int Show(const CString&, const CString&, UINT) override { return IDOK; }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: npc_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Must be set before QApplication is constructed, which picks the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    CFixedFolderServices services(argv[1], argv[1]);
    RegisterProgramServices(&services);
    vyx::SetModalRunner(std::make_shared<SceneRunner>());
    vyx::SetMessageBoxes(std::make_shared<NoBoxes>());
    CVYXP1Doc document;
    CNPCDlg dialog(document);
    dialog.DoModal();
    return 0;
}
