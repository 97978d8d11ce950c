#pragma once
// CCartolinDoc: one map file. A map has nine sections in a 3 x 3 square,
// each a list of map objects: 300 tile cells of 50 x 50 pixels from
// (20, 20), and the strokes, shapes, texts, labels and river and road
// pieces drawn over them. The document also keeps the pen of new drawn
// objects, the map level, the notes and the grid codes of the section the
// views show. Serialize is the .map file format.

#include "maps/map_objects.h"
#include "maps/map_pictures.h"
#include "maps/map_tiles.h"
#include "platform/core/collections.h"
#include "platform/core/document.h"
#include "platform/ui/gdi.h"
#include "records/object_list.h"

class CPolyRgn;
class CStroke;

// Sections, numbered as every part of the editor counts them.
enum MapSection { kNW = 0, kN, kNE, kW, kC, kE, kSW, kS, kSE, kSectionCount };

// A map read from a file owns each of its objects once: the lists are read
// as the records' owned lists are, so an object listed twice, a null or an
// object that is no map object refuses the file. The map owns every
// picture its objects and views show (CMapPictures).
class CCartolinDoc : public CDocument, public CMapPictures {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr int kColumns = 15;
    static constexpr int kRows = 20;
    static constexpr int kCells = kColumns * kRows;
    static constexpr int kCellSize = 50;
    static constexpr int kGridOrigin = 20;
    // Every map the editor makes and writes has this size.
    static constexpr int kMapWidth = 750;
    static constexpr int kMapHeight = 1000;

    CCartolinDoc();
    ~CCartolinDoc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(const char* path) override;
    // Writes over the file the map was opened from or saved to last only
    // while it holds what was read or written there (records::SaveOverOwnFile):
    // another program's map is never written over, and this one stays
    // changed for Save As.
    BOOL OnSaveDocument(const char* path) override;
    // A map that cannot be opened is reported with the file it is about:
    // with several maps on the command line or in the recent list, the
    // message says which one.
    void ReportSaveLoadException(const char* path, const std::exception* error, BOOL saving,
                                 const char* defaultMessage) override;
    void DeleteContents() override { DeleteAllObjects(); }
    void Serialize(CArchive& ar) override;

    void FillCentreGrid();
    void NewSectionGrid(int section);
    void SelectSection(int section);
    // The section whose list is current (-1: none).
    int CurrentSection();
    void ClearSection(int section);
    void DeleteAllObjects();
    // The list of section 0-8, or null for another number.
    CObList* SectionList(int section);

    CStroke* AddStroke();
    CStroke* AddEraserStroke();
    CStroke* AddRiverStroke();
    CStroke* AddRoadStroke();
    CPolyRgn* AddPolygon();
    void CreatePen();

    // The cell rectangle of a grid corner, and the corner of cell `cell`.
    static CRect CellRect(int cell);

    int m_nLevel = 0;
    int m_nPenStyle = PS_SOLID;
    int m_bSectionMade[kSectionCount] = {};
    CSize m_sizeMap;
    CPen m_penCur;
    int m_nPenWidth = 1;
    COLORREF m_crPenColor = 0;
    CObList* m_pCurList = nullptr;
    CObList m_listN, m_listS, m_listE, m_listW, m_listC, m_listNW, m_listNE, m_listSW, m_listSE;
    CObList m_listExtra;
    CString m_strNotes;
    char m_acGrid[kCells];

private:
    CStroke* AddFixedStroke(int width, COLORREF color);
    void AppendEmptyCells(CObList& list);
};

// The document of the active map window, or null (defined with the frames).
CCartolinDoc* GetActiveMapDoc();
// Called when a map document goes (the windows that belong to it close).
void SetMapClosingHook(void (*hook)(CCartolinDoc*));
// What opening or making a map does to the application's show command
// (maximised); the application installs it.
void SetMapShowCommandHook(void (*hook)());
