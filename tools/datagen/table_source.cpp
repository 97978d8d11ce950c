/*
 * Turns a tab-separated rule table into the bytes of its table file. ReadTableSource loads a file
 * whole and hands its text to ReadTableText, which checks the header, splits each later line into
 * cells and converts them through WholeNumber and Text into rows; TableFileBytes then writes such
 * rows out as text. The cell helpers report a bad cell as std::invalid_argument without knowing
 * where it stands, and ReadTableText rethrows that with the file and line number, so one bad cell
 * ends the read and no partial list comes back.
 */
#include "tools/datagen/table_source.h"

#include "tools/datagen/catalogue_source.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace datagen {

namespace {

// This order is also the cell order: ReadTableText takes cells 0 and 1 as the range, 2 to 4 as
// texts and 5 to 8 as values, so moving or adding a name means changing those offsets too.
const char* const kHeader[] = {"lower",  "upper",  "text1",  "text2", "text3",
                               "value1", "value2", "value3", "value4"};
constexpr std::size_t kCells = std::size(kHeader);

std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        // On the last cell tab is npos, and npos - start still exceeds what is left, so substr
        // takes the rest. A line ending in a tab yields a final empty cell.
        cells.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

int WholeNumber(const std::string& cell, const char* column) {
    int value = 0;
    const char* end = cell.data() + cell.size();
    auto [last, error] = std::from_chars(cell.data(), end, value);
    // from_chars stops at the first character it cannot use, so last must reach the end: "12x",
    // "+3" and " 3" are refused, as is a number too large for int, while "-3" passes.
    if (cell.empty() || error != std::errc() || last != end)
        throw std::invalid_argument(std::string(column) + " \"" + cell +
                                    "\" is not a whole number");
    return value;
}

std::string Text(const std::string& cell, const char* column) {
    std::string text = UnescapeCell(cell);
    if (text.empty())
        throw std::invalid_argument(std::string(column) + " is empty");
    for (char ch : text) {
        // The reader takes a line end as the end of the text, and the
        // files are plain ASCII.
        if (static_cast<unsigned char>(ch) < 32 || static_cast<unsigned char>(ch) > 126)
            throw std::invalid_argument(std::string(column) + " holds a character " +
                                        std::to_string(static_cast<unsigned char>(ch)) +
                                        " that a table file cannot hold");
    }
    return text;
}

} // namespace

std::vector<TableSourceRow> ReadTableText(const std::string& text, const std::string& where) {
    std::vector<TableSourceRow> rows;
    std::istringstream in(text);
    std::string line;
    bool headerSeen = false;
    for (int number = 1; std::getline(in, line); ++number) {
        // The file is read in binary, so a CR LF source keeps its CR here; left in place, it would
        // make the last header cell "value4\r" and fail the comparison.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        try {
            std::vector<std::string> cells = SplitCells(line);
            if (!headerSeen) {
                // The four-iterator form also compares lengths, so a missing or extra column fails
                // too.
                if (!std::equal(cells.begin(), cells.end(), std::begin(kHeader), std::end(kHeader)))
                    throw std::invalid_argument("the header must name the columns lower, upper, "
                                                "text1 to text3 and value1 to value4");
                headerSeen = true;
                continue;
            }
            if (cells.size() != kCells)
                throw std::invalid_argument("a row has " + std::to_string(kCells) +
                                            " cells, this one " + std::to_string(cells.size()));
            TableSourceRow row;
            row.lower = WholeNumber(cells[0], kHeader[0]);
            row.upper = WholeNumber(cells[1], kHeader[1]);
            for (std::size_t i = 0; i < 3; ++i)
                row.texts[i] = Text(cells[2 + i], kHeader[2 + i]);
            for (std::size_t i = 0; i < 4; ++i)
                row.values[i] = WholeNumber(cells[5 + i], kHeader[5 + i]);
            rows.push_back(std::move(row));
        } catch (const std::invalid_argument& error) {
            throw std::runtime_error(where + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    if (!headerSeen)
        throw std::runtime_error(where + ": no header line");
    return rows;
}

std::vector<TableSourceRow> ReadTableSource(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ReadTableText(text.str(), file.string());
}

std::vector<BYTE> TableFileBytes(const std::vector<TableSourceRow>& rows) {
    std::string text;
    for (const TableSourceRow& row : rows) {
        for (const std::string& line : row.texts)
            text += line + "\r\n";
        text += std::to_string(row.lower) + " " + std::to_string(row.upper);
        for (int value : row.values)
            text += " " + std::to_string(value);
        text += "\r\n";
    }
    return std::vector<BYTE>(text.begin(), text.end());
}

} // namespace datagen
