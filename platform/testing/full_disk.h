#pragma once
// A disk that takes no more bytes while the object lives: every write into a
// file fails as on a full disk (files can still be made empty, as there).

#include "platform/core/file.h"

class FullDisk {
public:
    FullDisk() {
        vyx::SetWriteFaultForTesting([](const CString&) { return true; });
    }
    ~FullDisk() { vyx::SetWriteFaultForTesting(nullptr); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};
