#pragma once
// CTime: a calendar time in local time, formatted in English whatever the
// locale; and the millisecond clock. Tests can fix both clocks.

#include "platform/core/cstring.h"

#include <ctime>
#include <functional>

class CTimeSpan {
public:
    CTimeSpan() = default;
    explicit CTimeSpan(std::time_t seconds) : m_seconds(seconds) {}
    CTimeSpan(long days, int hours, int minutes, int seconds)
        : m_seconds(((days * 24 + hours) * 60 + minutes) * 60L + seconds) {}
    std::time_t GetTotalSeconds() const { return m_seconds; }
    long GetDays() const { return static_cast<long>(m_seconds / 86400); }

private:
    std::time_t m_seconds = 0;
};

class CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t t) : m_time(t) {}
    // Local time; month 1-12, day 1-31.
    CTime(int year, int month, int day, int hour, int minute, int second);

    static CTime GetCurrentTime();
    // Reads the time from `clock` instead of the wall clock; an empty
    // function restores the wall clock.
    static void SetClock(std::function<std::time_t()> clock);

    std::time_t GetTime() const { return m_time; }
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 = Sunday

    // strftime-like: %a %A %b %B %c %d %H %I %j %m %M %p %S %U %w %x %X %y %Y %%,
    // with English names. "%#d" style flags drop leading zeros.
    CString Format(const char* format) const;

    CTimeSpan operator-(const CTime& other) const { return CTimeSpan(m_time - other.m_time); }
    CTime operator+(const CTimeSpan& span) const { return CTime(m_time + span.GetTotalSeconds()); }
    auto operator<=>(const CTime&) const = default;

private:
    std::tm Local() const;
    std::time_t m_time = 0;
};

// Milliseconds since the program started, as the framework's tick count.
DWORD GetTickCount();
// Reads the ticks from `clock` instead; an empty function restores the real ones.
void SetTickClock(std::function<DWORD()> clock);
