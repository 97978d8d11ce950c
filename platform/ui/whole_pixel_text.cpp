/*
 * Asks for full hinting on a copy of the font, leaving its other attributes alone.
 */
#include "platform/ui/whole_pixel_text.h"

#include <QGuiApplication>

QFont vyx::OnWholePixels(QFont font) {
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

void vyx::PlaceApplicationTextOnWholePixels() {
    QGuiApplication::setFont(OnWholePixels(QGuiApplication::font()));
}
