#pragma once
// The record the stress programs keep in the character library: the name
// it is listed under, the identity of the record (made once, when it is
// first added, and kept by every save and rename) and a stamp that no other
// save of any record shares, so that the check can tell which save of which
// record a file holds.

#include "platform/core/document.h"

#include <functional>

namespace stress {

class StressRecord : public CDocument {
public:
    void Serialize(CArchive& ar) override;
    CString m_name;
    CString m_id;
    CString m_stamp;
    // Called between writing the name and the rest, to stop the program
    // there (a save cut in the middle of its file).
    std::function<void()> m_midWrite;
};

} // namespace stress
