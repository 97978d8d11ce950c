#pragma once
// Room for a window's caption. A window manager draws the caption in the
// frame's title bar beside the window's icon and buttons and shortens a
// caption that does not fit ("Character Sh..."): a window with a caption is
// made as wide as its caption needs, within the screen.

class QString;
class QWidget;

namespace vyx::detail {
// The width a window manager's title bar needs for `caption`: the text in a
// bold face of the program's font and room for the icon and the buttons.
int CaptionWidth(const QString& caption);
// The width a top-level window's frame needs for its caption: the caption's
// width within the screen's available width; 0 for a window without a
// caption.
int FrameWidthForCaption(const QWidget* window);
// Widens a top-level window narrower than its caption needs, about its
// centre; called when it shows and when its caption changes. A maximised
// window is left as it is until it is restored.
void MakeRoomForCaption(QWidget* window);
// Called when a top-level window is resized: a window that was maximised
// when it was to be made room for is made room for once restored.
void MakeRoomOnceRestored(QWidget* window);
} // namespace vyx::detail
