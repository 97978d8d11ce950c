#include "platform/core/archive.h"

#include "platform/core/file.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>
#include <utility>

static_assert(std::endian::native == std::endian::little,
              "the archive writes the machine's byte order");

namespace {
// The storing buffer of the last archive on this thread, for the next one:
// fresh memory is faulted in page by page, which costs more than filling it.
struct KeptOutput {
    std::unique_ptr<BYTE[]> bytes;
    std::size_t size = 0;
};
KeptOutput& Kept() {
    thread_local KeptOutput kept;
    return kept;
}
} // namespace

ArchiveInput::~ArchiveInput() {
    Release();
}

void ArchiveInput::Swap(ArchiveInput& other) noexcept {
    std::swap(m_data, other.m_data);
    std::swap(m_size, other.m_size);
    std::swap(m_mapped, other.m_mapped);
}

void ArchiveInput::Release() {
    if (m_mapped)
        munmap(m_data, m_mapped);
    else
        delete[] m_data;
    m_data = nullptr;
    m_size = m_mapped = 0;
}

bool ArchiveInput::Allocate(std::size_t size) {
    Release();
    // From this size on the bytes get a mapping of their own, in large pages
    // where the system gives them on request.
    constexpr std::size_t kLargePage = 2 * 1024 * 1024;
    if (size >= kLargePage) {
        const std::size_t length = (size + kLargePage - 1) / kLargePage * kLargePage;
        void* mapped =
            mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped != MAP_FAILED) {
            madvise(mapped, length, MADV_HUGEPAGE); // a hint: small pages serve too
            m_data = static_cast<BYTE*>(mapped);
            m_mapped = length;
            m_size = size;
            return true;
        }
    }
    m_data = new (std::nothrow) BYTE[size];
    m_size = m_data ? size : 0;
    return m_data != nullptr;
}

CArchive::CArchive(CFile* file, UINT mode) : m_file(file), m_loading((mode & load) != 0) {
    if (m_loading && m_file) {
        // Read the rest of the file now; records are small and this makes
        // every "what remains" check exact.
        auto length = m_file->GetLength();
        auto position = m_file->GetPosition();
        if (length > position) {
            const auto size = static_cast<std::size_t>(length - position);
            if (!m_input.Allocate(size))
                throw CArchiveException(CArchiveException::generic, "no memory for the file");
            m_input.Shrink(m_file->Read(m_input.Data(), static_cast<UINT>(size)));
        }
    }
}

CArchive::~CArchive() {
    if (!m_closed && !m_loading) {
        try {
            Flush();
        } catch (...) {
            // A destructor cannot report; callers that care call Close().
        }
    }
    KeptOutput& kept = Kept();
    if (m_output && m_outputSize > kept.size && m_outputSize <= kLargestChunk) {
        kept.bytes = std::move(m_output);
        kept.size = m_outputSize;
    }
}

void CArchive::KeepWritten(std::vector<BYTE>* written) {
    if (m_loading || m_written || m_outputUsed > 0)
        return;
    m_written = written;
    if (!m_written)
        return;
    m_out = m_written->data();
    m_outputSize = KeptWindow();
}

std::size_t CArchive::KeptWindow() const {
    // The file gets the kept bytes a chunk at a time, as it gets a buffer's.
    return std::min(m_written->size(), std::max(m_outputUsed, m_flushed + kLargestChunk));
}

void CArchive::Flush() {
    if (m_loading || !m_file)
        return;
    if (m_written) {
        // Counted first: a failing file is not written the same bytes again.
        const std::size_t from = std::exchange(m_flushed, m_outputUsed);
        m_outputSize = KeptWindow();
        if (m_outputUsed > from)
            m_file->Write(m_out + from, static_cast<UINT>(m_outputUsed - from));
        return;
    }
    if (m_outputUsed == 0)
        return;
    // Emptied first: a failing file is not written the same bytes again.
    const std::size_t used = std::exchange(m_outputUsed, 0);
    m_file->Write(m_out, static_cast<UINT>(used));
}

std::shared_ptr<const ArchiveInput> CArchive::TakeInput() {
    auto taken = std::make_shared<ArchiveInput>();
    taken->Swap(m_input);
    m_readPos = 0;
    return taken;
}

void CArchive::Close() {
    Flush();
    // What was written before, beyond this archive's bytes, is not theirs.
    if (m_written && !m_loading)
        m_written->resize(m_outputUsed);
    m_closed = true;
    m_file = nullptr;
}

void CArchive::Abort() {
    m_outputUsed = 0;
    m_closed = true;
    m_file = nullptr;
}

void CArchive::Need(std::uint64_t count) const {
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    if (count > Remaining())
        throw CArchiveException(CArchiveException::endOfFile);
}

UINT CArchive::Read(void* buffer, UINT count) {
    if (!m_loading)
        throw CArchiveException(CArchiveException::writeOnly);
    auto n = static_cast<UINT>(std::min<std::uint64_t>(count, Remaining()));
    if (n)
        std::memcpy(buffer, m_input.Data() + m_readPos, n);
    m_readPos += n;
    return n;
}

void CArchive::WriteOnward(const void* buffer, UINT count) {
    if (m_loading)
        throw CArchiveException(CArchiveException::readOnly);
    if (count == 0)
        return;
    if (m_written) {
        if (m_outputUsed - m_flushed >= kLargestChunk)
            Flush();
        GrowKept(m_outputUsed + count);
        std::memcpy(m_out + m_outputUsed, buffer, count);
        m_outputUsed += count;
        m_outputSize = KeptWindow();
        return;
    }
    GrowOutput(m_outputUsed + count);
    if (count > m_outputSize - m_outputUsed) {
        // The buffer is as large as it gets: it goes to the file first, and
        // bytes larger than all of it go straight after.
        Flush();
        if (count > m_outputSize) {
            m_file->Write(buffer, count);
            return;
        }
    }
    std::memcpy(m_out + m_outputUsed, buffer, count);
    m_outputUsed += count;
}

void CArchive::GrowKept(std::size_t needed) {
    if (needed <= m_written->size())
        return;
    // Room to spare: a file written again a little longer each time (an
    // index one entry longer) would otherwise take fresh memory each time.
    // Only bytes never written before are cleared by the resize, a chunk at
    // a time.
    if (needed > m_written->capacity())
        m_written->reserve(std::max(needed + needed / 8, m_written->capacity() * 3 / 2));
    m_written->resize(
        std::max(needed, std::min(m_written->capacity(), m_written->size() + kFirstChunk)));
    m_out = m_written->data();
}

void CArchive::GrowOutput(std::size_t needed) {
    if (needed <= m_outputSize || (m_file && m_outputSize >= kLargestChunk))
        return;
    std::size_t size = std::max(m_outputSize ? 2 * m_outputSize : kFirstChunk, needed);
    if (m_file)
        size = std::min(size, kLargestChunk);
    if (size <= m_outputSize)
        return;
    KeptOutput& kept = Kept();
    std::unique_ptr<BYTE[]> grown;
    if (kept.bytes && kept.size >= size) {
        size = kept.size;
        grown = std::move(kept.bytes);
        kept.size = 0;
    } else {
        grown = std::make_unique_for_overwrite<BYTE[]>(size);
    }
    if (m_outputUsed > 0)
        std::memcpy(grown.get(), m_output.get(), m_outputUsed);
    m_output = std::move(grown);
    m_out = m_output.get();
    m_outputSize = size;
}

namespace {
template <class T> T ValueFrom(CArchive& ar) {
    T v;
    ar.ReadExact(&v, sizeof v);
    return v;
}
} // namespace

// Strings: one length byte below 255; else FF and a WORD below FFFE; else
// FF FF FF and a DWORD.
CArchive& CArchive::WriteString(std::string_view s) {
    const auto length = static_cast<DWORD>(s.size());
    if (length < 0xFF && length < m_outputSize - m_outputUsed) {
        // The usual short string that fits: its length byte and its
        // characters in one copy's worth of work.
        BYTE* out = m_out + m_outputUsed;
        out[0] = static_cast<BYTE>(length);
        std::memcpy(out + 1, s.data(), length);
        m_outputUsed += length + 1;
        return *this;
    }
    if (length < 0xFF) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << length;
    }
    Write(s.data(), length);
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    const DWORD length =
        vyx::ReadArchiveStringLength([this](void* to, UINT count) { ReadExact(to, count); });
    Need(length);
    s = CString(reinterpret_cast<const char*>(m_input.Data() + m_readPos),
                static_cast<int>(length));
    m_readPos += length;
    return *this;
}

void CArchive::WriteCount(DWORD count) {
    if (count < 0xFFFF) {
        *this << static_cast<WORD>(count);
    } else {
        *this << static_cast<WORD>(0xFFFF) << count;
    }
}

DWORD CArchive::ReadCount(UINT minElementSize) {
    const DWORD count =
        vyx::ReadArchiveCount([this](void* to, UINT bytes) { ReadExact(to, bytes); });
    if (static_cast<std::uint64_t>(count) * std::max<UINT>(minElementSize, 1) > Remaining())
        throw CArchiveException(CArchiveException::endOfFile, "count beyond the data");
    return count;
}

void CArchive::WriteClass(const CRuntimeClass* cls) {
    if (!cls || cls->m_wSchema == CRuntimeClass::kNoSchema)
        throw CArchiveException(CArchiveException::badClass, "class cannot be archived");
    if (cls == m_lastStoredClass) {
        WriteIndex(m_lastStoredClassIndex, kClassTag, kBigClassTag);
        return;
    }
    if (const DWORD* index = m_storeMap.Find(cls)) {
        m_lastStoredClass = cls;
        m_lastStoredClassIndex = *index;
        WriteIndex(*index, kClassTag, kBigClassTag);
        return;
    }
    *this << kNewClassTag;
    auto nameLength = static_cast<WORD>(std::strlen(cls->m_lpszClassName));
    *this << static_cast<WORD>(cls->m_wSchema) << nameLength;
    Write(cls->m_lpszClassName, nameLength);
    m_lastStoredClass = cls;
    m_lastStoredClassIndex = m_mapCount;
    m_storeMap.Add(cls, m_mapCount++);
}

void CArchive::WriteObject(const CObject* object) {
    if (!object) {
        *this << kNullTag;
        return;
    }
    const CRuntimeClass* cls = object->GetRuntimeClass();
    if (cls == m_lastStoredClass) {
        // The class of the object before (a list's objects mostly share
        // one): no class record comes between, so the object takes the next
        // index in the same probe that looks it up.
        if (const DWORD* index = m_storeMap.FindOrAdd(object, m_mapCount)) {
            WriteIndex(*index, 0, 0);
            return;
        }
        ++m_mapCount;
        WriteIndex(m_lastStoredClassIndex, kClassTag, kBigClassTag);
    } else {
        if (const DWORD* index = m_storeMap.Find(object)) {
            WriteIndex(*index, 0, 0);
            return;
        }
        WriteClass(cls);
        m_storeMap.Add(object, m_mapCount++);
    }
    // The framework's Serialize is not const; storing does not change the object.
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::LoadClassRecord() {
    WORD schema = ValueFrom<WORD>(*this);
    WORD nameLength = ValueFrom<WORD>(*this);
    Need(nameLength);
    std::string name(reinterpret_cast<const char*>(m_input.Data() + m_readPos), nameLength);
    m_readPos += nameLength;
    const CRuntimeClass* cls = CRuntimeClass::FromName(name.c_str());
    if (!cls)
        throw CArchiveException(CArchiveException::badClass,
                                CString("unknown class ") + name.c_str());
    const UINT own = cls->m_wSchema & 0xFFFF;
    const bool versionable = (cls->m_wSchema & CRuntimeClass::kVersionableSchema) != 0;
    // A versionable class reads its own and older schemas; no class reads a newer one.
    if (versionable ? (schema > own || schema == 0) : (schema != own))
        throw CArchiveException(CArchiveException::badSchema,
                                CString("wrong schema of ") + name.c_str());
    m_loadArray.push_back({cls, nullptr, schema});
    m_lastClassSchema = schema;
    ++m_mapCount;
    return cls;
}

// Reads a tag. Returns the class of a new object (with the tag consumed),
// or nullptr with `objectIndex` set for a null or earlier object.
const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* expected, UINT* schema) {
    WORD tag = ValueFrom<WORD>(*this);
    DWORD index;
    bool isClass;
    if (tag == kNewClassTag) {
        const CRuntimeClass* cls = LoadClassRecord();
        if (expected && !cls->IsDerivedFrom(expected))
            throw CArchiveException(CArchiveException::badClass, "object of an unexpected class");
        if (schema)
            *schema = m_lastClassSchema;
        return cls;
    }
    if (tag == kBigObjectTag) {
        DWORD big = ValueFrom<DWORD>(*this);
        isClass = (big & kBigClassTag) != 0;
        index = big & ~kBigClassTag;
    } else {
        isClass = (tag & kClassTag) != 0;
        index = tag & ~kClassTag;
    }
    if (!isClass) {
        // An object reference where a class was asked for: remember it for ReadObject.
        m_pendingObjectIndex = index;
        return nullptr;
    }
    if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].cls ||
        m_loadArray[index].object)
        throw CArchiveException(CArchiveException::badIndex, "class tag out of range");
    const CRuntimeClass* cls = m_loadArray[index].cls;
    m_lastClassSchema = m_loadArray[index].schema;
    if (expected && !cls->IsDerivedFrom(expected))
        throw CArchiveException(CArchiveException::badClass, "object of an unexpected class");
    if (schema)
        *schema = m_lastClassSchema;
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* expected) {
    m_pendingObjectIndex = kNoPendingObject;
    m_lastObjectNew = false;
    const CRuntimeClass* cls = ReadClass(expected);
    if (!cls) {
        DWORD index = m_pendingObjectIndex;
        m_pendingObjectIndex = kNoPendingObject;
        if (index == 0)
            return nullptr;
        if (index >= m_loadArray.size() || !m_loadArray[index].object)
            throw CArchiveException(CArchiveException::badIndex, "object tag out of range");
        CObject* object = m_loadArray[index].object;
        if (expected && !object->IsKindOf(expected))
            throw CArchiveException(CArchiveException::badClass, "object of an unexpected class");
        return object;
    }
    CObject* object = cls->CreateObject();
    if (!object)
        throw CArchiveException(CArchiveException::badClass, "class cannot be created");
    auto slot = m_loadArray.size();
    m_loadArray.push_back({nullptr, object});
    ++m_mapCount;
    m_objectSchema = m_lastClassSchema;
    try {
        object->Serialize(*this);
    } catch (...) {
        m_loadArray[slot].object = nullptr;
        delete object;
        throw;
    }
    // Set last: the objects this one read while it was read set it too.
    m_lastObjectNew = true;
    return object;
}

UINT CArchive::GetObjectSchema() {
    const UINT schema = m_objectSchema;
    m_objectSchema = static_cast<UINT>(-1);
    return schema;
}
