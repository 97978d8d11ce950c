#include "records/claim_mark.h"

#include "platform/core/file.h"

#include <charconv>
#include <cstdio>

namespace records {

namespace {

// The mark's digits, always this many: a mark written over a longer one
// leaves nothing of it behind, and the file never grows past one write.
constexpr int kMarkDigits = 20;

} // namespace

long long ReadClaimMark(const CString& lockPath) {
    CFile file;
    if (!file.Open(lockPath, CFile::modeRead))
        return 0;
    char text[kMarkDigits] = {};
    const UINT read = file.Read(text, kMarkDigits);
    file.Abort();
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text, text + read, seconds);
    if (error != std::errc() || end != text + kMarkDigits || seconds < 0)
        return 0;
    return seconds;
}

std::optional<CFileException::Cause> WriteClaimMark(const CString& lockPath, long long seconds) {
    char text[kMarkDigits + 1];
    std::snprintf(text, sizeof text, "%0*lld", kMarkDigits, seconds);
    CFile file;
    CFileException error(CFileException::none, lockPath);
    if (!file.Open(lockPath, CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate,
                   &error))
        return error.m_cause == CFileException::accessDenied
                   ? std::nullopt
                   : std::optional<CFileException::Cause>(error.m_cause);
    try {
        file.Write(text, kMarkDigits);
        file.Close();
    } catch (const CFileException& e) {
        file.Abort();
        return e.m_cause;
    }
    return std::nullopt;
}

} // namespace records
