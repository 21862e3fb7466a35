#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class MomentPart { Whole, Date, Time };

/// A date in the years 100 to 9999, a time of day, or both. Whatever reads one gives nothing for what is none.
struct Moment {
    /// From 30 December 1899.
    std::optional<int32_t> day;
    /// From midnight.
    std::optional<int32_t> second;

    static constexpr int32_t kSecondsPerDay = 86'400;

    /// From an automation date, to the nearest second.
    static std::optional<Moment> FromDays(double days);
    /// From a Julian day number, as SQLite's date functions count: days from noon on 24 November 4714 BC.
    static std::optional<Moment> FromJulianDay(double julianDay);
    /// "1995-12-24", "13:05" or "1995-12-24 13:05:09", as SQLite writes them.
    static std::optional<Moment> FromIso(std::string_view text);
    /// In the order that WIN.INI gives, with the whole year.
    static std::optional<Moment> FromUsersDate(std::string_view text);
    /// Whether a date in WIN.INI's order, of a month and day that some year has, gives its year with only one or
    /// two digits, which leaves the century open.
    static bool HasShortYear(std::string_view text);
    static std::optional<Moment> FromUsersTime(std::string_view text);

    /// As an automation date. Its fraction times the seconds of a day, truncated, is `second`.
    double ToDays() const;
    double ToJulianDay() const;
    std::string ToIso() const;
    /// In WIN.INI's order and with its separators, but always with the whole year and the 24-hour clock.
    std::string ToUsersText() const;

    bool operator==(const Moment&) const = default;
};
