#include "library/char_files_dlg.h"

#include "kit/kit_pictures.h"
#include "kit/program_services.h"
#include "kit/window_palette.h"
#include "library/library_services.h"
#include "library/select_name_dlg.h"
#include "library/spell_picture_dialog.h"
#include "platform/core/datetime.h"
#include "platform/core/failure_report.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/dc.h"
#include "platform/ui/frame.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/picture_resources.h"
#include "platform/ui/qt_services.h"
#include "records/carried_data_import.h"
#include "records/char_document.h"
#include "records/data_store.h"
#include "records/free_name.h"
#include "records/record_store.h"

#include <algorithm>
#include <vector>

namespace {

vyx::DialogTemplateRegistrar
    charFilesTemplate({IDD_CHAR_FILES,
                       "Thalondar Character Files",
                       0,
                       0,
                       527,
                       333,
                       WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                       "MS Sans Serif",
                       8,
                       {
                           {IDC_CHAR_LIST, "LISTBOX", "", 20, 18, 287, 280,
                            WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                                LBS_NOTIFY | LBS_SORT | LBS_MULTIPLESEL | LBS_USETABSTOPS},
                       }});

const char* const kDateTime = "%A, %B %d, %Y, %I:%M:%S %p";
const char* const kNotImported = "The character was not imported.";
const char* const kNoCharacter =
    "First select a character in the listbox before clicking on this button.";

// A chosen file whose name holds its extension twice ("x.chr.chr") keeps it
// once; a folder on the way keeps its name, whatever it holds.
vyx::FilePath WithDoubledExtensionCut(const vyx::FilePath& chosen) {
    const CString name = chosen.Name();
    CString lower = name;
    lower.MakeLower();
    int at = lower.Find(".npc.npc");
    if (at < 0)
        at = lower.Find(".chr.chr");
    return at < 0 ? chosen : chosen.Folder().WithSystemName(name.Left(at + 4));
}

// The file an export of the library of `npc` writes, chosen in the save-as
// dialog: its path with a doubled extension cut. The dialog asked about
// replacing the file it returned; a cut that leads to another file that is
// there is asked about again, and No goes back to the dialog. Empty when
// the user cancelled.
vyx::FilePath ChooseExportTarget(CWnd* parent, bool npc) {
    CString proposed = npc ? "*.npc" : "*.chr";
    for (;;) {
        CFileDialog dialog(FALSE, npc ? "npc" : "chr", proposed,
                           OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT | OFN_HIDEREADONLY,
                           npc ? "Non-Player Character Files (*.npc) | *.npc | All Files (*.*) | "
                                 "*.* ||"
                               : "Thalondar Files (*.chr) | *.chr | All Files (*.*) | *.* ||",
                           parent);
        if (dialog.DoModal() != IDOK)
            return vyx::FilePath();
        const vyx::FilePath chosen = vyx::FilePath::FromProgramForm(dialog.GetPathName());
        const vyx::FilePath target = WithDoubledExtensionCut(chosen);
        if (target == chosen || !vyx::FileExists(target.ProgramForm()) ||
            AfxMessageBox(target.Name() + " already exists.\nDo you want to replace it?",
                          MB_YESNO | MB_ICONEXCLAMATION | MB_DEFBUTTON2) == IDYES)
            return target;
        proposed = target.ProgramForm();
    }
}

// The questions of the import, asked with the name dialogs: one select-name
// dialog and one custom item name dialog for each step.
class DialogNameSource : public ICarriedNameSource {
public:
    explicit DialogNameSource(CWnd* parent) : m_parent(parent) {}

    std::unique_ptr<ICarriedItemNamer> BeginStep(int category, int second, bool magic) override {
        return std::make_unique<Namer>(m_parent, category, second, magic);
    }

private:
    class Namer : public ICarriedItemNamer {
    public:
        Namer(CWnd* parent, int category, int second, bool magic) : m_select(parent) {
            m_select.m_nMagicItemMode = magic ? 1 : 0;
            m_select.m_nCategory = category;
            m_select.m_nSecondCategory = second;
            if (ILibraryServices* services = GetLibraryServices())
                m_prompt =
                    services->MakeCustomItemNamePrompt(parent, magic ? 1 : 0, category, second);
        }
        CString SelectName(const CStringArray& identical, const CString& current) override {
            m_select.m_saIdenticalNames.Copy(identical);
            m_select.m_strCurrentName = current;
            m_select.m_strNewName.Empty();
            m_select.DoModal();
            return m_select.m_strNewName;
        }
        CString AssignNewName(const CString& current) override {
            return m_prompt ? m_prompt->AskNewName(current) : current;
        }

    private:
        CSelectNameDlg m_select;
        std::unique_ptr<ICustomItemNamePrompt> m_prompt;
    };

    CWnd* m_parent;
};

} // namespace

CCharFilesDlg::CCharFilesDlg(int mode, CWnd* parent)
    : CDialog(IDD_CHAR_FILES, parent), m_narration(*this, &m_hBackground, 10) {
    m_nNPC = mode == kCharFilesNPCMode ? 1 : 0;

    m_hNarratorSample = m_framePainter.LoadDIBResource(vyx::kNarratorFrame);
    m_framePainter.CreateDIBPalette(m_hNarratorSample, &m_narratorPalette, FALSE);
    BuildNarrationList();

    const CString path = ResolveBitmapPath(m_nNPC ? "Import2.bmp" : "Import.bmp");
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        AfxMessageBox("Unable to load background image bitmap file: " + path);
    } else {
        m_hBackground = m_backgroundPainter.ReadDIBFile(file);
        file.Close();
    }

    m_pStore = std::make_unique<CFileList>(m_nNPC ? CFileList::kNPCs : CFileList::kCharacters);

    AddHelpRegion(1726, 486, 0, 790, 81);
    AddHelpRegion(1722, 486, 82, 790, 164);
    AddHelpRegion(1725, 486, 165, 790, 249);
    AddHelpRegion(1724, 486, 250, 790, 334);
    AddHelpRegion(1723, 486, 335, 790, 420);
    AddHelpRegion(1721, 486, 421, 790, 510);
    if (m_nNPC) {
        AddHelpRegion(1728, 0, 429, 190, 506);
        AddHelpRegion(1729, 222, 429, 425, 506);
        AddHelpRegion(3292, 0, 0, 485, 418);
        AddHelpRegion(1727, 0, 511, 245, 541);
    } else {
        AddHelpRegion(3292, 0, 0, 485, 498);
        AddHelpRegion(1727, 0, 499, 245, 529);
    }

    OnCommandId(IDC_CHAR_SELECT, [this] { OnSelect(); });
    OnCommandId(IDC_CHAR_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_CHAR_EXPORT, [this] { OnExport(); });
    OnCommandId(IDC_CHAR_IMPORT, [this] { OnImport(); });
    OnCommandId(IDC_CHAR_OPEN, [this] { OnOpenEntry(); });
    OnCommandId(IDC_CHAR_PRINT_SHEET, [this] { OnPrintSheet(); });
    OnCommandId(IDC_CHAR_NARRATION, [this] { ToggleNarration(); });
    OnCommandId(IDC_CHAR_NEW_NPC, [this] { OnNewNPC(); });
    OnCommandId(IDC_CHAR_PRINT_NPCS, [this] { OnPrintNPCs(); });
    OnControlNotify(IDC_CHAR_LIST, LBN_SELCHANGE, [this] { OnSelChangeList(); });
    OnControlNotify(IDC_CHAR_LIST, LBN_DBLCLK, [this] { OnOpenEntry(); });
}

CCharFilesDlg::~CCharFilesDlg() {
    if (m_narration.Player().m_bNarrating)
        m_narration.SilenceNarration();
    FreePictures();
    FreeDibHandle(&m_hNarratorSample);
}

void CCharFilesDlg::FreePictures() {
    delete m_pBackgroundPalette;
    m_pBackgroundPalette = nullptr;
    FreeDibHandle(&m_hBackground);
    m_narration.Player().DropSavedPixels();
}

void CCharFilesDlg::BuildNarrationList() {
    const CString folder = CurrentWizardFolder();
    m_narration.Player().m_saSounds.RemoveAll();
    m_narration.Player().m_saSounds.Add(folder + (m_nNPC ? "Final54.WAV" : "Final39.WAV"));
    m_narration.Player().m_strScriptPath = folder + (m_nNPC ? "ImNPC.Spt" : "Import.Spt");
}

void CCharFilesDlg::AddHelpRegion(int topic, int left, int top, int right, int bottom) {
    m_helpRegions.Add(topic, left, top, right, bottom);
}

CVYXP1Doc* CCharFilesDlg::GetMainDocument() const {
    return m_pDocument ? m_pDocument : ActiveMainDocument();
}

void CCharFilesDlg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHAR_LIST, m_list);
}

BOOL CCharFilesDlg::CreateDibButton(CDibButton& button, int x, int y, UINT id, UINT upFace,
                                    UINT downFace, UINT alternateFace) {
    if (!button.Create("InvisibleWndText", WS_VISIBLE | BS_OWNERDRAW, CRect(x, y, x + 100, y + 50),
                       this, id))
        return FALSE;
    button.SetUpFace(upFace);
    button.SetDownFace(downFace);
    button.SetAltFace(alternateFace);
    button.LoadBitmaps(vyx::kSizingBitmap, vyx::kSizingBitmap);
    button.SizeToContent();
    return TRUE;
}

BOOL CCharFilesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    struct Place {
        UINT id;
        int x;
        int y;
    };
    std::vector<Place> places = {{IDC_CHAR_PRINT_SHEET, 500, 30}, {IDC_CHAR_DELETE, 500, 110},
                                 {IDC_CHAR_OPEN, 500, 194},       {IDC_CHAR_IMPORT, 500, 277},
                                 {IDC_CHAR_EXPORT, 500, 362},     {IDC_CHAR_SELECT, 500, 448}};
    if (m_nNPC) {
        places.push_back({IDC_CHAR_NEW_NPC, 20, 454});
        places.push_back({IDC_CHAR_PRINT_NPCS, 240, 454});
        places.push_back({IDC_CHAR_NARRATION, 120, 510});
    } else {
        places.push_back({IDC_CHAR_NARRATION, 120, 499});
    }
    for (const Place& place : places)
        CreateDibButton(Button(place.id), place.x, place.y, place.id, vyx::kGemUp, vyx::kGemDown,
                        vyx::kGemAlternate);

    m_list.MoveWindow(30, 30, 430, m_nNPC ? 385 : 455);
    const CProgramServices* program = GetProgramServices();
    const int baseX = LOWORD(program ? program->DialogBaseUnits() : vyx::GetDialogBaseUnits());
    const int stops[2] = {1100 / baseX, 1580 / baseX};
    m_list.SetTabStops(2, stops);

    CreateBackgroundPalette();

    int records = CNarrationPlayer::kSavedPixelRecords;
    if (m_hNarratorSample) {
        auto* header = GlobalLock(m_hNarratorSample);
        records = CDibPainter::DIBWidth(header) * CDibPainter::DIBHeight(header) + 100;
        GlobalUnlock(m_hNarratorSample);
    }
    m_narration.Player().CreateSavedPixels(records);

    FillList();

    if (m_nNPC)
        SetWindowText("Non-Player Character Files");

    m_nSkipActivationRepaint = 1;
    if (m_nPrintDisabled) {
        CDibButton& print = Button(IDC_CHAR_PRINT_SHEET);
        print.m_disabledLook = 1;
        print.ShowAltFace();
        print.Invalidate();
        print.UpdateWindow();
        print.EnableWindow(FALSE);
    }
    return TRUE;
}

void CCharFilesDlg::FillList() {
    m_lines.Fill(*m_pStore);
    EnableLineCommands();
}

void CCharFilesDlg::EnableLineCommands() {
    // The commands on one character take the caret line while it is
    // selected: never a line the list shows as not chosen.
    const BOOL line = CurrentEntry() ? TRUE : FALSE;
    for (UINT id : {IDC_CHAR_SELECT, IDC_CHAR_DELETE, IDC_CHAR_EXPORT, IDC_CHAR_OPEN})
        Button(id).EnableWindow(line);
    Button(IDC_CHAR_PRINT_SHEET).EnableWindow(line && !m_nPrintDisabled);
    if (m_nNPC)
        Button(IDC_CHAR_PRINT_NPCS).EnableWindow(m_list.GetSelCount() > 0 ? TRUE : FALSE);
}

CString CCharFilesDlg::FormatLine(const records::ListedEntry& entry) {
    CString name = entry.name;
    CString race;
    CString className;
    bool opened = false;
    if (CVYXP1Doc* document = GetMainDocument()) {
        // A record another program removed since the index was read shows
        // its name alone, without a word: the list shows what the index
        // listed, and a command on the line says what became of it.
        if (records::OpenListedRecord(*document, *m_pStore, entry)) {
            race = document->GetCharRecord().GetRace();
            className = document->GetCharRecord().GetClassName();
            opened = true;
        }
    }
    // Columns in the list's own font.
    CClientDC dc(&m_list);
    auto shorten = [&dc](CString& text, int limit) {
        while (!text.IsEmpty() && dc.GetTextExtent(text).cx >= limit)
            text = text.Left(text.GetLength() - 1);
    };
    shorten(name, 236);
    // A file that could not be read shows its name alone, not another
    // character's race and class.
    if (!opened)
        return name;
    shorten(race, 101);
    shorten(className, 151);
    CString line;
    line.Format("%s\t%s\t%s", name.c_str(), race.c_str(), className.c_str());
    return line;
}

void CCharFilesDlg::OnShowWindow(BOOL show, UINT status) {
    CDialog::OnShowWindow(show, status);
    const CSize picture =
        m_hBackground ? PictureSize(m_hBackground) : CSize(kPictureWidth, kPictureHeight);
    const int width = picture.cx;
    const int height = picture.cy;
    m_narration.Player().SetBackgroundHeight(height);
    CRect window(0, 0, width, height);
    CalcWindowRect(window);
    const CRect desktop = GetDesktopRect();
    CPoint at(0, 0);
    if (desktop.Width() >= 801)
        at = CPoint(desktop.left + (desktop.Width() - window.Width()) / 2,
                    desktop.top + (desktop.Height() - window.Height()) / 2);
    SetWindowPos(&wndTop, at.x, at.y, window.Width(), window.Height(), SWP_SHOWWINDOW);
    if (show)
        BuildNarrationList();
}

const records::ListedEntry* CCharFilesDlg::CurrentEntry() const {
    // The caret line while it is selected (GetCurSel): after a delete or a
    // refill the caret stays on a line nothing shows as chosen.
    return m_lines.Selected();
}

const records::ListedEntry* CCharFilesDlg::RequireCurrentEntry() {
    if (m_list.GetCount() <= 0)
        return nullptr;
    const records::ListedEntry* entry = CurrentEntry();
    if (!entry)
        VyxMessageBox(kNoCharacter, "No Character Selected", MB_OK | MB_ICONINFORMATION);
    return entry;
}

CString CCharFilesDlg::CurrentListedPath() {
    const records::ListedEntry* entry = RequireCurrentEntry();
    if (!entry)
        return CString();
    // A copy: filling the list again replaces the lines' entries.
    const records::ListedEntry line = *entry;
    return records::ListedPath(*m_pStore, line, [this] { FillList(); });
}

void CCharFilesDlg::OnSelChangeList() {
    if (!m_nNPC) {
        // The character library takes one line at a time: the caret line
        // when it was just selected, none when the change took the
        // selection off it (a click on the chosen line, a deleted line).
        const int chosen = m_list.GetCurSel();
        m_list.SetSel(-1, FALSE);
        if (chosen >= 0)
            m_list.SetSel(chosen, TRUE);
    }
    EnableLineCommands();
}

void CCharFilesDlg::OnSelect() {
    // An empty library selects nothing; a line whose entry is gone says so
    // and the dialog stays with the list as stored.
    if (m_list.GetCount() > 0) {
        m_strSelectedPath = CurrentListedPath();
        if (m_strSelectedPath.IsEmpty())
            return;
    } else {
        m_strSelectedPath.Empty();
    }
    EndDialog(kCharFilesSelected);
}

void CCharFilesDlg::OnPrintSheet() {
    const CString path = CurrentListedPath();
    if (path.IsEmpty())
        return;
    m_strSelectedPath = path;
    EndDialog(kCharFilesPrintSheet);
}

void CCharFilesDlg::OnOpenEntry() {
    CVYXP1Doc* document = GetMainDocument();
    if (!document || !CurrentEntry())
        return;
    const CString name = CurrentEntry()->name;
    const CString path = CurrentListedPath();
    // A file that cannot be read leaves the dialog open (the document has
    // said why): the caller would otherwise get the previous character.
    if (path.IsEmpty() || !records::OpenRecord(*document, name, path))
        return;
    m_strSelectedPath = path;
    m_strSelectedName = name;
    // A carried item that could not be written has said so; the character opens.
    ImportCarriedData(document->GetCharRecord());
    EndDialog(kCharFilesOpened);
}

void CCharFilesDlg::OnNewNPC() {
    EndDialog(kCharFilesNewNPC);
}

void CCharFilesDlg::OnDelete() {
    const records::ListedEntry* entry = RequireCurrentEntry();
    if (!entry)
        return;
    const records::ListedEntry listed = *entry;
    if (CurrentListedPath().IsEmpty())
        return;
    if (VyxMessageBox("Are you sure you wish to remove: " + listed.name, "Confirm File Delete",
                      MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    // The entry goes first, then its file: a failure or a kill between
    // leaves at most a file no entry names, never an entry without its file.
    if (!records::DeleteRecord(*m_pStore, listed, [this] { FillList(); }))
        return;
    m_lines.Remove(m_lines.LineOf(listed.path));
}

void CCharFilesDlg::OnExport() {
    const CString source = CurrentListedPath();
    if (source.IsEmpty())
        return;
    const vyx::FilePath target = ChooseExportTarget(this, m_nNPC != 0);
    if (target.IsEmpty())
        return;
    CWaitCursor wait;
    std::vector<BYTE> bytes;
    // A copy that fails half way must not leave a damaged file behind.
    const bool copied =
        vyx::ReadWholeFile(source, bytes) && vyx::SaveFileAtomically(target, [&bytes](CFile& file) {
            file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
            return true;
        });
    if (!copied)
        VyxMessageBox("Export Failed", "Export Failed", MB_OK);
}

void CCharFilesDlg::OnImport() {
    CFileDialog dialog(TRUE, m_nNPC ? "npc" : "chr", m_nNPC ? "*.npc" : "*.chr",
                       OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY,
                       m_nNPC
                           ? "Non-Player Character Files (*.npc) | *.npc | All Files (*.*) | *.* ||"
                           : "Thalondar Files (*.chr) | *.chr | All Files (*.*) | *.* ||",
                       this);
    if (dialog.DoModal() != IDOK)
        return;
    const CString path =
        WithDoubledExtensionCut(vyx::FilePath::FromProgramForm(dialog.GetPathName())).ProgramForm();
    CVYXP1Doc* document = GetMainDocument();
    if (!document || !document->OnOpenDocument(path))
        return;
    CCharRecord& record = document->GetCharRecord();
    const CString now = CTime::GetCurrentTime().Format(kDateTime);
    const CString name =
        record.GetName().IsEmpty() ? "No Name Char Imported " + now : record.GetName();
    records::AddedUnderFreeName added;
    const vyx::SaveOutcome outcome = vyx::OutcomeOf([&] {
        // A failure below is reported once, in a box that begins with this.
        const vyx::FailureContext context(kNotImported);
        // The carried items take their local names before the record is
        // written; a disk that took none of them takes no character either.
        if (!ImportCarriedData(record))
            return false;
        // A name the library lists, now or when another program listed it
        // meanwhile, takes " Imported " and the date and time.
        added = records::AddUnderFreeName(*document, *m_pStore, [&](int attempt) {
            return attempt == 0   ? name
                   : attempt == 1 ? name + " Imported " + now
                                  : records::Numbered(name + " Imported " + now, attempt);
        });
        return !added.path.IsEmpty();
    });
    if (outcome != vyx::SaveOutcome::saved) {
        // A failure the store or the document's save reported is not told twice.
        if (outcome == vyx::SaveOutcome::failedSilently)
            vyx::ReportFailure(kNotImported, "Import Failed", 0);
        return;
    }
    m_lines.Show(*m_pStore, records::LineOf(*document, added.name));
}

void CCharFilesDlg::OnPrintNPCs() {
    std::vector<int> lines(static_cast<std::size_t>(std::max(0, m_list.GetSelCount())));
    if (lines.empty())
        return;
    m_list.GetSelItems(static_cast<int>(lines.size()), lines.data());
    CVYXP1Doc* document = GetMainDocument();
    if (!document)
        return;
    // Copies: a line whose entry is gone fills the list again.
    std::vector<records::ListedEntry> chosen;
    for (int line : lines)
        if (const records::ListedEntry* entry = m_lines.At(line))
            chosen.push_back(*entry);
    std::vector<std::unique_ptr<CCharRecord>> copies;
    for (const records::ListedEntry& entry : chosen) {
        // A character another program removed is said once, and nothing is
        // printed: the list now shows what is stored, to choose from again.
        const CString path = records::ListedPath(*m_pStore, entry, [this] { FillList(); });
        if (path.IsEmpty())
            return;
        // A file that cannot be read is left out, not printed as another.
        if (!records::OpenRecord(*document, entry.name, path))
            continue;
        auto copy = std::make_unique<CCharRecord>();
        copy->CopyFrom(document->GetCharRecord());
        copies.push_back(std::move(copy));
    }
    std::vector<const CCharRecord*> records;
    for (const auto& copy : copies)
        records.push_back(copy.get());
    if (ILibraryServices* services = GetLibraryServices())
        services->PrintNPCs(records);
}

void CCharFilesDlg::ToggleNarration() {
    BuildNarrationList();
    CNarrationPlayer& player = m_narration.Player();
    // A narration that never showed a frame starts again rather than stop.
    if (player.m_bNarrating && !player.FrameEverSelected()) {
        player.StopNarration();
        m_narration.ToggleNarration();
        return;
    }
    m_narration.ToggleNarration();
}

bool CCharFilesDlg::ImportCarriedData(CCharRecord& record) {
    DialogNameSource names(this);
    return CCarriedDataImport(names).ImportCarriedData(record);
}

void CCharFilesDlg::ImportCustomItems(CObArray& items, int category, int secondCategory) {
    DialogNameSource names(this);
    CCarriedDataImport(names).ImportCustomItems(items, category, secondCategory);
}

void CCharFilesDlg::ImportCustomMagicItems(CObArray& items) {
    DialogNameSource names(this);
    CCarriedDataImport(names).ImportCustomMagicItems(items);
}

void CCharFilesDlg::ImportCustomWizardSpells(const CObArray& spellBooks) {
    DialogNameSource names(this);
    CCarriedDataImport(names).ImportCustomWizardSpells(spellBooks);
}

void CCharFilesDlg::ImportCustomPriestSpells(const CObArray& spells) {
    DialogNameSource names(this);
    CCarriedDataImport(names).ImportCustomPriestSpells(spells);
}

void CCharFilesDlg::OnRButtonDown(UINT, CPoint point) {
    for (int index : m_helpRegions.HitTestAll(point))
        WinHelp(this, vyx::ProgramHelpFilePath(), HELP_CONTEXTPOPUP,
                static_cast<DWORD_PTR>(m_helpRegions.GetTopic(index)));
}

void CCharFilesDlg::OnMouseMove(UINT flags, CPoint point) {
    CDialog::OnMouseMove(flags, point);
}

void CCharFilesDlg::CreateBackgroundPalette() {
    delete m_pBackgroundPalette;
    m_pBackgroundPalette = nullptr;
    if (m_hBackground)
        m_pBackgroundPalette = MakeBackgroundPalette(m_backgroundPainter, m_hBackground, *this);
}

void CCharFilesDlg::RealizeBackgroundPalette() {
    if (m_hBackground && m_pBackgroundPalette)
        RealizeWindowPalette(this, m_pBackgroundPalette);
}

BOOL CCharFilesDlg::OnQueryNewPalette() {
    RealizeBackgroundPalette();
    return CDialog::OnQueryNewPalette();
}

void CCharFilesDlg::OnPaletteChanged(CWnd* focusWindow) {
    if (focusWindow == this || IsChild(focusWindow))
        return;
    OnQueryNewPalette();
}

BOOL CCharFilesDlg::OnNcActivate(BOOL active) {
    if (active && !m_nSkipActivationRepaint) {
        RealizeBackgroundPalette();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    m_nSkipActivationRepaint = 0;
    return CDialog::OnNcActivate(active);
}

void CCharFilesDlg::DrawNarratorSprite() {
    m_narration.ComposeBeforePaint();
}

BOOL CCharFilesDlg::OnEraseBkgnd(CDC* dc) {
    if (!m_hBackground)
        return TRUE;
    DrawNarratorSprite();
    PaintPictureAtOrigin(m_backgroundPainter, dc, m_hBackground, m_pBackgroundPalette);
    return TRUE;
}

void CCharFilesDlg::OnTimer(UINT_PTR id) {
    if (id == CNarrationPlayer::kTimerId)
        m_narration.Player().Tick();
    else
        CDialog::OnTimer(id);
}

BOOL CCharFilesDlg::DestroyWindow() {
    m_narration.KillNarrationTimer();
    FreePictures();
    m_pStore.reset();
    return CDialog::DestroyWindow();
}
