// The new-character sheet's own numbered pictures: the method face of the
// method page and the race and class plaques of the name page, each plaque
// lettered with its name at the size of the button that shows it.

#include "chargen/char_sheet.h"
#include "chargen/combinations.h"
#include "chargen/method_page.h"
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

} // namespace

void RegisterChargenPictures() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    vyx::RegisterBitmapResource(kMethodFace, MethodFace);
    for (int picture = 0; picture < chargen::kPictureCount; ++picture) {
        const bool race = picture < chargen::kRaceCount;
        const char* name = chargen::PictureName(picture);
        vyx::RegisterBitmapResource(static_cast<UINT>(chargen::PictureResource(picture)),
                                    [race, name] { return Plaque(race ? 86 : 144, 26, name); });
    }
}
