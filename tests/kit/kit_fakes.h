#pragma once
// Test doubles for the narration kit: a host window that records what the
// player asks of it, frame sets built in memory, and small 8-bit pictures.

#include "kit/narration_player.h"

#include <string>
#include <vector>

// A packed bottom-up 8-bit DIB with a 40-byte header and 256 colours.
inline std::vector<BYTE> MakeIndexedDib(int width, int height, BYTE fill) {
    int stride = (width + 3) & ~3;
    std::vector<BYTE> dib(40 + 256 * 4 + static_cast<std::size_t>(stride) * height, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            dib[at + i] = static_cast<BYTE>(v >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<std::uint32_t>(width));
    put32(8, static_cast<std::uint32_t>(height));
    dib[12] = 1;
    dib[14] = 8;
    for (std::size_t i = 40 + 1024; i < dib.size(); ++i)
        dib[i] = fill;
    return dib;
}

// Pixel (x, y) of such a DIB, y counted from the bottom row.
inline BYTE& PixelAt(std::vector<BYTE>& dib, int width, int x, int y) {
    int stride = (width + 3) & ~3;
    return dib[40 + 1024 + static_cast<std::size_t>(y) * stride + x];
}

class FakeFrames : public INarratorFrameSets {
public:
    FakeFrames() : m_sets(kNarratorSetCount) {}
    int FrameCount(int set) const override { return static_cast<int>(m_sets[set].size()); }
    DibBlock Frame(int set, int index) const override {
        if (index < 0 || index >= FrameCount(set))
            return {};
        const auto& f = m_sets[set][index];
        return {f.data(), f.size()};
    }
    // Gives a set `count` frames; frame i is a 4 by 2 picture filled with i + 1
    // on a transparent first pixel 0.
    void Give(int set, int count) {
        m_sets[set].clear();
        for (int i = 0; i < count; ++i) {
            auto dib = MakeIndexedDib(4, 2, static_cast<BYTE>(i + 1));
            PixelAt(dib, 4, 0, 0) = 0;
            m_sets[set].push_back(dib);
        }
    }
    // The number written into frame `index` of `set` (its fill value).
    static int Number(const DibBlock& frame) { return frame ? frame.data[40 + 1024 + 1] : -1; }

    std::vector<std::vector<std::vector<BYTE>>> m_sets;
};

class FakeHost : public INarrationHost {
public:
    void SetNarrationTimer() override { timerRunning = true, ++timersSet; }
    void KillNarrationTimer() override { timerRunning = false; }
    void InvalidateNarration(const CRect* rect) override {
        invalidated.push_back(rect ? *rect : CRect(-1, -1, -1, -1));
    }
    bool PlayNarrationSound(const CString& path) override {
        ++attempts;
        if (failSounds)
            return false;
        played.push_back(path.str());
        return true;
    }
    void SilenceNarration() override { ++silenced; }
    BYTE* NarrationBackground(std::size_t& size) override {
        size = background.size();
        return background.empty() ? nullptr : background.data();
    }

    bool timerRunning = false;
    int timersSet = 0;
    std::vector<CRect> invalidated;
    bool failSounds = false;
    int attempts = 0;
    std::vector<std::string> played;
    int silenced = 0;
    std::vector<BYTE> background;
};
