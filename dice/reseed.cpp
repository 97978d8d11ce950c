/*
 * Seeds the shared generator from the clock, either with the milliseconds, 0 to 999, or with whole
 * seconds.
 */
#include "dice/reseed.h"

#include "platform/core/datetime.h"
#include "platform/core/random.h"
#include "platform/core/time_of_day.h"

void ReseedFromMilliseconds() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    vyx::SeedRandom(now.wMilliseconds);
}

void ReseedFromSeconds() {
    vyx::SeedRandom(static_cast<unsigned int>(CTime::GetCurrentTime().GetTime()));
}
