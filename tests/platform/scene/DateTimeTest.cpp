/*
 * Checks that reading a date accepts only its exact form and real calendar days, and that
 * arithmetic carries over years and stops at both ends of the range.
 */
#include "platform/scene/DateTime.h"

#include <gtest/gtest.h>

namespace hm {
namespace {

TEST(DateTime, ReadsOnlyRealDatesInItsOwnForm) {
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:59:07"), DateTime(2024, 2, 29, 23, 59, 7));
    EXPECT_EQ(DateTime::Parse("2024-02-29"), DateTime(2024, 2, 29));
    for (const char* text :
         {"", "soon", "2023-02-29", "2024-13-01", "2024-01-01T24:00:00", "-999--9--9", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendarAndStopsAtItsEnds) {
    const DateTime newYearsEve(2024, 12, 31, 18);
    EXPECT_EQ(newYearsEve.DayOfYear(), 366);
    // 31 December 2024 is a Tuesday, so the week counts from Sunday as 0.
    EXPECT_EQ(newYearsEve.DayOfWeek(), 2);
    EXPECT_EQ(newYearsEve.AddHours(7).Date().ToString(), "2025-01-01T00:00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(4102444800.0).ToString(), "2100-01-01T00:00:00");
    EXPECT_EQ(newYearsEve.AddDays(1e30).ToString(), "9999-12-31T23:59:59");
    EXPECT_EQ(newYearsEve.AddDays(-1e30), DateTime());
}

}  // namespace
}  // namespace hm
