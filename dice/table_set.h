#pragma once
// CTableSet: one rule table loaded from its table file, or the treasure-type
// table that is built from numbers in the program.
//
// A table is named by its id: 10000 x book (1 the player's rulebook, file
// prefix "ZKQ"; 2 the game master's, "XWV") + 1000 x variant (0 for a table
// of one file, 1 to 4 for its sub-tables) + the table's number. A fixed map
// gives each id its file and its row count; the file itself has no header.
//
// File format: per row, three text lines (texts 1 to 3, kept exactly as
// written) and six numbers (lower bound, upper bound, data values 1 to 4).
// A number is read a character at a time up to and including the next
// blank, or up to the line end; so numbers are separated by exactly one
// blank or by line ends, and the sixth must end its line. Rows stand in the
// order of their roll ranges.

#include "dice/roll_spec.h"
#include "platform/core/collections.h"
#include "platform/core/file.h"

#include <array>
#include <memory>
#include <vector>

// One entry of the map from table id to table file.
struct TableFileEntry {
    int id;
    const char* file;
    int rows;
};

class CTableSet {
public:
    // The treasure types, built in: requesting them never opens a file.
    static constexpr int kTreasureTypesId = 20084;
    static constexpr int kTreasureTypeRows = 27;
    static constexpr int kTreasureTypeNumbers = 25;
    // The numbers of one row in the file.
    static constexpr int kColumns = 6;

    CTableSet();
    ~CTableSet();
    CTableSet(const CTableSet&) = delete;
    CTableSet& operator=(const CTableSet&) = delete;

    // Loads the table with this id from its file. After a failed read (the
    // user cancelled the open-error prompt) the table has no rows.
    void LoadTable(int tableId);

    // The file name and row count of an id the map lists; both stay as they
    // are for any other id.
    static void GetTableFile(int tableId, CString& file, int& rows);
    // Every id the map lists, in the map's order.
    static const std::vector<TableFileEntry>& TableFiles();
    // The folder the table files are read from, chosen at every read:
    // Install when the profile's Flags/Tables begins with "1", else CDROM.
    static CString TablesFolder();

    // Opens the file (asking Retry or Cancel while it cannot be opened) and
    // reads `rows` row blocks. FALSE when the user cancelled.
    BOOL ReadTableFile(CString file, int rows);
    // Reads `rows` row blocks from an open file into the columns and texts;
    // a file that ends early leaves empty texts and zeros.
    void ReadRows(CStdioFile& file, int rows);
    // One number token and its value.
    int ReadNumber(CStdioFile& file);
    // Copies the columns and texts read into rows 0 to rows-1.
    void FillRows(int rows);
    // Makes rows 0 to n-1 the current table.
    void LinkRows(int n);
    // The rows of the current table, in file order.
    CObArray& GetRows() { return m_rowList; }
    const CObArray& GetRows() const { return m_rowList; }

    void BuildTreasureTypes();
    // Keeps one treasure type's 25 numbers: per coin, gems and art a chance,
    // minimum and maximum; then magic chance, minimum and maximum of any,
    // two category codes and the category count's minimum and maximum.
    void SetTreasureTypeRow(const std::array<int, kTreasureTypeNumbers>& numbers);
    void StoreTreasureRow(CTableRow* row, const CString& name);

private:
    // Row records exist for at least n rows; records keep their addresses.
    void EnsureRows(int n);

    CObArray m_rowList;
    std::vector<std::unique_ptr<CTableRow>> m_rows;
    CRollSpec m_specs[CRollSpec::kNumbers];
    CObArray m_rowPtrs;
    std::vector<int> m_aNumbers[kColumns];
    CStringArray m_aText1;
    CStringArray m_aText2;
    CStringArray m_aText3;
};
