#pragma once
// Help regions of a window: a topic number and a rectangle each. A right
// click inside a region opens its topic as a help pop-up. Regions are given
// in the window's layout units and kept in client pixels.

#include "platform/ui/wintypes.h"

class CHelpRegions {
public:
    static constexpr int kMaxRegions = 25;

    // `dialogBaseUnits`: low word horizontal, high word vertical, as kept at start-up.
    explicit CHelpRegions(DWORD dialogBaseUnits) : m_baseUnits(dialogBaseUnits) {}

    // Adds a region; regions beyond the maximum are ignored.
    void Add(int topic, int left, int top, int right, int bottom);
    // The topic of the first region (in the order added) that holds the
    // point, left and top inclusive; 0 when none does.
    int HitTest(CPoint point) const;

    int GetCount() const { return m_count; }
    int GetTopic(int index) const { return m_topics[index]; }
    CRect GetRect(int index) const { return m_rects[index]; }

private:
    int ConvertX(int c) const;
    int ConvertY(int c) const;

    DWORD m_baseUnits;
    int m_count = 0;
    int m_topics[kMaxRegions] = {};
    CRect m_rects[kMaxRegions];
};
