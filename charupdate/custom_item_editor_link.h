#pragma once
// The update wizard's item pages open the treasure generator's custom item
// editor, which sits in a folder above them: the program registers how to
// run it at start-up (Runeval's shell does); tests register a double.

#include "platform/ui/wintypes.h"

#include <functional>

class CWnd;

// Runs the editor modally on `category` and returns how it ended (IDOK when
// the user kept the changes).
using CustomItemEditorRunner = std::function<INT_PTR(UINT category, int reserved, CWnd* parent)>;

// Replaces the registered runner (an empty one removes it) and returns the previous one.
CustomItemEditorRunner RegisterCustomItemEditor(CustomItemEditorRunner runner);
// Runs the registered editor; IDCANCEL, with nothing shown, when none is registered.
INT_PTR RunCustomItemEditor(UINT category, int reserved, CWnd* parent);
