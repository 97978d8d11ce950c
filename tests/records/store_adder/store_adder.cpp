// A program of its own that adds entries to the character library's store,
// for the tests that run several programs on one store at once. It starts
// adding only when its standard input closes, so that programs started one
// after the other begin together.
//
// Usage: store_adder PREFIX COUNT
// Adds "PREFIX 0" .. "PREFIX COUNT-1", each record beginning with its name.
// Exit status: the number of additions that failed (254 at most).

#include "platform/core/archive.h"
#include "platform/core/file.h"
#include "records/data_store.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 3)
        return 255;
    const int count = std::atoi(argv[2]);
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }

    CFileList store(CFileList::kCharacters);
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        CString name;
        name.Format("%s %d", argv[1], i);
        const CString path = store.AddEntry(name, [&name](const CString& dataPath) {
            CFile file(dataPath, CFile::modeCreate | CFile::modeWrite);
            CArchive ar(&file, CArchive::store);
            ar << name;
            ar.Close();
            return TRUE;
        });
        if (path.IsEmpty())
            ++failed;
    }
    return std::min(failed, 254);
}
