#pragma once
// How many times the folder look-up has read a folder's names
// (platform/core/folder_entries.h), for tests and benchmarks: counted from
// the first call on, so take a count before and after.

#include <cstdint>

namespace vyx {
std::uint64_t FolderReadsForLookup();
} // namespace vyx
