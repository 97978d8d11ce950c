#include "records/store_lock.h"

#include "platform/core/paths.h"

#include <set>
#include <string>
#include <sys/stat.h>

namespace records {

namespace {

// The folders whose store locks this thread holds.
std::set<std::string>& HeldByThisThread() {
    thread_local std::set<std::string> held;
    return held;
}

// One folder however its path is written: its device and inode.
std::string FolderKey(const CString& folder) {
    struct stat info {};
    if (::stat(vyx::NativePath(folder).c_str(), &info) != 0)
        return std::string();
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

} // namespace

StoreLock::StoreLock(const CString& folder, const CString& lockFile) : m_key(FolderKey(folder)) {
    if (!m_key.empty() && HeldByThisThread().count(m_key)) {
        m_key.clear();
        m_refusal = "The folder " + vyx::DisplayPath(folder) +
                    " could not be locked: this program is changing it already, in a change "
                    "that waits for this one.";
        return;
    }
    m_folder.emplace(folder);
    // A folder that could not be locked (its wait stopped by the user) ends
    // the try: the lock file is not waited for as well.
    if (m_folder->IsHeld() || m_folder->IsUnsupported())
        m_file.emplace(lockFile);
    if (IsHeld() && !m_key.empty())
        HeldByThisThread().insert(m_key);
    else
        m_key.clear();
}

StoreLock::~StoreLock() {
    if (!m_key.empty())
        HeldByThisThread().erase(m_key);
}

const CString& StoreLock::Failure() const {
    if (!m_refusal.IsEmpty() || !m_folder)
        return m_refusal;
    return m_folder->Failure().IsEmpty() && m_file ? m_file->Failure() : m_folder->Failure();
}

} // namespace records
