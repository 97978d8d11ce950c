#include "platform/ui/application_styles.h"

void vyx::InstallApplicationStyles() {
    // The icon style is made over a fresh style of the application's kind,
    // which replaces the application's style: it goes first, or it would
    // throw away the scroll bars' style installed before it.
    detail::DeferStandardIcons();
    detail::DrawScrollBarsAsTheSystem();
}
