#pragma once
// The index file of a data store: a count and the display names as archive
// strings, then a count and the data-file names, one data file per name.
// Every program that reads a store's index reads it here, so that all of
// them take and refuse the same files.

#include "platform/core/types.h"
#include "records/name_list.h"

#include <string_view>
#include <vector>

class CArchive;
class CDocument;

namespace records {

// TRUE for a name the store gives a data file, and has given in every
// version: eight decimal digits, then ".dat" in any letter case (a rebuild
// on a disk of upper-case names lists them as they stand there).
bool IsStoreDataFileName(std::string_view name);

// Reads both lists whole and only then replaces `displayNames` and
// `fileNames`. Throws CArchiveException, leaving both as they were, when
// the file is damaged: lists of different lengths (names would stand beside
// other entries' files), a data-file name the store never makes, one data
// file named by two entries (in any letter case), a count
// the bytes cannot hold, or bytes after the lists. Saving what was read
// gives the same bytes when they hold every count and length in its
// shortest form, as every save writes them; a save of any file read loads
// again.
void ReadStoreIndex(CArchive& ar, NameList& displayNames, NameList& fileNames);
// The same, from the file at `path` read through a small buffer: an index
// of thousands of entries is held whole in memory beside its lists only
// when `read` asks for its bytes.
// A file that cannot be opened or read is reported through `document` as
// its own opening would report it, after a line that names the file; FALSE
// then, the lists as they were. `read`, when given, takes a copy of the
// bytes read, for a caller that judges the file by them later.
BOOL ReadStoreIndexFile(CDocument& document, const char* path, NameList& displayNames,
                        NameList& fileNames, std::vector<BYTE>* read = nullptr);
// Writes both lists, without the entry at `leftOut` when it is one of them.
void WriteStoreIndex(CArchive& ar, const NameList& displayNames, const NameList& fileNames,
                     int leftOut = -1);

} // namespace records
