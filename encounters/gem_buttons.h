#pragma once
// The picture buttons of the encounter generator's dialogs: every one wears
// the kit's gem faces, and one that is not available shows its alternate
// face and takes no clicks.

#include "kit/bitmap_dialog.h"

namespace encounters {

// Creates the gem button `id` at (x, y) of the dialog's picture.
void CreateGem(CBitmapDialog& dialog, CDibButton& button, int x, int y, UINT id,
               const char* caption);
// Shows the up face and enables the button, or shows the alternate face
// (flag 2) and disables it; redrawn at once.
void SetGemAvailable(CDibButton& button, bool available);

} // namespace encounters
