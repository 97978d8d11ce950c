#pragma once
// The styles the layer puts over the application's own: each wraps the
// style below it, so they are installed in one order by one function, and
// each is looked for anywhere in the chain before it is installed again.

#include "platform/ui/style_chain.h"

#include <QApplication>

namespace vyx {

// The standard icons read when first drawn (deferred_icons.h), then scroll
// bars drawn as the system draws them (system_scroll_bars.cpp) over them.
// Call once the application object exists; calling again changes nothing.
void InstallApplicationStyles();

namespace detail {
// Whether a style of class `Style` is the application's style or lies under
// it (a proxy's base, at any depth).
template <class Style> bool InApplicationStyles() {
    return qApp && FindInStyleChain<Style>(QApplication::style());
}

// The two styles alone, for InstallApplicationStyles.
void DeferStandardIcons();
void DrawScrollBarsAsTheSystem();
} // namespace detail

} // namespace vyx
