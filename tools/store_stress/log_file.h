#pragma once
// The logs the stress programs keep: one line per event, its fields split
// by tabs, the first the time on the system's steady clock in nanoseconds
// (one clock for every program on the machine), the last a mark that the
// line was written whole. Each line is written with one write, but a kill
// can cut a long write short: a line without its mark is one it cut.
// A line the system would not take whole (the logs' disk full) leaves the
// log short of what the program did: the program says so on its error
// output, the start of the line kLogUnwritten, and stops at once, as a kill
// there would stop it, so that its log holds all it did. The run is then
// not judged.

#include "platform/core/message_box.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stress {

inline constexpr const char* kLineEnd = ".";
inline constexpr const char* kLogUnwritten = "store_stress: the log ";
// The status a program ends with when its log could not be written.
inline constexpr int kLogUnwrittenStatus = 3;

using Fields = std::vector<std::string>;

long long Now();

// A field never holds a tab or a line break: both become '|'.
std::string Flat(std::string text);
std::string Join(const Fields& fields);
Fields Split(const std::string& line);
// The fields of a line Log wrote whole, without its mark; none for a line
// a kill cut short.
std::optional<Fields> WholeLine(const std::string& line);

class Log {
public:
    explicit Log(const std::filesystem::path& path);
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    // Writes the time, then `fields`.
    void Line(const Fields& fields);

private:
    // Says that the log could not be written, and why, and ends the program.
    [[noreturn]] void Unwritten(int error) const;

    std::filesystem::path m_path;
    int m_fd;
};

// Every message box goes into the log ("M", its type, its text) and is
// answered with its default button, as a user who presses Enter would.
class LoggedBoxes : public IMessageBoxService {
public:
    explicit LoggedBoxes(Log& log) : m_log(log) {}
    int Show(const CString& text, const CString& caption, UINT type) override;

private:
    Log& m_log;
};

} // namespace stress
