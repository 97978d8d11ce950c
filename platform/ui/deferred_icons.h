#pragma once
// The style's standard icons of the menu bar and of document windows (the
// extension arrows, the title bar buttons) are pictures the toolkit reads
// from its own resources with its image readers, and the first such read
// loads every image format plug-in installed, a few milliseconds of a
// program's start. Most of them are never shown (a menu bar's extension
// button appears only when the bar is too narrow; a document window's
// system menu only when opened): the application's style hands them out as
// icons that read their pictures when first drawn or measured (the style
// is installed by vyx::InstallApplicationStyles, application_styles.h).

#include <QIcon>

#include <functional>

namespace vyx {

// An icon whose pictures `make` gives when the icon is first drawn or asked
// for a picture or its sizes. It is never null: an icon is asked whether it
// is null to reserve room for it, before it is drawn.
QIcon DeferredIcon(std::function<QIcon()> make);

} // namespace vyx
