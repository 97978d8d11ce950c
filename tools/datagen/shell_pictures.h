#pragma once
// The main screen's parchment, as "Scroll.bmp" shows it (780 by 552), for
// the generators that show the main screen (the introduction movie).

#include <QImage>

namespace datagen::picture {

QImage DrawMainScreenScroll();

} // namespace datagen::picture
