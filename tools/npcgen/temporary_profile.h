#pragma once
// The tool's own profile, in a new temporary folder that is removed again
// however the tool ends its run: on its return, and when a signal that
// would end it comes (a terminal's Ctrl+C or Ctrl+\, its closing, kill, a
// pipe read no more). The signal then ends it as it would have.

#include <filesystem>

class TemporaryProfile {
public:
    TemporaryProfile() = default;
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;
    // Removes the folder; then a signal that the tool's own writing raised
    // (a pipe read no more, a file grown past the system's limit) ends the
    // program as it would have.
    ~TemporaryProfile();

    // Makes the folder and points the profile to it. Called before the tool
    // starts any thread: the signals are then taken by a thread of their
    // own, which every later thread leaves them to. A write that would
    // raise one fails instead (EPIPE, EFBIG), and the tool ends its run.
    bool Create();
};
