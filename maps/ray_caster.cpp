/*
 * Draws a first-person view of a grid map into an 8-bit frame. Construction loads the textures,
 * CreateSurface loads the palette, recolours the textures to it and builds the frame, and SetGrid
 * supplies the cells and, if none is set, a starting place. For each sample column Render follows
 * a ray through the grid to a wall, draws the wall, ceiling and floor, and notes the wall's depth;
 * DrawSprites then uses those depths to hide objects behind walls. A sample covers two by two
 * frame pixels, and row 0 is the bottom of the picture. Paint and PaintForPrint render again
 * before they show the frame.
 */
#include "maps/ray_caster.h"

#include "maps/map_folders.h"

#include "platform/core/file.h"
#include "platform/core/message_box.h"
#include "platform/ui/dc.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr float kPi = 3.141592654f;
// Bytes after the frame's pixel rows that nothing may write.
constexpr std::size_t kFrameGuard = 64;
constexpr BYTE kGuardByte = 0xA5;
// The pixel rows start after a 40-byte BITMAPINFOHEADER and 256 four-byte colours, 1064 bytes in
// all, so the block can be handed to the DIB calls as it is.
constexpr std::size_t kFrameHeader = 40 + 256 * 4;

// Built once for every engine: 1440 angles.
struct AngleTables {
    std::array<float, CRayCaster::kFullTurn> sine{};
    std::array<float, CRayCaster::kFullTurn> cosine{};
    // Angle 0 looks along growing y and a quarter turn (360 steps) along falling x, hence the
    // minus sign on the sine. The steps are 1024ths, cut towards zero, so a component may be
    // exactly 0; Render has to allow for that before it divides.
    std::array<std::int16_t, CRayCaster::kFullTurn> directionX{};
    std::array<std::int16_t, CRayCaster::kFullTurn> directionY{};
    // Sine and cosine in 16.16 fixed point, the form Render hands to the span routines.
    std::array<std::int32_t, CRayCaster::kFullTurn> sine16{};
    std::array<std::int32_t, CRayCaster::kFullTurn> cosine16{};
    // Turns radians into table steps: 720 steps are half a turn, so the factor is 720 / pi.
    float angleScale = 720.0f * 0.31830987f;

    AngleTables() {
        for (int i = 0; i < CRayCaster::kFullTurn; ++i) {
            const float a = (static_cast<float>(i) / 720.0f) * kPi;
            sine[i] = std::sin(a);
            cosine[i] = std::cos(a);
            directionX[i] = static_cast<std::int16_t>(std::trunc(sine[i] * -1024.0f));
            directionY[i] = static_cast<std::int16_t>(std::trunc(cosine[i] * 1024.0f));
            sine16[i] = static_cast<std::int32_t>(std::trunc(sine[i] * 65536.0f));
            cosine16[i] = static_cast<std::int32_t>(std::trunc(cosine[i] * 65536.0f));
        }
    }
};

const AngleTables& Tables() {
    // Built on the first call and shared from then on; the constructor calls this so that the work
    // is done before the first render.
    static const AngleTables tables;
    return tables;
}

bool IsWall(BYTE code) {
    return code >= '0' && code <= '8';
}
// The range runs on past 'Z' to '_', so the punctuation between them counts as objects too. Code
// minus 'A' is the texture index, from 0 for 'A' to 30 for '_'.
bool IsObject(BYTE code) {
    return code >= 'A' && code <= '_';
}

// A distance between two crossings as the stepping compares them: whole
// units, at most 65535 (larger ones compare as the largest, never wrap).
double SquaredLength(float dx, float dy) {
    return static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
}
unsigned CrossingDistance(double squared) {
    const double d = std::sqrt(squared);
    return d >= 65535.0 ? 65535U : static_cast<unsigned>(d);
}

// Whether the crossing at squared length `far` lies more whole units away
// than the one at `near`, with one square root at most: the whole units
// never fall as the length grows, and below a square they are smaller.
// Inlined: it sits on every step of the stepping's dependency chain.
[[gnu::always_inline]] inline bool FartherInWholeUnits(double far, double near) {
    // Gives the same answer as comparing CrossingDistance of both lengths. With far 101 and near
    // 99 the far root is 10 units and its square 100; 99 lies below it, so the answer is true (10
    // against 9). With far 120 and near 101 both are 10 units and the answer is false.
    if (far <= near)
        return false;
    const unsigned units = CrossingDistance(far);
    const double square = static_cast<double>(units) * units;
    if (near >= square)
        return false;
    // Just below the square the rounded root may reach it: take the root.
    if (near < square * (1.0 - 0x1p-40))
        return true;
    return CrossingDistance(near) < units;
}

std::vector<BYTE> ReadWholeFile(CFile& file) {
    // Reads at most 64 MiB, whatever length the file gives; the buffer is then cut to the bytes
    // that really arrived, so a short read leaves no zero tail that could pass for picture data.
    const auto length =
        static_cast<std::size_t>(std::min<std::uint64_t>(file.GetLength(), 1U << 26));
    std::vector<BYTE> bytes(length);
    const UINT got = length ? file.Read(bytes.data(), static_cast<UINT>(length)) : 0;
    bytes.resize(got);
    return bytes;
}

// An 8-bit picture file's layout and colour table; false for anything else.
bool ReadEightBitPicture(CFile& file, std::vector<BYTE>& packed, vyx::DibLayout& layout) {
    packed = vyx::PackedDibFromFile(ReadWholeFile(file));
    return !packed.empty() && vyx::ParseDib(packed.data(), packed.size(), layout) &&
           layout.bitCount == 8 && layout.width > 0 && layout.height > 0;
}

void ReadColorTable(const std::vector<BYTE>& packed, const vyx::DibLayout& layout,
                    std::array<RGBQUAD, 256>& colors) {
    // Colours the picture does not define stay black. The stride is the file's own entry size, and
    // the three bytes used are stored blue, green, red.
    colors.fill(RGBQUAD{});
    const BYTE* table = packed.data() + layout.headerSize;
    for (int i = 0; i < std::min(layout.colors, 256); ++i) {
        const BYTE* entry = table + static_cast<std::size_t>(i) * layout.entrySize;
        colors[i].rgbBlue = entry[0];
        colors[i].rgbGreen = entry[1];
        colors[i].rgbRed = entry[2];
    }
}

} // namespace

const std::array<BYTE, CRayCaster::kObjectTextures>& CRayCaster::StandardWallFaces() {
    // Marks the object codes that Render treats as solid faces filling a cell side, which stop a
    // ray like a wall; an unmarked object becomes a sprite and the ray goes on behind it. Init
    // takes a table of this shape.
    static const std::array<BYTE, kObjectTextures> faces = [] {
        std::array<BYTE, kObjectTextures> table{};
        for (char code : {'J', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '_'})
            table[code - 'A'] = 1;
        return table;
    }();
    return faces;
}

// The angle indexes the table directly, so it must already lie in 0 to 1439.
int CRayCaster::DirectionX(int angle) {
    return Tables().directionX[angle];
}
int CRayCaster::DirectionY(int angle) {
    return Tables().directionY[angle];
}

CRayCaster::CRayCaster() : CRayCaster(CMapFolders::Bitmaps() + "\\map\\3DObject") {}

CRayCaster::CRayCaster(const CString& folder) : m_strFolder(folder) {
    Tables();
    // 6144 is half of 12288, the number Render divides by the distance to get a wall's height.
    // Floor and ceiling must use the same projection as the walls or they would not meet at the
    // wall's edges, so change these numbers together.
    m_spans.SetPlaneConstants(6144, 6144);
    m_nWallConst = 6144;
    char name[32];
    for (int i = 0; i < kWallTextures; ++i) {
        std::snprintf(name, sizeof name, "wall%d.bmp", i);
        LoadTexture(name, m_aWallTex[i]);
    }
    LoadTexture("floor.bmp", m_floorTex);
    LoadTexture("ceiling.bmp", m_ceilingTex);
    for (int i = 0; i < kObjectTextures; ++i) {
        std::snprintf(name, sizeof name, "obj%d.bmp", i);
        LoadTexture(name, m_aObjTex[i]);
    }
    // Everything is loaded first so that one message can name all the pictures concerned, in place
    // of one message for each.
    if (!m_standIns.empty()) {
        CString text = "These 3D pictures could not be read and are shown as stand-ins:";
        for (const CString& file : m_standIns)
            text += "\n" + file;
        AfxMessageBox(text.c_str(), MB_OK | MB_ICONEXCLAMATION);
    }
}

CRayCaster::~CRayCaster() {
    FreeFrame();
    delete m_pPalette;
}

// Fills a 64 by 64 texture, stored row by row as 64 * t + u, together with its own colour table.
// The indexes fit that table only until MapTexturesToPalette rewrites both.
void CRayCaster::LoadTexture(const CString& name, CRayTexture& texture) {
    const CString path = m_strFolder + "\\" + name;
    CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    std::vector<BYTE> packed;
    vyx::DibLayout layout;
    if (ReadEightBitPicture(file, packed, layout)) {
        ReadColorTable(packed, layout, texture.colors);
        // Nearest pixel when the picture has another size.
        const BYTE* rows = packed.data() + layout.bitsOffset;
        // Row t comes from row t * height / 64: in a picture 128 rows high, texture row 10 is
        // picture row 20.
        for (int t = 0; t < kTextureSide; ++t) {
            const BYTE* row =
                rows + layout.stride * static_cast<std::size_t>(t * layout.height / kTextureSide);
            for (int u = 0; u < kTextureSide; ++u)
                texture.bits[64 * t + u] = row[u * layout.width / kTextureSide];
        }
        if (layout.width == kTextureSide && layout.height == kTextureSide)
            return;
    } else {
        // A checker of dark and light grey.
        texture.colors.fill(RGBQUAD{});
        texture.colors[1] = RGBQUAD{96, 96, 96, 0};
        texture.colors[2] = RGBQUAD{160, 160, 160, 0};
        // Squares of eight texels, alternating between colours 1 and 2.
        for (int t = 0; t < kTextureSide; ++t)
            for (int u = 0; u < kTextureSide; ++u)
                texture.bits[64 * t + u] = static_cast<BYTE>(((t / 8 + u / 8) % 2) ? 2 : 1);
    }
    m_standIns.push_back(path);
}

// Position (0, 0) means "not placed yet" to SetGrid, which then picks a starting cell. Call this
// before SetGrid when the viewer should start afresh; otherwise the old position is kept. The
// table must hold kObjectTextures entries, one for each code from 'A' on.
void CRayCaster::Init(const BYTE* wallFaces) {
    m_x = 0;
    m_y = 0;
    m_nAngle = 0;
    m_spans.SetViewerPosition(0, 0);
    std::copy(wallFaces, wallFaces + kObjectTextures, m_abWallFace.begin());
}

// Keeps the colours twice: m_paletteColors for matching the textures and for the frame's header,
// and a CPalette for the device contexts. Throws when the picture cannot serve, before either has
// been touched.
void CRayCaster::LoadPalette() {
    const CString path = m_strFolder + "\\pal.bmp";
    CFile file(path.c_str(), CFile::modeRead | CFile::shareDenyWrite);
    std::vector<BYTE> packed;
    vyx::DibLayout layout;
    // A palette picture that cannot be read is as one that is missing.
    if (!ReadEightBitPicture(file, packed, layout) || layout.colors <= 0)
        throw CFileException(CFileException::invalidFile, path);
    ReadColorTable(packed, layout, m_paletteColors);
    // LOGPALETTE already contains one entry, so 255 more make 256.
    std::vector<BYTE> block(sizeof(LOGPALETTE) + 255 * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(block.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = 256;
    for (int i = 0; i < 256; ++i) {
        logical->palPalEntry[i].peRed = m_paletteColors[i].rgbRed;
        logical->palPalEntry[i].peGreen = m_paletteColors[i].rgbGreen;
        logical->palPalEntry[i].peBlue = m_paletteColors[i].rgbBlue;
        logical->palPalEntry[i].peFlags = 0;
    }
    auto palette = std::make_unique<CPalette>();
    palette->CreatePalette(logical);
    // The old palette goes only once its successor has been created.
    delete m_pPalette;
    m_pPalette = palette.release();
}

// Replaces the texels of the wall, floor, ceiling and object textures by indexes into the shared
// palette, because the frame has a single colour table. The textures then carry the palette's
// colours, so a repeated call starts from the matched colours, not from those of the files.
void CRayCaster::MapTexturesToPalette() {
    auto map = [this](CRayTexture& texture) {
        std::array<BYTE, 256> index{};
        for (int i = 0; i < 256; ++i) {
            const RGBQUAD& c = texture.colors[i];
            int best = 0;
            long bestDistance = -1;
            // The nearest colour is the one with the smallest sum of squared red, green and blue
            // differences. The search ends at an exact match, and of equally near colours the
            // lowest index wins. A best distance of -1 means nothing has been compared yet.
            for (int p = 0; p < 256 && bestDistance != 0; ++p) {
                const RGBQUAD& q = m_paletteColors[p];
                const long dr = c.rgbRed - q.rgbRed;
                const long dg = c.rgbGreen - q.rgbGreen;
                const long db = c.rgbBlue - q.rgbBlue;
                const long distance = dr * dr + dg * dg + db * db;
                if (bestDistance < 0 || distance < bestDistance) {
                    bestDistance = distance;
                    best = p;
                }
            }
            index[i] = static_cast<BYTE>(best);
        }
        for (BYTE& texel : texture.bits)
            texel = index[texel];
        texture.colors = m_paletteColors;
    };
    for (CRayTexture& texture : m_aWallTex)
        map(texture);
    map(m_floorTex);
    map(m_ceilingTex);
    for (CRayTexture& texture : m_aObjTex)
        map(texture);
}

// m_pFrameBits points into the block being freed, so it has to be dropped along with it.
void CRayCaster::FreeFrame() {
    FreeDibHandle(&m_hFrame);
    m_pFrameBits = nullptr;
}

// Makes a new zeroed frame and everything whose size depends on it, apart from the tables of
// BuildColumnTables, which must follow because they are sized by m_nCols. LoadPalette must have
// run, since the colours are copied into the header here.
void CRayCaster::BuildFrame(CSize client) {
    FreeFrame();
    const int width = std::clamp<int>(client.cx, 0, 16384);
    const int height = std::clamp<int>(client.cy, 0, 16384);
    m_sizeFrame = CSize(width, height);
    // DIB rows are padded to a multiple of four bytes: a width of 101 gives a pitch of 104.
    m_nPitch = (width + 3) & ~3;
    const std::size_t rows = static_cast<std::size_t>(m_nPitch) * height;
    m_hFrame = GlobalAlloc(GHND, kFrameHeader + rows + kFrameGuard);
    // The block stays locked, as m_pFrameBits keeps pointing into it between renders.
    BYTE* block = static_cast<BYTE*>(GlobalLock(m_hFrame));
    BITMAPINFOHEADER header;
    header.biWidth = width;
    // A positive height makes the rows run from the bottom up, which is why larger row numbers are
    // higher on the screen throughout the rendering.
    header.biHeight = height;
    header.biBitCount = 8;
    header.biSizeImage = static_cast<DWORD>(rows);
    header.biClrUsed = 256;
    std::memcpy(block, &header, sizeof header);
    std::memcpy(block + 40, m_paletteColors.data(), 256 * 4);
    m_pFrameBits = block + kFrameHeader;
    std::memset(m_pFrameBits + rows, kGuardByte, kFrameGuard);
    // Half the pixels in each direction; a frame 101 pixels wide has 50 sample columns. The clamp
    // above keeps both counts at 8192 or less, within 16 bits.
    m_nCols = static_cast<std::int16_t>(width >> 1);
    m_nRows = static_cast<std::int16_t>(height >> 1);
    // Sample columns lie one after another here, m_nRows bytes each, so a vertical span is written
    // to neighbouring bytes. TurnColumnsIntoFrame changes them to rows.
    m_columns.assign(static_cast<std::size_t>(m_nCols) * m_nRows, 0);
    m_spans.SetFrameBuffer(m_pFrameBits, m_nPitch, m_floorTex.bits.data(),
                           m_ceilingTex.bits.data());
    m_spans.SetViewHeight(m_nRows);
}

// Tells whether rendering stayed within the pixel rows: the colour table before them must still
// equal m_paletteColors and the guard bytes after them must be unchanged. Without a frame there is
// nothing to damage and the answer is true.
bool CRayCaster::FrameGuardsIntact() const {
    if (!m_hFrame)
        return true;
    const BYTE* block = static_cast<const BYTE*>(GlobalLock(m_hFrame));
    const std::size_t rows = static_cast<std::size_t>(m_nPitch) * m_sizeFrame.cy;
    if (std::memcmp(block + 40, m_paletteColors.data(), 256 * 4) != 0)
        return false;
    return std::all_of(block + kFrameHeader + rows, block + kFrameHeader + rows + kFrameGuard,
                       [](BYTE b) { return b == kGuardByte; });
}

// Gives each sample column its angle from the viewing direction. The factor is 1 / 192, the
// projection distance being 192 columns: 96 columns right of the centre is atan(0.5), or 106 steps
// after cutting, and 96 to the left is -106, stored as 1334.
void CRayCaster::BuildColumnTables() {
    const AngleTables& t = Tables();
    m_depth.assign(static_cast<std::size_t>(m_nCols), 0);
    m_rayAngle.assign(static_cast<std::size_t>(m_nCols), 0);
    const int centre = m_nCols >> 1;
    for (int c = 0; c < m_nCols; ++c) {
        int rel = static_cast<int>(
            std::trunc(std::atan(static_cast<float>(c - centre) * 0.0052083335f) * t.angleScale));
        if (rel < 0)
            rel += kFullTurn;
        m_rayAngle[c] = static_cast<std::int16_t>(rel);
    }
}

int CRayCaster::CreateSurface(CWnd* window) {
    CRect client;
    window->GetClientRect(&client);
    CreateSurface(CSize(client.Width(), client.Height()));
    // Remembered only after the surface has been built, so an exception from LoadPalette leaves
    // the former window in place. The window is not owned; it is used again by Resize and
    // RealizePalette.
    m_pWnd = window;
    return 0;
}

// The order matters: the textures are matched to the palette just loaded, the frame's header
// copies that palette, and the column tables need the column count BuildFrame sets.
int CRayCaster::CreateSurface(CSize client) {
    LoadPalette();
    MapTexturesToPalette();
    BuildFrame(client);
    BuildColumnTables();
    return 0;
}

int CRayCaster::Resize() {
    if (!m_pWnd)
        return 0;
    CRect client;
    m_pWnd->GetClientRect(&client);
    return Resize(CSize(client.Width(), client.Height()));
}

int CRayCaster::Resize(CSize client) {
    // No palette means CreateSurface has not succeeded yet. Afterwards a new size needs only the
    // frame and the column tables, since the textures are already matched.
    if (!m_pPalette)
        return 0;
    BuildFrame(client);
    BuildColumnTables();
    return 0;
}

// Copies size.cx * size.cy codes, row by row, into a grid with a ring of '1' walls around it, so
// that rays end at the edge. Everything shifts by one cell: the first code lands in grid cell (1,
// 1), whose centre is (96, 96) at 64 units a cell.
int CRayCaster::SetGrid(CSize size, const char* codes) {
    const int width = size.cx + 2;
    const int height = size.cy + 2;
    m_sizeGrid = CSize(width, height);
    m_grid.assign(static_cast<std::size_t>(width) * height, '1');
    for (int j = 1; j < height - 1; ++j)
        for (int i = 1; i < width - 1; ++i)
            m_grid[static_cast<std::size_t>(j) * width + i] =
                static_cast<BYTE>(codes[(j - 1) * size.cx + (i - 1)]);
    std::size_t objects = 0;
    for (int j = 0; j < height; ++j) {
        for (int i = 0; i < width; ++i) {
            const BYTE code = m_grid[static_cast<std::size_t>(j) * width + i];
            if (IsObject(code))
                ++objects;
            // The first cell in row order that is not a wall becomes the start, with the viewer at
            // its centre. Once placed, the position is no longer (0, 0) and later cells fail this
            // test.
            if (!IsWall(code) && m_x == 0 && m_y == 0) {
                m_nAngle = 0;
                m_x = static_cast<std::int16_t>(64 * i + 32);
                m_y = static_cast<std::int16_t>(64 * j + 32);
            }
        }
    }
    // Room for every object cell. Render lists a cell at most once a frame, so the list does not
    // outgrow this.
    m_sprites.assign(objects + 1, Sprite{});
    m_nSprites = 0;
    // Nothing but walls: cell (1, 1) is opened so that the viewer has somewhere to stand.
    if (m_x == 0 && m_y == 0) {
        m_grid[static_cast<std::size_t>(width) + 1] = '.';
        m_x = 96;
        m_y = 96;
        m_nAngle = 0;
    }
    m_spans.SetViewerPosition(m_x, m_y);
    return 0;
}

// The turn is always taken, so -10 becomes 1430, but the position changes only when it lies inside
// the grid and not in a wall. Objects do not block. The result is 0 either way; GetPosition tells
// whether the move happened.
int CRayCaster::MoveTo(int x, int y, int angle) {
    // Any angle is brought into one turn.
    m_nAngle = static_cast<std::int16_t>(((angle % kFullTurn) + kFullTurn) % kFullTurn);
    // Shifting by 6 divides by the cell size of 64 and keeps negative coordinates negative, so
    // they are refused below instead of falling into cell 0.
    const int column = x >> 6;
    const int row = y >> 6;
    if (!m_grid.empty() && column >= 0 && row >= 0 && column < m_sizeGrid.cx &&
        row < m_sizeGrid.cy &&
        !IsWall(m_grid[static_cast<std::size_t>(row) * m_sizeGrid.cx + column])) {
        m_x = static_cast<std::int16_t>(x);
        m_y = static_cast<std::int16_t>(y);
    }
    m_spans.SetViewerPosition(m_x, m_y);
    return 0;
}

// Coordinates count the border ring, so the caller's first cell covers 64 to 127 in both
// directions. The angle is in 1440ths of a turn.
void CRayCaster::GetPosition(int& x, int& y, int& angle) const {
    x = m_x;
    y = m_y;
    angle = m_nAngle;
}

namespace {

// Where a column's spans start: in the frame's pixel blocks ...
struct FrameOffsets {
    std::int32_t pitch;
    // A wall span starts on the lower pixel row of its sample, a floor span on the upper pixel row
    // of the sample just below the wall. With pitch 104, column 3 and bottom 5, the wall starts at
    // 2 * (520 + 3) = 1046 (pixel row 10) and the floor at 9 * 104 + 6 = 942 (pixel row 9).
    std::int32_t Wall(int c, int bottom) const { return 2 * (pitch * bottom + c); }
    std::int32_t Floor(int c, int bottom) const { return (2 * (bottom - 1) + 1) * pitch + 2 * c; }
};
// ... or in the buffer of sample columns.
struct ColumnOffsets {
    std::int32_t rows;
    std::int32_t Wall(int c, int bottom) const { return c * rows + bottom; }
    std::int32_t Floor(int c, int bottom) const { return c * rows + bottom - 1; }
};

} // namespace

void CRayCaster::RenderFrame() {
    // Set before each render because BuildFrame and RenderFrameInPixelOrder point the spans at the
    // frame's own pixels, and the offsets used here suit only the column buffer.
    m_spans.SetFrameBuffer(m_columns.data(), m_nPitch, m_floorTex.bits.data(),
                           m_ceilingTex.bits.data());
    Render(SampleColumns(m_nPitch), ColumnOffsets{m_nRows});
    TurnColumnsIntoFrame();
}

// Draws straight into the frame, without the column buffer and the turning step.
void CRayCaster::RenderFrameInPixelOrder() {
    m_spans.SetFrameBuffer(m_pFrameBits, m_nPitch, m_floorTex.bits.data(),
                           m_ceilingTex.bits.data());
    Render(PixelBlocks(m_nPitch), FrameOffsets{m_nPitch});
}

#if defined(__SSE2__)
namespace {
// Sixteen columns of eight samples (column j at `samples + j * rows`) into
// eight half rows of the frame from `line`: each sample twice on both pixel
// rows of its half row.
// Unrolled so the blocks stay in registers.
void TurnBlock(const BYTE* samples, std::size_t rows, BYTE* line, std::size_t pitch) {
    __m128i pairs[8];
#pragma GCC unroll 8
    // Interleaving neighbours doubles the group each time: after this step a register holds two
    // columns side by side for eight half rows, then four columns for four, eight for two, and at
    // last all sixteen for one half row.
    for (int j = 0; j < 8; ++j)
        pairs[j] = _mm_unpacklo_epi8(
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(samples + 2 * j * rows)),
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(samples + (2 * j + 1) * rows)));
    // Four columns a half row: low halves rows 0-3, high halves rows 4-7.
    __m128i fours[8];
#pragma GCC unroll 8
    for (int j = 0; j < 4; ++j) {
        fours[j] = _mm_unpacklo_epi16(pairs[2 * j], pairs[2 * j + 1]);
        fours[4 + j] = _mm_unpackhi_epi16(pairs[2 * j], pairs[2 * j + 1]);
    }
#pragma GCC unroll 8
    for (int half = 0; half < 2; ++half) {
        const __m128i* f = fours + 4 * half;
        // Eight columns of two half rows each, for columns 0-7 and 8-15.
        const __m128i left01 = _mm_unpacklo_epi32(f[0], f[1]);
        const __m128i left23 = _mm_unpackhi_epi32(f[0], f[1]);
        const __m128i right01 = _mm_unpacklo_epi32(f[2], f[3]);
        const __m128i right23 = _mm_unpackhi_epi32(f[2], f[3]);
        const __m128i halfRows[4] = {
            _mm_unpacklo_epi64(left01, right01), _mm_unpackhi_epi64(left01, right01),
            _mm_unpacklo_epi64(left23, right23), _mm_unpackhi_epi64(left23, right23)};
#pragma GCC unroll 8
        for (int k = 0; k < 4; ++k) {
            // Interleaving a half row with itself doubles each sample sideways, 16 bytes becoming
            // 32; storing the result on two pixel rows doubles it upwards.
            const __m128i low = _mm_unpacklo_epi8(halfRows[k], halfRows[k]);
            const __m128i high = _mm_unpackhi_epi8(halfRows[k], halfRows[k]);
            BYTE* at = line + 2 * static_cast<std::size_t>(4 * half + k) * pitch;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), low);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at + 16), high);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at + pitch), low);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at + pitch + 16), high);
        }
    }
}
} // namespace
#endif

void CRayCaster::TurnColumnsIntoFrame() {
    if (m_grid.empty() || m_nCols <= 0 || m_nRows <= 0)
        return;
    // Eight half rows at a time: one 8-byte read of a column's samples
    // gives its 2-byte stores on the sixteen pixel rows of the band.
    constexpr int kBand = 8;
    const std::size_t rows = static_cast<std::size_t>(m_nRows);
    const std::size_t pitch = static_cast<std::size_t>(m_nPitch);
    const std::size_t rowBytes = static_cast<std::size_t>(2 * m_nCols);
    const BYTE* columns = m_columns.data();
    int r0 = 0;
    for (; r0 + kBand <= m_nRows; r0 += kBand) {
        BYTE* line = m_pFrameBits + 2 * static_cast<std::size_t>(r0) * pitch;
        const BYTE* samples = columns + r0;
        int c = 0;
#if defined(__SSE2__)
        // Sixteen columns at a time: the 16 x 8 block of samples turned in
        // registers, each half row stored as 32 bytes on both its pixel rows.
        for (; c + 16 <= m_nCols; c += 16, samples += 16 * rows)
            TurnBlock(samples, rows, line + 2 * c, pitch);
#endif
        // Takes the columns left over from the blocks of sixteen, or all of them without SSE2;
        // `samples` already stands at column c.
        for (; c < m_nCols; ++c, samples += rows) {
            std::uint64_t eight;
            std::memcpy(&eight, samples, 8);
            BYTE* at = line + 2 * c;
            // The lowest byte is the lowest sample, which relies on little-endian byte order.
            // Multiplying by 0x0101 repeats the byte: 0x2A becomes 0x2A2A, two pixels in one
            // store.
            for (int k = 0; k < kBand; ++k, eight >>= 8) {
                const auto pair = static_cast<std::uint16_t>((eight & 0xFF) * 0x0101U);
                std::memcpy(at + 2 * k * pitch, &pair, 2);
                std::memcpy(at + (2 * k + 1) * pitch, &pair, 2);
            }
        }
    }
    // Fewer than eight half rows remain, so an 8-byte read could run past the end of the last
    // column; these go sample by sample.
    for (; r0 < m_nRows; ++r0) {
        BYTE* line = m_pFrameBits + 2 * static_cast<std::size_t>(r0) * pitch;
        for (int c = 0; c < m_nCols; ++c) {
            const auto pair = static_cast<std::uint16_t>(columns[c * rows + r0] * 0x0101U);
            std::memcpy(line + 2 * c, &pair, 2);
        }
        std::memcpy(line + pitch, line, rowBytes);
    }
}

template <class Layout, class Offsets> void CRayCaster::Render(Layout layout, const Offsets& at) {
    if (m_grid.empty() || m_nCols <= 0 || m_nRows <= 0)
        return;
    const AngleTables& t = Tables();
    m_spans.SetViewerPosition(m_x, m_y);
    m_nSprites = 0;
    const int gridWidth = m_sizeGrid.cx;
    const int gridHeight = m_sizeGrid.cy;
    const int horizon = m_nRows >> 1;
    const int lastRow = m_nRows - 1;
    const float viewerX = m_x;
    const float viewerY = m_y;
    for (int c = 0; c < m_nCols; ++c) {
        const int rel = m_rayAngle[c];
        // Both angles are below a full turn, so one subtraction is enough to bring the sum back
        // into the tables.
        int angle = m_nAngle + rel;
        if (angle >= kFullTurn)
            angle -= kFullTurn;
        m_spans.SetColumnRay(t.cosine16[rel], t.sine16[angle], t.cosine16[angle]);
        int dx = t.directionX[angle];
        const int dy = t.directionY[angle];
        // The slope divides by dx here and is itself a divisor when crossX is found, so neither
        // may be zero; the small substitutes tilt the ray slightly instead.
        if (dx == 0)
            dx = 4;
        float slope = static_cast<float>(dy) / static_cast<float>(dx);
        if (slope == 0.0f)
            slope = 0.001f;
        float px = viewerX;
        float py = viewerY;
        const BYTE* texture = nullptr;
        int u = 0;
        while (!texture) {
            const int cellX = static_cast<int>(px) & ~63;
            const int cellY = static_cast<int>(py) & ~63;
            // The next grid lines the ray can meet. Towards smaller values it is the last unit of
            // the neighbouring cell, so that the shift by 6 names the cell being entered: from x =
            // 100 a ray going left takes 63 (column 0), one going right 128 (column 2).
            const int gx = dx > 0 ? cellX + 64 : cellX - 1;
            const int gy = dy > 0 ? cellY + 64 : cellY - 1;
            const float crossY = (static_cast<float>(gx) - px) * slope + py;
            const float crossX =
                static_cast<float>(gy) == py ? px : (static_cast<float>(gy) - py) / slope + px;
            const double toVertical = SquaredLength(static_cast<float>(gx) - px, crossY - py);
            const double toHorizontal = SquaredLength(crossX - px, static_cast<float>(gy) - py);
            int column;
            int row;
            // Takes the nearer of the two crossings, and the one on a line of constant y when both
            // are equally far in whole units. The position along the line, modulo 64, becomes the
            // texture column.
            if (FartherInWholeUnits(toHorizontal, toVertical)) {
                column = gx >> 6;
                row = static_cast<int>(crossY) >> 6;
                u = static_cast<int>(crossY) & 63;
                px = static_cast<float>(gx);
                py = crossY;
            } else {
                column = static_cast<int>(crossX) >> 6;
                row = gy >> 6;
                u = static_cast<int>(crossX) & 63;
                px = crossX;
                py = static_cast<float>(gy);
            }
            // A crossing beyond the border ring (a far jump) is the border.
            BYTE code = '1';
            if (column >= 0 && row >= 0 && column < gridWidth && row < gridHeight &&
                static_cast<int>(px) >= 0 && static_cast<int>(py) >= 0)
                code = m_grid[static_cast<std::size_t>(row) * gridWidth + column];
            else
                u &= 63;
            if (IsWall(code)) {
                texture = m_aWallTex[code - '0'].bits.data();
            } else if (IsObject(code)) {
                // A face stops the ray with the object's own texture. Any other object is put on
                // the list for DrawSprites and the ray continues, so the wall behind it is drawn
                // as well.
                if (m_abWallFace[code - 'A']) {
                    texture = ObjectBits(code);
                } else {
                    // Many columns cross the same cell, so the list is searched first and the
                    // object is drawn once.
                    bool listed = false;
                    for (std::size_t i = 0; i < m_nSprites && !listed; ++i)
                        listed = m_sprites[i].column == column && m_sprites[i].row == row;
                    if (!listed && m_nSprites < m_sprites.size()) {
                        Sprite& sprite = m_sprites[m_nSprites++];
                        sprite.column = static_cast<std::int16_t>(column);
                        sprite.row = static_cast<std::int16_t>(row);
                        sprite.code = code;
                        sprite.screenColumn = static_cast<std::int16_t>(c);
                    }
                }
            }
        }
        const float ex = px - viewerX;
        const float ey = py - viewerY;
        // Multiplying by the cosine of the column's own angle gives the depth along the viewing
        // direction; the plain ray length would make flat walls bulge. The limits keep the height
        // 12288 / d between 1 and 12288, so the step below never divides by zero.
        const int d = std::clamp(
            static_cast<int>(std::trunc(std::sqrt(ex * ex + ey * ey) * t.cosine[rel])), 1, 12288);
        m_depth[c] = static_cast<std::int16_t>(d);
        const int h = 12288 / d;
        // At depth 64 the height is 192; with 200 sample rows the horizon is 100, so the top is
        // 196 and the bottom 4.
        int top = static_cast<std::int16_t>(6144 / d + horizon);
        int bottom = top - h;
        const float step = 64.0f / static_cast<float>(h);
        std::int32_t textureOffset = u;
        if (bottom < 0) {
            // Skips the texture rows that fall below the screen. At depth 32 with 200 rows the
            // height is 384 and the bottom -92; at 64 / 384 of a texel a row that is 15 whole
            // texture rows, so the offset grows by 960.
            textureOffset -= static_cast<std::int32_t>(std::trunc(bottom * step)) * 64;
            bottom = 0;
        }
        // The last texel of a 64 by 64 texture is 4095.
        textureOffset = std::min<std::int32_t>(textureOffset, 4095);
        if (top > lastRow)
            top = lastRow;
        if (top >= bottom)
            m_spans.WallColumn(layout, static_cast<std::int16_t>(top - bottom + 1),
                               static_cast<std::int16_t>(h), texture, at.Wall(c, bottom),
                               textureOffset);
        // The frame's own order runs the routines as they stand; the column
        // order finds the same texels for ceiling and floor together.
        if constexpr (std::is_same_v<Layout, PixelBlocks>) {
            // The ceiling fills the rows above the wall and the floor the `bottom` rows below it.
            // A wall that reaches the screen's edge leaves nothing to draw on that side.
            if (top + 1 <= lastRow)
                m_spans.CeilingColumn(layout, static_cast<std::int16_t>(top + 1),
                                      at.Wall(c, top + 1));
            if (bottom >= 1)
                m_spans.FloorColumn(layout, static_cast<std::int16_t>(bottom), at.Floor(c, bottom));
        } else {
            m_spans.PlaneColumnsTogether(m_columns.data() + at.Wall(c, 0),
                                         static_cast<std::int16_t>(top + 1),
                                         static_cast<std::int16_t>(bottom));
        }
    }
    // Sprites come after all the columns because they are tested against the finished m_depth.
    DrawSprites(layout, at);
}

template <class Layout, class Offsets>
void CRayCaster::DrawSprites(Layout layout, const Offsets& at) {
    const AngleTables& t = Tables();
    const float s = t.sine[m_nAngle];
    const float k = t.cosine[m_nAngle];
    // Distances, sorted by growing distance (equal ones keep their order).
    // A sprite level with or behind the viewer is not drawn at all.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_nSprites; ++i) {
        Sprite sprite = m_sprites[i];
        // The vector from the viewer to the centre of the object's cell is turned by the viewing
        // angle: `depth` runs along the view and `lateral` across it, positive to the left.
        const auto rx = static_cast<std::int16_t>(64 * sprite.column - m_x + 32);
        const auto ry = static_cast<std::int16_t>(64 * sprite.row - m_y + 32);
        sprite.lateral = static_cast<std::int16_t>(std::trunc(k * rx + s * ry));
        sprite.depth = static_cast<std::int16_t>(std::trunc(k * ry - s * rx));
        if (sprite.depth < 1)
            continue;
        sprite.distance = sprite.depth;
        std::size_t place = kept;
        // An insertion sort within the list itself. `kept` never passes i, so entries not yet read
        // are not overwritten, and the sprite being placed is a copy.
        while (place > 0 && m_sprites[place - 1].distance > sprite.distance) {
            m_sprites[place] = m_sprites[place - 1];
            --place;
        }
        m_sprites[place] = sprite;
        ++kept;
    }
    m_nSprites = kept;
    const int horizon = m_nRows >> 1;
    const int centre = m_nCols >> 1;
    // From the farthest to the nearest, so nearer sprites cover those behind them.
    for (std::size_t i = m_nSprites; i-- > 0;) {
        const Sprite& sprite = m_sprites[i];
        const int distance = sprite.distance;
        const int size = 12288 / distance;
        const int half = size >> 1;
        // Beyond a distance of 12288 the size is 0 and this step infinite, but such a sprite has
        // no visible rows and is passed over before the step is used.
        const float step = 64.0f / static_cast<float>(size);
        // Uses the projection of the walls, 192 columns for a sideways offset equal to the
        // distance. With lateral -32, distance 64 and centre 100, the middle falls on column 196
        // and the left edge, 96 columns before it, on 100.
        int column = -(sprite.lateral * 192) / distance - half + centre;
        int bottom = horizon - half;
        int visible = size;
        float firstRow = 0.0f;
        // The part below the screen is cut off and the texture starts correspondingly higher. With
        // 100 rows, size 192 gives a bottom of -46, so drawing begins at texture row 15.33 and 146
        // rows remain, cut to 100 next.
        if (bottom < 0) {
            visible = size + bottom;
            firstRow = -(static_cast<float>(bottom) * step);
            bottom = 0;
        }
        if (bottom + visible >= m_nRows)
            visible = m_nRows - bottom;
        if (visible <= 0)
            continue;
        const BYTE* texture = ObjectBits(sprite.code);
        // Starting row and step go over in 16.16 fixed point; a step of one third is 21845.
        m_spans.SetSpriteSource(texture, static_cast<std::int32_t>(std::trunc(firstRow * 65536.0f)),
                                static_cast<std::int32_t>(std::trunc(step * 65536.0f)));
        const int rowOffset = std::min(static_cast<int>(firstRow), 63) * 64;
        float textureColumn = 0.0f;
        for (int i = 0; i < size; ++i, ++column, textureColumn += step) {
            // Compares with the wall's depth in each column, so a wall may hide part of a sprite;
            // at equal depth the wall wins. The texture column advances for skipped columns too,
            // which keeps the rest of the picture in place.
            if (column < 0 || column >= m_nCols || m_depth[column] <= distance)
                continue;
            const int offset = rowOffset + std::min(static_cast<int>(textureColumn), 63);
            m_spans.SpriteColumn(layout, static_cast<std::int16_t>(visible),
                                 at.Wall(column, bottom), offset);
        }
    }
}

// Without a frame nothing is drawn; without a grid the frame is shown as it stands. The former
// palette is selected back so that the device context does not keep ours.
int CRayCaster::Paint(CDC* dc) {
    if (!m_hFrame)
        return 0;
    if (!m_grid.empty())
        RenderFrame();
    CPalette* old = m_pPalette ? dc->SelectPalette(m_pPalette, FALSE) : nullptr;
    if (m_pPalette)
        dc->RealizePalette();
    CRect rect(0, 0, m_sizeFrame.cx, m_sizeFrame.cy);
    CDibPainter().PaintDIBIndexed(dc, &rect, m_hFrame, &rect);
    if (m_pPalette)
        dc->SelectPalette(old, TRUE);
    return 0;
}

int CRayCaster::PaintForPrint(CDC* dc) {
    if (!m_hFrame)
        return 0;
    if (!m_grid.empty())
        RenderFrame();
    // A frame pixel is 0.01 inch; a frame larger than the printable area is
    // scaled down to fit it.
    const int oldMode = dc->SetMapMode(MM_LOENGLISH);
    const int dpiX = std::max(dc->GetDeviceCaps(LOGPIXELSX), 1);
    const int dpiY = std::max(dc->GetDeviceCaps(LOGPIXELSY), 1);
    // The printable area in hundredths of an inch: 4800 dots at 600 dpi are 800 units, so a frame
    // 1000 pixels wide is scaled by 0.8.
    const double pageWidth = dc->GetDeviceCaps(HORZRES) * 100.0 / dpiX;
    const double pageHeight = dc->GetDeviceCaps(VERTRES) * 100.0 / dpiY;
    double scale = 1.0;
    if (m_sizeFrame.cx > pageWidth && pageWidth > 0)
        scale = pageWidth / m_sizeFrame.cx;
    // Tests the height after the first scaling, so it can only shrink the picture further. One
    // factor serves both directions and keeps the proportions.
    if (m_sizeFrame.cy * scale > pageHeight && pageHeight > 0)
        scale = pageHeight / m_sizeFrame.cy;
    const int width = static_cast<int>(m_sizeFrame.cx * scale);
    const int height = static_cast<int>(m_sizeFrame.cy * scale);
    CPalette* old = m_pPalette ? dc->SelectPalette(m_pPalette, FALSE) : nullptr;
    if (m_pPalette)
        dc->RealizePalette();
    const BYTE* block = static_cast<const BYTE*>(GlobalLock(m_hFrame));
    // y runs upwards in this mode: a negative height draws the picture
    // downwards from the page's top-left corner.
    StretchDIBits(dc, 0, 0, width, -height, 0, 0, m_sizeFrame.cx, m_sizeFrame.cy,
                  block + kFrameHeader, reinterpret_cast<const BITMAPINFO*>(block), DIB_RGB_COLORS,
                  SRCCOPY);
    if (m_pPalette)
        dc->SelectPalette(old, TRUE);
    dc->SetMapMode(oldMode);
    return 0;
}

// Returns TRUE, and asks for a repaint, only when realizing the palette changed entries of the
// system palette; otherwise the picture on the screen still has its colours.
BOOL CRayCaster::RealizePalette() {
    if (!m_pPalette || !m_pWnd)
        return FALSE;
    CClientDC dc(m_pWnd);
    CPalette* old = dc.SelectPalette(m_pPalette, FALSE);
    const UINT changed = dc.RealizePalette();
    dc.SelectPalette(old, TRUE);
    if (changed == 0)
        return FALSE;
    m_pWnd->Invalidate(TRUE);
    return TRUE;
}
