/*
 * Makes a font dialog service that shows nothing and gives the same answer on every run, with a
 * callback to edit the choice; installing it is left to the caller.
 */
#include "platform/testing/scripted_font_dialogs.h"

#include "platform/core/message_box.h"

namespace {

class ScriptedFonts : public IFontDialogService {
public:
    ScriptedFonts(int answer, std::function<void(FontChoice&)> choose)
        : m_answer(answer), m_choose(std::move(choose)) {}
    int Run(DWORD, FontChoice& choice) override {
        // The callback runs only for IDOK, so any other answer leaves the choice untouched. An
        // empty callback is skipped, as calling it would throw.
        if (m_answer == IDOK && m_choose)
            m_choose(choice);
        return m_answer;
    }

private:
    int m_answer;
    std::function<void(FontChoice&)> m_choose;
};

} // namespace

std::shared_ptr<IFontDialogService>
vyx::ScriptedFontDialogs(int answer, std::function<void(FontChoice&)> choose) {
    return std::make_shared<ScriptedFonts>(answer, std::move(choose));
}
