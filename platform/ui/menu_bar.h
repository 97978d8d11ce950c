#pragma once
// A frame's menu bar and accelerators from the registered resources
// (vyx::RegisterMenuResource, vyx::RegisterAcceleratorResource), for the
// single- and multiple-document frames alike.

#include "platform/ui/mdi.h"

#include <functional>
#include <memory>
#include <vector>

namespace vyx::detail {
// A menu bar drawn in `frame` itself, never handed to the desktop's global
// menu.
QMenuBar* MakeMenuBar(QWidget* frame);
// Puts the pop-ups of `menu` on `bar`. A pop-up is prepared when it opens
// (`prepare` with its index: the items as the user sees them); choosing an
// item sends WM_COMMAND to `target`; hovering shows its prompt.
void FillMenuBar(QMenuBar* bar, const MenuBarDef& menu, CWnd* target,
                 std::function<std::unique_ptr<CMenu>(int)> prepare,
                 std::function<void(UINT)> prompt);
// Shortcuts of accelerator table `id` on `window`; each sends WM_COMMAND to `target`.
std::vector<QPointer<QShortcut>> InstallAcceleratorTable(UINT id, QWidget* window, CWnd* target);
} // namespace vyx::detail
