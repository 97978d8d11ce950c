#pragma once
// The sweep's refusal check (tools/snap/sweep --refusals): a dialog the walk
// reaches is driven as a user drives it, through the X server under the
// window manager. Into each text field in turn goes a letter the programs'
// texts cannot keep; then the focus leaves the field by Tab, and each command
// is given with the mouse, the default button last and Return after it. Each
// focus change and each command may say one box at the most (a box is
// answered with Escape once it has the focus), and afterwards the dialog
// answers the next key. A dialog a command opens is cancelled at once; a
// dialog a command ends is left. A round of boxes that does not stop ends
// the program, as the user would have to.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CWnd;
class QMessageBox;

namespace vyx {

class RefusalProbe : public QObject {
public:
    using Report = std::function<void(const QString&)>;

    // `window` is the dialog's or sheet's window, `content` the dialog or
    // the sheet's page whose fields are probed; `name` names it in reports.
    RefusalProbe(QWidget* window, CWnd* content, QString name, Report say, Report fault);
    ~RefusalProbe() override;
    RefusalProbe(const RefusalProbe&) = delete;
    RefusalProbe& operator=(const RefusalProbe&) = delete;

    // Drives the dialog; returns when every field was probed or the dialog
    // is gone.
    void Run();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool Take(const QString& step, const std::function<bool()>& act);
    bool Open() const;
    void Answer(QMessageBox* box, int tries);
    void GiveUp(const QString& why);

    QPointer<QWidget> m_window;
    QPointer<QWidget> m_content;
    QString m_name;
    QString m_step;
    Report m_say;
    Report m_fault;
    int m_boxes = 0;
    bool m_keyArrived = false;
};

} // namespace vyx
