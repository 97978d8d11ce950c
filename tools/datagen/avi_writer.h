#pragma once
// Writing a Motion-JPEG AVI file with one stream of pictures and one of
// 16-bit PCM sound: the RIFF "AVI " form with its header list, the two
// stream headers, the interleaved "movi" list (a picture, then the sound of
// its time) and the index ("idx1"), as the system's video players read it.

#include "platform/core/cstring.h"
#include "platform/core/types.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace datagen {

class AviWriter {
public:
    AviWriter(int width, int height, int framesPerSecond, int sampleRate);

    // One picture as a JPEG file's bytes, with the sound that plays during it.
    void AddFrame(const QByteArray& jpeg, const std::vector<std::int16_t>& samples);
    int FrameCount() const { return m_frames; }
    // Writes the file; throws on failure.
    void Write(const CString& path) const;

private:
    struct IndexEntry {
        char id[4];
        DWORD flags;
        DWORD offset; // from the "movi" tag
        DWORD size;
    };
    void AddChunk(const char id[4], const BYTE* data, std::size_t size, DWORD flags);

    int m_width;
    int m_height;
    int m_fps;
    int m_sampleRate;
    int m_frames = 0;
    std::size_t m_samples = 0;
    std::size_t m_largestChunk = 0;
    std::vector<BYTE> m_movi; // the chunks of the "movi" list
    std::vector<IndexEntry> m_index;
};

} // namespace datagen
