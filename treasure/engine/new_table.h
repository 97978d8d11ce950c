#pragma once
// One magic-item sub-table: twenty usable rows (row 0 is stored but never
// rolled), each a text, an experience value and a second number. The files
// ship in the sub-table store; the program only reads them, tools/datagen
// writes them.

#include "platform/core/archive.h"
#include "platform/core/collections.h"
#include "platform/core/document.h"

#include <array>

class CNewTable : public CDocument {
public:
    static const CRuntimeClass runtimeClass;
    const CRuntimeClass* GetRuntimeClass() const override { return &runtimeClass; }
    static constexpr int kRows = 21;

    CNewTable();
    ~CNewTable() override = default;

    // The file: 21 pairs (experience, second number), then the row texts.
    // A file of fewer than 21 texts is padded with empty rows, so that every
    // row a generator may roll has a text.
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override { return CDocument::OnNewDocument(); }
    // An empty file leaves the table as it was; a damaged one leaves it as
    // it was too, after the framework's message.
    BOOL OnOpenDocument(const char* path) override;

    // Row `row` with the table's texts, or empty and 0 outside 0-20.
    CString RowText(int row) const { return m_rows.GetAt(row); }
    int RowXP(int row) const {
        return row >= 0 && row < kRows ? m_xp[static_cast<std::size_t>(row)] : 0;
    }
    int RowValue(int row) const {
        return row >= 0 && row < kRows ? m_value[static_cast<std::size_t>(row)] : 0;
    }

    CStringArray m_rows;
    std::array<int, kRows> m_xp{};
    std::array<int, kRows> m_value{};
};
