#pragma once
// The reader's window: the list of the books on-line beside the book shown.

#include "platform/core/cstring.h"

#include <QString>
#include <QWidget>

#include <vector>

class QListWidget;
class QTextBrowser;

namespace virivaro {

struct ListedBook {
    QString title;
    CString path;
};

// The books in the "Books" folders of the installed folder and the CD folder
// that Runeval's profile names; the installed folder's copy comes first.
std::vector<ListedBook> InstalledBooks();

class ReaderWindow : public QWidget {
public:
    ReaderWindow();

    void List(std::vector<ListedBook> books);
    // Shows a book and marks it in the list (adding it when the list lacks
    // it), so that the list never names another book than the one shown;
    // false when it cannot be read.
    bool Show(const CString& path);

    QListWidget* BookList() const { return m_list; }
    QTextBrowser* Text() const { return m_text; }

private:
    int RowOf(const CString& path) const;

    QListWidget* m_list = nullptr;
    QTextBrowser* m_text = nullptr;
    std::vector<ListedBook> m_books;
};

} // namespace virivaro
