// The moments of a program's start that a diagnostic build hooks into: the
// walk through the windows must hold the modal runner before the program's
// first dialog, and pictures are timed from the running message loop.

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/testing/main/test_app.h"
#include "platform/ui/app.h"
#include "platform/ui/program_diagnostics.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include <string>
#include <vector>

namespace {

class RecordedMoments : public vyx::IProgramDiagnostics {
public:
    void ApplicationMade() override { moments.push_back("application made"); }
    void ServicesInstalled() override { moments.push_back("services installed"); }
    void MessageLoopStarting() override { moments.push_back("message loop starting"); }
    std::vector<std::string> moments;
};

// Makes its windows (notes it) and ends as soon as its message loop runs.
class BriefApp : public CWinApp {
public:
    explicit BriefApp(std::vector<std::string>& moments) : CWinApp("Brief"), m_moments(moments) {}
    BOOL InitInstance() override {
        m_moments.push_back("windows made");
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        return TRUE;
    }

private:
    std::vector<std::string>& m_moments;
};

TEST(ProgramDiagnostics, HearTheMomentsOfAStartInTheirOrder) {
    TestApp();
    // The program installs the toolkit's boxes and dialogs; the tests' own come back after.
    auto boxes = vyx::SetMessageBoxes(nullptr);
    auto dialogs = vyx::SetFileDialogs(nullptr);
    RecordedMoments diagnostics;
    vyx::SetProgramDiagnostics(&diagnostics);
    BriefApp app(diagnostics.moments);
    char name[] = "brief";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(app.RunProgram(1, argv), 0);
    vyx::SetProgramDiagnostics(nullptr);
    vyx::SetMessageBoxes(boxes);
    vyx::SetFileDialogs(dialogs);
    EXPECT_EQ(diagnostics.moments,
              (std::vector<std::string>{"application made", "services installed", "windows made",
                                        "message loop starting"}));
}

} // namespace
