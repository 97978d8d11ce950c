#pragma once
// The catalogue the build ships, loaded once from the CD folder that the
// build writes (a copy of its "\Cid\" store in the test's own folders), and
// the name lists of data/names.

#include "records/catalogue_item.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct ShippedCatalogue {
    // Records of each category code, in file order.
    std::map<int, std::vector<std::unique_ptr<CID>>> items;
    // Display names of the catalogue store's index, in order.
    std::vector<CString> storeNames;

    const std::vector<std::unique_ptr<CID>>& Category(int code) const;
    // CIDRay::FindByName over one category: trimmed, without regard to case.
    const CID* Find(int code, const CString& name) const;
    // The same over several categories, the first that has it.
    const CID* Find(std::initializer_list<int> codes, const CString& name) const;
    // Exact comparison with the trimmed catalogue name.
    const CID* FindExact(int code, const CString& name) const;
};

// Loads the shipped catalogue once; the test must run inside FoldersTest
// folders the first time.
const ShippedCatalogue& Shipped();

// The folder the build writes the sample CD into.
std::string SampleCdFolder();
std::string SampleInstallFolder();

// A tab-separated name list of data/names: the rows below the header, as
// maps from column name to cell.
std::vector<std::map<std::string, std::string>> ReadNameList(const std::string& file);

CString Folded(const CString& text);
