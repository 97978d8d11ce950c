#include "tools/store_stress/log_file.h"

#include <chrono>
#include <cstdio>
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

Fields Split(const std::string& line) {
    Fields fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

Log::Log(const std::filesystem::path& path)
    : m_fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (m_fd < 0)
        std::perror(path.c_str());
}

Log::~Log() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void Log::Line(const Fields& fields) {
    const std::string line = std::to_string(Now()) + "\t" + Join(fields) + "\n";
    if (m_fd >= 0 && ::write(m_fd, line.data(), line.size()) < 0)
        std::perror("log");
}

int LoggedBoxes::Show(const CString& text, const CString&, UINT type) {
    m_log.Line({"M", std::to_string(type), text.str()});
    return vyx::DefaultButtonResult(type);
}

} // namespace stress
