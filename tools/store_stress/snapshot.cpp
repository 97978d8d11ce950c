/*
 * Records what a store holds, as the index on disk and the data files tell it, and judges or
 * compares the result. TakeSnapshot reads the index afresh and, when asked, opens each listed
 * file; ToFields and FromFields carry the result through a log line and back. Faults looks at one
 * snapshot alone, while SameLists sets a store's lists in memory against it. TakeSnapshot takes no
 * lock itself, so its caller must hold the folder's lock for the entries to belong to one moment.
 */
#include "tools/store_stress/snapshot.h"

#include "platform/core/paths.h"
#include "records/data_store.h"
#include "records/store_index.h"
#include "tools/store_stress/stress_record.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

namespace stress {

std::string FileKey(const std::string& file) {
    std::string key = file;
    // The cast target is unsigned char because toupper is undefined for negative values, which a
    // plain char above 127 may be.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

const Entry* Snapshot::Find(const std::string& file) const {
    const std::string key = FileKey(file);
    for (const Entry& entry : entries)
        if (FileKey(entry.file) == key)
            return &entry;
    return nullptr;
}

// Field order is the format: one marker, then six fields for each entry, in the order FromFields
// reads them back.
Fields Snapshot::ToFields() const {
    Fields fields{indexRead ? "index" : "unreadable-index"};
    for (const Entry& e : entries)
        fields.insert(fields.end(), {e.name, e.file, e.held, e.heldName, e.id, e.stamp});
    return fields;
}

std::optional<Snapshot> Snapshot::FromFields(const Fields& fields, std::size_t first) {
    constexpr std::size_t kPerEntry = 6;
    // The size test comes first, as the unsigned subtraction would wrap otherwise. With `first` 2
    // and one entry there are 9 fields, and 9 - 2 - 1 = 6 passes; a line cut short by a field
    // leaves 5 and is refused.
    if (fields.size() <= first || (fields.size() - first - 1) % kPerEntry != 0)
        return std::nullopt;
    Snapshot snapshot;
    snapshot.indexRead = fields[first] == "index";
    for (std::size_t i = first + 1; i < fields.size(); i += kPerEntry)
        snapshot.entries.push_back(Entry{fields[i], fields[i + 1], fields[i + 2], fields[i + 3],
                                         fields[i + 4], fields[i + 5]});
    return snapshot;
}

std::vector<std::string> Snapshot::Faults() const {
    std::vector<std::string> faults;
    if (!indexRead)
        faults.push_back("the index could not be read");
    std::map<std::string, int> listed;
    std::map<std::string, int> named;
    for (const Entry& e : entries) {
        const std::string entry = "\"" + e.name + "\" " + e.file;
        // Comparing with 2 exactly reports a file once, however many further entries list it.
        if (++listed[FileKey(e.file)] == 2)
            faults.push_back("duplicated: two entries list the file " + e.file);
        // The store starts empty, and no addition lists a name it lists.
        if (++named[FileKey(e.name)] == 2)
            faults.push_back("two entries of one name: \"" + e.name + "\"");
        // One report at most for each entry here: the held name means something only when the file
        // was read. Unlike the counts above, this comparison of names heeds case.
        if (e.held == "missing")
            faults.push_back("listed without its file: " + entry);
        else if (e.held != "ok")
            faults.push_back("listed over a file that cannot be read: " + entry);
        else if (e.heldName != e.name)
            faults.push_back("the file of " + entry + " holds \"" + e.heldName + "\"");
    }
    return faults;
}

namespace {

// Keeps a snapshot's reading out of the programs' messages: what it finds
// is judged from the snapshot itself.
class SilentBoxes : public IMessageBoxService {
public:
    int Show(const CString&, const CString&, UINT type) override {
        return vyx::DefaultButtonResult(type);
    }
};

// Puts the silent boxes in place for a scope and the former ones back at its end. A copy would
// restore them a second time, so copying is barred.
class Silenced {
public:
    Silenced() : m_previous(vyx::SetMessageBoxes(std::make_shared<SilentBoxes>())) {}
    ~Silenced() { vyx::SetMessageBoxes(m_previous); }
    Silenced(const Silenced&) = delete;
    Silenced& operator=(const Silenced&) = delete;

private:
    std::shared_ptr<IMessageBoxService> m_previous;
};

} // namespace

// With `readFiles` false each entry keeps `held` "ok" and an empty held name, so such a snapshot
// suits SameLists but not Faults.
Snapshot TakeSnapshot(const CFileList& store, bool readFiles) {
    const Silenced silenced;
    Snapshot snapshot;
    records::NameList names;
    records::NameList files;
    StressRecord reporter;
    if (!records::ReadStoreIndexFile(reporter, store.GetIndexPath(), names, files)) {
        snapshot.indexRead = false;
        return snapshot;
    }
    for (int i = 0; i < names.GetSize() && i < files.GetSize(); ++i) {
        Entry entry;
        entry.name = names.GetAt(i).str();
        entry.file = files.GetAt(i).str();
        if (!readFiles) {
            snapshot.entries.push_back(std::move(entry));
            continue;
        }
        const CString path = store.GetFolderPath() + vyx::BaseName(files.GetAt(i));
        StressRecord record;
        // Asked before opening, since a failed open alone would not tell a missing file from an
        // unreadable one.
        if (!vyx::FileExists(path)) {
            entry.held = "missing";
        } else if (!record.OnOpenDocument(path)) {
            entry.held = "unreadable";
        } else {
            entry.heldName = record.m_name.str();
            entry.id = record.m_id.str();
            entry.stamp = record.m_stamp.str();
        }
        snapshot.entries.push_back(std::move(entry));
    }
    return snapshot;
}

// Order and case count here: the same entries listed in another order are a difference.
bool SameLists(const CFileList& store, const Snapshot& snapshot) {
    const records::NameList& names = store.GetNames();
    const records::NameList& files = store.GetFileNames();
    if (names.GetSize() != static_cast<int>(snapshot.entries.size()) ||
        files.GetSize() != names.GetSize())
        return false;
    for (int i = 0; i < names.GetSize(); ++i) {
        const Entry& e = snapshot.entries[static_cast<std::size_t>(i)];
        if (names.GetAt(i).str() != e.name || files.GetAt(i).str() != e.file)
            return false;
    }
    return true;
}

} // namespace stress
