// The reader's window keeps the book it was asked for, however the path is written.

#include "apps/virivaro/reader_window.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/names_users_have.h"
#include "platform/testing/temp_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThreadPool>

#include <filesystem>
#include <fstream>

namespace {

void WriteBook(const QString& path, const char* title) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("{\\rtf1\\ansi{\\info{\\title ") + title + "}}{\\pard " + title +
               "\\par}}");
}

// The window reads a book on another thread and shows it when it comes.
void WaitUntilShown(virivaro::ReaderWindow& window) {
    while (window.Loading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// What the list does when the user tabs or clicks into it.
void FocusList(virivaro::ReaderWindow& window) {
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(window.BookList(), &focusIn);
}

TEST(ReaderWindowTest, TheBookAskedForStaysShownWhenTheListTakesTheFocus) {
    TestApp();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteBook(folder.filePath("AlphaBook.rtf"), "Alpha Book");
    WriteBook(folder.filePath("ZetaBook.rtf"), "Zeta Book");
    WriteBook(folder.filePath("Elsewhere.rtf"), "Elsewhere Book");
    const CString root = vyx::ProgramPath(folder.path().toStdString());
    const struct {
        const char* name;
        CString asked;
        int row;
        const char* title;
    } cases[] = {
        // Runeval passes the path with slashes; the list holds it with backslashes.
        {"listed, other separators", root + "/ZetaBook.rtf", 1, "Virivaro - Zeta Book"},
        {"listed, other case", root + "\\zetabook.RTF", 1, "Virivaro - Zeta Book"},
        {"not listed", root + "/Elsewhere.rtf", 2, "Virivaro - Elsewhere Book"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        virivaro::ReaderWindow window;
        window.List(
            {{"Alpha Book", root + "\\AlphaBook.rtf"}, {"Zeta Book", root + "\\ZetaBook.rtf"}});
        window.Show(c.asked);
        FocusList(window);
        WaitUntilShown(window);
        EXPECT_EQ(window.BookList()->currentRow(), c.row);
        EXPECT_EQ(window.windowTitle().toStdString(), c.title);
    }
}

TEST(ReaderWindowTest, ChoosingARowShowsThatBook) {
    TestApp();
    QTemporaryDir folder;
    WriteBook(folder.filePath("AlphaBook.rtf"), "Alpha Book");
    WriteBook(folder.filePath("ZetaBook.rtf"), "Zeta Book");
    const CString root = vyx::ProgramPath(folder.path().toStdString());
    virivaro::ReaderWindow window;
    window.List({{"Alpha Book", root + "\\AlphaBook.rtf"}, {"Zeta Book", root + "\\ZetaBook.rtf"}});
    window.Show(root + "\\AlphaBook.rtf");
    window.BookList()->setCurrentRow(1);
    WaitUntilShown(window);
    EXPECT_EQ(window.windowTitle().toStdString(), "Virivaro - Zeta Book");
    EXPECT_EQ(window.Text()->toPlainText().toStdString(), "Zeta Book");
}

// The window answers while a book is read: the book asked for is marked at
// once, and a book asked for while another is read replaces it, whichever
// is read first; a book that cannot be read says so.
TEST(ReaderWindowTest, BooksAreReadWhileTheWindowAnswers) {
    TestApp();
    QTemporaryDir folder;
    WriteBook(folder.filePath("AlphaBook.rtf"), "Alpha Book");
    WriteBook(folder.filePath("ZetaBook.rtf"), "Zeta Book");
    {
        QFile broken(folder.filePath("Broken.rtf"));
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("no rich text");
    }
    const CString root = vyx::ProgramPath(folder.path().toStdString());
    virivaro::ReaderWindow window;
    window.List({{"Alpha Book", root + "\\AlphaBook.rtf"}, {"Zeta Book", root + "\\ZetaBook.rtf"}});

    window.Show(root + "\\ZetaBook.rtf");
    EXPECT_TRUE(window.Loading());
    EXPECT_EQ(window.BookList()->currentRow(), 1);
    window.Show(root + "\\AlphaBook.rtf");
    WaitUntilShown(window);
    EXPECT_EQ(window.BookList()->currentRow(), 0);
    EXPECT_EQ(window.Text()->toPlainText().toStdString(), "Alpha Book");
    // The book read first and no longer wanted must not come in late.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle().toStdString(), "Virivaro - Alpha Book");

    window.Show(root + "\\Broken.rtf");
    WaitUntilShown(window);
    EXPECT_NE(window.Text()->toPlainText().indexOf("cannot be read"), -1);
    EXPECT_EQ(window.windowTitle().toStdString(), "Virivaro");
}

// The empty page before any book has nothing to scroll; from the first page
// shown on, the scroll bar is there before the book comes, so a book is laid
// out once, at the width it is shown in.
TEST(ReaderWindowTest, TheScrollBarComesWithTheFirstPageAndStays) {
    TestApp();
    QTemporaryDir folder;
    WriteBook(folder.filePath("AlphaBook.rtf"), "Alpha Book");
    const CString root = vyx::ProgramPath(folder.path().toStdString());
    virivaro::ReaderWindow window;
    window.List({{"Alpha Book", root + "\\AlphaBook.rtf"}});
    window.resize(600, 400);
    window.show();
    const QScrollBar* bar = window.Text()->verticalScrollBar();
    EXPECT_FALSE(bar->isVisible());
    window.Show(root + "\\AlphaBook.rtf");
    EXPECT_TRUE(window.Loading());
    EXPECT_TRUE(bar->isVisible());
    const int pageWidth = window.Text()->viewport()->width();
    WaitUntilShown(window);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(window.Text()->viewport()->width(), pageWidth);
}

// Every book of an installed folder of any name is listed, a book without
// a title under its file name as the user reads it (in the list and in the
// caption), and a book that cannot be read is named so too. The CD's copy of
// an installed book is not listed again; its other books are.
TEST(ReaderWindowTest, BooksOfAnyNameAreListedAndNamedAsTheUserReadsThem) {
    TestApp();
    for (const auto& [kind, name] : vyx::testing::NamesUsersHave()) {
        SCOPED_TRACE(kind);
        TempFolder home("reader-names");
        const std::filesystem::path books = home / name / "Books";
        const std::filesystem::path cdBooks = home / name / "CD" / "Books";
        std::filesystem::create_directories(books);
        std::filesystem::create_directories(cdBooks);
        // Names that one lossy conversion, or a look without regard to
        // letter case, would make one.
        const std::vector<std::string> files = {name + ".rtf",
                                                vyx::testing::InOtherLetterCase(name + ".rtf"),
                                                "B\xC3\xBC"
                                                "cher.rtf",
                                                "B\xC3\xA4"
                                                "cher.rtf"};
        for (const std::string& file : files)
            std::ofstream(books / file) << "{\\rtf1\\ansi{\\pard no title\\par}}";
        std::ofstream(books / (name + " broken.rtf")) << "no rich text";
        for (const char* file : {"B\xC3\xBC"
                                 "cher.rtf",
                                 "CD only.rtf"})
            std::ofstream(cdBooks / file) << "{\\rtf1\\ansi{\\pard no title\\par}}";
        CProfile("Runeval").WriteProfileString("Directories", "Install",
                                               vyx::ProgramPath(home / name));
        CProfile("Runeval").WriteProfileString("Directories", "CDROM",
                                               vyx::ProgramPath(home / name / "CD"));

        std::vector<std::string> titles;
        for (const virivaro::ListedBook& book : virivaro::InstalledBooks())
            titles.push_back(book.title.toStdString());
        std::sort(titles.begin(), titles.end());
        std::vector<std::string> expected = {QString::fromUtf8(name + " broken.rtf").toStdString(),
                                             "CD only.rtf"};
        for (const std::string& file : files)
            expected.push_back(QString::fromUtf8(file).toStdString());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(titles, expected);

        virivaro::ReaderWindow window;
        window.Show(vyx::ProgramPath(books / (name + " broken.rtf")));
        // A book the list lacked is added under its file's name, not its path.
        ASSERT_EQ(window.BookList()->count(), 1);
        EXPECT_EQ(window.BookList()->item(0)->text(), QString::fromUtf8(name + " broken.rtf"));
        WaitUntilShown(window);
        EXPECT_EQ(window.Text()->toPlainText(),
                  QString("The book %1 cannot be read.")
                      .arg(QString::fromUtf8((books / (name + " broken.rtf")).string())));

        // A book without a title is named in the caption as the list names it.
        window.List(virivaro::InstalledBooks());
        window.Show(vyx::ProgramPath(books / files[2]));
        WaitUntilShown(window);
        EXPECT_EQ(window.windowTitle().toStdString(),
                  ("Virivaro - " + QString::fromUtf8(files[2])).toStdString());
    }
}

} // namespace
