// A lock another holder keeps: the program waits a moment without a word,
// then says in a window what it waits for. Cancel ends the wait with the
// lock not taken and says why; a lock freed while the window shows is
// taken and the window goes.

#include "platform/core/file_lock.h"
#include "platform/core/paths.h"
#include "platform/testing/main/test_app.h"
#include "platform/testing/temp_folder.h"
#include "platform/ui/lock_wait_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

// The wait's window while it shows; null when there is none.
QDialog* WaitWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "LockWait" && window->isVisible())
            return qobject_cast<QDialog*>(window);
    return nullptr;
}

// Runs `act` on the wait's window once the program waits in it.
void WhenTheWindowShows(std::function<void(QDialog&)> act) {
    // The first turn of an event loop is the window's own: a wait without
    // a window runs none.
    QTimer::singleShot(0, QApplication::instance(), [act = std::move(act)] {
        QDialog* window = WaitWindow();
        ASSERT_NE(window, nullptr) << "the wait shows no window";
        act(*window);
    });
}

// Notes in `said` what the wait's window says, then cancels it.
std::function<void(QDialog&)> NoteAndCancel(QString& said) {
    return [&said](QDialog& window) {
        for (const QLabel* label : window.findChildren<QLabel*>())
            said += label->text();
        window.findChild<QDialogButtonBox*>()->buttons().front()->click();
    };
}

class LockWaitWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApp();
        m_previous = vyx::SetLockWaits(vyx::detail::MakeLockWaitWindows());
    }
    void TearDown() override { vyx::SetLockWaits(m_previous); }

    TempFolder m_folder{"lock-wait"};
    const CString m_path = vyx::ProgramPath(m_folder / "index.lck");

private:
    std::shared_ptr<vyx::ILockWaits> m_previous;
};

} // namespace

TEST_F(LockWaitWindowTest, CancelStopsTheWaitWithTheLockNotTaken) {
    const vyx::FileLock holder(m_path);
    ASSERT_TRUE(holder.IsHeld());
    QString said;
    WhenTheWindowShows(NoteAndCancel(said));
    const vyx::FileLock waiting(m_path);
    EXPECT_FALSE(waiting.IsHeld());
    EXPECT_EQ(waiting.Failure(), "The lock file " + vyx::DisplayPath(m_path) +
                                     " could not be used: the wait for another program using "
                                     "it was stopped.");
    EXPECT_TRUE(said.contains(QString::fromStdString(vyx::DisplayPath(m_path).str())))
        << said.toStdString();
    EXPECT_EQ(WaitWindow(), nullptr);
}

TEST_F(LockWaitWindowTest, ALockFreedWhileTheWindowShowsIsTaken) {
    auto holder = std::make_unique<vyx::FolderLock>(vyx::ProgramPath(m_folder.Path()));
    ASSERT_TRUE(holder->IsHeld());
    WhenTheWindowShows([&holder](QDialog&) { holder.reset(); });
    const vyx::FolderLock waiting(vyx::ProgramPath(m_folder.Path()));
    EXPECT_TRUE(waiting.IsHeld());
    EXPECT_EQ(WaitWindow(), nullptr);
}

// A store names its folder with a separator at its end: the window names
// the folder as a user writes it, without one.
TEST_F(LockWaitWindowTest, AFolderIsNamedWithoutASeparatorAtItsEnd) {
    const CString folder = vyx::ProgramPath(m_folder.Path());
    const vyx::FolderLock holder(folder + "\\");
    ASSERT_TRUE(holder.IsHeld());
    QString said;
    WhenTheWindowShows(NoteAndCancel(said));
    const vyx::FolderLock waiting(folder + "\\");
    EXPECT_FALSE(waiting.IsHeld());
    const QString shown = QString::fromStdString(vyx::DisplayPath(folder).str());
    EXPECT_TRUE(said.startsWith("Another program is changing " + shown + ".\n"))
        << said.toStdString();
    EXPECT_FALSE(waiting.Failure().Find(vyx::DisplayPath(folder) + "/") >= 0)
        << waiting.Failure().str();
}
