#pragma once
// CCharFilesDlg: dialog 649, the library of saved characters (data store
// kind 11) or of saved non-player characters (kind 14). It lists each
// entry's name, race and class and lets the user take one for editing or
// printing, delete it, export it to a character file, import such a file as
// a new entry, print several NPCs at once, or ask for a new NPC. The caller
// reads the result code and the selected path and does the rest.
//
// The dialog reads and writes characters only through the main document
// (the active view's), whose open loads the main view's character record:
// after the dialog has shown, that record holds the last character opened.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "kit/help_regions.h"
#include "kit/narration_window.h"
#include "kit/store_lines.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dib.h"
#include "platform/ui/picture_buttons.h"

#include <memory>

class CCharRecord;
class CFileList;
class CVYXP1Doc;

constexpr UINT IDD_CHAR_FILES = 649;
constexpr int IDC_CHAR_LIST = 3292;
constexpr UINT IDC_CHAR_SELECT = 721;
constexpr UINT IDC_CHAR_DELETE = 722;
constexpr UINT IDC_CHAR_EXPORT = 723;
constexpr UINT IDC_CHAR_IMPORT = 724;
constexpr UINT IDC_CHAR_OPEN = 725;
constexpr UINT IDC_CHAR_PRINT_SHEET = 726;
constexpr UINT IDC_CHAR_NARRATION = 727;
constexpr UINT IDC_CHAR_NEW_NPC = 728;
constexpr UINT IDC_CHAR_PRINT_NPCS = 729;

// The result codes besides the framework's OK (1) and Cancel (2).
inline constexpr int kCharFilesSelected = 0;
inline constexpr int kCharFilesPrintSheet = 10;
inline constexpr int kCharFilesOpened = 11;
inline constexpr int kCharFilesNewNPC = 12;

// The mode of the NPC library; any other mode is the character library.
inline constexpr int kCharFilesNPCMode = 2;

class CCharFilesDlg : public CDialog {
public:
    CCharFilesDlg(int mode, CWnd* parent);
    ~CCharFilesDlg() override;

    CString GetSelectedPath() const { return m_strSelectedPath; }
    // The entry Open read the character from (its display name).
    CString GetSelectedName() const { return m_strSelectedName; }

    // Commands.
    void OnSelect();
    void OnDelete();
    void OnExport();
    void OnImport();
    void OnOpenEntry();
    void OnPrintSheet();
    void ToggleNarration();
    void OnNewNPC();
    void OnPrintNPCs();
    void OnSelChangeList();

    // The carried custom items and spells of a character join the local
    // files, with the name dialogs asking where names clash. FALSE when one
    // could not be written (said once; nothing written after it).
    bool ImportCarriedData(CCharRecord& record);
    void ImportCustomItems(CObArray& items, int category, int secondCategory);
    void ImportCustomMagicItems(CObArray& items);
    void ImportCustomWizardSpells(const CObArray& spellBooks);
    void ImportCustomPriestSpells(const CObArray& spells);

    // Windows.
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL DestroyWindow() override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnTimer(UINT_PTR id) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnPaletteChanged(CWnd* focusWindow) override;
    BOOL OnQueryNewPalette() override;
    BOOL OnNcActivate(BOOL active) override;

    BOOL CreateDibButton(CDibButton& button, int x, int y, UINT id, UINT upFace, UINT downFace,
                         UINT alternateFace);
    // The list line of an entry: name, race and class in columns.
    CString FormatLine(const records::ListedEntry& entry);
    void AddHelpRegion(int topic, int left, int top, int right, int bottom);
    void CreateBackgroundPalette();
    void RealizeBackgroundPalette();
    void DrawNarratorSprite();

    // The document the dialog opens and saves characters through: the main
    // frame's active view's, unless one is set here.
    CVYXP1Doc* GetMainDocument() const;
    void SetMainDocument(CVYXP1Doc* document) { m_pDocument = document; }

    int m_nNPC = 0;
    int m_nPrintDisabled = 0;
    CString m_strSelectedPath;
    CString m_strSelectedName;
    int m_nSkipActivationRepaint = 1;
    CListBox m_list;
    std::unique_ptr<CFileList> m_pStore;
    HDIB m_hBackground = nullptr;
    CPalette* m_pBackgroundPalette = nullptr;
    CDibPainter m_backgroundPainter;
    CDibButton m_buttons[9]; // 721 to 729
    CHelpRegions m_helpRegions = CHelpRegions::InPixels(13);
    CWindowNarration m_narration;

    // The size the dialog takes without its picture.
    static constexpr int kPictureWidth = 791;
    static constexpr int kPictureHeight = 542;

private:
    CDibButton& Button(UINT id) { return m_buttons[id - IDC_CHAR_SELECT]; }
    // The current line's entry: the caret line while it is selected; null
    // when no line is, or the line shows no entry.
    const records::ListedEntry* CurrentEntry() const;
    // The current line's entry, or null after telling the user to choose one.
    const records::ListedEntry* RequireCurrentEntry();
    // The current line's data file while its entry is listed; empty (the
    // list filled again after saying so, or the user told to choose a line)
    // when it is not.
    CString CurrentListedPath();
    // Fills the list again from the store.
    void FillList();
    // The commands on a line wait for one: on the current line (Print
    // Sheet not while printing is disabled), Print NPCs on the selected
    // lines.
    void EnableLineCommands();
    void BuildNarrationList();
    void FreePictures();

    CVYXP1Doc* m_pDocument = nullptr;
    CStoreLines m_lines{m_list,
                        [this](const records::ListedEntry& entry) { return FormatLine(entry); }};
    CDibPainter m_framePainter;
    CPalette m_narratorPalette;
    HDIB m_hNarratorSample = nullptr;
};
