/*
 * Holds a map as lists of drawn objects, one list per section plus an extra one, and makes, loads,
 * saves and clears them. m_pCurList points at the section being edited, and new strokes and
 * polygons go to its end. The lists own their objects, so clearing a list deletes them. New and
 * opened maps both start by deleting everything, which leaves m_pCurList null until the grid is
 * filled or the file is read. Two hooks let other code react to a map being shown or closed.
 */
#include "maps/cartolin_doc.h"

#include "maps/map_folders.h"
#include "platform/core/document_messages.h"
#include "platform/core/failure_report.h"
#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "records/record_store.h"

#include <cstdlib>
#include <cstring>

const CRuntimeClass CCartolinDoc::runtimeClass =
    CRuntimeClass::Dynamic<CCartolinDoc>("CCartolinDoc", &CDocument::runtimeClass);

namespace {
// One slot each: setting a hook replaces the earlier one, and null turns it off.
void (*g_showCommandHook)() = nullptr;
void (*g_closingHook)(CCartolinDoc*) = nullptr;

void MaximiseNextWindow() {
    if (g_showCommandHook)
        g_showCommandHook();
}

void DeleteObjectsOf(CObList& list) {
    // Each object leaves the list before it is deleted, so the list never holds a dead pointer.
    while (!list.IsEmpty())
        delete list.RemoveHead();
}
} // namespace

void SetMapShowCommandHook(void (*hook)()) {
    g_showCommandHook = hook;
}

void SetMapClosingHook(void (*hook)(CCartolinDoc*)) {
    g_closingHook = hook;
}

CCartolinDoc::CCartolinDoc() {
    m_bSectionMade[kC] = 1;
    // A missing or non-numeric value gives level 0.
    m_nLevel = std::atoi(CartolinProfile().GetProfileString("Level", "Level", "0").c_str());
    std::memset(m_acGrid, '.', sizeof m_acGrid);
}

CCartolinDoc::~CCartolinDoc() {
    // Called before the objects are deleted, so the hook can still read the map.
    if (g_closingHook)
        g_closingHook(this);
    DeleteAllObjects();
}

CObList* CCartolinDoc::SectionList(int section) {
    // Indexed by section number, so the order must follow the section constants. The extra list
    // has no number and cannot be reached here.
    CObList* lists[kSectionCount] = {&m_listNW, &m_listN,  &m_listNE, &m_listW, &m_listC,
                                     &m_listE,  &m_listSW, &m_listS,  &m_listSE};
    return section >= 0 && section < kSectionCount ? lists[section] : nullptr;
}

BOOL CCartolinDoc::OnNewDocument() {
    // The old objects go first, so they are already lost if the base class then fails.
    DeleteAllObjects();
    if (!CDocument::OnNewDocument())
        return FALSE;
    CreatePen();
    MaximiseNextWindow();
    m_sizeMap = CSize(750, 1000);
    FillCentreGrid();
    return TRUE;
}

BOOL CCartolinDoc::OnOpenDocument(const char* path) {
    DeleteAllObjects();
    // The base class reads the file through Serialize, which also sets the current list.
    if (!CDocument::OnOpenDocument(path))
        return FALSE;
    MaximiseNextWindow();
    UpdateAllViews(nullptr, 0, nullptr);
    return TRUE;
}

BOOL CCartolinDoc::OnSaveDocument(const char* path) {
    // A map is no record of a list: its failures are the framework's.
    switch (records::SaveOverOwnFile(*this, path, CString(),
                                     [&] { return CDocument::OnSaveDocument(path); })) {
    case records::OverEntry::saved:
        return TRUE;
    case records::OverEntry::gone:
    case records::OverEntry::replaced:
        vyx::ReportFailure(CString(kFailedToSave) + "\n\n" + vyx::DisplayPath(path) +
                           " was changed by another program since this map was opened or saved "
                           "here, so it is not saved over.\n\nSave As saves this map under "
                           "another name.");
        return FALSE;
    default:
        return FALSE;
    }
}

// Save errors go to the base class. When loading, a file exception supplies its own full text,
// while any other error, or none, gets the path put in front.
void CCartolinDoc::ReportSaveLoadException(const char* path, const std::exception* error,
                                           BOOL saving, const char* defaultMessage) {
    if (saving) {
        CDocument::ReportSaveLoadException(path, error, saving, defaultMessage);
        return;
    }
    CString text;
    if (const auto* file = dynamic_cast<const CFileException*>(error))
        text = vyx::FileExceptionMessage(*file);
    else
        text.Format("%s: %s", vyx::DisplayPath(path).c_str(),
                    vyx::DocumentErrorText(error, saving, defaultMessage));
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

// The order of fields, flags and lists is the file format: changing either array or moving a line
// makes existing maps unreadable. The list order here differs from the one in SectionList.
void CCartolinDoc::Serialize(CArchive& ar) {
    // The flags of every section but the centre, whose cells always exist.
    static constexpr int kStoredFlags[] = {kNW, kN, kNE, kW, kE, kSW, kS, kSE};
    CObList* lists[] = {&m_listC,  &m_listW, &m_listE,  &m_listN,  &m_listNW,
                        &m_listNE, &m_listS, &m_listSW, &m_listSE, &m_listExtra};
    if (ar.IsStoring()) {
        ar << m_sizeMap.cx << m_sizeMap.cy << m_strNotes;
        for (int section : kStoredFlags)
            ar << m_bSectionMade[section];
        ar << m_nLevel;
        for (CObList* list : lists)
            list->Serialize(ar);
        m_pCurList = &m_listC;
        return;
    }
    // Read into a local, so a refused file leaves m_sizeMap as it was.
    CSize size;
    ar >> size.cx >> size.cy;
    // The views make their pictures from the size: a file cannot choose it.
    if (size != CSize(kMapWidth, kMapHeight))
        throw CArchiveException(CArchiveException::generic, "map of another size");
    m_sizeMap = size;
    ar >> m_strNotes;
    for (int section : kStoredFlags)
        ar >> m_bSectionMade[section];
    ar >> m_nLevel;
    // Empties the lists before they are filled and clears m_pCurList, which is why it is set again
    // after the last list.
    DeleteAllObjects();
    // Each picture file the objects name is looked at once.
    const Pass pass(*this);
    for (CObList* list : lists)
        ReadObjectList(ar, *list, RUNTIME_CLASS(CMapObject));
    m_pCurList = &m_listC;
}

// Cells count along the rows: cell kColumns + 2 is column 2 of row 1. Starting one pixel in leaves
// the grid line outside, so the rectangle is kCellSize - 1 wide and high.
CRect CCartolinDoc::CellRect(int cell) {
    const int x = kGridOrigin + (cell % kColumns) * kCellSize;
    const int y = kGridOrigin + (cell / kColumns) * kCellSize;
    return CRect(x + 1, y + 1, x + kCellSize, y + kCellSize);
}

void CCartolinDoc::AppendEmptyCells(CObList& list) {
    for (int cell = 0; cell < kCells; ++cell)
        list.AddTail(new CPic(CellRect(cell), cell, cell / kColumns));
}

// Appends to the centre list without clearing it, so the list must be empty, as it is after
// DeleteAllObjects.
void CCartolinDoc::FillCentreGrid() {
    for (int section = 0; section < kSectionCount; ++section)
        m_bSectionMade[section] = section == kC ? 1 : 0;
    AppendEmptyCells(m_listC);
    m_pCurList = &m_listC;
}

// Makes the section current and adds its cells behind whatever it holds. m_bSectionMade is not set
// here; that is left to the caller.
void CCartolinDoc::NewSectionGrid(int section) {
    CObList* list = SectionList(section);
    m_pCurList = list ? list : &m_listC;
    AppendEmptyCells(*m_pCurList);
}

// An unknown section number leaves the current one in place.
void CCartolinDoc::SelectSection(int section) {
    if (CObList* list = SectionList(section))
        m_pCurList = list;
}

// Compares list addresses; -1 means there is no current list or it is not one of the numbered
// sections.
int CCartolinDoc::CurrentSection() {
    for (int section = 0; section < kSectionCount; ++section)
        if (m_pCurList && SectionList(section) == m_pCurList)
            return section;
    return -1;
}

// Leaves the section's made flag and m_pCurList alone, so a cleared section can still be current.
void CCartolinDoc::ClearSection(int section) {
    if (CObList* list = SectionList(section))
        DeleteObjectsOf(*list);
}

void CCartolinDoc::DeleteAllObjects() {
    m_pCurList = nullptr;
    for (CObList* list : {&m_listN, &m_listC, &m_listS, &m_listW, &m_listE, &m_listNW, &m_listNE,
                          &m_listSW, &m_listSE})
        DeleteObjectsOf(*list);
    // The editor never fills the tenth list; what a file put there is only
    // this document's, so it goes with the rest.
    DeleteObjectsOf(m_listExtra);
}

// Needs a current section, as m_pCurList is not tested. The list owns the stroke; the caller's
// pointer is good only until the section is cleared.
CStroke* CCartolinDoc::AddStroke() {
    auto* stroke = new CStroke(m_nPenWidth, m_crPenColor, m_nPenStyle);
    m_pCurList->AddTail(stroke);
    SetModifiedFlag();
    return stroke;
}

CStroke* CCartolinDoc::AddFixedStroke(int width, COLORREF color) {
    auto* stroke = new CStroke(width, color, PS_SOLID);
    m_pCurList->AddTail(stroke);
    SetModifiedFlag();
    return stroke;
}

// Erasing adds a wide white stroke on top of the list; nothing already drawn is removed.
CStroke* CCartolinDoc::AddEraserStroke() {
    return AddFixedStroke(9, RGB(255, 255, 255));
}
CStroke* CCartolinDoc::AddRiverStroke() {
    return AddFixedStroke(7, RGB(0, 0, 255));
}
CStroke* CCartolinDoc::AddRoadStroke() {
    return AddFixedStroke(5, RGB(255, 255, 255));
}

CPolyRgn* CCartolinDoc::AddPolygon() {
    auto* polygon = new CPolyRgn(m_crPenColor);
    m_pCurList->AddTail(polygon);
    SetModifiedFlag();
    return polygon;
}

void CCartolinDoc::CreatePen() {
    // The old pen must be released before the object can take a new one. Strokes copy the width,
    // colour and style fields, not this pen, so call this after changing those fields to keep them
    // in step.
    m_penCur.DeleteObject();
    m_penCur.CreatePen(m_nPenStyle, m_nPenWidth, m_crPenColor);
}
