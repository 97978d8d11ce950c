#pragma once
// How the programs' text is placed on the screen. Fully hinted, each glyph
// starts on a whole pixel and advances by whole pixels, as text on the
// system the programs come from does; the toolkit's default (the font
// configuration's light hinting) places glyphs at quarter pixels and renders
// a letter once for each quarter it falls at.

#include <QFont>

namespace vyx {

// `font`, placed on whole pixels. Printers, previews and recording devices
// keep their own unhinted fonts, whose widths do not depend on resolution.
QFont OnWholePixels(QFont font);

// Places the application's default font, and so every control's text, on
// whole pixels. Called once the application object exists, before any window.
void PlaceApplicationTextOnWholePixels();

} // namespace vyx
