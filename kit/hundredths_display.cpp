/*
 * Splits a number into tens and units and gives each digit its own one-cell button. Create must
 * succeed before Show, since Show redraws both buttons; Destroy skips a button without a window.
 */
#include "kit/hundredths_display.h"

namespace {

// One digit as it stands: no padding, so a 0 shows as 0.
void ShowDigit(CDigitButton& display, int digit) {
    display.m_value = digit;
    display.m_zeroPad = 0;
    display.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

} // namespace

BOOL CHundredthsDisplay::Create(CMyPage& page, const CRect& box) {
    // The middle rounds down, so with an odd width the units display is one pixel wider.
    const int middle = box.left + box.Width() / 2;
    if (!page.CreateDigitButton(m_tens, box.left, box.top, middle, box.bottom, 0) ||
        !page.CreateDigitButton(m_units, middle, box.top, box.right, box.bottom, 0))
        return FALSE;
    for (CDigitButton* display : {&m_tens, &m_units}) {
        display->m_cells = 1;
        display->m_rightAligned = 0;
    }
    // CreateDigitButton has already drawn both with its own padding; this draws them again with
    // the one-cell settings.
    Show(0);
    return TRUE;
}

void CHundredthsDisplay::Show(int hundredths) {
    m_value = hundredths;
    ShowDigit(m_tens, hundredths / 10);
    ShowDigit(m_units, hundredths % 10);
}

void CHundredthsDisplay::Destroy() {
    for (CDigitButton* display : {&m_tens, &m_units})
        if (display->GetSafeHwnd())
            display->DestroyWindow();
}
