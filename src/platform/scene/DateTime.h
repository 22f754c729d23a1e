#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hm {

/// A reading of a wall clock, to the millisecond, between the years 1 and 9999. It carries no time zone: local and
/// universal readings are both just their digits. Arithmetic stops at the ends of the range.
class DateTime {
public:
    /// The earliest reading, 0001-01-01.
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Now();
    static DateTime UtcNow();
    static DateTime FromUnixSeconds(double seconds);

    /// Reads "2026-03-01T18:05:09", with or without the time; nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2026-03-01T18:05:09"
    std::string ToString() const;
    /// "2026-03-01"
    std::string ToDateString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  ///< From 1.
    int DayOfWeek() const;  ///< Sunday is 0.
    int Hour() const { return MillisecondOfDay() / 3'600'000; }
    int Minute() const { return MillisecondOfDay() / 60'000 % 60; }
    int Second() const { return MillisecondOfDay() / 1000 % 60; }

    /// The midnight that began this day.
    DateTime Date() const { return AddSeconds(-MillisecondOfDay() / 1000.0); }
    double UnixSeconds() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

    /// The seconds from `earlier` to this reading.
    double operator-(DateTime earlier) const { return double(milliseconds_ - earlier.milliseconds_) / 1000; }
    auto operator<=>(const DateTime&) const = default;

private:
    static constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

    int MillisecondOfDay() const { return int(milliseconds_ % kMillisecondsPerDay); }
    int DayNumber() const { return int(milliseconds_ / kMillisecondsPerDay); }

    std::int64_t milliseconds_ = 0;
};

}  // namespace hm
