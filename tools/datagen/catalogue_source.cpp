/*
 * Reads the catalogue's tab-separated item tables into CID records and hands out copies of single
 * items by name. ReadCatalogueFile loads a category's file and passes its text to
 * ReadCatalogueText, which takes the first line that is neither blank nor a remark as the header
 * and stores the cells of later rows through the setters that Columns gives. A "#default" row must
 * follow the header and fills empty cells in the rows after it. Bad cells throw
 * std::invalid_argument, which is turned into an error with file and line. CatalogueItems keeps
 * the categories it has read, so later lookups need no parsing.
 */
#include "tools/datagen/catalogue_source.h"

#include "platform/core/paths.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace datagen {

namespace {

// Column names of the 52 numbers, in order (number k is entry k - 1).
const char* const kNumberColumns[CID::kNumberCount] = {
    "id",
    "cost",
    "ac",
    "carried",
    "hands",
    "wearable",
    "robe",
    "gloves",
    "shoes",
    "hat",
    "use",
    "custom_spell",
    "unused13",
    "readied",
    "speed",
    "plus",
    "quantity",
    "per_unit",
    "unused19",
    "filed_under",
    "magical",
    "xp",
    "str",
    "dex",
    "con",
    "int",
    "wis",
    "cha",
    "str_exceptional",
    "save_paralyzation",
    "save_rod",
    "save_petrification",
    // Numbers 33 and 34 hold the breath-weapon and the spell save, in that
    // order; the shipped items carry the same value in both.
    "save_breath",
    "save_spell",
    "ac_adjust",
    "to_hit",
    "damage_adjust",
    "container",
    "fits_sheath",
    "fits_scabbard",
    "fits_bolt_case",
    "fits_quiver",
    "fits_boot",
    "fits_hat",
    "sm_bonus",
    "sm_dice",
    "sm_sides",
    "l_bonus",
    "l_dice",
    "l_sides",
    "proficiency",
    "category",
};

// Both constants count from 1, as CID::Number does: 20 is kNumberColumns[19], "filed_under", and
// 52 is the last entry, "category".
constexpr int kFiledUnder = 20;
constexpr int kCategory = 52;

using Setter = std::function<void(CID&, const std::string&)>;

// Only builds the exception, for the caller to throw; the message reads like "armour.tsv:7: no
// name column".
std::runtime_error Error(const std::string& where, int line, const std::string& what) {
    return std::runtime_error(where + ":" + std::to_string(line) + ": " + what);
}

// The whole cell must be a number that fits an int: "12" and "-3" pass, while "12x", " 12", "+12"
// and an empty cell throw. The caller adds the file and line.
int ParseInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a whole number: \"" + text + "\"");
    return value;
}

// As strict as ParseInt, and the decimal sign is a point whatever the system's locale.
float ParseFloat(const std::string& text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number: \"" + text + "\"");
    return value;
}

// The setter of every column, by name.
const std::map<std::string, Setter>& Columns() {
    // Built at the first call and kept for the rest of the run. The number columns go in first,
    // because "level" copies the setter of "carried", which would still be empty otherwise.
    static const std::map<std::string, Setter> columns = [] {
        std::map<std::string, Setter> map;
        // The lambda holds its own copy of k, since it is called long after the loop has ended.
        for (int k = 1; k <= CID::kNumberCount; ++k)
            map[kNumberColumns[k - 1]] = [k](CID& item, const std::string& cell) {
                item.Number(k) = ParseInt(cell);
            };
        // A spell's level is kept where a bought item keeps its carried mark.
        map["level"] = map["carried"];
        map["weight"] = [](CID& item, const std::string& cell) {
            item.m_fWeight = ParseFloat(cell);
        };
        map["capacity"] = [](CID& item, const std::string& cell) {
            item.m_fCapacity = ParseFloat(cell);
        };
        map["unused_float2"] = [](CID& item, const std::string& cell) {
            item.m_fFloat2 = ParseFloat(cell);
        };
        map["unused_float3"] = [](CID& item, const std::string& cell) {
            item.m_fFloat3 = ParseFloat(cell);
        };
        map["name"] = [](CID& item, const std::string& cell) { item.SetName(cell.c_str()); };
        map["money"] = [](CID& item, const std::string& cell) { item.SetMoneyType(cell.c_str()); };
        map["kind"] = [](CID& item, const std::string& cell) { item.SetStringA(cell.c_str()); };
        map["type"] = [](CID& item, const std::string& cell) { item.SetStringB(cell.c_str()); };
        map["group"] = [](CID& item, const std::string& cell) { item.SetStringC(cell.c_str()); };
        map["description"] = [](CID& item, const std::string& cell) {
            item.SetDescription(cell.c_str());
        };
        return map;
    }();
    return columns;
}

// Empty cells are kept, so positions match the header: "a\t\tb" gives "a", "" and "b". A tab at
// the end of a line adds one more empty cell, and an empty line gives one empty cell.
std::vector<std::string> SplitCells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        cells.push_back(
            line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return cells;
        start = tab + 1;
    }
}

} // namespace

std::string UnescapeCell(const std::string& cell) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
            continue;
        }
        // A backslash at the very end of a cell reads as '\0' here and so is refused like an
        // unknown escape.
        char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
        switch (next) {
        case 's':
            text += ' ';
            break;
        case 't':
            text += '\t';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            throw std::invalid_argument("unknown escape in \"" + cell + "\"");
        }
        // Skips the character after the backslash, which the switch has used up.
        ++i;
    }
    return text;
}

// Parses a whole table; where names the source in error messages. The first bad line throws, so
// the caller gets either all the records or none.
CatalogueSource ReadCatalogueText(const std::string& text, const CString& category, int code,
                                  const std::string& where) {
    CatalogueSource source;
    source.category = category;
    source.code = code;

    std::vector<std::string> header;
    std::vector<std::string> defaults;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(lines, line)) {
        ++lineNumber;
        // The file is read as binary, so Windows line ends leave a carriage return that would
        // stick to the last cell.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::vector<std::string> cells = SplitCells(line);
        // Lines starting with '#' are remarks, except when the first cell is exactly "#default".
        if (line[0] == '#' && cells[0] != "#default")
            continue;
        if (header.empty()) {
            if (cells[0] == "#default")
                throw Error(where, lineNumber, "defaults before the header");
            for (const std::string& column : cells) {
                if (!Columns().count(column))
                    throw Error(where, lineNumber, "unknown column \"" + column + "\"");
                for (const std::string& earlier : header) {
                    if (earlier == column)
                        throw Error(where, lineNumber, "column \"" + column + "\" twice");
                }
                header.push_back(column);
            }
            bool hasName = false;
            for (const std::string& column : header)
                hasName = hasName || column == "name";
            if (!hasName)
                throw Error(where, lineNumber, "no name column");
            // Runs parallel to the header; an empty string means that the column has no default.
            defaults.assign(header.size(), std::string());
            continue;
        }
        if (cells.size() > header.size())
            throw Error(where, lineNumber,
                        "more cells than columns (" + std::to_string(cells.size()) + ")");
        // Short rows are allowed: the cells missing at the end count as empty and take their
        // defaults.
        cells.resize(header.size());
        try {
            if (cells[0] == "#default") {
                // Starts at 1 because the first cell holds the "#default" mark, so the first
                // column can have no default. Each such row replaces all the earlier defaults, and
                // its empty cells clear theirs.
                for (std::size_t i = 1; i < cells.size(); ++i)
                    defaults[i] = UnescapeCell(cells[i]);
                continue;
            }
            auto item = std::make_unique<CID>();
            // Set before the cells are read, so a row with its own "filed_under" or "category"
            // value overrides the category's code.
            item->Number(kFiledUnder) = code;
            item->Number(kCategory) = code;
            for (std::size_t i = 0; i < header.size(); ++i) {
                // Defaults were unescaped when they were stored and must not be unescaped again.
                // An empty cell means the default, so a row cannot blank out a column that has
                // one.
                std::string value = cells[i].empty() ? defaults[i] : UnescapeCell(cells[i]);
                // The text columns are set even when empty; any other column would fail in
                // ParseInt or ParseFloat on an empty value.
                if (value.empty() && header[i] != "name" && header[i] != "money" &&
                    header[i] != "kind" && header[i] != "type" && header[i] != "group" &&
                    header[i] != "description")
                    continue; // a number without a value stays as it is
                Columns().at(header[i])(*item, value);
            }
            if (item->GetName().IsEmpty())
                throw std::invalid_argument("a record without a name");
            source.records.push_back(std::move(item));
        } catch (const std::invalid_argument& error) {
            // Unescaping, number parsing and the name check know nothing of their place in the
            // file, so it is added here for all of them.
            throw Error(where, lineNumber, error.what());
        }
    }
    // Reached by an empty text or one of remarks only; the line given is the last one read, or 0.
    if (header.empty())
        throw Error(where, lineNumber, "no header line");
    return source;
}

// The category's name is also the file's name, with ".tsv" added; the code only goes into the
// records.
CatalogueSource ReadCatalogueFile(const std::filesystem::path& folder, const CString& category,
                                  int code) {
    std::filesystem::path path = folder / (category.str() + ".tsv");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return ReadCatalogueText(text.str(), category, code, path.string());
}

// Reads nothing yet; a category's file is opened when Copy first asks for it.
CatalogueItems::CatalogueItems(const CString& source)
    : m_folder(vyx::NativePath(source) / "catalogue") {}

// Returns a new item that the caller owns. Names are compared without regard to case or to blanks
// at the ends, and the first match in file order wins; a name not found throws and never gives
// null.
CID* CatalogueItems::Copy(const char* category, int code, const char* name) {
    CatalogueSource& source = Category(category, code);
    CString wanted = name;
    wanted.Trim();
    for (const auto& item : source.records) {
        CString found = item->GetName();
        found.Trim();
        if (found.CompareNoCase(wanted.c_str()) == 0) {
            auto* copy = new CID;
            *copy = *item;
            return copy;
        }
    }
    throw std::runtime_error(std::string("the catalogue has no ") + name + " in " + category);
}

// Categories are kept by name alone, so the code counts only at the first request for a name, and
// callers must pair each name with one code. If reading throws, nothing is stored and the next
// request tries again.
CatalogueSource& CatalogueItems::Category(const char* category, int code) {
    auto found = m_sources.find(category);
    if (found == m_sources.end())
        found = m_sources.emplace(category, ReadCatalogueFile(m_folder, category, code)).first;
    return found->second;
}

} // namespace datagen
