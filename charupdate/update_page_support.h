#pragma once
// What the update sheet's later pages share: the sheet and record a page
// works on, and the picture buttons they make while shown.

#include "kit/my_page.h"

class CUpdSheet;
class CCharRecord;

namespace charupdate {

// The update sheet the page belongs to, or none.
CUpdSheet* UpdSheetOf(const CWnd& page);
// The record of the sheet's character; none outside a sheet.
CCharRecord* RecordOf(const CWnd& page);
// Whether a page hidden now stores itself: not while the sheet's run ends.
bool StoresOnHide(const CWnd& page);

// A visible owner-drawn gem button of `parent` with the up, down and
// alternate gem faces, sized to the picture `sizing` at the rectangle's
// top left.
void CreateGemButton(CWnd& parent, CDibButton& button, const char* text, UINT id, const CRect& rect,
                     UINT sizing);

} // namespace charupdate
