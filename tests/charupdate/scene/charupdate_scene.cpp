// charupdate_scene: shows the update sheet offscreen over the sample data and
// saves a picture of each step, for a person to look at.
//
//   charupdate_scene CD_FOLDER OUT_FOLDER
//
// The character data page of a ranger ("Update.bmp") and of a dwarf fighter
// ("Update1.bmp") who then gains two levels, and the new-abilities dialog;
// the inventory page of a fighter/thief with a Bag of Holding.

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/new_abilities_dialog.h"
#include "charupdate/upd_carry_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/core/random.h"
#include "records/catalogue_item.h"

#include "tests/charupdate/scene/scene_support.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

using scene::Snap;

// Fills one shared character record with made-up characters and plays a scripted scene on the
// update sheet for each of them. The record is filled first, then pages go into the sheet's slots,
// the slotted pages are added, the scene is stored in the modal runner, and DoModal has the runner
// play it. The scenes call the pages' handlers directly where a user would click, and Snap
// pictures the result. Message boxes raised on the way are answered No, so the run does not wait
// for a person.
class NoBoxes : public IMessageBoxService {
public:
    int Show(const CString&, const CString&, UINT) override { return IDNO; }
};

void Character(CCharRecord& r, const char* name, const char* race, const char* cls, int experience,
               int level) {
    // The scenes share one record, so the character before has to be cleared out first.
    r.Clear();
    r.SetName(name);
    r.SetRace(race);
    r.SetClassName(cls);
    r.SetAlignment("Neutral Good");
    r.SetGender("Male");
    r.SetExperience(experience);
    r.SetLevel1(level);
    // Level 1 gives 8 hit points, level 4 gives 32 and level 6 gives 48.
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
    // Scores and setters are paired by position, so both lists must keep the same order and
    // length: i = 0 sets Strength to 16, i = 5 sets Charisma to 9.
    for (auto setter : setters)
        (r.*setter)(scores[i++]);
}

// Adds an item of a kind to a list the record owns.
CID& Own(CObArray* list, const char* name, const char* kind, float weight) {
    auto* item = new CID;
    item->SetName(name);
    item->SetStringA(kind);
    item->m_fWeight = weight;
    item->m_nQuantity = 1;
    item->m_nLevel = 1;
    // Both armour values start at -99; Adventurer then replaces the first for the mail (5) and the
    // second for the ring (1).
    item->m_nArmorClass = -99;
    item->m_nACAdjustment = -99;
    list->Add(item);
    return *item;
}

// A fighter/thief in elven mail who found a Bag of Holding and a ring of
// protection, with her stored arrangement.
void Adventurer(CCharRecord& r) {
    // This has to come first, since it clears the record that the items below are added to.
    Character(r, "Tamsin Orrow", "Half-Elf", "Fighter/Thief", 9000, 4);
    r.SetPlatinumPieces(4);
    r.SetSilverPieces(25);
    CID& mail = Own(r.GetArmor(), "Elven Chain Mail", "armor", 15);
    mail.m_nArmorClass = 5;
    mail.m_nMagical = 1;
    Own(r.GetWeapons(), "Long sword", "M", 4).m_nWeaponUse = 1;
    Own(r.GetWeapons(), "Dagger or Dirk", "S", 1).m_nWeaponUse = 2;
    Own(r.GetWeapons(), "Short bow", "M", 2).m_nWeaponUse = 0;
    CID& arrows = Own(r.GetWeapons(), "Flight arrows", "S", 1);
    // Two packages of 12 make the 24 arrows named in the stored lines below.
    arrows.m_nPackage = 12;
    arrows.m_nQuantity = 2;
    Own(r.GetEquipment(), "Backpack", "Misc", 2).m_fCapacity = 50;
    Own(r.GetEquipment(), "Rope, Hemp (50 ft)", "Misc", 20);
    Own(r.GetEquipment(), "Wineskin", "Misc", 1).m_nQuantity = 2;
    CID& bag = Own(r.GetMagicItems(), "Bag of Holding", "misc", 15);
    bag.m_nMagical = 1;
    bag.m_nContainer = 1;
    bag.m_fCapacity = 250;
    CID& ring = Own(r.GetMagicItems(), "Ring of Protection +1", "jewelry", 0);
    ring.m_nMagical = 1;
    ring.m_nACAdjustment = 1;
    CStringArray lines;
    // The leading spaces give the depth: the rope, with two, lies in the backpack, with one. The
    // wineskin has two lines for its quantity of 2. The bag and the ring are left out, and the
    // inventory scene looks for both under the carried items.
    for (const char* line : {"Items Worn", " Elven Chain Mail", "Items Readied", " Long sword",
                             "Items Carried", " Backpack", "  Rope, Hemp (50 ft)", " Wineskin",
                             " Wineskin", " Dagger or Dirk", " Short bow", " 24 Flight arrows"})
        lines.Add(line);
    r.SetInventoryLines(lines);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: charupdate_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    // Qt picks its platform plugin while QApplication is constructed, so this must be set before
    // that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    scene::OutFolder() = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(scene::OutFolder());
    CFixedFolderServices services(argv[1], argv[1]);
    RegisterProgramServices(&services);
    RegisterChargenPictures();
    RegisterUpdateStrings();
    auto runner = std::make_shared<scene::Runner>();
    // The new-abilities dialog is pictured and closed.
    runner->aside = [](CDialog& dialog) {
        // The dialog is known by its text control. False hands any other dialog, such as the sheet
        // itself, on to the runner's action.
        if (!dialog.GetDlgItem(IDC_NEW_ABILITIES_TEXT))
            return false;
        Snap("charupdate-dialog-692");
        // The runner returns at once when this function reports true, without cancelling the
        // dialog, so it must be ended here. Were it not handled here, the runner would play the
        // sheet's scene a second time inside it.
        dialog.EndDialog(IDOK);
        return true;
    };
    vyx::SetModalRunner(runner);
    vyx::SetMessageBoxes(std::make_shared<NoBoxes>());

    CVYXP1Doc document;
    CCharRecord& record = document.GetCharacterHost().GetCharRecord();
    // Builds a new page and sheet for one scene over the shared document. The stored action refers
    // to these locals, so it is valid only during this DoModal; the next scene replaces it before
    // its own sheet runs.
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
        // A fixed seed makes the random draws of the next step repeat from run to run, so it must
        // come before the experience is added.
        vyx::SeedRandom(77);
        page.OnAddExperience();
        Snap("charupdate-page-0-fighter-level-3");
    });

    // The inventory page: the dagger into the Bag of Holding, the ring worn
    // over the magic mail (the armour class stays), the bag open.
    Adventurer(record);
    {
        // The pages are declared before the sheet, so they are destroyed after it.
        CPPUChar2 page;
        CPPUCarry carry;
        CUpdSheet sheet("Thalondar - Update Existing Character - [Tamsin Orrow]", nullptr, 0,
                        document);
        sheet.SetSlot(charupdate::kPageCharData, &page);
        sheet.SetSlot(charupdate::kPageCarry, &carry);
        sheet.AddSlottedPages();
        runner->action = [&](CDialog&) {
            sheet.OnNext();
            CInventory& inv = carry.Engine();
            const CInventoryTree& tree = inv.Tree();
            auto child = [&](CInventory::NodeId parent, const char* text) {
                return tree.FindChild(parent, [&](const CString& t) { return t == text; });
            };
            // This node is found before anything is moved and then serves as the target of the
            // dagger's drop.
            const CInventory::NodeId bag = child(inv.m_hCarried, "Bag of Holding");
            carry.Pane().DropNode(child(inv.m_hCarried, "Dagger or Dirk"), bag);
            carry.Pane().DropNode(child(inv.m_hCarried, "Ring of Protection +1"), inv.m_hWorn);
            // The branches are opened after both drops, so that the picture shows the items in
            // their new places.
            carry.Pane().ExpandNode(inv.m_hWorn);
            carry.Pane().ExpandNode(inv.m_hReadied);
            carry.Pane().ExpandNode(inv.m_hCarried);
            carry.Pane().ExpandNode(child(inv.m_hCarried, "Bag of Holding"));
            Snap("charupdate-page-8-inventory");
        };
        sheet.DoModal();
    }
    return 0;
}
