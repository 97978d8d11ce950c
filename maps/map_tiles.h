#pragma once
// The map objects that carry pictures or text: the tile of every grid cell
// (CPic), text labels that may link to another map (CMapText), labels of
// the main program's saved encounters (CMapEncounter), and river and road
// pieces (CRivRoad). Tiles and pieces open their pictures while they are
// read; a picture that is missing is reported once per object, and the
// object is kept without it.

#include "maps/map_objects.h"
#include "platform/core/exceptions.h"
#include "platform/ui/dib.h"

// Reads a picture file; 0 when it cannot be opened or read (`fault`, when
// given, says why a file that opened was refused; `openCause` why it did
// not open).
HDIB LoadMapPicture(const CString& path, vyx::PictureFault* fault = nullptr,
                    CFileException::Cause* openCause = nullptr);
// What befell a picture file that gave no picture, said after its name:
// "was not found", "could not be opened: ..." (a folder that may not be
// read among them), or why the picture reader refused it.
CString PictureFailure(CFileException::Cause openCause, vyx::PictureFault fault);
// Reads folder + the base name of `name`; a missing picture shows
// "<name> not found." (a file that is there but cannot be read, the
// message below) and gives 0.
HDIB LoadMapPictureOrReport(const CString& folder, const CString& name);
// What is said of the picture file `name` that is there but that the
// picture reader refused for `fault`.
CString UnreadablePictureMessage(const CString& name, vyx::PictureFault fault);
// The picture `name` of a map file in `folder`: a name from a file is
// only a name, it never leaves the folder.
CString MapPicturePath(const CString& folder, const CString& name);
// `dib`; when null, the message of the picture `name` that was not read:
// not found, not opened for `openCause`, or refused for `fault`.
HDIB ReportedIfMissing(HDIB dib, const CString& name, CFileException::Cause openCause,
                       vyx::PictureFault fault);

// The picture of an object read from `ar`: the map's shared picture (read,
// or reported missing, as LoadMapPictureOrReport does). An object read
// outside a map, whose archive names no document that keeps pictures, gets
// none: nothing would free it.
HDIB SharedMapPictureOrReport(CArchive& ar, const CString& folder, const CString& name);

class CPic : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 2;

    CPic();
    // An empty cell.
    CPic(const CRect& rect, int cell, int row);

    void Serialize(CArchive& ar) override;

    // The code a tile read from a file carries: forced by some picture
    // names, lower-case letters raised (but 'b', 'f' and 'p', which are
    // codes of their own).
    static char ReadCode(char stored, const CString& file);

    int m_bPreloaded = 0;
    CString m_strFile;
    int m_nPreloadIndex = 0;
    char m_cCode = '.';
    int m_bCustom = 0;
    int m_nQuarterTurns = 0;
    HDIB m_hDIB = nullptr;
    CRect m_rect;
    int m_nCell = 0;
    int m_nRow = 0;
};

// The 60 bytes of a font description in a map file.
namespace maps {
void SerializeLogFont(CArchive& ar, LOGFONT& font);
// A font of the labels: height -height, roman family, the given face.
LOGFONT LabelFont(const CString& face, int height, int weight, BOOL italic, BOOL underline,
                  BOOL strikeOut);
} // namespace maps

class CMapText : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }

    CMapText();
    CMapText(int x, int y, const CString& text, COLORREF color, const CString& link, int left,
             int top, int right, int bottom, const CString& face, int height, int weight,
             BOOL italic, BOOL underline, BOOL strikeOut);

    void Serialize(CArchive& ar) override;
    BOOL Draw(CDC* dc, int mode);

    COLORREF m_crColor = 0;
    CPoint m_ptPos;
    CRect m_rect;
    CString m_strText;
    CString m_strLink;
    int m_nFontHeight = 0;
    LOGFONT m_logFont;
};

class CMapEncounter : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 2;

    CMapEncounter();
    CMapEncounter(int x, int y, const CString& toolText, COLORREF color, int left, int top,
                  int right, int bottom, const CString& face, int height, int weight, BOOL italic,
                  BOOL underline, BOOL strikeOut, const CString& shownText,
                  const CString& encounter);

    void Serialize(CArchive& ar) override;
    BOOL Draw(CDC* dc, int unused);

    COLORREF m_crColor = 0;
    CFont m_font;
    CPoint m_ptPos;
    CRect m_rect;
    CString m_strToolText;
    CString m_strEncounter;
    int m_nFontHeight = 0;
    LOGFONT m_logFont;
    CString m_strText;
};

class CRivRoad : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 2;
    // Kinds 19-34 are river pieces; every other kind is a road piece.
    static bool IsRiverKind(int kind) { return kind >= 19 && kind <= 34; }

    CRivRoad() = default;
    CRivRoad(const CString& picture, int kind, int left, int top, int right, int bottom, HDIB dib,
             int type);

    void Serialize(CArchive& ar) override;

    // The kind first: it fills the room the base leaves before a pointer.
    int m_nKind = 0;
    HDIB m_hDIB = nullptr;
    CString m_strPicture;
    CRect m_rect;
};
