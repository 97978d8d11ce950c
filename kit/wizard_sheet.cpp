/*
 * Answers palette messages and the Help button through the active page, as far as that page is a
 * CMyPage.
 */
#include "kit/wizard_sheet.h"

#include "kit/my_page.h"

CWizardSheet::CWizardSheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {
    OnCommandId(IDC_SHEET_HELP, [this] { OnHelpButton(); });
}

BOOL CWizardSheet::OnQueryNewPalette() {
    auto* page = dynamic_cast<CMyPage*>(GetActivePage());
    if (page)
        page->RealizeBackgroundPalette();
    if (m_nPaletteSkip == 0)
        Invalidate(TRUE);
    if (page && page->GetSafeHwnd())
        page->PostMessage(WM_QUERYNEWPALETTE);
    // Lowered after the test above: from 2, two requests pass without a full repaint and the third
    // repaints.
    if (m_nPaletteSkip > 0)
        --m_nPaletteSkip;
    return TRUE;
}

void CWizardSheet::OnPaletteChanged(CWnd* focusWindow) {
    // Changes that the sheet or its children caused are ignored, or realising would answer itself
    // endlessly.
    if (focusWindow == this || IsChild(focusWindow))
        return;
    OnQueryNewPalette();
}

void CWizardSheet::OnHelpButton() {
    if (auto* page = dynamic_cast<CMyPage*>(GetActivePage()))
        page->ToggleNarration(); // loads the frame sets first when needed
}
