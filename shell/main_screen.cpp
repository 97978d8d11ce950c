/*
 * Builds, paints and runs the main screen, and passes its commands to their handlers. The
 * constructor opens the picture file and hooks up the commands; BuildMainScreen does the rest once
 * the title window is up, with the picture first because the frame size and the palette come from
 * it. Gems, Alt keys and posted commands meet in RunCommand, which applies the busy test and then
 * chooses the narration, the exit or OnToolCommand. Painting happens in the background erase, and
 * the picture, gem faces and palette belong to the view.
 */
#include "shell/main_screen.h"

#include "chargen/new_character.h"
#include "dice/dice_roll_dialog.h"
#include "dice/roll_tables_dialog.h"
#include "kit/kit_pictures.h"
#include "kit/window_palette.h"
#include "library/char_files_dlg.h"
#include "monsters/dialogs/monsters_dlg.h"
#include "platform/core/message_box.h"
#include "platform/core/profile.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/picture_resources.h"
#include "shell/main_frame.h"
#include "shell/runeval_app.h"
#include "shell/title_window.h"
#include "treasure/treasure_dlg.h"

#include <algorithm>

const CRuntimeClass CVYXP1View::runtimeClass =
    CRuntimeClass::Dynamic<CVYXP1View>("CVYXP1View", &CFormView::runtimeClass);

namespace {

constexpr const char* kUnsupportedNow =
    "This program is now running under an unsupported display resolution.\n\n"
    "A supported resolution is 800x600 or higher with 256 colors or more.\n\n"
    "This program's windows will probably not appear correct under the current resolution.\n\n"
    "Press Alt+F4 if you wish to exit from the main menu.";

// The main screen's template: none of its controls is shown; they lend the
// commands their ids.
DialogTemplate MainScreenTemplate() {
    DialogTemplate form;
    form.id = IDD_VYXP1_FORM;
    form.cx = 390;
    form.cy = 342;
    form.style = WS_CHILD;
    for (const auto& control : mainscreen::kTemplateControls) {
        DialogItem item;
        item.id = control.id;
        item.text = control.caption;
        item.cx = 10;
        item.cy = 10;
        switch (control.kind) {
        case mainscreen::TemplateControl::Button:
            item.className = "BUTTON";
            item.style = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON;
            break;
        case mainscreen::TemplateControl::GroupBox:
            item.className = "BUTTON";
            item.style = WS_CHILD | BS_GROUPBOX;
            break;
        case mainscreen::TemplateControl::Static:
            item.className = "STATIC";
            item.style = WS_CHILD | SS_LEFT;
            break;
        }
        form.items.push_back(item);
    }
    return form;
}

// Registered during static initialisation, so that the template is known by the time a view is
// made with IDD_VYXP1_FORM.
const vyx::DialogTemplateRegistrar registerMainScreen(MainScreenTemplate());

// Commands whose handlers are empty.
constexpr UINT kEmptyCommands[] = {IDC_INTRO, IDC_PLAYER_CHARACTERS_GROUP, IDC_BOOKS_ON_LINE_GROUP,
                                   IDC_DM_TOOL_KIT_GROUP};

} // namespace

// Centring halves the space left over on each axis. A 1024x768 desktop with 640x480 content gives
// (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144. The desktop's right and bottom serve as its
// width and height, so its origin must be (0, 0).
CPoint MainFramePosition(const CRect& desktop, CSize frameContent) {
    if (desktop.right <= 800)
        return CPoint(0, 0);
    return CPoint((desktop.right - frameContent.cx) / 2, (desktop.bottom - frameContent.cy) / 2);
}

CVYXP1View::CVYXP1View()
    : TSheetPrinting<CFormView>(m_sheet, IDD_VYXP1_FORM, true),
      m_helpRegions(static_cast<DWORD>(vyx::GetDialogBaseUnits())),
      m_narration(*this, &m_hBackground) {
    // This replaces the whole region object, so it has to come before the regions are added below;
    // anything added earlier would be lost.
    if (const CRunevalApp* app = GetRunevalApp())
        m_helpRegions = CHelpRegions(app->m_dialogBaseUnits);

    // Opened now, so that a missing picture is reported before the title
    // window shows; read when the main screen is built behind the title.
    const CString background = ResolveBitmapPath("Scroll.bmp");
    // Other programs may still read the picture while it is held open, but cannot write to it
    // before it is read. If the open fails, the program goes on without a background.
    if (!m_backgroundFile.Open(background, CFile::modeRead | CFile::shareDenyWrite))
        AfxMessageBox("Unable to load background image bitmap file: " + background, MB_OK);

    for (const auto& region : mainscreen::kHelpRegions)
        m_helpRegions.Add(region.topic, region.left, region.top, region.right, region.bottom);

    // The command id is captured by value, because the handler runs long after the loop variable
    // is gone. Going through RunCommand gives these messages the same busy test as the Alt keys.
    for (UINT command : mainscreen::kCommands)
        OnCommandId(command, [this, command] { RunCommand(command); });
    for (UINT command : kEmptyCommands)
        OnCommandId(command, [] {});
    OnMessage(WM_DISPLAYCHANGE, [this](WPARAM w, LPARAM l) { return OnDisplayChange(w, l); });
}

// The gem faces are shared by the whole row of gems and are freed here once. A screen that was
// never built leaves null pointers, and deleting a null palette does nothing.
CVYXP1View::~CVYXP1View() {
    delete m_pPalette;
    FreeDibHandle(&m_hBackground);
    FreeDibHandle(&m_hGemUp);
    FreeDibHandle(&m_hGemDown);
    FreeDibHandle(&m_hGemAlternate);
}

// The result is null when no document is attached or when it is of another class, so callers must
// test it.
CVYXP1Doc* CVYXP1View::GetDocument() const {
    return dynamic_cast<CVYXP1Doc*>(m_pDocument);
}

void CVYXP1View::OnInitialUpdate() {
    CFormView::OnInitialUpdate();
    // Built behind the title window once the title is on the screen, so that
    // the program's first window does not wait for the main screen.
    CTitleWnd::WhenOnScreen([this, alive = AliveToken()] {
        // The view may be destroyed before the title window is on the screen. The expired token
        // shows this, and the captured pointer is then left alone.
        if (!alive.expired())
            BuildMainScreen();
    });
}

// The order matters: the frame and the palette are made from the picture, BuildPalette remaps the
// gem faces, and CreateButtons hands the finished faces and palette to the gems.
void CVYXP1View::BuildMainScreen() {
    // Start-up ends with the main screen built.
    CWaitCursor wait;
    CreateTemplateControls();
    if (m_backgroundFile.IsOpen()) {
        m_hBackground = m_painter.ReadDIBFile(m_backgroundFile);
        m_backgroundFile.Close();
        // The narrator's steps count their heights from the picture's bottom row.
        if (m_hBackground)
            m_narration.Narration().Player().SetBackgroundHeight(PictureSize(m_hBackground).cy);
    }
    m_hGemUp = m_painter.LoadDIBResource(vyx::kGemUp);
    m_hGemDown = m_painter.LoadDIBResource(vyx::kGemDown);
    m_hGemAlternate = m_painter.LoadDIBResource(vyx::kGemAlternate);
    LayOutFrame(GetDesktopRect());
    BuildPalette();
    CreateButtons();
}

// Sizes the frame to the background picture and places it on the desktop.
// Without a picture the form keeps the size of its template.
void CVYXP1View::LayOutFrame(const CRect& desktop) {
    CSize content = m_hBackground ? PictureSize(m_hBackground)
                                  : vyx::DialogUnitsToPixels(CRect(0, 0, 390, 342)).Size();
    // The scroll sizes must be set before ResizeParentToFit, which fits the frame to them. FALSE
    // lets the frame grow as well as shrink.
    SetScrollSizes(MM_TEXT, content);
    CFrameWnd* frame = GetParentFrame();
    if (!frame)
        return;
    frame->RecalcLayout();
    ResizeParentToFit(FALSE);
    ResizeParentToFit(FALSE);

    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    const CPoint position = MainFramePosition(desktop, content);
    // SWP_NOSIZE makes the two zeros count for nothing, so the fitted size stays. The same call
    // shows the frame.
    frame->SetWindowPos(&CWnd::wndTop, position.x, position.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
}

// Replaces the palette with one made from the background picture. Without a picture, or when the
// palette cannot be made, the pointer stays null and the gem faces keep their own colours;
// RealizeOwnPalette then does nothing.
void CVYXP1View::BuildPalette() {
    delete m_pPalette;
    m_pPalette = nullptr;
    if (!m_hBackground)
        return;
    m_pPalette = new CPalette;
    if (!m_painter.CreateDIBPalette(m_hBackground, m_pPalette, FALSE)) {
        delete m_pPalette;
        m_pPalette = nullptr;
        return;
    }
    m_painter.MakeIdentityPalette(m_pPalette);
    // The faces are remapped after the identity step, because their pixels must refer to the
    // palette's final entries.
    for (HDIB face : {m_hGemUp, m_hGemDown, m_hGemAlternate})
        m_painter.RemapDIBToPalette(face, m_pPalette);
    if (IsWindowValid())
        RealizeOwnPalette();
}

void CVYXP1View::CreateButtons() {
    using namespace mainscreen;
    // The creation size is provisional. SizeToContent sets the real one from the loaded bitmaps,
    // so LoadBitmaps has to come first. The palette passed here may be null.
    for (int i = 0; i < kGemCount; ++i) {
        const GemPosition& gem = kGems[i];
        m_gems[i].Create(
            "CFastBtn", WS_VISIBLE | BS_OWNERDRAW,
            CRect(gem.x, gem.y, gem.x + kButtonCreateWidth, gem.y + kButtonCreateHeight), this,
            gem.command);
        m_gems[i].SetUpFace(m_hGemUp);
        m_gems[i].SetDownFace(m_hGemDown);
        m_gems[i].SetAltFace(m_hGemAlternate);
        m_gems[i].SetPalette(m_pPalette);
        m_gems[i].LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap);
        m_gems[i].SizeToContent();
    }
    m_exitButton.Create("CBtn", WS_VISIBLE | BS_OWNERDRAW,
                        CRect(kExitButton.x, kExitButton.y, kExitButton.x + kButtonCreateWidth,
                              kExitButton.y + kButtonCreateHeight),
                        this, kExitButton.command);
    m_exitButton.SetUpFace(vyx::kExitUp);
    m_exitButton.SetDownFace(vyx::kExitDown);
    m_exitButton.SetAltFace(vyx::kExitAlternate);
    m_exitButton.LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap);
    m_exitButton.SizeToContent();
    // The exit button is loaded and sized a second time, so its final size comes from its
    // alternate picture and not from the sizing bitmap.
    m_exitButton.LoadBitmaps(vyx::kExitAlternate, vyx::kExitAlternate);
    m_exitButton.SizeToContent();
}

// Loading a character into the record does not repaint the main screen.
void CVYXP1View::OnUpdate(CView*, LPARAM, CObject*) {}

void CVYXP1View::OnShowWindow(BOOL show, UINT status) {
    CFormView::OnShowWindow(show, status);
    if (!show)
        return;
    // The lookup gives null as long as the template's controls have not been created, hence the
    // test.
    if (CWnd* adventure = GetDlgItem(IDC_ADVENTURE_GENERATOR))
        adventure->EnableWindow(FALSE);
    // Posted rather than called, so the introduction command runs after the show message has been
    // handled. This happens each time the view is shown, not just at start-up.
    PostMessage(WM_COMMAND, IDC_INTRO_WIZARD, 0);
}

BOOL CVYXP1View::OnEraseBkgnd(CDC* dc) {
    // ShowCursor keeps a counter, so this call must be matched by the one at the end. A return
    // added between them would leave the pointer hidden.
    ShowCursor(FALSE);
    if (m_hBackground) {
        // The narration takes its turn before the picture is painted, so that what it composes is
        // part of this paint. Source and destination are the same rectangle, which puts the
        // picture on the screen at its own size.
        m_narration.ComposeBeforePaint();
        const CSize size = PictureSize(m_hBackground);
        CRect source(0, 0, size.cx, size.cy);
        CRect destination = source;
        m_painter.m_noStretch = 1;
        m_painter.PaintDIB(dc, &destination, m_hBackground, &source, m_pPalette);
    }
    ShowCursor(TRUE);
    // TRUE reports the background as erased, which keeps the default erase from painting over the
    // picture.
    return TRUE;
}

// Everything is painted with the background.
void CVYXP1View::OnDraw(CDC*) {}

void CVYXP1View::OnRButtonDown(UINT, CPoint point) {
    // Topic 0 stands for a point outside the help regions.
    const int topic = m_helpRegions.HitTest(point);
    if (topic == 0)
        return;
    // Set before the help opens, because the pop-up's palette messages use the count up.
    // OnQueryNewPalette takes it from 2 to 1 to 0 without a repaint, and the next call after that
    // repaints again.
    m_nHelpRepaintSkip = 2;
    WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP, static_cast<DWORD_PTR>(topic));
}

void CVYXP1View::OnSysKeyDown(UINT key, UINT repeat, UINT flags) {
    // System key messages also arrive without Alt, for instance for F10, so the flag is tested
    // first. The key goes on to the base class in either case, which keeps standard keys such as
    // Alt+F4 working.
    if (flags & KF_ALTDOWN) {
        if (const UINT command = mainscreen::AltKeyCommand(key))
            RunCommand(command);
    }
    CFormView::OnSysKeyDown(key, repeat, flags);
}

// The Alt keys are the screen's, also while a gem that was clicked holds
// the focus: the gem would take the key and do nothing with it.
BOOL CVYXP1View::PreTranslateMessage(MSG* msg) {
    if (msg->message == WM_SYSKEYDOWN && msg->hwnd != this && IsChild(msg->hwnd)) {
        // The message's packed value is split as the normal dispatch would do it: the repeat count
        // is the low word and the flags are the high word. With 0x20150001 the count is 1 and the
        // flags are 0x2015, which contain KF_ALTDOWN (0x2000).
        const auto bits = static_cast<DWORD>(msg->lParam);
        OnSysKeyDown(static_cast<UINT>(msg->wParam), LOWORD(bits), HIWORD(bits));
        // TRUE ends the handling here, so the gem does not get the key as well. Keys sent to the
        // view itself skip this branch and reach OnSysKeyDown in the usual way, so a command is
        // not run twice.
        return TRUE;
    }
    return CFormView::PreTranslateMessage(msg);
}

LRESULT CVYXP1View::OnDisplayChange(WPARAM, LPARAM size) {
    // The new size comes packed in one value, width in the low word and height in the high word:
    // 0x02580320 is 800 by 600. The frame is laid out again even when the warning was shown.
    const int width = LOWORD(static_cast<DWORD>(size));
    const int height = HIWORD(static_cast<DWORD>(size));
    if (width < 800)
        AfxMessageBox(kUnsupportedNow, MB_OK);
    LayOutFrame(CRect(0, 0, width, height));
    return 0;
}

void CVYXP1View::RealizeOwnPalette() {
    if (m_hBackground && m_pPalette)
        RealizeWindowPalette(this, m_pPalette);
}

// Realises the palette on each call but skips the repaint while the help count is above zero. The
// count stops at 0, so ordinary calls repaint. Focus changes and other windows' palette changes
// also come through here and use up the count.
BOOL CVYXP1View::OnQueryNewPalette() {
    RealizeOwnPalette();
    // A help pop-up causes two realisations that need no full repaint.
    if (m_nHelpRepaintSkip == 0)
        Invalidate(TRUE);
    m_nHelpRepaintSkip = std::max(0, m_nHelpRepaintSkip - 1);
    return TRUE;
}

void CVYXP1View::OnPaletteChanged(CWnd* focusWindow) {
    // The view's own realisation also raises this message. Answering it would realise and repaint
    // again without end, so changes from the view and its children are passed over.
    if (focusWindow != this && !IsChild(focusWindow))
        OnQueryNewPalette();
}

// The view keeps the keyboard focus itself; it only realises its palette.
void CVYXP1View::OnSetFocus(CWnd*) {
    OnQueryNewPalette();
}

void CVYXP1View::OnTimer(UINT_PTR id) {
    // The narration has a timer id of its own; other timers go to the base class.
    if (id == CNarrationPlayer::kTimerId)
        m_narration.OnTimer();
    else
        CFormView::OnTimer(id);
}

// The busy test comes before the choice of handler, so the handlers need no test of their own.
// False means the command was refused; an id that no handler knows still gives true, because
// OnToolCommand ignores it quietly.
bool CVYXP1View::RunCommand(UINT command) {
    if (IsBusy() && !mainscreen::RunsWhileBusy(command))
        return false;
    switch (command) {
    case IDC_EXIT_BUTTON:
        OnExitButton();
        break;
    case IDC_WIZARD_BUTTON:
        m_narration.OnNarratorButton();
        break;
    case IDC_INTRO_WIZARD:
        m_narration.OnIntroduction();
        break;
    default:
        OnToolCommand(command);
    }
    return true;
}

void CVYXP1View::OnToolCommand(UINT command) {
    switch (command) {
    case IDC_GENERATE_NEW_CHARACTER:
        OnGenerateNewCharacter();
        break;
    case IDC_UPDATE_EXISTING_CHARACTER:
        OnUpdateExistingCharacter();
        break;
    case IDC_ENTER_EXISTING_CHARACTER:
        OnEnterExistingCharacter();
        break;
    case IDC_VIEW_MOVIE:
        OnViewMovie();
        break;
    case IDC_KEY_TOPICS:
        OnKeyTopics();
        break;
    case IDC_PLAYER_BOOK:
        OnPlayerBook();
        break;
    case IDC_GAME_MASTER_BOOK:
        OnGameMasterBook();
        break;
    case IDC_MONSTER_BOOK:
        OnMonsterBook();
        break;
    case IDC_ARMS_BOOK:
        OnArmsBook();
        break;
    case IDC_TOME_BOOK:
        OnTomeBook();
        break;
    case IDC_INSTRUCTIONS:
        OnInstructions();
        break;
    case IDC_VIRIVARO:
        OnVirivaro();
        break;
    case IDC_TREASURE_GENERATORS:
        OnTreasureGenerators();
        break;
    case IDC_MONSTER_GENERATOR:
        OnMonsterGenerator();
        break;
    case IDC_NPC_CHARACTERS:
        OnNpcCharacters();
        break;
    case IDC_ENCOUNTER_GENERATOR:
        OnEncounterGenerator();
        break;
    case IDC_MAP_EDITOR:
        OnMapEditor();
        break;
    case IDC_ADVENTURE_GENERATOR:
        OnAdventureGenerator();
        break;
    case IDC_DICE_ROLLS:
        OnDiceRolls();
        break;
    case IDC_TABLE_ROLLS:
        OnTableRolls();
        break;
    case IDC_TREASURE_BUNDLES:
        OnTreasureBundles();
        break;
    case IDC_ENCOUNTER_DATABASE:
        OnEncounterDatabase();
        break;
    case IDC_MONSTER_DATABASE:
        OnMonsterDatabase();
        break;
    case IDC_SYNCH_TEMPLATES:
        OnSynchTemplates();
        break;
    case IDC_CONVERT_ASCII_CID:
        OnConvertAsciiCid();
        break;
    case IDC_EDIT_CID_FILES:
        OnEditCidFiles();
        break;
    case IDC_KITS:
        OnKits();
        break;
    case IDC_SCRIPT_WRITER:
        OnScriptWriter();
        break;
    default:
        break;
    }
}

void CVYXP1View::OnGenerateNewCharacter() {
    // The document is checked before the record is cleared, so without one the character in memory
    // is kept.
    CVYXP1Doc* document = GetDocument();
    if (!document)
        return;
    {
        // The inner block ends the wait cursor before the new character sheet opens.
        CWaitCursor wait;
        m_charRecord.Clear();
    }
    RunNewCharacterSheet(*document);
    Invalidate();
}

void CVYXP1View::OnExitButton() {
    // The exit is posted to the frame, so this handler and the button click behind it finish
    // before the program starts to close and the view is destroyed.
    if (CWnd* parent = GetParent())
        parent->PostMessage(WM_COMMAND, ID_APP_EXIT, 0);
}

// --- the character sheet ---

void CVYXP1View::PrintCharacterFile(const CString& path) {
    // A file that cannot be read prints nothing: the record would be stale.
    if (!LoadCharacterFile(path))
        return;
    // The flag is read anew for each print, so a change made through the frame's system menu
    // applies to the next one. A missing entry counts as "0" and gives the preview.
    if (CProfile("Runeval").GetProfileString("Flags", "DisablePrintPreview", "0") == "1")
        OnFilePrint();
    else
        OnFilePrintPreview();
}
