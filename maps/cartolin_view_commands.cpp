// The editing view's commands: Undo, Auto Fill, encounter labels, map
// links, the level, grid and section boxes, the tool commands, zoom, pen
// colours, Map Info, Map Tools, Help, the focus and the check marks.

#include "maps/auto_fill.h"
#include "maps/cartolin_doc.h"
#include "maps/cartolin_view.h"
#include "maps/child_frame.h"
#include "maps/dib_support.h"
#include "maps/main_frame.h"
#include "maps/map_dialogs.h"
#include "maps/map_folders.h"
#include "maps/tile_catalogue.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/same_file.h"
#include "platform/ui/app.h"
#include "platform/ui/focus_cause.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/qt_services.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns menu, box and mouse commands into changes of the view's tool state or of the document's
// current object list, m_pCurList. Where the map changes, the list is brought up to date first and
// the off-screen picture redrawn from it, wholly by RenderSection or in part by RenderRect; a new
// encounter label is simply drawn on top. The tool commands set m_nTool and m_nCursor and leave
// the work to a later click. List order matters: Undo takes objects from the tail. The three-slot
// tile history belongs to one list, so ForgetHistory runs when that list is refilled or left for
// another section.
struct PenColour {
    UINT command;
    COLORREF colour;
};
// A COLORREF is laid out as 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 blue. The command ids are
// not in sequence, which is why OnPenColor searches the table instead of indexing it.
constexpr PenColour kPenColours[] = {{33025, 0x000000}, {33026, 0x0000FF}, {33027, 0x00FFC8},
                                     {33028, 0x00FF00}, {33029, 0x009600}, {33030, 0xFF0000},
                                     {33031, 0x960000}, {33036, 0x960096}, {33035, 0xFF00FF},
                                     {33032, 0xC0C0C0}, {33033, 0x808080}, {33038, 0xFFFFFF}};

// Whether a link takes a step up: only a ".." of its own does,
// "Wald..Nord.map" is a name like any other.
bool LinkStepsUp(std::string_view link) {
    // With no separator left, find_first_of gives npos, which min turns into the link's size; from
    // then becomes size + 1 and ends the loop. "Alt\..\Nord.map" yields "Alt", then "..", and
    // stops there with true.
    for (std::size_t from = 0; from <= link.size();) {
        const std::size_t end = std::min(link.find_first_of("\\/", from), link.size());
        if (link.substr(from, end - from) == "..")
            return true;
        from = end + 1;
    }
    return false;
}

// `path` with its "." and ".." names taken away, each ".." with the name
// before it, as the original system took them; the names that stay keep
// the separator before each. Nothing when a ".." has no name before it.
std::optional<CString> WithStepsTaken(const CString& path) {
    struct Name {
        char separator; // the one before it; none at the start
        std::string text;
    };
    // Works as a stack: a name is pushed, a ".." pops the one before it.
    // "C:\Map\Saved\..\Nord.map" holds C:, Map and Saved, drops Saved, then takes Nord.map and
    // comes out as "C:\Map\Nord.map".
    std::vector<Name> kept;
    const std::string& text = path.str();
    char separator = 0;
    // The index runs one past the last character, so that the end of the text closes the last name
    // just as a separator would.
    for (std::size_t from = 0, at = 0; at <= text.size(); ++at) {
        if (at < text.size() && text[at] != '\\' && text[at] != '/')
            continue;
        const std::string name = text.substr(from, at - from);
        if (name == "..") {
            if (kept.empty())
                return std::nullopt;
            kept.pop_back();
        } else if (!name.empty() && name != ".") {
            // An empty name, from a leading or doubled separator, is not kept; the separator
            // stored is the last one met before the name.
            kept.push_back({separator, name});
        }
        if (at < text.size())
            separator = text[at];
        from = at + 1;
    }
    std::string out;
    for (const Name& name : kept) {
        if (name.separator)
            out += name.separator;
        out += name.text;
    }
    return CString(std::move(out));
}

// Whether `path`, which holds no "..", lies in `folder` or below it.
bool LiesIn(CString path, const CString& folder) {
    // The walk starts at the parent, so a path that is the folder itself does not count as lying
    // in it. It goes by the names in the path alone, so a remaining ".." would make it test
    // folders the path does not really pass through.
    for (path = vyx::ParentFolder(path); !path.IsEmpty(); path = vyx::ParentFolder(path))
        if (vyx::SameFile(path, folder))
            return true;
    return false;
}

} // namespace

// Counts in base 26 without a zero digit: index 0 of the letters is Z, standing for a remainder of
// 0, and one is then borrowed from the first letter. 28 gives q = 1, r = 2, "AB"; 52 gives q = 2,
// r = 0, so q drops to 1 and the code is "AZ"; 676 gives q = 26, r = 0, hence "YZ".
CString CCartolinView::LabelCode(int number) {
    static const char* const kLetters = "ZABCDEFGHIJKLMNOPQRSTUVWXYZ";
    auto letter = [](int i) { return CString(kLetters[i], 1); };
    if (number >= 1 && number <= 26)
        return letter(number);
    if (number >= 27 && number <= 676) {
        int q = number / 26;
        const int r = number % 26;
        if (r == 0)
            --q;
        return letter(q) + letter(r);
    }
    return CString();
}

// Takes back the object at the tail of the list. A tile is not removed from the map but given back
// its earlier file, preload index and code from slot 0 of the history; any other object is
// deleted.
void CCartolinView::OnUndo() {
    CCartolinDoc* document = GetDocument();
    if (m_nUndoCount == 0 || !document || !document->m_pCurList || document->m_pCurList->IsEmpty())
        return;
    CObList& list = *document->m_pCurList;
    CObject* last = list.RemoveTail();
    // Taken now, because a non-tile object is gone by the time its area is redrawn.
    CRect area = ObjectArea(last);
    if (static_cast<CMapObject*>(last)->m_nType == kTypeTile) {
        auto* tile = static_cast<CPic*>(last);
        tile->m_strFile = m_strUndoFile[0];
        tile->m_nPreloadIndex = m_nUndoPreload[0];
        tile->m_bPreloaded = m_bUndoPreloaded[0];
        tile->m_cCode = m_cUndoCode[0];
        // The document's grid code has to follow the tile's own, or the two would disagree about
        // the cell; the range test keeps a tile with a cell number outside the grid from writing
        // past the array.
        if (tile->m_nCell >= 0 && tile->m_nCell < CCartolinDoc::kCells)
            document->m_acGrid[tile->m_nCell] = m_cUndoCode[0];
        const CString folder =
            tile->m_bCustom ? CString(m_strInstallDir + "\\Map\\CusIcons\\") : m_strIconsDir;
        // The earlier handle is overwritten without being freed, since the pictures belong to the
        // document and other cells may show the same one.
        tile->m_hDIB = MapPicture(MapPicturePath(folder, tile->m_strFile));
        // Slot 0 is the newest placement, so the older two move down one slot and the last is
        // emptied, ready for the next Undo.
        for (int i = 0; i < 2; ++i) {
            m_strUndoFile[i] = m_strUndoFile[i + 1];
            m_nUndoPreload[i] = m_nUndoPreload[i + 1];
            m_bUndoPreloaded[i] = m_bUndoPreloaded[i + 1];
            m_cUndoCode[i] = m_cUndoCode[i + 1];
        }
        m_strUndoFile[2] = "";
        m_nUndoPreload[2] = 0;
        m_bUndoPreloaded[2] = 0;
        m_cUndoCode[2] = '.';
        // Back at the head, the tile lies beneath the later objects and is not what the next Undo
        // finds at the tail.
        list.AddHead(tile);
        area = tile->m_rect;
    } else {
        delete last;
    }
    area.InflateRect(2, 2);
    RenderRect(area);
    // The count is still the old one here: 1 means this was the last step, so the frame's Undo is
    // switched off.
    if (m_nUndoCount == 1)
        if (CMainFrame* frame = MainFrame())
            frame->m_bUndo = 0;
    --m_nUndoCount;
}

// Resets the count, the three slots and the owning list together, as OnUndo trusts the slots
// whenever it meets a tile at the tail. With m_pHistoryList null, SwitchSection sees no foreign
// history to drop.
void CCartolinView::ForgetHistory() {
    m_nUndoCount = 0;
    for (int i = 0; i < 3; ++i) {
        m_strUndoFile[i] = "";
        m_nUndoPreload[i] = 0;
        m_bUndoPreloaded[i] = 0;
        m_cUndoCode[i] = '.';
    }
    m_rectLastTile = CRect(0, 0, 0, 0);
    m_pHistoryList = nullptr;
    if (CMainFrame* frame = MainFrame())
        frame->m_bUndo = 0;
}

void CCartolinView::OnAutoFill() {
    CCartolinDoc* document = GetDocument();
    if (!document)
        return;
    m_nNextLabel = 1;
    // The fill is worked out in an object of its own, and the document is touched only after the
    // user has answered Yes.
    CAutoFill fill(m_autoFillDraw);
    if (m_nLevel == 1)
        fill.FillCity();
    else
        fill.FillTerrain();
    if (AfxMessageBox("Warning!!  Any changes you have made will be lost, do you wish to continue?",
                      MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) != IDYES)
        return;
    document->ClearSection(m_nSection);
    document->NewSectionGrid(m_nSection);
    document->SetModifiedFlag();
    CObList& list = *document->m_pCurList;
    int i = 0;
    // Relies on the fresh section list holding its cells row by row, 20 to a row: the cell at i =
    // 45 takes row 2, column 5 of the fill. Where the fill has no tile, the cell stays as
    // NewSectionGrid left it.
    for (POSITION p = list.GetHeadPosition(); p; ++i) {
        auto* cell = static_cast<CPic*>(list.GetNext(p));
        const CFillTile* tile = fill.Cell(i / 20, i % 20);
        if (!tile)
            continue;
        // Set anew for each filled cell, so the current file ends up as that of the last one,
        // while the tool ends up as the arrow.
        m_strCurFile = m_strFilePrefix + tile->m_strPicture;
        m_nTool = kArrow;
        m_nCursor = 364;
        cell->m_strFile = m_strCurFile;
        cell->m_nPreloadIndex = tile->m_nPreloadIndex;
        const CString& name = tile->m_strPicture;
        // Settlements are overlays, drawn over their terrain by the render.
        if (name == "Town.bmp" || name == "Village.bmp" || name == "City.bmp" ||
            name == "smaldwel.bmp") {
            cell->m_hDIB = MapPicture(m_strIconsDir + name);
            cell->m_bPreloaded = 0;
        } else {
            cell->m_hDIB = Preloaded(cell->m_nPreloadIndex);
            cell->m_bPreloaded = 1;
        }
    }
    RenderSection();
    // The history described tiles of the list just cleared; an Undo after the fill would put old
    // pictures into new cells.
    ForgetHistory();
}

void CCartolinView::OnAddEncounter() {
    CSavedEncounterDlg encounters(this);
    if (encounters.DoModal() != IDOK)
        return;
    m_strEncounter = encounters.m_strName;
    // Cancelling the font dialog keeps the font of the last choice and still arms the encounter
    // tool; only cancelling the encounter list stops the command.
    CFontDialog dialog(nullptr, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    if (dialog.DoModal() == IDOK) {
        m_crText = dialog.GetColor();
        m_strFaceName = dialog.GetFaceName();
        m_strFontStyle = dialog.GetStyleName();
        m_nFontWeight = dialog.GetWeight();
        // GetSize counts in tenths of a point, so 12 points arrive as 120 and are stored as 20;
        // the default of 30 matches 18 points.
        m_nFontSize = dialog.GetSize() / 6;
        m_bItalic = dialog.IsItalic();
        m_bUnderline = dialog.IsUnderline();
        m_bStrikeOut = dialog.IsStrikeOut();
        m_bBold = m_nFontWeight == 700;
    }
    m_nTool = kEncounter;
    m_nCursor = 460;
    m_nCheckedCmd = 9999;
}

// The counter moves on even when no code is left, so from 677 on each call fails until Auto Fill
// sets the counter back to 1. m_strLabel changes only on success.
BOOL CCartolinView::NextLabelCode() {
    const int n = m_nNextLabel++;
    const CString code = LabelCode(n);
    if (code.IsEmpty())
        return FALSE;
    m_strLabel = code;
    return TRUE;
}

void CCartolinView::PlaceEncounter(int x, int y) {
    CCartolinDoc* document = GetDocument();
    m_dcMem.SetTextColor(m_crText);
    // Asked for before the label is made, so that a failure leaves nothing to free or to take off
    // the list.
    if (!NextLabelCode()) {
        // Past YZ no code is left: no label rather than a repeated one.
        AfxMessageBox("No more encounter labels can be placed on this map.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    auto* label = new CMapEncounter(x, y, m_strText, m_crText, 0, 0, 0, 0, m_strFaceName,
                                    m_nFontSize, m_nFontWeight, m_bItalic, m_bUnderline,
                                    m_bStrikeOut, m_strLabel, m_strEncounter);
    // The label is built with an empty rectangle because its size is known only once its code is
    // measured in its own font. The old font is then selected back, or the system font if there
    // was none, so that the label's font can be deleted with the label without still being in use
    // by m_dcMem.
    CFont* old = m_dcMem.SelectObject(&label->m_font);
    const CSize extent = m_dcMem.GetTextExtent(m_strLabel);
    m_dcMem.SelectObject(old ? old : static_cast<CFont*>(GetStockObject(SYSTEM_FONT)));
    label->m_rect = CRect(x, y, x + extent.cx, y + extent.cy);
    // From here the list holds the label; being at the tail, it is what the next OnUndo would
    // take.
    document->m_pCurList->AddTail(label);
    label->Draw(&m_dcMem, 0);
    m_rectWork = label->m_rect;
    OnUpdate(nullptr, 88, nullptr);
    // The square around the press shows only part of a large label.
    InvalidateRect(ToWindow(label->m_rect), TRUE);
}

// Searches from the head, so where labels overlap, the one nearer the head gets the dialog. The
// search ends at the first label hit, whether or not it is removed.
void CCartolinView::EditEncounterLabel(int x, int y) {
    CCartolinDoc* document = GetDocument();
    CObList& list = *document->m_pCurList;
    for (POSITION p = list.GetHeadPosition(); p;) {
        // GetNext moves p on to the next object, so the position of this one is kept for RemoveAt.
        const POSITION at = p;
        auto* object = static_cast<CMapObject*>(list.GetNext(p));
        if (object->m_nType != kTypeEncounter)
            continue;
        auto* label = static_cast<CMapEncounter*>(object);
        if (!label->m_rect.PtInRect(CPoint(x, y)))
            continue;
        CEncounterLabelDlg dialog(this);
        dialog.m_strEncounter = label->m_strEncounter;
        if (dialog.DoModal() == IDOK && dialog.m_bRemove) {
            // Copied before the delete; the redraw comes after the removal, so that the label is
            // no longer among the objects to draw.
            const CRect area = label->m_rect;
            list.RemoveAt(at);
            delete label;
            RenderRect(area);
        }
        return;
    }
}

// Opens the map linked from the first text under the point that carries a link. The path is left
// empty when the link is refused, and that, as against a file that failed to open, decides which
// question the user gets.
void CCartolinView::FollowMapLink(int x, int y) {
    CCartolinDoc* document = GetDocument();
    CObList& list = *document->m_pCurList;
    CString link;
    for (POSITION p = list.GetHeadPosition(); p;) {
        auto* object = static_cast<CMapObject*>(list.GetNext(p));
        if (object->m_nType != kTypeText)
            continue;
        auto* text = static_cast<CMapText*>(object);
        if (!text->m_strLink.IsEmpty() && text->m_rect.PtInRect(CPoint(x, y))) {
            link = text->m_strLink;
            break;
        }
    }
    if (link.IsEmpty())
        return;
    CWinApp* app = AfxGetApp();
    // An absolute path opens as it is; a bare name lies in the saved maps' folder.
    const std::string stored = link.str();
    // Absolute means a leading separator or a colon in second place: "C:\Maps\Nord.map" is,
    // "Nord.map" is not and gets the saved maps' folder put before it.
    const bool absolute = !stored.empty() && (stored[0] == '/' || stored[0] == '\\' ||
                                              (stored.size() > 1 && stored[1] == ':'));
    const CString saved = m_strInstallDir + "\\Map\\Saved";
    std::optional<CString> path = absolute ? link : saved + "\\" + link;
    // A ".." of its own is taken as written, and what it leads to is opened
    // only where it stays in the saved maps' folder.
    if (LinkStepsUp(stored)) {
        // "Alt\..\Nord.map" becomes Nord.map in the saved maps' folder and is opened;
        // "..\Nord.map" ends one folder higher and is refused. The steps have to be taken before
        // LiesIn, which compares names and cannot follow a "..".
        path = WithStepsTaken(*path);
        if (path && !LiesIn(*path, saved))
            path.reset();
    }
    CObject* opened = nullptr;
    if (path && app)
        opened = app->OpenDocumentFile(path->c_str());
    if (!opened) {
        const char* question =
            path ? "The destination map has been moved from the Runeval\\Map\\Saved "
                   "folder, would you like to search for it?"
                 : "The link leads out of the Runeval\\Map\\Saved folder, which Cartolin does "
                   "not follow. Would you like to search for the destination map?";
        if (AfxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
            return;
        CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "Map Files (*.map)|*.map|", this);
        if (dialog.DoModal() == IDOK && !dialog.GetPathName().IsEmpty() && app)
            app->OpenDocumentFile(dialog.GetPathName().c_str());
        return;
    }
    m_nZoom = 0;
    RenderSection();
}

// A map that has a file name keeps its level and a new window is opened; one without a name is
// cleared and refilled in this window with the chosen level.
void CCartolinView::OnChangeLevel() {
    CCartolinDoc* document = GetDocument();
    CMainFrame* frame = MainFrame();
    if (!document || !frame)
        return;
    // GetCurSel gives -1 when nothing is selected, which the range test turns away along with
    // other indexes outside 0 to 2.
    const int level = frame->m_wndComboBar.m_wndLevelBox.GetCurSel();
    if (level < 0 || level > 2)
        return;
    const bool hasPath = !document->GetPathName().IsEmpty();
    if (!hasPath)
        std::memset(document->m_acGrid, '.', sizeof document->m_acGrid);
    if (level == m_nLevel)
        return;
    const int fill = FillIndexOfLevel(level);
    if (hasPath) {
        // The map in this window stays as it is; the new level opens in a new window.
        m_nCurPreload = fill;
        m_strCurFile = m_strFilePrefix + PreloadedTile(fill);
        // The frame's box goes back to this window's level, so the chosen level has to be written
        // to the profile before OnFileNew runs.
        frame->m_wndComboBar.m_wndLevelBox.SetCurSel(m_nLevel);
        CartolinProfile().WriteProfileString("Level", "Level", std::to_string(level).c_str());
        m_bTileBarShown = 1;
        if (CWinApp* app = AfxGetApp())
            app->OnFileNew();
        return;
    }
    if (document->IsModified() && AfxMessageBox("Would you like to save your changes?",
                                                MB_YESNO | MB_ICONEXCLAMATION) == IDYES) {
        CFileDialog dialog(FALSE, "map", "Untitled", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           "Map Files (*.map)|*.map|All Files (*.*)|*.*||", this);
        if (dialog.DoModal() == IDOK && !document->OnSaveDocument(dialog.GetPathName().c_str())) {
            // The save has said why; the map stays on its level rather than
            // be cleared unsaved.
            frame->m_wndComboBar.m_wndLevelBox.SetCurSel(m_nLevel);
            return;
        }
    }
    // The level is kept by the view, the child frame, the document, the profile and the main
    // frame; the lines below set them alike, and a new holder of the level would have to be added
    // here too.
    m_nLevel = level;
    CWaitCursor wait;
    // The view and the frame's box both go to section 4, so that they agree with the centre grid
    // built below.
    m_nSection = 4;
    frame->m_wndComboBar.m_wndSectionBox.SetCurSel(4);
    document->DeleteAllObjects();
    document->FillCentreGrid();
    std::memset(document->m_acGrid, '.', sizeof document->m_acGrid);
    if (auto* child = dynamic_cast<CChildFrame*>(GetParentFrame()))
        child->m_nLevel = level;
    // The emptied map holds nothing of the user's yet, so another change of level should not ask
    // about saving.
    document->SetModifiedFlag(FALSE);
    m_nCursor = 160;
    m_nTool = kText;
    document->m_nLevel = level;
    CartolinProfile().WriteProfileString("Level", "Level", std::to_string(level).c_str());
    // Comes after the old objects are deleted and the centre grid is made, and before
    // RenderSection, which draws what the cells then hold.
    FillCells(level, true);
    ForgetHistory();
    RenderSection();
    frame->SetLevel(level);
    m_bTileBarShown = 1;
}

void CCartolinView::OnChangeGrid() {
    CMainFrame* frame = MainFrame();
    if (!frame)
        return;
    const int grid = frame->m_wndComboBar.m_wndGridBox.GetCurSel();
    if (grid < 0 || grid > 2)
        return;
    m_nGrid = grid;
    // Choice 2 means no grid. The grid is part of the off-screen picture, so changing it takes a
    // full redraw.
    m_bShowGrid = m_nGrid != 2;
    CWaitCursor wait;
    RenderSection();
}

void CCartolinView::OnChangeSection() {
    CWaitCursor wait;
    if (CMainFrame* frame = MainFrame()) {
        const int section = frame->m_wndComboBar.m_wndSectionBox.GetCurSel();
        // With no valid choice in the box, the present section stays and is merely drawn again.
        if (section >= 0 && section < kSectionCount)
            m_nSection = section;
    }
    SwitchSection(m_nSection);
}

// Makes a section on its first visit, selects its list and redraws. It does not set m_nSection;
// its two callers do that themselves.
void CCartolinView::SwitchSection(int s) {
    CCartolinDoc* document = GetDocument();
    if (!document || s < 0 || s >= kSectionCount)
        return;
    const bool isNew = !document->m_bSectionMade[s];
    if (isNew) {
        document->m_bSectionMade[s] = 1;
        document->NewSectionGrid(s);
    }
    // A new section has its grid by now, and FillCells below works on the current list, so the
    // selection has to come between the two.
    document->SelectSection(s);
    // Another section's history is not this one's.
    if (m_pHistoryList && m_pHistoryList != document->m_pCurList)
        ForgetHistory();
    if (isNew) {
        FillCells(m_nLevel, false);
        SetScrollPos(SB_HORZ, 0);
        RenderSection();
        OnUpdate(nullptr, 0, nullptr);
    } else if (m_bBitmapReady) {
        RenderSection();
        OnUpdate(nullptr, 0, nullptr);
    }
}

void CCartolinView::OnChooseMapSection() {
    CMapSectionDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    SwitchSection(dialog.m_nSection);
    if (CMainFrame* frame = MainFrame())
        frame->m_wndComboBar.m_wndSectionBox.SetCurSel(dialog.m_nSection);
    m_nSection = dialog.m_nSection;
}

void CCartolinView::OnArrow() {
    m_nCursor = 364;
    m_nTool = kArrow;
    m_nCheckedCmd = 33016;
}

// Shares the pen tool with the eraser; m_bFilledPolygon tells them apart, which is why OnEraser
// clears it.
void CCartolinView::OnFilledPolygon() {
    m_nCheckedCmd = 33006;
    m_nTool = kPen;
    m_nCursor = 159;
    m_bFilledPolygon = 1;
}

void CCartolinView::OnEraser() {
    m_nCheckedCmd = 33017;
    if (CMainFrame* frame = MainFrame())
        frame->SetPicture(IDB_PEN_NONE);
    m_dcMem.SetROP2(R2_COPYPEN);
    // The stock pen goes in before the document's pen is deleted below, so that m_dcMem cannot
    // still be holding that pen.
    m_dcMem.SelectStockObject(BLACK_PEN);
    m_dcMem.SelectStockObject(BLACK_BRUSH);
    m_nTool = kPen;
    m_bFilledPolygon = 0;
    m_nCursor = 375;
    if (CCartolinDoc* document = GetDocument()) {
        // The pen object must let go of its old handle before CreatePen gives it a new one.
        // Erasing is drawing with a white pen 9 wide.
        document->m_penCur.DeleteObject();
        document->m_penCur.CreatePen(PS_SOLID, 9, RGB(255, 255, 255));
    }
}

void CCartolinView::OnZoom() {
    m_nCheckedCmd = 33003;
    m_nTool = kZoom;
    // 355 is the cursor for zooming in and 356 for zooming out; ZoomAt swaps them as it changes
    // the state.
    m_nCursor = m_nZoom == 0 ? 355 : 356;
}

void CCartolinView::OnPenColor(UINT id) {
    // An id that is not in the table changes neither the check mark nor the colour.
    for (const PenColour& c : kPenColours)
        if (c.command == id) {
            m_nCheckedPenColor = id;
            if (CCartolinDoc* document = GetDocument())
                document->m_crPenColor = c.colour;
        }
}

// Switches between the two zoom states, 0 and 15, and scrolls so that the map point clicked stays
// in view. The scroll sizes are set before the positions, which are bounded by the range those
// sizes give.
void CCartolinView::ZoomAt(int x, int y) {
    GetClientRect(&m_rectClient);
    const int w = m_rectClient.Width();
    const int h = m_rectClient.Height();
    if (m_nZoom == 0) {
        m_nCursor = 356;
        m_nZoom = 15;
        // The total grows with the window: a client area 1000 wide gives 673 + 790 = 1463 across.
        SetScrollSizes(MM_LOENGLISH,
                       CSize(Scale(w, 0.67342800f) + 790, Scale(h, 0.67372882f) + 1040),
                       CSize(200, 200), CSize(20, 20));
        OnUpdate(nullptr, 0, nullptr);
        // The point lands about a quarter of the window in from the left: x = 500 in a width of
        // 1000 scrolls to 500 - 230 = 270, and a point near the edge is held at 0.
        SetScrollPos(SB_HORZ, std::max(0, x - Scale(w, 0.23f)));
        SetScrollPos(SB_VERT, std::max(0, y - Scale(h, 0.21f)));
    } else if (m_nZoom == 15) {
        m_nCursor = 355;
        m_nZoom = 0;
        SetScrollSizes(MM_LOENGLISH,
                       CSize(Scale(w, 0.042596348f) + 790, Scale(h, 0.042372882f) + 1040),
                       CSize(200, 200), CSize(20, 20));
        OnUpdate(nullptr, 0, nullptr);
        int horizontal = std::max(0, x - Scale(w, 0.58f));
        int vertical = std::max(0, y - Scale(h, 0.63f));
        // When the map and a margin of 80 fit on the screen there is no need to scroll that way:
        // the default width of 750 makes 830, which is less than 1920, so the position goes to 0.
        if (m_sizeMap.cx + 80 < GetSystemMetrics(SM_CXFULLSCREEN))
            horizontal = 0;
        if (m_sizeMap.cy + 80 < GetSystemMetrics(SM_CYFULLSCREEN))
            vertical = 0;
        SetScrollPos(SB_HORZ, horizontal);
        SetScrollPos(SB_VERT, vertical);
    }
}

void CCartolinView::OnMapInfo() {
    m_nCheckedCmd = 33020;
    if (CMainFrame* frame = MainFrame())
        frame->SetPicture(IDB_PEN_NONE);
    // The dialog is modeless and outlives this call, so it cannot be a local object; it is deleted
    // here only when its window could not be made.
    auto* dialog = new CMapInfoDlg(GetDocument(), this);
    if (!dialog->Create()) {
        delete dialog;
        return;
    }
    dialog->ShowWindow(SW_SHOWNORMAL);
}

void CCartolinView::OnViewMapTools() {
    // The flag is flipped, not read back from the frame, so it matches the tool bar only as long
    // as both are toggled together.
    m_bMapToolsShown = m_bMapToolsShown ? 0 : 1;
    if (CMainFrame* frame = MainFrame())
        frame->ToggleToolBar();
}

void CCartolinView::OnHelp() {
    WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTENTS, 0);
}

void CCartolinView::OnSetFocus(CWnd* oldWnd) {
    CScrollView::OnSetFocus(oldWnd);
    // Saved before the arrow can replace it, so that the cursor in use before the focus came is
    // still known.
    m_nCursorBeforeFocus = m_nCursor;
    // A dialog closing or the window's activation brings the arrow; a menu
    // handing the focus back, or the press that draws, keeps the tool chosen.
    if (vyx::CurrentFocusCause() == vyx::FocusCause::Other) {
        m_nCursor = 364;
        m_nTool = kArrow;
        m_nCheckedCmd = 33016;
    }
    // The boxes belong to the main frame and are shared by the map windows, so the view gaining
    // the focus puts its own section and grid into them.
    if (CMainFrame* frame = MainFrame()) {
        frame->m_wndComboBar.m_wndSectionBox.SetCurSel(m_nSection);
        frame->m_wndComboBar.m_wndGridBox.SetCurSel(m_nGrid);
    }
    RealizeViewPalette(this, 0);
}
