#pragma once
// Custom items written into the custom item store of a test's own folders.

#include "records/item_catalogue.h"
#include "records/object_list.h"

#include <gtest/gtest.h>

#include <initializer_list>

// Writes the custom file of a category with `records`, which are deleted after.
inline void WriteCustomItems(int code, std::initializer_list<CID*> records) {
    CObArray list;
    for (CID* record : records)
        list.Add(record);
    CIDRay catalogue;
    EXPECT_TRUE(catalogue.AddCustomItem(code, list));
    DeleteObjects(list);
}
