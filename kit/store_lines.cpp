/*
 * Keeps the lines of a list box tied to the store's entries through each line's item data, which
 * is a place in m_entries plus one. Fill rebuilds both together, and Refill wraps it to carry the
 * selection over by path. Show and Remove bring the list in line with one changed record, then
 * select and tell the parent, in that order, so that the parent's handler sees the finished
 * selection.
 */
#include "kit/store_lines.h"

#include "platform/core/failure_report.h"
#include "records/data_store.h"

CStoreLines::CStoreLines(CListBox& list, LineText text) : m_list(list), m_text(std::move(text)) {}

CString CStoreLines::TextOf(const records::ListedEntry& entry) const {
    return m_text ? m_text(entry) : entry.name;
}

void CStoreLines::Fill(const CFileList& store) {
    m_list.ResetContent();
    // Replaces the vector, so pointers that At returned earlier are no longer valid.
    m_entries = records::ListedEntries(store);
    std::vector<ListLine> lines;
    lines.reserve(m_entries.size());
    // Data 1 stands for m_entries[0]; the number stays with its line even where a sorted list box
    // puts the line elsewhere.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        lines.push_back({TextOf(m_entries[i]), static_cast<DWORD_PTR>(i + 1)});
    m_list.AddLines(lines);
}

void CStoreLines::Refill(const CFileList& store) {
    // Paths are copied before Fill replaces the entries, and line numbers may differ afterwards.
    std::vector<CString> selected;
    for (int line = 0; line < m_list.GetCount(); ++line)
        if (const records::ListedEntry* shown = At(line); shown && m_list.GetSel(line) > 0)
            selected.push_back(shown->path);
    Fill(store);
    const bool several = (m_list.GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    for (const CString& path : selected) {
        const int line = LineOf(path);
        if (line >= 0 && several)
            m_list.SetSel(line, TRUE);
        else if (line >= 0)
            m_list.SetCurSel(line);
    }
}

int CStoreLines::Show(const CFileList& store, const records::ListedEntry& entry) {
    const int shown = LineOf(entry.path);
    if (shown < 0 || At(shown)->name != entry.name)
        Refill(store);
    // After a refill the entry holds what the store listed, so the caller's content is put over
    // it. Path and name must both match.
    for (records::ListedEntry& listed : m_entries)
        if (listed.path == entry.path && listed.name == entry.name)
            listed.content = entry.content;
    const int line = LineOf(entry.path);
    SelectOnly(line);
    TellParent();
    return line;
}

// The deleted entry stays in m_entries: erasing it would shift the places that the other lines'
// item data count on.
void CStoreLines::Remove(int line) {
    m_list.DeleteString(static_cast<UINT>(line));
    SelectOnly(-1);
    TellParent();
}

bool CStoreLines::EditUntilStored(const CFileList& store, const std::function<bool()>& edit,
                                  const std::function<bool()>& save) {
    return records::EditUntilStored(store, edit, [&] {
        // What the save has to say stands over the list as the store has it
        // now: a name refused because another program listed it meanwhile
        // is in the list behind the box.
        std::vector<vyx::KeptReport> said;
        bool saved = false;
        {
            vyx::KeptReports kept;
            saved = save();
            said = kept.Take();
        }
        if (!saved) {
            Refill(store);
            TellParent();
        }
        vyx::ShowKeptReports(said);
        return saved;
    });
}

void CStoreLines::SelectOnly(int line) {
    // SetCurSel serves single-selection lists only; the other styles need SetSel, where -1
    // addresses every line.
    if ((m_list.GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) == 0) {
        m_list.SetCurSel(line);
        return;
    }
    m_list.SetSel(-1, FALSE);
    if (line < 0)
        return;
    m_list.SetSel(line, TRUE);
    // Selected reads GetCurSel, which follows the caret in a multiple-selection list.
    m_list.SetCaretIndex(line);
}

// A list box sends no LBN_SELCHANGE for selections made by code, so it is sent here.
void CStoreLines::TellParent() {
    if (CWnd* parent = m_list.GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(m_list.GetDlgCtrlID(), LBN_SELCHANGE), 0);
}

const records::ListedEntry* CStoreLines::At(int line) const {
    if (line < 0 || line >= m_list.GetCount())
        return nullptr;
    const DWORD_PTR data = m_list.GetItemData(line);
    if (data == 0 || data > m_entries.size())
        return nullptr;
    return &m_entries[data - 1];
}

int CStoreLines::LineOf(const CString& path) const {
    for (int line = 0; line < m_list.GetCount(); ++line)
        if (const records::ListedEntry* entry = At(line); entry && entry->path == path)
            return line;
    return -1;
}
