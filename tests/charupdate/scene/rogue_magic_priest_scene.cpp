// rogue_magic_priest_scene: shows three pages of the update sheet offscreen
// over the sample data and saves a picture of each, for a person to look at.
//
//   rogue_magic_priest_scene CD_FOLDER INSTALL_FOLDER OUT_FOLDER
//
// The thief skills page of a thief who gained a level and of a bard, the
// priest spell page of a cleric/ranger with spells memorised, and the other
// magic page with potions given and an item of the catalogue chosen.

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/other_magic_page.h"
#include "charupdate/priest_page.h"
#include "charupdate/thief_skills_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"

#include "tests/charupdate/scene/scene_support.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

using scene::Snap;

// Plays three characters through one set of four pages and pictures the thief skills, other magic
// and priest spell pages. The lambda run builds the pages and the sheet and hands them to the
// scene as a Pages bundle. The scene works through the pages' handlers, and the order of its steps
// matters, as changes on page 0 are made before the sheet moves on. Message boxes are answered OK,
// with their texts sent to stderr.
class NoBoxes : public IMessageBoxService {
public:
    int Show(const CString& text, const CString&, UINT) override {
        std::fprintf(stderr, "box: %s\n", text.c_str());
        return IDOK;
    }
};

void Character(CCharRecord& r, const char* name, const char* race, const char* cls, long experience,
               std::initializer_list<int> levels) {
    r.Clear();
    r.SetName(name);
    r.SetRace(race);
    r.SetClassName(cls);
    r.SetAlignment("Neutral Good");
    r.SetGender("Female");
    r.SetExperience(experience);
    auto level = levels.begin();
    // Levels are handed out in order until the list runs out: {9, 8} sets both, while {2} sets the
    // first and leaves the second as Clear left it. A third value would be ignored.
    for (auto setter : {&CCharRecord::SetLevel1, &CCharRecord::SetLevel2})
        if (level != levels.end())
            (r.*setter)(*level++);
    r.SetHitPoints(30);
    const int scores[6] = {13, 17, 14, 12, 17, 11};
    int i = 0;
    for (auto setter :
         {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
          &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
        (r.*setter)(scores[i++]);
}

// Selects the first line that contains the text anywhere, so "Decanter" is enough to find a longer
// name. With no match it returns -1 and leaves the old selection standing, which a handler called
// next would then act on.
int SelectLine(CListBox& list, const char* text) {
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        if (line.Find(text) >= 0) {
            list.SetCurSel(i);
            return i;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: rogue_magic_priest_scene CD_FOLDER INSTALL_FOLDER OUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    scene::OutFolder() = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(scene::OutFolder());
    CProfile profile("Runeval");
    // The arguments come as CD folder and then install folder, but the services below take the
    // install folder first.
    profile.WriteProfileString("Directories", "Install", argv[2]);
    profile.WriteProfileString("Directories", "CDROM", argv[1]);
    CFixedFolderServices services(argv[2], argv[1]);
    RegisterProgramServices(&services);
    vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
    RegisterChargenPictures();
    RegisterUpdateStrings();
    auto runner = std::make_shared<scene::Runner>();
    // The runner empties its action before playing it, so a dialog opened during a scene finds
    // none and is simply cancelled instead of starting the scene again.
    runner->once = true;
    vyx::SetModalRunner(runner);
    vyx::SetMessageBoxes(std::make_shared<NoBoxes>());

    CVYXP1Doc document;
    CCharRecord& record = document.GetCharacterHost().GetCharRecord();
    // These refer to the locals of run and must not be kept after the scene.
    struct Pages {
        CUpdSheet& sheet;
        CPPUChar5& thief;
        CPPUOtherMagic& magic;
        CPPUPriest& priest;
    };
    // The same four slots are filled for each character, yet the scenes expect a single step from
    // page 0 to reach the thief page for the thief and the bard, and the priest page for the
    // cleric/ranger.
    auto run = [&](const char* caption, std::function<void(Pages&)> scene) {
        CPPUChar2 data;
        CPPUChar5 thief;
        CPPUOtherMagic magic;
        CPPUPriest priest;
        CUpdSheet sheet(caption, nullptr, 0, document);
        sheet.SetSlot(charupdate::kPageCharData, &data);
        sheet.SetSlot(charupdate::kPageThief, &thief);
        sheet.SetSlot(charupdate::kPageMagic, &magic);
        sheet.SetSlot(charupdate::kPagePriest, &priest);
        sheet.AddSlottedPages();
        Pages pages{sheet, thief, magic, priest};
        runner->action = [&](CDialog&) { scene(pages); };
        sheet.DoModal();
    };

    // A thief of level 2 raised to level 3 (Add on page 0 stands in for the
    // experience): the new points shown, two of them spent.
    Character(record, "Nim Quickfingers", "Halfling", "Thief", 1250, {2});
    // Level 2's 90 points spent.
    int skill = 0;
    for (int value : {50, 40, 20, 45, 40, 30, 65, 0})
        record.m_thiefSkillFloors[skill++] = value;
    // The first loop leaves the index at 8, so it starts over. The setters follow the order of the
    // floors, which makes each skill equal its floor: pick pockets 50, open locks 40, and so on to
    // read languages 0.
    skill = 0;
    for (auto setter : {&CCharRecord::SetPickPockets, &CCharRecord::SetOpenLocks,
                        &CCharRecord::SetFindRemoveTraps, &CCharRecord::SetMoveSilently,
                        &CCharRecord::SetHideInShadows, &CCharRecord::SetDetectNoise,
                        &CCharRecord::SetClimbWalls, &CCharRecord::SetReadLanguages})
        (record.*setter)(record.m_thiefSkillFloors[skill++]);
    run("Thalondar - Update Existing Character - [Nim Quickfingers]", [](Pages& p) {
        // Pages has no member for the data page, so it is fetched from the sheet.
        auto* data = dynamic_cast<CPPUChar2*>(p.sheet.PageAt(0));
        data->SetDlgItemText(charupdate::IDC_UPD_ADD_AMOUNT, "1500");
        // The experience is added before the step to the thief page, so that page opens for the
        // raised level.
        data->OnAddExperience();
        p.sheet.OnNext();
        for (int i = 0; i < 4; ++i)
            p.thief.Arrow(chargen::kOpenLocks)->Step(+1);
        Snap("charupdate-page-3-thief");
        p.sheet.OnNext();
        CComboBox* combo = p.magic.CategoryCombo();
        combo->SetCurSel(combo->FindStringExact(-1, "Potions and Oils"));
        // Selecting from code does not notify the page, so the handler is called by hand to bring
        // in the new category before its items are searched.
        p.magic.OnSelchangeCategory();
        for (int i = 0; i < 3; ++i) {
            // The line is chosen again on each pass, so that the double-click does not depend on
            // what the one before did to the list.
            SelectLine(p.magic.CatalogueList(), "Potion of Healing");
            p.magic.OnDblclkCatalogue();
        }
        combo->SetCurSel(combo->FindStringExact(-1, "Bags, Bottles, Pouches, Containers"));
        p.magic.OnSelchangeCategory();
        SelectLine(p.magic.CatalogueList(), "Decanter");
        // The decanter is only selected, not double-clicked, so it is shown as chosen but not
        // given.
        p.magic.OnSelchangeCatalogue();
        Snap("charupdate-page-7");
    });

    Character(record, "Lark Ellowyn", "Half-Elf", "Bard", 1, {1});
    run("Thalondar - Update Existing Character - [Lark Ellowyn]", [](Pages& p) {
        p.sheet.OnNext();
        Snap("charupdate-page-3-bard");
    });

    Character(record, "Brother Aldwin", "Half-Elf", "Cleric/Ranger", 300000, {9, 8});
    run("Thalondar - Update Existing Character - [Brother Aldwin]", [](Pages& p) {
        auto* data = dynamic_cast<CPPUChar2*>(p.sheet.PageAt(0));
        data->SetDlgItemText(charupdate::IDC_UPD_HIT_POINTS, "58");
        p.sheet.OnNext();
        CHelpListBox& first = p.priest.List(CPPUPriest::kPriest, 0);
        // Bless is listed twice so that the same spell is memorised two times.
        for (const char* name : {"Bless", "Bless", "Command"}) {
            SelectLine(first, name);
            p.priest.OnDblclkPriestList();
        }
        // The ranger's spells are in a list of their own with its own handler.
        SelectLine(p.priest.List(CPPUPriest::kWarrior, 0), "Entangle");
        p.priest.OnDblclkPaladinRangerList();
        Snap("charupdate-page-9");
    });
    return 0;
}
