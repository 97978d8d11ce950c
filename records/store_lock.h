#pragma once
// The lock every change of a store's index holds: the store's folder
// itself, which a program cannot remove while it holds the store's files,
// and the lock file "index.lck" beside the index, which keeps the claim
// mark (records/claim_mark.h) and is the lock on a disk that takes none on
// a folder. Both are taken in that order by every program.

#include "platform/core/file_lock.h"

namespace records {

class StoreLock {
public:
    // Waits until both are ours.
    StoreLock(const CString& folder, const CString& lockFile);

    bool IsHeld() const {
        return (m_folder.IsHeld() || m_folder.IsUnsupported()) && m_file.IsHeld();
    }
    // What kept the lock from being taken, naming the file or folder.
    const CString& Failure() const;
    // The lock file, for the mark it keeps.
    const vyx::FileLock& File() const { return m_file; }

private:
    vyx::FolderLock m_folder;
    vyx::FileLock m_file;
};

} // namespace records
