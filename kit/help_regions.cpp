#include "kit/help_regions.h"

// The coordinates pass through the dialog-unit conversion with truncating
// divisions, so that with the usual base units (8 by 16) each becomes the
// even part of the number given.
int CHelpRegions::ConvertX(int c) const {
    const int bx = LOWORD(m_baseUnits);
    if (bx == 0)
        return c;
    return ((c / 2 * bx) / 4 * 8) / bx;
}

int CHelpRegions::ConvertY(int c) const {
    const int by = HIWORD(m_baseUnits);
    if (by == 0)
        return c;
    return ((c / 2 * by) / 8 * 16) / by;
}

void CHelpRegions::Add(int topic, int left, int top, int right, int bottom) {
    if (m_count >= kMaxRegions)
        return;
    m_topics[m_count] = topic;
    m_rects[m_count] = CRect(ConvertX(left), ConvertY(top), ConvertX(right), ConvertY(bottom));
    ++m_count;
}

int CHelpRegions::HitTest(CPoint point) const {
    for (int i = 0; i < m_count; ++i) {
        if (m_rects[i].PtInRect(point))
            return m_topics[i];
    }
    return 0;
}
