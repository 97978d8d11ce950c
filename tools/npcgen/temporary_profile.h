#pragma once
// The tool's own profile, in a new temporary folder that is removed again
// however the tool ends its run: on its return, and when it is stopped with
// Ctrl+C (SIGINT) or SIGTERM.

#include <filesystem>

class TemporaryProfile {
public:
    TemporaryProfile() = default;
    TemporaryProfile(const TemporaryProfile&) = delete;
    TemporaryProfile& operator=(const TemporaryProfile&) = delete;
    ~TemporaryProfile();

    // Makes the folder and points the profile to it. Called before the tool
    // starts any thread: the two signals are then taken by a thread of
    // their own, which every later thread leaves them to.
    bool Create();
};
