/*
 * Loads the pictures of tiles and of river and road pieces, and streams and paints text and
 * encounter labels. A map stores a picture's name or kind, not its pixels; on loading, the object
 * asks the archive's document, as a CMapPictures, for the shared handle. Labels store a font
 * description, from which the font for drawing is made. The schema number read with an object
 * decides which fields its stream has. Why a file did not open and why an opened one was refused
 * are kept apart until a message is worded.
 */
#include "maps/map_tiles.h"

#include "maps/dib_support.h"
#include "maps/map_folders.h"
#include "maps/map_pictures.h"
#include "platform/core/document.h"
#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/core/write_failure.h"

#include <cstring>

const CRuntimeClass CPic::runtimeClass = CRuntimeClass::Serial<CPic>(
    "CPic", VERSIONABLE_SCHEMA | CPic::kSchema, &CMapObject::runtimeClass);
const CRuntimeClass CMapText::runtimeClass =
    CRuntimeClass::Serial<CMapText>("CMapText", 1, &CMapObject::runtimeClass);
const CRuntimeClass CMapEncounter::runtimeClass = CRuntimeClass::Serial<CMapEncounter>(
    "CMapEncounter", VERSIONABLE_SCHEMA | CMapEncounter::kSchema, &CMapObject::runtimeClass);
const CRuntimeClass CRivRoad::runtimeClass = CRuntimeClass::Serial<CRivRoad>(
    "CRivRoad", VERSIONABLE_SCHEMA | CRivRoad::kSchema, &CMapObject::runtimeClass);

// Null has two reasons, and only one is reported: openCause is set when the file did not open,
// while fault is left to the reader of a file that did. Callers set both to none beforehand to
// tell them apart.
HDIB LoadMapPicture(const CString& path, vyx::PictureFault* fault,
                    CFileException::Cause* openCause) {
    CFile file;
    CFileException error(CFileException::none, path);
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        if (openCause)
            *openCause = error.m_cause;
        return nullptr;
    }
    CDibPainter painter;
    return painter.ReadDIBFile(file, fault);
}

// The result continues a sentence that starts with the file's name, such as "oak.bmp was not
// found". The open cause is looked at first, because the fault means something only for a file
// that opened.
CString PictureFailure(CFileException::Cause openCause, vyx::PictureFault fault) {
    switch (openCause) {
    case CFileException::none:
        break;
    case CFileException::fileNotFound:
    case CFileException::badPath:
        return "was not found";
    default: {
        const CString reason = vyx::FileErrorReason(openCause, false);
        return reason.IsEmpty() ? CString("could not be opened") : "could not be opened: " + reason;
    }
    }
    switch (fault) {
    case vyx::PictureFault::unsupported:
        return "is not an uncompressed bitmap of 1, 4, 8, 16, 24 or 32 bits per pixel";
    case vyx::PictureFault::damaged:
        return "is damaged (cut short, or its sizes are wrong)";
    default:
        return "could not be read";
    }
}

// Only the base name counts, so a map that stored a full path from elsewhere still finds its
// picture in `folder`. Nothing is put between the two parts, so `folder` must end with a
// backslash.
CString MapPicturePath(const CString& folder, const CString& name) {
    return folder + vyx::BaseName(name);
}

// Hands `dib` back unchanged, so a caller can return a load's result through it; a message appears
// only for null.
HDIB ReportedIfMissing(HDIB dib, const CString& name, CFileException::Cause openCause,
                       vyx::PictureFault fault) {
    if (dib)
        return dib;
    // What the open said, not whether the file can be seen: a folder that
    // may not be read hides a file that is there.
    if (openCause == CFileException::fileNotFound || openCause == CFileException::badPath)
        AfxMessageBox(name + " not found.", MB_OK);
    else if (openCause != CFileException::none)
        AfxMessageBox(name + " " + PictureFailure(openCause, fault) + ".", MB_OK);
    else
        AfxMessageBox(UnreadablePictureMessage(name, fault), MB_OK);
    return dib;
}

CString UnreadablePictureMessage(const CString& name, vyx::PictureFault fault) {
    if (fault == vyx::PictureFault::unsupported)
        return name + " cannot be read: Cartolin reads uncompressed bitmaps of 1, 4, 8, 16, 24 or "
                      "32 bits per pixel.";
    return name + " cannot be read: the picture file is damaged (cut short, or its sizes are "
                  "wrong).";
}

HDIB LoadMapPictureOrReport(const CString& folder, const CString& name) {
    vyx::PictureFault fault = vyx::PictureFault::none;
    CFileException::Cause cause = CFileException::none;
    return ReportedIfMissing(LoadMapPicture(MapPicturePath(folder, name), &fault, &cause), name,
                             cause, fault);
}

HDIB SharedMapPictureOrReport(CArchive& ar, const CString& folder, const CString& name) {
    // The cast gives null both for an archive without a document and for a document that keeps no
    // pictures. The object then loads without a picture and without a message.
    if (auto* pictures = dynamic_cast<CMapPictures*>(ar.m_pDocument))
        return pictures->SharedPictureOrReport(folder, name);
    return nullptr;
}

// --- CPic ---

CPic::CPic() = default;

CPic::CPic(const CRect& rect, int cell, int row) : m_rect(rect), m_nCell(cell), m_nRow(row) {
    m_nType = kTypeTile;
}

char CPic::ReadCode(char stored, const CString& file) {
    // For these four pictures the file name decides and the stored code is ignored. The comparison
    // is exact, so another spelling or a name with a folder falls through to the stored code.
    if (file == "bed.BMP")
        return '\\';
    if (file == "firplac2.BMP")
        return '^';
    if (file == "curtain.BMP")
        return ']';
    if (file == "stairs2.BMP")
        return '[';
    const auto code = static_cast<unsigned char>(stored);
    // Battlements, fences and palisades keep their own lower-case codes, so
    // their pieces still join after a reload.
    if (stored == 'b' || stored == 'f' || stored == 'p')
        return stored;
    // Lower-case codes move to upper case: 't' (116) becomes 'T' (84). The range runs to 0x7F, so
    // '{' (123) becomes '[' (91) too. Codes from 0x80 up stay as they are; the unsigned copy keeps
    // them from comparing as negative.
    if (code >= 'a' && code <= 0x7F)
        return static_cast<char>(code - 32);
    return stored;
}

void CPic::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The type code goes last here, while a stroke stores it first.
        maps::SerializeRect(ar, m_rect);
        ar << m_bCustom << m_strFile << m_bPreloaded << m_nPreloadIndex << m_cCode << m_nCell
           << m_nRow << m_nQuarterTurns << m_nType;
        return;
    }
    // Asked for once and kept, as MFC allows only one such call for each object.
    const UINT schema = ar.GetObjectSchema();
    maps::SerializeRect(ar, m_rect);
    ar >> m_bCustom >> m_strFile;
    // An empty name means a tile without a picture file, so nothing is looked up or reported.
    if (!m_strFile.IsEmpty()) {
        // Custom tiles live in the installed folder, where they are made and drawn from.
        const CString folder =
            m_bCustom ? CMapFolders::CustomIconsFolder() : CMapFolders::IconsFolder();
        m_hDIB = SharedMapPictureOrReport(ar, folder, m_strFile);
    }
    char code = '.';
    ar >> m_bPreloaded >> m_nPreloadIndex >> code;
    // ReadCode needs the file name, which is why the code is converted only after m_strFile has
    // been read.
    m_cCode = ReadCode(code, m_strFile);
    ar >> m_nCell >> m_nRow;
    // Schema 1 has no turns, so such tiles load unturned. Reading the field from them anyway would
    // swallow the type code that comes next.
    m_nQuarterTurns = 0;
    if (schema >= 2)
        ar >> m_nQuarterTurns;
    maps::ReadOwnType(ar, m_nType, kTypeTile);
}

// --- fonts of labels ---

void maps::SerializeLogFont(CArchive& ar, LOGFONT& f) {
    if (ar.IsStoring()) {
        ar << f.lfHeight << f.lfWidth << f.lfEscapement << f.lfOrientation << f.lfWeight;
        ar << f.lfItalic << f.lfUnderline << f.lfStrikeOut << f.lfCharSet << f.lfOutPrecision
           << f.lfClipPrecision << f.lfQuality << f.lfPitchAndFamily;
        // The face name takes all its 32 bytes with no length before it, so what is read back may
        // lack an ending zero; MakeFont adds one before use.
        ar.Write(f.lfFaceName, LF_FACESIZE);
    } else {
        ar >> f.lfHeight >> f.lfWidth >> f.lfEscapement >> f.lfOrientation >> f.lfWeight;
        ar >> f.lfItalic >> f.lfUnderline >> f.lfStrikeOut >> f.lfCharSet >> f.lfOutPrecision >>
            f.lfClipPrecision >> f.lfQuality >> f.lfPitchAndFamily;
        ar.ReadExact(f.lfFaceName, LF_FACESIZE);
    }
}

LOGFONT maps::LabelFont(const CString& face, int height, int weight, BOOL italic, BOOL underline,
                        BOOL strikeOut) {
    CFont font;
    // A negative height asks GDI for the height of the characters instead of the line cell: 18
    // becomes -18. Callers pass the positive size.
    font.CreateFont(-height, 0, 0, 0, weight, static_cast<BYTE>(italic),
                    static_cast<BYTE>(underline), static_cast<BYTE>(strikeOut), 0,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_ROMAN, face);
    LOGFONT result;
    font.GetLogFont(&result);
    return result;
}

namespace {

// A font made from a stored description; a face name that fills all 32
// bytes without an end is cut there.
void MakeFont(CFont& font, const LOGFONT& stored) {
    // The ending zero is set in a copy, so the label saves the same bytes it was read with.
    LOGFONT copy = stored;
    copy.lfFaceName[LF_FACESIZE - 1] = '\0';
    // An encounter's font may have been made before; it is released before the new one takes its
    // place.
    font.DeleteObject();
    font.CreateFontIndirect(&copy);
}

void DrawLabel(CDC* dc, CFont* font, COLORREF color, const CPoint& at, const CString& text) {
    CFont* old = dc->SelectObject(font);
    // TRANSPARENT lets the map show between the letters. This mode and the text colour stay set on
    // the device after the call; only the font is put back.
    dc->SetBkMode(TRANSPARENT);
    dc->SetTextColor(color);
    dc->TextOut(at.x, at.y, text);
    // The font has to leave the device here, since CMapText::Draw destroys its own right after
    // this call.
    dc->SelectObject(old ? old : static_cast<CFont*>(GetStockObject(SYSTEM_FONT)));
}

} // namespace

// --- CMapText ---

CMapText::CMapText() {
    m_nType = kTypeText;
}

CMapText::CMapText(int x, int y, const CString& text, COLORREF color, const CString& link, int left,
                   int top, int right, int bottom, const CString& face, int height, int weight,
                   BOOL italic, BOOL underline, BOOL strikeOut)
    : m_crColor(color), m_ptPos(x, y), m_rect(left, top, right, bottom), m_strText(text),
      m_strLink(link), m_nFontHeight(height),
      m_logFont(maps::LabelFont(face, height, weight, italic, underline, strikeOut)) {
    m_nType = kTypeText;
}

// The helpers test the direction themselves, so only the plain fields need two branches. The
// stream holds no type code; the default constructor supplies it.
void CMapText::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_nFontHeight;
    else
        ar >> m_nFontHeight;
    maps::SerializeLogFont(ar, m_logFont);
    maps::SerializePoint(ar, m_ptPos);
    if (ar.IsStoring())
        ar << m_strText << m_crColor << m_strLink;
    else
        ar >> m_strText >> m_crColor >> m_strLink;
    maps::SerializeRect(ar, m_rect);
}

BOOL CMapText::Draw(CDC* dc, int) {
    // The font is made for each drawing, so a change to m_logFont shows at the next one.
    // CMapEncounter keeps its font instead.
    CFont font;
    MakeFont(font, m_logFont);
    DrawLabel(dc, &font, m_crColor, m_ptPos, m_strText);
    return TRUE;
}

// --- CMapEncounter ---

CMapEncounter::CMapEncounter() {
    m_nType = kTypeEncounter;
}

CMapEncounter::CMapEncounter(int x, int y, const CString& toolText, COLORREF color, int left,
                             int top, int right, int bottom, const CString& face, int height,
                             int weight, BOOL italic, BOOL underline, BOOL strikeOut,
                             const CString& shownText, const CString& encounter)
    : m_crColor(color), m_ptPos(x, y), m_rect(left, top, right, bottom), m_strToolText(toolText),
      m_strEncounter(encounter), m_nFontHeight(height),
      m_logFont(maps::LabelFont(face, height, weight, italic, underline, strikeOut)),
      m_strText(shownText) {
    m_nType = kTypeEncounter;
    // Draw uses m_font and never looks at m_logFont, so the font must be made wherever the
    // description is set: here and after loading.
    MakeFont(m_font, m_logFont);
}

void CMapEncounter::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nFontHeight;
        maps::SerializeLogFont(ar, m_logFont);
        maps::SerializePoint(ar, m_ptPos);
        ar << m_strToolText << m_crColor;
        maps::SerializeRect(ar, m_rect);
        ar << m_strText << m_strEncounter;
        return;
    }
    const UINT schema = ar.GetObjectSchema();
    ar >> m_nFontHeight;
    maps::SerializeLogFont(ar, m_logFont);
    maps::SerializePoint(ar, m_ptPos);
    ar >> m_strToolText >> m_crColor;
    maps::SerializeRect(ar, m_rect);
    ar >> m_strText;
    // Schema 1 ends before the encounter's name. Emptying it first keeps an earlier value from
    // surviving such a load.
    m_strEncounter.Empty();
    if (schema >= 2)
        ar >> m_strEncounter;
    MakeFont(m_font, m_logFont);
}

BOOL CMapEncounter::Draw(CDC* dc, int) {
    // The label shows m_strText; m_strToolText is stored beside it but not painted.
    DrawLabel(dc, &m_font, m_crColor, m_ptPos, m_strText);
    return TRUE;
}

// --- CRivRoad ---

CRivRoad::CRivRoad(const CString& picture, int kind, int left, int top, int right, int bottom,
                   HDIB dib, int type)
    : m_nKind(kind), m_hDIB(dib), m_strPicture(picture), m_rect(left, top, right, bottom) {
    m_nType = type;
}

void CRivRoad::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The picture's name is left out, because loading derives it from the kind.
        ar << m_nKind;
        maps::SerializeRect(ar, m_rect);
        ar << m_nType;
        return;
    }
    // Schema 1 starts with the picture's name. It is read and dropped to bring the archive to the
    // kind; skipping this would take the kind from the bytes of the string.
    if (ar.GetObjectSchema() < 2) {
        CString stored; // the picture follows from the kind
        ar >> stored;
    }
    ar >> m_nKind;
    maps::SerializeRect(ar, m_rect);
    // One class serves both sorts of piece, so 895 and 896 are both accepted, and 893, a line,
    // throws.
    maps::ReadOwnType(ar, m_nType, kTypeRiverPiece, kTypeRoadPiece);
    m_strPicture = IsRiverKind(m_nKind) ? "river.bmp" : "road.bmp";
    // The kind must be known by now, as it chose the file. Pieces of the same sort get the same
    // handle from the document while the file is unchanged.
    m_hDIB = SharedMapPictureOrReport(ar, CMapFolders::IconsFolder(), m_strPicture);
}
