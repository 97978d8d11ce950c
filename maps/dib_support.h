#pragma once
// The map editor's pictures in two forms. CDIB keeps one 8-bit picture in
// blocks of its own (the 3D view's textures and frame); CMapPalette is the
// palette built from such a picture. The free operations below work on
// packed pictures in global memory (tiles, river and road strips, masks) and
// are the layer's CDibPainter under the map editor's names.

#include "platform/core/file.h"
#include "platform/ui/dib.h"
#include "platform/ui/gdi.h"

class CDIB : public CObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    static constexpr std::size_t kHeaderBlockSize = 40 + 256 * 4;
    static constexpr std::size_t kIndexHeaderSize = 40 + 256 * 2;

    // A 16 x 16 grey picture, all pixels 0.
    CDIB();
    ~CDIB() override;
    CDIB(const CDIB&) = delete;
    CDIB& operator=(const CDIB&) = delete;

    void Serialize(CArchive&) override {}

    virtual BOOL Create(unsigned width, unsigned height);
    // Reads a .bmp file from the file's position; the old picture stays on failure.
    virtual BOOL Load(CFile& file);
    virtual void Draw(CDC* dc, int x, int y);
    virtual void DrawForPrint(CDC* dc, int x, int y);
    virtual int GetWidth() const;
    virtual int GetHeight() const;
    virtual int GetRowBytes() const;
    virtual BOOL MapToPalette(CPalette* palette);

    BOOL MakePaletteIndexHeader();
    int NumColors() const;

    BITMAPINFOHEADER* Header() const { return reinterpret_cast<BITMAPINFOHEADER*>(m_pbmi); }
    RGBQUAD* ColorTable() const { return reinterpret_cast<RGBQUAD*>(m_pbmi + 40); }
    BYTE* Bits() const { return m_pBits; }

    BYTE* m_pbmi = nullptr;
    BYTE* m_pbmiIndex = nullptr;
    BYTE* m_pBits = nullptr;
    BOOL m_bOwnBits = TRUE;

private:
    void FreePicture();
};

class CMapPalette : public CPalette {
public:
    BOOL CreateFromDIB(CDIB* dib);
    int GetEntryCount();
    // Makes the palette an identity palette of the display: only on a
    // display with a system palette; FALSE (palette unchanged) elsewhere.
    BOOL MakeIdentity();
};

// --- operations on packed pictures ---
int DIBNumColors(const void* header);
int PaletteSize(const void* header);
BYTE* FindDIBBits(void* header);
int DIBWidth(const void* header);
int DIBHeight(const void* header);
// The size of the picture in a block (0 for none).
int DIBWidthOf(HDIB dib);
int DIBHeightOf(HDIB dib);
// The whole picture file as a packed picture; 0 when short or malformed.
HDIB ReadDIBFile(CFile& file);
// A block of its own with the same picture; 0 for none or when memory fails.
HDIB CopyDIB(HDIB dib);
BOOL CreateDIBPalette(HDIB dib, CPalette* palette);
// Draws `dib` (through `mask` when `useMask`) from `source` onto `dest`.
int PaintDIB(CDC* dc, BOOL useMask, const CRect& dest, HDIB dib, HDIB mask, const CRect& source,
             CPalette* palette);
