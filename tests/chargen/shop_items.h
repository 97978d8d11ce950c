#pragma once
// Catalogue records made by hand for the shop model's tests.

#include "records/catalogue_item.h"

#include <memory>
#include <string>

inline std::unique_ptr<CID> Item(int id, const char* name, int cost, const char* money,
                                 float weight) {
    auto item = std::make_unique<CID>();
    item->m_nID = id;
    item->SetName(name);
    item->m_nCost = cost;
    item->SetMoneyType(money);
    item->m_fWeight = weight;
    return item;
}

inline std::string S(const CString& text) {
    return std::string(text);
}
