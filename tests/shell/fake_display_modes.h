/*
 * Stands in for the system's display settings, so a test can follow mode switches without touching
 * the real screen. InstalledDisplayModes swaps the fake in through vyx::SetDisplayModes and puts
 * the earlier service back when it goes out of scope. ChangeMode sorts its calls into resets, test
 * switches and real switches, and leaves each kind in its own public record for the test to read.
 */
#pragma once
// A display-mode service that lists the modes a test gives it, lets the
// modes the test names pass a test switch, and records every switch.

#include "platform/ui/display_modes.h"

#include <memory>
#include <set>
#include <utility>
#include <vector>

class FakeDisplayModes : public vyx::IDisplayModeService {
public:
    struct Mode {
        DWORD width;
        DWORD height;
        DWORD bitsPerPixel;
        bool passesTest;
    };

    explicit FakeDisplayModes(std::vector<Mode> modes) : modes(std::move(modes)) {}

    bool EnumMode(DWORD index, DEVMODE& mode) override {
        // A false return past the last index is what ends a caller's enumeration, as with the
        // system call.
        if (index >= modes.size())
            return false;
        mode.dmPelsWidth = modes[index].width;
        mode.dmPelsHeight = modes[index].height;
        mode.dmBitsPerPel = modes[index].bitsPerPixel;
        mode.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT | DM_BITSPERPEL;
        return true;
    }

    LONG ChangeMode(const DEVMODE* mode, DWORD flags) override {
        if (!mode) {
            ++resets;
            return DISP_CHANGE_SUCCESSFUL;
        }
        if (flags & CDS_TEST) {
            tested.push_back(mode->dmPelsWidth);
            // The first mode of equal width and depth decides; height is not compared, so with
            // 800x600 and 800x500 at the same depth the earlier entry answers for both.
            for (const Mode& m : modes) {
                if (m.width == mode->dmPelsWidth && m.bitsPerPixel == mode->dmBitsPerPel)
                    return m.passesTest ? DISP_CHANGE_SUCCESSFUL : DISP_CHANGE_FAILED;
            }
            return DISP_CHANGE_FAILED;
        }
        switchedTo.push_back({mode->dmPelsWidth, mode->dmBitsPerPel});
        switchFlags.push_back(flags);
        return DISP_CHANGE_SUCCESSFUL;
    }

    std::vector<Mode> modes;
    std::vector<DWORD> tested;
    std::vector<std::pair<DWORD, DWORD>> switchedTo;
    std::vector<DWORD> switchFlags;
    int resets = 0;
};

// Installs a fake for the life of a test.
class InstalledDisplayModes {
public:
    explicit InstalledDisplayModes(std::vector<FakeDisplayModes::Mode> modes)
        : fake(std::make_shared<FakeDisplayModes>(std::move(modes))),
          m_previous(vyx::SetDisplayModes(fake)) {}
    ~InstalledDisplayModes() { vyx::SetDisplayModes(m_previous); }
    InstalledDisplayModes(const InstalledDisplayModes&) = delete;
    InstalledDisplayModes& operator=(const InstalledDisplayModes&) = delete;

    std::shared_ptr<FakeDisplayModes> fake;

private:
    // Declared after fake because members are initialised in this order, and SetDisplayModes needs
    // the finished fake.
    std::shared_ptr<vyx::IDisplayModeService> m_previous;
};
