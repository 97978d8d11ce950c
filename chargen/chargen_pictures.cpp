// The new-character sheet's own numbered pictures: the method face of the
// method page, the race and class plaques of the name page, each plaque
// lettered with its name at the size of the button that shows it, and the
// die faces of the method pages, plain and marked as a dropped die.

#include "chargen/ability_method_page.h"
#include "chargen/char_sheet.h"
#include "chargen/method_page.h"
#include "chargen/rules/combinations.h"
#include "platform/ui/dib.h"

#include <QFont>
#include <QPainter>

namespace {

QImage Plaque(int width, int height, const char* name) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(58, 38, 22));
    QPainter p(&image);
    p.setPen(QPen(QColor(196, 160, 84), 2));
    p.drawRect(1, 1, width - 3, height - 3);
    QFont font("Liberation Serif");
    font.setPixelSize(height - 10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(236, 214, 150));
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, QString::fromLatin1(name));
    return image;
}

QImage MethodFace() {
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(QColor(58, 38, 22));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(196, 160, 84), 2));
    p.setBrush(QColor(120, 24, 24));
    p.drawEllipse(QRectF(2, 2, 20, 20));
    return image;
}

// A die showing `pips`: ivory with dark pips, or, for a dropped die, dark
// with dim pips and a red stroke across. Face 1 is one pixel narrower.
QImage DieFace(int pips, bool dropped) {
    const int width = pips == 1 ? 36 : 37, height = 40;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(58, 38, 22));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body(2, 4, width - 5, height - 9);
    p.setPen(QPen(QColor(30, 20, 10), 1.5));
    p.setBrush(dropped ? QColor(150, 136, 116) : QColor(236, 226, 200));
    p.drawRoundedRect(body, 6, 6);
    const QColor pip = dropped ? QColor(70, 56, 44) : QColor(40, 24, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    const double l = body.left() + body.width() * 0.25, c = body.center().x(),
                 r = body.left() + body.width() * 0.75;
    const double t = body.top() + body.height() * 0.25, m = body.center().y(),
                 b = body.top() + body.height() * 0.75;
    // Positions: centre, top left, bottom right, top right, bottom left, middle left, middle right.
    const QPointF at[7] = {{c, m}, {l, t}, {r, b}, {r, t}, {l, b}, {l, m}, {r, m}};
    static const int kLit[7] = {0, 0x01, 0x06, 0x07, 0x1E, 0x1F, 0x7E};
    for (int i = 0; i < 7; ++i) {
        if (kLit[pips] & (1 << i))
            p.drawEllipse(at[i], 3.2, 3.2);
    }
    if (dropped) {
        p.setPen(QPen(QColor(200, 30, 30), 3));
        p.drawLine(QPointF(body.left() + 3, body.bottom() - 3),
                   QPointF(body.right() - 3, body.top() + 3));
    }
    return image;
}

} // namespace

void RegisterChargenPictures() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    vyx::RegisterBitmapResource(kMethodFace, MethodFace);
    for (int pips = 1; pips <= 6; ++pips) {
        vyx::RegisterBitmapResource(kDieFaceFirst + static_cast<UINT>(pips - 1),
                                    [pips] { return DieFace(pips, false); });
        vyx::RegisterBitmapResource(kMarkedDieFirst + static_cast<UINT>(pips - 1),
                                    [pips] { return DieFace(pips, true); });
    }
    for (int picture = 0; picture < chargen::kPictureCount; ++picture) {
        const bool race = picture < chargen::kRaceCount;
        const char* name = chargen::PictureName(picture);
        vyx::RegisterBitmapResource(static_cast<UINT>(chargen::PictureResource(picture)),
                                    [race, name] { return Plaque(race ? 86 : 144, 26, name); });
    }
}
