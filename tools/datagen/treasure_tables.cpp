// Compiles data/treasure/sub_tables.tsv into the CD folder's "\NewTable\"
// store of magic-item sub-tables: one table file per table, each row's text
// a catalogue record of the table's category and its experience value that
// record's, and an entry "Armor" whose table the program fills with its own
// armour kinds (the file holds the same kinds).

#include "platform/core/no_dangling.h"
#include "platform/core/paths.h"
#include "records/item_catalogue.h"
#include "tools/datagen/catalogue_source.h"
#include "tools/datagen/generator.h"
#include "treasure/engine/built_in_texts.h"
#include "treasure/engine/new_table.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace datagen {

namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One sub-table while it is being read. Rows count from 1, so index 0 of filled stays false;
// filled records which rows the source has given, for the checks on duplicates and gaps. The
// unique_ptr makes a Table movable but not copyable.
struct Table {
    std::string name;
    std::unique_ptr<CNewTable> rows = std::make_unique<CNewTable>();
    std::vector<bool> filled = std::vector<bool>(CNewTable::kRows, false);
};

// The experience values of a category's records by name, kept for the run.
VYX_NO_DANGLING const std::map<std::string, int>& CategoryXP(const std::filesystem::path& catalogue,
                                                             const std::string& category) {
    // The key is the category alone, so the catalogue folder of the call that first loads a
    // category decides its records for the run. References handed out stay valid while further
    // categories are added, because std::map does not move its elements.
    static std::map<std::string, std::map<std::string, int>> cache;
    auto found = cache.find(category);
    if (found != cache.end())
        return found->second;
    const int code = CIDRay::CategoryCode(category.c_str());
    if (code < 0)
        throw std::runtime_error("no catalogue category " + category);
    std::map<std::string, int>& xp = cache[category];
    // emplace keeps the first record when two share a name.
    for (const auto& record : ReadCatalogueFile(catalogue, category.c_str(), code).records)
        xp.emplace(record->GetName().str(), record->m_nXPValue);
    return xp;
}

std::vector<Table> ReadSubTables(const Folders& folders) {
    const std::filesystem::path source = vyx::NativePath(folders.source);
    const std::filesystem::path path = source / "treasure" / "sub_tables.tsv";
    std::vector<Table> tables;
    ForEachTextRow(ReadText(path), path.string(), 4,
                   [&](const TextRow& cells, const TextRowFailure& fail) {
                       int first = 0;
                       int last = 0;
                       // "3-5" converts both numbers; "7" converts one and becomes the range 7 to
                       // 7. Text without a leading number leaves first at 0, which the range check
                       // below refuses.
                       if (std::sscanf(cells[1].c_str(), "%d-%d", &first, &last) == 1)
                           last = first;
                       if (first < 1 || last < first || last >= CNewTable::kRows)
                           fail("rows must be 1 to 20: " + cells[1]);
                       // The category is the table's name up to its first space, so several tables
                       // can draw on one category; a name without a space is used whole.
                       const auto& xp =
                           CategoryXP(source / "catalogue", cells[0].substr(0, cells[0].find(' ')));
                       auto record = xp.find(cells[2]);
                       // The code after this relies on fail not returning, since record would be
                       // the end iterator when its value is read below.
                       if (record == xp.end())
                           fail("no catalogue record " + cells[2] + " in " + cells[0]);
                       // Only the latest table is compared, so a table's lines must stand
                       // together. A name that comes back later starts a second table, which needs
                       // a full set of rows of its own.
                       if (tables.empty() || tables.back().name != cells[0])
                           tables.push_back(Table{cells[0]});
                       Table& table = tables.back();
                       for (int row = first; row <= last; ++row) {
                           // Overlapping ranges are caught row by row: 1-5 followed by 5-8 fails
                           // at row 5.
                           if (table.filled[static_cast<std::size_t>(row)])
                               fail("row " + std::to_string(row) + " given twice");
                           table.filled[static_cast<std::size_t>(row)] = true;
                           table.rows->m_rows.SetAt(row, cells[2].c_str());
                           table.rows->m_xp[static_cast<std::size_t>(row)] = record->second;
                           table.rows->m_value[static_cast<std::size_t>(row)] = std::stoi(cells[3]);
                       }
                   });
    // Gaps can only be judged once the whole source is read, as a table's ranges may come in any
    // order.
    for (const Table& table : tables)
        for (int row = 1; row < CNewTable::kRows; ++row)
            if (!table.filled[static_cast<std::size_t>(row)])
                throw std::runtime_error(path.string() + ": " + table.name + " has no row " +
                                         std::to_string(row));
    return tables;
}

void BuildSubTables(const Folders& folders) {
    std::vector<Table> tables = ReadSubTables(folders);
    Table armor{"Armor"};
    const CTreasureTexts kinds = ParseTreasureTexts(
        "", ReadText(vyx::NativePath(folders.source) / "treasure" / "texts.tsv"), "");
    // Kinds start at row 1, so kind i lands in row i + 1, and kinds beyond row kRows - 1 are left
    // out. Only the texts are set here.
    for (std::size_t i = 0; i < kinds.armorKinds.size() && i + 1 < CNewTable::kRows; ++i)
        armor.rows->m_rows.SetAt(static_cast<int>(i + 1), kinds.armorKinds[i]);
    // Added after the source's tables, so Armor takes the last file number and leaves theirs in
    // source order.
    tables.push_back(std::move(armor));

    const CString folder = vyx::ProgramPath(vyx::NativePath(folders.cd) / "NewTable");
    MakeFolders(folder);
    CStringArray names;
    CStringArray files;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        char file[16];
        // Numbers start at 1, so the first table becomes "00000001.dat": twelve characters and the
        // terminator, which fit the 16-byte buffer.
        std::snprintf(file, sizeof file, "%08d.dat", static_cast<int>(i + 1));
        WriteArchive(folder + "/" + file, [&](CArchive& ar) { tables[i].rows->Serialize(ar); });
        // names and files grow in step, the same position in both meaning the same table; the
        // index needs that pairing and is written after the table files.
        names.Add(tables[i].name.c_str());
        files.Add(file);
    }
    WriteStoreIndex(folder + "/index.ntb", names, files);
}

const RegisterGenerator registerSubTables("magic-item sub-tables", BuildSubTables);

} // namespace

} // namespace datagen
