/*
 * Loads and stores the rows of one table, two numbers and a text each, through the document's
 * archive. Serialize reads into locals and hands them to the members at the end.
 */
#include "treasure/engine/new_table.h"

#include "platform/core/paths.h"

#include <filesystem>
#include <system_error>

const CRuntimeClass CNewTable::runtimeClass =
    CRuntimeClass::Dynamic<CNewTable>("CNewTable", &CDocument::runtimeClass);

CNewTable::CNewTable() {
    m_rows.SetSize(kRows);
}

void CNewTable::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // The two numbers of a row are written side by side, not as two separate blocks; the
        // reading loop depends on that order.
        for (int i = 0; i < kRows; ++i)
            ar << m_xp[static_cast<std::size_t>(i)] << m_value[static_cast<std::size_t>(i)];
        m_rows.Serialize(ar);
        return;
    }
    // Read everything first, so that a damaged file changes nothing.
    std::array<int, kRows> xp{};
    std::array<int, kRows> value{};
    for (int i = 0; i < kRows; ++i)
        ar >> xp[static_cast<std::size_t>(i)] >> value[static_cast<std::size_t>(i)];
    CStringArray rows;
    rows.Serialize(ar);
    if (rows.GetSize() < kRows)
        rows.SetSize(kRows);
    m_xp = xp;
    m_value = value;
    m_rows.Copy(rows);
}

BOOL CNewTable::OnOpenDocument(const char* path) {
    std::error_code error;
    const auto native = vyx::NativePath(path);
    if (std::filesystem::exists(native, error) && std::filesystem::file_size(native, error) == 0 &&
        !error)
        return TRUE;
    // Empty files never get this far, since reading the first number from one would fail.
    return CDocument::OnOpenDocument(path);
}
