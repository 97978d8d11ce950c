#pragma once
// CHundredthsDisplay: the hundredths of a weight beside its decimal point,
// always two digits (5 reads "05"). One digit display a digit: a display of
// two cells leaves the zero before a single digit blank, which would read
// 40.05 as "40 . 5".

#include "kit/my_page.h"

class CHundredthsDisplay {
public:
    // Two one-digit displays side by side across `box`, on `page`, showing 00.
    BOOL Create(CMyPage& page, const CRect& box);
    // Shows 0..99 and redraws at once.
    void Show(int hundredths);
    void Destroy();
    bool IsCreated() const { return m_tens.GetSafeHwnd() != nullptr; }
    int Value() const { return m_value; }
    CDigitButton& Tens() { return m_tens; }
    CDigitButton& Units() { return m_units; }

private:
    CDigitButton m_tens;
    CDigitButton m_units;
    int m_value = 0;
};
