/*
 * Stores names back to back in m_text, each a length prefix followed by its characters, and finds
 * them by byte offset. While all entries take the same number of bytes, an offset is index times
 * m_length and m_ends stays empty; the first entry of another size makes KeepEnds write out the
 * ends, which are used from then on. Whether m_ends is empty is therefore the mode switch that
 * adding, reading and removing all test. Both ways of adding pass through AddLength, which does
 * the bookkeeping and writes the prefix before the characters go in.
 */
#include "records/name_list.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace records {

namespace {

// The bytes a length takes before its name's characters, as the archive
// writes it: one below 255; else FF and a WORD below FFFE; else FF FF FF
// and a DWORD.
std::size_t LengthBytes(std::size_t length) {
    return length < 0xFF ? 1 : length < 0xFFFE ? 3 : 7;
}

// The same, told from the first bytes of a name held in that form.
std::size_t LengthBytesAt(const std::string& text, std::size_t start) {
    if (static_cast<unsigned char>(text[start]) != 0xFF)
        return 1;
    // Both bytes must be looked at: a length of 511 is written FF FF 01, so its low byte alone
    // looks like the longer form.
    const bool word = static_cast<unsigned char>(text[start + 1]) != 0xFF ||
                      static_cast<unsigned char>(text[start + 2]) != 0xFF;
    return word ? 3 : 7;
}

} // namespace

std::size_t NameList::StartOf(std::size_t i) const {
    if (OfOneLength())
        return i * m_length;
    return i == 0 ? 0 : m_ends[i - 1];
}

std::size_t NameList::EndOf(std::size_t i) const {
    return OfOneLength() ? (i + 1) * m_length : m_ends[i];
}

std::string_view NameList::View(int i) const {
    if (i < 0 || i >= GetSize())
        return {};
    const auto at = static_cast<std::size_t>(i);
    const std::size_t start = StartOf(at);
    // In a list of three-letter names m_length is 4, so the name at 2 starts at 8, its characters
    // at 9, and it ends at 12.
    const std::size_t characters = start + LengthBytesAt(m_text, start);
    return std::string_view(m_text).substr(characters, EndOf(at) - characters);
}

std::pair<std::string_view, std::string_view> NameList::EncodedWithout(int i) const {
    const std::string_view all = m_text;
    if (i < 0 || i >= GetSize())
        return {all, {}};
    const auto at = static_cast<std::size_t>(i);
    return {all.substr(0, StartOf(at)), all.substr(EndOf(at))};
}

void NameList::Add(std::string_view name) {
    AddLength(name.size());
    m_text.append(name);
}

char* NameList::AddUnfilled(std::size_t length) {
    AddLength(length);
    const std::size_t start = m_text.size();
    m_text.resize(start + length);
    // The pointer holds only until m_text next changes, and the name already counts as listed.
    return m_text.data() + start;
}

void NameList::AddLength(std::size_t length) {
    const std::size_t bytes = LengthBytes(length);
    const std::size_t start = m_text.size();
    // Tested in two steps so that neither sum can wrap, and before any member changes.
    if (length > std::numeric_limits<std::uint32_t>::max() - bytes ||
        length + bytes > std::numeric_limits<std::uint32_t>::max() - start)
        throw std::length_error("names longer than a list holds");
    const std::size_t entry = bytes + length;
    if (m_count == 0 && OfOneLength())
        m_length = entry;
    else if (OfOneLength() && entry != m_length)
        KeepEnds();
    if (!OfOneLength())
        m_ends.push_back(static_cast<std::uint32_t>(start + entry));
    ++m_count;
    if (bytes == 1) {
        m_text.push_back(static_cast<char>(length));
        return;
    }
    m_text.push_back(static_cast<char>(0xFF));
    const std::size_t word = bytes == 3 ? length : 0xFFFF;
    m_text.push_back(static_cast<char>(word & 0xFF));
    m_text.push_back(static_cast<char>(word >> 8));
    if (bytes == 3)
        return;
    for (int shift = 0; shift < 32; shift += 8)
        m_text.push_back(static_cast<char>((length >> shift) & 0xFF));
}

void NameList::KeepEnds() {
    m_ends.reserve(std::max(m_reservedCount, m_count + 1));
    for (std::size_t i = 0; i < m_count; ++i)
        m_ends.push_back(static_cast<std::uint32_t>((i + 1) * m_length));
}

void NameList::RemoveAt(int i) {
    if (i < 0 || i >= GetSize())
        return;
    const auto at = static_cast<std::size_t>(i);
    // Both offsets are taken before the text and m_ends change, as they are worked out from them.
    const std::size_t start = StartOf(at);
    const std::size_t length = EndOf(at) - start;
    m_text.erase(start, length);
    --m_count;
    if (OfOneLength())
        return;
    m_ends.erase(m_ends.begin() + i);
    // Ends 4, 10, 14 without the middle name become 4, 8.
    for (auto end = m_ends.begin() + i; end != m_ends.end(); ++end)
        *end -= static_cast<std::uint32_t>(length);
}

void NameList::RemoveAll() {
    m_text.clear();
    m_ends.clear();
    m_count = 0;
    m_length = 0;
}

void NameList::Reserve(std::size_t count, std::size_t bytes) {
    m_reservedCount = count;
    m_text.reserve(bytes);
}

void NameList::Swap(NameList& other) noexcept {
    m_text.swap(other.m_text);
    std::swap(m_count, other.m_count);
    std::swap(m_length, other.m_length);
    m_ends.swap(other.m_ends);
    std::swap(m_reservedCount, other.m_reservedCount);
}

CStringArray NameList::ToArray() const {
    CStringArray names;
    names.SetSize(GetSize());
    for (int i = 0; i < GetSize(); ++i)
        names[i] = GetAt(i);
    return names;
}

} // namespace records
