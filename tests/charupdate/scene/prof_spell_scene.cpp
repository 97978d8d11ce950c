// prof_spell_scene: shows the update sheet's proficiency and wizard spell
// pages offscreen over the sample data and saves a picture of each, for a
// person to look at.
//
//   prof_spell_scene CD_FOLDER OUT_FOLDER
//
// The proficiency page of a fighter who specializes (nonweapon proficiencies,
// then secondary skills), and the spell page of a mage and of an abjurer.
// Message boxes are answered No and their texts printed.

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/proficiency_page.h"
#include "charupdate/spell_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "platform/core/random.h"

#include "tests/charupdate/scene/scene_support.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace {

using scene::Snap;

// Pictures the proficiency page and the wizard spell page, reached by stepping the real sheet
// forward from the character data page. Each scene fills the shared record, slots its pages into a
// new sheet and leaves a function in the runner, which DoModal then plays. Take and Copy stand in
// for the user: they select a line by its text and call the page's handler. The texts of message
// boxes go to stderr, while Snap prints the picture paths to stdout, so the two can be told apart.
class NoBoxes : public IMessageBoxService {
public:
    int Show(const CString& text, const CString&, UINT) override {
        std::fprintf(stderr, "message box: %s\n", text.str().c_str());
        return IDNO;
    }
};

// Intelligence is a parameter here because the scenes differ in it: 13 for the fighter, 16 for the
// mage and 15 for the abjurer. The other five scores are fixed.
void Character(CCharRecord& r, const char* name, const char* race, const char* cls, int experience,
               int level, int intelligence) {
    r.Clear();
    r.SetName(name);
    r.SetRace(race);
    r.SetClassName(cls);
    r.SetAlignment("Neutral Good");
    r.SetGender("Female");
    r.SetExperience(experience);
    r.SetLevel1(level);
    // Levels 5, 7 and 3 give 30, 42 and 18 hit points.
    r.SetHitPoints(6 * level);
    r.SetAge(30);
    r.SetHeight(64);
    r.SetWeight(130);
    // Intelligence stands fourth because SetIntelligence is the fourth setter; the loop pairs them
    // by position.
    const int scores[6] = {15, 14, 13, intelligence, 12, 11};
    auto setters = {&CCharRecord::SetStrength,     &CCharRecord::SetDexterity,
                    &CCharRecord::SetConstitution, &CCharRecord::SetIntelligence,
                    &CCharRecord::SetWisdom,       &CCharRecord::SetCharisma};
    int i = 0;
    for (auto setter : setters)
        (r.*setter)(scores[i++]);
}

// Selects the line whose whole text matches, searching from the top, and then calls the handler,
// since selecting from code does not notify the page. With no match the search gives -1, which
// clears the selection, and the handler still runs.
void Take(CPPUChar3& page, CListBox& box, const char* text, void (CPPUChar3::*handler)()) {
    box.SetCurSel(box.FindStringExact(-1, text));
    (page.*handler)();
}

// The sheet over pages 0, 1 and 2; `scene` runs on the spell page.
void SpellScene(CVYXP1Doc& document, scene::Runner& runner, const char* caption,
                const std::function<void(CPPUChar4&)>& scene) {
    // The pages come before the sheet so that they outlive it.
    CPPUChar2 data;
    CPPUChar3 proficiencies;
    CPPUChar4 spells;
    CUpdSheet sheet(caption, nullptr, 0, document);
    sheet.SetSlot(charupdate::kPageCharData, &data);
    sheet.SetSlot(charupdate::kPageProficiencies, &proficiencies);
    sheet.SetSlot(charupdate::kPageSpells, &spells);
    sheet.AddSlottedPages();
    // The function refers to locals of this call, so the runner may play it only until DoModal
    // returns; later scenes overwrite it first.
    runner.action = [&](CDialog&) {
        // Two steps lead from page 0 past the proficiencies to the spells.
        sheet.OnNext();
        sheet.OnNext();
        scene(spells);
    };
    sheet.DoModal();
}

// The counterpart of Take for the spell page; its callers pass double-click handlers.
void Copy(CPPUChar4& page, CListBox& box, const char* text, void (CPPUChar4::*handler)()) {
    box.SetCurSel(box.FindStringExact(-1, text));
    (page.*handler)();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: prof_spell_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    scene::OutFolder() = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(scene::OutFolder());
    CFixedFolderServices services(argv[1], argv[1]);
    // The custom spells' store lives in an installed folder of the scene's own.
    QTemporaryDir install;
    // The install folder is named in the profile before the services are registered and the first
    // sheet is built. The temporary folder is deleted when main ends.
    CProfile("Runeval").WriteProfileString("Directories", "Install",
                                           install.path().toLocal8Bit().constData());
    RegisterProgramServices(&services);
    RegisterChargenPictures();
    RegisterUpdateStrings();
    auto runner = std::make_shared<scene::Runner>();
    vyx::SetModalRunner(runner);
    vyx::SetMessageBoxes(std::make_shared<NoBoxes>());
    // The seed is set once for all three scenes, so a change in how many numbers one scene draws
    // shifts the draws of those after it.
    vyx::SeedRandom(12);

    CVYXP1Doc document;
    CCharRecord& record = document.GetCharacterHost().GetCharRecord();

    Character(record, "Hedda Stonebrook", "Human", "Fighter", 36000, 5, 13);
    {
        CPPUChar2 data;
        CPPUChar3 proficiencies;
        CUpdSheet sheet("Thalondar - Update Existing Character - [Hedda Stonebrook]", nullptr, 0,
                        document);
        sheet.SetSlot(charupdate::kPageCharData, &data);
        sheet.SetSlot(charupdate::kPageProficiencies, &proficiencies);
        sheet.AddSlottedPages();
        runner->action = [&](CDialog&) {
            sheet.OnNext();
            CPPUChar3& p = proficiencies;
            Take(p, p.m_lstWeaponsAvail, "Long sword", &CPPUChar3::OnTakeWeapon);
            Take(p, p.m_lstWeaponsAvail, "Long bow", &CPPUChar3::OnTakeWeapon);
            Take(p, p.m_lstWeaponsAvail, "Dagger or Dirk", &CPPUChar3::OnTakeWeapon);
            // The long sword is taken as a weapon first and then chosen from the separate list of
            // specializations.
            Take(p, p.m_lstSpecAvail, "Long sword", &CPPUChar3::OnSpecialize);
            // The leading number belongs to the line's text, and the search compares whole lines,
            // so it cannot be left out.
            Take(p, p.m_lstSkillsAvail, "0 Speak Regional", &CPPUChar3::OnTakeSkill);
            Take(p, p.m_lstSkillsAvail, "1 Riding, Land based", &CPPUChar3::OnTakeSkill);
            Take(p, p.m_lstSkillsAvail, "2 Endurance", &CPPUChar3::OnTakeSkill);
            Snap("charupdate-page-1-proficiencies");
            // The mode is switched after the first picture. The same list box is then searched for
            // a secondary skill, so this must come before Armorer is taken.
            p.OnSecondaryMode();
            Take(p, p.m_lstSkillsAvail, "Armorer", &CPPUChar3::OnTakeSkill);
            Take(p, p.m_lstLangAvail, "Common", &CPPUChar3::OnLearnLanguage);
            Take(p, p.m_lstLangAvail, "Dwarf", &CPPUChar3::OnLearnLanguage);
            Snap("charupdate-page-1-secondary-skills");
        };
        sheet.DoModal();
    }

    Character(record, "Orrin Vael", "Human", "Mage", 60000, 7, 16);
    SpellScene(document, *runner, "Thalondar - Update Existing Character - [Orrin Vael]",
               [](CPPUChar4& p) {
                   for (const char* spell : {"Magic Missile", "Sleep", "Identify", "Shield"})
                       Copy(p, p.m_lstAvailable, spell, &CPPUChar4::OnDblclkAvailable);
                   // These are looked up in the book, so they depend on the loop above having
                   // copied them there.
                   for (const char* spell : {"Magic Missile", "Sleep"})
                       Copy(p, p.m_lstBook, spell, &CPPUChar4::OnDblclkBook);
                   Snap("charupdate-page-2-mage");
               });

    Character(record, "Liss Harrowgate", "Human", "Abjurer", 5000, 3, 15);
    // Character sets Wisdom to 12, so the abjurer's 16 has to follow it.
    record.SetWisdom(16);
    SpellScene(document, *runner, "Thalondar - Update Existing Character - [Liss Harrowgate]",
               [](CPPUChar4& p) {
                   // The asterisk is part of the spell's line and is needed for the exact match,
                   // here and in the book below.
                   Copy(p, p.m_lstSchool, "Protection From Evil*", &CPPUChar4::OnDblclkSchool);
                   for (const char* spell : {"Sleep", "Light"})
                       Copy(p, p.m_lstAvailable, spell, &CPPUChar4::OnDblclkAvailable);
                   for (const char* spell : {"Sleep", "Protection From Evil*"})
                       Copy(p, p.m_lstBook, spell, &CPPUChar4::OnDblclkBook);
                   Snap("charupdate-page-2-abjurer");
               });
    return 0;
}
