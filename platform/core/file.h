#pragma once
// CFile and its memory and text forms. Paths are the framework's
// Windows-style paths; they are mapped to this file system by paths.h.

#include "platform/core/cstring.h"
#include "platform/core/exceptions.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
        // Not in the framework: fail if the file exists (for names that must be new).
        modeCreateExclusive = 0x10000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const char* path, UINT flags); // throws CFileException
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Returns false (and fills `error` when given) instead of throwing.
    virtual bool Open(const char* path, UINT flags, CFileException* error = nullptr);
    virtual void Close();
    virtual void Abort();
    bool IsOpen() const { return m_handle != nullptr; }

    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual std::uint64_t Seek(std::int64_t offset, UINT from);
    std::uint64_t SeekToBegin() { return Seek(0, begin); }
    std::uint64_t SeekToEnd() { return Seek(0, end); }
    virtual std::uint64_t GetLength() const;
    virtual std::uint64_t GetPosition() const;
    virtual void SetLength(std::uint64_t length);
    virtual void Flush();

    // The path as it was given to Open.
    CString GetFilePath() const { return m_path; }
    CString GetFileName() const;

protected:
    // Called before the stream is read, written or moved in.
    void Touch() { m_untouchedLength.reset(); }

    std::FILE* m_handle = nullptr;
    CString m_path;

private:
    // The size of a file opened for reading alone, as its opening found it,
    // until it is first read or moved in: its position is 0 until then, and
    // a reader that asks both before reading asks the system nothing more.
    std::optional<std::uint64_t> m_untouchedLength;
};

namespace vyx {
// Whether the disk takes more bytes for a file, asked before each write:
// the real disk answers by failing a write; another answer (a full disk in
// the tests) is installed here. None is installed in the programs.
class IDiskSpace {
public:
    virtual ~IDiskSpace() = default;
    virtual bool TakesMoreFor(const CString& path) const = 0;
};
// Installs `space` (nullptr: the disk alone decides); returns the one before.
std::shared_ptr<IDiskSpace> SetDiskSpace(std::shared_ptr<IDiskSpace> space);
// The file error's cause for what the system said (an errno value).
CFileException::Cause FileErrorCause(int error);
} // namespace vyx

// A file in memory, for archives that never touch the disk.
class CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::vector<BYTE> bytes) : m_bytes(std::move(bytes)) {}

    bool Open(const char*, UINT, CFileException* = nullptr) override { return true; }
    void Close() override {}
    void Abort() override {}
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    std::uint64_t Seek(std::int64_t offset, UINT from) override;
    std::uint64_t GetLength() const override { return m_bytes.size(); }
    std::uint64_t GetPosition() const override { return m_position; }
    void SetLength(std::uint64_t length) override;
    void Flush() override {}

    const std::vector<BYTE>& Bytes() const { return m_bytes; }
    // The bytes, moved out: the file is empty afterwards.
    std::vector<BYTE> TakeBytes();

private:
    std::vector<BYTE> m_bytes;
    std::size_t m_position = 0;
};

// A text file read and written line by line. Lines end in CR LF on writing;
// reading accepts CR LF and LF.
class CStdioFile : public CFile {
public:
    CStdioFile() = default;
    CStdioFile(const char* path, UINT flags) : CFile(path, flags) {}

    // The next line without its line end; false at the end of the file.
    bool ReadString(CString& line);
    void WriteString(const char* text);
};

namespace vyx {
// The framework's message for a file that could not be opened or read,
// naming the file as this file system writes it.
CString FileExceptionMessage(const CFileException& error);
} // namespace vyx
