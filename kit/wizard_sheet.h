#pragma once
// What the two character wizards' property sheets share: the palette-repaint
// skip counter with its palette handling, and the Help button (1307) that
// starts or stops the narration of the page being shown. The new-character
// sheet also takes INextButtonSheet (my_page.h) for its Next button.

#include "platform/ui/wnd.h"
// (the window header first: the headers below build on its types)
#include "platform/ui/property_sheet.h"

constexpr UINT IDC_SHEET_HELP = 1307;

class CWizardSheet : public CPropertySheet {
public:
    CWizardSheet(LPCTSTR caption, CWnd* parent, UINT selectPage);

    // Realises the page's palette; repaints the whole sheet only while the
    // skip counter is 0; passes the request on to the page shown; lowers
    // the counter (not below 0).
    BOOL OnQueryNewPalette() override;
    void OnPaletteChanged(CWnd* focusWindow) override;
    // Loads the narrator's frame sets when no narration has yet, then starts
    // or stops the narration of the page being shown.
    virtual void OnHelpButton();

    // Palette requests still to pass without repainting the whole sheet
    // (the help list box sets it before it opens a help pop-up).
    int m_nPaletteSkip = 0;
};
