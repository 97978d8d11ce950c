// Virivaro: the reader of the books on-line in rich text.
//
//   virivaro /1 FILE    shows the book FILE (a path as the programs write
//                       it; backslashes and any letter case are understood)
//   virivaro            lists the books of the installation
//
// The list shows the books in the "Books" folders of the installed folder
// and the CD folder that Runeval's profile names (Directories/Install and
// Directories/CDROM), by their titles; the installed folder's copy of a
// book comes first. Choosing one shows it beside the list. The window opens
// maximised, as Runeval asks.

#include "apps/virivaro/rtf_reader.h"
#include "platform/core/paths.h"
#include "platform/core/profile.h"
#include "platform/ui/snapshot.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include <set>

namespace {

struct Listed {
    QString title;
    CString path;
};

CString WithoutTrailingSeparator(CString folder) {
    while (!folder.IsEmpty() && (folder.Right(1) == "\\" || folder.Right(1) == "/"))
        folder = folder.Left(folder.GetLength() - 1);
    return folder;
}

QByteArray ReadFile(const CString& path) {
    QFile file(QString::fromStdString(vyx::NativePath(path).string()));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

std::vector<Listed> InstalledBooks() {
    CProfile profile("Runeval");
    std::vector<Listed> books;
    std::set<QString> seen;
    for (const char* entry : {"Install", "CDROM"}) {
        const CString folder =
            WithoutTrailingSeparator(profile.GetProfileString("Directories", entry, "")) + "\\Books";
        if (folder == "\\Books" || !vyx::FolderExists(folder))
            continue;
        for (const CString& name : vyx::ListFiles(folder, "*.rtf")) {
            const QString key = QString::fromStdString(name.str()).toLower();
            if (!seen.insert(key).second)
                continue; // the installed folder's copy is listed already
            const CString path = folder + "\\" + name;
            QString title = virivaro::RtfTitle(ReadFile(path));
            if (title.isEmpty())
                title = QString::fromStdString(name.str());
            books.push_back({title, path});
        }
    }
    return books;
}

class ReaderWindow : public QWidget {
public:
    ReaderWindow() {
        setWindowTitle("Virivaro");
        auto* layout = new QHBoxLayout(this);
        auto* splitter = new QSplitter(this);
        layout->addWidget(splitter);
        auto* side = new QWidget(splitter);
        auto* sideLayout = new QVBoxLayout(side);
        sideLayout->setContentsMargins(0, 0, 0, 0);
        sideLayout->addWidget(new QLabel("Books On-Line", side));
        m_list = new QListWidget(side);
        sideLayout->addWidget(m_list);
        m_text = new QTextBrowser(splitter);
        m_text->setOpenExternalLinks(false);
        splitter->addWidget(side);
        splitter->addWidget(m_text);
        splitter->setStretchFactor(1, 4);
        QObject::connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
            if (row >= 0 && row < static_cast<int>(m_books.size()))
                Show(m_books[static_cast<std::size_t>(row)].path);
        });
    }

    void List(std::vector<Listed> books) {
        m_books = std::move(books);
        m_list->clear();
        for (const Listed& book : m_books)
            m_list->addItem(book.title);
        if (m_books.empty())
            m_text->setPlainText("No books on-line were found. Runeval's installed folder and CD "
                                 "folder keep them in their Books folders.");
    }

    // Shows a book; false when it cannot be read.
    bool Show(const CString& path) {
        const QByteArray text = ReadFile(path);
        virivaro::RtfBook book;
        if (text.isEmpty() || !virivaro::ReadRtf(text, *m_text->document(), &book)) {
            m_text->setPlainText(QString("The book %1 cannot be read.")
                                     .arg(QString::fromStdString(path.str())));
            return false;
        }
        setWindowTitle(book.title.isEmpty() ? QString("Virivaro")
                                            : QString("Virivaro - %1").arg(book.title));
        m_text->moveCursor(QTextCursor::Start);
        for (std::size_t i = 0; i < m_books.size(); ++i)
            if (m_books[i].path.CompareNoCase(path.c_str()) == 0 &&
                m_list->currentRow() != static_cast<int>(i)) {
                const QSignalBlocker block(m_list);
                m_list->setCurrentRow(static_cast<int>(i));
            }
        return true;
    }

private:
    QListWidget* m_list = nullptr;
    QTextBrowser* m_text = nullptr;
    std::vector<Listed> m_books;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CString file;
    for (int i = 1; i < argc; ++i) {
        const CString argument(argv[i]);
        if (argument == "/1" && i + 1 < argc)
            file = argv[++i];
    }
    ReaderWindow window;
    window.resize(900, 640);
    window.List(InstalledBooks());
    if (!file.IsEmpty())
        window.Show(file);
    else if (!window.isHidden())
        window.setWindowTitle("Virivaro");
    window.showMaximized();
    // Pictures of the window when the snap tool asks for them.
    vyx::ScheduleSnapshotFromEnvironment();
    return app.exec();
}
