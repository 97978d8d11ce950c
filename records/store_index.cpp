#include "records/store_index.h"

#include "platform/core/archive.h"
#include "platform/core/cstring.h"
#include "platform/core/document.h"
#include "platform/core/exceptions.h"
#include "platform/core/failure_report.h"
#include "platform/core/file.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace records {

namespace {

// Every entry takes at least its name's length byte and a data-file name
// of twelve characters with its own, so a count the file cannot hold is
// refused before anything is made for it, and what is made stays within
// a small multiple of the file. The data-file names are checked as they are
// read: an index whose entries are smaller than that would be saved smaller
// than its count allows, and refused when read again.
constexpr std::size_t kDataFileNameLength = 12;
constexpr UINT kDataFileNameBytes = 1 + kDataFileNameLength;
constexpr UINT kLeastEntryBytes = 1 + kDataFileNameBytes;

// The bytes of an index held by a loading archive.
class ArchiveBytes {
public:
    explicit ArchiveBytes(CArchive& ar) : m_ar(ar) {}
    std::uint64_t Remaining() const { return m_ar.Remaining(); }
    // The archive's bytes are read through its calls only.
    const BYTE* Buffered(std::size_t) const { return nullptr; }
    void Skip(std::size_t) {}
    // `count` is no more than Remaining().
    void Take(void* to, std::uint64_t count) { m_ar.ReadExact(to, static_cast<UINT>(count)); }

private:
    CArchive& m_ar;
};

// The bytes of an index file, read a buffer at a time: the lists are made
// from it without the file's bytes held whole beside them.
class BufferedFileBytes {
public:
    // `copy`, when given, takes every byte read.
    BufferedFileBytes(CFile& file, std::vector<BYTE>* copy)
        : m_file(file), m_copy(copy),
          m_remaining(file.GetLength() - std::min(file.GetPosition(), file.GetLength())) {}
    std::uint64_t Remaining() const { return m_remaining; }
    // The next `count` bytes where they lie in the buffer, when all of them
    // do; nullptr otherwise. Skip(count) then passes them.
    const BYTE* Buffered(std::size_t count) const {
        return count <= m_end - m_next ? m_buffer.data() + m_next : nullptr;
    }
    void Skip(std::size_t count) {
        m_next += count;
        m_remaining -= count;
    }
    // `count` is no more than Remaining().
    void Take(void* to, std::uint64_t count) {
        auto* out = static_cast<BYTE*>(to);
        while (count > 0) {
            if (m_next == m_end)
                Refill();
            const std::size_t take =
                static_cast<std::size_t>(std::min<std::uint64_t>(count, m_end - m_next));
            std::memcpy(out, m_buffer.data() + m_next, take);
            m_next += take;
            out += take;
            count -= take;
            m_remaining -= take;
        }
    }

private:
    void Refill() {
        // The buffer is used up: what remains is all unread.
        const auto want = static_cast<UINT>(std::min<std::uint64_t>(m_buffer.size(), m_remaining));
        const UINT got = m_file.Read(m_buffer.data(), want);
        if (got == 0) // the file is shorter than its length said
            throw CArchiveException(CArchiveException::endOfFile);
        if (m_copy)
            m_copy->insert(m_copy->end(), m_buffer.data(), m_buffer.data() + got);
        m_next = 0;
        m_end = got;
    }

    CFile& m_file;
    std::vector<BYTE>* m_copy;
    std::uint64_t m_remaining;
    std::size_t m_next = 0;
    std::size_t m_end = 0;
    std::array<BYTE, 16384> m_buffer;
};

template <class Bytes> void TakeExact(Bytes& bytes, void* to, std::uint64_t count) {
    if (count > bytes.Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
    bytes.Take(to, count);
}

// A list's count as the archive writes it.
template <class Bytes> DWORD ReadCount(Bytes& bytes, UINT leastElementBytes) {
    const DWORD count =
        vyx::ReadArchiveCount([&](void* to, UINT size) { TakeExact(bytes, to, size); });
    if (static_cast<std::uint64_t>(count) * leastElementBytes > bytes.Remaining())
        throw CArchiveException(CArchiveException::endOfFile, "count beyond the data");
    return count;
}

// An archive string, added to `list`.
template <class Bytes> void ReadName(Bytes& bytes, NameList& list) {
    // Most names are short and lie whole in what is buffered: their length
    // byte and characters are taken where they lie.
    if (const BYTE* lengthByte = bytes.Buffered(1); lengthByte && *lengthByte < 0xFF) {
        const std::size_t shortLength = *lengthByte;
        if (const BYTE* whole = bytes.Buffered(1 + shortLength)) {
            list.Add(std::string_view(reinterpret_cast<const char*>(whole) + 1, shortLength));
            bytes.Skip(1 + shortLength);
            return;
        }
    }
    const DWORD length =
        vyx::ReadArchiveStringLength([&](void* to, UINT size) { TakeExact(bytes, to, size); });
    if (length > bytes.Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
    bytes.Take(list.AddUnfilled(length), length);
}

// The number a data-file name holds: names differ only in letter case when
// their numbers are equal, as the store compares them.
std::uint32_t DataFileNumber(std::string_view fileName) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < kDataFileNameLength - 4; ++i)
        number = number * 10 + static_cast<std::uint32_t>(fileName[i] - '0');
    return number;
}

// Two entries naming one data file would share it: a delete of one would
// remove the other's record.
void RefuseSharedDataFiles(const NameList& fileNames) {
    std::vector<std::uint32_t> numbers;
    numbers.reserve(static_cast<std::size_t>(fileNames.GetSize()));
    for (int i = 0; i < fileNames.GetSize(); ++i)
        numbers.push_back(DataFileNumber(fileNames.View(i)));
    std::sort(numbers.begin(), numbers.end());
    if (std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end())
        throw CArchiveException(CArchiveException::badIndex,
                                "two of an index's entries name one data file");
}

template <class Bytes> void ReadIndex(Bytes& bytes, NameList& displayNames, NameList& fileNames) {
    const DWORD count = ReadCount(bytes, kLeastEntryBytes);
    // The characters of either list are fewer than the bytes that remain:
    // room taken for them is never touched beyond what they fill.
    NameList names;
    names.Reserve(count, static_cast<std::size_t>(bytes.Remaining()));
    for (DWORD i = 0; i < count; ++i)
        ReadName(bytes, names);
    if (ReadCount(bytes, 1) != count)
        throw CArchiveException(CArchiveException::badIndex,
                                "an index's names and data files differ in number");
    NameList files;
    files.Reserve(count, static_cast<std::size_t>(bytes.Remaining()));
    for (DWORD i = 0; i < count; ++i) {
        ReadName(bytes, files);
        if (!IsStoreDataFileName(files.View(static_cast<int>(i))))
            throw CArchiveException(CArchiveException::badIndex,
                                    "a data-file name the store never makes");
    }
    if (bytes.Remaining() != 0)
        throw CArchiveException(CArchiveException::badIndex, "bytes after an index's lists");
    RefuseSharedDataFiles(files);
    displayNames.Swap(names);
    fileNames.Swap(files);
}

void WriteBytes(CArchive& ar, std::string_view bytes) {
    if (!bytes.empty())
        ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

// The list holds its names as the archive writes them: they go in one copy,
// or two around the one left out.
void WriteList(CArchive& ar, const NameList& list, int leftOut) {
    const bool leaves = leftOut >= 0 && leftOut < list.GetSize();
    ar.WriteCount(static_cast<DWORD>(list.GetSize() - (leaves ? 1 : 0)));
    const auto [before, after] = list.EncodedWithout(leftOut);
    WriteBytes(ar, before);
    WriteBytes(ar, after);
}

} // namespace

bool IsStoreDataFileName(std::string_view name) {
    constexpr std::string_view kExtension = ".dat";
    constexpr std::size_t kDigits = kDataFileNameLength - kExtension.size();
    if (name.size() != kDataFileNameLength)
        return false;
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    return std::all_of(name.begin(), name.begin() + kDigits, isDigit) &&
           std::equal(kExtension.begin(), kExtension.end(), name.begin() + kDigits,
                      [](char a, char b) { return a == AsciiLower(b); });
}

void ReadStoreIndex(CArchive& ar, NameList& displayNames, NameList& fileNames) {
    ArchiveBytes bytes(ar);
    ReadIndex(bytes, displayNames, fileNames);
}

BOOL ReadStoreIndexFile(CDocument& document, const char* path, NameList& displayNames,
                        NameList& fileNames, std::vector<BYTE>* read) {
    // A store's files are all alike to the user: a refusal names which one.
    const vyx::FailureContext context("The index file " + vyx::DisplayPath(path) +
                                      " could not be read.");
    CFile file;
    CFileException error(CFileException::none, path);
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &error)) {
        document.ReportSaveLoadException(path, &error, FALSE, CDocument::kFailedToOpen);
        return FALSE;
    }
    try {
        std::vector<BYTE> copy;
        if (read)
            copy.reserve(static_cast<std::size_t>(file.GetLength()));
        BufferedFileBytes bytes(file, read ? &copy : nullptr);
        ReadIndex(bytes, displayNames, fileNames);
        file.Close();
        if (read)
            *read = std::move(copy);
    } catch (const std::exception& e) {
        file.Abort();
        document.ReportSaveLoadException(path, &e, FALSE, CDocument::kFailedToOpen);
        return FALSE;
    }
    return TRUE;
}

void WriteStoreIndex(CArchive& ar, const NameList& displayNames, const NameList& fileNames,
                     int leftOut) {
    WriteList(ar, displayNames, leftOut);
    WriteList(ar, fileNames, leftOut);
}

} // namespace records
