#pragma once
// The application's style as a chain: proxy styles, each drawing over the
// style under it, down to the style the application would have had alone.

#include <QProxyStyle>
#include <QStyle>

namespace vyx {

// `style` or the first style under it through proxies that is a `T`;
// nullptr when none is.
template <class T> const T* FindInStyleChain(const QStyle* style) {
    while (style) {
        if (const auto* found = dynamic_cast<const T*>(style))
            return found;
        const auto* proxy = qobject_cast<const QProxyStyle*>(style);
        style = proxy ? proxy->baseStyle() : nullptr;
    }
    return nullptr;
}

// The style under every proxy of the chain (a proxy's own name is empty on
// newer toolkits; this one's names the kind of style).
inline const QStyle* BottomOfStyleChain(const QStyle* style) {
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        style = proxy->baseStyle();
    return style;
}

} // namespace vyx
