#pragma once
// The 3D walk-through's engine: casts one ray a half column through the
// grid codes of a map section, draws textured walls, floor and ceiling and
// the upright objects as sprites into an 8-bit frame in the textures'
// palette, and paints that frame. It needs no window: the frame can be made
// for a client size, so tests and benchmarks render without one.
//
// World units: a cell is 64 x 64; angles run 0-1439 (a full turn), angle 0
// faces growing rows and growing angles turn right.

#include "maps/span_routines.h"
#include "platform/core/cstring.h"
#include "platform/ui/dib.h"
#include "platform/ui/gdi.h"
#include "platform/ui/wintypes.h"

#include <array>
#include <cstdint>
#include <vector>

class CDC;
class CWnd;

// A 64 x 64 texture, bottom row first, with the colour table it was drawn in.
struct CRayTexture {
    std::array<std::uint8_t, 4096> bits{};
    std::array<RGBQUAD, 256> colors{};
};

class CRayCaster {
public:
    static constexpr int kTextureSide = 64;
    static constexpr int kWallTextures = 9;
    static constexpr int kObjectTextures = 31;
    static constexpr int kFullTurn = 1440;

    // Loads the textures from `folder` ("wall0.bmp" ... "obj30.bmp"). Throws
    // the file exception of a texture that cannot be opened. A texture that
    // opens but is not a 64 x 64 8-bit picture gets a stand-in, and the
    // names of all such files are reported in one message.
    explicit CRayCaster(const CString& folder);
    // The same from the Bitmaps folder's "\map\3DObject".
    CRayCaster();
    ~CRayCaster();
    CRayCaster(const CRayCaster&) = delete;
    CRayCaster& operator=(const CRayCaster&) = delete;

    // Position (0, 0), angle 0, and the 31 wall-face flags of 'A' to '_'.
    void Init(const BYTE* wallFaces);
    // The standard wall-face table: set for 'J', 'Q' to 'Z' and '_'.
    static const std::array<BYTE, kObjectTextures>& StandardWallFaces();

    // Builds the frame for the window's client size, loads "pal.bmp" (throws
    // when it cannot be opened or read) and maps the textures to it.
    int CreateSurface(CWnd* window);
    int CreateSurface(CSize client);
    // A new frame for the window's (or the given) size; palette and viewer stay.
    int Resize();
    int Resize(CSize client);
    // The 15 x 20 grid codes of a section, bordered by walls; places the viewer.
    int SetGrid(CSize size, const char* codes);
    int MoveTo(int x, int y, int angle);
    void GetPosition(int& x, int& y, int& angle) const;
    void RenderFrame();
    // Samples as the span routines store them one by one into the frame; the
    // result equals RenderFrame's, which is kept for comparison.
    void RenderFrameInPixelOrder();
    int Paint(CDC* dc);
    // A new frame at 100 pixels an inch from the page's top-left corner
    // (a picture of width x -height in MM_LOENGLISH), scaled down to fit
    // when larger than the printable area.
    int PaintForPrint(CDC* dc);
    BOOL RealizePalette();

    // The frame: pixel rows bottom first, `FramePitch` bytes each.
    BYTE* FrameBits() const { return m_pFrameBits; }
    int FramePitch() const { return m_nPitch; }
    CSize FrameSize() const { return m_sizeFrame; }
    HDIB FrameDib() const { return m_hFrame; }
    // False when anything wrote outside the frame's pixel rows.
    bool FrameGuardsIntact() const;
    const std::vector<BYTE>& Grid() const { return m_grid; }
    CSize GridSize() const { return m_sizeGrid; }
    const std::vector<std::int16_t>& Depths() const { return m_depth; }
    const std::vector<std::int16_t>& RayAngles() const { return m_rayAngle; }
    const CRayTexture& WallTexture(int i) const { return m_aWallTex[i]; }
    const CRayTexture& ObjectTexture(int i) const { return m_aObjTex[i]; }
    const CRayTexture& FloorTexture() const { return m_floorTex; }
    const CRayTexture& CeilingTexture() const { return m_ceilingTex; }
    CPalette* Palette() const { return m_pPalette; }
    // Files that opened but were not 64 x 64 8-bit pictures.
    const std::vector<CString>& StandIns() const { return m_standIns; }

    // The shared angle tables.
    static int DirectionX(int angle);
    static int DirectionY(int angle);

private:
    struct Sprite {
        std::int16_t column = 0;
        std::int16_t row = 0;
        std::int16_t lateral = 0;
        std::int16_t depth = 0;
        std::int16_t distance = 0;
        std::int16_t screenColumn = 0;
        BYTE code = 0;
    };

    void LoadTexture(const CString& name, CRayTexture& texture);
    void LoadPalette();
    void MapTexturesToPalette();
    void BuildFrame(CSize client);
    void BuildColumnTables();
    void FreeFrame();
    template <class Layout, class Offsets> void Render(Layout layout, const Offsets& offsets);
    template <class Layout, class Offsets> void DrawSprites(Layout layout, const Offsets& offsets);
    void TurnColumnsIntoFrame();
    const BYTE* ObjectBits(BYTE code) const { return m_aObjTex[code - 'A'].bits.data(); }

    CWnd* m_pWnd = nullptr;
    CSize m_sizeFrame{0, 0};
    HDIB m_hFrame = nullptr;
    std::array<CRayTexture, kWallTextures> m_aWallTex;
    CRayTexture m_floorTex;
    CRayTexture m_ceilingTex;
    std::array<CRayTexture, kObjectTextures> m_aObjTex;
    std::array<RGBQUAD, 256> m_paletteColors{};
    CPalette* m_pPalette = nullptr;
    std::vector<BYTE> m_grid;
    CSize m_sizeGrid{0, 0};
    std::array<BYTE, kObjectTextures> m_abWallFace{};
    CString m_strFolder;
    std::vector<CString> m_standIns;
    BYTE* m_pFrameBits = nullptr;
    int m_nPitch = 0;
    std::int16_t m_nCols = 0;
    std::int16_t m_nRows = 0;
    std::int16_t m_nAngle = 0;
    std::int16_t m_x = 0;
    std::int16_t m_y = 0;
    std::int16_t m_nWallConst = 6144;
    std::vector<std::int16_t> m_depth;
    std::vector<std::int16_t> m_rayAngle;
    std::vector<Sprite> m_sprites;
    std::size_t m_nSprites = 0;
    // One byte a sample, half column after half column (RenderFrame's buffer).
    std::vector<BYTE> m_columns;
    CSpanRoutines m_spans;
};
