// update_shops_scene: shows the update sheet's armour, weapons (magic kind)
// and equipment pages offscreen over the sample data and saves a picture of
// each, for a person to look at.
//
//   update_shops_scene CD_FOLDER OUT_FOLDER

#include "chargen/char_sheet.h"
#include "charupdate/char_data_page.h"
#include "charupdate/upd_sheet.h"
#include "charupdate/upd_shop_pages.h"
#include "charupdate/update_character.h"
#include "kit/program_services.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "records/item_catalogue.h"

#include "tests/charupdate/scene/scene_support.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <functional>

namespace {

using scene::Snap;

// The sample folders, and the program's fixed-pitch font that lines up the
// shops' columns.
class ShopSceneServices : public CFixedFolderServices {
public:
    using CFixedFolderServices::CFixedFolderServices;
    // Creates the font on the first call and hands out the same one afterwards. The pointer leads
    // to a member, so it is good only while this object lives; main keeps the object until it
    // ends. The negative height asks for characters 10 units high, not counting internal leading.
    CFont* FixedFont() override {
        if (!m_font.GetSafeHandle())
            m_font.CreateFont(-10, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              FIXED_PITCH | FF_MODERN, "Courier New");
        return &m_font;
    }

private:
    CFont m_font;
};

// Answers Yes to whatever is asked, so a purchase that needs confirming goes through without a
// person.
class YesBoxes : public IMessageBoxService {
public:
    int Show(const CString&, const CString&, UINT) override { return IDYES; }
};

// Adds a copy of a catalogue item, with its own count, to the list. The copy is needed because the
// catalogue is local and goes away on return; the caller must delete it. A name that is not found
// adds nothing and gives no sign of it.
void Own(CObArray& list, int category, const char* name, int count) {
    CIDRay catalogue;
    catalogue.LoadCategory(category, FALSE);
    if (const CID* record = catalogue.FindByName(name)) {
        auto* copy = new CID;
        *copy = *record;
        copy->m_nQuantity = count;
        copy->m_nLevel = 1;
        list.Add(copy);
    }
}

void Thief(CCharRecord& r) {
    r.Clear();
    r.SetName("Tamsin Orrow");
    r.SetRace("Human");
    r.SetClassName("Thief");
    r.SetAlignment("True Neutral");
    r.SetGender("Female");
    r.SetExperience(2600);
    r.SetLevel1(2);
    r.SetHitPoints(9);
    r.SetBaseMove(12);
    const int scores[6] = {14, 17, 12, 13, 10, 11};
    int i = 0;
    for (auto setter :
         {&CCharRecord::SetStrength, &CCharRecord::SetDexterity, &CCharRecord::SetConstitution,
          &CCharRecord::SetIntelligence, &CCharRecord::SetWisdom, &CCharRecord::SetCharisma})
        (r.*setter)(scores[i++]);
    // These lists are only a means of filling the record: one suit of leather, one short sword,
    // two daggers, a rope and a backpack.
    CObArray armour, weapons, equipment;
    Own(armour, 880, "Leather", 1);
    Own(weapons, 881, "Short sword", 1);
    Own(weapons, 881, "Dagger or Dirk", 2);
    Own(equipment, 887, "Rope, Hemp (50 ft)", 1);
    Own(equipment, 887, "Backpack", 1);
    r.SetArmor(armour);
    r.SetWeapons(weapons);
    r.SetEquipment(equipment);
    // CObArray does not delete what its pointers lead to, so the items are freed here. That
    // requires the record's setters to have made copies of their own.
    for (CObArray* list : {&armour, &weapons, &equipment})
        for (int k = 0; k < list->GetSize(); ++k)
            delete list->GetAt(k);
}

void Select(CListBox& list, const char* start) {
    for (int i = 0; i < list.GetCount(); ++i) {
        CString line;
        list.GetText(i, line);
        // Compares just the start, since shop lines carry further columns after the name: for
        // "Chain mail" the first 10 characters are checked. The first match wins, and without one
        // the selection stays as it was.
        if (line.Left(static_cast<int>(std::strlen(start))) == start) {
            list.SetCurSel(i);
            return;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: update_shops_scene CD_FOLDER OUT_FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    scene::OutFolder() = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(scene::OutFolder());
    // A profile of its own that names the sample folders, as the program's does.
    const QString profile = QDir(scene::OutFolder()).filePath("profile");
    QDir().mkpath(profile);
    // This must be set before the first CProfile is used, so that the writes below go to the
    // scene's own folder.
    qputenv("VYX_PROFILE_DIR", profile.toLocal8Bit());
    CProfile("Runeval").WriteProfileString("Directories", "Install", argv[1]);
    CProfile("Runeval").WriteProfileString("Directories", "CDROM", argv[1]);
    ShopSceneServices services(argv[1], argv[1]);
    RegisterProgramServices(&services);
    RegisterChargenPictures();
    RegisterUpdateStrings();
    vyx::SetBitmapPathResolver([](const CString& name) { return ResolveBitmapPath(name); });
    auto runner = std::make_shared<scene::Runner>();
    vyx::SetModalRunner(runner);
    vyx::SetMessageBoxes(std::make_shared<YesBoxes>());

    CVYXP1Doc document;
    Thief(document.GetCharacterHost().GetCharRecord());
    // Declared before the sheet, the pages are destroyed after it and stay valid while it runs.
    CPPUChar2 charData;
    CPPUArmor armour;
    CPPUWeapon weapons;
    CPPUEquip1 equipment;
    CUpdSheet sheet("Thalondar - Update Existing Character - [Tamsin Orrow]", nullptr, 0, document);
    sheet.SetSlot(charupdate::kPageCharData, &charData);
    sheet.SetSlot(charupdate::kPageArmor, &armour);
    sheet.SetSlot(charupdate::kPageWeapons, &weapons);
    sheet.SetSlot(charupdate::kPageEquipment, &equipment);
    sheet.AddSlottedPages();
    runner->action = [&](CDialog&) {
        sheet.OnNext();
        Select(armour.m_listForSale, "Chain mail");
        armour.OnBuyItem();
        // Selecting from code does not call this handler, so it is called by hand, here after the
        // purchase.
        armour.OnForSaleSelChange();
        Snap("charupdate-page-4-armor");
        sheet.OnNext();
        // The kind is switched first, because the mace is looked for among the magic weapons.
        weapons.ChooseKind(true);
        Select(weapons.m_listForSale, "Mace +1, Footman's");
        weapons.OnForSaleSelChange();
        weapons.OnBuyItem();
        Snap("charupdate-page-5-magic-weapons");
        sheet.OnNext();
        // The category has to be chosen before the horse can be found in the list.
        equipment.SelectCategory(4);
        Select(equipment.m_listForSale, "Horse, Riding");
        equipment.OnBuyItem();
        Snap("charupdate-page-6-equipment");
    };
    sheet.DoModal();
    // The result says that the scene was played, not that the pictures are right; a person judges
    // those.
    return 0;
}
