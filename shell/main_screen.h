#pragma once
// CVYXP1View: the main screen, the program's only view. It paints the
// parchment "Scroll.bmp" and sets a gem button before each topic the
// picture names; a gem or Alt with the topic's letter runs the topic's
// command, and a right click on a topic opens its help pop-up. The view
// also holds the program's one character record, which the wizards fill
// and the character document saves and loads.

#include "kit/help_regions.h"
#include "platform/ui/dib.h"
#include "platform/ui/frame.h"
#include "platform/ui/picture_buttons.h"
#include "records/char_document.h"
#include "records/char_record.h"
#include "sheet/character_sheet.h"
#include "sheet/sheet_print_view.h"
#include "shell/main_screen_layout.h"
#include "shell/main_screen_narration.h"

#include <array>
#include <memory>

// Where the frame goes on a desktop: centred, or at the origin on a desktop
// 800 pixels wide or less.
CPoint MainFramePosition(const CRect& desktop, CSize frameContent);

class CVYXP1View : public TSheetPrinting<CFormView>, public ICharacterHost {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kGemCount = static_cast<int>(std::size(mainscreen::kGems));

    CVYXP1View();
    ~CVYXP1View() override;

    CVYXP1Doc* GetDocument() const;
    CCharRecord& GetCharRecord() override { return m_charRecord; }
    CClassGroupFlags& GetClassGroupFlags() override { return m_classGroups; }

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnShowWindow(BOOL show, UINT status) override;
    BOOL OnEraseBkgnd(CDC* dc) override;
    void OnDraw(CDC* dc) override;
    void OnRButtonDown(UINT flags, CPoint point) override;
    void OnSysKeyDown(UINT key, UINT repeat, UINT flags) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT OnDisplayChange(WPARAM bitsPerPixel, LPARAM size);
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWindow) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnTimer(UINT_PTR id) override;

    // Runs a command of the main screen as its gem or Alt key does: nothing
    // while the main screen narrates, except the movie and the narration's
    // own commands. True when the command ran.
    bool RunCommand(UINT command);
    void OnExitButton();

    // The character sheet: the print overrides (TSheetPrinting) hand the job
    // to the sheet printer, which prints a copy of the character record.
    CCharacterSheet& Sheet() { return m_sheet; }
    // Loads a character or NPC file into the record and prints its sheet:
    // directly when Flags/DisablePrintPreview is "1", else in print preview.
    // A file that fails to load prints nothing.
    void PrintCharacterFile(const CString& path);
    // The sheet printer's armour adjustments of its thief-skill values.
    void RemoveNoArmorBonus() { m_sheet.RemoveNoArmorBonus(); }
    void ApplyElvenChainPenalty() { m_sheet.ApplyElvenChainPenalty(); }
    void ApplyLeatherPenalty() { m_sheet.ApplyLeatherPenalty(); }
    void ApplyMailPenalty() { m_sheet.ApplyMailPenalty(); }

    // The busy flag: set while the main screen narrates.
    BOOL IsBusy() const { return m_narration.IsNarrating(); }
    CMainScreenNarration& Narration() { return m_narration; }
    // Palette realisations still to pass without a full repaint.
    int m_nHelpRepaintSkip = 0;

    HDIB GetBackground() const { return m_hBackground; }
    CPalette* GetPalette() const { return m_pPalette; }
    const CHelpRegions& GetHelpRegions() const { return m_helpRegions; }
    CWnd* GetGem(int index) { return &m_gems[index]; }
    CWnd* GetExitButton() { return &m_exitButton; }

    // The command handlers of the main screen. RunCommand has
    // tested the busy flag before any of them runs.
    void OnGenerateNewCharacter();
    void OnUpdateExistingCharacter();
    void OnEnterExistingCharacter();
    void OnViewMovie();
    void OnKeyTopics();
    void OnPlayerBook();
    void OnGameMasterBook();
    void OnMonsterBook();
    void OnArmsBook();
    void OnTomeBook();
    void OnInstructions();
    void OnVirivaro();
    void OnTreasureGenerators();
    void OnMonsterGenerator();
    void OnNpcCharacters();
    void OnEncounterGenerator();
    void OnMapEditor();
    void OnAdventureGenerator();
    void OnDiceRolls();
    void OnTableRolls();
    void OnTreasureBundles();
    void OnEncounterDatabase();
    void OnMonsterDatabase();
    void OnSynchTemplates();
    void OnConvertAsciiCid();
    void OnEditCidFiles();
    void OnKits();
    void OnScriptWriter();

    // Books on-line: asks for the form and opens the book of
    // that stem ("Valdricon", "Ostrelan", "Monster", "Arms", "Tome").
    void OpenBookOnLine(const CString& stem);
    // The movie: TRUE when video may be played now.
    BOOL CheckVideoPlayback();

protected:
    // The tools that the commands open come with their subsystems; a command
    // that passed the busy test arrives here and goes to its handler.
    virtual void OnToolCommand(UINT command);
    // The update wizard over the record, with its caption, NPC flag (Finish
    // saves into the NPC library when it is set) and the library file the
    // record was read from; the result is the file Finish wrote.
    virtual CString RunUpdateSheet(const CString& caption, BOOL npc, const CString& openedPath,
                                   const CString& openedEntry);
    // The NPC generator over the record: TRUE when it generated one.
    virtual BOOL RunNPCGenerator();
    // A tool whose subsystem is not part of this version: one box that says so.
    virtual void ShowPendingTool(const char* tool);

private:
    // Loads a character or NPC file into the record through the document;
    // FALSE (after the document's message) when it cannot be read.
    BOOL LoadCharacterFile(const CString& path);
    // Keyii.HLP or INSTRUCT.HLP, looked for as the books are.
    void OpenHelpFileOnLine(const CString& name);
    // The template's controls, the background picture and the gem faces,
    // the frame's size and place, the palette and the buttons.
    void BuildMainScreen();
    void LayOutFrame(const CRect& desktop);
    void BuildPalette();
    void CreateButtons();
    void RealizeOwnPalette();

    CCharRecord m_charRecord;
    CClassGroupFlags m_classGroups;
    CCharacterSheet m_sheet{m_charRecord, m_classGroups};
    CDibPainter m_painter;
    CPalette* m_pPalette = nullptr;
    // "Scroll.bmp", open from the view's making until the main screen is built.
    CFile m_backgroundFile;
    HDIB m_hBackground = nullptr;
    HDIB m_hGemUp = nullptr;
    HDIB m_hGemDown = nullptr;
    HDIB m_hGemAlternate = nullptr;
    CFastBtn m_gems[kGemCount];
    CDibButton m_exitButton;
    CHelpRegions m_helpRegions;
    CMainScreenNarration m_narration;
};
