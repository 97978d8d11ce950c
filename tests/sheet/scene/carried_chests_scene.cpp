// carried_chests_scene: writes the character file of a character who carries
// many items in many chests, for a person to print and look at:
//
//   carried_chests_scene OUT.chr [CHESTS ITEMS]       (15 chests, 300 items)
//   sheetprint OUT.chr --pdf OUT.pdf --cd build/sample/CD

#include "tests/sheet/carried_chests.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: carried_chests_scene OUT.chr [CHESTS ITEMS]\n");
        return 2;
    }
    const int chests = argc == 4 ? std::atoi(argv[2]) : 15;
    const int items = argc == 4 ? std::atoi(argv[3]) : 300;
    if (chests < 1 || items < 0) {
        std::fprintf(stderr, "CHESTS must be 1 or more, ITEMS 0 or more\n");
        return 2;
    }
    CVYXP1Doc document;
    FillChests(document, chests, items);
    return document.OnSaveDocument(argv[1]) ? 0 : 1;
}
