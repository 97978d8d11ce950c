/*
 * Gives the tests the catalogue's records, the lookups on them and a reader for tab-separated name
 * lists. Shipped loads each category through a CIDRay on its first call and keeps copies, which
 * Category hands to the lookups. These return pointers into that catalogue, which still owns the
 * records, or null when nothing matches.
 */
#include "shipped_catalogue.h"
#include "platform/testing/test_folders.h"

#include "records/item_catalogue.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

CString Folded(const CString& text) {
    CString copy = Trimmed(text);
    copy.MakeLower();
    return copy;
}

std::string SampleCdFolder() {
    return std::string(vyx::testing::BuildFolder()) + "/sample/CD";
}

std::string SampleInstallFolder() {
    return std::string(vyx::testing::BuildFolder()) + "/sample/Install";
}

const std::vector<std::unique_ptr<CID>>& ShippedCatalogue::Category(int code) const {
    // One shared empty list lets an unknown code return a valid reference too, so callers can loop
    // over the result without a check.
    static const std::vector<std::unique_ptr<CID>> none;
    auto it = items.find(code);
    return it == items.end() ? none : it->second;
}

const CID* ShippedCatalogue::Find(int code, const CString& name) const {
    const CString wanted = Folded(name);
    for (const auto& item : Category(code)) {
        if (Folded(item->GetName()) == wanted)
            return item.get();
    }
    return nullptr;
}

const CID* ShippedCatalogue::Find(std::initializer_list<int> codes, const CString& name) const {
    for (int code : codes) {
        if (const CID* item = Find(code, name))
            return item;
    }
    return nullptr;
}

const CID* ShippedCatalogue::FindExact(int code, const CString& name) const {
    for (const auto& item : Category(code)) {
        // Only the catalogue's name is trimmed; `name` is compared as given.
        if (Trimmed(item->GetName()) == name)
            return item.get();
    }
    return nullptr;
}

const ShippedCatalogue& Shipped() {
    static const ShippedCatalogue shipped = [] {
        ShippedCatalogue catalogue;
        CIDRay ray;
        for (const CString& name : ray.GetCatalogueStore()->GetNames())
            catalogue.storeNames.push_back(name);
        for (const CIDCategory& category : kCIDCategories) {
            ray.LoadCategory(category.code, FALSE);
            auto& list = catalogue.items[category.code];
            for (CObject* object : ray.m_items) {
                // `ray` ends with this lambda, so the catalogue needs records of its own. The cast
                // is unchecked and relies on `m_items` holding CID objects.
                auto copy = std::make_unique<CID>();
                *copy = *static_cast<CID*>(object);
                list.push_back(std::move(copy));
            }
        }
        return catalogue;
    }();
    return shipped;
}

std::vector<std::map<std::string, std::string>> ReadNameList(const std::string& file) {
    std::ifstream in(vyx::testing::SourceDataFolder() + "/names/" + file);
    if (!in)
        throw std::runtime_error("cannot read " + file);
    std::vector<std::map<std::string, std::string>> rows;
    std::vector<std::string> header;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells;
        std::stringstream split(line);
        std::string cell;
        while (std::getline(split, cell, '\t'))
            cells.push_back(cell);
        if (header.empty()) {
            header = cells;
            continue;
        }
        std::map<std::string, std::string> row;
        // Cells beyond the header are dropped and missing ones become empty: under the columns
        // name and category, a row "Map" gets an empty category. An empty last cell counts as
        // missing, since std::getline yields none for it.
        for (std::size_t i = 0; i < header.size(); ++i)
            row[header[i]] = i < cells.size() ? cells[i] : std::string();
        rows.push_back(std::move(row));
    }
    return rows;
}
