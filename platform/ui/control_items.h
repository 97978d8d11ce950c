#pragma once
// What the control classes share: where an item keeps its data and images in
// the toolkit's item views, the widget behind a control, and the searches of
// a list of texts that list boxes, combo boxes and trees make alike.

#include "platform/core/collate.h"
#include "platform/ui/wnd.h"

#include <QWidget>

#include <functional>

namespace vyx::detail {

inline constexpr int kDataRole = Qt::UserRole;
inline constexpr int kImageRole = Qt::UserRole + 1;
inline constexpr int kSelImageRole = Qt::UserRole + 2;

template <class W> W* As(const CWnd* wnd) {
    return qobject_cast<W*>(wnd->GetSafeHwnd());
}

// Where a sorted list puts a new text: after the items that sort equal or before.
template <class TextAt> int SortedPosition(int count, const CString& text, TextAt textAt) {
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (vyx::CollateNoCase(textAt(mid), text) <= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

inline bool StartsWithNoCase(const CString& text, const CString& prefix) {
    return text.GetLength() >= prefix.GetLength() &&
           text.Left(prefix.GetLength()).CompareNoCase(prefix) == 0;
}

template <class TextAt>
int FindWrapped(int count, int startAfter, TextAt textAt,
                const std::function<bool(const CString&)>& match) {
    if (count <= 0)
        return LB_ERR;
    const int first = (startAfter < 0 || startAfter >= count) ? 0 : startAfter + 1;
    for (int k = 0; k < count; ++k) {
        const int i = (first + k) % count;
        if (match(textAt(i)))
            return i;
    }
    return LB_ERR;
}

} // namespace vyx::detail
