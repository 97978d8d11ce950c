#pragma once
// The item catalogue's sources: one tab-separated file per category in
// data/catalogue, with columns named by what they mean (see the README
// there). This reads one such file into catalogue records.

#include "platform/core/cstring.h"
#include "records/catalogue_item.h"

#include <filesystem>
#include <map>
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

// The catalogue's sources by category, each read once when first asked for.
class CatalogueItems {
public:
    explicit CatalogueItems(const CString& source);

    // A copy of the item of that name (trimmed, without regard to case).
    // Throws std::runtime_error when the category has no such item.
    CID* Copy(const char* category, int code, const char* name);
    CatalogueSource& Category(const char* category, int code);

private:
    std::filesystem::path m_folder;
    std::map<std::string, CatalogueSource> m_sources;
};

} // namespace datagen
