#pragma once
// A name the program picks for an addition of its own (a character whose
// typed name is taken, an imported one, a copy) is picked from the index as
// it stands under the store's lock, in one piece with the addition: a name
// another program listed meanwhile counts too, and no question or box comes
// in between.

#include "platform/core/cstring.h"
#include "records/name_taken.h"

#include <functional>

class CDocument;
class CFileList;

namespace records {

// The names to try in turn: 0 is the one wanted, 1, 2, ... the ones after
// it. Each must differ from those before it.
using NameCandidates = std::function<CString(int attempt)>;

// `name` with a number after it: "Name (2)".
CString Numbered(const CString& name, int number);

// The first candidate `store` does not list (as FindByName compares). Free
// for an addition only while the store's lock is held (ChangeUnderLock);
// without it, a proposal the addition checks again.
CString FreeName(const CFileList& store, const NameCandidates& candidates);

// What an addition under a free name did.
struct AddedUnderFreeName {
    CString name; // the name listed
    CString path; // its data file; empty when nothing was added (reported)
};

// Adds `record` under the first free candidate, picked and listed under the
// store's lock.
AddedUnderFreeName AddUnderFreeName(CDocument& record, CFileList& store,
                                    const NameCandidates& candidates);

} // namespace records
