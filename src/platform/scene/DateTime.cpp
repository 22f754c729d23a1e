/*
 * Keeps a reading as milliseconds since the first day of year 1 and leaves the calendar to the
 * chrono library. Building a date and adding to one both end in `AddSeconds`, which holds the
 * result within the range.
 */
#include "platform/scene/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include <fmt/core.h>

#include "platform/scene/Application.h"
#include "platform/scene/Device.h"

namespace hm {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr chrono::sys_days kEndOfRange = chrono::year(10000) / 1 / 1;

chrono::year_month_day CalendarDate(int dayNumber) { return kFirstDay + chrono::days(dayNumber); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // A day past the end of its month runs on into the next: 30 February 2026 becomes 2 March.
    const chrono::sys_days date = chrono::year(year) / month / day;
    *this = AddDays(double((date - kFirstDay).count())).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::Now() { return Application::Current().device().LocalNow(); }
DateTime DateTime::UtcNow() { return Application::Current().device().UtcNow(); }
DateTime DateTime::FromUnixSeconds(double seconds) { return DateTime(1970, 1, 1).AddSeconds(seconds); }
double DateTime::UnixSeconds() const { return *this - DateTime(1970, 1, 1); }

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Fields that the text lacks stay zero, so a date alone means midnight. The count of fields
    // read is not needed, because the comparison below decides.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    const DateTime time(year, month, day, hour, minute, second);
    // Only a real date in the right form reads back as the same text.
    if (text == time.ToString() || text == time.ToDateString()) return time;
    return std::nullopt;
}

std::string DateTime::ToString() const {
    return fmt::format("{}T{:02}:{:02}:{:02}", ToDateString(), Hour(), Minute(), Second());
}

std::string DateTime::ToDateString() const { return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day()); }

int DateTime::Year() const { return int(CalendarDate(DayNumber()).year()); }
int DateTime::Month() const { return int(unsigned(CalendarDate(DayNumber()).month())); }
int DateTime::Day() const { return int(unsigned(CalendarDate(DayNumber()).day())); }
// For 1 February the day numbers differ by 31, which gives 32.
int DateTime::DayOfYear() const { return DayNumber() - DateTime(Year(), 1, 1).DayNumber() + 1; }
int DateTime::DayOfWeek() const { return int(chrono::weekday(kFirstDay + chrono::days(DayNumber())).c_encoding()); }

DateTime DateTime::AddSeconds(double seconds) const {
    // The last millisecond of the year 9999, small enough for a double to hold exactly.
    constexpr auto kLatest = double((kEndOfRange - kFirstDay).count() * kMillisecondsPerDay - 1);
    // Clamping would let a NaN through, and rounding it to an integer has no defined result. An
    // infinity needs no such check: it is clamped to an end of the range.
    if (std::isnan(seconds)) return *this;
    DateTime sum;
    sum.milliseconds_ = std::llround(std::clamp(double(milliseconds_) + seconds * 1000, 0.0, kLatest));
    return sum;
}

}  // namespace hm
