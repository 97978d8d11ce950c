// The back-end libraries loaded on first use: without them the program says
// so once and goes on, instead of crashing.

#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/testing/temp_folder.h"
#include "platform/testing/test_folders.h"
#include "platform/ui/backend_library.h"
#include "platform/ui/media_control.h"
#include "platform/ui/print.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>

#include <fstream>

namespace {

// Points the loader at a folder without the libraries for one test.
class WithoutBackends : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        vyx::SetBackendFolder(empty.Path());
    }
    void TearDown() override {
        vyx::SetBackendFolder(std::filesystem::path(vyx::testing::BuildFolder()) / "bin");
    }
    TempFolder empty{"no-backends"};
};

TEST_F(WithoutBackends, PrintingSaysOnceThatItsLibraryIsMissingAndPrintsNothing) {
    const auto previous = vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("Printing is not available: its library could not be loaded.");
    CPrintDialog dialog(FALSE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.History().size(), 1u);
    EXPECT_NE(boxes.History()[0].text.Find((empty.Path() / "libvyx_print.so").c_str()), -1)
        << boxes.History()[0].text;

    // Later jobs fail quietly: the PDF device cannot be made either.
    PrintSettings pdf;
    pdf.outputFile = (empty.Path() / "out.pdf").c_str();
    EXPECT_FALSE(CPrinterDC(pdf).IsValid());
    EXPECT_EQ(vyx::PrintDialogs().CreateDC(pdf), nullptr);
    EXPECT_EQ(boxes.History().size(), 1u);
    vyx::SetPrintDialogs(previous);
}

TEST_F(WithoutBackends, AMovieSaysItsLibraryIsMissingAndDoesNotPlay) {
    const std::filesystem::path movie = empty.Path() / "tour.avi";
    std::ofstream(movie) << "RIFF";
    ScriptedMessageBoxes boxes;
    boxes.ExpectContaining("Sound and movie playing is not available: its library could not be "
                           "loaded.");
    EXPECT_FALSE(vyx::PlayVideoFullScreen(movie.c_str()));
}

TEST(Backends, LoadFromTheProgramFolderOnFirstUse) {
    TestApp();
    EXPECT_EQ(vyx::BackendFolder(), std::filesystem::path(vyx::testing::BuildFolder()) / "bin");
    EXPECT_NE(vyx::PrintBackend(), nullptr);
    EXPECT_NE(vyx::MediaBackend(), nullptr);
}

// The multimedia back end's own logging (hardware probes, each stream it
// opens) is off; the toolkit's other messages are not.
TEST(Backends, TheMediaBackEndsLoggingIsQuietAndNothingElse) {
    vyx::SelectMediaBackend();
    EXPECT_FALSE(QLoggingCategory("qt.multimedia.ffmpeg").isInfoEnabled());
    EXPECT_FALSE(QLoggingCategory("qt.multimedia.ffmpeg.mediadataholder").isWarningEnabled());
    EXPECT_FALSE(QLoggingCategory("qt.multimedia.playbackengine.codec").isWarningEnabled());
    EXPECT_TRUE(QLoggingCategory("default").isWarningEnabled());
    EXPECT_TRUE(QLoggingCategory("qt.widgets").isWarningEnabled());
}

} // namespace
