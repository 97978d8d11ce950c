// A program of its own that adds custom items through the custom item
// editor's lists, for the tests that run several programs on one installed
// folder at once. It starts adding only when its standard input closes, so
// that programs started one after the other begin together.
//
// Usage: custom_item_adder PREFIX COUNT
// Adds "PREFIX 0" .. "PREFIX COUNT-1" as nonmagical items, the even ones
// to Armor and the odd ones to Equipment, every fourth a container with its
// record in Contain; each addition reads its list afresh and saves it.
// Exit status: the number of saves that failed (254 at most).

#include "records/catalogue_item.h"
#include "treasure/engine/custom_item_list.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace {

CID* Custom(const CString& name, int container) {
    auto* item = new CID;
    item->SetName(name);
    item->m_nID = -1;
    item->m_nContainer = container;
    return item;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 255;
    const int count = std::atoi(argv[2]);
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }

    int failed = 0;
    for (int i = 0; i < count; ++i) {
        CString name;
        name.Format("%s %d", argv[1], i);
        const int container = i % 4 == 0 ? 1 : 0;
        CCustomItemList list;
        list.LoadContainers();
        list.LoadItems(i % 2 == 0 ? 880 : 887, 0);
        list.AddNew(Custom(name, container), Custom(name, container));
        if (!list.Save())
            ++failed;
    }
    return std::min(failed, 254);
}
