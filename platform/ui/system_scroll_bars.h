#pragma once
// Scroll bars drawn as the system draws them: the thumb a raised block in the
// face colour, the track around it checkered in the face and highlight
// colours, the arrows on raised buttons. The toolkit's own look draws the
// thumb lighter than the track, so that a thumb as long as nearly the whole
// track reads as a short dark block at the other end. Only the drawing
// changes: a bar keeps the toolkit's sizes, and the mouse finds its parts where
// it did.

namespace vyx {

// Puts a style over the application's own that draws scroll bars so. Call
// once the application object exists, after `DeferStandardIcons` (which
// makes a style anew); calling again does nothing.
void DrawScrollBarsAsTheSystem();

} // namespace vyx
