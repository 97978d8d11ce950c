#pragma once
// The map objects that carry pictures or text: the tile of every grid cell
// (CPic), text labels that may link to another map (CMapText), labels of
// the main program's saved encounters (CMapEncounter), and river and road
// pieces (CRivRoad). Tiles and pieces open their pictures while they are
// read; a picture that is missing is reported once per object, and the
// object is kept without it.

#include "maps/map_objects.h"
#include "platform/ui/dib.h"

#include <array>
#include <string>
#include <unordered_map>
#include <unordered_set>

// Reads a picture file; 0 when it cannot be opened or read.
HDIB LoadMapPicture(const CString& path);
// Reads folder + the base name of `name`; a missing picture shows
// "<name> not found." (a file that is there but cannot be read, the
// message below) and gives 0.
HDIB LoadMapPictureOrReport(const CString& folder, const CString& name);
// What is said of the picture file `name` that is there but that the
// picture reader cannot read.
CString UnreadablePictureMessage(const CString& name);

// The pictures of a map: each file is opened and decoded once as the map
// is read, and every tile and piece that names it shares that picture,
// which the map keeps as long as it lives. The editing view never changes
// a shared picture: an edited cell gets a picture of its own (OwnsPicture
// tells them apart). A picture that cannot be read is reported for every
// object that names it.
class CMapLoadPictures {
public:
    CMapLoadPictures() = default;
    virtual ~CMapLoadPictures();
    CMapLoadPictures(const CMapLoadPictures&) = delete;
    CMapLoadPictures& operator=(const CMapLoadPictures&) = delete;

    // The shared picture (the caller neither changes nor frees it).
    HDIB SharedPictureOrReport(const CString& folder, const CString& name);
    // Whether `dib` is one of the map's shared pictures.
    bool OwnsPicture(HDIB dib) const { return dib && m_owned.count(dib); }

private:
    std::unordered_map<std::string, HDIB> m_shared; // null: it could not be read
    std::unordered_set<HDIB> m_owned;
    // Pictures found lately, by the folder and name they were asked by.
    struct Recent {
        CString folder;
        CString name;
        HDIB dib = nullptr;
    };
    std::array<Recent, 4> m_recent;
    std::size_t m_nextRecent = 0;
};

// LoadMapPictureOrReport for an object read from `ar`: the shared picture
// of the document being read when it keeps them, else one of the object's own.
HDIB SharedMapPictureOrReport(CArchive& ar, const CString& folder, const CString& name);

class CPic : public CMapObject {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr UINT kSchema = 2;

    CPic();
    // An empty cell.
    CPic(const CRect& rect, int cell, int row);
    // A placed tile: the picture read from folder + name.
    CPic(const CString& name, const CRect& rect, const CString& folder);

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

    HDIB m_hDIB = nullptr;
    CString m_strPicture;
    int m_nKind = 0;
    CRect m_rect;
};
