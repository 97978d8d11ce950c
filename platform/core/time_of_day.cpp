/*
 * Fills a SYSTEMTIME with local time, taken from a replaceable clock if one is set and from the
 * system clock otherwise. The clock sits in one process-wide slot, and the two public functions
 * meet only there.
 */
#include "platform/core/time_of_day.h"

#include <chrono>
#include <ctime>

namespace {
std::function<SYSTEMTIME()>& TimeOfDayClock() {
    static std::function<SYSTEMTIME()> clock;
    return clock;
}
} // namespace

void GetLocalTime(SYSTEMTIME* time) {
    if (!time)
        return;
    if (TimeOfDayClock()) {
        *time = TimeOfDayClock()();
        return;
    }
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    // 5250 ms gives 5 whole seconds here and 250 for wMilliseconds, both from one clock reading so
    // they cannot disagree.
    const auto seconds = static_cast<std::time_t>(millis / 1000);
    std::tm parts{};
    localtime_r(&seconds, &parts);
    time->wYear = static_cast<WORD>(parts.tm_year + 1900);
    time->wMonth = static_cast<WORD>(parts.tm_mon + 1);
    time->wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    time->wDay = static_cast<WORD>(parts.tm_mday);
    time->wHour = static_cast<WORD>(parts.tm_hour);
    time->wMinute = static_cast<WORD>(parts.tm_min);
    time->wSecond = static_cast<WORD>(parts.tm_sec);
    time->wMilliseconds = static_cast<WORD>(millis % 1000);
}

void SetLocalTimeClock(std::function<SYSTEMTIME()> clock) {
    TimeOfDayClock() = std::move(clock);
}
