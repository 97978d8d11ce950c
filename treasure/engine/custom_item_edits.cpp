/*
 * Works out what one editor changed in a list of custom items and applies just that to another set
 * of records. Remember keeps the address, serialized bytes and trimmed name of each custom record,
 * and the other methods compare the list with this snapshot. A known address with other bytes is a
 * change, a missing address a removal, an unknown address an addition. Remember must therefore run
 * first, and the list must keep its record objects in between.
 */
#include "treasure/engine/custom_item_edits.h"

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "records/change_outcome.h"

#include <algorithm>

namespace {

std::vector<BYTE> BytesOf(const CID& record) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    const_cast<CID&>(record).Serialize(ar);
    // Closing flushes the archive's buffer; before that the file may lack the last bytes.
    ar.Close();
    return file.Bytes();
}

// Null entries and records with another ID give nullptr, which callers treat as not there.
const CID* CustomRecord(const CObject* object) {
    const auto* record = static_cast<const CID*>(object);
    return record && record->m_nID == -1 ? record : nullptr;
}

CID* CopyOf(const CID& record) {
    CID* copy = new CID;
    copy->CopyFieldsFrom(record);
    return copy;
}

} // namespace

void CCustomItemEdits::Remember(const CObArray& list) {
    m_remembered.clear();
    for (CObject* object : list) {
        // The address is kept for comparison only and is not followed later, so the list may
        // delete the record.
        if (const CID* record = CustomRecord(object))
            m_remembered.push_back({object, BytesOf(*record), Trimmed(record->GetName())});
    }
}

bool CCustomItemEdits::Changed(const CObArray& list) const {
    std::size_t next = 0;
    for (CObject* object : list) {
        const CID* record = CustomRecord(object);
        if (!record)
            continue;
        // Records are compared place by place, so a changed order of the custom records counts as
        // a change too.
        if (next == m_remembered.size() || m_remembered[next].record != object ||
            m_remembered[next].bytes != BytesOf(*record))
            return true;
        ++next;
    }
    // Remembered records left over at the end were removed from the list.
    return next != m_remembered.size();
}

void CCustomItemEdits::ApplyTo(const CObArray& list, CObArray& records) const {
    // Which file record each remembered one is: same bytes first, so that a
    // match by name never takes a record that another matches exactly.
    const int count = records.GetSize();
    std::vector<std::vector<BYTE>> fileBytes;
    for (CObject* object : records)
        fileBytes.push_back(BytesOf(*static_cast<CID*>(object)));
    std::vector<bool> taken(static_cast<std::size_t>(count), false);
    std::vector<int> inFile(m_remembered.size(), -1);
    auto match = [&](auto&& same) {
        for (std::size_t r = 0; r < m_remembered.size(); ++r) {
            // A record matched in the first pass is skipped in the second, and each file record is
            // taken once, so two identical items pair up one to one.
            for (int i = 0; inFile[r] < 0 && i < count; ++i) {
                if (!taken[i] && same(m_remembered[r], i)) {
                    inFile[r] = i;
                    taken[i] = true;
                }
            }
        }
    };
    match([&](const Remembered& r, int i) { return r.bytes == fileBytes[i]; });
    match([&](const Remembered& r, int i) {
        return r.name == Trimmed(static_cast<CID*>(records[i])->GetName());
    });

    std::vector<int> removed;
    for (std::size_t r = 0; r < m_remembered.size(); ++r) {
        const Remembered& remembered = m_remembered[r];
        const auto live = std::find(list.begin(), list.end(), remembered.record);
        const CID* now = live == list.end() ? nullptr : CustomRecord(*live);
        const int i = inFile[r];
        // The editor removed this one; when the file has lost it as well, nothing is left to do.
        if (!now) {
            if (i >= 0)
                removed.push_back(i);
        } else if (BytesOf(*now) != remembered.bytes) {
            // Replaced in its own place, so the indexes in `inFile` and `removed` stay valid.
            if (i >= 0) {
                delete records[i];
                records[i] = CopyOf(*now);
            } else {
                records.Add(CopyOf(*now));
            }
        }
    }
    // Removes from the highest index down: with 2 and 5, taking out 2 first would move the other
    // record to 4. Records added above sit at the end and shift nothing.
    std::sort(removed.rbegin(), removed.rend());
    for (int i : removed) {
        delete records[i];
        records.RemoveAt(i);
    }
    for (CObject* object : list) {
        const CID* record = CustomRecord(object);
        // Records that were not remembered are the editor's additions.
        const bool known = std::any_of(m_remembered.begin(), m_remembered.end(),
                                       [&](const Remembered& r) { return r.record == object; });
        if (record && !known)
            records.Add(CopyOf(*record));
    }
}

CString CCustomItemEdits::Unstored(const CObArray& list) const {
    std::vector<CString> saved;
    for (CObject* object : list) {
        const CID* record = CustomRecord(object);
        if (!record)
            continue;
        const auto remembered =
            std::find_if(m_remembered.begin(), m_remembered.end(),
                         [&](const Remembered& r) { return r.record == object; });
        if (remembered == m_remembered.end() || remembered->bytes != BytesOf(*record))
            saved.push_back(record->GetName());
    }
    std::vector<CString> deleted;
    for (const Remembered& remembered : m_remembered) {
        const auto live = std::find(list.begin(), list.end(), remembered.record);
        // A record that is still listed but no longer custom counts as deleted, just as in
        // ApplyTo.
        if (live == list.end() || !CustomRecord(*live))
            deleted.push_back(remembered.name);
    }
    const CString unsaved = records::CouldNotSave(saved);
    const CString undeleted = records::CouldNotDelete(deleted);
    return unsaved.IsEmpty() || undeleted.IsEmpty() ? unsaved + undeleted
                                                    : unsaved + " " + undeleted;
}
