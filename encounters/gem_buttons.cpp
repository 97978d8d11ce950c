/*
 * Gives dialogs one way to create gem buttons and to switch one between usable and unavailable.
 */
#include "encounters/gem_buttons.h"

namespace encounters {

void CreateGem(CBitmapDialog& dialog, CDibButton& button, int x, int y, UINT id,
               const char* caption) {
    dialog.CreateDibButton(button, x, y, id, vyx::kGemUp, vyx::kGemDown, vyx::kGemAlternate,
                           caption);
}

void SetGemAvailable(CDibButton& button, bool available) {
    button.m_disabledLook = available ? 0 : 2;
    if (available)
        button.ShowUpFace();
    else
        button.ShowAltFace();
    // RDW_UPDATENOW paints the new face inside this call, not at the next paint message.
    button.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    button.EnableWindow(available ? TRUE : FALSE);
}

} // namespace encounters
