#pragma once
// CEncounterDlg: dialog 414 "Encounter", where the game master sees and
// edits one saved encounter before it is stored: its title, the monster
// entries with their weapons, the special monsters (leaders), the traps,
// the items, the NPCs, the treasure and the attached treasure bundle, with
// the total gold-piece value and XP.
//
// The caller owns the encounter and the saved-encounter store and stores
// the encounter after IDOK only. Entries, treasure, NPC names and the
// bundle change in the record at once; the title and the trap names only
// with OK. The totals are computed and shown, never read back.
//
// NPCs are loaded, generated, completed and saved through the main
// program's document (the main window's active view's): its character
// record is the one an attached NPC passes through. The outside dialogs
// (the NPC library, the NPC generator, the update sheet, the bundle list
// and the treasure view) are virtual, so tests put doubles there.

#include "kit/bitmap_dialog.h"
#include "kit/help_regions.h"
#include "platform/ui/controls.h"

#include <cstdint>
#include <memory>

class CEncounterServices;
class CFileList;
class CItem;
class CUsrEnc;
class CUsrLeader;
class CUsrMon;
class CVYXP1Doc;

// The controls of dialog 414.
constexpr UINT IDC_ENCDLG_NAME = 3127;
constexpr UINT IDC_ENCDLG_TOTAL_GOLD = 3133;
constexpr UINT IDC_ENCDLG_TOTAL_XP = 1353;
constexpr UINT IDC_ENCDLG_MONSTERS = 3136;
constexpr UINT IDC_ENCDLG_LEADERS = 3134;
constexpr UINT IDC_ENCDLG_TRAPS = 3137;
constexpr UINT IDC_ENCDLG_ITEMS = 3135;
constexpr UINT IDC_ENCDLG_NPCS = 1001;
constexpr UINT IDC_ENCDLG_ADD_MONSTER = 3144;
constexpr UINT IDC_ENCDLG_EDIT_MONSTER = 3145;
constexpr UINT IDC_ENCDLG_REMOVE_MONSTER = 3148;
constexpr UINT IDC_ENCDLG_ADD_LEADER = 3138;
constexpr UINT IDC_ENCDLG_EDIT_LEADER = 3139;
constexpr UINT IDC_ENCDLG_REMOVE_LEADER = 3140;
constexpr UINT IDC_ENCDLG_ADD_ITEM = 3141;
constexpr UINT IDC_ENCDLG_EDIT_ITEM = 3142;
constexpr UINT IDC_ENCDLG_REMOVE_ITEM = 3143;
constexpr UINT IDC_ENCDLG_ADD_NPC = 3149;
constexpr UINT IDC_ENCDLG_REMOVE_NPC = 3150;
constexpr UINT IDC_ENCDLG_TRAPS_BUTTON = 3146;
constexpr UINT IDC_ENCDLG_REMOVE_TRAP = 3147;
constexpr UINT IDC_ENCDLG_VIEW_TREASURE = 3192;
constexpr UINT IDC_ENCDLG_ROLL_TREASURE = 3208;
constexpr UINT IDC_ENCDLG_BUNDLE = 733;

class CEncounterDlg : public CBitmapDialog {
public:
    static constexpr int kHelpRegions = 25;
    static constexpr int kButtonCount = 18;
    static constexpr int kMaxTotalGold = 1000000000;
    static constexpr const char* kNpcCaption = "Thalondar - Create NonPlayer Character";
    static constexpr const char* kNameMissing =
        "A name is required for the encounter.  Please enter a name.";
    static constexpr const char* kNameMissingCaption = "Missing Required Field";
    static constexpr const char* kNameDuplicate =
        "This name has already been used for another encounter.  Please choose a new name.";
    static constexpr const char* kNameDuplicateCaption = "Duplicate Encounter Name";

    explicit CEncounterDlg(CWnd* parent = nullptr);
    ~CEncounterDlg() override;

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);

    // The monster, leader, item and trap commands.
    void OnAddMonster();
    void OnEditMonster();
    void OnRemoveMonster();
    void OnAddLeader();
    void OnEditLeader();
    void OnRemoveLeader();
    void OnAddItem();
    void OnEditItem();
    void OnRemoveItem();
    void OnTraps();
    void OnRemoveTrap();
    // The NPC, treasure and bundle commands.
    void OnAddNPC();
    void OnRemoveNPC();
    void OnViewTreasure();
    void OnRollNewTreasure();
    void OnBundle();

    void AddMonsterLine(CUsrMon* entry);
    void AddLeaderLine(CUsrLeader* leader);
    void AddItemLine(CItem* item);
    // Sets the total gold value (and the total XP to 0) and returns it.
    std::int64_t ComputeTotalGold();
    // Sets the total XP and shows every field again.
    void ComputeTotalXP();

    // The document NPCs pass through: the one set here, else the main
    // window's active view's.
    void SetMainDocument(CVYXP1Doc* document) { m_pDocument = document; }
    CVYXP1Doc* MainDocument() const;
    // Monster records for the lines and totals; tests may hand in their own.
    void SetServices(std::unique_ptr<CEncounterServices> services);
    CEncounterServices& Services();

    const CHelpRegions& HelpRegions() const { return m_helpRegions; }

    // Set by the caller before the dialog opens.
    CUsrEnc* m_pEncounter = nullptr;
    CFileList* m_pSavedStore = nullptr;

    CString m_strNameAtOpen;
    int m_nTreasureGold = 0;
    CString m_strTreasureText;
    CString m_strName;
    // Summed in 64 bits and shown whole.
    std::int64_t m_nTotalGold = 0;
    std::int64_t m_nTotalXp = 0;

    CListBox m_listMonsters;
    CListBox m_listLeaders;
    CListBox m_listTraps;
    CListBox m_listItems;
    CListBox m_listNpcs;

protected:
    // The outside dialogs of the NPC, treasure and bundle commands.
    // The NPC library (649) in NPC mode with its print button greyed: its
    // result, and the file it chose in `chosenPath`.
    virtual INT_PTR RunNpcLibrary(CString& chosenPath, CString& chosenEntry);
    // The NPC generator (299); FALSE when it was cancelled.
    virtual BOOL RunNpcGenerator(CVYXP1Doc& document);
    // The update sheet over the NPC; the file its Finish saved, else empty.
    virtual CString RunNpcSheet(CVYXP1Doc& document, const CString& openedPath,
                                const CString& openedEntry);
    // Opens a character file into the document; FALSE after the
    // framework's message when it cannot be read.
    virtual BOOL OpenCharacter(CVYXP1Doc& document, const CString& path);
    // The bundle list (697) starting at `name`; TRUE with the name it hands
    // back after OK, or after Cancel when the list deleted or renamed the
    // bundle it was given (empty, or the new name).
    virtual BOOL RunBundleList(CString& name);
    // The treasure view (427) of the encounter's treasure.
    virtual void ShowTreasure();

private:
    // The entry dialogs, each built on the stack without a parent.
    INT_PTR RunMonsterDialog(CUsrMon& entry, bool editing);
    INT_PTR RunLeaderDialog(CUsrLeader& leader, bool editing);
    INT_PTR RunItemDialog(CItem& item);
    // Reads the typed name, then shows every field from the dialog's values.
    void ShowFields();
    void Recompute();
    // The list's selected entry when the encounter still holds it.
    template <class Entry> Entry* SelectedEntry(CListBox& list, const CObArray& entries, int& line);
    // Runs the entry's dialog (`run(entry, editing)`) on a new entry; after
    // OK the entry gets its line and joins the encounter, else it is freed.
    template <class Entry, class Run>
    void AddNewEntry(CObArray& entries, std::unique_ptr<Entry> entry, Run run,
                     void (CEncounterDlg::*addLine)(Entry*));
    // Runs the entry's dialog on the selected entry; after OK its line is
    // made again at its sorted place. FALSE when nothing was selected.
    template <class Entry, class Run>
    bool EditSelectedEntry(CListBox& list, const CObArray& entries, Run run,
                           void (CEncounterDlg::*addLine)(Entry*));
    // Asks, then takes the list's selected entry out of the list and the
    // encounter and frees it; false when nothing was removed.
    template <class Entry>
    bool RemoveSelected(CListBox& list, CObArray& entries, const char* question,
                        CString (*describe)(const Entry&));
    bool AskToRemove(const char* question, const CString& what, const char* caption);
    // Attaches the record's NPC by name (the list gets its line).
    void AttachCurrentNpc(CVYXP1Doc& document);
    void RefillNpcList();
    int TextWidthIn(CListBox& list, const CString& text);

    CHelpRegions m_helpRegions = CHelpRegions::InPixels(kHelpRegions);
    CDibButton m_buttons[kButtonCount];
    std::unique_ptr<CEncounterServices> m_pServices;
    CVYXP1Doc* m_pDocument = nullptr;
};
