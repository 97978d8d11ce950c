// The reader's window keeps the book it was asked for, however the path is written.

#include "apps/virivaro/reader_window.h"
#include "platform/core/paths.h"
#include "virivaro_app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

void WriteBook(const QString& path, const char* title) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("{\\rtf1\\ansi{\\info{\\title ") + title + "}}{\\pard " + title +
               "\\par}}");
}

// What the list does when the user tabs or clicks into it.
void FocusList(virivaro::ReaderWindow& window) {
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(window.BookList(), &focusIn);
}

TEST(ReaderWindowTest, TheBookAskedForStaysShownWhenTheListTakesTheFocus) {
    App();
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
        ASSERT_TRUE(window.Show(c.asked));
        FocusList(window);
        EXPECT_EQ(window.BookList()->currentRow(), c.row);
        EXPECT_EQ(window.windowTitle().toStdString(), c.title);
    }
}

TEST(ReaderWindowTest, ChoosingARowShowsThatBook) {
    App();
    QTemporaryDir folder;
    WriteBook(folder.filePath("AlphaBook.rtf"), "Alpha Book");
    WriteBook(folder.filePath("ZetaBook.rtf"), "Zeta Book");
    const CString root = vyx::ProgramPath(folder.path().toStdString());
    virivaro::ReaderWindow window;
    window.List({{"Alpha Book", root + "\\AlphaBook.rtf"}, {"Zeta Book", root + "\\ZetaBook.rtf"}});
    ASSERT_TRUE(window.Show(root + "\\AlphaBook.rtf"));
    window.BookList()->setCurrentRow(1);
    EXPECT_EQ(window.windowTitle().toStdString(), "Virivaro - Zeta Book");
}

} // namespace
