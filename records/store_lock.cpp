#include "records/store_lock.h"

namespace records {

StoreLock::StoreLock(const CString& folder, const CString& lockFile)
    : m_folder(folder), m_file(lockFile) {}

const CString& StoreLock::Failure() const {
    return m_folder.Failure().IsEmpty() ? m_file.Failure() : m_folder.Failure();
}

} // namespace records
