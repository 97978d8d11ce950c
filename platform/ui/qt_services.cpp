/*
 * Implements message boxes and file dialogs with toolkit widgets and installs them, together with
 * the lock-wait windows and print dialogs, as the services other code calls. CFileDialog gathers
 * its settings into a request; DoModal chooses the start folder, hands the request to the
 * installed service and keeps the chosen path and folder. Text and paths are converted between the
 * program's form and the toolkit's on the way in and out.
 */
#include "platform/ui/qt_services.h"

#include "platform/core/message_box.h"
#include "platform/core/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/lock_wait_window.h"
#include "platform/ui/message_box_fit.h"
#include "platform/ui/modal_focus.h"
#include "platform/ui/print.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window_stacking.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

namespace {

class QtMessageBoxes : public IMessageBoxService {
public:
    int Show(const CString& text, const CString& caption, UINT type) override {
        // No widget can be made without an application object, so the box is skipped and its
        // default button answers.
        if (!qApp)
            return vyx::DefaultButtonResult(type);
        const vyx::detail::ModalFocusReturn focusReturn;
        QMessageBox box(vyx::detail::ToolkitDialogOwner(nullptr));
        box.setWindowTitle(vyx::ToolkitWindowTitle(QStringFromCp1252(caption)));
        // A name in the text may look like markup; the box shows it as typed.
        box.setTextFormat(Qt::PlainText);
        box.setText(QStringFromCp1252(text));
        switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONEXCLAMATION:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONASTERISK:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        struct Button {
            const char* text;
            int result;
            QMessageBox::ButtonRole role;
        };
        // The order here is the one the default-button index counts in. The toolkit may place the
        // buttons differently on screen, since it arranges them by role.
        std::vector<Button> buttons;
        switch (type & MB_TYPEMASK) {
        case MB_OKCANCEL:
            buttons = {{"OK", IDOK, QMessageBox::AcceptRole},
                       {"Cancel", IDCANCEL, QMessageBox::RejectRole}};
            break;
        case MB_ABORTRETRYIGNORE:
            buttons = {{"&Abort", IDABORT, QMessageBox::RejectRole},
                       {"&Retry", IDRETRY, QMessageBox::AcceptRole},
                       {"&Ignore", IDIGNORE, QMessageBox::AcceptRole}};
            break;
        case MB_YESNOCANCEL:
            buttons = {{"&Yes", IDYES, QMessageBox::YesRole},
                       {"&No", IDNO, QMessageBox::NoRole},
                       {"Cancel", IDCANCEL, QMessageBox::RejectRole}};
            break;
        case MB_YESNO:
            buttons = {{"&Yes", IDYES, QMessageBox::YesRole}, {"&No", IDNO, QMessageBox::NoRole}};
            break;
        case MB_RETRYCANCEL:
            buttons = {{"&Retry", IDRETRY, QMessageBox::AcceptRole},
                       {"Cancel", IDCANCEL, QMessageBox::RejectRole}};
            break;
        default:
            buttons = {{"OK", IDOK, QMessageBox::AcceptRole}};
            break;
        }
        // Runs parallel to buttons: the same index links a widget to the result it stands for.
        std::vector<QPushButton*> made;
        for (const Button& b : buttons)
            made.push_back(box.addButton(QString::fromLatin1(b.text), b.role));
        // The default-button bits count in steps of 0x100, so MB_DEFBUTTON2 (0x100) gives index 1.
        // An index past the last button sets no default here.
        const std::size_t defaultIndex = ((type & MB_DEFMASK) >> 8);
        if (defaultIndex < made.size())
            box.setDefaultButton(made[defaultIndex]);
        // Escape gives Cancel where there is one, else the only button.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].result == IDCANCEL || buttons.size() == 1)
                box.setEscapeButton(made[i]);
        vyx::detail::FitMessageBox(box);
        box.exec();
        for (std::size_t i = 0; i < made.size(); ++i)
            if (box.clickedButton() == made[i])
                return buttons[i].result;
        // Reached when none of the buttons made above counts as clicked. A yes/no box has no
        // Cancel to report, so it answers No.
        return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
    }
};

// "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||" in the toolkit's form.
QString ToolkitFilter(const CString& filter) {
    // The example above splits into six parts, the last two empty. Pairs 0 and 2 are converted,
    // the empty name at 4 ends the loop, and the result is "Text Files (*.txt);;All Files (*)".
    const QStringList parts = QStringFromCp1252(filter).split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        // Patterns are separated by semicolons here but by spaces in the toolkit: "*.bmp;*.jpg"
        // becomes "*.bmp *.jpg".
        QStringList list = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        // "*.*" is every file on the original system, with an extension or without.
        for (QString& pattern : list)
            if (pattern.trimmed() == "*.*")
                pattern = "*";
        const QString patterns = list.join(u' ');
        QString name = parts[i];
        if (!name.contains(u'('))
            name += " (" + patterns + ")";
        // The toolkit filters by what stands in the parentheses, so they are rebuilt from the
        // pattern list and not taken from the label.
        out << name.section(u'(', 0, 0).trimmed() + " (" + patterns + ")";
    }
    return out.join(";;");
}

class QtFileDialogs : public IFileDialogService {
    // The size, type and date columns take the width their texts need and
    // the name what is left, so a dialog as narrow as a small screen makes
    // it (800 x 600) still shows each file's type and date whole.
    static void FitDetailColumns(QFileDialog& dialog) {
        // Looks up the toolkit dialog's detail list by its object name; if there is none, the
        // columns keep their widths.
        auto* details = dialog.findChild<QTreeView*>("treeView");
        if (!details)
            return;
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Has to follow the call for all columns, which would otherwise set the name column back
        // to its contents' width.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }

public:
    int Run(const FileDialogRequest& request, CString& path) override {
        if (!qApp)
            return IDCANCEL;
        QFileDialog dialog(vyx::detail::ToolkitDialogOwner(nullptr),
                           vyx::ToolkitWindowTitle(QStringFromCp1252(request.title)));
        // The toolkit's own dialog is required: FitDetailColumns looks for a child widget that a
        // native dialog does not have.
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        // A name that does not exist yet is accepted when saving, and also when opening without
        // OFN_FILEMUSTEXIST.
        dialog.setFileMode(request.open && (request.flags & OFN_FILEMUSTEXIST)
                               ? QFileDialog::ExistingFile
                               : QFileDialog::AnyFile);
        // The toolkit asks before overwriting by default, so the option is the reverse of the
        // flag.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
        if (!request.filter.IsEmpty())
            dialog.setNameFilter(ToolkitFilter(request.filter));
        if (!request.defaultExtension.IsEmpty())
            dialog.setDefaultSuffix(QStringFromCp1252(request.defaultExtension));
        if (!request.initialFolder.IsEmpty())
            dialog.setDirectory(ToolkitFileName(request.initialFolder));
        // Only the last part of the proposed path is selected, so the folder set above stays in
        // force. Going through the native bytes applies the toolkit's own file name decoding.
        if (!request.fileName.IsEmpty())
            dialog.selectFile(QFile::decodeName(
                QByteArray::fromStdString(vyx::NativePath(request.fileName).filename().native())));
        FitDetailColumns(dialog);
        // On cancel the caller's path is left untouched.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return IDCANCEL;
        path = ProgramPathOfToolkitName(dialog.selectedFiles().front());
        return IDOK;
    }
};

} // namespace

void vyx::InstallWindowServices() {
    vyx::SetMessageBoxes(std::make_shared<QtMessageBoxes>());
    vyx::SetLockWaits(vyx::detail::MakeLockWaitWindows());
    vyx::SetFileDialogs(std::make_shared<QtFileDialogs>());
    vyx::SetPrintDialogs(vyx::MakeToolkitPrintDialogs());
}

// Null strings become empty ones, which Run takes as not given. The parent window is not used; the
// service picks the owner itself.
CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName,
                         DWORD flags, LPCTSTR filter, CWnd*) {
    m_request.open = openFileDialog != FALSE;
    m_request.defaultExtension = defaultExtension ? defaultExtension : "";
    m_request.fileName = fileName ? fileName : "";
    m_request.flags = flags;
    m_request.filter = filter ? filter : "";
}

INT_PTR CFileDialog::DoModal() {
    const vyx::detail::ModalFocusReturn focusReturn;
    // Without a folder of its own the dialog starts in the proposed file's
    // folder, else in the current one, as the system's dialog does.
    FileDialogRequest request = m_request;
    // The folder is filled into the copy, not into m_request, so a later DoModal on the same
    // object works it out again from the folder current by then.
    if (request.initialFolder.IsEmpty())
        request.initialFolder = vyx::ParentFolder(request.fileName).IsEmpty()
                                    ? vyx::FileDialogFolder()
                                    : vyx::ParentFolder(request.fileName);
    CString path;
    const int result = vyx::FileDialogs().Run(request, path);
    // After a cancel m_path keeps its earlier value.
    if (result == IDOK) {
        m_path = path;
        // The chosen folder becomes the start for later dialogs that have none of their own,
        // unless OFN_NOCHANGEDIR asks to leave it alone.
        if (!(request.flags & OFN_NOCHANGEDIR) && !vyx::ParentFolder(path).IsEmpty())
            vyx::SetFileDialogFolder(vyx::ParentFolder(path));
    }
    return result;
}

CString CFileDialog::GetFileName() const {
    CString path = m_path;
    // Both separators are accepted by making them one kind: "maps/old\town.map" gives "town.map",
    // and a path without any is returned whole.
    path.Replace('/', '\\');
    const int slash = path.ReverseFind('\\');
    return slash < 0 ? path : path.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    // The last dot counts: "town.tar.gz" gives "gz" here and "town.tar" as the title. A name
    // without a dot has an empty extension.
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = name.ReverseFind('.');
    // A name that starts with its only dot, such as ".map", has an empty title and the extension
    // "map".
    return dot < 0 ? name : name.Left(dot);
}
