#include "records/name_list.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace records {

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
    return std::string_view(m_text).substr(start, EndOf(at) - start);
}

void NameList::Add(std::string_view name) {
    CountName(name.size());
    m_text.append(name);
}

char* NameList::AddUnfilled(std::size_t length) {
    CountName(length);
    const std::size_t start = m_text.size();
    m_text.resize(start + length);
    return m_text.data() + start;
}

void NameList::CountName(std::size_t length) {
    const std::size_t start = m_text.size();
    if (length > std::numeric_limits<std::uint32_t>::max() - start)
        throw std::length_error("names longer than a list holds");
    if (m_count == 0 && OfOneLength())
        m_length = length;
    else if (OfOneLength() && length != m_length)
        KeepEnds();
    if (!OfOneLength())
        m_ends.push_back(static_cast<std::uint32_t>(start + length));
    ++m_count;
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
    const std::size_t start = StartOf(at);
    const std::size_t length = EndOf(at) - start;
    m_text.erase(start, length);
    --m_count;
    if (OfOneLength())
        return;
    m_ends.erase(m_ends.begin() + i);
    for (auto end = m_ends.begin() + i; end != m_ends.end(); ++end)
        *end -= static_cast<std::uint32_t>(length);
}

void NameList::RemoveAll() {
    m_text.clear();
    m_ends.clear();
    m_count = 0;
    m_length = 0;
}

void NameList::Reserve(std::size_t count, std::size_t characters) {
    m_reservedCount = count;
    m_text.reserve(characters);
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
