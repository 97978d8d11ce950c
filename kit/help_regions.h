#pragma once
// Help regions of a window: a topic number and a rectangle each. A right
// click inside a region opens its topic as a help pop-up. Regions are given
// in the window's layout units and kept in client pixels, or, in pixel mode,
// given in client pixels (the pictures' own coordinates) and kept as given.
// Each owner names how many regions it keeps; regions beyond that are ignored.

#include "platform/ui/wintypes.h"

#include <vector>

class CHelpRegions {
public:
    static constexpr int kMaxRegions = 25;

    // `dialogBaseUnits`: low word horizontal, high word vertical, as kept at start-up.
    explicit CHelpRegions(DWORD dialogBaseUnits, int capacity = kMaxRegions);
    // Regions given and kept in client pixels.
    static CHelpRegions InPixels(int capacity = kMaxRegions);

    // Adds a region; regions beyond the capacity are ignored.
    void Add(int topic, int left, int top, int right, int bottom);
    // The topic of the first region (in the order added) that holds the
    // point, left and top inclusive; 0 when none does.
    int HitTest(CPoint point) const;
    // The indices of every region that holds the point, in the order added.
    std::vector<int> HitTestAll(CPoint point) const;

    int GetCount() const { return static_cast<int>(m_topics.size()); }
    int GetCapacity() const { return m_capacity; }
    int GetTopic(int index) const { return m_topics[static_cast<std::size_t>(index)]; }
    CRect GetRect(int index) const { return m_rects[static_cast<std::size_t>(index)]; }

private:
    int ConvertX(int c) const;
    int ConvertY(int c) const;

    DWORD m_baseUnits;
    int m_capacity;
    bool m_pixels = false;
    std::vector<int> m_topics;
    std::vector<CRect> m_rects;
};
