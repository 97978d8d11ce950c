// chargen_scene: shows the new-character sheet offscreen over the sample
// data and saves a picture of each step, for a person to look at.
//
//   chargen_scene CD_FOLDER OUT_FOLDER
//
// It walks method 1 from the method page to the combination page and the
// name page, shows the pages of methods 2 to 7 with values placed, shows a
// fighter's proficiency page in both of its modes, walks a fighter through
// the armour, weapon and equipment shops to the inventory page (the hide
// and buckler worn, the long sword readied), shows the spell book of a
// generalist and of a specialist, the thief skills of a thief and of a
// bard, the manage-multiples dialog for a stack of 12 and the character
// history dialog with a portrait.

#include "chargen/armor_page.h"
#include "chargen/carry_page.h"
#include "chargen/char_history_dialog.h"
#include "chargen/char_sheet.h"
#include "chargen/combination_page.h"
#include "chargen/comp_page.h"
#include "chargen/equipment_page.h"
#include "chargen/manage_multiples_dialog.h"
#include "chargen/method2_page.h"
#include "chargen/method3_page.h"
#include "chargen/method4_page.h"
#include "chargen/method5_page.h"
#include "chargen/method6_page.h"
#include "chargen/method_page.h"
#include "chargen/name_page.h"
#include "chargen/proficiency_page.h"
#include "chargen/spell_book_page.h"
#include "chargen/thief_skills_page.h"
#include "chargen/weapon_page.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/core/random.h"
#include "platform/diagnostics/snapshot.h"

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
    // The program's fixed-pitch font, which lines up the shops' columns.
    CFont* FixedFont() override {
        if (!m_fixedFont.GetSafeHandle())
            m_fixedFont.CreateFont(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                   FIXED_PITCH | FF_MODERN, "Courier New");
        return &m_fixedFont;
    }
    DWORD DialogBaseUnits() const override { return MAKELONG(8, 16); }

private:
    CString m_cd;
    CFont m_fixedFont;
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

// A human fighter with 200 gold, proficient in the long bow and the long
// sword, in the three shops: what it owns on entering each, and a riding
// horse bought in the last; then its inventory, the hide and the buckler
// worn and the long sword readied.
void SnapShops(SceneRunner& runner) {
    CVYXP1Doc document;
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 name;
    CPPArmor armor;
    CPPWeapon weapons;
    CPPEquip1 equipment;
    CPPCarry carry;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &name);
    sheet.SetSlot(12, &armor);
    sheet.SetSlot(13, &weapons);
    sheet.SetSlot(14, &equipment);
    sheet.SetSlot(15, &carry);
    sheet.AddSlottedPages();
    sheet.m_proficientWeapons = {"Long bow", "Long sword"};
    runner.action = [&](CDialog&) {
        vyx::SeedRandom(1234);
        sheet.OnNext();
        combinations.SetRolledScores({16, 12, 14, 10, 10, 10});
        combinations.ComputeAllowedCombos();
        combinations.PickCombination(0);
        sheet.OnNext();
        name.m_nStartingGold = 200;
        sheet.OnNext();
        armor.m_listForSale.SetCurSel(armor.m_listForSale.FindString(-1, "Chain mail"));
        armor.ShowSelectedPicture();
        Snap("chargen-page-12-armor");
        sheet.OnNext();
        weapons.m_listForSale.SetCurSel(weapons.m_listForSale.FindString(-1, " Long sword"));
        weapons.ShowSelectedPicture();
        Snap("chargen-page-13-weapons");
        sheet.OnNext();
        equipment.SelectCategory(4);
        equipment.m_listForSale.SetCurSel(equipment.m_listForSale.FindString(-1, "Horse, Riding"));
        equipment.BuySelected();
        equipment.ShowSelectedPicture();
        Snap("chargen-page-14-equipment");
        sheet.OnNext();
        CInventory& inv = carry.Engine();
        auto child = [&inv](CInventory::NodeId parent, const char* text) {
            return inv.Tree().FindChild(parent, [text](const CString& t) { return t == text; });
        };
        for (const char* worn : {"Hide", "Shield, Buckler"})
            carry.DropNode(child(inv.m_hCarried, worn), inv.m_hWorn);
        carry.DropNode(child(inv.m_hCarried, "Long sword"), inv.m_hReadied);
        carry.ExpandNode(inv.m_hCarried);
        carry.ExpandNode(inv.m_hAnimals);
        Snap("chargen-page-15-inventory");
        sheet.OnCancelButton();
    };
    sheet.DoModal();
}

// A human fighter with Intelligence 13 on the proficiency page: the
// suggestion in nonweapon proficiencies, then in secondary skills.
void SnapProficiencies(SceneRunner& runner) {
    CVYXP1Doc document;
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 name;
    CPPChar3 proficiencies;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &name);
    sheet.SetSlot(9, &proficiencies);
    sheet.AddSlottedPages();
    runner.action = [&](CDialog&) {
        sheet.OnNext();
        combinations.SetRolledScores({17, 12, 14, 13, 10, 10});
        combinations.ComputeAllowedCombos();
        combinations.PickCombination(0);
        sheet.OnNext();
        vyx::SeedRandom(2024);
        sheet.OnNext();
        Snap("chargen-page-9-proficiencies");
        proficiencies.OnSecondaryMode();
        Snap("chargen-page-9-secondary-skills");
        sheet.OnCancelButton();
    };
    sheet.DoModal();
}

// A wizard's spell book and a rogue's skills: combination `k` (Human 7 Mage,
// 12 Illusionist, 5 Thief, 6 Bard) with these scores, up to its page.
void SnapSpellsOrSkills(SceneRunner& runner, int k, const char* picture) {
    CVYXP1Doc document;
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 name;
    CPPChar4 spells;
    CPPChar5 skills;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    sheet.SetSlot(8, &name);
    sheet.SetSlot(10, &spells);
    sheet.SetSlot(11, &skills);
    sheet.AddSlottedPages();
    runner.action = [&](CDialog&) {
        vyx::SeedRandom(4321);
        sheet.OnNext();
        combinations.SetRolledScores({12, 16, 14, 17, 10, 16});
        combinations.ComputeAllowedCombos();
        combinations.PickCombination(k);
        sheet.OnNext();
        sheet.OnNext();
        if (k == 5) // a thief moves a few points
            for (int i = 0; i < 3; ++i) {
                skills.Spin(chargen::kOpenLocks)->Step(-1);
                skills.Spin(chargen::kClimbWalls)->Step(1);
            }
        Snap(picture);
        sheet.OnCancelButton();
    };
    sheet.DoModal();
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
    vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
    auto runner = std::make_shared<SceneRunner>();
    vyx::SetModalRunner(runner);

    CVYXP1Doc document;
    CPSheet sheet("Thalondar - Generate New Character", nullptr, 0, document);
    CPPOne methods;
    CPPChar1 combinations;
    CPPChar2 name;
    CPPMeth2 method2;
    CPPMeth3 method3;
    CPPMeth4 method4;
    CPPMeth5 method5;
    CPPMeth6 method6;
    CPPComp comp;
    sheet.SetSlot(0, &methods);
    sheet.SetSlot(1, &combinations);
    CMyPage* methodPages[] = {&method2, &method3, &method4, &method5, &method6, &comp};
    for (int page = 2; page <= 7; ++page)
        sheet.SetSlot(page, methodPages[page - 2]);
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

        // The method pages, each with some of its values placed (the kit's drop).
        const int slotIds[6] = {1026, 1133, 1034, 1056, 1111, 1100};
        auto choose = [&](int method) {
            while (sheet.m_nCurPage != 0)
                sheet.OnBack();
            methods.m_nMethod = method - 1;
            sheet.OnNext();
        };
        auto place = [&](CMyPage& page, int chip, int slot) {
            page.m_rolled.OnDrop(page, slot, &chip);
        };
        choose(2);
        Snap("chargen-page-2-method2");
        choose(3);
        for (int a = 0; a < 4; ++a)
            place(method3, CPPMeth3::kChipIds[a], slotIds[a]);
        Snap("chargen-page-3-method3");
        choose(4);
        for (int a = 0; a < 4; ++a)
            place(method4, CPPMeth4::kChipIds[6 + a], slotIds[a]);
        Snap("chargen-page-4-method4");
        choose(5);
        for (int a = 0; a < 6; ++a)
            place(method5, CPPMeth5::kChipIds[a], slotIds[5 - a]);
        Snap("chargen-page-5-method5");
        choose(6);
        for (int i = 0; i < 5; ++i)
            place(method6, CPPMeth6::kDiceChipIds[i], slotIds[i % 3]);
        Snap("chargen-page-6-method6");
        choose(7);
        comp.PickCombination(30); // Half-Elf Fighter/Mage
        Snap("chargen-page-7-method7");
        sheet.OnCancelButton();
    };
    sheet.DoModal();

    SnapProficiencies(*runner);
    SnapShops(*runner);
    SnapSpellsOrSkills(*runner, 7, "chargen-page-10-generalist");
    SnapSpellsOrSkills(*runner, 12, "chargen-page-10-specialist");
    SnapSpellsOrSkills(*runner, 5, "chargen-page-11-thief");
    SnapSpellsOrSkills(*runner, 6, "chargen-page-11-bard");

    CManageMultiplesDlg multiples(nullptr);
    multiples.m_strPrompt = "You have 12 Arrows";
    multiples.m_nCount = 12;
    runner->action = [&](CDialog&) { Snap("chargen-dialog-284"); };
    multiples.DoModal();

    CCharRecord record;
    record.SetHistory("Raised among the river boats of Greywater, she sang for her supper until "
                      "a travelling scholar taught her letters and the old songs of the vale.");
    record.SetPortraitFile(CString(argv[1]) + "\\Portrait\\Riverside Minstrel.bmp");
    CCharHistoryDlg history(record);
    runner->action = [&](CDialog&) { Snap("chargen-dialog-310"); };
    history.DoModal();
    RegisterProgramServices(nullptr);
    return 0;
}
