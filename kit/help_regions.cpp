/*
 * Matches points in a window to help topics. Add converts a rectangle's corners once and stores
 * topic and rectangle at the same index of two parallel vectors, so both must grow together. Hit
 * tests then compare points with the stored rectangles without further conversion.
 */
#include "kit/help_regions.h"

#include <algorithm>

CHelpRegions::CHelpRegions(DWORD dialogBaseUnits, int capacity)
    : m_baseUnits(dialogBaseUnits), m_capacity(std::max(capacity, 0)) {}

CHelpRegions CHelpRegions::InPixels(int capacity) {
    CHelpRegions regions(0, capacity);
    regions.m_pixels = true;
    return regions;
}

// The coordinates pass through the dialog-unit conversion with truncating
// divisions, so that with the usual base units (8 by 16) each becomes the
// even part of the number given.
int CHelpRegions::ConvertX(int c) const {
    const int bx = LOWORD(m_baseUnits);
    // Tested before dividing: a zero base unit, which InPixels also passes, leaves the number
    // unchanged.
    if (m_pixels || bx == 0)
        return c;
    // The order of the divisions matters. With a base unit of 7, 101 gives 50 * 7 = 350, 350 / 4 =
    // 87, 87 * 8 = 696 and 696 / 7 = 99.
    return ((c / 2 * bx) / 4 * 8) / bx;
}

int CHelpRegions::ConvertY(int c) const {
    const int by = HIWORD(m_baseUnits);
    if (m_pixels || by == 0)
        return c;
    return ((c / 2 * by) / 8 * 16) / by;
}

void CHelpRegions::Add(int topic, int left, int top, int right, int bottom) {
    if (GetCount() >= m_capacity)
        return;
    m_topics.push_back(topic);
    m_rects.emplace_back(ConvertX(left), ConvertY(top), ConvertX(right), ConvertY(bottom));
}

int CHelpRegions::HitTest(CPoint point) const {
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        if (m_rects[i].PtInRect(point))
            return m_topics[i];
    }
    return 0;
}

std::vector<int> CHelpRegions::HitTestAll(CPoint point) const {
    std::vector<int> hits;
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        if (m_rects[i].PtInRect(point))
            hits.push_back(static_cast<int>(i));
    }
    return hits;
}
