/*
 * Stores a stress record's three strings in one fixed order, with an optional stop after the name.
 */
#include "tools/store_stress/stress_record.h"

#include "platform/core/archive.h"

namespace stress {

void StressRecord::Serialize(CArchive& ar) {
    if (!ar.IsStoring()) {
        ar >> m_name >> m_id >> m_stamp;
        return;
    }
    ar << m_name;
    if (m_midWrite) {
        // Without this the name could still be in the archive's buffer when the callback kills the
        // program.
        ar.Flush();
        m_midWrite();
    }
    ar << m_id << m_stamp;
}

} // namespace stress
