#pragma once
// The time of day as the system clock gives it, with its millisecond part
// (CTime keeps whole seconds and GetTickCount counts from start-up). The
// dice seed the generator from the millisecond part. Tests can fix the clock.

#include "platform/core/types.h"

#include <functional>

struct SYSTEMTIME {
    WORD wYear;
    WORD wMonth;
    WORD wDayOfWeek; // 0 = Sunday
    WORD wDay;
    WORD wHour;
    WORD wMinute;
    WORD wSecond;
    WORD wMilliseconds;
};

// Local time.
void GetLocalTime(SYSTEMTIME* time);
// GetLocalTime reads `clock` instead of the system's; an empty function restores it.
void SetLocalTimeClock(std::function<SYSTEMTIME()> clock);
