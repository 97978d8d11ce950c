#pragma once
// CArchive: the framework's binary archive, byte for byte. Integers and
// floats are little-endian; LONG, DWORD and int are 4 bytes; strings carry
// the 1-, 3- or 7-byte length prefix; object references carry class records
// and one running index per archive over classes and objects together.
//
// Reading checks every length and count against what remains and every tag
// against what was read before; a bad file raises CArchiveException.

#include "platform/core/cstring.h"
#include "platform/core/exceptions.h"
#include "platform/core/object.h"
#include "platform/core/pointer_index.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

class CFile;
class CDocument;

// The bytes a loading archive reads from: not cleared before the file fills
// them, and a large file's in large pages where the system gives them, so
// that reading a large file faults in a few pages instead of thousands.
class ArchiveInput {
public:
    ArchiveInput() = default;
    ~ArchiveInput();
    ArchiveInput(const ArchiveInput&) = delete;
    ArchiveInput& operator=(const ArchiveInput&) = delete;
    // Room for `size` bytes, of unspecified value; false when there is none.
    bool Allocate(std::size_t size);
    // The bytes held are the first `size` (no more than allocated).
    void Shrink(std::size_t size) { m_size = size < m_size ? size : m_size; }
    const BYTE* Data() const { return m_data; }
    BYTE* Data() { return m_data; }
    std::size_t Size() const { return m_size; }
    void Swap(ArchiveInput& other) noexcept;

private:
    void Release();
    BYTE* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_mapped = 0; // the length of a mapping; 0 for the heap
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // Tags of object references in the stream.
    static constexpr WORD kNullTag = 0x0000;
    static constexpr WORD kNewClassTag = 0xFFFF;
    static constexpr WORD kClassTag = 0x8000;
    static constexpr WORD kBigObjectTag = 0x7FFF;
    static constexpr DWORD kBigClassTag = 0x80000000;

    CArchive(CFile* file, UINT mode);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }

    // Writes what is buffered to the file (storing) and detaches from it.
    void Flush();
    void Close();
    void Abort();

    // Storing: the archive writes into `written` itself, from its start,
    // and hands the file its bytes from there; once closed, `written` holds
    // exactly what the file got. The bytes a file holds are then known
    // without reading it back or copying them a second time. What `written`
    // held is overwritten in place (the last save of the same file is the
    // room for the next); it must outlive the archive's writes. Before the
    // first write only.
    void KeepWritten(std::vector<BYTE>* written);
    // Loading: the bytes read from the file, taken from the archive, which
    // reads nothing more (for a stamp of what the document was read from).
    std::shared_ptr<const ArchiveInput> TakeInput();

    // Raw bytes.
    UINT Read(void* buffer, UINT count);
    // Small writes only copy into the buffer; the rest is WriteOnward. A
    // loading archive has no buffer, so every write of it goes there (and
    // is refused), as does a write of nothing (count - 1 wraps).
    void Write(const void* buffer, UINT count) {
        if (count - 1 < m_outputSize - m_outputUsed) {
            std::memcpy(m_out + m_outputUsed, buffer, count);
            m_outputUsed += count;
            return;
        }
        WriteOnward(buffer, count);
    }
    // Like Read, but a short read is a format error. Inline, as Write is:
    // the values of a record are read a few bytes at a time.
    void ReadExact(void* buffer, UINT count) {
        if (!m_loading || count > m_input.Size() - m_readPos)
            Need(count); // raises the error
        if (count)
            std::memcpy(buffer, m_input.Data() + m_readPos, count);
        m_readPos += count;
    }

    // Bytes that remain to be read.
    std::uint64_t Remaining() const { return m_input.Size() - m_readPos; }

    CArchive& operator<<(BYTE v) { return WriteValue(v); }
    CArchive& operator<<(char v) { return *this << static_cast<BYTE>(v); }
    CArchive& operator<<(signed char v) { return *this << static_cast<BYTE>(v); }
    CArchive& operator<<(WORD v) { return WriteValue(v); }
    CArchive& operator<<(short v) { return *this << static_cast<WORD>(v); }
    CArchive& operator<<(DWORD v) { return WriteValue(v); }
    CArchive& operator<<(int v) { return *this << static_cast<DWORD>(v); }
    CArchive& operator<<(long v) { return *this << static_cast<DWORD>(v); }
    CArchive& operator<<(unsigned long v) { return *this << static_cast<DWORD>(v); }
    CArchive& operator<<(float v) { return WriteValue(v); }
    CArchive& operator<<(double v) { return WriteValue(v); }
    CArchive& operator<<(const CString& s) { return WriteString(s.str()); }
    // A string in the archive's form, from any characters.
    CArchive& WriteString(std::string_view s);
    CArchive& operator<<(const char* s) { return *this << CString(s); }
    CArchive& operator<<(const CObject* object) {
        WriteObject(object);
        return *this;
    }

    CArchive& operator>>(BYTE& v) { return ReadValue(v); }
    CArchive& operator>>(char& v) { return ReadValue(v); }
    CArchive& operator>>(signed char& v) { return ReadValue(v); }
    CArchive& operator>>(WORD& v) { return ReadValue(v); }
    CArchive& operator>>(short& v) { return ReadValue(v); }
    CArchive& operator>>(DWORD& v) { return ReadValue(v); }
    CArchive& operator>>(int& v) { return ReadValue(v); }
    // 4 bytes in the stream, whatever the size of long.
    CArchive& operator>>(long& v) {
        std::int32_t stored;
        ReadValue(stored);
        v = stored;
        return *this;
    }
    CArchive& operator>>(unsigned long& v) {
        DWORD stored;
        ReadValue(stored);
        v = stored;
        return *this;
    }
    CArchive& operator>>(float& v) { return ReadValue(v); }
    CArchive& operator>>(double& v) { return ReadValue(v); }
    CArchive& operator>>(CString& s);
    // Reads any serial object; the caller checks its kind (or uses ReadObject).
    template <class T> CArchive& operator>>(T*& object) {
        object = static_cast<T*>(ReadObject(RUNTIME_CLASS(T)));
        return *this;
    }

    // Element counts of lists: 2 bytes, or FF FF and 4 bytes.
    void WriteCount(DWORD count);
    // `minElementSize` is the least number of bytes one element takes in the
    // stream; a count that cannot fit in what remains is refused.
    DWORD ReadCount(UINT minElementSize = 1);

    void WriteObject(const CObject* object);
    // Storing: `count` objects follow (a list's), so the index of stored
    // objects grows once instead of step by step.
    void ReserveObjects(DWORD count) {
        if (!m_loading)
            m_storeMap.Reserve(count);
    }
    // Reads an object reference; a class that is not `expected` or derived
    // from it is refused. Returns nullptr for a null reference.
    CObject* ReadObject(const CRuntimeClass* expected);
    // Whether the last ReadObject made a new object, rather than giving a
    // null or an object read before (by a reference to it).
    bool LastObjectWasNew() const { return m_lastObjectNew; }

    void WriteClass(const CRuntimeClass* cls);
    // Reads a class tag (a new class record or a reference to one). Returns
    // nullptr when the tag was an object reference instead.
    const CRuntimeClass* ReadClass(const CRuntimeClass* expected = nullptr, UINT* schema = nullptr);

    // Loading: the schema in the file of the object whose Serialize runs
    // (a versionable class reads its older streams by it). Asking resets it
    // to (UINT)-1, as the framework does.
    UINT GetObjectSchema();

    // The document being loaded or saved, when there is one.
    CDocument* m_pDocument = nullptr;

private:
    template <class T> CArchive& ReadValue(T& v) {
        static_assert(sizeof v == 1 || sizeof v == 2 || sizeof v == 4 || sizeof v == 8);
        ReadExact(&v, sizeof v);
        return *this;
    }
    // Write for a value of a fixed size: the copy is one move, small enough
    // to be inlined wherever a value is written.
    template <class T> CArchive& WriteValue(T v) {
        if (sizeof v <= m_outputSize - m_outputUsed) {
            std::memcpy(m_out + m_outputUsed, &v, sizeof v);
            m_outputUsed += sizeof v;
        } else {
            WriteOnward(&v, sizeof v);
        }
        return *this;
    }
    // Write when the bytes do not fit in what is left of the buffer.
    void WriteOnward(const void* buffer, UINT count);
    void Need(std::uint64_t count) const;
    void WriteIndex(DWORD index, WORD smallTagBits, DWORD bigTagBits) {
        if (index < kBigObjectTag)
            WriteValue(static_cast<WORD>(index | smallTagBits));
        else
            WriteValue(kBigObjectTag).WriteValue(static_cast<DWORD>(index | bigTagBits));
    }
    const CRuntimeClass* LoadClassRecord();

    static constexpr DWORD kNoPendingObject = 0xFFFFFFFF;

    CFile* m_file;
    bool m_loading;
    // Set by ReadClass when the tag it read was an object reference.
    DWORD m_pendingObjectIndex = kNoPendingObject;
    bool m_lastObjectNew = false;
    bool m_closed = false;

    // Loading: the rest of the file is read at once; records are small.
    ArchiveInput m_input;
    std::size_t m_readPos = 0;
    // Storing: bytes go to the file a chunk at a time through one buffer.
    // The buffer grows up to kLargestChunk as the archive does, and is kept
    // per thread for the next archive (KeptOutput in archive.cpp): a large
    // archive neither holds its whole output nor touches fresh memory, and
    // reaches the file in few large writes, which cost the file system far
    // less than many small ones.
    static constexpr std::size_t kFirstChunk = 64 * 1024;
    static constexpr std::size_t kLargestChunk = 1024 * 1024;
    // Makes the buffer hold `needed` bytes if it may (a file's buffer stops
    // at kLargestChunk), keeping those it holds.
    void GrowOutput(std::size_t needed);
    // Makes the kept bytes hold `needed` bytes, keeping those written.
    void GrowKept(std::size_t needed);
    // How far into the kept bytes a write may go without WriteOnward.
    std::size_t KeptWindow() const;
    // The buffer written into: m_output, or the kept bytes (KeepWritten),
    // which are all the archive's output and go to the file from there.
    BYTE* m_out = nullptr;
    std::unique_ptr<BYTE[]> m_output;
    std::size_t m_outputSize = 0;
    std::size_t m_outputUsed = 0;
    std::vector<BYTE>* m_written = nullptr;
    // With kept bytes: how many of them the file has.
    std::size_t m_flushed = 0;

    // The running index: entry 0 is the null reference.
    DWORD m_mapCount = 1;
    PointerIndex m_storeMap;
    // Storing: the class written last, whose objects often come in a row.
    const CRuntimeClass* m_lastStoredClass = nullptr;
    DWORD m_lastStoredClassIndex = 0;
    struct LoadEntry {
        const CRuntimeClass* cls = nullptr;
        CObject* object = nullptr;
        UINT schema = 0; // a class entry: the schema the file gave it
    };
    UINT m_objectSchema = static_cast<UINT>(-1);
    UINT m_lastClassSchema = 0;
    // In blocks, not one array: a large file's hundreds of thousands of
    // entries are never moved to a larger array, which would touch fresh
    // memory twice their size.
    std::deque<LoadEntry> m_loadArray{LoadEntry{}};
};

namespace vyx {

namespace archive_detail {
template <class T, class Read> T ValueRead(Read& read) {
    T value;
    read(&value, static_cast<UINT>(sizeof value));
    return value;
}
} // namespace archive_detail

// The archive's length forms, for readers of its bytes from any source:
// `read(to, count)` fills `to` with the next `count` bytes or throws.
// A list's count: two bytes, or FF FF and four.
template <class Read> DWORD ReadArchiveCount(Read&& read) {
    const DWORD count = archive_detail::ValueRead<WORD>(read);
    return count == 0xFFFF ? archive_detail::ValueRead<DWORD>(read) : count;
}
// A string's length: one byte below FF; else FF and a WORD below FFFE; else
// FF FF FF and a DWORD.
template <class Read> DWORD ReadArchiveStringLength(Read&& read) {
    const DWORD length = archive_detail::ValueRead<BYTE>(read);
    if (length != 0xFF)
        return length;
    const DWORD wide = archive_detail::ValueRead<WORD>(read);
    if (wide == 0xFFFE) // the marker of a wide-character string: not ours
        throw CArchiveException(CArchiveException::generic, "wide string in archive");
    return wide == 0xFFFF ? archive_detail::ValueRead<DWORD>(read) : wide;
}

} // namespace vyx
