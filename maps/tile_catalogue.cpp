/*
 * Holds the fixed tables behind the map tile bars and answers lookups on them: which bar a level
 * shows, which button a command belongs to, which picture a tile number means. The tables are tied
 * together by position, because a button's tile number indexes the preload list and the file names
 * in both lists must agree. SelectTile turns a pressed button into the tool, cursor, file and map
 * code to use next. AllTilePictures walks the tables to list the picture names they can yield,
 * each once. The last two functions work on pixels instead, turning a square 8-bit DIB by a
 * quarter into a second one.
 */
#include "maps/tile_catalogue.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

// Building view bar, 31 buttons.
const std::vector<TileButton> kBuildingButtons = {
    {32880, "Current symbol is floor\nFloor", "floor2a.BMP", 438, '.', 20},
    {32881, "Current symbol is a wall\nWall", "wall1a.BMP", 437, '0', 21},
    {33132, "Wall\nWall", "Wall2a.BMP", 464, '1', 48},
    {33133, "Wall\nWall", "Wall3a.BMP", 465, '2', 49},
    {32844, "Current symbol is an arrow slit\nArrow slit", "aroslit.BMP", 330, '6', kOverlay},
    {32780, "Current symbol is a door\nDoor", "door.BMP", 153, 'R', kOverlay},
    {32809, "Current symbol is a double door\nDouble door", "dbldoor.BMP", 155, 'S', kOverlay},
    {32808, "Current symbol is a secret door\nSecret door", "scrtdor.BMP", 156, 'T', kOverlay},
    {32795, "Current symbol is a ladder\nLadder", "ladder.BMP", 176, 'E', kOverlay},
    {32806, "Current symbol is a concealed door\nConcealed door", "cnceldr.BMP", 173, 'U',
     kOverlay},
    {32839, "Current symbol is a window\nWindow", "window.BMP", 163, '3', kOverlay},
    {32813, "Current symbol is a trap\nTrap", "trap.BMP", 179, '.', kOverlay},
    {32823, "Current symbol is a fountain\nFountain", "Cfountn.BMP", 183, 'K', kOverlay},
    {32923, "Current symbol is a statue\nStatue", "statue.BMP", 309, 'F', kOverlay},
    {32796, "Current symbol is a bed\nBed", "bed.BMP", 187, '\\', kOverlay},
    {32816, "Current symbol is a chest\nChest", "chest.BMP", 198, 'C', kOverlay},
    {32848, "Current symbol is stairs\nStairs", "stairs2.BMP", 189, '[', kOverlay},
    {32793, "Current symbol is a pillar\nPillar", "pillar2.BMP", 177, 'B', kOverlay},
    {32792, "Current symbol is a well\nWell", "Cwell.BMP", 185, 'O', kOverlay},
    {32845, "Current symbol is a fireplace\nFireplace", "firplac2.BMP", 324, '^', kOverlay},
    {32871, "Current symbol is rubble\nRubble", "rubble.BMP", 346, 'L', kOverlay},
    {32840, "Current symbol is an archway\nArchway", "archway.BMP", 172, 'J', kOverlay},
    {32858, "Current symbol is a dais\nDais", "dais.BMP", 336, 'D', kOverlay},
    {32857, "Current symbol is a curtain\nCurtain", "curtain.BMP", 199, ']', kOverlay},
    {32791, "Current symbol is an altar\nAltar", "altar.BMP", 186, 'A', kOverlay},
    {33083, "Throne\nThrone", "throne.BMP", 436, 'G', kOverlay},
    {32824, "Current symbol is a barrel\nBarrel", "barrel.BMP", 182, 'H', kOverlay},
    {32821, "Current symbol is a box\nBox", "box.BMP", 197, 'I', kOverlay},
    {32820, "Current symbol is a chair\nChair", "chair.BMP", 180, 'P', kOverlay},
    {32819, "Current symbol is a stool\nStool", "stool.BMP", 181, 'M', kOverlay},
    {32814, "Current symbol is a table\nTable", "table.BMP", 178, 'N', kOverlay},
};

// City bar, 27 buttons.
const std::vector<TileButton> kCityButtons = {
    {33041, "Small Dwelling\nSmall Dwelling", "smaldwel.BMP", 435, '.', kOverlay},
    {33042, "Tavern\nTavern", "tavern.BMP", 423, '.', kOverlay},
    {33043, "Inn\nInn", "inn.BMP", 424, '.', kOverlay},
    {33044, "Merchant Store\nMerchant Store", "store.BMP", 425, '.', kOverlay},
    {33046, "Current symbol is a palace\nPalace", "CPalace.BMP", 426, '.', kOverlay},
    {33047, "Stable\nStable", "stable.BMP", 428, '.', kOverlay},
    {33048, "Warehouse\nWarehouse", "warehous.BMP", 427, '.', kOverlay},
    {33057, "Church\nChurch", "Cchurch.BMP", 429, '.', kOverlay},
    {33049, "Barracks\nBarracks", "barrax.BMP", 236, '.', kOverlay},
    {33053, "Tower\nTower", "CTower.BMP", 218, '.', kOverlay},
    {33060, "Theater\\Amphitheater\nTheater\\Amphitheater", "theatre.BMP", 430, '.', kOverlay},
    {33050, "Gate House\nGateHouse", "g8house.BMP", 434, '.', kOverlay},
    {33054, "Fence\nFence", "fence.BMP", 433, 'f', kOverlay},
    {33052, "Wooden Palisade\nWooden Palisade", "wood.BMP", 450, 'p', kOverlay},
    {33117, "Wall with battlements \nWall With Battlements", "vwall.BMP", 447, 'b', kOverlay},
    {32944, "Current symbol is Trees\nTrees", "ltforest.BMP", 223, '.', 9},
    {32948, "Current symbol is a grassland or steppe\nGrassland/steppe", "steppe.BMP", 249, '.',
     14},
    {33058, "Bridge\nBridge", "bridge.BMP", 432, '.', kOverlay},
    {32823, "Current symbol is a fountain\nFountain", "Cfountn.BMP", 183, 'K', kOverlay},
    {32924, "Current symbol is docks\nDocks", "docks.BMP", 310, '.', 60},
    {33062, "Ship\nShip", "ship.BMP", 431, '.', 59},
    {32792, "Current symbol is a well\nWell", "Cwell.BMP", 185, 'O', kOverlay},
    {32955, "Current symbol is a river\nRiver", "river.BMP", 254, '\0', kRiverTool},
    {32957, "Current symbol is a road\nRoad", "road.BMP", 252, '.', kRoadTool},
    {32897, "Current symbol is water\nWater", "water.BMP", 319, '.', 52},
    {33155, "Coastline\nCoastline", "vcoast1.BMP", 469, '.', kOverlay},
    {33156, "Coastline\nCoastline", "vcoast2.BMP", 470, '.', kOverlay},
};

// State wide bar, 51 buttons.
const std::vector<TileButton> kStateButtons = {
    {32925, "Current symbol is a palace\nPalace", "palac1a.BMP", 213, '.', kOverlay},
    {32926, "Current symbol is a castle\nCastle", "castle.BMP", 214, '.', kOverlay},
    {32927, "Current symbol is a fort\nFort", "fort.BMP", 217, '.', kOverlay},
    {32928, "Current symbol is a tower or keep\nTower/keep", "tower1.BMP", 218, '.', kOverlay},
    {32929, "Current symbol is a capital\nCapital", "capitol.BMP", 242, '.', kOverlay},
    {32930, "Current symbol is a city\nCity", "city.BMP", 243, '.', kOverlay},
    {32931, "Current symbol is a town\nTown", "town.BMP", 244, '.', kOverlay},
    {32932, "Current symbol is a village\nVillage", "village.BMP", 245, '.', kOverlay},
    {32933, "Current symbol is a light house\nLight house", "lthouse2.BMP", 219, '.', kOverlay},
    {32934, "Current symbol is ruins\nRuins", "ruins.BMP", 235, '.', kOverlay},
    {32935, "Current symbol is a camp\nCamp", "camp.BMP", 220, '.', kOverlay},
    {32936, "Current symbol is a battle field\nBattle field", "batlfeld.BMP", 236, '.', kOverlay},
    {32937, "Current symbol is a naval battle\nNaval battle", "navbatl.BMP", 246, '.', 50},
    {32948, "Current symbol is a grassland or steppe\nGrassland/steppe", "steppe.BMP", 249, '.',
     14},
    {33157, "Current symbol is a pasture \n Pasture", "pasture.BMP", 249, '.', 53},
    {32949, "Current symbol is a swamp or marsh\nSwamp/marsh", "swamp.BMP", 250, '.', 15},
    {32941, "Current symbol is hills\nHills", "hills.BMP", 239, '.', 5},
    {32956, "Current symbol is a plateau or cliff\nPlateau/cliff", "Cliff.BMP", 241, '.', 3},
    {33160, "Current symbol is a cliff (Horizontal) \n Cliff (Horizontal)", "cliff2.BMP", 241, '.',
     56},
    {32940, "Current symbol is mountains\nMountains", "mountain.BMP", 238, '.', 42},
    {33085, "Canyon\nCanyon", "canyon.BMP", 446, '.', kOverlay},
    {32942, "Current symbol is caves\nCaves", "caves.BMP", 247, '.', 2},
    {32939, "Current symbol is a volcano\nVolcano", "volcano.BMP", 237, '.', 16},
    {32943, "Current symbol is forested hills\nForested hills", "frsthill.BMP", 240, '.', 4},
    {32944, "Current symbol is Trees\nTrees", "ltforest.BMP", 223, '.', 9},
    {32945, "Current symbol is heavy forest\nHeavy forest", "hvyforst.BMP", 224, '.', 6},
    {32946, "Current symbol is a jungle \nJungle", "jungle.BMP", 222, '.', 8},
    {32951, "Current symbol is a desert or sea sand\nDesert/sea sand", "desert.BMP", 311, '.', 35},
    {33089, "Desert Hills\nDesert Hills", "dhills.BMP", 443, '.', 22},
    {33159, "Current symbol is a desert cliff \n Desert cliff", "dsrtclif.BMP", 241, '.', 54},
    {33162, "Current symbol is a desert cliff (Horizontal) \n Desert cliff (Horizontal)",
     "dcliff2.BMP", 241, '.', 57},
    {33088, "Desert Mountains\nDesert Mountains", "dmountan.BMP", 444, '.', 23},
    {32954, "Current symbol is barren or broken land/badlands\nBarren/broken land/badlands",
     "badlands.BMP", 253, '.', 0},
    {33091, "Oasis\nOasis", "oasis.BMP", 445, '.', 47},
    {32976, "Current symbol is snow fields\nSnow fields", "snowfeld.BMP", 319, '.', 13},
    {33086, "Snow Hills\nSnowHills", "shills.BMP", 441, '.', 24},
    {33158, "Current symbol is a snow cliff \n Snow cliff", "snowclif.BMP", 241, '.', 55},
    {33161, "Current symbol is a snow cliff (Horizontal)\n Snow cliff (Horizontal)", "sclif2.BMP",
     241, '.', 58},
    {33087, "Snow Mounains\nSnow Mountains", "smountan.BMP", 439, '.', 27},
    {33092, "Snow Forest\nSnow Forest", "snoltfor.BMP", 440, '.', 26},
    {32955, "Current symbol is a river\nRiver", "river.BMP", 254, '\0', kRiverTool},
    {32957, "Current symbol is a road\nRoad", "road.BMP", 252, '.', kRoadTool},
    {32960, "Current symbol is a water fall\nWater fall", "waterfal.BMP", 314, '.', 17},
    {32962, "Current symbol is greater cataract(rapids)\nGreater cataract (rapids)", "gtrapid.BMP",
     323, '.', 41},
    {32972, "Current symbol is a whirlpool\nWhirlpool", "whirlpol.BMP", 233, '.', 18},
    {32959, "Current symbol is a reef\nReef", "reef.BMP", 256, '.', 10},
    {33090, "Ocean\nOcean", "ocean.BMP", 319, '.', 51},
    {32897, "Current symbol is water\nWater", "water.BMP", 319, '.', 52},
    {32974, "Current symbol is ice flow\nIce flow", "iceflow.BMP", 318, '.', 7},
    {33155, "Coastline\nCoastline", "vcoast1.BMP", 469, '.', kOverlay},
    {33156, "Coastline\nCoastline", "vcoast2.BMP", 470, '.', kOverlay},
};

// Kept out of the three bar lists, so FindTileCommand and AllTilePictures each have to handle it
// separately.
const TileButton kCompass = {32830,   "Draw compass\nDraw Compass", "compass.BMP", 454, '.',
                             kOverlay};

// The position in this list is the tile number used by the buttons, FillTileOfLevel and
// SelectTile, so an entry must not move: the floor button's tile 20 is floor2a.BMP here, counting
// from 0. New pictures belong at the end, with kPreloadCount raised to match; a count larger than
// the list would leave null pointers in the tail, which AllTilePictures would then read.
// snowfeld.BMP stands at both 13 and 29, and removing the second would shift all later numbers.
const char* const kPreloads[kPreloadCount] = {
    "badlands.BMP", "batlfeld.BMP", "caves.BMP",    "cliff.BMP",    "frsthill.BMP", "hills.BMP",
    "hvyforst.BMP", "iceflow.BMP",  "jungle.BMP",   "ltforest.BMP", "reef.BMP",     "river.BMP",
    "road.BMP",     "snowfeld.BMP", "steppe.BMP",   "swamp.BMP",    "volcano.BMP",  "waterfal.BMP",
    "whirlpol.BMP", "Mask1.BMP",    "floor2a.BMP",  "wall1a.BMP",   "dhills.BMP",   "dmountan.BMP",
    "shills.BMP",   "snoforst.BMP", "snoltfor.BMP", "smountan.BMP", "rubble.BMP",   "snowfeld.BMP",
    "wall.BMP",     "Mask2.BMP",    "Mask3.BMP",    "Mask4.BMP",    "Mask5.BMP",    "Desert.BMP",
    "Mask6.BMP",    "Mask7.BMP",    "Mask8.BMP",    "Mask9.BMP",    "Mask10.BMP",   "gtrapid.BMP",
    "mountain.BMP", "stairs2.BMP",  "trap.BMP",     "door.BMP",     "curtain.BMP",  "oasis.BMP",
    "wall2a.BMP",   "wall3a.BMP",   "navbatl.BMP",  "ocean.BMP",    "water.BMP",    "pasture.BMP",
    "dsrtclif.BMP", "snowclif.BMP", "cliff2.BMP",   "dcliff2.BMP",  "sclif2.BMP",   "ship.BMP",
    "docks.BMP"};

// Each pair is two pictures of the same tile that NextVariant switches between. A name may appear
// in one pair only, since the lookup stops at the first match. The first names are also on the
// state bar, so AllTilePictures adds just the second ones from here.
const char* const kSwapPairs[][2] = {
    {"palac1a.BMP", "palac2.BMP"},    {"fort.BMP", "fort2.BMP"},
    {"capitol.BMP", "capitol2.BMP"},  {"castle.BMP", "castle2.BMP"},
    {"camp.BMP", "camp2.BMP"},        {"town.BMP", "town2.BMP"},
    {"village.BMP", "village2.BMP"},  {"city.BMP", "city2.BMP"},
    {"lthouse2.BMP", "lthouse3.BMP"}, {"ruins.BMP", "ruins2.BMP"},
    {"waterfal.BMP", "waterfl2.BMP"},
};

// Indexed by a four-bit mask of neighbours with the values 1, 2, 4 and 8. Bits 1 and 4, alone or
// together, give "V"; bits 2 and 8, alone or together, give the empty prefix, as does no
// neighbour. One bit from each of those groups gives a corner, three bits a junction and all four
// "X". The order must stay in step with the bit values; for example 3 (1 + 2) is "LL" and 7 (1 + 2
// + 4) is "LC".
const char* const kPrefixes[16] = {"", "V",  "", "LL", "V",  "V",  "UL", "LC",
                                   "", "LR", "", "BC", "UR", "RC", "UC", "X"};

// The palette picture the editing view builds its palette from.
constexpr const char* kPalettePicture = "palac1.BMP";

} // namespace

// A piece's file name is one of the kPrefixes entries followed by one of these, such as
// "LLfence.bmp".
const char* const kWallPieceBases[3] = {"wall.bmp", "fence.bmp", "wood.bmp"};
// Each has a second picture whose name starts with "V"; the plain ones are on the building bar.
const char* const kOpeningPictures[7] = {"door.bmp",   "dbldoor.bmp", "scrtdor.bmp", "cnceldr.bmp",
                                         "window.bmp", "archway.bmp", "aroslit.bmp"};

// Levels other than 1 and 2 fall to the state bar, so an unexpected number still yields a bar.
UINT TileBarOfLevel(int level) {
    return level == 1 ? kCityBar : level == 2 ? kBuildingBar : kStateBar;
}

// The reference is to a static list, so it stays valid while the program runs. The lists are
// vectors filled during start-up; code that runs in another file's static initialisation may find
// them still empty. An unknown bar gives the state buttons.
const std::vector<TileButton>& TileBarButtons(UINT bar) {
    if (bar == kBuildingBar)
        return kBuildingButtons;
    if (bar == kCityBar)
        return kCityButtons;
    return kStateButtons;
}

const TileButton& CompassButton() {
    return kCompass;
}

// Returns a pointer into the static tables, which the caller must not free, or null when no button
// has the command.
const TileButton* FindTileCommand(UINT command) {
    if (command == kCompass.command)
        return &kCompass;
    // Several commands sit on two bars, such as 32823 (fountain) on building and city, and the
    // first match wins. That is harmless only while the repeated entries are identical, so change
    // both together.
    for (const auto* bar : {&kBuildingButtons, &kCityButtons, &kStateButtons})
        for (const TileButton& b : *bar)
            if (b.command == command)
                return &b;
    return nullptr;
}

// An index outside the list gives an empty string rather than null, so the result can always be
// used as text.
const char* PreloadedTile(int index) {
    return index >= 0 && index < kPreloadCount ? kPreloads[index] : "";
}

// The results are positions in kPreloads: 20 is floor2a.BMP for level 2, and 14 is steppe.BMP for
// every other level.
int FillTileOfLevel(int level) {
    return level == 2 ? 20 : 14;
}

// Works in both directions, so calling it twice returns the first name: "fort.BMP" gives
// "fort2.BMP", which gives "fort.BMP" again. Names are compared as they stand, without the
// upper-casing AllTilePictures does. A picture without a partner gives an empty string.
CString NextVariant(const CString& picture) {
    for (const auto& pair : kSwapPairs) {
        if (picture == pair[0])
            return pair[1];
        if (picture == pair[1])
            return pair[0];
    }
    return CString();
}

const char* WallPiecePrefix(int neighbours) {
    // Masking keeps the index within the 16 entries whatever higher bits are set: 21 (16 + 5)
    // reads entry 5, "V".
    return kPrefixes[neighbours & 15];
}

// The order is that of first appearance, and the spelling kept is the first one met, so the
// preloads come before the bars.
std::vector<CString> AllTilePictures() {
    std::vector<CString> names;
    std::set<CString> seen; // upper-cased
    // Compares by the upper-cased key but stores the name as written. The state bar's "Cliff.BMP"
    // is therefore dropped, as "cliff.BMP" has already come in from the preloads.
    auto add = [&](const CString& name) {
        CString key = name;
        key.MakeUpper();
        if (seen.insert(key).second)
            names.push_back(name);
    };
    for (const char* name : kPreloads)
        add(name);
    for (const auto* bar : {&kBuildingButtons, &kCityButtons, &kStateButtons})
        for (const TileButton& b : *bar)
            add(b.picture);
    add(kCompass.picture);
    for (const auto& pair : kSwapPairs)
        add(pair[1]);
    for (const char* opening : kOpeningPictures)
        add(CString("V") + opening);
    // Five of the 16 masks repeat a prefix, so each base yields 11 different names; the set drops
    // the repeats, along with pieces already listed, such as wall.BMP and vwall.BMP.
    for (const char* base : kWallPieceBases)
        for (int n = 0; n < 16; ++n)
            add(CString(kPrefixes[n]) + base);
    // Not on a bar or in the preloads (palac1a.BMP is a different name), so it has to be added by
    // itself.
    add(kPalettePicture);
    return names;
}

// Only builds a description of the new selection and changes nothing else. The setsCode and
// setsPreload flags tell the caller whether code and preload are to be taken over; a value may be
// filled in while its flag is false.
TileSelection SelectTile(const TileButton& button, bool newShell) {
    TileSelection s;
    s.checkedCommand = button.command;
    s.cursor = button.cursor;
    s.file = button.picture;
    // The river and road markers must be caught before the general path below, which only asks
    // whether tile is negative and would misread them.
    if (button.tile == kRiverTool || button.tile == kRoadTool) {
        const bool river = button.tile == kRiverTool;
        if (!newShell) {
            // Older systems draw rivers and roads as pen strokes.
            s.checkedCommand = kPenCommand;
            // The button's cursor stays, but the file is cleared and neither code nor preload is
            // taken over, since a pen stroke places no tile.
            s.tool = kPenTool;
            s.file.Empty();
            s.setsCode = s.setsPreload = false;
            return s;
        }
        // 11 and 12 are the positions of river.BMP and road.BMP in kPreloads. A river sets the
        // preload but not the code, a road the code but not the preload. The code is kPlainCode
        // for both, not the button's own.
        s.tool = river ? kRiverPieceTool : kRoadPieceTool;
        s.preloaded = TRUE;
        s.workPicture = river ? 11 : 12;
        s.setsCode = !river;
        s.code = kPlainCode;
        s.setsPreload = river;
        s.preload = 11;
        return s;
    }
    s.tool = kTileTool;
    s.code = button.code;
    // The test is >= 0 because 0 is a real tile, badlands.BMP. A negative tile also ends up with
    // preload 0, so only the flags tell the two apart.
    s.preloaded = button.tile >= 0;
    s.setsPreload = button.tile >= 0;
    s.preload = button.tile >= 0 ? button.tile : 0;
    return s;
}

// Turns the picture a quarter counter-clockwise, from work into turn. Both must be 8-bit, square
// and of equal size; otherwise it returns false with turn untouched. Only pixel bytes are written,
// so turn keeps its own header and colour table. The two buffers must be separate, as turning in
// place would overwrite pixels not yet read.
bool TurnQuarterBytes(const BYTE* work, std::size_t workSize, BYTE* turn, std::size_t turnSize) {
    vyx::DibLayout s, d;
    // The layouts are compared only after both parses succeed, so s and d are not read
    // half-filled.
    const bool fits = vyx::ParseDib(work, workSize, s) && vyx::ParseDib(turn, turnSize, d) &&
                      s.bitCount == 8 && d.bitCount == 8 && s.width == s.height &&
                      d.width == s.width && d.height == s.height;
    if (!fits)
        return false;
    // The target pixel at screen row y, column x comes from source row x, column n - 1 - y, so the
    // right-hand column becomes the top row. With n = 50, the top-left target pixel (0, 0) is read
    // from row 0, column 49. Each side uses its own stride because DIB rows are padded to four
    // bytes: 50 pixels take 52.
    const int n = s.width;
    const BYTE* from = work + s.bitsOffset;
    BYTE* to = turn + d.bitsOffset;
    // Rows are stored bottom first: screen row r is stored row n - 1 - r.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            to[std::size_t(n - 1 - y) * d.stride + x] =
                from[std::size_t(n - 1 - x) * s.stride + (n - 1 - y)];
    return true;
}

// Handle version of TurnQuarterBytes. The caller keeps ownership of both blocks, and a null handle
// gives FALSE before anything is locked.
BOOL TurnQuarter(HDIB work, HDIB turn) {
    if (!work || !turn)
        return FALSE;
    const bool turned =
        TurnQuarterBytes(static_cast<const BYTE*>(GlobalLock(work)), GlobalSize(work),
                         static_cast<BYTE*>(GlobalLock(turn)), GlobalSize(turn));
    // Both blocks are unlocked whether or not the turn worked, and only afterwards, since the byte
    // pointers hold only while the blocks are locked.
    GlobalUnlock(work);
    GlobalUnlock(turn);
    return turned ? TRUE : FALSE;
}
