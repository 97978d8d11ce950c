/*
 * Waits for a lock in two stages. For the first moment it tries again and again on the calling
 * thread, sleeping in between; after that a modal window with Cancel takes over and a timer does
 * the trying. EWOULDBLOCK means the lock is still held, and another answer from tryNow, success or
 * error, ends the wait and is returned as it is.
 */
#include "platform/ui/lock_wait_window.h"

#include "platform/core/message_box.h"
#include "platform/ui/modal_focus.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_stacking.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cerrno>
#include <thread>

namespace vyx::detail {

namespace {

// How often a wait tries the lock again.
constexpr std::chrono::milliseconds kTryEvery{25};

class LockWaitWindows : public ILockWaits {
public:
    int Wait(const LockWait& wait) override {
        // Without a toolkit application no window can be made, so the wait blocks instead and
        // cannot be cancelled.
        if (!qApp)
            return wait.waitUntilFree();
        // Another program's change is mostly over in a moment: no window then.
        const auto quietUntil = std::chrono::steady_clock::now() + kQuietLockWait;
        // Tried once before the first sleep, so a free lock costs no delay. With 25 ms between
        // tries, the 400 ms allow about sixteen more.
        int result = wait.tryNow();
        while (result == EWOULDBLOCK && std::chrono::steady_clock::now() < quietUntil) {
            std::this_thread::sleep_for(kTryEvery);
            result = wait.tryNow();
        }
        if (result != EWOULDBLOCK)
            return result;
        return WaitInWindow(wait);
    }

private:
    static int WaitInWindow(const LockWait& wait) {
        // Declared before the window, so it is destroyed after the window is gone.
        const ModalFocusReturn focusReturn;
        QWidget* owner = ToolkitDialogOwner(nullptr);
        QDialog window(owner);
        window.setObjectName("LockWait");
        window.setWindowTitle(ToolkitWindowTitle(QStringFromCp1252(ProgramTitle())));
        auto* layout = new QVBoxLayout(&window);
        auto* text = new QLabel(QStringFromCp1252("Another program is changing " + wait.what +
                                                  ".\n\nThis program waits until it is done; "
                                                  "Cancel stops waiting, and nothing is "
                                                  "changed here."),
                                &window);
        // The name of what is waited for is shown literally, even if it looks like markup.
        text->setTextFormat(Qt::PlainText);
        text->setWordWrap(true);
        layout->addWidget(text);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, &window);
        layout->addWidget(buttons);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
        // Stands unless a try ends the wait, so Cancel, Esc and the close box all return it.
        int result = ECANCELED;
        QTimer again;
        // The lambda uses locals by reference. That holds because the timer is declared last and
        // so is destroyed before the window.
        QObject::connect(&again, &QTimer::timeout, &window, [&] {
            const int tried = wait.tryNow();
            if (tried == EWOULDBLOCK)
                return;
            result = tried;
            window.accept();
        });
        again.start(kTryEvery);
        MakeModalWindow(&window, owner);
        // Runs a nested event loop: the timer ticks and other windows paint in it, while the
        // caller is still on the stack.
        window.exec();
        return result;
    }
};

} // namespace

std::shared_ptr<ILockWaits> MakeLockWaitWindows() {
    return std::make_shared<LockWaitWindows>();
}

} // namespace vyx::detail
