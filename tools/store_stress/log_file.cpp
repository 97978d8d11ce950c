/*
 * Writes events as lines of tab-split fields and takes such lines apart again. Fields are
 * flattened before the tabs go between them, so splitting a line gives back as many fields as were
 * joined. The mark and the line break go on last, which is how WholeLine knows a cut line. A write
 * that fails for good ends the process, so Line returns only once its whole line was taken.
 */
#include "tools/store_stress/log_file.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace stress {

long long Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string Flat(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\t' || c == '\r')
            c = '|';
    return text;
}

std::string Join(const Fields& fields) {
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i == 0 ? "" : "\t") + Flat(fields[i]);
    return line;
}

// "5, S, ." split by tabs gives back 5 and S; without the closing mark the line is dropped.
std::optional<Fields> WholeLine(const std::string& line) {
    Fields fields = Split(line);
    if (fields.size() < 2 || fields.back() != kLineEnd)
        return std::nullopt;
    fields.pop_back();
    return fields;
}

Fields Split(const std::string& line) {
    Fields fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // With no tab left the count is still larger than the rest of the line, so substr takes
        // all of it.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

// Opened for reading too, as the last byte is looked at below; append mode puts each write at the
// file's end.
Log::Log(const std::filesystem::path& path)
    : m_path(path), m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (m_fd < 0)
        Unwritten(errno);
    // A kill can cut a long write short: the line it left unended stays
    // apart from this program's first.
    char last = '\n';
    const off_t size = ::lseek(m_fd, 0, SEEK_END);
    // A last byte that cannot be read counts as an unended line. The blank line this may leave is
    // dropped by WholeLine.
    if (size > 0 && (::pread(m_fd, &last, 1, size - 1) != 1 || last != '\n') &&
        ::write(m_fd, "\n", 1) != 1)
        Unwritten(errno);
}

Log::~Log() {
    ::close(m_fd);
}

void Log::Line(const Fields& fields) {
    const std::string line = std::to_string(Now()) + "\t" + Join(fields) + "\t" + kLineEnd + "\n";
    // The system may take part of a write (a disk filling); the rest goes
    // after it, and a write that takes nothing says why.
    for (std::size_t done = 0; done < line.size();) {
        const ssize_t written = ::write(m_fd, line.data() + done, line.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Unwritten(written < 0 ? errno : EIO);
        done += static_cast<std::size_t>(written);
    }
}

void Log::Unwritten(int error) const {
    std::fprintf(stderr, "%s%s could not be written: %s\n", kLogUnwritten, m_path.c_str(),
                 std::strerror(error));
    std::fflush(stderr);
    // Runs no destructors or exit handlers, so the program does no further work on its way out.
    std::_Exit(kLogUnwrittenStatus);
}

int LoggedBoxes::Show(const CString& text, const CString&, UINT type) {
    m_log.Line({"M", std::to_string(type), text.str()});
    return vyx::DefaultButtonResult(type);
}

} // namespace stress
