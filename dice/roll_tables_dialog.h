#pragma once
// "Roll Tables": the rollable tables of the two rulebooks in two lists.
// Choosing an entry (a double click, or a selection and Roll) runs that
// entry's roll procedure: it may ask a question first (a picker), then
// fills a result window with the table's request and runs it. The window
// rolls nothing itself; it keeps the pickers' answers for the procedures.

#include "dice/roll_requests.h"
#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"

constexpr UINT IDD_ROLL_TABLES = 254;
constexpr UINT IDC_PLAYER_TABLES = 1309;
constexpr UINT IDC_MASTER_TABLES = 1310;
constexpr UINT IDC_ROLL_TABLE = 1014;

// Shows a request's result in its kind's result window, modally; false for
// a treasure roll, which has no result window of its own.
bool RunRollResultWindow(const RollRequest& request);

class CRollTablesDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 13;

    explicit CRollTablesDlg(CWnd* pParent = nullptr);

    void DoDataExchange(CDataExchange* dx) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnCancel() override;
    void OnRButtonDown(UINT flags, CPoint point) override;

    // Empties both lists and fills them in the rulebooks' order.
    void FillTableLists();
    // The procedure of the selected entry of the player's (or the game
    // master's) list; nothing without a selection.
    void RollPlayerTable();
    void RollMasterTable();
    void OnRoll();

    // The roll procedures, one per entry.
    void RollPlayer10() { RunProcedure(RollList::Player, 0); }
    void RollPlayer11() { RunProcedure(RollList::Player, 1); }
    void RollPlayer16() { RunProcedure(RollList::Player, 2); }
    void RollPlayer19() { RunProcedure(RollList::Player, 3); }
    void RollPlayer31() { RunProcedure(RollList::Player, 4); }
    void RollPlayer36() { RunProcedure(RollList::Player, 5); }
    void RollPlayer43() { RunProcedure(RollList::Player, 6); }
    void RollPlayer58() { RunProcedure(RollList::Player, 7); }
    void RollPlayer61() { RunProcedure(RollList::Player, 8); }
    void RollMaster26() { RunProcedure(RollList::Master, 0); }
    void RollMaster43() { RunProcedure(RollList::Master, 1); }
    void RollMaster47() { RunProcedure(RollList::Master, 2); }
    void RollMaster54() { RunProcedure(RollList::Master, 3); }
    void RollMaster70() { RunProcedure(RollList::Master, 4); }
    void RollMaster79() { RunProcedure(RollList::Master, 5); }
    void RollMaster84() { RunProcedure(RollList::Master, 6); }
    void RollMaster85() { RunProcedure(RollList::Master, 7); }
    void RollMaster86() { RunProcedure(RollList::Master, 8); }
    void RollMaster87() { RunProcedure(RollList::Master, 9); }
    void RollMaster88() { RunProcedure(RollList::Master, 10); }
    void RollMaster89() { RunProcedure(RollList::Master, 11); }
    void RollMaster90() { RunProcedure(RollList::Master, 12); }
    void RollMaster91() { RunProcedure(RollList::Master, 13); }
    void RollMaster92() { RunProcedure(RollList::Master, 14); }
    void RollMaster93() { RunProcedure(RollList::Master, 15); }
    void RollMaster94() { RunProcedure(RollList::Master, 16); }
    void RollMaster95() { RunProcedure(RollList::Master, 17); }
    void RollMaster96() { RunProcedure(RollList::Master, 18); }
    void RollMaster97() { RunProcedure(RollList::Master, 19); }
    void RollMaster98() { RunProcedure(RollList::Master, 20); }
    void RollMaster99() { RunProcedure(RollList::Master, 21); }
    void RollMaster100() { RunProcedure(RollList::Master, 22); }
    void RollMaster101() { RunProcedure(RollList::Master, 23); }
    void RollMaster102() { RunProcedure(RollList::Master, 24); }
    void RollMaster103() { RunProcedure(RollList::Master, 25); }
    void RollMaster104() { RunProcedure(RollList::Master, 26); }
    void RollMaster105() { RunProcedure(RollList::Master, 27); }
    void RollMaster106() { RunProcedure(RollList::Master, 28); }
    void RollMaster107() { RunProcedure(RollList::Master, 29); }
    void RollMaster108() { RunProcedure(RollList::Master, 30); }
    void RollMaster109() { RunProcedure(RollList::Master, 31); }
    void RollMaster110() { RunProcedure(RollList::Master, 32); }
    void RollMaster111() { RunProcedure(RollList::Master, 33); }
    void RollMaster112() { RunProcedure(RollList::Master, 34); }
    void RollMaster113() { RunProcedure(RollList::Master, 35); }
    void RollMaster114() { RunProcedure(RollList::Master, 36); }
    void RollMaster115() { RunProcedure(RollList::Master, 37); }
    void RollMaster116() { RunProcedure(RollList::Master, 38); }
    void RollMaster117() { RunProcedure(RollList::Master, 39); }
    void RollMaster118() { RunProcedure(RollList::Master, 40); }

    CListBox m_playerList;
    CListBox m_masterList;
    CDibButton m_closeButton;
    CDibButton m_rollButton;
    // The pickers' answers: race (Dwarf, Elf, Gnome, Half-elf, Halfling,
    // Human), gender (Male, Female), class group (Warrior, Wizard, Rogue,
    // Priest), and the option chosen in every other picker.
    int m_nRace = 0;
    int m_nGender = 0;
    int m_nClassGroup = 0;
    int m_nChoice = 0;
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);

private:
    using Procedure = void (CRollTablesDlg::*)();
    static const std::vector<Procedure>& Procedures(RollList list);
    void RunSelected(RollList list, CListBox& box);
    void RunProcedure(RollList list, int index);
    // Asks the picker; false when it ended with Cancel.
    bool Ask(PickerKind picker);
    void ShowResult(const RollRequest& request);
};
