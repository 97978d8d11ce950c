#pragma once
// Boxes that must not be shown when they are asked for. A message box runs
// an event loop and waits for the user: inside a window's paint that loop
// would paint the window again while the toolkit still paints it (code
// under a lock, which other programs wait for, asks for no box at all: it
// keeps its failure reports, vyx::KeptReports). While a BoxHold lives,
// a box asked for is held and handed on when the hold ends, to be shown as a
// notice with OK alone: nobody can answer it any more. The code that asked
// goes on at once with the answer that asks nothing again (Cancel, else
// Abort, else No), so a loop asking until the user gives up ends; a held
// question's notice says which answer was taken. The same box asked for
// twice during one hold is shown once. Holds end in the order they began.

#include "platform/core/message_box.h"

#include <functional>
#include <memory>
#include <vector>

namespace vyx {

struct HeldBox {
    CString text;
    CString caption;
    UINT type;
    bool operator==(const HeldBox& other) const;
};

// Told of a held question without a safe answer (Yes/No): the answer taken
// may do what the user did not choose.
using HeldQuestionFault = std::function<void(const CString& text, UINT type)>;

class BoxHold {
public:
    // `when` ends the sentence of a held question's notice ("This was asked
    // `when`, when it could not be answered: ..."); `show` gets the boxes
    // held, if any, once the hold ends; `questionFault`, if any, is told of
    // each question without a safe answer as it is asked.
    BoxHold(const char* when, std::function<void(std::vector<HeldBox>)> show,
            HeldQuestionFault questionFault = {});
    ~BoxHold();
    BoxHold(const BoxHold&) = delete;
    BoxHold& operator=(const BoxHold&) = delete;

private:
    class Keeper;
    std::shared_ptr<Keeper> m_keeper;
    std::shared_ptr<IMessageBoxService> m_previous;
    std::function<void(std::vector<HeldBox>)> m_show;
};

// Shows held boxes now, each as it was asked for.
void ShowHeldBoxes(const std::vector<HeldBox>& boxes);

// The answer a box of this type takes when nobody can answer it, as a held
// box does: the one that asks nothing again (Cancel, else Abort, else No;
// OK for a box with OK alone).
int AnswerAskingNothingAgain(UINT type);

} // namespace vyx
