#pragma once
// The reader's window: the list of the books on-line beside the book shown.

#include "platform/core/cstring.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <vector>

class QListWidget;
class QTextBrowser;
class QTextDocument;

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
    // Shows a book and marks it in the list at once (adding it when the list
    // lacks it), so that the list never names another book than the one
    // shown. The book is read on another thread while the window goes on
    // answering, and replaces what is shown when it has been read, unless
    // another book was asked for meanwhile; a book that cannot be read is
    // said so in its place.
    void Show(const CString& path);
    // Whether a book asked for is still being read.
    bool Loading() const { return m_loading; }

    QListWidget* BookList() const { return m_list; }
    QTextBrowser* Text() const { return m_text; }

private:
    int RowOf(const CString& path) const;
    // Puts `document` in the browser, which then owns it.
    void Present(QTextDocument* document);
    void PresentMessage(const QString& text);

    QListWidget* m_list = nullptr;
    QTextBrowser* m_text = nullptr;
    std::vector<ListedBook> m_books;
    std::uint64_t m_asked = 0; // how many books were asked for
    bool m_loading = false;
};

} // namespace virivaro
