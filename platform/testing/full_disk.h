#pragma once
// A disk that takes no more bytes while the object lives: every write into a
// file fails as on a full disk (files can still be made empty, as there).

#include "platform/core/file.h"

#include <memory>

class FullDisk {
public:
    FullDisk() : m_before(vyx::SetDiskSpace(std::make_shared<Full>())) {}
    ~FullDisk() { vyx::SetDiskSpace(m_before); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    struct Full : vyx::IDiskSpace {
        bool TakesMoreFor(const CString&) const override { return false; }
    };
    std::shared_ptr<vyx::IDiskSpace> m_before;
};
