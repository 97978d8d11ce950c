// The name a template's copy is offered under: the time of day in twelve
// hours, two digits each, and AM or PM.

#include "encounters/engine/template_copy_name.h"

#include <gtest/gtest.h>

TEST(TemplateCopyName, AddsTheTimeOfDayInTwelveHours) {
    const struct {
        int hour, minute;
        const char* name;
    } cases[] = {
        {15, 41, "Cave Bears - at 03:41PM"},
        {0, 5, "Cave Bears - at 12:05AM"},
        {12, 0, "Cave Bears - at 12:00PM"},
        {9, 9, "Cave Bears - at 09:09AM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            encounters::TemplateCopyName("Cave Bears", CTime(2026, 12, 15, c.hour, c.minute, 30)),
            c.name);
}
