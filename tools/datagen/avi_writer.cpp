/*
 * Builds a film of JPEG pictures and 16-bit mono sound as an AVI file, wholly in memory. AddFrame
 * appends each picture and its sound to one run of chunks and notes each chunk in an index, while
 * counts and the largest chunk size build up beside them. Write turns these totals into the
 * headers, which stand before the data in the file, so it comes after the last AddFrame. Nested
 * Open and Close calls frame the lists and chunks there.
 */
#include "tools/datagen/avi_writer.h"

#include "tools/datagen/generator.h"

#include <algorithm>
#include <cstring>

namespace datagen {

namespace {

constexpr DWORD AVIF_HASINDEX = 0x10;
constexpr DWORD AVIF_ISINTERLEAVED = 0x100;
constexpr DWORD AVIIF_KEYFRAME = 0x10;

void Put16(std::vector<BYTE>& out, unsigned v) {
    out.push_back(static_cast<BYTE>(v & 0xFF));
    out.push_back(static_cast<BYTE>((v >> 8) & 0xFF));
}
void Put32(std::vector<BYTE>& out, DWORD v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<BYTE>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<BYTE>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}
// Overwrites four bytes already in the buffer, so at + 4 must not pass its end.
void Patch32(std::vector<BYTE>& out, std::size_t at, DWORD v) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<BYTE>((v >> (8 * i)) & 0xFF);
}

// Starts a list or chunk; returns where its size goes.
std::size_t Open(std::vector<BYTE>& out, const char* tag, const char* form = nullptr) {
    PutTag(out, tag);
    // A position rather than a pointer, since the vector may move its bytes as it grows.
    const std::size_t sizeAt = out.size();
    Put32(out, 0);
    if (form)
        PutTag(out, form);
    return sizeAt;
}
// The size counts what follows the size field, including a list's form tag. With sizeAt 4 and
// three bytes of data, out holds 11 bytes: 3 is stored, then one pad byte makes 12. The pad is not
// in the chunk's own size but is in that of the enclosing list, so inner chunks must be closed
// first.
void Close(std::vector<BYTE>& out, std::size_t sizeAt) {
    Patch32(out, sizeAt, static_cast<DWORD>(out.size() - sizeAt - 4));
    if (out.size() & 1)
        out.push_back(0);
}

} // namespace

AviWriter::AviWriter(int width, int height, int framesPerSecond, int sampleRate)
    : m_width(width), m_height(height), m_fps(framesPerSecond), m_sampleRate(sampleRate) {}

void AviWriter::AddChunk(const char id[4], const BYTE* data, std::size_t size, DWORD flags) {
    IndexEntry entry{};
    std::memcpy(entry.id, id, 4);
    entry.flags = flags;
    // Taken before the chunk is appended. The first chunk gets 4; if it holds 5 bytes it takes 8 +
    // 5 + 1 = 14, so the next gets 18.
    entry.offset = static_cast<DWORD>(4 + m_movi.size()); // after the "movi" tag
    entry.size = static_cast<DWORD>(size);
    m_index.push_back(entry);
    PutTag(m_movi, id);
    Put32(m_movi, static_cast<DWORD>(size));
    m_movi.insert(m_movi.end(), data, data + size);
    if (size & 1)
        m_movi.push_back(0);
    m_largestChunk = std::max(m_largestChunk, size);
}

void AviWriter::AddFrame(const QByteArray& jpeg, const std::vector<std::int16_t>& samples) {
    AddChunk("00dc", reinterpret_cast<const BYTE*>(jpeg.constData()),
             static_cast<std::size_t>(jpeg.size()), AVIIF_KEYFRAME);
    // A frame without samples adds no sound chunk, yet still counts as a frame.
    if (!samples.empty()) {
        std::vector<BYTE> pcm;
        pcm.reserve(samples.size() * 2);
        // Negative samples keep their two's complement bits: -2 becomes 65534, stored as FE FF.
        for (std::int16_t s : samples)
            Put16(pcm, static_cast<unsigned>(static_cast<std::uint16_t>(s)));
        AddChunk("01wb", pcm.data(), pcm.size(), AVIIF_KEYFRAME);
        m_samples += samples.size();
    }
    ++m_frames;
}

void AviWriter::Write(const CString& path) const {
    const DWORD blockAlign = 2; // mono, 16 bits
    const DWORD byteRate = static_cast<DWORD>(m_sampleRate) * blockAlign;
    // The largest chunk's data plus its tag and size field.
    const DWORD buffer = static_cast<DWORD>(m_largestChunk + 8);

    std::vector<BYTE> out;
    const std::size_t riff = Open(out, "RIFF", "AVI ");

    const std::size_t hdrl = Open(out, "LIST", "hdrl");
    const std::size_t avih = Open(out, "avih");
    // Whole microseconds, cut off: 15 frames a second gives 66666. The frame rate must not be
    // zero.
    Put32(out, static_cast<DWORD>(1000000 / m_fps)); // microseconds a frame
    // A film without frames counts as one second, which keeps the division below from dividing by
    // zero.
    const double seconds = m_frames > 0 ? static_cast<double>(m_frames) / m_fps : 1.0;
    Put32(out, static_cast<DWORD>((m_movi.size() + 8) / seconds));
    Put32(out, 0);
    Put32(out, AVIF_HASINDEX | AVIF_ISINTERLEAVED);
    Put32(out, static_cast<DWORD>(m_frames));
    Put32(out, 0);
    Put32(out, 2); // streams
    Put32(out, buffer);
    Put32(out, static_cast<DWORD>(m_width));
    Put32(out, static_cast<DWORD>(m_height));
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    Close(out, avih);

    // The pictures.
    std::size_t strl = Open(out, "LIST", "strl");
    std::size_t strh = Open(out, "strh");
    PutTag(out, "vids");
    PutTag(out, "MJPG");
    Put32(out, 0); // flags
    Put16(out, 0); // priority
    Put16(out, 0); // language
    Put32(out, 0); // initial frames
    // Rate divided by scale gives frames a second, exact where the microseconds above are rounded.
    Put32(out, 1); // scale
    Put32(out, static_cast<DWORD>(m_fps));
    Put32(out, 0); // start
    Put32(out, static_cast<DWORD>(m_frames));
    Put32(out, buffer);
    Put32(out, 0xFFFFFFFF); // quality: the default
    Put32(out, 0);          // sample size: frames vary
    Put16(out, 0), Put16(out, 0), Put16(out, static_cast<unsigned>(m_width)),
        Put16(out, static_cast<unsigned>(m_height));
    Close(out, strh);
    std::size_t strf = Open(out, "strf");
    // The header's own length: the fields from here to the four zeros make 40 bytes.
    Put32(out, 40);
    Put32(out, static_cast<DWORD>(m_width));
    Put32(out, static_cast<DWORD>(m_height));
    Put16(out, 1);
    Put16(out, 24);
    PutTag(out, "MJPG");
    Put32(out, static_cast<DWORD>(m_width * m_height * 3));
    for (int i = 0; i < 4; ++i)
        Put32(out, 0);
    Close(out, strf);
    Close(out, strl);

    // The sound.
    strl = Open(out, "LIST", "strl");
    // Written even when no samples were added, with length 0, as the main header promises two
    // streams.
    strh = Open(out, "strh");
    PutTag(out, "auds");
    Put32(out, 0); // handler
    Put32(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    Put32(out, 0);
    Put32(out, blockAlign); // scale
    // At 22050 samples a second this is 44100, and 44100 / 2 gives 22050 blocks a second.
    Put32(out, byteRate);   // rate: scale/rate is the time of one block
    Put32(out, 0);
    Put32(out, static_cast<DWORD>(m_samples)); // length in blocks
    Put32(out, buffer);
    Put32(out, 0xFFFFFFFF);
    Put32(out, blockAlign);
    Put16(out, 0), Put16(out, 0), Put16(out, 0), Put16(out, 0);
    Close(out, strh);
    strf = Open(out, "strf");
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, static_cast<DWORD>(m_sampleRate));
    Put32(out, byteRate);
    Put16(out, blockAlign);
    Put16(out, 16);
    Put16(out, 0);
    Close(out, strf);
    Close(out, strl);
    Close(out, hdrl);

    const std::size_t movi = Open(out, "LIST", "movi");
    // Copied unchanged right behind the "movi" tag, which keeps the index offsets true.
    out.insert(out.end(), m_movi.begin(), m_movi.end());
    Close(out, movi);

    const std::size_t idx1 = Open(out, "idx1");
    for (const IndexEntry& entry : m_index) {
        out.insert(out.end(), entry.id, entry.id + 4);
        Put32(out, entry.flags);
        Put32(out, entry.offset);
        Put32(out, entry.size);
    }
    Close(out, idx1);
    // Closed last, so that its size covers the headers, the data and the index.
    Close(out, riff);
    WriteBytes(path, out);
}

} // namespace datagen
