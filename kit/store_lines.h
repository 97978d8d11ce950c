#pragma once
// CStoreLines: the lines of a list box over a data store. Each line keeps
// the entry it shows, display name and data file, so that a command acts on
// the record its line showed: an index may list one name twice (written
// before namesakes were refused), and another program may remove an entry
// and give its name to a record of its own.
//
// It also shows what a command did: the record a command added or saved
// becomes the selected line, a deleted one's line goes, and after a save
// that failed the list shows what the store lists now. Each of these tells
// the list's parent that the selection changed (LBN_SELCHANGE), as a
// user's click does, so that the buttons that act on a line follow it.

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

    // Empties the list and fills it with the store's entries as its index
    // lists them, in one go (no record file is read: a command judges its
    // line's file when it acts); nothing is selected then.
    void Fill(const CFileList& store);
    // Shows the entry this program just added to `store` or saved there
    // (records::LineOf). When no line shows it (added, renamed, or saved in
    // a file of its own), the list is filled again from the store, which
    // read its index again under the lock for the change and so lists what
    // other programs changed meanwhile too; the lines selected before stay
    // selected while their entries are listed. The entry's line keeps what
    // this program wrote, so that the next command on it does not take the
    // program's own save for another program's, and becomes the one
    // selected line. Where it is; -1 when no line shows it.
    int Show(const CFileList& store, const records::ListedEntry& entry);
    // Takes out `line`, whose entry this program just deleted; no line is
    // selected then.
    void Remove(int line);
    // records::EditUntilStored for the record of a line or one to be added:
    // after each save that failed (a name another program listed meanwhile,
    // a full disk) the list shows what the store lists now, the selected
    // lines kept, before the save's refusal is shown and the editor comes
    // back.
    bool EditUntilStored(const CFileList& store, const std::function<bool()>& edit,
                         const std::function<bool()>& save);

    // The entry shown on `line`; null when there is no such line or it
    // shows no entry.
    const records::ListedEntry* At(int line) const;
    // The entry of the selected line, as At.
    const records::ListedEntry* Selected() const { return At(m_list.GetCurSel()); }
    // The line that shows the entry of `path`; -1 when none does.
    int LineOf(const CString& path) const;
    CListBox& List() const { return m_list; }

private:
    CString TextOf(const records::ListedEntry& entry) const;
    // Fills the list again from the store, the lines selected before staying
    // selected while their entries are listed.
    void Refill(const CFileList& store);
    // Makes `line` the one selected line (none for -1), its caret there.
    void SelectOnly(int line);
    // Tells the list's parent that the selection may have changed.
    void TellParent();

    CListBox& m_list;
    LineText m_text;
    // A line's item data is its entry's place here plus one (0: no entry).
    std::vector<records::ListedEntry> m_entries;
};
