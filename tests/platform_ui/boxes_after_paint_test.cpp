// No message box runs inside a paint: one asked for while a window paints
// is shown after the paint, once however often it was asked, and the code
// that asked goes on with the box's default button.

#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/dc.h"
#include "platform/ui/wnd.h"
#include "platform/testing/main/test_app.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A window whose first paint asks about a picture it cannot open, twice.
class AskingWindow : public CWnd {
public:
    void OnPaint() override {
        CPaintDC dc(this);
        if (!answers.empty())
            return;
        for (int i = 0; i < 2; ++i)
            answers.push_back(AfxMessageBox("File Not Found error received trying to open file:",
                                            MB_RETRYCANCEL | MB_ICONSTOP));
    }
    std::vector<int> answers;
};

TEST(BoxesAfterPaint, ABoxAskedForWhileAWindowPaintsIsShownAfterThePaintOnce) {
    TestApp();
    ScriptedMessageBoxes boxes;
    AskingWindow window;
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "asking", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, nullptr, 0));
    vyx::test::Grab(&window); // paints the window
    ASSERT_EQ(window.answers, (std::vector<int>{IDRETRY, IDRETRY}));
    EXPECT_TRUE(boxes.History().empty()) << "no box while the window painted";
    boxes.Expect("File Not Found error received trying to open file:");
    vyx::PumpMessages();
    EXPECT_EQ(boxes.History().size(), 1u);
    window.DestroyWindow();
}

} // namespace
