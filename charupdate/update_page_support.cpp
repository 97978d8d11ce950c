/*
 * Looks up a page's sheet through its parent window. The record and the storing decision both rest
 * on that lookup, so a page outside an update sheet gets null or false.
 */
#include "charupdate/update_page_support.h"

#include "charupdate/upd_sheet.h"

namespace charupdate {

CUpdSheet* UpdSheetOf(const CWnd& page) {
    return dynamic_cast<CUpdSheet*>(page.GetParent());
}

CCharRecord* RecordOf(const CWnd& page) {
    CUpdSheet* sheet = UpdSheetOf(page);
    return sheet ? &sheet->CharacterHost().GetCharRecord() : nullptr;
}

bool StoresOnHide(const CWnd& page) {
    CUpdSheet* sheet = UpdSheetOf(page);
    return sheet && !sheet->IsEnding();
}

void CreateGemButton(CWnd& parent, CDibButton& button, const char* text, UINT id, const CRect& rect,
                     UINT sizing) {
    if (!button.Create(text, WS_VISIBLE | BS_OWNERDRAW, rect, &parent, id))
        return;
    button.SetUpFace(vyx::kGemUp);
    button.SetDownFace(vyx::kGemDown);
    button.SetAltFace(vyx::kGemAlternate);
    button.LoadBitmaps(sizing, sizing, sizing);
    // Comes after LoadBitmaps because the size is taken from the loaded picture.
    button.SizeToContent();
}

} // namespace charupdate
