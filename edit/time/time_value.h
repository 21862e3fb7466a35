#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A time is a number of seconds since midnight. One that was typed may lie outside the day.

constexpr int32_t kEmptyTime = -1;
constexpr int32_t kSecondsPerMinute = 60;
constexpr int32_t kSecondsPerDay = 86'400;
constexpr int32_t kLastSecond = kSecondsPerDay - 1;

constexpr bool IsTimeOfDay(int32_t seconds) {
    return seconds >= 0 && seconds <= kLastSecond;
}

struct TimeParts {
    int16_t hours = -1;
    int16_t minutes = -1;
    int16_t seconds = -1;

    bool operator==(const TimeParts&) const = default;
};

/// The empty time when any part is -1; the parts are not checked otherwise.
int32_t TimeToSeconds(const TimeParts& parts);
/// All -1 for anything but a time of day.
TimeParts SecondsToTime(int32_t seconds);

/// The time of day in an automation date. `precision` is the relative error that its storage may have brought.
int32_t TimeOfDate(double days, double precision);

/// Reads "HHMM" or "HHMMSS", each with or without a last letter A or P. Nothing for any other shape.
std::optional<int32_t> ParseWrittenRawText(std::string_view raw);

struct TimeFormat {
    std::string DisplayText(int32_t time) const;
    /// The digits without separators, and on the 12-hour clock "a" or "p".
    std::string RawText(int32_t time) const;
    size_t RawLength() const { return 4 + (showSeconds ? 2 : 0) + (twelveHours ? 1 : 0); }

    int32_t ParseRawText(std::string raw) const;
    /// Takes the half of the day from the designators in use, or else from the first letter A or P.
    int32_t ParseTimeText(std::string_view text) const;

    char separator = ':';
    bool twelveHours = true;
    bool showSeconds = true;
    bool leadingZero = false;
    std::string morning = "AM";
    std::string afternoon = "PM";
    /// Stands for a digit that has not been entered.
    char fill = '_';
};
