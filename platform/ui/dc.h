#pragma once
// CDC: the device context. It keeps the framework's drawing state (mapping
// mode and origins, selected pen, brush, font and palette, colours, modes,
// current position) and draws on one of its back ends:
//   - a toolkit painter: a window (CPaintDC, CClientDC), an image, a printer;
//   - a recording device (m_recording, set by a subclass: the tests' recording
//     DC) that logs every text, line, shape and picture with its logical and
//     device coordinates.
// Coordinates given to the drawing calls are logical; the mapping mode
// turns them into device pixels (MM_TWIPS and MM_LOENGLISH point y up).

#include "platform/core/cstring.h"
#include "platform/ui/gdi.h"
#include "platform/ui/wintypes.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <climits>
#include <memory>
#include <optional>
#include <vector>

class CWnd;

inline constexpr int MM_TEXT = 1;
inline constexpr int MM_LOMETRIC = 2;
inline constexpr int MM_HIMETRIC = 3;
inline constexpr int MM_LOENGLISH = 4;
inline constexpr int MM_HIENGLISH = 5;
inline constexpr int MM_TWIPS = 6;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;

inline constexpr int R2_BLACK = 1;
inline constexpr int R2_NOT = 6;
inline constexpr int R2_XORPEN = 7;
inline constexpr int R2_NOTXORPEN = 10;
inline constexpr int R2_NOP = 11;
inline constexpr int R2_COPYPEN = 13;
inline constexpr int R2_WHITE = 16;

inline constexpr UINT TA_NOUPDATECP = 0;
inline constexpr UINT TA_UPDATECP = 1;
inline constexpr UINT TA_LEFT = 0;
inline constexpr UINT TA_RIGHT = 2;
inline constexpr UINT TA_CENTER = 6;
inline constexpr UINT TA_TOP = 0;
inline constexpr UINT TA_BOTTOM = 8;
inline constexpr UINT TA_BASELINE = 24;

inline constexpr UINT DT_TOP = 0x0;
inline constexpr UINT DT_LEFT = 0x0;
inline constexpr UINT DT_CENTER = 0x1;
inline constexpr UINT DT_RIGHT = 0x2;
inline constexpr UINT DT_VCENTER = 0x4;
inline constexpr UINT DT_BOTTOM = 0x8;
inline constexpr UINT DT_WORDBREAK = 0x10;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT DT_EXPANDTABS = 0x40;
inline constexpr UINT DT_NOCLIP = 0x100;
inline constexpr UINT DT_CALCRECT = 0x400;
inline constexpr UINT DT_NOPREFIX = 0x800;

inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int PLANES = 14;
inline constexpr int NUMCOLORS = 24;
inline constexpr int TECHNOLOGY = 2;
inline constexpr int RASTERCAPS = 38;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int SIZEPALETTE = 104;
inline constexpr int NUMRESERVED = 106;
inline constexpr int PHYSICALWIDTH = 110;
inline constexpr int PHYSICALHEIGHT = 111;
inline constexpr int PHYSICALOFFSETX = 112;
inline constexpr int PHYSICALOFFSETY = 113;
inline constexpr int DT_RASDISPLAY = 1;
inline constexpr int DT_RASPRINTER = 2;
inline constexpr int RC_PALETTE = 0x0100;
inline constexpr int SP_ERROR = -1;

inline constexpr int BLACKONWHITE = 1;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;

inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD PATCOPY = 0x00F00021;
inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD WHITENESS = 0x00FF0062;

inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;

struct TEXTMETRIC {
    LONG tmHeight = 0;
    LONG tmAscent = 0;
    LONG tmDescent = 0;
    LONG tmInternalLeading = 0;
    LONG tmExternalLeading = 0;
    LONG tmAveCharWidth = 0;
    LONG tmMaxCharWidth = 0;
    LONG tmWeight = 0;
    BYTE tmItalic = 0;
    BYTE tmUnderlined = 0;
    BYTE tmStruckOut = 0;
    BYTE tmPitchAndFamily = 0;
    BYTE tmCharSet = 0;
};
using LPTEXTMETRIC = TEXTMETRIC*;

// A printer's resolution and paper in device pixels. Device pixel (0, 0) is
// the top-left corner of the printable area.
struct PrinterMetrics {
    int dpiX = 600;
    int dpiY = 600;
    int paperWidth = 5100;
    int paperHeight = 6600;
    int printableWidth = 4800;
    int printableHeight = 6300;
    int offsetX = 150; // the printable area's left edge on the paper
    int offsetY = 150; // its top edge
};

// A print job's name, as StartDoc takes it.
struct DOCINFO {
    int cbSize = sizeof(DOCINFO);
    LPCTSTR lpszDocName = nullptr;
    LPCTSTR lpszOutput = nullptr;
    LPCTSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};

// One drawing call seen by a recording device.
struct DCRecord {
    enum Kind { Text, Line, Rectangle, Ellipse, Polygon, FillRect, Picture, Pixel };
    Kind kind = Text;
    CString text;               // Text: the characters drawn
    CRect logical;              // the call's coordinates (a line: from top-left to bottom-right)
    CRect device;               // the same in device pixels
    std::vector<CPoint> points; // Polygon: logical points
    CString face;               // Text: the font's face name
    int fontHeight = 0;         // Text: the font's height in logical units, as selected
    int fontWeight = 0;
    COLORREF color = 0; // Text: text colour; lines and shapes: pen colour; fill: brush colour
    int penStyle = PS_SOLID;
    int penWidth = 1;
    int rop2 = R2_COPYPEN;
    UINT page = 0; // the page counter of the device when drawn
};

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // Back ends.
    // A toolkit painter that this DC does not own; `dpi` of its device.
    void AttachPainter(QPainter* painter, int dpiX = 96, int dpiY = 96);
    // A window: the painter opens when the first drawing call comes.
    void AttachWindow(QWidget* widget);
    // An image this DC owns and draws on (a memory DC of the given size).
    BOOL CreateCompatibleDC(CDC* other);
    bool HasDevice() const { return m_painter || m_widget || m_recording; }

    // Drawing objects. The return value is the object selected before.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const { return m_state.pen; }
    CBrush* GetCurrentBrush() const { return m_state.brush; }
    CFont* GetCurrentFont() const { return m_state.font; }
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();
    CPalette* GetCurrentPalette() const { return m_state.palette; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    int SetROP2(int mode);
    int GetROP2() const { return m_state.rop2; }
    UINT SetTextAlign(UINT flags);
    UINT GetTextAlign() const { return m_state.textAlign; }
    int SetStretchBltMode(int mode);
    int SetPolyFillMode(int mode);
    // True when the text colour, background colour or mode was set (control colours).
    bool TextColorWasSet() const { return m_textColorSet; }
    bool BkModeWasSet() const { return m_bkModeSet; }

    // Mapping.
    int SetMapMode(int mode);
    int GetMapMode() const { return m_state.mapMode; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    CPoint GetWindowOrg() const { return m_state.windowOrg; }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint GetViewportOrg() const { return m_state.viewportOrg; }
    CPoint OffsetViewportOrg(int dx, int dy);
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    CSize GetWindowExt() const { return m_state.windowExt; }
    CSize GetViewportExt() const { return m_state.viewportExt; }
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;
    void LPtoDP(LPSIZE size) const;
    void DPtoLP(LPSIZE size) const;

    int SaveDC();
    BOOL RestoreDC(int saved);

    // Text.
    BOOL TextOut(int x, int y, const CString& text);
    BOOL TextOut(int x, int y, LPCTSTR text, int count);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    CSize GetTextExtent(const CString& text) const;
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetOutputTextExtent(const CString& text) const { return GetTextExtent(text); }
    BOOL GetTextMetrics(LPTEXTMETRIC metrics) const;
    int GetTextFace(CString& face) const;

    // Lines and shapes.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_state.position; }
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect) {
        return Rectangle(rect->left, rect->top, rect->right, rect->bottom);
    }
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect) { return Ellipse(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL Polygon(const POINT* points, int count);
    BOOL Polyline(const POINT* points, int count);
    void FillRect(LPCRECT rect, CBrush* brush);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void InvertRect(LPCRECT rect);
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF GetPixel(int x, int y) const;

    // Pictures. `dest` is in logical units, `source` in image pixels.
    BOOL DrawImage(const CRect& dest, const QImage& image, const CRect& source);
    // The same with a raster operation of the system's stretch calls
    // (SRCCOPY, SRCINVERT, SRCAND); platform/ui/stretch_dib.cpp.
    BOOL DrawImageRop(const CRect& dest, const QImage& image, const CRect& source, DWORD rop);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw,
                    int sh, DWORD rop);

    // Clipping. The results tell whether anything is left to draw in.
    static constexpr int NULLREGION = 1, SIMPLEREGION = 2;
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect) {
        return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom);
    }
    // The smallest rectangle around what drawing can still change: the
    // clip, within the part of the window a paint brings up to date.
    int GetClipBox(LPRECT rect) const;
    // The part of the window a paint brings up to date (device pixels); the
    // toolkit drops drawing outside it. Picture painters convert no more.
    void SetUpdateRect(const CRect& device) { m_updateRect = device; }

    int GetDeviceCaps(int index) const;
    BOOL IsPrinting() const { return m_printing; }

    // Print jobs and pages. A StartDoc inside a running job adds its pages
    // to that job, and only the outermost EndDoc ends it. StartPage while a
    // page is open stays on that page; EndPage on a closed page does nothing,
    // so a view's OnPrint may end and start pages itself. Results are
    // positive, or SP_ERROR.
    virtual int StartDoc(const DOCINFO* info);
    int StartDoc(LPCTSTR docName);
    virtual int EndDoc();
    virtual int AbortDoc();
    virtual int StartPage();
    virtual int EndPage();
    // The pages of a job that reach paper: the job's pages `from` to `to`,
    // counted by StartPage from the job's first. A page outside them is
    // started and laid out as any other but draws nothing, so a printout
    // that paginates as it goes prints a range as it prints the whole. Set
    // before the job starts; the job's end gives every page again.
    void SetPrintedPages(UINT from, UINT to);
    UINT GetPrintedFrom() const { return m_printedFrom; }
    UINT GetPrintedTo() const { return m_printedTo; }
    // Whether the page open now (else the next one started) reaches paper.
    bool IsPagePrinted() const { return m_inPage ? !m_blankPage : PrintsPage(m_jobPage + 1); }
    // The name of the running (or last) job; the pages that reached paper,
    // and all the job started, printed or not.
    const CString& GetDocName() const { return m_docName; }
    UINT GetPagesStarted() const { return m_page; }
    UINT GetJobPages() const { return m_jobPage; }
    bool IsInDoc() const { return m_docDepth > 0; }
    bool IsInPage() const { return m_inPage; }
    // TRUE once a page of the running (or last) job could not be started:
    // what the job drew after that reached no paper. A new job clears it.
    bool PageFailed() const { return m_pageFailed; }

    // For the layer: the device's resolution and technology.
    void SetDeviceResolution(int dpiX, int dpiY) { m_dpiX = dpiX, m_dpiY = dpiY; }
    void SetDeviceSize(int widthPixels, int heightPixels) {
        m_deviceWidth = widthPixels, m_deviceHeight = heightPixels;
    }
    void SetPrinting(bool printing) { m_printing = printing; }
    // A printer's resolution, printable area, paper and border (GetDeviceCaps).
    void SetPrinterMetrics(const PrinterMetrics& metrics);
    PrinterMetrics GetPrinterMetrics() const;
    // The toolkit font for a framework font on this device. Screens round the
    // height to whole device pixels (10 pt at 96 dpi: 13 pixels). Printers,
    // previews and recording devices measure text with exact, unhinted font
    // sizes (see MeasuringFont), so every back end breaks lines and pages alike.
    QFont DeviceFont(const CFont* font) const;
    // True when this device measures text exactly (printers, previews, recording).
    bool MeasuresExactly() const { return m_printing || m_recording; }
    QPainter* Painter();
    // For the layer: ends the painter of a window DC drawing outside painting
    // (its picture is about to be shown or dropped); the next drawing call
    // opens a new one.
    void EndWindowOverlay();
    CWnd* m_pWnd = nullptr;

protected:
    struct State {
        CPen* pen = nullptr;
        CBrush* brush = nullptr;
        CFont* font = nullptr;
        CBitmap* bitmap = nullptr;
        CPalette* palette = nullptr;
        COLORREF textColor = 0;
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        int rop2 = R2_COPYPEN;
        UINT textAlign = TA_LEFT | TA_TOP;
        int mapMode = MM_TEXT;
        CPoint windowOrg;
        CPoint viewportOrg;
        CSize windowExt{1, 1};
        CSize viewportExt{1, 1};
        CPoint position;
        int polyFillMode = ALTERNATE;
        int stretchMode = BLACKONWHITE;
        bool hasClip = false;
        CRect clip; // device pixels
    };
    void Record(DCRecord record);
    void EndJobPages();
    bool PrintsPage(UINT jobPage) const {
        return jobPage >= m_printedFrom && jobPage <= m_printedTo;
    }
    bool m_recording = false;
    UINT m_page = 0;
    UINT m_jobPage = 0;
    UINT m_printedFrom = 1;
    UINT m_printedTo = UINT_MAX;
    bool m_blankPage = false;
    std::vector<DCRecord> m_records;
    int m_docDepth = 0;
    bool m_inPage = false;
    bool m_pageFailed = false;
    CString m_docName;

private:
    QPointF ToDevice(double x, double y) const;
    CRect ToDeviceRect(int left, int top, int right, int bottom) const;
    double ScaleX() const;
    double ScaleY() const;
    int LogicalToDeviceHeight(int height) const;
    void ApplyPen(QPainter& p) const;
    void ApplyBrush(QPainter& p) const;
    void ApplyRop(QPainter& p) const;
    void ApplyClip(QPainter& p) const;
    // A font whose metrics times `scale` are this device's pixels.
    struct MeasuringFont {
        QFont font;
        double scale = 1;
    };
    MeasuringFont Measuring(const CFont* font) const;
    MeasuringFont CurrentMeasuring() const { return Measuring(m_state.font); }
    double DeviceCharacterHeight(const LOGFONT& font) const;
    void RecordShape(DCRecord::Kind kind, int left, int top, int right, int bottom);
    BOOL DrawShape(DCRecord::Kind kind, int left, int top, int right, int bottom);
    void ClosePainter();
    void UpdateMappingExtents();
    // A plain copy of `source` at its own size at `device`, written straight
    // into the picture under a raster painter; false when it cannot be.
    bool CopyStraight(const CRect& device, const QImage& image, const CRect& source);

    State m_state;
    std::vector<State> m_saved;
    QPainter* m_painter = nullptr;
    bool m_ownsPainter = false;
    bool m_sharedPainter = false;
    bool m_overlay = false;
    QPointer<QWidget> m_widget;
    std::unique_ptr<CBitmap> m_memoryBitmap;
    int m_dpiX = 96;
    int m_dpiY = 96;
    int m_deviceWidth = 0;
    int m_deviceHeight = 0;
    bool m_hasPrinterMetrics = false;
    PrinterMetrics m_printerMetrics;
    bool m_printing = false;
    bool m_textColorSet = false;
    bool m_bkModeSet = false;
    std::optional<CRect> m_updateRect;
};

// The device context of a paint (WM_PAINT) of a window.
struct PAINTSTRUCT {
    CDC* hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    PAINTSTRUCT m_ps;
};

// A device context of a window's client area outside painting.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
};
using CWindowDC = CClientDC;

namespace vyx {
// How often any palette was realised in this process (tests).
int PaletteRealizationCount();
} // namespace vyx

// The face a framework font name stands for on this system.
QString MapFontFace(const char* face, BYTE pitchAndFamily);
