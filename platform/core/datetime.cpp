/*
 * Converts between seconds since the epoch and local calendar parts, writes dates with English
 * names, and counts milliseconds. CTime holds just the seconds: each getter, and Format, calls
 * Local for a fresh conversion, so nothing is cached between calls. Both clocks are read through a
 * replaceable function, where an empty one means the system's own clock.
 */
#include "platform/core/datetime.h"

#include <chrono>

namespace {
// A static inside a function is built at its first use, so code run during static initialization
// can already set or read the clock.
std::function<std::time_t()>& WallClock() {
    static std::function<std::time_t()> clock;
    return clock;
}
std::function<DWORD()>& TickClock() {
    static std::function<DWORD()> clock;
    return clock;
}

constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
} // namespace

// mktime carries out-of-range parts over: month 13 of 2023 becomes January 2024. It gives -1 for a
// time it cannot represent.
CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value leaves it to the library to decide whether summer time applied on that
    // date; 0 would shift summer times by an hour.
    parts.tm_isdst = -1;
    m_time = std::mktime(&parts);
}

CTime CTime::GetCurrentTime() {
    return CTime(WallClock() ? WallClock()() : std::time(nullptr));
}

void CTime::SetClock(std::function<std::time_t()> clock) {
    WallClock() = std::move(clock);
}

std::tm CTime::Local() const {
    std::tm parts{};
    localtime_r(&m_time, &parts);
    return parts;
}

int CTime::GetYear() const {
    return Local().tm_year + 1900;
}
int CTime::GetMonth() const {
    return Local().tm_mon + 1;
}
int CTime::GetDay() const {
    return Local().tm_mday;
}
int CTime::GetHour() const {
    return Local().tm_hour;
}
int CTime::GetMinute() const {
    return Local().tm_min;
}
int CTime::GetSecond() const {
    return Local().tm_sec;
}
int CTime::GetDayOfWeek() const {
    return Local().tm_wday + 1;
}

CString CTime::Format(const char* format) const {
    std::tm t = Local();
    CString out;
    for (const char* p = format ? format : ""; *p; ++p) {
        // A percent sign that ends the format has no letter to act on and is copied as it is:
        // "100%" stays "100%".
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        ++p;
        bool noLeadingZero = false;
        // With the flag, the 5th gives "5" for "%#d" rather than "05". Only codes written through
        // `number` heed it; names and the composite codes do not.
        if (*p == '#' && p[1]) {
            noLeadingZero = true;
            ++p;
        }
        CString piece;
        auto number = [&](int value, int width) {
            if (noLeadingZero)
                piece.Format("%d", value);
            else
                piece.Format("%0*d", width, value);
        };
        // Midnight and noon both show as 12: hour 0 gives 12, 12 gives 12, 13 gives 1.
        int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
        switch (*p) {
        case 'a':
            piece = CString(kDays[t.tm_wday]).Left(3);
            break;
        case 'A':
            piece = kDays[t.tm_wday];
            break;
        case 'b':
            piece = CString(kMonths[t.tm_mon]).Left(3);
            break;
        case 'B':
            piece = kMonths[t.tm_mon];
            break;
        // The composite codes call Format again with formats that hold only simple codes, so the
        // recursion ends after one level.
        case 'c':
            piece = Format("%m/%d/%y %H:%M:%S");
            break;
        case 'd':
            number(t.tm_mday, 2);
            break;
        case 'H':
            number(t.tm_hour, 2);
            break;
        case 'I':
            number(hour12, 2);
            break;
        case 'j':
            number(t.tm_yday + 1, 3);
            break;
        case 'm':
            number(t.tm_mon + 1, 2);
            break;
        case 'M':
            number(t.tm_min, 2);
            break;
        case 'p':
            piece = t.tm_hour < 12 ? "AM" : "PM";
            break;
        case 'S':
            number(t.tm_sec, 2);
            break;
        // Weeks start on Sunday, and the days before the year's first Sunday are week 0. If
        // January 1 is a Wednesday, (0 + 7 - 3) / 7 is 0; that Sunday, day 4 of the year counted
        // from 0, gives (4 + 7 - 0) / 7 = 1.
        case 'U':
            number((t.tm_yday + 7 - t.tm_wday) / 7, 2);
            break;
        case 'w':
            number(t.tm_wday, 1);
            break;
        case 'x':
            piece = Format("%m/%d/%y");
            break;
        case 'X':
            piece = Format("%H:%M:%S");
            break;
        case 'y':
            number(t.tm_year % 100, 2);
            break;
        case 'Y':
            number(t.tm_year + 1900, 4);
            break;
        case '%':
            piece = "%";
            break;
        // An unknown letter stays visible with its percent sign, so "%Q" gives "%Q".
        default:
            piece = CString('%') + *p;
            break;
        }
        out += piece;
    }
    return out;
}

DWORD GetTickCount() {
    if (TickClock())
        return TickClock()();
    // The steady clock does not jump when the system time is set. The count starts at the first
    // call to get here, and the cast to DWORD makes it wrap to 0 after about 49.7 days, so compare
    // ticks by unsigned subtraction.
    static const auto start = std::chrono::steady_clock::now();
    auto elapsed = std::chrono::steady_clock::now() - start;
    return static_cast<DWORD>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void SetTickClock(std::function<DWORD()> clock) {
    TickClock() = std::move(clock);
}
