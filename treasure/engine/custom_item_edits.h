#pragma once
// What one editor did to a list of custom items since it read them. The
// custom records of the list are remembered one by one as they stood, so a
// save can apply only this editor's additions, changes and removals to the
// file as it is now, which another program may have changed meanwhile.
//
// A record of the file is the remembered one when its bytes are the same;
// failing that, the first one of the same trimmed name. A changed record
// whose file record has gone is added again; an unchanged one stays gone.

#include "platform/core/collections.h"
#include "records/catalogue_item.h"

#include <memory>
#include <vector>

class CCustomItemEdits {
public:
    // Remembers the custom records (ID -1) of `list` as they stand now.
    void Remember(const CObArray& list);
    // TRUE when the custom records of `list` are not those remembered.
    bool Changed(const CObArray& list) const;
    // Applies to `records` (CIDs the caller owns) what `list` changed since
    // it was remembered.
    void ApplyTo(const CObArray& list, CObArray& records) const;
    // What a save of `list` that did not happen leaves unstored, naming the
    // items as the user knows them: those added or changed, then those
    // removed ("\"Zz Ring\" could not be saved.").
    CString Unstored(const CObArray& list) const;

private:
    struct Remembered {
        const CObject* record; // the list's own record, told apart by its address
        std::vector<BYTE> bytes;
        CString name;
    };
    std::vector<Remembered> m_remembered;
};
