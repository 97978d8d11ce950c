/*
 * Holds an image list's pictures as 32-bit images with alpha, cut from bitmaps and later drawn or
 * turned into icons by index. The size set by Create decides how a strip is cut, so it must be
 * known before a masked Add. The drag calls share one state for all lists; they record a flag and
 * a point and draw nothing.
 */
#include "platform/ui/controls.h"

#include "platform/ui/dc.h"
#include "platform/ui/picture_resources.h"

#include <QIcon>
#include <QPixmap>

// The old pictures go even when the size is refused.
BOOL CImageList::Create(int cx, int cy, UINT, int, int) {
    m_size = CSize(cx, cy);
    m_images.clear();
    return cx > 0 && cy > 0;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int, COLORREF mask) {
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(bitmapId))
        return FALSE;
    // The bitmap sets the height. A `cx` of zero or less is caught by Add, which also returns -1
    // when the strip is narrower than one picture.
    Create(cx, bitmap.m_image.height(), ILC_MASK, 0, 0);
    return Add(&bitmap, mask) >= 0;
}

BOOL CImageList::DeleteImageList() {
    m_images.clear();
    return TRUE;
}

// Cuts the strip into pictures m_size.cx wide and returns the first one's index. At width 16 a
// strip of 50 gives pieces at 0, 16 and 32; the last 2 columns are dropped.
int CImageList::Add(CBitmap* bitmap, COLORREF mask) {
    if (!bitmap || bitmap->m_image.isNull() || m_size.cx <= 0)
        return -1;
    QImage source = bitmap->m_image.convertToFormat(QImage::Format_ARGB32);
    // COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the channels are
    // reordered before comparing.
    const QRgb transparent = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    int first = -1;
    for (int x = 0; x + m_size.cx <= source.width(); x += m_size.cx) {
        QImage piece = source.copy(x, 0, m_size.cx, m_size.cy);
        for (int py = 0; py < piece.height(); ++py) {
            auto* line = reinterpret_cast<QRgb*>(piece.scanLine(py));
            for (int px = 0; px < piece.width(); ++px)
                if ((line[px] & 0xFFFFFF) == (transparent & 0xFFFFFF))
                    line[px] = 0;
        }
        const int index = Add(piece);
        if (first < 0)
            first = index;
    }
    return first;
}

// The second bitmap is ignored. Only one picture is taken, from the top left corner, and it sets
// the size if none is known.
int CImageList::Add(CBitmap* bitmap, CBitmap*) {
    if (!bitmap || bitmap->m_image.isNull())
        return -1;
    if (m_size.cx <= 0)
        m_size = CSize(bitmap->m_image.width(), bitmap->m_image.height());
    return Add(bitmap->m_image.copy(0, 0, m_size.cx, m_size.cy));
}

int CImageList::Add(const QImage& image) {
    m_images.push_back(image.convertToFormat(QImage::Format_ARGB32));
    return static_cast<int>(m_images.size()) - 1;
}

BOOL CImageList::Remove(int index) {
    if (index == -1) {
        m_images.clear();
        return TRUE;
    }
    if (index < 0 || index >= GetImageCount())
        return FALSE;
    // Later pictures move down by one, so indices kept elsewhere above this one no longer fit.
    m_images.erase(m_images.begin() + index);
    return TRUE;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT) {
    if (!dc || image < 0 || image >= GetImageCount())
        return FALSE;
    const QImage& picture = m_images[static_cast<std::size_t>(image)];
    return dc->DrawImage(
        CRect(point.x, point.y, point.x + picture.width(), point.y + picture.height()), picture,
        CRect(0, 0, picture.width(), picture.height()));
}

QIcon CImageList::Icon(int image) const {
    return QIcon(QPixmap::fromImage(Image(image)));
}

namespace {
struct DragState {
    bool dragging = false;
    CPoint position;
};
DragState& Drag() {
    static DragState state;
    return state;
}
} // namespace

// The picture is only checked, not kept, and the position stays as it was until DragEnter or
// DragMove.
BOOL CImageList::BeginDrag(CImageList* list, int image, CPoint) {
    if (!list || image < 0 || image >= list->GetImageCount())
        return FALSE;
    Drag().dragging = true;
    return TRUE;
}
BOOL CImageList::DragEnter(CWnd*, CPoint point) {
    Drag().position = point;
    return Drag().dragging;
}
BOOL CImageList::DragMove(CPoint point) {
    Drag().position = point;
    return Drag().dragging;
}
BOOL CImageList::DragLeave(CWnd*) {
    return Drag().dragging;
}
// The last position remains readable after the drag ends.
void CImageList::EndDrag() {
    Drag().dragging = false;
}
bool CImageList::IsDragging() {
    return Drag().dragging;
}
CPoint CImageList::DragPosition() {
    return Drag().position;
}
