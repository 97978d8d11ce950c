#include "kit/store_lines.h"

#include "records/data_store.h"

CStoreLines::CStoreLines(CListBox& list, LineText text) : m_list(list), m_text(std::move(text)) {}

CString CStoreLines::TextOf(const records::ListedEntry& entry) const {
    return m_text ? m_text(entry) : entry.name;
}

void CStoreLines::Fill(const CFileList& store) {
    m_list.ResetContent();
    m_entries = records::ListedEntries(store);
    std::vector<ListLine> lines;
    lines.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        lines.push_back({TextOf(m_entries[i]), static_cast<DWORD_PTR>(i + 1)});
    m_list.AddLines(lines);
}

int CStoreLines::Add(const CFileList& store, const records::ListedEntry& entry) {
    std::vector<CString> selected;
    for (int line = 0; line < m_list.GetCount(); ++line)
        if (const records::ListedEntry* shown = At(line); shown && m_list.GetSel(line) > 0)
            selected.push_back(shown->path);
    Fill(store);
    Saved(entry);
    const bool several = (m_list.GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    for (const CString& path : selected) {
        const int line = LineOf(path);
        if (line >= 0 && several)
            m_list.SetSel(line, TRUE);
        else if (line >= 0)
            m_list.SetCurSel(line);
    }
    return LineOf(entry.path);
}

const records::ListedEntry* CStoreLines::At(int line) const {
    if (line < 0 || line >= m_list.GetCount())
        return nullptr;
    const DWORD_PTR data = m_list.GetItemData(line);
    if (data == 0 || data > m_entries.size())
        return nullptr;
    return &m_entries[data - 1];
}

void CStoreLines::Saved(const records::ListedEntry& entry) {
    for (records::ListedEntry& shown : m_entries)
        if (shown.path == entry.path && shown.name == entry.name)
            shown.content = entry.content;
}

int CStoreLines::LineOf(const CString& path) const {
    for (int line = 0; line < m_list.GetCount(); ++line)
        if (const records::ListedEntry* entry = At(line); entry && entry->path == path)
            return line;
    return -1;
}
