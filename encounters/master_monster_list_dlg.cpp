/*
 * Gathers the names a new encounter can start from into one list box and leaves the picked one in
 * m_strChosenName. The constructor opens the template database and connects the notifications;
 * OnInitDialog then builds the buttons and fills the list, which the base class's data exchange
 * must have bound to m_list first. The select button, a double click and the random pick all end
 * in OnOK, which copies the current line before the dialog closes.
 */
#include "encounters/master_monster_list_dlg.h"

#include "dice/region_help.h"
#include "encounters/encounter_ids.h"
#include "encounters/gem_buttons.h"
#include "platform/core/message_box.h"
#include "platform/ui/app.h"
#include "records/data_store.h"
#include "records/name_list.h"
#include "records/name_lookup.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The template holds only the list; OnInitDialog creates the buttons. LBS_NOTIFY is what makes the
// list send the selection and double click messages the constructor listens for.
vyx::DialogTemplateRegistrar
    masterListTemplate({IDD_MASTER_MONSTER_LIST,
                        "Master List of Monsters",
                        0,
                        0,
                        300,
                        256,
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                        "MS Sans Serif",
                        8,
                        {
                            {IDC_MASTER_LIST, "LISTBOX", "", 6, 6, 170, 240,
                             WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                                 LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
                        }});

} // namespace

// The array's size is fixed in the header. An entry added or removed here needs that number
// changed too: with fewer names than the size, the rest would be null pointers handed to
// CompareNoCase.
const std::array<const char*, 50> CMasterMonsterListDlg::kExcludedNames = {
    "Aarakocra, Lair",
    "Bansee, Wandering",
    "Bullywug, wandering",
    "Couatl, wandering",
    "Crabman",
    "Crocodile, Giant, (Group)",
    "Crawling claw",
    "Dragon, Black, Lair, solitary",
    "Dragon, Topaz, solitary",
    "Dragon, Amethyst, Lair",
    "Dragon, Amethyst, Lair-solitary",
    "Gargoyle, Kapoacinth",
    "Gargoyle, Margoyle",
    "Gargoyle, normal",
    "Gnome, Tinker, wandering",
    "Mold Man Lair",
    "Mold Man wandering",
    "Myconid lair",
    "Myconid wandering",
    "Ogre Mage lair",
    "Orge, wandering",
    "Orge, lair",
    "Gremlin, Normal",
    "Orc, lair",
    "Orc, wandering",
    "Owlbear, wandering",
    "Spectre",
    "Tanar'i, Balor",
    "Tanar'i, Marilith",
    "Vampire",
    "Bird, Eblis",
    "Elephant (African), Herd",
    "Gnoll, Flind",
    "Giff",
    "Gnoll, Wandering",
    "Gnoll, Lair, Above Ground",
    "Gnoll, Lair, Below Ground",
    "Hobgoblin, Lair",
    "Hobgoblin, Wandering",
    "Human, Bandit/Brigand",
    "Human, Barbarian/Nomad",
    "Human, Pirate/Buccaneer",
    "Human, Police/Constabulary--Town",
    "Human, Sailor",
    "Human, Slaver",
    "Human, soldier",
    "Insect Swarm, Grasshoppers/Locusts",
    "Insect Swarm, Velvet Ants",
    "Human, Aborigene, or Caveman, Wandering",
    "Griffon, Lair",
};

// The whole name has to match, so "vampire" is excluded but "Vampire, Lair" would not be.
bool CMasterMonsterListDlg::IsExcluded(const CString& name) {
    return std::any_of(kExcludedNames.begin(), kExcludedNames.end(),
                       [&](const char* excluded) { return name.CompareNoCase(excluded) == 0; });
}

// The database is opened here and not in OnInitDialog, so TemplateDatabase() also works on a
// dialog that is never shown.
CMasterMonsterListDlg::CMasterMonsterListDlg(CWnd* parent)
    : CBitmapDialog(IDD_MASTER_MONSTER_LIST, "Enc2.bmp", parent),
      m_pDatabase(std::make_unique<CFileList>(CFileList::kEncounterTemplates)) {
    // These rectangles follow the buttons OnInitDialog places at heights 26, 59 and 92; move both
    // together.
    AddHelpRegion(999041, 290, 21, 429, 51);
    AddHelpRegion(999042, 290, 54, 429, 84);
    AddHelpRegion(999043, 290, 88, 429, 119);
    OnControlNotify(IDC_MASTER_LIST, LBN_SELCHANGE, [this] { OnSelChange(); });
    OnControlNotify(IDC_MASTER_LIST, LBN_DBLCLK, [this] { OnOK(); });
    OnCommandId(IDC_MASTER_RANDOM, [this] { OnRandom(); });
}

// Defined here because the header only forward-declares CFileList, and unique_ptr needs the full
// type to delete it.
CMasterMonsterListDlg::~CMasterMonsterListDlg() = default;

void CMasterMonsterListDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

void CMasterMonsterListDlg::DoDataExchange(CDataExchange* dx) {
    CBitmapDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MASTER_LIST, m_list);
}

BOOL CMasterMonsterListDlg::OnInitDialog() {
    CBitmapDialog::OnInitDialog();
    m_narratorButton.ShowWindow(SW_HIDE);
    encounters::CreateGem(*this, m_btnSelect, 291, 26, IDOK, "&S");
    encounters::CreateGem(*this, m_btnRandom, 291, 59, IDC_MASTER_RANDOM, "&R");
    encounters::CreateGem(*this, m_btnCancel, 291, 92, IDCANCEL, "");
    // MoveWindow takes pixels while the template uses dialog units, so this call decides the
    // list's real place and size.
    m_list.MoveWindow(18, 18, 256, 472);
    CWaitCursor wait;
    // A name reaches one record whichever of its lines is chosen: the new
    // encounter takes the installed template of that name, else the
    // database's, else the custom monster. So each name is listed once,
    // compared as the stores compare names, in the spelling of the record
    // it reaches.
    records::NameList listed;
    records::NameLookup lookup;
    const auto add = [&](const CString& name) {
        if (lookup.Find(listed, name.str()) >= 0)
            return;
        listed.Add(name.str());
        lookup.Added(listed);
        m_list.AddString(name);
    };
    {
        CFileList installed(CFileList::kInstalledTemplates);
        for (const CString& name : installed.GetNames())
            add(name);
    }
    // Exclusion applies to the database alone; an excluded name still appears if the installed or
    // custom store has it.
    for (const CString& name : m_pDatabase->GetNames())
        if (!IsExcluded(name))
            add(name);
    {
        CFileList custom(CFileList::kCustomMonsters);
        for (const CString& name : custom.GetNames())
            add(name);
    }
    // No line is selected yet; OnSelChange makes the button available.
    encounters::SetGemAvailable(m_btnSelect, false);
    return TRUE;
}

void CMasterMonsterListDlg::OnSelChange() {
    encounters::SetGemAvailable(m_btnSelect, true);
}

void CMasterMonsterListDlg::OnRandom() {
    const int count = m_list.GetCount();
    // Nothing to pick on an empty list.
    if (count == 0)
        return;
    m_list.SetCurSel(std::rand() % count);
    OnOK();
}

// Without a selection the dialog still closes with IDOK, and the empty name is the caller's only
// sign that nothing was picked.
void CMasterMonsterListDlg::OnOK() {
    const int selected = m_list.GetCurSel();
    if (selected >= 0)
        m_list.GetText(selected, m_strChosenName);
    else
        m_strChosenName.Empty();
    CBitmapDialog::OnOK();
}

void CMasterMonsterListDlg::OnRButtonDown(UINT flags, CPoint point) {
    OpenRegionHelp(this, m_helpRegions, point);
    CBitmapDialog::OnRButtonDown(flags, point);
}
