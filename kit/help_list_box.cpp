/*
 * Opens help, or an item's own description, for the line of a list box that is right-clicked.
 * OnRButtonDown picks one of two lookups: with m_pItems set, the line's text is matched against
 * the names of the catalogue items, otherwise against the table of rule terms. Both go by the text
 * shown, not by the line's index, and end in OpenHelp, except that an item whose id is -1 shows
 * its description in a small modal dialog. Helper functions replace the topic number or choose the
 * help file for certain names.
 */
#include "kit/help_list_box.h"

#include "kit/my_page.h"
#include "kit/wizard_sheet.h"
#include "platform/ui/app.h"
#include "platform/ui/help_engine.h"
#include "records/catalogue_item.h"

#include <algorithm>
#include <array>

namespace {

// Every term opens as a pop-up except the two whose topics are long rules.
constexpr RuleTerm kRuleTerms[] = {
    // Weapons.
    {"Arquebus", 253, 1},
    {"Awl pike", 289, 1},
    {"Bardiche", 290, 1},
    {"Bastard sword", 316, 1},
    {"Battle axe", 254, 1},
    {"Bec de corbin", 291, 1},
    {"Bill-guisarme", 292, 1},
    {"Blowgun", 255, 1},
    {"Broad sword", 317, 1},
    {"Club", 264, 1},
    {"Composite long bow", 261, 1},
    {"Composite short bow", 260, 1},
    {"Dagger or Dirk", 271, 1},
    {"Dart", 272, 1},
    {"Fauchard", 293, 1},
    {"Fauchard-fork", 294, 1},
    {"Footman's flail", 273, 1},
    {"Footman's mace", 274, 1},
    {"Footman's pick", 275, 1},
    {"Glaive", 295, 1},
    {"Glaive-guisarme", 296, 1},
    {"Guisarme", 353, 1},
    {"Guisarme-voulge", 298, 1},
    {"Halberd", 299, 1},
    {"Hand crossbow", 265, 1},
    {"Hand or throwing axe", 276, 1},
    {"Harpoon", 277, 1},
    {"Heavy crossbow", 269, 1},
    {"Hook fauchard", 300, 1},
    {"Horseman's flail", 278, 1},
    {"Horseman's mace", 279, 1},
    {"Horseman's pick", 280, 1},
    {"Javelin", 281, 1},
    {"Khopesh", 318, 1},
    {"Knife", 282, 1},
    {"Lance", 284, 1},
    {"Lasso", 715, 1},
    {"Light crossbow", 267, 1},
    {"Long bow", 259, 1},
    {"Long sword", 319, 1},
    {"Lucern hammer", 301, 1},
    {"Mancatcher", 287, 1},
    {"Military fork", 302, 1},
    {"Morning star", 288, 1},
    {"Partisan", 303, 1},
    {"Quarterstaff", 307, 1},
    {"Ranseur", 304, 1},
    {"Scimitar", 320, 1},
    {"Scourge", 308, 1},
    {"Short bow", 258, 1},
    {"Short sword", 321, 1},
    {"Sickle", 309, 1},
    {"Sling", 310, 1},
    {"Spear", 314, 1},
    {"Spetum", 305, 1},
    {"Staff sling", 315, 1},
    {"Trident", 323, 1},
    {"Two-handed sword", 322, 1},
    {"Voulge", 306, 1},
    {"Warhammer", 324, 1},
    {"Whip", 325, 1},
    {"Belaying pin", 339, 1},
    {"Bolas", 340, 1},
    {"Chain", 343, 1},
    {"Claymore", 328, 1},
    {"Cutlass", 329, 1},
    {"Drusus", 330, 1},
    {"Falchion", 331, 1},
    {"Gaff/Hook", 344, 1},
    {"Heavy horse lance", 283, 1},
    {"Light horse lance", 284, 1},
    {"Main-gauche", 347, 1},
    {"Medium horse lance", 286, 1},
    {"Net", 348, 1},
    {"Parrying dagger", 332, 1},
    {"Rapier", 333, 1},
    {"Sabre", 334, 1},
    {"Sap", 349, 1},
    {"Stiletto", 352, 1},
    // Non-weapon proficiencies.
    {"Agriculture", 650, 1},
    {"Animal Handling", 652, 1},
    {"Animal Training", 654, 1},
    {"Artistic Ability", 656, 1},
    {"Blacksmithing", 658, 1},
    {"Brewing", 661, 1},
    {"Carpentry", 662, 1},
    {"Cobbling", 664, 1},
    {"Cooking", 665, 1},
    {"Dancing", 666, 1},
    {"Direction Sense", 667, 1},
    {"Etiquette", 671, 1},
    {"Fire-Building", 672, 1},
    {"Fishing", 673, 1},
    {"Heraldry", 678, 1},
    {"Languages, Modern", 684, 1},
    {"Leatherworking", 685, 1},
    {"Mining", 687, 1},
    {"Pottery", 691, 1},
    {"Riding, Airborne", 695, 1},
    {"Riding, Land based", 696, 0},
    {"Rope Use", 697, 1},
    {"Seamanship", 699, 1},
    {"Seamstress/Tailor", 700, 1},
    {"Singing", 702, 1},
    {"Stonemasonry", 704, 1},
    {"Swimming", 706, 1},
    {"Weather Sense", 712, 1},
    {"Weaving", 713, 1},
    {"Ancient History", 651, 1},
    {"Animal Lore", 653, 1},
    {"Appraising", 655, 1},
    {"Astrology", 657, 1},
    {"Blind-Fighting", 659, 1},
    {"Charioteering", 663, 1},
    {"Disguise", 668, 1},
    {"Endurance", 669, 1},
    {"Engineering", 670, 1},
    {"Forgery", 674, 1},
    {"Gaming", 675, 1},
    {"Gem Cutting", 676, 1},
    {"Healing", 677, 1},
    {"Herbalism", 679, 1},
    {"Hunting", 680, 1},
    {"Juggling", 681, 1},
    {"Jumping", 682, 1},
    {"Languages, Ancient", 683, 1},
    {"Local History", 686, 1},
    {"Mountaineering", 688, 1},
    {"Musical Instrument", 689, 1},
    {"Navigation", 690, 1},
    {"Reading/Writing", 693, 1},
    {"Reading Lips", 692, 1},
    {"Religion", 694, 1},
    {"Running", 698, 1},
    {"Set Snares", 701, 1},
    {"Spellcraft", 703, 1},
    {"Survival", 705, 1},
    {"Tightrope Walking", 707, 1},
    {"Tracking", 708, 0},
    {"Tumbling", 709, 1},
    {"Ventriloquism", 710, 1},
    {"Weaponsmithing", 711, 1},
    // Secondary skills.
    {"Armorer", 714, 1},
    {"Bowyer/Fetcher", 660, 1},
    {"Bowyer", 660, 1},
    {"Fetcher", 660, 1},
    {"Farmer", 716, 1},
    {"Fisher", 673, 1},
    {"Forester", 717, 1},
    {"Gambler", 718, 1},
    {"Groom", 719, 1},
    {"Hunter", 680, 1},
    {"Jeweler", 999044, 1},
    {"Leather worker", 685, 1},
    {"Limner/Painter", 720, 1},
    {"Mason", 704, 1},
    {"Miner", 687, 1},
    {"Navigator", 690, 1},
    {"Sailor", 699, 1},
    {"Scribe", 721, 1},
    {"Shipwright", 722, 1},
    {"Tailor", 700, 1},
    {"Teamster", 723, 1},
    {"Trader/Barter", 724, 1},
    {"Trapper/Furrier", 725, 1},
    {"Weaponsmith", 711, 1},
    {"Woodworker/Carpenter", 662, 1},
    // Languages.
    {"Common", 726, 1},
    {"Dwarf", 727, 1},
    {"Elf", 728, 1},
    {"Gnome", 729, 1},
    {"Gnoll", 730, 1},
    {"Goblin", 731, 1},
    {"Halfling", 732, 1},
    {"Hobgoblin", 733, 1},
    {"Kobold", 734, 1},
    {"Orc", 735, 1},
    {"Regional", 736, 1},
};

// Armours of the player's catalogue that carry magic-item topics though
// their records are not marked magical.
constexpr const char* kMagicByName[] = {"Padded Armor of Blending",
                                        "Padded Armor of Missile Attraction",
                                        "Dwarven Plate Mail",
                                        "Sea Elf Scale Mail",
                                        "Coin Armor",
                                        "Gnomish Workman's Leather",
                                        "Drow Chain Mail"};

// Topics of magic items that open in PHELP.HLP instead of MAGIC.HLP. The list is tested after
// MagicTopic has had its chance to replace the id.
constexpr int kPlayersHelpIds[] = {605, 550, 538, 557, 569, 530, 514, 579, 400, 404, 349, 541};

// Works of art share one topic in the program's help file.
constexpr const char* kArtObjects[] = {"Figurine", "Crystal Bowl", "Decanter",    "Painting",
                                       "Statue",   "Tapestry",     "Wood Carving"};
constexpr int kArtTopic = 999202;

const char* const kMagicHelp = "MAGIC.HLP";
const char* const kPlayersHelp = "PHELP.HLP";

// A line's text without its first `skip` characters, cut to forty; empty
// when the text is not longer than `skip`.
CString NameAfter(const CString& text, int skip) {
    if (text.GetLength() <= skip)
        return CString();
    CString name = text.Mid(skip);
    // Blanks go before the cut so that they do not use up the forty characters, and again after it
    // in case the cut leaves one at the end, because the catalogue names are compared trimmed.
    name.TrimLeft();
    name = name.Left(40);
    name.TrimRight();
    return name;
}

template <std::size_t N> bool IsOneOf(const CString& name, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&name](const char* candidate) { return name == candidate; });
}

} // namespace

std::span<const RuleTerm> RuleTerms() {
    return kRuleTerms;
}

bool CHelpListBox::CountsAsMagic(const CString& name) {
    return IsOneOf(name, kMagicByName);
}

bool CHelpListBox::InPlayersHelp(int id) {
    return std::find(std::begin(kPlayersHelpIds), std::end(kPlayersHelpIds), id) !=
           std::end(kPlayersHelpIds);
}

// The record's id comes back unchanged unless the name is one of these. The spear is looked for
// anywhere in the name, so "Spear, Long +1" gets 385 too, while the other two must match whole.
// The caller deals with an id of -1 first, since a replacement here would hide it.
int CHelpListBox::MagicTopic(const CString& wholeName, int id) {
    if (wholeName == "Brooch of Number Numbing")
        id = 529;
    if (wholeName.Find("Spear, Long") >= 0)
        id = 385;
    if (wholeName == "Wand of Element Transmogrification")
        id = 517;
    return id;
}

int CHelpListBox::ProgramTopic(const CString& wholeName, int id) {
    if (IsOneOf(wholeName, kArtObjects))
        id = kArtTopic;
    // Only a record that carries 297 is moved, to the topic the rule table also gives for
    // "Guisarme".
    if (id == 297 && wholeName == "Guisarme")
        id = 353;
    return id;
}

void CHelpListBox::OnRButtonDown(UINT, CPoint point) {
    if (GetCount() <= 0)
        return;
    if (m_nOnPage)
        SkipPaletteRepaints();
    if (m_pItems)
        LookUpCatalogueItem(point);
    else
        LookUpRuleTerm(point);
}

void CHelpListBox::OnKeyUp(UINT key, UINT repeat, UINT flags) {
    CListBox::OnKeyUp(key, repeat, flags);
    if (key == VK_DELETE) {
        // The command is posted, not sent, so this handler returns before the parent acts on it
        // and perhaps changes the list.
        if (CWnd* parent = GetParent())
            parent->PostMessage(WM_COMMAND, ID_HELPLIST_DELETE, 0);
    }
}

void CHelpListBox::SkipPaletteRepaints() {
    // Nothing happens when the list's parent is not a CMyPage. If GetSheet gives null, the page's
    // parent window is tried, and the second flag is set only if that window is a CWizardSheet.
    auto* page = dynamic_cast<CMyPage*>(GetParent());
    if (!page)
        return;
    page->m_nPaletteSkip = 1;
    CWnd* sheet = page->GetSheet();
    if (!sheet)
        sheet = page->GetParent();
    if (auto* wizard = dynamic_cast<CWizardSheet*>(sheet))
        wizard->m_nPaletteSkip = 1;
}

void CHelpListBox::OpenHelp(const CString& file, UINT command, int topic) {
    // Files named without a folder are found in the installed folder, then
    // on the CD (the help engine's folders), so the current folder stays.
    const CString path = file.IsEmpty() ? vyx::ProgramHelpFilePath() : file;
    WinHelp(this, path, command, static_cast<DWORD_PTR>(topic));
}

// The click only supplies a text. That text, whole and without its first three or four characters,
// is compared with the item names in array order, and the first match ends the search, so the
// earlier of two items with one name wins.
void CHelpListBox::LookUpCatalogueItem(CPoint point) {
    // The line under the cursor; only lines that exist and that the item
    // array can stand for count.
    CString text = "NONE";
    const int lines = std::min(static_cast<int>(m_pItems->GetSize()), GetCount());
    for (int i = 0; i < lines; ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        // Only the height of the click counts, not how far across the line it is. On a miss the
        // search below runs on the word "NONE".
        if (rect.top < point.y && rect.bottom > point.y) {
            GetText(i, text);
            break;
        }
    }

    CString wholeName = text.Left(40);
    wholeName.Trim();
    // A line may begin with a count or mark of three or four characters.
    CString nameAfter4 = NameAfter(text, 4);
    const CString nameAfter3 = NameAfter(text, 3);
    // Dropping four characters of "Fire Shield" would leave "Shield".
    if (wholeName == "Fire Shield")
        nameAfter4 = "Fire Shield";

    for (CObject* object : *m_pItems) {
        // The cast is unchecked, so the array must hold nothing but CID objects; null entries are
        // passed over.
        const CID* item = static_cast<const CID*>(object);
        if (!item)
            continue;
        CString name = item->GetName();
        name.Trim();
        bool matched = false;

        // Empty remainders are left out, or a short line would match an item without a name. "12
        // Rope" finds "Rope" through either remainder, but "1  Rope" only through the one that
        // drops three characters, as dropping four leaves "ope".
        if ((!nameAfter4.IsEmpty() && nameAfter4 == name) ||
            (!nameAfter3.IsEmpty() && nameAfter3 == name)) {
            matched = true;
            const int id = item->m_nID;
            // An id of -1 stands for no help topic. It is tested before the magical mark, so a
            // magical item without a topic shows its description too.
            if (id == -1) {
                ShowDescription(*item);
                return;
            }
            if (item->m_nMagical) {
                OpenHelp(kMagicHelp, HELP_CONTEXT, id);
                return;
            }
            // With no help file set, the topic pops up from the program's own file; with one set,
            // the number opens as a full topic in that file.
            if (m_strHelpFile.IsEmpty())
                OpenHelp(CString(), HELP_CONTEXTPOPUP, id);
            else
                OpenHelp(m_strHelpFile, HELP_CONTEXT, id);
        }

        if (!wholeName.IsEmpty() && wholeName == name) {
            int id = item->m_nID;
            const bool magic = item->m_nMagical || CountsAsMagic(wholeName);
            if (id == -1) {
                ShowDescription(*item);
                return;
            }
            if (magic) {
                id = MagicTopic(wholeName, id);
                // The file is chosen by the id after replacement: "Brooch of Number Numbing"
                // becomes 529, which is not in kPlayersHelpIds, so MAGIC.HLP opens at 529.
                OpenHelp(InPlayersHelp(id) ? kPlayersHelp : kMagicHelp, HELP_CONTEXT, id);
                return;
            }
            if (m_strHelpFile.IsEmpty()) {
                // ProgramTopic's numbers belong to the program's own file. An ordinary "Tapestry"
                // therefore opens 999202 here, but keeps its record's number when another help
                // file is set.
                OpenHelp(CString(), HELP_CONTEXTPOPUP, ProgramTopic(wholeName, id));
            } else {
                OpenHelp(m_strHelpFile, HELP_CONTEXT, id);
            }
            return;
        }
        // An ordinary item matched by a remainder has opened its topic by now; going on could open
        // another for a later item of the same name.
        if (matched)
            return;
    }
}

// The text is put in lower case, stripped of what stands before the term and compared with whole
// table entries. A line with anything after the term, such as "Dart +1", opens nothing.
void CHelpListBox::LookUpRuleTerm(CPoint point) {
    CString text;
    bool found = false;
    for (int i = 0; i < GetCount() && !found; ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if (rect.PtInRect(point)) {
            GetText(i, text);
            found = true;
        }
    }
    if (!found)
        return;
    text.Trim();
    text.MakeLower();
    // Counts and blanks in front of the term ("2  long sword").
    int skip = 0;
    // No term in the table begins with a digit or a blank, so this cannot eat into one. A line of
    // digits alone becomes empty and is dropped below.
    while (skip < text.GetLength() &&
           ((text[skip] >= '0' && text[skip] <= '9') || text[skip] == ' '))
        ++skip;
    text = text.Mid(skip);
    // A language line such as "Speak Elf" is cut to "elf" and so finds topic 728.
    if (text.Left(6) == "speak " && text.GetLength() > 6)
        text = text.Mid(6);
    if (text.IsEmpty())
        return;
    for (const RuleTerm& row : kRuleTerms) {
        CString term = row.term;
        term.MakeLower();
        if (term == text) {
            OpenHelp(CString(), row.popup ? HELP_CONTEXTPOPUP : HELP_CONTEXT, row.topic);
            return;
        }
    }
}

void CHelpListBox::ShowDescription(const CID& item) {
    CDescriptionDlg dialog(AfxGetMainWnd());
    // The text has to be set before DoModal, because DoDataExchange copies it into the edit box as
    // the dialog opens.
    dialog.m_strText = item.GetDescription();
    dialog.DoModal();
}

// --- the description box ---

namespace {
// The constructor of this namespace-scope object registers the template, so the dialog makes no
// call for it; the id must be the one CDescriptionDlg passes to CDialog. The Close button carries
// IDOK, so the ordinary OK handling ends the dialog, and as the default button it also answers
// Enter.
vyx::DialogTemplateRegistrar
    descriptionTemplate({IDD_DESCRIPTION,
                         "Description",
                         0,
                         0,
                         240,
                         150,
                         WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                         "MS Sans Serif",
                         8,
                         {
                             {IDC_DESCRIPTION_TEXT, "EDIT", "", 7, 7, 226, 114,
                              WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                                  ES_MULTILINE | ES_AUTOVSCROLL | ES_READONLY},
                             {IDOK, "BUTTON", "&Close", 95, 128, 50, 14,
                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
                         }});
} // namespace

CDescriptionDlg::CDescriptionDlg(CWnd* parent) : CDialog(IDD_DESCRIPTION, parent) {}

void CDescriptionDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_DESCRIPTION_TEXT, m_strText);
    DDV_MaxChars(dx, m_strText, 10000);
}
