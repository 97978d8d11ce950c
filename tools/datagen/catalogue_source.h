#pragma once
// The item catalogue's sources: one tab-separated file per category in
// data/catalogue, with columns named by what they mean (see the README
// there). This reads one such file into catalogue records.

#include "platform/core/cstring.h"
#include "records/catalogue_item.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace datagen {

struct CatalogueSource {
    CString category; // the category's display name
    int code = 0;     // the category's code
    std::vector<std::unique_ptr<CID>> records;
};

// A cell with its escapes undone: "\s" a blank, "\t" a tab, "\\" a
// backslash. Throws std::runtime_error on any other escape.
std::string UnescapeCell(const std::string& cell);

// Reads the text of one category file. `where` names the file in messages.
// Throws std::runtime_error ("where:line: what") on anything malformed: an
// unknown or repeated column, a row with more cells than the header, a cell
// that is not a number where one is wanted, a record without a name.
CatalogueSource ReadCatalogueText(const std::string& text, const CString& category, int code,
                                  const std::string& where);

// Reads data/catalogue/<category name>.tsv.
CatalogueSource ReadCatalogueFile(const std::filesystem::path& folder, const CString& category,
                                  int code);

} // namespace datagen
