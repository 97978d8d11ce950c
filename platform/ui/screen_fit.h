#pragma once
// Keeping a top-level window's frame, caption included, on the screen. A
// window manager adds its frame around the client area the program placed,
// and tells its size only once the window is mapped: a window placed near the
// top of the screen, or as large as the screen, would have its caption above
// the screen's top, where it can no longer be taken to move the window.

#include <QRect>

class QWidget;

namespace vyx {
// Where a frame goes so that it lies inside `area`: where it is when it fits,
// else moved the least. A frame larger than the area keeps its top-left
// corner (the caption and its system menu) inside.
QRect FrameInside(const QRect& frame, const QRect& area);
// As FrameInside, for a window the user may resize: one larger than the area
// is first made as small as the area (a program that sized its frame to the
// screen before the window manager told the frame's borders asked for no more).
QRect ResizableFrameInside(const QRect& frame, const QRect& area);
} // namespace vyx

namespace vyx::detail {
// The program has shown or placed a top-level window: its frame is fitted
// into the screen's available area as soon as the frame is known.
void FitFrameWhenPlaced(QWidget* window);
// A top-level window was shown or moved: fits its frame when it is waiting
// for that. Moves the user makes later are left alone, and so is a maximised
// or minimised window, which the window manager places: it is fitted once
// restored (FitFrameOnceRestored).
void KeepFrameOnScreen(QWidget* window);
// A top-level window was moved or resized: fits a window left alone while
// maximised or minimised, now that it is restored.
void FitFrameOnceRestored(QWidget* window);
// True while a shown window's frame waits to be fitted: the window manager
// has not told the frame yet and the layer is still looking.
bool FittingFrame(const QWidget* window);
} // namespace vyx::detail
