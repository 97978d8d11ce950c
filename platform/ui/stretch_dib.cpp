// The system's stretch of pixel rows onto a device (StretchDIBits) with the
// raster operations pictures are composed with, and the masked painting of
// packed pictures built on it.

#include "platform/ui/dc.h"
#include "platform/ui/dib.h"

#include <QPaintEngine>
#include <QPainter>

#include <cstring>

namespace {

QColor EntryColor(const PALETTEENTRY& e) {
    return QColor(e.peRed, e.peGreen, e.peBlue);
}

// The colours of the picture's pixel values: its own table, or with
// DIB_PAL_COLORS indices into the palette selected into the device.
QList<QRgb> ColourTable(const BITMAPINFO* info, const vyx::DibLayout& layout, UINT usage, CDC* dc) {
    const BYTE* table = reinterpret_cast<const BYTE*>(info) + layout.headerSize;
    if (usage != DIB_PAL_COLORS)
        return vyx::DibColours(layout, table);
    QList<QRgb> colours(256, qRgb(0, 0, 0));
    const CPalette* palette = dc->GetCurrentPalette();
    for (int i = 0; i < layout.colors && i < 256; ++i) {
        WORD index;
        std::memcpy(&index, table + 2 * static_cast<std::size_t>(i), 2);
        if (palette && index < palette->Entries().size())
            colours[i] = EntryColor(palette->Entries()[index]).rgb();
        else
            colours[i] = qRgb(index & 0xFF, index & 0xFF, index & 0xFF);
    }
    return colours;
}

// The picture top row first, or a null image for a form not drawn here.
// `trueColour` gives pictures of 8 bits or fewer as 32-bit colours at once:
// the raster painter draws those directly (it would turn palette pixels one
// by one).
QImage RowsToImage(const void* bits, const BITMAPINFO* info, UINT usage, CDC* dc, bool trueColour,
                   bool& topDown) {
    vyx::DibLayout layout;
    if (!vyx::ParseDibHeader(reinterpret_cast<const BYTE*>(info), layout, topDown))
        return QImage();
    QImage image;
    if (!vyx::DibRowsToImage(layout, ColourTable(info, layout, usage, dc),
                             static_cast<const BYTE*>(bits), topDown,
                             QRect(0, 0, layout.width, layout.height), trueColour, image))
        return QImage();
    return image;
}

QPainter::CompositionMode ModeOf(DWORD rop) {
    switch (rop) {
    case SRCINVERT:
        return QPainter::RasterOp_SourceXorDestination;
    case SRCAND:
        return QPainter::RasterOp_SourceAndDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

BOOL CDC::DrawImageRop(const CRect& dest, const QImage& image, const CRect& source, DWORD rop) {
    if (image.isNull())
        return FALSE;
    if (m_recording) {
        DCRecord r;
        r.kind = DCRecord::Picture;
        r.logical = dest;
        r.device = ToDeviceRect(dest.left, dest.top, dest.right, dest.bottom);
        r.text.Format("%dx%d", image.width(), image.height());
        Record(r);
    }
    QPainter* p = Painter();
    if (!p)
        return TRUE;
    const CRect d = ToDeviceRect(dest.left, dest.top, dest.right, dest.bottom);
    // A map's cells are hundreds of such copies in a render.
    if (rop == SRCCOPY && CopyStraight(d, image, source))
        return TRUE;
    p->save();
    ApplyClip(*p);
    // Raster operations exist only on the raster engine (screens and
    // memory pictures); a printer gets a plain copy.
    if (p->paintEngine() && p->paintEngine()->type() == QPaintEngine::Raster)
        p->setCompositionMode(ModeOf(rop));
    p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The raster operations combine colours, not palette indices.
    p->drawImage(QRect(d.left, d.top, d.Width(), d.Height()),
                 rop == SRCCOPY ? image : image.convertToFormat(QImage::Format_RGB32),
                 QRect(source.left, source.top, source.Width(), source.Height()));
    p->restore();
    return TRUE;
}

int StretchDIBits(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop) {
    if (!dc || !info)
        return 0;
    QPainter* painter = dc->Painter();
    const bool raster =
        painter && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    bool topDown = false;
    const QImage image = RowsToImage(bits, info, usage, dc, raster, topDown);
    if (image.isNull())
        return 0;
    // The source's y counts from the bottom row of a bottom-up picture.
    const int top = topDown ? ySrc : image.height() - ySrc - srcHeight;
    const CRect source(xSrc, top, xSrc + srcWidth, top + srcHeight);
    if (!dc->DrawImageRop(CRect(xDest, yDest, xDest + destWidth, yDest + destHeight), image, source,
                          rop))
        return 0;
    return srcHeight;
}

int CDibPainter::PaintDIBMasked(CDC* dc, const CRect& dest, HDIB dib, HDIB mask,
                                const CRect& source, CPalette* palette) {
    if (!dc || !dib)
        return 0;
    const BYTE* picture = static_cast<const BYTE*>(GlobalLock(dib));
    vyx::DibLayout layout;
    if (!vyx::ParseDib(picture, GlobalSize(dib), layout))
        return 0;
    const BYTE* maskBlock = nullptr;
    vyx::DibLayout maskLayout;
    if (mask) {
        maskBlock = static_cast<const BYTE*>(GlobalLock(mask));
        if (!vyx::ParseDib(maskBlock, GlobalSize(mask), maskLayout))
            maskBlock = nullptr;
    }
    CPalette* old = nullptr;
    if (palette)
        old = dc->SelectPalette(palette, TRUE);
    dc->SetStretchBltMode(COLORONCOLOR);
    auto stretch = [&](const BYTE* block, const vyx::DibLayout& l, DWORD rop) {
        return StretchDIBits(dc, dest.left, dest.top, dest.Width(), dest.Height(), source.left,
                             source.top, source.Width(), source.Height(), block + l.bitsOffset,
                             reinterpret_cast<const BITMAPINFO*>(block), DIB_RGB_COLORS, rop);
    };
    int result;
    if (maskBlock) {
        stretch(picture, layout, SRCINVERT);
        stretch(maskBlock, maskLayout, SRCAND);
        result = stretch(picture, layout, SRCINVERT);
    } else {
        result = stretch(picture, layout, SRCCOPY);
    }
    if (palette)
        dc->SelectPalette(old, TRUE);
    return result;
}
