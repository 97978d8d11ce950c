// Three sample characters for the character library and the sheet printer:
// "Tamsin Orrow", a half-elf fighter/thief; "Corvan Ashgrove", a human
// cleric of the secondary-skill rules; "Idris Fallowmere", an elf mage with
// a book of 121 spells and a long history. Their portraits, and three more
// for new characters, are drawn here into the CD folder's "\Portrait\", the characters are written
// as "*.chr" files into the CD folder's "\Samples\" and listed in the installed folder's character
// library ("\Import\Char\"). Items come from the catalogue's sources in data/catalogue, not the
// compiled store, since the generators run in no fixed order.
//
// Each character is written as the update sheet saves it: every inventory
// line stands for an item the record holds, the lines come in the order the
// inventory page writes them, and the values the sheet derives (saves,
// THAC0, armour class, movement, readied weapons, base thief skills) are the
// ones it derives, so that opening a sample and finishing unchanged changes
// nothing.

#include "chargen/rules/thief_skill_record.h"
#include "platform/core/archive.h"
#include "platform/core/collate.h"
#include "platform/core/file.h"
#include "platform/core/paths.h"
#include "records/char_document.h"
#include "records/item_catalogue.h"
#include "records/spell.h"
#include "tools/datagen/catalogue_source.h"
#include "tools/datagen/generator.h"
#include "tools/datagen/picture_canvas.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace datagen {

namespace {

// Adds `count` of the item to a list the record owns, as a shop hands them
// over: carried, unless the item is one that is never carried.
void Own(CObArray* list, CID* item, int count = 1) {
    item->m_nQuantity = count;
    if (item->m_nLevel != -1)
        item->m_nLevel = 1;
    list->Add(item);
}

CStringArray Strings(std::initializer_list<const char*> texts) {
    CStringArray list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}

// Equipment as the inventory page keeps it: its kind in lower case.
void OwnEquipment(CObArray* list, CatalogueItems& catalogue, const char* name, int count = 1) {
    CID* item = catalogue.Copy("Equip", 887, name);
    CString kind = item->GetStringA();
    kind.MakeLower();
    item->SetStringA(kind);
    Own(list, item, count);
}

// A weapon the inventory page has readied.
void OwnReadied(CObArray* list, CatalogueItems& catalogue, const char* name) {
    CID* weapon = catalogue.Copy("Weapons", 881, name);
    weapon->m_nPlaced = 1;
    Own(list, weapon);
}

// The hit points rolled level by level into the first class's table.
void RolledHitPoints(CCharRecord& r, std::initializer_list<int> rolls) {
    int level = 0;
    int total = 0;
    for (int roll : rolls) {
        r.SetTableAEntry(roll, ++level);
        total += roll;
    }
    r.SetHitPoints(total);
    r.SetMaxHitPoints(total);
}

// The readied weapon the sheet prints first, and what it adds.
void ReadiedWeapons(CCharRecord& r, const char* first, const char* second, int meleeThac0,
                    int missileThac0, int secondMelee, int secondMissile) {
    r.SetReadiedTextA(first);
    r.SetReadiedTextB(second);
    r.SetReadiedMeleeThac0(meleeThac0);
    r.SetReadiedMissileThac0(missileThac0);
    r.SetSecondMeleeThac0(secondMelee);
    r.SetSecondMissileThac0(secondMissile);
    r.SetReadiedWeaponMode(1);
}

// --- portraits ---

// A head-and-shoulders figure in the shared palette; the colours tell the
// characters apart. The figure is drawn in a square of 180 at the foot of a
// picture of any size, scaled to its narrower side.
void DrawPortrait(const CString& path, QColor background, QColor cloak, QColor hair, bool hood,
                  bool beard, int width = 180, int height = 180) {
    picture::EnsureGuiApplication();
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(width / 2.0, height * 0.4, std::max(width, height) * 0.66);
    glow.setColorAt(0, background.lighter(140));
    glow.setColorAt(1, background.darker(160));
    painter.fillRect(image.rect(), glow);
    const double scale = std::min(width, height) / 180.0;
    painter.translate((width - 180 * scale) / 2, height - 180 * scale);
    painter.scale(scale, scale);
    // Shoulders and cloak.
    QPainterPath body;
    body.moveTo(20, 180);
    body.cubicTo(30, 130, 60, 118, 90, 118);
    body.cubicTo(120, 118, 150, 130, 160, 180);
    body.closeSubpath();
    painter.setPen(QPen(cloak.darker(180), 2));
    painter.setBrush(cloak);
    painter.drawPath(body);
    // Neck and face.
    const QColor skin(222, 182, 146);
    painter.setBrush(skin.darker(110));
    painter.drawRect(80, 100, 20, 22);
    painter.setBrush(skin);
    painter.drawEllipse(QRectF(62, 42, 56, 68));
    // Hair or hood.
    painter.setBrush(hood ? cloak.darker(120) : hair);
    QPainterPath top;
    top.moveTo(58, 80);
    top.cubicTo(52, 30, 128, 30, 122, 80);
    top.cubicTo(116, 52, 64, 52, 58, 80);
    painter.drawPath(top);
    if (beard) {
        painter.setBrush(hair);
        QPainterPath chin;
        chin.moveTo(68, 90);
        chin.cubicTo(70, 124, 110, 124, 112, 90);
        chin.cubicTo(100, 104, 80, 104, 68, 90);
        painter.drawPath(chin);
    }
    // Eyes and mouth.
    painter.setPen(QPen(QColor(40, 30, 24), 2));
    painter.drawLine(76, 74, 84, 74);
    painter.drawLine(96, 74, 104, 74);
    painter.drawArc(QRectF(80, 88, 20, 10), 200 * 16, 140 * 16);
    painter.end();
    picture::WritePicture(path, image);
}

// --- the characters ---

void Tamsin(CCharRecord& r, CClassGroupFlags& flags, CatalogueItems& catalogue,
            const CString& portrait) {
    r.SetName("Tamsin Orrow");
    r.SetRace("Half-Elf");
    r.SetClassName("Fighter/Thief");
    r.SetGender("Female");
    r.SetAlignment("Chaotic Good");
    r.SetLevel1(5);
    r.SetLevel2(6);
    // A demi-human's classes share the experience: 22,000 each, within
    // fighter level 5 and thief level 6.
    r.SetExperience(44000);
    r.SetStrength(18);
    r.SetExceptionalStrength(76);
    r.SetDexterity(17);
    r.SetConstitution(15);
    r.SetIntelligence(13);
    r.SetWisdom(10);
    r.SetCharisma(12);
    r.SetHeight(65);
    r.SetWeight(128);
    r.SetAge(27);
    r.SetHitPoints(41);
    r.SetMaxHitPoints(41);
    // The hit points rolled level by level: fighter 20, thief 21.
    const int fighterRolls[] = {5, 4, 4, 3, 4};
    const int thiefRolls[] = {3, 3, 4, 3, 4, 4};
    for (int level = 1; level <= 5; ++level)
        r.SetTableAEntry(fighterRolls[level - 1], level);
    for (int level = 1; level <= 6; ++level)
        r.SetTableBEntry(thiefRolls[level - 1], level);
    r.SetArmorClass(1);
    r.SetDexterityModifiedAC(7);
    r.SetBaseArmorClass(10);
    r.SetBaseThac0(16);
    r.SetMeleeThac0(14);
    r.SetMissileThac0(14);
    r.SetStrengthDamageBonus(4);
    r.SetSaveParalyzation(11);
    r.SetSaveRodStaffWand(12);
    r.SetSavePetrification(11);
    r.SetSaveBreathWeapon(13);
    r.SetSaveSpell(13);
    r.SetBaseMove(12);
    r.SetEncumberedMove("12");
    // The bases of race and Dexterity; the points she spent lie on top.
    chargen::StoreBaseThiefSkills(r, {35, 20, 5, 25, 20, 15, 70, 0});
    const chargen::SkillValues skills = {60, 52, 40, 50, 40, 25, 85, 20};
    chargen::StoreThiefSkills(r, skills);
    // What she has trained stays: no update takes her below it.
    std::copy(skills.begin(), skills.end(), r.m_thiefSkillFloors);
    r.SetSkillSystem("Nonweapon");
    r.SetWeaponProficiencies(Strings({"Dagger or Dirk", "Long sword", "Short bow"}));
    r.SetWeaponSpecializations(Strings({"Long sword"}));
    const int profIds[] = {17, 81, 6}; // the proficiencies' places in the weapon list
    for (int i = 0; i < 3; ++i)
        r.SetWeaponProfId(profIds[i], i);
    r.SetNonweaponProficiencies(Strings({"1 Cooking", "1 Cooking", "1 Swimming"}));
    r.SetPlatinumPieces(4);
    r.SetGoldPieces(137);
    r.SetElectrumPieces(2);
    r.SetSilverPieces(25);
    r.SetCopperPieces(60);
    OwnReadied(r.GetWeapons(), catalogue, "Long sword");
    OwnReadied(r.GetWeapons(), catalogue, "Dagger or Dirk");
    OwnReadied(r.GetWeapons(), catalogue, "Short bow");
    Own(r.GetWeapons(), catalogue.Copy("Weapons", 881, "Flight arrows"), 20);
    Own(r.GetArmor(), catalogue.Copy("BunArm", 0, "Elven Chain Mail"));
    OwnEquipment(r.GetEquipment(), catalogue, "Backpack");
    OwnEquipment(r.GetEquipment(), catalogue, "Rope, Hemp (50 ft)");
    OwnEquipment(r.GetEquipment(), catalogue, "Belt pouch, small");
    OwnEquipment(r.GetEquipment(), catalogue, "Wineskin", 3);
    OwnEquipment(r.GetEquipment(), catalogue, "Inn stay, common (per day)");
    r.SetWornItemNames(Strings({"Elven Chain Mail"}));
    r.SetWornItemLines(Strings({"Elven Chain Mail"}));
    r.SetReadiedItemLines(Strings({"Dagger or Dirk", "Long sword", "Short bow"}));
    r.SetReadiedItemNames(Strings({"Dagger or Dirk", "Long sword", "Short bow"}));
    ReadiedWeapons(r, "Long sword", "Dagger or Dirk", 14, 12, 16, 14);
    // The long sword's speed and damage, and the dagger's in the other hand.
    r.SetCarryValueA(4);
    r.SetCarryValueB(4);
    r.SetCarryValueC(5);
    r.SetOffhandValueA(4);
    r.SetOffhandValueB(4);
    r.SetOffhandValueC(2);
    r.SetInventoryLines(Strings({"Animals",
                                 "Daily Food and Lodging",
                                 " Inn stay, common (per day)",
                                 "Items Carried",
                                 " 20 Flight arrows",
                                 " Backpack",
                                 "  Rope, Hemp (50 ft)",
                                 " Belt pouch, small",
                                 " Wineskin",
                                 " Wineskin",
                                 " Wineskin",
                                 "Items Readied",
                                 " Dagger or Dirk",
                                 " Long sword",
                                 " Short bow",
                                 "Items Stored",
                                 " 137 Gold Piece(s)",
                                 " 2 Electrum Piece(s)",
                                 " 25 Silver Piece(s)",
                                 " 4 Platinum Piece(s)",
                                 " 60 Copper Piece(s)",
                                 "Items Worn",
                                 " Elven Chain Mail",
                                 "Services",
                                 "Transport"}));
    r.SetHistory(
        "Tamsin grew up on the river barges below Corwick, where her father ran cargo and her "
        "mother, an elf of the western woods, kept the accounts and the knives. She learned to "
        "swim before she could read and to cook for a crew of twelve before she was ten.\r\n"
        "When the barge guild fell to a quarrel over tolls she took her mother's sword and her "
        "father's nimble fingers to the road, and has since earned her keep guarding caravans, "
        "opening doors that were meant to stay shut, and never once losing a wager she meant to "
        "win.");
    r.SetPortraitFile(portrait);
    flags.m_nFighter = 1;
    flags.m_nThief = 1;
    flags.m_nRogueGroup = 1;
}

void Corvan(CCharRecord& r, CClassGroupFlags& flags, CatalogueItems& catalogue) {
    r.SetName("Corvan Ashgrove");
    r.SetRace("Human");
    r.SetClassName("Cleric");
    r.SetGender("Male");
    r.SetAlignment("Lawful Good");
    r.SetLevel1(5);
    r.SetExperience(14200);
    r.SetStrength(13);
    r.SetDexterity(9);
    r.SetConstitution(15);
    r.SetIntelligence(11);
    r.SetWisdom(17);
    r.SetCharisma(14);
    r.SetHeight(70);
    r.SetWeight(180);
    r.SetAge(41);
    RolledHitPoints(r, {8, 6, 7, 5, 7});
    r.SetArmorClass(5);
    r.SetDexterityModifiedAC(10);
    r.SetBaseArmorClass(10);
    r.SetBaseThac0(18);
    r.SetMeleeThac0(18);
    r.SetMissileThac0(18);
    r.SetSaveParalyzation(9);
    r.SetSaveRodStaffWand(13);
    r.SetSavePetrification(12);
    r.SetSaveBreathWeapon(15);
    r.SetSaveSpell(14);
    r.SetBaseMove(12);
    r.SetEncumberedMove("10");
    r.SetSkillSystem("Secondary");
    // The secondary-skill rules keep the languages in the secondary skills.
    r.SetSecondarySkills(Strings({"Common", "Dwarvish"}));
    r.SetNonweaponProficiencies(Strings({"Farmer"}));
    r.SetWeaponProficiencies(Strings({"Footman's mace", "Sling"}));
    r.SetWeaponProfId(23, 0);
    r.SetWeaponProfId(67, 1);
    r.SetGoldPieces(42);
    r.SetSilverPieces(18);
    OwnReadied(r.GetWeapons(), catalogue, "Footman's mace");
    Own(r.GetWeapons(), catalogue.Copy("Weapons", 881, "Sling"));
    Own(r.GetArmor(), catalogue.Copy("Armor", 880, "Chain mail"));
    OwnEquipment(r.GetEquipment(), catalogue, "Holy item");
    r.SetWornItemNames(Strings({"Chain mail"}));
    r.SetWornItemLines(Strings({"Chain mail"}));
    r.SetReadiedItemLines(Strings({"Footman's mace"}));
    r.SetReadiedItemNames(Strings({"Footman's mace"}));
    ReadiedWeapons(r, "Footman's mace", "None", 18, 18, 18, 18);
    r.SetCarryValueC(7);
    // Spells of the spheres open to a cleric, as the priest spell page keeps
    // them: name, times memorized, spell level; Bless three times.
    struct Memorized {
        const char* name;
        int times;
        int level;
    };
    for (const Memorized& spell :
         {Memorized{"Bless", 3, 1}, {"Combine", 1, 1}, {"Detect Evil", 1, 1}, {"Chant", 1, 2}}) {
        auto* record = new CID;
        record->SetName(spell.name);
        record->m_nArmorClass = spell.times;
        record->m_nLevel = spell.level;
        r.GetMemorizedPriestSpells()->Add(record);
    }
    r.SetInventoryLines(
        Strings({"Animals", "Daily Food and Lodging", "Items Carried", " Holy item", " Sling",
                 "Items Readied", " Footman's mace", "Items Stored", " 18 Silver Piece(s)",
                 " 42 Gold Piece(s)", "Items Worn", " Chain mail", "Services", "Transport"}));
    flags.m_nPriestGroup = 1;
}

CString IdrisHistory() {
    // Three pages of the mage's life, told in the sheet's own words.
    static const char* paragraphs[] = {
        "Idris Fallowmere was born under the silver birches of the Lannath wood, the youngest "
        "child of a family of lamp-makers whose lanterns hang in every hall of the elven "
        "courts. As a child he spent more time taking the lamps apart than making them, and his "
        "mother said that he had been born asking why the light stayed in the glass.",
        "At forty he left the wood to study under the hedge-wizard Marrow of the Greyfen, a "
        "patient old woman who kept bees, goats and an untidy library in a mill that no longer "
        "ground anything. For twelve years he copied her books by candlelight, learned the "
        "names of the winds and the tempers of the fire, and burned his eyebrows off twice.",
        "When Marrow died she left him her library, a goat named Thistle and a letter that he "
        "has never shown anyone. He sold the mill, kept the goat and the books, and set out to "
        "find the three missing volumes of her great work on the binding of light, which had "
        "been stolen from her by a former pupil decades before.",
        "The search took him to the salt cities of the south coast, where he spent a winter "
        "cataloguing a merchant prince's collection in exchange for a single page of notes; to "
        "the drowned towers of Vell, where he learned to breathe through a reed and to distrust "
        "anything that smiles from under water; and to the high passes of the Dunmarch, where "
        "he lost two fingers' worth of feeling to the cold and found the second volume in the "
        "saddlebag of a frozen courier.",
        "Along the way he gathered spells the way other travellers gather stories. He trades "
        "them freely with any wizard who will trade back, and keeps every one of them in a "
        "heavy book bound in goatskin, which he carries everywhere and sleeps with under his "
        "head. Friends have pointed out that a book of more than a hundred spells is an "
        "unreasonable thing to carry up a mountain; Idris points out that the mountain has not "
        "complained.",
        "He is courteous, absent-minded and stubborn, slow to anger and slower to forget. He "
        "speaks softly, eats little, and will talk for an hour about the colour of a flame to "
        "anyone who does not escape in time. Companions find him good company on the road and "
        "maddening company in a library.",
        "The third volume is said to lie somewhere beneath the ruined observatory of Caer "
        "Ithrel, guarded by whatever the former pupil became. Idris has made no secret of his "
        "intention to go there, and no secret either of his hope that someone sensible will come "
        "with him.",
    };
    CString history;
    // Long enough for three printed pages: his companions tell the tale
    // again at every fireside.
    for (int telling = 0; telling < 4; ++telling)
        for (const char* paragraph : paragraphs) {
            if (!history.IsEmpty())
                history += "\r\n";
            history += paragraph;
        }
    return history;
}

void Idris(CCharRecord& r, CClassGroupFlags& flags, CatalogueItems& catalogue,
           const CString& portrait) {
    r.SetName("Idris Fallowmere");
    r.SetRace("Elf");
    r.SetClassName("Mage");
    r.SetGender("Male");
    r.SetAlignment("Neutral Good");
    r.SetLevel1(9);
    r.SetExperience(140000);
    r.SetStrength(9);
    r.SetDexterity(16);
    r.SetConstitution(12);
    r.SetIntelligence(18);
    r.SetWisdom(19);
    r.SetCharisma(11);
    r.SetHeight(62);
    r.SetWeight(105);
    r.SetAge(212);
    RolledHitPoints(r, {4, 3, 2, 3, 3, 2, 3, 2, 2});
    r.SetArmorClass(8);
    r.SetDexterityModifiedAC(8);
    r.SetBaseArmorClass(10);
    r.SetBaseThac0(18);
    r.SetMeleeThac0(18);
    r.SetMissileThac0(17);
    r.SetSaveParalyzation(13);
    r.SetSaveRodStaffWand(9);
    r.SetSavePetrification(11);
    r.SetSaveBreathWeapon(13);
    r.SetSaveSpell(10);
    r.SetBaseMove(12);
    r.SetEncumberedMove("12");
    r.SetSkillSystem("Nonweapon");
    r.SetWeaponProficiencies(Strings({"Quarterstaff"}));
    r.SetWeaponProfId(63, 0);
    r.SetNonweaponProficiencies(Strings({"1 Ancient History", "1 Astrology", "1 Spellcraft"}));
    r.SetGoldPieces(310);
    OwnReadied(r.GetWeapons(), catalogue, "Quarterstaff");
    OwnEquipment(r.GetEquipment(), catalogue, "Robe, plain");
    OwnEquipment(r.GetEquipment(), catalogue, "Pouch, herb");
    OwnEquipment(r.GetEquipment(), catalogue, "Goat");
    const char* title = "Goatskin Spell Book";
    auto* book = new CSpellBook;
    book->m_strTitle = title;
    book->m_nPagesUsed = 121;
    CatalogueSource& wizard = catalogue.Category("Wizard", 882);
    std::vector<CString> firstLevel;
    for (const auto& spell : wizard.records) {
        if (book->m_spells.GetSize() >= 121)
            break;
        if (spell->m_nLevel < 1)
            continue;
        auto* copy = new CID;
        *copy = *spell;
        book->m_spells.Add(copy);
        if (spell->m_nLevel == 1)
            firstLevel.push_back(spell->GetName());
    }
    if (book->m_spells.GetSize() != 121)
        throw std::runtime_error("the wizard spells are fewer than 121");
    r.GetSpellBooks()->Add(book);
    // The book as an item he carries, and the spell page's list of its
    // first-level spells, which the page shows first.
    auto* bookItem = new CID;
    bookItem->SetName(title);
    bookItem->m_fWeight = 15.0f;
    r.GetSpellBookItems()->Add(bookItem);
    std::stable_sort(firstLevel.begin(), firstLevel.end(), [](const CString& a, const CString& b) {
        return vyx::CollateNoCase(a, b) < 0;
    });
    CStringArray pageList;
    for (const CString& name : firstLevel)
        pageList.Add(name);
    r.SetWizardSpellPageList(pageList);
    int memorized = 0;
    for (const auto& spell : wizard.records) {
        if (spell->m_nLevel < 1 || spell->m_nLevel > 5 || memorized >= 8)
            continue;
        auto* copy = new CID;
        *copy = *spell;
        r.GetMemorizedWizardSpells()->Add(copy);
        ++memorized;
    }
    r.SetWornItemLines(Strings({"Robe, plain"}));
    r.SetReadiedItemLines(Strings({"Quarterstaff"}));
    r.SetReadiedItemNames(Strings({"Quarterstaff"}));
    ReadiedWeapons(r, "Quarterstaff", "None", 18, 17, 18, 17);
    r.SetCarryValueC(4);
    r.SetInventoryLines(Strings({"Animals", " Goat", "Daily Food and Lodging", "Items Carried",
                                 " Goatskin Spell Book", " Pouch, herb", "Items Readied",
                                 " Quarterstaff", "Items Stored", " 310 Gold Piece(s)",
                                 "Items Worn", " Robe, plain", "Services", "Transport"}));
    r.SetHistory(IdrisHistory());
    r.SetPortraitFile(portrait);
    flags.m_nWizardGroup = 1;
}

// --- writing ---

void SaveCharacter(CVYXP1Doc& document, const CString& path) {
    if (!document.OnSaveDocument(path.c_str()))
        throw std::runtime_error("cannot write " + path.str());
}

void BuildSamples(const Folders& folders) {
    CatalogueItems catalogue(folders.source);
    const auto native = [](const CString& root, const char* a, const char* b = nullptr) {
        std::filesystem::path path = vyx::NativePath(root) / a;
        if (b)
            path /= b;
        return vyx::ProgramPath(path);
    };
    const CString portraits = native(folders.cd, "Portrait");
    const CString samples = native(folders.cd, "Samples");
    const CString library = native(folders.install, "Import", "Char");
    MakeFolders(portraits);
    MakeFolders(samples);
    MakeFolders(library);

    const CString tamsinPortrait = portraits + "\\Tamsin Orrow.bmp";
    const CString idrisPortrait = portraits + "\\Idris Fallowmere.bmp";
    DrawPortrait(tamsinPortrait, QColor(70, 110, 60), QColor(120, 40, 30), QColor(150, 90, 40),
                 false, false);
    DrawPortrait(idrisPortrait, QColor(40, 60, 120), QColor(60, 40, 110), QColor(220, 220, 210),
                 true, true);
    // Portraits a player may choose for a new character: one wider and one
    // taller than the history dialog's picture box, one that fits it.
    DrawPortrait(portraits + "\\Riverside Minstrel.bmp", QColor(150, 110, 50), QColor(40, 90, 120),
                 QColor(90, 50, 20), false, false, 480, 240);
    DrawPortrait(portraits + "\\Tower Sentinel.bmp", QColor(80, 80, 96), QColor(110, 110, 120),
                 QColor(40, 30, 20), true, false, 200, 500);
    DrawPortrait(portraits + "\\Hedge Witch.bmp", QColor(60, 100, 70), QColor(70, 50, 30),
                 QColor(30, 30, 30), true, false, 250, 300);

    struct Sample {
        const char* name;
        const char* dataFile;
    };
    const Sample list[] = {{"Tamsin Orrow", "00000011.dat"},
                           {"Corvan Ashgrove", "00000012.dat"},
                           {"Idris Fallowmere", "00000013.dat"}};
    CStringArray names, files;
    for (const Sample& sample : list) {
        CVYXP1Doc document;
        CCharRecord& record = document.GetCharRecord();
        CClassGroupFlags& flags = document.GetClassGroupFlags();
        const CString name = sample.name;
        if (name == "Tamsin Orrow")
            Tamsin(record, flags, catalogue, tamsinPortrait);
        else if (name == "Corvan Ashgrove")
            Corvan(record, flags, catalogue);
        else
            Idris(record, flags, catalogue, idrisPortrait);
        SaveCharacter(document, samples + "\\" + name + ".chr");
        SaveCharacter(document, library + "\\" + sample.dataFile);
        names.Add(name);
        files.Add(sample.dataFile);
    }
    // The character library's index: the display names, then the data files.
    CFile file;
    if (!file.Open(library + "\\index.ich", CFile::modeCreate | CFile::modeWrite))
        throw std::runtime_error("cannot write the character library's index");
    CArchive ar(&file, CArchive::store);
    names.Serialize(ar);
    files.Serialize(ar);
    ar.Close();
    file.Close();
}

const RegisterGenerator registerSamples("sample characters", BuildSamples);

} // namespace

} // namespace datagen
