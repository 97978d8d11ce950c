#pragma once
// The colour a window's background is erased with (WM_ERASEBKGND's
// default), as its window class's brush gives it on the original system.

#include "platform/core/types.h"

class CWnd;

namespace vyx {
void SetWindowBackground(CWnd& window, COLORREF colour);
} // namespace vyx
