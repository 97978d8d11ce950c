#pragma once
// Font dialogs for tests: installed with vyx::SetFontDialogs, the dialog
// answers with `answer` after letting `choose` change the choice.

#include "platform/ui/font_dialog.h"

#include <functional>
#include <memory>

namespace vyx {
std::shared_ptr<IFontDialogService> ScriptedFontDialogs(int answer,
                                                        std::function<void(FontChoice&)> choose);
} // namespace vyx
