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

// The colour table of an 8-bit picture as the image's colours.
QVector<QRgb> ColourTable(const BITMAPINFO* info, int colors, UINT usage, CDC* dc) {
    QVector<QRgb> table(256, qRgb(0, 0, 0));
    if (usage == DIB_PAL_COLORS) {
        const auto* indices = reinterpret_cast<const WORD*>(info->bmiColors);
        const CPalette* palette = dc->GetCurrentPalette();
        for (int i = 0; i < colors; ++i) {
            if (palette && indices[i] < palette->Entries().size())
                table[i] = EntryColor(palette->Entries()[indices[i]]).rgb();
            else
                table[i] = qRgb(indices[i] & 0xFF, indices[i] & 0xFF, indices[i] & 0xFF);
        }
        return table;
    }
    for (int i = 0; i < colors; ++i) {
        const RGBQUAD& q = info->bmiColors[i];
        table[i] = qRgb(q.rgbRed, q.rgbGreen, q.rgbBlue);
    }
    return table;
}

// The picture top row first, or a null image for a form not drawn here.
// `trueColour` gives 8-bit pictures as 32-bit colours at once: the raster
// painter draws those directly (it would turn palette pixels one by one).
QImage RowsToImage(const void* bits, const BITMAPINFO* info, UINT usage, CDC* dc, bool trueColour) {
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int width = h.biWidth;
    const int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
    const bool bottomUp = h.biHeight > 0;
    if (!bits || width <= 0 || height <= 0 || h.biCompression != BI_RGB)
        return QImage();
    const int bitCount = h.biBitCount;
    const std::size_t stride = ((std::size_t(width) * bitCount + 31) / 32) * 4;
    const auto* rows = static_cast<const BYTE*>(bits);
    if (bitCount == 8) {
        int colors = h.biClrUsed ? static_cast<int>(h.biClrUsed) : 256;
        colors = std::min(colors, 256);
        const QVector<QRgb> table = ColourTable(info, colors, usage, dc);
        if (trueColour) {
            QImage image(width, height, QImage::Format_RGB32);
            for (int y = 0; y < height; ++y) {
                const BYTE* row = rows + stride * (bottomUp ? height - 1 - y : y);
                auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < width; ++x)
                    out[x] = table[row[x]];
            }
            return image;
        }
        QImage image(width, height, QImage::Format_Indexed8);
        image.setColorTable(table);
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), rows + stride * (bottomUp ? height - 1 - y : y), width);
        return image;
    }
    if (bitCount == 24) {
        QImage image(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            const BYTE* row = rows + stride * (bottomUp ? height - 1 - y : y);
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        }
        return image;
    }
    return QImage();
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
    QPainter* painter = info->bmiHeader.biBitCount == 8 ? dc->Painter() : nullptr;
    const bool raster =
        painter && painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    const QImage image = RowsToImage(bits, info, usage, dc, raster);
    if (image.isNull())
        return 0;
    // The source's y counts from the bottom row of a bottom-up picture.
    const int top = info->bmiHeader.biHeight > 0 ? image.height() - ySrc - srcHeight : ySrc;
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
    if (!vyx::ParseDib(picture, GlobalSize(dib), layout) || layout.core)
        return 0;
    const BYTE* maskBlock = nullptr;
    vyx::DibLayout maskLayout;
    if (mask) {
        maskBlock = static_cast<const BYTE*>(GlobalLock(mask));
        if (!vyx::ParseDib(maskBlock, GlobalSize(mask), maskLayout) || maskLayout.core)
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
