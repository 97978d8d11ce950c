// charupdate_scene: shows the update sheet offscreen over the sample data and
// saves a picture of each step, for a person to look at.
//
//   charupdate_scene CD_FOLDER OUT_FOLDER
//
// The character data page of a ranger ("Update.bmp") and of a dwarf fighter
// ("Update1.bmp") who then gains two levels, and the new-abilities dialog.

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/new_abilities_dialog.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/core/random.h"
#include "platform/ui/snapshot.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

QString g_out;

void Snap(const char* name) {
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    for (const QString& file : vyx::SnapTopLevelWindows(QDir(g_out).filePath(name)))
        std::printf("%s\n", file.toLocal8Bit().constData());
}

// Modal runs: the sheet runs its scene; the new-abilities dialog is pictured and closed.
class SceneRunner : public vyx::IModalRunner {
public:
    std::function<void(CDialog&)> action;
    void RunModal(CDialog& dialog) override {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        if (dialog.GetDlgItem(IDC_NEW_ABILITIES_TEXT)) {
            Snap("charupdate-dialog-692");
            dialog.EndDialog(IDOK);
            return;
        }
        action(dialog);
        if (!dialog.HasEnded())
            dialog.EndDialog(IDCANCEL);
    }
};

class NoBoxes : public IMessageBoxService {
public:
    int Show(const CString&, const CString&, UINT) override { return IDNO; }
};

void Character(CCharRecord& r, const char* name, const char* race, const char* cls, int experience,
               int level) {
    r.Clear();
    r.SetName(name);
    r.SetRace(race);
    r.SetClassName(cls);
    r.SetAlignment("Neutral Good");
    r.SetGender("Male");
    r.SetExperience(experience);
    r.SetLevel1(level);
    r.SetHitPoints(8 * level);
    r.SetAge(40);
    r.SetHeight(48);
    r.SetWeight(150);
    r.SetGoldPieces(120);
    const int scores[6] = {16, 15, 17, 11, 14, 9};
    auto setters = {&CCharRecord::SetStrength,     &CCharRecord::SetDexterity,
                    &CCharRecord::SetConstitution, &CCharRecord::SetIntelligence,
                    &CCharRecord::SetWisdom,       &CCharRecord::SetCharisma};
    int i = 0;
    for (auto setter : setters)
        (r.*setter)(scores[i++]);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: charupdate_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    CFixedFolderServices services(argv[1], argv[1]);
    RegisterProgramServices(&services);
    RegisterChargenPictures();
    RegisterUpdateStrings();
    auto runner = std::make_shared<SceneRunner>();
    vyx::SetModalRunner(runner);
    vyx::SetMessageBoxes(std::make_shared<NoBoxes>());

    CVYXP1Doc document;
    CCharRecord& record = document.GetCharacterHost().GetCharRecord();
    auto run = [&](const char* caption, std::function<void(CUpdSheet&, CPPUChar2&)> scene) {
        CPPUChar2 page;
        CUpdSheet sheet(caption, nullptr, 0, document);
        sheet.SetSlot(0, &page);
        sheet.AddSlottedPages();
        runner->action = [&](CDialog&) { scene(sheet, page); };
        sheet.DoModal();
    };

    Character(record, "Sorrel Mistlow", "Half-Elf", "Ranger", 40000, 6);
    run("Thalondar - Update Existing Character - [Sorrel Mistlow]",
        [](CUpdSheet&, CPPUChar2&) { Snap("charupdate-page-0-ranger"); });

    Character(record, "Borin Ashfall", "Dwarf", "Fighter", 1, 1);
    run("Thalondar - Enter Existing Character", [](CUpdSheet&, CPPUChar2& page) {
        Snap("charupdate-page-0-fighter");
        page.SetDlgItemText(charupdate::IDC_UPD_ADD_AMOUNT, "4000");
        vyx::SeedRandom(77);
        page.OnAddExperience();
        Snap("charupdate-page-0-fighter-level-3");
    });
    return 0;
}
