#pragma once
// A data store read by another program: the display names of a store
// folder, from its index file when there is one, else from the first text
// of each of its data files. Nothing is ever written (the store belongs to
// the program that keeps it).

#include "platform/core/collections.h"

namespace vyx {
// `folder` ends with a backslash; `indexName` is the index file's name.
CStringArray ReadStoreNames(const CString& folder, const CString& indexName);
} // namespace vyx
