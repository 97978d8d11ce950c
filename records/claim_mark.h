#pragma once
// Where the next data-file name of a store's folder may be claimed from: the
// second after the last one whose name an addition to the folder claimed,
// kept in the folder's lock file and read and written under its lock. A
// name freed by a delete may still belong to a record another program holds
// open: were it claimed again, that program's save would find an entry of
// the record's name on its file and write over a record it never opened.
// Claims go on from the mark instead, so a name comes round again only
// after the hundred million seconds its digits can tell apart.

#include "platform/core/cstring.h"
#include "platform/core/exceptions.h"

#include <optional>

namespace records {

// The second the lock file at `lockPath` holds; 0 when it holds none (a
// store of an earlier version, a damaged mark).
long long ReadClaimMark(const CString& lockPath);

// Keeps `seconds` as the folder's mark. The cause when it could not be
// written; nothing when written, or when the lock file is another user's
// that this one may only read (the mark is then that user's to keep).
std::optional<CFileException::Cause> WriteClaimMark(const CString& lockPath, long long seconds);

} // namespace records
