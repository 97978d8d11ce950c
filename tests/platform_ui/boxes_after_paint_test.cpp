// No message box runs inside a paint: one asked for while a window paints
// is shown after the paint, once however often it was asked, as a notice
// with OK alone; the code that asked goes on at once with the answer that
// asks nothing again, so a retry loop ends instead of spinning in the paint.

#include "platform/testing/main/test_app.h"
#include "platform/testing/pump_messages.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/test_driver.h"
#include "platform/ui/boxes_after_paint.h"
#include "platform/ui/dc.h"
#include "platform/ui/wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A window whose first paint runs `ask`.
class AskingWindow : public CWnd {
public:
    explicit AskingWindow(std::function<void()> ask) : m_ask(std::move(ask)) {}
    void OnPaint() override {
        CPaintDC dc(this);
        if (!m_ask)
            return;
        askedWhilePainting = vyx::WindowIsPainting();
        std::exchange(m_ask, nullptr)();
    }
    bool askedWhilePainting = false;

private:
    std::function<void()> m_ask;
};

void PaintAsking(std::function<void()> ask) {
    AskingWindow window(std::move(ask));
    ASSERT_TRUE(
        window.CreateEx(0, nullptr, "asking", WS_POPUP | WS_VISIBLE, 0, 0, 80, 60, nullptr, 0));
    vyx::test::Grab(&window); // paints the window
    EXPECT_TRUE(window.askedWhilePainting);
    window.DestroyWindow();
}

TEST(BoxesAfterPaint, AQuestionAskedWhileAWindowPaintsIsAnsweredWithoutRepeatingAndShownAsANotice) {
    TestApp();
    const char* const kText = "File Not Found error received trying to open file:";
    const struct {
        UINT type;
        int answer;
        const char* taken;
    } cases[] = {
        {MB_OK | MB_ICONEXCLAMATION, IDOK, nullptr},
        {MB_RETRYCANCEL | MB_ICONSTOP, IDCANCEL, "Cancel"},
        {MB_ABORTRETRYIGNORE, IDABORT, "Abort"},
        {MB_OKCANCEL, IDCANCEL, "Cancel"},
        {MB_YESNOCANCEL, IDCANCEL, "Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ScriptedMessageBoxes boxes;
        std::vector<int> answers;
        PaintAsking([&] {
            // A retry loop, as code that asks until the user gives up does.
            for (int round = 0; round < 1000; ++round) {
                answers.push_back(AfxMessageBox(kText, c.type));
                if (answers.back() != IDRETRY && answers.back() != IDYES &&
                    !(answers.back() == IDOK && (c.type & MB_TYPEMASK) != MB_OK))
                    break;
            }
        });
        EXPECT_EQ(answers, std::vector<int>{c.answer});
        EXPECT_TRUE(boxes.History().empty()) << "no box while the window painted";
        const CString notice = c.taken
                                   ? CString(kText) +
                                         "\n\nThis was asked while a window was being drawn, when "
                                         "it could not be answered: the program went on as if \"" +
                                         c.taken + "\" had been chosen."
                                   : CString(kText);
        boxes.Expect(notice);
        vyx::PumpMessages();
        ASSERT_EQ(boxes.History().size(), 1u);
        EXPECT_EQ(boxes.History()[0].type & MB_TYPEMASK, MB_OK) << "OK alone";
        EXPECT_EQ(boxes.History()[0].type & MB_ICONMASK, c.type & MB_ICONMASK);
    }
    EXPECT_FALSE(vyx::WindowIsPainting());
}

// Yes/No has no answer that is safe to take for the user: asked while a
// window paints, in any of its forms, it is a fault the tests fail on.
TEST(BoxesAfterPaint, AYesNoQuestionAskedWhileAWindowPaintsIsAFault) {
    TestApp();
    for (const UINT type : {MB_YESNO, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, UINT{0x6}}) {
        SCOPED_TRACE(type);
        std::vector<CString> faults;
        const auto before = vyx::SetPaintQuestionFault(
            [&faults](const CString& text, UINT) { faults.push_back(text); });
        ScriptedMessageBoxes boxes;
        int answer = 0;
        PaintAsking([&] { answer = AfxMessageBox("Replace the map?", type); });
        vyx::SetPaintQuestionFault(before);
        EXPECT_EQ(faults, std::vector<CString>{"Replace the map?"});
        EXPECT_NE(answer, IDYES);
        boxes.ExpectContaining("Replace the map?");
        vyx::PumpMessages();
    }
    // A question with a safe answer is no fault.
    bool fault = false;
    const auto before =
        vyx::SetPaintQuestionFault([&fault](const CString&, UINT) { fault = true; });
    ScriptedMessageBoxes boxes;
    PaintAsking([] { AfxMessageBox("Go on?", MB_OKCANCEL); });
    vyx::SetPaintQuestionFault(before);
    EXPECT_FALSE(fault);
    boxes.ExpectContaining("Go on?");
    vyx::PumpMessages();
}

} // namespace
