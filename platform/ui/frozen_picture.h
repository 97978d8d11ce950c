#pragma once
// A window that keeps its picture while a command changes what is behind it.
// A command may hide a page to gather what it stores and then ask the user
// something: the page behind the question would show the bare sheet. While a
// FrozenPicture lives, the window is shown as it was when the object was
// made; what changes underneath shows once it goes.

#include <QPointer>

class CWnd;
class QWidget;

namespace vyx {
class FrozenPicture {
public:
    // Nothing is frozen when `window` has no visible window.
    explicit FrozenPicture(CWnd* window);
    ~FrozenPicture();
    FrozenPicture(const FrozenPicture&) = delete;
    FrozenPicture& operator=(const FrozenPicture&) = delete;

private:
    QPointer<QWidget> m_cover;
};
} // namespace vyx
