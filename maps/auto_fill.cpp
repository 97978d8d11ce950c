/*
 * Makes a random landscape as a grid of codes, then gives each cell the picture for its code. Both
 * fills run in the same order: an empty grid, patches scattered over it, then the ground in the
 * cells left empty, and the pictures last; terrain also grows features before the ground is laid.
 * Scattering overwrites what is there, while sprinkling, growing and the ground fill touch only
 * cells still holding kEmpty. Every random choice comes from the one draw function, so the number
 * and order of draws decide the result.
 */
#include "maps/auto_fill.h"

#include <chrono>
#include <cstdlib>

namespace {

// A column of the grid: its cells from row 0 down.
class CFillColumn : public CObArray {};

struct Look {
    int code;
    const char* picture;
    int preload;
};
// Most codes equal their preload number; steppe, trees and hills do not. kDwelling has no row,
// because its preload number depends on the ground.
constexpr Look kLooks[] = {
    {CAutoFill::kSteppe, "steppe.bmp", 14},
    {CAutoFill::kSnowField, "snowfeld.bmp", 13},
    {CAutoFill::kDesert, "desert.bmp", 35},
    {CAutoFill::kTrees, "ltforest.bmp", 9},
    {CAutoFill::kHills, "hills.bmp", 5},
    {CAutoFill::kMountains, "mountain.bmp", 42},
    {CAutoFill::kSnowForest, "snoltfor.bmp", 26},
    {CAutoFill::kSnowHills, "shills.bmp", 24},
    {CAutoFill::kSnowMountains, "smountan.bmp", 27},
    {CAutoFill::kDesertMountains, "dmountan.bmp", 23},
    {CAutoFill::kDesertHills, "dhills.bmp", 22},
    {CAutoFill::kOasis, "oasis.bmp", 47},
};

int MillisecondsNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                            1000);
}

} // namespace

// The draw function must return numbers of zero or more, since its remainders serve as positions
// and percentages. A caller's own function leaves the standard generator unseeded.
CAutoFill::CAutoFill(std::function<int()> draw) : m_draw(std::move(draw)) {
    if (!m_draw) {
        std::srand(static_cast<unsigned>(MillisecondsNow()));
        m_draw = [] { return std::rand(); };
    }
}

CAutoFill::~CAutoFill() {
    DeleteGrid();
}

// The arrays hold bare pointers, so the cells go first, then their column, and the outer array is
// emptied last.
void CAutoFill::DeleteGrid() {
    for (int c = 0; c < m_arrColumns.GetSize(); ++c) {
        auto* column = static_cast<CFillColumn*>(m_arrColumns[c]);
        for (int r = 0; r < column->GetSize(); ++r)
            delete (*column)[r];
        delete column;
    }
    m_arrColumns.RemoveAll();
}

CFillTile* CAutoFill::Cell(int column, int row) const {
    if (column < 0 || column >= m_arrColumns.GetSize())
        return nullptr;
    auto* cells = static_cast<CFillColumn*>(m_arrColumns.GetAt(column));
    if (row < 0 || row >= cells->GetSize())
        return nullptr;
    return static_cast<CFillTile*>(cells->GetAt(row));
}

// m_nCols and m_nRows must match the grid as built, because the cell is used without a null test.
void CAutoFill::ForEachCell(const std::function<void(int, int, CFillTile&)>& visit) {
    for (int c = 0; c < m_nCols; ++c)
        for (int r = 0; r < m_nRows; ++r)
            visit(c, r, *Cell(c, r));
}

void CAutoFill::BuildEmptyGrid() {
    DeleteGrid();
    // With m_bCustomSize set, the caller's m_nCols and m_nRows stand; otherwise the defaults
    // replace them on each fill.
    if (!m_bCustomSize) {
        m_nCols = m_nDefaultCols;
        m_nRows = m_nDefaultRows;
    }
    for (int c = 0; c < m_nCols; ++c) {
        auto* column = new CFillColumn;
        for (int r = 0; r < m_nRows; ++r)
            column->Add(new CFillTile);
        m_arrColumns.Add(column);
    }
}

// Picks a fifth, a third or half of each side. With 15 columns, 20 rows and s = 2, h is 6 and w is
// 5, so top is 0 to 13 and left 0 to 9. The far edges then reach at most row 19 and column 14, the
// last ones, which ScatterInArea includes. The grid needs at least one row and one column.
void CAutoFill::RandomArea() {
    const int s = Draw() % 3 + 1;
    const int divisor = s == 1 ? 5 : s == 2 ? 3 : 2;
    const int h = m_nRows / divisor;
    const int w = m_nCols / divisor;
    m_rectArea.top = Draw() % (m_nRows - h);
    m_rectArea.left = Draw() % (m_nCols - w);
    m_rectArea.bottom = m_rectArea.top + h;
    m_rectArea.right = m_rectArea.left + w;
}

void CAutoFill::ScatterInArea(int left, int top, int right, int bottom, int code) {
    ForEachCell([&](int c, int r, CFillTile& cell) {
        // Drawn for cells outside the area too, so every call uses the same number of draws
        // wherever the area lies. 55 of the 101 values place the code.
        const int draw = Draw() % 101;
        if (draw < 55 && c >= left && c <= right && r >= top && r <= bottom)
            cell.m_nCode = code;
    });
}

void CAutoFill::Sprinkle(int code, int percent) {
    ForEachCell([&](int, int, CFillTile& cell) {
        const int draw = Draw() % 101;
        // With percent 2, only draws 0 and 1 pass, about 2 cells in 100.
        if (percent > draw && cell.m_nCode == kEmpty)
            cell.m_nCode = code;
    });
}

// Trees and hills gain 15 for each like neighbour: three give 47, so draws 0 to 46 plant the cell,
// and seven give 107, which beats every draw. Other codes stay at 2 and do not cluster.
int CAutoFill::Score(int column, int row, int code) const {
    int score = 2;
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            if (dc == 0 && dr == 0)
                continue;
            // Null beyond the edge, so border cells simply have fewer neighbours to count.
            const CFillTile* neighbour = Cell(column + dc, row + dr);
            if (neighbour && (code == kTrees || code == kHills) && neighbour->m_nCode == code)
                score += 15;
        }
    return score;
}

// Cells change during the pass, so one just planted raises the score of neighbours visited later.
void CAutoFill::GrowFeature(int code) {
    ForEachCell([&](int c, int r, CFillTile& cell) {
        const int draw = Draw() % 101;
        if (Score(c, r, code) > draw && cell.m_nCode == kEmpty)
            cell.m_nCode = code;
    });
}

void CAutoFill::FillRest(int code) {
    ForEachCell([&](int, int, CFillTile& cell) {
        if (cell.m_nCode == kEmpty)
            cell.m_nCode = code;
    });
}

void CAutoFill::AssignPictures(int groundIndex) {
    ForEachCell([&](int, int, CFillTile& cell) {
        if (cell.m_nCode == kDwelling) {
            cell.m_strPicture = "smaldwel.bmp";
            cell.m_nPreloadIndex = groundIndex;
            return;
        }
        cell.m_strPicture = "City.bmp";
        cell.m_nPreloadIndex = 9;
        for (const Look& look : kLooks)
            if (look.code == cell.m_nCode) {
                cell.m_strPicture = look.picture;
                cell.m_nPreloadIndex = look.preload;
            }
    });
}

BOOL CAutoFill::FillTerrain() {
    const int kind = Draw() % 3 + 1;
    BuildEmptyGrid();
    auto byKind = [kind](int temperate, int snow, int desert) {
        return kind == 1 ? temperate : kind == 2 ? snow : desert;
    };
    auto patch = [this](int code) {
        RandomArea();
        ScatterInArea(m_rectArea.left, m_rectArea.top, m_rectArea.right, m_rectArea.bottom, code);
    };
    // The default chance of 100 beats every remainder from 0 to 99, so this patch is then always
    // made.
    if (m_nFeature1Chance > Draw() % 100)
        patch(byKind(kTrees, kSnowForest, kDesertMountains));
    if (m_nFeature2Chance > Draw() % 100)
        patch(byKind(kHills, kSnowHills, kDesertHills));
    if (Draw() % 3 + 1 == 1)
        patch(byKind(kMountains, kSnowMountains, kDesertMountains));
    if (Draw() % 3 + 1 == 1) {
        RandomArea();
        Sprinkle(byKind(kTrees, kSnowForest, kDesertHills), 2);
    }
    int ground = kSteppe;
    if (kind == 1) {
        GrowFeature(kTrees);
        GrowFeature(kHills);
    } else if (kind == 2) {
        GrowFeature(kSnowForest);
        GrowFeature(kSnowHills);
        ground = kSnowField;
    } else {
        GrowFeature(kDesertMountains);
        GrowFeature(kDesertHills);
        Sprinkle(kOasis, 1);
        ground = kDesert;
    }
    FillRest(ground);
    // The steppe's code is 1000, so its preload number 14 is given here; the other two grounds use
    // their code as that number.
    AssignPictures(ground == kSteppe ? 14 : ground);
    return TRUE;
}

BOOL CAutoFill::FillCity() {
    const int kind = Draw() % 3 + 1;
    const int ground = kind == 1 ? kSteppe : kind == 2 ? kSnowField : kDesert;
    BuildEmptyGrid();
    if (m_nFeature2Chance > Draw() % 100) {
        RandomArea();
        ScatterInArea(m_rectArea.left, m_rectArea.top, m_rectArea.right, m_rectArea.bottom,
                      kDwelling);
    }
    FillRest(ground);
    AssignPictures(ground == kSteppe ? 14 : ground);
    return TRUE;
}
