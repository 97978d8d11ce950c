/*
 * Carries out the drawing calls of a device context with a toolkit painter. Logical coordinates
 * pass through the window and viewport origins and extents to become device pixels, and the
 * selected pen, brush, font, clip and raster mode, all held in m_state, are put on the painter
 * just before each use. Painter() finds or makes the painter on the first drawing call and
 * ClosePainter() gives it up. A recording device context notes text, lines, shapes and pictures as
 * records, with or without a painter. Fonts and text widths are kept between calls, shared by all
 * device contexts.
 */
#include "platform/ui/dc.h"

#include "platform/ui/qt_text.h"
#include "platform/ui/raster_pixels.h"
#include "platform/ui/whole_pixel_text.h"
#include "platform/ui/window_painting.h"
#include "platform/ui/wnd.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {
QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
CPen* StockPen(int index) {
    return static_cast<CPen*>(GetStockObject(index));
}
CBrush* StockBrush(int index) {
    return static_cast<CBrush*>(GetStockObject(index));
}
CFont* StockFont(int index) {
    return static_cast<CFont*>(GetStockObject(index));
}
// Counts realizations over all device contexts; PaletteRealizationCount() at the end of the file
// reads it.
int PaletteRealizations = 0;

// The toolkit pen's width for a framework pen on a device of this scale.
double DevicePenWidth(const CPen& pen, double scaleX) {
    // Widths 0 and 1 mean one device pixel at any scale. Wider pens scale but never get thinner
    // than a pixel: width 3 gives 6 pixels at scale 2, and 1 pixel rather than 0.6 at scale 0.2.
    return pen.m_width <= 1 ? 1.0 : std::max(1.0, pen.m_width * std::abs(scaleX));
}

// The device width of a solid pen in a mode that puts the pen's colour;
// 0 for other pens and modes.
double SolidPenWidth(const CPen* pen, int rop2, double scaleX) {
    if (!pen || rop2 == R2_XORPEN || rop2 == R2_NOT || rop2 == R2_NOTXORPEN)
        return 0;
    switch (pen->m_style) {
    case PS_NULL:
    case PS_DASH:
    case PS_DOT:
    case PS_DASHDOT:
    case PS_DASHDOTDOT:
        return 0;
    // Any style not listed above counts as solid here, just as ApplyPen draws it solid in its own
    // default case. The two lists must agree, or LineTo would draw a pen differently on its fast
    // path and through the painter.
    default:
        return DevicePenWidth(*pen, scaleX);
    }
}

// The 32-bit picture under a raster painter that draws it as it stands
// (no antialiasing, transformation, opacity or clip of its own), cut to the
// device context's clip when it has one.
std::optional<vyx::RasterTarget> PixelTarget(QPainter& p, bool hasClip, const CRect& clip) {
    // Callers write pixels themselves when this gives a target and must fall back to the painter
    // when it gives none. Anything the painter would add to plain pixel writing therefore has to
    // be refused here.
    QPaintDevice* device = p.device();
    if (!p.paintEngine() || p.paintEngine()->type() != QPaintEngine::Raster || !device ||
        device->devType() != QInternal::Image)
        return std::nullopt;
    auto* image = static_cast<QImage*>(device);
    // A picture with plain ARGB32 pixels is refused as well, so a bitmap that SelectObject leaves
    // in that format is drawn on through the painter.
    if ((image->format() != QImage::Format_RGB32 &&
         image->format() != QImage::Format_ARGB32_Premultiplied) ||
        p.testRenderHint(QPainter::Antialiasing) || p.opacity() != 1.0 || p.hasClipping() ||
        p.deviceTransform().type() != QTransform::TxNone)
        return std::nullopt;
    vyx::RasterTarget target;
    // The painter writes into the bits it shares; so does this, without
    // detaching them.
    target.bits = reinterpret_cast<quint32*>(const_cast<uchar*>(std::as_const(*image).constBits()));
    // Both accepted formats take 4 bytes a pixel, so the line length in bytes becomes a count of
    // 32-bit pixels, padding included.
    target.pixelsPerLine = image->bytesPerLine() / 4;
    target.bounds = image->rect();
    target.clip = target.bounds;
    if (hasClip) {
        // A clip with its edges the wrong way round has no clear meaning as a QRect, so the
        // painter is left to deal with it.
        if (clip.Width() < 0 || clip.Height() < 0)
            return std::nullopt;
        // The clip is already in device pixels. Cutting it to the picture's bounds keeps a clip
        // larger than the picture from allowing writes beyond its bits.
        target.clip &= QRect(clip.left, clip.top, clip.Width(), clip.Height());
    }
    return target;
}
} // namespace

// Known face names are matched first, without regard to case or surrounding spaces, and any other
// name is passed on as it stands. Pitch and family count only when no name is given.
QString MapFontFace(const char* face, BYTE pitchAndFamily) {
    const QString name = QString::fromLatin1(face ? face : "").trimmed();
    const QString lower = name.toLower();
    if (lower == "arial" || lower == "ms sans serif" || lower == "helvetica" || lower == "system" ||
        lower == "ms shell dlg" || lower == "small fonts")
        return "Liberation Sans";
    if (lower == "times new roman" || lower == "timesnewroman" || lower == "times" ||
        lower == "ms serif")
        return "Liberation Serif";
    if (lower == "courier new" || lower == "courier" || lower == "fixedsys" || lower == "terminal")
        return "Liberation Mono";
    if (!name.isEmpty())
        return name;
    // The low two bits hold the pitch and the high four the family. Fixed pitch is tested before
    // the roman family, so a nameless font that is both fixed and roman gets the monospaced face.
    if ((pitchAndFamily & 0x3) == FIXED_PITCH || (pitchAndFamily & 0xF0) == FF_MODERN)
        return "Liberation Mono";
    if ((pitchAndFamily & 0xF0) == FF_ROMAN)
        return "Liberation Serif";
    return "Liberation Sans";
}

// A new device context starts with a black pen, a white brush and the system font, so drawing
// works before anything is selected. The stock objects are only pointed to, like every object
// selected later.
CDC::CDC() {
    m_state.pen = StockPen(BLACK_PEN);
    m_state.brush = StockBrush(WHITE_BRUSH);
    m_state.font = StockFont(SYSTEM_FONT);
}

CDC::~CDC() {
    ClosePainter();
}

// How the painter is given up depends on where it came from: an overlay painter is ended and the
// window asked to repaint, a shared one gets its saved state back, an owned one is ended and
// deleted, and one handed in by AttachPainter is merely forgotten.
void CDC::ClosePainter() {
    if (!m_painter)
        return;
    // Read before EndWindowOverlay() clears the flag, since the repaint request below depends on
    // it.
    const bool overlay = m_overlay;
    EndWindowOverlay();
    if (overlay) {
        // What was drawn outside painting went onto a copy; the window shows it only at its next
        // paint, so one is requested.
        if (m_widget)
            m_widget->update();
        return;
    }
    if (m_sharedPainter) {
        m_painter->restore();
    } else if (m_ownsPainter) {
        // The window must stop offering this painter before it is deleted, or another device
        // context on the same window could pick up a dangling pointer.
        if (vyx::detail::WindowPainting* painting = vyx::detail::PaintingOf(m_widget))
            painting->StopSharing(m_painter);
        m_painter->end();
        delete m_painter;
    }
    m_painter = nullptr;
    m_ownsPainter = m_sharedPainter = false;
}

// Ends only a painter that draws on the window's copy and does nothing in other cases, so it may
// be called at any time. It asks for no repaint; ClosePainter adds that.
void CDC::EndWindowOverlay() {
    if (!m_overlay)
        return;
    if (vyx::detail::WindowPainting* painting = vyx::detail::PaintingOf(m_widget))
        painting->EndDrawingOutsidePaint(this);
    m_painter->end();
    delete m_painter;
    m_painter = nullptr;
    m_ownsPainter = m_overlay = false;
}

// The painter stays the caller's: ClosePainter has cleared the ownership flags, so a later close
// neither ends nor deletes it. A null painter is accepted and leaves the device size as it was.
void CDC::AttachPainter(QPainter* painter, int dpiX, int dpiY) {
    ClosePainter();
    m_painter = painter;
    m_dpiX = dpiX, m_dpiY = dpiY;
    if (painter && painter->device()) {
        m_deviceWidth = painter->device()->width();
        m_deviceHeight = painter->device()->height();
    }
}

// Makes no painter yet. Painter() does that at the first drawing call, so a device context used
// only for measuring never touches the window's painting.
void CDC::AttachWindow(QWidget* widget) {
    ClosePainter();
    m_widget = widget;
    if (widget)
        m_deviceWidth = widget->width(), m_deviceHeight = widget->height();
}

// Every drawing method gets its painter here and must accept null, which means there is nothing to
// draw on. An existing painter is reused; for a window the choices are, in order, the painter it
// already shares, a new one inside its paint event, and a copy of its contents outside painting.
QPainter* CDC::Painter() {
    // A page left out of the print job has no painter at all, so its drawing calls still move the
    // current position and return results but leave no marks.
    if (m_blankPage)
        return nullptr;
    if (m_painter || !m_widget)
        return m_painter;
    vyx::detail::WindowPainting* painting = vyx::detail::PaintingOf(m_widget);
    if (painting && painting->SharedPainter()) {
        m_painter = painting->SharedPainter();
        // Paired with the restore in ClosePainter, so the owner of the shared painter finds its
        // state unchanged.
        m_painter->save();
        m_sharedPainter = true;
        return m_painter;
    }
    // The toolkit allows a painter on a widget only during its paint event. The new painter is
    // then shared, because a widget can have just one active painter at a time.
    if (m_widget->testAttribute(Qt::WA_WState_InPaintEvent)) {
        m_painter = new QPainter(m_widget);
        m_ownsPainter = true;
        if (painting)
            painting->SharePainter(m_painter);
        return m_painter;
    }
    // Outside painting: draw on a copy of what the window shows; the next
    // paint puts it on the screen.
    if (!painting)
        return nullptr;
    m_painter = painting->BeginDrawingOutsidePaint(this, m_widget->size());
    m_ownsPainter = true;
    m_overlay = true;
    return m_painter;
}

// The argument is not used. The memory device context starts on a one-pixel bitmap of its own, so
// it always has something to draw on; its useful size comes with the first bitmap selected into
// it.
BOOL CDC::CreateCompatibleDC(CDC*) {
    // Must come first: the old painter may be drawing on the bitmap that the next line destroys.
    ClosePainter();
    m_memoryBitmap = std::make_unique<CBitmap>();
    m_memoryBitmap->CreateCompatibleBitmap(nullptr, 1, 1);
    m_state.bitmap = m_memoryBitmap.get();
    m_painter = new QPainter(&m_memoryBitmap->m_image);
    m_ownsPainter = true;
    return TRUE;
}

// --- objects ---

CPen* CDC::SelectObject(CPen* pen) {
    // Selecting stores the pointer and takes no ownership, so the object must outlive its
    // selection. Null changes nothing and still returns the current object, and the brush and font
    // versions work the same way.
    CPen* old = m_state.pen;
    if (pen)
        m_state.pen = pen;
    return old;
}
CBrush* CDC::SelectObject(CBrush* brush) {
    CBrush* old = m_state.brush;
    if (brush)
        m_state.brush = brush;
    return old;
}
CFont* CDC::SelectObject(CFont* font) {
    CFont* old = m_state.font;
    if (font)
        m_state.font = font;
    return old;
}
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    CBitmap* old = m_state.bitmap;
    // A missing or empty bitmap cannot carry a painter, so the present selection and its painter
    // stay.
    if (!bitmap || bitmap->m_image.isNull())
        return old;
    // The old painter has to end before the conversion below, since replacing a picture while a
    // painter is active on it would leave that painter without its device.
    if (m_painter && m_ownsPainter) {
        m_painter->end();
        delete m_painter;
        m_painter = nullptr;
        m_ownsPainter = false;
    }
    m_state.bitmap = bitmap;
    // Formats other than these two are converted to RGB32, because the toolkit cannot paint on
    // indexed pictures and the direct pixel paths need 32 bits. The bitmap itself changes and
    // stays converted after it is deselected.
    if (bitmap->m_image.format() != QImage::Format_RGB32 &&
        bitmap->m_image.format() != QImage::Format_ARGB32)
        bitmap->m_image = bitmap->m_image.convertToFormat(QImage::Format_RGB32);
    m_painter = new QPainter(&bitmap->m_image);
    m_ownsPainter = true;
    m_deviceWidth = bitmap->m_image.width(), m_deviceHeight = bitmap->m_image.height();
    return old;
}
// The casts pick the matching SelectObject overload. A stock object that is no pen, brush or font
// is not selected and gives null.
CGdiObject* CDC::SelectStockObject(int index) {
    CGdiObject* object = GetStockObject(index);
    if (auto* pen = dynamic_cast<CPen*>(object))
        return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(object))
        return SelectObject(brush);
    if (auto* font = dynamic_cast<CFont*>(object))
        return SelectObject(font);
    return nullptr;
}

// Unlike pens, brushes and fonts, a null palette is accepted and leaves none selected.
CPalette* CDC::SelectPalette(CPalette* palette, BOOL) {
    CPalette* old = m_state.palette;
    m_state.palette = palette;
    return old;
}

UINT CDC::RealizePalette() {
    // Nothing changes on a true-colour screen; the count lets tests see it.
    ++PaletteRealizations;
    if (m_state.palette) {
        ++m_state.palette->m_realizeCount;
        return m_state.palette->GetEntryCount();
    }
    return 0;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    // The flag is set even when the colour is the same as before. It lies outside m_state, so
    // RestoreDC brings back the old colour but does not clear the flag; m_bkModeSet below behaves
    // alike.
    m_textColorSet = true;
    return std::exchange(m_state.textColor, color);
}
COLORREF CDC::SetBkColor(COLORREF color) {
    return std::exchange(m_state.bkColor, color);
}
int CDC::SetBkMode(int mode) {
    m_bkModeSet = true;
    return std::exchange(m_state.bkMode, mode);
}
int CDC::SetROP2(int mode) {
    return std::exchange(m_state.rop2, mode);
}
UINT CDC::SetTextAlign(UINT flags) {
    return std::exchange(m_state.textAlign, flags);
}
int CDC::SetStretchBltMode(int mode) {
    return std::exchange(m_state.stretchMode, mode);
}
int CDC::SetPolyFillMode(int mode) {
    return std::exchange(m_state.polyFillMode, mode);
}

// --- mapping ---

void CDC::UpdateMappingExtents() {
    // Each metric mode sets the number of logical units in an inch against the pixels in an inch.
    // In MM_TWIPS at 96 dpi, 1440 units cover 96 pixels, so 720 units are 48 pixels. The negative
    // height makes y grow upwards.
    switch (m_state.mapMode) {
    case MM_TEXT:
        m_state.windowExt = CSize(1, 1), m_state.viewportExt = CSize(1, 1);
        break;
    case MM_LOMETRIC:
        m_state.windowExt = CSize(254, 254), m_state.viewportExt = CSize(m_dpiX, -m_dpiY);
        break;
    case MM_HIMETRIC:
        m_state.windowExt = CSize(2540, 2540), m_state.viewportExt = CSize(m_dpiX, -m_dpiY);
        break;
    case MM_LOENGLISH:
        m_state.windowExt = CSize(100, 100), m_state.viewportExt = CSize(m_dpiX, -m_dpiY);
        break;
    case MM_HIENGLISH:
        m_state.windowExt = CSize(1000, 1000), m_state.viewportExt = CSize(m_dpiX, -m_dpiY);
        break;
    case MM_TWIPS:
        m_state.windowExt = CSize(1440, 1440), m_state.viewportExt = CSize(m_dpiX, -m_dpiY);
        break;
    // The isotropic and anisotropic modes keep the extents in force until SetWindowExt and
    // SetViewportExt change them.
    default:
        break;
    }
}

int CDC::SetMapMode(int mode) {
    const int old = m_state.mapMode;
    m_state.mapMode = mode;
    UpdateMappingExtents();
    return old;
}

CPoint CDC::SetWindowOrg(int x, int y) {
    const CPoint old = m_state.windowOrg;
    m_state.windowOrg = CPoint(x, y);
    return old;
}
CPoint CDC::SetViewportOrg(int x, int y) {
    const CPoint old = m_state.viewportOrg;
    m_state.viewportOrg = CPoint(x, y);
    return old;
}
CPoint CDC::OffsetViewportOrg(int dx, int dy) {
    const CPoint old = m_state.viewportOrg;
    m_state.viewportOrg.Offset(dx, dy);
    return old;
}
// Extents can be set only in the two free modes; in the others the mode fixes them and the call
// just returns the current value. Zero is refused because ScaleX and ScaleY divide by the window
// extent, and DPtoLP divides by the scales.
CSize CDC::SetWindowExt(int cx, int cy) {
    const CSize old = m_state.windowExt;
    if (m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC)
        if (cx != 0 && cy != 0)
            m_state.windowExt = CSize(cx, cy);
    return old;
}
CSize CDC::SetViewportExt(int cx, int cy) {
    const CSize old = m_state.viewportExt;
    if (m_state.mapMode == MM_ISOTROPIC || m_state.mapMode == MM_ANISOTROPIC)
        if (cx != 0 && cy != 0)
            m_state.viewportExt = CSize(cx, cy);
    return old;
}

double CDC::ScaleX() const {
    return static_cast<double>(m_state.viewportExt.cx) / m_state.windowExt.cx;
}
double CDC::ScaleY() const {
    return static_cast<double>(m_state.viewportExt.cy) / m_state.windowExt.cy;
}

// Moves by the window origin, scales, then moves by the viewport origin. With both origins at zero
// in MM_TWIPS at 96 dpi, the point (720, -1440) becomes (48, 96). The result keeps its fraction;
// callers round as they need.
QPointF CDC::ToDevice(double x, double y) const {
    return QPointF((x - m_state.windowOrg.x) * ScaleX() + m_state.viewportOrg.x,
                   (y - m_state.windowOrg.y) * ScaleY() + m_state.viewportOrg.y);
}

CRect CDC::ToDeviceRect(int left, int top, int right, int bottom) const {
    // Both corners are rounded, not the size, so rectangles that touch in logical units still
    // touch in pixels. At scale 0.5, 0 to 3 becomes 0 to 2 and 3 to 6 becomes 2 to 3, with no gap
    // or overlap.
    const QPointF a = ToDevice(left, top), b = ToDevice(right, bottom);
    CRect r(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())),
            static_cast<int>(std::lround(b.x())), static_cast<int>(std::lround(b.y())));
    // A negative y scale turns top and bottom round, and the drawing code needs a width and height
    // that are not negative.
    r.NormalizeRect();
    return r;
}

void CDC::LPtoDP(LPPOINT points, int count) const {
    for (int i = 0; i < count; ++i) {
        const QPointF p = ToDevice(points[i].x, points[i].y);
        points[i].x = static_cast<LONG>(std::lround(p.x()));
        points[i].y = static_cast<LONG>(std::lround(p.y()));
    }
}
void CDC::LPtoDP(LPRECT rect) const {
    // A rectangle is laid out as two points, so its corners are converted one by one. They are not
    // put in order: with y growing upwards the bottom may end up less than the top, and callers
    // normalize where it matters.
    LPtoDP(reinterpret_cast<LPPOINT>(rect), 2);
}
void CDC::DPtoLP(LPPOINT points, int count) const {
    for (int i = 0; i < count; ++i) {
        const double x = (points[i].x - m_state.viewportOrg.x) / ScaleX() + m_state.windowOrg.x;
        const double y = (points[i].y - m_state.viewportOrg.y) / ScaleY() + m_state.windowOrg.y;
        points[i].x = static_cast<LONG>(std::lround(x));
        points[i].y = static_cast<LONG>(std::lround(y));
    }
}
void CDC::DPtoLP(LPRECT rect) const {
    DPtoLP(reinterpret_cast<LPPOINT>(rect), 2);
}
// Sizes have no position, so the origins play no part, and the absolute value keeps them positive
// when the y scale is negative.
void CDC::LPtoDP(LPSIZE size) const {
    size->cx = static_cast<LONG>(std::lround(std::abs(size->cx * ScaleX())));
    size->cy = static_cast<LONG>(std::lround(std::abs(size->cy * ScaleY())));
}
void CDC::DPtoLP(LPSIZE size) const {
    size->cx = static_cast<LONG>(std::lround(std::abs(size->cx / ScaleX())));
    size->cy = static_cast<LONG>(std::lround(std::abs(size->cy / ScaleY())));
}

// Returns the number of saved states, which is also what RestoreDC takes to come back to this one:
// the first save gives 1.
int CDC::SaveDC() {
    m_saved.push_back(m_state);
    return static_cast<int>(m_saved.size());
}

BOOL CDC::RestoreDC(int saved) {
    if (m_saved.empty())
        return FALSE;
    // A negative number counts back from the latest save, a positive one is the value SaveDC
    // returned. With three states saved, -1 gives index 2 and 1 gives index 0. Zero wraps round to
    // a huge index, which the range check below refuses.
    std::size_t index = saved < 0 ? m_saved.size() + static_cast<std::size_t>(saved)
                                  : static_cast<std::size_t>(saved - 1);
    if (saved < 0 && static_cast<std::size_t>(-saved) > m_saved.size())
        return FALSE;
    if (index >= m_saved.size())
        return FALSE;
    m_state = m_saved[index];
    // Drops the restored state and all saved after it, so their numbers can no longer be used and
    // will be given out again by later saves.
    m_saved.resize(index);
    return TRUE;
}

// --- fonts and text ---

int CDC::LogicalToDeviceHeight(int height) const {
    return static_cast<int>(std::lround(std::abs(height * ScaleY())));
}

namespace {
// Exact fonts are measured at this size and scaled: unhinted outlines and
// advances scale linearly, so widths do not depend on the device's resolution.
constexpr int kReferencePixels = 1024;

// A device context draws a text as its letters side by side, each as it looks
// alone: no kerning and, for scripts that do not need it, none of the font's
// shaping (ligatures such as "fi", contextual forms), as text on the system
// the programs come from was drawn. Text is then drawn as it was measured,
// and no shaping is run for it.
QFont BaseFont(const LOGFONT& lf) {
    QFont q(MapFontFace(lf.lfFaceName, lf.lfPitchAndFamily));
    q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferMatch | QFont::PreferNoShaping));
    // A weight of 0 means the caller does not mind and becomes normal; others are held between 100
    // and 900.
    q.setWeight(static_cast<QFont::Weight>(
        std::clamp<int>(lf.lfWeight ? lf.lfWeight : FW_NORMAL, 100, 900)));
    q.setItalic(lf.lfItalic);
    q.setUnderline(lf.lfUnderline);
    q.setStrikeOut(lf.lfStrikeOut);
    q.setKerning(false);
    return q;
}

const LOGFONT& FontOf(const CFont* font) {
    return font ? font->m_font : StockFont(SYSTEM_FONT)->m_font;
}

// A font's character height in device pixels at a device's y scale.
double CharacterHeight(const LOGFONT& lf, double scaleY) {
    // A negative height is the character height itself, a positive one the height of the whole
    // cell, and zero stands for -12.
    double pixels = std::abs((lf.lfHeight ? lf.lfHeight : -12) * scaleY);
    if (lf.lfHeight > 0) {
        QFont probe = BaseFont(lf);
        probe.setHintingPreference(QFont::PreferNoHinting);
        probe.setPixelSize(kReferencePixels);
        const double cell = QFontMetricsF(probe).height();
        if (cell > 0)
            pixels = pixels * kReferencePixels / cell;
    }
    return std::max(pixels, 0.01);
}

// A screen's font: whole device pixels, hinted.
QFont ScreenFont(const LOGFONT& lf, double scaleX, double scaleY) {
    QFont q = vyx::OnWholePixels(BaseFont(lf));
    auto devicePixels = [scaleY](int height) {
        return static_cast<int>(std::lround(std::abs(height * scaleY)));
    };
    // Rounded to whole pixels first. A height of zero, or one so small that it rounds to zero,
    // falls back to the size of -12 on this device.
    int pixels = devicePixels(lf.lfHeight);
    if (pixels == 0)
        pixels = devicePixels(-12);
    if (lf.lfHeight > 0) {
        // A cell height: the character height is the cell less the internal leading.
        QFont probe = q;
        probe.setPixelSize(pixels);
        const double cell = QFontMetricsF(probe).height();
        if (cell > 0)
            pixels = std::max(1, static_cast<int>(std::lround(pixels * pixels / cell)));
    }
    q.setPixelSize(std::max(1, pixels));
    if (lf.lfWidth > 0) {
        QFont probe = q;
        const double average = QFontMetricsF(probe).averageCharWidth();
        const double wanted = std::abs(lf.lfWidth * scaleX);
        // A wanted average width becomes a percentage of the natural one: 8 pixels wanted where
        // the font averages 6.4 gives a stretch of 125. The limits 1 and 4000 are the range the
        // toolkit takes.
        if (average > 0)
            q.setStretch(
                std::clamp(static_cast<int>(std::lround(100 * wanted / average)), 1, 4000));
    }
    return q;
}

// A font of printers, previews and recording devices: the reference size,
// unhinted; its metrics times `scale` are device pixels.
QFont ExactFont(const LOGFONT& lf, double scaleX, double scale) {
    QFont font = BaseFont(lf);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setPixelSize(kReferencePixels);
    if (lf.lfWidth > 0) {
        // The average is measured at the reference size, so it is brought to device pixels before
        // it is compared with the wanted width; the resulting percentage then holds at any scale.
        const double average = QFontMetricsF(font).averageCharWidth() * scale;
        const double wanted = std::abs(lf.lfWidth * scaleX);
        if (average > 0)
            font.setStretch(
                std::clamp(static_cast<int>(std::lround(100 * wanted / average)), 1, 4000));
    }
    return font;
}

// What the text calls need of a font on a device: the toolkit font, its
// scale to device pixels, its metrics and the advances of texts already
// measured. Making a font and its metrics costs far more than a text call,
// so each is made once for a font's attributes and the device's scale.
class KeptFont {
public:
    KeptFont(const QFont& toolkitFont, double deviceScale)
        : font(toolkitFont), scale(deviceScale), metrics(font) {}
    // Declared before the metrics on purpose: members are initialized in order of declaration, and
    // the metrics are built from this font.
    const QFont font;
    const double scale;
    const QFontMetricsF metrics;

    // The advance of a text in the font's own units.
    double Advance(const CString& text) const {
        // Looked up by view, which the transparent hash and comparison below allow, so a text
        // already measured costs no new string.
        const auto known = m_advances.find(std::string_view(text.str()));
        if (known != m_advances.end())
            return known->second;
        // A full table is emptied as a whole rather than entry by entry; texts still in use are
        // simply measured again.
        if (m_advances.size() >= kMaxAdvances)
            m_advances.clear();
        const double advance = metrics.horizontalAdvance(QStringFromCp1252(text));
        m_advances.emplace(text.str(), advance);
        return advance;
    }

private:
    static constexpr std::size_t kMaxAdvances = 8192;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>()(text);
        }
    };
    mutable std::unordered_map<std::string, double, TextHash, std::equal_to<>> m_advances;
};

// Everything a device's font is made from.
struct FontKey {
    // All characters of the field are compared, while the hash stops at the first null. Equal keys
    // therefore always hash alike; names differing only after the null merely get entries of their
    // own.
    std::array<char, LF_FACESIZE> face{};
    LONG height = 0;
    LONG width = 0;
    LONG weight = 0;
    BYTE italic = 0;
    BYTE underline = 0;
    BYTE strikeOut = 0;
    BYTE pitchAndFamily = 0;
    // Tells an unhinted font at the reference size from a hinted screen font, which differ even
    // for the same attributes and scales.
    bool exact = false;
    double scaleX = 1;
    double scaleY = 1;
    bool operator==(const FontKey&) const = default;
};

struct FontKeyHash {
    std::size_t operator()(const FontKey& k) const {
        std::size_t h = std::hash<std::string_view>()(
            std::string_view(k.face.data(), strnlen(k.face.data(), k.face.size())));
        // Some of these bits can overlap. That costs at most a longer search, since equality
        // compares each field on its own.
        const int flags =
            k.italic | k.underline << 1 | k.strikeOut << 2 | k.exact << 3 | k.pitchAndFamily << 4;
        for (const double part :
             {static_cast<double>(k.height), static_cast<double>(k.width),
              static_cast<double>(k.weight), static_cast<double>(flags), k.scaleX, k.scaleY})
            h = h * 1000003U ^ std::hash<double>()(part);
        return h;
    }
};

// The kept font of a framework font on a device of these scales.
const KeptFont& Kept(const LOGFONT& lf, bool exact, double scaleX, double scaleY) {
    // Kept while the toolkit runs (its fonts must not outlive it); only the
    // interface thread draws.
    using Fonts = std::unordered_map<FontKey, KeptFont, FontKeyHash>;
    // Made at the first use and deleted by the routine below when the toolkit application goes.
    // The pointer is set back to null there, so a later text call would build a new table rather
    // than use a deleted one.
    static Fonts* fonts = nullptr;
    if (!fonts) {
        fonts = new Fonts;
        if (QCoreApplication::instance())
            qAddPostRoutine([] {
                delete fonts;
                fonts = nullptr;
            });
    }
    FontKey key;
    std::copy(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), key.face.begin());
    key.height = lf.lfHeight;
    key.width = lf.lfWidth;
    key.weight = lf.lfWeight;
    key.italic = lf.lfItalic;
    key.underline = lf.lfUnderline;
    key.strikeOut = lf.lfStrikeOut;
    key.pitchAndFamily = lf.lfPitchAndFamily;
    key.exact = exact;
    key.scaleX = scaleX;
    key.scaleY = scaleY;
    const auto known = fonts->find(key);
    if (known != fonts->end())
        return known->second;
    constexpr std::size_t kMaxFonts = 256;
    // Emptying the table ends every reference handed out before. Callers must fetch their font
    // anew in each text call and not hold it across another call to this function.
    if (fonts->size() >= kMaxFonts)
        fonts->clear();
    // Screen fonts already have their size in device pixels, so their scale is 1.
    if (!exact)
        return fonts->try_emplace(key, ScreenFont(lf, scaleX, scaleY), 1.0).first->second;
    // An exact font is always 1024 pixels high, and the scale brings it to the device: a character
    // height of 16 pixels gives 16 / 1024 = 0.015625.
    const double scale = CharacterHeight(lf, scaleY) / kReferencePixels;
    return fonts->try_emplace(key, ExactFont(lf, scaleX, scale), scale).first->second;
}
} // namespace

QFont CDC::DeviceFont(const CFont* font) const {
    return Measuring(font).font;
}

double CDC::DeviceCharacterHeight(const LOGFONT& lf) const {
    return CharacterHeight(lf, ScaleY());
}

CDC::MeasuringFont CDC::Measuring(const CFont* font) const {
    const KeptFont& kept = Kept(FontOf(font), MeasuresExactly(), ScaleX(), ScaleY());
    return {kept.font, kept.scale};
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    return TextOut(x, y, text.c_str(), text.GetLength());
}

BOOL CDC::TextOut(int x, int y, LPCTSTR text, int count) {
    // The text is copied with its count, so it need not end in a null where the caller's count
    // stops.
    const CString value(text, count);
    const KeptFont& m = Kept(FontOf(m_state.font), MeasuresExactly(), ScaleX(), ScaleY());
    const QFontMetricsF& metrics = m.metrics;
    // In this mode the text starts at the current position and the coordinates passed in are
    // ignored.
    if (m_state.textAlign & TA_UPDATECP)
        x = m_state.position.x, y = m_state.position.y;
    const QPointF origin = ToDevice(x, y);
    // TA_CENTER contains the bit of TA_RIGHT, so it serves as the mask for the whole horizontal
    // choice; TA_BASELINE does the same below for the vertical one. That is why the results are
    // compared with == and not tested as single bits.
    const UINT horizontal = m_state.textAlign & TA_CENTER;
    const int escapement = m_state.font ? m_state.font->m_font.lfEscapement : 0;
    // The toolkit fills an opaque text's cell itself as it draws the text, to
    // the width it shapes the text to and its font's height, in the
    // painter's scale: the same cell as the one filled here when the text is
    // not turned. Measured beforehand, the text would be shaped twice (on
    // paper, at the print resolution, as dear as its drawing); it is
    // measured only when its width places it, moves the current position or
    // goes into the record.
    const bool opaque = m_state.bkMode == OPAQUE;
    // A tab or other control character is skipped by the toolkit's drawing,
    // and so would be its part of the cell.
    const bool plain = std::none_of(value.c_str(), value.c_str() + value.GetLength(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    const bool toolkitFills = opaque && escapement == 0 && plain;
    const bool widthNeeded = horizontal != TA_LEFT || (m_state.textAlign & TA_UPDATECP) ||
                             m_recording || (opaque && !toolkitFills);
    // Stays 0 when not needed. Any new use of the width further down must therefore be added to
    // widthNeeded as well.
    const double width = widthNeeded ? m.Advance(value) * m.scale : 0.0;
    // From here to the drawing all measures are device pixels: the font's own units times its
    // scale.
    const double ascent = metrics.ascent() * m.scale;
    const double height = metrics.height() * m.scale;
    double left = origin.x();
    if (horizontal == TA_CENTER)
        left -= width / 2;
    else if (horizontal == TA_RIGHT)
        left -= width;
    double top = origin.y();
    const UINT vertical = m_state.textAlign & TA_BASELINE;
    if (vertical == TA_BASELINE)
        top -= ascent;
    else if (vertical == TA_BOTTOM)
        top -= height;
    if (m_state.textAlign & TA_UPDATECP) {
        // The current position is logical, so the width in pixels is divided by the x scale: 30
        // pixels at scale 0.5 move it by 60 units.
        const double advance = width / std::abs(ScaleX());
        m_state.position.x +=
            static_cast<LONG>(std::lround(horizontal == TA_RIGHT ? -advance : advance));
    }
    // Recorded before a painter is asked for, so a recording device context without any painter
    // still gets its records.
    if (m_recording) {
        DCRecord r;
        r.kind = DCRecord::Text;
        r.text = value;
        r.logical = CRect(x, y, x, y);
        r.device = CRect(static_cast<int>(left), static_cast<int>(top),
                         static_cast<int>(left + width), static_cast<int>(top + height));
        r.face = m_state.font ? CString(m_state.font->m_font.lfFaceName) : CString("System");
        r.fontHeight = m_state.font ? m_state.font->m_font.lfHeight : 16;
        r.fontWeight = m_state.font ? m_state.font->m_font.lfWeight : FW_BOLD;
        r.color = m_state.textColor;
        Record(r);
    }
    QPainter* p = Painter();
    if (!p)
        return TRUE;
    p->save();
    // Has to come before the painter is moved, turned and scaled: the clip is in device pixels and
    // the painter would otherwise carry it along.
    ApplyClip(*p);
    ApplyRop(*p);
    if (toolkitFills) {
        p->setBackgroundMode(Qt::OpaqueMode);
        p->setBackground(ToQColor(m_state.bkColor));
    } else if (opaque) {
        p->fillRect(QRectF(left, top, width, height), ToQColor(m_state.bkColor));
    }
    p->setPen(ToQColor(m_state.textColor));
    // Drawn in the measuring font's own units, scaled to the device.
    p->translate(origin);
    if (escapement != 0)
        p->rotate(-escapement / 10.0);
    p->scale(m.scale, m.scale);
    p->setFont(m.font);
    // The offsets from the origin are divided by the scale because the painter multiplies by it
    // again: 30 pixels left at scale 0.015625 is -1920 font units. The ascent is added since the
    // toolkit places text by its baseline.
    p->drawText(QPointF((left - origin.x()) / m.scale, (top - origin.y()) / m.scale) +
                    QPointF(0, metrics.ascent()),
                QStringFromCp1252(value));
    p->restore();
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
    QString q = QStringFromCp1252(text);
    // Unless DT_NOPREFIX is given, the text goes through StripMnemonic before it is measured,
    // recorded and drawn, so all three see the same text.
    if (!(format & DT_NOPREFIX))
        q = StripMnemonic(q);
    const KeptFont& m = Kept(FontOf(m_state.font), MeasuresExactly(), ScaleX(), ScaleY());
    const QFontMetricsF& metrics = m.metrics;
    CRect device = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    int flags = 0;
    flags |= (format & DT_CENTER)  ? Qt::AlignHCenter
             : (format & DT_RIGHT) ? Qt::AlignRight
                                   : Qt::AlignLeft;
    // Vertical placement counts only for a single line; text of several lines always starts at the
    // top.
    if (format & DT_SINGLELINE)
        flags |= (format & DT_VCENTER)  ? Qt::AlignVCenter
                 : (format & DT_BOTTOM) ? Qt::AlignBottom
                                        : Qt::AlignTop;
    else
        flags |= Qt::AlignTop;
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE))
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    // Line breaks become spaces so that the text stays on one line. Only the line feed is replaced
    // and the carriage return dropped, so a pair of them leaves one space, not two.
    if (format & DT_SINGLELINE)
        q.replace(u'\n', u' ').remove(u'\r');
    // The layout is made in the measuring font's units.
    const double s = m.scale;
    const QRectF area(device.left / s, device.top / s, std::max(device.Width(), 0) / s,
                      std::max(device.Height(), 0) / s);
    // When only measuring text that does not wrap, the area is made practically endless, so the
    // caller's rectangle does not limit the result. Wrapped text keeps the real area, since its
    // width decides where the lines break.
    const QRectF boundsOwn =
        metrics.boundingRect((format & DT_CALCRECT) && !(flags & Qt::TextWordWrap)
                                 ? QRectF(area.left(), area.top(), 1e9, 1e9)
                                 : area,
                             flags, q);
    const QRectF bounds(boundsOwn.left() * s, boundsOwn.top() * s, boundsOwn.width() * s,
                        boundsOwn.height() * s);
    // Rounded up in device pixels before going back to logical units, so no part row is lost: a
    // height of 15.2 pixels counts as 16, which is 8 units at scale 2.
    const int heightDevice = static_cast<int>(std::ceil(bounds.height()));
    const int heightLogical = static_cast<int>(std::lround(heightDevice / std::abs(ScaleY())));
    // Measuring ends here, before anything is recorded or drawn. Wrapped text keeps its width and
    // gets only a new bottom; with y growing upwards the bottom lies below the top by a smaller
    // value.
    if (format & DT_CALCRECT) {
        const int widthLogical =
            static_cast<int>(std::lround(std::ceil(bounds.width()) / std::abs(ScaleX())));
        if (!(flags & Qt::TextWordWrap))
            rect->right = rect->left + widthLogical;
        rect->bottom = rect->top + (ScaleY() < 0 ? -heightLogical : heightLogical);
        return heightLogical;
    }
    if (m_recording) {
        DCRecord r;
        r.kind = DCRecord::Text;
        r.text = Cp1252FromQString(q);
        r.logical = CRect(rect->left, rect->top, rect->right, rect->bottom);
        r.device = device;
        r.face = m_state.font ? CString(m_state.font->m_font.lfFaceName) : CString("System");
        r.fontHeight = m_state.font ? m_state.font->m_font.lfHeight : 16;
        r.fontWeight = m_state.font ? m_state.font->m_font.lfWeight : FW_BOLD;
        r.color = m_state.textColor;
        Record(r);
    }
    QPainter* p = Painter();
    if (!p)
        return heightLogical;
    p->save();
    ApplyClip(*p);
    // Added to the device context's own clip, so text never shows outside either of them. With
    // DT_NOCLIP only the latter holds.
    if (!(format & DT_NOCLIP))
        p->setClipRect(QRectF(device.left, device.top, std::max(device.Width(), 0),
                              std::max(device.Height(), 0)),
                       Qt::IntersectClip);
    // The background covers just the bounds of the text, not the whole rectangle. It is filled
    // before the painter is scaled because the bounds are in device pixels.
    if (m_state.bkMode == OPAQUE)
        p->fillRect(bounds, ToQColor(m_state.bkColor));
    p->setPen(ToQColor(m_state.textColor));
    p->scale(s, s);
    p->setFont(m.font);
    p->drawText(area, flags, q);
    p->restore();
    return heightLogical;
}

// Uses the same kept font and advances as TextOut, so a text takes the room it was measured to.
// The results are positive logical units, rounded, whichever way y grows.
CSize CDC::GetTextExtent(const CString& text) const {
    const KeptFont& m = Kept(FontOf(m_state.font), MeasuresExactly(), ScaleX(), ScaleY());
    const QFontMetricsF& metrics = m.metrics;
    const double width = m.Advance(text) * m.scale;
    return CSize(static_cast<int>(std::lround(width / std::abs(ScaleX()))),
                 static_cast<int>(std::lround(metrics.height() * m.scale / std::abs(ScaleY()))));
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const {
    return GetTextExtent(CString(text, count));
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const {
    const KeptFont& m = Kept(FontOf(m_state.font), MeasuresExactly(), ScaleX(), ScaleY());
    const QFontMetricsF& metrics = m.metrics;
    // Dividing a measure in font units by these gives logical units. With a font scale of 0.015625
    // and a device scale of 1, an ascent of 928 becomes 14.5 and is rounded to 15.
    const double sy = std::abs(ScaleY()) / m.scale, sx = std::abs(ScaleX()) / m.scale;
    auto ly = [sy](double v) { return static_cast<LONG>(std::lround(v / sy)); };
    auto lx = [sx](double v) { return static_cast<LONG>(std::lround(v / sx)); };
    tm->tmAscent = ly(metrics.ascent());
    tm->tmDescent = ly(metrics.descent());
    // Added up from the rounded parts, so that height is exactly ascent plus descent; rounding the
    // whole on its own could differ by one.
    tm->tmHeight = tm->tmAscent + tm->tmDescent;
    // The part of the cell beyond the character height, which is the font's pixel size. Rounding
    // is kept from making it negative.
    tm->tmInternalLeading = std::max<LONG>(0, tm->tmHeight - ly(m.font.pixelSize()));
    tm->tmExternalLeading = ly(std::max(0.0, metrics.leading()));
    tm->tmAveCharWidth = lx(metrics.averageCharWidth());
    tm->tmMaxCharWidth = lx(metrics.maxWidth());
    tm->tmWeight = m_state.font
                       ? (m_state.font->m_font.lfWeight ? m_state.font->m_font.lfWeight : FW_NORMAL)
                       : FW_BOLD;
    tm->tmItalic = m.font.italic();
    tm->tmUnderlined = m.font.underline();
    tm->tmStruckOut = m.font.strikeOut();
    tm->tmPitchAndFamily = m_state.font ? m_state.font->m_font.lfPitchAndFamily : 0;
    tm->tmCharSet = ANSI_CHARSET;
    return TRUE;
}

int CDC::GetTextFace(CString& face) const {
    face = m_state.font ? CString(m_state.font->m_font.lfFaceName) : CString("System");
    return face.GetLength();
}

// --- lines and shapes ---

void CDC::ApplyPen(QPainter& p) const {
    const CPen* pen = m_state.pen;
    if (!pen || pen->m_style == PS_NULL) {
        // Set explicitly, as the painter may still carry a pen from earlier drawing.
        p.setPen(Qt::NoPen);
        return;
    }
    QPen q(ToQColor(pen->m_color), DevicePenWidth(*pen, ScaleX()));
    switch (pen->m_style) {
    case PS_DASH:
        q.setStyle(Qt::DashLine);
        break;
    case PS_DOT:
        q.setStyle(Qt::DotLine);
        break;
    case PS_DASHDOT:
        q.setStyle(Qt::DashDotLine);
        break;
    case PS_DASHDOTDOT:
        q.setStyle(Qt::DashDotDotLine);
        break;
    default:
        q.setStyle(Qt::SolidLine);
        break;
    }
    // Flat ends keep a line from reaching past its end points, which LineTo relies on when it
    // shortens a line by a pixel, and mitred joins give rectangles square corners.
    q.setCapStyle(Qt::FlatCap);
    q.setJoinStyle(Qt::MiterJoin);
    p.setPen(q);
}

void CDC::ApplyBrush(QPainter& p) const {
    const CBrush* brush = m_state.brush;
    if (!brush || brush->m_style == BS_NULL) {
        p.setBrush(Qt::NoBrush);
        return;
    }
    if (brush->m_style == BS_HATCHED) {
        static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                 Qt::FDiagPattern, Qt::BDiagPattern,
                                                 Qt::CrossPattern, Qt::DiagCrossPattern};
        // Hatch numbers outside the table are held to its first or last pattern instead of reading
        // past it.
        p.setBrush(QBrush(ToQColor(brush->m_color), hatches[std::clamp(brush->m_hatch, 0, 5)]));
        return;
    }
    p.setBrush(ToQColor(brush->m_color));
}

// The bitwise modes exist only on the toolkit's raster painters. On any other engine, such as one
// for paper, the painter's mode is left as it is.
void CDC::ApplyRop(QPainter& p) const {
    if (p.paintEngine() && p.paintEngine()->type() != QPaintEngine::Raster)
        return;
    switch (m_state.rop2) {
    case R2_XORPEN:
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        break;
    case R2_NOT:
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        break;
    case R2_NOTXORPEN:
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        break;
    default:
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        break;
    }
}

void CDC::ApplyClip(QPainter& p) const {
    // The clip is intersected with what the painter already clips to, so a shared painter's own
    // clip is never widened. Callers save the painter's state first and restore it afterwards.
    if (m_state.hasClip)
        p.setClipRect(
            QRect(m_state.clip.left, m_state.clip.top, m_state.clip.Width(), m_state.clip.Height()),
            Qt::IntersectClip);
}

// Notes a shape with the pen and mode in force at the call. It does nothing unless recording, so
// DrawShape calls it every time.
void CDC::RecordShape(DCRecord::Kind kind, int left, int top, int right, int bottom) {
    if (!m_recording)
        return;
    DCRecord r;
    r.kind = kind;
    r.logical = CRect(left, top, right, bottom);
    r.device = ToDeviceRect(left, top, right, bottom);
    r.color = m_state.pen ? m_state.pen->m_color : 0;
    r.penStyle = m_state.pen ? m_state.pen->m_style : PS_SOLID;
    r.penWidth = m_state.pen ? m_state.pen->m_width : 1;
    r.rop2 = m_state.rop2;
    Record(r);
}

CPoint CDC::MoveTo(int x, int y) {
    const CPoint old = m_state.position;
    m_state.position = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    const CPoint from = m_state.position;
    // Moved at once, so the next line starts here even when this one is too short to draw or there
    // is no painter.
    m_state.position = CPoint(x, y);
    if (m_recording) {
        DCRecord r;
        r.kind = DCRecord::Line;
        r.logical = CRect(from.x, from.y, x, y);
        const QPointF a = ToDevice(from.x, from.y), b = ToDevice(x, y);
        // The two ends are rounded one by one and not through ToDeviceRect, which would put them
        // in order and lose the direction of the line.
        r.device =
            CRect(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())),
                  static_cast<int>(std::lround(b.x())), static_cast<int>(std::lround(b.y())));
        r.color = m_state.pen ? m_state.pen->m_color : 0;
        r.penStyle = m_state.pen ? m_state.pen->m_style : PS_SOLID;
        r.penWidth = m_state.pen ? m_state.pen->m_width : 1;
        r.rop2 = m_state.rop2;
        Record(r);
    }
    QPainter* p = Painter();
    if (!p)
        return TRUE;
    // The first point is drawn and the end point itself is not, as on the
    // original system: the painter walks from pixel centres, so the line
    // starts half a pixel back along itself and ends a pixel short.
    QPointF a = ToDevice(from.x, from.y), b = ToDevice(x, y);
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double length = std::hypot(dx, dy);
    // A line shorter than a device pixel draws nothing, which also keeps the division below away
    // from zero.
    if (length < 1)
        return TRUE;
    const QPointF unit(dx / length, dy / length);
    // For a line from (10, 5) to (20, 5) the unit is (1, 0): the start becomes (10, 5.5) and the
    // end (19.5, 5.5), so pixel 10 is drawn and pixel 20 is not.
    a += QPointF(0.5, 0.5) - unit / 2;
    b += QPointF(0.5, 0.5) - unit;
    // Solid lines go straight into a picture's pixels: the painter's own
    // pixels without a pen change and a stroker set up for each line.
    if (const double width = SolidPenWidth(m_state.pen, m_state.rop2, ScaleX()); width > 0)
        if (const auto target = PixelTarget(*p, m_state.hasClip, m_state.clip)) {
            const quint32 color = ToQColor(m_state.pen->m_color).rgb();
            // A false result means the line was not drawn, and the painter below takes over.
            if (width == 1.0 ? vyx::DrawThinLine(*target, a, b, color)
                             : vyx::DrawWideLine(*target, a, b, width, color))
                return TRUE;
        }
    // Without a clip only the pen and the mode change: they are put back
    // alone, which costs far less than keeping the whole painter state
    // (strokes draw a line a point).
    if (m_state.hasClip) {
        p->save();
        ApplyClip(*p);
        ApplyPen(*p);
        ApplyRop(*p);
        p->drawLine(a, b);
        p->restore();
        return TRUE;
    }
    const QPen oldPen = p->pen();
    const QPainter::CompositionMode oldMode = p->compositionMode();
    ApplyPen(*p);
    ApplyRop(*p);
    p->drawLine(a, b);
    p->setPen(oldPen);
    p->setCompositionMode(oldMode);
    return TRUE;
}

// Copies pixels without scaling, straight into the target picture. False means nothing was copied
// and the caller has to draw another way. That happens when the sizes differ, the source is not
// RGB32 or reaches outside its picture, or the target cannot be written directly.
bool CDC::CopyStraight(const CRect& device, const QImage& image, const CRect& source) {
    QPainter* p = Painter();
    const QRect from(source.left, source.top, source.Width(), source.Height());
    if (!p || image.format() != QImage::Format_RGB32 || from.isEmpty() ||
        device.Width() != from.width() || device.Height() != from.height() ||
        !image.rect().contains(from))
        return false;
    const auto target = PixelTarget(*p, m_state.hasClip, m_state.clip);
    if (!target)
        return false;
    vyx::CopyImage(*target, QPoint(device.left, device.top), image, from);
    return true;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
    return DrawShape(DCRecord::Rectangle, left, top, right, bottom);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
    return DrawShape(DCRecord::Ellipse, left, top, right, bottom);
}

// A rectangle or an ellipse: outlined with the pen inside the rectangle, filled with the brush.
BOOL CDC::DrawShape(DCRecord::Kind kind, int left, int top, int right, int bottom) {
    RecordShape(kind, left, top, right, bottom);
    QPainter* p = Painter();
    if (!p)
        return TRUE;
    const CRect d = ToDeviceRect(left, top, right, bottom);
    p->save();
    ApplyClip(*p);
    ApplyRop(*p);
    ApplyBrush(*p);
    ApplyPen(*p);
    // Read back after ApplyPen so that it is the width in device pixels. The outline is centred on
    // its path, so the path is moved in by half of it: a rectangle 0 to 10 with a one-pixel pen
    // follows 0.5 to 9.5 and covers pixels 0 to 9.
    const double w = p->pen().style() == Qt::NoPen ? 0 : p->pen().widthF();
    const QRectF inside(d.left + w / 2, d.top + w / 2, std::max(0.0, d.Width() - w),
                        std::max(0.0, d.Height() - w));
    if (kind == DCRecord::Ellipse)
        p->drawEllipse(inside);
    else
        p->drawRect(inside);
    p->restore();
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count) {
    if (count < 2)
        return FALSE;
    if (m_recording) {
        DCRecord r;
        r.kind = DCRecord::Polygon;
        CRect bounds(points[0].x, points[0].y, points[0].x, points[0].y);
        for (int i = 0; i < count; ++i) {
            r.points.push_back(CPoint(points[i]));
            bounds.UnionRect(bounds, CRect(points[i].x, points[i].y, points[i].x, points[i].y));
        }
        r.logical = bounds;
        r.device = ToDeviceRect(bounds.left, bounds.top, bounds.right, bounds.bottom);
        r.color = m_state.pen ? m_state.pen->m_color : 0;
        r.rop2 = m_state.rop2;
        Record(r);
    }
    QPainter* p = Painter();
    if (!p)
        return TRUE;
    QPolygonF polygon;
    // Corners are moved to pixel centres, so a one-pixel outline falls on whole pixels rather than
    // between two.
    for (int i = 0; i < count; ++i)
        polygon << ToDevice(points[i].x, points[i].y) + QPointF(0.5, 0.5);
    p->save();
    ApplyClip(*p);
    ApplyRop(*p);
    ApplyBrush(*p);
    ApplyPen(*p);
    p->drawPolygon(polygon, m_state.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    p->restore();
    return TRUE;
}

// Drawn as single lines through LineTo, so each segment starts on the pixel the one before left
// out, and a recording gets one record for each segment. The current position is put back, as the
// call must not move it.
BOOL CDC::Polyline(const POINT* points, int count) {
    if (count < 2)
        return FALSE;
    const CPoint saved = m_state.position;
    MoveTo(points[0].x, points[0].y);
    for (int i = 1; i < count; ++i)
        LineTo(points[i].x, points[i].y);
    m_state.position = saved;
    return TRUE;
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
    if (!rect || !brush)
        return;
    if (m_recording) {
        DCRecord r;
        r.kind = DCRecord::FillRect;
        r.logical = CRect(*rect);
        r.device = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
        r.color = brush->m_color;
        Record(r);
    }
    QPainter* p = Painter();
    if (!p || brush->m_style == BS_NULL)
        return;
    const CRect d = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    p->save();
    ApplyClip(*p);
    // The brush is put into the state only while ApplyBrush reads it, so the caller's selected
    // brush is unchanged afterwards.
    CBrush* old = m_state.brush;
    m_state.brush = brush;
    ApplyBrush(*p);
    m_state.brush = old;
    // Without a pen the rectangle fills exactly its width by height in pixels; an outline would
    // add to it.
    p->setPen(Qt::NoPen);
    p->drawRect(QRect(d.left, d.top, d.Width(), d.Height()));
    p->restore();
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    CBrush brush(color);
    const COLORREF oldBk = m_state.bkColor;
    FillRect(rect, &brush);
    // The colour stays behind as the background colour, so opaque text drawn after this call gets
    // it too. The previous one is not restored.
    m_state.bkColor = color;
    (void)oldBk;
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush) {
    if (!rect || !brush)
        return;
    CRect r(*rect);
    // Four fills, each one logical unit thick and lying inside the rectangle. A recording
    // therefore shows a frame as four FillRect records and not as one shape.
    FillRect(CRect(r.left, r.top, r.right, r.top + 1), brush);
    FillRect(CRect(r.left, r.bottom - 1, r.right, r.bottom), brush);
    FillRect(CRect(r.left, r.top, r.left + 1, r.bottom), brush);
    FillRect(CRect(r.right - 1, r.top, r.right, r.bottom), brush);
}

void CDC::InvertRect(LPCRECT rect) {
    QPainter* p = Painter();
    if (!p || !rect)
        return;
    const CRect d = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    p->save();
    // This mode flips every bit of the target and ignores the white passed below, so inverting the
    // same rectangle twice brings the picture back.
    if (p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster)
        p->setCompositionMode(QPainter::RasterOp_NotDestination);
    p->fillRect(QRect(d.left, d.top, d.Width(), d.Height()), Qt::white);
    p->restore();
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color) {
    if (m_recording) {
        DCRecord r;
        r.kind = DCRecord::Pixel;
        r.logical = CRect(x, y, x + 1, y + 1);
        r.device = ToDeviceRect(x, y, x + 1, y + 1);
        r.color = color;
        Record(r);
    }
    QPainter* p = Painter();
    if (!p)
        return color;
    const QPointF d = ToDevice(x, y);
    p->save();
    ApplyClip(*p);
    // Fills a single device pixel whatever the scale, rounded down so that negative coordinates
    // also go to the pixel that contains them. The record above, by contrast, holds the full
    // logical unit.
    p->fillRect(QRectF(std::floor(d.x()), std::floor(d.y()), 1, 1), ToQColor(color));
    p->restore();
    return color;
}

// Reads from the selected bitmap, not from a painter or window. Without a bitmap, or for a point
// outside it, the result is 0xFFFFFFFF, which no RGB value can equal since its top byte is zero.
COLORREF CDC::GetPixel(int x, int y) const {
    if (!m_state.bitmap || m_state.bitmap->m_image.isNull())
        return 0xFFFFFFFF;
    const QPointF d = ToDevice(x, y);
    const QImage& image = m_state.bitmap->m_image;
    const QPoint p(static_cast<int>(d.x()), static_cast<int>(d.y()));
    if (!image.rect().contains(p))
        return 0xFFFFFFFF;
    const QRgb c = image.pixel(p);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// --- pictures ---

BOOL CDC::DrawImage(const CRect& dest, const QImage& image, const CRect& source) {
    return DrawImageRop(dest, image, source, SRCCOPY);
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, DWORD rop) {
    return StretchBlt(x, y, width, height, source, sx, sy, width, height, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int sx, int sy, int sw,
                     int sh, DWORD rop) {
    QPainter* p = Painter();
    const CRect d = ToDeviceRect(x, y, x + width, y + height);
    // These operations take nothing from a source, so they are dealt with before the source is
    // checked and may be called with null. PATCOPY uses the brush's plain colour, or black without
    // a brush.
    if (rop == BLACKNESS || rop == WHITENESS || rop == PATCOPY) {
        if (p)
            p->fillRect(QRect(d.left, d.top, d.Width(), d.Height()),
                        rop == BLACKNESS   ? QColor(Qt::black)
                        : rop == WHITENESS ? QColor(Qt::white)
                                           : ToQColor(m_state.brush ? m_state.brush->m_color : 0));
        return TRUE;
    }
    if (!source || !source->m_state.bitmap)
        return FALSE;
    // The raster painter of another memory DC writes straight into its
    // picture: read it in place (restarting that painter would copy the whole
    // picture each time). A copy onto itself reads a copy.
    QImage selfCopy;
    if (source == this)
        selfCopy = source->m_state.bitmap->m_image.copy();
    const QImage& image = source == this ? selfCopy : source->m_state.bitmap->m_image;
    if (m_recording) {
        DCRecord r;
        r.kind = DCRecord::Picture;
        r.logical = CRect(x, y, x + width, y + height);
        r.device = d;
        // A picture has no text of its own, so the field carries the source size: a source of 32
        // by 16 is noted as 32x16.
        r.text.Format("%dx%d", sw, sh);
        Record(r);
    }
    if (!p)
        return TRUE;
    // A plain copy at another size onto a picture goes straight into its
    // pixels (the painter's own sampling, row by row).
    const QRect to(d.left, d.top, d.Width(), d.Height()), from(sx, sy, sw, sh);
    // The raster operations, copies at the same size, source areas reaching outside the picture
    // and smooth scaling all go through the painter below.
    if (rop != SRCINVERT && rop != SRCAND && rop != SRCPAINT && to.size() != from.size() &&
        !to.isEmpty() && !from.isEmpty() && from.size() != QSize(1, 1) &&
        image.rect().contains(from) && image.format() == QImage::Format_RGB32 &&
        !p->testRenderHint(QPainter::SmoothPixmapTransform))
        if (const auto target = PixelTarget(*p, m_state.hasClip, m_state.clip)) {
            vyx::ScaleImage(*target, to, image, from);
            return TRUE;
        }
    p->save();
    ApplyClip(*p);
    if (p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster) {
        switch (rop) {
        case SRCINVERT:
            p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            break;
        case SRCAND:
            p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            break;
        case SRCPAINT:
            p->setCompositionMode(QPainter::RasterOp_SourceOrDestination);
            break;
        default:
            // The source replaces the target instead of being blended over it, so alpha values in
            // the picture do not let the old contents show through.
            p->setCompositionMode(QPainter::CompositionMode_Source);
            break;
        }
    }
    p->drawImage(to, image, from);
    p->restore();
    return TRUE;
}

// The clip is kept in device pixels, so later changes of origin or mapping mode do not move it. It
// can only shrink here: 0 to 100 cut with 50 to 150 leaves 50 to 100. It belongs to the saved
// state, so a SaveDC before and a RestoreDC after bring back the wider one.
int CDC::IntersectClipRect(int left, int top, int right, int bottom) {
    const CRect d = ToDeviceRect(left, top, right, bottom);
    if (m_state.hasClip) {
        CRect both;
        both.IntersectRect(m_state.clip, d);
        // When the two do not meet the clip becomes empty but stays in force, so nothing is drawn,
        // rather than everything.
        m_state.clip = both;
    } else {
        m_state.clip = d;
        m_state.hasClip = true;
    }
    return m_state.clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

// Without a clip the whole device counts. During painting the area to be updated narrows the
// result, so callers can skip what need not be drawn.
int CDC::GetClipBox(LPRECT rect) const {
    CRect d = m_state.hasClip ? m_state.clip : CRect(0, 0, m_deviceWidth, m_deviceHeight);
    if (m_updateRect) {
        CRect both;
        both.IntersectRect(d, *m_updateRect);
        d = both;
    }
    // Judged in device pixels, before the conversion rounds the edges to logical units.
    const bool empty = d.IsRectEmpty();
    DPtoLP(&d);
    // With y growing upwards the conversion turns top and bottom round, and callers expect them in
    // order.
    d.NormalizeRect();
    *rect = d;
    return empty ? NULLREGION : SIMPLEREGION;
}

int CDC::GetDeviceCaps(int index) const {
    // A device whose size is not known yet is taken to be as large as the desktop.
    const int width = m_deviceWidth > 0 ? m_deviceWidth : GetDesktopRect().Width();
    const int height = m_deviceHeight > 0 ? m_deviceHeight : GetDesktopRect().Height();
    switch (index) {
    case HORZRES:
        // Printers and recordings report their own area, while a window or memory device context
        // reports the whole screen and not its own size.
        return m_printing || m_recording ? width : GetDesktopRect().Width();
    case VERTRES:
        return m_printing || m_recording ? height : GetDesktopRect().Height();
    case HORZSIZE:
        // Millimetres from pixels and resolution: 1920 pixels at 96 dpi are 1920 * 25.4 / 96 =
        // 508.
        return static_cast<int>(std::lround(width * 25.4 / m_dpiX));
    case VERTSIZE:
        return static_cast<int>(std::lround(height * 25.4 / m_dpiY));
    case BITSPIXEL:
        return m_printing ? 24 : 32;
    case PLANES:
        return 1;
    case NUMCOLORS:
        return -1;
    case TECHNOLOGY:
        return m_printing ? DT_RASPRINTER : DT_RASDISPLAY;
    case RASTERCAPS:
        return 0x0001 | 0x0008 | 0x0800; // bit blits, bitmaps, stretch; no palette
    case LOGPIXELSX:
        return m_dpiX;
    case LOGPIXELSY:
        return m_dpiY;
    case SIZEPALETTE:
        return 0;
    case NUMRESERVED:
        return 20;
    case PHYSICALWIDTH:
        return m_hasPrinterMetrics ? m_printerMetrics.paperWidth : width;
    case PHYSICALHEIGHT:
        return m_hasPrinterMetrics ? m_printerMetrics.paperHeight : height;
    case PHYSICALOFFSETX:
        return m_hasPrinterMetrics ? m_printerMetrics.offsetX : 0;
    case PHYSICALOFFSETY:
        return m_hasPrinterMetrics ? m_printerMetrics.offsetY : 0;
    default:
        return 0;
    }
}

void CDC::SetPrinterMetrics(const PrinterMetrics& metrics) {
    m_hasPrinterMetrics = true;
    m_printerMetrics = metrics;
    SetDeviceResolution(metrics.dpiX, metrics.dpiY);
    SetDeviceSize(metrics.printableWidth, metrics.printableHeight);
    // Comes after the resolution is set, because the extents of the metric modes are made from it.
    // Without this a mode chosen earlier would keep the old scale.
    UpdateMappingExtents();
}

PrinterMetrics CDC::GetPrinterMetrics() const {
    if (m_hasPrinterMetrics)
        return m_printerMetrics;
    // Without a printer's own values the device is described as paper that can be printed to its
    // edges, with no offset.
    PrinterMetrics m;
    m.dpiX = m_dpiX, m.dpiY = m_dpiY;
    m.paperWidth = m.printableWidth = m_deviceWidth;
    m.paperHeight = m.printableHeight = m_deviceHeight;
    m.offsetX = m.offsetY = 0;
    return m;
}

// --- print jobs ---

int CDC::StartDoc(const DOCINFO* info) {
    // Jobs may be nested: only the outermost start resets the name and the page counts, and inner
    // ones just raise the depth. A second start inside a job returns 2 and goes on with the same
    // pages.
    if (m_docDepth++ == 0) {
        m_docName = info && info->lpszDocName ? info->lpszDocName : "";
        m_page = 0;
        m_jobPage = 0;
        m_inPage = false;
        m_blankPage = false;
        m_pageFailed = false;
    }
    return m_docDepth;
}

int CDC::StartDoc(LPCTSTR docName) {
    DOCINFO info;
    info.lpszDocName = docName;
    return StartDoc(&info);
}

int CDC::EndDoc() {
    // An end without a start is an error. In a nested job only the last end closes the pages.
    if (m_docDepth <= 0)
        return SP_ERROR;
    if (--m_docDepth == 0)
        EndJobPages();
    return 1;
}

int CDC::AbortDoc() {
    // Aborting drops every level at once, so an EndDoc that still follows returns SP_ERROR.
    m_docDepth = 0;
    EndJobPages();
    return 1;
}

// Sets the range back to all pages, so a range given with SetPrintedPages holds for one job and
// must be set again for the next.
void CDC::EndJobPages() {
    m_inPage = false;
    m_blankPage = false;
    m_printedFrom = 1;
    m_printedTo = UINT_MAX;
}

void CDC::SetPrintedPages(UINT from, UINT to) {
    m_printedFrom = from;
    m_printedTo = to;
}

int CDC::StartPage() {
    // A second start without an EndPage between is ignored, so a page is not counted twice.
    if (!m_inPage) {
        m_inPage = true;
        // m_jobPage counts every page of the job and m_page only those printed. If the first two
        // pages are left out and the third is printed, that one has m_jobPage 3 and m_page 1.
        m_blankPage = !PrintsPage(++m_jobPage);
        if (!m_blankPage)
            ++m_page;
    }
    return 1;
}

int CDC::EndPage() {
    // m_blankPage keeps its value until the next StartPage or the end of the job, so drawing
    // between two pages is treated like the page before.
    m_inPage = false;
    return 1;
}

void CDC::Record(DCRecord record) {
    // Records of a page left out are dropped, to match Painter(), which gives no painter for it.
    // The others are stamped with the printed page number, so records have no gaps in their
    // numbering.
    if (m_blankPage)
        return;
    record.page = m_page;
    m_records.push_back(std::move(record));
}

// ---------------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* wnd) {
    m_pWnd = wnd;
    AttachWindow(wnd ? wnd->GetSafeHwnd() : nullptr);
    m_ps.hdc = this;
    // The paint structure gets the whole client area; the narrower area to update goes to
    // SetUpdateRect below, where GetClipBox picks it up.
    if (wnd)
        wnd->GetClientRect(&m_ps.rcPaint);
    if (const vyx::detail::WindowPainting* painting =
            vyx::detail::PaintingOf(wnd ? wnd->GetSafeHwnd() : nullptr);
        painting && !painting->PaintRect().isEmpty()) {
        const QRect& r = painting->PaintRect();
        // The toolkit's right and bottom are the last pixels inside the rectangle, while CRect has
        // them one beyond: columns 0 to 9 become 0 to 10.
        SetUpdateRect(CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
    }
}

CClientDC::CClientDC(CWnd* wnd) {
    m_pWnd = wnd;
    AttachWindow(wnd ? wnd->GetSafeHwnd() : nullptr);
    // Text measured here matches what the window draws.
    if (wnd && wnd->GetFont())
        SelectObject(wnd->GetFont());
}

namespace vyx {
int PaletteRealizationCount() {
    return PaletteRealizations;
}
} // namespace vyx
