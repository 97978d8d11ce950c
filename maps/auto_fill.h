#pragma once
// Auto Fill's engine: a random landscape for one section, a grid of 15
// columns by 20 rows of tile pictures. At the City level a plain ground
// with a patch of small dwellings; at the other levels a ground with
// patches of forest, hills and mountains (or their snow or desert forms).
// No windows: the editing view lays the grid onto the section's cells.

#include "platform/core/collections.h"
#include "platform/core/cstring.h"
#include "platform/ui/wintypes.h"

#include <functional>

class CFillTile : public CObject {
public:
    CString m_strPicture = "DIRT.BMP";
    int m_nPreloadIndex = 0;
    int m_nCode = 232;
};

class CAutoFill {
public:
    static constexpr int kEmpty = 232;
    // Codes of the grid while it is made.
    static constexpr int kSteppe = 1000, kSnowField = 13, kDesert = 35, kTrees = 32944,
                         kHills = 32941, kMountains = 42, kSnowForest = 26, kSnowHills = 24,
                         kSnowMountains = 27, kDesertMountains = 23, kDesertHills = 22, kOasis = 47,
                         kDwelling = 859;

    // Every draw is one call of `draw`; without one, the standard generator
    // seeded with the millisecond part of the clock.
    explicit CAutoFill(std::function<int()> draw = {});
    virtual ~CAutoFill();
    CAutoFill(const CAutoFill&) = delete;
    CAutoFill& operator=(const CAutoFill&) = delete;

    BOOL FillTerrain();
    BOOL FillCity();
    int GetColumnCount() const { return m_nCols; }
    int GetRowCount() const { return m_nRows; }
    // The cell of a column and row (null outside the grid).
    CFillTile* Cell(int column, int row) const;

    int m_nFeature2Chance = 100;
    CObArray m_arrColumns;
    CRect m_rectArea;
    int m_nFeature1Chance = 100;
    int m_bCustomSize = 0;
    int m_nDefaultCols = 15;
    int m_nDefaultRows = 20;
    int m_nCols = 15;
    int m_nRows = 20;

private:
    int Draw() { return m_draw(); }
    void BuildEmptyGrid();
    void DeleteGrid();
    void RandomArea();
    void ScatterInArea(int left, int top, int right, int bottom, int code);
    void Sprinkle(int code, int percent);
    void GrowFeature(int code);
    int Score(int column, int row, int code) const;
    void FillRest(int code);
    void AssignPictures(int groundIndex);
    // Visits every cell, columns outside and rows inside.
    void ForEachCell(const std::function<void(int, int, CFillTile&)>& visit);

    std::function<int()> m_draw;
};
