#pragma once
// The index file of a data store: a count and the display names as archive
// strings, then a count and the data-file names, one data file per name.
// Every program that reads a store's index reads it here, so that all of
// them take and refuse the same files.

#include "platform/core/collections.h"

class CArchive;

namespace records {

// Reads both lists whole and only then replaces `displayNames` and
// `fileNames`. Throws CArchiveException, leaving both as they were, when
// the file is damaged: lists of different lengths (names would stand beside
// other entries' files), a count the bytes cannot hold, or bytes after the
// lists. Saving what was read gives the same bytes.
void ReadStoreIndex(CArchive& ar, CStringArray& displayNames, CStringArray& fileNames);
void WriteStoreIndex(CArchive& ar, const CStringArray& displayNames, const CStringArray& fileNames);

} // namespace records
