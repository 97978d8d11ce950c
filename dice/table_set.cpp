/*
 * Turns a table id, or the built-in treasure numbers, into a list of row records. LoadTable looks
 * up the file name and row count, reads the file into one buffer per column, copies the buffers
 * into the records and then links those records into m_rowList. BuildTreasureTypes fills the same
 * records by way of m_specs instead. The records are shared and reused, so each new table
 * overwrites the one before it, and a pointer kept from GetRows then shows the new table's data.
 */
#include "dice/table_set.h"

#include "platform/core/file_errors.h"
#include "platform/core/message_box.h"
#include "records/program_folders.h"

#include <climits>
#include <string>

namespace {

// clang-format off
const std::vector<TableFileEntry> kTableFiles = {
    {10011, "ZKQ11.tbl", 7},      {10019, "ZKQ19.tbl", 26},     {10031, "ZKQ31.tbl", 17},
    {10036, "ZKQ36.tbl", 26},     {10043, "ZKQ43.tbl", 5},      {11010, "ZKQ10HM.tbl", 7},
    {12010, "ZKQ10HF.tbl", 7},    {13010, "ZKQ10WM.tbl", 7},    {14010, "ZKQ10WF.tbl", 7},
    {11016, "ZKQ16A.tbl", 6},     {12016, "ZKQ16B.tbl", 6},     {13016, "ZKQ16C.tbl", 8},
    {20047, "XWV47.tbl", 14},     {20054, "XWV54.tbl", 10},     {20084, "XWV84.tbl", 27},
    {20085, "XWV85.tbl", 7},      {20086, "XWV86.tbl", 7},      {20087, "XWV87.tbl", 13},
    {20088, "XWV88X.tbl", 19},    {20092, "XWV92.tbl", 15},     {20093, "XWV93.tbl", 16},
    {20094, "XWV94.tbl", 21},     {20095, "XWV95.tbl", 25},     {20097, "XWV97.tbl", 17},
    {20098, "XWV98.tbl", 20},     {20099, "XWV99.tbl", 14},     {20100, "XWV100.tbl", 18},
    {20101, "XWV101.tbl", 21},    {20102, "XWV102.tbl", 20},    {20103, "XWV103.tbl", 21},
    {20105, "XWV105.tbl", 14},    {20106, "XWV106.tbl", 7},     {20107, "XWV107.tbl", 11},
    {20111, "XWV111X.tbl", 10},   {20113, "XWV113.tbl", 7},     {20114, "XWV114.tbl", 10},
    {20115, "XWV115.tbl", 13},    {20116, "XWV116.tbl", 18},    {21026, "XWV26A.tbl", 11},
    {22026, "XWV26B.tbl", 11},    {21043, "XWV43A.tbl", 21},    {22043, "XWV43B.tbl", 21},
    {21070, "XWV70A.tbl", 21},    {22070, "XWV70B.tbl", 101},   {21079, "XWV79A.tbl", 8},
    {22079, "XWV79B.tbl", 8},     {23079, "XWV79C.tbl", 8},     {21089, "XWV89_A.tbl", 18},
    {22089, "XWV89_B.tbl", 20},   {23089, "XWV89_C.tbl", 19},   {21090, "XWV90_A.tbl", 18},
    {22090, "XWV90_B.tbl", 19},   {21091, "XWV91_A.tbl", 19},   {22091, "XWV91_B.tbl", 20},
    {21096, "XWV96_A.tbl", 20},   {22096, "XWV96_B.tbl", 21},   {21104, "XWV104_A.tbl", 18},
    {22104, "XWV104_B.tbl", 17},  {21108, "XWV108_A.tbl", 17},  {22108, "XWV108_B.tbl", 10},
    {21109, "XWV109S.tbl", 7},    {22109, "XWV109O.tbl", 7},    {21110, "XWV110_A.tbl", 18},
    {22110, "XWV110_B.tbl", 17},  {23110, "XWV110_C.tbl", 12},  {24110, "XWV110_D.tbl", 16},
    {21117, "XWV117A.tbl", 11},   {22117, "XWV117B.tbl", 8},
};

// The treasure types A to Z and "WOW": per copper, silver, gold, platinum,
// gems and art objects a chance in percent, minimum and maximum; then the
// magic items' chance, minimum and maximum of any kind, two category codes
// (5001 potions, 5002 scrolls, 5017 armour, 5018 weapons) and the minimum
// and maximum count of the coded category.
struct TreasureType {
    const char* name;
    std::array<int, CTableSet::kTreasureTypeNumbers> numbers;
};
// The position in this array becomes the row number. Reading type B from the end: a 10 percent
// chance of magic, none of any kind (0, 0), but one item (1, 1) from armour or weapons (5017,
// 5018).
const TreasureType kTreasureTypes[CTableSet::kTreasureTypeRows] = {
    {"A", {25, 1000, 3000, 30, 200, 2000, 40, 1000, 6000, 35, 300, 1800, 60, 10, 40, 50, 2, 12, 30, 3, 3, 0, 0, 0, 0}},
    {"B", {50, 1000, 6000, 25, 1000, 3000, 25, 200, 2000, 25, 100, 1000, 30, 1, 8, 20, 1, 4, 10, 0, 0, 5017, 5018, 1, 1}},
    {"C", {20, 1000, 3000, 30, 1000, 6000, 0, 0, 0, 10, 100, 600, 25, 1, 6, 20, 1, 3, 10, 2, 2, 0, 0, 0, 0}},
    {"D", {10, 1000, 6000, 15, 1000, 10000, 50, 1000, 3000, 15, 100, 600, 30, 1, 10, 25, 1, 6, 15, 2, 2, 5001, 0, 1, 1}},
    {"E", {5, 1000, 6000, 25, 1000, 10000, 25, 1000, 4000, 25, 300, 1800, 15, 1, 12, 10, 1, 6, 25, 3, 3, 5002, 0, 1, 1}},
    {"F", {0, 0, 0, 10, 3000, 18000, 40, 1000, 6000, 15, 1000, 4000, 20, 2, 20, 10, 1, 8, 30, 5, 5, 5018, 0, 0, 0}},
    {"G", {0, 0, 0, 0, 0, 0, 50, 2000, 20000, 50, 1000, 10000, 30, 3, 18, 25, 1, 6, 35, 5, 5, 0, 0, 0, 0}},
    {"H", {25, 3000, 18000, 40, 2000, 20000, 55, 2000, 20000, 40, 1000, 8000, 50, 3, 30, 50, 2, 20, 15, 6, 6, 0, 0, 0, 0}},
    {"I", {0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 100, 600, 55, 2, 12, 50, 2, 8, 15, 1, 1, 0, 0, 0, 0}},
    {"J", {100, 3, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"K", {0, 0, 0, 100, 3, 18, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"L", {0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 2, 12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"M", {0, 0, 0, 0, 0, 0, 100, 2, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"N", {0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"O", {100, 10, 40, 100, 10, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"P", {0, 0, 0, 100, 10, 60, 0, 0, 0, 100, 1, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Q", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 1, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"R", {0, 0, 0, 0, 0, 0, 100, 2, 20, 100, 10, 60, 100, 2, 8, 100, 1, 3, 0, 0, 0, 0, 0, 0, 0}},
    {"S", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 5001, 0, 1, 8}},
    {"T", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 5002, 0, 1, 4}},
    {"U", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 90, 2, 16, 80, 1, 6, 70, 1, 1, 0, 0, 0, 0}},
    {"V", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 2, 2, 0, 0, 0, 0}},
    {"W", {0, 0, 0, 0, 0, 0, 100, 5, 30, 100, 1, 8, 60, 2, 16, 50, 1, 8, 60, 2, 2, 0, 0, 0, 0}},
    {"X", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 5001, 0, 2, 2}},
    {"Y", {0, 0, 0, 0, 0, 0, 100, 200, 1200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"Z", {100, 100, 300, 100, 100, 400, 100, 100, 600, 100, 100, 400, 55, 1, 6, 50, 2, 12, 50, 3, 3, 0, 0, 0, 0}},
    {"WOW", {100, 10000, 30000, 100, 10000, 40000, 100, 10000, 60000, 100, 10000, 40000, 100, 20, 20, 100, 20, 20, 100, 28, 28, 0, 0, 0, 0}},
};
// clang-format on

// The first rows every table set holds; more are made for longer tables.
constexpr int kInitialRows = 30;

// The value of a number token as the C library's atoi reads it (leading
// white space, an optional sign, the digits up to the first other
// character; 0 without digits), held within the range of an int.
int TokenValue(const std::string& token) {
    std::size_t i = 0;
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    while (i < token.size() && (token[i] == ' ' || (token[i] >= '\t' && token[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        negative = token[i++] == '-';
    long long value = 0;
    for (; i < token.size() && token[i] >= '0' && token[i] <= '9'; ++i) {
        // Digits stop counting once the value has passed INT_MAX, so the long long cannot overflow
        // however long the token is. With a 32-bit int, 99999999999 stops at 9999999999 and is
        // then held to INT_MAX; the remaining digits are only skipped.
        if (value <= INT_MAX)
            value = value * 10 + (token[i] - '0');
    }
    // The sign goes on before the limits are checked, because INT_MIN lies one further from zero
    // than INT_MAX and must come through unchanged.
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

} // namespace

CTableSet::CTableSet() {
    EnsureRows(kInitialRows);
}

CTableSet::~CTableSet() = default;

void CTableSet::EnsureRows(int n) {
    // Both containers grow in step, so index i means the same record in each. The vector may move
    // its unique_ptrs when it grows, but the records stay where they are, which keeps the raw
    // pointers in m_rowPtrs and m_rowList valid. Nothing here shrinks the store.
    while (static_cast<int>(m_rows.size()) < n) {
        m_rows.push_back(std::make_unique<CTableRow>());
        m_rowPtrs.Add(m_rows.back().get());
    }
}

void CTableSet::GetTableFile(int tableId, CString& file, int& rows) {
    for (const TableFileEntry& entry : kTableFiles) {
        if (entry.id == tableId) {
            file = entry.file;
            rows = entry.rows;
            return;
        }
    }
}

const std::vector<TableFileEntry>& CTableSet::TableFiles() {
    return kTableFiles;
}

CString CTableSet::TablesFolder() {
    CString folder = vyx::ProfileFlagSet("Tables") ? vyx::InstallFolder() : vyx::CdromFolder();
    return folder + "\\Tables";
}

void CTableSet::LoadTable(int tableId) {
    // These defaults survive for an id the map does not list: the read then tries a file called
    // NONE with 0 rows, and the table ends up empty whether or not that file opens.
    CString file = "NONE";
    int rows = 0;
    GetTableFile(tableId, file, rows);
    m_rowList.SetSize(rows);
    // On a cancelled prompt the column buffers and the row records still hold the previous table.
    // Emptying m_rowList is what keeps those old rows from showing as the current table.
    if (!ReadTableFile(file, rows)) {
        m_rowList.RemoveAll();
        return;
    }
    FillRows(rows);
    LinkRows(rows);
}

BOOL CTableSet::ReadTableFile(CString file, int rows) {
    const CString path = TablesFolder() + "\\" + file;
    CStdioFile stream;
    CFileException error(CFileException::none, path);
    // Open records the cause of a failure in the error object, and the message is made from it.
    // The path was fixed before the loop, so a retry goes to the same folder even if the profile
    // flag has changed meanwhile.
    while (!stream.Open(path, CFile::modeRead | CFile::typeText, &error)) {
        CString text = path;
        // Only the copy for the message is put in lower case; the path used for opening keeps its
        // spelling.
        text.MakeLower();
        text = vyx::OpenErrorMessage(error.m_cause, text);
        if (AfxMessageBox(text, MB_ICONSTOP | MB_RETRYCANCEL) != IDRETRY)
            return FALSE;
    }
    ReadRows(stream, rows);
    return TRUE;
}

void CTableSet::ReadRows(CStdioFile& file, int rows) {
    // Each column is reset to exactly one zero per row, so no number of a longer table read
    // earlier remains and FillRows can index every column up to the same row count.
    for (std::vector<int>& column : m_aNumbers)
        column.assign(static_cast<std::size_t>(rows), 0);
    m_aText1.SetSize(rows);
    m_aText2.SetSize(rows);
    m_aText3.SetSize(rows);
    for (int i = 0; i < rows; ++i) {
        // The order of reading is the file format: three text lines, then six numbers. There is no
        // row marker to catch up with, so one line or number too many shifts everything after it.
        CStringArray* texts[] = {&m_aText1, &m_aText2, &m_aText3};
        for (CStringArray* text : texts) {
            CString line;
            if (!file.ReadString(line))
                line.Empty();
            text->SetAt(i, line);
        }
        // Column 0 takes the lower bound, column 1 the upper bound and columns 2 to 5 the data
        // values. The sixth number must consume the line end, or the next row's first text would
        // be read as the empty rest of this line.
        for (std::vector<int>& column : m_aNumbers)
            column[static_cast<std::size_t>(i)] = ReadNumber(file);
    }
}

int CTableSet::ReadNumber(CStdioFile& file) {
    std::string token;
    char ch = 0;
    // From "12 34" and a line end, the first call takes "12" with its blank and the second takes
    // "34" with the line end. A second blank in a row would make a token of its own with the value
    // 0. At the end of the file the token stays empty, which also gives 0.
    while (file.Read(&ch, 1) == 1) {
        // Carriage returns are dropped, so files with either style of line end read alike.
        if (ch == '\r')
            continue;
        if (ch == '\n')
            break;
        token += ch;
        if (ch == ' ')
            break;
    }
    while (!token.empty() && token.back() == ' ')
        token.pop_back();
    return TokenValue(token);
}

void CTableSet::FillRows(int rows) {
    EnsureRows(rows);
    for (int i = 0; i < rows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        CTableRow& row = *m_rows[at];
        // The data values start at column 2, after the two bounds, which are stored below under
        // their own indexes.
        for (int value = 0; value < 4; ++value)
            row.m_values[value] = m_aNumbers[value + 2][at];
        row.SetText1(m_aText1[i]);
        row.SetText2(m_aText2[i]);
        row.SetText3(m_aText3[i]);
        row.m_values[CTableRow::kLowerBound] = m_aNumbers[0][at];
        row.m_values[CTableRow::kUpperBound] = m_aNumbers[1][at];
    }
}

// The list receives pointers, not copies. Going from a table of 101 rows to one of 7 links the
// first 7 records and leaves the other 94 in store, unlisted, for later use.
void CTableSet::LinkRows(int n) {
    EnsureRows(n);
    m_rowList.SetSize(n);
    for (int i = 0; i < n; ++i)
        m_rowList.SetAt(i, m_rowPtrs[i]);
}

void CTableSet::BuildTreasureTypes() {
    EnsureRows(kTreasureTypeRows);
    m_rowList.SetSize(kTreasureTypeRows);
    for (int k = 0; k < kTreasureTypeRows; ++k) {
        // m_specs is a work area for one type at a time. It must be filled before StoreTreasureRow
        // passes it to the row; in the other order each row would get the numbers of the type
        // before it.
        SetTreasureTypeRow(kTreasureTypes[k].numbers);
        StoreTreasureRow(m_rows[static_cast<std::size_t>(k)].get(), kTreasureTypes[k].name);
    }
    LinkRows(kTreasureTypeRows);
}

void CTableSet::SetTreasureTypeRow(const std::array<int, kTreasureTypeNumbers>& numbers) {
    // Coins, gems and art keep chance, maximum, minimum in that order.
    for (int k = 0; k < 6; ++k) {
        // Maximum and minimum change places on the way. Silver of type A (k = 1) is 30, 200, 2000
        // in the array and becomes 30, 2000, 200 here.
        m_specs[k].m_spec[0] = numbers[static_cast<std::size_t>(3 * k)];
        m_specs[k].m_spec[1] = numbers[static_cast<std::size_t>(3 * k + 2)];
        m_specs[k].m_spec[2] = numbers[static_cast<std::size_t>(3 * k + 1)];
    }
    // The count of any kind is swapped to maximum, minimum like the others, but the count of the
    // coded category keeps minimum first, and its two codes move to the end. Type S, ending in
    // 100, 0, 0, 5001, 0, 1, 8, becomes 100, 0, 0, 1, 8, 5001, 0.
    int* magic = m_specs[6].m_spec;
    magic[0] = numbers[18];
    magic[1] = numbers[20];
    magic[2] = numbers[19];
    magic[3] = numbers[23];
    magic[4] = numbers[24];
    magic[5] = numbers[21];
    magic[6] = numbers[22];
}

void CTableSet::StoreTreasureRow(CTableRow* row, const CString& name) {
    row->SetText1(name);
    for (int k = 0; k < CRollSpec::kNumbers; ++k)
        row->SetSpec(k, m_specs[k]);
}
