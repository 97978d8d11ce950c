#pragma once
// The lock every change of a store's index holds: the store's folder
// itself, which a program cannot remove while it holds the store's files,
// and the lock file "index.lck" beside the index, which keeps the claim
// mark (records/claim_mark.h) and is the lock on a disk that takes none on
// a folder. Both are taken in that order by every program.
//
// Two store objects exclude each other even inside one program. A change
// of one store asked for while the same thread holds that store's lock
// through another object would wait for itself for ever: it is refused at
// once instead, and says so.

#include "platform/core/file_lock.h"

#include <optional>

namespace records {

class StoreLock {
public:
    // Waits until both are ours, unless this thread holds them already.
    StoreLock(const CString& folder, const CString& lockFile);
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    bool IsHeld() const {
        return m_file && m_folder && (m_folder->IsHeld() || m_folder->IsUnsupported()) &&
               m_file->IsHeld();
    }
    // What kept the lock from being taken, naming the file or folder.
    const CString& Failure() const;
    // TRUE when the user stopped waiting for another program's lock.
    bool WaitStopped() const {
        return (m_folder && m_folder->WaitStopped()) || (m_file && m_file->WaitStopped());
    }
    // The lock file, for the mark it keeps (held only while IsHeld).
    const vyx::FileLock& File() const { return *m_file; }

private:
    // The folder as this thread's held locks know it; empty when it cannot
    // be told.
    std::string m_key;
    CString m_refusal;
    std::optional<vyx::FolderLock> m_folder;
    std::optional<vyx::FileLock> m_file;
};

} // namespace records
