/*
 * Checks the help system at two levels: the parser that turns help text into topics, contents and
 * an index, and the WinHelp calls that show those topics in a popup or a window. The parser tests
 * work mainly on strings in memory. The call tests share a fixture that writes the same sample
 * text to a fresh folder, and they read the outcome through the vyx::Help functions. The popup and
 * the help window outlive the call that opened them, so the fixture closes them after each test.
 */
#include "platform/testing/test_folders.h"
#include "platform/ui/help_engine.h"
#include "platform/ui/help_window.h"

#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/scripted_message_boxes.h"
#include "platform/ui/wnd.h"
#include "shell/main_screen_layout.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <random>

namespace {

// The contents entry names topic 20, the second in the file, so falling back on the first topic
// would show up as a wrong context.
const char* const kSample = "VYX HELP 1\r\n"
                            "; a comment\r\n"
                            ":title Sample Help\r\n"
                            ":contents 20\r\n"
                            "\r\n"
                            ":topic 10 First Topic\r\n"
                            "One line\r\n"
                            "and its neighbour.\r\n"
                            "\r\n"
                            "\r\n"
                            "\\: a line that begins with a colon\r\n"
                            ":topic 20 Contents\r\n"
                            "Start here.\r\n";

TEST(HelpFileFormat, TopicsBodiesAndDefaults) {
    std::string error;
    auto file = vyx::HelpFile::Parse(kSample, &error);
    ASSERT_TRUE(file) << error;
    EXPECT_EQ(file->Title(), "Sample Help");
    ASSERT_EQ(file->Topics().size(), 2u);
    const vyx::HelpTopic* first = file->Find(10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->title, "First Topic");
    // A single line end becomes a space, the two blank lines shrink to one paragraph break, and
    // the backslash is dropped after keeping its line from being read as a directive.
    EXPECT_EQ(first->body, "One line and its neighbour.\n\n: a line that begins with a colon");
    EXPECT_EQ(file->Contents()->context, 20);
    EXPECT_EQ(file->Find(30), nullptr);
    // Without index entries the index lists the topic titles in order.
    ASSERT_EQ(file->Index().size(), 2u);
    EXPECT_EQ(file->Index()[0].keyword, "First Topic");
    // The lookup ignores case: the stored keyword is "First Topic".
    EXPECT_EQ(file->FindKeyword("first topic")->context, 10);
}

TEST(HelpFileFormat, IndexEntriesReplaceTheTitleList) {
    // The comma belongs to the keyword, spaces around the equals sign are allowed, and an entry
    // may name a topic that comes later in the file. Entries keep their file order, so "dice,
    // rolling" stays ahead of "alpha". Plain line feeds are accepted as well as the sample's CR
    // LF.
    auto file = vyx::HelpFile::Parse("VYX HELP 1\n:index dice, rolling=2\n:index alpha = 1\n"
                                     ":topic 1 A\nx\n:topic 2 B\ny\n");
    ASSERT_TRUE(file);
    ASSERT_EQ(file->Index().size(), 2u);
    EXPECT_EQ(file->Index()[0].keyword, "dice, rolling");
    EXPECT_EQ(file->Index()[1].context, 1);
    EXPECT_EQ(file->Contents()->context, 1); // no :contents: the first topic
}

TEST(HelpFileFormat, MalformedFilesAreRefusedWithAReason) {
    // In order: an empty file, a wrong first line, text before the first topic, a context that is
    // no number, a context used twice, an unknown directive, an index entry for a topic that does
    // not exist, an empty keyword, contents naming a topic that does not exist, and a file without
    // topics.
    const char* const cases[] = {
        "",
        "HELP\n:topic 1 A\n",
        "VYX HELP 1\nstray text\n:topic 1 A\n",
        "VYX HELP 1\n:topic one A\n",
        "VYX HELP 1\n:topic 1 A\n:topic 1 B\n",
        "VYX HELP 1\n:chapter 1\n:topic 1 A\n",
        "VYX HELP 1\n:index lost=5\n:topic 1 A\n",
        "VYX HELP 1\n:index =1\n:topic 1 A\n",
        "VYX HELP 1\n:contents 9\n:topic 1 A\n",
        "VYX HELP 1\n; only a comment\n",
    };
    for (const char* text : cases) {
        std::string error;
        EXPECT_FALSE(vyx::HelpFile::Parse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(HelpFileFormat, ProgramHelpFileHasATopicForEveryMainScreenRegion) {
    const CString path = vyx::testing::ProgramSourceDataFolder() + "/shell/Runeval.hlp";
    std::string error;
    auto file = vyx::HelpFile::Load(path, &error);
    ASSERT_TRUE(file) << error;
    // The screen layout's own table drives the check, so a region added there fails here until the
    // help file has its topic.
    for (const auto& region : mainscreen::kHelpRegions) {
        const vyx::HelpTopic* topic = file->Find(region.topic);
        ASSERT_NE(topic, nullptr) << region.topic;
        EXPECT_FALSE(topic->title.empty());
        // A topic with a title but only a few words of text fails too.
        EXPECT_GT(topic->body.size(), 80u) << region.topic;
    }
}

class HelpCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes first because Qt widgets cannot be made without an application object.
        TestApp();
        std::random_device random;
        // The random name keeps test runs going on at the same time out of each other's folders.
        m_folder = std::filesystem::temp_directory_path() /
                   ("vyx-help-" + std::to_string(random()) + std::to_string(random()));
        std::filesystem::create_directories(m_folder);
        // Binary mode keeps the sample's line ends as written, and the temporary stream closes at
        // the end of the statement, so the file is complete before a test opens it.
        std::ofstream(m_folder / "SAMPLE.HLP", std::ios::binary) << kSample;
    }
    void TearDown() override {
        vyx::CloseHelpWindows();
        // Delivers what closing the windows has posted before the folder goes.
        QCoreApplication::processEvents();
        std::error_code error;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::filesystem::remove_all(m_folder, error);
    }
    CString File(const char* name) const { return vyx::ProgramPath(m_folder / name); }

    std::filesystem::path m_folder;
};

TEST_F(HelpCallTest, ANamedFileThatCannotBeReadFailsSilently) {
    std::ofstream(m_folder / "BROKEN.HLP") << "not a help file";
    for (const char* name : {"MISSING.HLP", "BROKEN.HLP"}) {
        ScriptedMessageBoxes boxes; // a named file fails silently
        EXPECT_FALSE(WinHelp(nullptr, File(name), HELP_CONTEXTPOPUP, 10));
        EXPECT_EQ(vyx::HelpPopupWidget(), nullptr);
    }
}

TEST_F(HelpCallTest, AFileNamedWithoutAFolderIsFoundInTheProgramsFolders) {
    const std::filesystem::path first = m_folder / "install";
    std::filesystem::create_directories(first);
    // The list is searched in order, and the first folder is still empty here, so the first lookup
    // has to go on to the second one.
    vyx::SetHelpFolders([&] {
        return std::vector<CString>{vyx::ProgramPath(first), vyx::ProgramPath(m_folder)};
    });
    // The file on disk is SAMPLE.HLP: the match ignores case, and the result keeps the caller's
    // spelling.
    EXPECT_EQ(vyx::ResolveHelpFile("sample.hlp"), vyx::ProgramPath(m_folder) + "\\sample.hlp");
    std::ofstream(first / "SAMPLE.HLP", std::ios::binary) << kSample;
    // The same question now gets another answer, so an earlier result must not be kept from call
    // to call.
    EXPECT_EQ(vyx::ResolveHelpFile("sample.hlp"), vyx::ProgramPath(first) + "\\sample.hlp")
        << "the installed folder comes first";
    // A name found in no folder comes back unchanged, and so does one that already has its folder.
    EXPECT_EQ(vyx::ResolveHelpFile("NOWHERE.HLP"), "NOWHERE.HLP");
    EXPECT_EQ(vyx::ResolveHelpFile(File("SAMPLE.HLP")), File("SAMPLE.HLP"));

    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(WinHelp(nullptr, "Sample.hlp", HELP_CONTEXTPOPUP, 10));
    EXPECT_EQ(vyx::HelpPopupContext(), 10);
    vyx::SetHelpFolders(nullptr);
}

TEST_F(HelpCallTest, PopupShowsTheTopicAndClosesOnTheNextKey) {
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(WinHelp(nullptr, File("SAMPLE.HLP"), HELP_CONTEXTPOPUP, 10));
    QWidget* popup = vyx::HelpPopupWidget();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(vyx::HelpPopupContext(), 10);
    EXPECT_TRUE(vyx::HelpPopupText().startsWith("First Topic"));

    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // sendEvent delivers the key before it returns, so the popup needs no keyboard focus and the
    // result can be checked at once. The popup pointer must not be used after this.
    QCoreApplication::sendEvent(popup, &key);
    EXPECT_EQ(vyx::HelpPopupWidget(), nullptr);
}

TEST_F(HelpCallTest, ANewPopupReplacesTheOldOneAndAClickClosesIt) {
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(WinHelp(nullptr, File("SAMPLE.HLP"), HELP_CONTEXTPOPUP, 10));
    // The sample has no topic 99. Unlike an unreadable file, a missing topic still counts as
    // success: the popup opens with a standard text and reports the context that was asked for.
    ASSERT_TRUE(WinHelp(nullptr, File("SAMPLE.HLP"), HELP_CONTEXTPOPUP, 99));
    EXPECT_EQ(vyx::HelpPopupContext(), 99);
    EXPECT_EQ(vyx::HelpPopupText(), vyx::kMissingHelpTopic);

    QWidget* popup = vyx::HelpPopupWidget();
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), popup->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &click);
    EXPECT_EQ(vyx::HelpPopupWidget(), nullptr);
}

TEST_F(HelpCallTest, ContentsAndContextOpenTheHelpWindowWithItsIndex) {
    ScriptedMessageBoxes boxes;
    ASSERT_TRUE(WinHelp(nullptr, File("SAMPLE.HLP"), HELP_CONTENTS, 0));
    ASSERT_NE(vyx::HelpWindowWidget(), nullptr);
    EXPECT_EQ(vyx::HelpWindowWidget()->windowTitle(), "Sample Help");
    // HELP_CONTENTS is called with 0 as its data, so 20 can only come from the file's contents
    // entry.
    EXPECT_EQ(vyx::HelpWindowContext(), 20);
    EXPECT_EQ(vyx::HelpWindowIndex(), (QStringList{"First Topic", "Contents"}));

    ASSERT_TRUE(WinHelp(nullptr, File("SAMPLE.HLP"), HELP_CONTEXT, 10));
    EXPECT_EQ(vyx::HelpWindowContext(), 10);
    EXPECT_EQ(vyx::HelpWindowTopicTitle(), "First Topic");

    ASSERT_TRUE(WinHelp(nullptr, File("SAMPLE.HLP"), HELP_QUIT, 0));
    EXPECT_EQ(vyx::HelpWindowWidget(), nullptr);
}

// The help window opens over the program that asked for it, whole on the
// screen, not at the screen's corner.
TEST_F(HelpCallTest, TheHelpWindowOpensCentredOverItsProgram) {
    ScriptedMessageBoxes boxes;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    CWnd program;
    // A window of 400 by 200 whose centre lies 50 right of and 40 below the screen's. Help centred
    // on the screen instead would be about 90 away by the measure below, far beyond the 4 allowed.
    const CRect placed(screen.center().x() - 150, screen.center().y() - 60,
                       screen.center().x() + 250, screen.center().y() + 140);
    ASSERT_TRUE(program.CreateEx(0, nullptr, "Program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                 placed.left, placed.top, placed.Width(), placed.Height(), nullptr,
                                 0));
    ASSERT_TRUE(WinHelp(&program, File("SAMPLE.HLP"), HELP_CONTENTS, 0));
    QWidget* help = vyx::HelpWindowWidget();
    ASSERT_NE(help, nullptr);
    const QPoint centre = program.GetSafeHwnd()->frameGeometry().center();
    EXPECT_LE((help->frameGeometry().center() - centre).manhattanLength(), 4)
        << help->frameGeometry().x() << "," << help->frameGeometry().y();
    EXPECT_TRUE(screen.contains(help->frameGeometry()));
    vyx::CloseHelpWindows();
    program.DestroyWindow();
}

TEST_F(HelpCallTest, TheIndexMarksTheTopicShownSoItsFocusKeepsThatTopic) {
    ScriptedMessageBoxes boxes;
    struct Case {
        int context;
        int row; // the index row marked, -1: none
    };
    // The index lists "First Topic" as row 0 and "Contents" as row 1, so context 20 marks row 1
    // and context 10 row 0. Context 99 has no topic and so no row.
    const Case cases[] = {{20, 1}, {10, 0}, {99, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        ASSERT_TRUE(WinHelp(nullptr, File("SAMPLE.HLP"), HELP_CONTEXT, c.context));
        auto* index = vyx::HelpWindowWidget()->findChild<QListWidget*>();
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(index->currentRow(), c.row);
        // A Qt item view that gains focus without a current row may pick the first one itself. In
        // the 99 case that would replace the missing-topic page with topic 10, so the context is
        // checked again after the event.
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(index, &focus);
        EXPECT_EQ(vyx::HelpWindowContext(), c.context);
    }
    // Choosing a row still shows its topic.
    vyx::HelpWindowWidget()->findChild<QListWidget*>()->setCurrentRow(1);
    // The loop ends on 99 with no row marked, so choosing row 1 is a real change; Qt does not
    // signal a row that is already current.
    EXPECT_EQ(vyx::HelpWindowContext(), 20);
    ASSERT_TRUE(WinHelp(nullptr, File("SAMPLE.HLP"), HELP_QUIT, 0));
}

} // namespace
