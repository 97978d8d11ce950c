/*
 * Picks a name the store does not list and adds a record under it, both inside one ChangeUnderLock
 * call, so no other program can list that name between the search and the addition.
 */
#include "records/free_name.h"

#include "platform/core/document.h"
#include "records/data_store.h"
#include "records/record_store.h"

namespace records {

CString Numbered(const CString& name, int number) {
    CString numbered;
    numbered.Format("%s (%d)", name.c_str(), number);
    return numbered;
}

CString FreeName(const CFileList& store, const NameCandidates& candidates) {
    CString name = candidates(0);
    // The loop has no limit, so candidates that kept giving listed names would never let it end.
    for (int attempt = 1; store.NameExists(name); ++attempt)
        name = candidates(attempt);
    return name;
}

AddedUnderFreeName AddUnderFreeName(CDocument& record, CFileList& store,
                                    const NameCandidates& candidates) {
    AddedUnderFreeName added;
    const ChangeOutcome outcome = store.ChangeUnderLock([&]() -> BOOL {
        added.name = FreeName(store, candidates);
        added.path = AddRecord(record, added.name, store);
        return added.path.IsEmpty() ? FALSE : TRUE;
    });
    outcome.Tell(CDocument::kFailedToSave);
    return added;
}

} // namespace records
