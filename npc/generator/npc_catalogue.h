#pragma once
// Where the generator finds the catalogue records of the spells it
// memorises: by category and name, trimmed and without regard to case. The
// program reads the item catalogue (CIDRay); tests hand in their own records.

#include "records/catalogue_item.h"

#include <memory>

namespace npc {

class INPCCatalogue {
public:
    virtual ~INPCCatalogue() = default;
    // Loads a category (without the user's items) for the finds that follow.
    virtual void LoadCategory(int category) = 0;
    // The loaded record of that name, nullptr when there is none. The catalogue keeps it.
    virtual const CID* FindByName(const CString& name) = 0;
};

// The item catalogue of the program's folders.
std::unique_ptr<INPCCatalogue> MakeItemCatalogue();

} // namespace npc
