#pragma once
// The tile catalogue: every button of the three tile bars (one per map
// level) and the compass of the tools bar, with its command, status prompt
// and tooltip, picture, cursor, grid code and terrain; the 61 pictures the
// editing view preloads; the pictures a right click swaps; and the quarter
// turn of a tile picture. No windows: bars, tooltips, cursors and the
// tile commands all read it.

#include "platform/core/cstring.h"
#include "platform/ui/dib.h"

#include <array>
#include <vector>

// What a button's tile is, besides a preloaded terrain (0-60).
inline constexpr int kOverlay = -1;   // drawn over the cell's terrain
inline constexpr int kRiverTool = -2; // selects the river piece tool
inline constexpr int kRoadTool = -3;  // selects the road piece tool
// The grid code of a cell with nothing the 3D view shows.
inline constexpr char kPlainCode = '.';

struct TileButton {
    UINT command;
    const char* prompt; // "status prompt\ntooltip"
    const char* picture;
    UINT cursor;
    char code; // '\0': the command leaves the current code alone
    int tile;  // preload index, or kOverlay, kRiverTool, kRoadTool
};

// Bars, by their resource numbers.
inline constexpr UINT kBuildingBar = 209;
inline constexpr UINT kCityBar = 416;
inline constexpr UINT kStateBar = 211;
// The bar of a map level (0 State wide, 1 City, 2 Building view).
UINT TileBarOfLevel(int level);
const std::vector<TileButton>& TileBarButtons(UINT bar);
const TileButton& CompassButton();
// The row of a tile command (the compass included), or null.
const TileButton* FindTileCommand(UINT command);

inline constexpr int kPreloadCount = 61;
// The preloaded pictures, by preload index.
const char* PreloadedTile(int index);

// The preloaded masks river and road pieces are painted through, and the
// sizes of river pieces (road pieces are all 20 pixels square); the piece
// tools draw each of them with one random number.
inline constexpr std::array<int, 5> kRiverPieceMasks = {19, 31, 32, 33, 34};
inline constexpr std::array<int, 5> kRiverPieceSizes = {14, 17, 20, 25, 30};
inline constexpr std::array<int, 5> kRoadPieceMasks = {36, 37, 38, 39, 40};
inline constexpr int kRoadPieceSize = 20;
// The fill tile of a level: 14 (steppe) on the State wide and City levels,
// 20 (floor) in the Building view.
int FillTileOfLevel(int level);

// The other picture of a swap pair (exact names), or an empty string.
CString NextVariant(const CString& picture);

// Wall-piece prefixes by the neighbours of the same code (N 1, E 2, S 4, W 8),
// the bases they join to, and the upright openings (prefix "V").
const char* WallPiecePrefix(int neighbours);
extern const char* const kWallPieceBases[3];
extern const char* const kOpeningPictures[7];

// Every picture of the tile folder that the editor names, once each
// (names that differ in letter case only are one file).
std::vector<CString> AllTilePictures();

// What a tile command puts into the editing view's current tile.
struct TileSelection {
    UINT checkedCommand = 0;
    int tool = 1;
    UINT cursor = 0;
    CString file;
    bool setsCode = true;
    char code = kPlainCode;
    bool setsPreload = true;
    int preload = 0;
    BOOL preloaded = FALSE;
    int workPicture = -1; // the preloaded picture the piece tools work with
};
inline constexpr int kTileTool = 1;
inline constexpr int kPenTool = 4;
inline constexpr int kRiverPieceTool = 14;
inline constexpr int kRoadPieceTool = 15;
inline constexpr UINT kPenCommand = 32831;
// `newShell`: the river and road buttons place pieces; without it they
// select the pen with the river or road cursor.
TileSelection SelectTile(const TileButton& button, bool newShell);

// Turns `work` a quarter turn counter-clockwise into `turn`. Only square
// 8-bit pictures of one size are turned; FALSE, nothing written, otherwise.
BOOL TurnQuarter(HDIB work, HDIB turn);
// The same on packed pictures' bytes.
bool TurnQuarterBytes(const BYTE* work, std::size_t workSize, BYTE* turn, std::size_t turnSize);
