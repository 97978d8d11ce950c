/*
 * Copies treasure numbers into one slot of a row, leaving the uncopied numbers as they were.
 */
#include "dice/roll_spec.h"

void CTableRow::SetSpec(int k, const CRollSpec& spec) {
    if (k < 0 || k >= kSpecs)
        return;
    const int count = k < 6 ? 3 : CRollSpec::kNumbers;
    for (int i = 0; i < count; ++i)
        m_specs[k].m_spec[i] = spec.m_spec[i];
}
