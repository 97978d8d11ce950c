/*
 * Lays out and runs three modal pickers, for race, class and fighter kit. OnKits opens them in
 * that order, taking race and class from the DoModal results and passing the race on to the later
 * pickers. Because a race number can equal the cancel code, cancelling is tracked by a flag in the
 * shared base class. The templates are registered during static initialization, and the kit
 * buttons get their ids and captions from one common index.
 */
#include "shell/kit_pickers.h"

#include "platform/core/message_box.h"
#include "shell/main_screen.h"

namespace {

constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kDefault = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kHeading = WS_CHILD | WS_VISIBLE | SS_LEFT;

DialogTemplate RaceTemplate() {
    DialogTemplate form;
    form.id = IDD_KIT_RACE;
    form.caption = "Dialog";
    form.cx = 274;
    form.cy = 156;
    form.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    form.items = {
        {IDOK, "BUTTON", "OK", 150, 132, 50, 14, kDefault},
        {IDCANCEL, "BUTTON", "Cancel", 210, 132, 50, 14, kButton},
        {IDC_KIT_HUMAN, "BUTTON", "Human", 24, 20, 100, 22, kButton},
        {IDC_KIT_HALF_ELF, "BUTTON", "Half-elf", 150, 20, 100, 22, kButton},
        {IDC_KIT_ELF, "BUTTON", "Elf", 24, 54, 100, 22, kButton},
        {IDC_KIT_GNOME, "BUTTON", "Gnome", 150, 54, 100, 22, kButton},
        {IDC_KIT_HALFLING, "BUTTON", "Halfling", 24, 88, 100, 22, kButton},
        {IDC_KIT_DWARF, "BUTTON", "Dwarf", 150, 88, 100, 22, kButton},
    };
    return form;
}

DialogTemplate ClassTemplate() {
    DialogTemplate form;
    form.id = IDD_KIT_CLASS;
    form.caption = "Dialog";
    form.cx = 288;
    form.cy = 199;
    form.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    form.items = {
        {IDCANCEL, "BUTTON", "Cancel", 228, 178, 50, 14, kButton},
        {IDC_STATIC, "STATIC", "Valdricon Classes", 16, 8, 120, 10, kHeading},
    };
    // The ids are not in sequence, so each stands beside its caption.
    const std::pair<int, const char*> classes[] = {
        {IDC_KIT_FIGHTER, "Fighter"},
        {1014, "Ranger"},
        {1015, "Paladin"},
        {1307, "Cleric"},
        {1017, "Druid"},
        {1016, "Bard"},
        {1018, "Thief"},
        {1019, "Mage"},
        {3263, "Fighter/Cleric"},
        {3264, "Fighter/Thief"},
        {3265, "Fighter/Illusionist"},
        {3266, "Fighter/Mage/Thief"},
        {3271, "Fighter/Mage/Cleric"},
        {3272, "Fighter/Mage/Druid"},
        {3273, "Fighter/Druid"},
        {3274, "Fighter/Mage"},
    };
    // Eight buttons to a column: i = 9 falls in column 1, row 1, at x = 16 + 136 = 152 and y = 24
    // + 19 = 43. The count has to follow the length of the table.
    for (int i = 0; i < 16; ++i) {
        const int column = i / 8;
        const int row = i % 8;
        form.items.push_back({classes[i].first, "BUTTON", classes[i].second, 16 + column * 136,
                              24 + row * 19, 120, 16, kButton});
    }
    return form;
}

// The order is a contract: an entry's index sets its id through KitId and its group through the
// counts in FighterKitTemplate, so an insertion shifts the ids of the entries after it. "Archer",
// "Trader" and "Fighter/Mage" occur more than once, so a caption does not identify a kit.
constexpr const char* kKitCaptions[kitpickers::kKitCount] = {
    "Fighter",
    "Amazon",
    "Beast-Rider",
    "Berserker",
    "Chavalier",
    "Gladiator",
    "Myrmidon",
    "Noble Warrior",
    "Peasant Hero",
    "Pirate/Outlaw",
    "Samurai",
    "Savage",
    "Swashbuckler",
    "Wilderness Warrior",
    "Barbarian True",
    "Brushrunner",
    "Brute",
    "Forest Lord",
    "Islander",
    "Plainsrider",
    "Ravager",
    "Wizard Slayer",
    "Animal Master",
    "Axe for Hire",
    "Clansdwarf",
    "Hearth Guard",
    "Battlerager",
    "Highborn",
    "Outcast",
    "Rapid Response Rider",
    "Sharpshooter",
    "Champion",
    "Temple Guard",
    "Vindicator",
    "Ghetto Fighter",
    "Trader",
    "Vermin Slayer",
    "Wayfinder",
    "Archer",
    "Wilderness Runner",
    "Windrider",
    "Bladesinger",
    "War Wizard",
    "Huntsman",
    "Collector",
    "Infiltrator",
    "Undead Slayer",
    "Beach Gnome",
    "Goblinsticker",
    "Stalker",
    "Archer",
    "Forestwalker",
    "Homesteader",
    "Mercenary",
    "Sheriff",
    "Squire",
    "Tunnelrat",
    "Cartographer",
    "Trader",
    "Traveler",
    "Fighter/Cleric",
    "Fighter/Thief",
    "Fighter/Illusionist",
    "Fighter/Mage/Thief",
    "Fighter/Mage",
    "Fighter/Mage/Cleric",
    "Fighter/Mage/Druid",
    "Fighter/Druid",
    "Fighter/Mage",
    "Animal Master/Cleric",
    "Axe for Hire/Cleric",
    "Clansdwarf/Cleric",
    "Hearth Guard/Cleric",
    "Battlerager/Cleric",
    "Highborn/Cleric",
    "Outcast/Cleric",
    "Rapid Response Rider/Cleric",
    "Sharpshooter/Cleric",
    "Animal Master/Fighter",
    "Axe for Hire/Fighter",
    "Clansdwarf/Fighter",
    "Hearth Guard/Fighter",
    "Battlerager/Fighter",
    "Highborn/Fighter",
    "Outcast/Fighter",
    "Rapid Response Rider/Fighter",
    "Sharpshooter/Fighter",
    "Archer/Mage",
    "Wilderness Runner/Mage",
    "Windrider/Mage",
    "Archer/Mage/Thief",
    "Wilderness Runner/Mage/Thief",
    "WindriderMage/Thief",
    "Archer/Thief",
    "Wilderness Runner/Thief",
    "Windrider/Thief",
    "Huntsman/Mage",
    "Bladesinger/Thief",
    "War Wizard/Thief",
    "Undead Slayer/Mage",
    "Undead Slayer/Thief",
    "Undead Slayer/Mage/Thief",
};

// The kit buttons' ids: 1014 to 1053, 1307 to 1310, then from 3231 on.
int KitId(int index) {
    // Index 39 gives 1053, 40 gives 1307, 43 gives 1310 and 44 gives 3231.
    if (index < 40)
        return 1014 + index;
    if (index < 44)
        return 1307 + (index - 40);
    return 3231 + (index - 44);
}

// The picker's groups of kits, each under its heading (or none), flow down
// columns of buttons one row apart, a group that would pass the bottom
// starting the next column, so that the picker with its frame fits an 800
// by 600 screen.
struct KitGroup {
    // Null for a group without a heading, which then takes no heading row either.
    const char* heading;
    int count;
};
struct Columns {
    int left;
    int width;
};
constexpr int kPickerWidth = 528;
constexpr int kPickerHeight = 352;
// A row of 11 with a button of 10 leaves one unit between buttons. From 6 to 342 a column holds at
// most 30 rows, and a longer group would run past the bottom, since groups are not split.
constexpr int kTop = 6, kBottom = 342, kRow = 11, kButtonHeight = 10, kGroupGap = 3, kGap = 4;

// Takes the kits from the index in kit onward and leaves it after the last one placed, so
// successive calls carry on through kKitCaptions.
void FlowKits(DialogTemplate& form, const std::vector<KitGroup>& groups, Columns columns,
              int& kit) {
    int x = columns.left, y = kTop;
    const auto room = [&](int rows) {
        // Tests the bottom edge of the group's last button. The dwarf kits come at y = 276 with 17
        // rows, heading included: 276 + 16 * 11 + 10 = 462 is beyond 342, so they open the second
        // column.
        if (y + (rows - 1) * kRow + kButtonHeight > kBottom) {
            x += columns.width + kGap;
            y = kTop;
        }
    };
    for (const KitGroup& group : groups) {
        // A group starts a new column when it would not end in this one.
        room(group.count + (group.heading ? 1 : 0));
        if (group.heading) {
            // The heading sits two units lower than a button would, yet uses up a full row.
            form.items.push_back(
                {IDC_STATIC, "STATIC", group.heading, x, y + 2, columns.width, 8, kHeading});
            y += kRow;
        }
        for (int i = 0; i < group.count; ++i, ++kit) {
            form.items.push_back({KitId(kit), "BUTTON", kKitCaptions[kit], x, y, columns.width,
                                  kButtonHeight, kButton});
            y += kRow;
        }
        y += kGroupGap;
    }
}

DialogTemplate FighterKitTemplate() {
    DialogTemplate form;
    form.id = IDD_FIGHTER_KIT;
    form.caption = "Dialog";
    form.cx = kPickerWidth;
    form.cy = kPickerHeight;
    form.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    form.items = {
        {IDOK, "BUTTON", "OK", 400, 330, 56, 14, kDefault},
        {IDCANCEL, "BUTTON", "Cancel", 464, 330, 56, 14, kButton},
    };
    // 14 fighter, 8 barbarian, 16 dwarf, 9 elf, 3 gnome, 10 halfling kits,
    // 9 classes and 33 multi-class kits, in template order: the single kits
    // in three columns, the multi-class kits in two wider ones beside them.
    int kit = 0;
    // The group counts add up to 69, so this call places kits 0 to 68. Its three columns start at
    // 8, 96 and 184 and end at 268, just left of the multi-class kits at 272.
    FlowKits(form,
             {{"Fighter Kits", 14},
              {"Barbarian Kits", 8},
              {"Dwarf Kits", 16},
              {"Elf Kits", 9},
              {"Gnome Kits", 3},
              {"Halfling Kits", 10},
              {"Valdricon Classes", 9}},
             {8, 84}, kit);
    // Kits 69 to 85 go here and 86 to 101 in the next call. The longer column ends at 6 + 16 * 11
    // + 10 = 192, well above OK and Cancel at 330.
    FlowKits(form, {{nullptr, 17}}, {272, 120}, kit);
    FlowKits(form, {{nullptr, 16}}, {396, 120}, kit);
    return form;
}

// Constructed before main runs; the captions they use are constexpr and so are ready by then.
const vyx::DialogTemplateRegistrar registerRace(RaceTemplate());
const vyx::DialogTemplateRegistrar registerClass(ClassTemplate());
const vyx::DialogTemplateRegistrar registerFighterKit(FighterKitTemplate());

} // namespace

// The list is built on the first call and kept for the rest of the program, so the reference stays
// valid. It pairs ids and captions by the same index as FlowKits and thus matches the buttons on
// the picker.
const std::array<kitpickers::KitButton, kitpickers::kKitCount>& kitpickers::KitButtons() {
    static const std::array<KitButton, kKitCount> buttons = [] {
        std::array<KitButton, kKitCount> list{};
        for (int i = 0; i < kKitCount; ++i)
            list[static_cast<std::size_t>(i)] = {KitId(i), kKitCaptions[i]};
        return list;
    }();
    return buttons;
}

// The flag is set before the base ends the dialog, so the caller can test it as soon as DoModal
// returns.
void CKitPicker::OnCancel() {
    m_bCancelled = true;
    CDialog::OnCancel();
}

CKitRaceDlg::CKitRaceDlg(CWnd* parent) : CKitPicker(IDD_KIT_RACE, parent) {
    // The race numbers do not follow the button layout: the elf is 4 although its button comes
    // third.
    const std::pair<int, int> races[] = {{IDC_KIT_HUMAN, 0}, {IDC_KIT_HALF_ELF, 1},
                                         {IDC_KIT_GNOME, 2}, {IDC_KIT_HALFLING, 3},
                                         {IDC_KIT_ELF, 4},   {IDC_KIT_DWARF, 5}};
    for (const auto& [button, race] : races)
        OnCommandId(button, [this, race = race] { OnRace(race); });
}

void CKitRaceDlg::OnRace(int race) {
    m_nRace = race;
    OnOK();
}

// Ends with the race number and not through CDialog::OnOK, whose IDOK is 1 and would read as a
// half-elf. A race button and the OK button both end here.
void CKitRaceDlg::OnOK() {
    EndDialog(m_nRace);
}

CKitClassDlg::CKitClassDlg(CWnd* parent) : CKitPicker(IDD_KIT_CLASS, parent) {
    OnCommandId(IDC_KIT_FIGHTER, [this] { OnFighter(); });
}

// Class 0 lies in the range for which OnKits opens the kit picker.
void CKitClassDlg::OnFighter() {
    m_nClass = 0;
    OnOK();
}

void CKitClassDlg::OnOK() {
    EndDialog(m_nClass);
}

CFighterKitDlg::CFighterKitDlg(CWnd* parent) : CKitPicker(IDD_FIGHTER_KIT, parent) {}

// The result carries no choice, and OnKits does not look at it.
void CFighterKitDlg::OnOK() {
    EndDialog(IDOK);
}

void CVYXP1View::OnKits() {
    CKitRaceDlg race;
    const INT_PTR r1 = race.DoModal();
    // A cancelled picker ends the command (its result 2 would read as a gnome).
    if (race.m_bCancelled)
        return;
    // Stays -1 when the race result is outside 0 to 5, for example when the dialog could not be
    // created, and the kit picker is then skipped too.
    INT_PTR r2 = -1;
    if (r1 >= 0 && r1 <= 5) {
        CKitClassDlg picker;
        picker.m_nRace = static_cast<int>(r1);
        r2 = picker.DoModal();
        if (picker.m_bCancelled)
            return;
    }
    // The class result only decides whether the kits are shown; the kit picker is given the race
    // and not the class.
    if (r2 >= 0 && r2 <= 6) {
        CFighterKitDlg kits;
        kits.m_nRace = static_cast<int>(r1);
        kits.DoModal();
    }
}
