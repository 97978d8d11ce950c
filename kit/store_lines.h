#pragma once
// CStoreLines: the lines of a list box over a data store. Each line keeps
// the entry it shows, display name and data file, so that a command acts on
// the record its line showed: an index may list one name twice (written
// before namesakes were refused), and another program may remove an entry
// and give its name to a record of its own.

#include "platform/ui/wnd.h"
// (the window header first: the controls build on its types)
#include "platform/ui/controls.h"
#include "records/record_store.h"

#include <functional>
#include <vector>

class CFileList;

class CStoreLines {
public:
    // The text of an entry's line; the display name unless given.
    using LineText = std::function<CString(const records::ListedEntry&)>;

    explicit CStoreLines(CListBox& list, LineText text = {});

    // Empties the list and fills it with the store's entries, in one go.
    void Fill(const CFileList& store);
    // Shows the entry this program just added to `store`: the list is
    // filled again from the store, which read its index again under the
    // lock for the addition and so lists what other programs added
    // meanwhile too, and the added line keeps what this program wrote
    // (Saved). The lines selected before stay selected while their entries
    // are listed. Where the added line went; -1 when no line shows it.
    int Add(const CFileList& store, const records::ListedEntry& entry);
    // The entry shown on `line`; null when there is no such line or it
    // shows no entry.
    const records::ListedEntry* At(int line) const;
    // The entry of the selected line, as At.
    const records::ListedEntry* Selected() const { return At(m_list.GetCurSel()); }
    // This program saved the record a line shows over its file: the line
    // shows what it wrote (records::LineOf), so that the next command on it
    // does not take the program's own save for another program's.
    void Saved(const records::ListedEntry& entry);
    // The line that shows the entry of `path`; -1 when none does.
    int LineOf(const CString& path) const;
    CListBox& List() const { return m_list; }

private:
    CString TextOf(const records::ListedEntry& entry) const;

    CListBox& m_list;
    LineText m_text;
    // A line's item data is its entry's place here plus one (0: no entry).
    std::vector<records::ListedEntry> m_entries;
};
